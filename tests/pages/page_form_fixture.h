// page_form_fixture.h - one register-page form built on an emptied page
// area from the defaults of a fresh model, with the look-ups of its display
// list: an item by its text, the field or list bound to a value.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/load_table.h"
#include "pages/page9_bar_tables.h"
#include "pages/page_activity_cells.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

class Page_Forms : public Nad_Env {
  protected:
    Model_Ptr m = New_Model();
    int area = -1;
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(9, 55, 1266, 1010, 1, 1);
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Model_Set_Defaults(m.get());
        Model_Derive_Values(m.get());
    }
    void TearDown() override
    {
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Nad_Env::TearDown();
    }
    // The list tables of page 9 and of the design forces stay open from one
    // drawing to the next: a test that draws them closes them.
    static void Close_List_Tables()
    {
        for (int &h : PAGE9_TABLES) {
            if (h >= 0)
                List_Table_Free(h);
            h = -1;
        }
        for (int &h : LOAD_TABLE_HANDLES) {
            if (h >= 0)
                List_Table_Free(h);
            h = -1;
        }
    }
    // The model into the form, the page built on the emptied area.
    void Show(void (*form)(Section_Model *, int, int, int *, int, int, int))
    {
        Model_To_Form(m.get());
        View_Area_Clear(area);
        Reset_Page_Field_Table();
        int y = 25;
        form(m.get(), area, 10, &y, 22, 18, 1200);
    }
  public:
    const View_Area_Item *Item(const std::string &text) const
    {
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->text && text == it->text)
                return it;
        return nullptr;
    }
    // The field or list bound to `value`.
    const View_Area_Item *Bound(const void *value) const
    {
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if ((it->number && it->number == value) || (it->value && it->value == value))
                return it;
        return nullptr;
    }
};
