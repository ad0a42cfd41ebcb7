// The chapter "Biege-/Schubbemessung" of the rectangle b = 30 cm, h = 60 cm
// (C30/37, B500A, d = 55 cm) with the three combinations (N, M) = (0,
// 200 kNm), (0, -120 kNm), (-400 kN, 250 kNm), written by the results table,
// the material properties and the design text of the governing combination
// in the order in which the calculation run calls them, and compared byte
// for byte (code page 850) with golden files.
//
// The required areas (A_su 8.55 cm2, A_so 4.89 cm2, A_su 7.16 cm2) and the
// design values of combination 1 (Rectangle_Bending_Row) are entered by hand;
// the strains at the top bars (4 cm) and the bottom fibre follow linearly
// from -3.5 and 20.66 per mille: -1.743 and 22.856 per mille. The engine's
// flag "shear design not carried out" is set by hand to show the run
// messages. These tests pin the writing, not the design.
//
// The two golden files are captures of this program's own output; every
// number in them is one of the hand values above or of the chapter's
// writers' tests: the areas of the calculation run's tests (A_so 4.89 cm2
// with the steel at eps_ud = 22.5 per mille), the design laws of
// vev_material_properties_test.cpp (B500A: eps_ud 22.5 per mille, f_td
// 454.14 N/mm2 under the recommended values) and the design text of
// Rectangle_Bending_Row.
#include <gtest/gtest.h>

#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "itools/ioliplot.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_heading.h"
#include "report/vev_material_properties.h"
#include "report/vev_results_table.h"
#include "stbnch/calc_15_records.h"
#include "tests/beton_ec2_querschnitt/uniaxial_row_fixture.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {
class BendingChapterGolden : public Report_Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    Calc15_Combination_Row row{};
    Calc15_Result_Row r{};

    void SetUp() override
    {
        Report_Test::SetUp();
        Give_C30_B500A(m.get());
        m->output_control.intermediate_results = 1;
        m->output_control.detailed_combination = 1;

        const double rows[3][4] = {{0.0, 200.0, 0.0, 8.55}, {0.0, -120.0, 4.89, 0.0}, {-400.0, 250.0, 0.0, 7.16}};
        Give_Results(m.get(), 0, 3);
        for (int i = 0; i < 3; ++i) {
            Combination_Result &q = m->results[0][i];
            q.forces[FORCE_N] = rows[i][0] * 1000.0;
            q.forces[FORCE_M_Y] = rows[i][1] * 1.0e6;
            q.amounts.value[AMOUNT_TOP] = rows[i][2];
            q.amounts.value[AMOUNT_BOTTOM] = rows[i][3];
        }

        Rectangle_Bending_Row(&row, &r);
        r.flags = 0x2000000;
    }

    // The chapter as the calculation run writes it at `level`: the material
    // properties at levels 2 and above 3, the results table at level 3, and
    // combination 1 in detail (at level 1 from level 3, at 2 from 4).
    std::string Chapter(int level)
    {
        Reset_Report_Globals();
        Vev_Init_Headings(0, 0, 1);
        Vev_Set_Bookmark_Depth(6);
        Vev_Set_Outline_Depth(1);
        Vev_Set_Heading_Counter(1, 3);
        VEV_CHAPTER_NUMBER = 2;
        m->output_control.detail_level = level;
        Captured_Stream out;
        FILE *f = out.get();

        Vev_End_Text(f);
        Vev_Heading_Bm(f, VEV_CHAPTER_NUMBER++, 16, "%s", "Biege-/Schubbemessung");
        Vev_Add_Space_Before(0.3);
        if (level == 2 || level > 3)
            Vev_Material_Properties(m.get(), 0, f);
        if (level == 3) {
            Vev_End_Text(f);
            VEV_reserveSpaceCM(f, 3.0);
            Vev_Heading_Bm(f, VEV_CHAPTER_NUMBER, 0, "%s", "Ergebnistabelle");
            VEV_setYPositionCM(f, 1, 0.3);
            Vev_Results_Table(m.get(), 0, f);
        }
        Vev_End_Text(f);
        VEV_reserveSpaceCM(f, 3.0);
        Vev_Heading_Bm(f, VEV_CHAPTER_NUMBER++, 16, "Lk %d (maßgebend)", 1);
        Vev_Add_Space_Before(0.3);
        const int detail = level == 3 ? 1 : 2;
        Vev_Uniaxial_Design_Results(&row, &r, 0, 0, 0.0, f, detail, 1, 0);
        Vev_Limit_Strain_Lines(f, detail, -3.5, -1.743, 20.66, 22.856, 90.0);
        Vev_Uniaxial_Design_Results(&row, &r, 0, 0, 0.0, f, detail, 1, 3);
        for (int level_open = 0; level_open < 2; ++level_open) {
            Vev_End_Text(f);
            VEV_setBookmark(f, 17, nullptr);
            --VEV_CHAPTER_NUMBER;
        }
        return out.Text();
    }
};
} // namespace

// Detail level 3 ("tabellarisch"): the results table with one row per
// combination (the largest A_su underlined, "---" for a zero area) and its
// legend, then the governing combination at level 1; no material properties.
TEST_F(BendingChapterGolden, Tabular)
{
    const std::string text = Chapter(3);
    EXPECT_EQ(text.find("Materialkennwerte"), std::string::npos);
    Expect_Golden(text, "bending_chapter_tabular.vev");
}

// Detail level 4: the material properties and the governing combination at
// level 2, without the table.
TEST_F(BendingChapterGolden, GoverningCombination)
{
    const std::string text = Chapter(4);
    EXPECT_EQ(text.find("Ergebnistabelle"), std::string::npos);
    Expect_Golden(text, "bending_chapter_governing.vev");
}
