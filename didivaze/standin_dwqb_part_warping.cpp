// standin_dwqb_part_warping.cpp - stand-in of the part warping; see the
// header.
#include "didivaze/standin_dwqb_part_warping.h"

void _Calc_Part_Warping(Dwqb_Result_Item *part)
{
    (void)part;
}
