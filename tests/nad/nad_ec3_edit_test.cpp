// nad_ec3_edit_test.cpp - the EN 1993 block in the annex editing: rule
// switches by registered program, the sheet (rows per rule, activity of the
// lateral-torsional buckling fields, e0/L fields, headings that open and
// close), the print of the German annex set (lines written by hand from
// the print's formats with the values of DIN EN 1993-1-1/NA, -1-5/NA,
// -1-8/NA, -1-9/NA and -6/NA as the shipped set holds them), editor values
// and copies.
#include "tests/support/nad_sheet_env.h"

#include "nad/nad_ec3_edit.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec3_sheet.h"

#include <string>
#include <vector>

namespace {

const char *const EC3_1 = "EN 1993-1-1 (Eurocode 3, Grundnorm)";
const char *const EC3_2 = "EN 1993-1-2 (Eurocode 3, Brandfall)";
const char *const EC3_8 = "EN 1993-1-8 (Eurocode 3, Anschlüsse)";
const char *const EC3_5 = "EN 1993-1-5 (Eurocode 3, Plattenbeulen)";

// A value line of the parameter tables: symbol padded to 11 bytes, value
// "%-5.2lf", explanation padded to 40.
std::string Value_Line(const std::string &symbol, const char *value, const std::string &explanation)
{
    return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + value +
           std::string(5 - std::string(value).size(), ' ') + std::string(15, ' ') + explanation +
           std::string(40 - explanation.size(), ' ') + "\n";
}

} // namespace

class Nad_Ec3_Edit_Test : public Nad_Sheet_Env {
protected:
    Nad_Ec3_Params rec{};
    int kept_1[2] = {}, kept_8[4] = {};
    void SetUp() override
    {
        Nad_Sheet_Env::SetUp();
        for (int k = 0; k < 2; ++k)
            kept_1[k] = NAD_EC3_1_SHEET_OPEN[k];
        for (int k = 0; k < 4; ++k)
            kept_8[k] = NAD_EC3_8_SHEET_OPEN[k];
        NAD_EC3_1_SHEET_OPEN[0] = 1, NAD_EC3_1_SHEET_OPEN[1] = 0; // as at program start
        NAD_EC3_8_SHEET_OPEN[0] = 1;
        NAD_EC3_8_SHEET_OPEN[1] = NAD_EC3_8_SHEET_OPEN[2] = NAD_EC3_8_SHEET_OPEN[3] = 0;
        Nad_Ec3_Editor_Defaults(&rec);
    }
    void TearDown() override
    {
        Nad_Sheet_Env::TearDown();
        for (int k = 0; k < 2; ++k)
            NAD_EC3_1_SHEET_OPEN[k] = kept_1[k];
        for (int k = 0; k < 4; ++k)
            NAD_EC3_8_SHEET_OPEN[k] = kept_8[k];
    }
    // A program registered without flag strings (EN 1993 in its mask).
    void Registered(int number)
    {
        Registry_File("P" + std::to_string(number), "APP" + std::to_string(number) + ".DEF", "#NADS 8\n");
        Run_As(number);
    }
    void Build(int editable = 1) { Nad_Ec3_Sheet(slot, &rec, editable); }
};

// Built-in selection of the programs registered without flag strings; an
// unknown number shows nothing; a program that is not registered everything.
TEST_F(Nad_Ec3_Edit_Test, RuleSwitchesByProgram)
{
    struct Case {
        int number;
        std::vector<int> shown;
    };
    const Case cases[] = {{150, {0, 1, 2, 3}}, {151, {0, 1, 4, 5}}, {152, {0, 1, 2}}, {153, {0, 1, 2}},
                          {154, {0, 1, 2, 6}}, {242, {0, 4}},       {34, {0, 4}},      {999, {}}};
    for (const Case &c : cases) {
        Registered(c.number);
        Nad_Ec3_Rule_Flags();
        std::vector<int> shown;
        for (int p = 0; p < NAD_EC3_RULES; ++p)
            if (NAD_EC3_RULE_SHOWN[p])
                shown.push_back(p);
        EXPECT_EQ(shown, c.shown) << c.number;
    }
    Run_As(4711); // not registered: every rule
    Nad_Ec3_Rule_Flags();
    for (int p = 0; p < NAD_EC3_RULES; ++p)
        EXPECT_EQ(NAD_EC3_RULE_SHOWN[p], 1) << p;
}

