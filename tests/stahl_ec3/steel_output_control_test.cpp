// steel_output_control_test.cpp - the steel programs' output control: the
// defaults by application number, the block of version 7 written and read
// byte for byte, older blocks, refused versions and damaged tolerances, and
// the sheet's items and tolerance field driven through the scripted input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "frame/mem_alloc.h"
#include "frame/screen_palette.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/prop_sheet.h"
#include "stahl_ec3/steel_output_control.h"
#include "tests/itools/text_stream.h"
#include "tests/report/vev_capture.h"
#include "tests/support/scripted_gui.h"
#include "toolkit/view_area.h"

namespace {
struct Steel_Control : Steel_Output_Control {
    Steel_Control() : Steel_Output_Control{} { Steel_Output_Control_Defaults(this); }
    ~Steel_Control() { MEM_FREE(remarks); }
    Steel_Control(const Steel_Control &) = delete;
    Steel_Control &operator=(const Steel_Control &) = delete;
};

class Steel_Output : public ::testing::Test {
  protected:
    void SetUp() override
    {
        View_Area_Close_All();
        Reset_Scripted_Gui();
        Init_Screen_Palette();
        unsetenv("CUROB_APPLICATION_NUMBER");
        Steel_Output_Control_Sheet_Centre(&cx, &cy);
    }
    void TearDown() override
    {
        Platform_Clear_Events();
        unsetenv("CUROB_APPLICATION_NUMBER");
    }
    static void Application(int number) { setenv("CUROB_APPLICATION_NUMBER", std::to_string(number).c_str(), 1); }

    int cx = 0, cy = 0;
    int X0() const { return cx - 185; }
    int Y0() const { return cy - 292; }
    int X1() const { return cx + 184; }
    int Y1() const { return cy + 292; }
    void Click_Item(int x, int y) const { Platform_Push_Click(X0() + 10 + x + 2, Y0() + 42 + y - 4); }
    void Click_Box(int x, int y) const { Platform_Push_Click(X0() + 10 + x - 12, Y0() + 42 + y - 4); }
    void Type_Into(int x, int y, const char *text) const
    {
        Click_Item(x, y);
        for (const char *p = text; *p; ++p)
            Platform_Push_Key(static_cast<unsigned char>(*p));
        Platform_Push_Key(13);
    }
    void Press_Ok() const { Platform_Push_Click(X1() - 40 + 10, Y1() - 29 + 10); }
};

TEST_F(Steel_Output, DefaultsByApplicationNumber)
{
    const struct {
        int application;
        int detail_level, last_switch;
    } cases[] = {{162, 1, 0}, {150, 1, 0}, {152, 1, 0}, {157, 3, 1}, {170, 3, 1}, {153, 3, 0}};
    for (const auto &c : cases) {
        Application(c.application);
        Steel_Control control;
        EXPECT_EQ(control.detail_level, c.detail_level) << c.application;
        EXPECT_EQ(control.last_switch, c.last_switch) << c.application;
        EXPECT_EQ(control.detailed_combination, 1);
        EXPECT_EQ(control.tolerance, 0.0);
        EXPECT_EQ(control.remarks, nullptr);
    }
}

TEST_F(Steel_Output, BlockOfVersion7RoundTripsByteForByte)
{
    Steel_Control control;
    control.tolerance = 2.5;
    control.remarks = MEM_STRDUP("Zeile eins\nZeile zwei\nZeile drei");
    Captured_Stream out;
    ASSERT_EQ(Write_Steel_Output_Control(out.get(), &control), 0);
    // Application none: level 3, detailed combination 1; 32 bytes of text.
    const std::string block = " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 2.500000\n"
                              " 32 Zeile~eins\nZeile~zwei\nZeile~drei\n";
    EXPECT_EQ(out.Text(), block);

    Steel_Control read;
    Text_Stream in(block);
    ASSERT_EQ(Read_Steel_Output_Control(in.get(), &read), 0);
    EXPECT_EQ(read.tolerance, 2.5);
    EXPECT_STREQ(read.remarks, "Zeile eins\nZeile zwei\nZeile drei");
    Captured_Stream again;
    Write_Steel_Output_Control(again.get(), &read);
    EXPECT_EQ(again.Text(), block);

    Steel_Control copy;
    Steel_Output_Control_Copy(&read, &copy);
    EXPECT_EQ(copy.tolerance, 2.5);
    EXPECT_STREQ(copy.remarks, read.remarks);
    EXPECT_NE(copy.remarks, read.remarks);
}

TEST_F(Steel_Output, OlderBlocksRefusedVersionsAndDamagedTolerances)
{
    // Version 4: nine values and four switches, no text; what follows stays.
    {
        Steel_Control c;
        Text_Stream in(" 4\n 0 1 0 1 2 50.000000 1 0 0 0 1 -2 1\nNEXT");
        ASSERT_EQ(Read_Steel_Output_Control(in.get(), &c), 0);
        EXPECT_EQ(c.drawings, 0);
        EXPECT_EQ(c.detail_level, 2);
        EXPECT_EQ(c.drawing_scale, 50.0);
        EXPECT_EQ(c.design_values, 0);
        EXPECT_EQ(c.intermediate_results, 0);
        EXPECT_EQ(c.sketches, 1);
        EXPECT_EQ(c.detailed_combination, -2);
        EXPECT_EQ(c.no_section_numbers, 1);
        EXPECT_EQ(c.last_switch, 0); // from version 6 on
        EXPECT_EQ(c.remarks, nullptr);
        EXPECT_EQ(in.rest(), "\nNEXT");
    }
    const char *failing[] = {
        " 8\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 2.500000\n 0\n",  // newer than the program
        " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 12.000000\n 0\n", // tolerance above 10
        " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 -1.000000\n 0\n", // below 0
        " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 2.5\n 20 kurz\n",  // text cut short
    };
    for (const char *block : failing) {
        Steel_Control c;
        c.remarks = MEM_STRDUP("alt");
        Text_Stream in(block);
        EXPECT_EQ(Read_Steel_Output_Control(in.get(), &c), 1) << block;
        EXPECT_STREQ(c.remarks, "alt");
    }
    // Version 10000 is read like the newest block.
    Steel_Control c;
    Text_Stream in(" 10000\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 1 4.0\n 0\n");
    EXPECT_EQ(Read_Steel_Output_Control(in.get(), &c), 0);
    EXPECT_EQ(c.tolerance, 4.0);
}

// The texts of the form's items with their rows.
std::vector<std::pair<std::string, int>> Form_Texts(Steel_Output_Control *c)
{
    Define_Prop_Sheet(100, 100, 500, 700, 1, 1, "Ausdrucksteuerung", 10, 1);
    int slot = View_Area_Create(110, 142, 490, 655, 0, 0);
    Steel_Edit_Preliminary_Remarks(c);
    Steel_Output_Control_Form(c, slot);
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

TEST_F(Steel_Output, FormItemsByApplicationNumber)
{
    Steel_Control c;
    c.detail_level = 1;
    Application(152);
    auto texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "Bemessungskräfte", 113));
    EXPECT_FALSE(Has(texts, "Materialsicherheitsbeiwerte", 113));
    EXPECT_TRUE(Has(texts, "Abschnittsnummerierung unterdrücken", 301));
    EXPECT_FALSE(Has(texts, "Toleranz im Endergebnis", 328));

