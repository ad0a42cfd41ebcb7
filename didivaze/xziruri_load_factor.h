// xziruri_load_factor.h - the ultimate load factor of given forces on a
// general section: the factor lambda for which lambda F just brings the
// section to its limit strains (utilisation 1, EN 1992-1-1, 6.1 (5)).
//
// The search tries the direct limit-state solve, then the limit-direction
// solve, then brackets lambda over equilibrium states (a secant search on
// the utilisation), refining each bracket state by the direct solve once
// the utilisation is near the target; the bracketing ends without a state
// where it finds none ever more: at a vanishing load factor, or where the
// states come no closer to the target than the utilisation of the
// section's unloaded state (one with internal stresses is strained
// already). A section whose concrete falls after its peak carries most not
// at its limit strains: its load factor is the largest over its admissible
// states (xziruri_peak_load.h).
#pragma once

#include "didivaze/xziruri_equilibrium.h"
#include "didivaze/xziruri_limit_solve.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_solver.h"

// The load factor of forces (four values, about the origin) at the design
// factor into result (lambda, the ultimate state, its resultants, residual,
// utilisation, status 0, iterations summed). Forces below 0.001 of the
// reference magnitudes are scaled up for the search (by at most 1e6); the
// lambda handed back belongs to the caller's forces. Flag 1: the first
// direct solve starts from result's state; flag 2: only the direct solve;
// flag 4: no limit-direction solve. 1 on success; 0 with lambda -1.0 for
// null arguments, zero forces or when no ultimate state was found (lambda
// then holds the failed direct solve's value, scaled).
// The bracketing's solves from the elastic start of the load-factor
// searches of one search that owns the record (the searches at the
// utilisations of one peak search, xziruri_peak_load.h, start alike where
// no state of theirs is found): the last SOLVES of them, each with the
// forces, the design factor and the laws' pre-strain scale it was solved
// for, its outcome and state. A later search of the section and tolerance
// the record was made for takes the kept state of the same solve without
// solving again (and counts no iterations for it); a search of another
// section or tolerance neither reads nor fills it. The owner keeps it no
// longer than it holds the section and its groups' states unchanged (a
// record on the stack of the search that holds them).
struct Ziruri_Kept_Solves {
    static constexpr int SOLVES = 32;
    struct Solve {
        double target[4];
        double factor;
        double prestrain_scale;
        int solved;
        Ziruri_Equilibrium eq;
    };
    Ziruri_Kept_Solves(const Ziruri_Section *of, const Ziruri_Tolerance *tolerance_of);
    Ziruri_Kept_Solves(const Ziruri_Kept_Solves &) = delete;
    Ziruri_Kept_Solves &operator=(const Ziruri_Kept_Solves &) = delete;
    // Whether it keeps the solves of that section and tolerance.
    bool Serves(const Ziruri_Section *of, const Ziruri_Tolerance *tolerance_of) const;
    const Ziruri_Section *section;
    Ziruri_Tolerance tolerance;
    int count = 0, next = 0;
    Solve solves[SOLVES];
};

// kept: the solves of the owner's earlier searches (null: none kept).
int Ziruri_Load_Factor_Search(Ziruri_Section *section, const double *forces, double factor,
                              const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags,
                              double target_utilisation, Ziruri_Kept_Solves *kept = nullptr);

// The ultimate load factor: Ziruri_Load_Factor_Search with target
// utilisation 1.0, or for a section whose concrete falls after its peak the
// largest factor of its admissible states (Ziruri_Peak_Load_Factor).
int Ziruri_Load_Factor(Ziruri_Section *section, const double *forces, double factor,
                       const Ziruri_Tolerance *tolerance, Ziruri_Solve_Result *result, int flags);

// The limit-direction solve alone for the forces scaled as in the search,
// about the plastic centroid, with the estimate of the load factor for the
// caller's forces. The solve's result; 0 for null arguments.
int Ziruri_Solve_Limit_Direction_Scaled(Ziruri_Section *section, const double *forces, double factor,
                                        const Ziruri_Tolerance *tolerance, Ziruri_Limit_Solve_Result *result,
                                        int flags);
