// dwqb_outline_method.cpp - the outline method of the thin-walled
// calculation: topology and outlines, the item tree, the integrals of every
// wall, the per-part steps and the summing into the section values.
#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_integrals.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_outline.h"
#include "didivaze/dwqb_plates.h"
#include "didivaze/dwqb_result_buffer.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_topology.h"
#include "didivaze/dwqb_wall_torsion.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_part_pass.h"
#include "didivaze/dwqb_warping_pass.h"

namespace {

// Fills the value arrays of the wall items from their outlines and centre lines, sums them up to
// the whole-model item and derives the section values from those sums. Control runs through
// _Outline_Method in a fixed order: topology and outlines, reset of the shared records, item tree,
// wall integrals, sums, then the part, warping and summary passes that build on them. The three
// records here have static storage and the global pointers are aimed at them, so results stay
// readable after the method returns, until the next run resets them.
Dwqb_Section_Summary SUMMARY;
Dwqb_Line_Totals TOTALS;
Dwqb_Shear_Centre SHEAR_CENTRE;

bool _Piece_Used(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// The side of a wall that an outline slot belongs to: 1 left, -1 right, 0
// neither (a cut across the wall end at a node with neighbours).
int _Slot_Side(const Dwqb_Line *w, int slot)
{
    // An end is free when no neighbour is linked on either side of it; there the cut across the
    // wall is real outline and counts towards a perimeter.
    bool start_free = !w->start_ccw && !w->start_cw;
    bool end_free = !w->end_cw && !w->end_ccw;
    // The range tests rely on the numeric order of the slot constants: the slots of one side must
    // stay consecutive.
    if (slot >= DWQB_SEG_START_FILLET_RIGHT && slot <= DWQB_SEG_END_FILLET_RIGHT)
        return -1;
    if (slot >= DWQB_SEG_END_FILLET_LEFT && slot <= DWQB_SEG_START_FILLET_LEFT)
        return 1;
    // A wall with both ends free gives its start cut to the right side and its end cut to the
    // left, so neither is counted twice.
    if (slot == DWQB_SEG_START_END_RIGHT || slot == DWQB_SEG_START_END_LEFT)
        return start_free ? -1 : 0;
    return end_free ? 1 : 0;
}

// 4.1, 4.2 Outline integrals of a wall's pieces as chords, and the
// perimeters of its sides.
void _Outline_Integrals(Dwqb_Result_Item *item)
{
    const Dwqb_Line *w = item->wall;
    int extents_set = 0;
    for (int slot = 0; slot < DWQB_SEGMENTS; ++slot) {
        const Dwqb_Outline_Segment &seg = w->outline[slot];
        if (!_Piece_Used(seg))
            continue;
        // An arc with count 3 becomes 6 chords, with parameters -1, -2/3 and so on up to 1; the
        // lower bound of 1 keeps an arc with count 0 from dropping out.
        int n = (seg.flags & DWQB_SEG_ARC) ? std::max(1, 2 * seg.count) : 1;
        double y0, z0, length = 0.0;
        Dwqb_Outline_Point(-1.0, &seg, &y0, &z0);
        for (int i = 1; i <= n; ++i) {
            double y1, z1;
            Dwqb_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y1, &z1);
            Dwqb_Add_Segment_Integrals(item->v + DWQB_IV_A, &extents_set, y0, z0, y1, z1);
            length += std::hypot(y1 - y0, z1 - z0);
            y0 = y1;
            z0 = z1;
        }
        if (item->type != DWQB_ITEM_WALL)
            continue;
        // A cut at a connected node has already entered the integrals above, which need the closed
        // outline, but it is no surface of the section and adds no length.
        int side = _Slot_Side(w, slot);
        if (side == 0)
            continue;
        uint32_t state = side > 0 ? w->left_state : w->right_state;
        item->v[(state & DWQB_WE_CELL) ? DWQB_IV_PERIMETER_CELL : DWQB_IV_PERIMETER_OUTER] += length;
    }
}

// 4.5 Third moments of the centre line by 5-point Gauss-Legendre rules on
// 1 to 4 equal sub-intervals.
void _Third_Moments(Dwqb_Result_Item *item)
{
    static const double X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
    static const double WT[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                 0.1184634425280945};
    const Dwqb_Line *w = item->wall;
    const Dwqb_Line_Geometry &g = w->geo;
    int m = std::clamp(static_cast<int>(g.m), 1, 4);
    double h = 2.0 / m;
    double t_a = w->input[DWQB_IN_T_A], t_e = w->input[DWQB_IN_T_E];
    for (int i = 0; i < m; ++i) {
        double c = -1.0 + h * (i + 0.5);
        for (int k = 0; k < 5; ++k) {
            double u = c + X[k] * h / 2.0;
            double y, z;
            Dwqb_Line_Point(u, 0.0, &g, &y, &z);
            // The weights add up to 1 on a sub-interval of length h; ds/du =
            // L/2; t(u) the local thickness.
            double wgt = WT[k] * h * g.L / 2.0 * (w->t_mean + u * (t_e - t_a) / 2.0);
            item->v[DWQB_IV_YYY] += wgt * y * y * y;
            item->v[DWQB_IV_YYZ] += wgt * y * y * z;
            item->v[DWQB_IV_YZZ] += wgt * y * z * z;
            item->v[DWQB_IV_ZZZ] += wgt * z * z * z;
        }
    }
}

void _Wall_Item_Values(Dwqb_Result_Item *item)
{
    // The integrals below are added with +=, so old values would be counted in again. Items that
    // are not walls keep these zeros.
    for (int k = 0; k < DWQB_ITEM_SUMS; ++k)
        item->v[k] = 0.0;
    if ((item->type != DWQB_ITEM_WALL && item->type != DWQB_ITEM_SHEAR_WALL) || !item->wall)
        return;
    const Dwqb_Line *w = item->wall;
    _Outline_Integrals(item);
    double t_a = w->input[DWQB_IN_T_A], t_e = w->input[DWQB_IN_T_E];
    item->v[DWQB_IV_T_MIN] = std::min(t_a, t_e);
    item->v[DWQB_IV_T_MAX] = std::max(t_a, t_e);
    double *v = item->v;
    Dwqb_Wall_Sums(w, 1.0, &v[DWQB_IV_LINE_A], &v[DWQB_IV_LINE_A + 1], &v[DWQB_IV_LINE_A + 2],
                   &v[DWQB_IV_LINE_A + 3], &v[DWQB_IV_LINE_A + 5], &v[DWQB_IV_LINE_A + 4]);
    _Third_Moments(item);
    double dt = t_e - t_a;
    // The bracketed product is the mean of t cubed for a linear thickness: from 1 to 3, t_mean = 2
    // and dt = 2 give 2 * (4 + 1) = 10, where t_mean cubed alone would give 8.
    v[DWQB_IV_IT_OPEN] = w->geo.L / 3.0 * w->t_mean * (w->t_mean * w->t_mean + dt * dt / 4.0);
    Dwqb_Wall_Torsion(w, &v[DWQB_IV_IT_FILLETS]);
}

} // namespace

