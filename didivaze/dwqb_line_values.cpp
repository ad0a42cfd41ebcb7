// dwqb_line_values.cpp - section values and warping of the line model.
#include "didivaze/dwqb_line_values.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_run.h"
#include "didivaze/dwqb_wall_utils.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double QUARTER_PI = 0.785398163397448;

// Moduli, Wagner terms, warping values: a divisor of this magnitude or less
// gives 0.
constexpr double DIVISOR_GUARD = 0.001;

double _Guarded_Quotient(double a, double b)
{
    return std::fabs(b) > DIVISOR_GUARD ? a / b : 0.0;
}

// Second moments of one wall as a line (about the point (y0, z0)): z2, y2, yz.
void _Line_Moments(const Dwqb_Line *w, double y0, double z0, double *Jy, double *Jz, double *Jyz)
{
    double Aw = w->work[DWQB_LW_AREA];
    double ya = w->start->y - y0, za = w->start->z - z0;
    double ye = w->end->y - y0, ze = w->end->z - z0;
    *Jy += Aw * (za * za + za * ze + ze * ze) / 3.0;
    *Jz += Aw * (ya * ya + ya * ye + ye * ye) / 3.0;
    *Jyz += Aw * (2.0 * ya * za + ya * ze + ye * za + 2.0 * ye * ze) / 6.0;
}

// Second moments of one wall's rectangle (about the point (y0, z0)).
void _Rect_Moments(const Dwqb_Line *w, double y0, double z0, double *Jy, double *Jz, double *Jyz)
{
    double jz, jy, jyz;
    _Rectangle_Moments(&jz, &jy, &jyz, w->start->y - y0, w->end->y - y0, w->start->z - z0, w->end->z - z0,
                       w->t_mean);
    *Jy += jz / 12.0;
    *Jz += jy / 12.0;
    *Jyz += jyz / 12.0;
}

struct Range {
    double lo = 0.0, hi = 0.0;
    bool set = false;
    void take(double v)
    {
        if (!set || v < lo)
            lo = v;
        if (!set || v > hi)
            hi = v;
        set = true;
    }
};

// Integral of u v2 over a wall as a line from a to e (u, v linear).
double _Line_U_V2(double ua, double ue, double va, double ve)
{
    return (2.0 * (ua * va * va + ue * ve * ve) + (ua + ue) * (va + ve) * (va + ve)) / 12.0;
}

// Integral of u3 over a wall as a line.
double _Line_U3(double ua, double ue)
{
    return (ua + ue) * (ua * ua + ue * ue) / 4.0;
}

} // namespace

void Dwqb_Principal_Moments(double Iy, double Iz, double Iyz, double *alpha, double *I1, double *I2)
{
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *alpha = 0.0;
        *I1 = Iy;
        *I2 = Iz;
        return;
    }
    double phi = std::atan2(-2.0 * Iyz, Iy - Iz);
    double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double Imax = (Iy + Iz + R) / 2.0;
    double Imin = (Iy + Iz - R) / 2.0;
    double a;
    if (phi >= PI) {
        a = phi / 2.0 - PI;
        *I1 = Imin;
        *I2 = Imax;
    } else if (phi <= -PI) {
        a = phi / 2.0 + PI;
        *I1 = Imin;
        *I2 = Imax;
    } else {
        a = phi / 2.0;
        *I1 = Imax;
        *I2 = Imin;
    }
    if (a < -QUARTER_PI || a > QUARTER_PI) {
        std::swap(*I1, *I2);
        a = a > QUARTER_PI ? a - PI / 2.0 : a + PI / 2.0;
    }
    *alpha = a;
}

