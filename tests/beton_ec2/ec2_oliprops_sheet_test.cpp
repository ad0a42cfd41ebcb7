// The sheet "Ausdrucksteuerung" driven through the scripted input as a user
// would: clicks on check boxes and radios, numbers typed into fields, the
// remarks button, both closing buttons, Escape and dragging the sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "beton_ec2/ec2_oliprops.h"
#include "tests/beton_ec2/control_record.h"
#include "frame/mem_alloc.h"
#include "frame/screen_palette.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "report/vev_text.h"
#include "tests/report/vev_capture.h"
#include "toolkit/view_area.h"
#include "tests/support/scripted_gui.h"

namespace {

class OutputControlSheet : public ::testing::Test {
  protected:
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        unsetenv("CUROB_APPLICATION_NUMBER");
        Output_Control_Sheet_Centre(&cx, &cy);
    }
    void TearDown() override
    {
        Platform_Clear_Events();
        unsetenv("CUROB_APPLICATION_NUMBER");
    }

    int cx = 0, cy = 0; // centre of the next sheet
    int X0() const { return cx - 190; }
    int Y0() const { return cy - 292; }
    int X1() const { return cx + 189; }
    int Y1() const { return cy + 292; }

    // A click on the form item whose text baseline starts at content (x, y).
    void Click_Item(int x, int y) const { Platform_Push_Click(X0() + 10 + x + 2, Y0() + 42 + y - 4); }
    // A click on a check box or radio placed at (x, y): on its box.
    void Click_Box(int x, int y) const { Platform_Push_Click(X0() + 10 + x - 12, Y0() + 42 + y - 4); }
    void Type_Into(int x, int y, const char *text) const
    {
        Click_Item(x, y);
        for (const char *p = text; *p; ++p)
            Platform_Push_Key(static_cast<unsigned char>(*p));
        Platform_Push_Key(13);
    }
    void Press_Ok() const { Platform_Push_Click(X1() - 40 + 10, Y1() - 29 + 10); }
    void Press_Cancel() const { Platform_Push_Click(X0() + 14 + 10, Y1() - 29 + 10); }
};
} // namespace

TEST_F(OutputControlSheet, ClickedSwitchesChangeTheRecord)
{
    Control c, before;
    Output_Control_Copy(&c, &before);
    Click_Box(55, 91);  // "Eingabeparameter" off
    Click_Box(55, 157); // "Parameter des nationalen Anhangs" on
    Click_Box(55, 256); // radio "standard"
    Press_Ok();
    EXPECT_EQ(Output_Control_Sheet(&c), 0);
    EXPECT_EQ(c.input_parameters, 0);
    EXPECT_EQ(c.annex_parameters, 1);
    EXPECT_EQ(c.detail_level, 1);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);
    // Nothing else changed.
    c.input_parameters = before.input_parameters;
    c.annex_parameters = before.annex_parameters;
    c.detail_level = before.detail_level;
    EXPECT_EQ(Output_Control_Equal(&c, &before), 1);
}

TEST_F(OutputControlSheet, EscapeLeavesTheRecordUnchanged)
{
    Control c, before;
    c.detail_level = 3;
    c.detailed_combination = -3;
    c.drawing_scale = 20.0;
    c.Remarks("Vorbemerkung");
    Output_Control_Copy(&c, &before);
    Platform_Push_Key(27);
    EXPECT_EQ(Output_Control_Sheet(&c), 0);
    EXPECT_EQ(Output_Control_Equal(&c, &before), 1);
}

TEST_F(OutputControlSheet, CancelKeepsTheChangesMadeOnTheSheet)
{
    Control c;
    Click_Box(55, 179); // "Vorschriften" off
    Press_Cancel();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.regulations, 0);
}

TEST_F(OutputControlSheet, DetailedCombinationNumber)
{
    // Field 11 = -3 opens with "Lastkombination detailliert: Nr." and 3:
    // typing 2.95 stores -3, 2.85 stores -2, 0 gives 1.
    struct Case {
        const char *typed;
        int stored;
    } cases[] = {{"2.95", -3}, {"2.85", -2}, {"0", -1}, {"-4", -1}, {"12", -12}};
    for (const Case &k : cases) {
        Control c;
        c.detailed_combination = -3;
        Type_Into(265, 328, k.typed);
        Press_Ok();
        Output_Control_Sheet(&c);
        EXPECT_EQ(c.detailed_combination, k.stored) << k.typed;
    }
    // Choosing the governing combination, and no detail.
    Control c;
    c.detailed_combination = -3;
    Click_Box(75, 310);
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.detailed_combination, 1);
    Click_Box(75, 346);
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.detailed_combination, 0);

    // Level 5: the number field stands on the row of level 5 (the rows
    // below level 3's sub-choices move up when level 5 is chosen).
    c.detail_level = 5;
    c.detailed_combination = -7;
    Type_Into(265, 328, "4");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.detail_level, 5);
    EXPECT_EQ(c.detailed_combination, -4);
}

