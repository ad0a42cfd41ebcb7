// brand_method_a.cpp - eq. (5.7) of EN 1992-1-2 for columns, with its
// derivation in the output list.
#include "stbnch/brand_method_a.h"

#include <algorithm>
#include <cmath>

#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/brand_fire_tables.h"

namespace {

const double CLASS_DURATIONS[FIRE_TAB_CLASSES] = {30, 60, 90, 120, 180, 240}; // min
const double MU_FI_DEFAULT = 0.7;              // eta_fi, EN 1992-1-2, 2.4.2 (3)
const double R_30_RATIO = 0.24916666666666665; // 29.9 / 120: R >= 29.9 min

// The column in mm and mm2 with the quantities of eq. (5.7) that do not
// depend on the load level.
struct Column_A {
    int shape;
    double b, h, a;  // mm, as given
    double a_eff;    // mm, at most 80
    double l0fi;     // m, as given
    double l0fi_eff; // m, within 2..6
    int bars;
    double A_s;     // mm2, < 0 when not given
    double A_c;     // mm2
    double b_prime; // mm
    double alpha_cc;
    double omega;
};

void _Prepare(int shape, double b, double h, double a, double l0fi, int bars, double A_s,
              double f_yd, double f_cd, double alpha_cc, Column_A *c)
{
    c->shape = shape;
    c->b = 10.0 * b;
    c->h = 10.0 * h;
    c->a = 10.0 * a;
    c->a_eff = std::min(c->a, 80.0);
    c->l0fi = l0fi;
    c->l0fi_eff = l0fi < 2.0 ? 2.0 : std::min(l0fi, 6.0);
    c->bars = bars;
    c->A_s = A_s < -0.001 ? -1.0 : 100.0 * A_s;
    if (shape == 1) {
        c->A_c = 0.7853981633974483 * c->b * c->b;
        c->b_prime = c->b;
    } else {
        c->A_c = c->b * c->h;
        double b_e = std::min(c->b, 1.5 * c->h), h_e = std::min(c->h, 1.5 * c->b);
        c->b_prime = b_e + h_e > 0.0 ? 2.0 * b_e * h_e / (b_e + h_e) : 0.0;
    }
    c->alpha_cc = alpha_cc;
    double A_s_used = c->A_s < 0.0 ? 0.0 : std::min(c->A_s, 0.04 * c->A_c);
    c->omega = c->A_c > 0.0 ? f_yd * A_s_used / (f_cd * c->A_c) : 0.0;
}

int _Reinforcement_Too_High(const Column_A &c)
{
    return c.A_s >= 0.0 && c.A_s > 0.04 * c.A_c + 0.001;
}

// The terms of eq. (5.7) at the load level mu.
struct Terms_A {
    double R_eta, R_a, R_l, R_b, R_n, sum;
};

Terms_A _Terms(const Column_A &c, double mu)
{
    Terms_A t{};
    t.R_eta = 83.0 * (1.0 - std::min(mu, 1.0) * (1.0 + c.omega) / ((0.85 / c.alpha_cc) + c.omega));
    t.R_a = 1.6 * (c.a_eff - 30.0);
    t.R_l = 9.6 * (5.0 - c.l0fi_eff);
    t.R_b = 0.09 * (c.b_prime < 200.0 ? 200.0 : std::min(c.b_prime, 450.0));
    t.R_n = c.bars > 4 ? 12.0 : 0.0;
    t.sum = t.R_eta + t.R_a + t.R_l + t.R_b + t.R_n;
    return t;
}

// (sum / 120)^1.8, or -1 when the sum is not positive.
double _Ratio(const Terms_A &t)
{
    return t.sum > 0.0 ? std::pow(t.sum / 120.0, 1.8) : -1.0;
}

int _Class_Of(double R)
{
    static const double LIMITS[FIRE_TAB_CLASSES] = {29.9, 59.9, 89.9, 119.9, 179.9, 239.9};
    for (int k = FIRE_TAB_CLASSES - 1; k >= 0; --k)
        if (R > LIMITS[k])
            return k;
    return -1;
}

// Input lines and conditions (steps 1 to 3 of the derivation).
void _Write_Input(FILE *stream, const char *p, const Column_A &c, double mu)
{
    Vev_Printf(stream, "%s╬HFeuerwiderstandsdauer (EC 2-1-2, 5.3.2(4), Gl. (5.7)):\n", p);
    if (c.shape == 1)
        Vev_Printf(stream, "%sKreis: î = %.0lf mm, d╬\\1╬r = %.0lf mm", p, c.b, c.a);
    else
        Vev_Printf(stream, "%sRechteck: b = %.0lf mm, h = %.0lf mm, d╬\\1╬r = %.0lf mm", p, c.b,
                   c.h, c.a);
    Vev_Printf(stream, ", l╬\\0,fi╬r = %.2lf m", c.l0fi);
    if (c.A_s >= 0.0)
        Vev_Printf(stream, ", A╬\\s╬r = %.0lf mm²", c.A_s);
    if (mu >= -0.1)
        Vev_Printf(stream, ", ã╬\\fi╬r = %.3lf", mu);
    Vev_Printf(stream, "\n");
    Vev_Printf(stream, "%sVoraussetzungen:", p);
    Vev_Printf(stream, " d╬\\1╬r ‗ 25 mm");
    Vev_Printf(stream, ", l╬\\0,fi╬r ¾ %.0lf m", 6.0);
    Vev_Printf(stream, ", 200 mm ¾ b' ¾ 450 mm");
    if (c.A_s >= 0.0)
        Vev_Printf(stream, ", A╬\\s╬r ¾ 0.04%sA╬\\c╬r", MARKUP_MUL_DOT);
    if (mu >= -0.1)
        Vev_Printf(stream, ", ã╬\\fi╬r ¾ 1");
    Vev_Printf(stream, "\n");
}

} // namespace

