// brand_fire_check_test.cpp - the fire check: the heat frame of every
// exposure of a rectangle and of the other shapes, the grid divisions, the
// zone method (EN 1992-1-2, B.2) and the isotherm method (B.1) on profiles
// laid out by hand, the edge-zone marks and the reference temperature, and
// the check through the temperature-field solver against an independent
// one-dimensional solution, with the stored profile taken the second time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/message.h"
#include "platform/log.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_fire_check.h"
#include "stbnch/brand_heat_frame.h"
#include "stbnch/brand_points.h"
#include "tests/stbnch/heat_grid_fixture.h"
#include "tests/support/fire_rectangle.h"
#include "tests/stbnch/heat_reference_slab.h"

namespace {

enum { L = FIRE_FACE_LEFT, R = FIRE_FACE_RIGHT, T = FIRE_FACE_TOP, B = FIRE_FACE_BOTTOM };

// The input of a fire check of a rectangle b x h exposed on faces: three
// zones at the highest accuracy.
Fire_Record Rectangle(double b, double h, int faces)
{
    return Fire_Rectangle(b, h, faces, 3, 2);
}

// Lines of the log that start with text.
int Logged(const std::string &text)
{
    int n = 0;
    for (const std::string &line : Platform_Log_Lines())
        n += line.rfind(text, 0) == 0;
    return n;
}

// Runs of the temperature-field solver, each of which shows the busy box.
int Solver_Runs()
{
    int n = 0;
    for (const std::string &line : Platform_Log_Lines())
        n += line.rfind("notice:", 0) == 0 && line.find("Geduld") != std::string::npos;
    return n;
}

class Fire_Check : public ::testing::Test {
  protected:
    Fire_Record record{};
    void SetUp() override
    {
        REFRESH_MODE = 0;
        Dru_Brand_Clear_Profile_Store();
        Brand_Clear_Cell_Filter();
        Platform_Clear_Events();
        Platform_Clear_Answers();
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        Brand_Init_Fire_Record(&record);
        Dru_Brand_Clear_Profile_Store();
        Platform_Clear_Events();
        Platform_Clear_Answers();
    }
    // An empty store and the record of the 30 x 10 cm rectangle of the hand
    // profiles below, exposed on the left.
    void Start_Hand_Case()
    {
        Dru_Brand_Clear_Profile_Store();
        Brand_Init_Fire_Record(&record);
        record = Rectangle(30, 10, L);
    }
};

} // namespace

// Every exposure of a rectangle b x h (EN 1992-1-2, Annex B placed in the
// solver's frame): rotation, heat rectangle B x H, faces there, zone width
// w, point M and row factor f; the pairs take their first row on the tie.
TEST_F(Fire_Check, HeatFrameOfEveryRectangleExposure)
{
    struct Case {
        int faces;
        double b, h;
        int rotation;
        double B_, H_;
        int heat_faces;
        double w, m_y, m_z;
        int f;
    } cases[] = {
        {0, 30, 60, 0, 30, 60, 0, 30, 30, 30, 1},
        {L, 30, 60, 0, 30, 60, L, 30, 30, 30, 1},
        {R, 30, 60, 180, 30, 60, L, 30, 30, 30, 1},
        {T, 30, 60, 270, 60, 30, L, 60, 60, 15, 1},
        {B, 30, 60, 90, 60, 30, L, 60, 60, 15, 1},
        {L | R, 30, 60, 0, 30, 60, L | R, 15, 15, 30, 1},
        {T | B, 30, 60, 90, 60, 30, L | R, 30, 30, 15, 1},
        {L | T, 30, 60, 270, 60, 30, L | B, 60, 60, 30, 2},
        {L | T, 60, 30, 0, 60, 30, L | T, 60, 60, 0, 2},
        {L | B, 30, 60, 90, 60, 30, L | T, 60, 60, 0, 2},
        {L | B, 60, 30, 0, 60, 30, L | B, 60, 60, 30, 2},
        {R | T, 30, 30, 270, 30, 30, L | T, 30, 30, 0, 2}, // b = h takes b <= h
        {R | T, 60, 30, 180, 60, 30, L | B, 60, 60, 30, 2},
        {R | B, 30, 60, 90, 60, 30, L | B, 60, 60, 30, 2},
        {R | B, 60, 30, 180, 60, 30, L | T, 60, 60, 0, 2},
        {L | R | T, 40, 20, 180, 40, 20, L | R | B, 20, 20, 20, 2}, // b/2 = h
        {L | R | T, 60, 20, 270, 20, 60, L | T | B, 20, 20, 30, 2},
        {L | R | B, 30, 60, 0, 30, 60, L | R | B, 15, 15, 60, 2},
        {L | R | B, 60, 20, 90, 20, 60, L | T | B, 20, 20, 30, 2},
        {L | T | B, 30, 60, 270, 60, 30, L | R | B, 30, 30, 30, 2}, // h/2 = b
        {L | T | B, 20, 60, 0, 20, 60, L | T | B, 20, 20, 30, 2},
        {R | T | B, 30, 40, 90, 40, 30, L | R | B, 20, 20, 30, 2},
        {R | T | B, 20, 60, 180, 20, 60, L | T | B, 20, 20, 30, 2},
        {L | R | T | B, 30, 30, 0, 30, 30, L | R | T | B, 15, 15, 15, 2},
        {L | R | T | B, 60, 30, 90, 30, 60, L | R | T | B, 15, 15, 30, 2},
    };
    for (const Case &c : cases) {
        Fire_Record r = Rectangle(c.b, c.h, c.faces);
        Brand_Heat_Frame f;
        ASSERT_EQ(Brand_Heat_Frame_Of(&r, &f), 1);
        SCOPED_TRACE(::testing::Message() << "faces " << c.faces << ", " << c.b << " x " << c.h);
        EXPECT_EQ(f.shape, 0);
        EXPECT_EQ(f.rotation, c.rotation);
        EXPECT_EQ(f.part[0], c.B_);
        EXPECT_EQ(f.part[1], c.H_);
        EXPECT_EQ(f.faces, c.heat_faces);
        EXPECT_EQ(f.w, c.w);
        EXPECT_EQ(f.m_y, c.m_y);
        EXPECT_EQ(f.m_z, c.m_z);
        EXPECT_EQ(f.z_row, c.H_ / 2);
        EXPECT_EQ(f.row_factor, c.f);
        EXPECT_EQ(f.d_max, c.B_ / 2);
    }
}

