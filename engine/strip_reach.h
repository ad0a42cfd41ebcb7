// strip_reach.h - whether any linear strain state of a strip section can
// carry given internal forces at all: a bound of the resultants from the
// range of stresses each law can give (the plastic bound).
//
// Where every law in use is bounded (a steel without hardening, f_t = f_y,
// and the concrete, whose stress stays between -fcd and its tensile
// strength), the resultants (N_R, M_R) of every strain state lie in the
// interaction domain of the stress fields that keep each fibre within its
// law's range: for a given N, M_R cannot exceed the moment of the field
// that puts the upper stress below a depth y0 and the lower one above it
// (and the reverse for the smallest moment). For any y0 that moment, with
// the axial force weighted by the lever y0 - axis_depth, bounds M_R from
// above (the dual of the linear programme over the stress fields); the
// bound is taken at the depth where the field's axial force is N.
//
// The strain-state solvers ask it before they spend their evaluations: a
// load beyond the reach of the section has no state within the solver's
// tolerance, whatever the iteration does.
#pragma once

#include "engine/strip_section.h"

// 1 when no strain state of the section with these bars (bar_count
// explicit bars, the layers of the section; steel laws chosen as
// Strip_Resultants chooses them with use_law3) has resultants within
// `tolerance` [kN, kNm] of both n [kN] and m [kNm]; 0 when one may have, and
// whenever a law in use is unbounded (a hardening steel, k != 1, grows
// without end beyond eps_u) or its bound cannot be stated (a Sargin curve
// with k < 1). The bound keeps a margin for the numerical integration of
// the resultants that the solvers evaluate (up to 1e-3 of the concrete's
// force and moment at fcd, by its law).
int Strip_Forces_Beyond_Reach(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                              int bar_count, int use_law3, double n, double m, double tolerance);
