// sheet_fixture.h - a clean scripted screen and input-sheet kit for the
// sheet tests: no sheets, areas or list tables, empty binding and hover
// tables, the builders' start state with the sketch transform, the material
// items' start state and the sheets' centre not yet set; and the items of
// one kind in an area's display list.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_hover.h"
#include "kits/sheet/sheet_material.h"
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
    Sheet_Reset_Material_Items();
}

// The items of one kind (VIEW_ITEM_...) in the area's list, in order.
inline std::vector<const View_Area_Item *> Items_Of(int area, int kind)
{
    std::vector<const View_Area_Item *> found;
    if (const View_Area *a = View_Area_Of(area))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if (it->kind == kind)
                found.push_back(it);
    return found;
}

class SheetTest : public testing::Test {
protected:
    void SetUp() override { Reset_Sheet_Kit(); }
    void TearDown() override { Reset_Sheet_Kit(); }
};
