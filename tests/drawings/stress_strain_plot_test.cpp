// Stress-strain plots: the "#SHOWXYPLOT" block of the design laws of
// concrete and steel and of the laws at elevated temperature, line by line
// against values worked out by hand from the law's formula, and the cases
// that write nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawings/stress_strain_plot.h"
#include "platform/layout/vev_list_reader.h"
#include "report/vev_text.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/report/vev_capture.h"
#include "tests/support/text_lines.h"

namespace {

// The lines of a block, by their place in it.
struct Block {
    std::vector<std::string> l;
    int head = 0; // lines before the x-axis line
    const std::string &X_Axis() const { return l[head]; }
    const std::string &Segment(int i) const { return l[head + 1 + i]; }
    const std::string &X_Code() const { return l[head + 101]; }
    std::string Caption(int i) const { return l[head + 102 + i]; }
    int Caption_Lines() const
    {
        int c1 = 0, c2 = 0;
        std::sscanf(l[head + 102].c_str(), "0 %d %d", &c1, &c2);
        return 1 + c1 + c2;
    }
    const std::string &Y_Axis() const { return l[head + 102 + Caption_Lines()]; }
    const std::string &Stress(int i) const { return l[head + 102 + Caption_Lines() + 3 + i]; }
    size_t Size() const { return l.size(); }
};

class StressStrainPlot : public ::testing::Test {
  protected:
    Model_Ptr m = New_Model();

    void SetUp() override { Vev_End_Text(nullptr); }

    // Runs the writer on a fresh stream: its result and the lines written.
    int Write(int kind, int steel, const char *title, const char *label, double *largest,
              Block *block)
    {
        Captured_Stream out;
        int r = Vev_Stress_Strain_Plot(out.get(), 6.5, 2.5, m.get(), steel, kind, largest, title, label);
        text = out.Text();
        block->l = Split_Lines(text);
        block->head = title ? 4 : 3;
        return r;
    }
    int Write_Hot(const double *law, int kind, const char *title, int axis_flag, Block *block)
    {
        Captured_Stream out;
        int r = Vev_Stress_Strain_Plot_Hot(out.get(), 6.5, 2.5, law, kind, 0.0, title, axis_flag);
        text = out.Text();
        block->l = Split_Lines(text);
        block->head = title ? 4 : 3;
        return r;
    }
    std::string text;

    // Concrete C30/37 with the parabola-rectangle law of EN 1992-1-1,
    // Table 3.1: eps_c2 = -2.0, eps_cu2 = -3.5 per mille, n = 2.
    void Concrete()
    {
        m->f_ck = 30.0;
        m->f_cd = 17.0;
        m->f_cm = 38.0;
        m->E_cm = 33000.0;
        m->eps_c2 = -2.0;
        m->eps_cu2 = -3.5;
        m->n_c2 = 2.0;
    }
};

} // namespace

