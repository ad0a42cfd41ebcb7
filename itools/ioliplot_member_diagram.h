// ioliplot_member_diagram.h - the member diagram of the drawing writer: a
// distribution of values along a straight member, drawn the way
// internal-force diagrams are drawn along a beam. The member axis is a
// thick line with a dashed reference fibre beside it (0.1 output units to
// the right of start -> end); the area between the axis and the curve of
// values is filled and outlined, every station has an ordinate line, the
// ends and the local extremes carry their value, and the extremes a circled
// sign (+ or -).
//
// A Member_Diagram owns its two arrays (stations and values, count each;
// null when count is 0 or less). Create it with Member_Diagram_Init,
// release it with Member_Diagram_Free.
#pragma once

struct Member_Diagram {
    char name[12];      // a name; copied with the record, not drawn
    int fill_pattern;   // fill pattern of the area (11); negative: no pattern record
    double x1, y1;      // start of the member axis, world units
    double x2, y2;      // end of the member axis, world units
    int show_fibre;     // not 0: draw the dashed reference fibre (1)
    int option;         // stored and copied only (2)
    int count;          // number of stations
    double *stations;   // distance of each station from the start along the axis, world units
    double *values;     // value at each station
    double scale;       // world length of the ordinate per unit of value (1.0)
    double label_offset; // distance of a value label beyond its curve point, output units (0.3)
    int decimals;       // decimals of the value labels (2; drawn with 0 .. 10)
    int positive_right; // not 0: positive values on the right of start -> end, the fibre side (1)
};

// Fills the record with the defaults; with count > 0 both arrays hold count
// zeros (Util_Realloc), else they are null. Earlier arrays are not
// released.
void Member_Diagram_Init(Member_Diagram *record, int count);
// Copies every field of source into target; target keeps arrays of its own
// (resized to source.count, or released and null when that is 0 or less).
// Copying a record onto itself changes nothing.
void Member_Diagram_Copy(Member_Diagram *target, const Member_Diagram *source);
// Releases both arrays (Util_Free; they become null).
void Member_Diagram_Free(Member_Diagram *record);

// Draws the diagram into the open graphic block. Nothing is written when
// the member is shorter than 0.1 output units in y scale or there are no
// stations. Stations are clamped to the member (0 .. its length). The
// diagram writes no group; its last dash pattern (the fibre's) and line
// width stay in force.
void Oliplot_Member_Diagram(const Member_Diagram *record);
