// The concrete at temperature of EN 1992-1-2, 3.2.2 with the descending
// branch of Figure 3.1 through refresh mode, on copies of "rechteck_brand"
// (the standard road) and "rechteck_brand_zweiachsig" (the general road):
// 30/60, C30/37, B500B, R 90 under the standard fire, the zone method with
// 10 zones, fire from below and both sides, here without internal
// stresses. The hot design is the least steel that some state within the
// laws' limits carries, whose compressed fibre lies inside eps_cu1,theta;
// each part of an I section takes its own concrete; the hot safety check
// takes the same law.
//
// Hand values: a fibre model in python, independent of the program, of the
// section reduced by the printed a_z (EN 1992-1-2, B.2), with the printed
// temperatures: the concrete of Table 3.1 (siliceous) by 3.2.2 (1) with
// the linear descending branch, integrated in strain space (40000 steps),
// the bars by 3.2.3 (the ellipse from f_sp,theta to f_sy,theta at 20 per
// mille, the plateau to 150 per mille); for each compressed-edge strain the
// curvature of N = N_Ed, the edge strain of the largest moment by golden
// section, the least area by bisection. Its inputs are those the list
// prints (f_sy,theta to 0.1 N/mm2: 0.04 %, 0.02 cm2 at 43 cm2), hence
// 0.011 cm2 on the areas; the strongest state is flat in the edge strain,
// hence 0.02 per mille on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sstream>
#include <string>

#include "beton_ec2/querschnitt/model_check.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

const std::string EDGE = "¥╬\\c1╬r = ";

class Hot_Law : public Ratio_Position {
  protected:
    // The fire chapter of the example edited by `edit` (no internal
    // stresses, detail level 3), up to the final result.
    std::string Chapter(const char *example, const std::function<void(Section_Model *)> &edit)
    {
        Position(example, [&](Section_Model *m) {
            m->fire_no_internal_stress = 1;
            m->output_control.detail_level = 3;
            edit(m);
        });
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind("Brandbemessung»", end);
        EXPECT_LT(from, end) << list;
        return from < end && end != std::string::npos ? list.substr(from, end - from) : std::string();
    }
};

} // namespace

// The hot design on both roads. With a plateau at f_c,theta up to
// eps_cu1,theta (the law the program took before) the same fibre model
// gives 31.08, 11.61, 42.10, 1.97 and 31.34 cm2, each at the limit
// strains: the descending branch needs more steel wherever the concrete
// governs; where the steel governs (M = 140 kNm) nearly the same.
// - R 60, M = 600 kNm: a_z = 2.51 cm (b = 24.97, h = 57.49 cm), theta_M =
//   53.7 deg C (eps_c1 3.13, eps_cu1 21.05 per mille), the bottom bars at
//   476 deg C (f_sp 187.2, f_sy 416.5, E_s 124815 N/mm2): 35.21 cm2, the top
//   fibre at 8.86 per mille;
// - R 90, M = 140 kNm: a_z = 3.41 cm, theta_M = 99.2 deg C (3.985 and 22.475
//   per mille), the bars at 607 deg C (86.4, 227.1, 59644 N/mm2): 11.64
//   cm2, the top fibre at 5.40 per mille (the bars at 50.9);
// - R 90, M = 460 kNm: 43.68 cm2, the top fibre at 9.06 per mille;
// - the column heated on four sides (a_z = 3.41 cm on every face, b =
//   23.18, h = 53.18 cm), N = -1500 kN, M = 250 kNm about the centre: 6.71
//   cm2 of bottom bars (6.707), the compressed fibre at 5.98 per mille (the
//   1.96 cm2 of the plateau carry 231.7 kNm only);
// - the general road, M_y = 460 kNm, the bottom corner groups at 555 deg C
//   (130.7, 305.1, 88240 N/mm2): 32.50 cm2 = 2 x 16.25, the top fibre at
//   8.96 per mille.
TEST_F(Hot_Law, TheHotDesignIsTheLeastSteelOfTheStrongestState)
{
    const struct Case {
        const char *example;
        int duration, sides;
        double n, m;           // kN, kNm
        const char *area_label; // the area printed in the combination's place
        double area, edge;     // cm2, per mille
    } cases[] = {
        {"rechteck_brand", 60, 11, 0.0, 600.0, "A╬\\su╬r = ", 35.21, -8.86},
        {"rechteck_brand", 90, 11, 0.0, 140.0, "A╬\\su╬r = ", 11.64, -5.40},
        {"rechteck_brand", 90, 11, 0.0, 460.0, "A╬\\su╬r = ", 43.68, -9.06},
        {"rechteck_brand", 90, 15, -1500.0, 250.0, "A╬\\su╬r = ", 6.71, -5.98},
        {"rechteck_brand_zweiachsig", 90, 11, 0.0, 460.0, "A╬\\s1╬r = ", 16.25, -8.96},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.example << " R " << c.duration << " N " << c.n << " M " << c.m);
        const std::string chapter = Chapter(c.example, [&](Section_Model *m) {
            m->fire_duration = c.duration;
            m->fire_sides = c.sides;
            Set_Bending_Loads(m, {{c.n, c.m}}, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        const size_t state = chapter.find("Lk 1 (maßgebend)");
        ASSERT_NE(state, std::string::npos) << chapter;
        EXPECT_NEAR(Number_After(chapter, c.area_label, state), c.area, 0.011) << chapter;
        EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE, state), c.edge, 0.02) << chapter;
        EXPECT_NE(list.find(SUCCESS), std::string::npos);
    }
}

