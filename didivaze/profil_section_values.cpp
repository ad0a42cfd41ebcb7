// profil_section_values.cpp - section values from formulas (see
// profil_section_values.h).
#include "didivaze/profil_section_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// Computes areas, centroids, second moments, section moduli and torsion values straight from
// dimensions. One entry point takes a part type and writes a flat array of 17 values; the other
// takes a shape class and fills the groups of a structure that its flags ask for. Open shapes are
// laid out as rectangles, summed about their centroid and, for the angle and the Z, turned into
// principal axes, while torsion comes from separate formulas. Section moduli carry the sign of
// their fibre distance. Nothing is kept between calls, and dimension arrays are read by fixed
// index, so they must be long enough for their type or class.
constexpr double PI = 3.14159265358979323846;

// A rectangular plate of the plate model: centre (y, z), extents dy x dz.
struct Plate {
    // The corner lists use the same type with both extents 0; there just y and z are read.
    double y, z, dy, dz;
};

struct Plate_Sums {
    double A, y_s, z_s, I_y, I_z, I_yz; // moments about the centroid
};

// Sums first about the origin of the plate model, then moves to the centroid by the parallel axis
// theorem. A tee with h = b = 10 and s = t = 1 has areas 10 at z = -4.5 and 9 at z = 0.5: z_s =
// -40.5 / 19 = -2.13 and I_y = 266.33 - 86.33 = 180.0.
Plate_Sums _Sum_Plates(const std::vector<Plate> &plates)
{
    Plate_Sums s{0, 0, 0, 0, 0, 0};
    double Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (const Plate &p : plates) {
        const double a = p.dy * p.dz;
        s.A += a;
        Sy += a * p.y;
        Sz += a * p.z;
        Iyy += a * p.dz * p.dz / 12.0 + a * p.z * p.z;
        Izz += a * p.dy * p.dy / 12.0 + a * p.y * p.y;
        // The plates lie parallel to the axes, so they have no product moment of their own and
        // just the offset term remains.
        Iyz += a * p.y * p.z;
    }
    // With no area the centroid stays at 0, which avoids the division.
    if (s.A != 0.0) {
        s.y_s = Sy / s.A;
        s.z_s = Sz / s.A;
    }
    s.I_y = Iyy - s.A * s.z_s * s.z_s;
    s.I_z = Izz - s.A * s.y_s * s.y_s;
    s.I_yz = Iyz - s.A * s.y_s * s.z_s;
    return s;
}

// The result has the sign of e, so a fibre on the negative side gives a negative modulus. A
// distance of 0 gives 0 instead of a division by zero.
double _Ratio(double I, double e)
{
    return e != 0.0 ? I / e : 0.0;
}

// Torsion constant of an open rolled section with the fillet bulge
// alpha D^4 (the root radius taken as 0).
double _Open_Torsion(int cls, double h, double b, double s, double t)
{
    const double lo = std::min(s, t), hi = std::max(s, t);
    double alpha, D;
    // D is the diameter of the circle inscribed where web and flange meet. Classes 1 and 2 have
    // the web meeting the middle of a flange, the others a corner. For s = t = 10 the first form
    // gives (25 + 100) / 10 = 12.5, the second 2 (20 - 14.14) = 11.72.
    if (cls == 1 || cls == 2) {
        alpha = hi > 0.0 ? 0.145 * lo / hi : 0.0;
        D = t != 0.0 ? (s * s / 4.0 + t * t) / t : 0.0;
    } else {
        alpha = hi > 0.0 ? 0.076 * lo / hi : 0.0;
        D = 2.0 * (s + t - std::sqrt(std::max(2.0 * s * t, 0.0)));
    }
    const double D4 = D * D * D * D;
    const double t3 = t * t * t, s3 = s * s * s;
    switch (cls) {
    case 1:
        return 2 * alpha * D4 + (2 * (b - 0.63 * t) * t3 + (h - 2 * t) * s3) / 3.0;
    case 2:
        return alpha * D4 + ((h - t - 0.315 * s) * s3 + (b - 0.63 * t) * t3) / 3.0;
    case 3:
        return 2 * alpha * D4 + (2 * (b - 0.315 * t) * t3 + (h - 2 * t) * s3) / 3.0;
    case 5:
        return alpha * D4 + ((h - t - 0.315 * s) * s3 + (b - 0.315 * t) * t3) / 3.0;
    default: // 6
        return 2 * alpha * D4 + (2 * ((b + s) / 2.0 - 0.315 * t) * t3 + (h - 2 * t) * s3) / 3.0;
    }
}

