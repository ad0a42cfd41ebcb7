// The stress-strain previews of the general page: the sampled laws against
// hand values (EN 1992-1-1, 3.1.7 parabola-rectangle, 3.2.7 bilinear steel
// with hardening), the creep stretch, and the laws that cannot be drawn
// (zero divisors of user-defined materials), which show only the empty box
// with its axes and never a non-finite sample.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/stress_strain_preview.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/support/scripted_gui.h"

namespace {
// C30/37 with B500B as the tests' starting point (N/mm2, per mille; the
// model keeps concrete strains negative).
Section_Model Base()
{
    Section_Model m{};
    m.f_ck = 30.0;
    m.f_cd = 17.0; // 0.85 * 30 / 1.5
    m.f_cm = 38.0;
    m.f_ctm = 2.9;
    m.E_cm = 33000.0;
    m.eps_c1 = -2.2;
    m.eps_cu1 = -3.5;
    m.eps_c2 = -2.0;
    m.eps_cu2 = -3.5;
    m.eps_c3 = -1.75;
    m.eps_cu3 = -3.5;
    m.n_c2 = 2.0;
    m.f_yk[0] = m.f_yk[1] = 500.0;
    m.f_tk[0] = m.f_tk[1] = 525.0;
    m.eps_uk[0] = m.eps_uk[1] = 25.0;
    m.E_s[0] = m.E_s[1] = 200000.0;
    m.alpha_e[0] = m.alpha_e[1] = 15.0;
    return m;
}

TEST(StressStrainPreview, SampledLawsAgainstHandValues)
{
    Preview_Curve c;
    // Steel: eps_p = 500 / 200000 * 1000 = 2.5; H = (525 - 500) / (25 - 2.5)
    // * 1000 = 1111.1; the last sample at 25: (2.5 * 200000 + 22.5 * 1111.1)
    // / 1000 = 525; sample 1 at 25/19 = 1.3158: 263.16.
    Section_Model m = Base();
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 0, PREVIEW_STEEL, &c), 1);
    EXPECT_EQ(c.count, 20);
    EXPECT_NEAR(c.sigma[19], 525.0, 1e-9);
    EXPECT_NEAR(c.sigma[1], 263.1579, 1e-4);
    EXPECT_DOUBLE_EQ(c.sigma_scale, 525.0);
    // Yield strain 2.5 above eps_su = 2.0: one straight line up to 2.0,
    // sigma = 200 * eps (400 at the end), no hardening branch.
    m.eps_uk[1] = 2.0;
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 1, PREVIEW_STEEL, &c), 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(c.sigma[i], 200.0 * c.eps[i], 1e-9) << i;
    EXPECT_NEAR(c.sigma[19], 400.0, 1e-9);

    // Ultimate concrete law: f_cd = 17, sample 10 at 3.5 * 10 / 19 = 1.8421:
    // 17 (1 - (1 - 1.8421/2)^2) = 16.894; the plateau keeps the previous
    // sample's stress (16.894, not 17).
    m = Base();
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 0, PREVIEW_CONCRETE_ULS, &c), 1);
    EXPECT_NEAR(c.sigma[10], 16.8940, 1e-4);
    EXPECT_DOUBLE_EQ(c.sigma[11], c.sigma[10]);
    EXPECT_DOUBLE_EQ(c.sigma[19], c.sigma[10]);
    EXPECT_DOUBLE_EQ(c.sigma_scale, 38.0) << "concrete: at least f_cm";

    // Service law 1 (EN 1992-1-1, 3.14): k = 1.05 * 33000 * 2.2 / 1000 / 38
    // = 2.0061; at eta = 1 (peak) sigma = f_cm; sample 12 at 2.2105:
    // eta = 1.00478, sigma = 38 (2.0061*1.00478 - 1.00957) / (1 + 0.0061*1.00478)
    // = 37.9991.
    m.sls_law = 1;
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 0, PREVIEW_CONCRETE_SLS, &c), 1);
    EXPECT_NEAR(c.sigma[12], 37.9991, 1e-4);

    // Creep phi = 2 stretches the law to 3 x 3.5 = 10.5 per mille; the grey
    // short-term curve keeps 3.5.
    m = Base();
    m.creep_on = 1;
    m.phi = 2.0;
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 0, PREVIEW_CONCRETE_SLS, &c), 1);
    EXPECT_NEAR(c.eps[19], 10.5, 1e-12);
    ASSERT_EQ(c.grey_count, 20);
    EXPECT_NEAR(c.grey_eps[19], 3.5, 1e-12);
    EXPECT_NEAR(c.eps[19] / c.grey_eps[19], 3.0, 1e-12);

    // Shrinkage -0.5 shifts the curve by +0.5; tension on adds two points
    // at -F = -2.9 / 33000 * 1000 = -0.0879 with zero stress.
    m = Base();
    m.creep_on = 1;
    m.eps_cs = -0.5;
    m.concrete_tension = 1;
    ASSERT_EQ(Sample_Stress_Strain_Preview(&m, 0, PREVIEW_CONCRETE_SLS, &c), 1);
    EXPECT_EQ(c.count, 22);
    EXPECT_NEAR(c.eps[0], -0.087879, 1e-6);
    EXPECT_EQ(c.sigma[1], 0.0);
    EXPECT_NEAR(c.eps[2], 0.5, 1e-12);
    EXPECT_NEAR(c.eps[21], 3.5, 1e-12) << "carried beyond eps_u: kept at eps_u";
}

