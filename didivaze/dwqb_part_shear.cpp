// dwqb_part_shear.cpp - unit shear flows, closed-cell correction and flow
// integrals of a part.
#include "didivaze/dwqb_part_shear.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_cell_solve.h"
#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_line_values.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_topology.h"
#include "didivaze/dwqb_wall_utils.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_part_warping.h"

namespace {

// Turns the first moments left in the wall values into unit shear flows, corrects them for closed
// cells and integrates them along the walls. _Part_Shear_Flows drives it for one part: scale,
// integrate, register the cells, assemble and solve one equation per cell, apply the circulating
// flows, integrate again. The steps communicate through the walls' value arrays and the global
// cell buffer, so their order matters: assembly reads the first integration, and the final
// integration must see the corrected flows. The running sums in the record continue from part to
// part.
constexpr int INTEGRANDS = 11;

// Half the integral over s in [-1, 1] of the first k integrands by the
// 5-point Gauss-Legendre rule on m = arc pieces (1..4) sub-intervals; the
// integrands carry L, so these are integrals along the wall.
void _Integrate(const Dwqb_Line *w, int k, double *out)
{
    static const double X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
    static const double WT[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                                 0.1184634425280945};
    // The caller's k must not exceed INTEGRANDS, because the loop below reads k entries of the
    // fixed array f.
    for (int j = 0; j < k; ++j)
        out[j] = 0.0;
    int m = std::clamp(static_cast<int>(w->geo.m), 1, 4);
    for (int i = 1; i <= m; ++i) {
        // Centre of sub-interval i: for m = 2 these are -0.5 and 0.5.
        double c = (2.0 * i - 1.0) / m - 1.0;
        for (int p = 0; p < 5; ++p) {
            double f[INTEGRANDS];
            _Wall_Shear_Integrands(f, w, k, c + X[p] / m);
            // The weights add up to 1 over the sub-intervals, so a constant integrand comes back
            // as itself: L / t for L = 100 and t = 2 gives 50.
            for (int j = 0; j < k; ++j)
                out[j] += WT[p] / m * f[j];
        }
    }
}

// The member visit of a part with one callback.
int _Visit_Members(Dwqb_Result_Item *part, int (*member)(void *, int, void *))
{
    Dwqb_Item_Visitor V{};
    V.member = member;
    return Dwqb_Visit_Group(part, &V);
}

} // namespace

// The index of the registered cell whose loop starts at rep on the side
// of the start bits of state; -1 when none.
static int _Cell_Index(const Dwqb_Line *rep, uint32_t state)
{
    const Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    const uint32_t bits = DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT;
    // The wall alone does not identify a cell, since one wall can start a loop on its left and
    // another on its right; the side bits must match too.
    for (int i = 0; i < B.count; ++i)
        if (B.entries[i].wall == rep && (B.entries[i].state & bits) == (state & bits))
            return i;
    return -1;
}

void _Wall_Cells(const Dwqb_Line *w, int *m, int *l)
{
    *m = (w->right_state & DWQB_WE_CELL) && w->right_outline ? _Cell_Index(w->right_outline, w->right_state) : -1;
    *l = (w->left_state & DWQB_WE_CELL) && w->left_outline ? _Cell_Index(w->left_outline, w->left_state) : -1;
}

