// masonry_strength_test.cpp - strength values of masonry: EN 1996-1-1
// eq. (3.1) with the constants of DIN EN 1996-1-1/NA (German annex, mode C),
// the DIN 1053-100 tables without an annex (mode A) and with an annex
// without national values (mode B), the record's derived values, the
// explanation texts, the single-value accessors and the table of the output
// list.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "material/masonry_strength.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Index names of the lists.
enum { SFK_2 = 0, SFK_4 = 1, SFK_6 = 2, SFK_12 = 5, SFK_28 = 8, SFK_36 = 9 };
enum { MG_I, MG_II, MG_IIA, MG_III, MG_IIIA, MG_DM, MG_LM21, MG_LM36 };
enum { MZ, KS, LB, BS, PB };
enum { HOLLOW_BLOCK, PERFORATED, SOLID };

class Masonry : public Nad_Env {
protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        Forget_Annex();
    }
    void TearDown() override
    {
        Forget_Annex();
        Nad_Env::TearDown();
    }
    static void Forget_Annex()
    {
        MASONRY_ANNEX = nullptr;
        MASONRY_NATIONAL = 0;
        MASONRY_PLAIN_TEXT = 0;
    }
    // Mode C: the shipped "Deutschland" set (EN 1996 base number 1).
    static void German_Annex()
    {
        ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
        ASSERT_NE(Masonry_Select_Annex(22), nullptr);
        ASSERT_EQ(Masonry_Set_National(0), 1);
    }
    // Mode B: the shipped recommended set (base number 0), no national values.
    static void Recommended_Annex()
    {
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
        ASSERT_NE(Masonry_Select_Annex(22), nullptr);
        ASSERT_EQ(Masonry_Set_National(0), 0);
    }

    struct Strength {
        double f_k;
        std::string text;
        int din;
    };
    static Strength Char_Strength(unsigned cls, unsigned mortar, unsigned material, unsigned form, int kind = -1,
                                  int halve_k = 0, int reduced_k = 0)
    {
        char text[MASONRY_TEXT_SIZE];
        int din = -1;
        double f_k = Masonry_Char_Strength(cls, mortar, material, form, kind, halve_k, reduced_k, text, sizeof text,
                                           &din);
        return {f_k, text, din};
    }
    static Masonry_Record Record(int cls, int mortar, int material, int form)
    {
        Masonry_Record r;
        Masonry_Set_Defaults(&r);
        r.strength_class = cls;
        r.mortar = mortar;
        r.material = material;
        r.form = form;
        return r;
    }
};

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

