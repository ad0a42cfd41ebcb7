// Register pages 3 to 6 and 8 looked at on the screen of the interactive
// run, as a person would: the example position set to a rectangle, a slab,
// a T-beam and a circle with every service and fire check on, each page
// opened by a click on its tab, the screen kept as a PNG in the test's
// folder and checked at the pixels that matter (the ink of the page's
// heading, its grey divider, the pale bands behind its groups) and the red
// refusal of a page the section cannot take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/register_pages.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/frame/main_loop_fixture.h"

namespace main_loop_test {
namespace {

// Tab position of a page.
int Position_Of(int page)
{
    return page == 8 ? 7 : page;
}

// Pixels of colour `rgb` in the screen rectangle (inclusive).
int Ink(int x0, int y0, int x1, int y1, uint32_t rgb)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += uint32_t(Platform_Screen_Pixel(x, y)) == rgb;
    return n;
}

// First item of a kind and colour (lines: vertical ones only).
const View_Area_Item *First(int kind, int colour)
{
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if (it->kind == kind && it->colour == colour && (kind != VIEW_ITEM_LINE || it->x == it->x2))
                return it;
    return nullptr;
}

const View_Area_Item *Text_Item(const std::string &text)
{
    if (const View_Area *a = View_Area_Of(Page_Area()))
        for (const View_Area_Item *it = a->items_head; it; it = it->next)
            if ((it->kind == VIEW_ITEM_TEXT || it->kind == VIEW_ITEM_CHECK_BOX) && it->text && text == it->text)
                return it;
    return nullptr;
}

// Ink of `rgb` in the text's first 80 pixels (14 above to 3 below its
// baseline).
int Text_Ink(const View_Area_Item *it, uint32_t rgb)
{
    int sx = 0, sy = 0;
    To_Screen(it->x, it->y, &sx, &sy);
    return Ink(sx, sy - 14, sx + 80, sy + 3, rgb);
}

class Check_Pages_Screen : public Main_Loop {
  protected:
    // The example position's section set by `edit`, with every check of
    // pages 3 to 6 and 8 on.
    void Position(int type)
    {
        Edit_Input([&](Section_Model *m) {
            m->section_type = type;
            m->uniaxial = 1;
            m->h = type == SECTION_SLAB ? 20 : 50;
            m->b = type == SECTION_SLAB ? 100 : 30;
            m->h_top = m->h_bottom = 15;
            m->b_top = m->b_bottom = 80;
            m->r_outer = 25;
            m->hollow = 0;
            m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = m->check_fire = 1;
            m->crack_min_restraint = 1;
            m->hydration_simplified = 1; // its rows backed pale red
            m->fire_method = 0;
            m->fire_profile_method = 0; // the heat transfer's band across the page
            m->fire_log_profile = 1;
            m->fire_profile_only = 1;
            m->auto_calc = 0; // looked at, not calculated
        });
    }
};

// What each page must show on the screen.
struct Page_Look {
    int page;
    const char *heading;  // bold check box of the page's check
    const char *refusal;  // instead: the refusal text in red, or null
    int band;             // colour index of a band the page shows, or -1
};

void Look(const Page_Look &look, const std::string &shot)
{
    SCOPED_TRACE(shot);
    EXPECT_EQ(Platform_Save_Screen(shot.c_str()), 0);
    const Screen_Palette &p = SCREEN_PALETTE;
    if (look.refusal) {
        const View_Area_Item *t = Text_Item(look.refusal);
        ASSERT_NE(t, nullptr);
        EXPECT_GT(Text_Ink(t, Platform_Color_RGB(p.red)), 30);
        EXPECT_EQ(First(VIEW_ITEM_LINE, p.grey), nullptr); // no form below it
        return;
    }
    const View_Area_Item *heading = Text_Item(look.heading);
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(Text_Ink(heading, Platform_Color_RGB(p.black)), 30);
    // The grey divider of the two halves, 5 pixels below its top end.
    const View_Area_Item *divider = First(VIEW_ITEM_LINE, p.grey);
    ASSERT_NE(divider, nullptr);
    int sx = 0, sy = 0;
    To_Screen(divider->x, std::min(divider->y, divider->y2) + 5, &sx, &sy);
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(sx, sy)), Platform_Color_RGB(p.grey));
    if (look.band >= 0) {
        const View_Area_Item *band = First(VIEW_ITEM_FILLED_RECT, look.band);
        ASSERT_NE(band, nullptr);
        To_Screen(std::min(band->x, band->x2) + 2, std::min(band->y, band->y2) + 2, &sx, &sy);
        EXPECT_EQ(uint32_t(Platform_Screen_Pixel(sx, sy)), Platform_Color_RGB(look.band));
    }
}
} // namespace