TEST_F(Fire_Check, HeatFrameOfTAndISectionsAndCircles)
{
    // A T-section whose flange is as wide as its web is a rectangle b_w x h
    // with its sides exposed, and its kind reads 0 afterwards.
    for (double b_f : {30.0005, 29.9995}) {
        Fire_Record r{};
        r.kind = FIRE_T_SECTION;
        r.exposed_faces = B;
        r.dim[0] = 30, r.dim[1] = 60, r.dim[2] = b_f, r.dim[3] = 15;
        Brand_Heat_Frame f;
        ASSERT_EQ(Brand_Heat_Frame_Of(&r, &f), 1);
        EXPECT_EQ(r.kind, FIRE_RECTANGLE);
        EXPECT_EQ(f.shape, 0);
        EXPECT_EQ(f.part[0], 30);
        EXPECT_EQ(f.part[1], 60);
        EXPECT_EQ(f.faces, L | R | B);
        EXPECT_EQ(f.m_y, 15);
        EXPECT_EQ(f.m_z, 60);
    }
    struct Case {
        int kind, faces;
        double dim[6];
        int result, shape, rotation, heat_faces;
        double w, m_y, m_z, d_max;
    } cases[] = {
        // T: web 30 x 45 below a flange 100 x 15, M 0.8 h_f below the top.
        {FIRE_T_SECTION, T | B, {30, 60, 100, 15}, 1, 2, 0, L | R | T | B, 15, 50, 48, 50},
        {FIRE_T_SECTION, L | B, {30, 60, 100, 15}, 1, 2, 0, L | R | B, 15, 50, 48, 50},
        {FIRE_T_SECTION, T, {30, 60, 100, 15}, 1, 2, 0, T, 15, 50, 48, 50},
        {FIRE_T_SECTION, L | R, {30, 60, 100, 15}, 0, 0, 0, 0, 0, 0, 0, 0},
        // Flange narrower than the web: turned upside down.
        {FIRE_T_SECTION, B, {40, 60, 20, 10}, 1, 2, 180, T, 10, 20, 20, 20},
        {FIRE_T_SECTION, T, {40, 60, 20, 10}, 1, 2, 180, L | R | B, 10, 20, 20, 20},
        // I: web 20, top flange 60 x 10, bottom flange 40 x 15, h 80.
        {FIRE_I_SECTION, L | T | B, {20, 80, 60, 10, 40, 15}, 1, 3, 0, L | R | T | B, 10, 30, 42.5, 30},
        {FIRE_I_SECTION, R | T, {20, 80, 60, 10, 40, 15}, 1, 3, 0, L | R | T, 10, 30, 0, 30},
        {FIRE_I_SECTION, L | B, {20, 80, 60, 10, 40, 15}, 1, 3, 0, L | R | B, 10, 30, 80, 30},
        {FIRE_I_SECTION, L, {20, 80, 60, 10, 40, 15}, 1, 3, 0, L | R, 10, 30, 42.5, 30},
        {FIRE_I_SECTION, T | B, {20, 80, 60, 10, 40, 15}, 1, 3, 0, B, 10, 30, 15, 30},
        {FIRE_I_SECTION, T, {20, 80, 60, 10, 40, 15}, 1, 3, 0, T, 10, 30, 70, 30},
        {FIRE_I_SECTION, 0, {20, 80, 60, 10, 40, 15}, 0, 0, 0, 0, 0, 0, 0, 0},
        // A ring r_i 10, r_o 25: M on the inner surface, mid-height.
        {FIRE_CIRCLE, B, {10, 25}, 1, 1, 0, L | R | T | B, 15, 15, 25, 25},
        {FIRE_CIRCLE, 0, {0, 25}, 1, 1, 0, 0, 25, 25, 25, 25},
    };
    for (const Case &c : cases) {
        Fire_Record r{};
        r.kind = c.kind;
        r.exposed_faces = c.faces;
        for (int i = 0; i < 6; ++i)
            r.dim[i] = c.dim[i];
        Brand_Heat_Frame f;
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", faces " << c.faces);
        ASSERT_EQ(Brand_Heat_Frame_Of(&r, &f), c.result);
        if (!c.result)
            continue;
        EXPECT_EQ(f.shape, c.shape);
        EXPECT_EQ(f.rotation, c.rotation);
        EXPECT_EQ(f.faces, c.heat_faces);
        EXPECT_EQ(f.w, c.w);
        EXPECT_EQ(f.m_y, c.m_y);
        EXPECT_DOUBLE_EQ(f.m_z, c.m_z);
        EXPECT_DOUBLE_EQ(f.z_row, c.m_z); // the zones run through M
        EXPECT_EQ(f.d_max, c.d_max);
    }
    // A T-section exposed only on its sides gives no result.
    record = Fire_Record{};
    record.kind = FIRE_T_SECTION;
    record.exposed_faces = L | R;
    record.dim[0] = 30, record.dim[1] = 60, record.dim[2] = 100, record.dim[3] = 15;
    record.zone_count = 1;
    EXPECT_EQ(Brand_Fire_Check(&record), 0);
    EXPECT_EQ(record.zone_count, 3);
    EXPECT_EQ(Solver_Runs(), 0);
}

