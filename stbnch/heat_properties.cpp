// heat_properties.cpp - the default convection coefficient of the exposed
// faces (the material laws are inline in the header).
#include "stbnch/heat_properties.h"

double Heat_Convection_Coefficient(double alpha, int fire_curve)
{
    if (alpha >= 0.1)
        return alpha;
    return fire_curve == 2 ? 50.0 : 25.0;
}