// Fillet term alpha D^4 of a flange of thickness t_k on a web s (0 for t_k = 0).
double _Flange_Bulge(double s, double t_k)
{
    // Returns before the division by t_k, so a section without one of its flanges can use the same
    // formula. D is that of a web meeting the middle of a flange.
    if (t_k == 0.0)
        return 0.0;
    const double lo = std::min(s, t_k), hi = std::max(s, t_k);
    const double alpha = 0.145 * lo / hi;
    const double D = (t_k * t_k + s * s / 4.0) / t_k;
    return alpha * D * D * D * D;
}

// Plate models of classes 1, 2, 3, 5, 6 and 13, and the corners of the
// angle and the Z (for the fibre distances in the principal axes).
bool _Plate_Model(int cls, const float *v, std::vector<Plate> &plates, std::vector<Plate> &corners)
{
    // The origin is the middle of the h by b box, not the centroid. The plates meet without
    // overlapping, so that no area is counted twice.
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    switch (cls) {
    case 1:
        plates = {{0, -(h - t) / 2, b, t}, {0, (h - t) / 2, b, t}, {0, 0, s, h - 2 * t}};
        return true;
    case 2:
        // The flange lies on the negative z side. The web, h - t long and centred at t / 2, runs
        // from -h / 2 + t to h / 2.
        plates = {{0, -(h - t) / 2, b, t}, {0, t / 2, s, h - t}};
        return true;
    case 3:
        plates = {{0, -(h - t) / 2, b, t}, {0, (h - t) / 2, b, t}, {(b - s) / 2, 0, s, h - 2 * t}};
        return true;
    case 5:
        // The upright takes the full height h, so the other leg is b - s long and its centre moves
        // to -s / 2.
        plates = {{(b - s) / 2, 0, s, h}, {-s / 2, (h - t) / 2, b - s, t}};
        corners = {{b / 2, -h / 2, 0, 0},     {b / 2, h / 2, 0, 0},         {-b / 2, h / 2, 0, 0},
                   {-b / 2, h / 2 - t, 0, 0}, {b / 2 - s, h / 2 - t, 0, 0}, {b / 2 - s, -h / 2, 0, 0}};
        return true;
    case 6: {
        // Length of one flange including the web thickness; the two overlap in y by s, so 2 f - s
        // = b. With b = 150 and s = 10, f = 80 and a flange runs from -5 to 75, or from -75 to 5.
        const double f = (b + s) / 2;
        plates = {{(f - s) / 2, -(h - t) / 2, f, t}, {-(f - s) / 2, (h - t) / 2, f, t}, {0, 0, s, h - 2 * t}};
        corners = {{b / 2, -h / 2, 0, 0},      {b / 2, -h / 2 + t, 0, 0},  {s / 2, -h / 2 + t, 0, 0},
                   {s / 2, h / 2, 0, 0},       {-b / 2, h / 2, 0, 0},      {-b / 2, h / 2 - t, 0, 0},
                   {-s / 2, h / 2 - t, 0, 0},  {-s / 2, -h / 2, 0, 0}};
        return true;
    }
    case 13: {
        // This class orders its values differently from the others and needs six of them, so the
        // b, s and t read above do not apply.
        const double t1 = v[1], t2 = v[2], web = v[3], b1 = v[4], b2 = v[5];
        // The web's centre shifts by half the difference of the flange thicknesses. For h = 200,
        // t1 = 20, t2 = 10 it is 170 long and centred at 5, from -80 to 90.
        plates = {{0, -(h - t1) / 2, b1, t1}, {0, (h - t2) / 2, b2, t2}, {0, (t1 - t2) / 2, web, h - t1 - t2}};
        return true;
    }
    default:
        return false;
    }
}

