// Tests of the outline method's section values: the result record of whole
// sections (rolled I, rectangular tube, equal-leg angle) against the polygon
// formulas of their exact plate shapes, the section summary of outline sums,
// the rules of the result record, the normal-stress factors and their ranges
// over the outlines, and the partial outline of a wall. Lengths in
// cm; hand values worked out here.
#include <gtest/gtest.h>

#include <cmath>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_result_record.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_stress_range.h"
#include "didivaze/dwqb_summary.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Outline_Results_Test = Dwqb_Test;

void Expect_Rel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

// Rolled I 300 x 150, web 7.1 mm, flanges 10.7 mm, without root radius.
constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;

Dwqb_Result Outline_Result()
{
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    EXPECT_EQ(Dwqb_Calculate(), 0);
    Dwqb_Result r;
    EXPECT_EQ(Dwqb_Get_Results(&r), 1);
    return r;
}

// The outlines of the walls tile the exact plate shape of the I: area and
// moments of the I polygon, open-wall torsion of the plain strips, the
// perimeter, the extents and moduli.
TEST_F(Outline_Results_Test, RolledIWithoutFillets)
{
    Build_Rolled_I(H, B, TW, TF);
    Dwqb_Result r = Outline_Result();
    const double hw = H - 2.0 * TF; // clear web height
    const double A = 2.0 * B * TF + TW * hw;
    const double Iy = (B * H * H * H - (B - TW) * hw * hw * hw) / 12.0;
    const double Iz = (2.0 * TF * B * B * B + hw * TW * TW * TW) / 12.0;
    // Plain strips on the centre lines: flanges 2 B long, web H - TF.
    const double IT = (2.0 * B * TF * TF * TF + (H - TF) * TW * TW * TW) / 3.0;
    Expect_Rel(A, 51.8806);
    Expect_Rel(Iy, 7998.987, 1e-7);
    Expect_Rel(Iz, 602.706, 1e-6);
    Expect_Rel(IT, 15.7019, 1e-5);
    EXPECT_EQ(r.part_count, 1);
    EXPECT_EQ(r.cell_count, 0);
    Expect_Rel(r.slot(22), A);
    Expect_Rel(r.slot(23), -B / 2.0);
    Expect_Rel(r.slot(24), -H / 2.0);
    Expect_Rel(r.slot(29), Iy);
    Expect_Rel(r.slot(30), Iz);
    EXPECT_NEAR(r.slot(31), 0.0, 1e-9);
    EXPECT_EQ(r.slot(25), 0.0);
    Expect_Rel(r.slot(41), Iy);
    Expect_Rel(r.slot(42), Iz);
    Expect_Rel(r.slot(43), Iy + Iz);
    Expect_Rel(r.slot(71), IT);
    EXPECT_EQ(r.slot(72), 0.0);
    Expect_Rel(r.slot(70), IT);
    // Perimeter 2 H + 4 B - 2 TW, nothing inside cells.
    Expect_Rel(r.slot(19), 2.0 * H + 4.0 * B - 2.0 * TW);
    Expect_Rel(r.slot(19), 118.58);
    EXPECT_EQ(r.slot(20), 0.0);
    Expect_Rel(r.slot(21), r.slot(19));
    // Extents of the plate shape, from the centroid and along the axes.
    const double ext[] = {-B, 0.0, -H, 0.0, -B / 2.0, B / 2.0, -H / 2.0, H / 2.0,
                          -B / 2.0, B / 2.0, -H / 2.0, H / 2.0, B, H, B, H};
    for (int k = 0; k < 16; ++k)
        Expect_Rel(r.slot(1 + k), ext[k]);
    Expect_Rel(r.slot(17), TW);
    Expect_Rel(r.slot(18), TF);
    // Moduli Iy / (H/2) = 533.266 at both faces, Iz / (B/2) at both sides.
    const double Wy = Iy / (H / 2.0), Wz = Iz / (B / 2.0);
    Expect_Rel(Wy, 533.266, 1e-6);
    for (int slot : {35, 36, 39, 48, 49, 52})
        Expect_Rel(r.slot(slot), Wy);
    for (int slot : {37, 38, 40, 50, 51, 53})
        Expect_Rel(r.slot(slot), Wz);
    Expect_Rel(r.slot(32), std::sqrt(Iy / A));
    Expect_Rel(r.slot(45), std::sqrt(Iy / A));
    Expect_Rel(r.slot(46), std::sqrt(Iz / A));
    // The section values of the model carry the same.
    Expect_Rel(DWQB_MODEL.values.A, A);
    Expect_Rel(DWQB_MODEL.values.Iy, Iy);
    Expect_Rel(DWQB_MODEL.values.IT, IT);
}

