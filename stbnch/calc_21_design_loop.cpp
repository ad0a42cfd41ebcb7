// calc_21_design_loop.cpp - the reinforcement design of one combination of
// a general section, rank by rank: the groups of the current rank are
// scaled together by the engine's design until they carry the forces; a
// group that would need more than its largest area stays at that area,
// fixed, and the other groups of its rank are designed again beside it;
// only with every group of the rank at its largest area is the next rank
// designed; with every rank at its largest areas the load capacity of
// those areas is checked.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

constexpr double TOL = 0.001;

// The ranks that occur among the groups, in rising order.
struct Rank_Order {
    int rank[CALC21_MAX_GROUPS];
    int count = 0;

    explicit Rank_Order(const Calc21_Block *b, int groups)
    {
        for (int k = 0; k < groups; ++k) {
            const int r = b->groups[k].rank;
            if (r > 0 && std::find(rank, rank + count, r) == rank + count)
                rank[count++] = r;
        }
        std::sort(rank, rank + count);
    }

    // The next rank above l that a group has, or the one after the last.
    int Next(int l, int last_rank) const
    {
        for (int i = 0; i < count; ++i)
            if (rank[i] > l && rank[i] <= last_rank)
                return rank[i];
        return std::max(l, last_rank) + 1;
    }
};

// The result's flags of the row as a design step starts them: the
// centric-compression mark, the classification by the relative
// eccentricity and the modes of the block that the step does not use.
void Start_Flags(const Calc21_Block *b, Calc21_Result *r, double n, double relative_eccentricity, int flag_bits,
                 int mode, double add_m_y, double add_m_z)
{
    r->flags2 = 0;
    r->flags = flag_bits << 15;
    const double e = 100.0 * relative_eccentricity;
    const double limit = CALC21_ECC_LIMIT;
    const bool mode_unused = b->distribution_mode != 0 && mode == 0;
    int x = 4;
    if (n >= -TOL) {
        if (n > TOL && e < 0.2)
            r->flags |= CALC21_FLAG_TENSION;
        if (mode_unused)
            r->flags |= (r->flags & CALC21_FLAG_TENSION) ? CALC21_FLAG_TENSION_SYM : CALC21_FLAG_MODE_UNUSED;
    } else if (e < limit) {
        r->flags2 = CALC21_FLAG2_COLUMN;
        r->flags |= CALC21_FLAG_COMPRESSED;
        if (mode_unused)
            r->flags |= CALC21_FLAG_COMPRESSED_SYM;
        x = 6;
    } else {
        if (e < 10.0 * limit) {
            r->flags2 = CALC21_FLAG2_COLUMN;
            x = 6;
        }
        if (mode_unused)
            r->flags |= CALC21_FLAG_MODE_UNUSED;
    }
    if (std::fabs(add_m_y) > TOL || std::fabs(add_m_z) > TOL)
        r->flags2 = x; // 4: minimum eccentricity applied
}

} // namespace

