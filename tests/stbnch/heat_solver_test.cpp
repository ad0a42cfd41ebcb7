// heat_solver_test.cpp - the transient temperature field of a section: a
// slab against an independent one-dimensional solution and the profiles of
// EN 1992-1-2 Annex A, symmetry, rings, the uniform field of a negative
// duration, refused inputs and meshes, and the cancel question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/position_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/message.h"
#include "platform/log.h"
#include "stbnch/heat_model.h"
#include "stbnch/heat_solver.h"
#include "tests/stbnch/heat_reference_slab.h"

namespace {

class HeatSolver : public ::testing::Test {
  protected:
    void SetUp() override
    {
        REFRESH_MODE = 0;
        Platform_Clear_Events();
        Platform_Clear_Answers();
        Platform_Log_Clear();
        model = Heat_Model{};
        Heat_Init_Model(&model);
        model.aggregate = 0;
        model.upper_conductivity = 0;
        model.earlier_rules = 0;
    }
    void TearDown() override
    {
        Heat_Free_Grid(&model.grid);
        Platform_Clear_Events();
        Platform_Clear_Answers();
    }
    void Rectangle(double b, double h, int div_y, int div_z, int faces, double duration)
    {
        model.shape = 0;
        model.dim[0] = b;
        model.dim[1] = h;
        model.divisions_y = div_y;
        model.divisions_z = div_z;
        model.exposed_faces = faces;
        model.duration = duration;
    }
    const Temperature_Cell *At(double y, double z)
    {
        for (int k = 0; k < model.grid.count; ++k)
            if (model.grid.cells[k].y == y && model.grid.cells[k].z == z)
                return &model.grid.cells[k];
        return nullptr;
    }
    int Columns()
    {
        return (int)std::lround(model.grid.cells[model.grid.count - 1].y / model.grid.spacing_y) +
               1;
    }
    bool Logged(const std::string &start)
    {
        for (const std::string &line : Platform_Log_Lines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }
    Heat_Model model;
};

} // namespace

// A 200 mm slab under the standard fire on one face for 90 min (siliceous,
// u = 1.5 %, lower conductivity): the temperature at 30 mm depth within 2 %
// of the one-dimensional solution above on a four times finer mesh, and
// within the band of the R 90 profile of EN 1992-1-2, Figure A.2.
TEST_F(HeatSolver, SlabAgainstOneDimensionalSolution)
{
    Rectangle(20, 1.5, 40, 3, 1, 90);
    model.conductivity_mode = 1;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    EXPECT_EQ(model.grid.state, 3);
    EXPECT_EQ(model.grid.spacing_y, 0.5);
    const Temperature_Cell *c = At(3.0, 0.0);
    ASSERT_NE(c, nullptr);
    double reference = Reference_Slab(0.2, 160, 90 * 60, 0.03);
    EXPECT_NEAR(c->temperature, reference, 0.02 * reference) << "reference " << reference;
    RecordProperty("temperature_30mm", std::to_string(c->temperature));
    RecordProperty("reference_30mm", std::to_string(reference));
    // Figure A.2 reads about 500 degrees C at 30 mm for R 90.
    EXPECT_GT(c->temperature, 430);
    EXPECT_LT(c->temperature, 570);
    // Hotter towards the fire, the unexposed face barely warm.
    EXPECT_GT(At(1.0, 0.0)->temperature, c->temperature);
    EXPECT_LT(At(20.0, 0.0)->temperature, 100);
    EXPECT_FALSE(Logged("notice:") && !Logged("notice-end:"));
    EXPECT_EQ(Platform_Notice_Shown(), 0);
}

// Exposed left and right only: computed on three rows and copied upwards;
// the columns mirror each other and every row equals the strip.
TEST_F(HeatSolver, SidesOnlyIsOneStripMirrored)
{
    Rectangle(30, 20, 30, 10, 1 | 2, 60);
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    int columns = Columns();
    ASSERT_EQ(columns, 31);
    int rows = model.grid.count / columns;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const Temperature_Cell &cell = model.grid.cells[r * columns + c];
            const Temperature_Cell &mirror = model.grid.cells[r * columns + columns - 1 - c];
            const Temperature_Cell &strip = model.grid.cells[c];
            EXPECT_NEAR(cell.temperature, mirror.temperature, 1e-9 * cell.temperature)
                << r << " " << c;
            EXPECT_NEAR(cell.temperature, strip.temperature, 1e-9 * cell.temperature)
                << r << " " << c;
            EXPECT_EQ(cell.state, 1);
        }
    }
    // The top row carries the top face marks, the rows below none.
    EXPECT_EQ(model.grid.cells[(rows - 1) * columns + 5].flags, 4);
    EXPECT_EQ(model.grid.cells[(rows - 2) * columns + 5].flags, 0);
    EXPECT_EQ(model.grid.cells[(rows - 1) * columns].flags, 1 | 4 | 0x10);
    EXPECT_GT(model.grid.cells[0].temperature, 600);
}

