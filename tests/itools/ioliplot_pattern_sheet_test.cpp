// Fill-pattern sample sheet, filled rectangle with a window and the choice
// of a drawing scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_choose_scale.h"
#include "itools/ioliplot_fill_window.h"
#include "itools/ioliplot_pattern_sheet.h"
#include "platform/log.h"
#include "tests/itools/oliplot_fixture.h"
#include "tests/support/global_state.h"
#include "tests/support/message_boxes.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"

namespace {
using Numbers = std::vector<double>;
} // namespace

// 65 patterns in rows of six fields 2.5 x 2: pattern 64 is the fifth field
// (x 10) of the eleventh row (y 20), its number centred at (11.25, 21).
TEST_F(Oliplot, PatternSheetFieldsAndHeading)
{
    Reset_Report_Globals();
    Oliplot_Pattern_Sheet(file_);
    std::string text = Take();
    EXPECT_NE(text.find("Auswahl an Füllmustern zur Schichtdarstellung im Ausdruck:"), std::string::npos);
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(Count(text, " 24 "), 130u);
    std::vector<Numbers> fills = Records(text, " 20  ");
    ASSERT_EQ(fills.size(), 130u);
    EXPECT_EQ(fills[128], Numbers{64});
    std::vector<Numbers> rects = Records(text, " 24 ");
    EXPECT_EQ(rects[128], (Numbers{10, 20, 12.5, 22}));
    EXPECT_EQ(rects[129], (Numbers{11, 20.75, 11.5, 21.25}));
    std::vector<std::string> numbers = Texts(text, " 9 ");
    ASSERT_EQ(numbers.size(), 65u);
    EXPECT_EQ(numbers.back(), "64");
    EXPECT_EQ(Records(text, " 9 ").back(), (Numbers{11.25, 21, 11.25, 21, 210}));
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
}

// The sheet goes into the position's ".TMP" file and to the viewer, which
// renders it as a PDF beside it when no viewer program is set.
TEST_F(Oliplot, ShowPatternSheetWritesTheFileAndShowsIt)
{
    Reset_Report_Globals();
    unsetenv("K7_VEV_VIEWER");
    Scratch_Dir dir;
    Set_Position_Path(dir.File("POS7").c_str());
    Begin(0, 0, 1, 1);
    Platform_Log_Clear();
    Oliplot_Show_Pattern_Sheet();
    EXPECT_TRUE(Exists(dir.File("POS7.TMP")));
    EXPECT_EQ(OLIPLOT_STREAM, file_); // the drawing stream is not left on the closed file
    EXPECT_TRUE(Log_Has("viewer: " + dir.File("POS7") + " " + dir.File("POS7.TMP")));
    EXPECT_TRUE(Exists(dir.File("POS7.pdf")));

    // A folder that cannot be written: nothing is shown.
    Set_Position_Path((dir.File("missing") + "/POS7").c_str());
    Platform_Log_Clear();
    Oliplot_Show_Pattern_Sheet();
    EXPECT_TRUE(Platform_Log_Lines().empty());
    Set_Position_Path(nullptr);
}

// Outer rectangle (0, 0)-(4, 3), window (1, 1)-(2, 2) strictly inside: the
// outer record, " 20  0", the window record; in the plot file one area
// with a hole. A window touching the edge is not written.
TEST_F(Oliplot, FillRectangleWindow)
{
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Oliplot_Fill_Rectangle_Window(0, 0, 4, 3, 2, 2, 1, 1);
    EXPECT_EQ(Take(), " 24  0.000000 3.000000 4.000000 0.000000\n 20  0\n"
                      " 24  1.000000 2.000000 2.000000 1.000000\n");
    std::string plot = Take_Plot();
    EXPECT_EQ(plot.rfind("-area / 1 0\n 4\n 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n", 0), 0u);
    EXPECT_NE(plot.find(" 0 ( @4 ( @4 4.0000 0.0000 ) #1 0 0 0 0.0 )\n 4\n"
                        " 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"),
              std::string::npos);
    EXPECT_NE(plot.find(" 0 ( @8 ( @8 2.000000 1.000000 ) #5 0 0 0 0.0 )\n"), std::string::npos);

    Oliplot_Fill_Rectangle_Window(0, 0, 4, 3, 0, 1, 2, 2);
    EXPECT_EQ(Take(), " 24  0.000000 3.000000 4.000000 0.000000\n 20  0\n");
    EXPECT_EQ(Take_Plot().rfind("-area / 0 0\n 4\n", 0), 0u);

    // A window whose x runs backwards: inside is inside all the same.
    Begin(10, 0, 0, 10);
    Oliplot_Fill_Rectangle_Window(0, 0, 4, 3, 1, 1, 2, 2);
    EXPECT_EQ(Count(Take(), " 24 "), 2u);
}

// Room 1 x 1 for a drawing 1 x 1: the ratio 1 is not above 1/1 but above
// 1/2, so 1 : 2 (index 1). A drawing 10 x 10: no scale fits.
TEST(ChooseScale, FirstScaleThatFitsOrMessage)
{
    REFRESH_MODE = 0;
    Platform_Log_Clear();
    const double scales[3] = {1, 2, 5};
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 1, 1, 3, scales), 1);
    EXPECT_EQ(Oliplot_Choose_Scale(2, 1, 1, 1, 3, scales), 1); // the smaller ratio counts
    EXPECT_EQ(Oliplot_Choose_Scale(3, 3, 1, 1, 3, scales), 0);
    EXPECT_TRUE(Message_Boxes().empty());

    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 10, 10, 3, scales), -1);
    std::vector<std::string> boxes = Message_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Benötigter Maßstab für Darstellung in der Druckliste zu klein!"),
              std::string::npos);
    EXPECT_NE(boxes[0].find("-> Geometriedaten überprüfen und korrigieren."), std::string::npos);

    // No extent fits every scale; one extent 0 leaves the other ratio.
    Platform_Log_Clear();
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 0, 0, 3, scales), 0);
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 0, 1, 3, scales), 1);
    // Unusable lists: -1 without a message.
    const double bad[2] = {2, 0};
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 1, 1, 0, scales), -1);
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 1, 1, 2, bad), -1);
    EXPECT_EQ(Oliplot_Choose_Scale(1, 1, 1, 1, 3, nullptr), -1);
    EXPECT_TRUE(Message_Boxes().empty());
}