namespace {

// A profile laid out by hand on the rectangle 30 x 10 cm exposed on the
// left (heat frame = section frame, M = (30, 5), w = 30): columns 5 cm apart
// with the temperatures row[0 .. 6] at y = 0, 5, .., 30 on every row,
// stored under the record's key, so that the check finds it and does not
// start the solver.
void Store_Hand_Profile(Fire_Record *r, const double (&row)[7])
{
    static const double *columns;
    columns = row;
    Rectangle_Grid grid(30, 10, 6, 2, [](double y, double) { return columns[std::lround(y / 5)]; });
    Fire_Record key = *r;
    key.grid = Temperature_Grid{3, grid.Count(), grid.Cells(), 5.0, 5.0, 1.0, 0};
    ASSERT_EQ(Dru_Brand_Store_Profile(&key), 1);
}

} // namespace

// Zones of 10 cm at 700, 400 and 200 degrees C (siliceous, Table 3.1):
// k = 0.30, 0.75, 0.95; k_c,m = (1 - 0.2 / 3) 2.0 / 3 = 0.62222 (B.11),
// theta_m = 400 + 100 (0.75 - 0.62222) / 0.15 = 485.185; theta_M = 150,
// k_M = 0.975; r = 0.63818: a_z = 0.36182 w = 10.8547 for a beam (B.12),
// (1 - r^1.3) w = 0.44227 w = 13.2681 for a column (B.13).
TEST_F(Fire_Check, ZoneMethodOnAHandProfile)
{
    const double zones[7] = {800, 700, 600, 400, 200, 250, 150};
    struct Case {
        const char *what;
        int member_kind, aggregate, table_set;
        double k_mean, theta_mean, k_M, edge_zone;
        double k1, k2, k3;
    } cases[] = {
        {"beam", 0, 0, 0, 0.622222, 485.185, 0.975, 10.8547, 0.30, 0.75, 0.95},
        {"column", 1, 0, 0, 0.622222, 485.185, 0.975, 13.2681, 0.30, 0.75, 0.95},
        // Calcareous: 0.43, 0.85, 0.97; 0.93333 x 0.75 = 0.7 at 500 + 100 x
        // 0.04 / 0.14 = 528.571; k_M 0.985; a_z = (1 - 0.7 / 0.985) 30.
        {"calcareous", 0, 1, 0, 0.7, 528.571, 0.985, 8.6802, 0.43, 0.85, 0.97},
        // The simplified curve (Figure 4.1): 0.32, 0.8, 0.93333; 0.93333 x
        // 0.68444 = 0.638815 at 900 - 625 k = 500.74; k_M = 1450 / 1500.
        {"simplified curve", 0, 0, 2, 0.638815, 500.741, 0.966667, 10.1747, 0.32, 0.8, 0.933333},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Start_Hand_Case();
        record.member_kind = c.member_kind;
        record.aggregate = c.aggregate;
        record.table_set = c.table_set;
        Store_Hand_Profile(&record, zones);
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        EXPECT_EQ(record.grid.count, 21);
        EXPECT_EQ(record.point_m_y, 30);
        EXPECT_EQ(record.point_m_z, 5);
        ASSERT_NE(record.zone_temperatures, nullptr);
        EXPECT_NEAR(record.zone_temperatures[0], 700, 1e-9);
        EXPECT_NEAR(record.zone_temperatures[1], 400, 1e-9);
        EXPECT_NEAR(record.zone_temperatures[2], 200, 1e-9);
        EXPECT_NEAR(record.zone_factors[0], c.k1, 1e-6);
        EXPECT_NEAR(record.zone_factors[1], c.k2, 1e-6);
        EXPECT_NEAR(record.zone_factors[2], c.k3, 1e-6);
        EXPECT_NEAR(record.k_mean, c.k_mean, 1e-6);
        EXPECT_NEAR(record.theta_mean, c.theta_mean, 1e-3);
        EXPECT_NEAR(record.point_m_temperature, 150, 1e-9);
        EXPECT_NEAR(record.point_m_factor, c.k_M, 1e-6);
        EXPECT_NEAR(record.edge_zone, c.edge_zone, 1e-4);
        // Reference choice -1 of the zone method: theta_m with k_c,m.
        EXPECT_EQ(record.reference_temperature, record.theta_mean);
        EXPECT_EQ(record.reference_factor, record.k_mean);
        // The columns up to a_z from the fire lie in the edge zone.
        for (int k = 0; k < record.grid.count; ++k)
            EXPECT_EQ(record.grid.cells[k].state, record.grid.cells[k].y <= c.edge_zone ? 2 : 1) << k;
    }
    EXPECT_EQ(Solver_Runs(), 0);
}

