// standin_check_chapters.cpp - STAND-IN, NOT YET COMPLETE (see the header).
#include "beton_ec2/querschnitt/standin_check_chapters.h"

int Vev_Fire_Design(Section_Model *, FILE *)
{
    return 1;
}
