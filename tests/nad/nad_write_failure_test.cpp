// nad_write_failure_test.cpp - annex files that cannot be written completely:
// a user set, the export "_EC2.NAD" and the user's EN 1991 value file keep
// their old contents byte for byte, the write answers a failure and no
// fresh file is left beside them. Failures: a disk that fills (a file size
// limit in a forked child), a writer that stops half-way, and a name whose
// folder cannot take the new file.
#include "tests/support/file_size_limit.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/scratch_dir.h"

#include "nad/nad_file.h"
#include "nad/nad_list.h"

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Stops after the first line and answers a failure.
int Stop_Half_Way(FILE *stream, const void *)
{
    std::fputs("NAD/Version 1\n", stream);
    return 1;
}

} // namespace

TEST_F(Nad_Env, FailedWritesKeepTheOldSetFile)
{
    Nad_Build_List(); // makes the folder NADS
    const std::string folder = dram + "/NADS";
    const std::string path = folder + "/1.NAD";
    Fresh_Nad_Set set;
    Nad_Set_Name(&set, "Alt");
    ASSERT_EQ(Nad_File_Write_User(1, &set), 0);
    const std::string old = Read_File(path);
    ASSERT_GT(old.size(), 2000u);

    // The changed set does not fit on the disk (1000 bytes per file).
    set.ec2.alpha_cc = 0.8;
    Nad_Set_Name(&set, "Neu");
    EXPECT_EQ(Result_Under_File_Size_Limit(1000, [&] { return Nad_File_Write_User(1, &set); }), 1);
    EXPECT_EQ(Read_File(path), old);
    EXPECT_EQ(Folder_Names(folder), Names{"1.NAD"});

    // A writer that stops half-way.
    EXPECT_NE(Nad_Replace_File(path.c_str(), Stop_Half_Way, nullptr), 0);
    EXPECT_EQ(Read_File(path), old);
    EXPECT_EQ(Folder_Names(folder), Names{"1.NAD"});

    // The export of the active set beside the input file.
    const std::string stem = dram + "/Pos1";
    ASSERT_EQ(Nad_Write_Ec2_File(stem.c_str()), 0);
    const std::string exported = Read_File(stem + "_EC2.NAD");
    EXPECT_EQ(Result_Under_File_Size_Limit(1000, [&] { return Nad_Write_Ec2_File(stem.c_str()); }), 1);
    EXPECT_EQ(Read_File(stem + "_EC2.NAD"), exported);

    // Folders that cannot take the new file: a file in the folder's place,
    // a folder that does not exist.
    EXPECT_NE(Nad_Write_Ec2_File((stem + "_EC2.NAD/x").c_str()), 0);
    EXPECT_NE(Nad_Write_Ec2_File((dram + "/fehlt/x").c_str()), 0);
    EXPECT_EQ(Folder_Names(dram), (Names{"NADS", "Pos1_EC2.NAD"}));
    EXPECT_EQ(Read_File(stem + "_EC2.NAD"), exported);

    // A whole write still replaces the old file.
    ASSERT_EQ(Nad_File_Write_User(1, &set), 0);
    Fresh_Nad_Set read;
    ASSERT_EQ(Nad_File_Load(1, nullptr, &read), 1);
    EXPECT_STREQ(read.name, "Neu");
    EXPECT_DOUBLE_EQ(read.ec2.alpha_cc, 0.8);
}

// Appending an entry to the user's EN 1991 value file copies the old
// entries into the fresh file first: a disk that fills behind the old
// entries, or one that cannot take even those, keeps the old file.
TEST_F(Nad_Env, FailedWritesKeepTheOldTableFile)
{
    Nad_Ec1_Tables block;
    ASSERT_EQ(Nad_Ec1_Read_Definitions(&block), 3);
    Nad_Ec1_Load(0, "Deutschland", &block);
    ASSERT_EQ(Nad_Ec1_Write_User(0, "Nord", &block), 0);
    const std::string path = dram + "/WUSL-NADs.def";
    const std::string old = Read_File(path);
    ASSERT_GT(old.size(), 200u);

    struct Case {
        rlim_t limit;
        int append;
    } cases[] = {{old.size() + 20, 1}, {old.size() / 2, 1}, {old.size() / 2, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + (c.append ? " bytes, appending" : " bytes, replacing"));
        EXPECT_EQ(Result_Under_File_Size_Limit(c.limit, [&] { return Nad_Ec1_Write_User(c.append, "Süd", &block); }),
                  1);
        EXPECT_EQ(Read_File(path), old);
        EXPECT_EQ(Folder_Names(dram), Names{"WUSL-NADs.def"});
    }

    // Appending with room on the disk keeps the old entry in front.
    ASSERT_EQ(Nad_Ec1_Write_User(1, "Süd", &block), 0);
    const std::string appended = Read_File(path);
    EXPECT_EQ(appended.substr(0, old.size()), old);
    EXPECT_EQ(appended.substr(old.size()), old.substr(0, 5) + "Süd" + old.substr(5 + 4));
}
