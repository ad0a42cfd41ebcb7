// brand_points_test.cpp - point temperatures and thermal strains of a
// temperature profile: the equivalent temperature of a mean thermal strain
// (EN 1992-1-2, 3.3.1 (1)), the cell filter, interpolation and mirroring,
// the mapping into the heat frame, the strain resultants of a small grid
// worked out by hand, the bars of a general section and its shift.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stbnch/brand_points.h"
#include "tests/didivaze/xziruri_fixture.h"
#include "tests/stbnch/heat_grid_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

// A cell at (y, z) in the section, without neighbours.
Temperature_Cell Cell(double y, double z, double theta, int state = 1)
{
    return Temperature_Cell{1, 0, state, y, z, theta, -1, -1, -1, -1};
}

// The grid of a rectangle w x h cm with 1 cm spacing.
struct Grid : Rectangle_Grid {
    Grid(double w, double h, double (*theta)(double, double)) : Rectangle_Grid(w, h, (int)w, (int)h, theta) {}
};

class Brand_Points : public ::testing::Test {
  protected:
    void SetUp() override { Brand_Clear_Cell_Filter(); }
    void TearDown() override { Brand_Clear_Cell_Filter(); }
};

} // namespace

// EN 1992-1-2, 3.3.1 (1), siliceous: eps = -1.8e-4 + 9e-6 theta + 2.3e-11
// theta^3. At 100.005: -0.18 + 0.900045 + 0.0230034 = 0.7430484 per mille.
// 300 and 500 degrees C: 3.141 and 7.195, mean 5.168 per mille, reached
// between 413.51 (5.16784) and 413.52 (5.16804): 413.515.
TEST_F(Brand_Points, EquivalentTemperatureOfTheMeanStrain)
{
    struct Case {
        std::vector<Temperature_Cell> cells;
        int aggregate;
        double theta, strain;
    } cases[] = {
        {{Cell(0, 0, 100)}, 0, 100.005, 0.7430484},
        {{Cell(0, 0, 300), Cell(1, 0, 500)}, 0, 413.515, 5.168},
        {{Cell(0, 0, 10), Cell(1, 0, 19.9)}, 0, -111.105, 0.0},
        // Calcareous, 3.3.1 (1): -0.12 + 6e-3 theta + 1.4e-8 theta^3 per
        // mille; at 200.005: -0.12 + 1.20003 + 0.11200840 = 1.1920384.
        {{Cell(0, 0, 200)}, 1, 200.005, 1.1920384},
        // The constant 14 per mille from 700 degrees C: the curve below
        // passes 14 just under 700 (at 699.7 it gives 13.99616, at 699.8
        // 14.00044), so a mean of 14 stops at 699.78; a mean just above 14
        // (699.9: 14.00472) runs to the last limit.
        {{Cell(0, 0, 900)}, 0, 699.785, 13.9998},
        {{Cell(0, 0, 699.9)}, 0, 1500.005, 14.0},
    };
    for (const Case &c : cases) {
        double strain = -1;
        EXPECT_NEAR(Brand_Mean_Thermal_Strain((int)c.cells.size(), c.cells.data(), c.aggregate, -1, -1, 9, 9,
                                              &strain),
                    c.theta, 1e-6)
            << c.theta;
        EXPECT_NEAR(strain, c.strain, 5e-4) << c.theta;
    }
    double strain = -1;
    EXPECT_EQ(Brand_Mean_Thermal_Strain(0, nullptr, 0, -1, -1, 9, 9, &strain), 0.0);
    EXPECT_EQ(strain, 0.0);
    Temperature_Cell outside = Cell(0, 0, 500, 0);
    EXPECT_EQ(Brand_Mean_Thermal_Strain(1, &outside, 0, -1, -1, 9, 9, &strain), 0.0);
    EXPECT_EQ(Brand_Thermal_Strain_Concrete(700, 0), 0.014);
    EXPECT_EQ(Brand_Thermal_Strain_Concrete(19.9, 1), 0.0);
    EXPECT_NEAR(Brand_Thermal_Strain_Concrete(520, 2), 0.004, 1e-15);
}

