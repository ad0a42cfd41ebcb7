// The largest reinforcement ratio and the failed design in the list, run in
// refresh mode on copies of the examples: a slab's ratio over its metre
// strip, a biaxial combination that only the largest ratio stops, and the
// one form of the final result of a failed design with its reasons.
//
// Hand values (independent of the engines; C30/37, B500A, recommended
// values: f_cd = 20 N/mm2, parabola-rectangle law, steel with the inclined
// branch to 1.05 f_yd at 25 per mille, eps_ud = 22.5 per mille; EN
// 1992-1-1, 3.1.7 and 3.2.7):
// - "rechteck" as a slab, h = 60 cm, per metre (b = 100 cm): M = +200
//   kNm/m at d = 55 cm ends on eps_ud with eps_c = 1.464 per mille, x =
//   3.36 cm: A_s = 8.19 cm2/m; M = -120 kNm/m at d = 56 cm: eps_c = 1.054,
//   A_s = 4.79 cm2/m. The envelope 12.98 cm2/m over 100 x 60 = 6000 cm2/m
//   is 0.216 %, whatever width b the model keeps: above 0.20 %, within
//   0.40 % (each face alone 0.14 % and 0.08 %).
// - "rechteck_zweiachsig" under the German annex (f_cd = 0.85 x 30 / 1.5 =
//   17 N/mm2), 30/60, corner groups at 4 cm from the top and 6 cm from the
//   bottom, M_y = 1000 kNm, rho_s,max = 4 % (72 cm2). The least steel of a
//   doubly reinforced section is 72.80 cm2 (x = 33.31 cm with eps_s1 =
//   eps_yd = 2.174 per mille: A_s1 = 52.24, A_s2 = 20.57 cm2). The design
//   of the program fills the ranks one after the other (the example's
//   groups at most 50 cm2): one axis 2 x 50 + 2 x 8.77 cm2, all four
//   groups on one rank 4 x 22.16 = 88.64 cm2 = 4.92 % of 1800 cm2, the
//   least of its arrangements. Check of the latter: x = 8.52 cm, eps_c =
//   3.5, top bars 3.5 x 4.52 / 8.52 = 1.857 per mille (371.4 N/mm2,
//   1646 kN), bottom bars 3.5 x 45.48 / 8.52 = 18.68 per mille (450.5
//   N/mm2, 1997 kN), concrete 0.8095 x 8.52 x 30 x 1.7 = 351.7 kN:
//   351.7 + 1646 = 1997.7 kN, and 351.7 x 0.5046 + 1646 x 0.50 = 1000.5
//   kNm. Both exceed 4 %: the combination fails on the ratio.
// - "rechteck" (b/h = 30/60) with (0, +200) and (0, -120) kNm, the second
//   with V = 2000 kN: V_Rd,max = b_w z nu f_cd / (cot + tan) <= 0.30 x
//   0.9 x 0.56 x 0.528 x 20000 / 2 = 798 kN (theta = 45 deg), so the
//   links fail. The bending faces 8.55 + 4.89 = 13.45 cm2 = 0.747 % of
//   1800 cm2.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

const std::string SUCCESS = "Bemessung erfolgreich";
const std::string FAILURE = "Fehler bei der Bemessung !!";

