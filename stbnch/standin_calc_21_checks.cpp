// standin_calc_21_checks.cpp - stand-in of the service checks and the fire
// steps of the general section design (see standin_calc_21_checks.h).
// Stand-in: not yet complete.
#include "stbnch/standin_calc_21_checks.h"

#include <algorithm>

#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section.h"

int Check21_Aux_Rect_Ziruri(double, double, double, const double *, Calc21_Block *, Ziruri_Section *, int,
                            const char *, int, double *, double *)
{
    return 0;
}

int Calc21_Fire_Steps(Calc21_Block *b)
{
    if (!b)
        return 1;
    const bool hot = b->fire_on && b->section_kind == 0 && b->materials.new_codes;
    const bool level = b->fire_table_on && b->fire_table_member != 2;
    return hot || level ? 1 : 0;
}
