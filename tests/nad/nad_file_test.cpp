// nad_file_test.cpp - the annex file: write and read back, missing and
// unknown sections, newer versions, damaged sections, long names, the
// section search and the safe file names.
#include "tests/support/nad_test_env.h"

#include "nad/nad_file.h"
#include "nad/nad_list.h"
#include "tests/support/stream_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Read_All(FILE *f)
{
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += (char)c;
    return text;
}

// The EN 1992 section of the shipped "Standard" file as text.
std::string Ec2_Section()
{
    Fresh_Nad_Set set;
    FILE *f = std::tmpfile();
    Nad_Ec2_Write(f, &set.ec2);
    std::string text = Read_All(f);
    std::fclose(f);
    return text;
}

} // namespace

TEST_F(Nad_Env, WrittenAndReadBackIdentical)
{
    Fresh_Nad_Set set;
    set.flag_index = 7;
    set.base_number = 2;
    Nad_Set_Name(&set, "Bayern Süd");
    set.ec2.alpha_cc = 0.85;
    set.ec2.k_span[4] = 0.35;
    set.ec2.gamma_m_fi = 1.0;
    set.ec2.k_hsc_section = 1.0; // base 2: the read check makes these 1.0
    set.ec2.k_m_hsc = 1.0;
    set.ec2.base_number = 2;

    FILE *f = std::tmpfile();
    Nad_File_Write(f, &set);
    std::string text = Read_All(f);
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 7 \xAE" "Bayern S\x81" "d\xAF 2\n\n\n#EC0\n", 0), 0u);

    Fresh_Nad_Set read;
    ASSERT_EQ(Nad_File_Read(f, &read), 1);
    std::fclose(f);
    EXPECT_EQ(read.flag_index, 7);
    EXPECT_EQ(read.base_number, 2);
    EXPECT_STREQ(read.name, "Bayern Süd");
    EXPECT_EQ(Nad_Ec2_Compare(&read.ec2, &set.ec2), 0);
    EXPECT_EQ(read.ec2.layout_version, 20);

    // Through a user file: the same set, marked as the user's (the list
    // makes the folder NADS).
    Nad_Build_List();
    ASSERT_EQ(Nad_File_Write_User(3, &set), 0);
    Fresh_Nad_Set loaded;
    ASSERT_EQ(Nad_File_Load(3, nullptr, &loaded), 1);
    EXPECT_EQ(loaded.user_defined, 1);
    EXPECT_STREQ(loaded.name, "Bayern Süd");
    EXPECT_EQ(Nad_Ec2_Compare(&loaded.ec2, &set.ec2), 0);
    EXPECT_EQ(loaded.ec3.base_number, 2); // base spread into the parts

    // A null set removes the user file.
    EXPECT_EQ(Nad_File_Write_User(3, nullptr), 0);
    EXPECT_EQ(Nad_File_Load(3, nullptr, &loaded), 0);
}

namespace {

// Line (1 = first) on which needle begins in text.
int Line_Of(const std::string &text, const std::string &needle)
{
    const size_t at = text.find(needle);
    EXPECT_NE(at, std::string::npos) << needle;
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
}

// Number of the file's last line.
int Last_Line(const std::string &text)
{
    const int breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text.empty() || text.back() == '\n' ? breaks : breaks + 1;
}

// text without its line number n (1 = first).
std::string Without_Line(const std::string &text, int n)
{
    size_t begin = 0;
    for (int i = 1; i < n; ++i)
        begin = text.find('\n', begin) + 1;
    const size_t end = text.find('\n', begin);
    return text.substr(0, begin) + (end == std::string::npos ? "" : text.substr(end + 1));
}

std::string Replaced(std::string text, const std::string &what, const std::string &by)
{
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos)
        text.replace(at, what.size(), by);
    return text;
}

// The set of "Satz" as the program writes it (lines 1 to 3: tag, empty
// line, header; "#EC0" in line 6).
const std::string &Satz()
{
    static const std::string text = Whole_Annex_Text(5, "Satz", 0);
    return text;
}

