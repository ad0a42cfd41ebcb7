// dwqb_stress_point.cpp - unit stress factors at a point of a wall, their
// combination with internal forces, the extreme unit values over all walls,
// values along one wall, a wall's shear-group pair code and an item's cell
// count.
#include "didivaze/dwqb_stress_point.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_geometry.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_stress_range.h"
#include "didivaze/dwqb_value_ranges.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"

namespace {

void _Zero(double *out, int n)
{
    for (int k = 0; k < n; ++k)
        out[k] = 0.0;
}

void _Copy_Out(const double *from, double *to, int n)
{
    if (to)
        std::copy(from, from + n, to);
}

int _Shear_Extremes(int rotate, double angle, int points, int per_thickness, double *minima, double *maxima)
{
    double lo[5] = {}, hi[5] = {};
    Dwqb_Sample_Record R{rotate, points < 2 ? 11 : points, per_thickness, angle, lo, hi, 0};
    Dwqb_Item_Visitor V{};
    V.member = Dwqb_Sample_Line;
    V.member_data = &R;
    Dwqb_Visit_Model(&V);
    Dwqb_Sample_Line(nullptr, 0, &R); // the closing call
    _Copy_Out(lo, minima, 5);
    _Copy_Out(hi, maxima, 5);
    return 1;
}

int _Warping_Extremes(int frame, double y_pole, double z_pole, int points, int normalise, double *minima,
                      double *maxima)
{
    Dwqb_Warping_Range R{};
    R.mode = frame;
    R.points = points < 2 ? 11 : points;
    R.normalise = normalise;
    R.y0 = y_pole;
    R.z0 = z_pole;
    Dwqb_Item_Visitor V{};
    V.member = _Warping_Range_Callback;
    V.member_data = &R;
    Dwqb_Visit_Model(&V);
    _Warping_Range_Callback(nullptr, 0, &R); // the closing call
    _Copy_Out(R.least, minima, 5);
    _Copy_Out(R.greatest, maxima, 5);
    return 1;
}

int _Line_Shear(const Dwqb_Line *wall, double s, int rotate, double angle, int per_thickness, double *out)
{
    if (!out)
        return 0;
    _Zero(out, 5);
    if (!wall)
        return 0;
    return Dwqb_Unit_Shear_Values(wall, rotate, s, angle, per_thickness, out);
}

// Walk of the shear-group pairs up to the pair of one wall.
struct Pair_Search {
    const Dwqb_Line *wall;
    int walked;
    const Dwqb_Shear_Pair *found;
};

int _Count_Pair(Dwqb_Shear_Pair *pair, void *data)
{
    Pair_Search *S = static_cast<Pair_Search *>(data);
    if (pair->wall == S->wall) {
        S->found = pair;
        return 0;
    }
    ++S->walked;
    return 1;
}

} // namespace

int Dwqb_To_Model_Point(int frame, double y, double z, double *y_out, double *z_out)
{
    int known = 1;
    if (frame == 1) {
        if (DWQB_SUMMARY) {
            y += DWQB_SUMMARY->v[1];
            z += DWQB_SUMMARY->v[2];
        }
    } else if (frame == 2) {
        if (DWQB_SHEAR_CENTRE) {
            y += DWQB_SHEAR_CENTRE->v[0];
            z += DWQB_SHEAR_CENTRE->v[1];
        }
    } else if (frame != 0) {
        known = 0;
    }
    if (y_out)
        *y_out = y;
    if (z_out)
        *z_out = z;
    return known;
}

int Dwqb_To_Model_Angle(int frame, double angle, double *out)
{
    int known = 1;
    if (frame == 1) {
        if (DWQB_SUMMARY)
            angle += DWQB_SUMMARY->v[11];
    } else if (frame != 0) {
        known = 0;
    }
    if (out)
        *out = angle;
    return known;
}

