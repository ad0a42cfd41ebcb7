// The chapter "Gewählte Bewehrung": the default position (the 80 x 30 cm
// rectangle with the chosen reinforcement switched on) line by line with
// its derived values and anchorage lengths worked out by hand, and the
// cases the chapter distinguishes: switch off, the verdict tolerance, slab,
// hollow circle, several layers, link variants, flanges and the group table
// of the biaxial design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "nad/nad_set.h"
#include "platform/layout/vev_list_reader.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_durability.h"
#include "tests/report/report_fixture.h"
#include "tests/support/nad_test_env.h"

namespace {
const std::string LE = "\xF3"; // less-or-equal sign of the output font

// The text lines of the output (those beginning with a blank: running text
// and table rows), each with its line end.
std::string Body(const std::string &text)
{
    std::istringstream in(text);
    std::string body;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == ' ')
            body += line + "\n";
    return body;
}

class ChosenReinforcement : public Nad_Env {
  protected:
    Model_Ptr m = New_Model();

    void SetUp() override
    {
        Nad_Env::SetUp();
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0;
        Nad_Ec2_Recommended(&ACTIVE_NAD.ec2);
        Model_Set_Defaults(m.get());
        Model_Derive_Values(m.get());
        Required(AMOUNT_BOTTOM, 10.5);
        Required(AMOUNT_TOP, 1.2);
        Required(AMOUNT_LINKS_SHEAR, 4.0);
        Required(AMOUNT_SHEAR_FURTHER, 4.0);
    }

    void Required(int entry, double value) { m->envelopes[LOAD_TABLE_COUNT].value[entry] = value; }

    std::string Chapter()
    {
        Vev_End_Text(nullptr);
        Vev_Set_Marks_Off(0);
        Captured_Stream out;
        Vev_Chosen_Reinforcement(m.get(), out.get());
        Vev_End_Text(out.get());
        text = out.Text();
        return Body(text);
    }
    std::string text;
};
} // namespace