// Program 242: 6.1(1) with the situation labels and the accidental factors,
// no gamma_M2 rows, no other block; the EN 1993-1-8 block needs rules 2 and
// 3 and is hidden.
TEST_F(Nad_Ec3_Edit_Test, SheetOfProgram242)
{
    Registered(242);
    Build();
    Picture("nad_ec3_sheet_242");
    EXPECT_EQ(Check_Box_Y(EC3_1), 20);
    EXPECT_EQ(Check_Box_Y(EC3_2), -1);
    EXPECT_EQ(Check_Box_Y(EC3_8), -1);
    EXPECT_EQ(Count_Text("ständige und vorüber-"), 1);
    EXPECT_EQ(Count_Text("außergewöhnliche"), 1);
    EXPECT_NE(Field_Of(&rec.ec3_1.gamma_m[0]), nullptr);
    EXPECT_NE(Field_Of(&rec.ec3_1.gamma_m_accidental[1]), nullptr);
    EXPECT_EQ(Field_Of(&rec.ec3_1.gamma_m[2]), nullptr);
    EXPECT_EQ(Field_Of(&rec.ec3_1.gamma_m_accidental[2]), nullptr);
    EXPECT_EQ(Field_Of(&rec.ec3_1.e0_elastic[0]), nullptr);
    EXPECT_EQ(Field_Of(&rec.ec3_1.lambda_lt_0), nullptr);
    EXPECT_EQ(Count_Text("Bruchversagen infolge Zug"), 0);
}

// With every rule: f given makes the k_c radios and field inactive and the
// f field active; f not given with k_c from Table 6.6 leaves only the
// radios active; a sheet built read-only has nothing active.
TEST_F(Nad_Ec3_Edit_Test, LateralTorsionalBucklingActivity)
{
    struct Case {
        int editable, f_given, kc_from_table;
        bool f, radios, kc;
    };
    const Case cases[] = {{1, 1, 1, true, false, false},
                          {1, 0, 1, false, true, false},
                          {1, 0, 0, false, true, true},
                          {0, 0, 0, false, false, false}};
    for (const Case &c : cases) {
        rec.ec3_1.f_given = c.f_given;
        rec.ec3_1.kc_from_table = c.kc_from_table;
        Build(c.editable);
        EXPECT_EQ(Active(Field_Of(&rec.ec3_1.f_factor)), c.f) << c.f_given << c.kc_from_table;
        EXPECT_EQ(Active(Field_Of(&rec.ec3_1.kc_value)), c.kc) << c.f_given << c.kc_from_table;
        const std::vector<const View_Area_Item *> radios = Bound_To(VIEW_ITEM_RADIO, &rec.ec3_1.kc_from_table);
        ASSERT_EQ(radios.size(), 2u);
        EXPECT_EQ(Active(radios[0]), c.radios);
        EXPECT_EQ(Active(radios[1]), c.radios);
        EXPECT_EQ(Active(Field_Of(&rec.ec3_1.lambda_lt_0)), c.editable == 1);
    }
}

// A click on "Faktor f vorgeben" sets f_given; the rebuilt sheet lets f be
// typed (0.95 stored) and greys the k_c radios.
TEST_F(Nad_Ec3_Edit_Test, TickingFactorFAndTypingIt)
{
    rec.ec3_1.f_given = 0;
    Build();
    const std::vector<const View_Area_Item *> box = Bound_To(VIEW_ITEM_CHECK_BOX, &rec.ec3_1.f_given);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(Click_Item(box[0]), 1);
    EXPECT_EQ(rec.ec3_1.f_given, 1);
    Build();
    Click_Item(Field_Of(&rec.ec3_1.f_factor), "0.95");
    EXPECT_DOUBLE_EQ(rec.ec3_1.f_factor, 0.95);
    Picture("nad_ec3_sheet_f_given");
    EXPECT_FALSE(Active(Bound_To(VIEW_ITEM_RADIO, &rec.ec3_1.kc_from_table)[0]));
}