void Dwqb_Line_Section_Values()
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double ys = DWQB_RUN_TOTALS.ys;
    const double zs = DWQB_RUN_TOTALS.zs;
    const bool given = (DWQB_RUN_FLAGS & DWQB_GIVEN_AREA) != 0;
    const bool rectangles = DWQB_RUN_RECTANGLES && !given;

    // 1. Thin-line moments about the origin and the centroid; the walls'
    // rectangles with the switch.
    double Ly0 = 0, Lz0 = 0, Lyz0 = 0, Ly = 0, Lz = 0, Lyz = 0;
    double Ry0 = 0, Rz0 = 0, Ryz0 = 0, Ry = 0, Rz = 0, Ryz = 0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        _Line_Moments(w, 0.0, 0.0, &Ly0, &Lz0, &Lyz0);
        _Line_Moments(w, ys, zs, &Ly, &Lz, &Lyz);
        if (rectangles) {
            _Rect_Moments(w, 0.0, 0.0, &Ry0, &Rz0, &Ryz0);
            _Rect_Moments(w, ys, zs, &Ry, &Rz, &Ryz);
        }
    }
    DWQB_LINE_IY = Ly;
    DWQB_LINE_IZ = Lz;
    DWQB_LINE_IYZ = Lyz;

    double alpha, I1, I2;
    if (!given) {
        // 2. Computed moments and principal values.
        sv.Iy_0 = rectangles ? Ry0 : Ly0;
        sv.Iz_0 = rectangles ? Rz0 : Lz0;
        sv.Iyz_0 = rectangles ? Ryz0 : Lyz0;
        sv.Iy = rectangles ? Ry : Ly;
        sv.Iz = rectangles ? Rz : Lz;
        sv.Iyz = rectangles ? Ryz : Lyz;
        Dwqb_Principal_Moments(sv.Iy, sv.Iz, sv.Iyz, &alpha, &I1, &I2);
    } else {
        // 3. The moments from the given principal values.
        alpha = sv.alpha;
        I1 = sv.I1;
        I2 = sv.I2;
        sv.Iyz_0 = 0.0;
        if (alpha == 0.0 && sv.ys == 0.0 && sv.zs == 0.0) {
            sv.Iy_0 = sv.Iy = I1;
            sv.Iz_0 = sv.Iz = I2;
            sv.Iyz = 0.0;
        } else {
            double c = std::cos(alpha), s = std::sin(alpha);
            sv.Iy = I1 * c * c + I2 * s * s;
            sv.Iz = I1 * s * s + I2 * c * c;
            sv.Iyz = (I2 - I1) * s * c;
            sv.Iy_0 = sv.Iy + sv.A * sv.zs * sv.zs;
            sv.Iz_0 = sv.Iz + sv.A * sv.ys * sv.ys;
            sv.Iyz_0 = sv.Iyz + sv.A * sv.ys * sv.zs;
        }
    }
    // 4.
    sv.Ip = I1 + I2;
    sv.alpha = alpha;
    sv.I1 = I1;
    sv.I2 = I2;

    // 5. Principal coordinates of the nodes and their extremes.
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    Range xi, eta;
    auto principal = [&](double y, double z, double *x, double *e) {
        *x = (y - sv.ys) * ca + (z - sv.zs) * sa;
        *e = (z - sv.zs) * ca - (y - sv.ys) * sa;
    };
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        principal(n->y, n->z, &n->work[DWQB_NW_XI], &n->work[DWQB_NW_ETA]);
        xi.take(n->work[DWQB_NW_XI]);
        eta.take(n->work[DWQB_NW_ETA]);
    }
    if (DWQB_RUN_RECTANGLES) {
        for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            if (!w->start || !w->end)
                continue;
            double dy = w->end->y - w->start->y, dz = w->end->z - w->start->z;
            double L = std::sqrt(dy * dy + dz * dz);
            if (L == 0.0)
                continue;
            double ny = -dz / L * w->t_mean / 2.0, nz = dy / L * w->t_mean / 2.0;
            for (const Dwqb_Node *n : {w->start, w->end}) {
                for (double side : {1.0, -1.0}) {
                    double x, e;
                    principal(n->y + side * ny, n->z + side * nz, &x, &e);
                    xi.take(x);
                    eta.take(e);
                }
            }
        }
    }

    // 6. Section moduli about the principal axes, signed by the side.
    if (!given) {
        sv.W[0] = _Guarded_Quotient(I1, eta.hi);
        sv.W[1] = _Guarded_Quotient(I1, eta.lo);
        sv.W[2] = _Guarded_Quotient(I2, xi.hi);
        sv.W[3] = _Guarded_Quotient(I2, xi.lo);
    }

    // 8. Third-moment terms: integrals of eta (xi2 + eta2) and xi (xi2 + eta2).
    double J_eta = 0.0, J_xi = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double Aw = w->work[DWQB_LW_AREA];
        double xa = w->start->work[DWQB_NW_XI], xe = w->end->work[DWQB_NW_XI];
        double ea = w->start->work[DWQB_NW_ETA], ee = w->end->work[DWQB_NW_ETA];
        J_eta += Aw * (_Line_U_V2(ea, ee, xa, xe) + _Line_U3(ea, ee));
        J_xi += Aw * (_Line_U_V2(xa, xe, ea, ee) + _Line_U3(xa, xe));
    }
    sv.wagner[0] = _Guarded_Quotient(J_eta, I1);
    sv.wagner[1] = _Guarded_Quotient(J_xi, I2);

    // 7. A line in one direction.
    if (std::fabs(I1) < 0.0001 || std::fabs(I2) < 0.0001)
        DWQB_STATE = DWQB_STATE_LINE;
}

