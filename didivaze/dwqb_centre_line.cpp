// dwqb_centre_line.cpp - the centre-line method of the thin-walled
// calculation: sums over the walls as lines, static moments and unit shear
// flows, closed cells after Bredt, torsion constant, shear coefficients,
// shear centre, warping shear flows, plastic values and plate elements.
//
// Shear flows are positive from a wall's start node to its end node. The
// flow of the first unit shear force acts in z, that of the second in y
// (both with the sign of the static moment: q = S / I for a symmetric
// section, whose resultant is minus the unit force).
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_cell_solve.h"
#include "didivaze/dwqb_cell_walk.h"
#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_line_values.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_plastic.h"
#include "didivaze/dwqb_plates.h"
#include "didivaze/dwqb_run.h"
#include "frame/mem_alloc.h"

namespace {

// The working matrix of the cell systems: n x n and four vectors.
double *CELL_MATRIX = nullptr;
int CELL_MATRIX_DOUBLES = 0;

bool _Grow_Cell_Matrix(int doubles)
{
    if (doubles <= CELL_MATRIX_DOUBLES)
        return true;
    void *block = MEM_REALLOC(CELL_MATRIX, static_cast<size_t>(doubles) * sizeof(double));
    if (!block)
        return false;
    CELL_MATRIX = static_cast<double *>(block);
    CELL_MATRIX_DOUBLES = doubles;
    return true;
}

// Simpson's rule over the 11 stations of a wall: the integral of the values
// along the wall divided by its length.
double _Simpson(const double *q)
{
    double sum = q[0] + q[10];
    for (int i = 1; i < 10; ++i)
        sum += (i % 2 ? 4.0 : 2.0) * q[i];
    return sum / 30.0;
}

double _Simpson_Squares(const double *q)
{
    double sum = q[0] * q[0] + q[10] * q[10];
    for (int i = 1; i < 10; ++i)
        sum += (i % 2 ? 4.0 : 2.0) * q[i] * q[i];
    return sum / 30.0;
}

// 1. Every node reachable from the first one through the walls.
bool _Connected()
{
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next)
        n->index = 0;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        w->work_int[0] = 0;
    DWQB_NODES.head->index = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
            if (n->index != 1)
                continue;
            for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
                if (w->work_int[0] || (w->start != n && w->end != n))
                    continue;
                Dwqb_Node *o = w->start == n ? w->end : w->start;
                if (o->index == 0)
                    o->index = 1;
                w->work_int[0] = 1;
            }
            n->index = 2;
            changed = true;
        }
    }
    for (const Dwqb_Node *n = DWQB_NODES.head; n; n = n->next)
        if (n->index == 0)
            return false;
    return true;
}

// 3., 4. Area, first moments, extents and the centroid.
void _Centre_Line_Sums()
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    double A = 0.0, Qy = 0.0, Qz = 0.0, t_max = 0.0;
    const Dwqb_Node *first = DWQB_LINES.head->start;
    double y_min = first->y, y_max = first->y, z_min = first->z, z_max = first->z;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double dy = w->end->y - w->start->y, dz = w->end->z - w->start->z;
        double L = std::sqrt(dy * dy + dz * dz);
        double Aw = w->t_mean * L;
        w->work[DWQB_LW_LENGTH] = L;
        w->work[DWQB_LW_AREA] = Aw;
        A += Aw;
        Qy += Aw * (w->start->y + w->end->y) / 2.0;
        Qz += Aw * (w->start->z + w->end->z) / 2.0;
        if (w->t_mean > t_max)
            t_max = w->t_mean;
        double h = w->t_mean / 2.0;
        double hy = L > 0.0 ? std::fabs(dz) * h / L : h;
        double hz = L > 0.0 ? std::fabs(dy) * h / L : h;
        for (const Dwqb_Node *n : {w->start, w->end}) {
            y_min = std::fmin(y_min, n->y - hy);
            y_max = std::fmax(y_max, n->y + hy);
            z_min = std::fmin(z_min, n->z - hz);
            z_max = std::fmax(z_max, n->z + hz);
        }
    }
    double ys = A != 0.0 ? Qy / A : 0.0;
    double zs = A != 0.0 ? Qz / A : 0.0;
    DWQB_RUN_TOTALS = {A, zs, ys};
    if (!(DWQB_RUN_FLAGS & DWQB_GIVEN_AREA)) {
        sv.A = A;
        sv.A_ys = Qy;
        sv.A_zs = Qz;
        sv.ys = ys;
        sv.zs = zs;
        if (std::fabs(ys) < 1e-10)
            sv.ys = sv.A_ys = 0.0;
        if (std::fabs(zs) < 1e-10)
            sv.zs = sv.A_zs = 0.0;
    } else {
        sv.A_ys = sv.ys * sv.A;
        sv.A_zs = sv.A * sv.zs;
    }
    sv.y_min = y_min;
    sv.y_max = y_max;
    sv.z_min = z_min;
    sv.z_max = z_max;
    sv.t_max = t_max;
}

