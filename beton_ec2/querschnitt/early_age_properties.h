// early_age_properties.h - properties of young concrete at the age of first
// cracking from the heat of hydration: the tensile-strength factor k_ct(t)
// with the season factor k_j, the critical age t_crit, the critical
// temperature difference, the thermal expansion coefficient, the modulus
// factor, the mean cooling of the member and the shrinkage at t_crit.
//
// Every function computes from tables by cement, thickness, age and season
// and, given an output list, also writes its derivation as (part of) one
// line of running text. The model's derived values call them without a
// list, the input log and the restraint forces with one.
//
// Cement index 0..5: CEM 32.5 N, 32.5 R, 42.5 N, 42.5 R, 52.5 N, 52.5 R
// (slow, normal, normal, fast, fast, fast hardening); an index outside
// counts as 0. Season 0 spring/autumn, 1 summer, 2 high summer, 3 winter.
#pragma once

#include <cstdio>

struct Section_Model;

// k_j * k_ct(t): the effective tensile strength at age t (h) as a multiple
// of f_ctm. k_j = 1.0 (season 0 or outside 1..3), 1.1, 1.2, 0.9 (winter).
// A negative season writes only the product.
double Compute_Tensile_Age_Factor(int cement_class, int season, FILE *out, double t);

// Age at first cracking t_crit in whole hours: 1.3 t_max,T + 24 (walls,
// slab_variant 0) or 1.2 t_max,T + 20 (ground slabs), t_max,T from the
// notional thickness h0 (cm).
double Compute_Critical_Age(int cement_class, int slab_variant, FILE *out, double h0);

// Critical temperature difference Delta T_crit in K (one decimal) for the
// member thickness t_p (cm).
double Compute_Critical_Temperature_Drop(int cement_class, FILE *out, double t_p);

// Thermal expansion coefficient of young concrete alpha_T(t) at age t (h),
// in 1e-6/K (one decimal).
double Compute_Young_Expansion_Coefficient(FILE *out, double t);

// alpha_E,g * k_Et(t): the modulus of young concrete at age t (h) as a
// multiple of E_cm.
double Compute_Young_Modulus_Factor(int cement_class, FILE *out, double t, double alpha_e_g);

// Mean cooling of the member Delta T_c,B in K (one decimal) for the
// notional thickness h0 (cm).
double Compute_Mean_Cooling(int cement_class, int season, FILE *out, double h0);

// Shrinkage strain of the young concrete at t_crit as a fraction (negative
// for shortening), EN 1992-1-1, 3.1.4 with the strength k_ct f_cm of that
// age; its derivation goes to out.
double Compute_Early_Creep(const Section_Model *model, FILE *out);

// Piecewise linear through the n points (x ascending): the first value
// below the first point, the last value from the last point on.
double Early_Age_Table(const double *x, const double *y, int n, double v);

// Name of the hardening class of a cement index: "langsam", "normal" or
// "schnell".
const char *Early_Age_Hardening_Name(int cement_class);
