// Durability requirements and concrete cover (EN 1992-1-1, 4.4.1): every
// expected cover is worked out by hand from 4.4.1.1 (2): c_nom = c_min +
// Delta c_dev with c_min = max(c_min,b; c_min,dur + Delta c_dur,gamma -
// Delta c_dur,st - Delta c_dur,add; 10 mm), c_min,dur from Table 4.4N
// (structural class S4), c_min,b = bar diameter (Table 4.2); minimum
// strength classes from Table E.1N (recommended values) or, under the German
// annex, Table E.1DE.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "material/reinforcement_tables.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_durability.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {

const std::string LE = "\xF3"; // less-or-equal sign of the output font

// The annex block as the recommended values of EN 1992-1-1 give it, put
// back after the test.
class Durability : public ::testing::Test {
  protected:
    Nad_Ec2_Params kept_{};
    void SetUp() override
    {
        Reset_Report_Globals();
        kept_ = *Nad_Ec2();
        Nad_Ec2_Params *p = Nad_Ec2();
        const double c_min_dur[12] = {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5}; // Table 4.4N, S4, cm
        const char *names[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
        for (int i = 0; i < 12; ++i) {
            p->c_min_dur[i] = c_min_dur[i];
            p->delta_c_dur_gamma[i] = 0.0;
            std::snprintf(p->exposure_class[i], sizeof p->exposure_class[i], "%s", names[i]);
        }
        p->base_number = 0;
        p->delta_c_dev = 1.0;
        p->delta_c_dur_st = p->delta_c_dur_add = 0.0;
    }
    void TearDown() override { *Nad_Ec2() = kept_; }
};

std::string Text_Of_Cover(int r, int a, double phi_s, double phi_sb, double axis, double fck, double c_v,
                          const char *label, int level, double *result)
{
    return Text_Of([&](FILE *s) { *result = Vev_Durability_Cover(r, a, 0, phi_s, phi_sb, axis, fck, c_v, label, s, level); });
}

TEST_F(Durability, NominalCoverByClassBondAndAnnexRule)
{
    struct Case {
        const char *what;
        int r, a;
        double phi_s, phi_sb; // cm
        int national;
        double dev, st;       // cm
        double c_nom;         // cm, by hand
    } cases[] = {
        {"no class", 0, 0, 1.6, 0.8, 0, 1.0, 0.0, 0.0},
        {"attack class only", 0, 1, 1.6, 0.8, 0, 1.0, 0.0, 0.0},
        {"XC3 without bars: 25 + 10", 4, 0, 0, 0, 0, 1.0, 0.0, 3.5},
        {"XC1 without bars: 15 + 10", 2, 0, 0, 0, 0, 1.0, 0.0, 2.5},
        {"X0, st 5 mm: 10 - 5 below the 10 mm floor, + 10", 1, 0, 0, 0, 0, 1.0, 0.5, 2.0},
        {"XC1 national: Delta c 10 mm, not 15", 2, 0, 0, 0, 1, 1.5, 0.0, 2.5},
        {"XC2 national: the annex's 15 mm", 3, 0, 0, 0, 1, 1.5, 0.0, 4.0},
        {"XC1, bar 32 mm: bond 32 + 10 governs", 2, 0, 3.2, 0, 0, 1.0, 0.0, 4.2},
        {"XC1, bar 20 link 10: 30 - 10 = 20 at the link, link 20", 2, 0, 2.0, 1.0, 0, 1.0, 0.0, 2.5},
        // The bar's own cover c_min,b = 32 mm (4.4.1.2 (3)) is kept only when
        // the link cover is at least 32 + 10 - 8 = 34 mm.
        {"XC1, bar 32 link 8: 42 - 8 = 34 at the link governs", 2, 0, 3.2, 0.8, 0, 1.0, 0.0, 3.4},
        {"XC1, bar 20 link 10 national: bond 10 mm", 2, 0, 2.0, 1.0, 1, 1.5, 0.0, 2.5},
        {"XD3 with attack XF4", 8, 4, 0, 0, 0, 1.0, 0.0, 5.5},
    };
    for (const Case &c : cases) {
        Nad_Ec2()->base_number = c.national;
        Nad_Ec2()->delta_c_dev = c.dev;
        Nad_Ec2()->delta_c_dur_st = c.st;
        EXPECT_NEAR(Vev_Durability_Cover(c.r, c.a, 0, c.phi_s, c.phi_sb, 0, 0, 0, nullptr, nullptr, 0), c.c_nom, 1e-12)
            << c.what;
    }
}

TEST_F(Durability, FailsOnlyForStrengthOrAxisDistance)
{
    // XD1 asks for C30/37 (f_ck 30): 25 fails, 30 holds.
    EXPECT_EQ(Vev_Durability_Cover(6, 0, 0, 0, 0, 0, 25.0, 0, nullptr, nullptr, 0), -1.0);
    EXPECT_NEAR(Vev_Durability_Cover(6, 0, 0, 0, 0, 0, 30.0, 0, nullptr, nullptr, 0), 4.5, 1e-12); // 35 + 10 mm
    // XF3 asks for C30/37 even without a corrosion class; XM3 only C12/15.
    EXPECT_EQ(Vev_Durability_Cover(0, 3, 0, 0, 0, 0, 25.0, 0, nullptr, nullptr, 0), -1.0);
    EXPECT_EQ(Vev_Durability_Cover(0, 10, 0, 0, 0, 0, 12.0, 0, nullptr, nullptr, 0), 0.0);
    // XC1 with c_v 30 mm, bar 16: min d = 30 + 8 = 38 mm; 3.7 cm fails, 3.8 holds.
    EXPECT_EQ(Vev_Durability_Cover(2, 0, 0, 1.6, 0, 3.7, 0, 3.0, nullptr, nullptr, 0), -1.0);
    EXPECT_NEAR(Vev_Durability_Cover(2, 0, 0, 1.6, 0, 3.8, 0, 3.0, nullptr, nullptr, 0), 2.6, 1e-12);
    // A cover below c_nom is only marked: XC1 c_nom 25 mm with c_v 24 mm.
    EXPECT_NEAR(Vev_Durability_Cover(2, 0, 0, 0, 0, 0, 0, 2.4, nullptr, nullptr, 0), 2.5, 1e-12);
    // Class indices outside the lists count as none.
    EXPECT_EQ(Vev_Durability_Cover(12, 11, 0, 0, 0, 0, 0, 0, nullptr, nullptr, 0), 0.0);
}

TEST_F(Durability, TextByDetailLevel)
{
    double r = 0;
    // Level 2, bar 20 and link 10 under XC1 (c_nom 25 mm), c_v 25 mm:
    // equal covers show the less-or-equal sign and "ok".
    EXPECT_EQ(Text_Of_Cover(2, 0, 2.0, 1.0, 0, 0, 2.5, "unten", 2, &r),
              " ╬_unten╬r: Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion XC1  ê  C20/25, c╬\\min╬r = 15 mm, úc = 10 mm, "
              "c╬\\nom╬r = c╬\\min╬r+úc = 25 mm\n"
              " zur Sicherstellung des Verbunds\n"
              " für die Bügelbewehrung: c╬\\min,b╬r = î╬\\sb╬r = 10 mm, úc = 10 mm, "
              "c╬\\nom,b╬r = c╬\\min,b╬r+úc = 20 mm\n"
              " für die Längsbewehrung: c╬\\min,l╬r = î╬\\s╬r = 20 mm, úc = 10 mm, "
              "c╬\\nom,l╬r = c╬\\min,l╬r+úc = 30 mm\n"
              "   ê c╬\\nom,b╬r = c╬\\nom,l╬r-î╬\\sb╬r = 20 mm\n"
              " Betondeckung zur Bügelbewehrung: c╬\\nom╬r = 25 mm " + LE + " c╬\\v╬r = 25 mm  " + OK + "\n"
              " Mindestbetongüte  C20/25\n");
    EXPECT_NEAR(r, 2.5, 1e-12);
    // Level 1, same case with c_v 24 mm: "nicht ok", result still c_nom.
    EXPECT_EQ(Text_Of_Cover(2, 0, 2.0, 1.0, 0, 0, 2.4, "oben", 1, &r),
              " ╬_oben╬r: Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion XC1  ê  C20/25, c╬\\nom╬r = 25 mm, c╬\\nom,b╬r = 20 mm, "
              "c╬\\nom,l╬r = 20 mm\n"
              "  ê c╬\\nom╬r = 25 mm > c╬\\v╬r = 24 mm  " + NOT_OK + "\n"
              " Mindestbetongüte  C20/25\n");
    EXPECT_NEAR(r, 2.5, 1e-12);
    // Level 0 with bars; a one-character label is left out.
    EXPECT_EQ(Text_Of_Cover(2, 0, 1.6, 0, 0, 0, 0, "x", 0, &r),
              " Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion XC1  ê  C20/25, c╬\\nom╬r = 26 mm\n"
              " Mindestbetongüte  C20/25\n");
    // Level 2 without bars ends the corrosion line with an empty line.
    EXPECT_EQ(Text_Of_Cover(4, 0, 0, 0, 0, 0, 0, "", 2, &r),
              " Mindestfestigkeitsklasse (Tabelle E.1N), Betondeckung\n"
              "   infolge Bewehrungskorrosion XC3  ê  C30/37, c╬\\min╬r = 25 mm, úc = 10 mm, "
              "c╬\\nom╬r = c╬\\min╬r+úc = 35 mm\n"
              " \n"
              " Mindestbetongüte  C30/37\n");
}

TEST_F(Durability, TextOfAttackStrengthAndAxisDistance)
{
    double r = 0;
    // Only an attack class: no cover part; strength line with the given f_ck.
    EXPECT_EQ(Text_Of_Cover(0, 1, 0, 0, 0, 20.0, 0, nullptr, 1, &r),
              " Mindestfestigkeitsklasse (Tabelle E.1N)\n"
              "   infolge Betonangriff XF1  ê  C30/37\n"
              " Mindestbetongüte  C30/37 mit f╬\\ck╬r = 30.0 N/mm² > vorh f╬\\ck╬r = 20.0 N/mm²  " + NOT_OK + "\n");
    EXPECT_EQ(r, -1.0);
    // Bar 16 at a given axis distance: min d = c_v 30 + 8 = 38.0 mm, with its
    // formula at level 2.
    std::string text = Text_Of_Cover(2, 0, 1.6, 0, 4.0, 0, 3.0, "", 2, &r);
    EXPECT_NE(text.find(" Mindestachsabstand (für nur eine Bewehrungslage) min d = c╬\\v╬r+î╬\\sl╬r/2 = 38.0 mm\n"),
              std::string::npos)
        << text;
    text = Text_Of_Cover(2, 0, 1.6, 0, 4.0, 0, 3.0, "", 1, &r);
    EXPECT_NE(text.find(" Mindestachsabstand (für nur eine Bewehrungslage) min d = 38.0 mm\n"), std::string::npos)
        << text;
}

// The minimum strength class follows the annex in force: Table E.1N of
// EN 1992-1-1 under the recommended values, Table E.1DE under the German
// annex; the text names the table. XC3: C30/37 (E.1N) against C20/25
// (E.1DE), so C25/30 is refused only under the recommended values; XD2:
// C30/37 against C35/45; XF1: C30/37 against C25/30. The covers stay
// those of the annex block (XC3: 25 + 10 mm).
TEST_F(Durability, MinimumStrengthClassByTheAnnexTable)
{
    struct Case {
        int base, r, a;
        double fck;
        const char *table, *min_class;
        double result;
    } cases[] = {
        {0, 4, 0, 25.0, "E.1N", " C30/37", -1.0}, {1, 4, 0, 25.0, "E.1DE", " C20/25", 3.5},
        {0, 7, 0, 30.0, "E.1N", " C30/37", 5.0},  {1, 7, 0, 30.0, "E.1DE", " C35/45", -1.0},
        {0, 0, 1, 25.0, "E.1N", " C30/37", -1.0}, {1, 0, 1, 25.0, "E.1DE", " C25/30", 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.r << " " << c.a);
        Nad_Ec2()->base_number = c.base;
        double r = 0.0;
        const std::string text = Text_Of_Cover(c.r, c.a, 0, 0, 0, c.fck, 0, "", 1, &r);
        EXPECT_EQ(r, c.result);
        EXPECT_NE(text.find(std::string("Mindestfestigkeitsklasse (Tabelle ") + c.table + ")"), std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string(" Mindestbetongüte ") + c.min_class + " mit"), std::string::npos) << text;
    }
}