TEST_F(ChosenReinforcement, DefaultRectangle)
{
    // The chosen reinforcement of the default position: 4 bars of 20 mm at
    // the bottom (cover 3.5), 2 of 10 mm at the top (cover 2.0), side cover
    // 2.0, two-legged links of 8 mm at 15 cm. Derived by hand:
    // A_s = 4 pi 1.0^2 = 12.57 and 2 pi 0.5^2 = 1.57 cm2; the least axis
    // distances 2.0 + max(2.0, 2 cm) = 4.0 and 1.0 + 2.0 = 3.0 cm; the bars'
    // spread 30 - 2 (0.8 + 2.0) - 2.0 = 22.4 over 3 gaps = 7.47 cm and
    // 30 - 5.6 - 1.0 = 23.4 cm; the axis distances 1.0 + 0.8 + 3.5 = 5.3 and
    // 0.5 + 0.8 + 2.0 = 3.3 cm; the links 2 * 0.503 / 15 = 6.70 cm2/m.
    ASSERT_NEAR(m->choice_area[0], 12.566371, 1e-6);
    ASSERT_NEAR(m->choice_axis_step[0], 4.0, 1e-9);
    ASSERT_NEAR(m->choice_min_spacing[0], 7.466667, 1e-6);
    ASSERT_NEAR(m->choice_axis_distance[0], 5.3, 1e-9);
    ASSERT_NEAR(m->choice_axis_distance[1], 3.3, 1e-9);
    ASSERT_NEAR(m->provided_link_area, 6.702064, 1e-6);
    ASSERT_EQ(m->output_control.detail_level, 3); // "tabellarisch" writes as standard
    ASSERT_EQ(m->safety.gamma_c_uls, 1.5);        // the recommended annex's factors
    ASSERT_EQ(m->safety.gamma_s_uls, 1.15);

    // Durability per face under the recommended values (EN 1992-1-1,
    // 4.4.1, Table 4.4N): XC3 bottom c_min,dur 25 + Delta c_dev 10 = 35 mm;
    // bond of the 8 mm links 8 + 10 = 18, of the 20 mm bars 20 + 10 - 8 =
    // 22 at the link; X0 top 10 + 10 = 20 mm, bars 10 + 10 - 8 = 12;
    // minimum classes C30/37 (met exactly by the C30/37) and C12/15 of
    // EN 1992-1-1, Table E.1N.
    // Anchorage, EN 1992-1-1, 8.4 with alpha = 0.7 (hooks): f_bd = 2.25 *
    // 0.7 * 2.8965 / 1.5 = 3.0413; f_yd = 500 / 1.15 = 434.78.
    // Bottom, good bond: l_b,rqd = 2.0 / 4 * 434.78 / 3.0413 = 71.480; with
    // A_s,erf / A_s,vorh = 10.5 / 12.566 the length 0.7 * 0.8356 * 71.48 =
    // 41.81, l_b = 0.8356 * 71.48 = 59.73, l_b,min = 0.3 * 71.48 = 21.44;
    // l_b,dir = max(13.4, 2/3 41.81) = 27.87, l_b,ind = 41.81, l_b,Zwi = 12.
    // Top (3.3 cm below the top of 80 cm: moderate bond, f_bd * 0.7):
    // l_b,rqd = 51.057, r = 1.2 / 1.571: 27.30, l_b = 39.00, l_b,min =
    // 15.32, l_b,dir = 18.20, l_b,ind = 27.30, l_b,Zwi = 6.
    EXPECT_EQ(Chapter(),
              " seitliche Betondeckung (Verlegemaß) c╬\\vr╬r = 2.0 cm\n"
              " ╬_unten:\n"
              " Betondeckung (Verlegemaß) zur Bügelbewehrung c╬\\vu╬r = 3.5 cm\n"
              " Längsbewehrung aus Biegung und Normalkraft 4 x î20 \n"
              " Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion XC3  ê  C30/37, c╬\\nom╬r = 35 mm, c╬\\nom,b╬r = 18 mm, "
              "c╬\\nom,l╬r = 22 mm\n"
              "  ê c╬\\nom╬r = 35 mm " + LE + " c╬\\v╬r = 35 mm  " + OK + "\n"
              " Mindestbetongüte  C30/37 mit f╬\\ck╬r = 30.0 N/mm² " + LE + " vorh f╬\\ck╬r = 30.0 N/mm²  " + OK + "\n"
              " Bewehrung vorh A╬\\su╬r = 12.57 cm²  >  erf A╬\\su╬r = 10.50 cm²  " + OK + "\n"
              " Stababstand min d╬\\vu╬r = 4.00 cm\n"
              " horizontaler Stababstand d╬\\hu╬r = 7.47 cm  >  min d╬\\vu╬r = 4.0 cm  " + OK + "\n"
              " Achsabstand vorh d╬\\u╬r = 5.30 cm  <  clc d╬\\u╬r = 6.0 cm  " + OK + "\n"
              " Verankerungslänge für max î╬\\s╬r = 20 mm:\n"
              " mit Winkelhaken: ╬tl╬\\b╬r = 59.7 cm, l╬\\b,min╬r = 21.4 cm, l╬\\b,net╬r = 41.8 cm, "
              "l╬\\b,dir╬r = 27.9 cm, l╬\\b,ind╬r = 41.8 cm, l╬\\b,Zwi╬r = 12.0 cm\n"
              " ╬_oben:\n"
              " Betondeckung (Verlegemaß) zur Bügelbewehrung c╬\\vo╬r = 2.0 cm\n"
              " Längsbewehrung aus Biegung und Normalkraft 2 x î10 \n"
              " Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion X0   ê  C12/15, c╬\\nom╬r = 20 mm, c╬\\nom,b╬r = 18 mm, "
              "c╬\\nom,l╬r = 12 mm\n"
              "  ê c╬\\nom╬r = 20 mm " + LE + " c╬\\v╬r = 20 mm  " + OK + "\n"
              " Mindestbetongüte  C12/15 mit f╬\\ck╬r = 12.0 N/mm² < vorh f╬\\ck╬r = 30.0 N/mm²  " + OK + "\n"
              " Bewehrung vorh A╬\\so╬r = 1.57 cm²  >  erf A╬\\so╬r = 1.20 cm²  " + OK + "\n"
              " Stababstand min d╬\\vo╬r = 3.00 cm\n"
              " horizontaler Stababstand d╬\\ho╬r = 23.40 cm  >  min d╬\\vo╬r = 3.0 cm  " + OK + "\n"
              " Achsabstand vorh d╬\\o╬r = 3.30 cm  <  clc d╬\\o╬r = 4.0 cm  " + OK + "\n"
              " Verankerungslänge für max î╬\\s╬r = 10 mm:\n"
              " mit Winkelhaken: ╬tl╬\\b╬r = 39.0 cm, l╬\\b,min╬r = 15.3 cm, l╬\\b,net╬r = 27.3 cm, "
              "l╬\\b,dir╬r = 18.2 cm, l╬\\b,ind╬r = 27.3 cm, l╬\\b,Zwi╬r = 6.0 cm\n"
              " ╬_Schubbewehrung:\n"
              " Bügelbewehrung aus Querkraft î8 / 15.0 cm, 2-schnittig\n"
              " Bewehrung vorh a╬\\sb╬r = 6.70 cm²/m  >  erf a╬\\sb╬r = 4.00 cm²/m  " + OK + "\n");
    // The tab stops of the chapter are set and cleared again.
    EXPECT_NE(text.find("0x0 2\n2 13\n2 35\n"), std::string::npos);
    EXPECT_EQ(Vev_Clear_Tab_Stops(), 0);

    // Switched off: nothing at all.
    m->choose_reinforcement = 0;
    EXPECT_EQ(Chapter(), "");
    EXPECT_EQ(text, "");
}