void _Wall_Shear_Integrands(double *out, const Dwqb_Line *w, int k, double s)
{
    const double *v = w->result->v;
    const Dwqb_Line_Geometry &g = w->geo;
    double q1 = Dwqb_Wall_Interpolate(v + DWQB_IV_Q1 + 2, v[DWQB_IV_Q1], v[DWQB_IV_Q1 + 1], s);
    double q2 = Dwqb_Wall_Interpolate(v + DWQB_IV_Q2 + 2, v[DWQB_IV_Q2], v[DWQB_IV_Q2 + 1], s);
    double q3 = v[DWQB_IV_Q_CELL];
    double t = ((1.0 - s) * w->input[DWQB_IN_T_A] + (1.0 + s) * w->input[DWQB_IN_T_E]) / 2.0;
    // Zero thickness gives 0 here, so such a point drops out of the integrals over 1/t instead of
    // making them infinite.
    double L_t = t != 0.0 ? g.L / t : 0.0;
    // The tangent d(y, z)/ds has the length L/2 on the centre line.
    double Ty, Tz;
    Dwqb_Line_Tangent(s, 0.0, &g, &Ty, &Tz);
    // Doubled to length L, because the rule in _Integrate averages over s rather than integrating
    // over its length of 2.
    Ty *= 2.0;
    Tz *= 2.0;
    double Py = 0.0, Pz = 0.0;
    if (k >= 8)
        Dwqb_Line_Centre_Point(&g, s, &Py, &Pz);
    // The order is a contract with the callers: the cell equations ask for the first three, the
    // final integration for the full list, and both pick results by position.
    double all[INTEGRANDS] = {q1 * L_t,      q2 * L_t,      L_t,           q1 * Ty,
                              q2 * Ty,       q1 * Tz,       q2 * Tz,       q3 * (Py * Tz - Pz * Ty),
                              q1 * q1 * L_t, q2 * q2 * L_t, q1 * q2 * L_t};
    for (int j = 0; j < k && j < INTEGRANDS; ++j)
        out[j] = all[j];
}

int _Assemble_Cell_Shear(void *wall, int type, void *data)
{
    (void)data;
    const Dwqb_Line *w = static_cast<const Dwqb_Line *>(wall);
    // Returning 1 lets the visit go on past groups and walls without values.
    if (type == DWQB_ITEM_GROUP || !w || !w->result)
        return 1;
    const double *v = w->result->v;
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int n = B.count;
    int m, l;
    _Wall_Cells(w, &m, &l);
    const int cell[2] = {m, l};
    // The wall runs in opposite senses around the cells on its right and left, hence the opposite
    // signs.
    const double sign[2] = {1.0, -1.0};
    for (int j = 0; j < 2; ++j) {
        int i = cell[j];
        if (i < 0)
            continue;
        // The three right-hand sides lie one after another, n entries apart: with n = 3, cell 1
        // uses entries 1, 4 and 7.
        B.vectors[i] += sign[j] * v[DWQB_IV_Q1_T];
        B.vectors[n + i] += sign[j] * v[DWQB_IV_Q2_T];
        B.vectors[2 * n + i] += sign[j] * (v[DWQB_IV_OMEGA_A] - v[DWQB_IV_OMEGA_E]);
    }
    _Add_Cell_Flexibility(m, l, v[DWQB_IV_INV_T]);
    return 1;
}

void _Add_Cell_Flexibility(int m, int l, double inv_t)
{
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    const int n = B.count;
    if (m >= 0)
        B.matrix[m * n + m] += inv_t;
    if (l >= 0)
        B.matrix[l * n + l] += inv_t;
    // A wall between cells 0 and 1 with inv_t = 50 adds 50 to both diagonal entries and -50 to
    // both others, which keeps the matrix symmetric. If both sides belong to the same cell, the
    // four terms cancel and the wall has no effect on it.
    if (m >= 0 && l >= 0) {
        B.matrix[m * n + l] -= inv_t;
        B.matrix[l * n + m] -= inv_t;
    }
}

