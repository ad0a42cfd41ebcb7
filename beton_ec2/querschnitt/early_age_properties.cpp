// early_age_properties.cpp - properties of young concrete at the age of
// first cracking (early_age_properties.h). The tables are those of the
// crack control of massive members under hydration heat: strength and
// modulus development by hardening class, time of the temperature maximum
// by thickness, critical temperature differences and mean cooling by
// season.
#include "beton_ec2/querschnitt/early_age_properties.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "itools/interpolation.h"
#include "itools/rounding.h"
#include "material/creep_shrinkage.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

// The values index the rows of K_CT, K_ET and T_MAX, the second dimension of COOLING and
// HARDENING_NAMES, so a reordered or added class must change all five together.
enum Hardening { SLOW = 0, NORMAL = 1, FAST = 2 };

const char *const HARDENING_NAMES[3] = {"langsam", "normal", "schnell"};
const char *const SEASON_NAMES[4] = {"Frühjahr/Herbst", "Sommer", "Hochsommer", "Winter"};

// Ages of the strength and modulus tables, h.
const double AGES[8] = {24.0, 36.0, 48.0, 72.0, 120.0, 168.0, 336.0, 672.0};
// Multiples of the 28-day strength, a row per hardening class and a column per entry of AGES.
// Normal hardening at 60 h lies midway between 0.65 (48 h) and 0.75 (72 h), so 0.70.
const double K_CT[3][8] = {{0.35, 0.40, 0.50, 0.60, 0.70, 0.80, 0.90, 1.00},
                           {0.50, 0.60, 0.65, 0.75, 0.80, 0.90, 1.00, 1.00},
                           {0.60, 0.70, 0.80, 0.85, 0.90, 0.95, 1.00, 1.00}};
// The modulus runs ahead of the strength at early ages: at 24 h slow concrete has 0.52 of its
// modulus but only 0.35 of its strength.
const double K_ET[3][8] = {{0.52, 0.64, 0.73, 0.79, 0.85, 0.89, 0.95, 1.00},
                           {0.65, 0.78, 0.81, 0.86, 0.90, 0.93, 0.97, 1.00},
                           {0.70, 0.80, 0.85, 0.88, 0.92, 0.94, 0.98, 1.00}};

// Time of the temperature maximum t_max,T (h) by h0 (cm); rows per
// hardening class, walls first, then ground slabs.
const double H0_POINTS[8] = {20.0, 30.0, 40.0, 60.0, 80.0, 100.0, 120.0, 150.0};
// Indexed [hardening][0 wall, 1 slab][H0_POINTS column]. Beyond 20 and 150 cm the end values are
// held.
const double T_MAX[3][2][8] = {{{28, 30, 33, 36, 40, 46, 50, 54}, {26, 28, 30, 34, 38, 44, 48, 52}},
                               {{24, 26, 28, 32, 36, 40, 44, 48}, {22, 24, 26, 30, 34, 38, 42, 46}},
                               {{20, 22, 24, 28, 32, 36, 40, 44}, {18, 20, 22, 26, 30, 34, 38, 42}}};

// Thermal expansion coefficient (1e-6/K) by age in days.
const double ALPHA_DAYS[5] = {1.0, 1.5, 2.0, 3.0, 28.0};
// The only table here that falls with age. Its points are days, while the functions take hours.
const double ALPHA_T[5] = {15.0, 14.0, 13.0, 12.0, 10.0};

// Mean cooling (K) at h0 = 30 cm and 50 cm: [season row][hardening][point].
const double COOLING[3][3][2] = {{{10, 16}, {14, 20}, {17, 23}},  // spring/autumn
                                 {{13, 16}, {17, 20}, {20, 23}},  // summer, high summer
                                 {{8, 13}, {12, 17}, {15, 20}}};  // winter

// Maps the index into the valid range, so that it can also be handed on to the creep module.
int _Cement(int cement_class)
{
    return cement_class >= 0 && cement_class < CREEP_CEMENT_CLASS_COUNT ? cement_class : 0;
}

// The index is normalised first. A negative one would otherwise pass the test c <= 2 and count as
// normal instead of slow.
Hardening _Hardening(int cement_class)
{
    const int c = _Cement(cement_class);
    return c == 0 ? SLOW : c <= 2 ? NORMAL : FAST;
}

// Negative and unknown seasons give the neutral factor 1.0, which leaves the table value
// unchanged.
double _Season_Factor(int season)
{
    switch (season) {
    case 1:
        return 1.1;
    case 2:
        return 1.2;
    case 3:
        return 0.9;
    default:
        return 1.0;
    }
}