// Fills the section group for classes 1, 2, 3, 5 and 6. I_1 belongs to the axis nearest to y and
// is not necessarily the larger moment.
void _Principal_Values(int cls, const float *v, Dwqb_Given_Values *out)
{
    std::vector<Plate> plates, corners;
    _Plate_Model(cls, v, plates, corners);
    const Plate_Sums s = _Sum_Plates(plates);
    const double h = v[0], b = v[1];
    out->flags |= DWQB_GIVEN_SECTION;
    out->width = b;
    out->depth = h;
    out->A = s.A;
    out->y_s = s.y_s;
    out->z_s = s.z_s;
    double alpha = 0.0, I1 = s.I_y, I2 = s.I_z;
    bool rotated = false;
    // The other classes handled here are symmetric about an axis, so their product moment is 0 but
    // for rounding. The relative limit keeps such a remainder from turning the axes of an angle or
    // Z.
    if ((cls == 5 || cls == 6) && std::fabs(s.I_yz) > (std::fabs(s.I_y) + std::fabs(s.I_z)) * 1e-6) {
        const double twice = std::atan2(-2.0 * s.I_yz, s.I_y - s.I_z);
        alpha = twice / 2.0;
        const double mean = (s.I_y + s.I_z) / 2.0;
        // Half the difference of the principal moments, the radius of Mohr's circle; before any
        // exchange I1 is the larger one.
        const double radius = std::sqrt((s.I_y - s.I_z) * (s.I_y - s.I_z) + 4.0 * s.I_yz * s.I_yz) / 2.0;
        I1 = mean + radius;
        I2 = mean - radius;
        if (twice == PI || twice == -PI) {
            alpha += twice == PI ? -PI : PI;
            std::swap(I1, I2);
        }
        // Keeps the angle within 45 degrees either way. An angle of 60 degrees becomes -30, and
        // the moments change places because the axis that was first is now second.
        if (std::fabs(alpha) > PI / 4.0) {
            std::swap(I1, I2);
            alpha += alpha > 0.0 ? -PI / 2.0 : PI / 2.0;
        }
        rotated = alpha != 0.0;
    }
    double u_min, u_max, v_min, v_max;
    if (rotated) {
        // Infinite starting limits let the first corner set all four. This needs a filled corner
        // list, which the classes that can be rotated have.
        u_min = v_min = HUGE_VAL;
        u_max = v_max = -HUGE_VAL;
        const double sa = std::sin(alpha), ca = std::cos(alpha);
        for (const Plate &c : corners) {
            // Projects the corner, taken from the centroid, onto the turned axes; u is the
            // distance for I_2 and w the one for I_1. For a turned section the corners of the box
            // would give fibres that the outline does not reach.
            const double u = sa * (c.z - s.z_s) + ca * (c.y - s.y_s);
            const double w = ca * (c.z - s.z_s) + sa * (s.y_s - c.y);
            u_min = std::min(u_min, u);
            u_max = std::max(u_max, u);
            v_min = std::min(v_min, w);
            v_max = std::max(v_max, w);
        }
    } else {
        // Without rotation the outermost fibres lie on the box itself, so its half sizes less the
        // centroid are enough.
        u_min = -b / 2 - s.y_s;
        u_max = b / 2 - s.y_s;
        v_min = -h / 2 - s.z_s;
        v_max = h / 2 - s.z_s;
    }
    out->alpha = alpha;
    out->I_1 = I1;
    out->I_2 = I2;
    out->W_1_pos = _Ratio(I1, v_max);
    out->W_1_neg = _Ratio(I1, v_min);
    out->W_2_pos = _Ratio(I2, u_max);
    out->W_2_neg = _Ratio(I2, u_min);
}
} // namespace