// Mode C with the German annex, "Mauerziegel" "Hochlochstein" "II", class
// "6": DIN EN 1996-1-1/NA, Table NA.D.1: K 0.68, alpha 0.605, beta 0.189;
// f_b 7.5, f_m 2.5:
//   f_k = 0.68 * 7.5^0.605 * 2.5^0.189 = 0.68 * 3.38391 * 1.18908 = 2.7361
//   E_M = 1100 f_k = 3009.7 (NA to 3.7.2), eta 0.85, gamma_M = 1.0 * 1.5,
//   f_d = 0.85 * 2.7361 / 1.5 = 1.5505; f_bt = 0.026 * 7.5 = 0.195.
TEST_F(Masonry, GermanAnnexFormulaAndDerivedValues)
{
    German_Annex();
    Masonry_Record r = Record(SFK_6, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Check_Input(&r), 0);
    ASSERT_EQ(Masonry_Strength(&r), 0);
    EXPECT_NEAR(r.f_k, 2.7361, 0.0005);
    EXPECT_NEAR(r.e_m, 1100 * r.f_k, 1e-9);
    EXPECT_NEAR(r.e_m, 3009.7, 0.6);
    EXPECT_DOUBLE_EQ(r.f_bk, 7.5);
    EXPECT_NEAR(r.f_bt, 0.195, 1e-12);
    EXPECT_DOUBLE_EQ(r.f_vk0, 0.08);
    EXPECT_DOUBLE_EQ(r.f_xk1, 0); // national values: no flexural strengths
    EXPECT_DOUBLE_EQ(r.f_xk2, 0);
    EXPECT_DOUBLE_EQ(r.eta, 0.85);
    EXPECT_DOUBLE_EQ(r.k0, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_m_total, 1.5);
    EXPECT_NEAR(r.f_d, 1.5505, 0.0005);
    EXPECT_STREQ(r.class_name, "6");
    EXPECT_STREQ(r.mortar_name, "II");
    EXPECT_STREQ(r.material_name, "Mauerziegel");
    EXPECT_STREQ(r.stone_form_name, "Hochlochstein");

    // The explanation: head block (no reason named), formula with its
    // constants, no limit note.
    MASONRY_PLAIN_TEXT = 1;
    Strength s = Char_Strength(SFK_6, MG_II, MZ, PERFORATED);
    EXPECT_NEAR(s.f_k, r.f_k, 1e-12);
    EXPECT_EQ(s.din, 0);
    EXPECT_TRUE(Has(s.text, " Es werden ähnliche Festigkeiten verwendet.\n"
                            " Berechnung der charakteristischen Druckfestigkeit von Mauerwerk mit Mörtel:\n"
                            " fk = K*fbk^║*fm^╗ = 2.74 MN/m², K = 0.68, ║ = 0.605, fbk = 7.50 MN/m², ╗ = 0.189, "
                            "fm = 2.50 MN/m²\n"))
        << s.text;
    EXPECT_FALSE(Has(s.text, "Hinweis"));
    EXPECT_FALSE(Has(s.text, "Achtung"));
    MASONRY_PLAIN_TEXT = 0;
    s = Char_Strength(SFK_6, MG_II, MZ, PERFORATED);
    EXPECT_TRUE(Has(s.text, " f╬\\k╬r = K╬/.╬rf╬\\bk╬r╬/║╬r╬/.╬rf╬\\m╬r╬/╗╬r = 2.74 MN/m², K = 0.68")) << s.text;
}

// The limits of f_b in mode C (German annex, general-purpose mortar II):
// - "Hohlblockstein" class "28": f_b 35 cut to 25 (Table NA.D.1 upper limit),
//   K 0.69, alpha 0.585, beta 0.162: f_k = 0.69 * 25^0.585 * 2.5^0.162
//   = 0.69 * 6.57347 * 1.16002 = 5.2615, with the "Hinweis" note;
// - "Hochlochstein" class "2": below the lower limit 5 the unit's own f_b 2.5
//   is used (never raised): f_k = 0.68 * 2.5^0.605 * 2.5^0.189 = 0.68 *
//   2.5^0.794 = 1.4076 (DIN 1053-100 Tab. 4: 1.5), with the "Achtung" note;
// - "Leichtbetonstein" "Hohlblockstein" "III" class "28": cut to 30, no class
//   has 30, no note: f_k = 0.74 * 30^0.63 * 10^0.1 = 0.74 * 8.5229 * 1.25893
//   = 7.9400.
TEST_F(Masonry, GermanAnnexLimitsOfTheUnitStrength)
{
    German_Annex();
    MASONRY_PLAIN_TEXT = 1;
    Strength cut = Char_Strength(SFK_28, MG_II, MZ, HOLLOW_BLOCK);
    EXPECT_NEAR(cut.f_k, 5.2615, 0.0005);
    EXPECT_TRUE(Has(cut.text, " ** Mauerziegel als Hohlblockstein ** \n"
                              " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n"))
        << cut.text;
    EXPECT_TRUE(Has(cut.text, "K = 0.69, ║ = 0.585, fbk = 25.00 MN/m², ╗ = 0.162")) << cut.text;
    EXPECT_TRUE(Has(cut.text, " Hinweis: fbk(SFK 28) = 35.00 MN/m² > max fbk(SFK 20) = 25.00 MN/m²\n")) << cut.text;

    Strength low = Char_Strength(SFK_2, MG_II, MZ, PERFORATED);
    EXPECT_NEAR(low.f_k, 1.4076, 0.0005);
    EXPECT_TRUE(Has(low.text, "K = 0.68, ║ = 0.605, fbk = 2.50 MN/m²")) << low.text;
    const std::string note = " Achtung: fbk(SFK 2) = 2.50 MN/m² < min fbk(SFK 4) = 5.00 MN/m² !!\n"
                             " Die Formel wird unterhalb ihres Anwendungsbereichs mit fbk = 2.50 MN/m² verwendet.\n";
    EXPECT_EQ(low.text.substr(low.text.size() - note.size()), note);
    Masonry_Record r = Record(SFK_2, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Strength(&r), 0);
    EXPECT_NEAR(r.f_k, 1.4076, 0.0005);

    Strength concrete = Char_Strength(SFK_28, MG_III, LB, HOLLOW_BLOCK);
    EXPECT_NEAR(concrete.f_k, 7.9400, 0.0005);
    EXPECT_TRUE(Has(concrete.text, "fbk = 30.00 MN/m²")) << concrete.text;
    EXPECT_FALSE(Has(concrete.text, "Hinweis"));
    EXPECT_FALSE(Has(concrete.text, "Achtung"));
}

