// msg_print.h - the message printer of the tool-library kits: printf-style
// messages routed by one global output mode to a message box, the console,
// one of ten numbered message lists, a text window drawn line by line into
// the input-sheet kit's current view area, or nowhere.
//
// Output modes of Msg_Print (MSG_OUTPUT_MODE):
//   1  console: standard output, the leading markup pairs dropped, a line end
//      added;
//   2  the current message list (MSG_CURRENT_LIST; dropped when that list is
//      not open, and dropped as a repetition when the text has more than two
//      characters and an entry of the list begins with exactly them);
//   3  discard;
//   4  text window at (MSG_TEXT_X, MSG_TEXT_Y), which then moves down by the
//      line height;
//   0 and every other value: a message box (PrintMessage); in refresh mode,
//      which has no window, standard error.
// A console redirection (MSG_CONSOLE_REDIRECT not null) turns a print under
// mode 0 or 4 into mode 1 for good.
//
// Markup pairs: a message may begin with pairs of a caret and a letter. In
// the text window ^b adds the bold bit 0x10000 to the font word (start
// 0x1000), ^p toggles the bit 0x1000 and ^2 sets the line height to 8
// pixels (16 otherwise); other letters are skipped. Every other mode drops
// all leading pairs.
//
// Texts are cut to 500 characters (the composed error, warning and hint
// texts to 499; a list slot keeps 498). A formatted text is always handed on
// as plain text, so a percent sign inside a message is printed as it is.
#pragma once

#include <cstdio>

// ---- State -----------------------------------------------------------------------------

inline constexpr int MSG_LIST_COUNT = 10;      // lists 0 .. 9
inline constexpr int MSG_LIST_TITLE_SIZE = 200; // bytes, terminator included
inline constexpr int MSG_LIST_SLOT_SIZE = 500;  // bytes of one entry slot
inline constexpr int MSG_LIST_GROWTH = 10;      // slots added when a list is full

// One message list.
struct Msg_List {
    int free;                        // 1 free, 0 open
    char title[MSG_LIST_TITLE_SIZE]; // at most 199 characters
    int count;                       // entries stored
    int capacity;                    // entry slots allocated
    char *entries;                   // capacity slots of 500 bytes: text, "\n", terminator
    int symbol;                      // message-box symbol; -1 after opening, used when > 0
};

extern int MSG_ENABLED;                 // master switch (1); 0: the kit does nothing
extern int MSG_OUTPUT_MODE;             // mode of Msg_Print (0)
extern void *MSG_CONSOLE_REDIRECT;      // only null or not null matters (null)
extern int MSG_TEXT_X, MSG_TEXT_Y;      // next text-window line, pixels (15, 20 after mode 4)
extern Msg_List MSG_LISTS[MSG_LIST_COUNT];
extern int MSG_CURRENT_LIST;            // target of mode 2 (0)

// Puts the whole kit back to program start: lists released and free, mode
// 0, kit on, no redirection (program start; tests).
void Msg_Reset();

// ---- Printing ---------------------------------------------------------------------------

// Formats and routes the text by MSG_OUTPUT_MODE. 0 when nothing was done
// (kit off, null or empty format), else 1.
int Msg_Print(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Prints under the given mode, then restores the previous one (a switch to
// or back to mode 4 restarts the text window at 15, 20).
int Msg_Print_With_Mode(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Msg_Print_With_Mode with mode 2.
int Msg_Print_To_List(const char *format, ...) __attribute__((format(printf, 1, 2)));

// "^bFEHLER: <text>!", "^bWARNUNG: <text>!", "^bHINWEIS: <text>." under the
// given mode; a negative mode prints under the current one.
int Msg_Error(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Msg_Warning(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Msg_Hint(int mode, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The same under the current mode.
int Msg_Error_Default(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Msg_Warning_Default(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Msg_Hint_Default(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Sets MSG_OUTPUT_MODE (mode 4 also puts the text window to 15, 20);
// returns the mode.
int Msg_Set_Output_Mode(int mode);
void Msg_Enable();
void Msg_Disable();
void Msg_Set_Console_Redirect(void *redirect);

// ---- Message lists ----------------------------------------------------------------------

// Opens the lowest-numbered free list (count and capacity 0, symbol -1),
// makes it current and returns its number; -1 when all ten are open.
int Msg_Open_List();
// 2 for n outside 0 .. 9, 1 when list n is not open, else makes it current
// and returns 0.
int Msg_Select_List(int n);
// 2 / 1 as Msg_Select_List, else copies at most 199 characters of the title
// (the rest of the field zero) and returns 0.
int Msg_Set_List_Title(int n, const char *title);
// Entries of list n; 0 for n outside 0 .. 9 or a list that is not open.
int Msg_List_Count(int n);
// Entries of the current list; 0 when it is not open.
int Msg_Current_List_Count();
// Stores the list's message-box symbol; nothing for n outside 0 .. 9.
void Msg_Set_List_Symbol(int n, int symbol);
// Releases the entries, empties the title, sets count and capacity to 0 and
// frees the list; nothing for a free list or n outside 0 .. 9. The current
// list number stays (a closed current list takes no texts).
void Msg_Close_List(int n);
// Stores a formatted text in the current list as output mode 2 does.
void Msg_List_Store(const char *text);
// Text of entry i of list n (with its line end), or null.
const char *Msg_List_Entry(int n, int i);

// Copies the current list into remark category 4 of the output list (each
// entry as "╬b<text>" without its line end) and writes that category into
// the list `document` (Vev_Notelist_Write, width -1). Nothing at all when the
// current list is not open.
void Msg_List_To_Remarks(FILE *document);

// ---- Text window ------------------------------------------------------------------------

// Draws one text-window line at (x, y) into the sheet kit's current view
// area, stretch by stretch through Sheet_Label (font SHEET_FONT, the current
// text colour, activity 1). Escapes: the byte 0xCE and a letter; the segment
// runs to the next 0xCE, behind which one further character is skipped.
// 'C'/'c': "<colour> <text>", the text (at least two characters) drawn in
// that colour; 'B'/'b': the segment with the shadow style; other letters:
// skipped. An escape at the end or a segment not closed ends the line there.
void Msg_Draw_Markup_Text(int x, int y, const char *text);
