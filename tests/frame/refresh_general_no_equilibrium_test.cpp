// Service checks of the general (biaxial) section without raising ("nur
// Check") whose given areas have no equilibrium in the cracked state under
// a row's forces: the check fails with that reason at every detail level
// and the list ends with the failure, never with a width or stress of the
// missing state. Copies of examples/rechteck_zweiachsig_nachweise
// (rectangle b/h = 30/60 cm, C30/37, B500A, recommended values of EN
// 1992-1-1, corner groups 6 cm above the bottom and 4 cm below the top,
// bars 10 mm), refresh mode.
//
// Hand values:
// - The bending row M_y = -200 kNm (V_z 150 kN) designs 2 x 4.18 cm2 in the
//   top groups and none at the bottom. Under M_y = +60 kNm the bottom face
//   cracks: M_cr = f_ctm W = 2.8965 N/mm2 x 30 x 60^2 / 6 cm3 = 52.1 kNm
//   (with the top steel in the uncracked section W_bottom = 18 566 cm3,
//   53.8 kNm) < 60 kNm, and no bar crosses the bottom cracks: no cracked
//   equilibrium, the crack width is unbounded.
// - The bottom groups given 2 x 1.50 cm2 (d = 54 cm) under M_y = +120 kNm:
//   even at f_tk = 525 N/mm2 they carry about 3.00 x 52.5 x 0.516 = 81 kNm.
// - N = +300 kN (tension) on the top groups alone: the tension at the top
//   layer and any compression below the centroid turn the section the same
//   way, so no state balances N without a moment.
// - Counter-case: the bottom groups given 2 x 4.00 cm2 carry M_y = +60 kNm
//   in the cracked state (sigma_s about 60 / (8.00 x 0.50) = 150 N/mm2).
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_fixture.h"

namespace {

const std::string NO_EQUILIBRIUM = "kein Gleichgewicht im gerissenen Zustand";

class General_Check_Only : public Refresh {
  protected:
    // A fresh copy of the example: the bending row M_y = -200 kNm with
    // V_z 150 kN designs the top groups; the checks of `edit` run without
    // raising at detail level `level`.
    void Position(int level, const std::function<void(Section_Model *)> &edit)
    {
        std::filesystem::remove_all(dir.Path() + "/rechteck_zweiachsig_nachweise");
        Copy_Example("rechteck_zweiachsig_nachweise");
        Edit_Input([&](Section_Model *m) {
            m->check_crack = m->check_stress = m->check_fatigue = 0;
            m->crack_check_only = m->stress_check_only = m->fatigue_check_only = 1;
            m->crack_min_restraint = 0;
            Set_Bending_Loads(m, {{0.0, -200.0, 0.0, 150.0}});
            m->output_control.detail_level = level;
            edit(m);
        });
    }

    // The text of the chapter that starts with `heading` up to the final
    // result, and the final result.
    static std::string Chapter(const std::string &list, const std::string &heading)
    {
        const size_t at = list.find(heading), end = list.rfind("Endergebnis");
        return at == std::string::npos || end == std::string::npos || end < at ? std::string()
                                                                              : list.substr(at, end - at);
    }
    static std::string Final(const std::string &list)
    {
        const size_t at = list.rfind("Endergebnis");
        return at == std::string::npos ? std::string() : list.substr(at);
    }
};

// The crack check of the three layouts of the header fails with the reason
// at every detail level, prints no width of the missing state and ends the
// list with the failure; the counter-case holds.
TEST_F(General_Check_Only, CrackRowWithoutCrackedEquilibriumFails)
{
    const struct {
        const char *name;
        double bottom_area; // each bottom group [cm2]
        double n, m_y;      // crack row [kN, kNm]
        bool carried;
    } cases[] = {
        {"no bottom bar", 0.0, 0.0, 60.0, false},
        {"bottom 2 x 1.50", 1.5, 0.0, 120.0, false},
        {"tension on the top layer", 0.0, 300.0, 0.0, false},
        {"bottom 2 x 4.00", 4.0, 0.0, 60.0, true},
    };
    for (const auto &c : cases) {
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << c.name << " level " << level);
            Position(level, [&](Section_Model *m) {
                m->check_crack = 1;
                Set_Bending_Loads(m, {{c.n, c.m_y, 0.0, 0.0}}, CHECK_CRACK);
                for (int k = 0; k < 2; ++k) // the bottom groups
                    m->groups[k].as_min = c.bottom_area;
            });
            Run();
            const std::string list = List();
            const std::string crack = Chapter(list, ". Rissnachweis");
            ASSERT_FALSE(crack.empty()) << list;
            const std::string verdict = Final(list);
            if (c.carried) {
                EXPECT_EQ(crack.find(NO_EQUILIBRIUM), std::string::npos) << crack;
                EXPECT_EQ(verdict.find("s. Rissnachweis"), std::string::npos) << verdict;
                continue;
            }
            EXPECT_NE(crack.find(NO_EQUILIBRIUM), std::string::npos) << crack;
            EXPECT_EQ(crack.find("Nachweis erbracht"), std::string::npos) << crack;
            EXPECT_EQ(crack.find(" = 0.000 mm"), std::string::npos) << crack;
            EXPECT_NE(verdict.find("s. Rissnachweis"), std::string::npos) << verdict;
            EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos) << verdict;
        }
    }
}

// The stress and the fatigue check without raising under the sagging row
// of the first layout (no bottom bar): no stresses, no ranges; each says
// why at every detail level and the list ends with its failure.
TEST_F(General_Check_Only, StressAndFatigueWithoutEquilibriumSayWhy)
{
    const struct {
        int type;
        const char *chapter, *reference;
    } cases[] = {
        {CHECK_STRESS, ". Spannungsnachweis", "s. Spannungsnachweis"},
        {CHECK_FATIGUE, ". Ermüdungsnachweis", "s. Ermüdungsnachweis"},
    };
    for (const auto &c : cases) {
        for (int level = 0; level <= 5; ++level) {
            SCOPED_TRACE(testing::Message() << c.chapter << " level " << level);
            Position(level, [&](Section_Model *m) {
                if (c.type == CHECK_STRESS) {
                    m->check_stress = 1;
                    Set_Bending_Loads(m, {{0.0, 60.0, 0.0, 0.0}}, CHECK_STRESS);
                } else {
                    m->check_fatigue = 1;
                    m->fatigue_shear = 0;
                    Set_Bending_Loads(m, {{0.0, 60.0, 0.0, 0.0}, {0.0, 20.0, 0.0, 0.0}}, CHECK_FATIGUE);
                }
            });
            Run();
            const std::string list = List();
            const std::string chapter = Chapter(list, c.chapter);
            ASSERT_FALSE(chapter.empty()) << list;
            EXPECT_NE(chapter.find(NO_EQUILIBRIUM), std::string::npos) << chapter;
            const std::string verdict = Final(list);
            EXPECT_NE(verdict.find(c.reference), std::string::npos) << verdict;
            EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos) << verdict;
        }
    }
}

} // namespace
