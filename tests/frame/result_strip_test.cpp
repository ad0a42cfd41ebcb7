// The result strip under a page's design-force table: what it shows for a
// value, in which colour, and where its items wrap.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/main_loop.h"
#include "frame/result_strip.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/page_activity_cells.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/view_area.h"

namespace {

struct Shown {
    std::string text;
    int x, y, colour, font;
};

class ResultStrip : public testing::Test {
  protected:
    Model_Ptr m = New_Model();
    int area = -1;
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        Define_Prop_Sheet(0, 0, 1279, 1023, 0, 0, "", 20, 1);
        area = View_Area_Create(9, 55, 1266, 1010, 1, 1);
        RESULTS_VALID = 1;
        Fresh_Model();
    }
    // A reset uniaxial model with automatic calculation on, every check type
    // of which ran.
    void Fresh_Model()
    {
        Reset_Model(m.get());
        m->auto_calc = 1;
        m->uniaxial = 1;
        Every_Type_Ran(m.get());
    }
    // The calculation ran every check type (their results are present).
    static void Every_Type_Ran(Section_Model *s)
    {
        for (int &present : s->results_present)
            present = 1;
    }
    void TearDown() override
    {
        View_Area_Close_All();
        Platform_Reset_Prop_Sheets();
        RESULTS_VALID = 0;
    }
    // The texts the strip adds for kind `kind` at x = 10, y = 100, width 1200.
    std::vector<Shown> Draw(int kind, int *y_out = nullptr, int width = 1200)
    {
        View_Area_Clear(area);
        Reset_Page_Field_Table();
        int y = 100;
        Draw_Result_Strip(m.get(), area, 10, &y, 22, 18, width, kind);
        if (y_out)
            *y_out = y;
        std::vector<Shown> shown;
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT)
                shown.push_back({it->text, it->x, it->y, it->colour, it->font});
        return shown;
    }
    static const Shown *Find(const std::vector<Shown> &shown, const std::string &text)
    {
        for (const Shown &s : shown)
            if (s.text == text)
                return &s;
        return nullptr;
    }
    double *Envelope(int kind) { return m->envelopes[kind].value; }
};

TEST_F(ResultStrip, ValuesAndColours)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    struct Case {
        const char *what;
        int kind;
        std::function<void(Section_Model *)> set;
        const char *text; // expected text, or null: `absent` must not show
        int colour;
        const char *absent;
    } cases[] = {
        {"-0.1 is a number", 0, [](Section_Model *s) { s->envelopes[0].value[AMOUNT_TOP] = -0.1; },
         " -0.10", p.brown, nullptr},
        {"-0.100001 failed", 0,
         [](Section_Model *s) { s->envelopes[0].value[AMOUNT_TOP] = -0.100001; }, " XXX", p.red, nullptr},
        {"safety 0.9991 red", 6, [](Section_Model *s) { s->governing_value = 0.9991; }, " 0.999", p.red, nullptr},
        {"safety 1 brown", 6, [](Section_Model *s) { s->governing_value = 1.0; }, "  1.00", p.brown, nullptr},
        // A fatigue ratio fails above 1 as computed and shows its side of 1.
        {"fatigue ratio 0.9996 brown", 5, [](Section_Model *s) { s->run_tail[FATIGUE_U_C] = 0.9996; }, "0.9996",
         p.brown, nullptr},
        {"fatigue ratio 1 brown", 5, [](Section_Model *s) { s->run_tail[FATIGUE_U_C] = 1.0; }, " 1.000", p.brown,
         nullptr},
        {"fatigue ratio 1.0004 red", 5, [](Section_Model *s) { s->run_tail[FATIGUE_U_C] = 1.0004; }, "1.0004",
         p.red, nullptr},
        {"fatigue ratio 1.001 red", 5, [](Section_Model *s) { s->run_tail[FATIGUE_U_C] = 1.001; }, " 1.001",
         p.red, nullptr},
        {"solid circle: no si", 0,
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             s->envelopes[0].value[AMOUNT_OUTER] = 12.5;
         },
         "sa", p.brown, "si"},
        {"hollow circle: si", 0,
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             s->hollow = 1;
         },
         "si", p.brown, nullptr},
        {"slab per metre", 0, [](Section_Model *s) { s->section_type = SECTION_SLAB; }, "cm\xFD/m", p.dim_grey,
         nullptr},
        {"rectangle", 0, [](Section_Model *) {}, "cm\xFD", p.dim_grey, "cm\xFD/m"},
        {"links below 0.01 are left out", 0,
         [](Section_Model *s) { s->envelopes[0].value[AMOUNT_LINKS_SHEAR] = 0.01; }, "so", p.brown, "sbV"},
        {"links of a slab per square metre", 0,
         [](Section_Model *s) {
             s->section_type = SECTION_SLAB;
             s->envelopes[0].value[AMOUNT_LINKS_SHEAR] = 2.5;
         },
         "cm\xFD/m\xFD", p.dim_grey, nullptr},
        {"fatigue ratios only for kinds -1 and 5", 0,
         [](Section_Model *s) { s->run_tail[FATIGUE_U_C] = 0.5; }, "su", p.brown, "U"},
        {"biaxial failed group stops the groups", 0,
         [](Section_Model *s) {
             s->uniaxial = 0;
             s->group_count = 3;
             s->envelopes[0].value[AMOUNT_GROUP_FIRST] = 3.0;
             s->envelopes[0].value[AMOUNT_GROUP_FIRST + 1] = -1.0;
             s->envelopes[0].value[AMOUNT_GROUP_FIRST + 2] = 5.0;
         },
         "s1", p.brown, "s3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Model();
        c.set(m.get());
        std::vector<Shown> shown = Draw(c.kind);
        const Shown *s = Find(shown, c.text);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->colour, c.colour);
        if (c.absent) {
            EXPECT_EQ(Find(shown, c.absent), nullptr);
        }
    }
    // The failed group shows "s" and " XXX".
    std::vector<Shown> shown = Draw(0);
    EXPECT_NE(Find(shown, "s"), nullptr);
    EXPECT_NE(Find(shown, " XXX"), nullptr);
}

