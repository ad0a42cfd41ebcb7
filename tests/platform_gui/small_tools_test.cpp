// small_tools_test.cpp - the small editors, the popup menu, the clipboard,
// pictures from BMP files and saved screen rectangles, all headless.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/gui/clipboard.h"
#include "platform/gui/colour.h"
#include "platform/gui/dib.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/input.h"
#include "platform/gui/menu.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/small_edit.h"
#include "tests/support/test_pictures.h"

namespace {
class SmallToolsTest : public testing::Test {
protected:
    void SetUp() override { Platform_Clear_Events(); }
    void TearDown() override { Platform_Clear_Events(); }
    static void Keys(std::initializer_list<int> keys)
    {
        for (int k : keys)
            Platform_Push_Key(k);
    }
};

int Handler_Calls = 0;
void Count_Handler() { ++Handler_Calls; }

// A 2 x 2 picture of 24 bits: red, green / blue, white (top row first).
std::string Write_Bmp()
{
    std::string path = testing::TempDir() + "pic" + std::to_string(getpid()) + ".bmp";
    Write_Test_Bmp(path, 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    return path;
}
} // namespace

TEST_F(SmallToolsTest, ShortEditFloatKeysAndResults)
{
    struct Case {
        std::vector<int> keys;
        double expected;
        int result;
        int last_key;
    } cases[] = {
        {{'2', ',', '5', 13}, 2.5, 0, 13},
        {{'7', 337}, 7.0, 1, 337},
        {{'7', 27}, 1.0, 0, 27},
        {{'x', 13}, 1.0, 0, 13},          // not a number: unchanged
        {{'n', 'a', 'n', 13}, 1.0, 0, 13}, // no NaN into a bound value
        {{'i', 'n', 'f', 13}, 1.0, 0, 13},
        {{'1', 'e', '9', '9', '9', 13}, 1.0, 0, 13}, // overflows to infinity
        {{335, 8, '9', 13}, 1.09, 0, 13}, // "1.00" -> "1.0" -> "1.09"
        {{}, 1.0, 0, 0},                  // empty queue: unchanged
    };
    for (const Case &c : cases) {
        for (int k : c.keys)
            Platform_Push_Key(k);
        double v = 1.0;
        EXPECT_EQ(Short_Edit_Float(0, 0, "%6.2f", &v), c.result);
        EXPECT_DOUBLE_EQ(v, c.expected);
        EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.last_key);
    }
}

TEST_F(SmallToolsTest, ShortEditTextRespectsTheCapacity)
{
    char buffer[8] = "abc";
    Keys({335, 'd', 'e', 'f', 'g', 13});
    Set_Short_Edit_Text_Scrollmode(5);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 3, 0), 0);
    EXPECT_STREQ(buffer, "abcde");
    // Without scroll mode the visible length is the capacity.
    Keys({335, 'x', 13});
    Short_Edit_Text(0, 0, buffer, 5, 0);
    EXPECT_STREQ(buffer, "abcde");
    // A click at the front accepts and stays for its consumer.
    Keys({'Q'});
    Platform_Push_Click(5, 5);
    EXPECT_EQ(Short_Edit_Text(0, 0, buffer, 5, 0), 0);
    EXPECT_STREQ(buffer, "Q");
    EXPECT_EQ(Platform_Pending_Events(), 1);
}

TEST_F(SmallToolsTest, MenuChoiceComesFromTheQueue)
{
    MENUE_ENTRY sub_entries[] = {{"aufsteigend", 1, nullptr, " ", 0, Count_Handler},
                                 {"absteigend", 1, nullptr, " ", 0, Count_Handler}};
    MENUE_RECORD sub = {2, 11, 1, 0, 1, sub_entries};
    MENUE_ENTRY entries[] = {{"Spalte sortieren", 1, &sub, " ", 0, nullptr},
                             {"Spalte belegen", 0, nullptr, " ", 0, Count_Handler}};
    MENUE_RECORD menu = {2, 16, 1, 0, 1, entries};
    Handler_Calls = 0;
    Platform_Push_Sheet_Event(1);
    Platform_Push_Sheet_Event(2);
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(Handler_Calls, 1);
    Platform_Push_Sheet_Event(2); // inactive entry
    EXPECT_EQ(Menue_Manager(&menu), 0);
    EXPECT_EQ(Menue_Manager(&menu), 0); // empty queue
    EXPECT_EQ(Handler_Calls, 1);
}

