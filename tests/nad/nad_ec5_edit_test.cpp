// nad_ec5_edit_test.cpp - the EN 1995 block in the annex editing: rule
// switches by registered program, the sheet (sections, the clause table,
// the k_cr check box and its check function, the tiles), the print with
// its k_cr tables (lines written by hand from the print's formats), and the
// copy.
#include "tests/support/nad_sheet_env.h"

#include "nad/nad_ec5_print.h"
#include "nad/nad_ec5_sheet.h"
#include "platform/gui/screen.h"

#include <string>
#include <vector>

namespace {

const char *const CLAUSES = "EN 1995-1-1 (Eurocode 5, Grundnorm)";
const char *const CRACK = "Tragfähigkeit: Rissfaktor";
const char *const GERMAN_KCR = " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"
                               " k╬\\cr╬r = 0.67       für Laubholz\n"
                               " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"
                               " k╬\\cr╬r = 1.0        sonst\n";

int Count(const std::string &text, const std::string &needle)
{
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        n++;
    return n;
}

} // namespace

class Nad_Ec5_Edit_Test : public Nad_Sheet_Env {
protected:
    Nad_Ec5_Params rec{};
    int kept_open[NAD_EC5_RULES] = {};
    void SetUp() override
    {
        Nad_Sheet_Env::SetUp();
        for (int k = 0; k < NAD_EC5_RULES; ++k) {
            kept_open[k] = NAD_EC5_SHEET_OPEN[k];
            NAD_EC5_SHEET_OPEN[k] = 1; // as at program start
        }
        Nad_Ec5_Defaults(&rec);
        rec.base_number = 1;
    }
    void TearDown() override
    {
        Nad_Sheet_Env::TearDown();
        for (int k = 0; k < NAD_EC5_RULES; ++k)
            NAD_EC5_SHEET_OPEN[k] = kept_open[k];
    }
    void Registered(int number, const std::string &flags = "")
    {
        const std::string text = flags.empty() ? "#NADS 32\n" : "#NADS -1\n0 0 0 0 0 " + flags + " 0 0 0 0\n";
        Registry_File("P" + std::to_string(number), "APP" + std::to_string(number) + ".DEF", text);
        Run_As(number);
    }
    void Build(int editable = 1) { Nad_Ec5_Sheet(slot, &rec, editable); }
    const View_Area_Item *Kcr_Box() const
    {
        const std::vector<const View_Area_Item *> boxes = Bound_To(VIEW_ITEM_CHECK_BOX, &NAD_EC5_KCR_CHECK);
        return boxes.size() == 1 ? boxes[0] : nullptr;
    }
};

TEST_F(Nad_Ec5_Edit_Test, RuleSwitchesByProgram)
{
    struct Case {
        int number;
        const char *shown; // positions 0..8
    };
    const Case cases[] = {{220, "111111100"}, {242, "111111101"}, {73, "000000010"}, {74, "000000010"},
                          {75, "000000010"},  {76, "000000010"},  {999, "111111111"}};
    for (const Case &c : cases) {
        Registered(c.number);
        Nad_Ec5_Rule_Flags();
        std::string shown;
        for (int p = 0; p < NAD_EC5_RULES; ++p)
            shown += NAD_EC5_RULE_SHOWN[p] ? '1' : '0';
        EXPECT_EQ(shown, c.shown) << c.number;
    }
    Registered(500, "101");
    Nad_Ec5_Rule_Flags();
    EXPECT_EQ(NAD_EC5_RULE_SHOWN[0], 1);
    EXPECT_EQ(NAD_EC5_RULE_SHOWN[1], 0);
    EXPECT_EQ(NAD_EC5_RULE_SHOWN[3], 0); // beyond the string
}