TEST_F(OutputControlSheet, ScaleFieldIsNeverNegative)
{
    Control c;
    Type_Into(195, 69, "-5");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.drawing_scale, 0.0);
    Type_Into(195, 69, "25");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.drawing_scale, 25.0);
    // Beyond the input file's row of the scale (1e6) the typed value is
    // refused and the range said; the row's end is kept.
    Type_Into(195, 69, "1000001");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.drawing_scale, 25.0);
    bool told = false;
    for (const std::string &line : Platform_Log_Lines())
        told = told || line.find("Der Wert muß zwischen -1000000 und 1000000 liegen!") != std::string::npos;
    EXPECT_TRUE(told);
    Type_Into(195, 69, "1000000");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.drawing_scale, 1.0e6);
    // Without drawings the field is gone.
    Click_Box(55, 69);
    Type_Into(195, 69, "50");
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.drawings, 0);
    EXPECT_EQ(c.drawing_scale, 1.0e6);
}

TEST_F(OutputControlSheet, RemarksButtonRunsTheEditorAndCancelKeepsShortRemarks)
{
    Control c;
    c.Remarks("abc"); // short: a confirmed edit of it would be dropped
    Click_Item(60, 45);            // the button "Vorbemerkungen"
    Press_Ok();
    Output_Control_Sheet(&c);
    ASSERT_NE(c.remarks, nullptr);
    EXPECT_STREQ(c.remarks, "abc");

    // Opening the sheet wraps long remarks and counts their lines.
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "Wort ";
    c.Remarks((words + "\nEnde").c_str());
    Output_Control_Sheet(&c);
    EXPECT_EQ(Output_Control_Remarks_Lines(), 2);
    EXPECT_EQ(std::string(c.remarks).find('\n'), 109u);
}

TEST_F(OutputControlSheet, RemarksAreTypedInPlaceKeptOnConfirmAndOldOnesOnCancel)
{
    // The remark sheet stands in the middle of the screen, 600 x 400 at
    // (340, 312)..(939, 711); its text box covers (350, 406)..(929, 701);
    // "abbrechen" and "bestätigen" are buttons of 36 pixels at (814, 361)
    // and (894, 361).
    struct Case {
        int button_x;
        const char *remarks;
        const char *printed;
    } cases[] = {
        {894 + 18, "Neue Bemerkung\n", " Neue Bemerkung\n"},
        {814 + 18, "Alte Bemerkung\n", " Alte Bemerkung\n"},
    };
    for (const Case &k : cases) {
        Control c;
        c.Remarks("Alte Bemerkung\n");
        Click_Item(60, 45);            // the button "Vorbemerkungen"
        Platform_Push_Click(400, 420); // into the text box
        Platform_Push_Key(1);          // Ctrl+A selects the old words
        for (const char *p = "Neue Bemerkung"; *p; ++p)
            Platform_Push_Key(static_cast<unsigned char>(*p));
        Platform_Push_Click(k.button_x, 379);
        Press_Ok();
        Output_Control_Sheet(&c);
        EXPECT_EQ(Platform_Pending_Events(), 0);
        ASSERT_NE(c.remarks, nullptr);
        EXPECT_STREQ(c.remarks, k.remarks);
        // The output list prints the remarks kept in the record.
        Vev_End_Text(nullptr);
        Captured_Stream out;
        Vev_Remarks_Heading(out.get(), c.remarks);
        Vev_End_Text(out.get());
        EXPECT_NE(out.Text().find(k.printed), std::string::npos) << out.Text();
        EXPECT_EQ(out.Text().find(k.button_x > 850 ? "Alte" : "Neue"), std::string::npos);
    }
}