// The file's parts by key, each from its key line to the next one.
std::vector<std::string> Parts_Of(const std::string &text)
{
    std::vector<std::string> parts;
    for (size_t at = text.find("#EC"); at != std::string::npos;) {
        const size_t next = text.find("\n#EC", at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
        at = next == std::string::npos ? next : next + 1;
    }
    return parts;
}

} // namespace

// The parts stand in any order, a section that is no part ("#EC7") and its
// lines are passed over, a newer file version and CR LF line ends read all
// the same: the same set as from the file as written.
TEST_F(Nad_Env, PartsInAnyOrderAndForeignSectionsReadTheSameSet)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    const std::string written = Written_Text([](FILE *out) { Nad_File_Write(out, &ACTIVE_NAD); });
    const std::vector<std::string> parts = Parts_Of(written);
    ASSERT_EQ(parts.size(), 6u);
    const std::string head = Replaced(written.substr(0, written.find("#EC0")), "Version 1", "Version 4");
    const std::string foreign = "#EC7\n 1 2 3\nirgendwas\n" + std::string(3000, 'x') + "\n\n";
    std::string shuffled = head + parts[5] + parts[1] + foreign + parts[0] + parts[4] + parts[3] + parts[2];
    std::string crlf;
    for (char c : shuffled)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string &text : {shuffled, crlf}) {
        FILE *f = Text_Stream(text);
        Fresh_Nad_Set set;
        Nad_File_Fault fault;
        ASSERT_EQ(Nad_File_Read(f, &set, &fault), 1);
        std::fclose(f);
        EXPECT_EQ(fault.state, NAD_FILE_READ) << fault.part << " line " << fault.line;
        EXPECT_EQ(Written_Text([&](FILE *out) { Nad_File_Write(out, &set); }), written);
    }

    // No file tag: nothing of the set changes.
    FILE *f = Text_Stream(Replaced(written, "NAD/Version", "NAD/Versoin"));
    Fresh_Nad_Set untagged;
    EXPECT_EQ(Nad_File_Read(f, &untagged), 0);
    std::fclose(f);
    EXPECT_EQ(untagged.flag_index, 19);
    EXPECT_STREQ(untagged.name, "EC-Standard");
}

