// The hot safety check and the hot strain state take the section of the
// hot design (EN 1992-1-2, 4.2.2 and Annex B.2: the section reduced by the
// ineffective zones a_z of the zone method), on both roads, through refresh
// mode on copies of "rechteck_brand" (the standard road) and
// "rechteck_brand_zweiachsig" (the general road): 30/60, C30/37, B500B,
// R 90 under the standard fire, the zone method with 10 zones, no internal
// stresses, the accurate law of EN 1992-1-2, 3.2.2 with its descending
// branch. The forces keep the whole section's centre.
//
// Hand values: an independent fibre model (C++, 3000 layers of a
// rectangle, 4000 strips of a circle; the concrete of Figure 3.1 up to
// eps_c1,theta and its line down to 0 at eps_cu1,theta, at f_c,theta; the
// bars by EN 1992-1-2, 3.2.3, the law the hot design takes: E_s,theta up
// to f_sp,theta, the ellipse to f_sy,theta at 20 per mille, the plateau to
// eps_st,theta = 150 per mille; the values as the list prints them; no
// concrete in tension, the bars displace none), t the largest factor of
// the forces that an admissible state carries (the edges of the reduced
// section on a grid from -eps_cu1,theta to 150 per mille, the states with
// the forces' eccentricity between its nodes by bisection, refined around
// the best). On the whole section the same model gives the strain state
// the program printed before (-0.943 / 1.728 / 1.971 per mille).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// The safety check on the section of the hot design, per section type.
// R 90; the standard road's rectangle and slab by the zone method (10
// zones), circle and ring as listed:
// - the column 30/60 heated on four faces, N = -1500 kN, M = 250 kNm: a_z
//   = 3.41 cm on every face, 23.18 x 53.18 cm; concrete 30.0 N/mm2,
//   eps_c1,theta 3.99, eps_cu1,theta 22.49 per mille. The standard road's
//   bottom bars 5 cm above the soffit at 607 deg C (f_sp,theta 86.4,
//   f_sy,theta 227.1, E_s,theta 59644.2 N/mm2): A_su = 2.00 cm2 t = 0.9095
//   (the whole section gave 1.53), the hot design's 6.71 cm2 t = 1.0000
//   (the printed inputs fix t to about 2e-4 there: no verdict is read).
//   The general road's four corner groups 5 cm from the faces at 555 deg C
//   (130.7, 305.1, 88240.5 N/mm2), the top ones compressed: 4 x 0.30 cm2 t
//   = 0.8931 (the whole section 1.52), the hot design's 4 x 1.20 cm2 t =
//   1.0001 (with the compressed bars at f_sy,theta beyond f_sy,theta /
//   E_s,theta, no ellipse, the same model gives 0.8985 and 1.0188);
// - the beam 30/60 heated below and on the sides, M = -200 kNm, the
//   compression at the heated soffit: 23.18 x 56.59 cm (the top face
//   kept); concrete 30.0 N/mm2, 3.99, 22.48 per mille; A_so = 8.00 cm2 4 cm
//   below the top at 422 deg C (203.5, 476.0, 135639.2 N/mm2): t = 0.9449
//   (the whole section 1.02);
// - the circle D 40, bars 6 cm from the face (32 bars on r = 14 cm at
//   k x 11.25 degrees), N = -1500 kN, M = 100 kNm: a_z = 4.28 cm, r =
//   15.72 cm; concrete 30.0 N/mm2, 3.75, 22.08 per mille; the bars at 365
//   deg C (243.1, 500.0, 146958.9 N/mm2); A_sa = 12.00 cm2: t = 0.9785;
// - the ring 40/20 by the isotherm method, its inner face not heated, the
//   same forces: r = 16.07 cm, the inner radius 10 cm kept; the section
//   left is checked as the isotherm method designs it, by the law of
//   normal temperature (EN 1992-1-2, B.1.3: the parabola-rectangle of EN
//   1992-1-1, 3.1.7 at 30.0 N/mm2, 2.0 and 3.5 per mille); the outer bars
//   on r = 14 cm at 358 deg C (249.8, 500.0, 148371.8 N/mm2); A_sa = 12.00
//   cm2: t = 0.7457 (python fibre model, the annulus in strips of 0.02 cm,
//   no thermal strains, the limit states on the edge of the admissible
//   strains; by the law of Figure 3.1 at 20 deg C, 2.5 and 20.0 per mille,
//   the same model gives 0.7322; with
//   the concrete at point M, 181.1 deg C, 28.78 N/mm2, 5.22, 24.53 per
//   mille, the same model gives 0.7371; a radius of 12.51 cm was removed
//   before);
// - the slab h = 20 cm heated below, M = -30 kNm/m, the compression at
//   the heated soffit: a_z = 3.51 cm, h = 16.49 cm, the forces about the
//   whole slab's mid-depth; concrete 30.0 N/mm2, 2.97, 20.79 per mille;
//   A_so = 4.00 cm2/m 4 cm below the top at 57 deg C (500, 500, 200000
//   N/mm2): t = 0.8088 (the whole section 1.11).
// - the T (top flange 100 x 15), the I (top flange 100 x 15, bottom flange
//   60 x 15) and the upstand (bottom flange 100 x 15 under the web 30/45),
//   heated below and on the sides (the upstand below only), each part
//   reduced on its own heated faces by its own a_z = w (1 - k_c,m /
//   k_c(theta_M)) (EN 1992-1-2, (B.11), beams), k_c,m by (B.10) of the ten
//   zone temperatures the list prints (siliceous, Table 3.1), each part's
//   concrete at its own point M; the bottom bars 5 cm above the soffit, the
//   top ones 4 cm below the top; N = 0:
//   - T, M = 200 kNm, A_su = 10.00 cm2: web w = 15 cm, k_c,m 0.7603
//     (858.6 ... 102.4 deg C), theta_M 101.1 deg C: a_z = 3.589 cm, the
//     web 22.82 cm wide down to 56.41 cm; the flange heated below, k_c,m
//     0.773 (as listed), 98.9 deg C: a_z = 3.405 cm off its soffit; the
//     bars at 610.5 deg C: t = 0.6066 (the bars at eps_st,theta);
//   - I, the web a_z 3.561 cm (857.8 ... 100.1 deg C, 99.0 deg C), the top
//     flange 3.463 cm (0.767, 105.6 deg C) below and at its ends, the
//     bottom flange heated all round, w = 7.5 cm, 2.671 cm (0.389, 497.2
//     deg C: f_c,theta 18.13 N/mm2, 14.86 / 32.43 per mille): M = 200 kNm
//     with A_su = 10.00 cm2 at 402.5 deg C t = 1.3434; M = -200 kNm with
//     A_so = 8.00 cm2 at 72.8 deg C, the compression in the hot bottom
//     flange, t = 1.0216;
//   - upstand, the flange a_z = 3.365 cm (837.7 ... 67.6 deg C, 61.0 deg
//     C), the web not heated: M = 200 kNm with A_su = 10.00 cm2 at 347.2
//     deg C t = 1.3001; M = -200 kNm with A_so = 10.00 cm2 at 20 deg C,
//     the compression in the heated flange, t = 1.2934.
TEST_F(Hot_Section, TheHotSafetyCheckTakesTheReducedSection)
{
    const struct Case {
        const char *what;
        bool general;
        std::function<void(Section_Model *)> section; // the section and its given reinforcement
        Bending_Load load;
        const char *named; // the line that names the section
        double t;          // by hand; 0: the line only
    } cases[] = {
        {"column 2.00", false, [](Section_Model *m) { m->fire_sides = 15, m->face_area[0] = 2.00; }, {-1500.0, 250.0},
         "reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm", 0.9095},
        {"column 6.71", false, [](Section_Model *m) { m->fire_sides = 15, m->face_area[0] = 6.71; }, {-1500.0, 250.0},
         "reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm", 1.0000},
        {"general 4 x 0.30", true,
         [](Section_Model *m) {
             m->fire_sides = 15;
             for (int g = 0; g < 4; ++g)
                 m->groups[g].as_min = 0.30;
         },
         {-1500.0, 250.0}, "reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm", 0.8931},
        {"general 4 x 1.20", true,
         [](Section_Model *m) {
             m->fire_sides = 15;
             for (int g = 0; g < 4; ++g)
                 m->groups[g].as_min = 1.20;
         },
         {-1500.0, 250.0}, "reduzierter Querschnitt b = 23.18 cm, h = 53.18 cm", 1.0001},
        {"beam", false,
         [](Section_Model *m) {
             m->fire_sides = 1 | 2 | 8;
             m->face_area[0] = 0.0, m->face_area[1] = 8.00;
         },
         {0.0, -200.0}, "reduzierter Querschnitt b = 23.18 cm, h = 56.59 cm", 0.9449},
        {"circle", false,
         [](Section_Model *m) {
             m->section_type = SECTION_CIRCLE, m->r_outer = 20.0, m->hollow = 0;
             m->face_area[0] = 12.00, m->face_area[1] = 0.0;
         },
         {-1500.0, 100.0}, "reduzierter Querschnittsradius r = 15.72 cm", 0.9785},
        {"ring", false,
         [](Section_Model *m) {
             m->section_type = SECTION_CIRCLE, m->r_outer = 20.0, m->r_inner = 10.0, m->hollow = 1;
             m->arrangement = 2, m->fire_profile_method = 1;
             m->face_area[0] = 12.00, m->face_area[1] = 0.0;
         },
         {-1500.0, 100.0}, "reduzierter Querschnittsradius r = 16.07 cm", 0.7457},
        {"slab", false,
         [](Section_Model *m) {
             m->section_type = SECTION_SLAB, m->h = 20.0, m->fire_sides = 8;
             m->face_area[0] = 0.0, m->face_area[1] = 4.00;
         },
         {0.0, -30.0}, "reduzierte Querschnittshöhe h = 16.49 cm", 0.8088},
        {"T", false,
         [](Section_Model *m) {
             Set_Parts(m, SECTION_T_BEAM, 100.0, 15.0, 0.0, 0.0);
             m->fire_sides = 1 | 2 | 8, m->face_area[0] = 10.0;
         },
         {0.0, 200.0}, "reduzierter Querschnitt b = 22.82 cm, h = 56.41 cm", 0.6066},
        {"I sagging", false,
         [](Section_Model *m) {
             Set_Parts(m, SECTION_I, 100.0, 15.0, 60.0, 15.0);
             m->fire_sides = 1 | 2 | 8, m->face_area[0] = 10.0;
         },
         {0.0, 200.0}, "reduzierter Querschnitt b = 22.88 cm, h = 57.33 cm", 1.3434},
        {"I hogging", false,
         [](Section_Model *m) {
             Set_Parts(m, SECTION_I, 100.0, 15.0, 60.0, 15.0);
             m->fire_sides = 1 | 2 | 8, m->face_area[0] = 0.0, m->face_area[1] = 8.00;
         },
         {0.0, -200.0}, "reduzierter Querschnitt b = 22.88 cm, h = 57.33 cm", 1.0216},
        {"upstand sagging", false,
         [](Section_Model *m) {
             Set_Parts(m, SECTION_UPSTAND, 0.0, 0.0, 100.0, 15.0);
             m->fire_sides = 1 | 2 | 8, m->face_area[0] = 10.0;
         },
         {0.0, 200.0}, "reduzierte Querschnittshöhe h = 56.64 cm", 1.3001},
        {"upstand hogging", false,
         [](Section_Model *m) {
             Set_Parts(m, SECTION_UPSTAND, 0.0, 0.0, 100.0, 15.0);
             m->fire_sides = 1 | 2 | 8, m->face_area[0] = 0.0, m->face_area[1] = 10.00;
         },
         {0.0, -200.0}, "reduzierte Querschnittshöhe h = 56.64 cm", 1.2934},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string chapter =
            Chapter(c.general ? "rechteck_brand_zweiachsig" : "rechteck_brand", CHECK_SAFETY, [&](Section_Model *m) {
                if (!c.general) {
                    m->base_on = 1;
                    m->base_as_bars = 0;
                }
                c.section(m);
                Set_Bending_Loads(m, {c.load}, CHECK_SAFETY);
                Set_Bending_Loads(m, {c.load}, CHECK_FIRE);
            });
        if (HasFatalFailure())
            return;
        EXPECT_NE(chapter.find(std::string("Querschnitt aus der Heißbemessung: ") + c.named), std::string::npos)
            << chapter.substr(0, 2000);
        if (!(c.t > 0.0))
            continue;
        const size_t line = chapter.find("Querschnittssicherheit: t = ");
        ASSERT_NE(line, std::string::npos) << chapter;
        // U = 1/t with three decimals; 0.0004 of U is the model's grid.
        EXPECT_NEAR(Number_After(chapter, "U╬\\t╬r = 1/t = ", line), 1.0 / c.t, 0.0015) << chapter.substr(line, 200);
        if (std::fabs(c.t - 1.0) < 0.001)
            continue;
        const std::string verdict = chapter.substr(line, chapter.find('\n', line) - line);
        EXPECT_EQ(verdict.find("nicht ok") != std::string::npos, c.t < 1.0) << verdict;
    }
}

// The hot strain state of the standard road, 30 cm2 of bottom bars 55 cm
// deep (607 deg C), M = 150 kNm, fire from below and both sides: the
// section 23.18 x 56.59 cm, its top face the whole section's; N = 0 and
// M about the whole section's centre on the loading path from 0: the top
// at -1.146, the bars at 1.862, the bottom at 1.949 per mille (the whole
// section: -0.943, 1.728, 1.971).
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
    EXPECT_NEAR(eps_c1, -1.146, 0.0015) << chapter.substr(row, 80);
    EXPECT_NEAR(eps_s2, 1.862, 0.0015) << chapter.substr(row, 80);
    EXPECT_NEAR(eps_c2, 1.949, 0.0015) << chapter.substr(row, 80);
}

