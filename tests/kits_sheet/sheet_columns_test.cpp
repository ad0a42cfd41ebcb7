// Column header lists: placeholders, the layout of appended columns, the
// bounded append, where headers, units and the rule stand, and the legend's
// symbol column.
#include "tests/kits_sheet/sheet_fixture.h"

#include <string>

#include "itools/util_alloc.h"
#include "kits/sheet/sheet_columns.h"
#include "tests/support/test_pictures.h"
#include "platform/gui/colour.h"

namespace {

// Checks the column header lists by drawing into a real view area and reading back the items that
// land in its display list. The tests fill a Sheet_Column_List, draw headers, a symbol row or a
// legend at fixed coordinates, and compare the resulting text and line items with numbers worked
// out by hand. SetUp creates and selects the area first, because the drawing calls take no area
// argument and go to the selected one. The last test sends the same calls through a running
// one-page sheet and keeps a picture of it.
class Columns : public SheetTest {
protected:
    void SetUp() override
    {
        // The base resets the whole kit and closes all areas, so it has to run before the sheet
        // and the area are created.
        SheetTest::SetUp();
        Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "Test", 100, 1);
        area = View_Area_Create(110, 140, 690, 490, 0, 0);
        ASSERT_GE(area, 0);
        Sheet_Select_Area(area);
    }
    void TearDown() override
    {
        Sheet_Columns_Clear(&list);
        SheetTest::TearDown();
    }
    // The text items of the area whose text is `text`.
    std::vector<const View_Area_Item *> Texts(const char *text)
    {
        // Matches the whole text, so "M" does not find a longer string that starts with it. The
        // pointers lead into the area's own list; look the items up again after View_Area_Clear.
        std::vector<const View_Area_Item *> found;
        for (const View_Area_Item *it : Items_Of(area, VIEW_ITEM_TEXT))
            if (std::string(it->text) == text)
                found.push_back(it);
        return found;
    }
    int area = -1;
    // GoogleTest builds a new fixture object for each test, so the origin is 0 unless a test sets
    // it.
    Sheet_Column_List list{};
};

// n / 2 rounded half away from zero, for the centring rule.
int Half(int n)
{
    // Holds for label widths, which are not negative: 7 gives 4 and 6 gives 3.
    return (n + 1) / 2;
}

} // namespace

TEST_F(Columns, PlaceholdersAndEmptyHeaders)
{
    Sheet_Column *c = Sheet_Columns_Init(&list, 4);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.min_right, -1);
    EXPECT_EQ(list.kept[1], 1);
    EXPECT_EQ(list.kept[2], 1);
    // A placeholder takes its width plus its gap, 63 + 5 = 68, and the first one starts at 0.
    const int xs[4] = {0, 68, 136, 204};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i].x, xs[i]);
        EXPECT_STREQ(c[i].symbol, "???");
        EXPECT_STREQ(c[i].unit, "???");
        EXPECT_STREQ(c[i].explanation, "Welcher Faktor ?");
        EXPECT_EQ(c[i].width, 63);
        EXPECT_EQ(c[i].gap, 5);
        EXPECT_EQ(c[i].extra, 6);
    }
    // No column described: no header texts, only the rule from x to x +
    // origin + 8.
    Sheet_Draw_Column_Headers(30, 100, &list);
    // Four placeholders exist, but the header row goes by count, which stays 0 until something is
    // appended.
    EXPECT_TRUE(Items_Of(area, VIEW_ITEM_TEXT).empty());
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x, 30);
    EXPECT_EQ(lines[0]->x2, 38);
    EXPECT_EQ(lines[0]->y, 91);
}

