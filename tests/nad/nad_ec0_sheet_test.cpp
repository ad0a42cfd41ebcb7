// nad_ec0_sheet_test.cpp - the EN 1990 sheet of the annex editing: where its
// headings and fields stand as blocks open, close or are hidden for a
// program, which values have no field, and typing with and without the
// editable switch.
#include "tests/support/nad_registry_env.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"

#include "nad/nad_ec0_sheet.h"
#include "toolkit/view_area.h"

#include <set>
#include <string>

namespace {

const int AX = 100, AY = 40; // the area's top-left corner on the screen

std::set<const double *> Field_Targets(int slot)
{
    std::set<const double *> targets;
    for (const View_Area_Item *it = View_Area_Of(slot)->items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_FLOAT_FIELD)
            targets.insert(it->number);
    return targets;
}

const View_Area_Item *Field_Of(int slot, const double *value)
{
    for (const View_Area_Item *it = View_Area_Of(slot)->items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_FLOAT_FIELD && it->number == value)
            return it;
    return nullptr;
}

// y of the heading check boxes, in order.
std::vector<int> Heading_Ys(int slot)
{
    std::vector<int> ys;
    for (const View_Area_Item *it = View_Area_Of(slot)->items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_CHECK_BOX)
            ys.push_back(it->y);
    return ys;
}

} // namespace

class Nad_Ec0_Sheet_Test : public Nad_Registry_Env {
protected:
    int slot = -1;
    Nad_Ec0_Params rec{};
    void SetUp() override
    {
        Nad_Registry_Env::SetUp();
        View_Area_Close_All();
        Reset_Scripted_Gui();
        SHEET_SHORT_KEYS = {0, 0, 0, 0};
        NAD_EC0_SHEET_OPEN[0] = NAD_EC0_SHEET_OPEN[1] = 1;
        slot = View_Area_Create(AX, AY, 620, 1000, 0, 1);
        ASSERT_GE(slot, 0);
        Nad_Ec0_Defaults(&rec);
    }
    void TearDown() override
    {
        View_Area_Close_All(); // before the record goes
        Platform_Clear_Events();
        NAD_EC0_SHEET_OPEN[0] = NAD_EC0_SHEET_OPEN[1] = 1;
        Nad_Registry_Env::TearDown();
    }
    double Type_Into(int n, const char *typed)
    {
        const View_Area_Item *field = Field_Of(slot, Nad_Ec0_Value(&rec, n));
        EXPECT_NE(field, nullptr);
        if (field) {
            Platform_Push_Sheet_Event_At(100, AX + field->x + 2, AY + field->y - 4, PLATFORM_BUTTON_LEFT);
            for (const char *c = typed; *c; ++c)
                Platform_Push_Key((unsigned char)*c);
            Platform_Push_Key(13);
            Platform_Event e;
            Platform_Take_Event(&e);
            View_Area_Handle_Event(slot);
            Platform_Clear_Events();
        }
        return *Nad_Ec0_Value(&rec, n);
    }
};

// Both blocks open: building heading at 29 (its check box 1 px higher),
// bridge heading at 1570. Fields by hand from the tables: buildings 22 pairs
// (5 + 6 + 6 + 5) and 12 x 4 psi = 92; bridges 4 x 11 pairs, the temperature
// pairs (1 + 2 + 2 + 1) = 50 pairs, road 14 x 3, foot 7 x 3, railway 2 x 2 +
// 6 x 3 + 2 + 22 x 3 = 90, the factor a 3: 256.
TEST_F(Nad_Ec0_Sheet_Test, BothBlocksOpen)
{
    Nad_Ec0_Sheet(slot, &rec, 1);
    View_Area_Redraw(View_Area_Of(slot));
    Keep_Picture("nad_ec0_sheet");
    EXPECT_EQ(Heading_Ys(slot), (std::vector<int>{28, 1569}));
    const std::set<const double *> fields = Field_Targets(slot);
    EXPECT_EQ(fields.size(), 92u + 256u);
    for (int n : {39, 40, 127, 128, 131, 157, 163, 187, 191, 217, 221, 224, 289, 292, 313})
        EXPECT_EQ(fields.count(Nad_Ec0_Value(&rec, n)), 0u) << "v[" << n << "] has no field";
    const View_Area_Item *first = Field_Of(slot, Nad_Ec0_Value(&rec, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 262);
    EXPECT_EQ(first->y, 124);
    const View_Area_Item *psi2e = Field_Of(slot, Nad_Ec0_Value(&rec, 104)); // psi2E of category 11
    ASSERT_NE(psi2e, nullptr);
    EXPECT_EQ(psi2e->x, 381);
    EXPECT_EQ(psi2e->y, 1113 + 22 * (11 + 2));
    const View_Area_Item *a3 = Field_Of(slot, Nad_Ec0_Value(&rec, 383));
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(a3->x, 281);
    EXPECT_EQ(a3->y, 1570 + 3059);
}

// The bridge heading moves up to 59 when the building block is closed and
// to 29 when a program's EN 1990 flag string "01" hides the building block.
TEST_F(Nad_Ec0_Sheet_Test, BridgeHeadingFollowsTheBuildingBlock)
{
    NAD_EC0_SHEET_OPEN[0] = 0;
    Nad_Ec0_Sheet(slot, &rec, 1);
    EXPECT_EQ(Heading_Ys(slot), (std::vector<int>{28, 58}));
    EXPECT_EQ(Field_Of(slot, Nad_Ec0_Value(&rec, 105))->y, 59 + 94);

    NAD_EC0_SHEET_OPEN[0] = 1;
    Registry_File("Bruecke", "APP0114.DEF", "#NADS -1\n01 0 1 0 0 0 0 0 0 0\n");
    Run_As(114);
    Nad_Ec0_Sheet(slot, &rec, 1);
    EXPECT_EQ(Heading_Ys(slot), (std::vector<int>{28}));
    EXPECT_EQ(Field_Of(slot, Nad_Ec0_Value(&rec, 1)), nullptr);
    EXPECT_EQ(Field_Of(slot, Nad_Ec0_Value(&rec, 105))->y, 29 + 94);
}

TEST_F(Nad_Ec0_Sheet_Test, TypingNeedsTheEditableSwitch)
{
    Nad_Ec0_Sheet(slot, &rec, 0);
    EXPECT_EQ(Type_Into(1, "1,4"), 1.35);
    Nad_Ec0_Sheet(slot, &rec, 1);
    EXPECT_EQ(Type_Into(1, "1,4"), 1.4);
}
