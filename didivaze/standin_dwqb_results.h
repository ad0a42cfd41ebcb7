// standin_dwqb_results.h - steps of the thin-walled calculation that the
// result summing calls and that are not built yet: the result record from
// the whole-model sums, summary and shear centre, and the plastic values.
//
// Stand-in: incomplete. The result record is not filled (result 0) and the
// plastic values write nothing.
#pragma once

struct Dwqb_Result;
struct Dwqb_Result_Item;
struct Dwqb_Section_Summary;
struct Dwqb_Shear_Centre;

// Fills every slot of *out from the whole-model item, the summary and the
// shear-centre record. Result: 1 filled. Stand-in: writes nothing, 0.
int Dwqb_Fill_Result_Record(Dwqb_Result *out, const Dwqb_Result_Item *whole, const Dwqb_Section_Summary *summary,
                            const Dwqb_Shear_Centre *centre);

// The two equal-area axes and the plastic section moduli (section values
// 31, 32, 35, 36) for the area A, searched from (y0, z0). Stand-in: writes
// nothing.
void Dwqb_Plastic_Values(double A, double y0, double z0);
