// Table cells, run-in list items, the embedded symbol picture and the
// static formatter.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report/vev_markup.h"
#include "report/vev_table_cells.h"
#include "report/vev_text.h"
#include "tests/report/vev_capture.h"

namespace {
const std::string RED = "╬{C 1 230 0 0}";
const std::string OFF = "╬{C 768}";
const std::string OPEN = "\n#SHOWPARA\n0x0\n4\n-1\n";

std::string Cell(const std::function<void(FILE *)> &write)
{
    Captured_Stream out;
    write(out.get());
    return out.Text();
}

class VevTableCells : public ::testing::Test {
  protected:
    void SetUp() override { Vev_End_Text(nullptr); }
};
} // namespace

TEST_F(VevTableCells, UtilisationAndValueCells)
{
    struct Case {
        double governing, value;
        std::string utilisation, amount;
    };
    const std::vector<Case> cases = {
        // Governing value underlined; a utilisation above 1.001 also red.
        {0.95, 0.95, " ╬u  0.950╬r", " ╬u   0.95╬r"},
        {1.2, 1.2, " " + RED + "╬u  1.200╬r" + OFF, " ╬u   1.20╬r"},
        {1.2, 1.05, " " + RED + "  1.050" + OFF, "    1.05"},
        {1.2, 1.001, "   1.001", "    1.00"},
        // Zero band and error codes.
        {1.0, 0.0001, "   ---  ", "    --- "},
        {1.0, -0.00005, "   ---  ", "    --- "},
        {1.0, -0.0001, RED + "  Fehler" + OFF, RED + "  Fehler" + OFF},
        {1.0, -6.0, RED + "  Fehler" + OFF, RED + "  Fehler" + OFF},
        // A governing value below -1.1 switches every mark off.
        {-2.0, 1.5, "   1.500", "    1.50"},
        {-2.0, -1.0, "  -1.000", "   -1.00"},
        // -1 keeps the zero and error forms but underlines nothing.
        {-1.0, 0.5, "   0.500", "    0.50"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Cell([&](FILE *f) { Vev_Utilisation_Cell(f, c.governing, c.value); }), c.utilisation)
            << c.governing << " " << c.value;
        EXPECT_EQ(Cell([&](FILE *f) { Vev_Value_Cell(f, c.governing, c.value); }), c.amount)
            << c.governing << " " << c.value;
    }
    // Eight characters wide in every plain form.
    EXPECT_EQ(Cell([](FILE *f) { Vev_Value_Cell(f, 0.0, 12.345); }).size(), 8u);
}

// The shear-torsion interaction fails above 1 as computed (EN 1992-1-1,
// 6.3.2 (4)): its cell shows the decimals that place the value against 1
// (eight characters up to five decimals; a ratio nearer 1 with its own
// digits, wider) and is red above 1.
TEST_F(VevTableCells, RatioCellShowsItsSideOfOne)
{
    struct Case {
        double governing, value;
        std::string cell;
    };
    const std::vector<Case> cases = {
        {0.9996, 0.9996, " ╬u 0.9996╬r"},
        {1.2, 0.9996, "  0.9996"},
        {1.2, 1.0, "   1.000"},
        {1.2, 1.0005, " " + RED + " 1.0005" + OFF},
        {1.2, 1.00000001, " " + RED + "1.00000001" + OFF},
        {1.2, 1.001, " " + RED + "  1.001" + OFF},
        {1.2, 0.75, "   0.750"},
        {1.0, 0.0, "   ---  "},
        {1.0, -1.0, RED + "  Fehler" + OFF},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Cell([&](FILE *f) { Vev_Ratio_Cell(f, c.governing, c.value); }), c.cell)
            << c.governing << " " << c.value;
}

TEST_F(VevTableCells, FixedWidthAndExtremeCells)
{
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_9_2(f, -120.0); }), "   -120.00");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_8_1(f, 3.14159); }), "      3.1");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_7_1(f, 250.0); }), "   250.0");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_6_1(f, 12.25); }), "   12.2");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_4_1(f, 8.0); }), "  8.0");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_Extreme_8_2(f, 5.0, -2.0, 4.9995); }), " ╬u    5.00╬r");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_Extreme_8_2(f, 5.0, -2.0, -2.0); }), " ╬u   -2.00╬r");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_Extreme_8_2(f, 5.0, -2.0, 4.99); }), "     4.99");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_Extreme_8_3(f, 0.5, 0.1, 0.49995); }), " ╬u   0.500╬r");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Cell_Extreme_8_3(f, 0.5, 0.1, 0.4998); }), "    0.500");
    // A missing stream writes nothing and does not fail.
    Vev_Cell_9_2(nullptr, 1.0);
    Vev_Value_Cell(nullptr, 1.0, 1.0);
}

TEST_F(VevTableCells, ListItemsBreakAfterPerLine)
{
    Captured_Stream out;
    int index = 0;
    for (const char *item : {"item0", "item1", "item2", "item3", "item4"})
        index = Vev_List_Item(out.get(), index, 3, item);
    EXPECT_EQ(index, 5);
    // Empty texts and a missing stream leave the index.
    EXPECT_EQ(Vev_List_Item(out.get(), 5, 3, ""), 5);
    EXPECT_EQ(Vev_List_Item(out.get(), 5, 3, nullptr), 5);
    EXPECT_EQ(Vev_List_Item(nullptr, 5, 3, "x"), 5);
    // per_line 0 counts as 3.
    index = Vev_List_Item(out.get(), 6, 0, "item6");
    EXPECT_EQ(index, 7);
    Vev_End_Text(out.get());
    std::string text = out.Text();
    ASSERT_EQ(text.rfind(OPEN, 0), 0u);
    EXPECT_EQ(text.substr(OPEN.size(), text.find("#END_OF_TEXT") - OPEN.size()),
              " item0;  item1;  item2\n item3;  item4\n item6\n");
}

TEST_F(VevTableCells, EmbeddedSymbolPicture)
{
    EXPECT_EQ(Cell([](FILE *f) { Vev_Embed_Symbol_Graphic(f, "kos_lasten", 3.0, 2.5); }),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
              "27 0 2.500000 %FONT%\\kos_lasten.ocm\n-1\n");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Embed_Symbol_Graphic(f, "kos_lasten", 3.0, 0.4); }), "");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Embed_Symbol_Graphic(f, "kos_lasten", 0.9, 2.5); }), "");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Embed_Symbol_Graphic(f, "", 3.0, 2.5); }), "");
    EXPECT_EQ(Cell([](FILE *f) { Vev_Embed_Symbol_Graphic(f, nullptr, 3.0, 2.5); }), "");
}

TEST_F(VevTableCells, StaticFormatterRefusesTextsThatDoNotFit)
{
    EXPECT_STREQ(Format_Static_100("%s = %.2f", "A", 1.5), "A = 1.50");
    std::string fits(99, 'x'), too_long(100, 'x');
    EXPECT_EQ(std::string(Format_Static_100("%s", fits.c_str())), fits);
    EXPECT_STREQ(Format_Static_100("%s", too_long.c_str()), "");
}