// Rectangular tube 20 x 10 on the centre lines, t = 1: the plate shape is
// the outer rectangle 21 x 11 less the inner 19 x 9.
TEST_F(Outline_Results_Test, RectangularTube)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    Dwqb_Result r = Outline_Result();
    Expect_Rel(r.slot(22), 21.0 * 11.0 - 19.0 * 9.0);
    Expect_Rel(r.slot(22), 60.0);
    Expect_Rel(r.slot(29), (21.0 * 11.0 * 11.0 * 11.0 - 19.0 * 9.0 * 9.0 * 9.0) / 12.0);
    Expect_Rel(r.slot(29), 1175.0);
    Expect_Rel(r.slot(30), (11.0 * 21.0 * 21.0 * 21.0 - 9.0 * 19.0 * 19.0 * 19.0) / 12.0);
    Expect_Rel(r.slot(30), 3345.0);
    EXPECT_NEAR(r.slot(23), 0.0, 1e-12);
    EXPECT_NEAR(r.slot(24), 0.0, 1e-12);
    // Outer perimeter 2 (21 + 11), inner 2 (19 + 9).
    Expect_Rel(r.slot(19), 64.0);
    Expect_Rel(r.slot(20), 56.0);
    Expect_Rel(r.slot(21), 120.0);
    // Iz > Iy without product moment: axis 1 stays the y axis.
    EXPECT_EQ(r.slot(25), 0.0);
    Expect_Rel(r.slot(41), 1175.0);
    Expect_Rel(r.slot(42), 3345.0);
    Expect_Rel(r.slot(35), 1175.0 / 5.5);
    Expect_Rel(r.slot(37), 3345.0 / 10.5);
}

// Equal-leg angle: Iy = Iz, so the principal axes lie at 45 degrees. I1
// must be the moment about the axis at alpha, found by turning Iy, Iz, Iyz
// by alpha here, and the moduli must belong to it.
TEST_F(Outline_Results_Test, EqualLegAngleAt45Degrees)
{
    Dwqb_Add_Node(1, 10.0, 0.0);
    Dwqb_Add_Node(2, 0.0, 0.0);
    Dwqb_Add_Node(3, 0.0, 10.0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1.0);
    Dwqb_Add_Simple_Line(2, 2, 3, 1.0);
    Dwqb_Result r = Outline_Result();
    const double Iy = r.slot(29), Iz = r.slot(30), Iyz = r.slot(31);
    Expect_Rel(Iy, Iz);
    ASSERT_GT(std::fabs(Iyz), 1.0);
    const double a = r.slot(25);
    Expect_Rel(std::fabs(a), M_PI / 4.0, 1e-12);
    const double c = std::cos(a), s = std::sin(a);
    // int eta2 dA with eta = dz cos a - dy sin a, and int xi2 dA.
    const double I1 = Iy * c * c + Iz * s * s - 2.0 * Iyz * s * c;
    const double I2 = Iy * s * s + Iz * c * c + 2.0 * Iyz * s * c;
    Expect_Rel(r.slot(41), I1);
    Expect_Rel(r.slot(42), I2);
    // Moduli about axis 1 over the eta extremes, about axis 2 over xi.
    Expect_Rel(r.slot(48), std::fabs(I1 / r.slot(12)));
    Expect_Rel(r.slot(49), std::fabs(I1 / r.slot(11)));
    Expect_Rel(r.slot(50), std::fabs(I2 / r.slot(10)));
    Expect_Rel(r.slot(51), std::fabs(I2 / r.slot(9)));
}