TEST_F(Check_Pages_Screen, RectangleSlabTBeamAndCircle)
{
    const struct {
        const char *name;
        int type;
    } sections[] = {
        {"rectangle", SECTION_RECTANGLE}, {"slab", SECTION_SLAB}, {"t-beam", SECTION_T_BEAM}, {"circle", SECTION_CIRCLE}};
    for (const auto &s : sections) {
        SCOPED_TRACE(s.name);
        Model_Clear(&POSITION_MODEL);
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Position(s.type);
        const Screen_Palette &p = SCREEN_PALETTE;
        const bool tight = s.type == SECTION_RECTANGLE || s.type == SECTION_SLAB;
        const Page_Look looks[5] = {
            {3, "Rissnachweis", nullptr, p.pale_red},
            {4, "Spannungsnachweis", nullptr, -1},
            {5, "Ermüdungsnachweis", nullptr, -1},
            {6, "Dichtigkeitsnachweis", tight ? nullptr : "Dichtigkeitsnachweis für diesen Querschnittstyp nicht möglich",
             -1},
            {8, "Brandbemessung", nullptr, p.light_yellow},
        };
        const std::string folder = dir.Path() + "/" + s.name;
        STEPS.clear();
        STEP = 0;
        STEPS.push_back([] { Platform_Push_Click(Tab_X(Position_Of(3)), TAB_Y); });
        for (int k = 0; k < 5; ++k)
            STEPS.push_back([&, k] {
                EXPECT_EQ(CURRENT_PAGE, looks[k].page);
                Look(looks[k], folder + "-page" + std::to_string(looks[k].page) + ".png");
                if (k < 4)
                    Platform_Push_Click(Tab_X(Position_Of(looks[k + 1].page)), TAB_Y);
                else
                    Leave_Without_Saving();
            });
        EXPECT_EQ(Run_Main_Loop(), 0);
        EXPECT_GE(STEP, 6u);
    }
}

// A polygon refuses the crack check and fire design; a biaxially designed
// T-beam the water-tightness and fire design (the section replaced in the
// running program, as a read position would).
TEST_F(Check_Pages_Screen, RefusalsOfPolygonAndBiaxialTBeam)
{
    const Page_Look polygon[2] = {{3, nullptr, "Rissnachweis für diesen Querschnittstyp nicht möglich", -1},
                                  {8, nullptr, "Brandbemessung für diesen Querschnittstyp nicht möglich", -1}};
    const Page_Look t_beam[2] = {{6, nullptr, "Dichtigkeitsnachweis für diesen Querschnittstyp nicht möglich", -1},
                                 {8, nullptr, "Brandbemessung für diesen Querschnittstyp nicht möglich", -1}};
    const std::string folder = dir.Path();
    STEPS = {
        [] {
            POSITION_MODEL.section_type = SECTION_POLYGON;
            POSITION_MODEL.uniaxial = 0;
            Platform_Push_Click(Tab_X(Position_Of(3)), TAB_Y);
        },
        [&] {
            Look(polygon[0], folder + "/polygon-page3.png");
            Platform_Push_Click(Tab_X(Position_Of(8)), TAB_Y);
        },
        [&] {
            Look(polygon[1], folder + "/polygon-page8.png");
            POSITION_MODEL.section_type = SECTION_T_BEAM;
            POSITION_MODEL.uniaxial = 0;
            POSITION_MODEL.reinforcement_variant = 0;
            Platform_Push_Click(Tab_X(Position_Of(6)), TAB_Y);
        },
        [&] {
            Look(t_beam[0], folder + "/t-beam-biaxial-page6.png");
            Platform_Push_Click(Tab_X(Position_Of(8)), TAB_Y);
        },
        [&] {
            Look(t_beam[1], folder + "/t-beam-biaxial-page8.png");
            Leave_Without_Saving();
        },
    };
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_GE(STEP, 5u);
}

} // namespace main_loop_test