TEST_F(Brand_Points, CellFilterLeavesTheEdgeZoneOut)
{
    Temperature_Cell cells[2] = {Cell(0, 0, 100), Cell(1, 0, 500, 2)};
    double strain = 0;
    double both = Brand_Mean_Thermal_Strain(2, cells, 0, -1, -1, 9, 9, &strain);
    EXPECT_GT(both, 200);
    Brand_Set_Cell_Filter(1);
    EXPECT_EQ(FIRE_CELL_FILTER, 1);
    EXPECT_NEAR(Brand_Mean_Thermal_Strain(2, cells, 0, -1, -1, 9, 9, &strain), 100.005, 1e-6);
    Brand_Clear_Cell_Filter();
    EXPECT_EQ(Brand_Mean_Thermal_Strain(2, cells, 0, -1, -1, 9, 9, &strain), both);
    {
        Brand_Cell_Filter_Scope scope(1);
        EXPECT_NEAR(Brand_Mean_Thermal_Strain(2, cells, 0, -1, -1, 9, 9, &strain), 100.005, 1e-6);
    }
    EXPECT_EQ(FIRE_CELL_FILTER, 0); // cleared on the way out
    // The window: only the cell at y = 0 lies in y <= 0.5.
    EXPECT_NEAR(Brand_Mean_Thermal_Strain(2, cells, 0, -1, -1, 0.5, 9, &strain), 100.005, 1e-6);
}

// Window strain: the grid 0..2 x 0..2 with 100 degrees C more per cm of z;
// its middle line z = 1 holds 200 degrees C everywhere.
TEST_F(Brand_Points, WindowStrainOfTheProfileAndItsMiddleLine)
{
    Grid grid(2, 2, [](double, double z) { return 100 + 100 * z; });
    // eps(200) siliceous: -0.18 + 1.8 + 0.184 = 1.804; at 200.005:
    // -0.18 + 1.800045 + 0.1840138 = 1.8040588.
    EXPECT_NEAR(Brand_Window_Thermal_Strain(grid.Count(), grid.Cells(), 0, 0, 1), 1.8040588, 1e-6);
    EXPECT_NEAR(Brand_Window_Thermal_Strain(grid.Count(), grid.Cells(), 180, 0, 1), 1.8040588, 1e-6);
    EXPECT_EQ(Brand_Window_Thermal_Strain(grid.Count(), grid.Cells(), 45, 0, 1), 0.0);
    // The whole profile: the mean of 0.743, 1.804, 3.141 per mille.
    double whole = Brand_Window_Thermal_Strain(grid.Count(), grid.Cells(), 0, 0, 0);
    EXPECT_NEAR(whole, (0.743 + 1.804 + 3.141) / 3, 2e-3);
    EXPECT_EQ(Brand_Window_Thermal_Strain(0, nullptr, 0, 0, 0), 0.0);
}

// The 2 x 2 cm grid (nodes at 0, 1, 2 cm): control areas 0.25 at the
// corners, 0.5 along the faces, 1 inside; A = 4, z_c = 1, I_y = 4/3 (as
// b h^3 / 12). Lightweight concrete, theta = 20 + 100 z: eps = 8e-4 z, so
// N = 8e-4 (2) + 1.6e-3 (1) = 3.2e-3 and the mean 0.8 per mille; S_z =
// 1.6e-3 x 1 x 0.75 = 1.2e-3 (only the top row lies off the centroid
// line), kappa_z = 100 x 1.2e-3 / (4/3) = 0.09 per m, kappa_y = 0.
TEST_F(Brand_Points, StrainResultantsOfAProfileLinearInZ)
{
    Grid grid(2, 2, [](double, double z) { return 20 + 100 * z; });
    double mean = 0, curvature = 0, angle = 0;
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 0, 2, &mean, &curvature, &angle);
    EXPECT_NEAR(mean, 0.8, 1e-12);
    EXPECT_NEAR(curvature, 0.09, 1e-12);
    EXPECT_NEAR(angle, -PI / 2, 1e-12);
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 180, 2, &mean, &curvature, &angle);
    EXPECT_NEAR(angle, PI / 2, 1e-12);
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 90, 2, &mean, &curvature, &angle);
    EXPECT_NEAR(angle, 0.0, 1e-12); // atan2(-kappa_y, kappa_z)
    // Another rotation: the mean strain only.
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 45, 2, &mean, &curvature, &angle);
    EXPECT_NEAR(mean, 0.8, 1e-12);
    EXPECT_EQ(curvature, 0.0);
    EXPECT_EQ(angle, 0.0);
}

