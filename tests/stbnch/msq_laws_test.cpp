// msq_laws_test.cpp - the laws of the general section made from a material
// set: concrete and steel laws with the hardening slope, the groups of a
// polygon section with their count checks, the net section by reference
// laws and by added groups, the law switches and the check of given areas.
//
// Materials: C30/37 and B500A under EN 1992-1-1 with the recommended values
// (gamma_c 1.5, gamma_s 1.15, alpha_cc 1.0): fcd = 30 / 1.5 = 20 N/mm2,
// fyd = 500 / 1.15 = 434.783 N/mm2, ftd = 1.05 x 500 / 1.15 = 456.522
// N/mm2, eps_ud = 25 per mille, Es = 200000 N/mm2 (EN 1992-1-1, 3.2.7).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "didivaze/xziruri.h"
#include "stbnch/msq_groups.h"
#include "stbnch/msq_law_switch.h"
#include "stbnch/msq_laws.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/support/calc15_materials.h"

namespace {

using ziruri_test::Stress;

class Msq : public ziruri_test::Engine {
protected:
    Material_Set set{};
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    Ziruri_Section *section = nullptr;

    void SetUp() override
    {
        Engine::SetUp();
        calc15_test::Make_Materials(&set, calc15_test::C30_37, calc15_test::B500A);
    }
    void TearDown() override
    {
        if (section) {
            Ziruri_Clear_Current();
            Ziruri_Free_Section(section);
        }
        Stbmat_Free(&set);
        Engine::TearDown();
    }

    // The rectangle b 0.3 m (y) by h 0.5 m (z, from 0) of "C30/37" with
    // bars of 1 cm2 on its axis y = 0 at z 0.05, 0.45 and 0.25 m, each its
    // own point group of "BSt 500 SA" (f 500 N/mm2, no hardening; one law
    // shared by the bars): groups 0 outline, 1, 2 (and 3) the bars.
    void Rectangle(int bars = 2)
    {
        const double y[4] = {0.15, -0.15, -0.15, 0.15};
        const double z[4] = {0.5, 0.5, 0.0, 0.0};
        const double by[3] = {0.0, 0.0, 0.0}, bz[3] = {0.05, 0.45, 0.25}, ba[3] = {0.0001, 0.0001, 0.0001};
        section = Ziruri_Build_From_Arrays(0, 4, y, z, bars, by, bz, ba, "C30/37", "BSt 500 SA");
        ASSERT_NE(section, nullptr);
    }
    Ziruri_Law *Law(int group) { return Ziruri_Get_Group(section, group)->group_law; }
};

double Param(const Ziruri_Law *law, int i)
{
    return law->params[i];
}

} // namespace

