// Tests of the thin-walled calculation, centre-line method: section values
// of open and closed sections against thin-walled theory (values worked out
// here from the classical formulas, lengths in cm), the model errors, the
// given values, the guards of large models and the item tree of the outline
// method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_plates.h"
#include "didivaze/dwqb_result_buffer.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_run.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Calculate_Test = Dwqb_Test;

// Relative tolerance of the thin-walled formulas (exact for line models).
void Expect_Rel(double actual, double expected, double rel = 1e-6)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

// Rolled I 300 x 150, web 7.1 mm, flanges 10.7 mm.
constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;
constexpr double HS = H - TF; // distance of the flange centre lines

TEST_F(Calculate_Test, RolledISectionValues)
{
    Build_Rolled_I(H, B, TW, TF);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double A = 2.0 * B * TF + HS * TW;           // 52.6403
    const double Iy = 2.0 * B * TF * HS * HS / 4.0 + TW * HS * HS * HS / 12.0; // 8149.074
    const double Iz = 2.0 * TF * B * B * B / 12.0;      // 601.875
    Expect_Rel(sv.A, A);
    Expect_Rel(sv.A, 52.6403);
    Expect_Rel(sv.ys, -B / 2.0);
    Expect_Rel(sv.zs, -H / 2.0);
    Expect_Rel(sv.Iy, Iy);
    Expect_Rel(sv.Iy, 8149.074, 1e-7);
    Expect_Rel(sv.Iz, Iz);
    EXPECT_NEAR(sv.Iyz, 0.0, 1e-9);
    EXPECT_EQ(sv.alpha, 0.0);
    Expect_Rel(sv.I1, Iy);
    Expect_Rel(sv.I2, Iz);
    // Open walls: IT = sum L t3 / 3; no cells.
    Expect_Rel(sv.IT, (2.0 * B * TF * TF * TF + HS * TW * TW * TW) / 3.0);
    Expect_Rel(sv.IT, 15.70189, 1e-6);
    EXPECT_EQ(DWQB_MODEL.cell_count, 0);
    // Doubly symmetric: the shear centre is the centroid.
    Expect_Rel(sv.yM, -B / 2.0, 1e-9);
    Expect_Rel(sv.zM, -H / 2.0, 1e-9);
    // Warping constant of the I: Iz hs2 / 4.
    Expect_Rel(sv.Iw, Iz * HS * HS / 4.0);
    Expect_Rel(sv.Iw, 125934.05, 1e-7);
    // Unit warping ordinate at the flange tips: b hs / 4.
    Expect_Rel(sv.omega_max, B * HS / 4.0);
    Expect_Rel(sv.omega_min, -B * HS / 4.0);
    // Moduli about axis 1 at the extreme flange lines (eta = +-hs/2), equal
    // and opposite; no third-moment term for the symmetric axis.
    Expect_Rel(sv.W[0], Iy / (HS / 2.0));
    Expect_Rel(sv.W[1], -Iy / (HS / 2.0));
    EXPECT_NEAR(sv.wagner[0], 0.0, 1e-9);
    // Extents: the flanges' outer faces and the flange tips.
    Expect_Rel(sv.z_min, -H);
    Expect_Rel(sv.z_max, 0.0);
    Expect_Rel(sv.y_min, -B);
    Expect_Rel(sv.t_max, TF);
    // Plastic moduli on the centre lines.
    Expect_Rel(sv.Wpl[0], B * TF * HS + TW * HS * HS / 4.0); // 612.884
    Expect_Rel(sv.Wpl[0], 612.884, 1e-6);
    Expect_Rel(sv.Wpl[1], 2.0 * TF * B * B / 4.0);           // 120.375
    Expect_Rel(sv.plastic_axis[0], -B / 2.0);
    Expect_Rel(sv.plastic_axis[1], -H / 2.0);
    // Shear coefficient of the web-carried force: A int q2 / t ds, with the
    // parabolic web flow and the flanges' linear flows (Vz = 1):
    // q_web(z) = (Sf + tw (hs2/4 - z2)/2) / Iy, Sf = b tf hs / 2.
    const double Sf = B * TF * HS / 2.0, c = HS / 2.0;
    const double web = (Sf * Sf * 2.0 * c + Sf * TW * (2.0 * c * c * c - 2.0 * c * c * c / 3.0) +
                        TW * TW / 4.0 * (2.0 * std::pow(c, 5) - 4.0 * std::pow(c, 5) / 3.0 + 2.0 * std::pow(c, 5) / 5.0)) /
                       TW;
    const double flanges = 4.0 * std::pow(TF * c, 2) * std::pow(B / 2.0, 3) / 3.0 / TF;
    // The method integrates by Simpson's rule on ten intervals, exact up to
    // cubics; for the web's quartic q2 it adds L h4 / 180 times the fourth
    // derivative, 24 (t_w / 2)2 / Iy2, over t_w.
    const double h4 = std::pow(HS / 10.0, 4);
    const double simpson = HS * h4 / 180.0 * 24.0 * TW * TW / 4.0 / TW;
    Expect_Rel(sv.shear[1], A * ((web + flanges) / (Iy * Iy) + simpson / (Iy * Iy)), 1e-9);

    // Five plate elements: four outstands with their free edge at the tip
    // (start node) and the web between two branch nodes.
    EXPECT_EQ(Dwqb_Plate_Elements(0, 0), 5);
    int internal = 0, outstands = 0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        int type = w->work_int[DWQB_PW_TYPE];
        internal += type == 3;
        outstands += type == 2;
    }
    EXPECT_EQ(internal, 1);
    EXPECT_EQ(outstands, 4);
}

