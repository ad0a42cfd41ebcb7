// standin_check_chapters.cpp - STAND-IN, NOT YET COMPLETE (see the header).
#include "beton_ec2/querschnitt/standin_check_chapters.h"

void Vev_Fatigue_Check(Section_Model *, FILE *)
{
}
