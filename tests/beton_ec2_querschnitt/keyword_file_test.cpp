// keyword_file_test.cpp - the polygon keyword text file: what file texts
// give the block reader (separators, decimal commas, units behind numbers,
// CR LF), the faults that refuse a file with their line (a word for a
// number, too many rows, a row left open), blocks one per call, the text
// column, the file import through the file sheet, the block writer, the
// ring writer and the remark line reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "frame/position_state.h"
#include "platform/gui/colour.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/small_edit.h"
#include "toolkit/view_area.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {

const double PI = 3.14159265358979323846;

FILE *Stream(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

struct Block {
    int result = 0, rows = -1;
    Keyword_Read_Status status{};
    std::vector<double> values;
};

// One block of `letter` with rows of `per_row` values from a table of
// `table` rows.
Block Read(FILE *f, int letter, int per_row, int table = 50)
{
    Block b;
    b.values.assign(static_cast<size_t>(table * per_row), -99.0);
    b.result = Read_Keyword_Block(f, b.values.data(), per_row, per_row, table * per_row, nullptr, 0, letter, &b.rows,
                                  &b.status);
    return b;
}

Block Read_Text(const std::string &text, int letter, int per_row, int table = 50)
{
    FILE *f = Stream(text);
    Block b = Read(f, letter, per_row, table);
    std::fclose(f);
    return b;
}

class Keyword_File : public ::testing::Test {
protected:
    Scratch_Dir dir;
    int cx = 0, cy = 0;

    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        REFRESH_MODE = 0;
        Keyword_File_Sheet_Centre(&cx, &cy);
    }
    void TearDown() override { Platform_Clear_Events(); }

    // The user types the file name into the sheet and presses OK.
    void Choose_File(const std::string &path) const
    {
        Platform_Push_Click(cx + KEYWORD_SHEET_FIELD_DX + 4, cy + KEYWORD_SHEET_FIELD_DY - 4);
        for (unsigned char c : path)
            Platform_Push_Key(c);
        Platform_Push_Key(13);
        Platform_Push_Click(cx + KEYWORD_SHEET_OK_DX + 10, cy + KEYWORD_SHEET_BUTTON_DY + 10);
    }
};

} // namespace

