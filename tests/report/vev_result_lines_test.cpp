// Result lines: section safety, required reinforcement, utilisations and
// the links, torsion, flange and joint line. Every expected line begins
// with the blank that the text layer puts before each text line.
#include <gtest/gtest.h>

#include <string>

#include "tests/report/report_fixture.h"
#include "report/vev_result_lines.h"

namespace {
const std::string TAB = "╬t";

class VevResultLines : public ::testing::Test {
  protected:
    Model_Ptr m = Bending_Rectangle();
    Reinforcement_Amounts amounts{};

    std::string Lines(const char *suffix, const char *label, int mode, int extent)
    {
        return Text_Of([&](FILE *f) {
            Vev_Reinforcement_Lines(&amounts, m.get(), f, suffix, label, 4, mode, extent);
        });
    }
};
} // namespace

TEST_F(VevResultLines, SafetyLine)
{
    EXPECT_EQ(Text_Of([](FILE *f) { Vev_Utilisation_Line("Querschnittssicherheit", f, 0.0005); }), "");
    EXPECT_EQ(Text_Of([](FILE *f) { Vev_Utilisation_Line("Querschnittssicherheit", f, 2.0); }),
              " Querschnittssicherheit: " + TAB + "t = 2.00 > 1 " + OK +
                  "╬r  (U╬\\t╬r = 1/t = 0.500)\n");
    // Below 1 fails however little, with the digits that show it below 1
    // and U above 1; exactly 1 holds with the sign "equal"; a t that holds
    // keeps its decimals and U its three, however close to 1, as every
    // ratio that holds against its limit.
    const struct {
        double t;
        const char *text, *u;
        bool ok;
    } cases[] = {
        {0.999, "t = 0.999 < 1 ", "1.001", false},  {0.9991, "t = 0.999 < 1 ", "1.001", false},
        {0.9998, "t = 0.9998 < 1 ", "1.0002", false}, {0.99999, "t = 0.99999 < 1 ", "1.00001", false},
        {1.0, "t = 1.00 \xF3 1 ", "1.000", true},     {1.0004, "t = 1.00 > 1 ", "1.000", true},
        {1.000005, "t = 1.00 > 1 ", "1.000", true},   {1.0006, "t = 1.00 > 1 ", "0.999", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Utilisation_Line("", f, c.t); }),
                  std::string(" ") + c.text + (c.ok ? OK : NOT_OK) + "╬r  (U╬\\t╬r = 1/t = " + c.u + ")\n")
            << c.t;
    // An error code: the label and the red word, and no line feed of its own
    // (the end of the text block ends the line).
    EXPECT_EQ(Text_Of([](FILE *f) { Vev_Utilisation_Line("Querschnittssicherheit", f, -1.0); }),
              " Querschnittssicherheit: " + TAB + RED_ON + "Fehler" + COLOUR_OFF + "\n");
}

TEST_F(VevResultLines, FacesOfRectangleAndCircle)
{
    amounts.value[AMOUNT_TOP] = 4.87;
    amounts.value[AMOUNT_BOTTOM] = 8.55;
    EXPECT_EQ(Lines(nullptr, "erforderliche Bewehrung", 0, 0),
              " erforderliche Bewehrung: " + TAB + "A╬\\so╬r = 4.87 cm², A╬\\su╬r = 8.55 cm²\n");
    EXPECT_EQ(Lines("0", "", 0, 0), " A╬\\so,0╬r = 4.87 cm², A╬\\su,0╬r = 8.55 cm²\n");
    amounts.value[AMOUNT_TOP] = -6.0;
    EXPECT_EQ(Lines("", "", 0, 0),
              " " + RED_ON + "A╬\\so╬r Fehler" + COLOUR_OFF + ", A╬\\su╬r = 8.55 cm²\n");

    m->section_type = SECTION_CIRCLE;
    amounts.value[AMOUNT_OUTER] = 12.5;
    amounts.value[AMOUNT_INNER] = 3.25;
    EXPECT_EQ(Lines("", "", 0, 0), " A╬\\sa╬r = 12.50 cm²\n");
    m->hollow = 1;
    EXPECT_EQ(Lines("", "", 0, 0), " A╬\\sa╬r = 12.50 cm², A╬\\si╬r = 3.25 cm²\n");
}