// Exposed on three faces (left, right, bottom): a full grid whose columns
// mirror each other.
TEST_F(HeatSolver, ThreeFacesMirrorEqualColumns)
{
    Rectangle(20, 30, 16, 24, 1 | 2 | 8, 30);
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    int columns = Columns();
    for (int k = 0; k < model.grid.count; ++k) {
        int r = k / columns, c = k % columns;
        double a = model.grid.cells[k].temperature;
        double b = model.grid.cells[r * columns + columns - 1 - c].temperature;
        ASSERT_NEAR(a, b, 1e-9 * a) << r << " " << c;
    }
    // The bottom corner is the hottest node; the top middle, 10 cm from both
    // heated sides, stays cool.
    double hottest = 0;
    for (int k = 0; k < model.grid.count; ++k)
        hottest = std::max(hottest, model.grid.cells[k].temperature);
    EXPECT_EQ(model.grid.cells[0].temperature, hottest);
    EXPECT_LT(model.grid.cells[model.grid.count - 1 - columns / 2].temperature, 50);
}

TEST_F(HeatSolver, RingInsideStaysCool)
{
    // A ring with a wall of 15 cm, heated outside for 30 min.
    model.shape = 1;
    model.dim[0] = 60;
    model.dim[1] = 30;
    model.divisions_y = 60;
    model.divisions_z = 1;
    model.exposed_faces = 15;
    model.duration = 30;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    int inside = 0, outside = 0;
    for (int k = 0; k < model.grid.count; ++k) {
        const Temperature_Cell &c = model.grid.cells[k];
        double r = std::hypot(c.y - 30, c.z - 30);
        if (c.flags & 0x40) {
            ++inside;
            EXPECT_LT(c.temperature, 22) << c.y << " " << c.z;
            EXPECT_LT(r, 22.5);
        } else if (c.state && r > 29) {
            ++outside;
            EXPECT_GT(c.temperature, 500);
        }
        if (!c.state) {
            EXPECT_EQ(c.temperature, 20);
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(outside, 20);
    // A solid circle has no inner surface.
    Heat_Free_Grid(&model.grid);
    model.dim[1] = 0;
    model.duration = 1;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    for (int k = 0; k < model.grid.count; ++k)
        EXPECT_FALSE(model.grid.cells[k].flags & 0x40);
}

TEST_F(HeatSolver, NegativeAndZeroDuration)
{
    Rectangle(20, 20, 10, 10, 15, -0.001);
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    EXPECT_EQ(model.grid.time_step, 1.0);
    EXPECT_EQ(model.grid.count, 121);
    for (int k = 0; k < model.grid.count; ++k)
        EXPECT_EQ(model.grid.cells[k].temperature, 20.0);
    // A duration of 0 still computes one step, made stable (dy = 0.5 cm).
    model.divisions_y = model.divisions_z = 40;
    model.duration = 0;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    EXPECT_LT(model.grid.time_step, 1.0);
    EXPECT_GT(model.grid.cells[0].temperature, 20.0);
}

// T- and I-sections with flanges thinner than a grid row: every node keeps a
// real temperature (never the mark -1), the field is symmetric, nodes
// outside the section keep the initial temperature.
TEST_F(HeatSolver, ThinFlangesKeepRealTemperatures)
{
    struct {
        int shape;
        double dim[6];
        int faces;
    } cases[] = {
        {2, {12, 30, 60, 1.0, 0, 0}, 1 | 2 | 8},
        {2, {12, 30, 60, 1.0, 0, 0}, 15},
        {3, {10, 30, 40, 1.0, 30, 1.5}, 15},
        {3, {10, 30, 40, 1.0, 30, 1.5}, 1 | 2 | 8},
    };
    for (const auto &c : cases) {
        Heat_Free_Grid(&model.grid);
        model.shape = c.shape;
        std::copy(c.dim, c.dim + 6, model.dim);
        model.divisions_y = 20;
        model.divisions_z = 16;
        model.exposed_faces = c.faces;
        model.duration = 30;
        ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1) << c.shape << " " << c.faces;
        int columns = Columns();
        for (int k = 0; k < model.grid.count; ++k) {
            const Temperature_Cell &cell = model.grid.cells[k];
            EXPECT_GE(cell.temperature, 20.0) << k;
            EXPECT_LT(cell.temperature, 900.0) << k;
            if (!cell.state) {
                EXPECT_EQ(cell.temperature, 20.0);
            }
            int r = k / columns, col = k % columns;
            double mirror = model.grid.cells[r * columns + columns - 1 - col].temperature;
            EXPECT_NEAR(cell.temperature, mirror, 1e-9 * mirror) << c.shape << " " << k;
        }
    }
}

TEST_F(HeatSolver, CloseWidthsAreWidenedAndWrittenBack)
{
    model.shape = 2;
    double dims[6] = {20, 20, 20.5, 10, 0, 0};
    std::copy(dims, dims + 6, model.dim);
    model.divisions_y = 10;
    model.divisions_z = 10;
    model.exposed_faces = 8;
    model.duration = 1;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    // dy = 20.5 / 10: the upper width lies within (20 - dy/2, 20 + dy).
    EXPECT_NEAR(model.dim[2], 20 + 2 * 2.05, 1e-12);
    EXPECT_NEAR(model.grid.spacing_y, model.dim[2] / 10, 1e-12);
    // Three parts with a side exposed: all faces count, the unexposed ones
    // are adiabatic.
    Heat_Free_Grid(&model.grid);
    model.shape = 3;
    double i_dims[6] = {10, 20, 30, 5, 30, 5};
    std::copy(i_dims, i_dims + 6, model.dim);
    model.exposed_faces = 1 | 2 | 8;
    ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
    EXPECT_EQ(model.exposed_faces, 15);
    const Temperature_Cell &top_middle = model.grid.cells[model.grid.count - 6];
    EXPECT_TRUE(top_middle.flags & 0x80);
}

TEST_F(HeatSolver, RefusedInputsTakeNoStorage)
{
    struct {
        const char *what;
        void (*change)(Heat_Model *);
    } cases[] = {
        {"moisture", [](Heat_Model *m) { m->moisture = 3.5; }},
        {"emissivity 0", [](Heat_Model *m) { m->emissivity = 0; }},
        {"emissivity", [](Heat_Model *m) { m->emissivity = 1.2; }},
        {"convection", [](Heat_Model *m) { m->convection = 250; }},
        {"conductivity factor", [](Heat_Model *m) { m->conductivity_factor = 1.5; }},
        {"aggregate", [](Heat_Model *m) { m->aggregate = 3; }},
        {"density", [](Heat_Model *m) { m->density = 0; }},
        {"duration", [](Heat_Model *m) { m->duration = 400; }},
        {"dimension", [](Heat_Model *m) { m->dim[1] = 0.005; }},
        {"not finite", [](Heat_Model *m) { m->dim[0] = std::nan(""); }},
        {"shape", [](Heat_Model *m) { m->shape = 4; }},
        {"divisions", [](Heat_Model *m) { m->divisions_y = -3; }},
        {"above the node cap", [](Heat_Model *m) { m->divisions_y = m->divisions_z = 2000; }},
        {"far above the node cap",
         [](Heat_Model *m) {
             m->dim[0] = m->dim[1] = 1e6;
             m->divisions_y = m->divisions_z = 1000000;
         }},
        {"run too long",
         [](Heat_Model *m) {
             m->divisions_y = m->divisions_z = 990;
             m->duration = 360;
         }},
        {"ring inner >= outer",
         [](Heat_Model *m) {
             m->shape = 1;
             m->dim[1] = 30;
         }},
    };
    for (const auto &c : cases) {
        SetUp();
        Rectangle(30, 30, 10, 10, 15, 30);
        c.change(&model);
        EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 0) << c.what;
        EXPECT_EQ(model.grid.cells, nullptr) << c.what;
        EXPECT_EQ(model.grid.state, 0) << c.what;
        EXPECT_TRUE(Logged("message: Temperaturermittlung nicht m")) << c.what;
        EXPECT_FALSE(Logged("notice:")) << c.what; // refused before anything was set up
    }
    // A division count of 0 fails at once, quietly.
    SetUp();
    Rectangle(30, 30, 0, 10, 15, 30);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 0);
    EXPECT_TRUE(Platform_Log_Lines().empty());
}