TEST_F(StressStrainPlot, ParabolaRectangleLawOfTheUltimateState)
{
    // f_cd = 17, eps_c2 = 2.0, eps_cu2 = 3.5, n = 2: step d = 0.02 * 3.5 =
    // 0.07; the break 2.0 replaces 2.03 (1.96 < 2.0 < 2.03), so the grid is
    // 0, 0.07 ... 1.96, 2.0, 2.10 ... 3.5. sigma = 17 (1 - (1 - eps/2)^2):
    // at 0.07 17 (1 - 0.965^2) = 1.169175, at 0.14 17 (1 - 0.93^2) = 2.2967,
    // at 1.96 17 (1 - 0.02^2) = 16.9932.
    Concrete();
    Block b;
    ASSERT_EQ(Write(STRESS_STRAIN_ULTIMATE, 0, "GZT", nullptr, nullptr, &b), 1);
    ASSERT_EQ(b.Size(), 215u);
    EXPECT_EQ(b.l[0], "#SHOWXYPLOT");
    EXPECT_EQ(b.l[1], "0 1 0");
    EXPECT_EQ(b.l[2], " Spannungsdehnungslinie GZT");
    EXPECT_EQ(b.l[3], "0 2.00 6.50 2.50");
    EXPECT_EQ(b.X_Axis(), "100 -3.500000 3.500000");
    EXPECT_EQ(b.Segment(0), "-1 -3.500000 -1 -3.430000");
    EXPECT_EQ(b.Segment(20), "-1 -2.100000 -1 -2.000000");
    EXPECT_EQ(b.Segment(21), "-1 -2.000000 -1 -1.960000");
    EXPECT_EQ(b.Segment(49), "-1 -0.070000 -1 0.000000");
    EXPECT_EQ(b.Segment(50), "-1 0.000000 -1 0.070000");
    EXPECT_EQ(b.Segment(78), "-1 1.960000 -1 2.000000");
    EXPECT_EQ(b.Segment(99), "-1 3.430000 -1 3.500000");
    EXPECT_EQ(b.X_Code(), "512 1");
    EXPECT_EQ(b.Caption(0), "0 2 2");
    EXPECT_EQ(b.Caption(1), " ╠ in N/mm²");
    EXPECT_EQ(b.Caption(2), " ¥ in ë");
    EXPECT_EQ(b.Caption(3), " min ¥ = -3.50");
    EXPECT_EQ(b.Caption(4), " min ╠ = -17.00");
    // y from the smaller of -17 and -f_cm = -38 up to 0.
    EXPECT_EQ(b.Y_Axis(), "60 1 -38.000000 0.000000");
    EXPECT_EQ(b.l[b.head + 108], "0 0 0");
    EXPECT_EQ(b.l[b.head + 109], "0");
    EXPECT_EQ(b.Stress(0), "-17.000000 -17.000000");
    EXPECT_EQ(b.Stress(21), "-17.000000 -16.993200");
    EXPECT_EQ(b.Stress(48), "-2.296700 -1.169175");
    EXPECT_EQ(b.Stress(49), "-1.169175 0.000000");
    for (int i = 50; i < 100; ++i) // no concrete tension
        EXPECT_EQ(b.Stress(i), "0.000000 0.000000") << i;
    EXPECT_EQ(b.l[214], "#VEV_YPOS 1 -0.5");

    // The renderer's reader takes the block as one plot of 100 segments.
    Vev_Document doc;
    Vev_Read_List_Text(text, &doc);
    ASSERT_EQ(doc.plots.size(), 1u);
    EXPECT_EQ(doc.plots[0].x_start.size(), 100u);
    ASSERT_EQ(doc.plots[0].curves.size(), 1u);
    EXPECT_EQ(doc.plots[0].curves[0].y_end.size(), 100u);
    EXPECT_EQ(doc.lines_skipped, 0);
}

TEST_F(StressStrainPlot, SteelLawWithHardeningIsThePointMirrorOfItsTensionSide)
{
    // f_yd = 400, E_s = 200000: eps_y = 2.0; f_td = 440 at eps_u = 22:
    // slope 40 / 20 = 2 N/mm2 per mille. d = 0.44, the break 2.0 replaces
    // 2.20; sigma(2.64) = 400 + 0.64 * 2 = 401.28, sigma(21.56) = 439.12,
    // sigma(22) = 440.
    m->E_s[1] = 200000.0;
    m->f_yd[1] = 400.0;
    m->f_td[1] = 440.0;
    m->eps_uk[1] = 22.0;
    Block b;
    ASSERT_EQ(Write(STRESS_STRAIN_STEEL, 1, nullptr, "Bewehrung oben", nullptr, &b), 1);
    EXPECT_EQ(b.l[1], "0 0 0");
    EXPECT_EQ(b.X_Axis(), "100 -22.000000 22.000000");
    EXPECT_EQ(b.Segment(54), "-1 1.760000 -1 2.000000");
    EXPECT_EQ(b.Segment(55), "-1 2.000000 -1 2.640000");
    EXPECT_EQ(b.Segment(44), "-1 -2.640000 -1 -2.000000");
    EXPECT_EQ(b.Caption(0), "0 3 2");
    EXPECT_EQ(b.Caption(1), " Bewehrung oben:");
    EXPECT_EQ(b.Caption(4), " max ¥ = 22.00");
    EXPECT_EQ(b.Caption(5), " max ╠ = 440.00");
    EXPECT_EQ(b.Y_Axis(), "60 1 -440.000000 440.000000");
    EXPECT_EQ(b.Stress(0), "-440.000000 -439.120000");
    EXPECT_EQ(b.Stress(44), "-401.280000 -400.000000");
    EXPECT_EQ(b.Stress(45), "-400.000000 -352.000000");
    EXPECT_EQ(b.Stress(54), "352.000000 400.000000");
    EXPECT_EQ(b.Stress(55), "400.000000 401.280000");
    EXPECT_EQ(b.Stress(99), "439.120000 440.000000");
}

