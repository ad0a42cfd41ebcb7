// window.h - the real window: the screen picture shown in a window of the
// desktop, and the user's mouse, wheel and keys fed into the event queue.
//
// It runs only when the program asks for the screen (Init_Grafik_Mode), a
// display is named (DISPLAY) and K7_HEADLESS is not set; otherwise the
// screen stays the in-memory picture with the scripted queue, and nothing
// here does anything. Refresh mode never opens the screen, so it never
// connects to a display.
//
// One display thread owns the window (SDL2, X11 video driver, software
// renderer): it creates the window of 1280 x 1024 (smaller displays get a
// scaled window; the mouse is mapped back, so the program's coordinates never
// change), pumps the system's events into the queue and shows the picture.
// The program's threads only draw into the picture and ask for it to be
// shown; they never call SDL.
//
// Showing: a request copies the picture (under the screen lock) into the
// window's texture and presents it, at most about 60 times a second. Requests
// come from pxFlsh and from every wait for the user; while buffered drawing
// is on (pxBuff), only pxFlsh shows the picture, so a half-built sheet never
// flashes. An expose shows the last frame again.
//
// Events (all marked `real`, positions cut to the mouse restriction of
// input.h): moves (merged while the program is busy), presses and releases
// of the left and right buttons (a button stays down until its release),
// wheel turns at the mouse position (a turn away from the user positive),
// keys without text (window_keys.h), typed text converted from UTF-8 to code
// page 850 with one key per character (characters outside code page 850 are
// dropped), the mouse leaving the window as a move to PLATFORM_MOUSE_AWAY,
// and the window's close button as the desktop's close request.
#pragma once

#include <string>

// Kinds of show requests.
enum { PLATFORM_PRESENT_WAIT = 1, PLATFORM_PRESENT_FLUSH = 2 };

// 1 when the environment asks for the window: DISPLAY is set and not empty,
// and K7_HEADLESS is not set.
int Platform_Window_Wanted();

// Opens the window when it is wanted and not open yet, and waits until it
// shows the picture. Answers 1 when the window runs, 0 when it is not wanted
// or cannot be opened (then the reason goes to standard error and the screen
// stays headless).
int Platform_Window_Open();

// Closes the window and ends the display thread (also at program end);
// nothing without a window. Never called from the display thread.
void Platform_Window_Close();

// 1 while the window runs.
int Platform_Window_Running();

// Asks for the picture to be shown (PLATFORM_PRESENT_...); nothing without
// a window. Never waits.
void Platform_Window_Present(int kind);

// The window's title (code page 850, shown as UTF-8); kept for a window
// opened later.
void Platform_Window_Set_Title(const char *title);

// The mouse cursor over the window: 0 arrow, 6 busy, 18 hand; other shapes
// show the arrow. Kept for a window opened later.
void Platform_Window_Set_Cursor(int shape);

// The system clipboard (text in code page 850, converted to and from
// UTF-8). Answer 1 when the window handled the call, 0 without a window (or
// when it did not answer within 2 s).
int Platform_Window_Set_Clipboard(const char *text);
int Platform_Window_Get_Clipboard(std::string *text);
