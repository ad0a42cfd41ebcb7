// progress_bars.h - up to six progress bars drawn straight onto the screen
// while a long computation runs, each optionally in a box of its own.
//
// A bar has a trough of `width` x 8 pixels at (x, y)..(x + width, y + 7)
// with a black edge at its top and left and a light one at its bottom and
// right; its filled length grows and shrinks with Set_Progress. Slots are
// 0 .. PROGRESS_BAR_SLOTS - 1; calls with another slot or a slot not in
// use do nothing.
#pragma once

const int PROGRESS_BAR_SLOTS = 6;

// Opens a bar in the first free slot: length and delay 0, the trough drawn;
// with_box set first saves the screen under (x - 10, y - 10)..(x + width +
// 20, y + 28), fills it with the desktop background and draws a sheet box
// on (x - 10, y - 10)..(x + width + 10, y + 18). Answers the slot, or -1
// when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int with_box);

// Sets the filled length to fraction x width, cut to an integer and
// limited to 0 .. width (a fraction that is not a number changes nothing):
// a grown part is drawn in eight shades of blue, a freed part in the
// trough's colour, a black line marks the end; the screen is flushed, then
// the call waits the slot's delay.
void Set_Progress(int slot, double fraction);

// Seconds Set_Progress waits after drawing (for a visible progress of short
// steps); at most 10.
void Set_Progress_Delay(int slot, double seconds);

// Removes the bar: the screen saved for its box is put back, or the trough
// with its edges is filled with the desktop background; the slot is free.
void Close_Progress_Bar(int slot);