// The simplified law (EN 1992-1-2, 4.2.4) designs the reduced section by
// the law of normal temperature, as the simplified methods of EN 1992-1-2,
// Annex B do: the parabola-rectangle of EN 1992-1-1, 3.1.7 at f_c,theta,
// ending at eps_cu2 = 3.5 per mille (a plateau at f_c,theta up to
// eps_cu1,theta = 22.49 per mille carried the column with 2.79 cm2 and
// its edge at 22.485 per mille). The column 30/60 heated on four faces,
// R 90, N = -1500 kN, M = 250 kNm about the centre: a_z = 3.409 cm on
// every face, the reduced section 23.18 x 53.18 cm, the concrete at
// theta_M = 99.5 deg C (f_c,theta 30 N/mm2), the bars 5 cm from the faces
// bilinear at f_sy,theta of 4.2.4.3, curve 3. Hand:
// - the standard road, the bottom bars at 606.5 deg C (f_sy,theta = 500 x
//   (0.1 + 0.47 x 93.5 / 200) = 159.8 N/mm2), the top at -3.5 per mille:
//   the block alpha = 0.8095, k_a = 0.4160 over b = 23.18 cm with the bars
//   51.59 cm deep, N and M about the centre give x = 27.71 cm, T = 59.96
//   kN: 3.752 cm2, the soffit at 3.218 per mille;
// - the general road, four corner groups at 554.8 deg C (220.66 N/mm2,
//   E_s,theta 88240.5 N/mm2) of equal area, a fibre model (the bars
//   displace no concrete in the reduced section, as it is built): 4 x
//   0.788 cm2, the top groups at -3.291 (yielding), the bottom ones at
//   3.277 per mille.
// The fire chapter names the law.
TEST_F(Hot_Law, TheSimplifiedLawDesignsByTheLawOfNormalTemperature)
{
    const struct Case {
        const char *example;
        const char *area_label;
        double area, edge; // cm2, per mille
    } cases[] = {
        {"rechteck_brand", "A╬\\su╬r = ", 3.752, -3.500},
        {"rechteck_brand_zweiachsig", "A╬\\s1╬r = ", 0.788, -3.500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.example);
        const std::string chapter = Chapter(c.example, [&](Section_Model *m) {
            m->fire_law_form = 1;
            m->fire_duration = 90;
            m->fire_sides = 15;
            Set_Bending_Loads(m, {{-1500.0, 250.0}}, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        EXPECT_NE(chapter.find("Materialdaten:"), std::string::npos) << chapter;
        EXPECT_NE(chapter.find("╬t╬t¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, n = 2.00, ¥╬\\cV,░╬r = 0.00ë\n"),
                  std::string::npos)
            << chapter;
        EXPECT_EQ(chapter.find("¥╬\\cu1,░╬r"), std::string::npos);
        const size_t state = chapter.find("Lk 1 (maßgebend)");
        ASSERT_NE(state, std::string::npos) << chapter;
        EXPECT_NEAR(Number_After(chapter, c.area_label, state), c.area, 0.011) << chapter;
        EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE, state), c.edge, 0.001) << chapter;
        EXPECT_NE(list.find(SUCCESS), std::string::npos);
    }
}

// A damaged depth given with the computed profile ("statisch unwirksame
// Betonrandzone") replaces the computed one on every heated face of the
// general section too, as on the standard section. The general road at R 90,
// fire from below and both sides, a_z = 6.00 cm given (3.41 computed): the
// section 30 - 2 x 6 = 18 cm wide and 60 - 6 = 54 cm deep, the concrete at
// theta_M = 99.2 deg C, M_y = 460 kNm. The fibre model above of that
// section: 38.30 cm2 = 2 x 19.15, the top fibre at 9.63 per mille (32.50
// cm2 at the computed depth).
TEST_F(Hot_Law, TheGivenDamagedDepthHoldsOnTheGeneralSectionToo)
{
    const std::string chapter = Chapter("rechteck_brand_zweiachsig", [](Section_Model *m) {
        m->fire_edge_zone = 6.0;
        Set_Bending_Loads(m, {{0.0, 460.0}}, CHECK_FIRE);
    });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Missing_In_Order(chapter, {"statisch unwirksame Betonrandzone: a╬\\zo╬r = 0.00 cm, a╬\\zu╬r = 6.00 cm, "
                                         "a╬\\zl╬r = 6.00 cm, a╬\\zr╬r = 6.00 cm",
                                         "reduzierter Querschnitt (a╬\\z╬r Vorgabe): b = 18.00 cm, h = 54.00 cm"}),
              "")
        << chapter;
    const size_t state = chapter.find("Lk 1 (maßgebend)");
    ASSERT_NE(state, std::string::npos) << chapter;
    EXPECT_NEAR(Number_After(chapter, "A╬\\s1╬r = ", state), 19.15, 0.011) << chapter;
    EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE, state), -9.63, 0.02) << chapter;
    EXPECT_NE(list.find(SUCCESS), std::string::npos);
}