int Dwqb_Point_Normal_Factors(double y, double z, int frame, double y_ref, double z_ref, int angle_mode, double angle,
                              double *out)
{
    if (!out)
        return 0;
    _Zero(out, 3);
    if (!DWQB_SUMMARY)
        return 1;
    const double *S = DWQB_SUMMARY->v;
    const double ys = S[1], zs = S[2], alpha = S[11], A = S[0], I1 = S[12], I2 = S[13];
    double ry, rz;
    Dwqb_To_Model_Point(frame == 1 || frame == 2 ? frame : 0, y_ref, z_ref, &ry, &rz);
    const double c = std::cos(alpha), s = std::sin(alpha);
    const double dy = y - ys, dz = z - zs, dry = ry - ys, drz = rz - zs;
    const double xi = dy * c + dz * s, eta = dz * c - dy * s;
    const double xi_r = dry * c + drz * s, eta_r = drz * c - dry * s;
    out[1] = I1 != 0.0 ? eta / I1 : 0.0;
    out[2] = I2 != 0.0 ? -xi / I2 : 0.0;
    out[0] = (A != 0.0 ? 1.0 / A : 0.0) - eta_r * out[1] + xi_r * out[2];
    const double theta = angle_mode == 1 ? angle + alpha : angle;
    const double delta = alpha - theta;
    if (delta != 0.0) {
        const double f1 = out[1], f2 = out[2];
        out[1] = f1 * std::cos(delta) - f2 * std::sin(delta);
        out[2] = f2 * std::cos(delta) + f1 * std::sin(delta);
    }
    return 1;
}

int Dwqb_Stress_Point(int wall_id, double y, double z, int flags, int frame, double y_ref, double z_ref, int rotate,
                      double angle, int pole_frame, double y_pole, double z_pole, Dwqb_Stress_Point_Record *out)
{
    if (!out)
        return 0;
    // 1.
    const Dwqb_Line *w = Dwqb_Find_Line(wall_id);
    *out = Dwqb_Stress_Point_Record{};
    out->flags = flags;
    out->wall_id = wall_id;
    out->y = y;
    out->z = z;
    out->frame = frame;
    out->rotate = rotate;
    out->pole_frame = pole_frame;
    out->y_ref = y_ref;
    out->z_ref = z_ref;
    out->angle = angle;
    out->y_pole = y_pole;
    out->z_pole = z_pole;
    Dwqb_To_Model_Point(frame, y_ref, z_ref, &out->ref_model[0], &out->ref_model[1]);
    Dwqb_To_Model_Point(pole_frame, y_pole, z_pole, &out->pole_model[0], &out->pole_model[1]);
    const int all = DWQB_SP_NO_NORMAL | DWQB_SP_NO_SHEAR | DWQB_SP_NO_WARPING;
    if ((flags & all) == all)
        return 1;
    if (!w)
        return 0;
    const bool shear_wall = w->result && w->result->type == DWQB_ITEM_SHEAR_WALL;
    // 2.
    if (!(flags & DWQB_SP_NO_NORMAL) && !shear_wall) {
        double f[3];
        Dwqb_Point_Normal_Factors(y, z, frame, y_ref, z_ref, rotate, angle, f);
        out->f_N = f[0];
        out->f_M1 = f[1];
        out->f_M2 = f[2];
    }
    // 3.
    const double s = [&] {
        double s_out, v_out;
        Dwqb_Line_Coords(y, z, &w->geo, &s_out, &v_out);
        out->v = std::clamp(v_out, -1.0, 1.0);
        return s_out;
    }();
    out->s = s;
    out->t = ((1.0 - s) * w->input[DWQB_IN_T_A] + (1.0 + s) * w->input[DWQB_IN_T_E]) / 2.0;
    out->inv_t = out->t != 0.0 ? 1.0 / out->t : 0.0;
    // 4.
    if (!(flags & DWQB_SP_NO_SHEAR)) {
        double u[5];
        Dwqb_Unit_Shear_Values(w, rotate, s, angle, 1, u);
        out->f_V1 = u[0];
        out->f_V2 = u[1];
        // The open wall's share runs linearly across the thickness: t / IT
        // on the faces, of opposite sign.
        double tau_open = u[3];
        if ((DWQB_RUN_FLAGS & DWQB_GIVEN_TORSION) && DWQB_GIVEN_VALUES.IT > 0.0)
            tau_open = out->t / DWQB_GIVEN_VALUES.IT;
        out->f_T = u[2] - out->v * tau_open;
    }
    // 5.
    if (!(flags & DWQB_SP_NO_WARPING) && w->result) {
        double wv[5];
        Dwqb_Wall_Warping_Values(wv, w, pole_frame, s, y_pole, z_pole, 0);
        out->omega = wv[0];
        out->f_Tw = wv[3] * wv[4];
        double Iw = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[4] : 0.0;
        if ((DWQB_RUN_FLAGS & DWQB_GIVEN_WARPING) && DWQB_GIVEN_VALUES.Iw > 0.0)
            Iw = DWQB_GIVEN_VALUES.Iw;
        out->f_B = Iw != 0.0 ? wv[0] / Iw : 0.0;
    }
    return 1;
}

