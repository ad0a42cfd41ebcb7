// strip_integrate_inline.h - the concrete resultant of the strip model as
// an inline routine, for the design scans that ask for it at every point
// (Strip_Integrate_Concrete is this routine out of line).
//
// Each strip is cut at the depths where the total strain takes the
// characteristic values of the law (0, eps_c2, eps_ct, eps_ct_limit); each
// piece then lies in one branch of the law and is integrated exactly: the
// plateau -fcd and the tension plateau fctd in closed form, the curved and
// straight branches by Gauss-Legendre rules (the 3-point rule is exact for
// the parabola with n = 2 in a trapezoid).
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/strip_laws.h"
#include "engine/strip_section.h"
#include "itools/gauss_legendre.h"

namespace strip_integrate_detail {

// The curve of a strip's segment between two cuts, chosen once per segment:
// the Sargin curve, or the parabola with its power (1 - eta)^n formed as
// Compute_Power forms it (0 for 1 - eta <= 0, x * x for n = 2, x for n = 1,
// else pow).
// The curve at temperature (CURVE_HOT, as Strip_Hot_Curve) and its
// descending branch (CURVE_FALLING: scale (r - eta) / (r - 1) with r =
// eps_cu / eps_c2 as the exponent, 1 at the peak and 0 at eps_cu).
enum Curve_Kind { CURVE_SARGIN, CURVE_SQUARE, CURVE_LINE, CURVE_POWER, CURVE_HOT, CURVE_FALLING };

template <Curve_Kind KIND>
inline double Curve_At(double scale, double exponent, double eta)
{
    if constexpr (KIND == CURVE_SARGIN) {
        return scale * eta * (exponent - eta) / (1.0 + (exponent - 2.0) * eta); // as Strip_Sargin_Curve
    } else if constexpr (KIND == CURVE_HOT) {
        return scale * 3.0 * eta / (2.0 + eta * eta * eta); // as Strip_Hot_Curve
    } else if constexpr (KIND == CURVE_FALLING) {
        return scale * (exponent - eta) / (exponent - 1.0);
    } else {
        double x = 1.0 - eta;
        double power = 0.0;
        if (x > 0.0) {
            if constexpr (KIND == CURVE_SQUARE)
                power = x * x;
            else if constexpr (KIND == CURVE_LINE)
                power = x;
            else
                power = std::pow(x, exponent);
        }
        return scale * (1.0 - power); // as Strip_Parabola_Curve
    }
}

template <Curve_Kind KIND, int POINTS>
inline void Gauss_Segment(const double *t, const double *w, double *n_sum, double *m_sum, double width_at_zero,
                        double width_slope, double y_from, double y_to, double strain_at_zero,
                        double strain_gradient, double stress_scale, double peak_strain, double exponent)
{
    double n = *n_sum;
    double m = *m_sum;
    double length = y_to - y_from;
    for (int i = 0; i < POINTS; ++i) {
        double y = y_from + length * t[i];
        double strain = strain_at_zero + strain_gradient * y;
        double stress = Curve_At<KIND>(-stress_scale, exponent, std::fabs(strain / peak_strain));
        double contribution = stress * length * (width_at_zero + width_slope * y) * w[i];
        n += contribution;
        m += y * contribution;
    }
    *n_sum = n;
    *m_sum = m;
}

template <Curve_Kind KIND>
inline void Gauss_Rule(bool five, double *n_sum, double *m_sum, double width_at_zero, double width_slope,
                       double y_from, double y_to, double strain_at_zero, double strain_gradient,
                       double stress_scale, double peak_strain, double exponent)
{
    if (five)
        Gauss_Segment<KIND, 5>(GAUSS5_T, GAUSS5_W, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to,
                             strain_at_zero, strain_gradient, stress_scale, peak_strain, exponent);
    else
        Gauss_Segment<KIND, 3>(GAUSS3_T, GAUSS3_W, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to,
                             strain_at_zero, strain_gradient, stress_scale, peak_strain, exponent);
}

// Inlined into the loop over a strip's segments: its twelve arguments cost
// more to pass than the rule's points to sum.
[[gnu::always_inline]] inline void Gauss_Strip(int law_type, double *n_sum, double *m_sum, double width_at_zero,
                                               double width_slope, double y_from, double y_to,
                                               double strain_at_zero, double strain_gradient, double stress_scale,
                                               double peak_strain, double exponent)
{
    bool five = law_type == 1 || law_type == STRIP_LAW_HOT || exponent > 2.5 ||
                std::fabs(width_slope) > 0.1 * width_at_zero;
    if (law_type == STRIP_LAW_HOT)
        Gauss_Rule<CURVE_HOT>(five, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to, strain_at_zero,
                              strain_gradient, stress_scale, peak_strain, exponent);
    else if (law_type == 1)
        Gauss_Rule<CURVE_SARGIN>(five, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to, strain_at_zero,
                                 strain_gradient, stress_scale, peak_strain, exponent);
    else if (exponent == 2.0)
        Gauss_Rule<CURVE_SQUARE>(five, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to, strain_at_zero,
                                 strain_gradient, stress_scale, peak_strain, exponent);
    else if (exponent == 1.0)
        Gauss_Rule<CURVE_LINE>(five, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to, strain_at_zero,
                               strain_gradient, stress_scale, peak_strain, exponent);
    else
        Gauss_Rule<CURVE_POWER>(five, n_sum, m_sum, width_at_zero, width_slope, y_from, y_to, strain_at_zero,
                                strain_gradient, stress_scale, peak_strain, exponent);
}

// Constant stress over depth a..b of a strip: stress times area and first
// moment about the top of the trapezoid w(y) = w0 + slope * y.
inline void Add_Constant(double stress, double w0, double slope, double a, double b, double *n, double *m)
{
    double area = w0 * (b - a) + slope * (b * b - a * a) / 2.0;
    double first = w0 * (b * b - a * a) / 2.0 + slope * (b * b * b - a * a * a) / 3.0;
    *n += stress * area;
    *m += stress * first;
}

} // namespace strip_integrate_detail

