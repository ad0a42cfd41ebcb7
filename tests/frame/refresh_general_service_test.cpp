// Service checks of the general (biaxial) section in refresh mode, held
// against hand calculations on copies of examples/rechteck_zweiachsig_
// nachweise (rectangle b/h = 30/60 cm, C30/37, B500A, recommended values of
// EN 1992-1-1, four corner groups, bars 10 mm). The service law is that of
// EN 1992-1-1, 3.1.5 (f_cm 38, E_cm 32837, eps_c1 2.162 per mille, k =
// 1.05 E_cm eps_c1 / f_cm = 1.9617) without concrete tension, E_s 200000;
// the hand states are integrated over the compression zone in fine strips
// (the oblique state on the rectangle in 240 columns with 16-point Gauss
// rules).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "tests/frame/refresh_fixture.h"

namespace {

class General_Service : public Refresh {
  protected:
    // A fresh copy of the example with its bending and shear design off:
    // the service checks start from the groups' given areas.
    void Position(const std::function<void(Section_Model *)> &edit)
    {
        std::filesystem::remove_all(dir.Path() + "/rechteck_zweiachsig_nachweise");
        Copy_Example("rechteck_zweiachsig_nachweise");
        Edit_Input([&](Section_Model *m) {
            m->check_bending = 0;
            m->shear_on = 0;
            m->initial_from_bending = 0;
            m->check_crack = m->check_stress = m->check_fatigue = 0;
            edit(m);
        });
    }
};

// Crack width (EN 1992-1-1, 7.3.4) of the rectangle with its stretched bars
// 8 cm from their face and 3 cm from the sides, M_y = +/-120 kNm, 2 x 4.59
// cm2 in the two corner groups of the stretched face (d = 52 cm). Cracked
// section: x = 12.261 cm, sigma_s = 273.21 N/mm2; h_c,ef = min(2.5 x 8,
// (60 - x)/3, 30) = 15.913 cm (7.3.2 (3)), A_c,eff = 15.913 x 15 = 238.69
// cm2 per group, rho = 0.019230; c = 8 - 0.5 = 7.5 cm, the cover of the
// stretched face (not the mean with the side's 3 cm): s_r,max = 3.4 x 75 +
// 0.8 x 0.5 x 0.425 x 10 / rho = 343.41 mm (7.11); eps_sm - eps_cm = (273.21
// - 0.4 x 2.8965 / rho (1 + 6.0908 rho)) / E_s = 1.0295 per mille (7.9),
// w_k = 0.3535 mm > 0.30: not ok. With 2 x 5.25 cm2: x = 12.972 cm,
// sigma_s = 240.05, A_c,eff = 235.14 cm2, s_r,max = 331.14 mm, 0.9055 per
// mille, w_k = 0.2999 mm: the least area that holds, so that the raising
// ends at 5.25 cm2 or above. Hogging mirrors sagging on the top face.
TEST_F(General_Service, CrackWidthAtTheStretchedFace)
{
    const struct {
        double sign;
        int group; // the first stretched group
        double area;
        int raise;
        double sigma, ac_eff, strain, sr_max, w;
    } cases[] = {
        {+1.0, 1, 4.59, 0, 273.21, 238.69, 1.0295, 343.41, 0.3535},
        {+1.0, 1, 5.25, 0, 240.05, 235.14, 0.9055, 331.14, 0.2999},
        {-1.0, 3, 4.59, 0, 273.21, 238.69, 1.0295, 343.41, 0.3535},
        {+1.0, 1, 4.59, 1, 0.0, 0.0, 0.0, 0.0, 0.0},
        {-1.0, 3, 4.59, 1, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sign << " " << c.area << " raise " << c.raise);
        Position([&](Section_Model *m) {
            m->check_crack = 1;
            m->crack_check_only = c.raise ? 0 : 1;
            if (c.sign > 0) {
                m->d_bottom = 8.0;
            } else {
                m->d_top = 8.0;
                m->d_bottom = 4.0;
            }
            m->d_left = m->d_right = 3.0;
            m->loads[CHECK_CRACK][0].m_y = c.sign * 120.0e6; // N*mm
            for (int k = 0; k < 4; ++k)
                m->groups[k].as_min = (k < 2) == (c.sign > 0) ? c.area : 0.0;
        });
        Run();
        const std::string list = List();
        for (int g : {c.group, c.group + 1}) {
            SCOPED_TRACE(g);
            // The group's lines of the crack-width chapter.
            const std::string sigma = Numbered("mittlere Stahlspannung ╠╬\\s%d╬r = ", g);
            const size_t at = list.find(sigma);
            ASSERT_NE(at, std::string::npos) << list;
            const std::string width = Numbered("w╬\\%d╬r = ", g);
            const double w = Number_After(list, width, at);
            if (c.raise) {
                EXPECT_GE(Number_After(list, Numbered("A╬\\s%d,R╬r = ", g), at), 5.25);
                EXPECT_LE(w, 0.300);
                continue;
            }
            // Printed to 0.1 N/mm2, 0.01 dm2, 0.001 per mille, 0.1 mm and
            // 0.001 mm.
            EXPECT_NEAR(Number_After(list, sigma, at), c.sigma, 0.1);
            EXPECT_NEAR(100.0 * Number_After(list, Numbered("A╬\\c,eff,%d╬r = ", g), at), c.ac_eff, 0.6);
            EXPECT_NEAR(Number_After(list, Numbered("-¥╬\\c%d╬r = ", g), at), c.strain, 0.001);
            EXPECT_NEAR(Number_After(list, Numbered("s╬\\r%d,max╬r = ", g), at), c.sr_max, 0.1);
            EXPECT_NEAR(w, c.w, 0.001);
            const size_t line = list.find(width, at);
            const std::string rest = list.substr(line, list.find('\n', line) - line);
            EXPECT_EQ(rest.find("nicht ok") != std::string::npos, c.w > 0.3) << rest;
        }
    }
}

// The stress check (EN 1992-1-1, 7.2) that raises the groups prints the
// strain state and the stresses of its final areas, and a compressed group
// its compression. Limits 0.6 f_ck = 18 and 0.8 f_yk = 400 N/mm2.
// - M_y = 120 kNm from 1.00 cm2 in each bottom group (6 cm from the bottom
//   face, d = 54 cm), none at the top, the bottom groups at most 3.00 cm2:
//   they end at 3.00 cm2. 6.00 cm2 at d = 54 cm: x = 10.423 cm, eps_c1 =
//   -0.4740, eps_c2 = 2.2546 per mille, sigma_s = 396.35 N/mm2 < 400,
//   sigma_c = -14.64 N/mm2.
// - (M_y, M_z) = (100, 40) kNm from 4.00 cm2 in every group (sigma_c =
//   -23.31 N/mm2), raised alike by the check's steps to 6.98 cm2 (the least
//   area that holds 0.6 f_ck is 6.885 cm2; 4 x 6.98 at 5 cm from the sides,
//   6 cm from the bottom and 4 cm from the top): eps_c1 = -0.5971, eps_c2 =
//   1.3826 per mille, sigma_c = -17.88 N/mm2; the bottom groups 93.25 and
//   223.86, the top groups 57.19 and -73.43 N/mm2 (group 4, in
//   compression). The printed 6.98 cm2 stands for 6.975 to 6.985, which
//   moves these values by up to 0.15 N/mm2 and 0.001 per mille.
TEST_F(General_Service, StressCheckPrintsItsFinalState)
{
    const struct {
        double start, largest, m_y, m_z;
        bool top_bars;
        double area, eps_1, eps_2, sigma_c;
        double sigma_s[4];
        double tolerance_s, tolerance_eps;
    } cases[] = {
        {1.0, 3.0, 120.0, 0.0, false, 3.00, -0.4740, 2.2546, -14.64, {396.35, 396.35, NAN, NAN}, 0.1, 0.001},
        {4.0, 50.0, 100.0, 40.0, true, 6.98, -0.5971, 1.3826, -17.88, {93.25, 223.86, 57.19, -73.43}, 0.25, 0.002},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_y << " " << c.m_z);
        Position([&](Section_Model *m) {
            m->check_stress = 1;
            m->loads[CHECK_STRESS][0].m_y = c.m_y * 1.0e6; // N*mm
            m->loads[CHECK_STRESS][0].m_z = c.m_z * 1.0e6;
            for (int k = 0; k < 4; ++k) {
                m->groups[k].as_min = k < 2 || c.top_bars ? c.start : 0.0;
                m->groups[k].as_max = c.largest;
            }
        });
        Run();
        const std::string list = List();
        const size_t at = list.find("Endzustand: ");
        ASSERT_NE(at, std::string::npos) << list;
        for (int g = 1; g <= 4; ++g) {
            const double area = Number_After(list, Numbered("A╬\\s%d╬r = ", g), at);
            EXPECT_NEAR(area, g <= 2 || c.top_bars ? c.area : 0.0, 1e-9) << g;
            if (!std::isnan(c.sigma_s[g - 1])) {
                EXPECT_NEAR(Number_After(list, Numbered("╠╬\\s%d╬r = ", g), at), c.sigma_s[g - 1], c.tolerance_s)
                    << g;
            }
        }
        EXPECT_NEAR(Number_After(list, "Nachweis Beton: ╠╬\\c╬r = ", at), c.sigma_c, 0.1);
        EXPECT_NEAR(Number_After(list, "¥╬\\c1╬r = ", at), c.eps_1, c.tolerance_eps);
        EXPECT_NEAR(Number_After(list, "¥╬\\c2╬r = ", at), c.eps_2, c.tolerance_eps);
        EXPECT_EQ(list.find("nicht ok"), std::string::npos);
        EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
    }
}

} // namespace
