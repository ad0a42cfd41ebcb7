// The register page drawers: the refusal texts of pages whose check is not
// possible for the section, and the activity cells of every page.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/main_loop.h"
#include "frame/register_pages.h"
#include "frame/screen_palette.h"
#include "pages/load_table.h"
#include "pages/page1_coord_table.h"
#include "pages/page_activity_cells.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/view_area.h"

namespace {

class RegisterPages : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    int area = -1;
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(9, 55, 1266, 1010, 1, 1);
    }
    void TearDown() override
    {
        // The pages open their tables; close them into this test's model,
        // else the next test's form transfer reads them into its own.
        Load_Tables_Store_All(m.get());
        Page1_Coord_Table_Store(m.get());
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        RESULTS_VALID = 0;
    }
    // The first text of the page, and whether it is red.
    std::string First_Text(int page, bool *red)
    {
        View_Area_Clear(area);
        Draw_Register_Page(page, m.get(), area, 0, 0, 1279, 1023);
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && std::string(it->text).rfind("K7-EC2", 0) != 0) {
                *red = it->colour == SCREEN_PALETTE.red;
                return it->text;
            }
        return "";
    }
};

TEST_F(RegisterPages, RefusalTexts)
{
    struct Case {
        int page, type, uniaxial, variant;
        const char *refusal; // null: the page's form
    } cases[] = {
        {3, SECTION_POLYGON, 0, 0, "Rissnachweis für diesen Querschnittstyp nicht möglich"},
        {3, SECTION_RECTANGLE, 0, 2, "Rissnachweis für diesen Querschnittstyp nicht möglich"},
        {3, SECTION_RECTANGLE, 0, 1, nullptr},
        {6, SECTION_T_BEAM, 1, 0, "Dichtigkeitsnachweis für diesen Querschnittstyp nicht möglich"},
        {6, SECTION_RECTANGLE, 0, 0, "Dichtigkeitsnachweis für diesen Querschnittstyp nicht möglich"},
        {6, SECTION_SLAB, 1, 0, nullptr},
        {8, SECTION_UPSTAND, 0, 0, "Brandbemessung für diesen Querschnittstyp nicht möglich"},
        {8, SECTION_POLYGON, 0, 0, "Brandbemessung für diesen Querschnittstyp nicht möglich"},
        {8, SECTION_UPSTAND, 1, 0, nullptr},
        {8, SECTION_CIRCLE, 0, 0, nullptr},
    };
    for (const Case &c : cases) {
        Reset_Model(m.get());
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        m->reinforcement_variant = c.variant;
        bool red = false;
        std::string first = First_Text(c.page, &red);
        if (c.refusal) {
            EXPECT_EQ(first, c.refusal) << "page " << c.page << " type " << c.type;
            EXPECT_TRUE(red);
        } else {
            EXPECT_EQ(first.find("nicht möglich"), std::string::npos) << first;
        }
    }
}

// Every page of every section type in both design modes, with every check
// and the strip on, stays below the table's 1000 cells (no wrap).
TEST_F(RegisterPages, NoPageWrapsTheFieldTable)
{
    for (int type = SECTION_RECTANGLE; type <= SECTION_POLYGON; ++type)
        for (int uniaxial = 0; uniaxial <= 1; ++uniaxial)
            for (int page = 1; page <= 9; ++page) {
                Reset_Model(m.get());
                m->section_type = type;
                m->uniaxial = uniaxial;
                m->group_count = GROUP_CAPACITY;
                m->check_bending = m->check_crack = m->check_stress = m->check_fatigue = 1;
                m->check_tightness = m->check_safety = m->check_strain = m->check_fire = 1;
                m->crack_width_limit = 1;
                m->auto_calc = 1;
                RESULTS_VALID = 1;
                View_Area_Clear(area);
                Draw_Register_Page(page, m.get(), area, 0, 0, 1279, 1023);
                EXPECT_LT(PAGE_FIELD_TABLE.current, PAGE_FIELD_CAPACITY - 1)
                    << "page " << page << " type " << type << " uniaxial " << uniaxial;
            }
}

} // namespace
