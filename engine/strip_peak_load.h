// strip_peak_load.h - ultimate load factor of a strip section whose concrete
// falls after its peak (the law at temperature of EN 1992-1-2, 3.2.2,
// STRIP_LAW_HOT).
//
// With a descending branch the section carries most in a state whose
// compressed edge lies well inside its limit strain eps_cu1: the load
// factor is the largest factor L with (N_R, M_R) = L (N, M) over all
// admissible states (the compressed edge within eps_cu, or within the line
// through the compression pivot when the whole depth is shortened, EN
// 1992-1-1, 6.1 (5); every bar within its own limit strain), not the one at
// the limit strains. The states in the direction of the forces are followed
// by the strain of the less strained edge, compressed or stretched (a tie:
// the whole depth stretched, the bars alone carry): for each edge strain
// the curvatures that turn the resultant onto the forces, then the edge
// strain of the largest factor.
#pragma once

#include "engine/strip_section.h"

// As Strip_Equilibrium_Iteration (strip_load_factor.h): L into
// *load_factor_out and the edge strains of its state into the edge outputs;
// N and M both below 1e-5: L = 1e100 (unbounded), strains 0. Returns 0
// found; 1 (all outputs 0) when no admissible state lies in the direction
// of the forces.
int Strip_Peak_Load_Factor(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                           int bar_count, double n, double m, int use_law3, double *load_factor_out,
                           double *eps_top_out, double *eps_bottom_out);