TEST_F(Keyword_File, FileTextsAndTheRowsTheyGive)
{
    struct Case {
        const char *what;
        std::string text;
        int letter;
        std::vector<double> row; // the first row; empty: no block
    } cases[] = {
        {"long keyword", "#Aussparung (je 2 Argumente)\n1.5 2.5\n", 'A', {1.5, 2.5}},
        {"short keyword", "#A\n1.5 2.5\n", 'A', {1.5, 2.5}},
        {"letters are case-sensitive", "#a\n1.5 2.5\n", 'A', {}},
        {"decimal commas and semicolons", "#A\n1,5;2,5\n", 'A', {1.5, 2.5}},
        {"tab from a spreadsheet", "#A\n1.5\t2.5\n", 'A', {1.5, 2.5}},
        {"runs of separators, row over two lines", "#A\n ;; 1.5 ;\t\n 2.5\n", 'A', {1.5, 2.5}},
        {"unit behind the number", "#A\n12.5cm 3\n", 'A', {12.5, 3.0}},
        {"doubles, not single precision", "#A\n0.1 1234.567\n", 'A', {0.1, 1234.567}},
        {"CR LF", "#B\r\n1.5 2.5\r\n", 'B', {1.5, 2.5}},
        {"lines before the first keyword", "1 2\n#B\n3 4\n", 'B', {3.0, 4.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block b = Read_Text(c.text, c.letter, 2);
        if (c.row.empty()) {
            EXPECT_EQ(b.result, 0);
            EXPECT_EQ(b.rows, 0);
            EXPECT_EQ(b.status.code, KEYWORD_READ_NO_BLOCK);
            continue;
        }
        EXPECT_EQ(b.result, 1);
        EXPECT_EQ(b.rows, 1);
        EXPECT_EQ(b.status.code, KEYWORD_READ_OK);
        EXPECT_EQ(b.values[0], c.row[0]);
        EXPECT_EQ(b.values[1], c.row[1]);
    }
}

TEST_F(Keyword_File, FaultsAreReportedWithTheirLine)
{
    std::string boundary_255 = "#B\n", boundary_256 = "#B\n";
    for (int i = 0; i < 256; ++i) {
        std::string row = std::to_string(i) + " " + std::to_string(-i) + "\n";
        if (i < 255)
            boundary_255 += row;
        boundary_256 += row;
    }
    struct Case {
        const char *what;
        std::string text;
        int table;
        int code, line, rows;
    } cases[] = {
        {"a word in line 4", "#K\nKommentar\n#B\nx 5\n", 256, KEYWORD_READ_NOT_A_NUMBER, 4, 0},
        {"rows before the word count", "#B\n1 2\n3 4\nx 5\n", 256, KEYWORD_READ_NOT_A_NUMBER, 4, 2},
        {"a row left open", "#B\n1 2\n3\n#A\n1 2\n", 256, KEYWORD_READ_INCOMPLETE_ROW, 3, 1},
        {"255 points in a table of 256", boundary_255, 256, KEYWORD_READ_OK, 0, 255},
        {"256 points", boundary_256, 256, KEYWORD_READ_TOO_MANY_ROWS, 257, 255},
        {"50 rows in a table of 50", "#B\n" + std::string(50, ' ') + "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 "
                                     "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 "
                                     "47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 "
                                     "73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 "
                                     "99 100\n",
         50, KEYWORD_READ_TOO_MANY_ROWS, 2, 49},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block b = Read_Text(c.text, 'B', 2, c.table);
        EXPECT_EQ(b.status.code, c.code);
        EXPECT_EQ(b.status.line, c.line);
        EXPECT_EQ(b.rows, c.rows);
        if (c.rows == 255) {
            EXPECT_EQ(b.values[2 * 254], 254.0);
            EXPECT_EQ(b.status.row_limit, c.code == KEYWORD_READ_OK ? 255 : 255);
        }
    }
    Block word = Read_Text("#B\n1 2\n3 4\nx 5\n", 'B', 2);
    EXPECT_STREQ(word.status.token, "x");
    EXPECT_EQ(Report_Keyword_Error(&word.status), 1);
    EXPECT_TRUE(Log_Has("message: Zeile 4: 'x' ist keine Zahl"));
    Block many = Read_Text(boundary_256, 'B', 2, 256);
    EXPECT_EQ(Report_Keyword_Error(&many.status), 1);
    EXPECT_TRUE(Log_Has("message: Block #B: mehr als 255 Punkte"));
    Block fine = Read_Text(boundary_255, 'B', 2, 256);
    EXPECT_EQ(Report_Keyword_Error(&fine.status), 0);
}

TEST_F(Keyword_File, BlocksOneByOneAndAnEmptyBlockPassedOver)
{
    FILE *f = Stream("#A\n#A Aussparung 1\n1 2\n3 4\n#B\n9 9\n#A\r\n5 6\n");
    Block first = Read(f, 'A', 2);
    EXPECT_EQ(first.rows, 2);
    EXPECT_EQ(first.values[2], 3.0);
    Block second = Read(f, 'A', 2);
    EXPECT_EQ(second.rows, 1);
    EXPECT_EQ(second.values[0], 5.0);
    Block third = Read(f, 'A', 2);
    EXPECT_EQ(third.result, 0);
    EXPECT_EQ(third.rows, 0);

    // Argument checks: rows out untouched for a bad row width.
    int rows = 17;
    double values[4];
    EXPECT_EQ(Read_Keyword_Block(nullptr, values, 2, 2, 4, nullptr, 0, 'A', &rows), 0);
    EXPECT_EQ(Read_Keyword_Block(f, values, 21, 21, 4, nullptr, 0, 'A', &rows), 0);
    EXPECT_EQ(rows, 17);
    std::fclose(f);
}

TEST_F(Keyword_File, TextColumnOfTheDesignForces)
{
    const std::string name(45, 'N');
    for (const char *end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        std::string text = std::string("#S\n1 2 3 4 5 6 ") + name + end + "7;8;9;10;11;12;  LK 2  " + end;
        FILE *f = Stream(text);
        double values[10 * 6];
        char names[10 * 41];
        int rows = 0;
        Keyword_Read_Status status{};
        EXPECT_EQ(Read_Keyword_Block(f, values, 6, 6, 10 * 6, names, 41, 'S', &rows, &status), 1);
        std::fclose(f);
        ASSERT_EQ(rows, 2);
        EXPECT_EQ(status.code, KEYWORD_READ_OK);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(values[k], k + 1.0);
            EXPECT_EQ(values[6 + k], k + 7.0);
        }
        EXPECT_EQ(std::string(names), std::string(40, 'N'));
        EXPECT_EQ(std::string(names + 41), "LK 2  "); // inner and trailing blanks kept, no CR
    }

    // Points of three values spread over three arrays.
    FILE *f = Stream("#P\n1 2 3\n4 5 6\n");
    double y[8], z[8], area[8];
    int rows = -1;
    EXPECT_EQ(Read_Keyword_Points(f, y, z, area, 3, &rows, 8, 'P'), 1);
    std::fclose(f);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(y[1], 4.0);
    EXPECT_EQ(z[1], 5.0);
    EXPECT_EQ(area[1], 6.0);
}

TEST_F(Keyword_File, ImportRefusesADamagedFileAndLeavesTheRows)
{
    const std::string path = dir.File("lasten.txt");
    Write_File(path, "#S\n1 2 3 Lk 1\n4 5 6 Lk 2\nN=7 8 9\n");
    double values[30] = {};
    values[0] = 42.0;
    char names[10 * 41] = "alt";
    int rows = 3;
    Choose_File(path);
    EXPECT_EQ(Import_Keyword_File(values, &rows, 3, 3, 10, names, 41, 'S'), 1);
    EXPECT_TRUE(Log_Has("message: Zeile 4: 'N=7' ist keine Zahl"));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(values[0], 42.0);
    EXPECT_STREQ(names, "alt");

    Write_File(path, "#S\n1 2 3 Lk 1\n4 5 6 Lk 2\n");
    Choose_File(path);
    EXPECT_EQ(Import_Keyword_File(values, &rows, 3, 3, 10, names, 41, 'S'), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(values[3], 4.0);
    EXPECT_STREQ(names + 41, "Lk 2");

    // Cancel: nothing read, rows untouched. A name that cannot be opened.
    rows = 5;
    EXPECT_EQ(Import_Keyword_File(values, &rows, 3, 3, 10, names, 41, 'S'), 1);
    EXPECT_EQ(rows, 5);
    Choose_File(dir.File("fehlt.txt"));
    EXPECT_EQ(Import_Keyword_File(values, &rows, 3, 3, 10, names, 41, 'S'), 1);
    EXPECT_EQ(rows, 5);
    EXPECT_TRUE(Log_Has("kann nicht geöffnet werden."));
}

TEST_F(Keyword_File, RingWrittenAsAPolygon)
{
    const std::string path = dir.File("ring.txt");
    Choose_File(path);
    ASSERT_EQ(Write_Polygon_Keyword_File(25.0, 15.0, 5.0, 4.0, 0, 4), 1);
    const std::string text = Read_File(path);
    // cos and sin of 0, 90, 180 and 270 degrees as printf writes them.
    EXPECT_NE(text.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 25.000000 0.000000\n"
                        " 0.000000 25.000000\n -25.000000 0.000000\n -0.000000 -25.000000\n\n"),
              std::string::npos);
    EXPECT_NE(text.find(" In den folgenden Zeilen k\xF6nnen"), std::string::npos); // Windows code page
    EXPECT_NE(text.find("#Einzelbewehrungsgruppe 2"), std::string::npos);

    // The circles read back: boundary 25, bars 20, opening 15, inner bars 19.
    struct Circle {
        int letter;
        int nth;
        double radius;
    } circles[] = {{'B', 1, 25.0}, {'E', 1, 20.0}, {'A', 1, 15.0}, {'E', 2, 19.0}};
    for (const Circle &c : circles) {
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        Block b;
        for (int n = 0; n < c.nth; ++n)
            b = Read(f, c.letter, 2, 256);
        std::fclose(f);
        ASSERT_EQ(b.rows, 4) << char(c.letter);
        for (int k = 0; k < 4; ++k) {
            char y[32], z[32];
            std::snprintf(y, sizeof y, "%f", c.radius * std::cos(k * PI / 2));
            std::snprintf(z, sizeof z, "%f", c.radius * std::sin(k * PI / 2));
            EXPECT_EQ(b.values[2 * k], std::strtod(y, nullptr)) << char(c.letter) << k;
            EXPECT_EQ(b.values[2 * k + 1], std::strtod(z, nullptr)) << char(c.letter) << k;
        }
    }

    // 0 segments: 32 per circle; an inner radius of 0.01 is no opening.
    Choose_File(path);
    ASSERT_EQ(Write_Polygon_Keyword_File(25.0, 0.01, 5.0, 4.0, 1, 0), 1);
    FILE *f = std::fopen(path.c_str(), "r");
    EXPECT_EQ(Read(f, 'B', 2, 256).rows, 32);
    EXPECT_EQ(Read(f, 'L', 2, 256).rows, 32);
    std::rewind(f);
    EXPECT_EQ(Read(f, 'A', 2, 256).status.code, KEYWORD_READ_NO_BLOCK);
    std::fclose(f);
}

TEST_F(Keyword_File, RingThatCannotBeBuiltIsRefusedBeforeAnyFile)
{
    struct Case {
        double r_o, r_i, c_o, c_i;
    } cases[] = {{25, 0, 25, 0}, {0, 0, 1, 0}, {25, 0, -1, 0}, {25, 15, 5, 6}, {25, 15, 5, -1}, {NAN, 0, 1, 0}};
    for (const Case &c : cases) {
        Platform_Log_Clear();
        EXPECT_EQ(Write_Polygon_Keyword_File(c.r_o, c.r_i, c.c_o, c.c_i, 0, 8), 0) << c.r_o << " " << c.c_o;
        EXPECT_TRUE(Log_Has("Kreisquerschnitt: Radien und Achsabstände überprüfen !"));
        EXPECT_FALSE(Log_Has("DATEI")); // no file sheet was opened
    }
    // More than 254 segments: 254, said before the file is asked for.
    const std::string path = dir.File("viele.txt");
    Choose_File(path);
    Platform_Log_Clear();
    ASSERT_EQ(Write_Polygon_Keyword_File(25.0, 0.0, 5.0, 0.0, 0, 1000), 1);
    EXPECT_TRUE(Log_Has("Anzahl der Segmente auf 254 begrenzt !"));
    FILE *f = std::fopen(path.c_str(), "r");
    Block b = Read(f, 'B', 2, 256);
    std::fclose(f);
    EXPECT_EQ(b.rows, 254);
    EXPECT_EQ(b.status.code, KEYWORD_READ_OK);
}

TEST_F(Keyword_File, BlockWriterWritesAnyNumberOfRows)
{
    // 12000 rows of three values (more than a fixed buffer of 30000 would hold).
    std::vector<double> y(12000), z(12000), a(12000);
    for (int i = 0; i < 12000; ++i) {
        y[i] = i;
        z[i] = -i;
        a[i] = 0.5;
    }
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Keyword_Block(f, y.data(), z.data(), a.data(), 3, 12000, "Punktaussparungen"), 1);
    std::rewind(f);
    Block b = Read(f, 'P', 3, 12001);
    EXPECT_EQ(b.rows, 12000);
    EXPECT_EQ(b.values[3 * 11999 + 1], -11999.0);
    std::fclose(f);

    FILE *g = std::tmpfile();
    EXPECT_EQ(Write_Keyword_Block(g, nullptr, nullptr, nullptr, 2, 0, "Aussparung"), 1);
    EXPECT_EQ(Write_Keyword_Block(g, y.data(), nullptr, nullptr, 2, 3, "Aussparung"), 0); // z missing
    EXPECT_EQ(Write_Keyword_Block(g, y.data(), z.data(), nullptr, 4, 3, "Aussparung"), 0);
    std::rewind(g);
    char line[32];
    ASSERT_NE(std::fgets(line, sizeof line, g), nullptr);
    EXPECT_STREQ(line, "#Aussparung\n");
    std::fclose(g);
}

