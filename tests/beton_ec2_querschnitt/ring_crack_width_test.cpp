// The crack width of a ring (hollow circle) through the calculation run:
// its effective tension area is the concrete within h_c,ef of the outer
// face (EN 1992-1-1, 7.3.2 (3), Figure 7.1), cut off by the inner face,
// not a share of the ring's area.
//
// Position: the ring R = 30 cm, r_i = 15 cm, the outer bars 5 cm inside
// the outer face (bars 8 mm, no inner bars), C30/37, B500A, recommended
// values, linear service law (alpha_e = E_s / E_cm = 6.0908), M = 60 kNm,
// w_lim = 0.30 mm, long-term loading (k_t = 0.4), f_ct,eff = f_ctm =
// 2.8965 N/mm2.
//
// Hand values (the cracked ring integrated in 20000 strips over the
// compression zone, 32 bars on the circle of radius 25 cm): h_c,ef =
// min(2.5 d1, (h - x)/3, h/2) = min(12.5, (60 - 10.29)/3 = 16.57, 30) =
// 12.5 cm, inside the wall (R - h_c,ef = 17.5 cm > r_i): A_c,eff = pi (30^2
// - 17.5^2) = 1865.3 cm2 = 18.65 dm2. A_s = 11.25 cm2: x = 10.29 cm,
// sigma_s = 291.55 N/mm2 at the face bar, rho_eff = 0.0060311, c = 50 - 4 =
// 46 mm, s_r,max = 3.4 x 46 + 0.8 x 0.5 x 0.425 x 8 / rho_eff = 381.90 mm,
// eps_sm - eps_cm = (291.55 - 0.4 x 2.8965 (1 / rho_eff + 6.0908)) / E_s =
// 0.8746 per mille, w_k = 0.3340 mm > 0.30. The least area with w_k <=
// 0.30 mm is 12.08 cm2 (12.076). With the ring's area share A (2q - q^2), q
// = 12.5 / 30, of 13.99 dm2 the same 11.25 cm2 would give 0.2847 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/beton_ec2_querschnitt/given_areas_fixture.h"
#include "tests/report/report_fixture.h"

namespace {

constexpr int BAR_8 = 2; // index of 8 mm in the bar sizes

class Ring_Crack_Run : public Given_Areas_Run {
  protected:
    void SetUp() override
    {
        Given_Areas_Run::SetUp();
        Section_Model *p = m.get();
        p->section_type = SECTION_CIRCLE;
        p->hollow = 1;
        p->r_outer = 30.0;
        p->r_inner = 15.0;
        p->d_outer = 5.0;
        p->d_inner = 5.0;
        p->check_crack = 1;
        p->crack_method = 1; // 7.3.4
        p->crack_min_restraint = 0;
        p->crack_width_limit = 1;
        p->crack_diameter[0] = p->crack_diameter[1] = BAR_8;
        p->wk_top = p->wk_bottom = 0.3;
        p->kt_mode = 0;
        p->fct_final_factor = 1.0;
        p->output_control.detail_level = 2;
        Loads(CHECK_CRACK, {{0.0, 60.0}});
    }

    // The number after `label` in `text`; NaN when it is not there.
    static double After(const std::string &text, const std::string &label)
    {
        const size_t at = text.find(label);
        return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
    }
};

// Without raising the given 11.25 cm2 fail with w_k = 0.334 mm on A_c,eff =
// 18.65 dm2, and 12.08 cm2 hold; raising, from 11.25 cm2 or from none,
// ends at 12.08 cm2 or above with a width within the limit.
TEST_F(Ring_Crack_Run, EffectiveAreaIsTheBandAlongTheOuterFace)
{
    const struct {
        int check_only;
        double given, w; // w: the hand width of the given area, NaN when raised
        bool holds;
    } cases[] = {
        {1, 11.25, 0.3340, false},
        {1, 12.08, 0.2999, true},
        {0, 11.25, NAN, true},
        {0, 0.0, NAN, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "A_s " << c.given << " check only " << c.check_only);
        m->crack_check_only = c.check_only;
        Given_Areas(c.given, 0.0);
        const std::string text = Report();
        EXPECT_NEAR(100.0 * After(text, "Risszone A╬\\ceffa╬r = "), 1865.3, 0.6) << text;
        const double w = Result_Value(&m->results[CHECK_CRACK][0], RESULT_CRACK_WIDTH + 2);
        const double area = m->results[CHECK_CRACK][0].amounts.value[AMOUNT_OUTER];
        if (std::isnan(c.w)) {
            EXPECT_GE(area, 12.076);
            EXPECT_LE(w, 0.30);
        } else {
            EXPECT_NEAR(w, c.w, 0.0005);
            EXPECT_NEAR(area, c.given, 1e-9);
        }
        const size_t from = text.find("Berechnung der Rissbreite"), to = text.rfind("Endergebnis");
        ASSERT_NE(from, std::string::npos) << text;
        ASSERT_NE(to, std::string::npos) << text;
        EXPECT_EQ(text.substr(from, to - from).find("nicht ok") == std::string::npos, c.holds) << text;
    }
}

} // namespace