TEST_F(Brand_Points, UniformProfileHasNoCurvature)
{
    Grid grid(4, 3, [](double, double) { return 300.0; });
    double mean = 0, curvature = 1, angle = 1;
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 0, 0, &mean, &curvature, &angle);
    EXPECT_NEAR(mean, 3.141, 1e-9); // -0.18 + 2.7 + 0.621
    EXPECT_EQ(curvature, 0.0);
    EXPECT_EQ(angle, 0.0);
    // The filter leaves an edge-zone cell out; a uniform field stays so.
    grid.Cells()[0].state = 2;
    grid.Cells()[0].temperature = 1000;
    Brand_Set_Cell_Filter(1);
    Brand_Thermal_Strain_Resultants(grid.Count(), grid.Cells(), 0, 0, &mean, &curvature, &angle);
    EXPECT_NEAR(mean, 3.141, 1e-9);
    EXPECT_EQ(curvature, 0.0);
}

// theta = 10 y + 100 z on the grid 0..2 x 0..2 is reproduced exactly inside;
// beyond the last cell the profile is mirrored.
TEST_F(Brand_Points, TemperatureAtAPoint)
{
    Grid grid(2, 2, [](double y, double z) { return 10 * y + 100 * z; });
    const int n = grid.Count();
    const Temperature_Cell *c = grid.Cells();
    struct Case {
        double y, z, theta;
    } cases[] = {
        {0.5, 1.5, 155},  {1.25, 0.75, 87.5}, {2.0, 2.0, 220}, // inside and at the last cell
        {2.5, 1.0, 115},  {1.0, 2.5, 160},                     // mirrored to 1.5 and 1.5
        {0.0, 0.0, 0},    {-0.1, 1.0, 0},     {1.0, -0.1, 0},  // the first cell, before it
    };
    for (const Case &k : cases)
        EXPECT_NEAR(Brand_Temperature_At(k.y, k.z, n, c), k.theta, 1e-9) << k.y << " " << k.z;
    EXPECT_EQ(Brand_Temperature_At(1, 1, 0, nullptr), 0.0);
    // The first cell answers its own temperature without interpolation.
    grid.Cells()[0].temperature = 33;
    EXPECT_EQ(Brand_Temperature_At(0, 0, n, c), 33);
    // A point at the first column of a row: its upper corner has no left
    // neighbour and stands for itself, giving its own temperature.
    EXPECT_NEAR(Brand_Temperature_At(0.0, 1.5, n, c), 150, 1e-9);
    // An outside cell is replaced by its first inside neighbour (left).
    grid.Cells()[4].state = 0; // (1, 1)
    EXPECT_NEAR(Brand_Temperature_At(1.0, 1.0, n, c), 100, 1e-9);
    // A missing left corner stands for itself at any y: (1, 2) gives 210
    // for the upper edge, (1, 1) .. (0, 1) 105 for the lower, 157.5 between.
    grid.Cells()[4].state = 1;
    grid.Cells()[6].state = 0; // (0, 2)
    EXPECT_NEAR(Brand_Temperature_At(0.5, 1.5, n, c), 157.5, 1e-9);
}

// W = 30, D = 60, the point 5 cm left of the axis and 10 cm below the top
// (frame mode 0) or above mid-height (mode 1).
TEST_F(Brand_Points, RotationIntoTheHeatFrame)
{
    struct Case {
        int rotation, mode;
        double y, z;
    } cases[] = {
        {0, 0, 10, 50},   {0, 1, 10, 20},   {90, 0, 50, 20},  {90, 1, 20, 20},
        {180, 0, 20, 10}, {180, 1, 20, 40}, {270, 0, 10, 10}, {270, 1, 40, 10},
        {45, 0, 5, 10},   {45, 1, 5, 10},
    };
    for (const Case &c : cases) {
        double y = 5, z = 10;
        EXPECT_EQ(Brand_Rotate_Point(&y, &z, c.rotation, c.mode, 30, 60), c.rotation);
        EXPECT_EQ(y, c.y) << c.rotation << " " << c.mode;
        EXPECT_EQ(z, c.z) << c.rotation << " " << c.mode;
    }
}

TEST_F(Brand_Points, CompressivePreStrain)
{
    EXPECT_DOUBLE_EQ(Scale_To_Compression_Strain(1.5), -0.003);
    EXPECT_EQ(Scale_To_Compression_Strain(0.0), 0.0);
    EXPECT_EQ(Scale_To_Compression_Strain(-2.0, 7.0), 0.0);
}