TEST_F(ChosenReinforcement, ProvidedAgainstRequiredWithinTheTolerance)
{
    struct Case {
        double provided, required;
        bool ok;
    } cases[] = {{5.00, 5.005, true}, {5.00, 5.009, true}, {4.99, 5.005, false}, {5.00, 0.01, true}};
    for (const Case &c : cases) {
        m->choice_area[0] = c.provided;
        Required(AMOUNT_BOTTOM, c.required);
        std::string body = Chapter();
        size_t at = body.find(" Bewehrung vorh A╬\\su╬r");
        ASSERT_NE(at, std::string::npos);
        std::string line = body.substr(at, body.find('\n', at) - at);
        if (c.required <= 0.01)
            EXPECT_EQ(line, " Bewehrung vorh A╬\\su╬r = 5.00 cm²") << c.required;
        else
            EXPECT_EQ(line.substr(line.size() - (c.ok ? OK : NOT_OK).size()), c.ok ? OK : NOT_OK)
                << c.provided << " " << c.required;
    }
}

TEST_F(ChosenReinforcement, FailedDesignAnchorsForTheFullDesignStress)
{
    // A failed design leaves the error code -1 in the overall envelope. The
    // bottom bars are then anchored for sigma_sd = f_yd (A_s,erf = A_s,vorh),
    // EN 1992-1-1, 8.4.3 (2), never with a negative area ratio: l_b,rqd =
    // 71.48 (see DefaultRectangle), 0.7 * 71.48 = 50.04, l_b,min = 21.44,
    // l_b,dir = max(13.4, 33.36), l_b,ind = 50.04, l_b,Zwi = 12.
    Required(AMOUNT_BOTTOM, -1.0);
    std::string body = Chapter();
    EXPECT_NE(body.find(" Bewehrung vorh A╬\\su╬r = 12.57 cm²\n"), std::string::npos);
    EXPECT_NE(body.find(" mit Winkelhaken: ╬tl╬\\b╬r = 71.5 cm, l╬\\b,min╬r = 21.4 cm, l╬\\b,net╬r = 50.0 cm, "
                        "l╬\\b,dir╬r = 33.4 cm, l╬\\b,ind╬r = 50.0 cm, l╬\\b,Zwi╬r = 12.0 cm\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(body.find("= -"), std::string::npos) << body;
}

TEST_F(ChosenReinforcement, DetailLevels)
{
    struct Case {
        int set, counted;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 2}};
    for (const Case &c : cases) {
        m->output_control.detail_level = c.set;
        EXPECT_EQ(Chosen_Detail_Level(m.get()), c.counted) << c.set;
    }

    // Minimal: faces with cover and bars only, the link line without verdict.
    m->output_control.detail_level = 0;
    std::string body = Chapter();
    EXPECT_EQ(body.find("seitliche"), std::string::npos);
    EXPECT_EQ(body.find("Bewehrung vorh"), std::string::npos);
    EXPECT_EQ(body.find("Verankerungslänge"), std::string::npos);
    EXPECT_NE(body.find(" Betondeckung (Verlegemaß) c╬\\vu╬r = 3.5 cm\n"), std::string::npos);
    EXPECT_NE(body.find(" Bügelbewehrung aus Querkraft î8 / 15.0 cm, 2-schnittig\n"), std::string::npos);

    // Detailed (level 4 counts as 2): anchorage legend, bond, and the
    // separate link lines after the combined one.
    m->output_control.detail_level = 4;
    body = Chapter();
    EXPECT_NE(body.find(" l╬\\b╬r: Grundmaß der Verankerungslänge"), std::string::npos);
    EXPECT_NE(body.find(" gute Verbundbedingungen\n"), std::string::npos);
    EXPECT_NE(body.find(" mäßige Verbundbedingungen\n"), std::string::npos);
    EXPECT_NE(body.find(" Bügelbewehrung aus Querkraft î8 / 15.0 cm, 2-schnittig\n Bewehrung vorh a╬\\sbV╬r = 6.70 cm²/m  >  erf a╬\\sbV╬r = 4.00 cm²/m  " + OK),
              std::string::npos);
}

// At the minimal level the chapter writes the comparisons that fail, and
// only those: the top face's 1.57 cm2 against 4.89 required, the links'
// 6.70 against 8.00 cm2/m on the combined line, and on a line of their own
// the links from shear whose requirement the interface raises to 9.00; the
// bottom face, which holds, shows no comparison.
TEST_F(ChosenReinforcement, FailingComparisonsAtTheMinimalLevel)
{
    m->output_control.detail_level = 0;
    Required(AMOUNT_TOP, 4.89);
    Required(AMOUNT_SHEAR_FURTHER, 8.0);
    Required(AMOUNT_JOINT, 9.0);
    const std::string body = Chapter();
    EXPECT_NE(body.find(" Bewehrung vorh A╬\\so╬r = 1.57 cm²  <  erf A╬\\so╬r = 4.89 cm²  " + NOT_OK + "\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(body.find("vorh A╬\\su╬r"), std::string::npos) << body;
    EXPECT_EQ(body.find("Verankerungslänge"), std::string::npos);
    EXPECT_NE(body.find(" Bügelbewehrung aus Querkraft (einschl. Verbund) î8 / 15.0 cm, 2-schnittig\n Bewehrung "
                        "vorh a╬\\sb╬r = 6.70 cm²/m  <  erf a╬\\sb╬r = 8.00 cm²/m  " + NOT_OK + "\n"
                        " Bügelbewehrung aus Querkraft (einschl. Verbund) î8 / 15.0 cm, 2-schnittig\n Bewehrung "
                        "vorh a╬\\sbV╬r = 6.70 cm²/m  <  erf a╬\\sbV╬r = 9.00 cm²/m  " + NOT_OK + "\n"),
              std::string::npos)
        << body;
    EXPECT_EQ(Chosen_Reinforcement_Violations(m.get()), 3);
}

// The count of the closing verdict is the number of not-ok marks the chapter
// writes, at every detail level, over generated layouts of the faces, links,
// torsion and flange bars and of the biaxial groups (requirements below,
// at and above what is provided, bars missing, axis distances on either side
// of the calculation's, spacings short; durability off, whose text may mark
// one face twice).
TEST_F(ChosenReinforcement, CountIsWhatTheChapterMarksAtEveryLevel)
{
    unsigned state = 146u;
    auto next = [&state](int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<unsigned>(n));
    };
    auto near = [&](double provided) {
        const double factor[5] = {0.0, 0.5, 1.0, 1.0005, 1.5};
        return provided * factor[next(5)];
    };
    const int types[4] = {SECTION_RECTANGLE, SECTION_SLAB, SECTION_T_BEAM, SECTION_CIRCLE};
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        Model_Set_Defaults(m.get());
        m->exposure_on = 0;
        m->uniaxial = next(4) != 0 ? 1 : 0;
        m->section_type = m->uniaxial ? types[next(4)] : SECTION_RECTANGLE;
        if (m->section_type == SECTION_T_BEAM) {
            m->b_top = 100.0;
            m->h_top = 20.0;
        }
        if (m->section_type == SECTION_SLAB) {
            m->b = 100.0;
            m->h = 25.0;
        }
        m->hollow = next(2);
        m->link_legs = next(3) == 0 ? 4 : 2;
        m->link_spacing = next(4) == 0 ? 0.0 : 15.0;
        m->torsion_link_spacing = next(3) == 0 ? 10.0 : 0.0;
        m->torsion_bar_count = next(3) == 0 ? 4 : 0;
        m->flange_spacing[0] = next(3) == 0 ? 20.0 : 0.0;
        m->flange_spacing[1] = next(4) == 0 ? 25.0 : 0.0;
        m->choice_rows[0] = 1 + next(2);
        if (!m->uniaxial) {
            m->reinforcement_variant = 1;
            for (int g = 0; g < m->choice_rows[0]; ++g) {
                m->choice_bars[g][0] = next(4);
                m->choice_diameter[g][0] = 5;
            }
        }
        Model_Derive_Values(m.get());
        double *env = m->envelopes[LOAD_TABLE_COUNT].value;
        for (int e = 0; e < AMOUNT_COUNT; ++e)
            env[e] = 0.0;
        if (m->uniaxial) {
            for (int t = 0; t < 3; ++t) {
                if (next(3) == 0)
                    m->choice_area[t] = 0.0;
                m->choice_min_spacing[t] = m->choice_axis_step[t] * (next(2) ? 0.9 : 1.5);
                m->choice_face_distance[t] = m->choice_axis_distance[t] + (next(2) ? -0.5 : 0.5);
            }
            env[AMOUNT_BOTTOM] = near(std::max(m->choice_area[0], 5.0));
            env[AMOUNT_TOP] = near(std::max(m->choice_area[1], 2.0));
            env[AMOUNT_OUTER] = near(std::max(m->choice_area[0], 5.0));
            env[AMOUNT_INNER] = near(std::max(m->choice_area[1], 2.0));
        } else {
            for (int g = 0; g < m->choice_rows[0]; ++g) {
                m->choice_area[g] = 2.26 * m->choice_bars[g][0] / 2.0;
                m->choice_axis_distance[g] = 4.0;
                m->choice_face_distance[g] = next(2) ? 4.0 : 3.99;
                env[AMOUNT_GROUP_FIRST + g] = near(std::max(m->choice_area[g], 1.0));
            }
        }
        env[AMOUNT_LINKS_SHEAR] = near(m->provided_link_area);
        env[AMOUNT_SHEAR_FURTHER] = near(m->provided_link_area);
        env[AMOUNT_JOINT] = next(3) == 0 ? near(m->provided_link_area) : 0.0;
        env[AMOUNT_LINKS_TORSION] = near(m->provided_torsion_link_area);
        env[AMOUNT_TORSION_BARS] = near(m->provided_torsion_bar_area);
        env[AMOUNT_FLANGE_TOP] = near(m->provided_flange_area[0]);
        env[AMOUNT_FLANGE_BOTTOM] = near(m->provided_flange_area[1]);
        const int count = Chosen_Reinforcement_Violations(m.get());
        for (int level : {0, 1, 2}) {
            SCOPED_TRACE(level);
            m->output_control.detail_level = level;
            const std::string body = Chapter();
            int marks = 0;
            for (size_t at = body.find(NOT_OK); at != std::string::npos; at = body.find(NOT_OK, at + 1))
                ++marks;
            EXPECT_EQ(marks, count) << body;
        }
    }
}

// A biaxial group that fails its durability shows the durability text at
// the minimal level too, as the count has it.
TEST_F(ChosenReinforcement, GroupDurabilityAtTheMinimalLevel)
{
    m->uniaxial = 0;
    m->reinforcement_variant = 1;
    m->exposure_on = 1;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 3;
    m->choice_diameter[0][0] = 7; // 16 mm
    m->choice_area[0] = 6.03;
    m->choice_axis_distance[0] = 4.0;
    m->choice_face_distance[0] = 1.5; // nearer the face than the cover allows
    Required(AMOUNT_GROUP_FIRST, 6.03);
    ASSERT_GT(Chosen_Durability_Violations(m.get(), -1), 0);
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        m->output_control.detail_level = level;
        const std::string body = Chapter();
        EXPECT_NE(body.find("Gruppe 1"), std::string::npos) << body;
        EXPECT_NE(body.find(NOT_OK), std::string::npos) << body;
    }
}