TEST_F(VevResultLines, GroupsFiveToALineAndTheFirstErrorEndsThem)
{
    m->uniaxial = 0;
    m->group_count = 7;
    for (int i = 0; i < 7; ++i)
        amounts.value[AMOUNT_GROUP_FIRST + i] = 1.0 + i;
    EXPECT_EQ(Lines("", "erforderliche Bewehrung", 0, 0),
              " erforderliche Bewehrung: " + TAB +
                  "A╬\\s1╬r = 1.00 cm², A╬\\s2╬r = 2.00 cm², A╬\\s3╬r = 3.00 cm², "
                  "A╬\\s4╬r = 4.00 cm², A╬\\s5╬r = 5.00 cm²\n " +
                  TAB + "A╬\\s6╬r = 6.00 cm², A╬\\s7╬r = 7.00 cm²\n");
    amounts.value[AMOUNT_GROUP_FIRST + 2] = -1.0;
    EXPECT_EQ(Lines("", "", 0, 0), " A╬\\s1╬r = 1.00 cm², A╬\\s2╬r = 2.00 cm², " + RED_ON +
                                       "A╬\\s╬r Fehler" + COLOUR_OFF + "\n");
}

TEST_F(VevResultLines, BaseReinforcementInModeOne)
{
    m->base_on = 1;
    m->face_area[0] = 1.5; // bottom
    m->face_area[1] = 3.5; // top
    m->base_shear_reinforcement = 2.5;
    amounts.value[AMOUNT_TOP] = 2.0;
    amounts.value[AMOUNT_BOTTOM] = -1.0; // an error stays an error
    amounts.value[AMOUNT_LINKS_SHEAR] = 4.0;
    EXPECT_EQ(Lines("", "", 1, 1), " A╬\\so╬r = 3.50 cm², " + RED_ON + "A╬\\su╬r Fehler" +
                                       COLOUR_OFF + ", a╬\\sbv╬r = 4.00 cm²/m\n");
    // Mode 0 or the switch off: the required values.
    EXPECT_EQ(Lines("", "", 0, 1), " A╬\\so╬r = 2.00 cm², " + RED_ON + "A╬\\su╬r Fehler" +
                                       COLOUR_OFF + ", a╬\\sbv╬r = 4.00 cm²/m\n");
    m->base_on = 0;
    EXPECT_EQ(Lines("", "", 1, 0), " A╬\\so╬r = 2.00 cm², " + RED_ON + "A╬\\su╬r Fehler" +
                                       COLOUR_OFF + "\n");
    // A base value that is an error code is shown too.
    m->base_on = 1;
    m->face_area[1] = -2.0;
    amounts.value[AMOUNT_BOTTOM] = 0.5;
    EXPECT_EQ(Lines("", "", 1, 0), " " + RED_ON + "A╬\\so╬r Fehler" + COLOUR_OFF +
                                       ", A╬\\su╬r = 1.50 cm²\n");
}

TEST_F(VevResultLines, FullExtentItemsOfAnISection)
{
    m->section_type = SECTION_I;
    amounts.value[AMOUNT_TOP] = 1.0;
    amounts.value[AMOUNT_BOTTOM] = 2.0;
    amounts.value[AMOUNT_LINKS_SHEAR] = 3.0;
    amounts.value[AMOUNT_TORSION_BARS] = 0.005; // not above 0.01: left out
    amounts.value[AMOUNT_FLANGE_TOP] = 1.25;
    amounts.value[AMOUNT_FLANGE_BOTTOM] = 0.75;
    amounts.value[AMOUNT_JOINT] = 2.2;
    EXPECT_EQ(Lines("", "max", 0, 2),
              " max: " + TAB + "A╬\\so╬r = 1.00 cm², A╬\\su╬r = 2.00 cm², a╬\\sbv╬r = 3.00 cm²/m, "
                               "a╬\\sfo╬r = 1.25 cm²/m, a╬\\sfu╬r = 0.75 cm²/m\n " +
                  TAB + "a╬\\sbi╬r = 2.20 cm²/m\n");
    // A T-beam shows only the top flange, without a letter.
    m->section_type = SECTION_T_BEAM;
    EXPECT_EQ(Lines("", "", 0, 2), " A╬\\so╬r = 1.00 cm², A╬\\su╬r = 2.00 cm², a╬\\sbv╬r = 3.00 "
                                   "cm²/m, a╬\\sf╬r = 1.25 cm²/m, a╬\\sbi╬r = 2.20 cm²/m\n");
}