// Rows of the German rule table by hand (f_b0 of the class, f_m of the
// mortar): one-exponent rows K f_b^alpha, two-exponent rows K f_b^alpha
// f_m^beta.
TEST_F(Masonry, GermanAnnexRuleRows)
{
    German_Annex();
    struct Case {
        unsigned cls, mortar, material, form;
        int kind, halve_k, reduced_k;
        double f_k;
        const char *why;
    } cases[] = {
        // Row 13: "Kalksandstein" "Vollstein" "DM": K 0.8, alpha 0.8; class
        // "12": 0.8 * 15^0.8 = 0.8 * 8.7272 = 6.9817; halved K 0.4: 3.4909.
        {SFK_12, MG_DM, KS, SOLID, -1, 0, 0, 6.9817, "KS solid DM"},
        {SFK_12, MG_DM, KS, SOLID, -1, 1, 0, 3.4909, "KS solid DM, K halved"},
        {SFK_12, MG_DM, KS, SOLID, -1, 0, 1, 6.9817, "reduced K not for DM"},
        // Row 10, kind 6: K 1.15, alpha 0.585: 1.15 * 15^0.585 = 1.15 *
        // 4.8754 = 5.6068.
        {SFK_12, MG_DM, KS, SOLID, 6, 0, 0, 5.6068, "KS DM kind 6"},
        // Row 5: "Mauerziegel" "LM21" class "6": K 0.81, alpha 0.459: 0.81 *
        // 7.5^0.459 = 0.81 * 2.5215 = 2.0424.
        {SFK_6, MG_LM21, MZ, PERFORATED, -1, 0, 1, 2.0424, "MZ LM21 (reduced K not for LM)"},
        // Row 3: "Porenbetonstein" "Vollstein" "DM" class "2": K 0.9,
        // alpha 0.76: 0.9 * 2.5^0.76 = 0.9 * 2.0065 = 1.8058.
        {SFK_2, MG_DM, PB, SOLID, -1, 0, 0, 1.8058, "PB solid DM"},
        // Row 16 with the reduced K (general-purpose mortar): 0.8 * 2.7361.
        {SFK_6, MG_II, MZ, PERFORATED, -1, 0, 1, 2.1889, "MZ perforated II, K x 0.8"},
        // Row 20: "Mauerziegel" "Vollstein" "III" class "12": K 0.95, alpha
        // 0.585, beta 0.162: 0.95 * 15^0.585 * 10^0.162 = 0.95 * 4.8754 *
        // 1.45211 = 6.7257.
        {SFK_12, MG_III, MZ, SOLID, -1, 0, 0, 6.7257, "MZ solid III"},
        // Row 25: "Betonstein" "Vollstein" "IIa" class "12": K 0.67, alpha
        // 0.74, beta 0.13: 0.67 * 15^0.74 * 5^0.13 = 0.67 * 7.4184 * 1.23272
        // = 6.1270.
        {SFK_12, MG_IIA, BS, SOLID, -1, 0, 0, 6.1270, "BS solid IIa"},
    };
    for (const Case &c : cases) {
        Strength s = Char_Strength(c.cls, c.mortar, c.material, c.form, c.kind, c.halve_k, c.reduced_k);
        EXPECT_NEAR(s.f_k, c.f_k, 0.0001) << c.why;
        EXPECT_EQ(s.din, 0) << c.why;
    }
    MASONRY_PLAIN_TEXT = 1;
    EXPECT_TRUE(Has(Char_Strength(SFK_12, MG_DM, KS, SOLID, -1, 1).text, "K = 0.40, ║ = 0.800"));
}

