// early_age_restraint.h - the restraint force N_ct that young concrete can
// transfer, for the minimum reinforcement against restraint: after EC 2 as
// f_ct,eff A_c,eff, as the calculated force over the whole section, reduced
// for creep and relaxation, and from the heat of hydration for ground slabs
// (friction model and coupled slab-ground model) and for walls cast on a
// base (restraint degree by L_w/H_w).
//
// Every function reads the position model and, given an output list,
// writes its derivation there. Forces in kN (kN/m for a slab cut per metre,
// section type 1), areas in cm2, stresses in N/mm2.
//
// Model fields read: restraint_mode is the member kind (2 ground slab,
// 3 wall); kc_mode the restraint type of the effective area (0 bending,
// 1 centric, any other like a given k_c); creep_on includes the shrinkage
// of the young concrete and, with late_restraint, the reduction for creep
// and relaxation; keep_min_tensile applies the minimum f_ct,eff.
#pragma once

#include <cstdio>

struct Section_Model;

// f_ct,eff = k_ct f_ctm, at least the minimum of the annex (DIN EN
// 1992-1-1/NA, 7.3.2 (2)) when k_ct reaches 1 and the minimum applies.
double Vev_Effective_Tensile_Strength(const Section_Model *model, FILE *out);

// Effective tension area A_c,eff of the restraint (cm2, a slab's per
// metre; 0 for no area).
double Restraint_Effective_Area(const Section_Model *model);

// N_ct = f_ct,eff A_c,eff (EN 1992-1-1, 7.3.2 (2)); index_text, when given,
// is added to the subscript ("N_ct,EC2").
double Vev_Restraint_Force_Ec2(const Section_Model *model, FILE *out, const char *index_text);

// N_ct,clc = N_ct A_c / A_c,eff (A_c a slab's per metre); 0 without an
// effective area.
double Compute_Calculated_Restraint(const Section_Model *model, double n_ct, FILE *out);

// N_ct,red = 0.8 N_ct for ground slabs and walls with shrinkage and the
// reduction for creep and relaxation, else N_ct.
double Vev_Restraint_Reduction(const Section_Model *model, double n_ct, FILE *out);

// Restraint force of a ground slab (friction model, coupled slab-ground
// model) and of a wall on a base; 0 for section types other than 0 and 1.
// detail: 0 the result line only, 1 standard, 2 and more the derivation.
double Compute_Slab_Restraint(const Section_Model *model, FILE *out, int detail);
double Compute_Wall_Restraint(const Section_Model *model, FILE *out, int detail);
// The same for a member of that kind only, else 0.
double Vev_Slab_Restraint(const Section_Model *model, FILE *out, int detail);
double Vev_Wall_Restraint(const Section_Model *model, FILE *out, int detail);

// Restraint degree k_ct,d of a wall on a base by L_w/H_w.
double Wall_Restraint_Degree(double ratio);

// Factor of the effective height h_c,ef = factor * a for x = h, y = a
// (DIN EN 1992-1-1/NA, 7.3.2 (NA.7)): r = x/y (doubled for type 1),
// r/4 up to 10, 2.5 + 0.05 (r - 10) up to 60, 5 above; 2.5 for a type
// other than 0 and 1, a kind other than 1 and 4, or y <= 0.001.
double Restraint_Coefficient(double x, double y, int kind, int type);
