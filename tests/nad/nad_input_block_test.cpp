// nad_input_block_test.cpp - the annex block at the end of an input file and
// the embedded annex sets of older input files with the legacy list.
#include "tests/support/nad_test_env.h"
#include "tests/support/scripted_gui.h"

#include "nad/nad_choice.h"
#include "nad/nad_input_block.h"
#include "nad/nad_set.h"

#include <cstring>
#include <string>

namespace {

std::string Ec2_Block(int base, double alpha_cc)
{
    Nad_Ec2_Params b;
    Nad_Ec2_Recommended(&b);
    b.base_number = base;
    b.alpha_cc = alpha_cc;
    FILE *f = std::tmpfile();
    Nad_Ec2_Write(f, &b);
    std::string block;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        block += (char)c;
    std::fclose(f);
    return block;
}

// The tail of an older input file: keyword line and the embedded set.
std::string Embedded(int base, double alpha_cc)
{
    return " 1 2 3\nACTIV_NAD_EC2\n" + Ec2_Block(base, alpha_cc) + " Lastfaktoren 0\n";
}

bool Logged(const std::string &text)
{
    for (const std::string &line : Platform_Log_Lines())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

FILE *Stream_Of(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

class Nad_Input_Block : public Nad_Env {
  protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        Nad_Legacy_Clear();
    }
    void TearDown() override
    {
        Nad_Legacy_Clear();
        Nad_Env::TearDown();
    }
};

} // namespace

TEST_F(Nad_Input_Block, WrittenBlockChoosesItsSetAgain)
{
    FILE *f = std::tmpfile();
    std::fputs(" 6\n 1 2\n", f);
    EXPECT_GT(Nad_Write_Input(f), 0);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += (char)c;
    EXPECT_EQ(text, " 6\n 1 2\n\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");

    Nad_Store_Clear();
    Nad_Set_By_Name("EC-Standardparameter");
    std::rewind(f);
    Nad_Read_Input_Keyword(f);
    std::fclose(f);
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_EQ(Messages(), 0);
}

TEST_F(Nad_Input_Block, NameMissingOrEmptyChoosesGermany)
{
    const char *cases[] = {" 6\n 1 2\n", " 6\nACTIV_NADNAME\n\xAE\xAF\n", " 6\nACTIV_NADNAME\n"};
    for (const char *text : cases) {
        Nad_Store_Clear();
        Nad_Set_By_Name("EC-Standardparameter");
        FILE *f = Stream_Of(text);
        Nad_Read_Input_Keyword(f);
        std::fclose(f);
        EXPECT_STREQ(Nad_Current_Name(), "Deutschland") << text;
        // A fallback the format provides for: said, not refused.
        char note[400];
        EXPECT_EQ(Nad_Choice_List_Note(note, sizeof note), 1) << text;
        EXPECT_STREQ(note, "Die Eingabedatei nennt kein NAD, verwendet wird \"Deutschland\".") << text;
        EXPECT_EQ(Nad_Choice_Refusal(note, sizeof note), 0) << text;
    }
    EXPECT_TRUE(Logged("the input file names no annex set, \"Deutschland\" is used"));
    FILE *f = Stream_Of("ACTIV_NADNAME\r\n\xAE" "EC-Standardparameter\xAF\r\n");
    Nad_Read_Input_Keyword(f);
    std::fclose(f);
    EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
    EXPECT_EQ(Messages(), 0);
}

// An annex line that holds no readable name (the file saved in UTF-8, a
// stray byte before the name, a name without its closing byte) is no name
// the format provides a fallback for: "Deutschland" is chosen so that
// editing can go on, and the list head and the refusal of refresh mode name
// the line (line 3 below) and what stands there. Refresh mode says nothing
// more (its refusal ends the run); editing says it in the log.
TEST_F(Nad_Input_Block, UnreadableNameIsNamedWithItsLine)
{
    REFRESH_MODE = 1; // no warning sheet (nad_sheets_test.cpp shows it)
    const struct {
        const char *what;
        std::string text;
        const char *shown;
    } cases[] = {
        {"UTF-8", " 6\nACTIV_NADNAME\n\xC2\xAB" "EC-Standardparameter\xC2\xBB\n",
         "\"\\xC2\\xAB" "EC-Standardparamet...\""},
        {"stray byte before the name", " 6\nACTIV_NADNAME\n\x01\xAE" "Deutschland\xAF\n",
         "\"\\x01\\xAE" "Deutschland\\xAF\""},
        {"no closing byte on the line", " 6\nACTIV_NADNAME\n  \xAE" "EC-Standard\n",
         "\"\\xAE" "EC-Standard\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Nad_Store_Clear();
        Platform_Log_Clear();
        FILE *f = Stream_Of(c.text);
        EXPECT_EQ(Nad_Read_Input_Keyword(f), 0);
        std::fclose(f);
        EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
        EXPECT_FALSE(Logged("no readable annex set name"));
        char text[1400];
        EXPECT_EQ(Nad_Choice_List_Note(text, sizeof text), 1);
        EXPECT_STREQ(text, "Der Name des NAD in Zeile 3 der Eingabedatei ist nicht lesbar, verwendet wird "
                           "\"Deutschland\".");
        EXPECT_EQ(Nad_Choice_Refusal(text, sizeof text), 1);
        EXPECT_EQ(std::string(text).rfind(std::string("line 3: no readable annex set name after \"ACTIV_NADNAME\": ") +
                                              c.shown,
                                          0),
                  0u)
            << text;
        EXPECT_EQ(std::string(text).find("UTF-8") != std::string::npos, std::string(c.what) == "UTF-8") << text;
    }
    // Editing goes on with "Deutschland" (after the warning sheet, whose OK
    // the end of the script presses) and says so in the log.
    REFRESH_MODE = 0;
    Reset_Scripted_Gui();
    Nad_Store_Clear();
    Platform_Log_Clear();
    FILE *f = Stream_Of(cases[0].text);
    EXPECT_EQ(Nad_Read_Input_Keyword(f), 0);
    std::fclose(f);
    EXPECT_TRUE(Logged(std::string("line 3 of the input file holds no readable annex set name (") + cases[0].shown +
                       "), \"Deutschland\" is chosen"));
}

TEST_F(Nad_Input_Block, FileWithoutEmbeddedSet)
{
    FILE *f = Stream_Of(" 6\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n");
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 0);
    std::fclose(f);
    // Without a legacy list only the recommended head entry exists.
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "EC-Standardparameter");
}