// As Strip_Integrate_Concrete (strip_integrate.h).
[[gnu::always_inline]] inline void Strip_Integrate_Concrete_Inline(const Strip_Concrete_Law *law, int strip_count,
                                                             const double *strip_top, const double *strip_bottom,
                                                             const double *width_slope,
                                                             const double *width_at_zero, double strain_1,
                                                             double strain_2, double y_1, double y_2,
                                                             double *n_out, double *m_out)
{
    using namespace strip_integrate_detail;
    *n_out = 0.0;
    *m_out = 0.0;
    if (y_2 <= 0.0)
        return;
    double t1 = strain_1 + law->pre_strain;
    double t2 = strain_2 + law->pre_strain;
    double n = 0.0;
    double m = 0.0;

    if (t1 == t2 || y_1 == y_2) {
        if (t1 != t2)
            return; // two strains at one depth: no strain plane
        double s = Strip_Concrete_Stress(law, strain_1);
        if (s != 0.0) {
            for (int i = 0; i < strip_count; ++i)
                Add_Constant(s, width_at_zero[i], width_slope[i], strip_top[i], strip_bottom[i], &n, &m);
        }
        *n_out = n;
        *m_out = m;
        return;
    }

    double g = (t2 - t1) / (y_2 - y_1); // gradient of the total strain
    double t0 = t1 - g * y_1;           // total strain at depth 0
    bool tension = law->eps_ct_limit > 1e-8;
    // The law at temperature falls from eps_c2 to 0 at eps_cu (EN 1992-1-2,
    // Figure 3.1) and carries nothing beyond.
    const bool hot = law->law_type == STRIP_LAW_HOT && law->eps_cu < law->eps_c2;
    double cuts[5];
    int cut_count = 0;
    cuts[cut_count++] = -t0 / g;                        // strain 0
    cuts[cut_count++] = (law->eps_c2 - t0) / g;         // start of the plateau
    if (hot)
        cuts[cut_count++] = (law->eps_cu - t0) / g;     // end of the descending branch
    if (tension) {
        cuts[cut_count++] = (law->eps_ct - t0) / g;       // top of the tension line
        cuts[cut_count++] = (law->eps_ct_limit - t0) / g; // end of the tension plateau
    }
    // Ascending, as std::sort leaves them; two cuts (no tension branch, the
    // common case) take one comparison instead of the sort's set-up.
    if (cut_count == 2) {
        if (cuts[1] < cuts[0])
            std::swap(cuts[0], cuts[1]);
    } else {
        std::sort(cuts, cuts + cut_count);
    }

    for (int i = 0; i < strip_count; ++i) {
        double a = strip_top[i];
        double b = strip_bottom[i];
        if (!(b > a))
            continue;
        double w0 = width_at_zero[i];
        double slope = width_slope[i];
        double from = a;
        for (int c = 0; c <= cut_count; ++c) {
            double to = c < cut_count ? cuts[c] : b;
            if (to <= from)
                continue;
            if (to > b)
                to = b;
            double mid = t0 + g * (from + to) / 2.0; // branch of the piece
            if (hot && mid <= law->eps_c2) {
                if (mid > law->eps_cu) {
                    const bool five_points = std::fabs(slope) > 0.1 * w0;
                    Gauss_Rule<CURVE_FALLING>(five_points, &n, &m, w0, slope, from, to, t0, g, law->fcd,
                                              law->eps_c2, law->eps_cu / law->eps_c2);
                }
            } else if (mid <= law->eps_c2) {
                Add_Constant(-law->fcd, w0, slope, from, to, &n, &m);
            } else if (mid < 0.0) {
                Gauss_Strip(law->law_type, &n, &m, w0, slope, from, to, t0, g, law->fcd, law->eps_c2, law->exponent);
            } else if (tension && mid < law->eps_ct) {
                Gauss_Strip(law->law_type, &n, &m, w0, slope, from, to, t0, g, -law->fctd, law->eps_ct, 1.0);
            } else if (tension && mid < law->eps_ct_limit) {
                Add_Constant(law->fctd, w0, slope, from, to, &n, &m);
            }
            from = to;
            if (from >= b)
                break;
        }
    }
    *n_out = n;
    *m_out = m;
}
