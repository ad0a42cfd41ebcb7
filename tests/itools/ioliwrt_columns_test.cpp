// ioliwrt_columns_test.cpp - column rows of the general writer, the symbol
// legend in both forms and the literature list.
#include <string>

#include "itools/ioliwrt_columns.h"
#include "itools/ioliwrt_literature.h"
#include "itools/ioliwrt_symbols.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Columns = Ioliwrt;

// The paragraph head of column rows in style 7 with tab stops (cm).
std::string Rows_Head(const std::string &stops, int count)
{
    return "\n#SHOWPARA\n0x40\n7\n0x0 " + std::to_string(count) + "\n" + stops + "-1\n";
}
} // namespace

TEST_F(Columns, CellsAlignedByTabStops)
{
    Vev_Columns2(0.0, 4.0); // first column at the left edge: one tab stop
    EXPECT_EQ(Vev_Cell_Printf(out(), "a"), 1);
    EXPECT_EQ(Vev_Cell_Printf(out(), "b"), 0);
    Vev_Cell_Printf(out(), "%d", 1);
    Vev_Cell_Printf(out(), "%.1f", 2.5);
    Vev_End_Rows(out());
    EXPECT_EQ(Text(), Rows_Head("2 4\n", 1) + " a╬tb\n 1╬t2.5\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Vev_Cell_Printf(out(), "closed"), 0); // no rows open: nothing

    Captured_Stream indented;
    Vev_Columns2(1.0, 4.0);
    Vev_Cell_Printf(indented.get(), "a");
    Vev_Cell_Printf(indented.get(), "b");
    Vev_End_Rows(indented.get());
    EXPECT_EQ(indented.Text(), Rows_Head("2 1\n2 4\n", 2) + " ╬ta╬tb\n#END_OF_TEXT\n0x0\n-1\n");
}

// New columns while a row is open: that row ends, the next cell begins a
// row of the new columns with the tab of their second column.
TEST_F(Columns, ColumnsSetWhileRowsAreOpenHoldFromTheNextCell)
{
    Vev_Columns2(0.0, 4.0);
    Vev_Cell_Printf(out(), "a");
    Vev_Columns3(0.0, 3.0, 6.0);
    Vev_Cells3(out(), "x", "y", "%s", "z");
    Vev_End_Rows(out());
    EXPECT_EQ(Text(), Rows_Head("2 4\n", 1) + " a\n#END_OF_TEXT\n0x0\n-1\n" + Rows_Head("2 3\n2 6\n", 2) +
                          " x╬ty╬tz\n#END_OF_TEXT\n0x0\n-1\n");
}

// A failed comparison: bold values and text, then "!!" one line up at the
// page width (17 cm) as left indent.
TEST_F(Columns, FailedComparisonCellsMarkTheRow)
{
    Vev_Columns3(0.0, 3.0, 6.0);
    Vev_Comparison_Cells(out(), "w_k", "=", "%.2f", 0.25, '<', "%.2f", 0.30);
    Vev_Comparison_Cells_Mark(out(), "e", "=", "%.2f", 2.5, '>', "%.2f", 2.0, 0, "zu gross");
    Vev_Cell_Printf(out(), "n");
    Vev_End_Rows(out());
    EXPECT_EQ(Text(), Rows_Head("2 3\n2 6\n", 2) + " w_k╬t=╬t0.25 < 0.30\n" +
                          " e╬t=╬t╬b2.50╬b > ╬b2.00╬b  zu gross\n#END_OF_TEXT\n0x1004\n2 -0.38\n"
                          "0x60\n7\n2 17 2 0\n0x0 2\n2 3\n2 6\n-1\n ╬b!!\n#END_OF_TEXT\n0x4\n"
                          "0x40\n7\n0x0 2\n2 3\n2 6\n-1\n n\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Columns, SymbolsAreListedOnceAndAsWritten)
{
    EXPECT_EQ(Vev_Symbol_Add("e", "Ausmitte"), 1);
    EXPECT_EQ(Vev_Symbol_Add("e", "anderes"), 0);
    EXPECT_EQ(Vev_Symbol_Add("rho_l", "Bewehrungsgrad in %"), 1);
    EXPECT_EQ(Vev_Symbol_Add("%-Satz", "Anteil"), 1);
    EXPECT_EQ(Vev_Symbol_Add("d_s", "Durchmesser %d mm", 16), 1);
    EXPECT_EQ(Vev_Symbol_Count(), 4);
    Vev_Write_Symbol_Legend_Runin(out());
    EXPECT_EQ(Text(), Text_Block(3, " e╬r - Ausmitte╬r     rho_l╬r - Bewehrungsgrad in %╬r     "
                                    "%-Satz╬r - Anteil╬r     d_s╬r - Durchmesser 16 mm╬r  \n") +
                          "#VEV_YPOS 1 0.4\n");
}

// Lines of round(17 x 160 / 17) = 160 counted characters, an entry counting
// its length + 4: an entry longer than that stands whole on its own line.
TEST_F(Columns, LongLegendEntryStandsWholeOnItsOwnLine)
{
    const std::string meaning(190, 'm');
    Vev_Symbol_Add("a", "x");
    Vev_Symbol_Add("b", meaning.c_str());
    Vev_Symbol_Add("c", "y");
    Vev_Write_Symbol_Legend_Runin(out());
    EXPECT_EQ(Text(), Text_Block(3, " a╬r - x╬r  \n") + Text_Block(3, " b╬r - " + meaning + "╬r  \n") +
                          Text_Block(3, " c╬r - y╬r  \n") + "#VEV_YPOS 1 0.4\n");
}

// The meanings at (widest symbol, 2 display columns, + 1) = 3 cm.
TEST_F(Columns, LegendAsTable)
{
    Vev_Symbol_Add("e", "Ausmitte");
    Vev_Symbol_Add("A╬\\s╬r", "Querschnitt");
    Vev_Write_Symbol_Legend_Table(out());
    EXPECT_EQ(Text(), "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 3\n-1\n e╬tAusmitte\n A╬\\s╬r╬tQuerschnitt\n"
                      "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(Vev_Get_List_Style(), 7);
}

TEST_F(Columns, SymbolMarksAndReferences)
{
    Vev_Symbol_Add("a", "1");
    Vev_Symbols_Mark();
    Vev_Symbol_Add_Number("Nr. %d", "Lastfall", 3);
    EXPECT_EQ(Vev_Symbol_Add_Reference("[L]", "siehe [%d]", "DIN EN 1992-1-1"), 1);
    EXPECT_EQ(Vev_Symbol_Add_Reference_Number("L%d", "nach [%d]", 2, "DIN EN 1992-1-2"), 1);
    Vev_Write_Symbol_Legend_Runin(out());
    EXPECT_NE(Text().find("Nr. 3╬r - Lastfall╬r     [L]╬r - siehe [1]╬r     L2╬r - nach [2]╬r  "), std::string::npos)
        << Text();
    EXPECT_EQ(Vev_Symbol_Count(), 4);
    Vev_Symbols_Back_To_Mark();
    EXPECT_EQ(Vev_Symbol_Count(), 1);
    Vev_Symbols_Drop(5);
    EXPECT_EQ(Vev_Symbol_Count(), 0);
}

TEST_F(Columns, LiteratureListNumbersEachTextOnce)
{
    EXPECT_EQ(Vev_Literature_Add("DIN EN 1992-1-1"), 1);
    EXPECT_EQ(Vev_Literature_Add("DIN EN 1992-1-2:\nBrandfall"), 2);
    EXPECT_EQ(Vev_Literature_Add("DIN EN 1992-1-1"), 1);
    Vev_Write_Literature_List(out());
    // (2 + 3) x 0.286 = 1.43 cm kept free; the line break becomes a blank.
    EXPECT_EQ(Text(), "#VEV_RESERVE 1.43\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
                      "#VEV_YPOS 1 -0.8\n#VEV_CONVERSION 1\n#SHOWTABLE\n 0 0 2\n  [1] DIN EN 1992-1-1\n"
                      "  [2] DIN EN 1992-1-2: Brandfall\n0 0 -1 -1\n#END_OF_TEXT\n#VEV_CONVERSION 0\n");

    for (int i = 3; i <= VEV_LITERATURE_MAX; ++i)
        EXPECT_EQ(Vev_Literature_Add(std::to_string(i).c_str()), i);
    EXPECT_EQ(Vev_Literature_Add("one too many"), 0);
    Vev_Literature_Clear();
    Captured_Stream empty;
    EXPECT_EQ(Vev_Write_Literature_List(empty.get()), 0);
    EXPECT_EQ(empty.Text(), "");
}
