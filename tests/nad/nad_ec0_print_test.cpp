// nad_ec0_print_test.cpp - the EN 1990 load-factor tables of the active
// annex in the output list (lines written by hand from the tables' formats
// with the values of EN 1990 Annex A1 and A2), rule visibility of the two
// blocks, and the compare and copy of the block.
#include "tests/support/nad_sheet_env.h"

#include "nad/nad_ec0_print.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Print(int *result = nullptr)
{
    return Captured_Print(Nad_Ec0_Print, result);
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return lines;
}

// The lines following the first line that equals `heading`, as many as
// `expected` holds, compared one by one.
void Expect_Block(const std::vector<std::string> &lines, const std::string &heading,
                  const std::vector<std::string> &expected)
{
    size_t at = 0;
    while (at < lines.size() && lines[at] != heading)
        ++at;
    ASSERT_LT(at, lines.size()) << heading;
    for (size_t k = 0; k < expected.size(); ++k) {
        ASSERT_LT(at + 1 + k, lines.size());
        EXPECT_EQ(lines[at + 1 + k], expected[k]) << heading << " line " << k;
    }
}

int Count(const std::string &text, const std::string &piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        n++;
    return n;
}

} // namespace

class Nad_Ec0_Print_Test : public Nad_Registry_Env {};

// The recommended set for a program without registry entry: every table.
// Values: EN 1990 Table A1.2(B) (1.35/1.00 permanent, 1.50/0.00 variable),
// A1.1 (psi of the categories), A2.4(B) (bridges), A2.3 (railway: psi1 of
// LM 71, SW/0 and the earth pressure is the factor a, nosing 1.00/0.80/0.00;
// a = 0.80, 0.70, 0.60
// for 1, 2, 3 and more loaded tracks). Padding by the formats: names to 33
// (buildings), 30 (categories), 37 (bridges) and 34 (railway) characters.
TEST_F(Nad_Ec0_Print_Test, RecommendedSetEveryTable)
{
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    int result = -1;
    const std::string text = Print(&result);
    EXPECT_EQ(result, 0);
    const std::vector<std::string> lines = Lines(text);
    Keep_List("nad_ec0_print", text); // for k7-vevrender and a person

    const std::string head_33 = " Einwirkungsart                     └╬\\Fsup╬r └╬\\Finf╬r";
    Expect_Block(lines, "  der ständigen und vorübergehenden Bemessungssituation",
                 {"1 0 -1 -1 2", " 34 40", head_33,
                  " ständige Lasten                    1.35  1.00",
                  " veränderliche Lasten               1.50  0.00"});
    // Seismic: actions 0-4 and "Erdbeben" (1.00/1.00), then the end.
    Expect_Block(lines, "  der Erdbebenbemessungssituation",
                 {"1 0 -1 -1 2", " 34 40", head_33,
                  " ständige Lasten                    1.00  1.00",
                  " veränderliche Lasten               1.00  0.00",
                  " Flüssigkeitsdruck/Maschinenlasten  1.00  0.00",
                  " Zwang                              1.00  0.00",
                  " Vorspannung                        1.00  1.00",
                  " Erdbeben                           1.00  1.00", "#END_OF_TEXT"});
    Expect_Block(lines, "1 0 -1 -1 4",
                 {" 30 41 47 53",
                  " Einwirkung                     Kategorie   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r ",
                  " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30"});
    EXPECT_NE(text.find("\n Lagerräume                         E      1.00  0.90  0.80  0.80\n"), std::string::npos);
    EXPECT_NE(text.find("\n Wind                                      0.60  0.20  0.00  0.00\n"), std::string::npos);
    EXPECT_EQ(Count(text, " ╬HTeilsicherheitsfaktoren für Einwirkungen\n"), 8);
    EXPECT_EQ(Count(text, "Nationale Anhänge zu den Eurocodes"), 0); // show-all set

    // Bridges: road traffic 1.35 persistent; the railway a rows; the a lines.
    EXPECT_NE(text.find("\n Straßenverkehr                         1.35  0.00\n"), std::string::npos);
    Expect_Block(lines, " ╬HKombinationsbeiwerte Eisenbahnbrücken",
                 {"1 0 -1 -1 3", " 35 41 47",
                  " Einwirkung                           ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r ",
                  " LM 71                               0.80   a    0.00",
                  " SW/0                                0.80   a    0.00"});
    EXPECT_NE(text.find("\n Horizontaler Erddruck infolge       0.80   a    0.00\n"
                        " Überschreitung der Verkehrslasten \n"),
              std::string::npos);
    EXPECT_NE(text.find("\n Seitenstoß                          1.00  0.80  0.00\n"), std::string::npos);
    EXPECT_EQ(Count(text, "Seitensto\x84"), 0);
    Expect_Block(lines, "#SHOWTABLE",
                 {"1 1 0", " Lastfaktoren (Hochbau) des nationalen Anhangs", " EC-Standardparameter"});
    EXPECT_NE(text.find(" ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"
                        "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
                        "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n"),
              std::string::npos);
    EXPECT_EQ(text.rfind("#VEV_RESETMAXMARGIN"), text.size() - std::string("#VEV_RESETMAXMARGIN\n").size());
}