// e0/L: a stored denominator 600 shows as "1/600"; typing 550 stores 550.
TEST_F(Nad_Ec3_Edit_Test, BowImperfectionFields)
{
    Build();
    const View_Area_Item *field = Field_Of(&rec.ec3_1.e0_elastic[0]);
    ASSERT_NE(field, nullptr);
    char shown[32];
    View_Area_Format_Number(field->text, *field->number, field->aux, shown, sizeof shown);
    EXPECT_STREQ(shown, "1/600");
    Click_Item(field, "550");
    EXPECT_DOUBLE_EQ(rec.ec3_1.e0_elastic[0], 550.0);
    EXPECT_DOUBLE_EQ(rec.ec3_1.e0_plastic[0], 600.0);
}

// Every rule: closing EN 1993-1-1 moves EN 1993-1-2 to 20 + 30; closing
// EN 1993-1-1 for a program without EN 1993-1-2 (150) puts EN 1993-1-8 30 px
// below the EN 1993-1-1 heading; a closed EN 1993-1-8 block puts
// EN 1993-1-5 30 px below it, an open one 269 px.
TEST_F(Nad_Ec3_Edit_Test, HeadingsFollowTheOpenStates)
{
    Build();
    const int fire = Check_Box_Y(EC3_2);
    EXPECT_GT(fire, 400);
    EXPECT_EQ(Check_Box_Y(EC3_8), fire + 30);
    EXPECT_EQ(Check_Box_Y(EC3_5), fire + 30 + 269);
    EXPECT_EQ(Click(26 + 20, 20 - 4), 1);
    EXPECT_EQ(NAD_EC3_1_SHEET_OPEN[0], 0);
    Build();
    Picture("nad_ec3_sheet_closed");
    EXPECT_EQ(Check_Box_Y(EC3_2), 50);
    EXPECT_EQ(Check_Box_Y(EC3_8), 80);
    EXPECT_EQ(Check_Box_Y(EC3_5), 80 + 269);
    NAD_EC3_8_SHEET_OPEN[0] = 0;
    Build();
    EXPECT_EQ(Check_Box_Y(EC3_5), 80 + 30);

    Registered(150);
    Build();
    EXPECT_EQ(Check_Box_Y(EC3_2), -1);
    EXPECT_EQ(Check_Box_Y(EC3_8), 50);
}

