// dwqb_part_shear.h - unit shear flows of one part of the outline method:
// the first moments that the part pass left along every wall become the
// flows for unit shear forces along the part's principal axes, corrected by
// the circulating flows of the part's closed cells (Bredt: no relative
// warping around a cell), and integrated along every wall into flow
// resultants, shear coefficients and the torsion term of the cells.
//
// Wall item values written (numbering of dwqb_items.h; the six-point flow
// layout of dwqb_wall_values.h): 54..65 the flows q1, q2; 72, 73 the
// circulating cell flow; 51 corrected by it; 74 int dx/t; 75, 76 int q1/t dx,
// int q2/t dx; 35, 36 int q1 dy, int q2 dy; 37, 38 int q1 dz, int q2 dz; 41,
// 42, 43 A' int q1^2/t, A' int q1 q2/t, A' int q2^2/t dx (A' the item's
// value 18); 46 int q3 (r x dr). The part item gets the same sums over its
// walls and its cell count.
#pragma once

#include "didivaze/dwqb_results.h"

struct Dwqb_Line;
struct Dwqb_Result_Item;

// The record of one part pass (fields in this order): the summaries of the
// whole section and of the part being visited, eight running sums (int q1 dy,
// int q2 dy, int q1 dz, int q2 dz, int q1^2/t, int q1 q2/t, int q2^2/t and
// the cell torsion term) and the running cell count. All 0 at the start of
// the pass.
struct Dwqb_Part_Pass_Record {
    Dwqb_Section_Summary whole;
    Dwqb_Section_Summary part;
    double sums[8];
    int cells;
};

// Group-after callback of the part pass (group: the part item, data: the
// Dwqb_Part_Pass_Record): _Part_Shear_Flows when both are given. Result: 1.
int _Part_Shear_Flows_Callback(Dwqb_Result_Item *part, void *record);

// The shear-flow step of one part: nothing when the part has no shear-group
// pairs. A failed cell registration or visit leaves the flows without the
// cell correction; they are still integrated and stored.
void _Part_Shear_Flows(Dwqb_Result_Item *part, Dwqb_Part_Pass_Record *record);

// The first k (1..11) integrands of the wall at s into out: q1 L/t, q2 L/t,
// L/t, q1 Ty, q2 Ty, q1 Tz, q2 Tz, q3 (Py Tz - Pz Ty), q1^2 L/t, q2^2 L/t,
// q1 q2 L/t, with T the centre-line tangent scaled to the wall length L, P
// the centre-line point and 1/t taken as 0 where t is 0. Needs the wall's
// result item.
void _Wall_Shear_Integrands(double *out, const Dwqb_Line *wall, int k, double s);

// The registered cells (indexes into the cell buffer) on the right (*m)
// and left (*l) side of the wall; -1 for none.
void _Wall_Cells(const Dwqb_Line *wall, int *m, int *l);

// Adds a wall's flexibility (its integral of 1/t over the length, value
// `inv_t`) to the cell equations in DWQB_CELLS_BUFFER: to the diagonal of
// each cell the wall bounds (m, l; -1 for none), and, since the two sides
// of a wall run in opposite directions, subtracted from both entries that
// couple m and l.
void _Add_Cell_Flexibility(int m, int l, double inv_t);

// Member callbacks of the cell correction (reference: the wall; data
// unused): add the wall's share to the cell system in the cell buffer, and
// add the solved circulating flows to the wall's values. Result: 1.
int _Assemble_Cell_Shear(void *wall, int type, void *data);
int _Apply_Cell_Shear(void *wall, int type, void *data);
