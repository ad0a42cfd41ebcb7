// A biaxial bending design whose largest reinforcement ratio cannot carry
// its combination, run in refresh mode on a copy of the example
// "rechteck_zweiachsig": the combination is a failed design in the list
// and in the closing verdict, and a combination just inside the ratio is
// designed.
//
// Hand calculation (independent of the engine): the rectangle b/h = 30/60
// cm, bottom bars at d = 54 cm, C30/37 with the parabola-rectangle law
// (f_cd = 30 / 1.5 = 20 N/mm2, eps_c2 2, eps_cu2 3.5 per mille, EN
// 1992-1-1, 3.1.7), B500A with the inclined top branch towards 1.05 f_yd
// at 25 per mille, ending at eps_ud = 22.5 per mille (3.2.7). The largest
// ratio 1 % gives A_s,max = 0.01 x 1800 = 18 cm2. With A_s = 18 cm2 at
// the bottom the concrete governs: eps_c = 3.5, x = 16.32 cm, eps_s =
// 3.5 (54 - 16.32) / 16.32 = 8.08 per mille, sigma_s = 434.78 + 21.74
// (8.08 - 2.174) / 22.826 = 440.40 N/mm2, F = 792.7 kN and M_Rd = 374.26
// kNm (block integrated numerically). So
//   M_Ed = 390 kNm lies 4.2 % beyond it: no design within 1 %; without
//   the limit the bottom bars carry it with A_s = 18.91 cm2 (x = 17.13
//   cm, eps_s = 7.53 per mille, sigma_s = 439.9 N/mm2, F = 832.0 kN,
//   z = 46.87 cm) = 1.05 % of A_c, so the ratio is what stops it;
//   M_Ed = 365 kNm lies inside: A_s = 17.47 cm2 (x = 15.85 cm, eps_s =
//   8.42 per mille), 8.73 cm2 in each bottom group (groups 1 and 2 of the
//   example).
// The one-axis design retries biaxially (all four groups on one rank) and
// that carries less at the bottom, so the retry fails as well.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {

class Biaxial_Capacity : public Refresh {
  protected:
    // The example with the largest ratio 1 % and the one combination
    // (0, M_y, 0) [kNm], run in refresh mode.
    void Position(double m_y)
    {
        Copy_Example("rechteck_zweiachsig");
        Edit_Input([&](Section_Model *m) {
            m->max_reinforcement_ratio = 1.0;
            for (int k = 0; k < m->group_count; ++k)
                m->groups[k].as_max = 50.0;
            Set_Bending_Loads(m, {{0.0, m_y}});
        });
        const Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        list = List();
        chapter = Bending_Chapter(list);
        EXPECT_FALSE(chapter.empty()) << list;
    }

    std::string list, chapter; // the run's list and its bending chapter

    // The text between the heading of the bending chapter and the final
    // result.
    static std::string Bending_Chapter(const std::string &text)
    {
        const size_t from = text.find("Biege-/Schubbemessung");
        const size_t to = text.find("Endergebnis", from);
        return from == std::string::npos ? "" : text.substr(from, to == std::string::npos ? to : to - from);
    }
};

TEST_F(Biaxial_Capacity, BeyondTheLargestRatioTheDesignFails)
{
    Position(390.0);
    // The combination: its forces without areas, the run messages of the
    // failed design with the ratio it would need as the reason, the red
    // line of a failed design under it and the type's result.
    EXPECT_EQ(Missing_In_Order(chapter, {"Biegebemessung (EC 2, 6.1)", "M╬\\y,Ed╬r = 390.00 kNm",
                                         "Biegebemessung: ╬t", "Bewehrung nicht ermittelbar",
                                         "Biegebemessung: ╬t",
                                         "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 1.05% > 1.00%",
                                         "Fehler bei der Bemessung", "Ergebnis nicht ermittelbar"}),
              "")
        << chapter;
    EXPECT_EQ(chapter.find("Traglast erreicht"), std::string::npos) << chapter;
    EXPECT_EQ(chapter.find("Lösung nicht ermittelbar"), std::string::npos) << chapter;
    EXPECT_EQ(chapter.find("A╬\\s1╬r = "), std::string::npos) << chapter;
    // The closing verdict names the failed design.
    EXPECT_EQ(Missing_In_Order(list, {"Endergebnis", "Bewehrung nicht ermittelbar", "Fehler bei der Bemessung !!"}),
              "")
        << list;
    EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
}

TEST_F(Biaxial_Capacity, JustInsideTheLargestRatioTheDesignHolds)
{
    Position(365.0);
    EXPECT_EQ(chapter.find("Fehler"), std::string::npos) << chapter;
    // The example's two bottom groups (1 and 2) share A_s = 17.47 cm2;
    // the top groups stay empty.
    for (const char *group : {"A╬\\s1╬r = ", "A╬\\s2╬r = "}) {
        const size_t at = chapter.find(group);
        ASSERT_NE(at, std::string::npos) << chapter;
        EXPECT_NEAR(std::stod(chapter.substr(at + std::string(group).size())), 17.47 / 2.0, 0.005 * 17.47 / 2.0)
            << chapter;
    }
    EXPECT_NE(chapter.find("A╬\\s3╬r = 0.00 cm²"), std::string::npos) << chapter;
    EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
}

} // namespace
