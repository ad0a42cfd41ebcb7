// sheet_record.h - the input-sheet kit's records: a dialog described as data
// (one Sheet_Record and an array of Sheet_Panel pages), and the state of the
// sheets that run, one level per nesting depth.
//
// A caller sets a record and its panels to their defaults
// (Sheet_Record_Defaults, Sheet_Panel_Defaults in sheet_pages.h), fills in
// what it needs and runs the sheet (sheet_run.h). The panels' `build`
// callbacks fill the page's view area with the builders of sheet_builders.h,
// bound to the caller's variables, which the fields edit in place.
#pragma once

#include <vector>

// ---- Callbacks ---------------------------------------------------------------

// Status line: fills buffer (size bytes, cleared); the driver terminates it
// after the call.
typedef void (*Sheet_Status_Fct)(char *buffer, int size);
typedef void (*Sheet_Decorate_Fct)(int x0, int y0, int x1, int y1); // frame drawn
typedef int (*Sheet_Event_Fct)(int event);                    // nonzero: handled
typedef int (*Sheet_Confirm_Fct)();                           // nonzero: refused
typedef int (*Sheet_Page_Change_Fct)(int old_page, int new_page); // nonzero: refused
typedef void (*Sheet_Pass_Fct)(int page);                     // start of a pass
typedef void (*Sheet_Close_Fct)();                            // after the loop
typedef int (*Sheet_Row_Fct)(int mode, int area, int x, int y, void *record);
typedef void (*Sheet_List_Init_Fct)(int list_table);
typedef void (*Sheet_Build_Fct)(int area, int list_table);
typedef int (*Sheet_Check_Fct)(int list_table);               // nonzero: refused

// ---- Records -------------------------------------------------------------------

// Frame, size, buttons and callbacks of one sheet. Defaults in brackets.
struct Sheet_Record {
    int type;                  // frame and buttons, 0 .. 9 (0)
    int extra_elements;        // element capacity = 100 + 5 count + this (40)
    char title[100];           // ("")
    int max_height, max_width; // largest page area, pixels (150, 200)
    int margin_top, margin_bottom, margin_left, margin_right; // pixels (8 each)
    int tab_height;            // below 1: 30 (0)
    int tab_width;             // below 1: computed (0)
    char tab_picture[100];     // picture over the tab strip ("")
    char help_topic[52];       // "" = no help button
    Sheet_Status_Fct status_text;
    Sheet_Decorate_Fct decorate;
    Sheet_Event_Fct on_event;
    Sheet_Confirm_Fct confirm_ok;
    Sheet_Confirm_Fct confirm_cancel;
    Sheet_Page_Change_Fct page_change;
    Sheet_Pass_Fct each_pass;
    Sheet_Close_Fct on_close;
    int page;                  // in: first page; out: last current page (-1)
    int preset_event;          // >= 0: taken once as the next event (-1)
};

// Panel states.
enum { SHEET_PANEL_DISABLED = 0, SHEET_PANEL_ENABLED = 1, SHEET_PANEL_GAP = -2 };

// One page of a sheet. Defaults in brackets.
struct Sheet_Panel {
    int state;                 // nonzero enabled, 0 disabled, -2 gap (1)
    char upper_label[51];      // upper line of the tab label ("")
    char label[53];            // tab label ("")
    int label_colour;          // enabled label colour (-9)
    int inactive_label_colour; // disabled label colour (-6)
    int area_x, area_y, area_width, area_height; // view area inside the page (-1)
    int horizontal_slider, vertical_slider;      // 17 pixels each (0)
    int scroll_x, scroll_y;    // scroll position kept between runs, in 1/10000 of
                               // the scroll range (-1: none)
    int row_size;              // bytes of one list-table row (0)
    int list_width;            // below 1: area width - 10 [- 17] (-1)
    int list_x, list_top;      // list table's left x and top y (30, 10)
    Sheet_Row_Fct row_drawer;
    Sheet_List_Init_Fct list_init;
    Sheet_Build_Fct build;     // null: the page gets no area
    Sheet_Check_Fct check;     // called on OK
};

// ---- State of the running sheets ---------------------------------------------------

const int SHEET_MAX_LEVELS = 5; // nesting depth of running sheets

// One running sheet.
struct Sheet_Level {
    Sheet_Record *sheet = nullptr; // null for Sheet_Run_With_Help
    Sheet_Panel *panels = nullptr;
    int count = 0;
    int page = 0;                  // current page
    int reg = 0;                   // register handle (0: none)
    std::vector<int> members;      // register member id per panel; empty: no register
    std::vector<int> list_tables;  // list table per panel (-1: none)
    std::vector<int> list_shown;   // list-shown flag per panel
    std::vector<int> areas;        // view area per panel (-1: none)
    std::vector<int> escapes;      // escape area per panel (0: none)
    std::vector<int> hovered;      // 1: the area has a hover entry
    int dx = 0, dy = 0;            // the sheet's displacement
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // frame as defined
};

extern Sheet_Level SHEET_LEVELS[SHEET_MAX_LEVELS];
extern int SHEET_DEPTH;          // number of running sheets
extern int SHEET_CENTRE[2];      // where Sheet_Run centres its frame (-1: not set)
extern int SHEET_ORIGIN[2];      // top-left corner of the current sheet on the screen
extern int SHEET_CANCEL_REQUEST; // one-shot requests read after each event
extern int SHEET_OK_REQUEST;
extern int SHEET_REBUILD_REQUEST;
extern int SHEET_MOUSE_TO_DEFAULT; // move the mouse onto the default button (1)

// The innermost running level, or null without a running sheet.
Sheet_Level *Sheet_Innermost_Level();

// Level index the value bindings use: the innermost running sheet's, 0
// without one.
int Sheet_Binding_Level();
