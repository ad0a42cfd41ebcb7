// heat_stored_fields_test.cpp - the temperature field at every node against
// the fields an earlier, plainly written build of the solver stored
// (tests/stbnch/data/heat_stored_fields.txt), to 0.01 degrees C, with the
// last time step: the 200 mm slab under the standard fire for 90 min, the
// beam 30 x 50 cm exposed on three faces for 90 min, and a calcareous
// column 20 x 20 cm on four faces after the earlier material laws under
// the hydrocarbon fire (other property branches, every face a fire face).
// A faster sweep must not change a field.
//
// With K7_HEAT_TABLE naming a file the test writes the table there instead
// of comparing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/position_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/message.h"
#include "stbnch/heat_model.h"
#include "stbnch/heat_solver.h"

namespace {

struct Field_Case {
    const char *name;
    double b, h;    // cm
    int div_y, div_z;
    int faces;
    double duration; // min
    int aggregate, earlier_rules, conductivity_mode, fire_curve;
};

const Field_Case CASES[3] = {
    {"slab", 20.0, 1.5, 40, 3, 1, 90.0, 0, 0, 1, 0},
    {"beam", 30.0, 50.0, 30, 50, 1 | 2 | 8, 90.0, 0, 0, 0, 0},
    {"column", 20.0, 20.0, 20, 20, 15, 60.0, 1, 1, 0, 2},
};

TEST(HeatStoredFields, FieldsKeepTheStoredTemperatures)
{
    int refresh = REFRESH_MODE;
    REFRESH_MODE = 1; // no busy notices or questions during the runs
    Platform_Clear_Events();
    Platform_Clear_Answers();
    const char *write_to = std::getenv("K7_HEAT_TABLE");
    std::FILE *out_file = nullptr;
    std::FILE *in_file = nullptr;
    std::string table = std::string(K7_TEST_SOURCE_DIR) + "/data/heat_stored_fields.txt";
    if (write_to != nullptr && *write_to != 0) {
        out_file = std::fopen(write_to, "w");
        ASSERT_NE(out_file, nullptr);
    } else {
        in_file = std::fopen(table.c_str(), "r");
        ASSERT_NE(in_file, nullptr) << table;
    }
    for (const Field_Case &c : CASES) {
        SCOPED_TRACE(c.name);
        Heat_Model model{};
        Heat_Init_Model(&model);
        model.aggregate = c.aggregate;
        model.upper_conductivity = 0;
        model.earlier_rules = c.earlier_rules;
        model.conductivity_mode = c.conductivity_mode;
        model.fire_curve = c.fire_curve;
        model.shape = 0;
        model.dim[0] = c.b;
        model.dim[1] = c.h;
        model.divisions_y = c.div_y;
        model.divisions_z = c.div_z;
        model.exposed_faces = c.faces;
        model.duration = c.duration;
        ASSERT_EQ(Heat_Solve_Temperature_Field(&model), 1);
        const Temperature_Grid &g = model.grid;
        if (out_file != nullptr) {
            std::fprintf(out_file, "%s %d %.17g\n", c.name, g.count, g.time_step);
            for (int k = 0; k < g.count; k++)
                std::fprintf(out_file, "%.6f\n", g.cells[k].temperature);
        } else {
            char name[16] = {};
            int count = 0;
            double time_step = 0.0;
            ASSERT_EQ(std::fscanf(in_file, "%15s %d %lf", name, &count, &time_step), 3);
            ASSERT_EQ(std::string(name), c.name);
            ASSERT_EQ(count, g.count);
            EXPECT_NEAR(g.time_step, time_step, 1e-12 * time_step);
            int off = 0;
            double worst = 0.0;
            for (int k = 0; k < g.count; k++) {
                double stored = 0.0;
                ASSERT_EQ(std::fscanf(in_file, "%lf", &stored), 1);
                double d = std::fabs(g.cells[k].temperature - stored);
                worst = std::max(worst, d);
                off += d > 0.01 ? 1 : 0;
            }
            EXPECT_EQ(off, 0) << "largest difference " << worst << " degrees C";
        }
        Heat_Free_Grid(&model.grid);
    }
    if (out_file != nullptr)
        std::fclose(out_file);
    if (in_file != nullptr)
        std::fclose(in_file);
    REFRESH_MODE = refresh;
}

} // namespace
