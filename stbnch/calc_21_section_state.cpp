// calc_21_section_state.cpp - the module state of the general section
// calculation, its reset, the analysis it runs and how a failed analysis
// shows in the engine's result.
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "stbnch/calc_21_section_internal.h"

Calc21_Section_State CALC21_STATE;

Calc21_Analysis CALC21_ANALYSE = Ziruri_Analyse;

void Calc21_Reset_Section_State()
{
    CALC21_STATE = Calc21_Section_State{};
}

bool Calc21_Forces_Analysis_Failed(const double *in, const double *out)
{
    const bool given = in[0] != 0.0 || in[1] != 0.0 || in[2] != 0.0;
    const bool echoed =
        out[ZIRURI_R_GIVEN] != 0.0 || out[ZIRURI_R_GIVEN + 1] != 0.0 || out[ZIRURI_R_GIVEN + 2] != 0.0;
    return given && !echoed;
}

bool Calc21_Plane_Analysis_Failed(const double *in, const double *out)
{
    if (in[1] == 0.0 && in[2] == 0.0)
        return false;
    for (int i = 0; i < ZIRURI_RESULT_SIZE; ++i)
        if (out[i] != 0.0)
            return false;
    return true;
}