TEST_F(Calculate_Test, WallRectanglesAddTheWallsOwnBending)
{
    DWQB_FLAGS = DWQB_FLAG_RECTANGLES;
    Build_Rolled_I(H, B, TW, TF);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double Iy = 2.0 * B * TF * HS * HS / 4.0 + TW * HS * HS * HS / 12.0;
    const double Iz = 2.0 * TF * B * B * B / 12.0;
    Expect_Rel(sv.Iy, Iy + 2.0 * B * TF * TF * TF / 12.0); // 8152.137
    Expect_Rel(sv.Iy, 8152.137, 1e-7);
    Expect_Rel(sv.Iz, Iz + HS * TW * TW * TW / 12.0);      // 602.738
    Expect_Rel(sv.Iz, 602.738, 1e-6);
    // The extremes reach the flanges' faces: moduli about the outer faces.
    Expect_Rel(sv.W[0], sv.I1 / (H / 2.0));
    Expect_Rel(sv.W[3], -sv.I2 / (B / 2.0));
}

TEST_F(Calculate_Test, ChannelShearCentreAndWarping)
{
    struct Case {
        double t_w, t_f;
    };
    for (const Case &c : {Case{1.0, 1.0}, Case{0.8, 1.2}}) {
        SCOPED_TRACE(c.t_f);
        Dwqb_Init();
        const double h = 20.0, b = 8.0;
        Build_Channel(h, b, c.t_w, c.t_f);
        ASSERT_EQ(Dwqb_Calculate(), 0);
        const Dwqb_Section_Values &sv = DWQB_MODEL.values;
        const double A = 2.0 * b * c.t_f + h * c.t_w;
        const double ys = 2.0 * b * c.t_f * (b / 2.0) / A;
        Expect_Rel(sv.A, A);
        Expect_Rel(sv.ys, ys);
        EXPECT_EQ(sv.zs, 0.0);
        Expect_Rel(sv.Iy, 2.0 * b * c.t_f * h * h / 4.0 + c.t_w * h * h * h / 12.0);
        Expect_Rel(sv.Iz, 2.0 * (c.t_f * b * b * b / 12.0 + b * c.t_f * std::pow(b / 2.0 - ys, 2)) +
                              h * c.t_w * ys * ys);
        Expect_Rel(sv.IT, (2.0 * b * std::pow(c.t_f, 3) + h * std::pow(c.t_w, 3)) / 3.0);
        // Shear centre behind the web: e = 3 b2 t_f / (6 b t_f + h t_w).
        Expect_Rel(sv.yM, -3.0 * b * b * c.t_f / (6.0 * b * c.t_f + h * c.t_w));
        EXPECT_EQ(sv.zM, 0.0);
        if (c.t_f == c.t_w) {
            Expect_Rel(sv.A, 36.0);
            Expect_Rel(sv.ys, 1.77778, 3e-6);
            Expect_Rel(sv.Iy, 2266.667, 1e-6);
            Expect_Rel(sv.Iz, 227.556, 3e-6);
            Expect_Rel(sv.IT, 12.0);
            Expect_Rel(sv.yM, -2.82353, 2e-6);
            // Iw = t b3 h2 (3b + 2h) / (12 (6b + h)).
            Expect_Rel(sv.Iw, b * b * b * h * h * (3.0 * b + 2.0 * h) / (12.0 * (6.0 * b + h)));
            Expect_Rel(sv.Iw, 16062.745, 1e-7);
        } else {
            Expect_Rel(sv.yM, -3.13043, 2e-6);
        }
    }
}

