// nad_list_test.cpp - the list of annex sets and the one-time migration of
// the legacy list "NADs-EC2.DEF", also when the disk fills.
#include "tests/support/file_size_limit.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/scratch_dir.h"

#include "nad/nad_file.h"
#include "nad/nad_list.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

// One legacy entry: "#NAD", id, name, EN 1992 block of layout 20 with the
// given alpha_cc, then the other blocks' headings.
std::string Legacy_Entry(int id, const char *name, double alpha_cc)
{
    Nad_Ec2_Params b;
    Nad_Ec2_Recommended(&b);
    b.alpha_cc = alpha_cc;
    FILE *f = std::tmpfile();
    Nad_Ec2_Write(f, &b);
    std::string block;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        block += (char)c;
    std::fclose(f);
    return "#NAD\n " + std::to_string(id) + " \xAE" + name + "\xAF\n" + block +
           " EC3-1 Parameter\n EC5 Parameter\n Lastfaktoren\n";
}

} // namespace

TEST_F(Nad_Env, ListHoldsShippedThenUserSetsUpToTheFirstGap)
{
    ASSERT_EQ(::mkdir((dram + "/NADS").c_str(), 0777), 0);
    Write("NADS/1.NAD", "NAD/Version 1\n\n 3 \xAE" "Bayern\xAF 1\n");
    Write("NADS/2.NAD", "NAD/Version 1\r\n\r\n 4 \xAE" "Hessen\xAF 1\r\n"); // CRLF
    Write("NADS/4.NAD", "NAD/Version 1\n\n 5 \xAE" "Sachsen\xAF 1\n");

    ASSERT_STREQ(Nad_Build_List(), "Deutschland");
    ASSERT_EQ(NAD_LIST_COUNT, 4);
    struct {
        const char *name;
        int flag, number;
    } expected[] = {{"EC-Standardparameter", 19, 0}, {"Deutschland", 18, 0}, {"Bayern", 3, 1}, {"Hessen", 4, 2}};
    for (int i = 0; i < 4; i++) {
        EXPECT_STREQ(NAD_LIST[i].name, expected[i].name);
        EXPECT_EQ(NAD_LIST[i].flag_index, expected[i].flag);
        EXPECT_EQ(NAD_LIST[i].file_number, expected[i].number);
    }

    // A rebuild after a set was removed: the list shrinks.
    std::remove((dram + "/NADS/2.NAD").c_str());
    Nad_Build_List();
    EXPECT_EQ(NAD_LIST_COUNT, 3);
}

TEST_F(Nad_Env, WithoutUserFolderOnlyShippedSets)
{
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Nad_Build_List(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
    EXPECT_EQ(NAD_LIST_COUNT, 2);
}

TEST_F(Nad_Env, LegacyListMigratedOnce)
{
    Write("NADs-EC2.DEF", "Kopfzeile\n" + Legacy_Entry(3, "Alt eins", 0.9) + Legacy_Entry(7, "Alt zwei", 0.95));

    Nad_Build_List();
    ASSERT_EQ(NAD_LIST_COUNT, 4);
    EXPECT_STREQ(NAD_LIST[2].name, "Alt eins");
    EXPECT_EQ(NAD_LIST[2].flag_index, 3);
    EXPECT_STREQ(NAD_LIST[3].name, "Alt zwei");
    EXPECT_EQ(NAD_LIST[3].flag_index, 7);

    // Each migrated set reads back whole.
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    ASSERT_EQ(Nad_File_Load(1, nullptr, &set, &fault), 1);
    EXPECT_EQ(fault.state, NAD_FILE_READ);
    ASSERT_EQ(Nad_File_Load(2, nullptr, &set, &fault), 1);
    EXPECT_EQ(fault.state, NAD_FILE_READ);
    EXPECT_EQ(set.base_number, 0);
    EXPECT_EQ(set.flag_index, 7);
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 0.95);
    EXPECT_TRUE(Exists(dram + "/NADs-EC2.DEF")); // the legacy list stays

    // A second start finds NADS and does not migrate again.
    std::remove((dram + "/NADS/1.NAD").c_str());
    std::remove((dram + "/NADS/2.NAD").c_str());
    Nad_Build_List();
    EXPECT_FALSE(Exists(dram + "/NADS/1.NAD"));
    EXPECT_EQ(NAD_LIST_COUNT, 2);
}

TEST_F(Nad_Env, ExistingFolderMeansMigrationDone)
{
    ASSERT_EQ(::mkdir((dram + "/NADS").c_str(), 0777), 0);
    Write("NADs-EC2.DEF", Legacy_Entry(3, "A", 1) + Legacy_Entry(4, "B", 1) + Legacy_Entry(5, "C", 1));
    Nad_Build_List();
    EXPECT_EQ(NAD_LIST_COUNT, 2);
    EXPECT_FALSE(Exists(dram + "/NADS/1.NAD"));
}

TEST_F(Nad_Env, NoLegacyListCreatesFolderOnly)
{
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_TRUE(Exists(dram + "/NADS"));
    Nad_Build_List();
    EXPECT_EQ(NAD_LIST_COUNT, 2);
}

// A short legacy entry keeps the recommended values for the rest and is
// written all the same, as a whole file; a long name is cut at 27
// characters, an empty one stays empty.
TEST_F(Nad_Env, ShortLegacyEntryWrittenAllTheSame)
{
    std::string name(40, 'L');
    Write("NADs-EC2.DEF", "#NAD\n 2 \xAE" + name + "\xAF\n 1 2 2\n#NAD\n 9 \xAE" "Z\xAF\n#NAD\n 4 \xAE\xAF\n");
    Nad_Build_List();
    ASSERT_EQ(NAD_LIST_COUNT, 5);
    EXPECT_EQ(std::string(NAD_LIST[2].name), std::string(27, 'L'));
    Fresh_Nad_Set set;
    Nad_File_Fault fault;
    for (int number : {3, 2, 1}) {
        ASSERT_EQ(Nad_File_Load(number, nullptr, &set, &fault), 1) << number;
        EXPECT_EQ(fault.state, NAD_FILE_READ) << number << ": " << fault.part << " line " << fault.line;
    }
    EXPECT_STREQ(set.name, std::string(27, 'L').c_str());
    EXPECT_EQ(set.ec2.k2_mode, 1);          // read
    EXPECT_DOUBLE_EQ(set.ec2.alpha_cc, 1.0); // recommended
    EXPECT_STREQ(NAD_LIST[3].name, "Z");
    EXPECT_STREQ(NAD_LIST[4].name, "");
}

// A disk that fills during the migration: the result tells of the failure,
// the legacy list stays byte for byte and no half-written set or fresh file
// is left in NADS.
TEST_F(Nad_Env, FailedMigrationLeavesNoHalfWrittenSet)
{
    const std::string legacy =
        Write("NADs-EC2.DEF", "Kopfzeile\n" + Legacy_Entry(3, "Alt eins", 0.9) + Legacy_Entry(7, "Alt zwei", 0.95));
    const std::string old = Read_File(legacy);
    EXPECT_EQ(Result_Under_File_Size_Limit(1000, [] { return Safeguard_Proper_Version(); }), 1);
    EXPECT_EQ(Read_File(legacy), old);
    EXPECT_TRUE(Folder_Names(dram + "/NADS").empty());
}
