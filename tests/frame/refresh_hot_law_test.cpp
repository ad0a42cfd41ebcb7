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

// The hot strain state by the simplified law takes the law the list names
// for the section at temperature, whatever law the service checks take
// (the page's parabola-rectangle, nonlinear or linear laws): with the
// strength at temperature f_c,theta = k_c f_ck, never the cold f_cm that
// the nonlinear law of EN 1992-1-1, 3.1.5 starts from, and never the
// linear law of the modular ratio. R 90 (theta_M = 99.2 deg C: f_c,theta
// 30.0 N/mm2, E_c,theta 32836.6 N/mm2, eps_c1,theta 3.985 per mille), the
// whole section 30/60, no concrete in tension. Hand: a fibre model of 6000
// layers, N = 0 and M solved for the top and bottom strains; k = n = 1.05
// E_c,theta eps_c1,theta / f_c,theta = 4.580.
// - The general road: f_c,theta (1 - (1 - eps/eps_c1,theta)^n), 2 x 15
//   cm2 in the bottom groups 55 cm deep (555 deg C: 220.66 N/mm2, E_s
//   88240.5 N/mm2, elastic here), M_y = 250 kNm: the top at -0.775, the
//   bars at 1.912, the bottom at 2.156 per mille (with the cold f_cm 38
//   N/mm2 and its n = 3.616: -0.743, 1.903, 2.143; under service laws 2
//   and 3 the list gave a linear law's -1.638, 2.019, 2.351).
// - The standard road: the nonlinear law of 3.1.5, f_c,theta (k eta -
//   eta^2) / (1 + (k - 2) eta), eta = eps/eps_c1,theta, 30 cm2 of bottom
//   bars 55 cm deep (607 deg C: 159.8 N/mm2, E_s 59644.2 N/mm2, elastic
//   here), M = 150 kNm: the top at -0.538, the bars at 1.667, the bottom
//   at 1.868 per mille (under service law 0 the list gave the parabola's
//   -0.514, 1.660, 1.858 (by hand too), under 2 and 3 a linear law's
//   -1.236, 1.767, 2.040).
TEST_F(Hot_Law, TheSimplifiedHotStrainStateTakesItsOwnLawWhateverTheServiceLaw)
{
    const struct Road {
        const char *example;
        bool general;
        const char *row;              // the combination's row: number and moment
        double top, bars, bottom;     // per mille
    } roads[] = {
        {"rechteck_brand_zweiachsig", true, " 1       250.00", -0.775, 1.912, 2.156},
        {"rechteck_brand", false, " 1       150.00", -0.538, 1.667, 1.868},
    };
    for (const Road &r : roads)
        for (int service_law : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << r.example << " service law " << service_law);
            Position(r.example, [&](Section_Model *m) {
                m->fire_law_form = 1;
                m->fire_no_internal_stress = 1;
                m->output_control.detail_level = 3;
                m->sls_law = service_law;
                m->check_strain = m->strain_fire_strength = 1;
                m->strain_take_forces = 0;
                m->initial_from_bending = 0;
                if (r.general) {
                    m->groups[0].as_min = m->groups[1].as_min = 15.0;
                } else {
                    m->base_on = 1;
                    m->base_as_bars = 0;
                    m->face_area[0] = 30.0;
                }
                Set_Bending_Loads(m, {{0.0, r.general ? 250.0 : 150.0}}, CHECK_STRAIN);
            });
            if (HasFatalFailure())
                return;
            const size_t from = list.rfind("Dehnungszustand»");
            ASSERT_NE(from, std::string::npos) << list;
            const size_t row = list.find(r.row, from);
            ASSERT_NE(row, std::string::npos) << list.substr(from);
            std::istringstream values(list.substr(row + 16, 60));
            double eps_c1 = 0.0, eps_s1 = 0.0, eps_s2 = 0.0, eps_c2 = 0.0;
            values >> eps_c1 >> eps_s1 >> eps_s2 >> eps_c2;
            EXPECT_NEAR(eps_c1, r.top, 0.0011) << list.substr(row, 80);
            EXPECT_NEAR(eps_s2, r.bars, 0.0011) << list.substr(row, 80);
            EXPECT_NEAR(eps_c2, r.bottom, 0.0011) << list.substr(row, 80);
        }
}

