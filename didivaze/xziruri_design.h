// xziruri_design.h - reinforcement design of a general section: one common
// scale s of the steel groups marked for design (the design factor of the
// integration) such that the design forces reach the required safety
// factor gamma: load factor lambda(s) = gamma.
//
// gamma is given, or follows the safety factors of DIN 1045 (7.88) for
// bending with axial force, from the largest steel strain eps_s of the
// ultimate state: 1.75 from 3 per mille on, rising linearly to 2.1 at 0 per
// mille and below. A given gamma below
// 0.0001 selects the old-DIN rule.
//
// The search is a bracketed secant search (Anderson-Bjorck) on the excess
// e(s) = lambda(s) / gamma - 1 between the minimum and the maximum scale,
// with a direct four-variable solve (state and ln s) near the root.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_limit_solve.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_solver.h"

struct Ziruri_Design_Record {
    double s_min; // minimum scale (below 0 counts as 0)
    double s_max; // maximum scale (below s_min counts as s_min)
    double a_s;   // area of the designed reinforcement before scaling [m2]; not read by the search
    double gamma; // safety factor; below 0.0001 the old-DIN rule
};

// Design flags of Ziruri_Solve_Result.
constexpr int32_t ZIRURI_DESIGN_DONE = 0;         // designed
constexpr int32_t ZIRURI_DESIGN_MINIMUM = 1;      // the minimum scale governs
constexpr int32_t ZIRURI_DESIGN_INSUFFICIENT = 2; // lambda / gamma < 0.999 even at the maximum scale
constexpr int32_t ZIRURI_DESIGN_FAILED = 0x1000;  // the search failed

// Smallest given safety factor; below it the old-DIN rule applies.
constexpr double ZIRURI_MIN_GIVEN_GAMMA = 0.0001;

// The old-DIN safety factor for the largest steel strain eps_s [per mille]:
// 1.75 above 3 per mille, else 2.1 - 0.35 / 3 eps_s, but 2.1 for eps_s < 0.
double Ziruri_Old_Din_Factor(double eps_s);

// out_gamma = given when given >= 0.0001 (the extremes, when a record is
// handed in, are filled too), else the old-DIN factor from the extremes of
// the state (into the record or a local one). With a null section or state
// out_gamma = given and the result 0; otherwise the result of
// Ziruri_Extreme_Strains (1 for a given gamma without record). out_gamma and
// extremes may be null.
int Ziruri_Old_Din_Safety_Factor(Ziruri_Section *section, const Ziruri_Strain_State *state, double given,
                                 double *out_gamma, Ziruri_Extremes *extremes);

// The scale for the forces (four values about the origin) into result
// (state, resultants at the scale, lambda, scale, design flags, iterations
// summed); tolerance null: the searches' defaults. flags is not read.
// Status 1 first. 1 when result's status is 0 at the end, else 0; callers
// also test ZIRURI_DESIGN_FAILED. 0 at once for a null argument. A section
// whose concrete falls after its peak, whose search finds no state at the
// maximum scale, is designed from the largest of its quarters that the
// search finds a state at and that carries (ZIRURI_DESIGN_FAILED when none
// does).
int Ziruri_Design_Reinforcement(Ziruri_Section *section, const double *forces, const Ziruri_Design_Record *design,
                                const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags);

// Residual function of the direct solve (Ziruri_Hybrj1 form): x = (-e0, k
// cos theta, k sin theta, ln s); residuals R_w(s) - gamma T_w and 1 - u.
void Ziruri_Design_Fcn(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);
