// test_main.cpp - main of every GoogleTest program: same floating-point mode
// as the program itself, and the screen in memory even where a display is
// named (K7_HEADLESS, passed on to the programs the tests start).
//
// The tests of one program run in one process in random order: before each
// test the output-list writer is put back to its state at program start (no
// text block open, no heading numbers, no plot file), so that a test that
// wrote running text does not leave its open block to the next one. The
// register pages' list tables that a test left open are closed, so that
// the next test's form transfer does not read them into its own model.
#include <gtest/gtest.h>

#include <cstdlib>

#include "pages/load_table.h"
#include "pages/page1_coord_table.h"
#include "platform/fpu.h"
#include "tests/support/global_state.h"
#include "toolkit/list_table.h"

namespace {
void Close_Page_Tables()
{
    for (int &handle : LOAD_TABLE_HANDLES) {
        if (handle >= 0)
            List_Table_Free(handle);
        handle = -1;
    }
    if (PAGE1_COORD_TABLE >= 0)
        List_Table_Free(PAGE1_COORD_TABLE);
    PAGE1_COORD_TABLE = -1;
}

class Fresh_Report_State : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        Reset_Report_Globals();
        Close_Page_Tables();
    }
};
} // namespace

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    setenv("K7_HEADLESS", "1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new Fresh_Report_State);
    return RUN_ALL_TESTS();
}
