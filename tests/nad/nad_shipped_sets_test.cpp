// nad_shipped_sets_test.cpp - the shipped annex sets with every part, and a
// whole annex file with its EN 1991 tables written from the German set and
// read back.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The EN 1990 blocks agree value by value (two decimals in the file).
void Expect_Same_Ec0(const Nad_Ec0_Params &a, const Nad_Ec0_Params &b)
{
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; n++)
        EXPECT_NEAR(*Nad_Ec0_Value(&a, n), *Nad_Ec0_Value(&b, n), 0.005) << "value " << n;
}

void Expect_Same_Ec6(const Nad_Ec6_Params &a, const Nad_Ec6_Params &b)
{
    EXPECT_EQ(a.base_number, b.base_number);
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(a.gamma_m[i], b.gamma_m[i], 1e-6) << i;
}

void Expect_Same_Ec9(const Nad_Ec9_Params &a, const Nad_Ec9_Params &b)
{
    EXPECT_EQ(a.base_number, b.base_number);
    const double Nad_Ec9_Params::*fields[] = {
        &Nad_Ec9_Params::gamma_m1_section, &Nad_Ec9_Params::gamma_m1_stability, &Nad_Ec9_Params::gamma_m2,
        &Nad_Ec9_Params::gamma_mp,         &Nad_Ec9_Params::gamma_mw,           &Nad_Ec9_Params::gamma_ms_ser,
        &Nad_Ec9_Params::gamma_ms_ult,     &Nad_Ec9_Params::gamma_ma,           &Nad_Ec9_Params::gamma_mp_ser,
        &Nad_Ec9_Params::c_6_2_1};
    for (auto field : fields)
        EXPECT_NEAR(a.*field, b.*field, 1e-6);
}

} // namespace

// "EC-Standardparameter" holds the recommended values of every part.
TEST_F(Nad_Env, ShippedStandardSetHoldsEveryRecommendedPart)
{
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    Fresh_Nad_Set recommended;
    Expect_Same_Ec0(*Nad_Ec0(), recommended.ec0);
    EXPECT_EQ(Nad_Ec0()->layout_version, 5);
    EXPECT_EQ(Nad_Ec3_Compare(Nad_Ec3(), &recommended.ec3), 0);
    EXPECT_EQ(Nad_Ec5_Compare(Nad_Ec5(), &recommended.ec5), 0);
    Expect_Same_Ec6(*Nad_Ec6(), recommended.ec6);
    Expect_Same_Ec9(*Nad_Ec9(), recommended.ec9);
}

// "Deutschland": base number 1 in every part; EN 1993 with the German values
// (DIN EN 1993-1-1/NA: gamma_M1 1.1, accidental gamma_M2 1.15, the factor f
// applied, bow imperfections L/600, L/550, L/350, L/250, L/150 for elastic
// and plastic analysis); EN 1996 gamma_M 1.5, 1.3, 1.2, 1.0 (DIN EN
// 1996-1-1/NA); EN 1999 the recommended factors; EN 1990 recommended.
TEST_F(Nad_Env, ShippedGermanSetHoldsTheNationalValues)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    const Nad_Ec3_Params *ec3 = Nad_Ec3();
    EXPECT_EQ(ec3->base_number, 1);
    const double gamma[] = {1.0, 1.1, 1.25}, accidental[] = {1.0, 1.0, 1.15};
    const double e0[] = {600, 550, 350, 250, 150};
    for (int i = 0; i < 3; i++) {
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m[i], gamma[i]) << i;
        EXPECT_DOUBLE_EQ(ec3->ec3_1.gamma_m_accidental[i], accidental[i]) << i;
    }
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(ec3->ec3_1.e0_elastic[i], e0[i]) << i;
        EXPECT_DOUBLE_EQ(ec3->ec3_1.e0_plastic[i], e0[i]) << i;
    }
    EXPECT_EQ(ec3->ec3_1.f_modification_applied, 1);
    Nad_Ec3_8_Block recommended_8;
    Nad_Ec3_8_Defaults(&recommended_8);
    EXPECT_EQ(Nad_Ec3_8_Compare(&ec3->ec3_8, &recommended_8), 0);

    EXPECT_EQ(Nad_Ec5()->base_number, 1);
    Nad_Ec6_Params ec6;
    Expect_Same_Ec6(*Nad_Ec6(), *Nad_Ec6_Defaults_National(&ec6));
    Nad_Ec9_Params ec9;
    Expect_Same_Ec9(*Nad_Ec9(), *Nad_Ec9_Defaults_National(&ec9));
    Nad_Ec0_Params ec0;
    Nad_Ec0_Defaults(&ec0);
    Expect_Same_Ec0(*Nad_Ec0(), ec0);
}

