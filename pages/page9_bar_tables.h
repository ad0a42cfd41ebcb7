// page9_bar_tables.h - the list tables of register page 9: up to three bar
// tables of the uniaxial design (0 bottom or outer face, 1 top or inner
// face, 2 flange plate; at most 10 rows of bars each) and the group table of
// the biaxial design (one row per reinforcement group, at most 64), their
// rows, how they are built from the model and drawn, their events, and how
// they are stored back into the chosen reinforcement of the model.
//
// A table lives for one drawing of the page: built from the model by the
// page form, stored into the model and freed by Form_To_Model, built again
// by the next drawing. Every row count read from the model is bounded by
// the table it counts (10 rows, 64 groups): the uniaxial and the biaxial
// design share the count array, so after a change of the design mode one
// mode's counts are read by the other.
#pragma once

struct Section_Model;

// Row of a bar table (32 bytes).
struct Bar_Table_Row {
    double bars;          // bar count (count mode)
    double spacing;       // cm (spacing mode)
    double free_diameter; // mm, used while `diameter` is the free entry
    int diameter;         // index into the bar-diameter list
    int list_active;      // 1 the diameter list is editable, 0 not
};

// Row of the group table (72 bytes).
struct Group_Table_Row {
    double y, z;          // position of the group, cm (carried, not shown)
    double bars;          // bar count
    double provided;      // provided A_s, cm2
    double required;      // required A_s, cm2 (below -0.1: design failed)
    double axis_required; // axis distance of the chosen bars, cm
    double axis_provided; // axis distance the design assumed, cm
    int group;            // group number, 1-based
    int diameter;         // index into the bar-diameter list
    int covers;           // 1 when provided covers required
    int axis_ok;          // 1 when the axis distance is sufficient
};

const int BAR_TABLE_ROWS = 10;   // rows of a bar table at most
const int GROUP_TABLE_ROWS = 64; // rows of the group table at most

// List-table handles of tables 0 to 3 (3 the group table), -1 while closed.
extern int PAGE9_TABLES[4];
// Drawing mode the bar-row function reads: 1 spacing mode (diameter and
// spacing per row), 0 count mode (count and diameter per row).
extern int BAR_TABLE_SPACING_MODE;
// Group table: 1 without the axis-distance column (polygon sections and
// biaxial rectangles of reinforcement variant 2); 1 with the result columns
// (the model's automatic calculation is on).
extern int GROUP_TABLE_NO_AXIS_COLUMN;
extern int GROUP_TABLE_RESULTS_SHOWN;

// Builds bar table t (0 to 2) in view area `area` between x0 and x1 with its
// column heads from *y on and its first row at *y + 30, from the model's
// rows of table t; spacing_mode as BAR_TABLE_SPACING_MODE; first_row_fixed
// 1 makes the diameter list of row 0 inactive. An open table t is stored
// first. Answers the height used (22 per row plus 15) and advances *y by 30
// plus that height. A table out of range or no free list table: 0, nothing.
int Bar_Table_Open(int area, int *y, int x0, int x1, int t, Section_Model *model, int spacing_mode,
                   int first_row_fixed);
// Builds the group table at x from *y on (first row at *y + 30), one row per
// reinforcement group of the model (at most 64); an open group table is
// stored first. Answers the new *y and advances *y as Bar_Table_Open does.
int Bar_Table_Open_Groups(int area, int *y, int x, Section_Model *model);
// Copies the rows of open table t into the model: row r gives bar count
// int(bars + 0.1) (clamped into the int range, negative 0), spacing, free
// diameter and diameter index of [t][r]; the row count of t becomes the
// number of rows. A closed table stores row count 0.
void Bar_Table_To_Record(int t, Section_Model *model);
// Bar_Table_To_Record, then frees table t; nothing when it is closed.
void Bar_Table_Store(Section_Model *model, int t);
// Stores the group table (row k: bar count and diameter index of [k][0],
// row count [0] = number of rows) and frees it; nothing when closed.
void Bar_Group_Table_Store(Section_Model *model);
// Frees table t (0 to 3) without storing it: the tables of the design mode
// that is not current (their edits were stored after each event).
void Bar_Table_Discard(int t);
// Hands a page-area event to the open tables 0, 1, 2, 3 in this order.
// Answers 2 after a row was deleted, duplicated or appended; -1 (a bar
// table) or 1 (the group table) when a table took the event otherwise; 0
// when no table took it.
int Page9_Tables_Event(Section_Model *model);
// Row functions of the tables; both answer 1.
int Bar_Table_Draw_Row(int mode, int area, int x, int y, void *row);
int Group_Table_Draw_Row(int mode, int area, int x, int y, void *row);
