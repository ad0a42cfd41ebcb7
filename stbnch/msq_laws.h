// msq_laws.h - stress-strain laws of the general section engine made from
// the concrete and steel entries of a calculation's material set, and the
// law parameter records that the law switches write into a section.
//
// Units: the entries give strengths and the modulus Es in N/mm2; the laws
// take strengths x 1000 (kN/m2), and strength x 1000 / Es is a strain in
// per mille. Every law made here is a private copy of a built-in law (fkt
// 0, as all built-in laws are), owned by the caller until a section takes
// it; Ziruri_Free_Law releases it.
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"

// Hardening slope of a steel law (EN 1992-1-1, 3.2.7 (2), inclined top
// branch): (ftd - fyd) x 1000 / (eps_ud + eps_d) in kN/m2 per mille, with
// eps_d = -fyd x 1000 / Es the (negative) yield strain; 0 when the strain
// sum lies within 1e-9 of 0 (eps_ud equal to the yield strain).
double Msq_Hardening_Slope(double fyd, double ftd, double eps_ud, double eps_d);

// Sets the curve number (bits 24 to 31 of the flag word); null is ignored.
void Msq_Set_Law_Curve(Ziruri_Law *law, int curve);

// The curve of a concrete entry's law, whatever the caller asks: 4 (the
// line from -fc at eps_c down to 0 at the limit strain) for a concrete at
// temperature with the descending branch of EN 1992-1-2, Figure 3.1
// (nonlinear_law STBMAT_HOT_LAW); 1, the Sargin curve of EN 1992-1-1,
// 3.1.5, Eq. (3.14) with k = n up to eps_c1 = eps_c2 and the plateau f_cm
// beyond it, for the nonlinear law (nonlinear_law 1; the strip engine's
// law of the standard sections has the same plateau); else `curve`.
int Msq_Concrete_Curve(const Concrete_Material *concrete, int curve);

// A concrete law. Class index 0 to 19 copies the built-in law of the class
// ("B15" .. "B55", "C12/15" .. "C100/115"); with code_flag set or a C class
// (index above 4) betaD = fcd x 1000, epsD = eps_c2, epsu = eps_cu2, epsV =
// pre_strain, exponent = n (code_flag 0 keeps the old B classes' values).
// Index 20 and above copies "B35" with the same values and parameters 9 and
// 10 = value_9, value_10 (below 20 they are 0). In every case betaZ, epsZ
// and steigung are 0 and the curve number is set. Null when the copy
// fails.
Ziruri_Law *Msq_New_Concrete_Law(int code_flag, int class_index, double fcd, double eps_c2, double eps_cu2,
                                 double pre_strain, double n, double value_9, double value_10, int curve);

// A steel law, f = fyd x 1000. Steel index 0 to 4 copies "BSt 220/340",
// "BSt 420 S", "BSt 500 S", "BSt 500 SA", "BSt 500 SB"; with code_flag set
// or an index above 2: betaD = betaZ = f, epsD = -f / Es, epsZ = f / Es,
// epsu = eps_ud, steigung = Msq_Hardening_Slope, exponent 1.0. Index 5 and
// above copies "BSt 500 S" with the same values and epsV = pre_strain, the
// built-in exponent kept. The curve number is set in every case. Null when
// the copy fails or the values need an Es of 0 or less.
Ziruri_Law *Msq_New_Steel_Law(int code_flag, int steel_index, double fyd, double ftd, double eps_ud,
                              double pre_strain, double es, int curve);

// The concrete parameter record of the entry into params (14 values): betaD
// fcd x 1000, betaZ f_ctk,0.05 x 1000, epsD eps_c2, epsZ the strain at the
// tensile strength, epsu eps_cu2, epsV the imposed strain, exponent n,
// parameters 9 and 10 the entry's two law parameters; steigung and 11 to 14
// are left as params holds them.
void Msq_Concrete_Params(const Concrete_Material *concrete, double *params);

// The steel parameter record of the entry into params: betaD = betaZ =
// fyd x 1000, epsD = -f / Es, epsZ = f / Es, epsu = eps_ud, epsV the
// entry's pre-strain for a free steel (index 13 or more) else 0, exponent
// 1.0, steigung Msq_Hardening_Slope; 9 to 14 are left. false (params
// unchanged) for an Es of 0 or less.
bool Msq_Steel_Params(const Reinforcing_Steel *steel, double *params);

// The steel at temperature of EN 1992-1-2, 3.2.3 (Figure 3.3: elastic up to
// the proportional limit f_sp,theta, the ellipse to f_sy,theta at
// eps_sy,theta = 20 per mille, the plateau to the limit) as the fire part
// writes it into an entry (f_yk f_sy,theta, f_y f_sp,theta), the record of
// steel curve 5: betaD = f_yk x 1000, betaZ = f_y x 1000, epsD 20.0, epsZ =
// eps_lim (eps_st,theta; eps_uk where eps_lim lies below 20.0), epsu =
// eps_uk, epsV the pre-strain, exponent the compression side's strain x
// 1000, steigung Es; 9 to 14 are left.
void Msq_Hot_Steel_Params(const Reinforcing_Steel *steel, double *params);

// Whether the steels of a set are those at temperature of EN 1992-1-2,
// 3.2.3: the set is at temperature under the accurate law (hot_steel, or
// its concrete that of 3.2.2, nonlinear_law STBMAT_HOT_LAW). False for
// null.
bool Msq_Hot_Accurate_Set(const Material_Set *set);

// A section at temperature measures its limit strains on the strains that
// carry stress, each law's strain less its thermal pre-strain: eps_cu of
// the concrete and eps_st,theta of the steel bound the stress-related
// strain (EN 1992-1-2, 3.2.2, 3.2.3; the thermal strain is free strain,
// 3.3). Measured on the whole strain, a concrete expanded by 2.5 per mille
// would be compressed to eps_cu + 2.5 per mille on its plateau (the
// parabola-rectangle of EN 1992-1-1). A section whose concrete falls after
// its peak keeps the whole strains. Nothing for null.
void Msq_Limits_Without_Prestrain(Ziruri_Section *section);

// A law of that record with curve 5, a copy of "BSt 500 S" as
// Msq_New_Steel_Law makes it. Null when the copy fails.
Ziruri_Law *Msq_New_Hot_Steel_Law(const Reinforcing_Steel *steel);
