// stress_strain_plot.cpp - stress-strain lines as XY plots of the output
// list (contracts and block layout in stress_strain_plot.h).
#include "drawings/stress_strain_plot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "engine/strip_laws.h"
#include "itools/utilx_print.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_number_text.h"
#include "report/vev_text.h"

namespace {
const int POINTS = 101;  // sampled strains, index 50 is the origin
const int ORIGIN = 50;
const int SEGMENTS = 100;
const int X_CODE_STRESS_STRAIN = 512;
const int X_CODE_OTHER = 64;
const int CURVE_CODE = 60;

struct Curve {
    double strain[POINTS];
    double stress[POINTS];
};

// Samples the positive side (indices 50 ... 100) of `law` on the grid of
// step d: strain (i - 50) d, with the first of the break strains that a step
// passes (by more than 1 % of d) put in its place; the last strain is raised
// to `end` when below it. Returns the largest stress of that side.
double _Sample(Curve &c, double d, const double *breaks, int n_breaks, double end,
               const std::function<double(double)> &law)
{
    double t = 0.01 * d;
    double s = 0.0;
    double largest = 0.0;
    for (int i = ORIGIN; i < POINTS; ++i) {
        if (i == POINTS - 1 && s < end)
            s = end;
        c.strain[i] = s;
        c.stress[i] = law(s);
        largest = std::max(largest, c.stress[i]);
        double next = (i - ORIGIN + 1) * d;
        for (int k = 0; k < n_breaks; ++k) {
            if (s < breaks[k] - t && next > breaks[k] + t) {
                next = breaks[k];
                break;
            }
        }
        s = next;
    }
    return largest;
}

bool _Finite(const Curve &c)
{
    for (int i = 0; i < POINTS; ++i)
        if (!std::isfinite(c.strain[i]) || !std::isfinite(c.stress[i]))
            return false;
    return true;
}

double _Smallest(const Curve &c)
{
    double smallest = 0.0;
    for (int i = 0; i <= ORIGIN; ++i)
        smallest = std::min(smallest, c.stress[i]);
    return smallest;
}

// Parabola-rectangle law of EN 1992-1-1, 3.1.7 (1), Eq. (3.17) and (3.18):
// f (1 - (1 - s/eps_c2)^n) below eps_c2, f beyond.
double _Parabola_Rectangle(double s, double f, double eps_c2, double n)
{
    return s < eps_c2 ? Strip_Parabola_Curve(f, n, s / eps_c2) : f;
}

// Elastic, elliptic, plastic and falling branches of the steel at elevated
// temperature, EN 1992-1-2, Table 3.2a.
double _Hot_Steel(double s, double E, double f_p, double f, double eps_p, double eps_1,
                  double eps_t, double eps_u)
{
    if (s < eps_p)
        return E * s;
    if (s < eps_1) {
        double c = (f - f_p) * (f - f_p) / ((eps_1 - eps_p) * E - 2.0 * (f - f_p));
        double a2 = (eps_1 - eps_p) * (eps_1 - eps_p + c / E);
        double b2 = c * (eps_1 - eps_p) * E + c * c;
        double root = std::max(a2 - (eps_1 - s) * (eps_1 - s), 0.0);
        return f_p - c + std::sqrt(b2 / a2) * std::sqrt(root);
    }
    if (s <= eps_t)
        return f;
    if (s <= eps_u)
        return f * (eps_u - s) / (eps_u - eps_t);
    return 0.0;
}

// The block of one curve; `x_scale` turns the strains into the x values.
void _Write_Block(FILE *stream, const char *title_line, double size1, double size2,
                  double x_range, double x_scale, const Curve &c, int x_code,
                  const std::string &captions, double y_min, double y_max)
{
    Fprintf_Optional(stream, "#SHOWXYPLOT\n");
    if (title_line)
        Fprintf_Optional(stream, "0 1 0\n%s\n", title_line);
    else
        Fprintf_Optional(stream, "0 0 0\n");
    Fprintf_Optional(stream, "0 %.2lf %.2lf %.2lf\n", 2.0, size1, size2);
    Fprintf_Optional(stream, "%d %lf %lf\n", SEGMENTS, -x_range, x_range);
    for (int i = 0; i < SEGMENTS; ++i)
        Fprintf_Optional(stream, "-1 %lf -1 %lf\n", x_scale * c.strain[i], x_scale * c.strain[i + 1]);
    Fprintf_Optional(stream, "%d %d\n", x_code, 1);
    Fprintf_Optional(stream, "%s", captions.c_str());
    Fprintf_Optional(stream, "%d %d %lf %lf\n", CURVE_CODE, 1, y_min, y_max);
    Fprintf_Optional(stream, "0 0 0\n0\n");
    for (int i = 0; i < SEGMENTS; ++i)
        Fprintf_Optional(stream, "%lf %lf\n", c.stress[i], c.stress[i + 1]);
    VEV_setYPositionCM(stream, 1, -0.5);
}

std::string _Format(const char *format, double a, double b)
{
    char text[256];
    Vev_Format_Text(text, sizeof text, format, a, b);
    return text;
}

// The values of one law of Vev_Stress_Strain_Plot.
struct Law_Values {
    double f = 0.0;       // top stress, N/mm2
    double brk = 0.0;     // break strain, per mille
    double end = 0.0;     // end strain, per mille
    double E = 0.0;       // modulus (kinds 1 and 2), N/mm2
    double k = 0.0;       // plasticity number of the nonlinear law
    double n = 2.0;       // exponent of the parabola
    double slope = 0.0;   // hardening of the steel
    double shift = 0.0;   // strain shift, per mille
    double f_ct = 0.0;    // tension branch: strength
    double eps_cr = 0.0;  // and cracking strain, per mille
    int law = 0;          // service law 0 ... 3
};

Law_Values _Law(const Section_Model *m, int kind, int steel)
{
    Law_Values v;
    if (kind == STRESS_STRAIN_STEEL) {
        v.E = m->E_s[steel];
        v.f = m->f_yd[steel];
        v.brk = v.f / v.E * 1000.0;
        v.end = m->eps_uk[steel];
        // A law that ends where it yields (the glass-fibre bar breaks at
        // f_yd) has no top branch.
        v.slope = v.end > v.brk ? 1000.0 * (m->f_td[steel] - v.f) / (v.end - v.brk) : 0.0;
        return v;
    }
    if (kind == STRESS_STRAIN_ULTIMATE) {
        v.f = m->f_cd;
        v.brk = std::fabs(m->eps_c2);
        v.end = std::fabs(m->eps_cu2);
        v.n = m->n_c2;
        return v;
    }
    v.law = m->sls_law;
    v.E = m->E_cm;
    switch (v.law) {
    case 0:
        v.f = m->f_ck;
        v.brk = std::fabs(m->eps_c2);
        v.end = std::fabs(m->eps_cu2);
        v.n = m->n_c2;
        break;
    case 1:
        v.f = m->f_cm;
        v.brk = std::fabs(m->eps_c1);
        v.end = std::fabs(m->eps_cu1);
        // EN 1992-1-1, 3.1.5 (1): k = 1.05 E_cm |eps_c1| / f_cm.
        v.k = 1.05 * m->E_cm * v.brk / v.f * 0.001;
        break;
    case 2:
        v.f = m->f_ck;
        v.brk = std::fabs(m->eps_c3);
        v.end = std::fabs(m->eps_cu3);
        v.E = v.f / v.brk * 1000.0;
        break;
    default: // 3: the concrete modulus of the steel's modular ratio
        v.f = m->f_ck;
        v.end = std::fabs(m->eps_cu3);
        v.E = m->E_s[steel] / m->alpha_e[steel];
        v.brk = v.f / v.E * 1000.0;
        break;
    }
    if (m->creep_on && m->phi > 0.001) {
        v.brk *= 1.0 + m->phi;
        v.end *= 1.0 + m->phi;
        v.E /= 1.0 + m->phi;
    }
    if (m->creep_on && m->eps_cs < -0.001)
        v.shift = m->eps_cs;
    if (m->concrete_tension) {
        v.f_ct = m->f_ct_service;
        v.eps_cr = v.f_ct / v.E * 1000.0;
    }
    return v;
}

// Stress of the law at the strain s >= 0 (per mille), positive.
double _Stress(const Law_Values &v, int kind, double s)
{
    if (s > v.end + 0.001)
        return 0.0;
    // Steel: EN 1992-1-1, 3.2.7 (2) a), Figure 3.8, elastic up to f_yd, then
    // the inclined top branch to f_td at eps_uk.
    if (kind == STRESS_STRAIN_STEEL)
        return s < v.brk ? s * v.E * 0.001 : ((s - v.brk) * v.slope + v.E * v.brk) * 0.001;
    if (kind == STRESS_STRAIN_ULTIMATE || v.law == 0)
        return _Parabola_Rectangle(s, v.f, v.brk, v.n);
    if (v.law == 1) { // EN 1992-1-1, 3.1.5 (1), Eq. (3.14)
        double eta = s / v.brk;
        return v.f * (v.k * eta - eta * eta) / (1.0 + (v.k - 2.0) * eta);
    }
    // Laws 2 (bilinear, EN 1992-1-1, 3.1.7 (2), Figure 3.4) and 3: elastic
    // up to f.
    return std::min(s * v.E * 0.001, v.f);
}

// The concrete's tension side: zero, or the line from the shifted origin up
// to f_ct at the cracking strain and an immediate drop to 0.
void _Tension_Side(Curve &c, const Law_Values &v)
{
    int first = -1;
    if (v.eps_cr > 0.001) {
        for (int i = ORIGIN; i < POINTS; ++i) {
            if (c.stress[i] > 0.001) {
                first = i;
                break;
            }
        }
    }
    double crack = v.shift + v.eps_cr;
    for (int i = ORIGIN; i < POINTS; ++i) {
        if (first >= 0 && i == first) {
            c.strain[i] = crack;
            c.stress[i] = v.f_ct;
            continue;
        }
        if (first >= 0 && i == first + 1)
            c.strain[i] = crack + 0.01;
        else if (first >= 0 && i > first + 1 && c.strain[i] < crack)
            c.strain[i] = crack;
        c.stress[i] = 0.0;
    }
}
} // namespace