TEST_F(Msq, ConcreteLawsByClass)
{
    struct Case {
        const char *what;
        int code_flag, class_index;
        double beta_d, eps_d, eps_u, exponent, p9; // expected
    };
    const Case cases[] = {
        // C30/37 of the current codes with fcd 17 N/mm2 (0.85 x 30 / 1.5).
        {"C30/37", 1, 9, 17000.0, -2.0, -3.5, 2.0, 0.0},
        // B 25 of DIN 1045 (7.88) keeps its beta_R of 17.5 N/mm2.
        {"B25 old code", 0, 1, 17500.0, -2.0, -3.5, 2.0, 0.0},
        // A free class starts from "B35" and carries its two law values.
        {"free class", 1, 30, 17000.0, -2.0, -3.5, 2.0, 4.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ziruri_Law *law = Msq_New_Concrete_Law(c.code_flag, c.class_index, 17.0, -2.0, -3.5, -0.2, 2.0, 4.0, 5.0, 3);
        ASSERT_NE(law, nullptr);
        EXPECT_DOUBLE_EQ(Param(law, ZIRURI_BETA_D), c.beta_d);
        EXPECT_EQ(Param(law, ZIRURI_EPS_D), c.eps_d);
        EXPECT_EQ(Param(law, ZIRURI_EPS_U), c.eps_u);
        EXPECT_EQ(Param(law, ZIRURI_EXPONENT), c.exponent);
        EXPECT_EQ(Param(law, ZIRURI_EPS_V), c.code_flag ? -0.2 : 0.0);
        EXPECT_EQ(Param(law, ZIRURI_BETA_Z), 0.0);
        EXPECT_EQ(Param(law, ZIRURI_EPS_Z), 0.0);
        EXPECT_EQ(Param(law, ZIRURI_STEIGUNG), 0.0);
        EXPECT_EQ(Param(law, 8), c.p9);
        EXPECT_EQ(Ziruri_Law_Typ(law), 1);
        EXPECT_EQ(Ziruri_Law_Fkt(law), 3);
        EXPECT_EQ(ZIRURI_DEFAULT_LAWS[2].params[ZIRURI_BETA_D], 23000.0); // the built-in "B35" untouched
        Ziruri_Free_Law(law);
    }
}

TEST_F(Msq, SteelLawsWithTheirHardeningSlope)
{
    // B500: eps_yd = 434.783 / 200000 = 2.17391 per mille; slope (456.522 -
    // 434.783) x 1000 / (25 - 2.17391) = 21739 / 22.82609 = 952.38 kN/m2
    // per mille (EN 1992-1-1, 3.2.7 (2), inclined top branch).
    Ziruri_Law *law = Msq_New_Steel_Law(1, 3, 434.783, 456.522, 25.0, 0.0, 200000.0, 0);
    ASSERT_NE(law, nullptr);
    EXPECT_DOUBLE_EQ(Param(law, ZIRURI_BETA_D), 434783.0);
    EXPECT_DOUBLE_EQ(Param(law, ZIRURI_BETA_Z), 434783.0);
    EXPECT_NEAR(Param(law, ZIRURI_EPS_D), -2.17391, 1e-5);
    EXPECT_NEAR(Param(law, ZIRURI_EPS_Z), 2.17391, 1e-5);
    EXPECT_EQ(Param(law, ZIRURI_EPS_U), 25.0);
    EXPECT_NEAR(Param(law, ZIRURI_STEIGUNG), 952.38, 0.01);
    EXPECT_EQ(Param(law, ZIRURI_EXPONENT), 1.0);
    EXPECT_EQ(Ziruri_Law_Typ(law), 2);
    Ziruri_Free_Law(law);

    // eps_ud at the yield strain: no hardening branch, slope 0, not a
    // division by a rounding remainder.
    const double eps_yd = 1000.0 * 434.783 / 200000.0;
    law = Msq_New_Steel_Law(1, 3, 434.783, 456.522, eps_yd, 0.0, 200000.0, 0);
    ASSERT_NE(law, nullptr);
    EXPECT_EQ(Param(law, ZIRURI_STEIGUNG), 0.0);
    Ziruri_Free_Law(law);
    EXPECT_EQ(Msq_Hardening_Slope(434.783, 456.522, 2.17391 + 1e-10, -2.17391), 0.0);

    // A free steel starts from "BSt 500 S", keeps its exponent and takes the
    // pre-strain; an old steel of the old code keeps the built-in values.
    law = Msq_New_Steel_Law(0, 13, 400.0, 400.0, 20.0, 0.3, 200000.0, 2);
    ASSERT_NE(law, nullptr);
    EXPECT_EQ(Param(law, ZIRURI_BETA_D), 400000.0);
    EXPECT_EQ(Param(law, ZIRURI_EPS_V), 0.3);
    EXPECT_EQ(Param(law, ZIRURI_EXPONENT), 1.0);
    EXPECT_EQ(Ziruri_Law_Fkt(law), 2);
    Ziruri_Free_Law(law);
    law = Msq_New_Steel_Law(0, 0, 400.0, 400.0, 20.0, 0.0, 200000.0, 0);
    ASSERT_NE(law, nullptr);
    EXPECT_EQ(Param(law, ZIRURI_BETA_D), 220000.0); // BSt 220/340
    EXPECT_EQ(Param(law, ZIRURI_EPS_U), 5.0);
    Ziruri_Free_Law(law);
    EXPECT_EQ(Msq_New_Steel_Law(1, 3, 434.783, 456.522, 25.0, 0.0, 0.0, 0), nullptr); // no modulus
}

TEST_F(Msq, PolygonGroupsTakeTheDesignValuesOfTheirMaterials)
{
    Rectangle();
    Concrete_Material &c = set.concrete[0];
    c.strain_limit_2 = 0.1; // strain at the tensile strength of the law [per mille]
    int groups_set = 0;
    ASSERT_EQ(Msq_Build_Rebar_Groups(handles, section, &set, 0, 1, 0, 1, 2, 3, 0, &groups_set), 0);
    EXPECT_EQ(groups_set, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(handles[i], Ziruri_Get_Group(section, i));
    EXPECT_EQ(handles[3], nullptr);
    // The polygon's concrete carries the tensile strength f_ctk,0.05 = 0.7
    // x 0.30 x 30^(2/3) = 2.0276 N/mm2 of C30/37 (EN 1992-1-1, Table 3.1).
    EXPECT_DOUBLE_EQ(Param(Law(0), ZIRURI_BETA_D), 20000.0);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_Z), 0.7 * 0.30 * std::cbrt(900.0) * 1000.0, 1e-9);
    EXPECT_EQ(Param(Law(0), ZIRURI_EPS_Z), 0.1);
    EXPECT_NEAR(Param(Law(1), ZIRURI_BETA_D), 434782.6, 0.1);
    EXPECT_NEAR(Param(Law(2), ZIRURI_STEIGUNG), 952.38, 0.01);

    // The copies of the built-in laws integrate as the laws of a standard
    // section made from the same entries: same stresses in compression and
    // for the steel throughout (all built-in laws have curve number 0).
    Ziruri_Law *concrete = Msq_New_Concrete_Law(1, c.class_index, c.fcd, c.eps_c2, c.eps_cu2, 0.0, c.n, 0, 0, 0);
    const Reinforcing_Steel &s = set.steel[0];
    Ziruri_Law *steel = Msq_New_Steel_Law(1, s.steel_index, s.fyd, s.ftd, s.eps_uk, 0.0, s.es, 0);
    for (double strain : {-3.5, -2.5, -2.0, -1.0, -0.3})
        EXPECT_DOUBLE_EQ(Stress(*Law(0), strain), Stress(*concrete, strain)) << strain;
    EXPECT_NEAR(Stress(*Law(0), -2.0), -20000.0, 1e-6);
    for (double strain : {-25.0, -2.0, 1.0, 2.17, 10.0, 25.0})
        EXPECT_DOUBLE_EQ(Stress(*Law(1), strain), Stress(*steel, strain)) << strain;
    Ziruri_Free_Law(concrete);
    Ziruri_Free_Law(steel);
}

