// dwqb_wall_values.cpp - values along one wall: centre-line point, area sums
// from the start node, unit shear values, their sampling and the walk of the
// centre line.
#include "didivaze/dwqb_wall_values.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_wall_utils.h"

namespace {

// The four quotients of the arc sums of the half angle x, with their series
// below 1e-6 rad: sin x / x, sin 2x / 2x, (sin x / x - cos x) / x and
// (sin 2x / 2x - cos 2x) / 2x.
void _Arc_Quotients(double x, double q[4])
{
    if (std::fabs(x) < 1e-6) {
        double x2 = x * x;
        q[0] = 1.0 - x2 / 6.0;
        q[1] = 1.0 - 2.0 * x2 / 3.0;
        q[2] = x / 3.0 * (1.0 - x2 / 10.0);
        q[3] = 2.0 * x / 3.0 * (1.0 - 2.0 * x2 / 5.0);
        return;
    }
    q[0] = std::sin(x) / x;
    q[1] = std::sin(2.0 * x) / (2.0 * x);
    q[2] = (q[0] - std::cos(x)) / x;
    q[3] = (q[1] - std::cos(2.0 * x)) / (2.0 * x);
}

// Local chord coordinates (a along the chord, b along its left normal)
// turned into the section plane.
void _Turn(const Dwqb_Line_Geometry &g, double a, double b, double *y, double *z)
{
    *y = a * g.cos_a - b * g.sin_a;
    *z = a * g.sin_a + b * g.cos_a;
}

} // namespace

void Dwqb_Line_Centre_Point(const Dwqb_Line_Geometry *geo, double s, double *y, double *z)
{
    Dwqb_Line_Point(s, 0.0, geo, y, z);
}

void Dwqb_Wall_Sums(const Dwqb_Line *wall, double s, double *A, double *Sy, double *Sz, double *Iyy, double *Izz,
                    double *Iyz)
{
    // m0 = integral of dA, f = integral of (y, z) dA, j = integrals of y2,
    // z2, yz dA.
    double m0 = 0.0, fy = 0.0, fz = 0.0, jyy = 0.0, jzz = 0.0, jyz = 0.0;
    if (wall) {
        const Dwqb_Line_Geometry &g = wall->geo;
        // Full thickness t(u) = 2 (t_m + dt u) (the record holds halves).
        if (g.m > 0) {
            // Arc: phi = u h; about the middle angle mu of the swept range
            // phi = mu + theta, theta in [-x, x], the point is
            // C + R (cos theta D + sin theta P) with D = (sin mu, cos mu) and
            // P = (cos mu, -sin mu) in chord coordinates; dA = t |R| dtheta,
            // and the orientation of h and R cancels to the factor R.
            double x = (s + 1.0) / 2.0 * g.h;
            double mu = -g.h + x;
            double t0 = 2.0 * (g.t_m + g.dt * (s - 1.0) / 2.0);
            double t1 = g.h != 0.0 ? 2.0 * g.dt / g.h : 0.0;
            double q[4];
            _Arc_Quotients(x, q);
            double R = g.rho;
            double Dy, Dz, Py, Pz;
            _Turn(g, std::sin(mu), std::cos(mu), &Dy, &Dz);
            _Turn(g, std::cos(mu), -std::sin(mu), &Py, &Pz);
            m0 = R * 2.0 * x * t0;
            // Integrals of cos theta, sin theta, cos2, sin2, sin cos times
            // the thickness over [-x, x].
            double c1 = t0 * 2.0 * x * q[0];
            double s1 = t1 * 2.0 * x * x * q[2];
            double cc = t0 * x * (1.0 + q[1]);
            double ss = t0 * x * (1.0 - q[1]);
            double sc = t1 * x * x * q[3];
            double Fy = R * R * (Dy * c1 + Py * s1);
            double Fz = R * R * (Dz * c1 + Pz * s1);
            double R3 = R * R * R;
            double Gyy = R3 * (Dy * Dy * cc + Py * Py * ss + 2.0 * Dy * Py * sc);
            double Gzz = R3 * (Dz * Dz * cc + Pz * Pz * ss + 2.0 * Dz * Pz * sc);
            double Gyz = R3 * (Dy * Dz * cc + Py * Pz * ss + (Dy * Pz + Py * Dz) * sc);
            double yc = g.y_c, zc = g.z_c;
            fy = yc * m0 + Fy;
            fz = zc * m0 + Fz;
            jyy = yc * yc * m0 + 2.0 * yc * Fy + Gyy;
            jzz = zc * zc * m0 + 2.0 * zc * Fz + Gzz;
            jyz = yc * zc * m0 + yc * Fz + zc * Fy + Gyz;
        } else {
            // Straight: point P_a + lambda d, lambda from 0 to (s + 1)/2,
            // dA = t(lambda) L dlambda with t = t_a + (t_e - t_a) lambda.
            double l = (s + 1.0) / 2.0;
            double t_a = 2.0 * (g.t_m - g.dt), dt = 4.0 * g.dt;
            double M[3];
            for (int k = 0; k < 3; ++k)
                M[k] = g.L * (t_a * std::pow(l, k + 1) / (k + 1) + dt * std::pow(l, k + 2) / (k + 2));
            double dy = g.y_e - g.y_a, dz = g.z_e - g.z_a;
            m0 = M[0];
            fy = g.y_a * M[0] + dy * M[1];
            fz = g.z_a * M[0] + dz * M[1];
            jyy = g.y_a * g.y_a * M[0] + 2.0 * g.y_a * dy * M[1] + dy * dy * M[2];
            jzz = g.z_a * g.z_a * M[0] + 2.0 * g.z_a * dz * M[1] + dz * dz * M[2];
            jyz = g.y_a * g.z_a * M[0] + (g.y_a * dz + g.z_a * dy) * M[1] + dy * dz * M[2];
        }
    }
    if (A)
        *A = m0;
    if (Sy)
        *Sy = fy;
    if (Sz)
        *Sz = fz;
    if (Iyy)
        *Iyy = jyy;
    if (Izz)
        *Izz = jzz;
    if (Iyz)
        *Iyz = jyz;
}