int _Outline_Method()
{
    // 1.
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    // 2.
    SUMMARY = Dwqb_Section_Summary{};
    TOTALS = Dwqb_Line_Totals{};
    SHEAR_CENTRE = Dwqb_Shear_Centre{};
    DWQB_SUMMARY = &SUMMARY;
    DWQB_LINE_TOTALS = &TOTALS;
    DWQB_SHEAR_CENTRE = &SHEAR_CENTRE;
    // Cleared before the tree is built, so that the null tests below skip their steps when no tree
    // comes out, instead of reaching items of an earlier run.
    DWQB_WHOLE_ITEM = nullptr;
    DWQB_ALL_WALLS_ITEM = nullptr;
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        n->index = n->use_count;
        n->flags = 0;
        for (double &x : n->work2)
            x = 0.0;
    }
    // 3.
    _Init_Result_Buffer();
    // 4.
    if (Dwqb_Result_Item *all = DWQB_ALL_WALLS_ITEM)
        for (int i = 0; i < all->count; ++i)
            if (all->children[i])
                _Wall_Item_Values(all->children[i]);
    // 5.
    Dwqb_Sum_Items(DWQB_WHOLE_ITEM);
    if (DWQB_WHOLE_ITEM) {
        Dwqb_Section_Values_From_Sums(DWQB_WHOLE_ITEM, DWQB_WHOLE_ITEM->v, &SUMMARY);
        Dwqb_Calc_Line_Totals(DWQB_WHOLE_ITEM, &TOTALS);
    }
    // This call ends in Dwqb_Outline_Warping, which fills the record behind DWQB_SHEAR_CENTRE, so
    // that pointer has to be set by now.
    Dwqb_Part_Values();
    Dwqb_Warping_Pass();
    // 6.
    Dwqb_Sum_Results();
    int parts = DWQB_WHOLE_ITEM ? DWQB_WHOLE_ITEM->count : 0;
    // The first call runs whatever the number of parts; the second needs both its result 2 and a
    // single part.
    if (Dwqb_Plate_Elements(1, 0) == 2 && parts == 1)
        Dwqb_Plate_Elements(1, 1);
    return 0;
}
