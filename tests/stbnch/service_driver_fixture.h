// service_driver_fixture.h - the parameter block of the service-check
// driver tests, "case A": rectangle b = 30, h = 60 cm, both layers 5 cm
// from their faces (d = 55 cm), C30/37 and B500B under EN 1992-1-1 with the
// recommended values (or the German annex), 4 bars 16 mm = 8.0425 cm2 at
// the bottom, no top bars, in the service state of the checks (partial
// factors 1.0, concrete linear with E_cm = 32837 N/mm2, alpha_e = 6.0908).
//
// Hand values of case A (linear-elastic cracked rectangle, EN 1992-1-1,
// 7.1 (2)): x = 11.868 cm under any pure moment; M = 120 kNm gives
// sigma_s = 292.31 and sigma_c = -13.206 N/mm2, M = 40 kNm 97.44 and
// -4.402 N/mm2 (tests/stbnch/service_fixture.h, Cracked_State).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "stbnch/calc_15_records.h"
#include "tests/stbnch/service_fixture.h"
#include "tests/support/service_case_a.h"

// One load row: N [kN], M [kNm], V [kN].
struct Driver_Load {
    double n;
    double m;
    double v = 0.0;
};

class Service_Driver_Test : public Service_Test {
  protected:
    std::unique_ptr<Calc15_Block> owner{new Calc15_Block()};
    Calc15_Block *b = owner.get();
    bool block_service = false;
    double reinf[4] = {};
    double forces[2] = {};

    void SetUp() override
    {
        Service_Test::SetUp();
        Calc15_Init_Block(b);
        Calc15_Reset_Result_Area(&b->result);
        Block_Code(RECOMMENDED);
        Set_Case_A_Section(b);
        reinf[0] = AS_4_16;
    }

    void TearDown() override
    {
        if (block_service)
            Stbmat_Restore(&b->materials);
        for (Calc15_Check_List *l : {&b->bending_list, &b->crack_list, &b->fatigue_list, &b->stress_list,
                                      &b->tightness_list})
            Calc15_Free_List(l);
        Calc15_Reset_Result_Area(&b->result);
        Stbmat_Free(&b->materials);
        Service_Test::TearDown();
    }

    // The block's materials under a code, switched to the service state as
    // the section calculation does before its checks.
    void Block_Code(Code code)
    {
        if (block_service)
            Stbmat_Restore(&b->materials);
        block_service = false;
        if (!b->materials.concrete) {
            ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
        }
        calc15_test::Make_Code_Materials(&b->materials, static_cast<calc15_test::Code_Family>(code), C30_37,
                                         B500B);
        b->materials.concrete_law = STBMAT_LAW_LINEAR_SECANT;
        ASSERT_EQ(Stbmat_Apply_Factors(&b->materials, 1.0, 1.0, 1), 1);
        block_service = true;
    }

    // A list with the rows (factor 1).
    void Rows(Calc15_Check_List *list, std::initializer_list<Driver_Load> loads)
    {
        const int n = static_cast<int>(loads.size());
        ASSERT_EQ(Calc15_Alloc_Combinations(&list->rows, n), -1);
        list->count = n;
        int i = 0;
        for (const Driver_Load &l : loads) {
            list->rows[i].factor_1 = 1.0;
            list->rows[i].n_1 = l.n;
            list->rows[i].m_1 = l.m;
            list->rows[i].v = l.v;
            ++i;
        }
    }

    const Calc15_Result_Area &R() const { return b->result; }
};