TEST_F(Keyword_File, RemarkLineReader)
{
    FILE *f = Stream(std::string(300, 'a') + "\r\nzwei  \n\nletzte");
    int cut = 0;
    const char *line = Skip_Input_Line(f, 101, &cut);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line), std::string(101, 'a'));
    EXPECT_EQ(cut, 1);
    line = Skip_Input_Line(f, 101, &cut);
    EXPECT_STREQ(line, "zwei"); // the rest of the long line is not a line of its own
    EXPECT_EQ(cut, 0);
    EXPECT_STREQ(Skip_Input_Line(f, 101), "");
    EXPECT_STREQ(Skip_Input_Line(f, 101), "letzte");
    EXPECT_EQ(Skip_Input_Line(f, 101), nullptr); // the end of the file
    std::fclose(f);
    Report_Reading_Unavailable();
    EXPECT_TRUE(Log_Has("message: Lesen z.Zt. nicht möglich"));
}

// The file sheet: its prompt stands below the title bar (no black ink in
// the bar, the prompt's ink under it); the field's editor, as wide as its
// visible characters and its margins, ends before the browse button, inside the sheet; an
// edit in the field and cancel leave the whole screen as it was (nothing of
// the field stays drawn).
TEST_F(Keyword_File, SheetPromptFieldAndBrowseButtonKeepApart)
{
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::vector<int32_t> before;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            before.push_back(Platform_Screen_Pixel(x, y));
    static int bar_ink, prompt_ink, editor_right;
    bar_ink = prompt_ink = 0;
    editor_right = 1 << 20;
    static int scx, scy;
    scx = cx;
    scy = cy;
    Platform_Set_Sheet_Wait_Hook([] {
        const int y0 = scy - KEYWORD_SHEET_ABOVE;
        for (int x = scx - 210; x <= scx + 210; ++x) {
            for (int y = y0 + 2; y <= y0 + 24; ++y)
                bar_ink += Platform_Screen_Pixel(x, y) == 0;
            for (int y = y0 + 25; y <= y0 + 46; ++y)
                prompt_ink += Platform_Screen_Pixel(x, y) == 0;
        }
        for (int s = 0; s < VIEW_AREA_SLOTS; ++s)
            if (const View_Area *a = View_Area_Of(s))
                for (const View_Area_Item *it = a->items_head; it; it = it->next)
                    if (it->kind == VIEW_ITEM_TEXT_FIELD)
                        editor_right =
                            Short_Edit_Frame_Right(a->x0 + it->x - 8, Short_Edit_Text_Width(it->y2));
        Platform_Set_Sheet_Wait_Hook(nullptr);
    });
    Platform_Push_Click(cx + KEYWORD_SHEET_FIELD_DX + 4, cy + KEYWORD_SHEET_FIELD_DY - 4);
    Platform_Push_Key('a');
    Platform_Push_Key(13);
    Platform_Push_Click(cx + KEYWORD_SHEET_CANCEL_DX + 10, cy + KEYWORD_SHEET_BUTTON_DY + 10);
    EXPECT_EQ(Open_Keyword_File(0), nullptr);
    EXPECT_EQ(bar_ink, 0);
    EXPECT_GT(prompt_ink, 100);
    // The frame's last column with 4 free pixels before the button.
    EXPECT_LE(editor_right, cx + KEYWORD_SHEET_BROWSE_DX - 5);
    int changed = 0;
    for (int y = 0, i = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x, ++i)
            changed += Platform_Screen_Pixel(x, y) != before[size_t(i)];
    EXPECT_EQ(changed, 0);
}