TEST_F(ChosenReinforcement, SlabWithOneLayerAndInterfaceReinforcement)
{
    // A slab face with one layer: diameter and spacing, no count, per metre.
    m->section_type = SECTION_SLAB;
    m->b = 100.0;
    m->h = 20.0;
    m->choice_rows[0] = 1;
    m->choice_diameter[0][0] = 4; // 10 mm
    m->choice_distance[0][0] = 15.0;
    m->link_legs = 4;
    Model_Derive_Values(m.get());
    Required(AMOUNT_JOINT, 5.0); // interface reinforcement above a_sbV = 4
    std::string body = Chapter();
    EXPECT_NE(body.find(" Längsbewehrung aus Biegung und Normalkraft î10 / 15.0 cm\n"), std::string::npos);
    EXPECT_NE(body.find(" Bewehrung vorh A╬\\su╬r = 5.24 cm²/m  <  erf A╬\\su╬r = 10.50 cm²/m  " + NOT_OK),
              std::string::npos);
    // The slab's second anchorage line without hooks.
    EXPECT_NE(body.find(" mit Winkelhaken: ╬tl╬\\b╬r"), std::string::npos);
    EXPECT_NE(body.find(" ohne:            ╬tl╬\\b╬r"), std::string::npos);
    // Four legs: no combined line; the interface reinforcement counts with
    // the shear links (a_sbV raised from 4 to 5), per square metre.
    EXPECT_NE(body.find(" Bügelbewehrung aus Querkraft (einschl. Verbund) î8 / 15.0 cm, 4-schnittig\n Bewehrung "
                        "vorh a╬\\sbV╬r = 13.40 cm²/m²  >  erf a╬\\sbV╬r = 5.00 cm²/m²  " + OK + "\n"),
              std::string::npos);
    EXPECT_EQ(body.find("2-schnittig"), std::string::npos);
}

