// standin_input_log_checks.cpp - the fire parameters of the input log.
//
// Stand-in: not yet complete; replaced when the input log's block of the
// fire parameters is built.
#include "report/standin_input_log_checks.h"

void Vev_Input_Log_Fire_Parameters(const Section_Model *, FILE *)
{
}