// All zones below 100 degrees C: k_c,m = k_c(20) = 1, theta_m = 20. The
// reference temperature by method and choice with theta_M = 60.
TEST_F(Fire_Check, ReferenceTemperatures)
{
    const double cool[7] = {60, 60, 60, 60, 60, 60, 60};
    struct Case {
        int method, reference_choice, table_set;
        double theta, k;
    } cases[] = {
        {0, -1, 0, 20, 1.0},
        {2, -1, 0, 75, 1.0},   // at least 75 with Table 3.1
        {2, -1, 1, 100, 0.95}, // at least 100 with another set (set 1 at 100)
        {3, -1, 0, 100, 1.0},
        {0, 1, 0, 60, 1.0},    // theta_M
        {1, -1, 0, 60, 1.0},   // isotherm method: theta_M
        // The equivalent temperature of the mean strain of all cells.
        {0, 0, 0, 60.005, 1.0},
        {1, 0, 0, 60.005, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << c.method << ", choice " << c.reference_choice);
        Start_Hand_Case();
        record.method = c.method;
        record.reference_choice = c.reference_choice;
        record.table_set = c.table_set;
        record.critical_temperature = 500;
        Store_Hand_Profile(&record, cool);
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        if (c.method != 1) {
            EXPECT_EQ(record.theta_mean, 20);
            EXPECT_EQ(record.k_mean, 1.0);
        }
        EXPECT_NEAR(record.point_m_temperature, 60, 1e-9);
        EXPECT_NEAR(record.reference_temperature, c.theta, 1e-9);
        EXPECT_NEAR(record.reference_factor, c.k, 1e-9);
    }
    // No zone warmer than 19.999 degrees C: no result.
    const double cold[7] = {15, 15, 15, 15, 15, 15, 15};
    Start_Hand_Case();
    Store_Hand_Profile(&record, cold);
    EXPECT_EQ(Brand_Fire_Check(&record), 0);
    EXPECT_EQ(record.zone_temperatures, nullptr);
    // No storage for the zones: no result, and no zone arrays kept.
    Start_Hand_Case();
    Store_Hand_Profile(&record, cool);
    Mem_Fail_Allocation_After(1); // the copy of the profile, then the zones
    EXPECT_EQ(Brand_Fire_Check(&record), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(record.grid.count, 21);
    EXPECT_EQ(record.zone_temperatures, nullptr);
    EXPECT_EQ(record.zone_factors, nullptr);
    // A method outside 0..3 gives no result, after the profile was taken.
    Brand_Init_Fire_Record(&record);
    record = Rectangle(30, 10, L);
    record.method = 4;
    EXPECT_EQ(Brand_Fire_Check(&record), 0);
    EXPECT_EQ(record.grid.count, 21);
}

// The 500 degrees C isotherm on M's row: 600 at 10 cm, 400 at 15 cm, so
// a_z = 10 + 5 (600 - 500) / (600 - 400) = 12.5 cm; a high-strength class
// multiplies it by k (EN 1992-1-2, 6.4.2.1 (3)). A row hotter than 500
// degrees C as far as M (30 cm from the fire) has no concrete left inside
// the isotherm: a_z = 30 cm, the whole width, not the 0 of an isotherm not
// found.
TEST_F(Fire_Check, IsothermMethodOnAHandProfile)
{
    const double zones[7] = {800, 700, 600, 400, 200, 250, 150};
    for (int hsc : {0, 1}) {
        Start_Hand_Case();
        record.method = 1;
        record.critical_temperature = 500;
        record.hsc_class = hsc;
        record.hsc_section_factor = 1.1;
        Store_Hand_Profile(&record, zones);
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        EXPECT_NEAR(record.edge_zone, hsc ? 13.75 : 12.5, 1e-9);
        EXPECT_NEAR(record.point_m_temperature, 150, 1e-9);
        EXPECT_EQ(record.zone_temperatures, nullptr);
        EXPECT_EQ(record.k_mean, 0.0);
    }
    const double hot[7] = {900, 850, 800, 750, 700, 650, 600};
    Start_Hand_Case();
    record.method = 1;
    record.critical_temperature = 500;
    Store_Hand_Profile(&record, hot);
    ASSERT_EQ(Brand_Fire_Check(&record), 1);
    EXPECT_NEAR(record.edge_zone, 30.0, 1e-9);
}

// A 20 x 40 rectangle exposed on four faces, every node at 1000
// exp(-d / 4) degrees C with d its distance from the nearest face. With 1
// cm between the nodes of one line through M and 2 cm between those of the
// other, both lines have their deepest node hotter than 500 degrees C at
// the same depth 2 cm. The 500 degrees C isotherm by hand: between the
// nodes 2 and 3 cm deep a = 2 + (606.531 - 500) / (606.531 - 472.367) =
// 2.79403 cm, between those 2 and 4 cm deep a = 2 + 2 (606.531 - 500) /
// (606.531 - 367.879) = 2.89277 cm. At the tie the deeper isotherm is the
// edge zone, whether the row or the column has the coarser spacing.
TEST_F(Fire_Check, IsothermMethodTakesTheDeeperIsothermAtATie)
{
    struct Case {
        int div_y, div_z;         // intervals over 20 and 40 cm
        double spacing_y, spacing_z; // cm
    } cases[] = {{20, 20, 1.0, 2.0}, {10, 40, 2.0, 1.0}};
    for (const Case &c : cases) {
        Dru_Brand_Clear_Profile_Store();
        Brand_Init_Fire_Record(&record);
        record = Rectangle(20, 40, L | R | T | B);
        record.method = 1;
        record.critical_temperature = 500;
        Rectangle_Grid grid(20, 40, c.div_y, c.div_z, [](double y, double z) {
            const double d = std::min({y, 20.0 - y, z, 40.0 - z});
            return 1000.0 * std::exp(-d / 4.0);
        });
        Fire_Record key = record;
        key.grid = Temperature_Grid{3, grid.Count(), grid.Cells(), c.spacing_y, c.spacing_z, 1.0, 0};
        ASSERT_EQ(Dru_Brand_Store_Profile(&key), 1);
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        EXPECT_EQ(record.point_m_y, 10);
        EXPECT_EQ(record.point_m_z, 20);
        EXPECT_NEAR(record.edge_zone, 2.89277, 1e-5) << c.div_y;
        EXPECT_EQ(Solver_Runs(), 0);
    }
}

// The grid of a 30 x 60 rectangle exposed on four faces, three zones:
// accuracy 2: n_y = 4 trunc((trunc(1 x 2 x 3 x 3 + 0.9) + 1) / 2) = 36,
// n_z = 2 x 36 / 2 = 36: 37 x 37 nodes, dy = 30 / 36, dz = 60 / 36, and M_z
// = 30 on the row trunc(30 / dz + 5/9) = 18; accuracy 0: n_y = 12 (13 x 13).
TEST_F(Fire_Check, GridDivisionsAndPointM)
{
    struct Case {
        int accuracy, count;
        double dy, dz;
    } cases[] = {{2, 37 * 37, 30.0 / 36, 60.0 / 36}, {0, 13 * 13, 2.5, 5.0}};
    for (const Case &c : cases) {
        Brand_Init_Fire_Record(&record);
        record = Rectangle(30, 60, L | R | T | B);
        record.duration = 30;
        record.accuracy = c.accuracy;
        record.zone_count = 0;
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        EXPECT_EQ(record.zone_count, 3);
        EXPECT_EQ(record.grid.count, c.count);
        // The computed grid is used at the temperature store's precision
        // (six decimals), as a later run that reads the store sees it.
        EXPECT_DOUBLE_EQ(record.grid.spacing_y, std::round(c.dy * 1e6) / 1e6);
        EXPECT_DOUBLE_EQ(record.grid.spacing_z, std::round(c.dz * 1e6) / 1e6);
        EXPECT_EQ(record.grid.rotation, 0);
        EXPECT_EQ(record.point_m_y, 15);
        EXPECT_EQ(record.point_m_z, 30.0);
    }
    EXPECT_EQ(TEMP_PROFILE_COUNT, 2);
    // A zone count whose grid no solver takes: refused with its message.
    Brand_Init_Fire_Record(&record);
    record = Rectangle(30, 60, L | R | T | B);
    record.zone_count = 100000;
    EXPECT_EQ(Brand_Fire_Check(&record), 0);
    EXPECT_EQ(Logged("message: Temperaturermittlung nicht möglich"), 1);
    EXPECT_EQ(record.grid.cells, nullptr);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 2);
}