TEST_F(Calculate_Test, ZSectionPrincipalAxesAndWarping)
{
    const double b = 6.0, h = 16.0, t = 1.0;
    Dwqb_Add_Node(1, b, h / 2.0);
    Dwqb_Add_Node(2, 0.0, h / 2.0);
    Dwqb_Add_Node(3, 0.0, -h / 2.0);
    Dwqb_Add_Node(4, -b, -h / 2.0);
    Dwqb_Add_Simple_Line(1, 1, 2, t);
    Dwqb_Add_Simple_Line(2, 2, 3, t);
    Dwqb_Add_Simple_Line(3, 3, 4, t);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double Iy = 2.0 * b * t * h * h / 4.0 + t * h * h * h / 12.0; // 1109.333
    const double Iz = 2.0 * t * b * b * b / 3.0;                        // 144
    const double Iyz = 2.0 * b * t * (b / 2.0) * (h / 2.0);             // 288
    Expect_Rel(sv.Iy, Iy);
    Expect_Rel(sv.Iz, Iz);
    Expect_Rel(sv.Iyz, Iyz);
    // tan 2 alpha = -2 Iyz / (Iy - Iz); I1 the larger moment, about the axis
    // nearer to y.
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    Expect_Rel(sv.alpha, std::atan2(-2.0 * Iyz, Iy - Iz) / 2.0);
    EXPECT_LE(std::fabs(sv.alpha), 0.785398163397448);
    Expect_Rel(sv.I1, (Iy + Iz + R) / 2.0);
    Expect_Rel(sv.I2, (Iy + Iz - R) / 2.0);
    EXPECT_EQ(sv.yM, 0.0);
    EXPECT_EQ(sv.zM, 0.0);
    // Iw = t b3 h2 (b + 2h) / (12 (2b + h)).
    Expect_Rel(sv.Iw, t * b * b * b * h * h * (b + 2.0 * h) / (12.0 * (2.0 * b + h)));
    Expect_Rel(sv.Iw, 6253.714, 1e-7);
}