TEST_F(Columns, AppendLaysColumnsOutAndStopsAtTheCapacity)
{
    Sheet_Columns_Init(&list, 4);
    list.origin = 10;
    // x = origin + 8 + 68 k.
    const int xs[3] = {18, 86, 154};
    for (int i = 0; i < 3; ++i) {
        Sheet_Column *c = Sheet_Columns_Append(&list, "Faktor", "G", "", "", 6, 63, 5);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->x, xs[i]);
    }
    EXPECT_EQ(Sheet_Columns_Width(&list), 222); // 10 + 8 + 3 x 68
    EXPECT_NE(Sheet_Columns_Append(&list, "d", "d", "", "", 6, 63, 5), nullptr);
    // The fourth append filled the list, so the fifth is refused and must leave count at 4.
    EXPECT_EQ(Sheet_Columns_Append(&list, "fünfte", "e", "", "", 6, 63, 5), nullptr);
    EXPECT_EQ(list.count, 4);

    // Texts are cut to their fields.
    Sheet_Columns_Init(&list, 1);
    const std::string long_text(300, 'x');
    Sheet_Column *c = Sheet_Columns_Append(&list, long_text.c_str(), long_text.c_str(),
                                           long_text.c_str(), long_text.c_str(), 0, 10, 0);
    ASSERT_NE(c, nullptr);
    // Each field has its own limit. Measuring the lengths also needs a terminator to stand behind
    // the cut text.
    EXPECT_EQ(std::string(c->explanation).size(), 100u);
    EXPECT_EQ(std::string(c->symbol).size(), 50u);
    EXPECT_EQ(std::string(c->subscript).size(), 10u);
    EXPECT_EQ(std::string(c->unit).size(), 20u);

    Sheet_Columns_Clear(&list);
    EXPECT_EQ(list.columns, nullptr);
    // With the array gone there is no room, so the append answers null instead of writing.
    EXPECT_EQ(Sheet_Columns_Append(&list, "a", "a", "", "", 0, 10, 0), nullptr);
}

TEST_F(Columns, ListKeptApartTakesNoAppends)
{
    Sheet_Column *own = nullptr;
    list.origin = 7;
    // GoogleTest takes its arguments by reference, so own is compared after the call has set it.
    // The array goes to the caller alone, and the list gets neither columns nor a new origin.
    EXPECT_EQ(Sheet_Columns_Init_Apart(&list, 2, &own), own);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own[1].x, 68);
    EXPECT_EQ(list.columns, nullptr);
    EXPECT_EQ(list.origin, 7);
    EXPECT_EQ(Sheet_Columns_Append(&list, "a", "a", "", "", 0, 10, 0), nullptr);
    // The array does not belong to the list, so the clear in TearDown would not release it.
    Util_Free(&own);
}

TEST_F(Columns, HeadersStandAboveTheRule)
{
    Sheet_Columns_Init(&list, 2);
    Sheet_Columns_Append(&list, "Teilsicherheitsbeiwert", "G", "", "", 6, 63, 5);
    Sheet_Columns_Append(&list, "Kombinationsbeiwert", "P", "0", "", 6, 63, 5);
    // Column 0 at x 8: centre 30 + 8 + 32 = 70, the header 4 to the left.
    Sheet_Draw_Column_Headers(30, 100, &list);
    auto gamma = Texts("G");
    ASSERT_EQ(gamma.size(), 1u);
    EXPECT_EQ(gamma[0]->y, 84); // no units: 16 above y
    EXPECT_EQ(gamma[0]->x, 66 - Half(Sheet_Label_Width("G", 0x11000)));
    EXPECT_EQ(gamma[0]->x2, 1); // bold
    EXPECT_EQ(Texts("0").size(), 1u); // the subscript

    View_Area_Clear(area);
    // A unit lifts this header by 15, from 84 to 69, which leaves the height 85 free for the unit
    // itself.
    list.columns[0].unit[0] = 'm';
    list.min_right = 500;
    Sheet_Draw_Column_Headers(30, 100, &list);
    EXPECT_EQ(Texts("G")[0]->y, 69); // with a unit: 31 above y
    auto unit = Texts("m");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(unit[0]->y, 85);
    EXPECT_EQ(unit[0]->colour, Nearest_RGB_Color(160, 160, 164));
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x2, 500); // min_right lies further right than 30 + 144
    // The labels are drawn in another font, and the kit's current font must come out of that
    // unchanged.
    EXPECT_EQ(Sheet_Font(), 4096); // kept
}