// The German set written as a whole annex file with its EN 1991 entry, read
// back into fresh blocks: every part equal, and written again the same
// bytes.
TEST_F(Nad_Env, WholeGermanSetWrittenAndReadBack)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    ASSERT_EQ(Nad_File_Write_User(1, &ACTIVE_NAD), 0); // as user set 1
    ASSERT_EQ(Nad_Ec1_Write_User(0, "Deutschland", &ACTIVE_NAD.ec1), 0);

    struct Zeroed : Fresh_Nad_Set {
        Zeroed()
        {
            // Nothing of the recommended values may pass for a value read.
            ec0 = Nad_Ec0_Params{};
            ec3 = Nad_Ec3_Params{};
            ec5 = Nad_Ec5_Params{};
            ec6 = Nad_Ec6_Params{};
            ec9 = Nad_Ec9_Params{};
        }
    } read;
    ASSERT_EQ(Nad_Ec1_Read_Definitions(&read.ec1), 3);
    ASSERT_EQ(Nad_File_Load(1, nullptr, &read), 1);

    EXPECT_STREQ(read.name, "Deutschland");
    Expect_Same_Ec0(read.ec0, ACTIVE_NAD.ec0);
    EXPECT_EQ(Nad_Ec1_Compare(&read.ec1, &ACTIVE_NAD.ec1), 0);
    EXPECT_EQ(Nad_Ec2_Compare(&read.ec2, &ACTIVE_NAD.ec2), 0);
    EXPECT_EQ(Nad_Ec3_Compare(&read.ec3, &ACTIVE_NAD.ec3), 0);
    EXPECT_EQ(Nad_Ec5_Compare(&read.ec5, &ACTIVE_NAD.ec5), 0);
    Expect_Same_Ec6(read.ec6, ACTIVE_NAD.ec6);
    Expect_Same_Ec9(read.ec9, ACTIVE_NAD.ec9);

    const std::string first = Written_Text([&](FILE *out) { Nad_File_Write(out, &ACTIVE_NAD); });
    EXPECT_EQ(Written_Text([&](FILE *out) { Nad_File_Write(out, &read); }), first);
    for (const char *section : {"#EC0\n", "#EC2\n", "#EC3\n", "#EC5\n", "#EC6\n", "#EC9\n"})
        EXPECT_NE(first.find(section), std::string::npos) << section;
}

namespace {

// A shipped annex file as it lies in the data folder.
std::string Shipped_File_Text(const std::string &leaf)
{
    FILE *f = std::fopen((std::string(K7_TEST_SOURCE_DIR "/../../data") + "/NAD/" + leaf).c_str(), "rb");
    EXPECT_NE(f, nullptr);
    if (!f)
        return "";
    std::string text = Stream_Text_Of(f);
    std::fclose(f);
    return text;
}

std::string German_File_Text()
{
    return Shipped_File_Text("Deutschland.NAD");
}

// Reads an annex file's text into a fresh set and writes it again; the
// first fault into fault.
std::string Read_Back(const std::string &text, Nad_File_Fault *fault)
{
    FILE *f = Text_Stream(text);
    Fresh_Nad_Set set;
    Nad_File_Read(f, &set, fault);
    std::fclose(f);
    return Written_Text([&](FILE *out) { Nad_File_Write(out, &set); });
}

} // namespace

// An editor that turned every blank of the German file into a tab (label
// lines such as " EC3-1 Parameter" included): the file reads whole, to the
// same values in every part.
TEST_F(Nad_Env, GermanFileWithTabsForBlanksReadsTheSameSet)
{
    const std::string text = German_File_Text();
    ASSERT_NE(text.find(" EC3-1 Parameter\n"), std::string::npos);
    std::string tabbed = text;
    std::replace(tabbed.begin(), tabbed.end(), ' ', '\t');
    Nad_File_Fault fault, tabbed_fault;
    const std::string values = Read_Back(text, &fault);
    EXPECT_EQ(fault.state, NAD_FILE_READ);
    EXPECT_EQ(Read_Back(tabbed, &tabbed_fault), values);
    EXPECT_EQ(tabbed_fault.state, NAD_FILE_READ) << tabbed_fault.part << " line " << tabbed_fault.line;
}

// Every value of the German file's "#EC2" part made "x" in turn: the fault
// names the part and the line that holds the value (the word read in the
// place of line 4's fourth value included, which is converted only after
// the layout version four lines further on).
TEST_F(Nad_Env, BadValueOfTheGermanEc2PartIsNamedAtItsLine)
{
    const std::string text = German_File_Text();
    std::vector<size_t> starts = {0}; // where each line begins
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            starts.push_back(i + 1);
    const size_t key = text.find("\n#EC2\n");
    ASSERT_NE(key, std::string::npos);
    const int key_line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(key) + 1, '\n')) + 1;
    int values = 0;
    for (int line = key_line + 1; line < static_cast<int>(starts.size()); ++line) {
        const size_t begin = starts[line - 1];
        const size_t end = text.find('\n', begin);
        if (text[begin] == '#' || end == begin)
            break; // the next part's key or the empty lines before it
        for (size_t at = begin; at < end; ++at) {
            if (text[at] == ' ')
                continue;
            const size_t stop = std::min(text.find(' ', at), end);
            std::string spoilt = text;
            spoilt.replace(at, stop - at, "x");
            Nad_File_Fault fault;
            Read_Back(spoilt, &fault);
            EXPECT_EQ(fault.state, NAD_FILE_BAD_PART) << "line " << line;
            EXPECT_STREQ(fault.part, "#EC2") << "line " << line;
            EXPECT_EQ(fault.line, line) << "value at column " << at - begin + 1;
            ++values;
            at = stop;
        }
    }
    EXPECT_EQ(values, 159); // the 30 lines of layout 20, each value once
}

