// dwqb_ziruri_fixture.h - fixture of the stress-model tests: the
// thin-walled module and the general section engine at their start values,
// no stress service, and the rolled I without fillets calculated by the
// outline method.
#pragma once

#include <gtest/gtest.h>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_stress_model.h"
#include "didivaze/dwqb_ziruri.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"
#include "tests/support/global_state.h"

class Dwqb_Ziruri_Test : public Dwqb_Test {
protected:
    void SetUp() override
    {
        Reset_Ziruri_Engine_Globals();
        Dwqb_Set_Stress_Service(nullptr);
        Dwqb_Test::SetUp();
    }
    void TearDown() override
    {
        Dwqb_Test::TearDown();
        Dwqb_Set_Stress_Service(nullptr);
        Reset_Ziruri_Engine_Globals();
    }
};

// Rolled I 300 x 150, web 7.1 mm, flanges 10.7 mm, no root radius [cm].
constexpr double I_H = 30.0, I_B = 15.0, I_TW = 0.71, I_TF = 1.07;

// Builds the I with the given flange thickness and calculates it by the
// outline method. Result: the calculation's code (0).
inline int Calculate_I(double t_f = I_TF)
{
    Build_Rolled_I(I_H, I_B, I_TW, t_f);
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    return Dwqb_Calculate();
}
