// dwqb_calculate.cpp - start of the thin-walled calculation: run state,
// model checks and the choice of the method.
#include "didivaze/dwqb_calculate.h"

#include <cmath>
#include <cstring>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_run.h"

namespace {

// Copies the values that the profile loader may have given (fields 1-3, 9,
// 14-20, 23-24, 26-30, 35-36); the others stay 0.
void _Copy_Given_Values()
{
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    Dwqb_Section_Values g{};
    g.A = sv.A;
    g.ys = sv.ys;
    g.zs = sv.zs;
    g.IT = sv.IT;
    g.alpha = sv.alpha;
    g.I1 = sv.I1;
    g.I2 = sv.I2;
    for (int k = 0; k < 4; ++k)
        g.W[k] = sv.W[k];
    g.yM = sv.yM;
    g.zM = sv.zM;
    g.warp_asym = sv.warp_asym;
    g.sectorial[0] = sv.sectorial[0];
    g.sectorial[1] = sv.sectorial[1];
    g.Iw_c = sv.Iw_c;
    g.Iw = sv.Iw;
    g.Wpl[0] = sv.Wpl[0];
    g.Wpl[1] = sv.Wpl[1];
    DWQB_GIVEN_VALUES = g;
}

// True when all 49 section values are finite numbers.
bool _Section_Values_Finite()
{
    double v[sizeof(Dwqb_Section_Values) / sizeof(double)];
    std::memcpy(v, &DWQB_MODEL.values, sizeof v);
    for (double x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

int Dwqb_Calculate()
{
    DWQB_RUN_FLAGS = DWQB_FLAGS;
    DWQB_RUN_RECTANGLES = (DWQB_FLAGS & DWQB_FLAG_RECTANGLES) ? 1 : 0;
    DWQB_RUN_STRESS_MODEL = ((DWQB_FLAGS & DWQB_FLAG_STRESS_MODEL) || DWQB_ZIRURI_ENABLED) ? 1 : 0;
    _Copy_Given_Values();
    // A new calculation, run or refused, leaves no result of an earlier one
    // readable: each method fills only the records it computes.
    Dwqb_Clear_Results();
    if (DWQB_STATE != DWQB_STATE_SOUND)
        return DWQB_STATE;
    if (!DWQB_NODES.head || !DWQB_LINES.head) {
        DWQB_STATE = DWQB_STATE_EMPTY;
        return DWQB_STATE;
    }
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double dy = w->end->y - w->start->y;
        double dz = w->end->z - w->start->z;
        double L2 = dy * dy + dz * dz;
        w->work[DWQB_LW_LENGTH] = std::sqrt(L2);
        if (L2 == 0.0) {
            DWQB_STATE = DWQB_STATE_ZERO_LENGTH;
            return DWQB_STATE;
        }
        if (w->t_mean <= 0.0) {
            DWQB_STATE = DWQB_STATE_THICKNESS;
            return DWQB_STATE;
        }
    }
    int result = DWQB_RUN_STRESS_MODEL ? _Outline_Method() : _Centre_Line_Method();
    // Finite input can still overflow (coordinates of 1e30 cm square beyond
    // the double range): such a calculation is refused, never a success.
    if (result == 0 && !_Section_Values_Finite()) {
        DWQB_STATE = DWQB_STATE_NOT_FINITE;
        return DWQB_STATE;
    }
    return result;
}
