// standin_dwqb_results.h - the step of the thin-walled calculation that the
// result summing calls and that is not built yet: the result record from
// the whole-model sums, summary and shear centre.
//
// Stand-in: incomplete. The result record is not filled (result 0).
#pragma once

struct Dwqb_Result;
struct Dwqb_Result_Item;
struct Dwqb_Section_Summary;
struct Dwqb_Shear_Centre;

// Fills every slot of *out from the whole-model item, the summary and the
// shear-centre record. Result: 1 filled. Stand-in: writes nothing, 0.
int Dwqb_Fill_Result_Record(Dwqb_Result *out, const Dwqb_Result_Item *whole, const Dwqb_Section_Summary *summary,
                            const Dwqb_Shear_Centre *centre);