TEST_F(Nad_Input_Block, EmbeddedRecommendedValuesChooseStandardSet)
{
    FILE *f = Stream_Of(Embedded(0, 1.0));
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 1);
    std::fclose(f);
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "EC-Standardparameter");
}

TEST_F(Nad_Input_Block, EmbeddedDifferingSetStaysLocal)
{
    FILE *f = Stream_Of(Embedded(0, 0.77));
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 1);
    std::fclose(f);
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "lokale Definitionen");
    // That name chooses "Deutschland" without a warning.
    Nad_Set_By_Name(Nad_Legacy_Active_Name());
    EXPECT_STREQ(Nad_Current_Name(), "Deutschland");
    EXPECT_EQ(Messages(), 0);
}

// An embedded national set (base number not 0) takes the first national
// entry of the user's old list, even when its values differ.
TEST_F(Nad_Input_Block, EmbeddedNationalSetTakesFirstNationalListEntry)
{
    Write("NADs-EC2.DEF", "#NAD\n 4 \xAE" "Standard alt\xAF\n" + Ec2_Block(0, 0.9) + " Lastfaktoren 0\n" +
                              "#NAD\r\n 18 \xAE" "Deutschland alt mit langem Namen\xAF\r\n" + Ec2_Block(1, 0.85) +
                              " Lastfaktoren 1\n");
    FILE *f = Stream_Of(Embedded(1, 0.8));
    EXPECT_EQ(Nad_Read_Embedded_Keyword(f), 1);
    std::fclose(f);
    // The name is cut to 25 characters.
    EXPECT_STREQ(Nad_Legacy_Active_Name(), "Deutschland alt mit lange");
}

// The legacy list is bounded: up to 1000 sets are read, a file with more is
// refused whole (one entry per "#NAD" line, a few kilobytes each: a 10 MB
// file of such lines took 2 GB before).
TEST_F(Nad_Input_Block, LegacyListRefusesMoreThanAThousandSets)
{
    const std::string german = "#NAD\n 18 \xAE" "Deutschland alt\xAF\n" + Ec2_Block(1, 0.85) + " Lastfaktoren 0\n";
    const std::string other = "#NAD\n 4 \xAE" "Satz\xAF\n" + Ec2_Block(0, 0.9) + " Lastfaktoren 0\n";
    for (int sets : {1000, 1001}) {
        SCOPED_TRACE(sets);
        Nad_Legacy_Clear();
        std::string text = german;
        for (int i = 1; i < sets; ++i)
            text += other;
        Write("NADs-EC2.DEF", text);
        EXPECT_STREQ(Nad_Legacy_Active_Name(), sets <= LEGACY_NAD_MAX_SETS ? "Deutschland alt" : "EC-Standardparameter");
    }
}

TEST_F(Nad_Input_Block, LoadFactorBlock)
{
    Legacy_Load_Factors factors;
    Nad_Legacy_Factor_Defaults(&factors);
    // EN 1990, Table A1.2(B): gamma_G,sup 1.35, gamma_Q 1.5; Table A1.1
    // category A: psi0 0.7, psi1 0.5, psi2 0.3.
    EXPECT_DOUBLE_EQ(factors.building_gamma[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(factors.building_gamma[0][1][0], 1.5);
    EXPECT_DOUBLE_EQ(factors.psi[0][2], 0.3);

    // With n = 0 only the persistent pairs are read; the triples follow.
    std::string text = "Lastfaktoren 0";
    for (int k = 0; k < 7; ++k)
        text += " 2 3";
    for (int c = 0; c < 12; ++c)
        text += " 0.1 0.2 0.4";
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Nad_Legacy_Read_Factors(f, &factors), 3);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(factors.building_gamma[0][6][1], 3);
    EXPECT_DOUBLE_EQ(factors.building_gamma[1][0][0], 1); // accidental kept
    EXPECT_DOUBLE_EQ(factors.psi[11][2], 0.4);

    // Another first word leaves the factors as they are.
    f = Stream_Of("Faktoren 1 2 3");
    Nad_Legacy_Read_Factors(f, &factors);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(factors.building_gamma[0][0][0], 2);
}
