// reinforcing_steels.h - the reinforcing-steel table and its readers.
//
// Steel index: 0..2 the steels of DIN 1045 (7.88), 3..10 the B-steels, the
// glass-fibre bar (5) and the lattice girder (6), 11..12 the Austrian steels,
// 13 "frei" (free values). Stresses and moduli in N/mm2, strains in per
// mille. The functions are pure except the name, which is answered in a
// shared static buffer overwritten by the next call. No index outside the
// table is ever read: it gives the documented fallback or an empty name.
#pragma once

inline constexpr int STBMAT_STEEL_COUNT = 13;   // table steels 0..12
inline constexpr int STBMAT_FREE_STEEL = 13;
inline constexpr int STBMAT_GLASS_FIBRE_BAR = 5;  // " ComBAR GFK"

// fyk of the table; 0 for an index outside 0..12.
double Stbmat_Steel_Fyk(int steel_index);

// Tensile strength of the steel for the given fyk: 3..12 k * fyk with the
// table's eps_uk into *eps_uk; 0..2 fyk with 5.0 into *eps_uk; any other
// index fyk with *eps_uk untouched. eps_uk may be null.
double Stbmat_Steel_Ftk(int steel_index, double fyk, double *eps_uk);

// Es: the table for 3..12, 210000 for 0..2, 0 otherwise.
double Stbmat_Steel_Es(int steel_index);

// 1.0 for the high-ductility steels 4, 8 and 10 (class B), else 0.
double Stbmat_Steel_Ductility_B(int steel_index);

// End of the design law of the B-steels (3, 4 and 7 to 10) under a
// partial-factor code, EN 1992-1-1, 3.2.7 (2) b) and Figure 3.8: the
// inclined top branch rises from (eps_yd, f_yd) towards (25 per mille,
// 1.05 f_yd) and ends at the limit strain eps_ud. eps_ud is 25 per mille
// with recommended 0 (the German annex, NDP 3.2.7 (2), and the older
// codes); with recommended 1 (EN 1992-1-1 with its recommended values)
// 0.9 eps_uk of the steel's ductility class (A 25, B 50 per mille), at most
// 25 per mille: 22.5 for class A, 25 for class B. fyd and es in N/mm2.
// Result 1 with *eps_ud (per mille) and *ratio = f_td / f_yd, the law's
// stress at eps_ud over f_yd (1.05 when eps_ud is 25); 0 for any other
// steel index or a fyd or es not above 0, the outputs untouched.
int Stbmat_Steel_Design_End(int steel_index, int recommended, double fyd, double es, double *eps_ud,
                            double *ratio);

// Limit strain (per mille) of the design law of the glass-fibre bar: the
// bar is linear-elastic up to its design strength fyd and breaks there
// (ftd = fyd), eps_ud = 1000 fyd / es. 0 for es not above 0.
double Stbmat_Glass_Fibre_Limit_Strain(double fyd, double es);

// Name: 0..12 the table names; 13 "frei", or "Biegebemessung" when
// design_flag is set; any other index the empty text.
const char *Stbmat_Steel_Name(int steel_index, int design_flag);
