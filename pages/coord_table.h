// coord_table.h - the coordinate and bar-group table of the general page:
// the nodes of a polygon section (mode 0) or the bar groups of a biaxial
// section (modes 1 and 2) in one list table, how a row is drawn, how the
// table is built from the model and how it is stored back.
//
// The table lives between two drawings of the page: it is built from the
// model when the page is drawn and none is open, is the master copy of the
// data while it is open, and is stored into the model and freed at every
// form transfer (Page1_Coord_Table_Store) or when the block asks for a
// rebuild. A table is always stored in the mode it was opened in, so a
// change of the section type never turns polygon nodes into bar groups or
// back.
#pragma once

struct Section_Model;
struct View_Area_Choice;

// One row of the table.
struct Coord_Table_Row {
    double y;                 // cm
    double z;                 // cm
    double Ac;                // area of a point opening (kind 2), cm2
    double As0;               // base or minimum reinforcement of the group, cm2
    double As1;               // maximum reinforcement of the group, cm2; never below As0
    double steel_temperature; // theta_s of the group for the fire design, degrees C
    int group;                // kind 1: opening 0..4 (shown 1..5); kinds 3, 4: "Grp" 0..63;
                              // modes 1 and 2: the row number
    int kind;                 // Coord_Row_Kind; always 3 in modes 1 and 2
    int rank;                 // 0..4
    int line_in_bar_group;    // 1 on an "L" row whose group also has an "E" row
    int crack_diameter;       // diameter index 0..11 (6 .. 32 mm)
    int first_of_group;       // 1 on the first row of its group (shows the group's values)
};

enum Coord_Row_Kind {
    COORD_OUTLINE = 0,       // "B" outline node
    COORD_OPENING = 1,       // "A" node of an opening
    COORD_POINT_OPENING = 2, // "P" point opening
    COORD_SINGLE_BAR = 3,    // "E" single bar
    COORD_LINE_BAR = 4       // "L" node of a line reinforcement
};

// Table modes.
enum {
    COORD_MODE_POLYGON = 0, // polygon section: nodes of all kinds, up to 256 rows
    COORD_MODE_FREE = 1,    // "Rechteck" with the free bar layout: bar groups, editable
    COORD_MODE_GROUPS = 2,  // other biaxial sections: bar groups, positions fixed
};

// Optional columns.
struct Coord_Column_Flags {
    int rank;              // bending and shear check on
    int crack_diameter;    // crack-bar diameter
    int steel_temperature; // fire design of a "Rechteck"
};

// List-table handle of the open table, -1 while none is open.
extern int COORD_TABLE;
// Mode of the next show (set by the coordinate block before every show).
extern int COORD_TABLE_MODE;
// Set: the next show stores and frees an open table and builds it anew.
extern int COORD_TABLE_REBUILD;
extern Coord_Column_Flags COORD_COLUMN_FLAGS;

// The row choice lists: SECTION_KIND_LIST "B" "A" "P" "E" "L" (filled here),
// and the number lists that the coordinate block builds once:
// OPENING_NUMBER_LIST "1".."5", GROUP_NUMBER_LIST "0".."63" (0 red),
// RANK_LIST "0".."4" (0 red).
extern View_Area_Choice SECTION_KIND_LIST[5];
extern View_Area_Choice OPENING_NUMBER_LIST[5];
extern View_Area_Choice GROUP_NUMBER_LIST[64];
extern View_Area_Choice RANK_LIST[5];
// Builds the three number lists and the kind list (colours of the screen
// palette).
void Coord_Table_Build_Lists();

// The table the general page shows for `model`: answers its mode and sets
// *flags to its optional columns, or answers -1 (flags cleared) in uniaxial
// design of any section but the polygon, where the page shows no table.
int Coord_Table_Layout(const Section_Model &model, Coord_Column_Flags *flags);

// Brings the model to the state the page's table gives it: the table the
// page shows for it (Coord_Table_Layout) is built from the model and stored
// back, as every edit of the window does with the table open. For a polygon
// the nodes are numbered through all lists in the table's order (outline,
// openings, point openings, single bars, line bars), each group's values
// come from its first row and the orientation flags follow the nodes; bar
// groups take their row numbers. Nothing where the page shows no table or
// no table slot is free; the table mode and columns of the page stay as
// they were.
void Coord_Table_Settle(Section_Model *model);

// Shows the table so that its first row starts at *y, between x and right:
// with COORD_TABLE_REBUILD set an open table is stored and freed first; with
// none open one is built from the model. Sets the row limit (256 in mode 0,
// 64 otherwise), adds the header pictures, the rows and the table's buttons,
// and sets *y to the baseline of the last row (the table's top without
// rows). Nothing when no table slot is free.
void Coord_Table_Show(int area, int *y, int x, int right, Section_Model *model);

// Creates the table in COORD_TABLE_MODE (row height 22, the row buttons of
// the mode, the template row), appends one row per stored node or bar group
// and renumbers. Answers the list-table handle, negative when no slot is
// free. COORD_TABLE is not set.
int Coord_Table_Open(int area, int y, int x, int right, Section_Model *model);

// Stores every row into the model in the mode the table was opened in
// (renumbering first). Mode 0 replaces the polygon lists (group values
// carried from a group's first row, lists compacted, node numbers and
// orientation flags set); modes 1 and 2 replace the bar groups. Rows beyond
// a limit (outline and point openings 256, 50 per opening, single-bar or
// line group, opening numbers above 4, groups outside 0..63, 64 bar groups)
// are left out and the user is told how many. Nothing for a bad handle.
void Coord_Table_To_Model(int table, Section_Model *model);

// The clean-up after every change: line flags, the row numbers as groups in
// modes 1 and 2, As1 raised to As0, and the kind of the template row (mode
// 0: the kind of the last row).
void Coord_Table_Renumber(int table);

// Adds the fields of one row (top left x, y) in `mode` to the view area.
void Coord_Table_Draw_Row(int mode, int area, int x, int y, Coord_Table_Row *row);

// Baseline of the last row the table drew (its top without rows).
int Coord_Table_Last_Row_Y();

// Width of the table's header in pixels for a mode and the column flags.
int Coord_Table_Width(int mode, const Coord_Column_Flags &flags);