TEST_F(Columns, SymbolRowOfABareArray)
{
    Sheet_Column *c = Sheet_Columns_Init(&list, 2);
    Sheet_Draw_Column_Symbols(0, 100, 0, 0, c);
    // The area is not cleared before the next call, so the single line counted further down also
    // shows that a count of 0 draws no rule.
    EXPECT_TRUE(Items_Of(area, VIEW_ITEM_TEXT).empty());
    Sheet_Draw_Column_Symbols(0, 100, 0, 2, c);
    auto symbols = Texts("???");
    ASSERT_EQ(symbols.size(), 4u); // two symbols, two units
    EXPECT_EQ(symbols[0]->y, 69);
    // Here the symbol is centred on the column itself, 68 + 32 = 100, without the shift of 4 that
    // the header row has.
    EXPECT_EQ(symbols[1]->x, 68 + 32 - Half(Sheet_Label_Width("???", 0x11000)));
    EXPECT_EQ(symbols[2]->y, 85);
    auto lines = Items_Of(area, VIEW_ITEM_LINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->x2, 68 + 63 + 5);
    EXPECT_EQ(lines[0]->y, 91);
}

TEST_F(Columns, LegendSymbolWidth)
{
    Sheet_Columns_Init(&list, 3);
    Sheet_Columns_Append(&list, "Beiwert eins", "alpha", "", "", 6, 63, 5);
    Sheet_Columns_Append(&list, "", "langes", "", "", 6, 63, 5); // not in the legend
    Sheet_Columns_Append(&list, "Moment", "M", "Ed", "kNm", 6, 63, 5);
    Sheet_Draw_Column_Legend(20, 300, list.count, list.columns);
    // Five characters: 8 x 5 + 5 = 45, the minimum 50 holds; M_Ed: 8 + 12 + 5.
    auto first = Texts("Beiwert eins");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->x, 70);
    EXPECT_EQ(first[0]->y, 300);
    EXPECT_EQ(first[0]->colour, Nearest_RGB_Color(128, 128, 128));
    // Legend rows are 18 apart and a column without an explanation takes none, so the third column
    // stands at 300 + 18.
    EXPECT_EQ(Texts("Moment")[0]->y, 318);
    EXPECT_TRUE(Texts("langes").empty());

    // A six-character symbol with an explanation widens the column to 53.
    View_Area_Clear(area);
    list.columns[1].explanation[0] = 'x';
    Sheet_Draw_Column_Legend(20, 300, list.count, list.columns);
    // 8 x 6 + 5 = 53 now exceeds the minimum of 50, so the explanations start at 20 + 53.
    EXPECT_EQ(Texts("Beiwert eins")[0]->x, 73);
}

namespace {

// Kept at file level because the build callback receives only an area and a number.
Sheet_Column_List PAGE_LIST{};
int PAGE_PASSES = 0;

void Build_Column_Page(int area, int)
{
    Sheet_Select_Area(area);
    Sheet_Draw_Column_Headers(20, 60, &PAGE_LIST);
    Sheet_Draw_Column_Legend(20, 100, PAGE_LIST.count, PAGE_LIST.columns);
}

} // namespace

TEST_F(Columns, HeadersAndLegendOnTheScreen)
{
    Sheet_Columns_Init(&PAGE_LIST, 3);
    Sheet_Columns_Append(&PAGE_LIST, "Teilsicherheitsbeiwert Beton", "g", "c", "-", 6, 63, 5);
    Sheet_Columns_Append(&PAGE_LIST, "Teilsicherheitsbeiwert Betonstahl", "g", "s", "-", 6, 63, 5);
    Sheet_Columns_Append(&PAGE_LIST, "Bemessungsmoment", "M", "Ed", "kNm", 6, 63, 5);
    PAGE_PASSES = 0;
    Platform_Set_Sheet_Wait_Hook([] {
        if (++PAGE_PASSES == 1)
            Keep_Picture("sheet_columns");
    });
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    s.max_width = 320;
    s.max_height = 170;
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = Build_Column_Page;
    Sheet_Run_Single(&s, &p);
    Platform_Set_Sheet_Wait_Hook(nullptr);
    // No input is scripted, so the run ends after its first wait.
    EXPECT_EQ(PAGE_PASSES, 1);
    // TearDown clears only the fixture's own list, so this one has to be released here.
    Sheet_Columns_Clear(&PAGE_LIST);
}
