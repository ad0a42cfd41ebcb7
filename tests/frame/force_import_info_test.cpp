// force_import_info_test.cpp - the import tooltip's text in code page 850
// and the lines of the position's export file in the information sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/force_import_info.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "tests/support/scratch_dir.h"
#include "toolkit/view_area.h"

namespace {
struct Shown {
    int y;
    std::string text;
};

std::vector<Shown> Texts(int slot)
{
    std::vector<Shown> shown;
    for (View_Area_Item *it = VIEW_AREAS[slot].items_head; it; it = it->next)
        if (it->kind == VIEW_ITEM_TEXT)
            shown.push_back({it->y, it->text ? it->text : ""});
    return shown;
}
} // namespace

TEST(ForceImportInfo, TooltipInCodePage850)
{
    // ö 0x94, ² 0xFD, ä 0x84 in code page 850.
    EXPECT_STREQ(Get_Force_Import_Tooltip(),
                 "Schnittgr\x94\xE1" "enimport aus\nK7-LORB\xFD (2D-Rahmen)\nK7-DAXI\xFD (3D-Stabtragwerk)\n"
                 "K7-PENTO (Durchlauftr\x84ger)");
}

TEST(ForceImportInfo, ExportFileLinesWithoutLosingACharacter)
{
    Scratch_Dir dir;
    Set_Position_Path((dir.Path() + "/B001").c_str());
    FILE_ID = 3;
    Init_Screen_Palette();
    View_Area_Close_All();
    const int slot = View_Area_Create(10, 10, 600, 400, 0, 0);
    // Without the export file: nothing, the height unchanged.
    EXPECT_EQ(Draw_Export_File_Lines(slot, 20, 30), 30);
    EXPECT_TRUE(Texts(slot).empty());
    // A CRLF line, a line of 250 characters (two pieces: 199 and 51) and a
    // last line without line end.
    const std::string x250(250, 'x');
    Write_File(dir.File("B001_03.EXP"), "ORV-Export-Bauteil: Decke\r\n" + x250 + "\nletzte");
    EXPECT_EQ(Draw_Export_File_Lines(slot, 20, 30), 30 + 22 + 4 * 18);
    const std::vector<Shown> shown = Texts(slot);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].y, 30);
    EXPECT_EQ(shown[0].text, "Schnittgr\x94\xE1" "enimport: Informationen zum exportierenden Bauteil:");
    const Shown lines[4] = {{52, "ORV-Export-Bauteil: Decke"}, {70, x250.substr(0, 199)}, {88, x250.substr(199)}, {106, "letzte"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i + 1].y, lines[i].y);
        EXPECT_EQ(shown[i + 1].text, lines[i].text);
    }
    View_Area_Close_All();
    Set_Position_Path("");
}