// A 20 cm rectangle exposed on its left face for 90 min (ISO 834,
// siliceous, u = 1.5 %, lower conductivity) is the slab of the
// one-dimensional reference: accuracy 2 gives n_y = 20 (1 cm), and the node
// 3 cm deep on M's row agrees with the reference within 2 %. The isotherm
// method finds the depth of the 500 degrees C isotherm between the two
// nodes that bracket it. The second check takes the stored profile; a
// dimension 0.05 cm off still matches, 0.1 cm off not.
TEST_F(Fire_Check, SolverThroughTheCheck)
{
    record = Rectangle(20, 10, L);
    record.method = 1;
    record.critical_temperature = 500;
    ASSERT_EQ(Brand_Fire_Check(&record), 1);
    EXPECT_EQ(Solver_Runs(), 1);
    ASSERT_EQ(record.grid.spacing_y, 1.0);
    EXPECT_EQ(record.point_m_z, 5.0);
    double at_30mm = Brand_Temperature_At(3.0, 5.0, record.grid.count, record.grid.cells);
    double reference = Reference_Slab(0.2, 160, 90 * 60, 0.03);
    EXPECT_NEAR(at_30mm, reference, 0.02 * reference) << "reference " << reference;
    RecordProperty("temperature_30mm", std::to_string(at_30mm));
    // The reference depth of 500 degrees C by bisection on the slab.
    double lo = 0.0, hi = 0.1;
    for (int i = 0; i < 20; ++i) {
        double mid = (lo + hi) / 2;
        (Reference_Slab(0.2, 160, 90 * 60, mid) > 500 ? lo : hi) = mid;
    }
    double depth = 100 * (lo + hi) / 2; // cm
    double a_z = record.edge_zone;
    RecordProperty("edge_zone_cm", std::to_string(a_z));
    RecordProperty("reference_depth_cm", std::to_string(depth));
    double node = std::floor(a_z);
    EXPECT_GT(Brand_Temperature_At(node, 5.0, record.grid.count, record.grid.cells), 500);
    EXPECT_LE(Brand_Temperature_At(node + 1, 5.0, record.grid.count, record.grid.cells), 500);
    // 2 % of 500 degrees C over the gradient there (about 10 K/mm): 1 mm.
    EXPECT_NEAR(a_z, depth, 0.1) << "reference depth " << depth;
    // Cells up to a_z from the fire are in the edge zone.
    EXPECT_EQ(record.grid.cells[(int)node].state, 2);
    EXPECT_EQ(record.grid.cells[(int)node + 1].state, 1);

    struct Case {
        double b;
        int runs;
    } again[] = {{20.0, 1}, {20.05, 1}, {20.1, 2}};
    for (const Case &c : again) {
        double first = at_30mm;
        Brand_Init_Fire_Record(&record);
        record = Rectangle(c.b, 10, L);
        record.method = 1;
        record.critical_temperature = 500;
        ASSERT_EQ(Brand_Fire_Check(&record), 1) << c.b;
        EXPECT_EQ(Solver_Runs(), c.runs) << c.b;
        if (c.runs == 1) {
            EXPECT_EQ(Brand_Temperature_At(3.0, 5.0, record.grid.count, record.grid.cells), first);
        }
    }
}

