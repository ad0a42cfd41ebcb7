// icon_bar.h - a row of picture buttons cut from one bitmap, drawn straight
// onto the screen and tracked with the mouse while the pointer is over it.
//
// Each item has four tiles in the bar's picture: 1 normal, 2 hover (the
// pointer on it), 3 disabled, 4 pressed. An item may open a sub-bar, which
// unfolds as a panel below it and is tracked the same way.
//
// Scripted input (headless): a click presses the left button; the button
// stays down through further clicks (moves with the button held) and comes
// up with the next event without it (a move, a pause) or at the end of the
// script, where the mouse leaves the screen. So "click X Y" and "move X Y"
// on an item is a press and release on it; a pause with the pointer on an
// item is the pointer resting there.
#pragma once

struct Icon_Bar;

struct Icon_Bar_Item {
    int width, height; // pixels
    int tile[4][2];    // top-left corners in the picture of tiles 1 .. 4
                       // (normal, hover, disabled, pressed)
    int x, y;          // position relative to the bar's (x0, y0)
    int state;         // above 0 enabled, 0 or below disabled
    int code;          // answered when the item is clicked
    const char *tooltip; // lines separated by line feeds; null: none
    Icon_Bar *sub_bar;   // opened below the item; null: none
};

struct Icon_Bar {
    int count;                  // number of items
    int x0, y0, x1, y1;         // the bar's screen rectangle (inclusive)
    const char *picture;        // bitmap with all tiles of all items
    Icon_Bar_Item *items;       // in drawing order
};

// Draws every item in its resting tile.
void Icon_Bar_Draw(const Icon_Bar *bar);

// Draws one item in its resting tile (tile 1 enabled, tile 3 disabled),
// with (x, y) as the bar's origin.
void Icon_Bar_Draw_Item(int x, int y, const Icon_Bar_Item *item, const Icon_Bar *bar);

// Draws one item in the tile of a state: tile 3 for a disabled item or
// state 3, tile 4 for state 4, tile 2 for state 2, tile 1 otherwise. Every
// item is drawn with RGB 192, 192, 192 transparent; with the background
// flag set its rectangle is filled with the desktop's background first.
void Icon_Bar_Draw_Item_State(int x, int y, const Icon_Bar_Item *item, const Icon_Bar *bar,
                              int state);

// Fill every item's rectangle with the desktop background before drawing
// it (flag not 0); off unless set.
void Icon_Bar_Set_Background_Flag(int flag);

// Tracks the mouse while it is inside the bar's rectangle (borders
// included) and answers the code of the item the user clicked - pressed
// and released on it - or 0 when the pointer left the bar without a click.
//   - An item reacts when it is enabled and the pointer lies strictly
//     inside its rectangle (the first such item in drawing order); the
//     border of two touching items belongs to neither. It shows its hover
//     tile, its pressed tile while the button is down on it, and its
//     resting tile again when the pointer leaves it.
//   - Resting on an item (the pointer's height unchanged since the last
//     message) shows its tooltip in a white box below the pointer, kept 4
//     pixels inside the screen's right and bottom edges.
//   - An item with a sub-bar unfolds a panel around the sub-bar (7 pixels
//     wider on each side, 2 higher and lower) in four steps of 0.05 s; the
//     sub-bar is tracked while the pointer is in it, and its click is the
//     answer. The panel closes when the pointer moves above the item or
//     more than 7 pixels beyond the panel's sides, or one second after it
//     unfolded.
// The screen under tooltip and panel is put back before the call returns;
// it waits until the left button is up.
int Icon_Bar_Track(const Icon_Bar *bar);