// Registered programs: a flag string "01" for EN 1990 hides the building
// tables; "1" (position 1 beyond the string) hides the bridges, and the print
// answers 0 either way. Without a show-all set the bridges carry the title
// block of the national annexes.
TEST_F(Nad_Ec0_Print_Test, RegisteredProgramsShowTheirBlocks)
{
    Registry_File("Bruecke", "APP0114.DEF", "#NADS -1\n01 0 1 0 0 0 0 0 0 0\n");
    Registry_File("Halle", "APP0050.DEF", "#NADS -1\n1 0 1 0 0 0 0 0 0 0\n");

    Run_As(114);
    int result = -1;
    std::string text = Print(&result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Count(text, "Lastfaktoren (Hochbau)"), 0);
    EXPECT_EQ(Count(text, "Lastfaktoren (Brückenbau)"), 1);
    EXPECT_EQ(Count(text, "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n"), 1);

    Run_As(50);
    text = Print(&result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Count(text, "Lastfaktoren (Hochbau)"), 1);
    EXPECT_EQ(Count(text, "Brückenbau"), 0);
}

// Compare counts a difference above 0.0001 in any of the 383 values, never
// the leading layout version; copy takes the values only; null records are
// answered, not read.
TEST_F(Nad_Ec0_Print_Test, CompareAndCopy)
{
    Nad_Ec0_Params a, b;
    Nad_Ec0_Defaults(&a);
    EXPECT_EQ(Nad_Ec0_Compare(&a, &a), 0);
    b = a;
    b.layout_version = 7;
    EXPECT_EQ(Nad_Ec0_Compare(&a, &b), 0);
    struct Case {
        int n;
        double change;
        int differs;
    } cases[] = {{383, 0.001, 1}, {383, 0.00005, 0}, {1, 0.001, 1}, {224, -0.01, 1}, {225, 0.0002, 1}};
    for (const Case &c : cases) {
        b = a;
        *Nad_Ec0_Value(&b, c.n) += c.change;
        EXPECT_EQ(Nad_Ec0_Compare(&a, &b), c.differs) << c.n << " " << c.change;
    }
    EXPECT_EQ(Nad_Ec0_Compare(&a, nullptr), 1);
    EXPECT_EQ(Nad_Ec0_Compare(nullptr, &a), 1);
    EXPECT_EQ(Nad_Ec0_Compare(nullptr, nullptr), 0);

    Nad_Ec0_Params dst{};
    dst.layout_version = 9;
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n)
        *Nad_Ec0_Value(&b, n) = n * 0.5;
    Nad_Ec0_Copy(&dst, &b);
    EXPECT_EQ(dst.layout_version, 9);
    EXPECT_EQ(*Nad_Ec0_Value(&dst, 1), 0.5);
    EXPECT_EQ(*Nad_Ec0_Value(&dst, 383), 191.5);
    EXPECT_EQ(Nad_Ec0_Compare(&dst, &b), 0);
    Nad_Ec0_Copy(&dst, nullptr);
    Nad_Ec0_Copy(nullptr, &b);
    EXPECT_EQ(*Nad_Ec0_Value(&dst, 383), 191.5);
}