// The glass-fibre bar is linear up to f_yd and breaks there: the law ends
// at eps_ud = 1000 f_yd / E_s with f_td = f_yd and has no top branch. With
// f_yd = 580/1.15 = 504.348 and E_s = 60000, eps_ud = 8.406 per mille (the
// end meets the break exactly, a slope 0/0 before).
TEST_F(StressStrainPlot, SteelLawThatBreaksAtItsYieldStress)
{
    m->E_s[0] = 60000.0;
    m->f_yd[0] = m->f_td[0] = 580.0 / 1.15;
    m->eps_uk[0] = 1000.0 * m->f_yd[0] / m->E_s[0];
    Block b;
    ASSERT_EQ(Write(STRESS_STRAIN_STEEL, 0, nullptr, nullptr, nullptr, &b), 1);
    EXPECT_EQ(b.Caption(3), " max ¥ = 8.41");
    EXPECT_EQ(b.Caption(4), " max ╠ = 504.35");
    EXPECT_EQ(b.Stress(99), "494.260870 504.347826"); // the last step of 0.02 eps_ud, linear: 0.98 f_yd to f_yd
}

TEST_F(StressStrainPlot, ServiceLawWithCreepTensionAndShift)
{
    Concrete();
    m->sls_law = 0;
    Block b;

    // Creep phi = 1.5: break and end strains 2.5 times 2.0 and 3.5.
    m->creep_on = 1;
    m->phi = 1.5;
    ASSERT_EQ(Write(STRESS_STRAIN_SERVICE, 0, nullptr, nullptr, nullptr, &b), 1);
    EXPECT_EQ(b.X_Axis(), "100 -8.750000 8.750000");
    EXPECT_EQ(b.Caption(3), " min ¥ = -8.75");
    EXPECT_NE(text.find("-1 -5.000000 -1 "), std::string::npos);
    EXPECT_EQ(b.Caption(4), " min ╠ = -30.00");

    // Tension with f_ct = 2.9 and E_cm / (1 + phi) = 13200: the cracking
    // strain 2.9 / 13200 * 1000 = 0.219697 per mille; the shrinkage strain
    // -0.3 shifts the origin. The first loaded point (0.175) becomes the
    // cracking point (-0.080303, 2.9), the next (0.35) drops to 0 at +0.01,
    // the rest keep their strains; the y axis still ends at 0.
    m->eps_cs = -0.3;
    m->concrete_tension = 1;
    m->f_ct_service = 2.9;
    ASSERT_EQ(Write(STRESS_STRAIN_SERVICE, 0, nullptr, nullptr, nullptr, &b), 1);
    EXPECT_EQ(b.Segment(49), "-1 -0.475000 -1 -0.300000");
    EXPECT_EQ(b.Segment(50), "-1 -0.300000 -1 -0.080303");
    EXPECT_EQ(b.Segment(51), "-1 -0.080303 -1 -0.070303");
    EXPECT_EQ(b.Segment(52), "-1 -0.070303 -1 0.525000");
    EXPECT_EQ(b.Stress(50), "0.000000 2.900000");
    EXPECT_EQ(b.Stress(51), "2.900000 0.000000");
    EXPECT_EQ(b.Stress(52), "0.000000 0.000000");
    EXPECT_EQ(b.Y_Axis(), "60 1 -38.000000 0.000000");
}

