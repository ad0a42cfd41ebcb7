// dwqb_result_record.h - the 86-value result record of a thin-walled
// calculation (Dwqb_Result, dwqb_results.h) derived from the whole-model
// item, the section summary and the shear-centre record.
#pragma once

struct Dwqb_Result;
struct Dwqb_Result_Item;
struct Dwqb_Section_Summary;
struct Dwqb_Shear_Centre;

// Writes every slot of *out (zeroed by the caller) from the three records,
// all of which must be valid. Rules: r = 1/A only for |A| > 0.001, else
// every radius of gyration is 0; shear areas are A / coefficient, A itself
// for a zero coefficient; slots 62, 67, 68 are 0 for a zero divisor; moduli
// are magnitudes. Slot 82 takes sqrt|IpM r| like the other radii (a
// negative product, only possible with a negative area, has no real root).
// Result: 1.
int Dwqb_Fill_Result_Record(Dwqb_Result *out, const Dwqb_Result_Item *whole, const Dwqb_Section_Summary *summary,
                            const Dwqb_Shear_Centre *centre);
