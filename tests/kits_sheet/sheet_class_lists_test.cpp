// Grade lists: the entries of the concrete and steel pickers, positions and
// class values, the drop-down element and its entries freed with the area.
#include "tests/kits_sheet/sheet_fixture.h"

#include <memory>
#include <string>

#include "itools/util_alloc.h"
#include "kits/sheet/sheet_class_lists.h"
#include "platform/gui/colour.h"

namespace {
std::vector<std::string> Texts(const Sheet_Class_List *list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count; ++i)
        texts.push_back(list->texts + i * list->width);
    return texts;
}

struct List_Deleter {
    void operator()(Sheet_Class_List *list) const { Sheet_List_Free(list); }
};
using List_Ptr = std::unique_ptr<Sheet_Class_List, List_Deleter>;
} // namespace

class ClassLists : public SheetTest {};

TEST_F(ClassLists, ConcretePickerEntries)
{
    List_Ptr all(Sheet_Pick_Concrete_Class(1, 0x7));
    const std::vector<std::string> expected = {
        "B15",     "B25",     "B35",     "B45",     "B55",     "-------", "C12/15",
        "C16/20",  "C20/25",  "C25/30",  "C30/37",  "C35/45",  "C40/50",  "C45/55",
        "C50/60",  "C55/67",  "C60/75",  "C70/85",  "C80/95",  "C90/105", "C100/115",
        "-------", "LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
        "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66", "-------", "frei"};
    EXPECT_EQ(Texts(all.get()), expected);
    EXPECT_EQ(all->width, 9);
    EXPECT_EQ(all->show_alpha, 0);
    EXPECT_EQ(all->values[0], 0);
    EXPECT_EQ(all->values[5], -1);
    EXPECT_EQ(all->flags[5], SHEET_CLASS_SEPARATOR);
    EXPECT_EQ(all->values[20], 19);
    EXPECT_EQ(all->values[32], 15); // LC60/66 carries the value of C60/75
    EXPECT_EQ(all->flags[32], SHEET_CLASS_LIGHTWEIGHT);
    EXPECT_EQ(all->values[34], 20);
    EXPECT_EQ(all->colours[34], Nearest_Color_Index(0, 0, 255));
    EXPECT_EQ(all->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(all->colours[6], BLACK_CI);

    struct Case {
        int mode;
        unsigned options;
        int count;
        const char *first;
    } cases[] = {{1, 0, 15, "C12/15"}, {0, 0x1, 5, "B15"}, {0, 0, 0, nullptr}, {0, 0x6, 0, nullptr},
                 {1, 0x2, 27, "C12/15"}, {2, 0xC, 17, "C12/15"}};
    for (const Case &c : cases) {
        List_Ptr list(Sheet_Pick_Concrete_Class(c.mode, c.options));
        ASSERT_EQ(list->count, c.count) << c.mode << " " << c.options;
        if (c.first) {
            EXPECT_EQ(Texts(list.get())[0], c.first);
        }
        EXPECT_EQ(list->show_alpha, (c.options & 0x8) ? 1 : 0);
    }
}

TEST_F(ClassLists, SteelPickerEntries)
{
    struct Case {
        int mode;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"BSt 220/340", "BSt 420 S", "BSt 500 S"}},
        {1, {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "BSt 500 (A)", "BSt 500 (B)",
             "-------", "frei"}},
        {2, {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "B500A", "B500B", "-------",
             "frei"}},
        {3, {"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "BSt 500 (A)", "BSt 500 (B)",
             "-------", "frei"}},
    };
    for (const Case &c : cases) {
        List_Ptr list(Sheet_Pick_Steel_Class(c.mode));
        EXPECT_EQ(Texts(list.get()), c.texts) << c.mode;
        EXPECT_EQ(list->width, 13);
    }
    List_Ptr steel(Sheet_Pick_Steel_Class(2));
    EXPECT_EQ(steel->values[4], 3);
    EXPECT_EQ(steel->values[7], 5);
    EXPECT_EQ(steel->flags[7], SHEET_CLASS_FREE_STEEL);
    EXPECT_EQ(steel->flags[0], SHEET_CLASS_OLD_STEEL);
}

