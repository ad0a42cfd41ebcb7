// brand_heat_grid_test.cpp - the grid of a fire check's temperature field
// for every zone count the fire page takes: the grid of the zone count's
// own divisions where the solver runs it, else the finest coarser one it
// runs with a node in every zone; and the zone method on such a grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/position_state.h"
#include "pages/page_field_ranges.h"
#include "platform/gui/event_queue.h"
#include "platform/log.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_fire_check.h"
#include "stbnch/brand_heat_divisions.h"
#include "stbnch/brand_heat_frame.h"
#include "stbnch/heat_solver.h"
#include "tests/support/fire_rectangle.h"

namespace {

// A heat model as the fire check fills it (stbnch/brand_fire_check.cpp):
// the frame of the section, a fire of `minutes` under the standard curve,
// the recommended material values, the conductivity's upper limit (the
// page's default, and the example's).
Heat_Model Model_Of(const Brand_Heat_Frame &frame, double minutes)
{
    Heat_Model m{};
    m.upper_conductivity = 1;
    m.aggregate = 0;
    m.earlier_rules = 0;
    Heat_Init_Model(&m);
    m.shape = frame.shape;
    for (int i = 0; i < 6; ++i)
        m.dim[i] = frame.part[i];
    m.exposed_faces = frame.faces;
    m.duration = minutes;
    m.conductivity_mode = 1;
    return m;
}

// The solver runs the model's grid: within its budget (and sized).
bool Runs(const Heat_Model &m, double *dy)
{
    const double updates = Heat_Run_Estimate(&m, dy);
    return updates >= 0.0 && updates <= Heat_Update_Budget();
}

} // namespace

// For the zone counts the fire page takes, every accuracy and fires of 1,
// 90 and 360 min, on rectangles from the page's smallest (6 cm) to large
// and on a T-beam: the zone count's own grid wherever the solver runs it;
// otherwise the grid of the largest smaller count that it runs with at
// most one zone width w / n between nodes, or none. The example position
// "rechteck_brand" (30 x 60 cm, fire below and on both sides) runs every
// count. By hand for it (w = 15 cm, d_max = 15 cm, accuracy 1): n_y = 4
// trunc((trunc(2 n (m + 1) + 0.9) + 1) / 2) = 248 for 31 zones, 256 for 32;
// the run grows with (n_y)^4 (nodes n_y^2, time step with the spacing
// squared), so 31 zones at 90 min fit the budget of 2e9 node updates and
// 32 do not (1.72e9 for 30 zones, times (256 / 240)^4 = 1.29).
TEST(Brand_Heat_Grid, EveryZoneCountOfThePageHasAGridTheSolverRuns)
{
    const Input_Range page = Page_Field_Range("fire_zones");
    ASSERT_EQ(page.min, 3.0);
    ASSERT_EQ(page.max, 50.0);
    struct Section {
        const char *what;
        int kind;
        double dim[4];
        int faces;
        bool all_run; // every zone count, accuracy and duration runs
    } sections[] = {
        {"rechteck_brand 30 x 60", FIRE_RECTANGLE, {30, 60}, FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_BOTTOM, true},
        {"6 x 20, all faces", FIRE_RECTANGLE, {6, 20}, FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_TOP | FIRE_FACE_BOTTOM, false},
        {"80 x 150, bottom", FIRE_RECTANGLE, {80, 150}, FIRE_FACE_BOTTOM, true},
        {"T-beam 30 x 70, flange 120 x 15", FIRE_T_SECTION, {30, 70, 120, 15}, FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_BOTTOM, false},
    };
    for (const Section &s : sections) {
        Fire_Record record{};
        record.kind = s.kind;
        for (int i = 0; i < 4; ++i)
            record.dim[i] = s.dim[i];
        record.exposed_faces = s.faces;
        Brand_Heat_Frame frame{};
        ASSERT_EQ(Brand_Heat_Frame_Of(&record, &frame), 1) << s.what;
        for (double minutes : {1.0, 90.0, 360.0})
            for (int accuracy = 0; accuracy <= 2; ++accuracy)
                for (int n = int(page.min); n <= int(page.max); ++n) {
                    SCOPED_TRACE(std::string(s.what) + ", " + std::to_string(minutes) + " min, accuracy " +
                                 std::to_string(accuracy) + ", " + std::to_string(n) + " zones");
                    Heat_Model own = Model_Of(frame, minutes);
                    int zones = n, a = accuracy;
                    ASSERT_EQ(Brand_Heat_Divisions(&zones, &a, frame.d_max, frame.w, frame.row_factor,
                                                   &own.divisions_y, &own.divisions_z),
                              1);
                    double dy = 0.0;
                    const bool own_runs = Runs(own, &dy);

                    Heat_Model m = Model_Of(frame, minutes);
                    const int grid = Brand_Heat_Grid(&m, n, accuracy, frame.d_max, frame.w, frame.row_factor);
                    if (own_runs) {
                        EXPECT_EQ(grid, n);
                        EXPECT_EQ(m.divisions_y, own.divisions_y);
                        EXPECT_EQ(m.divisions_z, own.divisions_z);
                        continue;
                    }
                    if (s.all_run) {
                        ASSERT_GT(grid, 0) << "the page takes it, the solver must run it";
                    }
                    if (grid == 0)
                        continue;
                    EXPECT_LT(grid, n);
                    Heat_Model used = Model_Of(frame, minutes);
                    zones = grid, a = accuracy;
                    Brand_Heat_Divisions(&zones, &a, frame.d_max, frame.w, frame.row_factor, &used.divisions_y,
                                         &used.divisions_z);
                    EXPECT_EQ(m.divisions_y, used.divisions_y);
                    EXPECT_EQ(m.divisions_z, used.divisions_z);
                    EXPECT_TRUE(Runs(m, &dy));
                    EXPECT_LE(dy, frame.w / n) << "a node in every zone";
                    // The finest such grid: one zone more does not run, or
                    // leaves a zone without a node.
                    Heat_Model finer = Model_Of(frame, minutes);
                    zones = grid + 1, a = accuracy;
                    Brand_Heat_Divisions(&zones, &a, frame.d_max, frame.w, frame.row_factor, &finer.divisions_y,
                                         &finer.divisions_z);
                    double finer_dy = 0.0;
                    EXPECT_FALSE(Runs(finer, &finer_dy) && finer_dy <= frame.w / n);
                }
    }
    // The hand values of the example.
    Fire_Record record{};
    record.kind = FIRE_RECTANGLE;
    record.dim[0] = 30, record.dim[1] = 60;
    record.exposed_faces = FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_BOTTOM;
    Brand_Heat_Frame frame{};
    ASSERT_EQ(Brand_Heat_Frame_Of(&record, &frame), 1);
    for (int n : {31, 32}) {
        Heat_Model m = Model_Of(frame, 90.0);
        const int grid = Brand_Heat_Grid(&m, n, 1, frame.d_max, frame.w, frame.row_factor);
        if (n == 31) {
            EXPECT_EQ(grid, 31);
            EXPECT_EQ(m.divisions_y, 248);
        } else {
            EXPECT_LT(grid, 32);
            EXPECT_LT(m.divisions_y, 256);
        }
    }
}