    Application(162);
    texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "Materialsicherheitsbeiwerte", 113));
    EXPECT_TRUE(Has(texts, "maßgebender Kerbpunkt", 292));
    EXPECT_TRUE(Has(texts, "Zwischenergebnisse", 319));
    EXPECT_TRUE(Has(texts, "Toleranz im Endergebnis", 390)); // 319 + 22 + 22 + 27

    // 181 at level 3: sub-choices 310 .. 346, governing combination 364,
    // "Bemessungsgrößen" 27 below, the switches 22 below that.
    Application(181);
    c.detail_level = 3;
    texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "Ermüdung: maßgebender Kerbpunkt", 292));
    EXPECT_TRUE(Has(texts, "keine detaillierte Ausgabe", 346));
    EXPECT_TRUE(Has(texts, "/ Kerbpunkt", 364));
    EXPECT_TRUE(Has(texts, "Bemessungsgrößen", 391));
    EXPECT_TRUE(Has(texts, "Zwischenergebnisse", 413));
    EXPECT_TRUE(Has(texts, "Toleranz im Endergebnis", 484));
    EXPECT_TRUE(Has(texts, "%", 484));

    // Another number: no check box on field 7, the rows close up by 22.
    Application(190);
    texts = Form_Texts(&c);
    EXPECT_TRUE(Has(texts, "Zwischenergebnisse", 391));
}

TEST_F(Steel_Output, SheetSwitchesAndTheToleranceField)
{
    Application(152);
    Steel_Control c;
    Click_Box(55, 113); // "Bemessungskräfte" off
    Press_Ok();
    EXPECT_EQ(Steel_Output_Control_Sheet(&c), 0);
    EXPECT_EQ(c.design_values, 0);
    EXPECT_EQ(c.material_factors, 1);
    EXPECT_EQ(Platform_Prop_Sheet_Depth(), 0);

    // Application none, level 3: the tolerance row stands at
    // 364 + 27 + 22 + 22 + 27 = 462.
    unsetenv("CUROB_APPLICATION_NUMBER");
    Steel_Control t;
    const struct {
        const char *typed;
        double value;
    } cases[] = {{"12", 10.0}, {"-1", 0.0}, {"2.5", 2.5}};
    for (const auto &k : cases) {
        Type_Into(190, 462, k.typed);
        Press_Ok();
        Steel_Output_Control_Sheet(&t);
        EXPECT_EQ(t.tolerance, k.value) << k.typed;
    }
}
} // namespace