int Calc21_Design_Reinforcement(Calc21_Block *b, const Calc21_Combination_Row *row, Calc21_Result *r,
                                double relative_eccentricity, double min_ratio, int point_groups, int last_rank,
                                int flag_bits, int mode, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int *rank,
                                double add_m_y, double add_m_z)
{
    if (!row || !b || !handles || !rank)
        return 6;
    Calc21_Section_State &s = CALC21_STATE;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    const double n = row->n, m_y = row->m_y + add_m_y, m_z = row->m_z + add_m_z;
    double *area = s.required_areas; // working area of each group [cm2]
    const Rank_Order order(b, groups);
    int l = std::max(*rank, 1); // rank 0 and below is never designed
    for (int k = 0; k < groups; ++k)
        area[k] = b->groups[k].rank < l ? b->groups[k].area * 10000.0 : 0.0;
    double *in = s.force_input;
    double *engine = s.result;
    bool last_rank_full = false; // a group of the last rank stopped at its largest area
    // Groups of the current rank held at their largest area: the scale of
    // a rank fits its groups together, so that the rest of the rank is
    // designed again with them fixed (a scale found beside a group that
    // then stops short of it would leave the rank short of the forces).
    bool held[CALC21_MAX_GROUPS] = {};
    for (;;) {
        std::fill(in, in + CALC21_INPUT_VALUES, 0.0);
        in[0] = n;
        in[1] = m_y;
        in[2] = m_z;
        in[3] = row->factor;
        in[4] = min_ratio;
        in[5] = b->max_reinforcement_ratio;
        bool on_rank = false;
        for (int k = 0; k < groups; ++k) {
            if (b->groups[k].rank > l) {
                area[k] = CALC21_START_AREAS[k];
            } else if (b->groups[k].rank == l) {
                if (held[k]) {
                    area[k] = b->groups[k].max_area;
                } else {
                    area[k] = b->groups[k].area * 10000.0;
                    on_rank = true;
                }
            }
        }
        if (!on_rank && l <= last_rank) {
            l = order.Next(l, last_rank);
            continue;
        }
        *rank = l;
        if (r) {
            Start_Flags(b, r, n, relative_eccentricity, flag_bits, mode, add_m_y, add_m_z);
            if (last_rank_full) // the mark outlives the new start of the flags
                r->flags |= CALC21_FLAG_LAST_RANK_FULL;
        }
        if (std::fabs(n) < TOL && std::fabs(m_y) < TOL && std::fabs(m_z) < TOL) {
            for (int k = 0; k < groups; ++k)
                if (b->groups[k].area > 0.0)
                    area[k] = CALC21_START_AREAS[k];
            if (r)
                r->factor = row->factor;
            engine[ZIRURI_R_LOAD_FACTOR] = 0.0;
            for (int i = ZIRURI_R_STEEL_MIN; i <= ZIRURI_R_STEEL_MAX; ++i)
                engine[i] = 0.0;
            return 5;
        }
        // Group states: the groups of rank l designed, the others fixed;
        // the fixed ones' share is taken off the ratios the design may use.
        for (int k = 0; k < groups; ++k) {
            Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
            const int members = k < point_groups ? Ziruri_Count_Points(g) : Ziruri_Count_Lines(g);
            Ziruri_Group_State state = {0, 0, 0.0};
            if (area[k] >= CALC21_ZERO && members > 0) {
                const bool designed = b->groups[k].rank == l && !held[k];
                state = {designed ? 1 : 0, 0, area[k] / members};
                if (!designed && b->concrete_area > 0.0) {
                    const double share = area[k] * 0.01 / b->concrete_area; // [%]
                    in[4] = std::max(0.0, in[4] - share);
                    in[5] = std::max(0.0, in[5] - share);
                }
            }
            Ziruri_Group_State previous;
            Ziruri_Set_Group_State(&previous, g, &state);
            Ziruri_Set_Group_State(&previous, Calc21_Handle(handles, b->group_end + k), &state);
        }
        if (l > last_rank) {
            if (!r)
                return 3;
            switch (Calc21_Safety_Iteration(row, row->factor, 0.0, r, engine)) {
            case 1:
                r->factor = row->factor;
                return mode >= 1 && mode <= 4 ? 2 : 1;
            case 2:
                r->flags |= CALC21_FLAG_NO_SOLUTION;
                return 7;
            case 3:
                r->factor = row->factor;
                return 3;
            default:
                r->factor = engine[ZIRURI_R_LOAD_FACTOR] * r->factor;
                return 5;
            }
        }
        CALC21_ANALYSE(4, in, engine);
        if (Calc21_Forces_Analysis_Failed(in, engine))
            return 6;
        const double load_factor = engine[ZIRURI_R_LOAD_FACTOR];
        if (load_factor < CALC21_ZERO) {
            if (!r)
                return 3;
            r->flags |= CALC21_FLAG_NO_SOLUTION;
            return 4;
        }
        bool capped = false;
        for (int k = 0; k < groups; ++k) {
            if (b->groups[k].rank != l || held[k])
                continue;
            area[k] *= engine[ZIRURI_R_SCALE];
            if (area[k] > b->groups[k].max_area) {
                area[k] = b->groups[k].max_area;
                held[k] = true;
                capped = true;
                if (l == last_rank && r) {
                    r->flags |= CALC21_FLAG_LAST_RANK_FULL;
                    last_rank_full = true;
                }
            }
        }
        if (!capped) {
            if (r)
                r->factor = load_factor;
            return 0;
        }
        // The same rank again with its held groups fixed; with none of
        // its groups left free the next rank follows (step 3).
    }
}