// Each law that cannot be drawn: no curve (the empty box with its axes).
TEST(StressStrainPreview, ZeroDivisorsDrawTheEmptyBox)
{
    Reset_Scripted_Gui();
    Init_Screen_Palette();
    const struct Case {
        const char *what;
        int steel, variant;
        std::function<void(Section_Model &)> edit;
        int valid; // 1: a valid law whose stresses are all 0
    } cases[] = {
        {"all strains 0", 0, PREVIEW_CONCRETE_ULS,
         [](Section_Model &m) { m.eps_c2 = m.eps_cu2 = 0.0; }, 0},
        {"steel E_s 0", 0, PREVIEW_STEEL, [](Section_Model &m) { m.E_s[0] = 0.0; }, 0},
        {"steel eps_su = eps_p", 0, PREVIEW_STEEL, [](Section_Model &m) { m.eps_uk[0] = 2.5; }, 0},
        {"realistic eps_c1 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.sls_law = 1; m.eps_c1 = 0.0; }, 0},
        {"realistic f_cm 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.sls_law = 1; m.f_cm = 0.0; }, 0},
        // E_cm 0 gives k = 0: 1 + (0 - 2) eta = 0 at eta = 0.5, the sample
        // at 19/19 = 1.0 with eps_c1 2.0.
        {"realistic denominator 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.sls_law = 1; m.E_cm = 0.0; m.eps_c1 = -2.0; m.eps_cu1 = -19.0; }, 0},
        {"bilinear eps_c3 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.sls_law = 2; m.eps_c3 = 0.0; }, 0},
        {"law 3 alpha_E 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.sls_law = 3; m.alpha_e[0] = 0.0; }, 0},
        {"cracking strain E 0", 0, PREVIEW_CONCRETE_SLS,
         [](Section_Model &m) { m.concrete_tension = 1; m.E_cm = 0.0; }, 0},
        {"eps_u 0", 0, PREVIEW_CONCRETE_SLS, [](Section_Model &m) { m.eps_cu2 = 0.0; }, 0},
    };
    // The curve's colour: the palette entry nearest to (125, 172, 125).
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_RGB_Color(125, 172, 125), &r, &g, &b);
    const int green = (r << 16) | (g << 8) | b;
    for (const Case &k : cases) {
        Section_Model m = Base();
        k.edit(m);
        Preview_Curve c;
        EXPECT_EQ(Sample_Stress_Strain_Preview(&m, k.steel, k.variant, &c), 0) << k.what;
        EXPECT_EQ(c.valid, k.valid) << k.what;
        Draw_Stress_Strain_Preview(100, 100, 300, 160, &m, k.steel, k.variant);
        int curve = 0;
        for (int y = 100; y <= 160; ++y)
            for (int x = 100; x <= 300; ++x)
                curve += Platform_Screen_Pixel(x, y) == green;
        EXPECT_EQ(curve, 0) << k.what;
        // The axes along the plot area's bottom and left edges.
        EXPECT_EQ(Platform_Screen_Pixel(200, 158), 0) << k.what;
        EXPECT_EQ(Platform_Screen_Pixel(102, 130), 0) << k.what;
    }
    // A valid law draws its curve in the same box.
    Section_Model m = Base();
    Draw_Stress_Strain_Preview(100, 100, 300, 160, &m, 0, PREVIEW_STEEL);
    int curve = 0;
    for (int y = 100; y <= 160; ++y)
        for (int x = 100; x <= 300; ++x)
            curve += Platform_Screen_Pixel(x, y) == green;
    EXPECT_GT(curve, 100);
}
} // namespace
