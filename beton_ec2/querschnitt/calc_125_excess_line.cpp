// calc_125_excess_line.cpp - the reason line of a failed resistance check
// (contract in calc_125_excess_line.h).
#include "beton_ec2/querschnitt/calc_125_excess_line.h"

#include "report/vev_markup.h"
#include "report/vev_text.h"

// A const array at namespace scope is internal by default; the extern declaration in the included
// header is what makes this one linkable elsewhere.
const char UPPER_SHEAR_BOUND_LABEL[] = "0.5╬/.╬rÃ╬/.╬rb╬\\w╬r╬/.╬rd╬/.╬rf╬\\cd╬r";

void Vev_Excess_Line(FILE *stream, const char *acting, double a, const char *resisting, double b, const char *unit)
{
    if (!stream || !acting || !resisting)
        return;
    // The failure mark is printed unconditionally, so callers decide beforehand that the check
    // failed. The relation mark receives the unrounded values: 100.004 against 100.001 prints as
    // 100.00 on both sides.
    Vev_Printf(stream, "%sNachweis: %s = %.2lf %s  %s  %s = %.2lf %s  %s\n", LINE_PREFIX, acting, a, unit,
               Vev_Relation_Mark_Le(a, b), resisting, b, unit, Vev_Mark_Not_Ok());
}

void Vev_Upper_Shear_Bound_Line(FILE *stream, const char *prefix, const char *label, double bound)
{
    Vev_Printf(stream, "%sObergrenze der Querkraft %s = %.2lf kN (EC 2, 6.2.2(6))\n", prefix, label, bound);
}
