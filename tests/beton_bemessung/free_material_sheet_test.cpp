// free_material_sheet_test.cpp - the sheet of a free material driven
// through the scripted input: the tests on OK that keep the sheet open,
// the computed modulus, the stress block, the title, and cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beton/bemessung/free_material_sheet.h"
#include "frame/position_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "platform/log.h"
#include "toolkit/view_area.h"
#include "tests/support/platform_log.h"
#include "tests/support/scripted_gui.h"

namespace {

// The seven values of a free concrete: fck, design strength, eps_c2,
// eps_cu2 (per mille), n, Ecm, fctm (N/mm2).
struct Values {
    // For reinforcement only the first four entries count: fyk, ftk, strain eps_su and Es. An
    // initialiser of four numbers leaves the other three at 0.
    double v[7];
    // Runs the sheet until it closes, so the clicks and keys must be queued before the call. The
    // sheet gets pointers into v: an accepted OK returns 1 with the results in v, a cancel returns
    // 0, and so does a queue that runs empty.
    int Edit(int code_kind, int material_kind, double density = 2200.0)
    {
        return Edit_Free_Material_Sheet(code_kind, material_kind, density, &v[0], &v[1], &v[2], &v[3], &v[4],
                                        &v[5], &v[6]);
    }
};

// Each test queues its input first and then opens the sheet, which takes the events in the order
// they were pushed.
class Free_Material_Sheet : public ::testing::Test {
protected:
    // Corner of the sheet on the screen; every click below is an offset from it.
    int x0 = 0, y0 = 0;

    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        REFRESH_MODE = 0;
        Free_Material_Sheet_Corner(&x0, &y0);
    }
    // A test may end with events still queued; they would otherwise be taken by the sheet of the
    // next test.
    void TearDown() override { Platform_Clear_Events(); }

    void Enter_Field(int y, const char *text) const
    {
        Platform_Push_Click(x0 + FREE_SHEET_AREA_X + FREE_SHEET_FIELD_X + 2, y0 + FREE_SHEET_AREA_Y + y - 4);
        // The cast keeps a character above 127 from becoming a negative key code where char is
        // signed.
        for (const char *p = text; *p; ++p)
            Platform_Push_Key(static_cast<unsigned char>(*p));
        // 13 is the Enter key, which ends the entry before the next click.
        Platform_Push_Key(13);
    }
    void Press_Ok() const { Platform_Push_Click(x0 + FREE_SHEET_WIDTH - 1 - 40 + 10, y0 + FREE_SHEET_HEIGHT - 1 - 32 + 10); }
    void Press_Cancel() const { Platform_Push_Click(x0 + 14 + 10, y0 + FREE_SHEET_HEIGHT - 1 - 32 + 10); }
};

} // namespace

TEST_F(Free_Material_Sheet, ZeroStrengthKeepsTheSheetOpen)
{
    // With fck = 0 the first OK must leave the sheet open; only then do the entry of 30 and the
    // second OK reach it within the same call.
    Values c{{0.0, 0.0, -2.0, -3.5, 2.0, 30000.0, 2.9}};
    Press_Ok();                      // refused
    Enter_Field(FREE_SHEET_Y_1, "30");
    Press_Ok();
    ASSERT_EQ(c.Edit(4, 1), 1);
    // A count of 1 for two presses shows that the second OK passed the test.
    EXPECT_EQ(Log_Count("message: Betondruckfestigkeit = 0 !"), 1);
    EXPECT_EQ(c.v[0], 30.0);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
}

TEST_F(Free_Material_Sheet, ModulusComputedWhenMissing)
{
    // EN 1992-1-1, Table 3.1: Ecm = 22000 (fcm / 10)^0.3 with fcm = fck + 8.
    Values c{{30.0, 0.0, -2.0, -3.5, 2.0, 0.0, 2.9}};
    Press_Ok();
    // A single OK is queued, so the result 1 also shows that this message does not keep the sheet
    // open.
    ASSERT_EQ(c.Edit(4, 1), 1);
    EXPECT_EQ(Log_Count("message: E-Modul wird berechnet !"), 1);
    EXPECT_NEAR(c.v[5], 22000.0 * std::pow(38.0 / 10.0, 0.3), 1e-9);
    EXPECT_NEAR(c.v[5], 32836.6, 0.05);
    EXPECT_EQ(c.v[6], 2.9); // given: kept
}