void Dwqb_Line_Warping()
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double ys = DWQB_RUN_TOTALS.ys;
    const double zs = DWQB_RUN_TOTALS.zs;
    const double A = DWQB_RUN_TOTALS.A;
    const double IT = sv.IT;
    const double given_Iw = sv.Iw;

    // 1.
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        n->index = 0;
        n->work[DWQB_NW_OMEGA] = 0.0;
    }
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        w->work_int[0] = 0;
        w->work[DWQB_LW_Q_T] = 0.0;
    }
    if (DWQB_NODES.head)
        DWQB_NODES.head->index = 1;

    // 2. Sectorial increments about the centroid, node by node from the
    // first node; a wall of a cell is corrected by the cell's torsional flow.
    for (bool expanded = true; expanded;) {
        expanded = false;
        for (Dwqb_Node *N = DWQB_NODES.head; N; N = N->next) {
            if (N->index != 1)
                continue;
            expanded = true;
            for (Dwqb_Line *W = DWQB_LINES.head; W; W = W->next) {
                if (W->work_int[0] != 0 || (W->start != N && W->end != N) || !W->start || !W->end)
                    continue;
                Dwqb_Node *F = W->start == N ? W->end : W->start;
                double wN = N->work[DWQB_NW_OMEGA];
                double wF = wN + (N->y - ys) * (F->z - N->z) - (N->z - zs) * (F->y - N->y);
                double L_t = W->work[DWQB_LW_LENGTH] / W->t_mean;
                for (int j = 0; j <= DWQB_LAST_CELL; ++j) {
                    for (const Dwqb_Cell_Edge *e = DWQB_CELLS[j]; e; e = e->next) {
                        if (e->wall != W)
                            continue;
                        double s = e->from == N ? 1.0 : -1.0;
                        double s_w = e->from == W->start ? 1.0 : -1.0;
                        wF -= s * DWQB_CELL_FLOWS[j] * L_t;
                        if (IT != 0.0)
                            W->work[DWQB_LW_Q_T] += s_w * DWQB_CELL_FLOWS[j] / IT;
                        break;
                    }
                }
                W->work[W->start == N ? DWQB_LW_OMEGA_A : DWQB_LW_OMEGA_E] = wN;
                W->work[W->start == N ? DWQB_LW_OMEGA_E : DWQB_LW_OMEGA_A] = wF;
                W->work_int[0] = 1;
                F->work[DWQB_NW_OMEGA] = wF;
                F->index = 1;
            }
            N->index = 2;
        }
    }

    auto normalise = [A]() {
        if (A == 0.0)
            return;
        double mean = 0.0;
        for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
            mean += w->work[DWQB_LW_AREA] * (w->work[DWQB_LW_OMEGA_A] + w->work[DWQB_LW_OMEGA_E]) / 2.0;
        mean /= A;
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            w->work[DWQB_LW_OMEGA_A] -= mean;
            w->work[DWQB_LW_OMEGA_E] -= mean;
        }
    };

    // 3. First normalisation; range of the torsional flows.
    normalise();
    Range q_T;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        q_T.take(w->work[DWQB_LW_Q_T]);
    sv.flow[0] = q_T.lo;
    sv.flow[1] = q_T.hi;

    // 4. Warping sums about the centroid.
    double Iww = 0.0, Iwy = 0.0, Iwz = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double Aw = w->work[DWQB_LW_AREA];
        double wa = w->work[DWQB_LW_OMEGA_A], we = w->work[DWQB_LW_OMEGA_E];
        double ya = w->start->y - ys, ye = w->end->y - ys;
        double za = w->start->z - zs, ze = w->end->z - zs;
        Iww += Aw * (wa * wa + wa * we + we * we) / 3.0;
        Iwy += Aw * (2.0 * (wa * ya + we * ye) + wa * ye + we * ya) / 6.0;
        Iwz += Aw * (2.0 * (wa * za + we * ze) + wa * ze + we * za) / 6.0;
    }
    sv.sectorial[1] = Iwy;
    sv.sectorial[0] = Iwz;

    // 5. Warping constant about the shear centre and referred to the centroid.
    const double yM = sv.yM, zM = sv.zM;
    double IwM = Iww + (ys - yM) * Iwz + (zM - zs) * Iwy;
    if (std::fabs(IwM) < 1e-6)
        IwM = 0.0;
    sv.Iw = IwM;
    DWQB_LINE_IW = IwM;
    sv.Iw_c = IwM + (yM - sv.ys) * Iwz + (sv.zs - zM) * Iwy;

    // 6. Ordinates about the shear centre, normalised again; their range.
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        const Dwqb_Node *ends[2] = {w->start, w->end};
        for (int k = 0; k < 2; ++k)
            w->work[DWQB_LW_OMEGA_A + k] += (zM - zs) * (ends[k]->y - ys) - (yM - ys) * (ends[k]->z - zs);
    }
    normalise();
    Range omega;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        omega.take(w->work[DWQB_LW_OMEGA_A]);
        omega.take(w->work[DWQB_LW_OMEGA_E]);
    }
    sv.omega_min = omega.lo;
    sv.omega_max = omega.hi;

    // 7. Integral of omega (xi2 + eta2) dA.
    double K = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double wa = w->work[DWQB_LW_OMEGA_A], we = w->work[DWQB_LW_OMEGA_E];
        double xa = w->start->work[DWQB_NW_XI], ea = w->start->work[DWQB_NW_ETA];
        double xe = w->end->work[DWQB_NW_XI], ee = w->end->work[DWQB_NW_ETA];
        double ra2 = xa * xa + ea * ea, re2 = xe * xe + ee * ee;
        double P2 = (xa + xe) * (xa + xe) + (ea + ee) * (ea + ee);
        K += w->work[DWQB_LW_AREA] * (2.0 * (wa * ra2 + we * re2) + (wa + we) * P2) / 12.0;
    }

    // 8., 9. A given warping constant scales the ordinates.
    if ((DWQB_RUN_FLAGS & DWQB_GIVEN_WARPING) && given_Iw > 0.0) {
        if (std::fabs(IwM) > DIVISOR_GUARD) {
            double k = std::sqrt(std::fabs(given_Iw / IwM));
            sv.Iw = given_Iw;
            sv.omega_min *= k;
            sv.omega_max *= k;
            sv.sectorial[0] *= k;
            sv.sectorial[1] *= k;
            for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
                w->work[DWQB_LW_OMEGA_A] *= k;
                w->work[DWQB_LW_OMEGA_E] *= k;
            }
            sv.Iw_c = given_Iw + (yM - sv.ys) * k * Iwz + (sv.zs - zM) * k * Iwy;
            sv.warp_asym = _Guarded_Quotient(k * K, given_Iw);
        } else {
            sv.warp_asym = 0.0;
        }
    } else {
        sv.warp_asym = _Guarded_Quotient(K, IwM);
    }

    // 10.
    sv.ip2 = _Guarded_Quotient(sv.I1 + sv.I2, sv.A);
}

int Dwqb_Regularise_Moments(double *a, double *b, double *m, double *out)
{
    double R = std::sqrt((*a - *b) * (*a - *b) + 4.0 * *m * *m);
    double l1 = (*a + *b + R) / 2.0;
    double l2 = (*a + *b - R) / 2.0;
    auto reciprocal = [](double p) { return p != 0.0 ? 1.0 / p : 0.0; };
    if (std::fabs(l2) >= 1e-6 * std::fabs(l1) && std::fabs(l1) >= 1e-6 * std::fabs(l2)) {
        *out = reciprocal(l1 * l2);
        return 1;
    }
    if (std::fabs(l2) < 1e-6 * std::fabs(l1))
        l2 = std::copysign(1e-6 * std::fabs(l1), l2);
    else
        l1 = std::copysign(1e-6 * std::fabs(l2), l1);
    *out = reciprocal(l1 * l2);
    double phi = std::atan2(-2.0 * *m, *a - *b) / 2.0;
    double s = std::sin(phi), c = std::cos(phi);
    *a = s * s * l2 + c * c * l1;
    *b = s * s * l1 + c * c * l2;
    *m = s * c * (l2 - l1);
    return 0;
}