double Fire_Method_A_Columns(int shape, double b, double h, double a, double l0fi, int bars,
                             double A_s, double f_yd, double f_cd, double alpha_cc, double mu_fi,
                             int *class_out, FILE *stream, const char *prefix)
{
    if (class_out)
        *class_out = -1;
    if ((shape != 0 && shape != 1) || !(f_cd > 0.0) || !(alpha_cc > 0.0))
        return -1.0;
    const char *p = prefix ? prefix : "";
    Column_A c{};
    _Prepare(shape, b, h, a, l0fi, bars, A_s, f_yd, f_cd, alpha_cc, &c);
    _Write_Input(stream, p, c, mu_fi);

    int failed = 0;
    if (c.a < 24.999) {
        Vev_Printf(stream, "%s╬HFehler:╬r d╬\\1╬r < 25 mm !!\n", p);
        failed = 1;
    }
    if (l0fi > 6.001) {
        Vev_Printf(stream, "%s╬HFehler:╬r l╬\\0,fi╬r > %.0lf m !!\n", p, 6.0);
        failed = 1;
    }
    if (shape == 1)
        Vev_Printf(stream, "%sA╬\\c╬r = %.0lf mm², b' = î = %.0lf mm\n", p, c.A_c, c.b_prime);
    else
        Vev_Printf(
            stream,
            "%sA╬\\c╬r = %.0lf mm², b' = 2%sAc/(b+h) = %.0lf mm mit h ¾ 1.5%sb und b ¾ 1.5%sh\n", p,
            c.A_c, MARKUP_MUL_DOT, c.b_prime, MARKUP_MUL_DOT, MARKUP_MUL_DOT);
    if (c.b_prime < 199.999) {
        Vev_Printf(stream, "%s╬HFehler:╬r b' < 200 mm !!\n", p);
        return -1.0;
    }
    if (c.b_prime > 450.001) {
        Vev_Printf(stream, "%s╬HFehler:╬r b' > 450 mm !!\n", p);
        return -1.0;
    }
    if (failed)
        return -1.0;
    if (_Reinforcement_Too_High(c)) {
        Vev_Printf(stream, "%s╬HFehler:╬r A╬\\s╬r = %.1lf mm² > 0.04%sA╬\\c╬r = %.1lf mm² !!\n", p,
                   c.A_s, MARKUP_MUL_DOT, 0.04 * c.A_c);
        return -1.0;
    }
    if (mu_fi > 1.0) {
        Vev_Printf(stream, "%s╬HFehler:╬r ã╬\\fi╬r > 1 !!\n", p);
        return -1.0;
    }

    double mu = mu_fi >= -0.1 ? mu_fi : MU_FI_DEFAULT;
    Terms_A t = _Terms(c, mu);
    Vev_Printf(stream, "%sð = (A╬\\s╬r%sf╬\\yd╬r)/(A╬\\c╬r%sf╬\\cd╬r) = %.3lf ", p, MARKUP_MUL_DOT,
               MARKUP_MUL_DOT, c.omega);
    Vev_Printf(stream, "mit f╬\\yd╬r = %.1lf N/mm², f╬\\cd╬r = %.2lf N/mm²\n", f_yd, f_cd);
    Vev_Printf(stream, "%sR╬\\┴,fi╬r = 83%s(1-ã╬\\fi╬r", p, MARKUP_MUL_DOT);
    Vev_Printf(stream, "%s(1+ð)/((0.85/║╬\\cc╬r)+ð)) = %.2lf", MARKUP_MUL_DOT, t.R_eta);
    Vev_Printf(stream, ", ║╬\\cc╬r = %.2lf\n", alpha_cc);
    Vev_Printf(stream, "%sR╬\\a╬r = 1.6%s(d╬\\1╬r-30) = %.2lf", p, MARKUP_MUL_DOT, t.R_a);
    Vev_Printf(stream, ", R╬\\l╬r = 9.6%s(5-l╬\\0,fi╬r) = %.2lf", MARKUP_MUL_DOT, t.R_l);
    Vev_Printf(stream, ", R╬\\b╬r = 0.09%sb' = %.2lf", MARKUP_MUL_DOT, t.R_b);
    // R_n for the bars the input gives; none given: at least 4 (EN 1992-1-1,
    // 9.5.2 (4)), R_n = 0.
    if (bars > 0)
        Vev_Printf(stream, ", R╬\\n╬r = %.0lf für n = %d %s 4 Stäbe\n", t.R_n, bars, bars > 4 ? ">" : "¾");
    else
        Vev_Printf(stream, ", R╬\\n╬r = 0 für n ¾ 4 Stäbe (Stabanzahl nicht angegeben)\n");

    double ratio = _Ratio(t);
    double R = ratio > 0.0 ? 120.0 * ratio : 0.0;
    if (t.sum > 0.0)
        Vev_Printf(stream,
                   "%sFeuerwiderstandsdauer R = "
                   "120%s((R╬\\┴,fi╬r+R╬\\a╬r+R╬\\l╬r+R╬\\b╬r+R╬\\n╬r)/120)╬/1.8╬r = %.0lf min\n",
                   p, MARKUP_MUL_DOT, R);
    if (t.sum <= 0.0 || ratio < R_30_RATIO) {
        Vev_Printf(stream, "%s╬HFehler:╬r R < %.0lf min !!\n", p, 30.0);
        return -1.0;
    }
    if (!class_out)
        return R;
    int cls = _Class_Of(R);
    *class_out = cls;
    if (cls < 0) {
        Vev_Printf(stream, "%s╬HFehler:╬r Feuerwiderstandsklasse nicht ermittelbar !!\n", p);
        return R;
    }
    Vev_Printf(stream, "%s ê  Feuerwiderstandsklasse %s\n", p, FIRE_TAB_R_LABELS[cls]);
    return std::max(R, CLASS_DURATIONS[cls]);
}

double Fire_Method_A_Max_Utilisation(int shape, double b, double h, double a, double l0fi, int bars,
                                     double A_s, double f_yd, double f_cd, double alpha_cc, int cls)
{
    if (cls > 5 || cls < 0)
        return 0.7;
    if ((shape != 0 && shape != 1) || !(f_cd > 0.0) || !(alpha_cc > 0.0))
        return -1.0;
    Column_A c{};
    _Prepare(shape, b, h, a, l0fi, bars, A_s, f_yd, f_cd, alpha_cc, &c);
    if (_Reinforcement_Too_High(c))
        return -1.0;
    if (c.a < 24.999 || l0fi > 6.001 || c.b_prime < 199.999 || c.b_prime > 450.001)
        return -1.0;
    double required = CLASS_DURATIONS[cls];
    for (int k = 0; k <= 70; ++k) { // 0.70, 0.69, ..., 0.00
        double mu = (double)(70 - k) / 100.0;
        double ratio = _Ratio(_Terms(c, mu));
        if (ratio >= R_30_RATIO && 120.0 * ratio >= required - 0.001)
            return mu;
    }
    return -1.0;
}