// Every rule: the title line, then the sections 25 px below a closed
// heading; the clause table's check box 15 px below its band's y.
TEST_F(Nad_Ec5_Edit_Test, SectionsAndHeadings)
{
    Build();
    Picture("nad_ec5_sheet");
    EXPECT_NE(Text_Item("Parameter für alle torm-Stabwerksprogramme"), nullptr);
    EXPECT_EQ(Check_Box_Y("Materialsicherheitsbeiwerte"), 45);
    EXPECT_EQ(Check_Box_Y("Modifikationsbeiwerte"), 45 + 263);
    const int clauses = Check_Box_Y(CLAUSES);
    for (int &open : NAD_EC5_SHEET_OPEN)
        open = 0;
    NAD_EC5_SHEET_OPEN[7] = 1;
    Build();
    // Eight closed sections 25 px apart from 45 on, then the clause band.
    EXPECT_EQ(Check_Box_Y("Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"), 45 + 7 * 25);
    EXPECT_EQ(Check_Box_Y(CLAUSES), 45 + 8 * 25 + 15);
    EXPECT_LT(Check_Box_Y(CLAUSES), clauses);
    EXPECT_TRUE(Items(VIEW_ITEM_CUSTOM_BOX).empty());
    Picture("nad_ec5_sheet_closed");
}

