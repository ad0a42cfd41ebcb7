// vev_excess_line.cpp - the reason line of a failed resistance check
// (contract in vev_excess_line.h).
#include "report/vev_excess_line.h"

#include "report/vev_markup.h"
#include "report/vev_text.h"

void Vev_Excess_Line(FILE *stream, const char *acting, double a, const char *resisting, double b, const char *unit)
{
    if (!stream || !acting || !resisting)
        return;
    Vev_Printf(stream, "%sNachweis: %s = %.2lf %s  %s  %s = %.2lf %s  %s\n", LINE_PREFIX, acting, a, unit,
               Vev_Relation_Mark_Le(a, b), resisting, b, unit, Vev_Mark_Not_Ok());
}