// The German annex set for a program that is not registered: every table.
// Values: DIN EN 1993-1-1/NA 6.1(1) gamma_M0 1.00, gamma_M1 1.10, gamma_M2
// 1.25 (accidental 1.00, 1.00, 1.15), Table 5.1 e0/L for plastic analysis
// as for elastic; -1-8/NA gamma_M3..M7; -1-5/NA note 3 and eta 1.20; -1-9/NA
// gamma_Mf 1.00/1.15 and 1.15/1.35; -6/NA gamma_M,ser 1.00.
TEST_F(Nad_Ec3_Edit_Test, PrintOfTheGermanSet)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    int result = -1;
    const std::string text = Captured_Print(Nad_Ec3_Print, &result);
    Keep_List("nad_ec3_print", text);
    EXPECT_GT(result, 0);
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"
                          "0 0 -1 -1\n#END_OF_TEXT\n"));
    const char *const lines[] = {
        " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n",
        " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n",
        "                                            bzw. Beanspruchbarkeit von Schrauben,\n",
        "                                            Schweißnähten, Blechen auf Lochleibung\n",
        "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n",
        " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n",
        "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n",
        " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n",
        "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n",
        " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
        " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n",
        " 3.3(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n",
        " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens\n",
        "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n",
        "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n",
        " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n",
        "              e╬\\0╬r/L = 1/600  e╬\\0╬r/L = 1/600    Knicklinie a0                           \n",
        "              e╬\\0╬r/L = 1/150  e╬\\0╬r/L = 1/150    Knicklinie d                            \n"};
    for (const char *line : lines)
        EXPECT_TRUE(Has(text, line)) << line;
    // gamma_M0, M1, M2, then the accidental ones, in this order.
    const std::string persistent = Value_Line("└╬\\M0╬r", "1.00", "Querschnittsversagen") +
                                   Value_Line("└╬\\M1╬r", "1.10", "Stabilitätsversagen") +
                                   Value_Line("└╬\\M2╬r", "1.25", "Bruchversagen infolge Zug");
    const std::string accidental = Value_Line("└╬\\M0╬r", "1.00", "Querschnittsversagen") +
                                   Value_Line("└╬\\M1╬r", "1.00", "Stabilitätsversagen") +
                                   Value_Line("└╬\\M2╬r", "1.15", "Bruchversagen infolge Zug");
    EXPECT_TRUE(Has(text, persistent));
    EXPECT_TRUE(Has(text, "Situation    Teilsicherheitsbeiwerte für Baustahl\n" + accidental));
    // Joints: six lines in the sheet's order, no gamma_Mu.
    const std::string joints = Value_Line("└╬\\M3╬r", "1.25", "Gleitfestigkeit (Kat.C, GZT)") +
                               Value_Line("└╬\\M3,ser╬r", "1.10", "Gleitfestigkeit (Kat.B, GZG)") +
                               Value_Line("└╬\\M4╬r", "1.00", "Injektionsschrauben") +
                               Value_Line("└╬\\M6,ser╬r", "1.00", "Bolzen (GZG)") +
                               Value_Line("└╬\\M7╬r", "1.10", "Vorspannung hochfester Schrauben") +
                               Value_Line("└╬\\M5╬r", "1.00", "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n";
    EXPECT_TRUE(Has(text, joints));
    EXPECT_FALSE(Has(text, "Mu"));
    EXPECT_TRUE(Has(text, Value_Line("└╬\\M,fi╬r", "1.00", "mechanisches Versagen")));
    // One table per standard part, each after its own heading.
    int headings = 0, tables = 0;
    for (size_t at = text.find(", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"); at != std::string::npos;
         at = text.find(", NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n", at + 1))
        ++headings;
    for (size_t at = text.find(" Kapitel      Wert"); at != std::string::npos; at = text.find(" Kapitel      Wert", at + 1))
        ++tables;
    EXPECT_EQ(headings, 6);
    EXPECT_EQ(tables, 6);
}