TEST_F(Calculate_Test, SingleCellTubes)
{
    struct Case {
        double t_f, t_w, IT_open, IT_cell;
    };
    // Bredt: 4 Am2 / (sum L / t), Am = 20 x 10.
    const Case cases[] = {{1.0, 1.0, 60.0 / 3.0, 4.0 * 200.0 * 200.0 / 60.0},
                          {1.5, 1.0, (2.0 * 20.0 * 3.375 + 20.0) / 3.0, 4.0 * 200.0 * 200.0 / (40.0 / 1.5 + 20.0)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t_f);
        Dwqb_Init();
        Build_Tube(20.0, 10.0, c.t_f, c.t_w);
        ASSERT_EQ(Dwqb_Calculate(), 0);
        const Dwqb_Section_Values &sv = DWQB_MODEL.values;
        EXPECT_EQ(DWQB_MODEL.cell_count, 1);
        Expect_Rel(sv.IT, c.IT_open + c.IT_cell);
        // The symmetric tube's shear centre is its centroid, written as 0.
        EXPECT_EQ(sv.yM, 0.0);
        EXPECT_EQ(sv.zM, 0.0);
        // Continuity round the cell: every node carries one ordinate, and the
        // torsional flow per unit torque is psi / IT on every wall.
        for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            const Dwqb_Line *next = w->next ? w->next : DWQB_LINES.head;
            EXPECT_NEAR(w->work[DWQB_LW_OMEGA_E], next->work[DWQB_LW_OMEGA_A], 1e-9);
        }
        if (c.t_f == 1.0) {
            Expect_Rel(sv.IT, 20.0 + 2666.667, 2e-7);
            // Iw = (b2 h2 t / 24) (b - h)2 / (b + h).
            Expect_Rel(sv.Iw, 400.0 * 100.0 / 24.0 * 100.0 / 30.0);
            Expect_Rel(sv.Iw, 5555.556, 1e-7);
            Expect_Rel(std::fabs(DWQB_LINES.head->work[DWQB_LW_Q_T]), 2.0 * 200.0 / 60.0 / sv.IT);
        } else {
            Expect_Rel(sv.IT, 51.667 + 3428.571, 1e-6);
        }
    }
}

TEST_F(Calculate_Test, TwoCellBox)
{
    struct Case {
        double b1, b2, psi1, psi2, IT;
    };
    // F = [[44, -10], [-10, 36]] psi = (240, 160): psi = (10240, 9440) / 1484.
    const Case cases[] = {{12.0, 8.0, 10240.0 / 1484.0, 9440.0 / 1484.0, 70.0 / 3.0 + 2.0 * (120.0 * 10240.0 + 80.0 * 9440.0) / 1484.0},
                          {10.0, 10.0, 20.0 / 3.0, 20.0 / 3.0, 70.0 / 3.0 + 2.0 * 2.0 * 100.0 * 20.0 / 3.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.b1);
        Dwqb_Init();
        Build_Two_Cells(c.b1, c.b2, 10.0, 1.0);
        ASSERT_EQ(Dwqb_Calculate(), 0);
        EXPECT_EQ(DWQB_MODEL.cell_count, 2);
        double p0 = std::fabs(DWQB_CELL_FLOWS[0]), p1 = std::fabs(DWQB_CELL_FLOWS[1]);
        Expect_Rel(std::max(p0, p1), std::max(c.psi1, c.psi2));
        Expect_Rel(std::min(p0, p1), std::min(c.psi1, c.psi2));
        Expect_Rel(DWQB_MODEL.values.IT, c.IT);
    }
    Expect_Rel(10240.0 / 1484.0, 6.90027, 1e-6);
    Expect_Rel(9440.0 / 1484.0, 6.36119, 1e-6);
    Expect_Rel(DWQB_MODEL.values.IT, 2690.0);
    Expect_Rel(cases[0].IT, 23.333 + 2673.854, 1e-6);
}