// The general section's hot safety check by the simplified law takes the
// concrete f_c,theta (1 - (1 - eps/eps_c1,theta)^n_c,theta) up to
// eps_c1,theta, its limit strain too; the list names that law and draws it
// (before: eps_cu1,theta = 22.48 per mille and the parabola of exponent 2
// with its plateau to there). R 90, 2 x 15 cm2 in the bottom groups at 555
// deg C (220.66 N/mm2), M_y = 250 kNm. Hand (fibres of 0.0005 cm): n =
// 1.05 x 32836.6 x 3.985 / 1000 / 30 = 4.580; the top at 3.985 per mille,
// x = 8.961 cm, the bars at 20.47 per mille: M_R = 338.94 kNm, U_t =
// 0.738. Half way to eps_c1,theta the law gives 30 (1 - 0.5^4.58) = 28.75
// N/mm2 (the parabola 22.50).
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
    EXPECT_NE(chapter.find("¥╬\\c1,░╬r = ¥╬\\cu1,░╬r = -3.99ë, n╬\\c,░╬r = 4.58, ¥╬\\cV,░╬r = 0.00ë"),
              std::string::npos)
        << chapter.substr(0, 2000);
    EXPECT_EQ(chapter.find("¥╬\\cu1,░╬r = -22.48ë"), std::string::npos);
    // The concrete's plot: its strain axis ends at eps_c1,theta; the
    // segment that starts half way there carries the listed law's stress.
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
    EXPECT_NEAR(low, -3.985, 0.001);
    std::vector<double> starts(n);
    for (int i = 0; i < n; ++i) {
        double flag = 0.0, end = 0.0;
        block >> flag >> starts[i] >> flag >> end;
    }
    for (int i = 0; i < 10; ++i) // the rest of the last strain line, the axis code and the captions
        std::getline(block, line);
    const auto half = std::min_element(starts.begin(), starts.end(), [](double a, double b) {
        return std::fabs(a + 1.9926) < std::fabs(b + 1.9926);
    });
    double stress = 0.0, skip = 0.0;
    for (int i = 0; i <= half - starts.begin(); ++i)
        block >> stress >> skip;
    EXPECT_NEAR(*half, -1.9926, 0.0001);
    EXPECT_NEAR(stress, -28.75, 0.01);
    EXPECT_NE(chapter.find("(U╬\\t╬r = 1/t = 0.738)"), std::string::npos);
    EXPECT_NEAR(Number_After(chapter, "╬_Grenzdehnungen╬r: " + EDGE), -3.985, 0.001);
    EXPECT_NEAR(Number_After(chapter, "¥╬\\s2╬r = ", chapter.find("╬_Grenzdehnungen╬r: ")), 20.47, 0.011);
}