// The first fault of a file that does not read whole is named with its
// part and the line: the tag, the code page, the header, a part that is
// missing, twice, short of values, with a value that does not convert or
// with more than its values.
TEST_F(Nad_Env, FaultNamesTheFirstItemThatDoesNotReadAndItsLine)
{
    using Make = std::string (*)();
    const struct {
        const char *what;
        Make make;
        int state;
        const char *part;
        Make line_in; // the text in which `needle` is looked up (null: the case's text)
        const char *needle; // begins the named line; null: the file's last line
        int line_shift; // added to the needle's line
    } cases[] = {
        {"whole", [] { return Satz(); }, NAD_FILE_READ, "", nullptr, nullptr, 0},
        {"no tag", [] { return Replaced(Satz(), "NAD/Version", "NAD-Datei"); }, NAD_FILE_NO_TAG, "", nullptr,
         "NAD-Datei", 0},
        {"byte-order mark of UTF-8", [] { return "\xEF\xBB\xBF" + Satz(); }, NAD_FILE_NOT_CP850, "", nullptr,
         "\xEF\xBB\xBF", 0},
        {"name in UTF-8 guillemets",
         [] { return Replaced(Replaced(Satz(), "\xAE", "\xC2\xAB"), "\xAF", "\xC2\xBB"); }, NAD_FILE_NOT_CP850, "",
         nullptr, " 5 ", 0},
        {"header name without its closing byte", [] { return Replaced(Satz(), "Satz\xAF", "Satz"); },
         NAD_FILE_BAD_HEADER, "", nullptr, " 5 ", 0},
        {"header without base number", [] { return Replaced(Satz(), "\xAF 0\n", "\xAF\n"); }, NAD_FILE_BAD_HEADER,
         "", nullptr, " 5 ", 0},
        {"header without flag index", [] { return Replaced(Satz(), " 5 \xAE", " \xAE"); }, NAD_FILE_BAD_HEADER, "",
         nullptr, " \xAE", 0},
        {"text behind the header", [] { return Replaced(Satz(), "\xAF 0\n", "\xAF 0 1\n"); }, NAD_FILE_BAD_HEADER,
         "", nullptr, " 5 ", 0},
        {"header line removed", [] { return Without_Line(Satz(), 3); }, NAD_FILE_BAD_HEADER, "", nullptr, "#EC0", 0},
        {"cut after the header", [] { return Satz().substr(0, Satz().find("\n#EC0")); }, NAD_FILE_NO_PART, "#EC0",
         nullptr, nullptr, 0},
        {"cut at the end of #EC0", [] { return Satz().substr(0, Satz().find("\n#EC2")); }, NAD_FILE_NO_PART, "#EC2",
         nullptr, nullptr, 0},
        {"#EC2 key line removed", [] { return Replaced(Satz(), "\n#EC2\n", "\n"); }, NAD_FILE_NO_PART, "#EC2",
         nullptr, nullptr, 0},
        {"#EC2 twice", [] { return Satz() + "\n" + Parts_Of(Satz())[1]; }, NAD_FILE_PART_TWICE, "#EC2",
         [] { return Satz(); }, nullptr, 2},
        {"text before the first part", [] { return Replaced(Satz(), "\xAF 0\n", "\xAF 0\nBemerkung\n"); },
         NAD_FILE_EXTRA_TEXT, "", nullptr, "Bemerkung", 0},
        {"nan in #EC2", [] { return Replaced(Satz(), "#EC2\n 2 2 2 2 2", "#EC2\n 2 2 2 2 nan"); },
         NAD_FILE_BAD_PART, "#EC2", nullptr, "#EC2", 1},
        {"a real where #EC2 holds a whole number", [] { return Replaced(Satz(), "#EC2\n 2 2", "#EC2\n 2.5 2"); },
         NAD_FILE_BAD_PART, "#EC2", nullptr, "#EC2", 1},
        {"#EC2's last line removed", [] { return Without_Line(Satz(), Line_Of(Satz(), "#EC3") - 3); },
         NAD_FILE_PART_SHORT, "#EC2", [] { return Satz(); }, "#EC3", -3},
        {"#EC3 without its label \" EC3-8 Parameter\"", [] { return Replaced(Satz(), " EC3-8 Parameter\n", ""); },
         NAD_FILE_BAD_PART, "#EC3", [] { return Satz(); }, " EC3-8 Parameter", 0},
        {"a value line of #EC6 twice",
         [] {
             // "#EC6", version, base number, the values, two empty lines.
             const std::string part = Parts_Of(Satz())[4];
             const size_t values = part.find('\n', part.find('\n', part.find('\n') + 1) + 1) + 1;
             const std::string line = part.substr(values, part.find('\n', values) + 1 - values);
             return Replaced(Satz(), part, Replaced(part, line, line + line));
         },
         NAD_FILE_EXTRA_TEXT, "#EC6", nullptr, "#EC9", -3},
        {"a value behind #EC9's last", [] { return Satz() + " 1.0\n"; }, NAD_FILE_EXTRA_TEXT, "#EC9", nullptr,
         nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.make();
        FILE *f = Text_Stream(text);
        Fresh_Nad_Set set;
        Nad_File_Fault fault;
        Nad_File_Read(f, &set, &fault);
        std::fclose(f);
        EXPECT_EQ(fault.state, c.state);
        EXPECT_STREQ(fault.part, c.part);
        const std::string where = c.line_in ? c.line_in() : text;
        const int line = c.state == NAD_FILE_READ ? 0 : c.needle ? Line_Of(where, c.needle) : Last_Line(where);
        EXPECT_EQ(fault.line, line + c.line_shift);
    }
    // A load names the file; one that is not there is missing.
    Nad_Build_List();
    const std::string path = Write("NADS/1.NAD", Replaced(Satz(), "#EC2\n 2 2 2 2 2", "#EC2\n 2 2 2 2 nan"));
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    EXPECT_EQ(Nad_File_Load(1, nullptr, &set, &fault), 1);
    EXPECT_EQ(fault.state, NAD_FILE_BAD_PART);
    EXPECT_EQ(path, fault.path);
    EXPECT_EQ(Nad_File_Load(2, nullptr, &set, &fault), 0);
    EXPECT_EQ(fault.state, NAD_FILE_MISSING);
    EXPECT_EQ(dram + "/NADS/2.NAD", fault.path);
}

// Whatever set the program writes (any name its readers can give it, any
// flag and base number, values of any size and sign) reads back whole, to
// the same set. Generated sets, each written, read, written again.
TEST_F(Nad_Env, EverySetTheProgramWritesReadsBackWhole)
{
    unsigned seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    auto value = [&] {
        const double magnitude[] = {0, 1e-7, 0.004, 0.85, 1.35, 17, 600, 1e6, 1e300};
        const double v = magnitude[next() % 9] * (1 + (next() % 1000) / 1000.0);
        return next() % 4 == 0 ? -v : v;
    };
    for (int round = 0; round < 200; ++round) {
        Fresh_Nad_Set set;
        set.flag_index = static_cast<int>(next()) - 100;
        set.base_number = static_cast<int>(next() % 4);
        // A name's bytes: any but the zero byte, the line ends and the
        // closing guillemet (the readers end a name at them).
        char name[NAD_NAME_SIZE] = "";
        const int length = static_cast<int>(next() % NAD_NAME_SIZE);
        for (int i = 0; i < length; ++i) {
            int c;
            do
                c = static_cast<int>(next() % 256);
            while (c == 0 || c == '\n' || c == '\r' || c == 0xAF);
            name[i] = static_cast<char>(c);
        }
        Nad_Set_Name(&set, name);
        for (int n = 1; n <= NAD_EC0_VALUE_COUNT; ++n)
            *Nad_Ec0_Value(&set.ec0, n) = value();
        Nad_Ec2_Params &ec2 = set.ec2;
        for (double *v : {&ec2.alpha_cc, &ec2.gamma_c[0], &ec2.gamma_s[3], &ec2.c_min_dur[11], &ec2.k_span[4],
                          &ec2.theta_0_denominator, &ec2.spare_value_3, &ec2.r_inf_posttensioned})
            *v = value();
        ec2.k2_mode = 1 + static_cast<int>(next() % 2);
        ec2.spare_option = static_cast<int>(next() % 3);
        ec2.base_number = set.base_number;
        ec2.gamma_m_fi = 1.0; // the read check makes these 1.0
        if (set.base_number != 0)
            ec2.k_hsc_section = ec2.k_m_hsc = 1.0;
        for (double &v : set.ec6.gamma_m)
            v = value();
        set.ec9.c_6_2_1 = value();

        const std::string written = Written_Text([&](FILE *out) { Nad_File_Write(out, &set); });
        FILE *f = Text_Stream(written);
        Fresh_Nad_Set read;
        Nad_File_Fault fault;
        EXPECT_EQ(Nad_File_Read(f, &read, &fault), 1) << round;
        std::fclose(f);
        ASSERT_EQ(fault.state, NAD_FILE_READ) << "round " << round << ": " << fault.part << " line " << fault.line;
        EXPECT_STREQ(read.name, set.name) << round;
        EXPECT_EQ(Written_Text([&](FILE *out) { Nad_File_Write(out, &read); }), written) << round;
    }
}

// A header name without its closing byte: the name ends at its line, the
// file is not read, and the set keeps everything it had (before, the name
// ran on over "#EC2" and base_number came from inside the block).
TEST_F(Nad_Env, NameWithoutClosingByteIsAReadError)
{
    std::string text = std::string("NAD/Version 1\n \xAEN\n#EC2\n") + Ec2_Section();
    FILE *f = Text_Stream(text);
    Fresh_Nad_Set set;
    set.flag_index = 4;
    set.ec2.alpha_cc = 0.5;
    EXPECT_EQ(Nad_File_Read(f, &set), 0);
    std::fclose(f);
    EXPECT_EQ(set.flag_index, 4);
    EXPECT_STREQ(set.name, "EC-Standard");
    EXPECT_EQ(set.base_number, 0);
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 0.5);

    // As a user file: not loaded, and the set stays as it was.
    Nad_Build_List();
    Write("NADS/1.NAD", text);
    EXPECT_EQ(Nad_File_Load(1, nullptr, &set), 0);
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 0.5);
}