class Ratio_Reasons : public Refresh {
  protected:
    // A copy of the example edited by `edit`, under the annex named (the
    // examples have the recommended values), run in refresh mode.
    void Position(const char *example, const std::function<void(Section_Model *)> &edit,
                  const char *annex = nullptr)
    {
        std::filesystem::remove_all(dir.Path() + "/" + example); // a case before on the same example
        Copy_Example(example);
        Edit_Input(edit);
        if (annex) {
            Name_Annex(annex);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        ASSERT_FALSE(list.empty());
        const size_t end = list.find("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        final_result = list.substr(end);
    }
    std::string list, final_result; // the list and its part from "Endergebnis" on
};

TEST_F(Ratio_Reasons, TheRatioOfASlabIsPerMetre)
{
    const struct Case {
        double width;     // the model's stored width b [cm], no part of a slab
        double max_ratio; // [%]
        const char *excess;
    } cases[] = {
        {500.0, 0.20, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.22% > 0.20%"},
        {30.0, 0.20, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.22% > 0.20%"},
        {30.0, 0.40, nullptr},
        {30.0, 0.50, nullptr},
        {500.0, 0.50, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.max_ratio));
        Position("rechteck", [&](Section_Model *m) {
            m->section_type = SECTION_SLAB;
            m->b = c.width;
            m->max_reinforcement_ratio = c.max_ratio;
            Set_Bending_Loads(m, {{0.0, 200.0}, {0.0, -120.0}});
        });
        // No combination exceeds the ratio on its own.
        EXPECT_EQ(list.rfind("max. Bewehrungsgrad überschritten", list.find("Endergebnis")), std::string::npos);
        if (c.excess) {
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", c.excess, FAILURE}), "")
                << final_result;
            EXPECT_EQ(list.find(SUCCESS), std::string::npos);
        } else {
            EXPECT_EQ(Missing_In_Order(final_result, {"maximale Bewehrung: ╬tA╬\\so╬r = 4.79 cm², A╬\\su╬r = 8.19 cm²",
                                                      SUCCESS}),
                      "")
                << final_result;
            EXPECT_EQ(list.find("max. Bewehrungsgrad überschritten"), std::string::npos);
        }
    }
}

TEST_F(Ratio_Reasons, ABiaxialCombinationStoppedByTheLargestRatioNamesIt)
{
    Position(
        "rechteck_zweiachsig",
        [](Section_Model *m) {
            m->max_reinforcement_ratio = 4.0;
            Set_Bending_Loads(m, {{0.0, 1000.0}});
        },
        "Deutschland");
    const size_t from = list.find("Biege-/Schubbemessung");
    const std::string chapter = list.substr(from, list.find("Endergebnis") - from);
    EXPECT_EQ(Missing_In_Order(chapter, {"M╬\\y,Ed╬r = 1000.00 kNm", "Biegebemessung: ╬t", "Bewehrung nicht ermittelbar",
                                         "Biegebemessung: ╬t",
                                         "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 4.92% > 4.00%",
                                         "Fehler bei der Bemessung", "Ergebnis nicht ermittelbar"}),
              "")
        << chapter;
    // The reasons of a section that cannot carry at any ratio stay out.
    EXPECT_EQ(chapter.find("Traglast erreicht"), std::string::npos) << chapter;
    EXPECT_EQ(chapter.find("Lösung nicht ermittelbar"), std::string::npos) << chapter;
    EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", "s. Biege-/Schubbemessung", FAILURE}), "")
        << final_result;
}

TEST_F(Ratio_Reasons, AFailedDesignHasOneFinalFormWithEveryReason)
{
    // The links fail in the second combination; the largest ratio 8 % holds
    // the faces, 0.70 % does not: both are the failed design without
    // reinforcement lines, the second with the excess as a further reason.
    const struct Case {
        double max_ratio;
        std::vector<std::string> reasons;
    } cases[] = {
        {8.0, {"Bewehrung nicht ermittelbar", "s. Biege-/Schubbemessung", FAILURE}},
        {0.70,
         {"Bewehrung nicht ermittelbar", "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = 0.75% > 0.70%",
          "s. Biege-/Schubbemessung", FAILURE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max_ratio);
        Position("rechteck", [&](Section_Model *m) {
            m->shear_on = 1;
            m->max_reinforcement_ratio = c.max_ratio;
            Set_Bending_Loads(m, {{0.0, 200.0}, {0.0, -120.0, 0.0, 2000.0}});
        });
        EXPECT_EQ(Missing_In_Order(final_result, c.reasons), "") << final_result;
        const std::string verdict_part = final_result.substr(0, final_result.find(FAILURE));
        for (const char *line : {"maximale Bewehrung", "A╬\\so╬r", "a╬\\sbV╬r"})
            EXPECT_EQ(verdict_part.find(line), std::string::npos) << line << "\n" << final_result;
        EXPECT_EQ(list.find(SUCCESS), std::string::npos);
    }
}

} // namespace
