// The chosen reinforcement (register page 9, chapter "Gewählte Bewehrung")
// compares the layout the user chose with what the design requires. A
// comparison that is not ok is a requirement the layout fails: the closing
// verdict before the chapter counts it at every detail level and names the
// chapter ("s. Gewählte Bewehrung"), never "Bemessung erfolgreich".
//
// Position: the rectangle b = 30, h = 60 cm of the run tests (bars 5 cm
// above the bottom, 4 cm below the top), C30/37, B500A, recommended values,
// M = 100 kNm: erf A_su = 4.13 cm2 (2.07 cm2 in each of the two stretched
// groups of the biaxial design).
//
// Faces (uniaxial design): exposure XC3 at the bottom (EN 1992-1-1, Table
// 4.4N, S4: c_min,dur = 25 mm, + 10 mm: c_nom = 35 mm) and X0 at the top
// (10 + 10 = 20 mm). The layout that holds: 4 bars 16 mm (8.04 cm2) at
// c_v = 3.5 cm without links, vorh d = 3.5 + 0.8 = 4.3 cm <= 5.0 cm
// (c_nom,l = 16 + 10 = 26 mm <= 35 mm); at the top 2 bars 10 mm at c_v =
// 2.0 cm, vorh d = 2.5 cm <= 4.0 cm, c_nom,l = 10 + 10 = 20 mm <= 20 mm.
//
// Groups (biaxial design, four groups of line reinforcement along the
// faces, each worked as one bar of its area): exposure X0, 2 bars 12 mm
// (2.26 cm2) at c_v = 3.0 cm: the bar of the same area is 17.0 mm thick,
// c_nom,l = 17 + 10 = 27 mm <= 30 mm (EN 1992-1-1, 4.4.1.2 (3)), vorh d =
// 3.0 + 0.85 = 3.85 cm <= 4.0 cm at the top.
//
// Each case changes one thing:
// - a cover below c_nom (EN 1992-1-1, 4.4.1.1 (2));
// - links 8 mm outside the bars: the bars lie further in than the design
//   took them (vorh d beyond clc d);
// - bars too few: the area provided is below the area required;
// - ten bars 16 mm in one layer: the bar spacing below its minimum;
// - links 8 mm / 25 cm (4.02 cm2/m) under V = 300 kN: below the links
//   the shear design requires.
#include <gtest/gtest.h>

#include <string>

#include "stbnch/calc_21_plausibility.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"

namespace {

class Chosen_Verdict : public Calc_Run {
  protected:
    void TearDown() override
    {
        Calc21_Reset_State();
        Calc_Run::TearDown();
    }

