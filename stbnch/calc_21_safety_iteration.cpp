// calc_21_safety_iteration.cpp - the load capacity of a general section
// with fixed reinforcement: the load factor of the row's forces, with a
// given safety factor or with the global safety factor of the old
// DIN 1045 (7.88), which depends on the steel strain at failure.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_design.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

constexpr int MAX_ROUNDS = 10;
constexpr double CARRIES = 0.995;  // a load factor of at least 0.995 carries
constexpr double SETTLED = 0.009;  // change of the safety factor that ends the rounds

int Capacity(double load_factor, Calc21_Result *r)
{
    if (load_factor >= CARRIES)
        return 0;
    if (r)
        r->flags |= CALC21_FLAG_CAPACITY;
    return 2;
}

} // namespace

int Calc21_Safety_Iteration(const Calc21_Combination_Row *row, double factor, double factor_2, Calc21_Result *r,
                            double *engine)
{
    if (!row || !engine)
        return 3;
    const bool given = factor > 0.001;
    double gamma = given ? factor : 1.75;
    if (given && r)
        r->factor = factor;
    // The forces of one round; the row itself is never changed.
    double *in = CALC21_STATE.force_input;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
        in[0] = gamma * row->n + factor_2 * row->n_2;
        in[1] = gamma * row->m_y + factor_2 * row->m_y_2;
        in[2] = gamma * row->m_z + factor_2 * row->m_z_2;
        if (Calc21_All_Below(in, CALC21_ZERO)) {
            engine[ZIRURI_R_LOAD_FACTOR] = 0.0;
            return 0;
        }
        CALC21_ANALYSE(3, in, engine);
        if (Calc21_Forces_Analysis_Failed(in, engine))
            return 3;
        if (engine[ZIRURI_R_LOAD_FACTOR] <= CALC21_ZERO) {
            in[0] *= 0.995; // a little less compression may find a state
            CALC21_ANALYSE(3, in, engine);
            if (Calc21_Forces_Analysis_Failed(in, engine))
                return 3;
            if (engine[ZIRURI_R_LOAD_FACTOR] <= CALC21_ZERO) {
                if (r)
                    r->flags |= CALC21_FLAG_NO_SOLUTION;
                return 1;
            }
        }
        const double load_factor = engine[ZIRURI_R_LOAD_FACTOR];
        if (given)
            return Capacity(load_factor, r);
        // DIN 1045 (7.88), 17.2.2: 2.1 down to 1.75 as the steel strain
        // at failure rises from 0 to 3 per mille.
        const double next = Ziruri_Old_Din_Factor(engine[ZIRURI_R_STEEL_MAX]);
        if (std::fabs(next - gamma) < SETTLED) {
            if (r)
                r->factor = next;
            return Capacity(load_factor, r);
        }
        gamma = next;
    }
    if (r)
        r->flags |= CALC21_FLAG_ITERATIONS;
    return 1;
}
