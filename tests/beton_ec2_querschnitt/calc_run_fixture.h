// calc_run_fixture.h - the position of the calculation-run tests: the
// rectangle b = 30, h = 60 cm with its bars 5 cm from the bottom and 4 cm
// from the top under the recommended values of the annex
// (tests/support/rectangle_position.h), and the position's files in a
// scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "model_fixture.h"
#include "nad/nad_set.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_records.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/rectangle_position.h"
#include "tests/support/scratch_dir.h"

// One combination in kN and kNm.
struct Run_Load {
    double n;
    double m;
};

class Calc_Run : public Nad_Env {
protected:
    Model_Ptr m = New_Model();
    Scratch_Dir dir;

    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Report_Globals();
        Reset_Strip_Engine_Globals();
        Reset_Model_Globals();
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
        FILE_ID = 1;
        Set_Position_Path((dir.Path() + "/POS").c_str());
        Make_Rectangle_Position(m.get());
        Loads(CHECK_BENDING, {{0.0, 200.0}, {0.0, -120.0}, {-400.0, 250.0}});
    }

    void TearDown() override
    {
        Calc15_Close_Aux_Lists();
        Set_Position_Path("");
        Nad_Env::TearDown();
    }

    // Table `type` with the combinations (stored in N and N*mm).
    void Loads(int type, const std::vector<Run_Load> &loads)
    {
        Loads_Alloc_Table(m.get(), static_cast<int>(loads.size()), type);
        for (size_t i = 0; i < loads.size(); ++i) {
            m->loads[type][i].n = loads[i].n * 1000.0;
            m->loads[type][i].m_y = loads[i].m * 1.0e6;
        }
    }

    // The report of a run with the output list (the text as written). The
    // input log and its drawing are switched off, so that the chapters of
    // the check types are the report's first.
    std::string Report()
    {
        m->output_control.input_parameters = 0;
        m->output_control.drawings = 0;
        return Run_Text();
    }

    // The text a run writes with the model's output switches as they stand.
    std::string Run_Text()
    {
        FILE *out = std::tmpfile();
        EXPECT_NE(out, nullptr);
        if (!out)
            return "";
        Run_Position_Calculation(m.get(), out, 1);
        Vev_End_Text(out);
        std::string text = Stream_Text(out);
        std::fclose(out);
        return text;
    }

    const double *Amounts(int type, int k) const { return m->results[type][k].amounts.value; }

    // The shear-torsion interaction of the first bending combination (hand
    // value u) and what the run made of it: above 1 the combination's links
    // and the design fail, at every detail level.
    void Expect_Interaction_Verdict(double u, const std::string &list)
    {
        const bool holds = u <= 1.0;
        const double *a = Amounts(CHECK_BENDING, 0);
        EXPECT_NEAR(a[AMOUNT_TORSION_U_Z], u, 0.00005);
        EXPECT_EQ(a[AMOUNT_SHEAR_FURTHER] < -0.1, !holds);
        EXPECT_EQ(m->error_flags[CHECK_BENDING] != 0, !holds);
        EXPECT_EQ(m->error_flags[RUN_DESIGN_FAILED] != 0, !holds);
        EXPECT_EQ(list.find("Bemessung erfolgreich") != std::string::npos, holds) << list;
        EXPECT_EQ(list.find("Fehler bei der Bemessung") != std::string::npos, !holds) << list;
    }
};
