// ioliwrt_table_test.cpp - column-table cells, footnotes and the column
// table writer: special values, bar groups, long texts, footnote marks;
// row selection by turning points and extremes (also of a strided column),
// the inclusion array, captions and units, tab positions, the sum row and
// its markers, and the refusal of a table with too few column records.
// Every expected block is worked out by hand from the layout rules: each
// column is a blank and a field of its width, each line begins with a blank.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "itools/ioliwrt_table.h"
#include "tests/itools/ioliwrt_fixture.h"

namespace {
using Table_Cells = Ioliwrt;
using Table_Writer = Ioliwrt;

std::string Cell(const char *type, const void *data, int row, int width, int a, int b,
                 const int *key = nullptr, int underline = 0, int bold = 0)
{
    std::string out;
    Vev_Format_Column_Cell(type, data, row, width, a, b, 1.0, underline, bold, &out, key);
    return out;
}

TEST_F(Table_Cells, SpecialValuesStandRightAlignedInTheirField)
{
    const struct {
        double value;
        const char *cell;
    } cases[] = {
        {2e100, "    n.e. "},       // "n.e." and a blank, ending at the field's end
        {-2e100, "      ---"},
        {3e100, "     auto"},
        {-3e100, "         "},
        {1e100, "      \xEC  "},    // blank, infinity sign, blank and the trailing blank
        {-1e100, "     -\xEC  "},
        {std::numeric_limits<double>::quiet_NaN(), "    n.e. "},
        {12.3456, "    12.35"},     // 2 decimals in a field of 8
    };
    for (const auto &c : cases) {
        // Width 8, 2 decimals: every cell is a blank and 8 columns.
        EXPECT_EQ(Cell("kN", &c.value, 0, 8, 8, 2), c.cell) << c.value;
        // A special value is never underlined.
        if (c.value != 12.3456 && !std::isnan(c.value)) {
            EXPECT_EQ(Cell("kN", &c.value, 0, 8, 8, 2, nullptr, 1), c.cell) << c.value;
        }
    }
    double value = 7.0;
    EXPECT_EQ(Cell("kN", &value, 0, 6, 6, 1, nullptr, 1), " ╬u   7.0╬r");
    EXPECT_EQ(Cell("kN", &value, 0, 6, 6, 1, nullptr, 0, 1), " ╬b   7.0╬r");
    // An area of (almost) zero shows a dash in the middle of its field.
    double zero = 1e-9;
    EXPECT_EQ(Cell("cm╬/2╬r", &zero, 0, 6, 6, 2), "    -  ");
}

TEST_F(Table_Cells, BarGroupsTextsCharactersAndRowNumbers)
{
    const Vev_Bar_Group bars[] = {{4, 1, 6}, {2, 2, 7}, {0, 1, 6}, {-1, 1, 6}, {3, 1, 12}};
    // count 4, diameter index 6 = 20 mm: bold and underlined, display 7 in
    // a width of 8 gives 2 blanks before it.
    EXPECT_EQ(Cell("GEW", bars, 0, 8, 8, 0), "   ╬b╬u4 \x8C 20╬r");
    EXPECT_EQ(Cell("GEW", bars, 1, 8, 8, 0), " ╬b╬u2 \x8C 25 2er Bnd.╬r");
    EXPECT_EQ(Cell("GEW", bars, 2, 8, 8, 0), "");
    EXPECT_EQ(Cell("GEW", bars, 3, 8, 8, 0), "    ---  ");
    EXPECT_EQ(Cell("GEW", bars, 4, 8, 8, 0), "    ╬b╬u3 \x8C ?╬r"); // no diameter index 12

    // A text of 1000 characters in records of 1001 bytes shows "?????",
    // cut back to the column width 6: two blanks and five characters.
    std::vector<char> long_text(1001, 'x');
    long_text[1000] = '\0';
    EXPECT_EQ(Cell("TXT", long_text.data(), 0, 6, 6, 1001), "  ?????");
    // Records of 8 bytes, field 5 (width - 1), second record.
    const char texts[2][8] = {"eins", "zweite"};
    EXPECT_EQ(Cell("TXT", texts, 1, 6, 8, 0), "  zweit");
    // Markup takes no room: blanks keep the field.
    const char raised[1][12] = {"A╬/2╬r"};
    EXPECT_EQ(Cell("TXT", raised, 0, 8, 12, 0), "  A╬/2╬r     ");

    const char marks[] = "ab";
    EXPECT_EQ(Cell("CHAR", marks, 1, 4, 4, 0), "   b ");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 4, 4, 0), "    3");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 4, 4, 10), "   12");
    EXPECT_EQ(Cell("ZZ", nullptr, 0, 4, 4, 0, nullptr, 0, 1), " ╬b   1╬r");
}