// EN 1992-1-2, B.2: the reduced section of each part takes its own point
// M's concrete. I sections 30/60 with the top flange 100 x 15 in hogging,
// M = -200 kNm: the compression lies in the bottom flange, heated on four
// faces, whose own point M lies in the middle of its overhang, heated from
// above, below and its end, not at the web's point M. The fibre model of
// the three parts, no thermal strains, the top bars 56 cm above the soffit:
// - the bottom flange 60 x 15 at R 180 (theta_M 788.1 deg C, k_c 0.168:
//   f_c,theta 5.0 N/mm2, eps_c1 25.00, eps_cu1 39.70 per mille; the web's
//   point M at 244.9 deg C, k_c 0.905: 27.2 N/mm2, eps_cu1 26.12 per
//   mille): the bottom flange 60 - 2 x 3.18 = 53.64 cm wide from 3.18 to
//   11.82 cm above the soffit, the web 30 - 2 x 5.03 = 19.93 cm wide up to
//   the top flange 90.06 cm wide from 10.03 cm below the top at 290.1 deg
//   C, k_c 0.860, the top bars at 160 deg C (f_sp 443.1, f_sy 500 N/mm2):
//   8.90 cm2 (8.899) with the soffit at 26.48 per mille, inside the
//   flange's own eps_cu1,theta (the web's lowest fibre at 10.81 per mille,
//   inside its 26.12); the web's concrete throughout would give 7.79 cm2
//   at 7.86 per mille;
// - the bottom flange 100 x 15 at R 90 (the flange of the T heated from
//   below that carries the compression in hogging: theta_M 425.7 deg C, k_c
//   0.712: f_c,theta 21.3 N/mm2, eps_c1 11.28, eps_cu1 30.64 per mille; the
//   web's point M at 99.0 deg C, k_c 1.000): the bottom flange 100 - 2 x
//   2.58 = 94.84 cm wide from 2.58 to 12.42 cm above the soffit, the web
//   30 - 2 x 3.56 = 22.88 cm wide up to 11.54 cm below the top, the top
//   bars at 72.8 deg C (500 N/mm2) at their limit of 150 per mille: 7.65
//   cm2 (7.653) with the soffit at 9.77 per mille; the web's concrete
//   throughout would give 7.59 cm2 at 5.39 per mille.
// The list names each flange's concrete.
TEST_F(Hot_Law, EachPartOfTheSectionTakesItsOwnConcrete)
{
    const struct Case {
        int duration;
        double b_bottom;             // cm
        std::vector<std::string> lines; // the concretes as the list names them
        double area, edge;           // cm2, per mille
    } cases[] = {
        {180,
         60.0,
         {"Temperatur im Beton (Punkt M) mit zugehörigem Reduktionskoeffizienten: ░╬\\c╬r = 244.9°C, k╬\\c╬r = 0.905",
          "Temperatur im Beton Gurt unten (eigener Punkt M): ░╬\\c╬r = 788.1°C, k╬\\c╬r = 0.168",
          "Beton Gurt unten ╬t░╬\\c╬r = 788°C: ╬tf╬\\c,░╬r = 5.0 N/mm², ¥╬\\c1,░╬r = -25.00ë, "
          "¥╬\\cu1,░╬r = -39.70ë"},
         8.90,
         -26.48},
        {90,
         100.0,
         {"Temperatur im Beton (Punkt M) mit zugehörigem Reduktionskoeffizienten: ░╬\\c╬r = 99.0°C, k╬\\c╬r = 1.000",
          "Temperatur im Beton Gurt unten (eigener Punkt M): ░╬\\c╬r = 425.7°C, k╬\\c╬r = 0.712",
          "Beton Gurt unten ╬t░╬\\c╬r = 426°C: ╬tf╬\\c,░╬r = 21.3 N/mm², ¥╬\\c1,░╬r = -11.28ë, "
          "¥╬\\cu1,░╬r = -30.64ë"},
         7.65,
         -9.77},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        const std::string chapter = Chapter("rechteck_brand", [&](Section_Model *m) {
            m->section_type = SECTION_I;
            m->b_top = 100.0;
            m->h_top = 15.0;
            m->b_bottom = c.b_bottom;
            m->h_bottom = 15.0;
            m->fire_sides = 11;
            m->fire_duration = c.duration;
            Set_Bending_Loads(m, {{0.0, -200.0}}, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Missing_In_Order(chapter, c.lines), "") << chapter;
        const size_t state = chapter.find("Lk 1 (maßgebend)");
        ASSERT_NE(state, std::string::npos) << chapter;
        EXPECT_NEAR(Number_After(chapter, "A╬\\so╬r = ", state), c.area, 0.011) << chapter;
        EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE, state), c.edge, 0.02) << chapter;
    }
}