    // A fresh position of the road: the layout that holds.
    void Position(bool general)
    {
        Calc21_Reset_State();
        m = New_Model();
        Make_Rectangle_Position(m.get());
        Loads(CHECK_BENDING, {{0.0, 100.0}});
        Section_Model *p = m.get();
        p->exposure_on = 1;
        p->exposure_attack[0] = p->exposure_attack[1] = 0;
        p->choose_reinforcement = 1;
        p->link_legs = 0;
        p->link_spacing = 0.0;
        if (general) {
            p->uniaxial = 0;
            p->exposure_corrosion[0] = 1; // X0
            Model_Derive_Values(p);
            for (int g = 0; g < 4; ++g) {
                p->choice_bars[g][0] = 2;
                p->choice_diameter[g][0] = 5; // 12 mm
            }
            p->choice_cover[0] = 3.0;
            return;
        }
        p->exposure_corrosion[0] = 4; // XC3
        p->exposure_corrosion[1] = 1; // X0
        p->choice_rows[0] = p->choice_rows[1] = 1;
        p->choice_bars[0][0] = 4;
        p->choice_diameter[0][0] = 7; // 16 mm
        p->choice_bars[1][0] = 2;
        p->choice_diameter[1][0] = 4; // 10 mm
        p->choice_cover[0] = 3.5;
        p->choice_cover[1] = 2.0;
    }
};

std::string Verdict_Of(const std::string &text)
{
    const size_t from = text.rfind("Endergebnis"), to = text.rfind("Gewählte Bewehrung");
    return from == std::string::npos || to == std::string::npos || to < from ? std::string()
                                                                             : text.substr(from, to - from);
}

void Links(Section_Model *p)
{
    p->link_legs = 2;
    p->link_diameter = 2; // 8 mm
    p->link_spacing = 15.0;
}

TEST_F(Chosen_Verdict, ALayoutThatFailsARequirementFailsTheVerdictOnBothRoads)
{
    const struct {
        const char *name;
        bool general; // the biaxial design of groups
        bool fails;
        void (*edit)(Section_Model *);
        const char *mark; // the chapter's comparison at the most detailed level
    } cases[] = {
        {"faces hold", false, false, [](Section_Model *) {}, nullptr},
        {"face cover", false, true, [](Section_Model *p) { p->choice_cover[0] = 3.0; },
         "c╬\\nom╬r = 35 mm > c╬\\v╬r = 30 mm  "},
        {"face axis distance", false, true,
         [](Section_Model *p) {
             p->choice_diameter[0][0] = 8; // 20 mm: vorh d = 3.5 + 0.8 + 1.0 = 5.3 cm
             Links(p);
         },
         "vorh d╬\\u╬r = 5.30 cm  >  clc d╬\\u╬r = 5.0 cm  "},
        {"face area", false, true,
         [](Section_Model *p) {
             p->choice_bars[0][0] = 2;
             p->choice_diameter[0][0] = 5; // 12 mm
         },
         "vorh A╬\\su╬r = 2.26 cm²  <  erf A╬\\su╬r = "},
        {"face bar spacing", false, true, [](Section_Model *p) { p->choice_bars[0][0] = 10; },
         "horizontaler Stababstand d╬\\hu╬r = 2.71 cm  <  min d╬\\vu╬r = 3.6 cm  "},
        {"links", false, true,
         [](Section_Model *p) {
             p->choice_diameter[0][0] = 5; // 4 bars 12 mm: vorh d = 3.5 + 0.8 + 0.6 = 4.9 cm
             Links(p);
             p->link_spacing = 25.0; // 4.02 cm2/m
             p->shear_on = 1;
             p->loads[CHECK_BENDING][0].v_z = 300.0e3; // N
         },
         "vorh a╬\\sbV╬r = 4.02 cm²/m  <  erf a╬\\sbV╬r = "},
        {"groups hold", true, false, [](Section_Model *) {}, nullptr},
        {"group cover", true, true, [](Section_Model *p) { p->choice_cover[0] = 2.5; },
         "c╬\\nom╬r = 27 mm > c╬\\v╬r = 25 mm  "},
        {"group axis distance", true, true, Links, nullptr},
        {"group area", true, true,
         [](Section_Model *p) {
             for (int g = 0; g < 4; ++g) {
                 p->choice_bars[g][0] = 2;
                 p->choice_diameter[g][0] = 4; // 10 mm
             }
         },
         nullptr},
    };
    for (const auto &c : cases)
        for (int level : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << " level " << level);
            Position(c.general);
            c.edit(m.get());
            Model_Derive_Values(m.get());
            m->output_control.detail_level = level;
            const std::string text = Report();
            const std::string verdict = Verdict_Of(text);
            ASSERT_FALSE(verdict.empty()) << text;
            const std::string chapter = text.substr(text.rfind("Gewählte Bewehrung"));
            if (!c.fails) {
                EXPECT_NE(verdict.find("Bemessung erfolgreich"), std::string::npos) << verdict;
                EXPECT_EQ(chapter.find("nicht ok"), std::string::npos) << chapter;
                continue;
            }
            EXPECT_EQ(verdict.find("Bemessung erfolgreich"), std::string::npos) << verdict;
            EXPECT_NE(verdict.find("Fehler bei der Bemessung !!"), std::string::npos) << verdict;
            EXPECT_NE(verdict.find(" s. Gewählte Bewehrung\n"), std::string::npos) << verdict;
            if (level == 2) {
                EXPECT_NE(chapter.find("nicht ok"), std::string::npos) << chapter;
                if (c.mark) {
                    EXPECT_NE(chapter.find(c.mark), std::string::npos) << chapter;
                }
            }
        }
}

} // namespace
