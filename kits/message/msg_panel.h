// msg_panel.h - the progress panel of the message kit: a small sheet with up
// to five rows, each with a label, a status text, a counter ("%d von %d" or
// "%d von maximal %d") and a bar that fills as a long operation advances.
//
// closed -> Msg_Panel_Open -> open (row operations update and redraw) ->
// Msg_Panel_Close -> closed. The panel has no buttons; the caller works
// while it stays open. Rows are numbered 0 .. 4; operations on other rows
// do nothing (Msg_Panel_Value answers -1). Updates of a closed panel only
// change the stored values.
#pragma once

const int MSG_PANEL_ROWS = 5;

// One row of the caller's record.
struct Msg_Panel_Row {
    char text[200]; // the row's label
    int maximum;    // the count that fills the bar; <= 0: the row has no bar
    int style;      // 1: counter "%d von maximal %d", else "%d von %d"
};

// What the caller fills in before opening the panel (field order kept).
struct Msg_Panel_Record {
    char title[100]; // the sheet's title
    char note[100];  // a second text, not shown
    int width;       // width of the rows, pixels (-1 after init; at least 200 is used)
    int rows;        // rows shown, 1 .. 5 (other values are taken as the nearer end)
    Msg_Panel_Row row[MSG_PANEL_ROWS];
};

// The open panel's state.
struct Msg_Panel_State {
    char status[MSG_PANEL_ROWS][100]; // status text per row
    int value[MSG_PANEL_ROWS];        // count reached per row
    int maximum[MSG_PANEL_ROWS];      // taken from the record at the opening
    int area;                         // the panel's view area (-1 none)
    int bar_colour;                   // nearest to RGB 0, 88, 176
    int background;                   // nearest to RGB 233, 240, 245
    int centre_set;                   // 1 once the centre is remembered
    int centre_x, centre_y;           // remembered centre of the panel, screen pixels
    int left, top;                    // top-left corner of the frame
    int dx, dy;                       // the sheet's displacement (dragged by the user)
};

extern Msg_Panel_Record *MSG_PANEL; // record of the open panel (null: none)
extern int MSG_PANEL_ENABLED;       // 0: no panel is opened (1)
extern Msg_Panel_State MSG_PANEL_STATE;

// Empties title and note, width -1, rows stored (kept within 1 .. 5); the
// first `rows` rows get an empty text, maximum 0 and style 0.
void Msg_Panel_Record_Init(Msg_Panel_Record *record, int rows);

// Opens the panel for the record (nothing while MSG_PANEL_ENABLED is 0):
// a frame of (width + 14) x (48 rows + 31 + 42) pixels about the remembered
// centre (the screen's centre at first). Opening draws no rows.
void Msg_Panel_Open(Msg_Panel_Record *record);

// Row operations; each redraws the panel when it changed something and the
// panel is shown.
void Msg_Panel_Set_Text(int row, const char *text); // at most 99 characters; null: nothing
void Msg_Panel_Set_Maximum(int row, int maximum);   // value back to 0
void Msg_Panel_Step(int row);                       // +1 when the maximum is above 0
void Msg_Panel_Step_Text(int row, const char *text); // text, then a step
void Msg_Panel_Set_Value(int row, int value);       // when the maximum is above 0
int Msg_Panel_Value(int row);                       // -1 for a row outside 0 .. 4
void Msg_Panel_Hide_Row(int row);                   // value 0, maximum -1

// 1 when a panel is open and MSG_PANEL_ENABLED is 1.
int Msg_Panel_Is_Shown();
// Closes the shown panel's area and sheet; forgets the record in any case.
void Msg_Panel_Close();
void Msg_Panel_Enable();
void Msg_Panel_Disable();

// Draws every row of the open panel: label, status text, counter and bar
// (a row without maximum gets an empty grey bar).
void Msg_Panel_Draw();

// Puts the panel state back to program start: no record, enabled, centre
// not remembered (tests).
void Msg_Reset_Panel();
