// field_validators.cpp - the four number-field validators.
#include "toolkit/field_validators.h"

int Clamp_Nonnegative(double *value, int)
{
    if (value && *value < 0.0)
        *value = 0.0;
    return 0;
}

int Clamp_At_Least_One(double *value, int)
{
    if (value && *value < 1.0)
        *value = 1.0;
    return 0;
}

int Clamp_Zero_To_One(double *value, int)
{
    if (value && *value < 0.0)
        *value = 0.0;
    else if (value && *value > 1.0)
        *value = 1.0;
    return 0;
}

int Clamp_0_10(double *value, int)
{
    if (value && *value < 0.0)
        *value = 0.0;
    else if (value && *value > 10.0)
        *value = 10.0;
    return 0;
}

int Make_Absolute(double *value, int)
{
    if (value && *value < 0.0)
        *value = -*value;
    return 0;
}