// The zone method on a coarser grid (the budget lowered so that the grid of
// 50 zones gives way): the example's section at 90 min with 50 zones, the
// grid taken keeps a node in every zone (at most w / 50 = 0.30 cm apart), so
// that every zone has its temperature, falling from the exposed face
// inwards, and the check goes on to the edge zone.
TEST(Brand_Heat_Grid, EveryZoneOfACoarserGridHasItsTemperature)
{
    REFRESH_MODE = 1;
    Platform_Clear_Events();
    Platform_Log_Clear();
    Dru_Brand_Clear_Profile_Store();
    Heat_Update_Budget_Scope budget(1.0e8);
    Fire_Record r = Fire_Rectangle(30, 60, FIRE_FACE_LEFT | FIRE_FACE_RIGHT | FIRE_FACE_BOTTOM, 50, 1);
    r.upper_conductivity = 1;
    ASSERT_EQ(Brand_Fire_Check(&r), 1) << (Heat_Refusal() ? Heat_Refusal() : "");
    EXPECT_LE(r.grid.spacing_y, 15.0 / 50 + 1e-9);
    EXPECT_GT(r.grid.spacing_y, 30.0 / 400) << "coarser than the grid of 50 zones (n_y = 400)";
    ASSERT_NE(r.zone_temperatures, nullptr);
    for (int i = 0; i < 50; ++i) {
        EXPECT_GT(r.zone_temperatures[i], 20.0) << "zone " << i + 1;
        if (i > 0) {
            EXPECT_LE(r.zone_temperatures[i], r.zone_temperatures[i - 1]) << "zone " << i + 1;
        }
    }
    EXPECT_GT(r.edge_zone, 0.0);
    EXPECT_LT(r.edge_zone, 15.0);
    Brand_Init_Fire_Record(&r);
    Dru_Brand_Clear_Profile_Store();
    REFRESH_MODE = 0;
}