// 6. Coordinates relative to the centroid, zero accumulators, the walls not
// yet taken at every node, and the cuts of the cells open again.
void _Start_Flow_Walk()
{
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        n->work2[DWQB_NW2_DY] = n->y - DWQB_RUN_TOTALS.ys;
        n->work2[DWQB_NW2_DZ] = n->z - DWQB_RUN_TOTALS.zs;
        n->work2[DWQB_NW2_S_Z] = 0.0;
        n->work2[DWQB_NW2_S_Y] = 0.0;
        n->work[DWQB_NW_S_OMEGA] = 0.0;
        n->index = n->use_count;
    }
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        w->work_int[0] = 0;
    for (int k = 0; k < DWQB_TREE_USED; ++k)
        DWQB_TREE[k].walk_count = DWQB_TREE[k].pred_count;
}

// The first wall not yet taken at node n, searched from the wall taken
// last (wrapping round to the head of the list).
Dwqb_Line *_Untaken_Wall_At(const Dwqb_Node *n, Dwqb_Line *last)
{
    Dwqb_Line *from = last ? last : DWQB_LINES.head;
    for (Dwqb_Line *w = from;;) {
        if (!w->work_int[0] && (w->start == n || w->end == n))
            return w;
        w = w->next ? w->next : DWQB_LINES.head;
        if (w == from)
            return nullptr;
    }
}

// Stores the 11 values of a static moment that a wall received on its way
// from node a, in the order from its start to its end node.
void _Store_Stations(double *block, const double *along, bool forward)
{
    for (int i = 0; i < DWQB_STATIONS; ++i) {
        if (forward)
            block[i] = along[i];
        else
            block[DWQB_STATIONS - 1 - i] = -along[i];
    }
}

// Takes wall w from node a: the static moments along it (of z and y, or the
// sectorial one) start at a's accumulated values when a has this wall left
// alone, else at 0, and are added to the far node's accumulators.
void _Take_Wall(Dwqb_Line *w, Dwqb_Node *a, bool sectorial)
{
    Dwqb_Node *b = w->start == a ? w->end : w->start;
    bool forward = w->start == a;
    bool carry = a->index == 1;
    w->work_int[0] = 1;
    --a->index;
    --b->index;
    double Aw = w->work[DWQB_LW_AREA];
    double along[DWQB_STATIONS];
    if (sectorial) {
        double wa = w->work[forward ? DWQB_LW_OMEGA_A : DWQB_LW_OMEGA_E];
        double dw = (w->work[forward ? DWQB_LW_OMEGA_E : DWQB_LW_OMEGA_A] - wa) / 2.0;
        double S0 = carry ? a->work[DWQB_NW_S_OMEGA] : 0.0;
        for (int i = 0; i < DWQB_STATIONS; ++i) {
            double f = i / 10.0;
            along[i] = S0 + Aw * f * (wa + dw * f);
        }
        _Store_Stations(w->block + DWQB_LB_Q_OMEGA, along, forward);
        b->work[DWQB_NW_S_OMEGA] += along[DWQB_STATIONS - 1];
        return;
    }
    const double ya = a->work2[DWQB_NW2_DY], za = a->work2[DWQB_NW2_DZ];
    const double dy = (b->work2[DWQB_NW2_DY] - ya) / 2.0, dz = (b->work2[DWQB_NW2_DZ] - za) / 2.0;
    const double Sz0 = carry ? a->work2[DWQB_NW2_S_Z] : 0.0;
    const double Sy0 = carry ? a->work2[DWQB_NW2_S_Y] : 0.0;
    for (int i = 0; i < DWQB_STATIONS; ++i) {
        double f = i / 10.0;
        along[i] = Sz0 + Aw * f * (za + dz * f);
    }
    _Store_Stations(w->block + DWQB_LB_S_Z, along, forward);
    b->work2[DWQB_NW2_S_Z] += along[DWQB_STATIONS - 1];
    for (int i = 0; i < DWQB_STATIONS; ++i) {
        double f = i / 10.0;
        along[i] = Sy0 + Aw * f * (ya + dy * f);
    }
    _Store_Stations(w->block + DWQB_LB_S_Y, along, forward);
    b->work2[DWQB_NW2_S_Y] += along[DWQB_STATIONS - 1];
}

