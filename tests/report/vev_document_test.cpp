// The output list of a position: start, headings with bookmarks, a graphic
// block and the end, against a golden file.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/ioliplot.h"
#include "platform/layout/vev_layout.h"
#include "tests/report/vev_capture.h"
#include "report/vev_document.h"
#include "report/vev_heading.h"
#include "report/vev_text.h"
#include "tests/support/global_state.h"

namespace {
// A position folder with a ZIRU folder holding the program's VERSION file.
class VevDocument : public Report_Test {
  protected:
    void SetUp() override
    {
        Report_Test::SetUp();
        // mkdtemp writes the final name over the X's in place, so the pattern has to be a writable
        // array and not a literal.
        char pattern[] = "/tmp/k7_vev_document_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // COMPONENT_ID and VEV_FILE_NAME together name the list: ".../POS1" and "_01.VEV" give the
        // POS1_01.VEV that Vev_File() spells out, so a change here needs the same change there.
        std::snprintf(COMPONENT_ID, sizeof COMPONENT_ID, "%s/POS1", dir_.c_str());
        Set_Position_Path(COMPONENT_ID);
        std::snprintf(VEV_FILE_NAME, sizeof VEV_FILE_NAME, "_%02d.VEV", 1);
        mkdir((dir_ + "/ziru").c_str(), 0700);
        mkdir((dir_ + "/ziru/K7-EC201").c_str(), 0700);
        std::ofstream(dir_ + "/ziru/K7-EC201/VERSION", std::ios::binary) << "K7-EC2xx Version 1.23\r\n";
        // Application number 125 gives the digits "01" (see CodesAndFolders below), which are the
        // last two of the K7-EC201 folder holding the VERSION file.
        setenv("ZIRU", (dir_ + "/ziru").c_str(), 1);
        setenv("CUROB_APPLICATION_NUMBER", "125", 1);
        Vev_End_Text(nullptr);
        // These settings take no stream and are made before a test opens its document; the golden
        // file is compared whole, so other values here can make it differ.
        Oliplot_Set_Layout_Version(338);
        Oliplot_Set_Extended_Records(1);
        Oliplot_Set_Fill(1);
    }
    void TearDown() override
    {
        unsetenv("ZIRU");
        unsetenv("CUROB_APPLICATION_NUMBER");
        // With an error_code remove_all does not throw on a file system error, so a failed
        // clean-up cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string Vev_File() const { return dir_ + "/POS1_01.VEV"; }
    std::string dir_;
};
} // namespace

TEST_F(VevDocument, DocumentWithHeadingsAndGraphicMatchesGolden)
{
    FILE *stream = Vev_Open_Document("12", "Unterzug", 1, 16, 0);
    ASSERT_NE(stream, nullptr);
    Vev_Heading(stream, 1, "Eingabe");
    Vev_Heading(stream, 2, "Querschnitt");
    Vev_Heading(stream, 3, "Bewehrung");
    Vev_Printf(stream, "Beton C30/37\n");
    // The text block is ended by hand because graphic output follows; where nothing follows, the
    // close writes #END_OF_TEXT itself, as EarlierListStaysUntilTheNewOneIsWhole expects.
    Vev_End_Text(stream);

    Oliplot_Begin_Graphic_Uniform(stream, 0.0, 0.0, 0.3, 0.5, 10.0, 0.0, nullptr);
    Oliplot_Rectangle(0.0, 0.0, 0.3, 0.5);
    Oliplot_Open_Group();
    Oliplot_Fill_Pattern(5);
    double x[3] = {0.05, 0.25, 0.15}, y[3] = {0.05, 0.05, 0.2};
    Oliplot_Triangle(x, y);
    Oliplot_Close_Group();
    // Written with plain fprintf because Vev_Printf would put its text into a #SHOWPARA block.
    std::fprintf(stream, " -1\n");
    VEV_setYPositionCM(stream, 1, -0.5);

    Vev_Heading(stream, 1, "Ergebnisse");
    Vev_Heading(stream, 2, "Biegebemessung");
    // The close has to come before the comparison: until then the new list is not found under its
    // own name.
    Vev_Close_Document(stream);
    EXPECT_EQ(Read_File(Vev_File()), Read_Golden("document.vev"));
}

// The arguments show up directly in the expected text: 6 becomes "#VEV_RESERVE 6", the last
// argument 1 adds the #NEWPAGE block, and the empty number and title leave a blank line after
// #CONTENTS.
TEST_F(VevDocument, StartWithoutVersionFileAndWithNewPage)
{
    unsetenv("ZIRU");
    FILE *stream = Vev_Open_Document("", "", 0, 6, 1);
    ASSERT_NE(stream, nullptr);
    Vev_Close_Document(stream);
    EXPECT_EQ(Read_File(Vev_File()), "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n"
                                     "#VEV_RESERVE 6\n#CONTENTS\n\n");
    EXPECT_EQ(Vev_Last_Heading_Number(), nullptr); // numbering off

    // The same list is opened again and replaced, not appended to. A title without a number stands
    // alone as " Titel", whereas number "1" with "Balken" gives " POS. 1: Balken" in the next
    // test.
    stream = Vev_Open_Document("", "Titel", 1, 6, 0);
    Vev_Close_Document(stream);
    EXPECT_EQ(Read_File(Vev_File()), "#VEV_RESERVE 6\n#CONTENTS\n Titel\n");
    Vev_Close_Document(nullptr);
}

// The list is written beside its name: an earlier list and the PDF of it
// stay as they were until the close finds the new one whole, no new file
// stays behind, and the PDF of the earlier list is gone with it.
TEST_F(VevDocument, EarlierListStaysUntilTheNewOneIsWhole)
{
    unsetenv("ZIRU"); // no version line
    Write_File(Vev_File(), "alte Liste\n");
    const std::string pdf = dir_ + "/POS1_01.pdf";
    Write_File(pdf, "%PDF der alten Liste\n");
    FILE *stream = Vev_Open_Document("1", "Balken", 1, 6, 0);
    ASSERT_NE(stream, nullptr);
    Vev_Printf(stream, "Beton C30/37\n");
    EXPECT_EQ(Read_File(Vev_File()), "alte Liste\n");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Vev_Close_Document(stream), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Read_File(Vev_File()), "#VEV_RESERVE 6\n#CONTENTS\n POS. 1: Balken\n\n#SHOWPARA\n0x0\n4\n-1\n"
                                     " Beton C30/37\n#END_OF_TEXT\n0x0\n-1\n");
    size_t lists = 0; // the list and new files beside it
    // rfind(..., 0) == 0 tests for a prefix, so a leftover whose name merely starts with
    // POS1_01.VEV is counted too.
    for (const auto &entry : std::filesystem::directory_iterator(dir_))
        lists += entry.path().filename().string().rfind("POS1_01.VEV", 0) == 0;
    EXPECT_EQ(lists, 1u);
}