namespace {

// A 2 x 2 cm concrete square (y 0 .. 0.02 m, z 0 .. 0.02 m), a steel point
// group with one bar at (0.005, 0.005) m, a concrete point group (not a
// bar), and a steel line group of two lines sharing their middle node.
struct Bar_Section {
    Ziruri_Section *s;
    Ziruri_Node *shared;
    Bar_Section()
    {
        using namespace ziruri_test;
        s = Ziruri_New_Section(0, 0);
        Ziruri_Law *concrete = Add_Concrete_Law(s);
        Ziruri_Law *steel = Add_Steel_Law(s);
        const double square[4][2] = {{0, 0}, {0.02, 0}, {0.02, 0.02}, {0, 0.02}};
        Add_Polygon(s, concrete, square, 4);
        Ziruri_Group *bars = Ziruri_New_Point_Group(0, steel);
        Ziruri_Add_Point(bars, Add_Node(s, 0.005, 0.005), 1e-4);
        EXPECT_EQ(Ziruri_Add_Group(s, bars), 1);
        Ziruri_Group *plain = Ziruri_New_Point_Group(0, concrete);
        Ziruri_Add_Point(plain, Add_Node(s, 0.01, 0.01), 1e-4);
        EXPECT_EQ(Ziruri_Add_Group(s, plain), 1);
        Ziruri_Group *lines = Ziruri_New_Line_Group(0, steel);
        Ziruri_Node *a = Add_Node(s, 0.0, 0.015), *c = Add_Node(s, 0.02, 0.015);
        shared = Add_Node(s, 0.01, 0.015);
        Ziruri_Edge *e1 = Ziruri_New_Edge(0, a, shared, 0.0), *e2 = Ziruri_New_Edge(0, shared, c, 0.0);
        Ziruri_Add_Edge(s, e1);
        Ziruri_Add_Edge(s, e2);
        Ziruri_Add_Line(lines, e1, 0.001);
        Ziruri_Add_Line(lines, e2, 0.001);
        EXPECT_EQ(Ziruri_Add_Group(s, lines), 1);
    }
    ~Bar_Section() { Ziruri_Free_Section(s); }
};

} // namespace

// Section frame W = D = 2 cm, mode 0, rotation 0: (y, z) -> (1 - y, 2 - z);
// theta = 10 y + 100 z in the heat frame.
TEST_F(Brand_Points, BarTemperaturesOfAGeneralSection)
{
    ziruri_test::Reset_Engine();
    Grid grid(2, 2, [](double y, double z) { return 10 * y + 100 * z; });
    Bar_Section b;
    double values[4] = {-1, -1, -1, -1};
    Brand_Ziruri_Point_Temperatures(2, 2, b.s, grid.Count(), grid.Cells(), 0, 0, 4, values);
    // Bar (0.5, 0.5) cm -> (0.5, 1.5): 155. Line middles (0.5, 1.5) and
    // (1.5, 1.5) cm -> (0.5, 0.5): 55 and (-0.5, 0.5): before the grid, 0.
    EXPECT_NEAR(values[0], 155, 1e-9);
    EXPECT_NEAR(values[1], 55, 1e-9);
    EXPECT_EQ(values[2], 0.0);
    EXPECT_EQ(values[3], -1.0); // three bars only
    double one[2] = {-1, -1};
    Brand_Ziruri_Point_Temperatures(2, 2, b.s, grid.Count(), grid.Cells(), 0, 0, 1, one);
    EXPECT_EQ(one[1], -1.0); // the count given is the count written
}

TEST_F(Brand_Points, ShiftMovesEveryNodeOnce)
{
    ziruri_test::Reset_Engine();
    Bar_Section b;
    Brand_Shift_Ziruri(b.s, 1.0, -2.0);
    EXPECT_NEAR(b.shared->y, 0.02, 1e-15); // shared by two lines, moved once
    EXPECT_NEAR(b.shared->z, -0.005, 1e-15);
    const Ziruri_Group *outline = Ziruri_Get_Group(b.s, 0);
    EXPECT_NEAR(Ziruri_Get_Boundary_Edge(outline, 1)->anf->y, 0.03, 1e-15);
    EXPECT_NEAR(Ziruri_Get_Point(Ziruri_Get_Group(b.s, 1), 0)->node->z, -0.015, 1e-15);
    EXPECT_EQ(Brand_Shift_Ziruri(nullptr, 1, 1), 0);
}
