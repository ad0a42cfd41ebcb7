// dwqb_warping_pass.cpp - sectorial static moments, unit warping flows and
// their integrals along the shear groups.
#include "didivaze/dwqb_warping_pass.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_cell_solve.h"
#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_part_shear.h"
#include "didivaze/dwqb_shear_centre.h"
#include "didivaze/dwqb_wall_gauss.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"

namespace {

constexpr int NODE_PASSED = 0x1000;

// int omega_M t dx from the wall start to s = 2 lambda - 1.
double _Static_Moment(const Dwqb_Line *w, double lambda, double yM, double zM)
{
    // Mode 0 takes (yM, zM) as they stand; mode 2 would add the shear centre a second time. With
    // lambda = 1 the range is the whole wall.
    Dwqb_Sectorial_Context c{w, 0, lambda, yM, zM};
    double out;
    Dwqb_Wall_Gauss(w, 1, &out, [&](double s, double *f) { _Sectorial_Moment_Integrand(f, &c, s); });
    return out;
}

void _Warping_Integrals(const Dwqb_Line *w, int k, double *out)
{
    Dwqb_Wall_Gauss(w, k, out, [&](double s, double *f) { _Wall_Warping_Integrands(f, w, k, s); });
}

// No data pointer is set for the callback, so the two cell callbacks exchange their values through
// DWQB_CELLS_BUFFER.
int _Visit_Members(Dwqb_Result_Item *part, int (*member)(void *, int, void *))
{
    Dwqb_Item_Visitor V{};
    V.member = member;
    return Dwqb_Visit_Group(part, &V);
}

} // namespace

int _Warping_Pass_Begin(Dwqb_Result_Item *whole, void *record)
{
    Dwqb_Warping_Pass_Record *R = static_cast<Dwqb_Warping_Pass_Record *>(record);
    if (!whole || !R)
        return 1;
    R->model_started = 0;
    R->model_values = whole->v;
    Dwqb_Calc_Shear_Centre(whole->v, &R->model);
    double A = whole->v[DWQB_IV_LINE_A];
    // Iw and A cubed are both L6, so the cut-off does not depend on the unit: A = 10 gives a limit
    // of 0.001. An Iw below it becomes exactly 0, which _Warping_Pass_Part_End tests for before
    // dividing.
    if (std::fabs(R->model.v[4]) < 1e-6 * std::fabs(A * A * A))
        R->model.v[4] = 0.0;
    // _Warping_Pass_Wall adds moments into work2[0], so sums left from earlier work must be gone
    // before the first wall is visited.
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        n->flags = 0;
        for (double &x : n->work2)
            x = 0.0;
        n->index = n->use_count;
    }
    return 1;
}

int _Warping_Pass_Part_Begin(Dwqb_Result_Item *part, void *record)
{
    Dwqb_Warping_Pass_Record *R = static_cast<Dwqb_Warping_Pass_Record *>(record);
    if (!part || !R)
        return 1;
    // Makes the first wall of the part set the extremes rather than widen the zeros.
    R->part_started = 0;
    R->part_min = R->part_max = 0.0;
    Dwqb_Calc_Shear_Centre(part->v, &R->part);
    return 1;
}

