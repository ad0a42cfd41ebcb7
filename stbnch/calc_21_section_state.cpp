// calc_21_section_state.cpp - the module state of the general section
// calculation, its reset, the analysis it runs and how a failed analysis
// shows in the engine's result.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "stbnch/calc_21_section_internal.h"

Calc21_Section_State CALC21_STATE;

namespace {

// The engine's analysis with the given forces about the reference of
// CALC21_STATE.reference_shift: kinds 2 to 4 take their moments to the
// concrete centroid (My_s = My + N dz, Mz_s = Mz - N dy), and the given
// and resultant moments of kinds 1 to 4 come back to the reference.
int Analyse(uint32_t kind, const double *in, double *out)
{
    const double dy = CALC21_STATE.reference_shift[0], dz = CALC21_STATE.reference_shift[1];
    if ((dy == 0.0 && dz == 0.0) || kind < 1 || kind > 4)
        return Ziruri_Analyse(kind, in, out);
    double moved[ZIRURI_INPUT_SIZE];
    std::copy(in, in + ZIRURI_INPUT_SIZE, moved);
    if (kind >= 2) {
        moved[1] = in[1] + in[0] * dz;
        moved[2] = in[2] - in[0] * dy;
    }
    const int result = Ziruri_Analyse(kind, moved, out);
    for (const int at : {static_cast<int>(ZIRURI_R_GIVEN), static_cast<int>(ZIRURI_R_FORCES)}) {
        if (at == ZIRURI_R_GIVEN && kind < 2)
            continue;
        out[at + 1] -= out[at] * dz;
        out[at + 2] += out[at] * dy;
    }
    return result;
}

} // namespace

Calc21_Analysis CALC21_ANALYSE = Analyse;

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