// An extreme aspect ratio: the halving of the spacing ends, and the grid it
// would need is refused.
TEST_F(HeatSolver, HalvingEndsForEveryInput)
{
    Rectangle(0.02, 1e6, 1, 1, 8, 30);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 0);
    Rectangle(0.02, 1e300, 1, 1, 8, 30);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 0);
    Rectangle(1e300, 0.02, 1, 1, 1, 30);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 0);
    EXPECT_EQ(model.grid.cells, nullptr);
}

TEST_F(HeatSolver, EscapeAsksAndYesCancels)
{
    Rectangle(20, 20, 10, 10, 15, 5);
    Platform_Push_Key(27);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), 1); // headless: answered no
    EXPECT_TRUE(Logged("question: Soll die Temperaturermittlung abgebrochen werden?"));
    Heat_Free_Grid(&model.grid);
    Platform_Push_Key(27);
    Platform_Push_Answer(1);
    EXPECT_EQ(Heat_Solve_Temperature_Field(&model), -1);
    EXPECT_EQ(model.grid.cells, nullptr);
    EXPECT_EQ(model.grid.state, 0);
    EXPECT_EQ(Platform_Notice_Shown(), 0);
}

TEST(HeatModel, DefaultsAndRelease)
{
    Heat_Model m{};
    m.aggregate = 1;
    m.dim[5] = 7;
    m.grid.cells = (Temperature_Cell *)std::calloc(3, sizeof(Temperature_Cell));
    m.grid.count = 3;
    m.grid.rotation = 90;
    Heat_Init_Model(&m);
    EXPECT_EQ(m.moisture, 1.5);
    EXPECT_EQ(m.duration, 30);
    EXPECT_EQ(m.initial_temperature, 20);
    EXPECT_EQ(m.density, 2300);
    EXPECT_EQ(m.emissivity, 0.7);
    EXPECT_EQ(m.dim[5], 0);
    EXPECT_EQ(m.aggregate, 1); // left as it was
    EXPECT_EQ(m.grid.cells, nullptr);
    EXPECT_EQ(m.grid.count, 0);
    EXPECT_EQ(m.grid.rotation, 0);
}