int _Apply_Cell_Shear(void *wall, int type, void *data)
{
    (void)data;
    Dwqb_Line *w = static_cast<Dwqb_Line *>(wall);
    if (type == DWQB_ITEM_GROUP || !w || !w->result)
        return 1;
    double *v = w->result->v;
    const Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int n = B.count;
    int m, l;
    _Wall_Cells(w, &m, &l);
    const int cell[2] = {m, l};
    // Opposite to the signs of the assembly, so that the solution cancels the gap. For one cell on
    // the right with a sum of 30 and a flexibility of 150, x = 0.2 and the corrected sum is 30 -
    // 0.2 * 150 = 0.
    const double rho[2] = {-1.0, 1.0};
    for (int j = 0; j < 2; ++j) {
        int i = cell[j];
        if (i < 0)
            continue;
        double x1 = B.vectors[i], x2 = B.vectors[n + i], x3 = B.vectors[2 * n + i];
        // The circulating flow is constant along the wall: both end values move by the same
        // amount, and the four deviations between them need no change.
        v[DWQB_IV_Q1] += rho[j] * x1;
        v[DWQB_IV_Q1 + 1] += rho[j] * x1;
        v[DWQB_IV_Q2] += rho[j] * x2;
        v[DWQB_IV_Q2 + 1] += rho[j] * x2;
        v[DWQB_IV_Q_CELL] += rho[j] * x3;
        v[DWQB_IV_PSI] += rho[j] * x3;
        // Closes the warping gap in the same way: a sum of start minus end of 300 over a
        // flexibility of 150 gives x3 = 2, and a wall with the cell on its right has its end value
        // raised by 2 * inv_t.
        v[DWQB_IV_OMEGA_E] -= rho[j] * v[DWQB_IV_INV_T] * x3;
    }
    return 1;
}

int _Part_Shear_Flows_Callback(Dwqb_Result_Item *part, void *record)
{
    if (part && record)
        _Part_Shear_Flows(part, static_cast<Dwqb_Part_Pass_Record *>(record));
    return 1;
}

