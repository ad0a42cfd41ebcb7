// creep_shrinkage.h - creep coefficient and shrinkage strain of concrete.
//
// EN 1992-1-1 Annex B and 3.1.4 in the Eurocode code modes (design-code
// index 4 EN 1992-1-1, 21 EN 1992-2), the DIN 1045-1 formulas in the other
// modes; each optionally writes its derivation into an output list. Also the
// strength development of young concrete (EN 1992-1-1, 3.1.2 (6)).
//
// Units: relative humidity RH in %, notional size h0 in mm, ages in days,
// strengths in N/mm2; shrinkage strains are returned in per mille and are
// negative (or 0). Ages are capped at 25550 days (70 years), which counts as
// the final value.
//
// Cement strength classes (index 0..5) and their cement group:
//   0 "32.5 N" S, 1 "32.5 R" N, 2 "42.5 N" N, 3 "42.5 R" R, 4 "52.5 N" R,
//   5 "52.5 R" R. An index outside 0..5 is taken as the nearest valid one.
#pragma once

#include <cstdio>

// Design-code index that selects the formulas; initial value 1.
extern int CREEP_CODE_MODE;

inline constexpr int CREEP_CEMENT_CLASS_COUNT = 6;
inline constexpr double CREEP_FINAL_AGE = 25550.0;  // days

// Sets CREEP_CODE_MODE (4 and 21 select the Eurocode formulas).
void Creep_Set_Code_Mode(int design_code);

// Name of a cement strength class ("32.5 N" ..), empty text outside 0..5.
const char *Creep_Cement_Class_Name(int cement_class);

// Letter of the cement group ("S", "N" or "R") of a cement strength class.
const char *Creep_Cement_Group(int cement_class);

// beta_cc(t) = exp(s (1 - sqrt(28/t))), EN 1992-1-1 Eq. (3.2); 0 for t <= 0.
double Creep_Strength_Development(int cement_class, double t);

// Decimals with which a notional size h0 in cm is printed: one from 1 cm
// (and for 0), below 1 cm as many as show three significant digits (at
// most 8), so that the value printed is the value designed with (0.036 cm
// is "0.0360", never "0.0").
int Creep_Thickness_Decimals(double h0_cm);

// Creep coefficient phi(t, t0), EN 1992-1-1 Annex B.1 (B.1 .. B.9, with
// beta(fcm) = 16.76/sqrt(fcm)). 0 when h0 <= 0.001 mm or fcm <= 0.001.
// With a non-null output list the derivation is written.
double Creep_Coefficient_Text(double rh, int cement_class, double h0, double t0, double t, double fcm,
                              FILE *out);

// Total shrinkage strain eps_cs(t) in per mille (<= 0), drying from age ts:
// EN 1992-1-1, 3.1.4 (3.8 .. 3.13) and Annex B.2 (B.11, B.12) in the
// Eurocode modes (derivation written when out is not null), DIN 1045-1
// Annex H otherwise (no derivation).
double Creep_Shrinkage_Text(int cement_class, FILE *out, double rh, double h0, double ts, double t,
                            double fcm, double fck);

// eps_cs(t) through Creep_Shrinkage_Text; 0 when h0 <= 0.001 mm.
double Creep_Shrinkage(double rh, int cement_class, double h0, double ts, double t, double fcm, double fck,
                       FILE *out);