TEST_F(ChosenReinforcement, HollowCircleTwoLayersTorsionAndFlanges)
{
    // A hollow circle: faces "außen" and "innen", no anchorage lines.
    m->section_type = SECTION_CIRCLE;
    m->hollow = 1;
    m->r_outer = 40.0;
    m->r_inner = 20.0;
    m->choice_rows[1] = 1;
    Model_Derive_Values(m.get());
    Required(AMOUNT_OUTER, 10.0);
    std::string body = Chapter();
    EXPECT_NE(body.find(" ╬_außen:\n"), std::string::npos);
    EXPECT_NE(body.find(" ╬_innen:\n"), std::string::npos);
    EXPECT_NE(body.find("A╬\\sa╬r = 12.57 cm²  >  erf A╬\\sa╬r = 10.00 cm²"), std::string::npos);
    EXPECT_EQ(body.find("Verankerungslänge"), std::string::npos);
    EXPECT_EQ(body.find("horizontaler"), std::string::npos);

    // A T-beam: two bottom layers, torsion links and bars, flange bars.
    m->section_type = SECTION_T_BEAM;
    m->hollow = 0;
    m->b_top = 100.0;
    m->h_top = 20.0;
    m->choice_rows[0] = 2;
    m->choice_bars[0][1] = 2;
    m->choice_diameter[0][1] = 7; // 16 mm
    m->torsion_link_spacing = 10.0;
    m->torsion_bar_count = 4;
    m->flange_spacing[0] = 20.0;
    m->flange_diameter[0] = 4;
    Model_Derive_Values(m.get());
    Required(AMOUNT_LINKS_TORSION, 3.0);
    Required(AMOUNT_TORSION_BARS, 0.0);
    Required(AMOUNT_FLANGE_TOP, 5.0);
    m->output_control.detail_level = 2;
    body = Chapter();
    EXPECT_NE(body.find(" Längsbewehrung aus Biegung und Normalkraft ╬t1. Lage: 4 x î20 \n ╬t╬t2. Lage: 2 x î16 \n"),
              std::string::npos);
    EXPECT_NE(body.find(" ╬_Gurtplatte oben:\n"), std::string::npos);
    EXPECT_NE(body.find(" ╬_Gurtplatte unten:\n"), std::string::npos);
    EXPECT_NE(body.find(" Bügelbewehrung aus Querkraft und aus Torsion î8 / 15.0 cm, 2-schnittig\n"), std::string::npos);
    // Torsion links 8 mm at 10 cm: 2 * 0.503 / 10 = 10.05 cm2/m.
    EXPECT_NE(body.find(" Bügelbewehrung aus Torsion î8 / 10.0 cm, 2-schnittig\n Bewehrung vorh a╬\\sbT╬r = 10.05 "
                        "cm²/m  >  erf a╬\\sbT╬r = 3.00 cm²/m  " + OK + "\n"),
              std::string::npos);
    // Torsion bars 4 x 10 mm = 3.14 cm2 with no requirement: after an arrow.
    EXPECT_NE(body.find(" Längsbewehrung aus Torsion 4 x î10  ê  vorh A╬\\sT╬r = 3.14 cm²\n"), std::string::npos);
    // Flange bars 10 mm at 20 cm: 0.785 / 20 * 100 = 3.93 < 5.00.
    EXPECT_NE(body.find(" ╬_Querbewehrung im Gurt:\n oben: î10 / 20.0 cm\n Bewehrung vorh a╬\\sfo╬r = 3.93 cm²/m  <  "
                        "erf a╬\\sfo╬r = 5.00 cm²/m  " + NOT_OK + "\n"),
              std::string::npos);
}

