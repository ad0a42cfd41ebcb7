// standin_coord_table.h - the coordinate and bar-group table of the general
// page (nodes of polygon sections, bar groups of biaxial sections) and the
// coordinate block that shows it.
//
// Stand-in: not yet complete; replaced when the coordinate block of polygon
// and biaxial sections is built. The row record and the table handle are
// complete; the block adds nothing, renumbering changes nothing and storing
// writes nothing into the model.
#pragma once

struct Section_Model;

// One row of the coordinate table.
struct Coord_Table_Row {
    double y;                 // cm
    double z;                 // cm
    double Ac;                // area of a point opening (kind 2), cm2
    double As0;               // base or minimum reinforcement of the group, cm2
    double As1;               // maximum reinforcement of the group, cm2
    double steel_temperature; // degrees C, fire design
    int group;                // kind 1: opening 0..4; kinds 3, 4: group 0..63 (0 none)
    int kind;                 // 0 outline "B", 1 opening "A", 2 point opening "P",
                              // 3 single bar "E", 4 line bar "L"
    int rank;                 // 0..4
    int line_in_bar_group;    // 1 on an "L" row whose group also has an "E" row
    int crack_diameter;       // diameter index 0..11
    int first_of_group;       // 1 on the first row of its group
};

enum Coord_Row_Kind {
    COORD_OUTLINE = 0,
    COORD_OPENING = 1,
    COORD_POINT_OPENING = 2,
    COORD_SINGLE_BAR = 3,
    COORD_LINE_BAR = 4
};

// List-table handle of the open coordinate table, -1 while none is open.
extern int COORD_TABLE;

// Clean-up after every change of the table (stand-in: nothing).
void Coord_Table_Renumber(int table);

// Stores all rows into the model (stand-in: nothing).
void Coord_Table_To_Model(int table, Section_Model *model);

// The coordinate and bar-group block of the general page in view area
// `area` from (x, *y) on; the offsets of the columns, the form width and
// the switch as the page passes them. Stand-in: adds nothing, *y stays.
void Form_Section_Coordinates(Section_Model *model, int area, int x, int *y, int offset_1,
                              int offset_2, int offset_3, int width, int on);
