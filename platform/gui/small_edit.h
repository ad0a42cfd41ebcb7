// small_edit.h - the library's small in-place editors of one number or one
// line of text.
//
// Both editors are modal: they take the user's keys from the scripted queue
// (event_queue.h) until a key ends the edit. Keys:
//   - printable bytes 32..255 (code page 850): the first one replaces the whole
//     text (the text is selected when the edit starts), later ones are
//     inserted at the cursor while the text is shorter than its capacity;
//   - Backspace 8 and Delete 339 remove the character before / at the cursor;
//     Left 331, Right 333, Home 327 and End 335 move the cursor (and end the
//     selection);
//   - Enter 13: accept, result 0;
//   - cursor up 328, cursor down 336: accept, result 0; the caller reads the
//     key from LAST_SHEET_EDIT_KEY (a list table opens the same field of the
//     row above or below);
//   - Tab 9, page up 329, page down 337: accept and move on to the next
//     field, result 1;
//   - Escape 27: leave the value unchanged, result 0;
//   - other keys are ignored.
// A mouse event at the front of the queue (a click elsewhere) accepts the edit
// without being taken, result 0. An empty queue leaves the value unchanged,
// result 0, so no edit waits for ever. The ending key is left in
// LAST_SHEET_EDIT_KEY (0 when no key ended the edit).
//
// With a real window (window.h) the field is drawn at (x, y) - a white box
// with the text, the selection and the caret, the text at (x + 8, y + 14) -
// while keys arrive, and the screen under it is put back at the end. Where
// headless the queue is empty, the editor waits for the user; real mouse
// moves and button releases are taken and do not end the edit.
#pragma once

// Key that ended the last small edit.
extern int LAST_SHEET_EDIT_KEY;

// Working text of the editors: at most this many characters.
const int SHORT_EDIT_MAX_TEXT = 511;

// Edits *value, shown as `format` applied to it, at (x, y) (screen position
// of the field's box). An accepted text that does not read as a number (a
// comma counts as the decimal point) leaves *value unchanged. Answers 1 when
// the edit moved on, else 0.
int Short_Edit_Float(int x, int y, const char *format, double *value);

// Edits the text in `buffer` at (x, y), showing `visible` characters. The
// capacity is the one given to Set_Short_Edit_Text_Scrollmode just before
// (used by this edit only), else `visible`; an accepted text is cut to the
// capacity and to SHORT_EDIT_MAX_TEXT, so the buffer must hold capacity + 1
// bytes. `mode` is the library's (0) and is ignored. Answers as
// Short_Edit_Float.
int Short_Edit_Text(int x, int y, char *buffer, int visible, int mode);

// Width in pixels of the editing box of Short_Edit_Text for `visible`
// characters (each as wide as an "X" and one pixel).
int Short_Edit_Text_Width(int visible);

// Column of the right edge of the frame an editor opened at x draws around
// an inner width of `inner` pixels (the text starts 8 pixels right of x and
// has 6 pixels of margin after it); the frame's left edge is x + 1.
int Short_Edit_Frame_Right(int x, int inner);

// Lets the next Short_Edit_Text hold up to `capacity` characters, scrolling
// inside its visible length.
void Set_Short_Edit_Text_Scrollmode(int capacity);
