// load_table_fixture.h - a page area on the main sheet and a zeroed model
// with design-force tables, for the tests of the design-force tables and
// their imports. Every table is closed and every request cleared before and
// after a test. The fixture builds on `Base` (a GoogleTest fixture), so
// that the imports can have the desktop's stub tools as well.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "frame/screen_palette.h"
#include "pages/load_table.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

template <class Base> class Load_Table_Fixture : public Base {
  protected:
    Model_Ptr m = New_Model();
    int area = -1;

    static void Close_Tables()
    {
        for (int k = 0; k < LOAD_TABLE_COUNT; ++k) {
            if (LOAD_TABLE_HANDLES[k] >= 0)
                List_Table_Free(LOAD_TABLE_HANDLES[k]);
            LOAD_TABLE_HANDLES[k] = -1;
            COMPONENT_IMPORT_REQUEST[k] = TEXT_IMPORT_REQUEST[k] = CLEAR_TABLE_REQUEST[k] = 0;
        }
    }
    void SetUp() override
    {
        Base::SetUp();
        Close_Tables();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(9, 55, 1266, 1010, 1, 1);
        SELECTION_TOOL_AVAILABLE = 0;
        m->uniaxial = 1;
        m->section_type = SECTION_RECTANGLE;
        for (int k = 0; k < LOAD_TABLE_COUNT; ++k)
            Loads_Alloc_Table(m.get(), 1, k);
    }
    void TearDown() override
    {
        Close_Tables();
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        SELECTION_TOOL_AVAILABLE = -1;
        Base::TearDown();
    }
    // One combination in the model's units (N, N*mm).
    static Load_Combination Combination(const char *name, double n, double m_y, double m_z, double v_y,
                                        double v_z, double t)
    {
        Load_Combination c{};
        std::snprintf(c.name, sizeof c.name, "%s", name);
        c.n = n;
        c.m_y = m_y;
        c.m_z = m_z;
        c.v_y = v_y;
        c.v_z = v_z;
        c.t = t;
        return c;
    }
    // Replaces the model's combinations of `kind`; an open table of the
    // kind is dropped (not stored), so that the next drawing shows these.
    void Set_Table(int kind, const std::vector<Load_Combination> &rows)
    {
        if (LOAD_TABLE_HANDLES[kind] >= 0)
            List_Table_Free(LOAD_TABLE_HANDLES[kind]);
        LOAD_TABLE_HANDLES[kind] = -1;
        Loads_Alloc_Table(m.get(), int(rows.size()), kind);
        for (size_t i = 0; i < rows.size(); ++i)
            m->loads[kind][i] = rows[i];
    }
    // Draws the section of `kind` into the emptied area; answers the y below.
    int Draw(int kind)
    {
        View_Area_Clear(area);
        int y = 40;
        Form_Load_Table_Section(m.get(), area, 10, &y, 22, 18, 1200, kind);
        View_Area_Finish(area);
        return y;
    }
    Load_Table_Row *Row(int kind, int index)
    {
        int t = LOAD_TABLE_HANDLES[kind];
        void *r = List_Table_First_Row(t);
        for (int i = 0; r && i < index; ++i)
            r = List_Table_Next_Row(t);
        return static_cast<Load_Table_Row *>(r);
    }
    // The area's items of one kind, in order.
    std::vector<const View_Area_Item *> Items(int kind) const
    {
        std::vector<const View_Area_Item *> items;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == kind)
                items.push_back(it);
        return items;
    }
    bool Has_Text(const std::string &text) const
    {
        for (const View_Area_Item *it : Items(VIEW_ITEM_TEXT))
            if (text == it->text)
                return true;
        return false;
    }
};

using Load_Table_Test = Load_Table_Fixture<testing::Test>;
