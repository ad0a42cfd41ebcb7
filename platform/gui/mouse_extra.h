// mouse_extra.h - mouse cursor shape and placement, saved mouse positions,
// temporary confinement of the mouse, the key mask and the library's sleep.
//
// The cursor shape is recorded, and shown over a real window (window.h: the
// system's arrow, busy and hand cursors). Headless: placing the cursor sets
// M_XPOS/M_YPOS (the next scripted event moves it again); confinement is a
// stack of rectangles that only records the limits.
#pragma once

// Cursor shape: 0 normal, 6 busy, 18 hand over a hot spot.
void setMouseCursor(int shape);
int Platform_Mouse_Cursor();

// Shows (value > 0) or hides (value < 0) the mouse cursor; 0 only asks.
// Answers the previous state (1 shown, -1 hidden). Headless it is only
// recorded.
int msVisi(int value);

// Puts the mouse at (x, y).
void msStCu(int x, int y);

// The mouse as it is now: position and buttons (bit 0 left, bit 1 right);
// null pointers are skipped. Answers the buttons. Only reads the state.
int msStat(int *x, int *y, int *buttons);

// Remembers the mouse position / puts the mouse back where it was remembered
// (nothing remembered: nothing happens).
void Save_Mouse_Position();
void Restore_Mouse_Position();

// Confines the mouse to (x0, y0)..(x1, y1) until Push_Mouse_Move_Restriction
// ends the confinement; the previous limits come back then. (The names are the
// library's: Pop confines, Push ends.)
void Pop_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction();

// Modifier state of the keyboard as the library reports it; the value 1 asks
// a waiting loop to stop. Headless: 0 unless a test sets it.
int getkeymask();
void Platform_Set_Keymask(int mask);

// Sleeps for ms milliseconds (nothing for ms <= 0).
void ORVSleep(int ms);
