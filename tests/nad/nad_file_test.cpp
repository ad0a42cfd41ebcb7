// nad_file_test.cpp - the annex file: write and read back, missing and
// unknown sections, newer versions, damaged sections, long names, the
// section search and the safe file names.
#include "tests/support/nad_test_env.h"

#include "nad/nad_file.h"
#include "nad/nad_list.h"

#include <cstring>
#include <string>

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

TEST_F(Nad_Env, SectionsOptionalAnyOrderUnknownIgnored)
{
    // The set before each read: the file's value must replace alpha_cc.
    struct Before : Fresh_Nad_Set {
        Before() { ec2.alpha_cc = 0.5; }
    };
    Before before;

    // Header and "#EC2" only, behind an unknown section and foreign lines;
    // a newer file version is read all the same.
    // A line far longer than any line buffer stands among them.
    std::string text = std::string("NAD/Version 4\n\n 5 \xAE" "Nord\xAF 0\n\n#EC9\n\n#EC7\n 1 2 3\n"
                                   "irgendwas\n") + std::string(3000, 'x') + "\n\n#EC2\n" + Ec2_Section() + "\n#EC0\n";
    FILE *f = Text_Stream(text);
    Before set;
    ASSERT_EQ(Nad_File_Read(f, &set), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 1.0);
    EXPECT_STREQ(set.name, "Nord");
    EXPECT_EQ(set.ec6.gamma_m[0], before.ec6.gamma_m[0]);

    // No "#EC2": the EN 1992 part stays as it was.
    f = Text_Stream("NAD/Version 1\n\n 5 \xAE" "Nord\xAF 0\n\n#EC0\n");
    Before no_ec2;
    ASSERT_EQ(Nad_File_Read(f, &no_ec2), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(no_ec2.ec2.alpha_cc, 0.5);

    // No file tag: nothing changes.
    f = Text_Stream("NAD/Versoin 1\n 9 \xAE" "X\xAF 1\n");
    Before untagged;
    EXPECT_EQ(Nad_File_Read(f, &untagged), 0);
    std::fclose(f);
    EXPECT_EQ(untagged.flag_index, before.flag_index);
    EXPECT_STREQ(untagged.name, before.name);
}

// A section that stops early keeps what it read and the recommended values
// for the rest; the file counts as read.
TEST_F(Nad_Env, DamagedSectionKeepsRecommendedValues)
{
    std::string text = "NAD/Version 1\n\n 5 \xAE" "Kaputt\xAF 0\n\n#EC2\n 1 1 2 2 2 2 2 2 2 2.5\n";
    FILE *f = Text_Stream(text);
    Fresh_Nad_Set set;
    set.ec2.alpha_ct = 0.5;
    EXPECT_EQ(Nad_File_Read(f, &set), 1);
    std::fclose(f);
    EXPECT_STREQ(set.name, "Kaputt");
    EXPECT_EQ(set.ec2.layout_version, 20);
    EXPECT_EQ(set.ec2.k2_mode, 1);
    EXPECT_DOUBLE_EQ(set.ec2.delta_c_dev, 2.5);
    EXPECT_DOUBLE_EQ(set.ec2.alpha_ct, 1.0); // recommended, not the earlier 0.5
}

// The first item of a file that does not read is named with the line on
// which reading stopped: the tag, the header's name, or the first part whose
// block does not read whole (a later fault is not kept).
TEST_F(Nad_Env, FaultNamesTheFirstItemThatDoesNotReadAndItsLine)
{
    // Lines 1 to 3: tag, empty line, header; line 4 empty, line 5 the key,
    // the block from line 6 on.
    const std::string head = "NAD/Version 1\n\n 5 \xAE" "Satz\xAF 0\n\n";
    const struct {
        const char *what;
        std::string text;
        int state;
        const char *part;
        int line;
    } cases[] = {
        {"whole", head + "#EC2\n" + Ec2_Section() + "#EC6\n 1\n 0\n 1.5 1.5 1.5 1.0\n", NAD_FILE_READ, "", 0},
        {"no tag", "NAD-Datei 1\n" + head, NAD_FILE_NO_TAG, "", 1},
        {"header name without its closing byte", "NAD/Version 1\n \xAEN\n#EC2\n", NAD_FILE_BAD_HEADER, "", 2},
        {"nan in #EC2", head + "#EC2\n 1 1 2 2 nan 2 2 2 2 2.5\n", NAD_FILE_BAD_PART, "#EC2", 6},
        {"#EC2 cut short", head + "#EC2\n 1 1 2 2 2 2 2 2 2 2.5\n", NAD_FILE_BAD_PART, "#EC2", 6},
        {"word in #EC6", head + "#EC6\n 1\n 0\n 1.5 x 1.5 1.0\n", NAD_FILE_BAD_PART, "#EC6", 8},
        {"#EC2 before #EC6 also when #EC6 stands first",
         head + "#EC6\n 1\n 0\n 1.5 x\n#EC2\n\n 1 inf\n", NAD_FILE_BAD_PART, "#EC2", 11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FILE *f = Text_Stream(c.text);
        Fresh_Nad_Set set;
        Nad_File_Fault fault;
        Nad_File_Read(f, &set, &fault);
        std::fclose(f);
        EXPECT_EQ(fault.state, c.state);
        EXPECT_STREQ(fault.part, c.part);
        EXPECT_EQ(fault.line, c.line);
    }
    // A load names the file; one that is not there is missing.
    Nad_Build_List();
    const std::string path = Write("NADS/1.NAD", head + "#EC2\n 1 1 2 2 nan\n");
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    EXPECT_EQ(Nad_File_Load(1, nullptr, &set, &fault), 1);
    EXPECT_EQ(fault.state, NAD_FILE_BAD_PART);
    EXPECT_EQ(path, fault.path);
    EXPECT_EQ(Nad_File_Load(2, nullptr, &set, &fault), 0);
    EXPECT_EQ(fault.state, NAD_FILE_MISSING);
    EXPECT_EQ(dram + "/NADS/2.NAD", fault.path);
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

// A set name of up to 99 characters is cut at 27 in the set's name field.
TEST_F(Nad_Env, LongNameIsCut)
{
    std::string name(99, 'N');
    FILE *f = Text_Stream("NAD/Version 1\n\n 5 \xAE" + name + "\xAF 0\n");
    Fresh_Nad_Set set;
    ASSERT_EQ(Nad_File_Read(f, &set), 1);
    std::fclose(f);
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
    EXPECT_EQ(Nad_File_Read(f, &set), 1);
    std::fclose(f);
    EXPECT_STREQ(set.name, "Deutschland");
    EXPECT_EQ(set.base_number, 1);
}