// Programs 73-76: only the clause table, no title line, no pictures.
TEST_F(Nad_Ec5_Edit_Test, ClauseTableOnlyFor73)
{
    Registered(73);
    Build();
    EXPECT_EQ(Check_Box_Y(CLAUSES), 20 + 15);
    EXPECT_EQ(Text_Item("Parameter für alle torm-Stabwerksprogramme"), nullptr);
    EXPECT_EQ(Check_Box_Y(CRACK), -1);
    EXPECT_TRUE(Items(VIEW_ITEM_CUSTOM_BOX).empty());
    EXPECT_NE(Field_Of(&rec.gamma_m_solid), nullptr);

    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    const std::string text = Captured_Print(Nad_Ec5_Print);
    EXPECT_TRUE(Has(text, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"));
    EXPECT_TRUE(Has(text, " Kapitel      Wert                          Bedeutung\n"));
    for (const char *table : {"0 1 0\n Materialsicherheitsbeiwerte\n", "0 1 0\n Modifikationsbeiwerte\n",
                              "0 1 0\n Verformungsbeiwerte\n", "0 1 1\n Verformungsgrenzwerte\n", "Torsionsspannungen", "Netto-Enddurchbiegung",
                              "Kippschlankheit"})
        EXPECT_FALSE(Has(text, table)) << table;
}

// Ticking "k cr nach NA-DE anwenden" stores 0 (the German annex) and greys
// the Rissfaktor fields; unticking stores 1 again. The radios of the
// Rissfaktor section and of the net final deflection own 1 and 0.
TEST_F(Nad_Ec5_Edit_Test, KcrCheckBox)
{
    rec.kcr_national = 1;
    Build();
    ASSERT_NE(Kcr_Box(), nullptr);
    EXPECT_EQ(NAD_EC5_KCR_CHECK, 0);
    EXPECT_TRUE(Active(Field_Of(&rec.kcr_solid_glulam)));
    EXPECT_EQ(Click_Item(Kcr_Box()), 1);
    EXPECT_EQ(rec.kcr_national, 0);
    Build();
    Picture("nad_ec5_sheet_kcr_national");
    EXPECT_EQ(NAD_EC5_KCR_CHECK, 1);
    EXPECT_FALSE(Active(Field_Of(&rec.kcr_solid_glulam)));
    EXPECT_FALSE(Active(Field_Of(&rec.kcr_other)));
    Click_Item(Kcr_Box());
    EXPECT_EQ(rec.kcr_national, 1);

    for (int *target : {&rec.kcr_national, &rec.deflection_characteristic}) {
        const std::vector<const View_Area_Item *> radios = Bound_To(VIEW_ITEM_RADIO, target);
        ASSERT_EQ(radios.size(), 2u);
        EXPECT_EQ(radios[0]->aux, 1);
        EXPECT_EQ(radios[1]->aux, 0);
    }
    Click_Item(Bound_To(VIEW_ITEM_RADIO, &rec.deflection_characteristic)[1]);
    EXPECT_EQ(rec.deflection_characteristic, 0);
}

// The check function changes only the record the area still shows.
TEST_F(Nad_Ec5_Edit_Test, KcrCheckFunctionAfterTheSheetWent)
{
    Nad_Ec5_Params other = rec;
    rec.kcr_national = other.kcr_national = 1;
    Build();
    Nad_Ec5_Sheet(slot, &other, 1); // built for another record
    Nad_Ec5_Kcr_Changed(nullptr, 1);
    EXPECT_EQ(rec.kcr_national, 1);
    EXPECT_EQ(other.kcr_national, 0);
    View_Area_Clear(slot);
    Nad_Ec5_Kcr_Changed(nullptr, 0);
    EXPECT_EQ(other.kcr_national, 0);
    Nad_Ec5_Sheet(slot, &other, 1);
    View_Area_Close(slot);
    Nad_Ec5_Kcr_Changed(nullptr, 0);
    EXPECT_EQ(other.kcr_national, 0);
}

// A set with k_cr values of its own prints them in the Rissfaktor table;
// with the German choice the four formula lines. Base number 0: the clause
// table ends with a Rissfaktor table that follows the same choice.
TEST_F(Nad_Ec5_Edit_Test, PrintedKcrFollowsTheChoice)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    Nad_Ec5_Params &p = *Nad_Ec5();
    p.kcr_national = 1;
    p.kcr_solid_glulam = 0.50;
    p.kcr_other = 0.90;
    std::string text = Captured_Print(Nad_Ec5_Print);
    Keep_List("nad_ec5_print", text);
    EXPECT_TRUE(Has(text, "0 0 -1 -1 0\n k╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\n"
                          " k╬\\cr╬r = 0.90   sonst                         \n#END_OF_TEXT\n"));
    EXPECT_FALSE(Has(text, "0.67   für"));
    p.kcr_national = 0;
    text = Captured_Print(Nad_Ec5_Print);
    EXPECT_EQ(Count(text, GERMAN_KCR), 1);

    p.base_number = 0;
    p.kcr_national = 1;
    text = Captured_Print(Nad_Ec5_Print);
    EXPECT_TRUE(Has(text, "\n\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"));
    EXPECT_TRUE(Has(text, " k╬\\cr╬r = 0.50   für Voll- und Brettschichtholz\n"
                          " k╬\\cr╬r = 0.90   sonst                         \n#END_OF_TEXT\n\n#END_OF_TEXT\n"));
    EXPECT_EQ(Count(text, " Rissfaktor\n"), 2);
    EXPECT_FALSE(Has(text, "Stahl in Verbindungen")); // German rows only with a base number
    p.kcr_solid_glulam = 0.67;
    p.kcr_other = 1.0;
    text = Captured_Print(Nad_Ec5_Print);
    EXPECT_TRUE(Has(text, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"
                          " k╬\\cr╬r = 1.00   sonst                         \n"));
}

// Base number not 0 with the Rissfaktor section hidden (flag string with
// position 5 '0'): one Rissfaktor table, after the clause table, following
// the choice; with the section shown it is not repeated there.
TEST_F(Nad_Ec5_Edit_Test, PrintedKcrWithTheSectionHidden)
{
    Registered(500, "111110111");
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    Nad_Ec5_Params &p = *Nad_Ec5();
    ASSERT_NE(p.base_number, 0);
    p.kcr_national = 0;
    std::string text = Captured_Print(Nad_Ec5_Print);
    EXPECT_EQ(Count(text, " Rissfaktor\n"), 1);
    EXPECT_TRUE(Has(text, "\n#END_OF_TEXT\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"));
    EXPECT_EQ(Count(text, GERMAN_KCR), 1);
    p.kcr_national = 1;
    text = Captured_Print(Nad_Ec5_Print);
    EXPECT_TRUE(Has(text, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"));
    EXPECT_EQ(Count(text, GERMAN_KCR), 0);
}

// The German set for every rule: the section tables (values of the shipped
// set: gamma_M 1.30 solid timber and glulam, 1.00 accidental and fire) and
// the option lines of the clause table; a null stream gets nothing.
TEST_F(Nad_Ec5_Edit_Test, PrintOfTheGermanSet)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    int result = 0;
    const std::string text = Captured_Print(Nad_Ec5_Print, &result);
    EXPECT_GT(result, 0);
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n Deutschland\n \n"
                          " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n"));
    EXPECT_TRUE(Has(text, " ständig und vorübergehend   Vollholz           1.30\n"));
    EXPECT_TRUE(Has(text, " außergewöhnlich             alle Arten         1.00\n"));
    EXPECT_TRUE(Has(text, " Tab. 2.3     └╬\\M╬r = 1.30                     Vollholz\n"));
    EXPECT_TRUE(Has(text, "              └╬\\M╬r = 1.30                     Brettschichtholz\n"));
    EXPECT_TRUE(Has(text, " 8.2.4 (1)    "));
    EXPECT_TRUE(Has(text, " 9.2.4.2      "));
    EXPECT_TRUE(text.size() > 2 && text.substr(text.size() - 15) == "\n\n#END_OF_TEXT\n");
    // After the right column the tables go on below it, at full width.
    EXPECT_TRUE(Has(text, "#END_OF_TEXT\n#VEV_MARGINS 1 0 0\n#SHOWTABLE\n0 1 2\n Rissfaktor\n"));
    EXPECT_EQ(Nad_Ec5_Print(nullptr), 0);
}