TEST_F(Calculate_Test, ModelErrorsAreKeptUntilReset)
{
    struct Case {
        const char *name;
        int code;
    };
    const Case cases[] = {{"no walls", 1}, {"zero length", 2}, {"zero mean thickness", 3}, {"unconnected", 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Dwqb_Init();
        Dwqb_Add_Node(1, 0.0, 0.0);
        Dwqb_Add_Node(2, 10.0, 0.0);
        Dwqb_Add_Node(3, 10.0, 0.0);
        Dwqb_Add_Node(4, 0.0, 5.0);
        Dwqb_Line_Input zero_mean = Wall_Input(1.0, -1.0);
        switch (c.code) {
        case 1:
            break;
        case 2:
            Dwqb_Add_Simple_Line(1, 2, 3, 1.0);
            break;
        case 3:
            Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
            Dwqb_Add_Line(2, 0, 1, 4, &zero_mean);
            break;
        case 4:
            Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
            Dwqb_Add_Simple_Line(2, 3, 4, 1.0);
            break;
        }
        EXPECT_EQ(Dwqb_Calculate(), c.code);
        EXPECT_EQ(DWQB_STATE, c.code);
        // The state stays: a repair does not help before Dwqb_Reset.
        EXPECT_EQ(Dwqb_Calculate(), c.code);
    }
}

// Finite input whose section values overflow (an L whose leg reaches
// 1e200 cm: I = t L^3 / 12 beyond the double range) is a refused
// calculation with its code 7, kept until Dwqb_Reset, never a success.
TEST_F(Calculate_Test, SectionValuesThatOverflowAreRefused)
{
    for (int outline_method : {0, 1}) {
        SCOPED_TRACE(outline_method);
        Dwqb_Init();
        DWQB_FLAGS = outline_method ? DWQB_FLAG_STRESS_MODEL : 0;
        Dwqb_Add_Node(1, 0.0, 0.0);
        Dwqb_Add_Node(2, 10.0, 0.0);
        Dwqb_Add_Node(3, 0.0, 1e200);
        Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
        Dwqb_Add_Simple_Line(2, 1, 3, 1.0);
        EXPECT_EQ(Dwqb_Calculate(), DWQB_STATE_NOT_FINITE);
        EXPECT_EQ(DWQB_STATE, DWQB_STATE_NOT_FINITE);
        EXPECT_EQ(Dwqb_Calculate(), DWQB_STATE_NOT_FINITE);
        Dwqb_Reset();
    }
    DWQB_FLAGS = 0;
}

TEST_F(Calculate_Test, LineLikeSectionIsCalculatedAndThenRefused)
{
    // One wall 10 long, 1 thick: A = 10, I about the wall's own axis 0.
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 10.0, 0.0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    EXPECT_EQ(Dwqb_Calculate(), 0);
    EXPECT_EQ(DWQB_STATE, DWQB_STATE_LINE);
    Expect_Rel(DWQB_MODEL.values.A, 10.0);
    Expect_Rel(DWQB_MODEL.values.ys, 5.0);
    Expect_Rel(DWQB_MODEL.values.IT, 10.0 / 3.0);
    EXPECT_EQ(Dwqb_Calculate(), DWQB_STATE_LINE);
    Dwqb_Reset();
    EXPECT_EQ(DWQB_STATE, 0);
}

// Each given group is kept, and only what it names.
TEST_F(Calculate_Test, GivenValuesAreKept)
{
    const double Iy = 2.0 * B * TF * HS * HS / 4.0 + TW * HS * HS * HS / 12.0;
    const double Iz = 2.0 * TF * B * B * B / 12.0;
    const double IT = (2.0 * B * TF * TF * TF + HS * TW * TW * TW) / 3.0;
    const double Iw = Iz * HS * HS / 4.0;
    struct Case {
        int flag;
        double given;
    };
    for (const Case &c : {Case{DWQB_GIVEN_AREA, 53.8}, Case{DWQB_GIVEN_TORSION, 16.2}, Case{DWQB_GIVEN_TORSION, 0.0},
                          Case{DWQB_GIVEN_WARPING, 4.0 * Iw}, Case{DWQB_GIVEN_PLASTIC, 628.0}}) {
        SCOPED_TRACE(c.flag);
        Dwqb_Init();
        Build_Rolled_I(H, B, TW, TF);
        Dwqb_Section_Values &sv = DWQB_MODEL.values;
        DWQB_FLAGS = c.flag;
        switch (c.flag) {
        case DWQB_GIVEN_AREA:
            sv.A = c.given;
            sv.ys = -7.5;
            sv.zs = -15.0;
            sv.I1 = 8360.0;
            sv.I2 = 604.0;
            sv.W[0] = 557.0;
            break;
        case DWQB_GIVEN_TORSION:
            sv.IT = c.given;
            break;
        case DWQB_GIVEN_WARPING:
            sv.Iw = c.given;
            break;
        case DWQB_GIVEN_PLASTIC:
            sv.Wpl[0] = c.given;
            sv.Wpl[1] = 125.0;
            break;
        }
        ASSERT_EQ(Dwqb_Calculate(), 0);
        switch (c.flag) {
        case DWQB_GIVEN_AREA:
            EXPECT_EQ(sv.A, 53.8);
            EXPECT_EQ(sv.I1, 8360.0);
            EXPECT_EQ(sv.W[0], 557.0);
            Expect_Rel(sv.A_ys, -7.5 * 53.8);
            // alpha 0 with a centroid off the origin: Iy = I1, about the
            // origin Iy + A zs2.
            EXPECT_EQ(sv.Iy, 8360.0);
            Expect_Rel(sv.Iy_0, 8360.0 + 53.8 * 225.0);
            Expect_Rel(sv.IT, IT);
            break;
        case DWQB_GIVEN_TORSION:
            Expect_Rel(sv.IT, c.given > 0.0 ? c.given : IT);
            Expect_Rel(sv.Iy, Iy);
            break;
        case DWQB_GIVEN_WARPING:
            // G = 4 Iw: ordinates doubled, the given constant kept.
            EXPECT_EQ(sv.Iw, c.given);
            Expect_Rel(sv.omega_max, 2.0 * B * HS / 4.0);
            Expect_Rel(sv.IT, IT);
            break;
        case DWQB_GIVEN_PLASTIC:
            EXPECT_EQ(sv.Wpl[0], 628.0);
            EXPECT_EQ(sv.Wpl[1], 125.0);
            EXPECT_EQ(sv.plastic_axis[0], 0.0);
            break;
        }
    }
}

// A D shape: straight walls A-B-C on one line and a half-circle arc C-A whose
// chord lies on the same line: the collinear chain closes on itself.
TEST_F(Calculate_Test, ClosedCollinearPlateChainEnds)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 5.0, 0.0);
    Dwqb_Add_Node(3, 10.0, 0.0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    Dwqb_Add_Simple_Line(2, 2, 3, 1.0);
    Dwqb_Line_Input arc = Wall_Input(1.0, 1.0, 5.0);
    Dwqb_Add_Line(3, 0, 3, 1, &arc);
    EXPECT_EQ(Dwqb_Plate_Elements(0, 0), 1);
    EXPECT_EQ(DWQB_LINES.head->work_int[DWQB_PW_TYPE], 3);
    Expect_Rel(DWQB_LINES.head->plate[DWQB_PLATE_LENGTH], 20.0);
}

