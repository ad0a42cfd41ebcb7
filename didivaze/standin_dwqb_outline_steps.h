// standin_dwqb_outline_steps.h - the per-wall and per-part steps of the
// outline method of the thin-walled calculation that are not built yet: the
// centre-line sums of a wall, the torsion of a wall with its fillets, the
// section summary from the outline sums, the centre-line totals of an item,
// the part pass and the warping pass.
//
// Stand-in: incomplete. None of them writes anything, so a calculation by
// the outline method yields zero section values until they are built.
#pragma once

struct Dwqb_Line;
struct Dwqb_Line_Totals;
struct Dwqb_Result_Item;
struct Dwqb_Section_Summary;

// Area, first moments (y, z) and second moments (y2, z2, yz) of the wall's
// centre line from its start node to the wall parameter s, with the linear
// thickness; outputs after the first three may be null. Stand-in: writes
// nothing.
void Dwqb_Wall_Sums(const Dwqb_Line *wall, double s, double *A, double *Sy, double *Sz, double *Iyy, double *Izz,
                    double *Iyz);

// Torsion constant of the wall with the material of its fillets. Stand-in:
// writes nothing.
void Dwqb_Wall_Torsion(const Dwqb_Line *wall, double *out);

// The section summary from the outline sums (the first 16 sums of an item)
// and, with a tree, the outline extremes. Stand-in: writes nothing.
void Dwqb_Section_Values_From_Sums(const Dwqb_Result_Item *tree, const double *sums, Dwqb_Section_Summary *summary);

// Centre-line totals of an item from its centre-line sums. Stand-in: writes
// nothing.
void Dwqb_Calc_Line_Totals(const Dwqb_Result_Item *item, Dwqb_Line_Totals *out);

// The part pass: shear flows, cells, warping and stiffness records of every
// part. Result: 1. Stand-in: does nothing.
int Dwqb_Part_Values();

// The warping pass over all walls. Result: 1. Stand-in: does nothing.
int Dwqb_Warping_Pass();