// 7. (and 16.) The walk over the whole network: from free ends inwards, and
// where only closed cells are left, each cut open at its closing wall.
void _Flow_Walk(bool sectorial)
{
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double *first = w->block + (sectorial ? DWQB_LB_Q_OMEGA : DWQB_LB_S_Z);
        std::memset(first, 0, (sectorial ? 1 : 2) * DWQB_STATIONS * sizeof(double));
    }
    Dwqb_Line *last = nullptr;
    Dwqb_Line *cut;
    for (Dwqb_Node *n = _Next_Flow_Node(&cut); n; n = _Next_Flow_Node(&cut)) {
        Dwqb_Line *w = (cut && !cut->work_int[0]) ? cut : _Untaken_Wall_At(n, last);
        if (!w)
            continue;
        _Take_Wall(w, n, sectorial);
        last = w;
    }
}

// 8. Unit shear flows from the static moments.
void _Unit_Shear_Flows()
{
    double a = DWQB_LINE_IY, b = DWQB_LINE_IZ, m = DWQB_LINE_IYZ, k;
    Dwqb_Regularise_Moments(&a, &b, &m, &k);
    const double c1 = b * k, c2 = a * k, c3 = m * k;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        for (int i = 0; i < DWQB_STATIONS; ++i) {
            double Sz = w->block[DWQB_LB_S_Z + i], Sy = w->block[DWQB_LB_S_Y + i];
            w->block[DWQB_LB_Q1 + i] = Sz * c1 - Sy * c3;
            w->block[DWQB_LB_Q2 + i] = Sy * c2 - Sz * c3;
        }
    }
}

// The flexibility matrix of the n cells into F (n x n): the sums of L/t
// around every cell and, off the diagonal, the signed sums over the walls
// two cells share.
void _Flexibility_Matrix(double *F, int n)
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            DWQB_CELL_CURSOR = DWQB_CELLS[i];
            DWQB_CELL_FILTER = i == j ? -1 : j;
            int sign;
            if (i == j) {
                while (DWQB_CELL_CURSOR)
                    if (const Dwqb_Line *w = _Next_Cell_Wall(&sign))
                        sum += w->work[DWQB_LW_LENGTH] / w->t_mean;
            } else {
                while (const Dwqb_Line *w = _Next_Cell_Wall(&sign))
                    sum += sign * w->work[DWQB_LW_LENGTH] / w->t_mean;
            }
            F[i * n + j] = sum;
        }
    }
    DWQB_CELL_FILTER = -1;
}