// The fallback to the first name matches the factor 1.0 and the cooling row 0 that an unknown
// season gets.
const char *_Season_Name(int season)
{
    return season >= 0 && season < 4 ? SEASON_NAMES[season] : SEASON_NAMES[0];
}

} // namespace

// Piecewise linear through the points; the first value below the first
// point, the last value from the last point on.
double Early_Age_Table(const double *x, const double *y, int n, double v)
{
    if (v <= x[0])
        return y[0];
    // With both ends answered here, v lies strictly between the first and last point below, and an
    // interval around it exists.
    if (v >= x[n - 1])
        return y[n - 1];
    int k = 1;
    // Stops at the first point not below v. For 60 h in AGES that is k = 3 (72 h), so the interval
    // is 48 to 72 h.
    while (k < n - 1 && v > x[k])
        ++k;
    double out = y[k];
    Interpolate_Between_Points(x[k - 1], y[k - 1], x[k], y[k], v, &out);
    return out;
}

const char *Early_Age_Hardening_Name(int cement_class)
{
    return HARDENING_NAMES[_Hardening(cement_class)];
}

// Not capped at 1: fast cement at 672 h in high summer gives 1.2 * 1.00 = 1.2. Normal cement at 48
// h in winter gives 0.9 * 0.65 = 0.585. The text starts without a line prefix because the caller
// has already begun the line.
double Compute_Tensile_Age_Factor(int cement_class, int season, FILE *out, double t)
{
    const Hardening hc = _Hardening(cement_class);
    const double k_ct = Early_Age_Table(AGES, K_CT[hc], 8, t);
    const double k_j = _Season_Factor(season);
    const double result = k_j * k_ct;
    if (out) {
        const char *cement = Creep_Cement_Class_Name(_Cement(cement_class));
        Vev_Printf(out, "k╬\\ct╬r = ");
        if (season >= 0)
            Vev_Printf(out, "k╬\\j╬r%sk╬\\ct(t)╬r = ", MARKUP_MUL_DOT);
        Vev_Printf(out, "%.2lf für %s erhärtenden Beton (CEM %s) und t╬\\crit╬r = %.0lf h", result,
                   HARDENING_NAMES[hc], cement, t);
        if (season >= 0) {
            Vev_Printf(out, ", k╬\\ct(t)╬r = %.2lf,\n%s", k_ct, LINE_PREFIX);
            Vev_Printf(out, "k╬\\j╬r = %.1lf (%s)", k_j, _Season_Name(season));
        }
        Vev_Printf(out, "\n");
    }
    return result;
}

// For h0 = 50 cm and normal hardening a wall has t_max = 30 h and t_crit = 1.3 * 30 + 24 = 63 h; a
// ground slab has 28 h and 53.6, rounded to 54 h.
double Compute_Critical_Age(int cement_class, int slab_variant, FILE *out, double h0)
{
    const Hardening hc = _Hardening(cement_class);
    const double t_max = Early_Age_Table(H0_POINTS, T_MAX[hc][slab_variant ? 1 : 0], 8, h0);
    // Rounded before printing and returning, so the list shows exactly the age that the caller
    // gets.
    const double t_crit = Round_To_Integer(slab_variant ? 1.2 * t_max + 20.0 : 1.3 * t_max + 24.0);
    if (out) {
        if (slab_variant)
            Vev_Printf(out, "t╬\\crit╬r = 1.2%st╬\\max,T╬r+20 = %.0lf h,\n", MARKUP_MUL_DOT, t_crit);
        else
            Vev_Printf(out, "t╬\\crit╬r = 1.3%st╬\\max,T╬r+24 = %.0lf h,\n", MARKUP_MUL_DOT, t_crit);
        Vev_Printf(out, "%st╬\\max,T╬r = %.0lf h für %s erhärtenden Beton (CEM %s) und h╬\\0╬r = %.1lf cm\n",
                   LINE_PREFIX, t_max, HARDENING_NAMES[hc], Creep_Cement_Class_Name(_Cement(cement_class)), h0);
    }
    return t_crit;
}