TEST_F(StressStrainPlot, SharedRangeOfTwoPlotsSideBySide)
{
    Concrete();
    m->sls_law = 0;
    m->creep_on = 1;
    m->phi = 1.5;
    double largest = -1.0; // negative counts as 0
    EXPECT_EQ(Vev_Stress_Strain_Plot(nullptr, 6.5, 2.5, m.get(), 0, STRESS_STRAIN_ULTIMATE, &largest,
                                     nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(largest, 3.5);
    EXPECT_EQ(Vev_Stress_Strain_Plot(nullptr, 6.5, 2.5, m.get(), 0, STRESS_STRAIN_SERVICE, &largest,
                                     nullptr, nullptr), 0);
    EXPECT_DOUBLE_EQ(largest, 8.75);

    // The ultimate law on the wider range: d = 0.175; no stress beyond 3.5.
    Block b;
    ASSERT_EQ(Write(STRESS_STRAIN_ULTIMATE, 0, nullptr, nullptr, &largest, &b), 1);
    EXPECT_DOUBLE_EQ(largest, 8.75);
    EXPECT_EQ(b.X_Axis(), "100 -8.750000 8.750000");
    EXPECT_EQ(b.Caption(3), " min ¥ = -3.50");
    EXPECT_EQ(b.Stress(0), "0.000000 0.000000");
}

TEST_F(StressStrainPlot, LawsWithoutUsableStressWriteNothing)
{
    Concrete();
    struct Case {
        const char *what;
        double f_cd, f_cm, eps_c1;
        int kind, law;
    } cases[] = {
        {"zero strength", 0.0, 38.0, -2.2, STRESS_STRAIN_ULTIMATE, 0},
        {"nonlinear law without f_cm", 17.0, 0.0, -2.2, STRESS_STRAIN_SERVICE, 1},
        {"nonlinear law without eps_c1", 17.0, 38.0, 0.0, STRESS_STRAIN_SERVICE, 1},
    };
    for (const Case &c : cases) {
        m->f_cd = c.f_cd;
        m->f_cm = c.f_cm;
        m->eps_c1 = c.eps_c1;
        m->eps_cu1 = -3.5;
        m->sls_law = c.law;
        // A text block is open before the call: it is closed, nothing follows.
        Captured_Stream out;
        Vev_End_Text(nullptr);
        Vev_Printf(out.get(), " davor\n");
        EXPECT_EQ(Vev_Stress_Strain_Plot(out.get(), 6.5, 2.5, m.get(), 0, c.kind, nullptr, nullptr,
                                         nullptr), 0)
            << c.what;
        std::string t = out.Text();
        EXPECT_EQ(t.find("#SHOWXYPLOT"), std::string::npos) << c.what;
        EXPECT_EQ(t.find("nan"), std::string::npos) << c.what;
        EXPECT_EQ(t.find("inf"), std::string::npos) << c.what;
        EXPECT_EQ(Vev_Text_Block_Open(), 0) << c.what;
    }
    EXPECT_EQ(Vev_Stress_Strain_Plot(nullptr, 6.5, 2.5, nullptr, 0, 0, nullptr, nullptr, nullptr), 0);
    Captured_Stream out;
    EXPECT_EQ(Vev_Stress_Strain_Plot(out.get(), 6.5, 2.5, m.get(), 2, STRESS_STRAIN_STEEL, nullptr,
                                     nullptr, nullptr), 0);
    EXPECT_EQ(Vev_Stress_Strain_Plot(out.get(), 6.5, 2.5, m.get(), 0, 3, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(out.Text(), "");
}

TEST_F(StressStrainPlot, HotConcreteIsShiftedAndCarriesNoTension)
{
    // EN 1992-1-2, 3.2.2.1: sigma = 3 eps f / (eps_1 (2 + (eps/eps_1)^3));
    // f = 20 (kept negative in the record), eps_1 = 0.0025, eps_u = 0.02:
    // d = 0.0004, sigma(0.0004) = 0.024 / (0.0025 * 2.004096) = 4.790190,
    // sigma(0.0008) = 9.445249. Shift -0.001: every x 1.0 lower.
    double law[HOT_LAW_SIZE] = {};
    law[HOT_LAW_STRENGTH] = -20.0;
    law[HOT_LAW_SHIFT] = -0.001;
    law[HOT_LAW_EPS_1] = 0.0025;
    law[HOT_LAW_EPS_U] = 0.02;
    Block b;
    ASSERT_EQ(Write_Hot(law, HOT_CONCRETE, "Beton", 0, &b), 1);
    EXPECT_EQ(b.l[2], " Beton");
    EXPECT_EQ(b.X_Axis(), "100 -20.000000 20.000000");
    EXPECT_EQ(b.Segment(0), "-1 -21.000000 -1 -20.600000");
    EXPECT_EQ(b.Segment(49), "-1 -1.400000 -1 -1.000000");
    EXPECT_EQ(b.Segment(50), "-1 -1.000000 -1 -0.600000");
    EXPECT_EQ(b.X_Code(), "512 1");
    EXPECT_EQ(b.Caption(1), " ╠╬\\░╬r in N/mm²");
    EXPECT_EQ(b.Caption(2), " ¥╬\\░╬r in ë");
    EXPECT_EQ(b.Caption(3), " min ¥ = -19.00");
    EXPECT_EQ(b.Caption(4), " min ╠ = -20.00");
    EXPECT_EQ(b.Y_Axis(), "60 1 -20.000000 0.000000");
    EXPECT_EQ(b.Stress(48), "-9.445249 -4.790190");
    EXPECT_EQ(b.Stress(50), "0.000000 0.000000");

    EXPECT_EQ(Write_Hot(law, HOT_CONCRETE, nullptr, 1, &b), 1);
    EXPECT_EQ(b.X_Code(), "64 1");
}

TEST_F(StressStrainPlot, HotSteelWithItsEllipticBranchAndCompressionOffset)
{
    // EN 1992-1-2, Table 3.2a at 500 degrees C, hot-rolled class N:
    // E = 0.6 * 200000, f_p = 0.36 * 500, f_sy = 0.78 * 500, eps_p = f_p / E
    // = 0.0015, eps_sy = 0.02, eps_st = 0.15, eps_su = 0.2. d = 0.004: the
    // grid runs 0, 0.0015 (eps_p replaces 0.004), 0.008, 0.012 ... The
    // ellipse gives 334.681265 at 0.008 and 367.206021 at 0.012; after
    // 0.15 (replacing 0.152) the line falls: 390 * 0.044 / 0.05 = 343.2 at
    // 0.156.
    double law[HOT_LAW_SIZE] = {};
    law[HOT_LAW_MODULUS] = 120000.0;
    law[HOT_LAW_PROPORTIONAL] = 180.0;
    law[HOT_LAW_STRENGTH] = 390.0;
    law[HOT_LAW_EPS_P] = 0.0015;
    law[HOT_LAW_EPS_1] = 0.02;
    law[HOT_LAW_EPS_T] = 0.15;
    law[HOT_LAW_EPS_U] = 0.2;
    Block b;
    ASSERT_EQ(Write_Hot(law, HOT_STEEL, nullptr, 0, &b), 1);
    EXPECT_EQ(b.X_Axis(), "100 -200.000000 200.000000");
    EXPECT_EQ(b.Segment(50), "-1 0.000000 -1 1.500000");
    EXPECT_EQ(b.Segment(51), "-1 1.500000 -1 8.000000");
    EXPECT_EQ(b.Segment(87), "-1 148.000000 -1 150.000000");
    EXPECT_EQ(b.Stress(50), "0.000000 180.000000");
    EXPECT_EQ(b.Stress(51), "180.000000 334.681265");
    EXPECT_EQ(b.Stress(52), "334.681265 367.206021");
    EXPECT_EQ(b.Stress(88), "390.000000 343.200000");
    EXPECT_EQ(b.Stress(49), "-180.000000 0.000000");
    EXPECT_EQ(b.Caption(3), " max ¥ = 200.00");
    EXPECT_EQ(b.Caption(4), " max ╠ = 390.00");
    EXPECT_EQ(b.Y_Axis(), "60 1 -390.000000 390.000000");

    // Offset -100: in compression f_p' = 80, f' = 290, eps_p' = 80 / 120000;
    // the ellipse through them gives 128.069123 at 0.0015 and 240.206325 at
    // 0.008; the compression side never turns positive.
    law[HOT_LAW_OFFSET] = -100.0;
    ASSERT_EQ(Write_Hot(law, HOT_STEEL, nullptr, 0, &b), 1);
    EXPECT_EQ(b.Stress(48), "-240.206325 -128.069123");
    EXPECT_EQ(b.Stress(49), "-128.069123 0.000000");
    EXPECT_EQ(b.Stress(0), "0.000000 -23.200000");
}