// Subtracts each cell's circulating flow x[i] (with the wall's sign in the
// cell) from the 11 values at offset of every wall of the cell.
void _Subtract_Circulation(const double *x, int n, int offset)
{
    for (int i = 0; i < n; ++i) {
        DWQB_CELL_CURSOR = DWQB_CELLS[i];
        DWQB_CELL_FILTER = -1;
        int sign;
        while (DWQB_CELL_CURSOR) {
            Dwqb_Line *w = _Next_Cell_Wall(&sign);
            if (!w)
                continue;
            for (int s = 0; s < DWQB_STATIONS; ++s)
                w->block[offset + s] -= sign * x[i];
        }
    }
}

// Sum over the walls of cell i of sign L/t times the Simpson integral of
// the values at offset.
double _Cell_Flow_Integral(int i, int offset)
{
    double sum = 0.0;
    DWQB_CELL_CURSOR = DWQB_CELLS[i];
    DWQB_CELL_FILTER = -1;
    int sign;
    while (DWQB_CELL_CURSOR) {
        Dwqb_Line *w = _Next_Cell_Wall(&sign);
        if (w)
            sum += sign * w->work[DWQB_LW_LENGTH] / w->t_mean * _Simpson(w->block + offset);
    }
    return sum;
}

// 10. The cells: circulating flows of both unit shear flows (subtracted
// from the walls) and the torsional flows. Result: the torsion constant of
// the cells, or -1 when the working matrix could not grow.
double _Closed_Cells(int n)
{
    if (!_Grow_Cell_Matrix((n + 4) * n))
        return -1.0;
    double *F = CELL_MATRIX;
    double *b1 = F + n * n, *b2 = b1 + n, *bt = b2 + n, *area2 = bt + n;
    _Flexibility_Matrix(F, n);
    for (int i = 0; i < n; ++i) {
        b1[i] = _Cell_Flow_Integral(i, DWQB_LB_Q1);
        b2[i] = _Cell_Flow_Integral(i, DWQB_LB_Q2);
        double twice_area = 0.0;
        DWQB_CELL_CURSOR = DWQB_CELLS[i];
        DWQB_CELL_FILTER = -1;
        int sign;
        while (DWQB_CELL_CURSOR) {
            const Dwqb_Line *w = _Next_Cell_Wall(&sign);
            if (w)
                twice_area += sign * (w->start->y * w->end->z - w->end->y * w->start->z);
        }
        bt[i] = twice_area;
        area2[i] = twice_area;
    }
    Dwqb_Solve_Cell_System(F, b1, b2, bt, n, 3);
    _Subtract_Circulation(b1, n, DWQB_LB_Q1);
    _Subtract_Circulation(b2, n, DWQB_LB_Q2);
    double IT_cells = 0.0;
    for (int i = 0; i < n; ++i) {
        DWQB_CELL_FLOWS[i] = bt[i];
        IT_cells += area2[i] * bt[i];
    }
    return IT_cells;
}

// 12. to 14. Shear coefficients, shear centre and extreme flows.
void _Shear_Values()
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double A = DWQB_RUN_TOTALS.A, ys = DWQB_RUN_TOTALS.ys, zs = DWQB_RUN_TOTALS.zs;
    double k1 = 0.0, k2 = 0.0, r_q1 = 0.0, r_q2 = 0.0;
    double q_min = 0, q_max = 0, qt_min = 0, qt_max = 0;
    bool first = true;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double L = w->work[DWQB_LW_LENGTH];
        const double *q1 = w->block + DWQB_LB_Q1, *q2 = w->block + DWQB_LB_Q2;
        k1 += L / w->t_mean * _Simpson_Squares(q1);
        k2 += L / w->t_mean * _Simpson_Squares(q2);
        // Moment arm of the wall's line about the centroid, positive when the
        // wall runs counter-clockwise round it.
        double r = L > 0.0 ? ((w->start->y - ys) * (w->end->z - w->start->z) -
                              (w->start->z - zs) * (w->end->y - w->start->y)) / L
                           : 0.0;
        r_q1 += r * L * _Simpson(q1);
        r_q2 += r * L * _Simpson(q2);
        double t = w->t_mean > 0.0 ? w->t_mean : 1.0;
        for (const double *q : {q1, q2}) {
            for (int i = 0; i < DWQB_STATIONS; ++i) {
                if (first || q[i] < q_min)
                    q_min = q[i];
                if (first || q[i] > q_max)
                    q_max = q[i];
                if (first || q[i] / t < qt_min)
                    qt_min = q[i] / t;
                if (first || q[i] / t > qt_max)
                    qt_max = q[i] / t;
                first = false;
            }
        }
    }
    if (A != 0.0) {
        sv.shear[0] = A * k2;
        sv.shear[1] = A * k1;
    }
    // The flows' resultants are minus the unit forces; their moment about
    // the centroid puts the shear centre.
    double yM = ys - r_q1, zM = zs + r_q2;
    sv.yM = std::fabs(yM) < 1e-10 ? 0.0 : yM;
    sv.zM = std::fabs(zM) < 1e-10 ? 0.0 : zM;
    sv.flow[2] = q_min;
    sv.flow[3] = q_max;
    sv.flow[4] = qt_min;
    sv.flow[5] = qt_max;
}

