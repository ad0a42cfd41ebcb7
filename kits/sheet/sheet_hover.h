// sheet_hover.h - hover painter of the input-sheet kit: a tip box next to an
// element and a hover picture over a bitmap button, painted over the current
// view area while a sheet waits for events, on a saved copy of the screen
// that comes back when the mouse leaves.
//
// The painter (Sheet_Paint_Button) is the GUI library's call-always function
// (platform/gui/call_always.h) while a sheet of the kit runs; it only reads
// the tables below and draws. Positions are area coordinates of the current
// view area (sheet_builders.h: Sheet_Select_Area), which the painter turns
// into screen pixels with the area's hover entry and the sheet's
// displacement.
#pragma once

const int SHEET_HOVER_AREA_SLOTS = 20;
const int SHEET_TIP_SLOTS = 100;
const int SHEET_TIP_LINES = 5;

// One page area of the running sheets.
struct Sheet_Hover_Area {
    int escape;         // GUI escape area of the page
    int area;           // view-area slot
    int x0, y0, x1, y1; // screen rectangle when it was created
    int *dx, *dy;       // the sheet's displacement variables
};
struct Sheet_Hover_Areas {
    Sheet_Hover_Area entries[SHEET_HOVER_AREA_SLOTS];
    int count;
};
extern Sheet_Hover_Areas SHEET_HOVER_AREAS;

// A tip box of an element.
struct Sheet_Button_Tip {
    int escape;                          // escape area of the element's page
    int x0, x1, y0, y1;                  // element, area coordinates
    int line_count;                      // at most 5
    char lines[SHEET_TIP_LINES][100];
    int box_width, box_height;           // pixels
    int below;                           // 0: box above the element, else below
    int alignment;                       // 3: box left of the centre, else right
};
struct Sheet_Button_Tips {
    Sheet_Button_Tip entries[SHEET_TIP_SLOTS];
    int count;
};
extern Sheet_Button_Tips SHEET_BUTTON_TIPS;

// A bitmap button with hover feedback.
struct Sheet_Hover_Button {
    int escape;
    const char *normal_picture; // drawn back when the mouse leaves (null: none)
    const char *hover_picture;  // drawn while the mouse is over it (null: none)
    int x0, x1, y0, y1;         // button, area coordinates
    int transparent;            // colour index whose RGB is transparent
    const char *caption;        // null: none
    int caption_font, caption_x, caption_y, caption_colour;
};
struct Sheet_Hover_Buttons {
    Sheet_Hover_Button entries[SHEET_TIP_SLOTS];
    int count;
};
extern Sheet_Hover_Buttons SHEET_HOVER_BUTTONS;

// 1 while Sheet_Paint_Button is installed as the call-always function.
extern int SHEET_HOVER_ACTIVE;

// The painter: tips first, then hover pictures (see the .cpp).
void Sheet_Paint_Button();

// Enters a page area; the first entry installs and switches on the painter.
// Answers the entry's index, or -1 when the 20 entries are taken (nothing is
// written then).
int Sheet_Hover_Add_Area(int escape, int area, int x0, int y0, int x1, int y1, int *dx, int *dy);

// Removes the last entry; when none is left the painter is switched off.
void Sheet_Hover_Remove_Area();

// Adds a tip or a hover button to its table; answers the index, or -1 when
// the table's 100 records are taken (nothing is written then).
int Sheet_Add_Button_Tip(const Sheet_Button_Tip &tip);
int Sheet_Add_Hover_Button(const Sheet_Hover_Button &button);

// Empties the tip and hover-button tables (before a page is built again).
void Sheet_Clear_Button_Tables();

// Forgets every entry, a shown tip or picture (without drawing) and the
// painter's installation (program start; tests).
void Sheet_Reset_Hover();
