// point_list.h - numbered point lists of the polygon section: the outline,
// the openings, the single-bar and line-reinforcement groups and the
// point-shaped openings all use the one record Point_List. Here are the
// record, its block in the input file, and clearing and comparing.
//
// Field order and the 256 entries are fixed: the input file and the older
// family models depend on them.
#pragma once

#include <cstdio>

struct Section_Model;

#define POINT_LIST_CAPACITY 256 // entries of one list

struct Point_Entry {
    int number;   // point number as shown in the coordinate table
    double y;     // cm
    double z;     // cm
    double value; // area A_c in cm2 (point opening), bar diameter in mm (bars), else 0
};

struct Point_List {
    int count;                                 // entries in use, 0 to 256
    Point_Entry entries[POINT_LIST_CAPACITY];  // the points in order
    int group_number;                          // "Grp" of a bar or line group, 1-based; 0 otherwise
    int rank;                                  // "Rang" in the design order
    double as0;                                // "As0": base or minimum amount, cm2
    double as1;                                // "As1": maximum amount, cm2
};

// Writes the block of one list: " %d\n" count; when count > 0 one line
// " %d %lf %lf %lf\n" per entry and the trailer " %d %d 0 %lf %lf\n".
// A count above 256 in a damaged record is written as 256. Result: 0 written, 1 a write failed or a null argument.
int Write_Point_List(FILE *stream, const Point_List *list);

// Reads the block written by Write_Point_List. A count of 0 or less sets
// count to 0 and returns 0 at once (the trailer keeps its values). A count
// above 256 is refused before anything is stored. Every value goes through
// the input file's checked reader (coordinates within 1 km, areas not
// negative, nothing non-finite; input_field_rules.h). Result: 0 read, 1
// failed (short or garbled block, count too large, a refused value, null
// argument).
int Read_Point_List(FILE *stream, Point_List *list);

// Empties every list of the polygon section (outline, openings, bar and line
// groups, point openings): count, group number, rank, As0 and As1 become 0;
// the entries keep their contents. Also zeroes the three list counts, the six
// `reversed` flags and the extent z_min, z_max, y_min, y_max. Nothing for null.
void Clear_Polygon_Lists(Section_Model *model);

// 1 when both lists hold the same points within 0.01 (same count, numbers,
// y, z, value, group number, rank, As0, As1), or both counts are 0 or less;
// else 0 (also for a null list).
int Point_Lists_Equal(const Point_List *a, const Point_List *b);

// Sets number, y, z and value to 0; returns the entry (null for null).
Point_Entry *Clear_Point_Entry(Point_Entry *entry);

// Sets count, group number, rank, As0 and As1 to 0, the entries keep their
// contents; returns the list (null for null).
Point_List *Clear_Point_List(Point_List *list);