// The words of a line (numbers and label words, as a part's reader takes
// them).
int Words_Of(const std::string &line)
{
    int words = 0;
    bool in_word = false;
    for (char c : line) {
        const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        words += !blank && !in_word;
        in_word = !blank;
    }
    return words;
}

// The file without line n + 1 (lines[n], a line of a part that holds text)
// is refused at the part, naming the line where the part's values were
// looked for: the lost line itself wherever its number of words differs
// from the next line's of the part (or it was the part's last), else a line
// after it (where the shift first shows), never one before it.
void Expect_Lost_Line_Named(const std::vector<std::string> &lines, size_t n, const Nad_File_Fault &fault)
{
    size_t key = n;
    while (key > 0 && lines[key].rfind("#", 0) != 0)
        --key;
    if (lines[key].rfind("#EC", 0) != 0 || key == n || Words_Of(lines[n]) == 0)
        return; // not a line of a part's values
    size_t next = n + 1;
    while (next < lines.size() && Words_Of(lines[next]) == 0)
        ++next;
    const bool part_ends = next == lines.size() || lines[next].rfind("#", 0) == 0;
    EXPECT_EQ(std::string(fault.part), lines[key].substr(0, 4));
    if (part_ends || Words_Of(lines[next]) != Words_Of(lines[n]))
        EXPECT_EQ(fault.line, static_cast<int>(n + 1)) << "the lost line";
    else
        EXPECT_GT(fault.line, static_cast<int>(n + 1)) << "a line after the lost one";
}

// Each shipped file cut after each of its lines, and without each of its
// lines: a variant that lost only empty lines reads whole, to the shipped
// values; one that lost a line holding text is refused, naming a line of
// the file and, for a fault in the parts, the part. None reads with other
// values. The whole file, and the file in UTF-8 refused at its header.
TEST_F(Nad_Env, ShippedFilesCutOrWithoutALineReadWholeOrAreRefused)
{
    const int part_states[] = {NAD_FILE_BAD_PART, NAD_FILE_NO_PART, NAD_FILE_PART_TWICE, NAD_FILE_PART_SHORT};
    for (const char *leaf : {"Standard.NAD", "Deutschland.NAD"}) {
        SCOPED_TRACE(leaf);
        const std::string text = Shipped_File_Text(leaf);
        Nad_File_Fault fault;
        const std::string values = Read_Back(text, &fault);
        ASSERT_EQ(fault.state, NAD_FILE_READ) << fault.part << " line " << fault.line;

        std::vector<std::string> lines; // each with its line end
        for (size_t at = 0; at < text.size();) {
            const size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
            lines.push_back(text.substr(at, end - at));
            at = end;
        }
        auto holds_text = [](const std::string &line) { return line.find_first_not_of(" \t\r\n") != std::string::npos; };
        for (size_t n = 0; n < lines.size(); ++n) {
            std::string cut, without;
            bool cut_lost_text = false;
            for (size_t i = 0; i < lines.size(); ++i) {
                if (i <= n)
                    cut += lines[i];
                else
                    cut_lost_text = cut_lost_text || holds_text(lines[i]);
                if (i != n)
                    without += lines[i];
            }
            const struct {
                const char *what;
                const std::string &text;
                bool lost_text;
            } variants[] = {{"cut after line", cut, cut_lost_text}, {"without line", without, holds_text(lines[n])}};
            for (const auto &v : variants) {
                SCOPED_TRACE(std::string(v.what) + " " + std::to_string(n + 1));
                Nad_File_Fault variant_fault;
                const std::string read = Read_Back(v.text, &variant_fault);
                if (!v.lost_text) {
                    EXPECT_EQ(variant_fault.state, NAD_FILE_READ) << variant_fault.part << " " << variant_fault.line;
                    EXPECT_EQ(read, values);
                    continue;
                }
                EXPECT_NE(variant_fault.state, NAD_FILE_READ);
                EXPECT_NE(variant_fault.state, NAD_FILE_MISSING);
                EXPECT_GE(variant_fault.line, 1);
                EXPECT_LE(variant_fault.line, static_cast<int>(std::count(v.text.begin(), v.text.end(), '\n')) + 1);
                if (std::count(std::begin(part_states), std::end(part_states), variant_fault.state)) {
                    EXPECT_EQ(std::string(variant_fault.part).rfind("#EC", 0), 0u) << variant_fault.state;
                }
                if (v.text == without)
                    Expect_Lost_Line_Named(lines, n, variant_fault);
            }
        }

        std::string utf8 = text;
        utf8.replace(utf8.find('\xAE'), 1, "\xC2\xAB");
        utf8.replace(utf8.find('\xAF'), 1, "\xC2\xBB");
        Read_Back(utf8, &fault);
        EXPECT_EQ(fault.state, NAD_FILE_NOT_CP850);
        EXPECT_EQ(fault.line, 3);
    }
}