// Fallbacks to DIN 1053-100 in mode C: "Porenbetonstein" "Hochlochstein"
// "III" class "2" has no DIN value (Tab. 4: 0): head block with the reason,
// no DIN line, f_k 0 and Masonry_Strength answers 1. "Leichtbetonstein"
// with "DM" class "36": the "III" column gives 11.0 with the DIN line.
TEST_F(Masonry, GermanAnnexFallbacks)
{
    German_Annex();
    Strength none = Char_Strength(SFK_2, MG_III, PB, PERFORATED);
    EXPECT_DOUBLE_EQ(none.f_k, 0);
    EXPECT_EQ(none.din, 0);
    EXPECT_EQ(none.text, " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                         " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n");
    Masonry_Record r = Record(SFK_2, MG_III, PB, PERFORATED);
    EXPECT_EQ(Masonry_Strength(&r), 1);

    Strength din = Char_Strength(SFK_36, MG_DM, LB, PERFORATED);
    EXPECT_DOUBLE_EQ(din.f_k, 11.0);
    EXPECT_EQ(din.din, 1);
    EXPECT_EQ(din.text, " Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                        " ** Leichtbeton- und Betonstein als Hochlochstein ** \n"
                        " ** Leichtbeton- und Betonstein mit Dünnbettmörtel ** \n"
                        " ** diese Kombination aus Stein und Mörtel ** \n nicht vorgesehen ist.\n"
                        " Die Druckfestigkeit wird daher DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen.\n");

    // Mortar group I: always the DIN table (class "6": 1.5).
    Strength group_i = Char_Strength(SFK_6, MG_I, KS, SOLID);
    EXPECT_DOUBLE_EQ(group_i.f_k, 1.5);
    EXPECT_TRUE(Has(group_i.text, " ** Mörtelgruppe I ** \n nicht vorgesehen ist.\n"));

    // A text buffer too small for the explanation gets as much as fits.
    char small[20];
    Masonry_Char_Strength(SFK_36, MG_DM, LB, PERFORATED, -1, 0, 0, small, sizeof small, nullptr);
    EXPECT_EQ(std::string(small), std::string(" Die Druckfestigkei"));
}

// Without an annex (mode A) the DIN 1053-100 tables with the thin-bed and
// lightweight-mortar rules, never a text; with an annex without national
// values (mode B) the DIN values with the head text.
TEST_F(Masonry, DinTablesWithoutNationalValues)
{
    struct Case {
        unsigned cls, mortar, material, form;
        double mode_a, mode_b;
    } cases[] = {
        {SFK_36, MG_DM, MZ, PERFORATED, 0, 11.0}, // Tab. 5 has no value; B takes the "III" column
        {SFK_2, MG_DM, MZ, PERFORATED, 0, 0},     // "III" column of class "2": 0
        {SFK_2, MG_DM, KS, SOLID, 1.8, 1.8},      // thin-bed mortar with solid KS: the table
        {SFK_2, MG_LM21, MZ, SOLID, 1.2, 1.2},
        {SFK_4, MG_LM36, KS, SOLID, 2.2, 2.2},
        {SFK_6, MG_II, MZ, PERFORATED, 2.8, 2.8},
    };
    for (const Case &c : cases) {
        Strength s = Char_Strength(c.cls, c.mortar, c.material, c.form);
        EXPECT_DOUBLE_EQ(s.f_k, c.mode_a) << c.cls << " " << c.mortar;
        EXPECT_EQ(s.text, "");
        EXPECT_EQ(s.din, 0);
    }
    Masonry_Record a = Record(SFK_6, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Strength(&a), 0);
    // DIN 1053-100: E = 1100 f_k, f_bk 6, f_bz = 0.033 * 6, f_vk0 0.08;
    // k0 1.25, gamma_M0 1.5, eta 0.85: f_d = 0.85 * 2.8 / 1.875 = 1.2693.
    EXPECT_DOUBLE_EQ(a.e_m, 3080);
    EXPECT_DOUBLE_EQ(a.f_bk, 6);
    EXPECT_NEAR(a.f_bt, 0.198, 1e-12);
    EXPECT_DOUBLE_EQ(a.f_vk0, 0.08);
    EXPECT_DOUBLE_EQ(a.gamma_m_total, 1.875);
    EXPECT_NEAR(a.f_d, 1.2693, 0.0001);

    Recommended_Annex();
    for (const Case &c : cases) {
        Strength s = Char_Strength(c.cls, c.mortar, c.material, c.form);
        EXPECT_DOUBLE_EQ(s.f_k, c.mode_b) << c.cls << " " << c.mortar;
        EXPECT_EQ(s.din, c.mode_b > 0 ? 1 : 0);
        EXPECT_EQ(s.text.rfind(" Die Druckfestigkeit von Mauerwerk kann nach EC 6 nicht bestimmt werden, da\n"
                               " kein entsprechender nationaler Anhang vorgegeben ist.\n",
                               0),
                  0u);
        EXPECT_EQ(Has(s.text, "DIN 1053-100, Tab. 4 bzw. Tab. 5 entnommen."), c.mode_b > 0);
    }
    // Mode B: the flexural strengths of clay units with general-purpose
    // mortar (f_xk1 0.1, f_xk2 0.2 MN/m2) are given, E_M, f_bk, f_bt and
    // f_vk0 stay 0, and eta is 1.0.
    Masonry_Record b = Record(SFK_6, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Strength(&b), 0);
    EXPECT_DOUBLE_EQ(b.f_k, 2.8);
    EXPECT_DOUBLE_EQ(b.f_xk1, 0.1);
    EXPECT_DOUBLE_EQ(b.f_xk2, 0.2);
    EXPECT_DOUBLE_EQ(b.e_m, 0);
    EXPECT_DOUBLE_EQ(b.f_bk, 0);
    EXPECT_DOUBLE_EQ(b.f_bt, 0);
    EXPECT_DOUBLE_EQ(b.f_vk0, 0);
    EXPECT_DOUBLE_EQ(b.eta, 1.0);
    EXPECT_DOUBLE_EQ(b.gamma_m_total, 1.5);
}

// An "#EC6" section that breaks off leaves the annex's partial factors at
// 0: the no-annex values take their place, so f_d stays finite.
TEST_F(Masonry, ZeroPartialFactorsOfTheAnnexTakeTheDefaults)
{
    German_Annex();
    FILE *f = Text_Stream(" 1\n 1\n x\n");
    Nad_Ec6_Read(f, Nad_Ec6());
    std::fclose(f);
    ASSERT_EQ(Nad_Ec6()->gamma_m[0], 0);
    ASSERT_EQ(MASONRY_ANNEX, Nad_Ec6());
    Masonry_Record r = Record(SFK_6, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Strength(&r), 0);
    EXPECT_DOUBLE_EQ(r.gamma_m_total, 1.5);
    EXPECT_TRUE(std::isfinite(r.f_d));
    EXPECT_NEAR(r.f_d, 1.5505, 0.0005);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(0, 9), 1.5);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(1, 9), 1.3);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(2, 9), 1.2);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M((unsigned)-1, 9), 1.0);
}

