// Tests of what the family export import takes: the file's lines in the
// shape of its record (a doubled or lost line is refused, not read with
// every later value in another field), and the section as the file holds
// it, judged before the older program's normalisation would take a negative
// value's amount or refuse it without naming it. A refused import leaves
// the model as it was, byte for byte, and says why.
#include <sstream>
#include <string>
#include <vector>

#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

bool Blank(const std::string &line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// A member-21 section of the standard part (version 97973): dimensions 1 to
// 6, then the four axis distances and the section mode, no single bars.
std::string Member21_Standard_Export(int type, const std::string &dimensions)
{
    return Export_Text(type, MODEL21_NEWEST_VERSION,
                       " " + dimensions + "\n 3 6 4 7 1\n 0\n" + Member21_Rest(MODEL21_NEWEST_VERSION, Member21_Fragments()));
}

} // namespace

// Every line of a file of each member, doubled or left out (the readers
// take the numbers whatever the lines, so the later values would stand in
// other fields): refused, the model as it was, and the refusal says where
// (the line whose values do not fit, the value that the shift brought into
// a field, or where the reader stopped). The files as written are taken.
TEST_F(Family_Import, ADoubledOrLostLineIsRefused)
{
    const struct {
        const char *what;
        std::string text;
    } files[] = {
        {"member 15", Member15_Export(0)},
        {"member 21 rectangle", Member21_Standard_Export(0, "50 0 0 30 0 0")},
        {"member 21 polygon", Member21_Polygon_Export({Unit_Square(), {}, {{{0.3, 0.25}}}, {}, {}})},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.what);
        ASSERT_EQ(Import(f.text), 0) << Family_Import_Refusal();
        const std::vector<std::string> lines = Lines(f.text);
        int refused = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (Blank(lines[i]))
                continue;
            for (const bool doubled : {true, false}) {
                SCOPED_TRACE(testing::Message() << (doubled ? "doubled" : "lost") << " line " << i + 1 << ": "
                                                << lines[i]);
                std::vector<std::string> changed = lines;
                if (doubled)
                    changed.insert(changed.begin() + static_cast<long>(i), lines[i]);
                else
                    changed.erase(changed.begin() + static_cast<long>(i));
                const Model_Snapshot before(*model);
                EXPECT_EQ(Import(Joined(changed)), 1);
                EXPECT_TRUE(Model_Snapshot(*model) == before);
                EXPECT_STRNE(Family_Import_Refusal(), "");
                ++refused;
            }
        }
        EXPECT_GT(refused, 40);
        Expect_Settings_Put_Back();
    }
    // The words of some: the creep line of the material block (line 6)
    // doubled, which the block's reader takes over the free concrete's line
    // and passes by at its annex name; the type and version lost; the
    // second line of the bending row (line 18) doubled, which the reader
    // takes on until a value it cannot read.
    const std::string text = Member15_Export(0);
    const std::string creep = " 0 0 0 1 0 50 28 1 0 0 0\n", row = " 1 20 0\n";
    ASSERT_NE(text.find(creep), std::string::npos);
    EXPECT_EQ(Import(text.substr(0, text.find(creep)) + creep + text.substr(text.find(creep))), 1);
    EXPECT_STREQ(Family_Import_Refusal(),
                 "Zeile 7: 11 Werte, an dieser Stelle stehen im Datensatz 7 (eine Zeile doppelt, fehlend oder "
                 "verschoben)");
    EXPECT_EQ(Import(text.substr(text.find('\n') + 1)), 1);
    EXPECT_STREQ(Family_Import_Refusal(), "Formatversion 50: keine Datei der älteren Programme (97682 bis 97900, ab "
                                          "97973)");
    EXPECT_EQ(Import(text.substr(0, text.find(row)) + row + text.substr(text.find(row))), 1);
    EXPECT_STREQ(Family_Import_Refusal(), "Lesen abgebrochen in Zeile 24");
}

// A file of an older version (97682, whose writer's lines are not known)
// with a line of values behind its record's end is refused at that line.
TEST_F(Family_Import, ValuesBehindTheRecordOfAnOlderFileAreRefused)
{
    const std::string text = Member15_Export(0, Member15_Fragments(), 97682);
    ASSERT_EQ(Import(text), 0) << Family_Import_Refusal();
    const Model_Snapshot before(*model);
    EXPECT_EQ(Import(text + " 0 0 0\n"), 1);
    EXPECT_TRUE(Model_Snapshot(*model) == before);
    const std::string line = std::to_string(Lines(text).size() + 1);
    EXPECT_EQ(std::string(Family_Import_Refusal()),
              "Zeile " + line + ": 3 Werte nach dem Ende des Datensatzes (eine Zeile doppelt oder verschoben)");
}

