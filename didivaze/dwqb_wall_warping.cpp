// dwqb_wall_warping.cpp - warping ordinate and sectorial flow along a wall.
#include "didivaze/dwqb_wall_warping.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_wall_utils.h"

namespace {

// 5-point Gauss-Legendre rule on [0, 1]: abscissae and a quarter of the
// weights on [-1, 1].
const double X[5] = {0.0469100770306680, 0.2307653449471585, 0.5, 0.7692346550528415, 0.9530899229693320};
// Each quarter joins two halves: one maps the rule from [-1, 1] to [0, 1], the other is there
// because the sum divides by half thicknesses. The five add up to 0.5, so a constant half
// thickness of 0.5 (t = 1) gives a sum of 1.
const double W4[5] = {0.05923172126404725, 0.1196571676248415, 0.14222222222222225, 0.1196571676248415,
                      0.05923172126404725};

// The reference point (y0', z0') of a mode.
void _Reference_Point(int mode, double y0, double z0, double *y, double *z)
{
    *y = y0;
    *z = z0;
    // Any other mode, or a missing record, leaves the point as passed in; with a record, (y0, z0)
    // acts as an offset from the centroid or shear centre.
    if (mode == 1 && DWQB_SUMMARY) {
        *y += DWQB_SUMMARY->v[1];
        *z += DWQB_SUMMARY->v[2];
    } else if (mode == 2 && DWQB_SHEAR_CENTRE) {
        *y += DWQB_SHEAR_CENTRE->v[0];
        *z += DWQB_SHEAR_CENTRE->v[1];
    }
}

// The ordinate at s referred to the point (y, z).
double _Ordinate_About(const Dwqb_Line *w, double s, double y, double z)
{
    // Dereferences the result item unchecked, so callers must make sure the wall has one.
    const double *v = w->result->v;
    double Py, Pz;
    Dwqb_Line_Point(s, 0.0, &w->geo, &Py, &Pz);
    return Dwqb_Wall_Warping(w, s) + (v[DWQB_IV_POLE_Z] - Pz) * y + (Py - v[DWQB_IV_POLE_Y]) * z;
}

} // namespace

// Works in closed form for the swept term and by quadrature for the cell flow. The result still
// refers to the stored pole; _Ordinate_About shifts it to another point.
double Dwqb_Wall_Warping(const Dwqb_Line *w, double s)
{
    const Dwqb_Line_Geometry &g = w->geo;
    const double *v = w->result->v;
    double Py, Pz;
    Dwqb_Line_Point(s, 0.0, &g, &Py, &Pz);
    double swept;
    // Along a straight line y dz - z dy is constant, so the term grows linearly with s: from (1,
    // 0) to (1, 2) it is 1 at s = 0 and 2 at s = 1.
    if (g.rho == 0.0)
        swept = (s + 1.0) / 2.0 * (g.y_a * g.z_e - g.y_e * g.z_a);
    else
        swept = (g.y_a - Py) * g.z_c + (Pz - g.z_a) * g.y_c - g.rho * g.rho * g.h * (s + 1.0);
    double omega = v[50] + swept;
    double psi = v[73];
    if (psi != 0.0) {
        // psi int dx/t from the start to s; t_m, dt are half thicknesses.
        double sum = 0.0;
        for (int k = 0; k < 5; ++k) {
            // Maps the abscissa from [0, 1] to [-1, s], the stretch already passed.
            double half_t = g.t_m + g.dt * (-1.0 + X[k] * (s + 1.0));
            if (half_t != 0.0)
                sum += W4[k] / half_t;
        }
        omega -= psi * g.L * (s + 1.0) / 2.0 * sum;
    }
    return omega;
}

void Dwqb_Wall_Warping_Values(double *out, const Dwqb_Line *w, int mode, double s, double y0, double z0,
                              int normalise)
{
    const double *v = w->result->v;
    // The meaning follows the stage of the warping pass: static moments until
    // _Warping_Pass_Part_End scales these six values, unit flows afterwards.
    double flow = Dwqb_Wall_Interpolate(v + DWQB_IV_W_FLOW + 2, v[DWQB_IV_W_FLOW], v[DWQB_IV_W_FLOW + 1], s);
    double t = ((1.0 - s) * w->input[DWQB_IN_T_A] + (1.0 + s) * w->input[DWQB_IN_T_E]) / 2.0;
    double inv_t = t != 0.0 ? 1.0 / t : 0.0;
    for (int k = 0; k < 5; ++k)
        out[k] = 0.0;
    out[4] = inv_t;
    if (!normalise) {
        double y, z;
        _Reference_Point(mode, y0, z0, &y, &z);
        out[0] = _Ordinate_About(w, s, y, z);
        out[1] = y;
        out[2] = z;
        out[3] = flow;
        return;
    }
    // Normalising ignores mode, y0 and z0. Without a positive Iw only out[3] and out[4] are
    // filled.
    if (DWQB_SHEAR_CENTRE && DWQB_SHEAR_CENTRE->v[4] > 0.0) {
        double y = DWQB_SHEAR_CENTRE->v[0], z = DWQB_SHEAR_CENTRE->v[1];
        out[0] = _Ordinate_About(w, s, y, z) / DWQB_SHEAR_CENTRE->v[4];
        out[1] = y;
        out[2] = z;
    }
    out[3] = flow * inv_t;
}

void _Sectorial_Moment_Integrand(double *out, const Dwqb_Sectorial_Context *c, double s)
{
    const Dwqb_Line *w = c->wall;
    const Dwqb_Line_Geometry &g = w->geo;
    // Squeezes the full range of s onto the first part of the wall: lambda = 0.5 turns -1..1 into
    // -1..0.
    double sigma = (s + 1.0) * c->lambda - 1.0;
    double y, z;
    _Reference_Point(c->mode, c->y0, c->z0, &y, &z);
    // (t_m + dt sigma) is the half thickness: 2 (..) L lambda / 2 per unit s.
    *out = (g.t_m + g.dt * sigma) * g.L * 2.0 * c->lambda * _Ordinate_About(w, sigma, y, z);
}

void _Wall_Warping_Integrands(double *out, const Dwqb_Line *w, int k, double s)
{
    double val[5];
    // Mode 2 with a zero offset returns the shear centre itself in val[1] and val[2], which serves
    // below as the moment's reference point.
    Dwqb_Wall_Warping_Values(val, w, 2, s, 0.0, 0.0, 0);
    const Dwqb_Line_Geometry &g = w->geo;
    double q = val[3], inv_t = val[4];
    double Ty, Tz, Py, Pz;
    Dwqb_Line_Tangent(s, 0.0, &g, &Ty, &Tz);
    double n = std::hypot(Ty, Tz);
    if (n > 0.0) {
        Ty /= n;
        Tz /= n;
    }
    Dwqb_Line_Point(s, 0.0, &g, &Py, &Pz);
    double yM = val[1], zM = val[2];
    double all[5] = {q * g.L * inv_t, ((Py - yM) * Tz - (Pz - zM) * Ty) * q * g.L, Ty * q * g.L, Tz * q * g.L,
                     q * q * g.L * inv_t};
    if (k == 2)
        all[1] = 0.0;
    // Only k values are written, so out needs room for no more than k.
    for (int j = 0; j < k && j < 5; ++j)
        out[j] = all[j];
}
