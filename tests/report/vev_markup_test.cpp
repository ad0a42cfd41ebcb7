// Markup, colour texts, verdict marks and message lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stahl_ec3/steel_output_control.h"
#include "tests/report/vev_capture.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "tests/support/global_state.h"

namespace {
class VevMarkup : public Report_Test {
  protected:
    void SetUp() override
    {
        Report_Test::SetUp();
        Vev_End_Text(nullptr);
        Vev_Set_Marks_Off(0);
    }
    void TearDown() override { Vev_Set_Marks_Off(0); }
};

const std::string RED = "╬{C 1 230 0 0}";
const std::string BLUE = "╬{C 1 40 140 255}";
const std::string PURPLE = "╬{C 1 165 75 165}";
const std::string GREY = "╬{C 1 110 110 110}";
const std::string OFF = "╬{C 768}";
} // namespace

TEST_F(VevMarkup, ColourTextsAndMarks)
{
    EXPECT_EQ(Vev_Red_On(), RED);
    EXPECT_EQ(Vev_Blue_On(), BLUE);
    EXPECT_EQ(Vev_Purple_On(), PURPLE);
    EXPECT_EQ(Vev_Grey_On(), GREY);
    EXPECT_EQ(Vev_Colour_Off(), OFF);
    EXPECT_EQ(Vev_Mark_Ok(), BLUE + "╬Hok" + OFF);
    EXPECT_EQ(Vev_Mark_Not_Ok(), RED + "╬Hnicht ok !!" + OFF);
    EXPECT_EQ(Vev_Mark_Error(), RED + "╬H!!" + OFF);
    EXPECT_EQ(Vev_Mark_Note(), PURPLE + "╬H!!" + OFF);
    EXPECT_EQ(Vev_Verdict_Not_Ensured(), RED + "Tragfähigkeit nicht gewährleistet !!" + OFF);
    // The markup byte and the umlauts are single code-page-850 bytes.
    EXPECT_EQ(static_cast<unsigned char>(Vev_Mark_Ok()[0]), 0xCE);
    EXPECT_NE(std::string(Vev_Verdict_Not_Ensured()).find('\x84'), std::string::npos); // ä

    Vev_Set_Marks_Off(1);
    EXPECT_STREQ(Vev_Mark_Ok(), "");
    EXPECT_STREQ(Vev_Mark_Error(), "");
    EXPECT_EQ(Vev_Red_On(), RED); // colours stay
}

TEST_F(VevMarkup, RelationMarksAndSigns)
{
    const std::string red_gt = RED + "╬H>╬r" + OFF, red_lt = RED + "╬H<╬r" + OFF;
    struct Case {
        double a, b;
        std::string le, ge;
    };
    const std::vector<Case> cases = {
        {1.0005, 1.0, "=", "="},  {1.002, 1.0, red_gt, ">"}, {0.998, 1.0, "<", red_lt},
        {0.9995, 1.0, "=", "="},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Vev_Relation_Mark_Le(c.a, c.b), c.le) << c.a;
        EXPECT_EQ(Vev_Relation_Mark_Ge(c.a, c.b), c.ge) << c.a;
    }
    EXPECT_STREQ(Vev_Relation_Sign_Le(2.0f, 2.0f), "\xF3");
    EXPECT_STREQ(Vev_Relation_Sign_Ge(2.0f, 2.0f), "\xF2");
    EXPECT_STREQ(Vev_Relation_Sign_Le(1.0f, 2.0f), "<");
    EXPECT_STREQ(Vev_Relation_Sign_Le(3.0f, 2.0f), ">");
    EXPECT_STREQ(Vev_Relation_Sign_Ge(1.0f, 2.0f), "<");
}

TEST_F(VevMarkup, ColouredTextsRefuseTextsOverTwoHundredCharacters)
{
    const std::string ok(200, 'g'), too_long(201, 'g');
    EXPECT_EQ(Vev_Grey_Text(ok.c_str()), GREY + ok + OFF);
    EXPECT_EQ(Vev_Grey_Text(too_long.c_str()), std::string(Vev_Mark_Not_Ok()));
    EXPECT_EQ(Vev_Purple_Text(too_long.c_str()), std::string(Vev_Mark_Not_Ok()));
    EXPECT_EQ(Vev_Red_Bold_Text("x"), RED + "╬Hx !!" + OFF);
    EXPECT_EQ(Vev_Red_Bold_Text(too_long.c_str()), std::string(Vev_Mark_Not_Ok()));
    EXPECT_EQ(Vev_Grey_Text(nullptr), GREY + OFF);
}

TEST_F(VevMarkup, MessageLines)
{
    const std::string mark = RED + "╬H!!" + OFF;
    struct Case {
        const char *name;
        void (*write)(FILE *, const char *);
        const char *text;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"error", Vev_Error_Line, "Fehler", RED + "Fehler" + OFF + " " + mark},
        {"note", Vev_Note_Line, "Hinweis", PURPLE + "Hinweis !" + OFF},
        {"ok", Vev_Ok_Line, "Nachweis", "Nachweis  " + BLUE + "╬Hok" + OFF},
        {"check failed with reference", Vev_Check_Failed_Line, "Kap. 3",
         "╬HDer Nachweis konnte nicht erbracht werden, s. Kap. 3 " + mark},
        {"check failed without reference", Vev_Check_Failed_Line, "",
         "╬HDer Nachweis konnte nicht erbracht werden " + mark},
        {"calculation error", Vev_Calculation_Error_Line, "Iteration",
         "╬H" + RED + "Fehler bei der Berechnung Iteration" + OFF + " " + mark},
        {"data check error", Vev_Data_Check_Error_Line, "",
         "╬H" + RED + "Fehler beim Datencheck" + OFF + " " + mark},
        {"not calculated", Vev_Not_Calculated_Line, "Brand",
         "Brand: Berechnung nicht durchgeführt " + PURPLE + "╬H!!" + OFF},
        {"not calculated without text", Vev_Not_Calculated_Line, nullptr,
         "Berechnung nicht durchgeführt " + PURPLE + "╬H!!" + OFF},
    };
    for (const Case &c : cases) {
        Captured_Stream out;
        c.write(out.get(), c.text);
        Vev_End_Text(out.get());
        EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + c.line + "\n#END_OF_TEXT\n0x0\n-1\n")
            << c.name;
    }
}

TEST_F(VevMarkup, ErrorLineWithMarksOffKeepsTheRedMessage)
{
    Vev_Set_Marks_Off(1);
    Captured_Stream out;
    Vev_Error_Line(out.get(), "Fehler");
    Vev_End_Text(out.get());
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + RED + "Fehler" + OFF + " \n#END_OF_TEXT\n0x0\n-1\n");
    Vev_Error_Line(nullptr, "Fehler"); // nothing, no crash
}

TEST_F(VevMarkup, Ec3NoteIsWrittenOnce)
{
    Captured_Stream out;
    STEEL_EC3_NOTE_SWITCH = 1;
    Vev_Ec3_Note_Line(out.get());
    Vev_Ec3_Note_Line(out.get());
    Vev_End_Text(out.get());
    EXPECT_EQ(out.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n " + PURPLE +
                              "Bedingung nach EC 3-1-8 sollte eingehalten werden" + OFF +
                              "\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(STEEL_EC3_NOTE_SWITCH, 0);
}
