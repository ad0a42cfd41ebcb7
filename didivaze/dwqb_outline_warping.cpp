// dwqb_outline_warping.cpp - warping integrals, normalisation and coupling
// of the parts, and the shear centre of the whole section.
#include "didivaze/dwqb_outline_warping.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_line_values.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_result_buffer.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_wall_gauss.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"

namespace {

// A function linear along the wall: mean a and difference d between the
// ends, f(u) = a + d u / 2 for u in [-1, 1].
struct Linear {
    double a, d;
};

// The mean over u in [-1, 1] of the product of the linear functions: the
// polynomial's coefficients c0 + c2 / 3 + c4 / 5 (exact; it gives the
// weights 1/12 for two differences and 1/80 for four).
double _Mean_Of_Product(std::initializer_list<Linear> fs)
{
    double c[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
    int deg = 0;
    for (const Linear &f : fs) {
        for (int k = deg + 1; k >= 1; --k)
            c[k] = c[k] * f.a + c[k - 1] * f.d / 2.0;
        c[0] *= f.a;
        ++deg;
    }
    return c[0] + c[2] / 3.0 + c[4] / 5.0;
}

// The seven warping integrals of a wall into v[28..34].
void _Wall_Warping_Sums(Dwqb_Line *w)
{
    double *v = w->result->v;
    const Dwqb_Line_Geometry &g = w->geo;
    double t_a = w->input[DWQB_IN_T_A], t_e = w->input[DWQB_IN_T_E];
    double out[7];
    if (g.rho == 0.0 && std::fabs(t_e - t_a) <= 0.0001 * std::fabs(t_a + t_e) && v[DWQB_IV_PSI] == 0.0) {
        // Straight, constant thickness, no cell flow: everything linear.
        Linear om{(v[DWQB_IV_OMEGA_A] + v[DWQB_IV_OMEGA_E]) / 2.0, v[DWQB_IV_OMEGA_E] - v[DWQB_IV_OMEGA_A]};
        Linear t{(t_a + t_e) / 2.0, t_e - t_a};
        Linear y{(g.y_a + g.y_e) / 2.0, g.y_e - g.y_a};
        Linear z{(g.z_a + g.z_e) / 2.0, g.z_e - g.z_a};
        out[0] = g.L * _Mean_Of_Product({om, t});
        out[1] = g.L * _Mean_Of_Product({om, y, t});
        out[2] = g.L * _Mean_Of_Product({om, z, t});
        out[3] = g.L * _Mean_Of_Product({om, om, t});
        out[4] = g.L * _Mean_Of_Product({om, y, y, t});
        out[5] = g.L * _Mean_Of_Product({om, y, z, t});
        out[6] = g.L * _Mean_Of_Product({om, z, z, t});
    } else {
        Dwqb_Wall_Gauss(w, 7, out, [&](double s, double *f) {
            double Py, Pz;
            Dwqb_Line_Point(s, 0.0, &g, &Py, &Pz);
            double om = Dwqb_Wall_Warping(w, s);
            // Weights add up to 1: times L for the length, t for dA.
            double dA = g.L * ((1.0 - s) * t_a + (1.0 + s) * t_e) / 2.0;
            f[0] = om * dA;
            f[1] = om * Py * dA;
            f[2] = om * Pz * dA;
            f[3] = om * om * dA;
            f[4] = om * Py * Py * dA;
            f[5] = om * Py * Pz * dA;
            f[6] = om * Pz * Pz * dA;
        });
    }
    std::copy(out, out + 7, v + DWQB_IV_WARP_FIRST);
}

// The shift of the warping sums by the constant w0, P's values taken
// before the change.
void _Shift_Sums(double *target, const double *P, double w0)
{
    double A = P[DWQB_IV_LINE_A];
    double d[7] = {A * w0, w0 * P[19], w0 * P[20], 0.0, w0 * P[21], w0 * P[22], w0 * P[23]};
    target[31] += (A * w0 - 2.0 * P[28]) * w0;
    for (int k : {0, 1, 2, 4, 5, 6})
        target[28 + k] -= d[k];
}

void _Normalise_Part_Warping(Dwqb_Result_Item *P, Dwqb_Warping_Norm_Context *X)
{
    double *v = P->v;
    double A = v[DWQB_IV_LINE_A];
    double r = A != 0.0 ? 1.0 / A : 0.0;
    // 1.
    double w0, pole_y, pole_z;
    if (!X->coupling) {
        w0 = r * v[28];
        pole_y = r * v[19];
        pole_z = r * v[20];
    } else {
        double Aw = X->sums ? X->sums[DWQB_IV_LINE_A] : 0.0;
        pole_y = Aw != 0.0 ? X->sums[19] / Aw : 0.0;
        pole_z = Aw != 0.0 ? X->sums[20] / Aw : 0.0;
        w0 = r * v[28] + (r * v[19] - pole_y) * X->c2 + (pole_z - r * v[20]) * X->c1;
    }
    X->shift = Dwqb_Warping_Shift{w0, pole_y, pole_z};
    // 2. The whole model's sums first: they use P's values before the change.
    if (X->sums)
        _Shift_Sums(X->sums, v, w0);
    double before[DWQB_ITEM_SUMS];
    std::copy(v, v + DWQB_ITEM_SUMS, before);
    _Shift_Sums(v, before, w0);
    // 3.
    if (X->coupling || X->parts <= 1)
        return;
    Dwqb_Line_Totals T;
    Dwqb_Calc_Line_Totals(P, &T);
    Dwqb_Section_Summary S;
    Dwqb_Section_Values_From_Sums(P, v, &S);
    Dwqb_Shear_Centre M;
    Dwqb_Calc_Shear_Centre(v, &M);
    double yM = M.v[0], zM = M.v[1];
    auto add = [&](double *sums, double Iy, double Iz, double Iyz) {
        const double terms[7] = {Iz, Iy, Iyz, Iy * yM, Iyz * yM, Iyz * zM, Iz * zM};
        for (int k = 0; k < 7; ++k)
            sums[k] += terms[k];
    };
    add(X->line_sums, T.v[8], T.v[9], T.v[10]);
    add(X->outline_sums, S.v[8], S.v[9], S.v[10]);
}

} // namespace

int _Normalise_Part_Warping_Callback(Dwqb_Result_Item *part, void *context)
{
    if (part && context)
        _Normalise_Part_Warping(part, static_cast<Dwqb_Warping_Norm_Context *>(context));
    return 1;
}

int Dwqb_Outline_Warping()
{
    // 1.
    if (Dwqb_Result_Item *all = DWQB_ALL_WALLS_ITEM)
        for (int i = 0; i < all->count; ++i) {
            Dwqb_Result_Item *it = all->children[i];
            if (it && (it->type == DWQB_ITEM_WALL || it->type == DWQB_ITEM_SHEAR_WALL) && it->count == 1 && it->wall &&
                it->wall->result)
                _Wall_Warping_Sums(it->wall);
        }
    // 2.
    Dwqb_Result_Item *whole = DWQB_WHOLE_ITEM;
    Dwqb_Sum_Item_Warping(whole);
    if (!whole)
        return 1;
    // 3.
    Dwqb_Warping_Norm_Context X{};
    X.sums = whole->v;
    X.parts = whole->count;
    Dwqb_Item_Visitor V{};
    V.group_before = _Normalise_Part_Warping_Callback;
    V.pair = _Shift_Pair_Warping;
    V.group_data = &X;
    V.pair_data = &X.shift;
    Dwqb_Visit_Model(&V);
    // 4.
    if (X.parts > 1) {
        // The common shear centre: the mean of the parts' shear centres
        // weighted with [[Iy, -Iyz], [-Iyz, Iz]]; a nearly singular matrix of
        // the centre lines (parallel plates) gives way to the outline
        // moments. Sums: 0 Iz, 1 Iy, 2 Iyz, 3 Iy yM, 4 Iyz yM, 5 Iyz zM, 6 Iz zM.
        double *s = X.line_sums;
        double d = 0.0;
        if (!Dwqb_Regularise_Moments(&s[1], &s[0], &s[2], &d)) {
            s = X.outline_sums;
            Dwqb_Regularise_Moments(&s[1], &s[0], &s[2], &d);
        }
        double Xs = s[3] - s[5];
        double Ys = s[6] - s[4];
        X.c1 = (s[0] * Xs + s[2] * Ys) * d;
        X.c2 = (s[1] * Ys + s[2] * Xs) * d;
        X.coupling = 1;
        Dwqb_Visit_Model(&V);
    }
    // 5.
    if (DWQB_SHEAR_CENTRE)
        Dwqb_Calc_Shear_Centre(whole->v, DWQB_SHEAR_CENTRE);
    return 1;
}