// Integrates one wall and passes its static moment on through the nodes. The walls that feed a
// node must therefore come before the wall that goes on from it, since the node's sum is read at
// the moment of the visit.
int _Warping_Pass_Wall(Dwqb_Shear_Pair *pair, void *record)
{
    Dwqb_Warping_Pass_Record *R = static_cast<Dwqb_Warping_Pass_Record *>(record);
    if (!pair || !R || !pair->wall || !pair->wall->result)
        return 1;
    Dwqb_Line *w = pair->wall;
    double *v = w->result->v;
    // 1. The static moment of the whole wall and its deviations from the
    // straight line at the four inner points.
    double yM = R->model.v[0], zM = R->model.v[1];
    double S_total = _Static_Moment(w, 1.0, yM, zM);
    const double s_j[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int j = 0; j < 4; ++j) {
        // The inner points lie at 0.2, 0.4, 0.6 and 0.8 of the wall. With S_total = 10 and a
        // moment of 5 up to 0.4, the stored deviation is 5 - 4 = 1.
        double lambda = (1.0 + s_j[j]) / 2.0;
        v[DWQB_IV_W_FLOW + 2 + j] = _Static_Moment(w, lambda, yM, zM) - lambda * S_total;
    }
    // 2. The end values along the group; the node where the group leaves
    // the wall carries the moment on.
    bool backward = (pair->flags & DWQB_PAIR_BACKWARD) != 0;
    bool branch = (pair->flags & DWQB_PAIR_BRANCH) != 0;
    Dwqb_Node *entry = backward ? w->end : w->start;
    Dwqb_Node *exit = backward ? w->start : w->end;
    // A branch, or a wall without an entry node, starts from 0 and takes nothing of the node's
    // sum.
    double a = (branch || !entry) ? 0.0 : entry->work2[0];
    if (!backward) {
        v[DWQB_IV_W_FLOW] = a;
        v[DWQB_IV_W_FLOW + 1] = S_total + a;
    } else {
        // Flows count positive from start to end, so a wall walked backward changes sign and swaps
        // its ends. With a = 3 and S_total = 10 forward gives 3 and 13, backward -13 and -3; both
        // rise by 10, which is why the deviations hold for either direction.
        v[DWQB_IV_W_FLOW] = -(S_total + a);
        v[DWQB_IV_W_FLOW + 1] = -a;
    }
    // Added rather than assigned, because several walls can end at the same node.
    if (exit)
        exit->work2[0] += S_total + a;
    if (w->start)
        w->start->flags |= NODE_PASSED;
    if (w->end)
        w->end->flags |= NODE_PASSED;
    // 3. Extreme ordinates about the shear centre at 12 points, both ends
    // among them.
    const Dwqb_Shear_Centre *M = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE : &R->model;
    double lo = 0.0, hi = 0.0;
    for (int i = -11; i <= 11; i += 2) {
        double s = i / 11.0;
        double Py, Pz;
        Dwqb_Line_Point(s, 0.0, &w->geo, &Py, &Pz);
        double omega =
            Dwqb_Wall_Warping(w, s) + (v[DWQB_IV_POLE_Z] - Pz) * M->v[0] + (Py - v[DWQB_IV_POLE_Y]) * M->v[1];
        // The first sample replaces the initial zeros, so ordinates from 4 to 7 give the range
        // 4..7 and not 0..7.
        if (i == -11 || omega < lo)
            lo = omega;
        if (i == -11 || omega > hi)
            hi = omega;
    }
    v[DWQB_IV_OMEGA_MIN] = lo;
    v[DWQB_IV_OMEGA_MIN + 1] = hi;
    if (!R->part_started) {
        R->part_min = lo;
        R->part_max = hi;
        R->part_started = 1;
    } else {
        R->part_min = std::min(R->part_min, lo);
        R->part_max = std::max(R->part_max, hi);
    }
    return 1;
}

// Adds one wall to the cell equations: its integral of q_w / t to the right side, its integral of
// dx / t to the matrix. The former must already hold the scaled flow, as step 2 of
// _Warping_Pass_Part_End leaves it.
int _Assemble_Cell_Warping(void *wall, int type, void *data)
{
    (void)data;
    const Dwqb_Line *w = static_cast<const Dwqb_Line *>(wall);
    if (type == DWQB_ITEM_GROUP || !w || !w->result)
        return 1;
    const double *v = w->result->v;
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int m, l;
    _Wall_Cells(w, &m, &l);
    const int cell[2] = {m, l};
    const double sign[2] = {1.0, -1.0};
    for (int j = 0; j < 2; ++j) {
        int i = cell[j];
        // A negative index means that there is no cell on that side.
        if (i < 0)
            continue;
        B.vectors[i] += sign[j] * v[DWQB_IV_W_FLOW_T];
    }
    _Add_Cell_Flexibility(m, l, v[DWQB_IV_INV_T]);
    return 1;
}

int _Apply_Cell_Warping(void *wall, int type, void *data)
{
    (void)data;
    Dwqb_Line *w = static_cast<Dwqb_Line *>(wall);
    if (type == DWQB_ITEM_GROUP || !w || !w->result)
        return 1;
    double *v = w->result->v;
    const Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int m, l;
    _Wall_Cells(w, &m, &l);
    const int cell[2] = {m, l};
    // Signs are opposite to those of the assembly, so that the solved flow counteracts the
    // integral gathered there.
    const double rho[2] = {-1.0, 1.0};
    for (int j = 0; j < 2; ++j) {
        int i = cell[j];
        if (i < 0)
            continue;
        // A circulating flow is constant along the wall, so both ends shift alike and the
        // deviations stay. Solutions of 0.2 for m and 0.5 for l raise both by 0.3.
        v[DWQB_IV_W_FLOW] += rho[j] * B.vectors[i];
        v[DWQB_IV_W_FLOW + 1] += rho[j] * B.vectors[i];
    }
    return 1;
}