TEST_F(Calculate_Test, TubeAndCollinearPlateElements)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    EXPECT_EQ(Dwqb_Plate_Elements(0, 0), 4);
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        EXPECT_EQ(w->work_int[DWQB_PW_TYPE], 3);
    Dwqb_Init();
    // Two collinear walls of 4 and 6 at a node of two walls, thicknesses 1
    // and 2: one element 10 long, mean thickness (4 + 12) / 10.
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 4.0, 0.0);
    Dwqb_Add_Node(3, 10.0, 0.0);
    Dwqb_Add_Simple_Line(1, 2, 3, 2.0);
    Dwqb_Add_Simple_Line(2, 1, 2, 1.0);
    EXPECT_EQ(Dwqb_Plate_Elements(0, 0), 1);
    const Dwqb_Line *w = DWQB_LINES.head;
    EXPECT_EQ(w->work_int[DWQB_PW_TYPE], 0);
    EXPECT_EQ(w->next->work_int[DWQB_PW_TYPE], 0);
    Expect_Rel(w->plate[DWQB_PLATE_LENGTH], 10.0);
    Expect_Rel(w->plate[DWQB_PLATE_T], 1.6);
}

// A ladder of 121 rungs (120 cells) and a fan whose two end nodes carry 60
// walls each: the cell stores grow past any fixed size (run under ASan).
TEST_F(Calculate_Test, ManyCellsAndManyWallsAtANode)
{
    const int rungs = 121;
    for (int i = 0; i < rungs; ++i) {
        Dwqb_Add_Node(2 * i + 1, 10.0 * i, 0.0);
        Dwqb_Add_Node(2 * i + 2, 10.0 * i, 10.0);
    }
    int id = 1;
    for (int i = 0; i < rungs; ++i)
        Dwqb_Add_Simple_Line(id++, 2 * i + 1, 2 * i + 2, 1.0);
    for (int i = 0; i + 1 < rungs; ++i) {
        Dwqb_Add_Simple_Line(id++, 2 * i + 1, 2 * i + 3, 1.0);
        Dwqb_Add_Simple_Line(id++, 2 * i + 2, 2 * i + 4, 1.0);
    }
    ASSERT_EQ(Dwqb_Calculate(), 0);
    EXPECT_EQ(DWQB_MODEL.cell_count, rungs - 1);
    // The cells' flows: tridiagonal system, 40 on the diagonal (four walls
    // 10 long), -10 beside it (shared rungs), 2 Am = 200 on the right,
    // solved here by forward elimination; IT = sum L / 3 + sum 200 psi.
    {
        const int n = rungs - 1;
        std::vector<double> d(n, 40.0), r(n, 200.0), psi(n);
        for (int i = 1; i < n; ++i) {
            double m = -10.0 / d[i - 1];
            d[i] -= m * -10.0;
            r[i] -= m * r[i - 1];
        }
        psi[n - 1] = r[n - 1] / d[n - 1];
        for (int i = n - 2; i >= 0; --i)
            psi[i] = (r[i] + 10.0 * psi[i + 1]) / d[i];
        double IT = (rungs * 10.0 + 2.0 * (rungs - 1) * 10.0) / 3.0;
        for (double p : psi)
            IT += 200.0 * p;
        Expect_Rel(DWQB_MODEL.values.IT, IT, 1e-9);
        // More walls only stiffen: above Bredt's value of the outer box.
        EXPECT_GT(IT, 4.0 * 12000.0 * 12000.0 / 2420.0);
    }

    Dwqb_Init();
    const int fan = 60;
    Dwqb_Add_Node(1, 300.0, -100.0);
    Dwqb_Add_Node(2, 300.0, 100.0);
    for (int i = 0; i < fan; ++i)
        Dwqb_Add_Node(10 + i, 10.0 * i, 0.0);
    for (int i = 0; i < fan; ++i) {
        Dwqb_Add_Simple_Line(2 * i + 1, 1, 10 + i, 1.0);
        Dwqb_Add_Simple_Line(2 * i + 2, 10 + i, 2, 1.0);
    }
    ASSERT_EQ(Dwqb_Calculate(), 0);
    EXPECT_EQ(DWQB_MODEL.cell_count, 2 * fan - (fan + 2) + 1);
    EXPECT_TRUE(std::isfinite(DWQB_MODEL.values.IT));
    EXPECT_TRUE(std::isfinite(DWQB_MODEL.values.Iw));
}

// The outline method builds the item tree, one item per wall under one
// part, and sums the wall outlines into the whole-model item.
TEST_F(Calculate_Test, OutlineMethodItemTree)
{
    DWQB_ZIRURI_ENABLED = 1;
    Build_Rolled_I(H, B, TW, TF);
    ASSERT_EQ(Dwqb_Calculate(), 0);
    ASSERT_NE(DWQB_WHOLE_ITEM, nullptr);
    EXPECT_EQ(DWQB_WHOLE_ITEM->count, 1);
    ASSERT_NE(DWQB_ALL_WALLS_ITEM, nullptr);
    EXPECT_EQ(DWQB_ALL_WALLS_ITEM->count, 5);
    EXPECT_EQ(DWQB_ALL_WALLS_ITEM->pair_count, 5);
    // The outline integrals of the walls add up to the model's outline.
    Expect_Rel(DWQB_WHOLE_ITEM->v[DWQB_IV_A], Model_Outline_Area(), 1e-12);
}

} // namespace