// The hot safety check takes the hot design's law on both roads, on the
// hot design's section (23.18 x 56.59 cm: a_z = 3.41 cm off the soffit and
// both sides, the forces about the whole section's centre) with the
// concrete at theta_M and the bars at their temperatures, and finds the
// largest factor of its states: 11.64 cm2 of bottom bars under M = 140
// kNm. The fibre model of refresh_hot_section_test.cpp with the bars'
// bilinear law of f_sy,theta and E_s,theta: the standard road's bars (227.15
// N/mm2) t = 0.9998 (U_t = 1.0002), the general road's corner groups (2 x
// 5.82 cm2 at 555 deg C, 305.1 N/mm2) t = 1.3250 (U_t = 0.755), both with
// the top fibre at 5.40 per mille (the whole section 30/60 gave 0.991 and
// 0.746).
TEST_F(Hot_Law, TheHotSafetyCheckTakesTheSameLaw)
{
    for (const bool general : {false, true}) {
        SCOPED_TRACE(general);
        Position(general ? "rechteck_brand_zweiachsig" : "rechteck_brand", [&](Section_Model *m) {
            m->fire_no_internal_stress = 1;
            m->output_control.detail_level = 3;
            m->check_safety = m->safety_fire_strength = 1;
            m->safety_take_forces = 0;
            m->initial_from_bending = 0;
            if (general) {
                m->groups[0].as_min = m->groups[1].as_min = 5.82;
            } else {
                m->base_on = 1;
                m->base_as_bars = 0;
                m->face_area[0] = 11.64;
            }
            Set_Bending_Loads(m, {{0.0, 140.0}}, CHECK_SAFETY);
        });
        if (HasFatalFailure())
            return;
        const size_t from = list.rfind("Sicherheitsnachweis»");
        ASSERT_NE(from, std::string::npos) << list;
        const std::string chapter = list.substr(from);
        EXPECT_NE(chapter.find(general ? "U╬\\t╬r = 1/t = 0.755" : "U╬\\t╬r = 1/t = 1.0002"), std::string::npos)
            << chapter;
        EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE), -5.40, 0.02) << chapter;
        if (!general) {
            EXPECT_NE(chapter.find("Materialdaten aus der Heißbemessung, Spannungsdehnungslinie des Betons n. "
                                   "EC 2-1-2, 3.2.2 (genau)"),
                      std::string::npos)
                << chapter;
        }
    }
}

// A tie under fire: the column 30/60 heated on four faces (R 90), 11.64
// cm2 5 cm below the top and above the soffit, both at 606.5 deg C
// (f_sy,theta = 500 x (0.47 - 0.24 x 0.0654) = 227.15 N/mm2, EN 1992-1-2,
// Table 3.2a), N = +300 kN: both layers yield with the whole depth
// stretched, t = 2 x 11.64 x 22.715 / 300 = 1.763, U_t = 0.567 (the list
// said "Sicherheit nicht ermittelbar": only states with a compressed edge
// were looked at).
TEST_F(Hot_Law, ATieUnderFireCarriesByItsBars)
{
    Position("rechteck_brand", [](Section_Model *m) {
        m->fire_no_internal_stress = 1;
        m->output_control.detail_level = 3;
        m->fire_sides = 15;
        m->d_top = 5.0;
        m->check_safety = m->safety_fire_strength = 1;
        m->safety_take_forces = 0;
        m->initial_from_bending = 0;
        m->base_on = 1;
        m->base_as_bars = 0;
        m->face_area[0] = m->face_area[1] = 11.64;
        Set_Bending_Loads(m, {{300.0, 0.0}}, CHECK_SAFETY);
    });
    if (HasFatalFailure())
        return;
    const size_t from = list.rfind("Sicherheitsnachweis»");
    ASSERT_NE(from, std::string::npos) << list;
    const std::string chapter = list.substr(from);
    EXPECT_NE(chapter.find("Querschnittssicherheit: t = 1.76 > 1"), std::string::npos) << chapter;
    EXPECT_NE(chapter.find("(U╬\\t╬r = 1/t = 0.567)"), std::string::npos) << chapter;
    EXPECT_NE(list.find(SUCCESS, from), std::string::npos);
}