// Turns the part's static moments into final unit flows, then integrates them. The steps depend on
// their order: scaling, first integral, cell flows, second integral, totals.
int _Warping_Pass_Part_End(Dwqb_Result_Item *P, void *record)
{
    Dwqb_Warping_Pass_Record *R = static_cast<Dwqb_Warping_Pass_Record *>(record);
    if (!P || !R || P->pair_count <= 0 || !P->pairs)
        return 1;
    // 1.
    double kept[4];
    // The sums run on over all parts; the part's own share is found later as the difference from
    // this copy.
    std::copy(R->sums, R->sums + 4, kept);
    double Iw = R->model.v[4];
    // Uses Iw of the whole model, not of the part: Iw = 50 turns a moment of 10 into a flow of
    // -0.2. A zero Iw makes all flows 0.
    double f = Iw != 0.0 ? -1.0 / Iw : 0.0;
    // 2. The static moment becomes the unit warping flow.
    for (int i = 0; i < P->pair_count; ++i) {
        // Scaling happens in place, so a wall listed twice among the pairs would be scaled twice.
        Dwqb_Line *w = P->pairs[i].wall;
        if (!w || !w->result)
            continue;
        double *v = w->result->v;
        for (int k = 0; k < 6; ++k)
            v[DWQB_IV_W_FLOW + k] *= f;
        double out;
        _Warping_Integrals(w, 1, &out);
        v[DWQB_IV_W_FLOW_T] = out;
    }
    // 3. Closed cells: circulating flows without relative warping.
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    // Clears the count of the previous part; a part without cells then goes straight on to step 4.
    B.count = 0;
    Cell_Visitor cv{};
    cv.begin = REALLOC_DWQB_CELLS_BUFFER;
    if (Dwqb_Visit_Cells(P, &cv) && B.count > 0) {
        // The assembly only adds, so old coefficients have to be cleared first.
        std::fill(B.matrix, B.matrix + B.doubles, 0.0);
        if (_Visit_Members(P, _Assemble_Cell_Warping)) {
            Dwqb_Solve_Cells(B.matrix, B.vectors, B.count);
            _Visit_Members(P, _Apply_Cell_Warping);
        }
    }
    // 4.
    for (int i = 0; i < P->pair_count; ++i) {
        Dwqb_Line *w = P->pairs[i].wall;
        if (!w || !w->result)
            continue;
        double *v = w->result->v;
        double out[5];
        // Integrated anew because the cell flows have changed the end values since step 2.
        _Warping_Integrals(w, 5, out);
        v[DWQB_IV_W_FLOW_T] = out[0];
        v[39] = out[2];
        v[40] = out[3];
        v[44] = (v[DWQB_IV_IT_OPEN] + v[DWQB_IV_IT_CELLS]) * out[4];
        // Slot k holds integrand k + 1: the moment, the two force components and q2 / t.
        for (int k = 0; k < 4; ++k)
            R->sums[k] += out[1 + k];
    }
    // 5.
    double *pv = P->v;
    pv[39] = R->sums[1] - kept[1];
    pv[40] = R->sums[2] - kept[2];
    pv[44] = (R->sums[3] - kept[3]) * (pv[DWQB_IV_IT_OPEN] + pv[DWQB_IV_IT_CELLS]);
    pv[DWQB_IV_OMEGA_MIN] = R->part_min;
    pv[DWQB_IV_OMEGA_MIN + 1] = R->part_max;
    // 6.
    if (R->part_started && R->model_values) {
        double *mv = R->model_values;
        // The first part overwrites the extremes that the whole item held before the pass; later
        // parts widen them.
        if (!R->model_started) {
            mv[DWQB_IV_OMEGA_MIN] = R->part_min;
            mv[DWQB_IV_OMEGA_MIN + 1] = R->part_max;
            R->model_started = 1;
        } else {
            mv[DWQB_IV_OMEGA_MIN] = std::min(mv[DWQB_IV_OMEGA_MIN], R->part_min);
            mv[DWQB_IV_OMEGA_MIN + 1] = std::max(mv[DWQB_IV_OMEGA_MIN + 1], R->part_max);
        }
    }
    return 1;
}

int Dwqb_Warping_Pass()
{
    Dwqb_Result_Item *whole = DWQB_WHOLE_ITEM;
    if (!whole)
        return 1;
    // The zero initialisation matters: _Warping_Pass_Begin does not reset the sums.
    Dwqb_Warping_Pass_Record R{};
    Dwqb_Item_Visitor V{};
    V.model_before = _Warping_Pass_Begin;
    V.group_before = _Warping_Pass_Part_Begin;
    V.pair = _Warping_Pass_Wall;
    V.group_after = _Warping_Pass_Part_End;
    V.model_data = V.group_data = V.pair_data = &R;
    double *v = whole->v;
    if (whole->type == DWQB_ITEM_GROUP) {
        // Begin is called directly because the loop visits the children one by one; a visit that
        // returns 0 ends the loop, and the totals below then cover what was summed so far.
        if (_Warping_Pass_Begin(whole, &R) && whole->children)
            for (int i = 0; i < whole->count; ++i)
                if (!Dwqb_Visit_Group(whole->children[i], &V))
                    break;
        v[39] = R.sums[1];
        v[40] = R.sums[2];
        v[44] = R.sums[3] * (v[DWQB_IV_IT_OPEN] + v[DWQB_IV_IT_CELLS]);
    } else {
        v[39] = v[40] = v[44] = 0.0;
    }
    // Comes last, so that the shared record is computed from the whole item's values as the pass
    // leaves them.
    if (DWQB_SHEAR_CENTRE)
        Dwqb_Calc_Shear_Centre(v, DWQB_SHEAR_CENTRE);
    return 1;
}
