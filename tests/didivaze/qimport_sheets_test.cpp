// Tests of the output-list sheets of imported sections: the geometry sheet
// (golden text and its hand-calculated window), the values sheets of thin-
// and thick-walled sections, the choice among them, and a rendering of the
// sheets by the output-list renderer.
#include <cmath>
#include <string>

#include "platform/layout/vev_render.h"
#include "platform/log.h"
#include "tests/support/platform_log.h"
#include "tests/didivaze/qimport_fixture.h"
#include "tests/support/stream_text.h"

namespace {

const std::string THIN_HEAD = "\nOBJECT\n1 0 1\n\xAE" "Rahmen                  \xAF\n";
const std::string THICK_HEAD = "\nOBJECT\n2 0 1\n\xAE" "Vollquerschnitt         \xAF\n";

// Nodes (0, 0), (40, 0), (40, 20) and two lines of thickness 1 (cm).
const std::string ANGLE = "NODES 3\n1 0 0\n2 40 0\n3 40 20\nLINES 2\n1 1 2 1\n2 2 3 1\n";

std::string Golden(const char *name)
{
    return Read_File(std::string(K7_TEST_SOURCE_DIR) + "/golden/" + name);
}

// Compares with the golden file; a differing text is left in the test temp
// folder for a look.
void Expect_Golden(const std::string &text, const char *name)
{
    const std::string golden = Golden(name);
    if (text != golden)
        Write_File(::testing::TempDir() + "/" + name + ".actual", text);
    EXPECT_EQ(text, golden) << name;
}

std::string Thin_Sheet(const Qimport_Object *o, int32_t flags)
{
    return Written_Text([&](FILE *f) { Qimport_Write_Thin_Sheet(f, o, flags); });
}

bool Has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

class Qimport_Sheets_Test : public Qimport_Test {};

TEST_F(Qimport_Sheets_Test, Geometry_Sheet_Of_An_Angle)
{
    // Hand calculation: W = 40 + 1 - 0 = 41, H = 20 + 1 - 0 = 21;
    // r = sqrt(62^2 / 4 + 41 * 21 / 2) - 62 / 2 = sqrt(1391.5) - 31 = 6.302815;
    // W' = 47.302815, H' = 27.302815, W'/H' = 1.73 > 7/9: picture 7 cm wide,
    // 7 * 27.302815 / 47.302815 = 4.040345 cm high; size value
    // int(7 * 4.040345 * 1710) = int(48362.9) = 48362. Window about the
    // centre (20, 10): y from 20 - 23.651407 to 20 + 23.651407, z from
    // 10 - 13.651407 to 10 + 13.651407, written in mm as right, left, top,
    // bottom.
    const Qimport_Object *o = Make_Object(1, "Rahmen", THIN_HEAD + ANGLE);
    const std::string text = Thin_Sheet(o, 0);
    EXPECT_TRUE(Has(text, "#SHOWGRAFIC\n1 0 1\n Sonderquerschnitt: Rahmen                  \n"));
    EXPECT_TRUE(Has(text, "0 0 0\n48362\n436.514075 -36.514075 236.514075 -36.514075\n20 11\n"));
    EXPECT_TRUE(Has(text, "#SETMARGINS\n257 8.500000 0\n"));
    Expect_Golden(text, "qimport_geometry_sheet.vev");

    // The centroid axes: arrows labelled m and n and the centroid S.
    const Qimport_Object *c = Make_Object(1, "Rahmen", THIN_HEAD + "VALUES\n.EY_ 30\n.EZ_ 5\n" + ANGLE);
    Expect_Golden(Thin_Sheet(c, 0), "qimport_geometry_sheet_axes.vev");
}

TEST_F(Qimport_Sheets_Test, Geometry_Sheet_Size_Follows_The_Section_Shape)
{
    // Without thickness: W = 70, H = 10, r = sqrt(1600 + 350) - 40 =
    // 4.158804; W' = 74.158804, H' = 14.158804: 7 cm wide, margin 8.5, size
    // int(7 * 1.336478 * 1710) = 15997, window y 35 -+ 37.079402, z 5 -+
    // 7.079402. Turned upright (10 x 70): W'/H' < 7/9, 9 cm high and
    // 9 * 14.158804 / 74.158804 = 1.718329 cm wide, margin 3.218329.
    struct Case {
        const char *nodes;
        const char *size_and_window;
        const char *margins;
    };
    const Case cases[] = {
        {"NODES 3\n1 0 0\n2 70 0\n3 70 10\n", "15997\n720.794022 -20.794022 120.794022 -20.794022\n",
         "#SETMARGINS\n257 8.500000 0\n"},
        {"NODES 3\n1 0 0\n2 0 70\n3 10 70\n", "26445\n120.794022 -20.794022 720.794022 -20.794022\n",
         "#SETMARGINS\n257 3.218329 0\n"},
    };
    for (const Case &k : cases) {
        const std::string text =
            Thin_Sheet(Make_Object(1, "x", THIN_HEAD + k.nodes + "LINES 2\n1 1 2 0\n2 2 3 0\n"), 0);
        EXPECT_TRUE(Has(text, k.size_and_window)) << text;
        EXPECT_TRUE(Has(text, k.margins));
    }
    // The size value scales with the picture factor.
    EXPECT_EQ(Qimport_Set_Picture_Factor(1000), 1000);
    EXPECT_TRUE(Has(Thin_Sheet(Make_Object(1, "x", THIN_HEAD + ANGLE), 0), "\n28282\n")); // int(7 * 4.040345 * 1000)
}

TEST_F(Qimport_Sheets_Test, Geometry_Sheet_Without_Caption_And_Refused_Blocks)
{
    const std::string text = Thin_Sheet(Make_Object(1, "Rahmen", THIN_HEAD + ANGLE), QIMPORT_SHEET_NO_CAPTION);
    EXPECT_TRUE(Has(text, "#SHOWGRAFIC\n0 0 0\n0 0 0\n48362\n"));
    EXPECT_FALSE(Has(text, "Sonderquerschnitt"));
    EXPECT_FALSE(Has(text, "#SETYPOS\n256 1.0\n"));
    EXPECT_TRUE(Has(Thin_Sheet(Make_Object(1, "Rahmen", THIN_HEAD + ANGLE), 0), "#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"));

    const char *refused[] = {
        "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 3 1\n", // a line on a missing node
        "NODES 2\n1 0 0\n2 10 0\n",                   // no LINES
        "LINES 1\n1 1 2 1\n",                         // no NODES
        "NODES 99999\n1 0 0\nLINES 0\n",              // more nodes than lines
        "NODES 1\n1 0 0\nLINES -1\n",
    };
    for (const char *block : refused)
        EXPECT_EQ(Thin_Sheet(Make_Object(1, "x", THIN_HEAD + block), 0), "") << block;
}

const std::string VALUES = "VALUES\n.A__ 12.5\n.I11 1000\n.I22 -20\n.W1+ 35.2\n.W1- -35.2\n.W2- -0.004\n"
                           ".IT_ 3\n.CM_ 4\n.iM_ 5\n.r1_ 6\n.r2_ 7\n.rom 8\n.ALF 0.5\n"
                           ".YMN -10\n.YMX 30\n.ZMN -5\n.ZMX 15\n.EY_ 10\n.EZ_ 5\n.YM_ 12\n.ZM_ 2\n";

TEST_F(Qimport_Sheets_Test, Thick_Walled_Sheet_Prints_The_Angle_As_Stored)
{
    const Qimport_Object *o = Make_Object(2, "Vollquerschnitt", THICK_HEAD + VALUES);
    const std::string text = Written_Text([&](FILE *f) { Qimport_Write_Thick_Sheet(f, o); });
    Expect_Golden(text, "qimport_thick_sheet.vev");
    EXPECT_TRUE(Has(text, "     Hauptachsenwinkel          \xBA   =         0.50 \xF8\n"));
    EXPECT_TRUE(Has(text, "W\xC1- =        35.20 cm"));
}

// The angle's walls for the wall model: 1 -> 2 and 2 -> 3, thickness 1.
const std::string ANGLE_WALLS = "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n";

std::string Values_Sheet(const Qimport_Object *o, int32_t flags)
{
    return Written_Text([&](FILE *f) { Qimport_Write_Values_Sheet(f, o, flags); });
}

TEST_F(Qimport_Sheets_Test, Thin_Walled_Values_Sheet)
{
    // The outline of the angle: wall 1 from its free end at y = 0 to the
    // outer corner at y = 40.5, wall 2 from the corner at z = -0.5 to its
    // free end at z = 20: b = 40.5, h = 20.5 (cm). b/h = 1.976 > 4/3:
    // picture 6 cm wide, 6 / 1.976 = 3.037037 cm high. ".ALF" 0.5 rad =
    // 28.65 degrees; ".W1-" -35.2 prints as 35.20.
    const Qimport_Object *o = Make_Object(1, "Rahmen", THIN_HEAD + VALUES + ANGLE + ANGLE_WALLS);
    const std::string text = Values_Sheet(o, 0);
    EXPECT_TRUE(Has(text, " Querschnittsbreite/h\x94he:  b = 40.50 cm, h = 20.50 cm\n")) << text;
    EXPECT_TRUE(Has(text, "\xBA = 28.65 \xF8\n"));
    EXPECT_TRUE(Has(text, "\n-1\n0.000000 6.000000 0.000000 3.037037\n"));
    EXPECT_TRUE(Has(text, " Widerstandsmoment          W\xC1- =        35.20 cm"));
    EXPECT_FALSE(Has(text, "Schubmittelpunkt"));
    EXPECT_FALSE(Has(text, "\xD0"));
    Expect_Golden(text, "qimport_values_sheet.vev");

    // Shear centre and warping values; dimensions in mm.
    const std::string more = Values_Sheet(o, QIMPORT_SHEET_SHEAR | QIMPORT_SHEET_MM | QIMPORT_SHEET_NO_CAPTION);
    EXPECT_TRUE(Has(more, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n Querschnittsabmessungen:  y\xCE\\min\xCEr = -100.0 mm, "));
    EXPECT_TRUE(Has(more, " b = 405.0 mm, h = 205.0 mm\n"));
    EXPECT_TRUE(Has(more, "y\xCE\\SM\xCEr = 20.0 mm, z\xCE\\SM\xCEr = -30.0 mm\n"));
    EXPECT_TRUE(Has(more, "I\xCE\\\xD0\xCEr  =         4.00 cm\xCE/6\xCEr\n"));
    EXPECT_TRUE(Has(more, "r\xCE\\\xD0\xCEr  =         8.00\n"));
    EXPECT_FALSE(Has(more, "Sonderquerschnitt"));
}

TEST_F(Qimport_Sheets_Test, Values_Sheet_Falls_Back_To_The_Geometry_Sheet)
{
    for (const std::string &walls : {std::string(), std::string("NEWLINES\n1 1 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n")}) {
        const Qimport_Object *o = Make_Object(1, "Rahmen", THIN_HEAD + ANGLE + walls);
        EXPECT_EQ(Values_Sheet(o, QIMPORT_SHEET_NO_CAPTION), Thin_Sheet(o, QIMPORT_SHEET_NO_CAPTION));
        EXPECT_EQ(Written_Text([&](FILE *f) { Qimport_Write_Sheet_Flags(f, o, QIMPORT_SHEET_VALUES); }),
                  Thin_Sheet(o, QIMPORT_SHEET_VALUES));
    }
    // A wall on a node that is not there gives no model and no geometry
    // sheet either when the lines name it too.
    const Qimport_Object *broken = Make_Object(
        1, "x", THIN_HEAD + "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 7 1\nNEWLINES\n1 1 7 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n");
    EXPECT_EQ(Values_Sheet(broken, 0), "");
}

// Numbers that are no finite numbers never reach the values sheet: a node
// or wall record out of its range gives no wall model (the geometry sheet,
// which refuses the node with its log line, instead), and a value "inf" or
// "nan" counts as missing (printed as 0). Nothing prints "nan" or "inf".
TEST_F(Qimport_Sheets_Test, Values_Sheet_Prints_No_Number_That_Is_Not_Finite)
{
    struct Case {
        const char *what;
        std::string block;
        const char *expected; // a line the sheet holds, or empty
    } cases[] = {
        {"node y nan", "NODES 3\n1 nan 0\n2 40 0\n3 40 20\nLINES 2\n1 1 2 1\n2 2 3 1\n" + ANGLE_WALLS, ""},
        {"wall radius 1e300",
         ANGLE + "NEWLINES\n1 1 2 0 0 1 1 0 0 1e300 0 0 0 1 0 0 0\n2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n",
         "#SHOWGRAFIC\n"},
        {"centroid inf", "VALUES\n.EY_ 10\n.EZ_ inf\n.ALF nan\n" + ANGLE + ANGLE_WALLS,
         " Schwerpunkt, Hauptachsendrehwinkel:  e\xCE\\y\xCEr = 100.0 mm, e\xCE\\z\xCEr = 0.0 mm, \xBA = 0.00 \xF8\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = Values_Sheet(Make_Object(1, "Rahmen", THIN_HEAD + c.block), QIMPORT_SHEET_MM);
        EXPECT_FALSE(Has(text, "nan")) << text;
        EXPECT_FALSE(Has(text, "inf")) << text;
        if (*c.expected) {
            EXPECT_TRUE(Has(text, c.expected)) << text;
        }
    }
}

TEST_F(Qimport_Sheets_Test, Marked_Sheets_In_List_Order)
{
    Qimport_Object *thick = Make_Object(2, "Vollquerschnitt", THICK_HEAD + VALUES);
    Make_Object(1, "ungewaehlt", THIN_HEAD + ANGLE);
    Qimport_Object *thin = Make_Object(1, "Rahmen", THIN_HEAD + ANGLE);
    Qimport_Mark(thin);
    Qimport_Mark(thick);
    const std::string geometry = Thin_Sheet(thin, 0);
    const std::string thick_sheet = Written_Text([&](FILE *f) { Qimport_Write_Thick_Sheet(f, thick); });
    EXPECT_EQ(Written_Text([](FILE *f) { Qimport_Write_Marked_Default(f); }), thick_sheet + geometry);
    EXPECT_EQ(Written_Text([](FILE *f) { Qimport_Write_Marked_Sheets(f, 0); }), thick_sheet + geometry);
    // With the values flag a thin-walled object without walls falls back.
    EXPECT_EQ(Written_Text([](FILE *f) { Qimport_Write_Marked_Sheets(f, QIMPORT_SHEET_VALUES); }),
              thick_sheet + Thin_Sheet(thin, QIMPORT_SHEET_VALUES));
    EXPECT_EQ(Written_Text([&](FILE *f) { Qimport_Write_Sheet(f, thin); }), geometry);
}

TEST_F(Qimport_Sheets_Test, Sheets_Render_Without_Unknown_Lines)
{
    const Qimport_Object *thin = Make_Object(1, "Rahmen", THIN_HEAD + "VALUES\n.EY_ 30\n.EZ_ 5\n" + ANGLE);
    const Qimport_Object *thick = Make_Object(2, "Vollquerschnitt", THICK_HEAD + VALUES);
    const std::string list = Written_Text([&](FILE *f) {
        Qimport_Write_Thin_Sheet(f, thin, 0);
        Qimport_Write_Thick_Sheet(f, thick);
        Qimport_Write_Thin_Sheet(f, thin, QIMPORT_SHEET_NO_CAPTION);
    });
    Write_File(dir.File("l.vev"), list);
    Vev_Render_Result result;
    ASSERT_EQ(Vev_Render_File(dir.File("l.vev").c_str(), dir.File("l.pdf").c_str(), nullptr, 100.0, &result), 0);
    EXPECT_GE(result.pages, 1);
    EXPECT_EQ(result.blocks_truncated, 0);
    // The renderer reads every line: the tables, the drawing records with
    // the node marks (" 34 y z Global_Node_Mask") and the layout lines
    // "#SETFLAGS", "#SETYPOS" and "#SETMARGINS" with their value lines.
    EXPECT_EQ(result.lines_skipped, 0) << "first at line " << result.first_skipped_line;
}

} // namespace

// A node coordinate or thickness that is no number or lies beyond 1e6 cm
// leaves the geometry sheet out (no INT_MIN picture size, no "nan" window)
// and the log says why.
TEST_F(Qimport_Sheets_Test, Geometry_Sheet_Refuses_Values_Beyond_The_Limit)
{
    for (const char *block : {"NODES 3\n1 0 0\n2 1e300 0\n3 40 20\nLINES 2\n1 1 2 1\n2 2 3 1\n",
                              "NODES 3\n1 0 0\n2 40 nan\n3 40 20\nLINES 2\n1 1 2 1\n2 2 3 1\n",
                              "NODES 3\n1 0 0\n2 40 0\n3 40 20\nLINES 2\n1 1 2 inf\n2 2 3 1\n"}) {
        SCOPED_TRACE(block);
        Platform_Log_Clear();
        const Qimport_Object *o = Make_Object(1, "Rahmen", THIN_HEAD + block);
        const std::string text = Thin_Sheet(o, 0);
        EXPECT_EQ(text, "");
        EXPECT_TRUE(Log_Has("außerhalb von ±1e+06 cm, keine Skizze"));
    }
}