TEST_F(Msq, GroupCountsAreCheckedBeforeTheTableIsFilled)
{
    Rectangle();
    struct Case {
        const char *what;
        int outline, first_opening, openings, first_bar, groups, point_opening, point_openings;
        int concrete_count, steel_count;
    };
    const Case cases[] = {
        {"six openings", 0, 1, 6, 7, 2, 9, 0, 1, 2},
        {"two point-opening groups", 0, 1, 0, 1, 2, 3, 2, 1, 2},
        {"64 groups in all", 0, 1, 0, 1, 62, 63, 1, 1, 62},
        {"negative group count", 0, 1, 0, 1, -1, 3, 0, 1, 2},
        {"handle beyond the table", 0, 1, 0, 134, 2, 3, 0, 1, 2},
        {"point opening beyond the table", 0, 1, 0, 1, 2, 135, 1, 1, 2},
        {"two concrete entries", 0, 1, 0, 1, 2, 3, 0, 2, 2},
        {"fewer steel entries than groups", 0, 1, 0, 1, 2, 3, 0, 1, 1},
        {"groups the section lacks", 0, 1, 0, 1, 3, 4, 0, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Material_Set m{};
        calc15_test::Make_Materials(&m, calc15_test::C30_37, calc15_test::B500A);
        // Entry counts as the case says; the arrays stay large enough.
        std::vector<Reinforcing_Steel> steel(64, m.steel[0]);
        Reinforcing_Steel *own_steel = m.steel;
        m.steel = steel.data();
        m.steel_count = c.steel_count;
        m.concrete_count = c.concrete_count == 1 ? 1 : 2;
        Concrete_Material two[2] = {m.concrete[0], m.concrete[0]};
        Concrete_Material *own_concrete = m.concrete;
        if (c.concrete_count == 2)
            m.concrete = two;
        const double beta_d = Param(Law(0), ZIRURI_BETA_D);
        Ziruri_Group *table[MSQ_HANDLE_COUNT] = {};
        int groups_set = -7;
        EXPECT_EQ(Msq_Build_Rebar_Groups(table, section, &m, c.outline, c.first_opening, c.openings, c.first_bar,
                                         c.groups, c.point_opening, c.point_openings, &groups_set),
                  1);
        EXPECT_EQ(groups_set, -7);
        EXPECT_EQ(Param(Law(0), ZIRURI_BETA_D), beta_d); // no law written
        if (std::string(c.what) != "groups the section lacks") {
            for (Ziruri_Group *g : table)
                EXPECT_EQ(g, nullptr);
        }
        m.steel = own_steel;
        m.concrete = own_concrete;
        m.steel_count = 2;
        m.concrete_count = 1;
        Stbmat_Free(&m);
    }
    EXPECT_EQ(Msq_Build_Rebar_Groups(handles, nullptr, &set, 0, 1, 0, 1, 2, 3, 0, nullptr), 1);
}

TEST_F(Msq, NetSectionByReferenceLaws)
{
    // Without a concrete group nothing is linked.
    const double by[1] = {0.0}, bz[1] = {0.0}, ba[1] = {0.0004};
    Ziruri_Section *bars = Ziruri_Build_From_Arrays(0, 0, nullptr, nullptr, 1, by, bz, ba, "C30/37", "BSt 500 SA");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(Msq_Link_Groups(bars), 0);
    EXPECT_EQ(Ziruri_Get_Group(bars, 0)->group_law->ref_law, nullptr);
    Ziruri_Free_Section(bars);

    // Uniform shortening of 2 per mille: the concrete stress of C30/37
    // (30 N/mm2 at 2 per mille, the built-in law) is deducted over the two
    // bars of 1 cm2 each once they are linked: N rises by 30000 x 0.0002 =
    // 6 kN.
    Rectangle();
    ASSERT_EQ(Ziruri_Set_Current(" ", " ", nullptr, section, 1, 1), 1);
    const double in[ZIRURI_INPUT_SIZE] = {0.0, -2.0, -2.0, 1.0, 0.0, 0.0};
    double gross[ZIRURI_RESULT_SIZE], net[ZIRURI_RESULT_SIZE];
    Ziruri_Analyse(1, in, gross);
    EXPECT_EQ(Msq_Link_Groups(section), 2);
    EXPECT_EQ(Law(1)->ref_law, Law(0));
    EXPECT_EQ(Law(2)->ref_factor, -1.0);
    Ziruri_Analyse(1, in, net);
    EXPECT_NEAR(gross[ZIRURI_R_FORCES], -30000.0 * 0.15 - 2 * 400000.0 * 0.0001, 1e-6);
    EXPECT_NEAR(net[ZIRURI_R_FORCES] - gross[ZIRURI_R_FORCES], 6.0, 1e-9);
    Msq_Unlink_Groups(section);
    EXPECT_EQ(Law(1)->ref_law, nullptr);
    EXPECT_EQ(Law(2)->ref_law, nullptr);
}

TEST_F(Msq, NetSectionByAddedGroupsAndItsUndo)
{
    Rectangle();
    ASSERT_EQ(Ziruri_Count_Groups(section), 3);
    EXPECT_EQ(Msq_Prepare_Groups(handles, section, 70), 2);
    ASSERT_EQ(Ziruri_Count_Groups(section), 5);
    for (int k = 0; k < 2; ++k) {
        Ziruri_Group *g = handles[70 + k];
        ASSERT_EQ(g, Ziruri_Get_Group(section, 3 + k));
        EXPECT_EQ(g->group_law, Law(0));
        EXPECT_EQ(g->header.type, 4 + k);
        EXPECT_EQ(g->group_state.state_factor, 0.0);
        EXPECT_EQ(g->group_state.design_flag, 0);
        ASSERT_EQ(Ziruri_Count_Points(g), 1);
        EXPECT_EQ(Ziruri_Get_Point(g, 0)->area, -0.0001);
        EXPECT_EQ(Ziruri_Get_Point(g, 0)->node, Ziruri_Get_Point(Ziruri_Get_Group(section, 1 + k), 0)->node);
    }
    Msq_Undo_Prepare_Groups(handles, section, 2, 70);
    EXPECT_EQ(Ziruri_Count_Groups(section), 3);
    EXPECT_EQ(handles[70], nullptr);
    EXPECT_EQ(handles[71], nullptr);
    // Without a table the groups are appended all the same; a start beyond
    // the table appends none.
    EXPECT_EQ(Msq_Prepare_Groups(handles, section, MSQ_HANDLE_COUNT), 0);
    EXPECT_EQ(Msq_Prepare_Groups(nullptr, section, 0), 2);
    EXPECT_EQ(Ziruri_Count_Groups(section), 5);
}

TEST_F(Msq, CharacteristicAndDesignLawsSwitch)
{
    Rectangle();
    ASSERT_EQ(Msq_Build_Rebar_Groups(handles, section, &set, 0, 1, 0, 1, 2, 3, 0, nullptr), 0);
    // Characteristic values: f_ck 30 and f_yk 500 N/mm2 (partial factors 1.0,
    // alpha_cc 1.0 of the serviceability laws).
    EXPECT_EQ(Msq_Set_Characteristic_Laws(&set, handles, 0, 1, 0, 1, 2, 3, 0, 3, 1, 2), 2);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_D), 30000.0, 1e-9);
    EXPECT_NEAR(Param(Law(1), ZIRURI_BETA_D), 500000.0, 1e-6);
    EXPECT_NEAR(Param(Law(2), ZIRURI_EPS_D), -2.5, 1e-12);
    EXPECT_EQ(Ziruri_Law_Fkt(Law(0)), 1);
    EXPECT_EQ(Ziruri_Law_Fkt(Law(2)), 2);
    // Back to the design values, every curve number 0.
    EXPECT_EQ(Msq_Restore_Design_Laws(&set, handles, 0, 1, 0, 1, 2, 3, 0, 3), 2);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_D), 20000.0, 1e-9);
    EXPECT_NEAR(Param(Law(1), ZIRURI_BETA_D), 434782.6, 0.1);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(Ziruri_Law_Fkt(Law(g)), 0);

    // A set that cannot be re-factored (its save area cannot be made) is a
    // failure, and nothing is switched.
    Material_Set one{};
    calc15_test::Make_Materials(&one, calc15_test::C30_37, calc15_test::B500A);
    one.steel_count = 1;
    ASSERT_EQ(Stbmat_Apply_Factors(&one, 1.0, 1.0, 1), 1); // a save area for one steel
    ASSERT_EQ(Stbmat_Restore(&one), 1);
    one.steel_count = 2;
    Stbmat_Free(&one);
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Msq_Set_Characteristic_Laws(&set, handles, 0, 1, 0, 1, 2, 3, 0, 3, 1, 2), -1);
    Mem_Fail_Allocation_After(-1);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_D), 20000.0, 1e-9);
    EXPECT_EQ(Ziruri_Law_Fkt(Law(0)), 0);
    // An index outside the table changes nothing either.
    EXPECT_EQ(Msq_Set_Characteristic_Laws(&set, handles, 0, 1, 0, 134, 2, 3, 0, 3, 1, 2), -1);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_D), 20000.0, 1e-9);
}

