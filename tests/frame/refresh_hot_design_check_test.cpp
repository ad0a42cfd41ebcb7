// A design run with the hot safety check on the section of the hot design
// ("Querschnittsfestigkeit aus der Brandbemessung") and "Bewehrung wird von
// der Biegebemessung übernommen" checks the design's final areas: the
// larger of the cold and the hot design, as "maximale Bewehrung" lists
// them, printed as checked, and the design passes its own check; an area
// truly below the design's still fails. Refresh mode on copies of
// "rechteck_brand" (the standard road) and "rechteck_brand_zweiachsig" (the
// general road): 30/60, C30/37, B500B, R 90 under the standard fire, no
// internal stresses.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_check.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Hot_Design_Check : public Ratio_Position {
  protected:
    // The example edited by `edit` with the safety check on the section of
    // the hot design for the forces of the design, detail level 1.
    void Run_Position(const char *example, bool from_design, const std::function<void(Section_Model *)> &edit)
    {
        Position(example, [&](Section_Model *m) {
            m->fire_no_internal_stress = 1;
            m->output_control.detail_level = 1;
            m->initial_from_bending = from_design ? 1 : 0;
            m->check_safety = m->safety_fire_strength = 1;
            m->safety_take_forces = 0;
            edit(m);
        });
    }
    // The safety chapter ("" without one).
    std::string Safety_Chapter() const
    {
        const size_t from = list.rfind("Sicherheitsnachweis»");
        const size_t end = list.find("Endergebnis", from == std::string::npos ? 0 : from);
        return from == std::string::npos ? std::string() : list.substr(from, end - from);
    }
};

// The areas of a reinforcement line (each number before " cm²").
std::vector<double> Areas_Of(const std::string &text, const std::string &label)
{
    std::vector<double> areas;
    const size_t from = text.find(label);
    if (from == std::string::npos)
        return areas;
    const size_t end = text.find('\n', from);
    const std::string line = text.substr(from, end - from);
    for (size_t at = line.find(" = "); at != std::string::npos; at = line.find(" = ", at + 3)) {
        const size_t unit = line.find(" cm²", at);
        if (unit != std::string::npos && unit < line.find(" = ", at + 3))
            areas.push_back(std::stod(line.substr(at + 3, unit - at - 3)));
    }
    return areas;
}

} // namespace

