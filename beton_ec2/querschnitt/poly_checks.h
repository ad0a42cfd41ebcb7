// poly_checks.h - geometry checks of the polygon cross-section: coincident
// nodes and crossing edges in the outline, the openings, the single-bar
// groups, the line-reinforcement groups and the point openings, and the
// orientation of the outline and the openings (shoelace sum).
//
// The data check runs Poly_Check_All on every polygon section before a
// calculation; the text import of the coordinate block runs the single
// checks on every block it read before the block replaces the model's data.
// Each kind is checked by itself and its groups against each other; openings
// are not checked against the outline, nor bars against the concrete.
//
// Two nodes are identical when |dy| < 0.001 and |dz| < 0.001 (cm). Two edges
// cross when Test_Segments_Intersect says so; edges that only share an end
// node never cross. Every check stops at its first finding, reports it and
// answers 1; numbers in the findings are 1-based (group = position of the
// group in its list, node = position of the node in its group).
//
// Findings go, with the same numbers, as a line (Vev_Error_Line) into the
// output list of the reporting settings when one is set, and as a message
// box when the settings ask for them (never in refresh mode).
#pragma once

#include <cstdio>

struct Section_Model;

// Limits of the working copies (and of the model's lists as the checks take
// them).
enum {
    POLY_OUTLINE_NODES = 256,  // outline nodes
    POLY_OPENINGS = 5,         // openings
    POLY_GROUP_NODES = 50,     // nodes of one opening, single-bar group or line group
    POLY_GROUPS = 64,          // single-bar groups, line groups (places)
    POLY_POINT_OPENINGS = 256, // point openings
};

// Reporting settings of the single checks: the output list (null: none) and
// whether message boxes are shown. Poly_Check_All sets them for its run and
// leaves the output list unset when it returns, so a later single check never
// writes into a list that may have been closed since.
void Poly_Check_Set_Reporting(FILE *out, int show);

// Shoelace sum S = sum (y_i z_(i+1) - y_(i+1) z_i) of the closed polygon of
// n nodes (indices cyclic); 0 for n < 1.
double Shoelace_Sum(int n, const double *y, const double *z);
// Orientation flag of an outline: 1 when its shoelace sum is negative, else 0.
int Outline_Orientation_Flag(int n, const double *y, const double *z);
// Orientation flag of an opening: 1 when its shoelace sum is positive, else 0.
int Opening_Orientation_Flag(int n, const double *y, const double *z);
// The model's six orientation flags by the two rules above, judged from the
// points themselves: flags[0] of the outline, flags[1 + k] of opening k in
// use (0 for the openings beyond opening_count). The form of the model's
// `reversed` flags.
void Section_Orientation_Flags(const Section_Model &model, int flags[1 + POLY_OPENINGS]);

// The outline of n nodes (closed polygon). Fewer than 3 nodes, two identical
// nodes, two crossing edges: a finding. *reversed (when given) always gets
// the orientation flag. Result 0 passed, 1 a finding.
int Poly_Check_Outline(const double *y, const double *z, int n, int *reversed);

// The five openings (closed polygons; a count of 0 is no opening): an
// opening of 1 or 2 nodes, identical nodes or crossing edges within an
// opening and between two openings. reversed[5] (when given) always gets the
// five orientation flags. Result 0 passed, 1 a finding.
int Poly_Check_Openings(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                        const int counts[POLY_OPENINGS], int *reversed);

// The 64 single-bar groups: identical bar positions within a group and
// between groups. Result 0 passed, 1 a finding.
int Poly_Check_Point_Groups(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                            const int counts[POLY_GROUPS]);

// The 64 line groups (open polylines): a group of one node, identical nodes
// (first and last node of a group of more than two may coincide: a closed
// run), crossing edges within a group and between groups. Result 0 or 1.
int Poly_Check_Line_Groups(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                           const int counts[POLY_GROUPS]);

// The point openings: identical positions. Result 0 or 1.
int Poly_Check_Point_Openings(const double *y, const double *z, int n);

// Checks the whole polygon of the model, reporting into `out` (null: no
// list) and with message boxes when `show` is set. A list beyond its limit
// (more than 256 outline nodes or point openings, more than 5 openings or 64
// groups, more than 50 nodes in one opening or group) is a finding of its
// own, "Polygon-...: mehr als %d ..." (the later kinds are not checked then).
// A finding ends only its own kind; the next kinds are still checked.
// Nothing in the model changes. Result 0 the polygon passes, 1 otherwise
// (0 for a null model).
int Poly_Check_All(Section_Model *model, FILE *out, int show);