// The hot strain state: the state of the loading path, the section loaded
// from its unloaded state (with internal stresses, the state of its thermal
// pre-strains), under the law the list names for the section at
// temperature, whatever law the service checks take (the page's
// parabola-rectangle, nonlinear or linear laws), with the thermal strains
// of its hot design, on the hot design's section: R 90 with the computed
// profile 23.18 x 56.59 cm (3.41 cm off the soffit and the sides, the top
// face kept), the given temperatures with the example's given depths 24 x
// 54 cm (3 cm off every face); the strains are those of that section's top
// and bottom face. 2 x 15 cm2 in the general road's bottom corner groups,
// 30 cm2 of the standard road's bottom bars, both 55 cm deep; N = 0, M
// about the whole section's centre. Hand: an independent fibre model (C++,
// 4000 layers), M raised from 0 in 200 steps, each state from the one
// before by Newton; the laws take the mechanical strain, total strain less
// thermal strain (EN 1992-1-2, 3.3.1 (1); the concrete's uniform over the
// section, its mean, as the hot design takes it, the bars' at their own
// temperature, 3.4 (1)).
// - The simplified law (EN 1992-1-2, 4.2.4, the hot design's): the
//   parabola-rectangle of EN 1992-1-1, 3.1.7 at f_c,theta = 30 N/mm2
//   (eps_c2 2, eps_cu2 3.5 per mille, n 2), the bars bilinear at
//   f_sy,theta of 4.2.4.3 (555 deg C 220.7, 607 deg C 159.8 N/mm2;
//   E_s,theta 88240.5 and 59644.2 N/mm2), no concrete in tension: the
//   general road under M_y 250 kNm -0.965, 1.942, 2.026 per mille, the
//   standard road under 150 kNm -0.640, 1.683, 1.751, under every service
//   law (the whole section 30/60 gave -0.800, 1.912, 2.159 and -0.540,
//   1.663, 1.864).
// - The general road with internal stresses, temperatures given: the
//   concrete at 300 deg C (k_c 0.85: f_c,theta 25.5 N/mm2, eps_c1,theta
//   7.00, eps_cu1,theta 27.50 per mille; eps_cV,theta = -0.18 + 0.009 x 300
//   + 2.3e-8 x 300^3 = 3.141 per mille), the bars at 500 deg C (eps_sV,theta
//   = -0.2416 + 0.012 x 500 + 0.4e-5 x 500^2 = 6.758 per mille): by the
//   simplified law (f_sy,theta 285 N/mm2, E_s,theta 120000 N/mm2) under 250
//   kNm 1.316, 8.238, 8.504 per mille; by the accurate law of 3.2.2 with
//   its descending branch (0 at eps_cu1,theta) and the bars by 3.2.3
//   (f_sp,theta 180, f_sy,theta 390 N/mm2 at 20 per mille, the plateau to
//   150) under 150 kNm 0.495, 7.672, 7.948 and under 250 kNm -0.815, 8.334,
//   8.685 per mille.
// - The general road with internal stresses and its computed profile: the
//   concrete at theta_M = 99.2 deg C (30 N/mm2, eps_c1,theta 3.985,
//   eps_cu1,theta 22.475 per mille, eps_cV,theta 1.974 per mille), the bars
//   at 554.8 deg C (f_sp,theta 130.7, f_sy,theta 305.1, E_s,theta 88240.5
//   N/mm2, eps_sV,theta 7.647 per mille), by the accurate law, the
//   concrete's thermal curvature left out as by the hot design, M_y 50 to
//   300 kNm: 1.010, 8.007, 8.209 / 0.511, 8.379, 8.607 / 0.068, 8.759,
//   9.011 / -0.359, 9.146, 9.421 / -0.843, 9.859, 10.168 / -1.485, 11.232,
//   11.600 per mille.
// - The standard road with internal stresses takes them as its hot design
//   does (the concrete's mean eps_cV,theta 2.39 per mille as listed, the
//   bars at 606.5 deg C eps_sV,theta = 8.508 per mille): by the simplified
//   law 1.069, 10.116, 10.378, by the accurate law 0.362, 10.193, 10.477
//   per mille (before, the list said they were not taken, and gave -0.540,
//   1.663, 1.864 and -0.943, 1.728, 1.971 on the whole section). The
//   listed eps_cV,theta (two decimals) fixes the top face to 0.006 per
//   mille (its 0.005 moves the top by 0.0056, the bars and the soffit by
//   less than 0.0002).
TEST_F(Hot_Law, TheHotStrainStateIsThatOfTheLoadingPath)
{
    struct Row {
        double m, top, bars, bottom; // kNm, per mille
    };
    const struct Case {
        const char *example;
        bool general;
        int law_form;
        int service_law; // -1: the example's
        bool internal;   // internal stresses (thermal strains) on
        bool given;      // temperatures given: the concrete at 300, the bars at 500 deg C
        std::vector<Row> rows;
        double top_precision = 0.0011; // per mille: the hand value's, from the listed inputs
    } cases[] = {
        {"rechteck_brand_zweiachsig", true, 1, 0, false, false, {{250.0, -0.965, 1.942, 2.026}}},
        {"rechteck_brand_zweiachsig", true, 1, 1, false, false, {{250.0, -0.965, 1.942, 2.026}}},
        {"rechteck_brand_zweiachsig", true, 1, 2, false, false, {{250.0, -0.965, 1.942, 2.026}}},
        {"rechteck_brand_zweiachsig", true, 1, 3, false, false, {{250.0, -0.965, 1.942, 2.026}}},
        {"rechteck_brand", false, 1, 0, false, false, {{150.0, -0.640, 1.683, 1.751}}},
        {"rechteck_brand", false, 1, 1, false, false, {{150.0, -0.640, 1.683, 1.751}}},
        {"rechteck_brand", false, 1, 2, false, false, {{150.0, -0.640, 1.683, 1.751}}},
        {"rechteck_brand", false, 1, 3, false, false, {{150.0, -0.640, 1.683, 1.751}}},
        {"rechteck_brand_zweiachsig", true, 1, -1, true, true, {{250.0, 1.316, 8.238, 8.504}}},
        {"rechteck_brand_zweiachsig",
         true,
         0,
         -1,
         true,
         true,
         {{150.0, 0.495, 7.672, 7.948}, {250.0, -0.815, 8.334, 8.685}}},
        {"rechteck_brand_zweiachsig",
         true,
         0,
         -1,
         true,
         false,
         {{50.0, 1.010, 8.007, 8.209},
          {100.0, 0.511, 8.379, 8.607},
          {150.0, 0.068, 8.759, 9.011},
          {200.0, -0.359, 9.146, 9.421},
          {250.0, -0.843, 9.859, 10.168},
          {300.0, -1.485, 11.232, 11.600}}},
        {"rechteck_brand", false, 1, -1, true, false, {{150.0, 1.069, 10.116, 10.378}}, 0.006},
        {"rechteck_brand", false, 0, -1, true, false, {{150.0, 0.362, 10.193, 10.477}}, 0.006},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.example << " law form " << c.law_form << " service law "
                                        << c.service_law << (c.internal ? " internal stresses" : "")
                                        << (c.given ? " temperatures given" : ""));
        std::vector<Bending_Load> loads;
        for (const Row &r : c.rows)
            loads.push_back({0.0, r.m});
        Position(c.example, [&](Section_Model *m) {
            m->fire_law_form = c.law_form;
            m->fire_no_internal_stress = c.internal ? 0 : 1;
            m->output_control.detail_level = 3;
            if (c.service_law >= 0)
                m->sls_law = c.service_law;
            m->check_strain = m->strain_fire_strength = 1;
            m->strain_take_forces = 0;
            m->initial_from_bending = 0;
            if (c.given) {
                m->fire_profile_method = -1;
                m->fire_t_concrete = 300.0;
                for (int g = 0; g < m->group_count; ++g)
                    m->groups[g].fire_temperature = 500.0;
            }
            if (c.general) {
                m->groups[0].as_min = m->groups[1].as_min = 15.0;
            } else {
                m->base_on = 1;
                m->base_as_bars = 0;
                m->face_area[0] = 30.0;
            }
            Set_Bending_Loads(m, loads, CHECK_STRAIN);
        });
        if (HasFatalFailure())
            return;
        const size_t from = list.rfind("Dehnungszustand»");
        ASSERT_NE(from, std::string::npos) << list;
        EXPECT_NE(list.find(SUCCESS, from), std::string::npos) << list.substr(from);
        // A computed profile's concrete has a thermal curvature (listed by
        // the fire chapter as 0.004 1/m, a strain of 4 per mille per m),
        // which neither the hot design nor this state takes: the note says so.
        const bool curvature = c.internal && !c.given;
        EXPECT_EQ(list.find("thermische Krümmung des Betons wird nicht berücksichtigt (ı╬\\cV,░╬r = 0)", from) !=
                      std::string::npos,
                  curvature)
            << list.substr(from, 3000);
        for (size_t k = 0; k < c.rows.size(); ++k) {
            const Row &r = c.rows[k];
            SCOPED_TRACE(r.m);
            char label[64];
            std::snprintf(label, sizeof label, " %zu %12.2f", k + 1, r.m);
            const size_t row = list.find(label, from);
            ASSERT_NE(row, std::string::npos) << list.substr(from);
            std::istringstream values(list.substr(row + std::strlen(label), 60));
            double eps_c1 = 0.0, eps_s1 = 0.0, eps_s2 = 0.0, eps_c2 = 0.0;
            values >> eps_c1 >> eps_s1 >> eps_s2 >> eps_c2;
            EXPECT_NEAR(eps_c1, r.top, c.top_precision) << list.substr(row, 80);
            EXPECT_NEAR(eps_s2, r.bars, 0.0011) << list.substr(row, 80);
            EXPECT_NEAR(eps_c2, r.bottom, 0.0011) << list.substr(row, 80);
        }
    }
}

