// calc_15_section_fixture.h - a Calc15_Block of the uniaxial check tests,
// built as the check driver builds it: the rectangle 30/60 with the bottom
// bars 5 cm and the top bars 4 cm from the faces, C30/37 and B500A under
// EN 1992-1-1 (recommended values, or the German annex), the design list,
// the result rows and the strip section; every global of the section
// calculation is set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "engine/strip_section.h"
#include "frame/position_state.h"
#include "stbnch/brand_std_section.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_section.h"
#include "tests/support/calc15_materials.h"

namespace calc15_test {

// One design combination: N [kN], M [kNm].
struct Forces {
    double n;
    double m;
};

class Calc15_Section_Test : public ::testing::Test {
protected:
    std::unique_ptr<Calc15_Block> owner{new Calc15_Block()};
    Calc15_Block *b = owner.get();
    Strip_Section section{};

    void SetUp() override
    {
        Calc15_Init_Block(b);
        b->result = Calc15_Result_Area{}; // the driver's reset of the result area
        Make_Materials(&b->materials, C30_37, B500A);
        Rectangle(60.0, 30.0);
        for (int p = 0; p < 4; ++p)
            GIVEN_REINF_CM2[p] = 0.0;
        DESIGN_UNREINFORCED = 0;
        CALC15_SED_FILE = nullptr;
        STRIP_CIRCLE_ENLARGEMENT = 0.0;
        REFRESH_MODE = 1;
    }

    void TearDown() override
    {
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        Stbmat_Free(&b->materials);
    }

    // The materials under the German annex (the shipped set "Deutschland").
    void German_Annex()
    {
        setenv("DATA", K7_TEST_SOURCE_DIR "/../../data", 1);
        Nad_Ec2_Germany_Forget();
        Material_Set *set = &b->materials;
        Nad_Ec2_Germany(set->annex);
        ASSERT_NE(set->annex->base_number, 0);
        set->concrete[0].alpha_cc = 0.0; // taken from the annex again
        Stbmat_Partial_Factors(4, 0.0, 0, &set->gamma_c, &set->gamma_s, set->annex);
        ASSERT_EQ(Stbmat_Design_Laws(set, 0), 0);
    }

    // The materials of the old DIN 1045 (7.88): B 35 and BSt 500 S.
    void Old_Din()
    {
        Material_Set *set = &b->materials;
        Stbmat_Free(set); // the blocks of SetUp's materials given back, not dropped
        Stbmat_Clear(set);
        ASSERT_EQ(Stbmat_Alloc(set, 1, 2), 0);
        set->new_codes = 0;
        Stbmat_Partial_Factors(0, 0.0, 0, &set->gamma_c, &set->gamma_s, set->annex);
        set->concrete[0].class_index = 2;
        set->steel[0].steel_index = set->steel[1].steel_index = 2;
        ASSERT_EQ(Stbmat_Design_Laws(set, 0), 0);
    }

    // A rectangle h x b [cm] as the driver sets it up for a design.
    void Rectangle(double h, double width)
    {
        b->section_kind = 0;
        b->dim_h = h;
        b->dim_b = width;
        b->axis_dist_1 = 4.0;
        b->axis_dist_2 = 5.0;
        b->concrete_area = h * width * 0.0001;
        b->calc_kind = 0;
        b->design_mode = 0;
        b->max_ratio = 8.0;
        b->shear_flags[1] = 2;
        b->work_as[0] = b->work_as[1] = 0.0001;
    }

    // The design list (factor 1 each) and its result rows.
    void Rows(std::initializer_list<Forces> forces)
    {
        const int n = static_cast<int>(forces.size());
        ASSERT_EQ(Calc15_Alloc_Combinations(&b->bending_list.rows, n), -1);
        b->bending_list.count = n;
        int i = 0;
        for (const Forces &f : forces) {
            b->bending_list.rows[i].factor_1 = 1.0;
            b->bending_list.rows[i].n_1 = f.n;
            b->bending_list.rows[i].m_1 = f.m;
            ++i;
        }
        ASSERT_EQ(Calc15_Alloc_Results(&b->results, n), -1);
    }

    // Builds the strip section and runs the section calculation.
    int Calculate(int sub_rows = 1, int positions = 2)
    {
        Strip_Init_Section(&section);
        const int kind = b->section_kind >= 5 ? 0 : b->section_kind;
        EXPECT_EQ(Brand_Build_Std_Section(&section, kind, b->dim_h, b->dim_b, b->dim_hf, b->dim_bf, b->dim_hf2,
                                          b->dim_bf2, b->axis_dist_1, b->axis_dist_2, -1.0, &b->materials),
                  1);
        Strip_Section *cell = &section;
        return Calc15_Calculate_Section(b, 0, &cell, sub_rows, positions);
    }

    const Calc15_Result_Row &Row(int i) const { return b->results[i]; }
    const Calc15_Result_Area &Result() const { return b->result; }
};

} // namespace calc15_test