TEST_F(Table_Cells, FootnoteMarksKeepEveryDigit)
{
    EXPECT_EQ(Vev_Footnote_Add(1, "1)", "erste Fußnote"), 1);
    EXPECT_EQ(Vev_Footnote_Add(2, "1)", "gleiche Marke"), 0); // label known: nothing added
    EXPECT_NE(Vev_Footnote_Add(1, "2)", "gleicher Schlüssel"), 0);
    EXPECT_EQ(Vev_Footnote_Count(), 1);

    const int key = 1, other = 7;
    // 12345.6 fills its field of 7: nothing to give up, the cell grows.
    double value = 12345.6;
    EXPECT_EQ(Cell("kN", &value, 0, 7, 7, 1, &key), " 12345.6╬/1)╬r");
    // A field with leading blanks gives up as many as the label is wide.
    double small = 1.5;
    EXPECT_EQ(Cell("kN", &small, 0, 7, 7, 1, &key), "   1.5╬/1)╬r");
    // A key without a footnote: blanks for the label's place.
    EXPECT_EQ(Cell("kN", &small, 0, 7, 7, 1, &other), "   1.5  ");
    EXPECT_EQ(Vev_Footnote_Uses(0), 2);

    Vev_Footnotes_Clear();
    EXPECT_EQ(Vev_Footnote_Count(), 0);
    EXPECT_EQ(Cell("kN", &value, 0, 7, 7, 1, &key), " 12345.6");
}

TEST_F(Table_Cells, VisibleLengthDiscountsRaisedAndLoweredCharacters)
{
    EXPECT_EQ(Vev_Visible_Length("kN"), 2);
    EXPECT_EQ(Vev_Visible_Length("cm╬/2╬r"), 3);          // 3 - 0.2 cut to 2.8 -> 3 - 0
    EXPECT_EQ(Vev_Visible_Length("f╬\\ctm,eff╬r"), 7);     // 8 - int(0.2 * 7)
    EXPECT_EQ(Vev_Visible_Length("A╬/xxxxxxxxxx╬r"), 9);  // 11 - 2
}

TEST_F(Table_Cells, ColumnDefaultsAndTypes)
{
    Vev_Column *columns = nullptr;
    ASSERT_EQ(Vev_Columns_Alloc(2, &columns), 0);
    EXPECT_EQ(Vev_Columns_Allocated(), 2);
    EXPECT_STREQ(columns[1].caption, "Nr");
    EXPECT_STREQ(columns[1].type, "ZZ");
    EXPECT_EQ(columns[1].width, 4);
    EXPECT_EQ(columns[1].stride, -1);
    EXPECT_EQ(columns[1].factor, 1.0);
    EXPECT_EQ(columns[1].tab_stop, 1);
    EXPECT_EQ(Vev_Column_Is_Numeric(&columns[1]), 0);
    const char *numeric[] = {"kN", "kNm", "-", "cm╬/2╬r"};
    for (const char *t : numeric)
        EXPECT_EQ(Vev_Type_Is_Numeric(t), 1) << t;
    const char *other[] = {"TXT", "TXT kN", "CHAR", "GEW mm", "ZZ"};
    for (const char *t : other)
        EXPECT_EQ(Vev_Type_Is_Numeric(t), 0) << t;
    EXPECT_EQ(Vev_Type_Unit("GEW mm"), "mm");
    EXPECT_EQ(Vev_Type_Unit("TXT"), "");
    EXPECT_EQ(Vev_Type_Unit("kN"), "kN");
    Vev_Columns_Alloc(0, &columns);
    EXPECT_EQ(columns, nullptr);
}

// --- the table writer --------------------------------------------------------

class Columns {
  public:
    explicit Columns(int n) { Vev_Columns_Alloc(n, &records_); }
    ~Columns() { Vev_Columns_Alloc(0, &records_); }
    Vev_Column &operator[](int j) { return records_[j]; }
    const Vev_Column *get() const { return records_; }

