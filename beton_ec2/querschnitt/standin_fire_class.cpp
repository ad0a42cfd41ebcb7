// standin_fire_class.cpp - STAND-IN, NOT YET COMPLETE (see the header).
#include "beton_ec2/querschnitt/standin_fire_class.h"

void Design_Fire_Resistance_Class(const void *, FILE *, int, int)
{
}
