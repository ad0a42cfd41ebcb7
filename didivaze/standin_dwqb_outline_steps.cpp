// standin_dwqb_outline_steps.cpp - stand-ins of the outline method's steps;
// see the header.
#include "didivaze/standin_dwqb_outline_steps.h"

int Dwqb_Part_Values()
{
    return 1;
}

int Dwqb_Warping_Pass()
{
    return 1;
}