int Vev_Stress_Strain_Plot(FILE *stream, double size1, double size2, const Section_Model *mat,
                           int steel, int kind, double *largest, const char *title,
                           const char *label)
{
    if (!mat || kind < STRESS_STRAIN_ULTIMATE || kind > STRESS_STRAIN_STEEL || steel < 0 ||
        steel > 1)
        return 0;
    // 1. to 3. The law and the x range.
    double incoming = largest ? std::max(*largest, 0.0) : 0.0;
    Law_Values v = _Law(mat, kind, steel);
    double range = std::max(v.end, incoming);
    if (largest)
        *largest = range;
    if (!stream)
        return 0;
    Vev_End_Text(stream);

    // 4. and 5. The positive side on the grid.
    Curve c;
    double d = 0.02 * range;
    double t = 0.01 * d;
    const double breaks[2] = {v.brk, v.end};
    double top = _Sample(c, d, breaks, 2, v.end, [&](double s) { return _Stress(v, kind, s); });
    // 6. A law without stress, or with unusable values, writes nothing.
    if (!(top >= 0.001) || !std::isfinite(range))
        return 0;

    // 7. The point mirror into the negative strains.
    for (int j = ORIGIN; j >= 0; --j) {
        c.strain[j] = v.shift - c.strain[POINTS - 1 - j];
        c.stress[j] = 0.0 - c.stress[POINTS - 1 - j];
        if (c.strain[j] < -range - t) {
            c.strain[j] = -range;
            c.stress[j] = c.stress[j + 1];
        }
    }
    double smallest = _Smallest(c);

    // 8. The concrete's tension side.
    if (kind != STRESS_STRAIN_STEEL)
        _Tension_Side(c, v);
    if (!_Finite(c))
        return 0;

    // 9. The block.
    std::string title_line;
    if (title)
        title_line = std::string(" Spannungsdehnungslinie ") + title;
    std::string captions;
    double y_min, y_max;
    if (kind == STRESS_STRAIN_STEEL) {
        captions = label ? std::string("0 3 2\n ") + label + ":\n" : std::string("0 2 2\n");
        captions += _Format(" ╠ in N/mm²\n ¥ in ë\n max ¥ = %.2lf\n max ╠ = %.2lf\n", v.end, top);
        y_min = smallest;
        y_max = top;
    } else {
        captions = _Format("0 2 2\n ╠ in N/mm²\n ¥ in ë\n min ¥ = %.2lf\n min ╠ = %.2lf\n",
                           -v.end, smallest);
        y_min = std::min(smallest, -mat->f_cm);
        y_max = 0.0;
    }
    _Write_Block(stream, title ? title_line.c_str() : nullptr, size1, size2, range, 1.0, c,
                 X_CODE_STRESS_STRAIN, captions, y_min, y_max);
    return 1;
}