int Dwqb_Combine_Stresses(const Dwqb_Stress_Point_Record *p, const Dwqb_Internal_Forces *F, double *out)
{
    if (!out)
        return 0;
    _Zero(out, 3);
    if (!p || !F)
        return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(p->flags & DWQB_SP_NO_NORMAL))
        sigma = p->f_N * F->N + p->f_M1 * F->M1 + p->f_M2 * F->M2;
    if (!(p->flags & DWQB_SP_NO_SHEAR))
        tau = p->f_T * F->T + p->f_V1 * F->V1 + p->f_V2 * F->V2;
    if (!(p->flags & DWQB_SP_NO_WARPING)) {
        sigma += p->f_B * F->B;
        tau += p->f_Tw * F->Tw;
    }
    out[0] = sigma;
    out[1] = tau;
    // Equivalent stress after von Mises, EN 1993-1-1, 6.2.1 (5).
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

int Dwqb_Extreme_Normal_Factors(int frame, double y_ref, double z_ref, int angle_mode, double angle, double *minima,
                                double *maxima)
{
    double lo[3] = {}, hi[3] = {};
    Dwqb_Stress_Range R{0, frame, angle_mode, y_ref, z_ref, angle, lo, hi};
    Dwqb_Item_Visitor V{};
    V.member = _Stress_Factor_Range;
    V.member_data = &R;
    Dwqb_Visit_Model(&V);
    _Copy_Out(lo, minima, 3);
    _Copy_Out(hi, maxima, 3);
    return 1;
}

int Dwqb_Extreme_Shear_Flows(int rotate, double angle, int points, double *minima, double *maxima)
{
    return _Shear_Extremes(rotate, angle, points, 0, minima, maxima);
}

int Dwqb_Extreme_Shear_Stresses(int rotate, double angle, int points, double *minima, double *maxima)
{
    return _Shear_Extremes(rotate, angle, points, 1, minima, maxima);
}

int Dwqb_Extreme_Warping_Values(int frame, double y_pole, double z_pole, int points, double *minima, double *maxima)
{
    return _Warping_Extremes(frame, y_pole, z_pole, points, 0, minima, maxima);
}

int Dwqb_Extreme_Warping_Stresses(int frame, double y_pole, double z_pole, int points, double *minima,
                                  double *maxima)
{
    return _Warping_Extremes(frame, y_pole, z_pole, points, 1, minima, maxima);
}

int Dwqb_Line_Shear_Flows(const Dwqb_Line *wall, double s, int rotate, double angle, double *out)
{
    return _Line_Shear(wall, s, rotate, angle, 0, out);
}

int Dwqb_Line_Shear_Stresses(const Dwqb_Line *wall, double s, int rotate, double angle, double *out)
{
    return _Line_Shear(wall, s, rotate, angle, 1, out);
}

int Dwqb_Line_Warping_Values(const Dwqb_Line *wall, double s, int frame, double y_pole, double z_pole, double *out)
{
    if (!out)
        return 0;
    _Zero(out, 5);
    if (!wall || !wall->result)
        return 0;
    Dwqb_Wall_Warping_Values(out, wall, frame, s, y_pole, z_pole, 0);
    return 1;
}

int Dwqb_Line_Warping_Values_Centre(const Dwqb_Line *wall, double s, double *out)
{
    if (!out)
        return 0;
    _Zero(out, 5);
    if (!wall || !wall->result || !DWQB_SHEAR_CENTRE || !(DWQB_SHEAR_CENTRE->v[4] > 0.0))
        return 0;
    Dwqb_Wall_Warping_Values(out, wall, 2, s, 0.0, 0.0, 0);
    return 1;
}

int Dwqb_Wall_Pair_Code(int wall_id, int *sign)
{
    const Dwqb_Line *w = Dwqb_Find_Line(wall_id);
    if (!w) {
        if (sign)
            *sign = 0;
        return 0;
    }
    Pair_Search S{w, 0, nullptr};
    Dwqb_Item_Visitor V{};
    V.pair = _Count_Pair;
    V.pair_data = &S;
    Dwqb_Visit_Model(&V);
    if (sign)
        *sign = 1;
    if (!S.found)
        return S.walked;
    const int flags = S.found->flags;
    int code = S.walked + 1 + 1000 * ((flags >> 17) & 3);
    if (flags & DWQB_PAIR_BRANCH)
        code += 10000;
    if (flags & DWQB_PAIR_BACKWARD) {
        code = -code;
        if (sign)
            *sign = -1;
    }
    return code;
}

int Dwqb_Item_Cell_Count(const Dwqb_Result_Item *item)
{
    return item ? item->cell_count : 0;
}