// The hot strain state takes the thermal pre-strains its hot design takes
// (internal stresses on), whatever the law: the re-factoring of the strain
// state put the shrinkage (here none) in place of the concrete's
// eps_cV,theta under the simplified law. Mechanical strain = total strain
// minus the thermal strain, EN 1992-1-2, 3.3.1 (1) (the concrete's uniform
// over the section, as the hot design takes it, the bars' at their own
// temperature). The fibre model of the strain state test above with these
// strains:
// - the general road, temperatures given: the concrete at 300 deg C (k_c
//   0.85, f_c,theta 25.5 N/mm2, E_c,theta = 0.85^2 x 32836.6 N/mm2,
//   eps_c1,theta 7.00 per mille, n = 6.838; eps_cV,theta = -0.18 + 0.009 x
//   300 + 2.3e-8 x 300^3 = 3.141 per mille), 2 x 15 cm2 at 500 deg C (285
//   N/mm2, E_s 120000 N/mm2, eps_sV,theta = -0.2416 + 0.012 x 500 + 0.4e-5 x
//   500^2 = 6.758 per mille), M_y = 250 kNm: the top at 1.602, the bars at
//   8.141, the bottom at 8.735 per mille (the bars' strain alone, as the
//   list gave: -2.015, 8.124, 9.045); the accurate law of 3.2.2 with its
//   descending branch (f_c,theta 25.5 N/mm2 at eps_c1,theta 7.00, 0 at
//   eps_cu1,theta 27.50 per mille; the bars by 3.2.3: f_sp,theta 180,
//   f_sy,theta 390 N/mm2 at 20 per mille, the plateau to 150, 0 at 200),
//   the moment raised from 0 in 50 steps, each solve from the state
//   before: 0.043, 8.206, 8.948 per mille (the compressed edge's
//   mechanical strain -3.10, inside eps_c1,theta). The same forces have a
//   state beyond the limit strains, too, where the solve from the elastic
//   start ended: the list said "Bewehrung nicht ermittelbar";
// - the standard road takes none, as its list says ("thermische Dehnungen
//   werden nicht berücksichtigt"; its strip model's bars carry no
//   pre-strain): R 90, 30 cm2 at 607 deg C, M = 150 kNm, the simplified
//   law as above (-0.538, 1.667, 1.868), the accurate law of 3.2.2 with
//   its descending branch on the hot design's section (23.18 x 56.59 cm,
//   refresh_hot_section_test.cpp) -1.122, 1.753, 1.836 per mille (on the
//   whole section -0.943, 1.728, 1.971; with the concrete's eps_cV,theta =
//   1.97 per mille alone the list gave 1.961, 2.362, 2.399).
TEST_F(Hot_Law, TheHotStrainStateTakesTheThermalStrainsOfTheHotDesign)
{
    const struct Case {
        const char *example;
        bool general;
        int law_form;
        const char *row;          // the combination's row: number and moment
        double top, bars, bottom; // per mille
    } cases[] = {
        {"rechteck_brand_zweiachsig", true, 1, " 1       250.00", 1.602, 8.141, 8.735},
        {"rechteck_brand_zweiachsig", true, 0, " 1       250.00", 0.043, 8.206, 8.948},
        {"rechteck_brand", false, 1, " 1       150.00", -0.538, 1.667, 1.868},
        {"rechteck_brand", false, 0, " 1       150.00", -1.122, 1.753, 1.836},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.example << " law form " << c.law_form);
        Position(c.example, [&](Section_Model *m) {
            m->fire_law_form = c.law_form;
            m->fire_no_internal_stress = 0;
            m->output_control.detail_level = 3;
            m->check_strain = m->strain_fire_strength = 1;
            m->strain_take_forces = 0;
            m->initial_from_bending = 0;
            if (c.general) {
                m->fire_profile_method = -1;
                m->fire_t_concrete = 300.0;
                for (int g = 0; g < m->group_count; ++g)
                    m->groups[g].fire_temperature = 500.0;
                m->groups[0].as_min = m->groups[1].as_min = 15.0;
            } else {
                m->base_on = 1;
                m->base_as_bars = 0;
                m->face_area[0] = 30.0;
            }
            Set_Bending_Loads(m, {{0.0, c.general ? 250.0 : 150.0}}, CHECK_STRAIN);
        });
        if (HasFatalFailure())
            return;
        const size_t from = list.rfind("Dehnungszustand»");
        ASSERT_NE(from, std::string::npos) << list;
        const size_t row = list.find(c.row, from);
        ASSERT_NE(row, std::string::npos) << list.substr(from);
        std::istringstream values(list.substr(row + 16, 60));
        double eps_c1 = 0.0, eps_s1 = 0.0, eps_s2 = 0.0, eps_c2 = 0.0;
        values >> eps_c1 >> eps_s1 >> eps_s2 >> eps_c2;
        EXPECT_NEAR(eps_c1, c.top, 0.0011) << list.substr(row, 80);
        EXPECT_NEAR(eps_s2, c.bars, 0.0011) << list.substr(row, 80);
        EXPECT_NEAR(eps_c2, c.bottom, 0.0011) << list.substr(row, 80);
    }
}
