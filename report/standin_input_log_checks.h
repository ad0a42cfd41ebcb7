// standin_input_log_checks.h - the parameters of the fire design (check
// type 1) in the input log, written inside its block frame.
//
// Stand-in: not yet complete; replaced when the input log's block of the
// fire parameters is built. It writes nothing: the block shows its heading
// and its design internal forces only.
#pragma once

#include <cstdio>

struct Section_Model;

void Vev_Input_Log_Fire_Parameters(const Section_Model *model, FILE *stream);
