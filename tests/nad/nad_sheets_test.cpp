// nad_sheets_test.cpp - the annex selection sheet and the warning of an
// unknown set, driven by scripted clicks, looked at on the screen while they
// wait (pictures kept under K7_PICTURE_DIR), and the flag tiles.
#include "tests/support/nad_test_env.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/test_pictures.h"

#include "itools/text_width.h"
#include "nad/nad_file.h"
#include "nad/nad_flags.h"
#include "nad/nad_list.h"
#include "nad/nad_selection_sheet.h"
#include "nad/nad_warning_sheet.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Geometry on the 1280 x 1024 screen, the first time (centre 640, 512):
//   selection sheet (495, 367)..(785, 656); list area from (507, 427), entry
//   i with its top at content y 5 + 25 i, i.e. screen 432 + 25 i; break at
//   (511, 628), OK at (745, 628), both 26 x 22; the editor's button at head
//   strip content (251, 7) = screen (758, 409), 9 x 7.
//   warning sheet (510, 400)..(769, 623); its area from (515, 434); the
//   picture button at content (210, 108) = screen (725, 542), 32 x 32; OK
//   at (627, 593).
const int LIST_X = 507, LIST_Y = 427;
void Click_Entry(int i) { Platform_Push_Click(LIST_X + 100, LIST_Y + 5 + 25 * i + 10); }
void Click_Ok() { Platform_Push_Click(750, 633); }
void Click_Break() { Platform_Push_Click(516, 633); }
void Click_Editor() { Platform_Push_Click(761, 412); }
void Click_Choose_Set() { Platform_Push_Click(735, 557); }

int32_t Rgb_Of(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    return r << 16 | g << 8 | b;
}

// Pixels of colour rgb in the screen rectangle (inclusive).
int Count(int x0, int y0, int x1, int y1, int32_t rgb)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += Platform_Screen_Pixel(x, y) == rgb;
    return n;
}

// What the wait hook saw at every wait: the sheet's title and the texts of
// every open view area.
struct Seen {
    std::string title;
    std::vector<std::string> texts;
    int32_t band_pixel[4] = {}; // list: content (240, y + 10), the band's right frame
    int shipped_ink[4] = {};    // list: name pixels in RGB 0, 100, 150 per entry
    int black_ink[4] = {};      // list: black name pixels per entry
    int ink_right_of_names = 0; // list: name ink right of content x 37 + 180
    int yellow = 0;             // warning: pixels of the yellow bands
};
std::vector<Seen> SEEN;
const char *PICTURE = "nad_sheet";

void Look()
{
    Seen s;
    s.title = Platform_Prop_Sheet_Title() ? Platform_Prop_Sheet_Title() : "";
    for (int slot = 0; slot < VIEW_AREA_SLOTS; ++slot)
        if (const View_Area *a = View_Area_Of(slot))
            for (const View_Area_Item *it = a->items_head; it; it = it->next)
                if (it->kind == VIEW_ITEM_TEXT && it->text)
                    s.texts.push_back(it->text);
    const int32_t shipped = Rgb_Of(Nearest_RGB_Color(0, 100, 150)), black = Rgb_Of(Nearest_RGB_Color(0, 0, 0));
    for (int i = 0; i < 4; ++i) {
        const int top = LIST_Y + 5 + 25 * i;
        s.band_pixel[i] = Platform_Screen_Pixel(LIST_X + 240, top + 10);
        s.shipped_ink[i] = Count(LIST_X + 37, top + 2, LIST_X + 220, top + 18, shipped);
        s.black_ink[i] = Count(LIST_X + 37, top + 2, LIST_X + 220, top + 18, black);
        s.ink_right_of_names += Count(LIST_X + 37 + 182, top + 2, LIST_X + 230, top + 18, black);
    }
    s.yellow = Count(520, 434, 759, 584, Rgb_Of(Nearest_RGB_Color(232, 232, 0)));
    SEEN.push_back(s);
    Keep_Picture((std::string(PICTURE) + "_" + std::to_string(SEEN.size())).c_str());
}

bool Has(const Seen &s, const std::string &text)
{
    for (const std::string &t : s.texts)
        if (t == text)
            return true;
    return false;
}