// A design that did not run left the zeros of the reset store: the strip
// shows its face items (biaxial: the first group) or "min t" as failed,
// never 0.00, and no further item. The general page's envelope is missing
// only when the data check refused the input; a section safety below 1
// sets the same input flag while the types ran, and shows the values.
TEST_F(ResultStrip, DesignThatDidNotRunShowsXXX)
{
    struct Case {
        const char *what;
        int kind;
        std::function<void(Section_Model *)> set;
        int failed;   // " XXX" items
        bool numbers; // any number shown
    } cases[] = {
        {"bending did not run", 0, [](Section_Model *s) { s->results_present[0] = 0; }, 2, false},
        {"bending ran", 0, [](Section_Model *) {}, 0, true},
        {"refused input, general page", -1,
         [](Section_Model *s) {
             for (int &present : s->results_present)
                 present = 0;
             s->error_flags[RUN_INPUT_FAILED] = 1;
         },
         2, false},
        {"safety below 1, general page", -1, [](Section_Model *s) { s->error_flags[RUN_INPUT_FAILED] = 1; },
         0, true},
        {"biaxial, not run: the first group", 0,
         [](Section_Model *s) {
             s->uniaxial = 0;
             s->group_count = 3;
             s->results_present[0] = 0;
         },
         1, false},
        {"safety check did not run", 6, [](Section_Model *s) { s->results_present[6] = 0; }, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fresh_Model();
        FORM.envelope.value[AMOUNT_LINKS_SHEAR] = 0.0;
        m->envelopes[0].value[AMOUNT_LINKS_SHEAR] = 2.5; // shown after values only
        c.set(m.get());
        int failed = 0;
        bool numbers = false;
        for (const Shown &s : Draw(c.kind)) {
            failed += s.text == " XXX";
            numbers = numbers || s.text.find('.') != std::string::npos;
        }
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(numbers, c.numbers);
    }
}

// While a calculation runs the strip shows its progress text after the
// separator in place of results, also before the first results.
TEST_F(ResultStrip, ProgressInPlaceOfResults)
{
    RESULTS_VALID = 0;
    RESULT_STRIP_PROGRESS = "Berechnung läuft ...";
    std::vector<Shown> shown = Draw(0);
    RESULT_STRIP_PROGRESS = nullptr;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Berechnung läuft ...");
    EXPECT_EQ(shown[0].x, 40);
    EXPECT_EQ(shown[0].y, 122);
}

TEST_F(ResultStrip, NothingWithoutCurrentResults)
{
    m->envelopes[0].value[AMOUNT_TOP] = 4.87;
    EXPECT_FALSE(Draw(0).empty());
    RESULTS_VALID = 0;
    EXPECT_TRUE(Draw(0).empty());
    RESULTS_VALID = 1;
    m->auto_calc = 0;
    EXPECT_TRUE(Draw(0).empty());
}

// Items start at x + 30 = 40; A items are 165 wide, a items 175, failed
// ones 100. With width 600 an item starting at or beyond 600 - 174 = 426
// wraps: so at 40, su at 205, sbV at 370, sbT at 545 -> wraps to 40 on the
// next line (y 100 + 22 + 22 = 144).
TEST_F(ResultStrip, ItemsWrapAtWidthLess174)
{
    double *e = Envelope(0);
    e[AMOUNT_TOP] = 4.87;
    e[AMOUNT_BOTTOM] = 8.55;
    e[AMOUNT_LINKS_SHEAR] = 2.0;
    e[AMOUNT_LINKS_TORSION] = 1.0;
    int y = 0;
    std::vector<Shown> shown = Draw(0, &y, 600);
    struct Where {
        const char *subscript;
        int x, y;
    } expected[] = {{"so", 48, 124}, {"su", 213, 124}, {"sbV", 378, 124}, {"sbT", 48, 146}};
    for (const Where &w : expected) {
        const Shown *s = Find(shown, w.subscript);
        ASSERT_NE(s, nullptr) << w.subscript;
        EXPECT_EQ(s->x, w.x) << w.subscript;
        EXPECT_EQ(s->y, w.y) << w.subscript;
    }
    EXPECT_EQ(y, 144);
    // A failed face moves the second one only 100 pixels on.
    e[AMOUNT_TOP] = -1.0;
    shown = Draw(0, &y, 600);
    EXPECT_EQ(Find(shown, "su")->x, 40 + 100 + 8);
}

} // namespace