TEST_F(ClassLists, PositionsAndValues)
{
    List_Ptr all(Sheet_Pick_Concrete_Class(1, 0x7));
    EXPECT_EQ(Sheet_List_Find_Value(all.get(), 5, 0), 6);  // C12/15
    EXPECT_EQ(Sheet_List_Find_Value(all.get(), 5, SHEET_CLASS_LIGHTWEIGHT), 22); // LC12/13
    EXPECT_EQ(Sheet_List_Find_Value(all.get(), 99, 0), 0);
    List_Ptr empty(Sheet_Pick_Concrete_Class(0, 0));
    EXPECT_EQ(Sheet_List_Find_Value(empty.get(), 5, 0), 0);
    EXPECT_EQ(Sheet_List_Find_Value(nullptr, 5, 0), 0);

    struct Case {
        int position, value, flags;
    } cases[] = {
        {21, 19, 0},                       // separator: C100/115 above it
        {33, 15, SHEET_CLASS_LIGHTWEIGHT}, // separator: LC60/66 above it
        {0, 0, SHEET_CLASS_OLD_CONCRETE},
        {34, 20, SHEET_CLASS_FREE_CONCRETE},
        {35, -1, 0}, // outside
        {-1, -1, 0},
    };
    for (const Case &c : cases) {
        int value = 77, flags = 77;
        EXPECT_EQ(Sheet_List_Value_At(all.get(), c.position, &value, &flags), c.value);
        EXPECT_EQ(value, c.value) << c.position;
        EXPECT_EQ(flags, c.flags) << c.position;
    }
    int value = 77;
    EXPECT_EQ(Sheet_List_Value_At(empty.get(), 0, &value, nullptr), -1);
    EXPECT_EQ(value, -1);
    Sheet_List_Free(nullptr);
}

TEST_F(ClassLists, ChoiceListElement)
{
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Güten", 100, 1);
    const int area = View_Area_Create(110, 140, 490, 390, 0, 0);
    ASSERT_GE(area, 0);
    Sheet_Select_Area(area);
    List_Ptr all(Sheet_Pick_Concrete_Class(1, 0x7));
    int index = 21; // a separator: moved back to C100/115
    const int expected = Sheet_Choice_Width(all->texts, 9, 35, SHEET_FONT);
    EXPECT_EQ(Sheet_Add_Class_Choice(10, 20, all.get(), &index, nullptr), expected);
    EXPECT_EQ(index, 20);
    auto lists = Items_Of(area, VIEW_ITEM_CHOICE_LIST);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->x, 17);
    EXPECT_EQ(lists[0]->aux2, 35);
    const auto *entries = static_cast<const View_Area_Choice *>(lists[0]->user1);
    EXPECT_STREQ(entries[34].text, "frei");
    EXPECT_EQ(entries[34].colour, all->colours[34]);
    EXPECT_EQ(SHEET_LAST_FIELD.right, 10 + expected);

    // Without colours every entry takes the state's colour.
    char texts[] = "ab\0cd\0";
    int disabled = 0, at = 1;
    Sheet_Add_Choice_List(10, 50, texts, nullptr, 3, 2, &at, &disabled);
    entries = static_cast<const View_Area_Choice *>(Items_Of(area, VIEW_ITEM_CHOICE_LIST)[1]->user1);
    EXPECT_STREQ(entries[1].text, "cd");
    EXPECT_EQ(entries[1].colour, Nearest_RGB_Color(198, 195, 198));

    EXPECT_EQ(Sheet_Add_Choice_List(10, 80, texts, nullptr, 1, 2, &at, nullptr), 0);
    EXPECT_EQ(Sheet_Add_Choice_List(10, 80, texts, nullptr, 3, 0, &at, nullptr), 0);
    EXPECT_EQ(Items_Of(area, VIEW_ITEM_CHOICE_LIST).size(), 2u);
}

// The entry arrays belong to the list elements: building and closing a page
// many times leaves no block behind (and ASan sees no leak or double free).
TEST_F(ClassLists, EntriesAreFreedWithTheArea)
{
    List_Ptr all(Sheet_Pick_Concrete_Class(1, 0x7));
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Güten", 100, 1);
    const int before = Util_Alloc_Count();
    for (int i = 0; i < 50; ++i) {
        const int area = View_Area_Create(110, 140, 490, 390, 0, 0);
        ASSERT_GE(area, 0);
        Sheet_Select_Area(area);
        int index = 3;
        Sheet_Concrete_Class_Item(area, 10, 20, nullptr, all.get(), &index);
        View_Area_Clear(area);
        Sheet_Concrete_Class_Item(area, 10, 20, nullptr, all.get(), &index);
        Sheet_Steel_Class_Item(area, 10, 50, nullptr, all.get(), &index);
        View_Area_Close(area);
    }
    EXPECT_EQ(Util_Alloc_Count(), before);
}