// Escape and "yes" during the computation: the check answers -1 and keeps
// neither cells nor a stored profile.
TEST_F(Fire_Check, CancelledComputation)
{
    record = Rectangle(20, 20, L | R | T | B);
    record.duration = 5;
    record.accuracy = 0;
    Platform_Push_Key(27);
    Platform_Push_Answer(1);
    EXPECT_EQ(Brand_Fire_Check(&record), -1);
    EXPECT_EQ(record.grid.cells, nullptr);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 0);
}

// The 30 x 60 cm column exposed on four faces for R 90 (accuracy 1: 25 x
// 25 nodes, 1.25 cm along M's row, 2.5 cm along its column): both lines
// have their deepest node hotter than the critical temperature at the same
// depth. Interpolated by hand from the same profile, the isotherms lie
// 3.001 cm (500 degrees C) and 5.283 cm (300 degrees C) deep between the
// row's nodes and 3.189 and 5.645 cm deep between the column's: the
// deeper ones are the edge zone.
TEST_F(Fire_Check, IsothermDepthsOfAColumnExposedOnFourFaces)
{
    for (const auto &[theta_c, a_z] : {std::pair{500.0, 3.189}, std::pair{300.0, 5.645}}) {
        Brand_Init_Fire_Record(&record);
        record = Rectangle(30, 60, L | R | T | B);
        record.method = 1;
        record.accuracy = 1;
        record.critical_temperature = theta_c;
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        EXPECT_DOUBLE_EQ(record.grid.spacing_y, 1.25);
        EXPECT_NEAR(record.edge_zone, a_z, 0.001) << theta_c;
    }
}

// The same column with ten zones (the grid of the example position
// rechteck_brand exposed on four faces: 0.375 cm along M's row, 0.75 cm
// along its column), ISO 834, siliceous aggregate, u = 1.5 %, 2300 kg/m3,
// alpha_c = 25 W/(m2 K), emissivity 0.7. Independent two-dimensional
// temperature field of the section (own finite-difference solution with
// the thermal properties of EN 1992-1-2, 3.3 and 3.4): the 500 degrees C
// isotherm along the column through M lies 3.388 cm deep with the upper
// limit of the conductivity, 3.405 cm when interpolated linearly between
// the column's nodes 0.75 cm apart, and 3.073 cm with the lower limit.
// With the upper limit the row and the column have their deepest hot node
// at 3.000 cm, a node of both: the row's isotherm (3.13 cm) is the
// shallower one and is not the edge zone.
TEST_F(Fire_Check, IsothermDepthOfTheExampleColumnAgainstAnIndependentField)
{
    struct Case {
        int upper_conductivity;
        double a_z; // cm, independent field
    } cases[] = {{1, 3.405}, {0, 3.073}};
    for (const Case &c : cases) {
        Brand_Init_Fire_Record(&record);
        record = Rectangle(30, 60, L | R | T | B);
        record.method = 1;
        record.accuracy = 1;
        record.zone_count = 10;
        record.convection = 25;
        record.upper_conductivity = c.upper_conductivity;
        record.critical_temperature = 500;
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        RecordProperty("edge_zone_cm_" + std::to_string(c.upper_conductivity), std::to_string(record.edge_zone));
        EXPECT_DOUBLE_EQ(record.grid.spacing_y, 0.375);
        EXPECT_DOUBLE_EQ(record.grid.spacing_z, 0.75);
        EXPECT_NEAR(record.edge_zone, c.a_z, 0.01) << c.upper_conductivity;
    }
}

namespace {

// A T- or I-section for the fire check: R 90 as Fire_Rectangle, ten zones
// at the medium accuracy.
Fire_Record Flanged(int kind, int faces, std::initializer_list<double> dim)
{
    Fire_Record r = Fire_Rectangle(0, 0, faces, 10, 1);
    r.kind = kind;
    int i = 0;
    for (double d : dim)
        r.dim[i++] = d;
    return r;
}

// The edge zone a_z of a rectangle b x h exposed on faces, by the same
// zone method: the reference of a part that the fire reaches as it reaches
// the rectangle.
double Rectangle_Edge_Zone(double b, double h, int faces)
{
    Fire_Record r = Fire_Rectangle(b, h, faces, 10, 1);
    const double a_z = Brand_Fire_Check(&r) == 1 ? r.edge_zone : -1.0;
    Brand_Init_Fire_Record(&r);
    return a_z;
}

} // namespace