TEST_F(Msq, RegionLawsOfTheSections)
{
    Rectangle();
    set.concrete[0].fctk = 2.0;
    set.steel[1].law_parameter = 0.4; // pre-strain of the second steel [per mille]
    Msq_Set_Region_Laws(&set, section, 3, 4);
    EXPECT_NEAR(Param(Law(0), ZIRURI_BETA_D), 20000.0, 1e-9);
    EXPECT_EQ(Param(Law(0), ZIRURI_BETA_Z), 0.0); // no tension in the regions
    EXPECT_EQ(Ziruri_Law_Fkt(Law(0)), 3);
    // Steel: f_yk 500 N/mm2, yield strain 500 / 200000 = 2.5 per mille, no
    // hardening.
    EXPECT_EQ(Param(Law(1), ZIRURI_BETA_D), 500000.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_EPS_Z), 2.5);
    EXPECT_EQ(Param(Law(1), ZIRURI_STEIGUNG), 0.0);
    EXPECT_EQ(Param(Law(2), ZIRURI_EPS_V), 0.4);
    EXPECT_EQ(Ziruri_Law_Fkt(Law(2)), 4);

    // Steel at temperature (curve 5): the values the fire part wrote.
    Reinforcing_Steel &hot = set.steel[0];
    hot.fyk = 400.0;          // f_sy,theta
    hot.fy = 300.0;           // f_sp,theta
    hot.eps_lim = 150.0;      // eps_st,theta
    hot.eps_uk = 200.0;       // eps_su,theta
    hot.reserved_strain = -0.002;
    hot.es = 120000.0;        // E_s,theta
    set.steel[1] = hot;       // the bars share one law
    Msq_Set_Region_Laws(&set, section, 0, 5);
    EXPECT_EQ(Param(Law(1), ZIRURI_BETA_D), 400000.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_BETA_Z), 300000.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_EPS_D), 20.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_EPS_Z), 150.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_EPS_U), 200.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_EXPONENT), -2.0);
    EXPECT_EQ(Param(Law(1), ZIRURI_STEIGUNG), 120000.0);
    EXPECT_EQ(Ziruri_Law_Fkt(Law(1)), 5);
    // A check's re-factoring sets eps_lim by its rule of x/d (0 without
    // one): the plateau keeps to the entry's limit strain, the ellipse to
    // f_sy,theta at 20 per mille stays on both sides.
    for (double lim : {0.0, 2.5}) {
        hot.eps_lim = lim;
        hot.eps_uk = 150.0;
        set.steel[1] = hot;
        Msq_Set_Region_Laws(&set, section, 0, 5);
        EXPECT_EQ(Param(Law(1), ZIRURI_EPS_Z), 150.0) << lim;
    }
}