// The record: input checks, user values, defaults of k0, gamma_M0 and eta.
TEST_F(Masonry, RecordChecksAndUserValues)
{
    EXPECT_EQ(Masonry_Set_Defaults(nullptr), 1);
    Masonry_Record r = Record(SFK_6, MG_II, MZ, PERFORATED);
    EXPECT_EQ(r.kind_code, -1);
    EXPECT_EQ(Masonry_Check_Input(&r), 0);
    int Masonry_Record::*const fields[] = {&Masonry_Record::strength_class, &Masonry_Record::mortar,
                                           &Masonry_Record::material, &Masonry_Record::form,
                                           &Masonry_Record::density_class};
    const int limits[] = {11, 7, 4, 2, 13};
    for (int i = 0; i < 5; i++) {
        Masonry_Record bad = r;
        bad.*fields[i] = limits[i];
        EXPECT_EQ(Masonry_Check_Input(&bad), 0) << i;
        bad.*fields[i] = limits[i] + 1;
        EXPECT_EQ(Masonry_Check_Input(&bad), 1) << i;
        bad.*fields[i] = -1;
        EXPECT_EQ(Masonry_Check_Input(&bad), 1) << i;
        EXPECT_EQ(Masonry_Strength(&bad), 1) << i;
        EXPECT_STREQ(bad.class_name, "") << "nothing changed";
    }

    // User values with the German annex: names "---", k0 1.0, gamma_M0 from
    // the annex (1.5), eta 0.85: f_d = 0.85 * 4 / 1.5 = 2.2667.
    German_Annex();
    Masonry_Record user;
    Masonry_Set_Defaults(&user);
    user.user_values = 1;
    user.f_k = 4;
    user.e_m = 4400;
    EXPECT_EQ(Masonry_Strength(&user), 1); // f_bk missing
    user.f_bk = 10;
    ASSERT_EQ(Masonry_Strength(&user), 0);
    EXPECT_STREQ(user.class_name, "---");
    EXPECT_STREQ(user.stone_form_name, "---");
    EXPECT_DOUBLE_EQ(user.material_value_a, 1.5);
    EXPECT_DOUBLE_EQ(user.material_value_b, 15);
    EXPECT_NEAR(user.f_d, 0.85 * 4 / 1.5, 1e-12);

    // Given k0, gamma_M0 and eta stay: 1.0 * 4 / (1.2 * 1.3).
    user.k0 = 1.2;
    user.gamma_m0 = 1.3;
    user.eta = 1.0;
    ASSERT_EQ(Masonry_Strength(&user), 0);
    EXPECT_NEAR(user.f_d, 4 / 1.56, 1e-12);
}