int Vev_Stress_Strain_Plot_Hot(FILE *stream, double size1, double size2, const double *law,
                               int kind, double, const char *title, int axis_flag)
{
    if (!stream || !law || kind < HOT_CONCRETE || kind > HOT_STEEL_BILINEAR)
        return 0;
    Vev_End_Text(stream);

    // 1. The values by kind.
    double E = law[HOT_LAW_MODULUS];
    double f = std::fabs(law[HOT_LAW_STRENGTH]);
    double eps_1 = std::fabs(law[HOT_LAW_EPS_1]);
    double eps_u = std::fabs(law[HOT_LAW_EPS_U]);
    double f_p = 0.0, offset = 0.0, shift = 0.0, eps_p = 0.0, eps_t = 0.0;
    if (kind == HOT_CONCRETE) {
        shift = law[HOT_LAW_SHIFT];
        eps_t = eps_1;
    } else if (kind == HOT_STEEL) {
        f_p = std::fabs(law[HOT_LAW_PROPORTIONAL]);
        offset = law[HOT_LAW_OFFSET];
        shift = law[HOT_LAW_SHIFT];
        eps_p = std::fabs(law[HOT_LAW_EPS_P]);
        eps_t = std::fabs(law[HOT_LAW_EPS_T]);
    }
    const double exponent = law[HOT_LAW_EXPONENT] > 0.0 ? law[HOT_LAW_EXPONENT] : 2.0;
    double d = 0.02 * eps_u;
    double t = 0.01 * d;

    // 2. and 3. The positive side.
    auto stress = [&](double s) -> double {
        switch (kind) {
        case HOT_CONCRETE: // EN 1992-1-2, 3.2.2.1, Table 3.1
            if (s < eps_1)
                return 3.0 * s * f / (eps_1 * (2.0 + std::pow(s / eps_1, 3.0)));
            return s <= eps_u ? f * (eps_u - s) / (eps_u - eps_1) : 0.0;
        case HOT_CONCRETE_PARABOLA:
            if (s < eps_1)
                return Strip_Parabola_Curve(f, exponent, s / eps_1);
            return s <= eps_u + t ? f : 0.0;
        case HOT_STEEL:
            return _Hot_Steel(s, E, f_p, f, eps_p, eps_1, eps_t, eps_u);
        default:
            if (s < eps_1)
                return E * s;
            return s <= eps_u + t ? f : 0.0;
        }
    };
    Curve c;
    const double breaks[4] = {eps_p, eps_1, eps_t, eps_u};
    double top = _Sample(c, d, breaks, 4, eps_u, stress);
    // 4. A curve without stress writes nothing.
    if (!(top >= 0.001))
        return 0;

    // 5. The compression side: the point mirror, or for the steel with a
    // compression offset the law of the reduced strengths.
    bool reduced = kind == HOT_STEEL && offset < 0.0;
    double f_p_r = std::max(f_p + offset, 0.0);
    double f_r = std::max(f + offset, f_p_r);
    double eps_p_r = f_p_r / E;
    for (int j = ORIGIN; j >= 0; --j) {
        double s = c.strain[POINTS - 1 - j];
        c.strain[j] = 0.0 - s;
        if (reduced)
            c.stress[j] = std::min(0.0 - _Hot_Steel(s, E, f_p_r, f_r, eps_p_r, eps_1, eps_t, eps_u), 0.0);
        else
            c.stress[j] = 0.0 - c.stress[POINTS - 1 - j];
    }
    double smallest = _Smallest(c);

    // 6. The shift; the concrete carries no tension.
    for (int i = 0; i < POINTS; ++i)
        c.strain[i] += shift;
    if (kind == HOT_CONCRETE || kind == HOT_CONCRETE_PARABOLA) {
        for (int i = ORIGIN; i < POINTS; ++i)
            c.stress[i] = 0.0;
        top = 0.0;
    }
    if (!_Finite(c))
        return 0;

    // 7. The block.
    std::string title_line;
    if (title)
        title_line = std::string(" ") + title;
    std::string captions;
    if (kind == HOT_STEEL || kind == HOT_STEEL_BILINEAR)
        captions = _Format("0 2 2\n ╠╬\\░╬r in N/mm²\n ¥╬\\░╬r in ë\n max ¥ = %.2lf\n max ╠ = %.2lf\n",
                           1000.0 * (shift + eps_u), top);
    else
        captions = _Format("0 2 2\n ╠╬\\░╬r in N/mm²\n ¥╬\\░╬r in ë\n min ¥ = %.2lf\n min ╠ = %.2lf\n",
                           -1000.0 * (shift + eps_u), smallest);
    _Write_Block(stream, title ? title_line.c_str() : nullptr, size1, size2, 1000.0 * eps_u, 1000.0, c,
                 axis_flag == 0 ? X_CODE_STRESS_STRAIN : X_CODE_OTHER, captions, smallest, top);
    return 1;
}