class Nad_Sheets : public Nad_Env {
protected:
    std::string ziru;
    Kept_Variable old_ziru_;
    void SetUp() override
    {
        Nad_Env::SetUp();
        Keep_Variable("ZIRU", &old_ziru_);
        ziru = dram + "/ziru";
        mkdir(ziru.c_str(), 0755);
        setenv("ZIRU", ziru.c_str(), 1);
        View_Area_Close_All();
        Reset_Scripted_Gui();
        NAD_SELECTION_CENTRE[0] = NAD_SELECTION_CENTRE[1] = -1;
        NAD_WARNING_CENTRE[0] = NAD_WARNING_CENTRE[1] = -1;
        SEEN.clear();
        Platform_Set_Sheet_Wait_Hook(Look);
        Nad_Build_List(); // makes NADS
    }
    void TearDown() override
    {
        Platform_Set_Sheet_Wait_Hook(nullptr);
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        Platform_Clear_Events();
        Restore_Variable("ZIRU", old_ziru_);
        Nad_Env::TearDown();
    }
    // A user set written by the program's own writer.
    static void User_Set(int number, const char *name, int flag, double alpha_cc)
    {
        Fresh_Nad_Set set;
        set.flag_index = flag;
        set.base_number = 0;
        Nad_Set_Name(&set, name);
        set.ec2.alpha_cc = alpha_cc;
        ASSERT_EQ(Nad_File_Write_User(number, &set), 0);
    }
};

} // namespace

// The list as it opens: the shipped sets' names in RGB 0, 100, 150, the
// user's in black, the chosen one on the white band; a click on another
// entry and break keep the set from before, a click and OK load the new one.
TEST_F(Nad_Sheets, ChoosingKeepsOrLoadsTheSet)
{
    User_Set(1, "Bayern", 4, 0.9);
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    PICTURE = "nad_selection";

    Click_Entry(2);
    Click_Break();
    EXPECT_EQ(Nad_Selection_Sheet(), 1); // "Deutschland" read again
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.85);
    ASSERT_EQ(SEEN.size(), 2u); // before the click, after it
    const Seen &open = SEEN[0], &clicked = SEEN[1];
    EXPECT_EQ(open.title, "Nationale Anwendungsdokumente");
    EXPECT_TRUE(Has(open, "Auswahl:"));
    EXPECT_TRUE(Has(open, "EC-Standardparameter") && Has(open, "Deutschland") && Has(open, "Bayern"));
    // The list's background is white too: the band shows by its black frame.
    const int32_t frame = 0x000000;
    EXPECT_NE(open.band_pixel[0], frame);
    EXPECT_EQ(open.band_pixel[1], frame); // "Deutschland" chosen
    EXPECT_NE(open.band_pixel[2], frame);
    EXPECT_EQ(clicked.band_pixel[2], frame); // the click moved the band
    EXPECT_NE(clicked.band_pixel[1], frame);
    EXPECT_GT(open.shipped_ink[0], 20);
    EXPECT_GT(open.shipped_ink[1], 20);
    EXPECT_EQ(open.shipped_ink[2], 0);
    EXPECT_GT(open.black_ink[2], 20);
    EXPECT_EQ(open.black_ink[0], 0);

    SEEN.clear();
    Click_Entry(2);
    Click_Ok();
    EXPECT_EQ(Nad_Selection_Sheet(), 1);
    EXPECT_STREQ(Nad_Current_Name(), "Bayern");
    EXPECT_EQ(Nad_Current_Flag(), 4);
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 0.9);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);

    // The end of the script is break: the set stays.
    EXPECT_EQ(Nad_Selection_Sheet(), 1);
    EXPECT_STREQ(Nad_Current_Name(), "Bayern");
}