TEST_F(SmallToolsTest, ClipboardCopiesBounded)
{
    ORVSetClipboardText("Bewehrung");
    char small[5];
    EXPECT_EQ(ORVGetClipboardText(small, sizeof small), 4);
    EXPECT_STREQ(small, "Bewe");
    ORVSetClipboardText(nullptr);
    EXPECT_EQ(ORVGetClipboardText(small, sizeof small), 0);
    EXPECT_STREQ(small, "");
}

TEST_F(SmallToolsTest, BmpPictureDrawsWithTransparencyAndScreenComesBack)
{
    Init_Grafik_Mode();
    std::string path = Write_Bmp();
    int w, h;
    ASSERT_TRUE(Platform_DIB_Size(path.c_str(), &w, &h));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    Saved_Screen_Rectangle *saved = Save_Screen_Rectangle(10, 10, 20, 20);
    int32_t under = Platform_Screen_Pixel(11, 11);
    // Scaled 2 x 2 -> 4 x 4, white transparent.
    EXPECT_EQ(pxDrawTransparentDIB(path.c_str(), 10, 10, 13, 13, 201, -1, 255, 255, 255), 0);
    EXPECT_EQ(Platform_Screen_Pixel(10, 10), 0xFF0000);
    EXPECT_EQ(Platform_Screen_Pixel(13, 10), 0x00FF00);
    EXPECT_EQ(Platform_Screen_Pixel(10, 13), 0x0000FF);
    EXPECT_EQ(Platform_Screen_Pixel(13, 13), under);
    // The partial form takes one source pixel.
    pxDrawPartialTransparentDIB(path.c_str(), 1, 0, 1, 0, 15, 15, 16, 16, 210, -1, 0, 0, 0);
    EXPECT_EQ(Platform_Screen_Pixel(16, 16), 0x00FF00);
    Restore_Screen_Rectangle(saved);
    EXPECT_EQ(Platform_Screen_Pixel(10, 10), under);
    EXPECT_EQ(Platform_Screen_Pixel(16, 16), under);
    std::remove(path.c_str());
    EXPECT_EQ(pxDrawTransparentDIB("no/such.bmp", 30, 30, 40, 40, 201, -1, 0, 0, 0), -1);
    EXPECT_NE(Platform_Screen_Pixel(35, 35), under);
}

TEST_F(SmallToolsTest, HugeTargetRectangleIsCutToTheScreenAndTheView)
{
    // A target spanning about 2^31 pixels left of and below the screen: the
    // drawing visits only the on-screen part. The on-screen pixels all lie
    // in the last 1/2^22 of the target's width and the first of its height,
    // so they all show source pixel (1, 0), green.
    Init_Grafik_Mode();
    std::string path = Write_Bmp();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_Color_Index(255, 0, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(pxDrawTransparentDIB(path.c_str(), INT_MIN, 100, 200, INT_MAX, 210, -1, 0, 0, 0), 0);
    struct Probe {
        int x, y;
        int32_t rgb;
    } probes[] = {{0, 100, 0x00FF00},  {200, 100, 0x00FF00}, {0, NPIXEL_Y - 1, 0x00FF00},
                  {200, NPIXEL_Y - 1, 0x00FF00}, {201, 100, 0xFF0000}, {0, 99, 0xFF0000},
                  {NPIXEL_X - 1, NPIXEL_Y - 1, 0xFF0000}};
    for (const Probe &p : probes)
        EXPECT_EQ(Platform_Screen_Pixel(p.x, p.y), p.rgb) << p.x << "," << p.y;
    // The whole int range both ways, inside a small view: only the view is
    // painted (source pixel (1, 1), drawn through mode 210: white).
    pxView(300, 300, 309, 309);
    pxDrawTransparentDIB(path.c_str(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, 210, -1, 0, 0, 0);
    EXPECT_EQ(Platform_Screen_Pixel(300, 300), 0xFFFFFF);
    EXPECT_EQ(Platform_Screen_Pixel(309, 309), 0xFFFFFF);
    EXPECT_EQ(Platform_Screen_Pixel(299, 305), 0xFF0000);
    EXPECT_EQ(Platform_Screen_Pixel(310, 305), 0xFF0000);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    std::remove(path.c_str());
}

TEST_F(SmallToolsTest, EveryMessageWaitMovesTheQueueOn)
{
    Platform_Push_Key('a');
    Platform_Push_Key('b');
    EXPECT_EQ(Platform_Input_Ended(), 0);
    EXPECT_EQ(GetORVMessage(0x14022, nullptr), ORV_MSG_KEY);
    EXPECT_EQ(GetORVMessage(0x14022, nullptr), ORV_MSG_KEY);
    EXPECT_EQ(Platform_Pending_Events(), 0);
    EXPECT_EQ(Platform_Input_Ended(), 1);
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), 'b');
    Platform_Push_Sheet_Event(5);
    EXPECT_EQ(Platform_Input_Ended(), 1) << "only a sheet takes a sheet event";
    Platform_Clear_Events();
    Platform_Push_Key('c');
    Platform_Push_Key('d');
    GetORVMessage(0x14022, nullptr); // 'c' announced, 'd' still queued
    Platform_Drop_Announced_Keys();
    EXPECT_EQ(getkey(), 'd');
    EXPECT_EQ(hitkey(), -1);
}