// Designs of every section type on both roads, by both laws and both
// methods, each checked with what the design printed: the check's
// reinforcement line reads the final result's areas, and the check holds
// (t >= 1, the design's areas raised to the printed digits never below what
// the design needs). Before, the check took the cold design's areas (the
// column: 1.80 / 1.80 cm2 for the hot design's 6.71 at the bottom, t 0.93,
// "Fehler bei der Bemessung").
TEST_F(Hot_Design_Check, ADesignPassesItsOwnHotCheck)
{
    const struct Case {
        const char *what;
        const char *example;
        std::function<void(Section_Model *)> section;
        Bending_Load load;
    } cases[] = {
        {"column", "rechteck_brand", [](Section_Model *m) { m->fire_sides = 15; }, {-1500.0, 250.0}},
        {"column, simplified law", "rechteck_brand",
         [](Section_Model *m) { m->fire_sides = 15, m->fire_law_form = 1; }, {-1500.0, 250.0}},
        {"beam", "rechteck_brand", [](Section_Model *) {}, {0.0, 140.0}},
        {"general column", "rechteck_brand_zweiachsig", [](Section_Model *m) { m->fire_sides = 15; },
         {-1500.0, 250.0}},
        {"general beam", "rechteck_brand_zweiachsig", [](Section_Model *) {}, {0.0, 250.0}},
        {"T", "rechteck_brand",
         [](Section_Model *m) { Set_Parts(m, SECTION_T_BEAM, 100.0, 15.0, 0.0, 0.0), m->fire_sides = 1 | 2 | 8; },
         {0.0, 200.0}},
        {"I by the isotherm", "rechteck_brand",
         [](Section_Model *m) {
             Set_Parts(m, SECTION_I, 100.0, 15.0, 60.0, 15.0);
             m->fire_sides = 1 | 2 | 8, m->fire_profile_method = 1;
         },
         {0.0, -200.0}},
        {"circle", "rechteck_brand",
         [](Section_Model *m) { m->section_type = SECTION_CIRCLE, m->r_outer = 20.0, m->hollow = 0; },
         {-1500.0, 100.0}},
        {"ring by the isotherm", "rechteck_brand",
         [](Section_Model *m) {
             m->section_type = SECTION_CIRCLE, m->r_outer = 20.0, m->r_inner = 10.0, m->hollow = 1;
             m->arrangement = 2, m->fire_profile_method = 1;
         },
         {-1500.0, 100.0}},
        {"slab", "rechteck_brand", [](Section_Model *m) { m->section_type = SECTION_SLAB, m->h = 20.0, m->fire_sides = 8; },
         {0.0, -30.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Run_Position(c.example, true, [&](Section_Model *m) {
            c.section(m);
            for (const int type : {CHECK_BENDING, CHECK_FIRE, CHECK_SAFETY})
                Set_Bending_Loads(m, {c.load}, type);
        });
        if (HasFatalFailure())
            return;
        const std::string chapter = Safety_Chapter();
        const std::vector<double> checked = Areas_Of(chapter, "Bewehrung: ");
        const std::vector<double> final_areas = Areas_Of(final_result, "maximale Bewehrung: ");
        ASSERT_FALSE(checked.empty()) << chapter;
        ASSERT_GE(final_areas.size(), checked.size()) << final_result;
        for (size_t k = 0; k < checked.size(); ++k)
            EXPECT_DOUBLE_EQ(checked[k], final_areas[k]) << k;
        const size_t line = chapter.find("Querschnittssicherheit: t = ");
        ASSERT_NE(line, std::string::npos) << chapter;
        EXPECT_EQ(chapter.find("nicht ok"), std::string::npos) << chapter.substr(line, 200);
        EXPECT_NE(list.find(SUCCESS), std::string::npos) << final_result;
    }
}

// The column 30/60 heated on four faces, N = -1500 kN, M = 250 kNm about
// the centre (the section of the hot design 23.18 x 53.18 cm, the concrete
// 30.0 N/mm2 with eps_c1,theta 3.99 and eps_cu1,theta 22.49 per mille, the
// bars 5 cm from the faces at 607 deg C: f_sp,theta 86.4, f_sy,theta 227.1,
// E_s,theta 59644.2 N/mm2). Hand (an independent fibre model, 1500 layers,
// EN 1992-1-2 Figure 3.1 with its descending branch, the bars by 3.2.3; t
// the largest load factor of an admissible state): the hot design needs
// 6.707 cm2 at the bottom alone (t = 1 there); the program's design, 6.714
// cm2, is printed 6.72 cm2 and checked so with the cold design's 1.80 cm2
// at the top (4 cm below the top face at 653.3 deg C: 60.7, 171.0,
// 42802.5 N/mm2): t = 1.0239; the bottom bars alone given as 6.72 cm2: t =
// 1.0002; given as 6.60 cm2, truly below the design: t = 0.9984 fails.
TEST_F(Hot_Design_Check, TheColumnsDesignAndAnAreaBelowIt)
{
    const struct Case {
        const char *what;
        bool from_design;
        double given; // A_su [cm2] without the design's areas
        double t;
        bool holds;
    } cases[] = {
        {"design run", true, 0.0, 1.0239, true},
        {"6.72 given", false, 6.72, 1.0002, true},
        {"6.60 given", false, 6.60, 0.9984, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Run_Position("rechteck_brand", c.from_design, [&](Section_Model *m) {
            m->fire_sides = 15;
            if (!c.from_design) {
                m->base_on = 1;
                m->base_as_bars = 0;
                m->face_area[0] = c.given, m->face_area[1] = 0.0;
            }
            for (const int type : {CHECK_BENDING, CHECK_FIRE, CHECK_SAFETY})
                Set_Bending_Loads(m, {{-1500.0, 250.0}}, type);
        });
        if (HasFatalFailure())
            return;
        const std::string chapter = Safety_Chapter();
        if (c.from_design) {
            EXPECT_EQ(Areas_Of(chapter, "Bewehrung: "), (std::vector<double>{1.80, 6.72})) << chapter;
        }
        const size_t line = chapter.find("Querschnittssicherheit: t = ");
        ASSERT_NE(line, std::string::npos) << chapter;
        // U = 1/t printed with three decimals (half a unit of the last)
        // from a peak the engine finds within 0.0002.
        EXPECT_NEAR(Number_After(chapter, "U╬\\t╬r = 1/t = ", line), 1.0 / c.t, 0.0007) << chapter.substr(line, 200);
        const std::string verdict = chapter.substr(line, chapter.find('\n', line) - line);
        EXPECT_EQ(verdict.find("nicht ok") == std::string::npos, c.holds) << verdict;
    }
}
