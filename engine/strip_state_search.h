// strip_state_search.h - scanning search for the strain state of a strip
// section under N [kN] and M [kNm]: the fallback of the strain-state solver.
#pragma once

#include "engine/strip_section.h"

// Option bit: a scan takes the last change of sign of its interval, not the
// first.
constexpr int STRIP_SEARCH_LAST_CHANGE = 65536;

// The residual of N [kN] and of M [kNm] within which the search takes a
// strain state as found; the Powell solve's test (the root of the sum of
// both squared) lies within it.
constexpr double STRIP_FORCE_TOLERANCE = 0.0025; // kN (kNm)

// options: the law-3 switch (low 16 bits nonzero: every bar takes
// steel_bars) and STRIP_SEARCH_LAST_CHANGE. Scans the mean strain against the
// axial force and the half difference against the moment in turn, then
// polishes both until they are within 0.0025 kN. Forces beyond the reach of
// every strain state (Strip_Forces_Beyond_Reach), and forces that the
// ultimate state in their direction carries only in part (a load factor of
// at most 0.995, Strip_Equilibrium_Iteration), skip the scans and the
// polishing, which could only fail. Returns 0 found within the
// limits; 1 more than 100000 evaluations; 2 a scan found no change of sign,
// or the forces are beyond reach or carried only in part;
// 3 found but beyond the limits; -1 not found, but the ultimate state in the
// direction of the forces carries them with a load factor within 0.5 % of 1.
// For 1, 2, 3 and -1 the outputs hold that ultimate state (0 when there is
// none). Strains are rounded to 10 decimals.
int Strip_Strain_State_Search(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                              int bar_count, double n, double m, int options, double *eps_top_out,
                              double *eps_bottom_out);