// A face that the design needs but that has no bars: the T-beam's flange
// face "Gurtplatte oben" keeps the default choice of the top face, one layer
// of 10 mm bars without a spacing, while the design requires A_so = 5.23 cm2.
// The layer is not listed (no "10 / 0.0 cm"), the verdict says "vorh 0.00"
// and not ok, and no anchorage is written for the missing bars. A layer of
// a beam face without a bar count is not listed either.
TEST_F(ChosenReinforcement, FaceWithoutBarsThatTheDesignNeedsIsNotOk)
{
    m->section_type = SECTION_T_BEAM;
    m->h = 70.0;
    m->b_top = 120.0;
    m->h_top = 18.0;
    m->choice_distance[1][0] = 0.0; // the flange's 10 mm bars without a spacing
    m->choice_rows[0] = 2;          // 4 x 20 mm and a second layer without bars
    m->choice_bars[0][1] = 0;
    m->choice_diameter[0][1] = 7;
    Model_Derive_Values(m.get());
    Required(AMOUNT_TOP, 5.23);
    std::string body = Chapter();
    size_t flange = body.find(" ╬_Gurtplatte oben:\n");
    ASSERT_NE(flange, std::string::npos) << body;
    std::string face = body.substr(flange, body.find("╬_", flange + 4) - flange);
    EXPECT_EQ(face.find("Längsbewehrung"), std::string::npos) << face;
    EXPECT_EQ(face.find("/ 0.0 cm"), std::string::npos) << face;
    EXPECT_NE(face.find(" Bewehrung vorh A╬\\so╬r = 0.00 cm²/m  <  erf A╬\\so╬r = 5.23 cm²/m  " + NOT_OK + "\n"),
              std::string::npos)
        << face;
    EXPECT_EQ(face.find("Verankerungslänge"), std::string::npos) << face;
    // The bottom face lists its one layer with bars, without layer numbers.
    EXPECT_NE(body.find(" Längsbewehrung aus Biegung und Normalkraft 4 x î20 \n"), std::string::npos) << body;
    EXPECT_EQ(body.find("Lage"), std::string::npos) << body;

    // Nothing required: the face without bars ends after its label.
    Required(AMOUNT_TOP, 0.0);
    body = Chapter();
    flange = body.find(" ╬_Gurtplatte oben:\n");
    ASSERT_NE(flange, std::string::npos);
    face = body.substr(flange, body.find("╬_", flange + 4) - flange);
    EXPECT_EQ(face.find(" Bewehrung vorh"), std::string::npos) << face;
}