// The section as the file holds it, judged by the ranges of the read of an
// input file: a width of -30 cm is refused, not taken as 30 (the older
// reader takes the amount); a width or height of 0, flanges that reach or
// pass the height (an I-section h 60 with flanges 40 and 30; an upstand
// beam whose web, of height dimension 2, is -10 or 0 high, so that its
// flange h_bottom = h - dimension 2 is 70 or 60 of a height 60; a T-beam
// whose flange is its height) are named with the field and the value, the
// limit by hand: flange <= h - (other flange) - 0.1 cm. The older reader's
// box without field or value ("Fehler: Querschnittsabmessungen") is not
// shown. The model stays as it was.
TEST_F(Family_Import, TheSectionIsJudgedAsTheFileHoldsIt)
{
    const auto member15 = [](int type, const char *section) {
        std::vector<Member15_Fragment> fragments = Member15_Fragments();
        Set_Item(&fragments, 2, section);
        return Member15_Export(type, fragments);
    };
    const struct {
        const char *what;
        std::string text;
        const char *refusal;
    } cases[] = {
        {"rectangle b -30", member15(0, "0\n 50 0 0 -30 0 0\n 5 5"),
         "Querschnitt: Breite b = -30 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"rectangle b 0", member15(0, "0\n 50 0 0 0 0 0\n 5 5"),
         "Querschnitt: Breite b = 0 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"rectangle h 0", member15(0, "0\n 0 0 0 30 0 0\n 5 5"),
         "Querschnitt: Höhe h = 0 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"rectangle axis distance -4", member15(0, "0\n 50 0 0 30 0 0\n -4 5"),
         "d_top: -4 cm liegt nicht zwischen 0 und 100000 cm"},
        {"I h 60, flanges 40 and 30", member15(2, "0\n 60 40 30 30 100 100\n 4 6"),
         "Querschnitt: Plattendicke (oben) = 40 cm liegt nicht zwischen 0.1 und 29.9 cm"},
        {"upstand beam of a web -10 high", member15(1, "0\n 60 -10 0 100 30 0\n 4 6"),
         "Querschnitt: Plattendicke (unten) = 70 cm liegt nicht zwischen 0.1 und 59.9 cm"},
        {"upstand beam of a web 0 high", member15(1, "0\n 60 0 0 100 30 0\n 4 6"),
         "Querschnitt: Plattendicke (unten) = 60 cm liegt nicht zwischen 0.1 und 59.9 cm"},
        {"T-beam whose flange is its height", member15(1, "0\n 60 60 0 30 100 0\n 4 6"),
         "Querschnitt: Plattendicke (oben) = 60 cm liegt nicht zwischen 0.1 und 59.9 cm"},
        {"member 21 rectangle b -30", Member21_Standard_Export(0, "50 0 0 -30 0 0"),
         "Querschnitt: Breite b = -30 cm liegt nicht zwischen 0.1 und 100000 cm"},
        {"member 21 I h 60, flanges 40 and 30", Member21_Standard_Export(2, "60 40 30 30 100 100"),
         "Querschnitt: Plattendicke (oben) = 40 cm liegt nicht zwischen 0.1 und 29.9 cm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const Model_Snapshot before(*model);
        Platform_Log_Clear();
        EXPECT_EQ(Import(c.text), 1);
        EXPECT_STREQ(Family_Import_Refusal(), c.refusal);
        EXPECT_TRUE(Message_Boxes().empty()) << Message_Boxes().front();
        EXPECT_TRUE(Model_Snapshot(*model) == before);
        Expect_Settings_Put_Back();
    }
    // The field in the words a label gives it (the window gives the page's).
    FILE *f = Text_Stream(cases[0].text);
    EXPECT_EQ(Model_Import_Family_Export(f, model, [](const char *row) -> const char * {
                  return std::string(row) == "b" ? "Breite b, Seite 1" : nullptr;
              }),
              1);
    std::fclose(f);
    EXPECT_STREQ(Family_Import_Refusal(), "Breite b, Seite 1: -30 cm liegt nicht zwischen 0.1 und 100000 cm");
}