double Profil_Rect_Torsion(double p, double q, double *I_T)
{
    if (I_T)
        *I_T = 0.0;
    // Written as negated comparisons so that a NaN side is rejected too; the constant is already 0
    // by then.
    if (!(p > 0.0) || !(q > 0.0))
        return 0.0;
    const double t = std::min(p, q), b = std::max(p, q);
    double S1 = 0.0, S2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        // For slender rectangles cosh can overflow to infinity; the second term then becomes 0,
        // which is its proper limit.
        const double x = n * (b * PI / 2.0) / t;
        const double n5 = double(n) * n * n * n * n;
        const double term1 = std::tanh(x) / n5;
        const double term2 = 1.0 / (double(n) * n * std::cosh(x));
        S1 += term1;
        S2 += term2;
        // The first sum settles last: at n = 9 its term is still 1.7e-5, at n = 11 it is 6.2e-6
        // and the loop ends.
        if (std::fabs(term1) < 0.00001 && term2 < 0.00001)
            break;
    }
    // 192 / pi^5 and 8 / pi^2
    const double it = (1.0 - 0.6274106194662502 * (t / b) * S1) * t * t * t * b / 3.0;
    if (I_T)
        *I_T = it;
    return (it / t) / (1.0 - 0.8105694691387022 * S2);
}

