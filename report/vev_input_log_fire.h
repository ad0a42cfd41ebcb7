// vev_input_log_fire.h - the fire-design block of the input log: the
// method, the fire exposure, the thermal material data and the design
// assumptions after EN 1992-1-2.
#pragma once

#include <cstdio>

struct Section_Model;

// Writes the block's parameter lines (inside the block frame that
// Vev_Input_Log draws) for the model's fire settings: the hot design
// (method 0) or the tabulated data (1: Table 5.2a method A, 2: eq. (5.7)).
// Nothing without a model or a stream.
void Vev_Input_Log_Fire(const Section_Model *model, FILE *stream);
