// Hover painter: a tip box appears over an active page while the mouse is
// strictly inside its element and the screen under it comes back when the
// mouse leaves; areas beyond the twentieth get no hover entry.
#include "tests/kits_sheet/sheet_fixture.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gui/event_queue.h"
#include "tests/support/test_pictures.h"

namespace {
// The page area of a one-panel type-0 sheet with defaults starts at
// (540, 440) (see the driver tests). The element lies at (20, 20)..(60, 40)
// in the area, (560, 460)..(600, 480) on the screen; its tip box (90 x 30,
// below, to the right of the centre) spans x 580 .. 670 and
// y 480 + 5 = 485 .. 515.
const int BOX[4] = {580, 485, 670, 515};
std::vector<std::vector<int32_t>> SNAPSHOTS;
const char *PICTURE = nullptr; // the screen with the tip, kept for a person

std::vector<int32_t> Box_Pixels()
{
    std::vector<int32_t> p;
    for (int y = BOX[1]; y <= BOX[3]; ++y)
        for (int x = BOX[0]; x <= BOX[2]; ++x)
            p.push_back(Platform_Screen_Pixel(x, y));
    return p;
}

void Build_Tip_Page(int, int)
{
    Sheet_Button_Tip tip{};
    tip.escape = SHEET_AREA_ENTRY.escape;
    tip.x0 = 20;
    tip.x1 = 60;
    tip.y0 = 20;
    tip.y1 = 40;
    tip.line_count = 2;
    std::strcpy(tip.lines[0], "Bewehrung");
    std::strcpy(tip.lines[1], "oben");
    tip.box_width = 90;
    tip.box_height = 30;
    tip.below = 1;
    Sheet_Add_Button_Tip(tip);
}

int Run_Tip_Sheet(const char *picture)
{
    PICTURE = picture;
    SNAPSHOTS.clear();
    Platform_Set_Sheet_Wait_Hook([] {
        SNAPSHOTS.push_back(Box_Pixels());
        if (SNAPSHOTS.size() == 2)
            Keep_Picture(PICTURE);
    });
    Sheet_Record s;
    Sheet_Record_Defaults(&s);
    s.on_event = [](int) { return 1; };
    Sheet_Panel p;
    Sheet_Panel_Defaults(1, &p);
    p.build = Build_Tip_Page;
    Platform_Push_Move(580, 470); // inside the element
    Platform_Push_Move(560, 470); // on its left border: outside
    return Sheet_Run_Single(&s, &p);
}
} // namespace

using SheetHover = SheetTest;

TEST_F(SheetHover, TipComesAndGoesPixelForPixel)
{
    EXPECT_EQ(Run_Tip_Sheet("sheet_hover_tip"), 0);
    ASSERT_EQ(SNAPSHOTS.size(), 3u);
    EXPECT_NE(SNAPSHOTS[1], SNAPSHOTS[0]);
    EXPECT_EQ(SNAPSHOTS[2], SNAPSHOTS[0]);
    EXPECT_EQ(SHEET_HOVER_AREAS.count, 0);
    EXPECT_EQ(SHEET_HOVER_ACTIVE, 0);
}

TEST_F(SheetHover, TwentyFirstAreaIsNotEntered)
{
    int dx = 0, dy = 0;
    for (int i = 0; i < SHEET_HOVER_AREA_SLOTS; ++i)
        EXPECT_EQ(Sheet_Hover_Add_Area(900 + i, 19, 0, 0, 10, 10, &dx, &dy), i);
    EXPECT_EQ(Sheet_Hover_Add_Area(999, 19, 0, 0, 10, 10, &dx, &dy), -1);
    EXPECT_EQ(SHEET_HOVER_AREAS.entries[19].escape, 919);
    EXPECT_EQ(Run_Tip_Sheet("sheet_hover_21st_area"), 0);
    ASSERT_EQ(SNAPSHOTS.size(), 3u);
    EXPECT_EQ(SNAPSHOTS[1], SNAPSHOTS[0]); // the sheet's area is not painted
    EXPECT_EQ(SHEET_HOVER_AREAS.count, 20); // and removed no other entry
    EXPECT_EQ(SHEET_HOVER_ACTIVE, 1);
}