// Bars that do not fit between the side covers and the links of a narrow
// web fail their spacing at every level: the default bars (bottom 4 x 20 mm,
// top 2 x 10 mm, side cover 2.0 cm, links 8 mm) have for their axes
// b - 2 (0.8 + 2.0) - d_s, by hand: bottom 8 - 5.6 - 2.0 = 0.4 cm over 3
// gaps = 0.13 cm, 7 - 5.6 - 2.0 = -0.6 cm (no room: d_h = 0); top
// 8 - 5.6 - 1.0 = 1.4 cm and 7 - 5.6 - 1.0 = 0.4 cm over one gap, both
// short of min d_v = 3.0 cm.
TEST_F(ChosenReinforcement, BarsWithoutRoomInANarrowWebFailTheirSpacing)
{
    m->output_control.detail_level = 0;
    const struct {
        double b;
        const char *bottom, *top; // the spacing lines
    } cases[] = {
        {8.0, " horizontaler Stababstand d╬\\hu╬r = 0.13 cm  <  min d╬\\vu╬r = 4.0 cm  ",
         " horizontaler Stababstand d╬\\ho╬r = 1.40 cm  <  min d╬\\vo╬r = 3.0 cm  "},
        {7.0, " horizontaler Stababstand d╬\\hu╬r = 0.00 cm  <  min d╬\\vu╬r = 4.0 cm  ",
         " horizontaler Stababstand d╬\\ho╬r = 0.40 cm  <  min d╬\\vo╬r = 3.0 cm  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b);
        m->b = c.b;
        Model_Derive_Values(m.get());
        const std::string body = Chapter();
        EXPECT_NE(body.find(c.bottom + NOT_OK + "\n"), std::string::npos) << body;
        EXPECT_NE(body.find(c.top + NOT_OK + "\n"), std::string::npos) << body;
        EXPECT_EQ(Chosen_Reinforcement_Violations(m.get()), 2);
    }
}

TEST_F(ChosenReinforcement, GroupTableOfTheBiaxialDesign)
{
    // Rectangle with line reinforcement, two groups: group 1 meets its
    // required area and its axis distance exactly (4.00 against 4.00: "¾",
    // ok); group 2 lacks area and lies 0.01 cm too far inside.
    m->uniaxial = 0;
    m->reinforcement_variant = 1;
    m->exposure_on = 0;
    m->choice_rows[0] = 2;
    m->choice_bars[0][0] = 3;
    m->choice_diameter[0][0] = 7; // 16 mm
    m->choice_bars[1][0] = 2;
    m->choice_diameter[1][0] = 5; // 12 mm
    m->choice_area[0] = 6.03;
    m->choice_area[1] = 2.26;
    m->choice_axis_distance[0] = 4.0;
    m->choice_axis_distance[1] = 4.01;
    m->choice_face_distance[0] = 4.0;
    m->choice_face_distance[1] = 4.0;
    Required(AMOUNT_GROUP_FIRST, 6.03);
    Required(AMOUNT_GROUP_FIRST + 1, 3.0);
    std::string body = Chapter();
    EXPECT_EQ(body,
              " Betondeckung (Verlegemaß) c╬\\v╬r = 3.5 cm\n"
              " ╬_Biegebewehrung:\n"
              "  Grp  n╬\\s╬r î╬\\s╬r  vorh A╬\\s╬r    erf A╬\\s╬r  vorh d     clc d\n"
              "          mm     cm²       cm²      cm        cm \n"
              "   1   3  16     6.03 ‗    6.03    4.00 ¾    4.00  " + OK + "\n"
              "   2   2  12     2.26 " + RED_ON + "╬H<╬r" + COLOUR_OFF + "    3.00    4.01 " + RED_ON + "╬H>╬r" +
                  COLOUR_OFF + "    4.00  " + NOT_OK + "\n"
              " Grp: Bewehrungsgruppe;  n╬\\s╬r, î╬\\s╬r: Anzahl und Stabdurchmesser je Gruppe;  vorh A╬\\s╬r: "
              "vorhandene Bewehrung einer Gruppe\n"
              " erf A╬\\s╬r: erforderliche Bewehrung einer Gruppe;  vorh d: vorhandener Achsabstand der Gruppe;  "
              "clc d: Berechnungs-Achsabstand der Gruppe\n"
              " ╬_Schubbewehrung:\n"
              " Bügelbewehrung aus Querkraft î8 / 15.0 cm, 2-schnittig\n"
              " Bewehrung vorh a╬\\sb╬r = 6.70 cm²/m  >  erf a╬\\sb╬r = 4.00 cm²/m  " + OK + "\n");
    // One ruled table of two rules, read as such by the renderer.
    Vev_Document doc;
    Vev_Read_List_Text(text, &doc);
    ASSERT_EQ(doc.tables.size(), 1u);
    EXPECT_EQ(doc.tables[0].rules, (std::vector<double>{4.4, 4.6}));
    EXPECT_EQ(doc.lines_skipped, 0);
    EXPECT_NE(text.find("#END_OF_TEXT\n#VEV_YPOS 1 -0.5\n#VEV_FLAGS 0x380\n"), std::string::npos);

    // The polygon has no axis-distance columns.
    m->section_type = SECTION_POLYGON;
    body = Chapter();
    EXPECT_EQ(body.find("clc d"), std::string::npos);
    EXPECT_NE(body.find("   1   3  16     6.03 ‗    6.03  " + OK + "\n"), std::string::npos);
}