// Answers 0 on each path, so the result does not tell success from failure. All n values are
// written unless values is null or n is below 1.
int Profil_Part_Section_Values(int type, const float *d, double *values, int n)
{
    if (!values || n < 1)
        return 0;
    double out[17] = {};
    if (!d) {
        for (int i = 0; i < n; ++i)
            values[i] = 0.0;
        return 0;
    }
    double A = 0, W_T = 0, I_y = 0, I_z = 0, I_T = 0, e_b = 0, e_t = 0, e_r = 0, e_l = 0;
    double A_vz = 0, A_vy = 0, z_s = 0, width = 0, height = 0;
    switch (type) {
    case 1: {
        // The cast makes the product a double one; without it two floats would be multiplied and
        // rounded in single precision.
        A = double(d[0]) * d[1];
        I_y = double(d[1]) * d[1] * A / 12.0;
        I_z = double(d[0]) * d[0] * A / 12.0;
        W_T = Profil_Rect_Torsion(d[0], d[1], &I_T);
        width = d[0];
        height = d[1];
        // z_s is measured from the top edge, while the e distances are measured from the centroid,
        // positive downwards. A section 30 wide and 50 high has z_s = 25, e_b = 25, e_t = -25, I_y
        // = 312500 and a bottom modulus of 12500.
        z_s = height / 2;
        e_b = height / 2;
        e_t = -height / 2;
        e_r = width / 2;
        e_l = -width / 2;
        A_vz = A_vy = 2.0 * A / 3.0;
        break;
    }
    case 2: {
        // Flange d[0] wide and d[3] thick on top, web d[1] deep and d[2] wide below. With d =
        // {100, 40, 30, 20} the areas are 2000 and 1200, and z_s = (2000 * 10 + 1200 * 40) / 3200
        // = 21.25.
        const double A1 = double(d[0]) * d[3], A2 = double(d[1]) * d[2];
        A = A1 + A2;
        z_s = A != 0.0 ? (A1 * d[3] / 2 + A2 * (d[3] + d[1] / 2.0)) / A : 0.0;
        I_y = A1 * ((z_s - d[3] / 2.0) * (z_s - d[3] / 2.0) + double(d[3]) * d[3] / 12.0) +
              A2 * ((z_s - d[3] - d[1] / 2.0) * (z_s - d[3] - d[1] / 2.0) + double(d[1]) * d[1] / 12.0);
        I_z = (A1 * d[0] * d[0] + A2 * d[2] * d[2]) / 12.0;
        W_T = Profil_Rect_Torsion(double(d[1]) + d[3], d[0], &I_T);
        height = double(d[1]) + d[3];
        width = std::max(d[0], d[2]);
        e_b = height - z_s;
        e_t = -z_s;
        e_r = width / 2;
        e_l = -width / 2;
        // R: distance of the centroid from the free end of the web.
        const double R = A != 0.0 ? (d[1] * A2 + (2.0 * d[1] + d[3]) * A1) / (2.0 * A) : 0.0;
        // Shear area at the centroid axis: the web below it has the first moment width * R^2 / 2,
        // and I_y * width over that leaves 2 I_y / R^2. This presumes that the axis lies in the
        // web.
        A_vz = R != 0.0 ? 2.0 * I_y / (R * R) : 0.0;
        A_vy = 2.0 * A / 3.0;
        break;
    }
    case 3: {
        // Counted from the top: flange d[4] by d[5], web d[2] by d[3], flange d[0] by d[1], the
        // height given first in each pair.
        const double A1 = double(d[4]) * d[5], A2 = double(d[2]) * d[3], A3 = double(d[0]) * d[1];
        A = A1 + A2 + A3;
        const double z1 = d[4] / 2.0, z2 = d[4] + d[2] / 2.0, z3 = double(d[4]) + d[2] + d[0] / 2.0;
        z_s = A != 0.0 ? (A1 * z1 + A2 * z2 + A3 * z3) / A : 0.0;
        I_y = A1 * ((z_s - z1) * (z_s - z1) + double(d[4]) * d[4] / 12.0) +
              A2 * ((z_s - z2) * (z_s - z2) + double(d[2]) * d[2] / 12.0) +
              A3 * ((z_s - z3) * (z_s - z3) + double(d[0]) * d[0] / 12.0);
        I_z = (A3 * d[1] * d[1] + A2 * d[3] * d[3] + A1 * d[5] * d[5]) / 12.0;
        height = double(d[0]) + d[2] + d[4];
        width = std::max({d[1], d[3], d[5]});
        W_T = Profil_Rect_Torsion(d[3], height, &I_T);
        // z runs down from the top edge: the bottom fibre lies at height - z_s
        // (positive), the top fibre at -z_s, as for the rectangle and the tee.
        e_b = height - z_s;
        e_t = -z_s;
        e_r = width / 2;
        e_l = -width / 2;
        // R is the centroid's distance from the top of the web, equal to z_s - d[4]. The
        // denominator is twice the first moment of the part above the axis divided by the web
        // width, which is written as A2 / d[2].
        const double R = A != 0.0 ? (d[2] * A2 - d[4] * A1 + (2.0 * d[2] + d[0]) * A3) / (2.0 * A) : 0.0;
        const double denominator = R * R + (A2 != 0.0 ? (A1 / A2) * d[2] * (2.0 * R + d[4]) : 0.0);
        A_vz = denominator != 0.0 ? 2.0 * I_y / denominator : 0.0;
        A_vy = 2.0 * A / 3.0;
        break;
    }
    case 4: {
        const double r = d[0] / 2.0, r_i = d[1] / 2.0;
        I_y = I_z = (r * r * r * r - r_i * r_i * r_i * r_i) * 0.7853981633974483;
        // For a circular section the polar moment is the torsion constant, twice the bending one;
        // dividing by the outer radius gives the modulus.
        I_T = 2.0 * I_y;
        A = (r * r - r_i * r_i) * PI;
        W_T = r != 0.0 ? I_T / r : 0.0;
        e_b = e_r = r;
        e_t = e_l = -r;
        // EN 1993-1-1, 6.2.6(3): solid bar 3/4 A (shear stress distribution),
        // thin ring 2 A / pi, taken as 1/2 A.
        A_vz = A_vy = d[1] <= 0.0f ? 0.75 * A : 0.5 * A;
        z_s = r;
        width = height = d[0];
        break;
    }
    case 99: {
        // Ready-made values are rescaled by 100 per length dimension: 1e4 for the area, 1e8 for
        // second moments, 100 for lengths.
        A = d[0] * 10000.0;
        I_y = d[1] * 1e8;
        I_z = d[2] * 1e8;
        I_T = d[3] * 1e8;
        width = d[4] * 100.0;
        height = d[5] * 100.0;
        z_s = height / 2;
        A_vz = A_vy = 2.0 * A / 3.0;
        // Recovers the fibre distance from a given modulus, so that the division further down
        // returns that modulus. I_y = 1e4 with d[9] = 0.001 gives 10, and 1e4 / 10 = 1000 is d[9]
        // times 1e6. The absolute value fixes the sign by side, whatever sign was given; a modulus
        // of 0 falls back to half the height.
        e_b = d[9] != 0.0f ? std::fabs(I_y * 1e-6 / d[9]) : height / 2;
        e_t = d[10] != 0.0f ? -std::fabs(I_y * 1e-6 / d[10]) : -height / 2;
        e_r = d[11] != 0.0f ? std::fabs(I_z * 1e-6 / d[11]) : width / 2;
        e_l = d[12] != 0.0f ? -std::fabs(I_z * 1e-6 / d[12]) : -width / 2;
        break;
    }
    default: {
        // Other types get four values, with d[3] placed before d[2], and skip the common output
        // below.
        const double other[4] = {d[0] * 10000.0, 0.0, d[3] * 1e6, d[2] * 1e6};
        for (int i = 0; i < n; ++i)
            values[i] = i < 4 ? other[i] : 0.0;
        return 0;
    }
    }
    out[0] = A;
    out[1] = W_T;
    out[2] = _Ratio(I_y, e_b);
    out[3] = _Ratio(I_y, e_t);
    out[4] = _Ratio(I_z, e_r);
    out[5] = _Ratio(I_z, e_l);
    out[6] = A_vz;
    out[7] = A_vy;
    out[8] = I_y;
    out[9] = I_z;
    out[10] = I_T;
    out[11] = 0.0;
    out[12] = z_s;
    // The y limits that follow are centred on the section, while the z limits run from 0 at the
    // top edge to the height, matching how z_s is measured.
    out[13] = -width / 2;
    out[14] = width / 2;
    out[15] = 0.0;
    out[16] = height;
    for (int i = 0; i < n; ++i)
        values[i] = i < 17 ? out[i] : 0.0;
    return 0;
}