// 16. Warping shear flows: the sectorial static moments over the warping
// constant, corrected by the circulating flows of the cells.
void _Warping_Shear_Flows(int n)
{
    _Start_Flow_Walk();
    _Flow_Walk(true);
    double Iw = DWQB_MODEL.values.Iw;
    if (Iw != 0.0)
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
            for (int i = 0; i < DWQB_STATIONS; ++i)
                w->block[DWQB_LB_Q_OMEGA + i] /= Iw;
    if (n < 1 || !_Grow_Cell_Matrix((n + 1) * n))
        return;
    double *F = CELL_MATRIX, *b = F + n * n;
    _Flexibility_Matrix(F, n);
    for (int i = 0; i < n; ++i)
        b[i] = _Cell_Flow_Integral(i, DWQB_LB_Q_OMEGA);
    Dwqb_Solve_Cells(F, b, n);
    _Subtract_Circulation(b, n, DWQB_LB_Q_OMEGA);
}

} // namespace

int _Centre_Line_Method()
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    // 1.
    if (!_Connected()) {
        DWQB_STATE = DWQB_STATE_UNCONNECTED;
        return DWQB_STATE;
    }
    // 2.
    Dwqb_Find_Cells();
    int n = DWQB_MODEL.cell_count > 0 ? DWQB_MODEL.cell_count : 0;
    // 3., 4.
    _Centre_Line_Sums();
    // 5.
    Dwqb_Line_Section_Values();
    // 6., 7.
    _Start_Flow_Walk();
    _Flow_Walk(false);
    // 8.
    _Unit_Shear_Flows();
    // 9. to 11.
    double IT = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        IT += w->t_mean * w->t_mean * w->t_mean * w->work[DWQB_LW_LENGTH] / 3.0;
    bool write_IT = true;
    for (int i = 0; i < n; ++i)
        DWQB_CELL_FLOWS[i] = 0.0;
    if (n >= 1) {
        double IT_cells = _Closed_Cells(n);
        if (IT_cells < 0.0)
            write_IT = false;
        else
            IT += IT_cells;
    }
    if (write_IT && !((DWQB_RUN_FLAGS & DWQB_GIVEN_TORSION) && DWQB_GIVEN_VALUES.IT > 0.0))
        sv.IT = IT;
    // 12. to 14.
    _Shear_Values();
    // 15.
    Dwqb_Line_Warping();
    // 16.
    _Warping_Shear_Flows(n);
    // 17.
    Dwqb_Release_Cells();
    // 18.
    const Dwqb_Section_Values &g = DWQB_GIVEN_VALUES;
    if (!((DWQB_RUN_FLAGS & DWQB_GIVEN_PLASTIC) && g.Wpl[0] != 0.0 && g.Wpl[1] != 0.0))
        Dwqb_Plastic_Values(DWQB_RUN_TOTALS.A, DWQB_RUN_TOTALS.ys, DWQB_RUN_TOTALS.zs);
    // 19.
    Dwqb_Plate_Elements(0, 0);
    return 0;
}
