// section_safety.cpp - the verdict on a section safety and its text
// (section_safety.h).
#include "beton_ec2/querschnitt/section_safety.h"

#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"

double Section_Safety_Settled(double t, double precision)
{
    return t < 1.0 && t >= 1.0 - precision ? 1.0 : t;
}

int Section_Safety_Holds(double t)
{
    return t >= 1.0 ? 1 : 0;
}

void Section_Safety_Text(FILE *stream, double t)
{
    char t_text[24], u_text[24];
    // Each as the other ratios against their limit: its own decimals, more
    // only where a failed one would read as its limit (t below 1, U above).
    Vev_Printf(stream, "t = %s %s 1 %s╬r  (U╬\\t╬r = 1/t = %s)\n", Vev_Below_Limit_Text(t_text, sizeof t_text, t, 1.0, 2),
               Vev_Ratio_Sign(t),
               Section_Safety_Holds(t) ? Vev_Mark_Ok() : Vev_Mark_Not_Ok(),
               Vev_Above_Limit_Text(u_text, sizeof u_text, 1.0 / t, 1.0, 3, 0));
}