int Profil_Shape_Section_Values(int shape_class, const float *v, int flags, Dwqb_Given_Values *out)
{
    if (!out)
        return 0;
    // Cleared first, so a null v or an unknown class leaves zeros and no flags. The flags set
    // later tell which groups were filled; the answer 1 just says that the class is known.
    std::memset(out, 0, sizeof *out);
    if (!v)
        return 0;
    const int cls = shape_class;
    // Read before the class is looked at, so v must hold four values even for a class that uses
    // fewer.
    const double h = v[0], b = v[1], s = v[2], t = v[3];
    switch (cls) {
    case 1: case 2: case 3: case 5: case 6:
        if (flags & DWQB_GIVEN_SECTION)
            _Principal_Values(cls, v, out);
        if (flags & DWQB_GIVEN_TORSION) {
            out->flags |= DWQB_GIVEN_TORSION;
            out->I_T = _Open_Torsion(cls, h, b, s, t);
        }
        return 1;
    case 4: {
        if (flags & DWQB_GIVEN_SECTION) {
            // Computed in single precision, as the tables of hollow sections.
            const float hf = v[0], bf = v[1], hi = v[0] - 2 * v[3], bi = v[1] - 2 * v[2];
            const float A = bf * hf - bi * hi;
            const float Iy = (hf * hf * (bf * hf) - hi * hi * (bi * hi)) / 12.0f;
            const float Iz = (bf * bf * (bf * hf) - bi * bi * (bi * hi)) / 12.0f;
            out->flags |= DWQB_GIVEN_SECTION;
            out->width = b;
            out->depth = h;
            out->A = A;
            out->I_1 = Iy;
            out->I_2 = Iz;
            out->W_1_pos = hf != 0.0f ? Iy / (hf / 2.0f) : 0.0f;
            out->W_1_neg = -out->W_1_pos;
            out->W_2_pos = bf != 0.0f ? Iz / (bf / 2.0f) : 0.0f;
            out->W_2_neg = -out->W_2_pos;
        }
        if (flags & DWQB_GIVEN_TORSION) {
            // Bredt: 4 A_m^2 / sum(l / t) of the wall centre lines.
            out->flags |= DWQB_GIVEN_TORSION;
            const double den = t * (h - t) + s * (b - s);
            const double Am = (h - t) * (b - s);
            // The sum of l / t is cleared of fractions by s t, which puts the thicknesses in the
            // numerator. The same box has Am = 95 * 45 = 4275 and a denominator of 700, giving
            // about 1.305e6.
            out->I_T = den != 0.0 ? 2.0 * s * t * Am * Am / den : 0.0;
        }
        return 1;
    }
    case 7: {
        // Squared outer and inner radii, with h the diameter and s the wall. For h = 10 and s = 1
        // they are 25 and 16: A = 28.27, I = 28.27 * 41 / 4 = 289.8 and the torsion constant is
        // twice that, 579.6.
        const double ro2 = h * h / 4.0, ri2 = (h - 2 * s) * (h - 2 * s) / 4.0;
        if (flags & DWQB_GIVEN_SECTION) {
            out->flags |= DWQB_GIVEN_SECTION;
            out->width = out->depth = h;
            out->A = (ro2 - ri2) * PI;
            out->I_1 = out->I_2 = out->A * (ro2 + ri2) / 4.0;
            out->W_1_pos = out->W_2_pos = h != 0.0 ? 2.0 * out->I_1 / h : 0.0;
            out->W_1_neg = out->W_2_neg = -out->W_1_pos;
        }
        if (flags & DWQB_GIVEN_TORSION) {
            out->flags |= DWQB_GIVEN_TORSION;
            out->I_T = (ro2 * ro2 - ri2 * ri2) * PI / 2.0;
        }
        return 1;
    }
    case 13: {
        const double t1 = v[1], t2 = v[2], web = v[3], b1 = v[4], b2 = v[5];
        if (flags & DWQB_GIVEN_SECTION) {
            std::vector<Plate> plates, corners;
            _Plate_Model(13, v, plates, corners);
            const Plate_Sums p = _Sum_Plates(plates);
            const double width = std::max(b1, b2);
            out->flags |= DWQB_GIVEN_SECTION;
            out->width = width;
            out->depth = h;
            out->A = p.A;
            out->y_s = p.y_s;
            out->z_s = p.z_s;
            // Both flanges and the web are centred on y = 0, so the product moment is 0 and the
            // plate axes are already the principal ones. The moduli about the other axis can
            // therefore use half the wider flange on either side.
            out->I_1 = p.I_y;
            out->I_2 = p.I_z;
            out->W_1_pos = _Ratio(p.I_y, h / 2 - p.z_s);
            out->W_1_neg = _Ratio(p.I_y, -h / 2 - p.z_s);
            out->W_2_pos = _Ratio(p.I_z, width / 2);
            out->W_2_neg = -out->W_2_pos;
        }
        if (flags & DWQB_GIVEN_TORSION) {
            out->flags |= DWQB_GIVEN_TORSION;
            // One junction term per flange plus the three rectangles. Each flange loses 0.63 of
            // its thickness for two free ends, while the web ends at flanges and keeps its full
            // clear height. A flange of thickness 0 adds nothing.
            out->I_T = _Flange_Bulge(web, t1) + _Flange_Bulge(web, t2) +
                       (web * web * web * (h - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 +
                        (b2 - 0.63 * t2) * t2 * t2 * t2) / 3.0;
        }
        return 1;
    }
    default:
        return 0;
    }
}
