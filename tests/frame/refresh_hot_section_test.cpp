// The hot safety check and the hot strain state take the section of the
// hot design (EN 1992-1-2, 4.2.2 and Annex B.2: the section reduced by the
// ineffective zones a_z of the zone method), on both roads, through refresh
// mode on copies of "rechteck_brand" (the standard road) and
// "rechteck_brand_zweiachsig" (the general road): 30/60, C30/37, B500B,
// R 90 under the standard fire, the zone method with 10 zones, no internal
// stresses, the accurate law of EN 1992-1-2, 3.2.2 with its descending
// branch. The forces keep the whole section's centre.
//
// Hand values: a fibre model in python, independent of the program (1500
// fibres per strip; the concrete of Figure 3.1 up to eps_c1,theta 3.99 per
// mille and its line down to 0 at eps_cu1,theta 22.49 per mille, f_c,theta
// 30.0 N/mm2, as the list prints them; the bars by the law the check takes,
// bilinear at f_sy,theta and E_s,theta up to eps_st,theta 150 per mille),
// t the largest factor of the forces that an admissible state carries
// (edge strain scanned, the plane of the forces' eccentricity by bisection).
// On the whole section the same model gives the strain state the program
// printed before (-0.943 / 1.728 / 1.971 per mille).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "beton_ec2/querschnitt/model_check.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Hot_Section : public Ratio_Position {
  protected:
    // The chapter of check type `type` (6 or 7) of the example edited by
    // `edit`, hot strength on, detail level 3, without internal stresses.
    std::string Chapter(const char *example, int type, const std::function<void(Section_Model *)> &edit)
    {
        Position(example, [&](Section_Model *m) {
            m->fire_no_internal_stress = 1;
            m->output_control.detail_level = 3;
            m->initial_from_bending = 0;
            if (type == CHECK_SAFETY) {
                m->check_safety = m->safety_fire_strength = 1;
                m->safety_take_forces = 0;
            } else {
                m->check_strain = m->strain_fire_strength = 1;
                m->strain_take_forces = 0;
            }
            edit(m);
        });
        const size_t from = list.rfind(type == CHECK_SAFETY ? "Sicherheitsnachweis»" : "Dehnungszustand»");
        EXPECT_NE(from, std::string::npos) << list;
        return from == std::string::npos ? std::string() : list.substr(from);
    }
};

} // namespace

// The column heated on four faces, N = -1500 kN, M = 250 kNm: a_z = 3.41 cm
// on every face, the section 23.18 x 53.18 cm about the whole section's
// centre. The standard road with bottom bars 5 cm above the soffit (607 deg
// C: f_sy,theta 227.1 N/mm2, E_s,theta 59644.2 N/mm2), the general road
// with four corner groups (555 deg C: 305.1 N/mm2, 88240.5 N/mm2):
// - A_su = 2.00 cm2: t = 0.9316 (the whole section gave 1.53), fails;
// - the 6.71 cm2 of the hot design: t = 1.0450;
// - 4 x 0.30 cm2: t = 0.9071 (the whole section gave 1.52), fails;
// - the 4 x 1.20 cm2 of the hot design: t = 1.0488.
// (With the steel of EN 1992-1-2, 3.2.3, which the hot design takes, the
// same model gives 0.9095, 1.0000, 0.8930 and 1.0001.)
TEST_F(Hot_Section, TheHotSafetyCheckTakesTheReducedSection)
{
    const struct Case {
        bool general;
        double area; // cm2: the bottom bars, or each of the four groups
        double t;    // by hand
    } cases[] = {
        {false, 2.00, 0.9316},
        {false, 6.71, 1.0450},
        {true, 0.30, 0.9071},
        {true, 1.20, 1.0488},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.general ? "general " : "standard ") << c.area);
        const std::string chapter =
            Chapter(c.general ? "rechteck_brand_zweiachsig" : "rechteck_brand", CHECK_SAFETY, [&](Section_Model *m) {
                m->fire_sides = 15;
                if (c.general) {
                    for (int g = 0; g < 4; ++g)
                        m->groups[g].as_min = c.area;
                } else {
                    m->base_on = 1;
                    m->base_as_bars = 0;
                    m->face_area[0] = c.area;
                }
                Set_Bending_Loads(m, {{-1500.0, 250.0}}, CHECK_SAFETY);
                Set_Bending_Loads(m, {{-1500.0, 250.0}}, CHECK_FIRE);
            });
        if (HasFatalFailure())
            return;
        EXPECT_NE(chapter.find("Querschnitt aus der Heißbemessung: reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm"),
                  std::string::npos)
            << chapter.substr(0, 2000);
        const size_t line = chapter.find("Querschnittssicherheit: t = ");
        ASSERT_NE(line, std::string::npos) << chapter;
        // U = 1/t with three decimals; 0.0004 of U is the model's grid.
        EXPECT_NEAR(Number_After(chapter, "U╬\\t╬r = 1/t = ", line), 1.0 / c.t, 0.0015) << chapter.substr(line, 200);
        const std::string verdict = chapter.substr(line, chapter.find('\n', line) - line);
        EXPECT_EQ(verdict.find("nicht ok") != std::string::npos, c.t < 1.0) << verdict;
    }
}

// The hot strain state of the standard road, 30 cm2 of bottom bars 55 cm
// deep (607 deg C), M = 150 kNm, fire from below and both sides: the
// section 23.18 x 56.59 cm, its top face the whole section's; N = 0 and
// M about the whole section's centre solved for the two edge strains:
// the top at -1.122, the bars at 1.753, the bottom at 1.836 per mille
// (the whole section: -0.943, 1.728, 1.971).
TEST_F(Hot_Section, TheHotStrainStateTakesTheReducedSection)
{
    const std::string chapter = Chapter("rechteck_brand", CHECK_STRAIN, [](Section_Model *m) {
        m->base_on = 1;
        m->base_as_bars = 0;
        m->face_area[0] = 30.0;
        Set_Bending_Loads(m, {{0.0, 150.0}}, CHECK_STRAIN);
    });
    if (HasFatalFailure())
        return;
    EXPECT_NE(chapter.find("Querschnitt aus der Heißbemessung: reduzierter Querschnitt b = 23.18 cm, h = 56.59 cm"),
              std::string::npos)
        << chapter.substr(0, 2000);
    const size_t row = chapter.find(" 1       150.00");
    ASSERT_NE(row, std::string::npos) << chapter;
    std::istringstream values(chapter.substr(row + 16, 60));
    double eps_c1 = 0.0, eps_s1 = 0.0, eps_s2 = 0.0, eps_c2 = 0.0;
    values >> eps_c1 >> eps_s1 >> eps_s2 >> eps_c2;
    EXPECT_NEAR(eps_c1, -1.122, 0.0015) << chapter.substr(row, 80);
    EXPECT_NEAR(eps_s2, 1.753, 0.0015) << chapter.substr(row, 80);
    EXPECT_NEAR(eps_c2, 1.836, 0.0015) << chapter.substr(row, 80);
}