// A set name of up to 99 characters is cut at 27 in the set's name field;
// the file reads whole.
TEST_F(Nad_Env, LongNameIsCut)
{
    std::string name(99, 'N');
    FILE *f = Text_Stream(Whole_Annex_Text(5, name, 0));
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    ASSERT_EQ(Nad_File_Read(f, &set, &fault), 1);
    std::fclose(f);
    EXPECT_EQ(fault.state, NAD_FILE_READ);
    EXPECT_EQ(std::string(set.name), std::string(27, 'N'));
}

TEST_F(Nad_Env, FindSection)
{
    FILE *f = Text_Stream("a\n" + std::string(1000, 'y') + "\n#EC3 17\nb\n#NAD\n#EC5\n");
    int out = 0;
    EXPECT_EQ(Nad_Find_Section(f, "#EC3", "#NAD", &out), 1);
    EXPECT_EQ(out, 17);
    long after = std::ftell(f);
    EXPECT_EQ(Nad_Find_Section(f, "#EC5", "#NAD", nullptr), 2); // stop marker first
    EXPECT_EQ(std::ftell(f), after);
    EXPECT_EQ(Nad_Find_Section(f, "#EC9", nullptr, nullptr), 0); // end of file
    EXPECT_EQ(std::ftell(f), after);
    std::fclose(f);

    // A label's words are found behind blanks or tabs alike, as the lines of
    // numbers are read; another word is another label.
    f = Text_Stream(" EC3 Parameter\n EC3-10 Parameter\n\t EC3-1\t\tParameter\t7\n 1.0\n");
    out = 0;
    EXPECT_EQ(Nad_Find_Section(f, " EC3-1 Parameter", "#NAD", &out), 1);
    EXPECT_EQ(out, 7);
    double value = 0;
    EXPECT_EQ(std::fscanf(f, "%lf", &value), 1); // the stream stands after the label's line
    EXPECT_EQ(value, 1.0);
    std::fclose(f);
}