// The general section's hot safety check by the simplified law takes the
// hot design's law, the parabola-rectangle of EN 1992-1-1, 3.1.7 at
// f_c,theta (eps_c2 2.0, eps_cu2 3.5 per mille, n 2); the list names that
// law and draws it (before: a power law of exponent n_c,theta 4.58 up to
// eps_c1,theta, a third law beside those of the design and the strain
// state). R 90, 2 x 15 cm2 in the bottom groups at 555 deg C (220.66
// N/mm2), M_y = 250 kNm, the hot design's section 23.18 x 56.59 cm (3.41 cm
// off the soffit and the sides, the top face kept). Hand: the block of the
// parabola-rectangle, alpha = 1 - 2/(3 x 3.5) = 0.8095, k_a = 1 - (1/2 -
// 2^2/(12 x 3.5^2)) / alpha = 0.4160; T = 30 x 22.066 = 662.0 kN, x =
// 662.0 / (0.8095 x 0.2318 x 30000) = 11.759 cm, the bars at 3.5 x (55 -
// 11.759) / 11.759 = 12.87 per mille; M_R = 662.0 x (0.55 - 0.4160 x
// 0.11759) = 331.71 kNm, U_t = 250 / 331.71 = 0.754 (the whole section
// 30/60 gave 0.737 and 17.69 per mille). Half way to eps_c2 the law gives
// 30 (1 - 0.5^2) = 22.50 N/mm2.
TEST_F(Hot_Law, TheGeneralSectionsSimplifiedLawIsTheOneListed)
{
    Position("rechteck_brand_zweiachsig", [](Section_Model *m) {
        m->fire_law_form = 1;
        m->fire_no_internal_stress = 1;
        m->output_control.detail_level = 3;
        m->output_control.sketches = 1;
        m->check_safety = m->safety_fire_strength = 1;
        m->safety_take_forces = 0;
        m->initial_from_bending = 0;
        m->groups[0].as_min = m->groups[1].as_min = 15.0;
        Set_Bending_Loads(m, {{0.0, 250.0}}, CHECK_SAFETY);
    });
    if (HasFatalFailure())
        return;
    const size_t from = list.rfind("Sicherheitsnachweis»");
    ASSERT_NE(from, std::string::npos) << list;
    const std::string chapter = list.substr(from);
    EXPECT_EQ(Missing_In_Order(chapter, {"Materialdaten aus der Heißbemessung, Spannungsdehnungslinie des Betons n. "
                                         "EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)",
                                         "¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, n = 2.00, ¥╬\\cV,░╬r = 0.00ë"}),
              "")
        << chapter.substr(0, 2000);
    EXPECT_EQ(chapter.find("¥╬\\cu1,░╬r"), std::string::npos);
    // The concrete's plot: its strain axis ends at eps_cu2; every segment
    // starts at the listed law's stress, 30 (1 - (1 - eps/2)^2) N/mm2 up to
    // eps_c2, 30 N/mm2 beyond.
    const size_t plot = chapter.find("#SHOWXYPLOT", chapter.find("Spannungsdehnungslinie des Betons ("));
    ASSERT_NE(plot, std::string::npos);
    std::istringstream block(chapter.substr(plot));
    std::string line;
    for (int i = 0; i < 3; ++i)
        std::getline(block, line);
    int n = 0;
    double low = 0.0, high = 0.0;
    block >> n >> low >> high;
    ASSERT_EQ(n, 100);
    EXPECT_NEAR(low, -3.5, 0.001);
    std::vector<double> starts(n);
    for (int i = 0; i < n; ++i) {
        double flag = 0.0, end = 0.0;
        block >> flag >> starts[i] >> flag >> end;
    }
    for (int i = 0; i < 10; ++i) // the rest of the last strain line, the axis code and the captions
        std::getline(block, line);
    int compressed = 0;
    for (int i = 0; i < n; ++i) {
        double stress = 0.0, skip = 0.0;
        block >> stress >> skip;
        const double eps = -starts[i];
        if (eps <= 0.0)
            continue;
        ++compressed;
        const double law = eps < 2.0 ? 30.0 * (1.0 - (1.0 - eps / 2.0) * (1.0 - eps / 2.0)) : 30.0;
        EXPECT_NEAR(stress, -law, 0.01) << eps;
    }
    EXPECT_GT(compressed, 20);
    EXPECT_NE(chapter.find("(U╬\\t╬r = 1/t = 0.754)"), std::string::npos);
    EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE), -3.500, 0.001);
    EXPECT_NEAR(Number_After(chapter, "¥╬\\s2╬r = ", chapter.find("╬_Grenzdehnungen╬r: ")), 12.87, 0.011);
}

