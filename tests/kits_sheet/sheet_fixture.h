// sheet_fixture.h - a clean scripted screen and input-sheet kit for the
// sheet tests: no sheets, areas or list tables, empty binding and hover
// tables, the builders' start state and the sheets' centre not yet set.
#pragma once

#include <gtest/gtest.h>

#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_hover.h"
#include "kits/sheet/sheet_pages.h"
#include "kits/sheet/sheet_record.h"
#include "kits/sheet/sheet_run.h"
#include "platform/gui/call_always.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

inline void Reset_Sheet_Kit()
{
    Platform_Set_Sheet_Wait_Hook(nullptr);
    for (int t = 0; t < LIST_TABLE_SLOTS; ++t)
        List_Table_Free(t);
    View_Area_Close_All();
    Reset_Scripted_Gui();
    Sheet_Reset_Bindings();
    Sheet_Reset_Builders();
    Sheet_Reset_Hover();
    Define_Call_Allways_Function(nullptr);
    Activate_Call_Allways_Function(0);
    Sheet_Reset_Drivers();
}

class SheetTest : public testing::Test {
protected:
    void SetUp() override { Reset_Sheet_Kit(); }
    void TearDown() override { Reset_Sheet_Kit(); }
};