// A picture with a relative name that is not in the current folder comes
// from the installation's folders (ZIRU before DATA, letter case aside),
// also from a sub-folder there; a name that climbs out ("..") does not.
TEST_F(SmallToolsTest, BarePictureNameFoundInInstallationFolders)
{
    Init_Grafik_Mode();
    const std::string base = testing::TempDir() + "pics" + std::to_string(getpid());
    const std::string ziru = base + "/ziru", data = base + "/data";
    ASSERT_EQ(std::system(("mkdir -p '" + ziru + "' '" + data + "'").c_str()), 0);
    Write_Test_Bmp(data + "/Shipped_" + std::to_string(getpid()) + ".BMP", 1, 1, {0x336699});
    Write_Test_Bmp(data + "/both.bmp", 1, 1, {0x00FF00});
    Write_Test_Bmp(ziru + "/both.bmp", 1, 1, {0xFF0000});
    const char *old_ziru = std::getenv("ZIRU"), *old_data = std::getenv("DATA");
    const std::string saved_ziru = old_ziru ? old_ziru : "", saved_data = old_data ? old_data : "";
    setenv("ZIRU", ziru.c_str(), 1);
    setenv("DATA", data.c_str(), 1);
    const std::string shipped = "shipped_" + std::to_string(getpid()) + ".bmp";
    EXPECT_EQ(pxDrawTransparentDIB(shipped.c_str(), 50, 50, 50, 50, 210, -1, 0, 0, 0), 0);
    EXPECT_EQ(Platform_Screen_Pixel(50, 50), 0x336699);
    EXPECT_EQ(pxDrawTransparentDIB("both.bmp", 51, 50, 51, 50, 210, -1, 0, 0, 0), 0);
    EXPECT_EQ(Platform_Screen_Pixel(51, 50), 0xFF0000);
    EXPECT_EQ(pxDrawTransparentDIB(("sub/" + shipped).c_str(), 52, 50, 53, 51, 210, -1, 0, 0, 0), -1);
    ASSERT_EQ(std::system(("mkdir -p '" + data + "/tools'").c_str()), 0);
    Write_Test_Bmp(data + "/tools/sketch.bmp", 1, 1, {0x123456});
    EXPECT_EQ(pxDrawTransparentDIB("tools\\sketch.bmp", 54, 50, 54, 50, 210, -1, 0, 0, 0), 0);
    EXPECT_EQ(Platform_Screen_Pixel(54, 50), 0x123456);
    EXPECT_EQ(pxDrawTransparentDIB("../data/tools/sketch.bmp", 55, 50, 55, 50, 210, -1, 0, 0, 0), -1);
    old_ziru ? setenv("ZIRU", saved_ziru.c_str(), 1) : unsetenv("ZIRU");
    old_data ? setenv("DATA", saved_data.c_str(), 1) : unsetenv("DATA");
    EXPECT_EQ(std::system(("rm -rf '" + base + "'").c_str()), 0);
}