TEST(Msq_Load_Factor, CarryingLimit)
{
    EXPECT_EQ(Msq_Load_Factor_Code(0.995), MSQ_AREAS_CARRY);
    EXPECT_EQ(Msq_Load_Factor_Code(1.3), MSQ_AREAS_CARRY);
    EXPECT_EQ(Msq_Load_Factor_Code(0.9949), MSQ_AREAS_TOO_SMALL);
    EXPECT_EQ(Msq_Load_Factor_Code(1e-8), MSQ_AREAS_TOO_SMALL);
    EXPECT_EQ(Msq_Load_Factor_Code(0.99e-8), MSQ_AREAS_NO_CAPACITY);
}

TEST_F(Msq, GivenAreasAgainstTheLoadCapacity)
{
    Rectangle(3);
    ASSERT_EQ(Ziruri_Set_Current(" ", " ", nullptr, section, 1, 1), 1);
    double result[ZIRURI_RESULT_SIZE];
    // Axial tension N = 400 kN at the centroid on the two outer bars alone
    // (no concrete tension, the middle group off): required A_s = 400 / 50
    // kN/cm2 = 8 cm2, half in each group.
    const double tension[ZIRURI_INPUT_SIZE] = {400.0, 0.0, 0.0, 1.0, 0.0, 100.0};
    double areas[3] = {1.0, 1.0, 0.0};
    EXPECT_EQ(Msq_Check_With_Areas(areas, section, tension, result), MSQ_AREAS_CARRY);
    EXPECT_NEAR(areas[0], 4.0, 1e-4);
    EXPECT_NEAR(areas[1], 4.0, 1e-4);
    EXPECT_EQ(areas[2], 0.0);
    EXPECT_NEAR(result[ZIRURI_R_LOAD_FACTOR], 1.0, 1e-5);

    // A group with less than 0.0001 cm2 is switched off.
    for (double given : {0.00005, 0.0001}) {
        double three[3] = {1.0, 1.0, given};
        EXPECT_EQ(Msq_Check_With_Areas(three, section, tension, result), MSQ_AREAS_CARRY);
        EXPECT_EQ(Ziruri_Get_Group(section, 3)->group_state.state_factor, given < 0.0001 ? 0.0 : given);
        EXPECT_EQ(Ziruri_Get_Group(section, 3)->group_state.design_flag, given < 0.0001 ? 0 : 1);
    }

    // At most 0.01 % of A_c = 0.15 cm2: load factor 0.15 x 50 / 400 = 0.01875;
    // the areas stay as given.
    const double limited[ZIRURI_INPUT_SIZE] = {400.0, 0.0, 0.0, 1.0, 0.0, 0.01};
    double small[3] = {1.0, 1.0, 0.0};
    EXPECT_EQ(Msq_Check_With_Areas(small, section, limited, result), MSQ_AREAS_TOO_SMALL);
    EXPECT_NEAR(result[ZIRURI_R_LOAD_FACTOR], 0.01875, 1e-6);
    EXPECT_EQ(small[0], 1.0);
    EXPECT_EQ(small[1], 1.0);

    // No forces: the load factor and the extreme strains are cleared.
    const double none[ZIRURI_INPUT_SIZE] = {0.0009, -0.0009, 0.0, 1.0, 0.0, 100.0};
    for (double &r : result)
        r = 9.0;
    EXPECT_EQ(Msq_Check_With_Areas(small, section, none, result), MSQ_AREAS_NO_FORCES);
    EXPECT_EQ(result[ZIRURI_R_LOAD_FACTOR], 0.0);
    for (int i = ZIRURI_R_STEEL_MIN; i <= ZIRURI_R_STEEL_MAX; ++i)
        EXPECT_EQ(result[i], 0.0);

    // Without a current section the analysis fails.
    Ziruri_Clear_Current();
    EXPECT_EQ(Msq_Check_With_Areas(small, section, tension, result), MSQ_AREAS_FAILED);
    EXPECT_EQ(small[0], 1.0);
}
