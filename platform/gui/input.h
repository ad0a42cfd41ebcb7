// input.h - mouse, keys and the message wait of the GUI library.
//
// Headless, every input comes from the scripted event queue (event_queue.h),
// filled by a test or by the script file named by K7_SCRIPT. Nothing here
// waits: on an empty queue the mouse is reported outside every area with no
// button down, and no key is pending. With the window backend (window.h) the
// user's real events join the same queue after the scripted ones, and where
// headless answers "empty" GetORVMessage waits for the user.
//
// Mouse state rules:
//   - A scripted click sets M_XPOS, M_YPOS and M_LEFT (M_RIGHT for a right
//     click) when its event is returned, by GetORVMessage or by the sheet
//     that takes it; the next mouse query (Get_Mouse_Event or GetORVMessage)
//     releases the button again, so "wait until the button is up" loops end.
//     The same holds for a button the program sets down itself (M_LEFT = 1).
//   - A real press (from the window) holds its button until the real
//     release is taken from the queue.
//   - A wheel turn sets M_SCROLL (its sign is the direction) until the next
//     mouse query; with the wheel switched off it stays 0.
//   - On an empty queue GetORVMessage moves the mouse to
//     (PLATFORM_MOUSE_AWAY, PLATFORM_MOUSE_AWAY), outside every area.
#pragma once

#include <cstdint>

// Mouse state, in screen pixels; buttons 1 = down.
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;

// Where an empty queue puts the mouse (off the screen on both axes).
const int PLATFORM_MOUSE_AWAY = -1000;

// Switches the mouse wheel on (non-zero) or off.
void Set_MouseWheel_Activity(int on);

// Limits of the mouse (inclusive, any corner order); Init_Mouse_Position is
// cut to them. Scripted positions are taken as given (a script says where the
// user was), and the empty queue's position lies outside them on purpose.
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);

// Places the mouse at (x, y), moved into the limits.
void Init_Mouse_Position(int x, int y);

// The recorded limits (null pointers skipped) and wheel switch, for tests.
void Platform_Mouse_Restriction(int *x0, int *y0, int *x1, int *y1);
int Platform_MouseWheel_Activity();

// Refreshes the mouse state: releases a button held by a scripted click and
// clears M_SCROLL. While a real button is down it reads the mouse as it is
// now: the real mouse events at the front of the queue are taken and applied
// up to the one that lets go of the last button
// (keys before them go to the keyboard buffer, in order), waiting up to 20 ms
// for one when none is there, so that "wait until the button is up" loops
// end at the real release without spinning. Otherwise it takes nothing.
void Get_Mouse_Event();

// Key codes: plain characters by code (Escape 27, Enter 13, Backspace 8,
// Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, 32..255 code page 850), extended
// keys 256 + scan code (F1 315, Home 327, Up 328, PgUp 329, Left 331,
// Right 333, End 335, Down 336, PgDn 337, Delete 339, Ctrl+End 373,
// Ctrl+Home 375).

// The next pending key without taking it, or -1 when none is pending.
int hitkey();

// Takes the next pending key and answers it; -1 when none is pending (never
// waits).
int getkey();

// Throws away the keys that were announced (by GetORVMessage) but not yet
// taken: keys the user pressed before the current action. Keys still in the
// queue are typed after it and stay.
void Platform_Drop_Announced_Keys();

// 1 when the input has nothing more for a modal loop that waits for the
// user: the queue's front is a sheet event or drag (which only a sheet's wait
// takes), or - headless - the queue is empty. A loop that would otherwise
// wait for ever ends as if the user had cancelled. With the window an empty
// queue answers 0: the user may still act.
int Platform_Input_Ended();

// Message record of GetORVMessage. `timeout` (time units of 1 ms) is set by
// the caller when it asks with PLATFORM_MSG_TIMEOUT_BIT; the rest is filled by
// GetORVMessage.
struct ORV_MESSAGE {
    int32_t kind;    // ORV_MSG_...
    int32_t x;       // mouse position after the message
    int32_t y;
    int32_t buttons; // bit 0 left, bit 1 right
    int32_t key;     // key code of ORV_MSG_KEY, else -1
    int32_t wheel;   // wheel turn of ORV_MSG_WHEEL, else 0
    int32_t timeout; // asked time-out in ms (caller's)
};

// Message kinds.
enum {
    ORV_MSG_NONE = 0,
    ORV_MSG_MOUSE_MOVE = 1, // the mouse moved (also: left for nowhere)
    ORV_MSG_LEFT_DOWN = 2,
    ORV_MSG_RIGHT_DOWN = 3,
    ORV_MSG_WHEEL = 4,
    ORV_MSG_KEY = 5,        // a key is pending: read it with hitkey/getkey
    ORV_MSG_TIMEOUT = 6,
};

// Mask bit: the caller wants a time-out instead of waiting.
const int PLATFORM_MSG_TIMEOUT_BIT = 0x40000000;

// Longest scripted pause one message wait sleeps, in ms.
const int PLATFORM_PAUSE_MAX_MS = 10000;

// Clears a message record (kind none, key -1).
void InitORVMessage(ORV_MESSAGE *message);

// Waits for the next message and updates the mouse state; answers its kind
// and fills the record when one is given. First it releases a button held by
// a scripted click. Then, by the front of the queue:
//   - a click, right click, move or wheel turn: taken, the mouse state set;
//   - a key: moved to the keyboard buffer (hitkey/getkey take it), answers
//     ORV_MSG_KEY;
//   - a pause (the user keeps still for its milliseconds, at most
//     PLATFORM_PAUSE_MAX_MS): taken; the call sleeps that long and leaves
//     the mouse where it is; the answer is ORV_MSG_TIMEOUT when mask holds
//     PLATFORM_MSG_TIMEOUT_BIT, else ORV_MSG_MOUSE_MOVE;
//   - a sheet event or drag, or nothing: not taken; the mouse moves away with no
//     button down and the answer is ORV_MSG_TIMEOUT when mask holds
//     PLATFORM_MSG_TIMEOUT_BIT, else ORV_MSG_MOUSE_MOVE.
//   - a real release: taken, the button up, ORV_MSG_MOUSE_MOVE.
// With the window, an empty queue is waited on first: without the time-out
// bit until the user acts, with it at most message->timeout ms (0 without a
// record); a time-out then answers ORV_MSG_TIMEOUT and leaves the mouse where
// it is.
// The other mask bits do not filter here.
int GetORVMessage(int mask, ORV_MESSAGE *message);