// The 6.3.2.3(2) line follows the choice: f given, k_c given, and the
// 6.3.2.2(2) line when chi_LT is not modified.
TEST_F(Nad_Ec3_Edit_Test, PrintOfTheBucklingChoices)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    Nad_Ec3_1_Block &b = Nad_Ec3()->ec3_1;
    b.f_given = 1;
    b.f_factor = 0.9;
    std::string text = Captured_Print(Nad_Ec3_1_Print);
    EXPECT_TRUE(Has(text, " 6.3.2.3(2)   Faktor f = 0.90               Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"));
    b.f_given = 0;
    b.kc_from_table = 0;
    b.kc_value = 0.94;
    b.f_modification_applied = 0;
    text = Captured_Print(Nad_Ec3_1_Print);
    EXPECT_TRUE(Has(text, " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.940            Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n"));
    EXPECT_TRUE(Has(text, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"));
}

// Program 242: the EN 1993-1-1 table with the situation label and the
// accidental factors, no other table; a null stream gets nothing.
TEST_F(Nad_Ec3_Edit_Test, PrintOfProgram242AndNullStream)
{
    Registered(242);
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    const std::string text = Captured_Print(Nad_Ec3_Print);
    EXPECT_TRUE(Has(text, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"));
    EXPECT_TRUE(Has(text, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n"));
    EXPECT_FALSE(Has(text, "Bruchversagen"));
    EXPECT_FALSE(Has(text, "Anschlüsse"));
    EXPECT_FALSE(Has(text, "5.3.2"));
    for (int (*print)(FILE *) : {Nad_Ec3_Print, Nad_Ec3_1_Print, Nad_Ec3_8_Print_Joints, Nad_Ec3_8_Print_Plates,
                                 Nad_Ec3_8_Print_Fatigue, Nad_Ec3_8_Print_Crane})
        EXPECT_EQ(print(nullptr), 0);
}

// Editor values: base number 1 and the German annex's choices in both
// sub-blocks; the copies take every field but the layout versions and
// leave the base number.
TEST_F(Nad_Ec3_Edit_Test, EditorValuesAndCopies)
{
    Nad_Ec3_Params p{};
    EXPECT_EQ(Nad_Ec3_Editor_Defaults(&p), &p.ec3_8);
    EXPECT_EQ(p.base_number, 1);
    const Nad_Ec3_1_Block &a = p.ec3_1;
    EXPECT_EQ(a.ec3_1_layout, 5);
    const double expected_1[] = {1.0, 1.1, 1.25, 1.0, 1.0, 1.15, 1.0, 0.4, 0.75, 1.0, 1.0};
    const double got_1[] = {a.gamma_m[0], a.gamma_m[1], a.gamma_m[2], a.gamma_m_accidental[0],
                            a.gamma_m_accidental[1], a.gamma_m_accidental[2], a.gamma_m_fi, a.lambda_lt_0,
                            a.beta_lt, a.f_factor, a.kc_value};
    for (int k = 0; k < 11; ++k)
        EXPECT_DOUBLE_EQ(got_1[k], expected_1[k]) << k;
    EXPECT_EQ(a.f_modification_applied, 1);
    EXPECT_EQ(a.f_given, 0);
    EXPECT_EQ(a.kc_from_table, 1);
    const double e0[5] = {600, 550, 350, 250, 150};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(a.e0_elastic[i], e0[i]);
        EXPECT_DOUBLE_EQ(a.e0_plastic[i], e0[i]);
    }
    const Nad_Ec3_8_Block &b = p.ec3_8;
    EXPECT_EQ(b.ec3_8_layout, 5);
    const double expected_8[] = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0, 1.1};
    const double got_8[] = {b.gamma_m3, b.gamma_m4, b.gamma_m5, b.gamma_m6_ser, b.gamma_m7, b.gamma_m3_ser,
                            b.eta_shear_buckling, b.gamma_mf[0], b.gamma_mf[1], b.gamma_mf[2], b.gamma_mf[3],
                            b.gamma_m_ser_crane, b.spare_ec3_8};
    for (int k = 0; k < 13; ++k)
        EXPECT_DOUBLE_EQ(got_8[k], expected_8[k]) << k;
    EXPECT_EQ(b.shear_lag_note, 3);
    EXPECT_EQ(Nad_Ec3_1_Defaults_Alt(nullptr), nullptr);
    EXPECT_EQ(Nad_Ec3_Editor_Defaults(nullptr), nullptr);

    Nad_Ec3_Params q{};
    Nad_Ec3_Defaults(&q);
    q.base_number = 7;
    q.ec3_1.ec3_1_layout = 4;
    q.ec3_8.ec3_8_layout = 3;
    Nad_Ec3_Copy(&q, &p);
    EXPECT_EQ(q.base_number, 7);
    EXPECT_EQ(q.ec3_1.ec3_1_layout, 4);
    EXPECT_EQ(q.ec3_8.ec3_8_layout, 3);
    q.base_number = p.base_number;
    q.ec3_1.ec3_1_layout = p.ec3_1.ec3_1_layout;
    q.ec3_8.ec3_8_layout = p.ec3_8.ec3_8_layout;
    EXPECT_EQ(Nad_Ec3_Compare(&q, &p), 0);
    Nad_Ec3_Copy(&q, nullptr); // nothing
    Nad_Ec3_1_Copy(nullptr, &p.ec3_1);
    EXPECT_EQ(Nad_Ec3_Compare(&q, &p), 0);
}