void _Part_Shear_Flows(Dwqb_Result_Item *P, Dwqb_Part_Pass_Record *R)
{
    // 1.
    if (!P || !R || P->pair_count <= 0 || !P->pairs)
        return;
    // 2.
    double kept[8];
    // The record already holds the sums of earlier parts; this copy allows the share of this part
    // to be taken as a difference at the end.
    std::copy(R->sums, R->sums + 8, kept);
    // 3. Factors of the first moments: the inverse moment matrix of the
    // whole section times the part's moments, turned to the part's
    // principal axes and divided by its principal moments.
    double a = R->whole.v[8], b = R->whole.v[9], c = R->whole.v[10], k = 0.0;
    // Works on copies, as the call may change its arguments and the next part needs the whole
    // section's moments unaltered.
    Dwqb_Regularise_Moments(&a, &b, &c, &k);
    const double *S2 = R->part.v;
    // If the part's moments equal a, b and c, as for a section of one part, a2 and a3 vanish and
    // a1 = a4 = (a * b - c * c) * k.
    double a1 = (a * S2[9] - c * S2[10]) * k;
    double a2 = (b * S2[10] - c * S2[9]) * k;
    double a3 = (a * S2[10] - c * S2[8]) * k;
    double a4 = (b * S2[8] - c * S2[10]) * k;
    double ca = std::cos(S2[11]), sa = std::sin(S2[11]);
    double I1 = S2[12], I2 = S2[13];
    // Relative limit for a vanishing principal moment, as in a single thin strip. With I1 = 1000
    // and I2 = 0 it is 0.0001, so f11 and f13 stay 0 and the terms in S_xi drop out instead of
    // being divided by 0.
    double tau = 1e-7 * (std::fabs(I1) + std::fabs(I2));
    double f10 = 0.0, f11 = 0.0, f12 = 0.0, f13 = 0.0;
    if (std::fabs(I2) > tau) {
        f13 = -(ca * a1 + sa * a3) / I2;
        f11 = -(ca * a2 + sa * a4) / I2;
    }
    if (std::fabs(I1) > tau) {
        f10 = -(ca * a3 - sa * a1) / I1;
        f12 = -(ca * a4 - sa * a2) / I1;
    }
    // 4.
    for (int i = 0; i < P->pair_count; ++i) {
        Dwqb_Line *w = P->pairs[i].wall;
        if (!w || !w->result)
            continue;
        double *v = w->result->v;
        // Two end values and four deviations. The change is linear, so one pair of factors serves
        // them all; u and x are saved first because both new values need both old ones. It is done
        // in place, so a wall must occur once among the pairs.
        for (int j = 0; j < 6; ++j) {
            double u = v[DWQB_IV_Q1 + j], x = v[DWQB_IV_Q2 + j];
            v[DWQB_IV_Q1 + j] = f13 * u + f10 * x;
            v[DWQB_IV_Q2 + j] = f11 * u + f12 * x;
        }
        double f[3];
        _Integrate(w, 3, f);
        v[DWQB_IV_Q1_T] = f[0];
        v[DWQB_IV_Q2_T] = f[1];
        v[DWQB_IV_INV_T] = f[2];
    }
    // 5. Closed cells: the circulating flows that make the relative
    // warping around every cell vanish.
    _Calc_Part_Warping(P);
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    // The buffer is shared by the parts; without this reset the cells of the previous one would
    // enter this system.
    B.count = 0;
    Cell_Visitor cv{};
    cv.begin = REALLOC_DWQB_CELLS_BUFFER;
    if (Dwqb_Visit_Cells(P, &cv) && B.count > 0) {
        // The assembly works with += and needs a cleared start.
        std::fill(B.matrix, B.matrix + B.doubles, 0.0);
        int n = B.count;
        if (_Visit_Members(P, _Assemble_Cell_Shear)) {
            // The solutions replace the right-hand sides in B.vectors, where _Apply_Cell_Shear
            // reads them. The cell indices must not change between assembly and application.
            Dwqb_Solve_Cell_System(B.matrix, B.vectors, B.vectors + n, B.vectors + 2 * n, n, 3);
            _Visit_Members(P, _Apply_Cell_Shear);
            _Calc_Part_Warping(P);
        }
    }
    // 6.
    P->cell_count = B.count;
    R->cells += B.count;
    // 7.
    for (int i = 0; i < P->pair_count; ++i) {
        Dwqb_Line *w = P->pairs[i].wall;
        if (!w || !w->result)
            continue;
        double *v = w->result->v;
        double f[INTEGRANDS];
        _Integrate(w, INTEGRANDS, f);
        // These three overwrite the values of the first integration, which held the flows before
        // the cell correction.
        v[DWQB_IV_Q1_T] = f[0];
        v[DWQB_IV_Q2_T] = f[1];
        v[DWQB_IV_INV_T] = f[2];
        v[35] = f[3];
        v[36] = f[4];
        v[37] = f[5];
        v[38] = f[6];
        v[DWQB_IV_IT_CELLS] = f[7];
        double A_line = v[DWQB_IV_LINE_A];
        v[41] = f[8] * A_line;
        // Slot 43 takes the square of the second flow and slot 42 the mixed product, so the
        // integrand order 8, 9, 10 maps to 41, 43, 42.
        v[43] = f[9] * A_line;
        v[42] = f[10] * A_line;
        // The running sums in the record's order of meaning.
        const double share[8] = {f[3], f[4], f[5], f[6], f[8], f[10], f[9], f[7]};
        for (int j = 0; j < 8; ++j)
            R->sums[j] += share[j];
    }
    // 8.
    double *pv = P->v;
    // If the sum stood at 12 before this part and is 20 now, the part's share is 8.
    pv[35] = R->sums[0] - kept[0];
    pv[36] = R->sums[1] - kept[1];
    pv[37] = R->sums[2] - kept[2];
    pv[38] = R->sums[3] - kept[3];
    pv[DWQB_IV_IT_CELLS] = R->sums[7] - kept[7];
    pv[41] = (R->sums[4] - kept[4]) * pv[DWQB_IV_LINE_A];
    pv[43] = (R->sums[6] - kept[6]) * pv[DWQB_IV_LINE_A];
    pv[42] = (R->sums[5] - kept[5]) * pv[DWQB_IV_LINE_A];
}
