// page_validators.cpp - check callbacks of the register pages' number
// fields (page_validators.h).
#include "pages/page_validators.h"

// Corrects a number field's double through the pointer it receives, one independent check per rule
// and with no shared state. Some checks pull a value to the nearest bound, others replace it with
// a preset. NaN passes unchanged, since every comparison with it is false.
int Check_Zero_Or_Negative(double *value, int)
{
    if (value && *value > 0.0)
        *value = 0.0;
    return 0;
}

int Check_Min_0_1(double *value, int)
{
    if (value && *value < 0.1)
        *value = 0.1;
    return 0;
}

int Check_Angle_45_135(double *value, int)
{
    if (!value)
        return 0;
    if (*value < 45.0)
        *value = 45.0;
    else if (*value > 135.0)
        *value = 135.0;
    return 0;
}

int Check_Default_0_65(double *value, int)
{
    if (value && *value < 0.01)
        *value = 0.65;
    return 0;
}

int Check_Default_1(double *value, int)
{
    if (value && *value < 0.01)
        *value = 1.0;
    return 0;
}

int Check_Range_0_4_0_6(double *value, int)
{
    if (!value)
        return 0;
    if (*value < 0.4)
        *value = 0.4;
    else if (*value > 0.6)
        *value = 0.6;
    return 0;
}

int Check_Range_0_01_1(double *value, int)
{
    if (value && (*value < 0.01 || *value > 1.0))
        *value = 1.0;
    return 0;
}

int Check_Range_0_01_10(double *value, int)
{
    if (!value)
        return 0;
    // Too small a value jumps to the preset 2.0, not to the bound: 0.005 gives 2.0, while 12 gives
    // 10.0.
    if (*value < 0.01)
        *value = 2.0;
    else if (*value > 10.0)
        *value = 10.0;
    return 0;
}