// Single-value accessors by mode.
TEST_F(Masonry, Accessors)
{
    // No annex.
    EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(SFK_28), 28);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(12), 0);
    EXPECT_DOUBLE_EQ(Masonry_Shear_Strength(MG_I), 0.02);
    EXPECT_DOUBLE_EQ(Masonry_Modulus(2, LB), 3200);
    EXPECT_DOUBLE_EQ(Masonry_K0(0.1), 1.25);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(1, 9), 1.3);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(3, 9), 9);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M((unsigned)-1, 9), 1.0);
    EXPECT_DOUBLE_EQ(Masonry_Eta(0, 9), 0.85);
    EXPECT_DOUBLE_EQ(Masonry_Eta((unsigned)-1, 0.7), 0.7);
    double b = 0;
    EXPECT_DOUBLE_EQ(Masonry_Material_Values(PB, MG_II, &b), 1.5);
    EXPECT_DOUBLE_EQ(b, 10);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(8, MG_DM), 15);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(9, MG_DM), 16);
    EXPECT_DOUBLE_EQ(Masonry_Unit_Weight(14, MG_II), 0);
    EXPECT_DOUBLE_EQ(Masonry_Kind_Table(19, 5), 2.6);
    EXPECT_DOUBLE_EQ(Masonry_Kind_Table(26, 1), 0);

    German_Annex();
    EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(SFK_28), 35);
    EXPECT_DOUBLE_EQ(Masonry_Shear_Strength(MG_I), 0);
    EXPECT_DOUBLE_EQ(Masonry_Modulus(2, LB), 1900);
    // k0 = max(1, 1 / (3 x + 0.7)): x 0.05 gives 1 / 0.85 = 1.1765.
    EXPECT_NEAR(Masonry_K0(0.05), 1 / 0.85, 1e-12);
    EXPECT_DOUBLE_EQ(Masonry_K0(0.2), 1);
    EXPECT_DOUBLE_EQ(Masonry_Gamma_M(1, 9), 1.3);
    EXPECT_DOUBLE_EQ(Masonry_Eta(1, 9), 1.0);
    // Aerated concrete: f_bt = 0.0656 f_bk / (sqrt(0.04 f_bk) + 0.7); f_bk
    // 25: 1.64 / 1.7 = 0.96471.
    EXPECT_NEAR(Masonry_Tensile_Strength(SOLID, 25, PB), 1.64 / 1.7, 1e-12);
    EXPECT_DOUBLE_EQ(Masonry_Material_Values(MZ, MG_LM21, &b), 2.0);
    EXPECT_DOUBLE_EQ(b, 10);
    EXPECT_DOUBLE_EQ(Masonry_Flexural_Parallel(MZ, MG_II), 0);

    Recommended_Annex();
    EXPECT_DOUBLE_EQ(Masonry_Unit_Strength(SFK_28), 0);
    EXPECT_DOUBLE_EQ(Masonry_Flexural_Perpendicular(LB, MG_LM36), 0.15);
    EXPECT_DOUBLE_EQ(Masonry_Material_Values(KS, MG_II, &b), 1.5);
    EXPECT_DOUBLE_EQ(b, 15);
    EXPECT_DOUBLE_EQ(Masonry_Eta(0, 9), 1.0);
}