TEST_F(Free_Material_Sheet, ConcreteTestsInTheirOrder)
{
    struct Case {
        const char *what;
        int code_kind;
        Values values;
        const char *message;
    } cases[] = {
        {"old code: below the design strength", 0, {{20.0, 23.0, -2.0, -3.5, 2.0, 30000.0, 2.0}},
         "Betondruckfestigkeit < seinem Rechenwert !"},
        {"peak strain beyond the ultimate strain", 4, {{30.0, 0.0, -3.6, -3.5, 2.0, 30000.0, 2.9}},
         "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        // Edit works on c.values itself, so the comparison needs a copy taken beforehand.
        Values before = c.values;
        Press_Ok(); // refused; then the empty queue cancels
        EXPECT_EQ(c.values.Edit(c.code_kind, 1), 0);
        EXPECT_EQ(Log_Count(std::string("message: ") + c.message), 1);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(c.values.v[i], before.v[i]);
    }
}

TEST_F(Free_Material_Sheet, ReinforcementThatGivesNoLawIsRefused)
{
    struct Case {
        const char *what;
        Values values;
    } cases[] = {
        {"Es 0", {{500.0, 525.0, 25.0, 0.0}}},
        {"ftk below fyk", {{500.0, 450.0, 25.0, 200000.0}}},
        {"fyk 0", {{0.0, 525.0, 25.0, 200000.0}}},
        {"eps_su 0", {{500.0, 525.0, 0.0, 200000.0}}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Press_Ok();
        // Called directly because Edit would pass all seven pointers; reinforcement has four
        // values and the concrete ones are null.
        EXPECT_EQ(Edit_Free_Material_Sheet(4, 0, 2200.0, &c.values.v[0], &c.values.v[1], &c.values.v[2],
                                           &c.values.v[3], nullptr, nullptr, nullptr),
                  0);
        EXPECT_EQ(Log_Count("message: Daten überprüfen !"), 1);
    }
    // Each refused case differs from this set in one value, so that value alone causes the
    // refusal.
    Values good{{500.0, 525.0, 25.0, 200000.0}};
    Press_Ok();
    EXPECT_EQ(Edit_Free_Material_Sheet(4, 0, 2200.0, &good.v[0], &good.v[1], &good.v[2], &good.v[3], nullptr,
                                       nullptr, nullptr),
              1);
}

TEST_F(Free_Material_Sheet, StressBlockTitleAndCancel)
{
    EXPECT_STREQ(Free_Material_Sheet_Title(1, 1800.0), "FREI DEFINIERT (LEICHTBETON)");
    EXPECT_STREQ(Free_Material_Sheet_Title(1, 2200.0), "FREI DEFINIERT (NORMALBETON)");
    EXPECT_STREQ(Free_Material_Sheet_Title(0, 1800.0), "FREI DEFINIERT (BEWEHRUNG)");

    // "Spannungsblock": n 10000, a rectangular stress block.
    Values c{{30.0, 0.0, -2.0, -3.5, 2.0, 30000.0, 2.9}};
    Platform_Push_Click(x0 + FREE_SHEET_AREA_X + 25, y0 + FREE_SHEET_AREA_Y + FREE_SHEET_Y_BLOCK - 4);
    Press_Ok();
    ASSERT_EQ(c.Edit(4, 1, 1800.0), 1);
    EXPECT_EQ(c.v[4], 10000.0);

    // Cancel after an edit leaves every value.
    Values d{{30.0, 0.0, -2.0, -3.5, 2.0, 30000.0, 2.9}};
    // The 45 is confirmed with Enter before the cancel, so even a finished entry must not reach d.
    Enter_Field(FREE_SHEET_Y_1, "45");
    Press_Cancel();
    EXPECT_EQ(d.Edit(4, 1), 0);
    EXPECT_EQ(d.v[0], 30.0);
}
