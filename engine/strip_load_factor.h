// strip_load_factor.h - ultimate load factor of a reinforced strip section
// for the direction of given forces N, M, with the strain state at failure.
//
// The load factor L is the factor by which (N, M) can be scaled until a
// limit state of the section (EN 1992-1-1, 6.1 (5)) is reached, taken as the
// projection of the limit state's resultant on the direction of (N, M):
// L = (N_R N + M_R M) / (N^2 + M^2).
#pragma once

#include "engine/strip_section.h"

// Relative precision of L: under N and M both the walk stops at a limit
// state whose resultant lies within 1e-4 rad of the direction of the forces
// (L of the rectangle 30/60 with 2 x 1.92 cm2 under N -1500 kN, M 300 kNm
// 7.1e-5 below the hand value 0.9999985); under N or M alone L is rounded
// to 5 decimals.
inline constexpr double STRIP_LOAD_FACTOR_PRECISION = 1e-4;

// A section of the concrete law at temperature (STRIP_LAW_HOT) takes the
// largest factor of its admissible states (Strip_Peak_Load_Factor).
// Returns 0 found (L in *load_factor_out, the failure strains in the edge
// outputs, rounded to 10 decimals and L to 5 in the domain search); a
// positive code with all outputs 0 when no limit state in the direction of
// the forces was found (1 search exhausted, 2 step below the minimum). N and
// M both below 1e-5: L = 1e100 (unbounded), strains 0, result 0.
int Strip_Equilibrium_Iteration(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                                int bar_count, double n, double m, int use_law3, double *load_factor_out,
                                double *eps_top_out, double *eps_bottom_out);

// Evaluates the limit state (strain_A, strain_C) of the current walk on the
// side top_compressed, reached by step: its direction angle from the load
// direction to the resultant (radians; 1e100 when it has no resultant) into
// *angle_out; records a bracket when the angle changed its sign from the
// previous state of the walk.
void Strip_Direction_Track(double strain_A, double strain_C, int top_compressed, double step, double *angle_out);

// Angle of the bracket entry *data (a Strip_Bracket) moved by step along
// the limit boundary; callback of the root finder.
double Strip_Direction_Angle(double step, void *data);