TEST_F(VevResultLines, UtilisationsOfShearAndFatigue)
{
    m->shear_on = 1;
    m->envelopes[0].value[AMOUNT_TORSION_U_Z] = 0.85;
    const std::string shear = "U╬\\vt╬r = 0.850 < 1 " + OK + "╬r";
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), 0, nullptr, "Ausnutzung", f); }),
              " Ausnutzung: " + TAB + TAB + shear + "\n");
    // The interaction fails above 1 as computed (EN 1992-1-1, 6.3.2 (4)) and
    // shows the decimals that place it against 1.
    const struct {
        double u;
        std::string item;
    } near_one[] = {{1.0005, "U╬\\vt╬r = 1.0005 > 1 " + NOT_OK + "╬r"},
                    {1.00095, "U╬\\vt╬r = 1.001 > 1 " + NOT_OK + "╬r"},
                    {0.9996, "U╬\\vt╬r = 0.9996 < 1 " + OK + "╬r"},
                    {1.0, "U╬\\vt╬r = 1.000 \xF3 1 " + OK + "╬r"}};
    for (const auto &c : near_one) {
        m->envelopes[0].value[AMOUNT_TORSION_U_Z] = c.u;
        EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), 0, nullptr, "Ausnutzung", f); }),
                  " Ausnutzung: " + TAB + TAB + c.item + "\n");
    }
    // The fatigue utilisations follow the same rule (EN 1992-1-1, 6.8.7):
    // no tolerance above 1.
    m->check_fatigue = 1;
    for (const auto &c : near_one) {
        Fatigue_Summary(m.get())[FATIGUE_U_C] = c.u;
        const std::string item = "U╬\\c" + c.item.substr(std::string("U╬\\vt").size());
        EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), 5, nullptr, "Ausnutzung", f); }),
                  " Ausnutzung: " + TAB + TAB + item + "\n");
    }
    Fatigue_Summary(m.get())[FATIGUE_U_C] = 0.0;
    m->check_fatigue = 0;
    // Check types other than 0, 5 and -1 write nothing; so does shear off.
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), 3, nullptr, "x", f); }), "");
    m->shear_on = 0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), 0, nullptr, "x", f); }), "");

    // Overall: shear items, and all three fatigue items on a line of their own.
    m->shear_on = 1;
    m->check_fatigue = 1;
    m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_TORSION_U_Y] = 1.2;
    double *fatigue = Fatigue_Summary(m.get());
    fatigue[FATIGUE_U_C] = 0.5;
    fatigue[FATIGUE_U_Y_CV] = 1.0;
    fatigue[FATIGUE_U_CV] = -1.0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), -1, nullptr, "", f); }),
              " " + TAB + "U╬\\y,vt╬r = 1.200 > 1 " + NOT_OK + "╬r\n " + TAB +
                  "U╬\\c╬r = 0.500 < 1 " + OK + "╬r, U╬\\y,cv╬r = 1.000 \xF3 1 " + OK + "╬r, " +
                  RED_ON + "U╬\\cv╬r Fehler" + COLOUR_OFF + "\n");
    // Two fatigue items continue the line; a combination result is the source
    // of the shear items.
    fatigue[FATIGUE_U_CV] = 0.0;
    Combination_Result result{};
    result.amounts.value[AMOUNT_TORSION_U_Z] = 0.3;
    m->uniaxial = 0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Shear_Utilisation_Lines(m.get(), -1, &result, "", f); }),
              " " + TAB + "U╬\\z,vt╬r = 0.300 < 1 " + OK + "╬r, U╬\\c╬r = 0.500 < 1 " + OK +
                  "╬r, U╬\\y,cv╬r = 1.000 \xF3 1 " + OK + "╬r\n");
}

TEST_F(VevResultLines, LinksTorsionFlangeAndJoint)
{
    m->section_type = SECTION_T_BEAM;
    m->shear_on = 1;
    m->flange_on = 1;
    m->joint_on = 1;
    Reinforcement_Amounts &e = m->envelopes[0];
    e.value[AMOUNT_LINKS_SHEAR] = 5.24;
    e.value[AMOUNT_FLANGE_TOP] = 1.5;
    e.value[AMOUNT_JOINT] = 0.8;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Torsion_Flange_Lines(m.get(), 0, f, 0); }),
              " " + TAB + "a╬\\sbV╬r = 5.24 cm²/m, a╬\\sf╬r = 1.50 cm²/m, a╬\\sbi╬r = 0.80 cm²/m\n");

    // Torsion on: its links and bars; the base links replace smaller links.
    m->torsion_on = 1;
    m->flange_on = 0;
    m->joint_on = 0;
    m->base_on = 1;
    m->base_shear_reinforcement = 6.0;
    e.value[AMOUNT_LINKS_TORSION] = 2.1;
    e.value[AMOUNT_TORSION_BARS] = -3.0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Torsion_Flange_Lines(m.get(), 0, f, 1); }),
              " " + TAB + "a╬\\sbV╬r = 6.00 cm²/m, a╬\\sbT╬r = 2.10 cm²/m, " + RED_ON +
                  "A╬\\sT╬r Fehler" + COLOUR_OFF + "\n");

    // Overall with bending but shear off: only with fatigue on, links only.
    m->shear_on = 0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Torsion_Flange_Lines(m.get(), -1, f, 1); }), "");
    m->check_fatigue = 1;
    m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_LINKS_SHEAR] = 1.0;
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Torsion_Flange_Lines(m.get(), -1, f, 1); }),
              " " + TAB + "a╬\\sbV╬r = 1.00 cm²/m\n");
    EXPECT_EQ(Text_Of([&](FILE *f) { Vev_Torsion_Flange_Lines(m.get(), 2, f, 1); }), "");
}