// Minimum load on basement walls, bilinear in the table (thickness 240 to
// 490 mm, fill height 1.0 to 2.5 m): (270 mm, 1.25 m): 6..20 -> 13 and
// 3..15 -> 9 over the height, then 11 over the thickness; outside the
// table the edge values.
TEST(Masonry_Basement, MinimumLoad)
{
    EXPECT_NEAR(Masonry_Basement_Min_Load(270, 1.25), 11.0, 1e-12);
    EXPECT_NEAR(Masonry_Basement_Min_Load(600, 3.0), 30, 1e-12);
    EXPECT_NEAR(Masonry_Basement_Min_Load(200, 0.5), 6, 1e-12);
    EXPECT_NEAR(Masonry_Basement_Min_Load(365, 2.0), 25, 1e-12);
    // 427.5 mm, 1.75 m: 365 -> (10 + 25) / 2 = 17.5, 490 -> (5 + 15) / 2 = 10;
    // halfway: 13.75.
    EXPECT_NEAR(Masonry_Basement_Min_Load(427.5, 1.75), 13.75, 1e-12);
}

// The table of the output list: header, units, the row with dashes where a
// value is below its limit, the legend and, with an annex, the explanation.
TEST_F(Masonry, PrintTable)
{
    Recommended_Annex();
    Masonry_Record r = Record(SFK_6, MG_II, MZ, PERFORATED);
    ASSERT_EQ(Masonry_Strength(&r), 0);
    const std::string text = Written_Text([&](FILE *f) { Masonry_Print_Table(f, &r); });
    EXPECT_EQ(text.rfind("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n  SFK      MG    f╬\\k╬r", 0), 0u) << text;
    // Mode B: f_d = 1.0 * 2.8 / 1.5 = 1.87; E_M, f_bk, f_vk0 and f_bt are 0
    // and printed as dashes; the flexural columns follow.
    EXPECT_TRUE(Has(text, " f╬\\xk1╬r  f╬\\xk2╬r \n")) << text;
    EXPECT_TRUE(Has(text, "\n    6       II")) << text;
    EXPECT_TRUE(Has(text, "  1.87      ---    ---   ---   ---   0.10  0.20\n#END_OF_TEXT\n")) << text;
    EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 0 5\n  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n")) << text;
    EXPECT_TRUE(Has(text, "kein entsprechender nationaler Anhang")) << text;
    EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n");

    Masonry_Print_Table(nullptr, &r);
    EXPECT_EQ(Written_Text([&](FILE *f) { Masonry_Print_Table(f, nullptr); }), "");
}