Model_Ptr Durability_Model()
{
    Model_Ptr m = Bending_Rectangle();
    m->exposure_on = 1;
    m->f_ck = 30.0;
    for (auto &row : m->choice_free_diameter)
        for (double &d : row)
            d = -1.0;
    m->link_free_diameter = m->torsion_link_free_diameter = -1.0;
    return m;
}

TEST_F(Durability, SectionCheckFacesAndSwitch)
{
    Model_Ptr m = Durability_Model();
    m->exposure_corrosion[0] = 2; // XC1 bottom
    m->exposure_corrosion[1] = 4; // XC3 top
    std::string text = Text_Of([&](FILE *s) { EXPECT_EQ(Check_Durability_Cover(m.get(), 0, -1, s, 1), 0); });
    size_t top = text.find("╬_oben╬r:"), bottom = text.find("╬_unten╬r:");
    ASSERT_NE(top, std::string::npos) << text;
    ASSERT_NE(bottom, std::string::npos) << text;
    EXPECT_LT(top, bottom);
    // A single face has no label; the switch off writes nothing whatever the classes.
    text = Text_Of([&](FILE *s) { Check_Durability_Cover(m.get(), 0, 1, s, 1); });
    EXPECT_EQ(text.find("╬_"), std::string::npos);
    EXPECT_NE(text.find("XC3"), std::string::npos);
    m->exposure_on = 0;
    EXPECT_EQ(Text_Of([&](FILE *s) { EXPECT_EQ(Check_Durability_Cover(m.get(), 1, -1, s, 1), 0); }), "");
    // The run's call: f_ck 25 with XD1 needs C30/37.
    m->exposure_on = 1;
    m->f_ck = 25.0;
    m->exposure_corrosion[0] = 6;
    m->exposure_corrosion[1] = 0;
    EXPECT_EQ(Check_Durability_Cover(m.get(), 0, -1, nullptr, 0), 1);
    m->uniaxial = 0;
    EXPECT_EQ(Check_Durability_Cover(m.get(), 0, -1, nullptr, 0), 1);
}