TEST_F(VevDocument, UnopenableFileGivesNoStream)
{
    // The folder "missing" is never created. Set_Position_Path is called again, as in SetUp, so
    // that the position path follows the changed COMPONENT_ID.
    std::snprintf(COMPONENT_ID, sizeof COMPONENT_ID, "%s/missing/POS1", dir_.c_str());
    Set_Position_Path(COMPONENT_ID);
    // Cleared first, so that ENOENT can only come from the failed open, which must leave errno
    // intact for its caller.
    errno = 0;
    EXPECT_EQ(Vev_Open_Document("1", "x", 1, 6, 0), nullptr);
    EXPECT_EQ(errno, ENOENT);
}

TEST(VevProgramFolder, CodesAndFolders)
{
    // Room for two characters and the terminator; all three functions fill the same buffer, so
    // each result is checked before the next call.
    char two[3] = {0, 0, 0};
    struct Case {
        const char *number;
        const char *digits, *family_code, *family_digits;
    };
    const Case cases[] = {
        {"125", "01", "??", "??"}, {"128", "04", "??", "??"}, {"129", "??", "??", "??"},
        {"150", "??", "MA", "50"}, {"181", "??", "M5", "81"}, {"", "??", "??", "??"},
    };
    for (const Case &c : cases) {
        setenv("CUROB_APPLICATION_NUMBER", c.number, 1);
        Get_Program_Folder_Digits(two);
        EXPECT_STREQ(two, c.digits) << c.number;
        Get_Family_Program_Code(two);
        EXPECT_STREQ(two, c.family_code) << c.number;
        Get_Family_Program_Digits(two);
        EXPECT_STREQ(two, c.family_digits) << c.number;
    }
    // This test runs without the fixture, so it must remove the variable itself.
    unsetenv("CUROB_APPLICATION_NUMBER");

    EXPECT_STREQ(Path_Drive_And_Folder("C:\\ORV\\Pos\\A.VEV"), "C:\\ORV\\Pos\\");
    EXPECT_STREQ(Path_Drive_And_Folder("/home/a/b.vev"), "/home/a/");
    // A drive colon ends the folder part even when no separator follows it.
    EXPECT_STREQ(Path_Drive_And_Folder("D:name"), "D:");
    EXPECT_STREQ(Path_Drive_And_Folder("name"), "");
    EXPECT_STREQ(Path_Drive_And_Folder(nullptr), "");
    // The only separator is at index 300; the expected result is an empty string, not a shortened
    // folder.
    const std::string long_path = std::string(300, 'a') + "/b";
    EXPECT_STREQ(Path_Drive_And_Folder(long_path.c_str()), ""); // separator beyond 260
}