int Dwqb_Unit_Shear_Values(const Dwqb_Line *wall, int rotate, double s, double angle, int per_thickness,
                           double *out)
{
    for (int k = 0; k < 5; ++k)
        out[k] = 0.0;
    if (!wall)
        return 1;
    const Dwqb_Result_Item *I = wall->result;
    if (I) {
        const double *v = I->v;
        out[0] = Dwqb_Wall_Interpolate(v + DWQB_IV_Q1 + 2, v[DWQB_IV_Q1], v[DWQB_IV_Q1 + 1], s);
        out[1] = Dwqb_Wall_Interpolate(v + DWQB_IV_Q2 + 2, v[DWQB_IV_Q2], v[DWQB_IV_Q2 + 1], s);
        out[2] = v[DWQB_IV_Q_CELL];
    }
    double t = ((1.0 - s) * wall->input[DWQB_IN_T_A] + (1.0 + s) * wall->input[DWQB_IN_T_E]) / 2.0;
    out[4] = t != 0.0 ? 1.0 / t : 0.0;
    if (rotate == 1 && DWQB_SUMMARY)
        angle += DWQB_SUMMARY->v[11];
    if (angle != 0.0) {
        double c = std::cos(angle), sn = std::sin(angle);
        double q1 = out[0], q2 = out[1];
        out[0] = q1 * c + q2 * sn;
        out[1] = q2 * c - q1 * sn;
    }
    // Open-wall torsion (Saint-Venant): the stress t T / IT across the face,
    // a flow of t2 T / IT per unit length of the wall.
    double IT = DWQB_WHOLE_ITEM ? DWQB_WHOLE_ITEM->v[DWQB_IV_IT_OPEN] + DWQB_WHOLE_ITEM->v[DWQB_IV_IT_CELLS] : 0.0;
    if (IT > 0.0)
        out[3] = t * t / IT;
    if (per_thickness)
        for (int k = 0; k < 4; ++k)
            out[k] *= out[4];
    return 1;
}

int Dwqb_Sample_Line(void *wall_ref, int type, void *record)
{
    (void)type;
    Dwqb_Sample_Record *r = static_cast<Dwqb_Sample_Record *>(record);
    if (!r || !r->minima || !r->maxima)
        return 1;
    const Dwqb_Line *wall = static_cast<const Dwqb_Line *>(wall_ref);
    if (!wall) {
        for (int k = 0; k < 5; ++k) {
            if (!r->filled)
                r->minima[k] = r->maxima[k] = 0.0;
            if (r->minima[k] > 0.0)
                r->minima[k] = 0.0;
            if (r->maxima[k] < 0.0)
                r->maxima[k] = 0.0;
        }
        return 1;
    }
    int c = r->points;
    for (int i = 0; i < c; ++i) {
        // One sample alone lies at the wall's middle.
        double s = c > 1 ? -1.0 + 2.0 * i / (c - 1) : 0.0;
        double out[5];
        Dwqb_Unit_Shear_Values(wall, r->rotate, s, r->angle, r->per_thickness, out);
        for (int k = 0; k < 5; ++k) {
            if (!r->filled) {
                r->minima[k] = r->maxima[k] = out[k];
            } else if (r->minima[k] > out[k]) {
                r->minima[k] = out[k];
            } else if (out[k] > r->maxima[k]) {
                r->maxima[k] = out[k];
            }
        }
        r->filled = 1;
    }
    return 1;
}

int Dwqb_Walk_Line_Geometry(const Dwqb_Line_Geometry *geo, int n,
                            int (*piece)(double y1, double z1, double y2, double z2, double s1, double s2, void *user),
                            void *user)
{
    if (!geo || !piece)
        return 0;
    if (n < 0)
        n = geo->m;
    if (n < 1)
        n = 1;
    double y1, z1;
    Dwqb_Line_Centre_Point(geo, -1.0, &y1, &z1);
    double s1 = -1.0;
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        double s2 = i == n ? 1.0 : -1.0 + 2.0 * i / n;
        double y2, z2;
        if (i == n) {
            y2 = geo->y_e;
            z2 = geo->z_e;
        } else {
            Dwqb_Line_Centre_Point(geo, s2, &y2, &z2);
        }
        result = piece(y1, z1, y2, z2, s1, s2, user);
        if (!result)
            return 0;
        y1 = y2;
        z1 = z2;
        s1 = s2;
    }
    return result;
}