// The editor's button starts ZIRU/DokWerk with the chosen set's name as one
// argument; the set it makes is in the list while the sheet stays open.
// Without ZIRU the start fails and the list is built again all the same.
TEST_F(Nad_Sheets, EditorMakesANewSetWhileTheSheetIsOpen)
{
    const std::string editor = ziru + "/DokWerk";
    Write("Tirol.NAD", Whole_Annex_Text(7, "Tirol", 0)); // the set the editor saves
    FILE *f = std::fopen(editor.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("#!/bin/sh\n"
               "cp \"$DRAM/Tirol.NAD\" \"$DRAM/NADS/1.NAD\"\n"
               "printf '%s|%s' \"$#\" \"$1\" > \"$DRAM/editor_arguments\"\n",
               f);
    std::fclose(f);
    chmod(editor.c_str(), 0755);
    User_Set(1, "Bayern; rm -rf x", 4, 0.9); // overwritten by the editor
    ASSERT_EQ(Nad_Set_By_Name("Bayern; rm -rf x"), 0);
    PICTURE = "nad_editor";

    Click_Editor();
    Click_Entry(2);
    Click_Ok();
    EXPECT_EQ(Nad_Selection_Sheet(), 1);
    EXPECT_STREQ(Nad_Current_Name(), "Tirol");
    EXPECT_EQ(Nad_Current_Flag(), 7);
    FILE *a = std::fopen((dram + "/editor_arguments").c_str(), "r");
    ASSERT_NE(a, nullptr);
    char arguments[100] = {};
    std::fgets(arguments, sizeof arguments, a);
    std::fclose(a);
    EXPECT_STREQ(arguments, "1|Bayern; rm -rf x");
    ASSERT_EQ(SEEN.size(), 3u); // open, after the editor, after the click
    EXPECT_TRUE(Has(SEEN[0], "Bayern; rm -rf x"));
    EXPECT_TRUE(Has(SEEN[1], "Tirol"));
    EXPECT_FALSE(Has(SEEN[1], "Bayern; rm -rf x"));

    unsetenv("ZIRU");
    SEEN.clear();
    Click_Editor();
    Click_Ok();
    EXPECT_EQ(Nad_Selection_Sheet(), 1);
    EXPECT_STREQ(Nad_Current_Name(), "Tirol");
    EXPECT_EQ(SEEN.size(), 2u); // the list was shown again after the failed start
}

// A name of 60 characters loses characters until it fits 180 pixels with
// "..." at its end; an entry beyond the visible list is scrolled into view
// when chosen.
TEST_F(Nad_Sheets, LongNamesAreCut)
{
    const std::string long_name(60, 'W');
    Write("NADS/1.NAD", Whole_Annex_Text(5, long_name, 0));
    Nad_Build_List();
    Nad_Replace_Active_Name(long_name.c_str());
    PICTURE = "nad_long_name";
    EXPECT_EQ(Nad_Selection_Sheet(), 1);
    ASSERT_EQ(SEEN.size(), 1u);
    std::string shown;
    for (const std::string &t : SEEN[0].texts)
        if (t.size() > 3 && t.compare(t.size() - 3, 3, "...") == 0)
            shown = t;
    ASSERT_FALSE(shown.empty());
    const std::string rest = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(rest, long_name.substr(0, rest.size()));
    int style = 0;
    const int font = View_Area_Split_Font(0x11000, 0, &style);
    EXPECT_LE(Measure_Text_Width_Font(shown.c_str(), font), 180);
    EXPECT_GT(Measure_Text_Width_Font((rest + "W...").c_str(), font), 180); // the longest that fits
    EXPECT_EQ(SEEN[0].ink_right_of_names, 0);
}

// An unknown name outside refresh mode: "Warnung" with both names on yellow
// bands; its picture button opens the selection sheet after the warning has
// closed, whose result Nad_Set_By_Name then answers.
TEST_F(Nad_Sheets, WarningOfAnUnknownSet)
{
    PICTURE = "nad_warning";
    Platform_Push_Click(632, 598); // the warning's OK at (627, 593)
    EXPECT_EQ(Nad_Set_By_Name("Atlantis"), 0);
    ASSERT_EQ(SEEN.size(), 1u);
    EXPECT_EQ(SEEN[0].title, "Warnung");
    EXPECT_TRUE(Has(SEEN[0], "Atlantis"));
    EXPECT_TRUE(Has(SEEN[0], "Deutschland"));
    EXPECT_TRUE(Has(SEEN[0], "kann nicht gefunden werden."));
    EXPECT_GT(SEEN[0].yellow, 2 * 200 * 14); // two bands across the area
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);

    SEEN.clear();
    Click_Choose_Set();
    Click_Entry(0);
    Click_Ok();
    EXPECT_EQ(Nad_Set_By_Name("Atlantis"), 1); // the selection sheet read "Standard"
    ASSERT_EQ(SEEN.size(), 3u);
    EXPECT_EQ(SEEN[0].title, "Warnung");
    EXPECT_EQ(SEEN[1].title, "Nationale Anwendungsdokumente");
    EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(Nad_Ec2()->alpha_cc, 1.0);
}

// Flag tiles: tile f comes from (0, 19 f) of EuroFlags.bmp; an index of 20
// or more, or a negative one, draws the neutral tile 17. Germany (18) shows
// black on top and gold at the bottom, Europe (19) blue.
TEST_F(Nad_Sheets, FlagTiles)
{
    auto pixel_of = [](int flag, int x, int y) {
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(0, 0, 40, 40);
        Nad_Draw_Flag(10, 10, 33, 27, 201, flag);
        return Platform_Screen_Pixel(10 + x, 10 + y);
    };
    EXPECT_EQ(pixel_of(18, 12, 2), 0x000000);
    EXPECT_EQ(pixel_of(18, 12, 15), 0xFFCC00);
    EXPECT_EQ(pixel_of(19, 3, 3), 0x003399);
    const int32_t neutral = pixel_of(17, 3, 3);
    for (int flag : {20, 99, -1})
        EXPECT_EQ(pixel_of(flag, 3, 3), neutral) << flag;
    EXPECT_NE(neutral, pixel_of(16, 3, 3));
    ACTIVE_NAD_FLAG = 18;
    pxRect(0, 0, 40, 40);
    EXPECT_EQ(Nad_Draw_Current_Flag(10, 10), 0);
    EXPECT_EQ(Platform_Screen_Pixel(22, 12), 0x000000);

    unsetenv("DATA"); // no picture: the stand-in shape, and the answer says so
    EXPECT_EQ(Nad_Draw_Flag(10, 10, 33, 27, 201, 18), -1);
}