TEST_F(Durability, SectionCheckTakesTheMeshWireWhenThicker)
{
    Model_Ptr m = Durability_Model();
    m->exposure_corrosion[0] = 2;
    m->choice_rows[0] = 1;
    m->choice_bars[0][0] = 5;
    m->choice_diameter[0][0] = 2; // 8 mm
    m->choice_mesh_on[0] = 1;
    m->choice_mesh_type[0] = 5;   // Q636: 9 mm wires
    ASSERT_EQ(Rebar_Mesh_Type(5), 3);
    std::string text = Text_Of([&](FILE *s) { Check_Durability_Cover(m.get(), 1, 0, s, 2); });
    EXPECT_NE(text.find("c╬\\min,l╬r = î╬\\s╬r = 9 mm"), std::string::npos) << text;
}

TEST_F(Durability, BiaxialGroupTooCloseToTheEdgeFails)
{
    Model_Ptr m = Durability_Model();
    m->uniaxial = 0;
    m->section_type = SECTION_POLYGON;
    m->exposure_corrosion[0] = 2; // XC1: c_nom 25 mm; with bar 20 mm bond 30 mm
    m->choice_rows[0] = 2;
    for (int g = 0; g < 2; ++g) {
        m->choice_bars[g][0] = 1;
        m->choice_diameter[g][0] = 8; // 20 mm
    }
    m->choice_cover[0] = 3.0;
    m->choice_face_distance[0] = 4.0; // min d = 30 + 10 = 40 mm: holds
    m->choice_face_distance[1] = 3.5; // fails
    std::string text = Text_Of([&](FILE *s) { EXPECT_EQ(Check_Durability_Cover(m.get(), 1, -1, s, 1), 1); });
    EXPECT_NE(text.find("╬_Gruppe 1╬r:"), std::string::npos);
    EXPECT_NE(text.find("╬_Gruppe 2╬r:"), std::string::npos);
    m->choice_face_distance[1] = 4.0;
    EXPECT_EQ(Check_Durability_Cover(m.get(), 1, -1, nullptr, 1), 0);
}

} // namespace