// EN 1992-1-2, B.2: every part of a T- or I-section is reduced by the zone
// method on its own heated faces. The web of 30 cm between heated sides is
// a wall heated on both sides (w = 15 cm), as the rectangle 30 x 60 under
// the same fire from below and the sides (a_z 3.4 cm at R 90); a flange
// heated from below only is a slab of its thickness (w = h_f = 15 cm), as
// the rectangle 100 x 15 heated from below (the ends of a T's flange stand
// for the slab that goes on and take no heat); the bottom flange of an
// I-section, heated on both faces of its overhang, has w = h_f / 2. The
// slab of an upstand beam (a T whose flange is narrower than its web)
// under fire from below is heated on its soffit only, and its web not at
// all. Each part's a_z is (1 - k_c,m / k_c(theta_M)) w (B.12, beams), and
// the record's own results are those of the web.
TEST_F(Fire_Check, TAndISectionsAreReducedPartByPart)
{
    const double web_wall = Rectangle_Edge_Zone(30, 60, L | R | B);
    const double slab_15 = Rectangle_Edge_Zone(100, 15, B);
    ASSERT_GT(web_wall, 2.0);
    ASSERT_GT(slab_15, 0.3);
    struct Expect {
        int faces;  // heated faces of the part in the section's frame; -1 no such part
        double w;   // zone width [cm]
        double a_z; // reference a_z [cm]; -1 only more than 0.3 cm; 0 none
    };
    const struct Case {
        const char *what;
        Fire_Record record;
        Expect part[FIRE_PART_COUNT]; // web, top flange, bottom flange
    } cases[] = {
        {"T 30/60, flange 100 x 15",
         Flanged(FIRE_T_SECTION, L | R | B, {30, 60, 100, 15}),
         {{L | R | B, 15, web_wall}, {B, 15, slab_15}, {-1, 0, 0}}},
        {"I 30/60, flanges 100 x 15 and 60 x 15",
         Flanged(FIRE_I_SECTION, L | R | B, {30, 60, 100, 15, 60, 15}),
         {{L | R, 15, -1}, {L | R | B, 15, slab_15}, {L | R | T | B, 7.5, -1}}},
        {"upstand: slab 100 x 15 below a web 30 x 45",
         Flanged(FIRE_T_SECTION, L | R | B, {100, 60, 30, 45}),
         {{B, 15, slab_15}, {0, 0, 0}, {-1, 0, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Brand_Init_Fire_Record(&record);
        record = c.record;
        ASSERT_EQ(Brand_Fire_Check(&record), 1);
        for (int k = 0; k < FIRE_PART_COUNT; ++k) {
            SCOPED_TRACE(k);
            const Fire_Part_Result &p = record.parts[k];
            const Expect &e = c.part[k];
            EXPECT_EQ(p.present, e.faces >= 0);
            if (e.faces < 0)
                continue;
            EXPECT_EQ(p.faces, e.faces);
            EXPECT_DOUBLE_EQ(p.w, e.w);
            if (e.a_z > 0.0) {
                EXPECT_NEAR(p.edge_zone, e.a_z, 0.25);
            } else if (e.a_z < 0.0) {
                EXPECT_GT(p.edge_zone, 0.3);
            } else {
                EXPECT_EQ(p.edge_zone, 0.0);
            }
            if (p.faces != 0) {
                EXPECT_NEAR(p.edge_zone, (1.0 - p.k_mean / p.k_M) * p.w, 1e-9);
            }
        }
        const Fire_Part_Result &web = record.parts[FIRE_PART_WEB];
        EXPECT_EQ(record.edge_zone, web.edge_zone);
        EXPECT_EQ(record.k_mean, web.k_mean);
        EXPECT_EQ(record.point_m_temperature, web.theta_M);
        ASSERT_NE(record.zone_temperatures, nullptr);
        EXPECT_GT(record.zone_temperatures[0], 500.0); // the first zone lies at a heated face
    }
}

namespace {

// The depth [cm] below the start of a line of the record's profile (a row,
// vertical 0, at z = at, or a column at y = at, from `start` in
// `direction`, no deeper than w) at which the temperature falls to 500
// degrees C, found by bisection on the profile (Brand_Temperature_At); w
// when the line is hotter than that as far as w, 0 when its start is not.
double Depth_Of_500(const Fire_Record &r, int vertical, double at, double start, double direction, double w)
{
    auto theta = [&](double d) {
        const double along = start + direction * d;
        return vertical ? Brand_Temperature_At(at, along, r.grid.count, r.grid.cells)
                        : Brand_Temperature_At(along, at, r.grid.count, r.grid.cells);
    };
    if (theta(0.0) <= 500.0)
        return 0.0;
    if (theta(w) > 500.0)
        return w;
    double lo = 0.0, hi = w;
    for (int i = 0; i < 60; ++i)
        (theta(0.5 * (lo + hi)) > 500.0 ? lo : hi) = 0.5 * (lo + hi);
    return 0.5 * (lo + hi);
}

// The grid line of the profile nearest to x: a row (z) or a column (y).
double Grid_Line(const Fire_Record &r, bool column, double x)
{
    double best = x, d_best = 1e300;
    for (int k = 0; k < r.grid.count; ++k) {
        const double v = column ? r.grid.cells[k].y : r.grid.cells[k].z;
        if (r.grid.cells[k].state != 0 && std::fabs(v - x) < d_best) {
            d_best = std::fabs(v - x);
            best = v;
        }
    }
    return best;
}

} // namespace

// EN 1992-1-2, B.1 part by part: each part of a T- or I-section loses the
// depth of the 500 degrees C isotherm on its own line on each of its heated
// faces, the line of the zone method (R 90, the profile of the solver; the
// heat frame has y from the left end of the widest part and z up from the
// bottom face, the parts centred on y = 50). By bisection on the profile:
// - the web between heated sides, along the row nearest its mid-height from
//   its left face (y = 35) to its middle (w = 15);
// - a flange heated below (the T's, the I's top flange, whose ends burn as
//   well), along the column nearest the middle of its overhang (y = 17.5)
//   up from its soffit (w = 15);
// - the I's bottom flange 60 x 15, heated on both faces of its overhang and
//   its ends, along the column nearest the middle of that overhang (y =
//   27.5), not under the web where its top face is not heated, up to its
//   mid-thickness (w = 7.5): more than 1 cm deeper than under the web,
//   which the fire reaches from below only.
// The record's own results are the web's; a high-strength class multiplies
// every part's depth by k (6.4.2.1 (3)). The same profile made 600 degrees
// C hotter everywhere takes every part whole, a_z = w.
TEST_F(Fire_Check, TAndISectionsByTheIsothermMethodPartByPart)
{
    struct Line {
        int vertical;
        double at, start, direction, w;
    };
    const struct Case {
        const char *what;
        Fire_Record record;
        int faces[FIRE_PART_COUNT]; // -1 no such part
        Line line[FIRE_PART_COUNT];
    } cases[] = {
        {"T 30/60, flange 100 x 15",
         Flanged(FIRE_T_SECTION, L | R | B, {30, 60, 100, 15}),
         {L | R | B, B, -1},
         {{0, 22.5, 35, 1, 15}, {1, 17.5, 45, 1, 15}, {}}},
        {"I 30/60, flanges 100 x 15 and 60 x 15",
         Flanged(FIRE_I_SECTION, L | R | B, {30, 60, 100, 15, 60, 15}),
         {L | R, L | R | B, L | R | T | B},
         {{0, 30, 35, 1, 15}, {1, 17.5, 45, 1, 15}, {1, 27.5, 0, 1, 7.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        double a_z[FIRE_PART_COUNT] = {};
        for (int hsc : {0, 1}) {
            SCOPED_TRACE(hsc);
            Brand_Init_Fire_Record(&record);
            record = c.record;
            record.method = 1;
            record.critical_temperature = 500;
            record.hsc_class = hsc;
            record.hsc_section_factor = 1.1;
            ASSERT_EQ(Brand_Fire_Check(&record), 1);
            for (int k = 0; k < FIRE_PART_COUNT; ++k) {
                SCOPED_TRACE(k);
                const Fire_Part_Result &p = record.parts[k];
                EXPECT_EQ(p.present, c.faces[k] >= 0);
                if (c.faces[k] < 0)
                    continue;
                EXPECT_EQ(p.faces, c.faces[k]);
                const Line &l = c.line[k];
                EXPECT_DOUBLE_EQ(p.w, l.w);
                if (hsc == 0) {
                    a_z[k] = Depth_Of_500(record, l.vertical, Grid_Line(record, l.vertical, l.at), l.start,
                                          l.direction, l.w);
                    EXPECT_NEAR(p.edge_zone, a_z[k], 0.005);
                } else {
                    EXPECT_NEAR(p.edge_zone, std::min(1.1 * a_z[k], l.w), 0.006);
                }
                EXPECT_EQ(p.k_mean, 0.0); // no zones
            }
            const Fire_Part_Result &web = record.parts[FIRE_PART_WEB];
            EXPECT_EQ(record.edge_zone, web.edge_zone);
            EXPECT_EQ(record.point_m_temperature, web.theta_M);
            EXPECT_EQ(record.zone_temperatures, nullptr);
        }
        EXPECT_NEAR(a_z[FIRE_PART_WEB], 3.2, 0.4);
        if (record.kind == FIRE_I_SECTION) {
            // Under the web the bottom flange is heated from below only.
            const double under_web = Depth_Of_500(record, 1, 50.0, 0.0, 1.0, 7.5);
            EXPECT_GT(a_z[FIRE_PART_BOTTOM_FLANGE], under_web + 1.0) << under_web;
            // A hotter field of the same section: every part is lost whole.
            Fire_Record hot = c.record;
            hot.duration = 91;
            std::vector<Temperature_Cell> cells(record.grid.cells, record.grid.cells + record.grid.count);
            for (Temperature_Cell &cell : cells)
                cell.temperature += 600.0;
            hot.grid = record.grid;
            hot.grid.cells = cells.data();
            ASSERT_EQ(Dru_Brand_Store_Profile(&hot), 1);
            Brand_Init_Fire_Record(&record);
            record = c.record;
            record.duration = 91;
            record.method = 1;
            record.critical_temperature = 500;
            ASSERT_EQ(Brand_Fire_Check(&record), 1);
            for (int k = 0; k < FIRE_PART_COUNT; ++k)
                EXPECT_DOUBLE_EQ(record.parts[k].edge_zone, c.line[k].w) << k;
        }
    }
}
