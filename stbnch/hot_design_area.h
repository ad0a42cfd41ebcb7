// hot_design_area.h - the areas of the hot design (the fire design by
// temperature profile) as the list prints them and its checks take them.
#pragma once

#include "itools/rounding.h"

// Decimals of a reinforcement area in the lists [cm2, a slab's cm2/m].
constexpr int PRINTED_AREA_DECIMALS = 2;

// An area the hot design found raised to the digits the list prints: the
// printed area carries what the design needs, and a check of the printed
// area (the hot safety check of the design run) is a check of the design
// itself. An error code (negative) and 0 stay as they are.
inline double Hot_Design_Printed_Area(double area)
{
    return area > 0.0 ? Round_Up_To_Decimals(area, PRINTED_AREA_DECIMALS) : area;
}
