// service_case_a.h - the section of "case A" of the service-check tests and
// benchmark: the rectangle b = 30, h = 60 cm with both reinforcement layers
// 5 cm from their faces (d = 55 cm), in a parameter block of the standard
// sections set for the service checks (calc_kind 4). Its materials and
// reinforcement are the caller's.
#pragma once

#include "stbnch/calc_15_records.h"

inline void Set_Case_A_Section(Calc15_Block *b)
{
    b->section_kind = 0;
    b->dim_h = 60.0;
    b->dim_b = 30.0;
    b->axis_dist_1 = b->axis_dist_2 = 5.0;
    b->concrete_area = 0.18; // [m2]
    b->calc_kind = 4;
}
