// vev_shear_values.cpp - the values of one shear design in the running text
// (contracts in vev_shear_values.h).
#include "report/vev_shear_values.h"

#include <cmath>
#include <string>

#include "report/vev_markup.h"
#include "report/vev_text.h"

const char UPPER_SHEAR_BOUND_LABEL[] = "0.5╬/.╬rÃ╬/.╬rb╬\\w╬r╬/.╬rd╬/.╬rf╬\\cd╬r";

void Vev_Upper_Shear_Bound_Line(FILE *stream, const char *prefix, const char *label, double bound)
{
    Vev_Printf(stream, "%sObergrenze der Querkraft %s = %.2lf kN (EC 2, 6.2.2(6))\n", prefix, label, bound);
}

namespace {

const double ERROR_BELOW = -0.1; // error marks of the design

// A value that holds the design's error mark (-1): the design stopped
// before it, and the list leaves it out.
bool Determined(double value)
{
    return !(value < ERROR_BELOW);
}

double Cot(double degrees)
{
    const double t = std::tan(degrees * 3.14159265358979323846 / 180.0);
    return std::fabs(t) > 1e-12 ? 1.0 / t : 0.0;
}

// What the values show: every condition in one place.
struct Shown {
    bool rho, d, depth, v_rd_c, theta, range, delta_f;
    double utilisation; // force / V_Rd,max
    std::string c;      // the subscript letter ("" without direction)
    bool lettered;

    explicit Shown(const Vev_Shear_Values &v)
        : rho(Determined(v.rho_l)), d(v.effective_depth > 0.01), depth(v.depth > 0.01), v_rd_c(Determined(v.v_rd_c)),
          theta(!v.upper_bound && Determined(v.theta)), range(v.v_rd_max > 0.001 && v.range >= 1),
          delta_f(Determined(v.delta_f)), utilisation(v.v_rd_max > 0.001 ? v.force / v.v_rd_max : 0.0),
          c(v.letter ? v.letter : ""), lettered(!c.empty())
    {
    }
    // "<symbol>" without direction, "<symbol>╬\\<c>╬r<tail>" with one.
    std::string Sub(const char *symbol, const char *tail = "") const
    {
        return lettered ? std::string(symbol) + "╬\\" + c + "╬r" + tail : std::string(symbol) + tail;
    }
    // The subscript of V_Rd,c, V_Ed and V_Rd,max: "y," with a direction.
    std::string Comma() const { return lettered ? c + "," : ""; }
};

void Range_Text(FILE *s, const Vev_Shear_Values &v, const Shown &w, bool long_form)
{
    if (w.lettered) {
        Vev_Printf(s, "AB╬\\%s╬r = %d für V╬\\%s,Ed╬r/V╬\\%s,Rd,max╬r = %.3lf", w.c.c_str(), v.range, w.c.c_str(),
                   w.c.c_str(), w.utilisation);
    } else {
        const char *force = long_form && v.magnitude ? "|V╬\\Ed╬r|" : "V╬\\Ed╬r";
        Vev_Printf(s, "AB = %d für %s/V╬\\Rd,max╬r = %.3lf", v.range, force, w.utilisation);
    }
}

void Short_Form(FILE *s, const Vev_Shear_Values &v, const Shown &w)
{
    Vev_Printf(s, "%sBemessungshilfswerte: ", LINE_PREFIX);
    if (w.rho)
        Vev_Printf(s, "╦╬\\l%s╬r = %.2lf%%, ", w.c.c_str(), v.rho_l);
    if (w.d)
        Vev_Printf(s, "%s = %.1lf cm, ", w.Sub("d").c_str(), v.effective_depth);
    Vev_Printf(s, "%s = %.1lf cm", w.Sub("z", "'").c_str(), v.lever_arm);
    if (w.depth)
        Vev_Printf(s, ", %s = %.2lf cm", w.Sub("x").c_str(), v.depth);
    if (w.v_rd_c)
        Vev_Printf(s, ", V╬\\%sRd,c╬r = %.2lf kN", w.Comma().c_str(), v.v_rd_c);
    if (w.theta)
        Vev_Printf(s, ", %s = %.2lf°", w.Sub("░").c_str(), v.theta);
    Vev_Printf(s, ", %s = %.2lf kN", v.resistance, v.v_rd_max);
    if (!w.range && !w.delta_f) {
        Vev_Printf(s, "\n");
        return;
    }
    Vev_Printf(s, ",\n╬t");
    if (w.range) {
        Range_Text(s, v, w, false);
        if (w.delta_f)
            Vev_Printf(s, ", ");
    }
    if (w.delta_f)
        Vev_Printf(s, "úF╬\\%ss,Ed╬r = %.2lf kN", w.c.c_str(), v.delta_f);
    Vev_Printf(s, "\n");
}

void Long_Form(FILE *s, const Vev_Shear_Values &v, const Shown &w)
{
    Vev_Printf(s, "%s", LINE_PREFIX);
    if (w.rho)
        Vev_Printf(s, "Längsbewehrungsgrad in der Zugzone ╦╬\\l%s╬r = %.2lf%%, ", w.c.c_str(), v.rho_l);
    if (w.d)
        Vev_Printf(s, "statische Höhe %s = %.1lf cm, ", w.Sub("d").c_str(), v.effective_depth);
    Vev_Printf(s, "Hebelarm der inneren Kräfte %s = %.1lf cm\n", w.Sub("z", "'").c_str(), v.lever_arm);
    if (w.depth || w.v_rd_c) {
        Vev_Printf(s, "%s", LINE_PREFIX);
        if (w.depth)
            Vev_Printf(s, "Betondruckzonenhöhe %s = %.2lf cm%s", w.Sub("x").c_str(), v.depth, w.v_rd_c ? ", " : "\n");
        if (w.v_rd_c)
            Vev_Printf(s, "Querkrafttragfähigkeit ohne Querkraftbewehrung V╬\\%sRd,c╬r = %.2lf kN\n",
                       w.Comma().c_str(), v.v_rd_c);
    }
    if (v.upper_bound) {
        Vev_Upper_Shear_Bound_Line(s, LINE_PREFIX, v.resistance, v.v_rd_max);
    } else {
        Vev_Printf(s, "%s", LINE_PREFIX);
        if (w.theta) {
            Vev_Printf(s, "Druckstrebenwinkel %s = %.2lf°", w.Sub("░").c_str(), v.theta);
            if (v.cot_theta)
                Vev_Printf(s, " (cot ░ = %.3lf)", Cot(v.theta));
            Vev_Printf(s, ", ");
        }
        Vev_Printf(s, "maximale Querkrafttragfähigkeit %s = %.2lf kN\n", v.resistance, v.v_rd_max);
    }
    if (w.range) {
        Vev_Printf(s, "%sAusnutzungsbereich ", LINE_PREFIX);
        Range_Text(s, v, w, true);
        Vev_Printf(s, "\n");
    }
    if (w.delta_f)
        Vev_Printf(s, "%sZugkraftanteil in der Längsbewehrung infolge Querkraft úF╬\\%ss,Ed╬r = %.2lf kN\n",
                   LINE_PREFIX, w.c.c_str(), v.delta_f);
}

} // namespace

void Vev_Shear_Value_Lines(FILE *stream, int detail, const Vev_Shear_Values &v)
{
    if (!stream || detail < 1 || !v.resistance)
        return;
    const Shown w(v);
    if (detail == 1)
        Short_Form(stream, v, w);
    else
        Long_Form(stream, v, w);
}