  private:
    Vev_Column *records_ = nullptr;
};

void Numeric(Vev_Column &c, const char *caption, const char *unit, int width, int decimals, const void *data)
{
    std::snprintf(c.caption, sizeof c.caption, "%s", caption);
    std::snprintf(c.type, sizeof c.type, "%s", unit);
    c.width = width;
    c.b = decimals;
    c.data = data;
}

const std::string BLOCK_END = "#END_OF_TEXT\n#VEV_YPOS 1 -0.4\n";

TEST_F(Table_Writer, SelectsRowsByTurningPointsExtremesAndInclusion)
{
    // One column "N" in kN, width 6, one decimal: caption centred at
    // round(5/2) = 3, but 6 - 1 - 1 = 4 lies further right; unit likewise
    // 6 - 1 - 2 = 3.
    const std::string head = "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n"
                             "     ╬rN  \n    ╬rkN  \n";
    const struct {
        double values[3];
        int include[3];
        int flags;
        const char *rows;
    } cases[] = {
        {{1, 2, 3}, {1, 1, 1}, VEV_TABLE_TURNING_ROWS, "     1.0\n     3.0\n"}, // steady: first and last
        {{1, 5, 3}, {1, 1, 1}, VEV_TABLE_TURNING_ROWS, "     1.0\n     5.0\n     3.0\n"}, // turns at row 1
        {{1, 9, 3}, {1, 0, 1}, 0, "     1.0\n     3.0\n"},                          // excluded maximum
        {{1, 9, 3}, {1, 0, 1}, VEV_TABLE_EXTREME_ROWS, "     1.0\n"},              // only the minimum is left
        {{-1, 2, 3}, {1, 1, 1}, VEV_TABLE_TURNING_ROWS, "    -1.0\n     2.0\n     3.0\n"}, // sign change 0-1
        {{1, 2, 3}, {1, 1, 1}, VEV_TABLE_REVERSED, "     3.0\n     2.0\n     1.0\n"},
    };
    for (const auto &c : cases) {
        Reset();
        Captured_Stream out;
        Columns columns(1);
        Numeric(columns[0], "N", "kN", 6, 1, c.values);
        EXPECT_EQ(VevTabelle(out.get(), 1, 3, columns.get(), c.include, nullptr, 0, c.flags, nullptr, nullptr, 0,
                             nullptr),
                  0);
        EXPECT_EQ(out.Text(), head + c.rows + BLOCK_END) << c.flags << " " << c.values[1];
    }
}

TEST_F(Table_Writer, StridedColumnIsSelectedByItsOwnValues)
{
    // Records of three doubles (24 bytes); the column is the middle field
    // 1, 3, 5. Read as consecutive doubles from its first value it would be
    // 1, 100, -100 and select rows 1 and 2 instead of 0 and 2.
    struct Record {
        double a, b, c;
    };
    const Record records[] = {{0, 1, 100}, {-100, 3, 0}, {0, 5, 0}};
    Columns columns(1);
    Numeric(columns[0], "N", "kN", 6, 1, &records[0].b);
    columns[0].stride = sizeof(Record);
    EXPECT_EQ(VevTabelle(out(), 1, 3, columns.get(), nullptr, nullptr, 0, VEV_TABLE_EXTREME_ROWS, nullptr, nullptr,
                         0, nullptr),
              0);
    EXPECT_EQ(Text(), "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n     ╬rN  \n    ╬rkN  \n"
                      "     1.0\n     5.0\n" +
                          BLOCK_END);
}

