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
// which no shear force holds.
struct Fatigue_Unlinked {
    double e, limit, utilisation;
};
Fatigue_Unlinked Fatigue_Unlinked_Check(double v_max, double r_max, double v_min, double r_min, double c_lim);

// The stress range of the links that EN 1992-1-1, (6.71) compares with
// Delta sigma_Rsk(N*) / gamma_s,fat: gamma_F,fat times the range of the
// link stresses sigma_max - sigma_min under the fatigue combinations (6.8.3,
// 6.8.4: the factor on the range) [N/mm2].
double Fatigue_Link_Range(double gamma_f_fat, double sigma_max, double sigma_min);

// The links [cm2/m] whose range by Fatigue_Link_Range equals range_limit
// [N/mm2], from the link stresses of 1 cm2/m links under the combinations
// (unit_max, unit_min); 0 without a positive limit.
double Fatigue_Links_For_Range(double gamma_f_fat, double unit_max, double unit_min, double range_limit);
