// fatigue_shear_rules.h - the rules of the fatigue check of the shear
// reinforcement and the concrete struts that the standard and the general
// sections share (EN 1992-1-1, 6.8.2 (2), 6.8.4, 6.8.7 (2) to (4)): the
// lever term of the links with the flatter fatigue strut angle, the stress
// range of the links with gamma_F,fat, the strength reduction nu of the
// struts, the utilisation against the capped right-hand side of (6.77) and
// (6.78), and the check of members without shear reinforcement.
#pragma once

#include "material/stbmat.h"

// Lever term of the links [cm]: (cot theta_fat + cot alpha) sin alpha z with
// tan theta_fat = tan theta for tan theta >= 1 and sqrt(tan theta) below
// (EN 1992-1-1, (6.65) and 6.8.2 (2)); alpha below 0.0573 deg counts as 90.
// 0 when tan theta is 1e-6 or less (no truss).
double Fatigue_Link_Lever(double theta_deg, double alpha_deg, double z);

// gamma_F,fat of the annex (EN 1992-1-1, 6.8.4 (1), recommended 1.0) on the
// stresses of the damage-equivalent ranges (simplified 0); 1.0 for the
// simplified check (simplified 1), without an annex or with a factor of
// 0.001 or less.
double Fatigue_Gamma_F_Fat(const Material_Set *materials, int simplified);

// tan theta_fat for the strut angle theta [deg]; 0 when tan theta is 1e-6
// or less.
double Fatigue_Tan_Theta(double theta_deg);

// The upper limit of the concrete's fatigue criteria (EN 1992-1-1, (6.77)
// and (6.78)): 0.9 for f_ck up to 50 N/mm2 (the classes below C55/67), 0.8
// above; f_ck [N/mm2].
double Fatigue_Concrete_Cap(double fck);

// Strength reduction of the struts (EN 1992-1-1, 6.2.2 (6) nu with the
// recommended values, 6.2.3 (3) nu_1 under another annex, EN 1992-2 for
// bridges; times 1 - f_ck/250 unless the annex fixes the value), times eta_1
// of lightweight concrete. Older codes 0.75.
double Fatigue_Strut_Nu(const Material_Set *materials);

// EN 1992-1-1, (6.77) and (6.78) as written: E <= limit <= cap, i.e. E
// against the smaller of its limit and the cap, utilisation E / min(limit,
// cap) as computed. -1 when that bound is 0 or less: no E can hold.
double Fatigue_Capped_Utilisation(double e, double limit, double cap);

// Members without shear reinforcement (EN 1992-1-1, 6.8.7 (4)) for the
// shear force of larger magnitude v_max with its V_Rd,c r_max and the other
// v_min with r_min [kN]; v_max not 0, both resistances positive. E =
// |V_max|/V_Rd,c; opposite signs (6.79): limit 0.5 - |V_min|/V_Rd,c; the
// same sign, a constant shear force included (6.78): limit 0.5 + 0.45
// |V_min|/V_Rd,c. Utilisation by Fatigue_Capped_Utilisation with c_lim
// (which the limit of (6.79) never reaches): -1 for a limit of 0 or less,
// which no shear force holds. equation: 78 or 79, the one checked.
struct Fatigue_Unlinked {
    double e, limit, utilisation;
    int equation;
};
Fatigue_Unlinked Fatigue_Unlinked_Check(double v_max, double r_max, double v_min, double r_min, double c_lim);

// The resistances V_Rd,c [kN] of the two shear forces of that check: false
// when a shear force of 0.001 kN or more has none (V_Rd,c below 0.001, as
// under a large axial tension, or not computed): the member cannot carry
// it without links, and its check fails rather than borrow the other
// force's resistance. A force below 0.001 kN takes the other's (its ratio
// is 0).
bool Fatigue_Unlinked_Resistances(double v_max, double *r_max, double v_min, double *r_min);

// The stress range of the links that EN 1992-1-1, (6.71) compares with
// Delta sigma_Rsk(N*) / gamma_s,fat: gamma_F,fat times the range of the
// link stresses sigma_max - sigma_min under the fatigue combinations (6.8.3,
// 6.8.4: the factor on the range) [N/mm2].
double Fatigue_Link_Range(double gamma_f_fat, double sigma_max, double sigma_min);

// The links [cm2/m] whose range by Fatigue_Link_Range equals range_limit
// [N/mm2], from the link stresses of 1 cm2/m links under the combinations
// (unit_max, unit_min); 0 without a positive limit.
double Fatigue_Links_For_Range(double gamma_f_fat, double unit_max, double unit_min, double range_limit);

// Whether the shear force changes sign among the n combinations v [kN]
// (one of at least 0.001 of either sign). The truss of either sign puts the
// links in tension (its tie V / (z cot theta) for +V and for -V, EN
// 1992-1-1, 6.2.3) and loads its own struts, which the other sign leaves
// unloaded: between the two the links and struts pass through zero, so
// their range is that of the largest stress against 0 (6.8.2, (6.71),
// (6.77) with sigma_cd,min = 0). Links inclined at alpha < 90 deg serve
// their own sign only (the other sign's links are inclined the other way):
// each set's range is again its largest stress against the 0 of the other
// sign, the largest of them governs.
bool Fatigue_Shear_Reverses(const double *v, int n);

// How the range of the links of n combinations v [kN] with links at
// alpha_deg was taken: FATIGUE_ONE_SIGN, or from 0 under a shear force that
// changes sign with vertical links (FATIGUE_REVERSAL_LINKS) or with links
// inclined at alpha < 90 deg, each set serving its own sign
// (FATIGUE_REVERSAL_INCLINED); alpha below 0.0573 deg counts as 90.
enum Fatigue_Reversal_Kind { FATIGUE_ONE_SIGN = 0, FATIGUE_REVERSAL_LINKS = 1, FATIGUE_REVERSAL_INCLINED = 2 };
int Fatigue_Reversal_Kind_Of(const double *v, int n, double alpha_deg);

// The smaller stress of a range of links or struts [N/mm2]: 0 where the
// shear force changes sign (Fatigue_Shear_Reverses), else the smallest
// stress of the combinations, as computed.
double Fatigue_Range_Floor(bool reverses, double smallest);

// A member declared without links whose check of EN 1992-1-1, 6.8.7 (4) a
// design answered with links, as it stood without them: the equation (78:
// (6.78), 79: (6.79); 0 none, no links designed for it), the direction (0
// z with V_z, 1 y with V_y), E = |V_max|/V_Rd,c, the limit and the
// utilisation (Fatigue_Unlinked_Check; -1 where no shear force holds).
struct Fatigue_Unlinked_Before {
    int equation;
    int direction;
    double e, limit, utilisation;
};
