// strip_strain_state.h - strain state of a reinforced strip section for
// given internal forces N [kN] and M [kNm about axis_depth], and the
// admissibility test of a strain state against the ultimate limits.
#pragma once

#include "engine/strip_section.h"

// Residual of the strain-state solver for Ziruri_Hybrd1: x = (mean strain,
// half difference); fvec = (N_R - N, M_R - M) with the forces and the
// section of the current solve. Sets *iflag to -1 (stop) once fvec[0]^2 +
// fvec[1]^2 is not above 6.25e-6 (0.0025 kN).
void Strip_Residual(int *n, double *x, double *fvec, int *iflag);

// Strain state (edge strains) for N and M with the layers of the section and
// bar_count explicit bars (use_law3: every bar takes steel_bars). Solved by
// the Powell hybrid method with restarts, then by the fallback search; forces
// beyond the reach of every strain state (Strip_Forces_Beyond_Reach) go to
// the fallback search at once, whose answer is then the ultimate state.
// Returns 0 found within the ultimate limits; 1 not found (the outputs then
// hold the ultimate strain state in the direction of the forces, or 0 when
// there is none); 2 found, but beyond the ultimate limits (not admissible).
int Strip_Solve_Strain_State(const Strip_Section *section, const double *bar_areas, const double *bar_depths,
                             int bar_count, double n, double m, int use_law3, double *eps_top_out,
                             double *eps_bottom_out);

// Nonzero when the edge strains keep the concrete limits with the factor
// slack (1.001: 0.1 %): the compressed edge not beyond eps_cu, or, with the
// whole depth shortened by eps_c2 or more, not beyond the line through the
// other edge and eps_c2 at the compression pivot. With round_8 the
// comparison is made after rounding to 8 decimals.
int Strip_Concrete_Limits_Hold(const Strip_Section *section, double eps_top, double eps_bottom, double slack,
                               int round_8);
