// dwqb_line_stiffness.h - the stiffness record of one wall of the outline
// method: the wall's flow resultants for unit shear forces and unit
// bimoment, its share of the torsion constant, its torsional flow, weight,
// mean warping ordinate and geometry; an arc wall also gets one sub-record
// per piece of its opening (pi/8 each). The records make the pool of
// dwqb_pool.h.
//
// Lengths L, areas L2; resultants of unit flows are dimensionless shares.
#pragma once

struct Dwqb_Line;
struct Dwqb_Shear_Pair;
struct Dwqb_Stiffness_Pieces;

// One wall record (field order fixed); the doubles d0 .. d18:
//  d0, d1    centroid y, z of the wall's outline
//  d2        direction of the wall's chord (of a piece: at its middle)
//  d3 .. d8  int q1 dy, int q2 dy, int q1 dz, int q2 dz, int q_w dy, int q_w dz
//  d9        share of the torsion constant: IT open of the wall / IT of the model
//  d10, d11  L q_T cos d2, L q_T sin d2 (q_T the torsional flow per unit torque)
//  d12       outline area A of the wall, the record's weight
//  d13, d14  1 / A (A > 0)
//  d15       4 / ((2 A - b2) b), b the smaller of t_m and A / t_m
//  d16       mean warping ordinate referred to the shear centre
//  d17       A / L, the mean thickness
//  d18       L, the wall length
struct Dwqb_Line_Stiffness_Record {
    int id;                        // the wall's id, the pool's sort key
    int flags;                     // the wall's caller flags word
    double d[19];
    Dwqb_Stiffness_Pieces *pieces; // sub-records of an arc, or null
};

// The sub-records of an arc wall: header and records in one allocation.
struct Dwqb_Stiffness_Pieces {
    Dwqb_Line_Stiffness_Record *first; // behind the header
    int count;
    int capacity;
};

// Fills the cleared record from the wall and its result item (and, with a
// whole-model item, d9 and d16); an arc of several drawing pieces whose
// half opening phi gives n = floor(|phi| 16/pi + 0.5) > 1 gets n
// sub-records (none when the allocation fails). Result: 1.
int Dwqb_Fill_Line_Stiffness(const Dwqb_Line *wall, Dwqb_Line_Stiffness_Record *record);

// Clears the record (its sub-records are not released) and fills it.
// Result: 0 for a null wall or record, else 1.
int Dwqb_Line_Stiffness(const Dwqb_Line *wall, Dwqb_Line_Stiffness_Record *record);

// The cursor of a filling walk: the records, how many are filled, how
// many fit.
struct Dwqb_Stiffness_Cursor {
    Dwqb_Line_Stiffness_Record *records;
    int count;
    int capacity;
};

// Pair callback (data: a Dwqb_Stiffness_Cursor): fills the next record
// from the pair's wall, releasing the sub-records the record still held.
// Result: 1 without pair, wall or cursor (nothing done); 0 when the cursor
// has no records or is full; else 1.
int _Append_Line_Stiffness(Dwqb_Shear_Pair *pair, void *cursor);

// Adds a, b, c, d times each record's own d12 to its d3, d4, d5, d6, for
// every record of the tree under record (sub-records first, the record
// itself last). Nothing for a null record.
void _Shift_Stiffness_Records(Dwqb_Line_Stiffness_Record *record, double a, double b, double c, double d);

// Sums over the leaf records under record's sub-records (not the record
// itself), with dy = d0 - y0, dz = d1 - z0: sums[0..3] += d3, d4, d7, d10;
// sums[4..7] += d5, d6, d8, d11; sums[8..10] += d5 dy - d3 dz, d6 dy - d4 dz,
// d8 dy - d7 dz; sums[11] += d11 dy - d10 dz + d9; *weight += d12.
void _Sum_Stiffness_Leaves(double *sums, double *weight, const Dwqb_Line_Stiffness_Record *record, double y0,
                           double z0);

// The same sums for one record taken as a leaf.
void _Sum_Stiffness_Record(double *sums, double *weight, const Dwqb_Line_Stiffness_Record *record, double y0,
                           double z0);
