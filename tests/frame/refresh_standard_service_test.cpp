// Service checks of standard sections in refresh mode, held against hand
// calculations on copies of examples/rechteck_nachweise (C30/37, B500A,
// recommended values of EN 1992-1-1 unless the German annex is named). The
// service law is that of EN 1992-1-1, 3.1.5 (f_cm 38, E_cm 32837, eps_c1
// 2.162 per mille) without concrete tension, E_s 200000; the hand states
// are integrated over the compression zone in fine strips.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "tests/frame/refresh_fixture.h"

namespace {

class Standard_Service : public Refresh {};

// Crack width (EN 1992-1-1, 7.3.4) of a circle, R = 30 cm, 32 bars 8 mm on
// the ring 5 cm inside the face, M = 60 kNm, taken at the tension face.
// Cracked section: with A_s = 10.43 cm2 x = 10.019 cm and the bar at the
// face (55 cm deep) carries 313.17 N/mm2; with 6.94 cm2 x = 8.748 cm and
// 459.54 N/mm2. A_c,eff is the ring 2.5 d_1 = 12.5 cm deep, A q (2 - q)
// with q = 12.5 / 30: 1865.3 cm2 (rho 0.005592 and 0.003721).
// - Recommended values: c = 5 - 0.4 = 4.6 cm, s_r,max = 3.4 x 46 + 0.8 x
//   0.5 x 0.425 x 8 / rho = 399.6 mm; 0.6 sigma_s governs eps_sm - eps_cm:
//   0.9395 per mille, w_k = 0.3755 mm > 0.30. The least area that holds
//   is 12.08 cm2.
// - German annex: rho_eff at least f_ct,eff / sigma_s = 0.006303, s_r,max
//   = 8 / (3.6 rho) = 352.6 mm (NA, (7.11)), 0.6 sigma_s: 1.3786 per mille,
//   w_k = 0.4861 mm > 0.30. The least area that holds is 8.96 cm2.
TEST_F(Standard_Service, CircleCrackWidthAtTheTensionFace)
{
    const struct {
        bool annex;
        double area;
        int raise;
        double sigma, strain, sr_max, w, least;
    } cases[] = {
        {false, 10.43, 0, 313.17, 0.9395, 399.6, 0.3755, 0.0}, {true, 6.94, 0, 459.54, 1.3786, 352.6, 0.4861, 0.0},
        {false, 10.43, 1, 0.0, 0.0, 0.0, 0.0, 12.08},          {true, 6.94, 1, 0.0, 0.0, 0.0, 0.0, 8.96},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.annex ? "German annex " : "") << c.area << " raise " << c.raise);
        std::filesystem::remove_all(dir.Path() + "/rechteck_nachweise");
        Copy_Example("rechteck_nachweise");
        Edit_Input([&](Section_Model *m) {
            m->section_type = SECTION_CIRCLE;
            m->r_outer = 30.0;
            m->r_inner = 0.0;
            m->hollow = 0;
            m->d_outer = 5.0;
            m->check_bending = 0;
            m->shear_on = 0;
            m->initial_from_bending = 0;
            m->check_stress = m->check_fatigue = m->check_tightness = 0;
            m->check_crack = 1;
            m->crack_min_restraint = 0;
            m->crack_check_only = c.raise ? 0 : 1;
            m->loads[CHECK_CRACK][0].m_y = 60.0e6; // N*mm
            m->output_control.detail_level = 2;
            m->base_on = 1;
            m->base_as_bars = 0;
            m->face_area[0] = c.area;
            m->face_area[1] = 0.0;
        });
        if (c.annex)
            Name_Annex("Deutschland");
        Run();
        const std::string list = List();
        const std::string sigma = "Stahlspannung am Zugrand ╠╬\\sa╬r = ";
        const size_t at = list.find(sigma);
        ASSERT_NE(at, std::string::npos) << list;
        EXPECT_NEAR(Number_After(list, "Risszone A╬\\ceffa╬r = ", at), 18.65, 0.005);
        const double w = Number_After(list, "w╬\\a╬r = ", at);
        if (c.raise) {
            EXPECT_GE(Number_After(list, "A╬\\sa,R╬r = ", at), c.least);
            EXPECT_LE(w, 0.300);
            continue;
        }
        // Printed to 0.1 N/mm2, 0.001 per mille, 0.1 mm and 0.001 mm.
        EXPECT_NEAR(Number_After(list, sigma, at), c.sigma, 0.1);
        EXPECT_NEAR(Number_After(list, "-¥╬\\ca╬r = ", at), c.strain, 0.001);
        EXPECT_NEAR(Number_After(list, "s╬\\ra,max╬r = ", at), c.sr_max, 0.1);
        EXPECT_NEAR(w, c.w, 0.001);
    }
}

// Water-tightness of the example (rectangle 30/60, bars 5 cm above the
// bottom, M = 120 kNm, x_min = 30 mm): the compression zone counts only in
// a state whose steel stays elastic. With 4.30 cm2 the service law needs
// sigma_s = 537.7 N/mm2 > f_yk = 500 (beyond yield); the least elastic
// area is 4.63 cm2 (4.62 cm2: 501.4 N/mm2). The raising by 10 % reaches
// 4.73 cm2: x = 94.86 mm, eps_c1 = -0.5106 and eps_c2 = 2.7190 per mille
// (steel at 2.450 per mille, 490.0 N/mm2).
TEST_F(Standard_Service, TightnessZoneOfAnElasticState)
{
    Copy_Example("rechteck_nachweise");
    Run();
    const std::string list = List();
    const size_t at = list.find("5. Dichtigkeitsnachweis");
    ASSERT_NE(at, std::string::npos) << list;
    const size_t final_state = list.find("Endzustand: ", at);
    EXPECT_NEAR(Number_After(list, "A╬\\su╬r = ", final_state), 4.73, 1e-9);
    EXPECT_NEAR(Number_After(list, "x╬\\min,u╬r = ", at), 94.86, 0.1);
    EXPECT_NEAR(Number_After(list, "¥╬\\c1╬r = ", at), -0.5106, 0.001);
    EXPECT_NEAR(Number_After(list, "¥╬\\c2╬r = ", at), 2.7190, 0.001);
}

} // namespace