TEST_F(OutputControlSheet, SheetStandsWhereTheUserLeftIt)
{
    Control c;
    Platform_Push_Drag(-60, 40);
    Output_Control_Sheet(&c);
    int x = 0, y = 0;
    Output_Control_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, cx - 60);
    EXPECT_EQ(y, cy + 40);
    // The next opening stands there: a click on its new place takes effect.
    cx = x;
    cy = y;
    Click_Box(55, 91);
    Press_Ok();
    Output_Control_Sheet(&c);
    EXPECT_EQ(c.input_parameters, 0);
    // Back to the middle for the other tests.
    Platform_Push_Drag(60, -40);
    Output_Control_Sheet(&c);
}

TEST(DetailedCombination, RecordAndSheetForms)
{
    int choice = -1;
    double number = 0.0;
    Detailed_Combination_To_Sheet(-3, &choice, &number);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(number, 3.0);
    number = 0.05;
    Detailed_Combination_To_Sheet(0, &choice, &number);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(number, 1.0);
    number = 6.0;
    Detailed_Combination_To_Sheet(5, &choice, &number);
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(number, 6.0);

    EXPECT_EQ(Detailed_Combination_From_Sheet(1, 9.0), 1);
    EXPECT_EQ(Detailed_Combination_From_Sheet(0, 9.0), 0);
    EXPECT_EQ(Detailed_Combination_From_Sheet(-1, 9.0), 0);
    EXPECT_EQ(Detailed_Combination_From_Sheet(2, 3.0), -3);
    EXPECT_EQ(Detailed_Combination_From_Sheet(2, 2.95), -3);
    EXPECT_EQ(Detailed_Combination_From_Sheet(2, 2.85), -2);
    EXPECT_EQ(Detailed_Combination_From_Sheet(2, 1e12), -2147483647);
}

namespace {
// The texts of the form's items with their rows, as the form builds them.
std::vector<std::pair<std::string, int>> Form_Texts(Output_Control *c)
{
    Define_Prop_Sheet(100, 100, 500, 700, 1, 1, "Ausdrucksteuerung", 10, 1);
    int slot = View_Area_Create(110, 142, 490, 655, 0, 0);
    Edit_Preliminary_Remarks(c); // counts the remarks' lines, as the sheet does first
    Output_Control_Form(c, slot);
    std::vector<std::pair<std::string, int>> texts;
    for (View_Area_Item *it = VIEW_AREAS[slot].items_head; it; it = it->next)
        if (it->text)
            texts.emplace_back(it->text, it->y);
    View_Area_Close(slot);
    Undefine_Prop_Sheet();
    return texts;
}

bool Has(const std::vector<std::pair<std::string, int>> &texts, const std::string &text, int y)
{
    for (const auto &t : texts)
        if (t.first == text && t.second == y)
            return true;
    return false;
}
} // namespace

TEST_F(OutputControlSheet, FormRowsAndTheTextsOfTheTorsionPrograms)
{
    Control c;
    auto texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "Eingabeprotokoll", 20));
    EXPECT_TRUE(Has(texts, "(0 Zeilen)", 47));
    EXPECT_TRUE(Has(texts, "im Maßstab  1 :", 69));
    EXPECT_TRUE(Has(texts, "Vorschriften", 179));
    EXPECT_TRUE(Has(texts, "tabellarisch", 292));
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination detailliert", 310));
    EXPECT_TRUE(Has(texts, "keine detaillierte Ausgabe", 346));
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination", 364));
    EXPECT_TRUE(Has(texts, "Lastkombination detailliert: Nr.", 382));
    EXPECT_TRUE(Has(texts, "Zwischenergebnisse", 409));
    EXPECT_TRUE(Has(texts, "Abschnittsnummerierung unterdrücken", 453));

    // Another level: no sub-choices, the rows close up; no drawings: no scale.
    c.detail_level = 2;
    c.drawings = 0;
    texts = Form_Texts(&c);
    EXPECT_FALSE(Has(texts, "im Maßstab  1 :", 69));
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination", 310));
    EXPECT_TRUE(Has(texts, "Erläuterungsskizzen", 377));

    setenv("CUROB_APPLICATION_NUMBER", "125", 1);
    c.detail_level = 3;
    texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination (max ╦) detailliert", 310));
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination (max ╦)", 364));
    setenv("CUROB_APPLICATION_NUMBER", "127", 1);
    texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "maßgebende Lastkombination", 364));
}