// Exact integrals over the rectangle [y1, y2] x [z1, z2] of y^i z^j.
double Rect_Moment(double y1, double y2, double z1, double z2, int i, int j)
{
    return (std::pow(y2, i + 1) - std::pow(y1, i + 1)) / (i + 1) * (std::pow(z2, j + 1) - std::pow(z1, j + 1)) /
           (j + 1);
}

// Outline sums of a set of rectangles (y1, y2, z1, z2 each).
Dwqb_Outline_Sums Rect_Sums(const double (*r)[4], int n)
{
    Dwqb_Outline_Sums S{};
    static const int P[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    for (int k = 0; k < n; ++k)
        for (int m = 0; m < 10; ++m)
            S.v[m] += Rect_Moment(r[k][0], r[k][1], r[k][2], r[k][3], P[m][0], P[m][1]);
    S.v[10] = S.v[12] = 1e30;
    S.v[11] = S.v[13] = -1e30;
    for (int k = 0; k < n; ++k) {
        S.v[10] = std::min(S.v[10], r[k][0]);
        S.v[11] = std::max(S.v[11], r[k][1]);
        S.v[12] = std::min(S.v[12], r[k][2]);
        S.v[13] = std::max(S.v[13], r[k][3]);
    }
    return S;
}

// Summaries of outline sums: a centred rectangle (closed forms), the same
// rectangle moved off the origin (the centroidal values stay, the third
// moment terms stay 0) and a T (its third moment term about the centroid
// integrated here rectangle by rectangle about the centroid).
TEST_F(Outline_Results_Test, SummaryOfOutlineSums)
{
    const double b = 4.0, h = 10.0;
    for (double dy : {0.0, 3.0}) {
        const double rect[1][4] = {{dy - b / 2.0, dy + b / 2.0, -7.0 - h / 2.0, -7.0 + h / 2.0}};
        Dwqb_Outline_Sums R = Rect_Sums(rect, 1);
        R.v[14] = 0.5;
        R.v[15] = 0.8;
        Dwqb_Section_Summary S;
        Dwqb_Section_Values_From_Sums(nullptr, R.v, &S);
        Expect_Rel(S.v[0], b * h);
        Expect_Rel(S.v[1], dy);
        Expect_Rel(S.v[2], -7.0);
        Expect_Rel(S.v[8], b * h * h * h / 12.0);
        Expect_Rel(S.v[9], h * b * b * b / 12.0);
        EXPECT_NEAR(S.v[10], 0.0, 1e-9);
        EXPECT_EQ(S.v[11], 0.0);
        Expect_Rel(S.v[12], b * h * h * h / 12.0);
        EXPECT_NEAR(S.v[14], 0.0, 1e-9);
        EXPECT_NEAR(S.v[15], 0.0, 1e-9);
        Expect_Rel(S.v[22], -b * h * h / 6.0);
        Expect_Rel(S.v[23], b * h * h / 6.0);
        Expect_Rel(S.v[24], -h * b * b / 6.0);
        EXPECT_EQ(S.v[20], 0.5);
        EXPECT_EQ(S.v[21], 0.8);
        for (int k = 26; k <= 37; ++k)
            EXPECT_EQ(S.v[k], 0.0) << k; // no tree
    }
    // T: flange 12 x 2 on top of a web 2 x 10.
    const double T[2][4] = {{-6.0, 6.0, 10.0, 12.0}, {-1.0, 1.0, 0.0, 10.0}};
    Dwqb_Outline_Sums R = Rect_Sums(T, 2);
    Dwqb_Section_Summary S;
    Dwqb_Section_Values_From_Sums(nullptr, R.v, &S);
    const double A = 24.0 + 20.0, zs = (24.0 * 11.0 + 20.0 * 5.0) / A;
    Expect_Rel(S.v[2], zs);
    // int dz (dy2 + dz2) dA about the centroid, by rectangles.
    double Tz = 0.0, Iy = 0.0;
    for (const auto &q : T) {
        double z1 = q[2] - zs, z2 = q[3] - zs;
        Tz += Rect_Moment(q[0], q[1], z1, z2, 2, 1) + Rect_Moment(q[0], q[1], z1, z2, 0, 3);
        Iy += Rect_Moment(q[0], q[1], z1, z2, 0, 2);
    }
    Expect_Rel(S.v[8], Iy);
    Expect_Rel(S.v[15], Tz / Iy);
    EXPECT_NEAR(S.v[14], 0.0, 1e-9);
    // Zero area: the moments about the origin, no quotients.
    Dwqb_Outline_Sums Z{};
    Z.v[3] = 5.0;
    Z.v[5] = 7.0;
    Dwqb_Section_Values_From_Sums(nullptr, Z.v, &S);
    EXPECT_EQ(S.v[1], 0.0);
    EXPECT_EQ(S.v[8], 7.0);
    EXPECT_EQ(S.v[9], 5.0);
    for (int k = 22; k <= 25; ++k)
        EXPECT_EQ(S.v[k], 0.0);
}

// Rules of the result record, on records made up here.
TEST_F(Outline_Results_Test, ResultRecordRules)
{
    struct Case {
        double A, k1, k2, omega_min, omega_max;
    };
    const Case cases[] = {{0.0005, 0.0, 0.0, 0.0, 2.0}, {40.0, 1.2, 2.5, -3.0, 2.0}, {-40.0, 0.0, 2.5, 1.0, 0.0}};
    for (const Case &c : cases) {
        Dwqb_Result_Item E{};
        E.type = DWQB_ITEM_GROUP;
        E.v[DWQB_IV_PERIMETER_OUTER] = 11.5;
        E.v[DWQB_IV_PERIMETER_CELL] = 4.25;
        E.v[DWQB_IV_IT_OPEN] = 3.5;
        E.v[DWQB_IV_IT_CELLS] = 20.0;
        E.v[41] = c.k1;
        E.v[43] = c.k2;
        Dwqb_Section_Summary S{};
        S.v[0] = c.A;
        S.v[8] = 100.0;
        S.v[9] = 50.0;
        S.v[12] = 100.0;
        S.v[13] = 50.0;
        Dwqb_Shear_Centre M{};
        M.v[2] = c.omega_min;
        M.v[3] = c.omega_max;
        M.v[4] = 12.0;
        Dwqb_Result r{};
        EXPECT_EQ(Dwqb_Fill_Result_Record(&r, &E, &S, &M), 1);
        EXPECT_EQ(r.slot(22), c.A);
        EXPECT_EQ(r.slot(21), 11.5 + 4.25);
        EXPECT_EQ(r.slot(70), 3.5 + 20.0);
        EXPECT_EQ(r.slot(76), c.k1 != 0.0 ? c.A / c.k1 : c.A);
        EXPECT_EQ(r.slot(77), c.k2 != 0.0 ? c.A / c.k2 : c.A);
        // alpha = 0: the principal coefficients are the first and second.
        EXPECT_EQ(r.slot(78), c.k1);
        EXPECT_EQ(r.slot(80), r.slot(76));
        EXPECT_EQ(r.slot(67), c.omega_min != 0.0 ? std::fabs(12.0 / c.omega_min) : 0.0);
        EXPECT_EQ(r.slot(68), c.omega_max != 0.0 ? std::fabs(12.0 / c.omega_max) : 0.0);
        EXPECT_EQ(r.slot(69), std::min(r.slot(67), r.slot(68)));
        // Radii only for |A| > 0.001; with the shear centre at the origin
        // and the centroid too, IpM = Ip.
        double r_A = std::fabs(c.A) > 0.001 ? 1.0 / c.A : 0.0;
        Expect_Rel(r.slot(32), std::sqrt(std::fabs(100.0 * r_A)));
        Expect_Rel(r.slot(47), std::sqrt(std::fabs(150.0 * r_A)));
        EXPECT_EQ(r.slot(44), r.slot(43));
        // A negative area gives a negative IpM r: the magnitude's root.
        Expect_Rel(r.slot(82), std::sqrt(std::fabs(150.0 * r_A)));
        Expect_Rel(r.slot(62), std::sqrt(12.0 / 150.0));
    }
}

// A shear centre off the centroid turned into principal coordinates, and
// the asymmetry values that use them.
TEST_F(Outline_Results_Test, ShearCentreInPrincipalCoordinates)
{
    Dwqb_Result_Item E{};
    Dwqb_Section_Summary S{};
    S.v[0] = 10.0;
    S.v[1] = 1.0;
    S.v[2] = 2.0;
    S.v[11] = 0.3;
    S.v[12] = 80.0;
    S.v[13] = 20.0;
    S.v[14] = 0.7;
    S.v[15] = -0.4;
    Dwqb_Shear_Centre M{};
    M.v[0] = 4.0; // dy = 3
    M.v[1] = -2.0; // dz = -4
    Dwqb_Result r{};
    Dwqb_Fill_Result_Record(&r, &E, &S, &M);
    const double xi = 3.0 * std::cos(0.3) - 4.0 * std::sin(0.3);
    const double eta = -4.0 * std::cos(0.3) - 3.0 * std::sin(0.3);
    Expect_Rel(r.slot(58), xi);
    Expect_Rel(r.slot(59), eta);
    // |(dy, dz)| = 5: IpM = Ip + A 25.
    Expect_Rel(r.slot(44), 100.0 + 250.0);
    Expect_Rel(r.slot(83), 0.7 - 2.0 * xi);
    Expect_Rel(r.slot(84), -0.4 - 2.0 * eta);
}

// Normal-stress factors of the I about its principal axes: sigma = N/A +
// M1 eta / I1 - M2 xi / I2.
TEST_F(Outline_Results_Test, NormalStressFactors)
{
    double out[3] = {9.0, 9.0, 9.0};
    Dwqb_Normal_Stress_Factors(out, 1.0, 1.0);
    EXPECT_EQ(out[0], 0.0); // no calculation yet
    Build_I_Section();
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    ASSERT_EQ(Dwqb_Calculate(), 0);
    const double *S = DWQB_SUMMARY->v;
    Dwqb_Normal_Stress_Factors(out, S[1] + 2.0, S[2] + 3.0);
    Expect_Rel(out[0], 1.0 / S[0]);
    Expect_Rel(out[1], 3.0 / S[12]);
    Expect_Rel(out[2], -2.0 / S[13]);
}

} // namespace