// The 8.2.4(1) line and the sheet's "Vereinfachtes Verfahren nach NA-DE"
// both use opt_simplified_fasteners.
TEST_F(Nad_Ec5_Edit_Test, SimplifiedFastenersOption)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    Nad_Ec5_Params &p = *Nad_Ec5();
    p.opt_simplified_fasteners = 1;
    p.opt_national_methods = 0;
    const std::string text = Captured_Print(Nad_Ec5_Print);
    EXPECT_TRUE(Has(text, " 8.2.4 (1)    vereinfachtes Verf. nach NAD  Verbindungsmittel\n"));
    EXPECT_TRUE(Has(text, " 6.3.3 (7)    Biegedrillknicken nach EC 5   Biegedrillknicknachweis\n"));
    Build();
    const std::vector<const View_Area_Item *> boxes = Bound_To(VIEW_ITEM_CHECK_BOX, &rec.opt_simplified_fasteners);
    ASSERT_EQ(boxes.size(), 1u);
    const View_Area_Item *label = Text_Item("Vereinfachtes Verfahren nach NA-DE");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, boxes[0]->y);
}

// A tile outside 1..9 (or none) draws nothing; tile 5 draws.
TEST_F(Nad_Ec5_Edit_Test, TileDrawer)
{
    auto drawn = [](void *tile) {
        pxCls();
        Nad_Ec5_Draw_Tile(10, 10, 410, 170, tile);
        int changed = 0;
        const int32_t blank = Platform_Screen_Pixel(0, 0);
        for (int y = 10; y < 170; y += 3)
            for (int x = 10; x < 390; x += 3)
                changed += Platform_Screen_Pixel(x, y) != blank;
        return changed;
    };
    int outside[] = {0, 10, -1};
    for (int &t : outside)
        EXPECT_EQ(drawn(&t), 0) << t;
    EXPECT_EQ(drawn(nullptr), 0);
    int five = 5;
    EXPECT_GT(drawn(&five), 100);
}

TEST_F(Nad_Ec5_Edit_Test, CopyLeavesTheLayout)
{
    Nad_Ec5_Params a{}, b{};
    Nad_Ec5_Defaults(&a);
    Nad_Ec5_Defaults(&b);
    a.base_number = 3;
    a.kmod[4][2] = 1.25;
    a.opt_spare_3 = 1;
    a.gamma_m_clt = 1.4;
    a.layout_version = 9;
    b.layout_version = 12;
    Nad_Ec5_Copy(&b, &a);
    EXPECT_EQ(b.layout_version, 12);
    EXPECT_EQ(b.opt_spare_3, 1);
    EXPECT_EQ(Nad_Ec5_Compare(&a, &b), 0);
    Nad_Ec5_Copy(&b, nullptr);
    Nad_Ec5_Copy(nullptr, &a);
}
