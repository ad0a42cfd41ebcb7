// text_box.h - the multi-line text box of view areas (item kind 19): a
// caller's text buffer shown in a rectangle with word wrap and edited in
// place (caret, selection, keys, clipboard, special characters).
//
// The caller's buffer holds max_length + 1 bytes with zero bytes after the
// text. A text normally ends with a line feed, which the editor neither
// deletes nor passes with the caret; an empty text or one without a final
// line feed is edited as well: the caret then stops at the terminating zero.
// Nothing reads or writes before the buffer or beyond its max_length + 1
// bytes.
//
// Geometry (screen pixels, box rectangle x0, y0, x1, y1): lines are 14
// pixels apart, the first baseline lies 16 below y0, text starts at x0 + 7,
// lines wrap at a width of x1 - x0 - 20, and visible_lines + 1 lines are
// drawn with visible_lines = (y1 - y0 - 22) / 14 (0 for a box lower than 22
// pixels).
//
// An edit runs from a click into the box (View_Area_Handle_Event) until the
// next click outside it, which stays in the input for the sheet; the end of
// the scripted input (or the window's close request) ends it too.
#pragma once

#include "platform/gui/menu.h"
#include "toolkit/view_area.h"

// Editor state of one text box, made by Add_Text_Box_to_Area and owned by
// its item.
struct Text_Box_State {
    int line_capacity;  // entries of the line table; 50 at creation
    int line_count;     // entries in use: each displayed line's start, then
                        // a last entry at the text's terminating zero
    int caret_x;        // screen position of the drawn caret (x 0: none drawn)
    int caret_y;
    int x0, y0, x1, y1; // the box's screen rectangle during an edit
    int font;           // raster font; 4099 at creation; 0 selects the fixed
                        // raster in which n characters are 8 n - 3 pixels wide
    int background;     // colour index of the box (from the item at an edit)
    int text_colour;    // colour index of the text (from the item)
    int max_length;     // largest number of characters
    int length;         // current number of characters
    int visible_lines;  // (y1 - y0 - 22) / 14, at least 0; set by every layout
    int first_line;     // index of the first displayed line
    char **lines;       // line table (line_capacity entries)
    char *caret;        // position of the caret in the text; null: none
    char *text;         // the caller's buffer
    char *sel_start;    // selection [sel_start, sel_end); equal: none
    char *sel_end;
    View_Area_Item *item; // the text box item
};

// Geometry of a text box, in pixels.
const int TEXT_BOX_LINE_HEIGHT = 14;
const int TEXT_BOX_FIRST_BASELINE = 16;
const int TEXT_BOX_TEXT_LEFT = 7;
const int TEXT_BOX_WRAP_MARGIN = 20;
// Characters a paste takes from the clipboard at most.
const int TEXT_BOX_PASTE_MAX = 5000;

// The state of the text box being edited; null outside an edit.
extern Text_Box_State *CURRENT_TEXT_BOX;
// The right-button menu of an edit: "Sonderzeichen".
extern MENUE_RECORD TEXT_BOX_MENU;

// Lays out the item's text for the box (x0, y0)..(x1, y1) on the screen and
// draws its lines, the selection under them, clipped to the current view and
// the box's inside (the inside is filled with the item's background first).
// The line table grows by four times when full; when the larger table cannot
// be had, the old one stays and the layout stops at its end. A drawn caret
// is gone afterwards. Font and view are restored.
void Text_Editor_Draw_Lines(View_Area_Item *item, int x0, int y0, int x1, int y1);

// The caret from the mouse position (M_XPOS, M_YPOS) of the box being laid
// out: below the last line the text's last character (its final line feed,
// else the terminating zero); else the nearest boundary between characters
// of the line hit, at most the line's last character.
void Text_Editor_Hit_Position(Text_Box_State *s);

// Erases a drawn caret, then draws it (a blue vertical line) when its line
// is displayed, and remembers where.
void Text_Editor_Draw_Caret(Text_Box_State *s);

// Scrolls (first_line) so that the caret's line is displayed; redraws after
// a change.
void Text_Editor_Keep_Caret_Visible(Text_Box_State *s);

// Clears the selection and moves the caret by `chars` characters, then by
// `lines` lines keeping its pixel offset (it stays on the first line going
// up, on the last going down); clamps it to the text's first and last
// character, keeps it visible and draws it.
void Text_Editor_Move_Caret(Text_Box_State *s, int chars, int lines);

// Deletes a non-empty selection: the rest of the text moves up, the freed
// bytes become zero, the caret goes to the selection's start; redraw.
void Text_Editor_Delete_Selection(Text_Box_State *s);

// Inserts the character c at the caret of s as typed (13 is stored as a
// line feed) after deleting the selection; dropped when the text is full.
// c is a byte value 1 .. 255; 0 (it would cut the text) and other values are
// refused. Answers 1 when inserted, else 0.
int Text_Editor_Insert_Character(Text_Box_State *s, int c);

// Menu handler "Sonderzeichen": asks Get_UserSelected_SpecialCharacter and
// inserts an answer of 1 .. 255 at the caret of CURRENT_TEXT_BOX like a
// typed character; 0 and negative answers insert nothing.
void Text_Editor_Insert_Special();

// Width in pixels of the first n characters of text: with font 0 of the box
// being edited the fixed raster (0 for n <= 0, else 8 n - 3), otherwise
// pxQTxX in the selected raster font.
int Text_Editor_Measure(const char *text, int n);

// Runs an edit of the text box item of the area (started by a click into
// it). Answers 0 (the caller's buffer may have changed all the same).
int Text_Editor_Edit(View_Area *area, View_Area_Item *item);

// ---- Shared by the text box files ----

// Width of the first n characters of p in the state's font (the fixed raster
// for font 0), measured as Text_Editor_Measure does.
int Text_Box_Width(const Text_Box_State *s, const char *p, int n);
// Lines that hold text positions: the table's entries without the last one
// at the terminating zero (at least 1); all entries when the layout stopped
// early. 0 before the first layout.
int Text_Box_Text_Lines(const Text_Box_State *s);
// Index of the caret's line: the last text line whose start is not after the
// caret (0 without a layout).
int Text_Box_Caret_Line(const Text_Box_State *s);
// The last caret position of text line i: its line feed, the terminating
// zero at the end of the text, or the character before the next line's
// start (a wrapped line).
char *Text_Box_Line_Last(const Text_Box_State *s, int i);
// The last caret position of the text: the final line feed, else the
// terminating zero.
char *Text_Box_Last_Position(const Text_Box_State *s);
// Lays out and draws the box of an edit anew (its rectangle x0 .. y1).
void Text_Box_Redraw(Text_Box_State *s);
