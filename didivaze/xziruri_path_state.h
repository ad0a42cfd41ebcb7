// xziruri_path_state.h - the strain state of given forces on a general
// section whose concrete falls after its peak (xziruri_peak_load.h).
//
// Such a section has more than one state in equilibrium with the same
// forces: one on the rising part of the loading path, others after the
// concrete's peak or beyond the limit strains, and a solve from the elastic
// start may end in any of them. The state of the forces is the one the
// section reaches when loaded from its unloaded state: the state of the
// loading path below its peak, the one of least utilisation.
#pragma once

#include "didivaze/xziruri_equilibrium.h"
#include "didivaze/xziruri_solver.h"

// The state of the loading path below its peak in equilibrium with forces
// (four values, about the origin) at the design factor, into eq->state,
// with eq's residual and iterations. `found`: a state a solve gave for the
// same forces (nullptr for none), kept when it lies below the peak; else
// the path is followed from the unloaded section (its pre-strains
// included) by steps of the load factor up to the forces. 0 when the
// path's largest load factor lies below 1 by more than its search's
// precision (the forces exceed the section's resistance: no state carries
// them) or no state is found; a largest factor within that precision below
// 1 gives its state.
int Ziruri_Path_Equilibrium(Ziruri_Section *section, const double *forces, double factor,
                            const Ziruri_Tolerance *tolerance, const Ziruri_Strain_State *found,
                            Ziruri_Equilibrium *eq);
