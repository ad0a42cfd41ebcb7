// dwqb_part_warping.cpp - continuous warping ordinates of a part.
#include "didivaze/dwqb_part_warping.h"

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/dwqb_wall_values.h"

namespace {

constexpr int NODE_FIXED = 0x2000;
constexpr int PAIR_DONE = 0x100000;

bool _Fixed(const Dwqb_Node *n)
{
    return n && (n->flags & NODE_FIXED);
}

void _Fix(Dwqb_Node *n, double omega)
{
    n->flags |= NODE_FIXED;
    n->work[3] = omega;
}

// Shifts both ordinates so that the start (at_start) or the end takes value.
void _Shift_To(double *v, bool at_start, double value)
{
    double d = value - v[at_start ? DWQB_IV_OMEGA_A : DWQB_IV_OMEGA_E];
    v[DWQB_IV_OMEGA_A] += d;
    v[DWQB_IV_OMEGA_E] += d;
}

// Step 2: the node that the pair fixes with its own ordinate; false when
// it fixes none.
bool _Seed(const Dwqb_Shear_Pair &p)
{
    Dwqb_Line *w = p.wall;
    if (!w || !w->result)
        return false;
    const double *v = w->result->v;
    if (p.flags & DWQB_PAIR_BRANCH) {
        if (p.flags & DWQB_PAIR_BACKWARD) {
            if (!w->start)
                return false;
            _Fix(w->start, v[DWQB_IV_OMEGA_A]);
            return true;
        }
        if (!w->end)
            return false;
        _Fix(w->end, w->end == w->start ? v[DWQB_IV_OMEGA_A] : v[DWQB_IV_OMEGA_E]);
        return true;
    }
    if (w->start) {
        _Fix(w->start, v[DWQB_IV_OMEGA_A]);
        return true;
    }
    if (w->end) {
        _Fix(w->end, v[DWQB_IV_OMEGA_E]);
        return true;
    }
    return false;
}

} // namespace

void _Calc_Part_Warping(Dwqb_Result_Item *P)
{
    if (!P || P->pair_count <= 0 || !P->pairs)
        return;
    int n = P->pair_count;
    // 1.
    for (Dwqb_Node *node = DWQB_NODES.head; node; node = node->next) {
        node->flags &= ~NODE_FIXED;
        node->work[3] = 0.0;
    }
    for (int i = 0; i < n; ++i)
        P->pairs[i].flags &= ~PAIR_DONE;
    // 2.
    bool seeded = false;
    for (int i = 0; i < n && !seeded; ++i)
        seeded = _Seed(P->pairs[i]);
    if (!seeded)
        return;
    // 3.
    int total = 0;
    for (;;) {
        int settled = 0, waiting = 0;
        for (int i = 0; i < n; ++i) {
            Dwqb_Shear_Pair &p = P->pairs[i];
            Dwqb_Line *w = p.wall;
            if ((p.flags & PAIR_DONE) || !w || !w->result || !w->start || !w->end)
                continue;
            double *v = w->result->v;
            bool start_fixed = _Fixed(w->start), end_fixed = _Fixed(w->end);
            if (p.flags & DWQB_PAIR_BRANCH) {
                // Opened at a branch node: takes the value there, passes none on.
                bool at_start = (p.flags & DWQB_PAIR_BACKWARD) != 0;
                if (at_start ? start_fixed : end_fixed) {
                    _Shift_To(v, at_start, at_start ? w->start->work[3] : w->end->work[3]);
                    p.flags |= PAIR_DONE;
                    ++settled;
                } else {
                    ++waiting;
                }
            } else if (start_fixed && !end_fixed) {
                _Shift_To(v, true, w->start->work[3]);
                _Fix(w->end, v[DWQB_IV_OMEGA_E]);
                p.flags |= PAIR_DONE;
                ++settled;
            } else if (end_fixed && !start_fixed) {
                _Shift_To(v, false, w->end->work[3]);
                _Fix(w->start, v[DWQB_IV_OMEGA_A]);
                p.flags |= PAIR_DONE;
                ++settled;
            } else if (!start_fixed && !end_fixed) {
                waiting += 2;
            } else {
                // Both nodes fixed: the wall closes a cell. It takes the value
                // at its start; after the cell correction its end agrees too.
                _Shift_To(v, true, w->start->work[3]);
                p.flags |= PAIR_DONE;
                ++settled;
            }
        }
        (void)waiting;
        if (settled == 0)
            break;
        total += settled;
    }
    if (total != n)
        Dwqb_Print("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", total, n);
}