namespace {

// Stress-factor ranges over the outline of the I 300 x 150 (no fillets):
// N at the centroid gives 1/A everywhere, the moments eta/I1 and -xi/I2 with
// |eta| <= H/2, |xi| <= B/2; an eccentric load point moves the N factor by
// e eta / I1; axes turned by 90 degrees exchange the two moment factors.
TEST_F(Outline_Results_Test, StressFactorRanges)
{
    Build_Rolled_I(H, B, TW, TF);
    Dwqb_Result r = Outline_Result();
    const double A = r.slot(22), I1 = r.slot(41), I2 = r.slot(42);
    const double m1 = (H / 2.0) / I1, m2 = (B / 2.0) / I2;
    struct Case {
        int load_mode, axis_mode;
        double load_y, load_z, angle;
        double least[3], greatest[3];
    };
    const double ys = r.slot(23), zs = r.slot(24);
    const Case cases[] = {
        {1, 1, 0.0, 0.0, 0.0, {1.0 / A, -m1, -m2}, {1.0 / A, m1, m2}},
        // Model coordinates: the load point 4 above the centroid.
        {0, 1, ys, zs + 4.0, 0.0, {1.0 / A - 4.0 * m1, -m1, -m2}, {1.0 / A + 4.0 * m1, m1, m2}},
        // alpha = 0: from the y axis is from axis 1.
        {1, 0, 0.0, 0.0, M_PI / 2.0, {1.0 / A, -m2, -m1}, {1.0 / A, m2, m1}},
    };
    for (const Case &c : cases) {
        double least[3], greatest[3];
        Dwqb_Stress_Range q{0, c.load_mode, c.axis_mode, c.load_y, c.load_z, c.angle, least, greatest};
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
            EXPECT_EQ(_Stress_Factor_Range(w, DWQB_ITEM_WALL, &q), 1);
        EXPECT_EQ(q.started, 1);
        for (int k = 0; k < 3; ++k) {
            Expect_Rel(least[k], c.least[k], 1e-12);
            Expect_Rel(greatest[k], c.greatest[k], 1e-12);
        }
    }
    // The summary's reciprocal stress extremes are the signed moduli.
    const double *S = DWQB_SUMMARY->v;
    Expect_Rel(S[26], -I1 / (H / 2.0));
    Expect_Rel(S[27], I1 / (H / 2.0));
    Expect_Rel(S[28], -I2 / (B / 2.0));
    Expect_Rel(S[29], I2 / (B / 2.0));
}

struct Outline_Trace {
    int pieces = 0;
    double twice_area = 0.0; // shoelace sum
    double gap = 0.0;        // largest jump between consecutive pieces
    double y_last = 0.0, z_last = 0.0;
    double y_first = 0.0, z_first = 0.0;
};

int Trace_Piece(double y1, double z1, double y2, double z2, double s1, double s2, void *user)
{
    (void)s1;
    (void)s2;
    Outline_Trace *t = static_cast<Outline_Trace *>(user);
    if (t->pieces == 0) {
        t->y_first = y1;
        t->z_first = z1;
    } else {
        t->gap = std::max(t->gap, std::hypot(y1 - t->y_last, z1 - t->z_last));
    }
    ++t->pieces;
    t->twice_area += y1 * z2 - y2 * z1;
    t->y_last = y2;
    t->z_last = z2;
    return 1;
}

// The part of a free wall 10 long and 2 thick up to the wall parameter d:
// a closed chain whose area is the wall's share (10 (d + 1)/2 * 2); the
// whole outline for d >= 1; nothing below the wall.
TEST_F(Outline_Results_Test, PartialLineOutline)
{
    Dwqb_Add_Node(1, 0.0, 0.0);
    Dwqb_Add_Node(2, 10.0, 0.0);
    Dwqb_Line *w = Dwqb_Add_Simple_Line(1, 1, 2, 2.0);
    Outline_Result();
    int whole_pieces = 0;
    for (const Dwqb_Outline_Segment &seg : w->outline)
        whole_pieces += Piece_Used(seg) ? 1 : 0;
    for (double d : {-0.5, 0.0, 0.6, 1.0, 3.0}) {
        Outline_Trace t;
        EXPECT_EQ(Dwqb_Partial_Line_Outline(w, d, Trace_Piece, &t), 1);
        Expect_Rel(std::fabs(t.twice_area) / 2.0, 10.0 * (std::min(d, 1.0) + 1.0), 1e-12);
        EXPECT_LT(t.gap, 1e-12);
        EXPECT_LT(std::hypot(t.y_last - t.y_first, t.z_last - t.z_first), 1e-12);
        if (d >= 1.0) {
            EXPECT_EQ(t.pieces, whole_pieces);
        }
    }
    Outline_Trace none;
    EXPECT_EQ(Dwqb_Partial_Line_Outline(w, -2.0, Trace_Piece, &none), 1);
    EXPECT_EQ(none.pieces, 0);
    EXPECT_EQ(Dwqb_Partial_Line_Outline(nullptr, 0.0, Trace_Piece, &none), 0);
}

} // namespace
