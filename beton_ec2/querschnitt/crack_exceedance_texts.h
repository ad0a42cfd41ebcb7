// crack_exceedance_texts.h - the two exceedances of the crack check (and of
// the crack part of the water-tightness check) that compare a bar diameter
// and an area, recorded with the digits that show the difference, for the
// faces of the standard sections and the groups of the general ones.
#pragma once

// A bar diameter phi above the limit diameter phi_lim of its steel stress
// (EN 1992-1-1, 7.3.3) [mm]: "φ_label = phi mm > φ_r,label = phi_lim mm",
// the diameter as a whole number and the limit with one decimal, both with
// more decimals where these would read equal (8 against 7.975 is "8.00 >
// 7.97"). Recorded as Exceedance_Add records.
void Diameter_Exceedance(int type, int index, int part, const char *label, double phi, double phi_lim);

// A given area below its minimum against restraint (EN 1992-1-1, 7.3.2)
// [cm2]: "A_s label,0 = given cm² < A_s label,Min = minimum cm²" with two
// decimals, more where two would read equal (3.7613 against 3.7634 is
// "3.761 < 3.763"). Recorded as Exceedance_Add records.
void Minimum_Exceedance(int type, int index, int part, const char *label, double given, double minimum);
