// example_position_fixture.h - a test position in the test's temporary
// folder (the position's files and its temperature store lie there) for
// tests that read the examples' input files.
#pragma once

#include "frame/command_line.h"
#include "frame/position_path.h"
#include "nad/nad_input_block.h"
#include "tests/support/nad_test_env.h"
#include "model_fixture.h"

class Example_Position : public Nad_Env {
  protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        Set_Position_Path((dram + "/R001").c_str());
        FILE_ID = 1;
        Format_Position_File_Names(1);
    }
    void TearDown() override
    {
        Set_Position_Path(nullptr);
        Nad_Legacy_Clear();
        Nad_Env::TearDown();
    }
};