// File names come from set names and numbers: nothing can lead the program
// out of the annex folders.
TEST_F(Nad_Env, FileNamesStayInTheirFolders)
{
    Write("evil.NAD", "NAD/Version 1\n\n 5 \xAE" "Evil\xAF 0\n");
    Fresh_Nad_Set set;
    setenv("DATA", (dram + "/DATA").c_str(), 1);
    const char *names[] = {"..", ".", "../evil", "..\\evil", "NAD/../../evil", "C:evil", "", nullptr};
    for (const char *name : names)
        EXPECT_EQ(Nad_File_Load(0, name, &set), 0) << (name ? name : "(null)");
    EXPECT_EQ(Nad_File_Load(-1, nullptr, &set), 0);
    EXPECT_NE(Nad_File_Write_User(0, &set), 0); // refused: a failure, never success
    EXPECT_NE(Nad_File_Write_User(-2, &set), 0);
    EXPECT_STREQ(set.name, "EC-Standard");

    char path[32];
    EXPECT_EQ(Nad_Join_Path(path, sizeof path, "/x", "NADS", "1.NAD"), 1);
    EXPECT_STREQ(path, "/x/NADS/1.NAD");
    EXPECT_EQ(Nad_Join_Path(path, 8, "/x", "NADS", "1.NAD"), 0); // does not fit
    EXPECT_STREQ(path, "");

    unsetenv("DRAM");
    EXPECT_NE(Nad_File_Write_User(1, &set), 0);
    EXPECT_EQ(Nad_File_Load(1, nullptr, &set), 0);
}

TEST_F(Nad_Env, WriteEc2File)
{
    std::string stem = dram + "/pos";
    ASSERT_EQ(Nad_Write_Ec2_File(stem.c_str()), 0); // fclose's result
    FILE *f = std::fopen((stem + "_EC2.NAD").c_str(), "r");
    ASSERT_NE(f, nullptr);
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    EXPECT_EQ(Nad_File_Read(f, &set, &fault), 1);
    std::fclose(f);
    EXPECT_EQ(fault.state, NAD_FILE_READ); // what the program writes reads whole
    EXPECT_STREQ(set.name, "Deutschland");
    EXPECT_EQ(set.base_number, 1);
}