// The simplified law is the concrete class's own parabola-rectangle of EN
// 1992-1-1, 3.1.7 at f_c,theta, held where it differs from the curve of
// the lower classes: C60/75, eps_c2 = 2.0 + 0.085 (60 - 50)^0.53 = 2.288,
// eps_cu2 = 2.6 + 35 (0.30)^4 = 2.884 per mille, n = 1.4 + 23.4 (0.30)^4 =
// 1.590 (Table 3.1). The column 30/60 heated on four faces, R 90, its hot
// safety check with 2.00 cm2 at the bottom and 2.00 cm2 at the top, N =
// -2500 kN, M = 350 kNm about the centre: the section of the hot design
// 24.33 x 54.33 cm (a_z = 2.835 cm as listed); the concrete at theta_M =
// 99.5 deg C, k_c 0.9006 of high-strength class 1 (EN 1992-1-2, Table 6.1N,
// between 20 and 100 deg C as the program's table holds it; with the
// table's 50 deg C point 0.901): f_c,theta = 54.04 N/mm2; the bars of
// 4.2.4.3, bilinear at f_sy,theta: the bottom ones 5 cm above the soffit
// at 607 deg C (159.8 N/mm2, E_s,theta 59644.2 N/mm2), the top ones 4 cm
// below the top at 653 deg C (104.8, 42802.5 N/mm2). Hand (an independent
// fibre model, 2000 layers, t the largest load factor of an admissible
// state): t = 1.3026 (U = 0.7677), the compressed edge at eps_cu2 = 2.884
// per mille, the other at 1.510 per mille; the curve of C50/60 and below
// (n = 2, 2.0 / 3.5 per mille) at the same strength gives t = 1.3829.
TEST_F(Hot_Law, TheSimplifiedLawIsTheClassesOwnParabolaRectangle)
{
    Position("rechteck_brand", [](Section_Model *m) {
        m->concrete_class = 15; // C60/75
        m->fire_law_form = 1;
        m->fire_sides = 15;
        m->fire_no_internal_stress = 1;
        m->output_control.detail_level = 1;
        m->check_safety = m->safety_fire_strength = 1;
        m->safety_take_forces = 0;
        m->initial_from_bending = 0;
        m->base_on = 1;
        m->base_as_bars = 0;
        m->face_area[0] = m->face_area[1] = 2.00;
        Set_Bending_Loads(m, {{-2500.0, 350.0}}, CHECK_FIRE);
        Set_Bending_Loads(m, {{-2500.0, 350.0}}, CHECK_SAFETY);
    });
    if (HasFatalFailure())
        return;
    const size_t from = list.rfind("Sicherheitsnachweis»");
    ASSERT_NE(from, std::string::npos) << list;
    const std::string chapter = list.substr(from);
    EXPECT_NE(chapter.find("Querschnitt aus der Heißbemessung: reduzierter Querschnitt b = 24.33 cm, h = 54.33 cm"),
              std::string::npos)
        << chapter.substr(0, 2000);
    EXPECT_NE(chapter.find("¥╬\\c2╬r = -2.29ë, ¥╬\\cu2╬r = -2.88ë, n = 1.59"), std::string::npos)
        << chapter.substr(0, 2000);
    const size_t line = chapter.find("Querschnittssicherheit: t = ");
    ASSERT_NE(line, std::string::npos) << chapter;
    // U printed with three decimals (half a unit of the last) from a peak
    // the engine finds within 0.0002.
    EXPECT_NEAR(Number_After(chapter, "U╬\\t╬r = 1/t = ", line), 0.7677, 0.0007) << chapter.substr(line, 200);
    EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE, line), -2.884, 0.002) << chapter;
}