TEST_F(Table_Writer, SumRowUnderRowNumbers)
{
    // Row numbers (width 4) and N in kN (width 8, 1 decimal) with the sum
    // switch: -500.0 + 120.25 + 0.0 = -379.75, written -379.8. The sum sign
    // stands at the last place of the row-number column.
    const double values[] = {-500.0, 120.25, 0.0};
    Columns columns(2);
    Numeric(columns[1], "N", "kN", 8, 1, values);
    columns[1].sum = 1;
    EXPECT_EQ(VevTabelle(out(), 2, 3, columns.get(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
    const std::string expected = "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                                 "  ╬rNr        ╬rN  \n"
                                 "           ╬rkN  \n"
                                 "     1   -500.0\n"
                                 "     2    120.2\n" // 120.25 lies halfway: printf rounds to even
                                 "     3      0.0\n"
                                 "     \xB2   -379.8 ╬{╬L 0 -1 -1 0.000000 0.000000 }\n" +
                                 BLOCK_END;
    EXPECT_EQ(Text(), expected);
}

TEST_F(Table_Writer, SumMarkersGiveNotDeterminableAutoAndInfinity)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double values[3];
        const char *sum; // the sum cell: a blank and 8 columns
    } cases[] = {
        {{1.0, 2e100, 3.0}, "    n.e. "},
        {{1.0, 3e100, 3.0}, "      4.0"}, // "auto" is left out
        {{1.0, -3e100, -2e100}, "      1.0"},
        {{1.0, 1e100, 3.0}, "      \xEC  "},
        {{1.0, -1e100, 3.0}, "     -\xEC  "},
        {{1e100, -1e100, 3.0}, "    n.e. "},
        {{1.0, nan, 3.0}, "    n.e. "},
    };
    for (const auto &c : cases) {
        Reset();
        Captured_Stream out;
        Columns columns(2);
        Numeric(columns[1], "N", "kN", 8, 1, c.values);
        columns[1].sum = 1;
        VevTabelle(out.get(), 2, 3, columns.get(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        const std::string sum_line = std::string("     \xB2") + c.sum + " ╬{╬L 0 -1 -1 0.000000 0.000000 }\n";
        EXPECT_NE(out.Text().find(sum_line), std::string::npos) << c.sum << "\n" << out.Text();
        EXPECT_EQ(out.Text().find("nan"), std::string::npos);
    }
}

TEST_F(Table_Writer, CaptionsPlacedBySignAndDecimals)
{
    // Width 8 kept (0x80), no unit line: the caption piece is 9 columns.
    const struct {
        const char *caption;
        int decimals;
        const char *line;
    } cases[] = {
        {"+kN", 0, "       ╬rkN \n"},  // six blanks, kN ending at the width, one blank
        {"-kN", 0, "  ╬rkN      \n"},  // one blank, kN, six blanks
        {"kN", 0, "    ╬rkN    \n"},   // centred: three blanks
        {"kN", 2, "     ╬rkN   \n"},   // ends two places before the width: four blanks
    };
    for (const auto &c : cases) {
        Reset();
        Captured_Stream out;
        Columns columns(1);
        const double value = 1.0;
        Numeric(columns[0], c.caption, "kN", 8, c.decimals, &value);
        VevTabelle(out.get(), 1, 1, columns.get(), nullptr, nullptr, 0, VEV_TABLE_NO_UNITS | VEV_TABLE_FIXED_WIDTHS,
                   nullptr, nullptr, 0, nullptr);
        const std::string text = out.Text();
        EXPECT_NE(text.find(" 1 0 -1 -1 0\n" + std::string(c.line)), std::string::npos) << c.caption << "\n"
                                                                                         << text;
    }
}

TEST_F(Table_Writer, GroupCaptionsAndTabPositions)
{
    // Widths 5, 3 and 4; the second column continues the group of the
    // first: the first tab stands where the group begins (0), the second
    // after both columns: 5 + 1 + 3 + 1 = 10.
    const double values[] = {1.0};
    Columns columns(3);
    const int widths[] = {5, 3, 4};
    for (int j = 0; j < 3; ++j) {
        Numeric(columns[j], "", "", widths[j], 0, values);
    }
    std::snprintf(columns[0].group, sizeof columns[0].group, "G");
    std::snprintf(columns[1].group, sizeof columns[1].group, "=");
    EXPECT_EQ(VevTabelle(out(), 3, 1, columns.get(), nullptr, nullptr, 0, VEV_TABLE_NO_UNITS | VEV_TABLE_FIXED_WIDTHS,
                         nullptr, nullptr, 0, nullptr),
              0);
    // Group piece: span 5 + 3 + 1 = 9, "G" at round(8 / 2) = 4, length 10;
    // then the empty piece of the third column (5 blanks).
    const std::string expected = "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 2 0 -1 -1 2\n 0.000000 10.000000\n"
                                 "     ╬rG          \n"
                                 "    ╬r     ╬r    ╬r   \n"
                                 "      1   1    1\n" +
                                 BLOCK_END;
    EXPECT_EQ(Text(), expected);
}

TEST_F(Table_Writer, WideGroupCaptionWidensItsColumns)
{
    // "Schnittgrößen" (13 columns) over two columns of width 4: both grow
    // together until their widths reach 13 + 2 = 15: 8 + 8 = 16.
    const double values[] = {1.0};
    Columns columns(2);
    Numeric(columns[0], "", "", 4, 0, values);
    Numeric(columns[1], "", "", 4, 0, values);
    std::snprintf(columns[0].group, sizeof columns[0].group, "Schnittgrößen");
    std::snprintf(columns[1].group, sizeof columns[1].group, "=");
    VevTabelle(out(), 2, 1, columns.get(), nullptr, nullptr, 0, VEV_TABLE_NO_UNITS, nullptr, nullptr, 0, nullptr);
    EXPECT_NE(Text().find("\n         1        1\n"), std::string::npos) << Text();
}

TEST_F(Table_Writer, TooFewColumnRecordsRefuseTheTable)
{
    Columns columns(1);
    EXPECT_EQ(VevTabelle(out(), 2, 1, columns.get(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 1);
    EXPECT_EQ(Text(), "");
    bool logged = false;
    for (const std::string &line : Platform_Log_Lines())
        logged |= line.find("zu wenig Spalten allociert") != std::string::npos;
    EXPECT_TRUE(logged);
    // The program goes on: the next table is written.
    EXPECT_EQ(VevTabelle(out(), 1, 1, columns.get(), nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_NE(Text().find("#SHOWTABLE"), std::string::npos);
}

TEST_F(Table_Writer, ExtremesFootnotesAndFlags)
{
    // Column N: underline the largest, bold the smallest value; global
    // selector 999 marks the largest cell of all (row 1) underlined and bold.
    const double values[] = {3.0, 8.0, -2.0};
    const int keys[] = {0, 1, 0};
    Vev_Footnote_Add(1, "a)", "nach Theorie II. Ordnung");
    Columns columns(1);
    Numeric(columns[0], "N", "kN", 5, 1, values);
    columns[0].underline_mode = 1;
    columns[0].bold_mode = -1;
    columns[0].footnote_keys = keys;
    const char *below[] = {"Vorzeichen nach Statik"};
    VevTabelle(out(), 1, 3, columns.get(), nullptr, nullptr, 999, VEV_TABLE_FLAGS_AROUND | VEV_TABLE_LONG, nullptr,
               nullptr, 1, below);
    const std::string text = Text();
    // Width 5 + label 2 = 7; the cells give up two leading blanks.
    EXPECT_NE(text.find("\n    3.0  \n  ╬u  8.0╬r╬/a)╬r\n  ╬b -2.0╬r  \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("#VEV_FLAGS 0x280\n"), 0u);
    EXPECT_NE(text.find(" 1 1 -1 -1 0 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(text.find("a)╬r nach Theorie II. Ordnung"), std::string::npos);
    EXPECT_NE(text.find("Vorzeichen nach Statik"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 17), "#VEV_FLAGS 0x380\n");
}

TEST_F(Table_Writer, VariantTable)
{
    const double thickness[] = {20.0, 25.0};
    const Vev_Bar_Group bars[] = {{4, 1, 5}, {5, 1, 6}};
    const Vev_Variant_Parameter parameters[] = {
        {"Dicke", "cm", 0, 1, thickness, 1.0},
        {"Bewehrung", "GEW", 0, 0, bars, 1.0},
    };
    Vev_Variant_Table(out(), 2, 2, parameters);
    // Name width 9, type width 3, cells at width 0: " 20.0" and
    // " ╬b╬u4 \x8C 16╬r", display 7: a blank and a field of 6; tabs 10,
    // 10 + 3 + 2 = 15 and 15 + 6 + 1 = 22.
    const std::string expected = "#VEV_YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                                 " 10.000000 15.000000 22.000000\n"
                                 " ╬bDicke╬r      cm╬r    20.0   25.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                                 " ╬u╬bBewehrung╬r╬u      ╬b╬u4 \x8C 16╬r ╬b╬u5 \x8C 20╬r\n"
                                 "#END_OF_TEXT\n#VEV_YPOS 1 -0.4\n";
    EXPECT_EQ(Text(), expected);
}
} // namespace
