// vev_display_test.cpp - files and texts shown in the table sheet (whole
// lines, temporary files removed, failures in a message box) and output
// text turned into plain code-page-1252 text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "report/vev_display.h"
#include "tests/support/scratch_dir.h"

namespace {
// A scratch folder as TEMP (the private temporary folder goes inside it),
// the log empty; TEMP is restored afterwards.
class Display : public ::testing::Test {
  protected:
    void SetUp() override
    {
        const char *temp = std::getenv("TEMP");
        had_temp_ = temp != nullptr;
        saved_temp_ = temp ? temp : "";
        ::setenv("TEMP", dir_.Path().c_str(), 1);
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        if (had_temp_)
            ::setenv("TEMP", saved_temp_.c_str(), 1);
        else
            ::unsetenv("TEMP");
        Platform_Log_Clear();
    }
    // Files left in the private temporary folder.
    size_t Temp_Files() const
    {
        std::string folder = dir_.Path() + "/k7-velta-" + std::to_string(::getuid());
        size_t n = 0;
        std::error_code ec;
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
             ++it)
            ++n;
        return n;
    }
    Scratch_Dir dir_;

  private:
    bool had_temp_ = false;
    std::string saved_temp_;
};

std::string Stripped(std::string text, int strip, int convert)
{
    Vev_Strip_Markup(text.data(), strip, convert);
    return text.c_str();
}
} // namespace

TEST_F(Display, StripMarkupAndConvertToAnsi)
{
    struct Case {
        std::string text;
        int strip, convert;
        std::string plain;
    };
    const Case cases[] = {
        {"ein ╬bWort╬r hier", 1, 0, "ein Wort hier"},
        {"a╬{C 1 230 0 0}rot╬{C 768}b", 1, 0, "arotb"},  // the whole colour group
        {"a╬{C 1 230\nb", 1, 0, "a\nb"},                 // a line break ends the markup
        {"a╬{C 1", 1, 0, "a"},                           // so does the end of the text
        {"x╬", 1, 0, "x"},
        {"\xB3\xC4\xDA\x14\xFF", 0, 1, "\xA6-+\xB6 "},   // box drawing, control code, no-break blank
        {"\x84\x94\x81\xE1\x8E", 0, 1, "\xE4\xF6\xFC\xDF\xC4"}, // ä ö ü ß Ä at their 1252 codes
        {"\xD5\xDF\x0F\x15\xF8", 0, 1, "i\xB7\xA4\xA7\xB0"},
        {"╬bA╬r", 0, 1, "+bA+r"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Stripped(c.text, c.strip, c.convert), c.plain) << c.text;
    Vev_Strip_Markup(nullptr, 1, 1);
}

// A line of 500 (and one of 1000) characters is one row of the sheet; the
// temporary file is gone afterwards.
TEST_F(Display, FileLinesAreShownWhole)
{
    const std::string line500(500, 'x'), line1000(1000, 'y');
    std::string path = dir_.File("liste.txt");
    Write_File(path, line500 + "\r\nkurz\n" + line1000);
    EXPECT_EQ(Vev_Show_File(path.c_str(), "Liste"), 0);
    std::vector<std::string> log = Platform_Log_Lines();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "table sheet: Liste (3 rows)");
    EXPECT_EQ(log[1], "table sheet:   " + line500);
    EXPECT_EQ(log[2], "table sheet:   kurz");
    EXPECT_EQ(log[3], "table sheet:   " + line1000);
    EXPECT_EQ(Temp_Files(), 0u);
}

TEST_F(Display, TextIsShownAndItsTemporaryFileRemoved)
{
    EXPECT_EQ(Vev_Show_Text("Zeile 1\nZeile 2", "Text"), 0);
    std::vector<std::string> log = Platform_Log_Lines();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "table sheet: Text (2 rows)");
    EXPECT_EQ(log[2], "table sheet:   Zeile 2");
    EXPECT_EQ(Temp_Files(), 0u);
}

TEST_F(Display, FailuresAreShownInAMessageBox)
{
    std::string missing = dir_.File("fehlt.txt");
    EXPECT_EQ(Vev_Show_File(missing.c_str(), "Liste"), -1);
    std::string plain = dir_.File("keine_tabelle.txt");
    Write_File(plain, "nur Text\n");
    EXPECT_EQ(Vev_Show_Table_File(plain.c_str(), "Tabelle"), -1);
    EXPECT_EQ(Vev_Show_Text(nullptr, "Leer"), -1);
    std::vector<std::string> log = Platform_Log_Lines();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "message: Fehler beim Anzeigen der Datei " + missing);
    EXPECT_EQ(log[1], "message: Fehler beim Anzeigen der Tabelle \"Tabelle\"");
    EXPECT_EQ(log[2], "message: Fehler beim Anzeigen des Textes \"Leer\"");
    EXPECT_EQ(Temp_Files(), 0u);
}