// A normal cement at 45 cm is halfway along the range: 15 + 0.5 * 5 = 17.5 K.
double Compute_Critical_Temperature_Drop(int cement_class, FILE *out, double t_p)
{
    const Hardening hc = _Hardening(cement_class);
    // Below, along and above the range 30 to 60 cm (slow / other classes).
    const double low = hc == SLOW ? 10.0 : 15.0, mid = hc == SLOW ? 15.0 : 20.0, high = hc == SLOW ? 20.0 : 40.0;
    double value = low;
    // The value jumps here instead of continuing the line: from 15 to 20 K for slow cement, from
    // 20 to 40 K for the others. The small tolerances keep exactly 30 and 60 cm on the line.
    if (t_p > 60.001)
        value = high;
    else if (t_p >= 29.999)
        Interpolate_Between_Points(29.999, low, 60.001, mid, t_p, &value);
    value = Round_To_Tenth(value);
    if (out)
        Vev_Printf(out, "úT╬\\crit╬r = %.1lf K für %s erhärtenden Beton (CEM %s) und t╬\\p╬r = %.1lf cm\n", value,
                   HARDENING_NAMES[hc], Creep_Cement_Class_Name(_Cement(cement_class)), t_p);
    return value;
}

// An age of 60 h is 2.5 days, halfway between 13 and 12, so 12.5. The result carries no 1e-6;
// users of the value must apply it.
double Compute_Young_Expansion_Coefficient(FILE *out, double t)
{
    const double days = t / 24.0;
    const double value = Round_To_Tenth(Early_Age_Table(ALPHA_DAYS, ALPHA_T, 5, days));
    if (out)
        Vev_Printf(out, "║╬\\T(t)╬r = %.1lf%s10╬/-6╬r 1/K zum Zeitpunkt t = %.2lf d (%.0lf h)\n", value,
                   MARKUP_MUL_DOT, days, t);
    return value;
}

// Fast hardening at 72 h with alpha_e_g = 0.9 gives 0.9 * 0.88 = 0.792. Like the strength factor,
// the text continues a line the caller has begun.
double Compute_Young_Modulus_Factor(int cement_class, FILE *out, double t, double alpha_e_g)
{
    const Hardening hc = _Hardening(cement_class);
    const double k_et = Early_Age_Table(AGES, K_ET[hc], 8, t);
    const double result = alpha_e_g * k_et;
    if (out) {
        Vev_Printf(out, "k╬\\Et╬r = ");
        if (alpha_e_g > 0.01)
            Vev_Printf(out, "║╬\\E,g╬r%s%.2lf = ", MARKUP_MUL_DOT, k_et);
        Vev_Printf(out, "%.2lf für %s erhärtenden Beton (CEM %s) und t╬\\crit╬r = %.0lf h", result,
                   HARDENING_NAMES[hc], Creep_Cement_Class_Name(_Cement(cement_class)), t);
        if (alpha_e_g > 0.01)
            Vev_Printf(out, ", ║╬\\E,g╬r = %.1lf", alpha_e_g);
        Vev_Printf(out, "\n");
    }
    return result;
}

double Compute_Mean_Cooling(int cement_class, int season, FILE *out, double h0)
{
    const Hardening hc = _Hardening(cement_class);
    // Summer and high summer share a row, so COOLING has three rows for four seasons; the text
    // still names the actual season.
    const int row = season == 1 || season == 2 ? 1 : season == 3 ? 2 : 0;
    const double at30 = COOLING[row][hc][0], at50 = COOLING[row][hc][1];
    // Straight through both points, extended beyond them with the same slope.
    const double value = Round_To_Tenth(at30 + (at50 - at30) / 20.0 * (h0 - 30.0));
    if (out)
        Vev_Printf(out, "úT╬\\c,B╬r = %.1lf K für %s erhärt. Beton (CEM %s) und h╬\\0╬r = %.1lf cm (%s)\n", value,
                   HARDENING_NAMES[hc], Creep_Cement_Class_Name(_Cement(cement_class)), h0, _Season_Name(season));
    return value;
}

// Returns the shrinkage strain, despite the name. The model's t_crit and, for a given factor,
// fct_eff_factor must be set before the call.
double Compute_Early_Creep(const Section_Model *m, FILE *out)
{
    if (!m)
        return 0.0;
    // Computed without a stream, so that the strength factor's text does not get into the
    // shrinkage derivation.
    const double k_ct = m->compute_fct_eff
                            ? Compute_Tensile_Age_Factor(m->cement_class, m->casting_season, nullptr, m->t_crit)
                            : m->fct_eff_factor;
    // The units change on the way in, h0 from cm to mm and t_crit from hours to days, and the
    // factor 0.001 turns the result into a plain fraction.
    return 0.001 * Creep_Shrinkage(m->humidity, _Cement(m->cement_class), 10.0 * m->h0, 0.0, m->t_crit / 24.0,
                                   k_ct * m->f_cm, m->f_ck, out);
}
