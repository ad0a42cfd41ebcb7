// nad_ec1_test.cpp - the EN 1991 wind and snow tables: the definition and
// value files (shipped and bounded), what a selection leaves behind, the
// base number, the entry's text form, the user's value file, compare and
// copy.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_file.h"
#include "nad/nad_list.h"

#include <sys/stat.h>

#include <string>

namespace {

// Definition of table n with the given shape.
std::string Definition(int n, int columns, int rows)
{
    return "#TAB" + std::to_string(n) + "\nTitel " + std::to_string(n) + "\nUntertitel\n 5 6 0 0\n 105 56 1 2\n " +
           std::to_string(columns) + " " + std::to_string(rows) + " Bild" + std::to_string(n) + "\n";
}

class Nad_Ec1_Env : public Nad_Env {
protected:
    // A data folder of the test's own with this definition file.
    void Own_Definitions(const std::string &text)
    {
        ASSERT_EQ(::mkdir((dram + "/DATA").c_str(), 0777), 0);
        ASSERT_EQ(::mkdir((dram + "/DATA/NAD").c_str(), 0777), 0);
        Write("DATA/NAD/WUSL-Tabs.def", text);
        setenv("DATA", (dram + "/DATA").c_str(), 1);
    }
};

std::string Written_Block(const Nad_Ec1_Tables &block)
{
    return Written_Text([&](FILE *f) { Nad_Ec1_Write_Block(f, &block); });
}

} // namespace

// The shipped files: "Deutschland" carries tables 1 to 3 (DIN EN 1991-1-4/NA
// wind zone 1: v_b,0 22.5 m/s, q_b,0 0.32 kN/m2; DIN EN 1991-1-3/NA zone 3:
// s_k 1.10 kN/m2, C_esl 2.3). A user set whose entry carries only table 1
// chosen next: table 3 holds the recommended C_esl 2.0 of
// "EC-Standardparameter" (EN 1991-1-3 4.3(1)), table 2 nothing.
TEST_F(Nad_Env, SelectionLoadsTheTablesOfTheSetAndNothingOfTheSetBefore)
{
    ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    const Nad_Ec1_Tables *ec1 = Nad_Ec1();
    ASSERT_NE(ec1->table[0], nullptr);
    ASSERT_NE(ec1->table[2], nullptr);
    EXPECT_EQ(ec1->table[3], nullptr);
    EXPECT_STREQ(ec1->table[0]->title, "Windzonen");
    EXPECT_STREQ(ec1->table[0]->picture, "Windzonen");
    EXPECT_EQ(ec1->table[0]->columns, 2);
    EXPECT_EQ(ec1->table[0]->rows, 4);
    EXPECT_EQ(ec1->table[0]->layout[4], 360); // corner 370 less 10
    EXPECT_EQ(ec1->table[0]->layout[5], 120);
    EXPECT_EQ(ec1->mode, 2);
    ASSERT_EQ(ec1->table[0]->loaded, 1);
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[0], 22.5);
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[1], 0.32);
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[7], 0.56);
    EXPECT_DOUBLE_EQ(ec1->table[1]->values[4], 1.10);
    EXPECT_DOUBLE_EQ(ec1->table[2]->values[2], 2.3);

    // A user set "Bayern" with its own wind table only.
    Fresh_Nad_Set bayern;
    bayern.flag_index = 4;
    bayern.base_number = 1;
    Nad_Set_Name(&bayern, "Bayern");
    Nad_Build_List();
    ASSERT_EQ(Nad_File_Write_User(1, &bayern), 0);
    Write("WUSL-NADs.def", "#NAD\nBayern\n2\n~TAB1\nBayern\n 1 2 3 4 5 6 7 8\n");

    ASSERT_EQ(Nad_Set_By_Name("Bayern"), 0);
    ec1 = Nad_Ec1();
    EXPECT_DOUBLE_EQ(ec1->table[0]->values[7], 8);
    EXPECT_STREQ(ec1->table[0]->value_title, "Bayern");
    EXPECT_EQ(ec1->table[1]->loaded, 0);
    EXPECT_DOUBLE_EQ(ec1->table[1]->values[4], 0);
    ASSERT_EQ(ec1->table[2]->loaded, 1);
    EXPECT_DOUBLE_EQ(ec1->table[2]->values[2], 2.0);

    // The set of the older German codes, loaded on request.
    Nad_Load_Snow_Wind_Din();
    EXPECT_DOUBLE_EQ(Nad_Ec1()->table[1]->values[0], 0.65);
}

// The definition file is outside input: numbers, shapes and words bounded.
TEST_F(Nad_Ec1_Env, DefinitionsAreBounded)
{
    // No definition file: nothing changes.
    Nad_Ec1_Tables block;
    setenv("DATA", (dram + "/none").c_str(), 1);
    block.table_option[0] = 5;
    EXPECT_EQ(Nad_Ec1_Read_Definitions(&block), 0);
    EXPECT_EQ(block.table_option[0], 5);

    std::string long_word(300, 'W');
    Own_Definitions(Definition(0, 1, 1) + Definition(11, 1, 1) + Definition(2, 0, 3) + Definition(3, 2, 1001) +
                    "#TAB4\nT\nU\n 1 2 3 4\n 5 6 7 8\n 3 2 " + long_word + "\n" + Definition(4, 2, 2) +
                    Definition(6, 1, 1) + "#TAB7\nTitel\nUntertitel\n 1 2\n" + Definition(8, 1, 1));
    EXPECT_EQ(Nad_Ec1_Read_Definitions(&block), 2); // 4 (twice, the last counts) and 6; 7 breaks off
    EXPECT_EQ(block.table[1], nullptr);
    EXPECT_EQ(block.table[2], nullptr);
    ASSERT_NE(block.table[3], nullptr);
    EXPECT_EQ(block.table[3]->columns, 2);
    EXPECT_EQ(block.table[3]->rows, 2);
    EXPECT_STREQ(block.table[3]->picture, "Bild4");
    EXPECT_EQ(block.table[3]->layout[4], 100);
    EXPECT_EQ(block.table[3]->layout[7], 2);
    EXPECT_NE(block.table[5], nullptr);
    EXPECT_EQ(block.table[6], nullptr);
    EXPECT_EQ(block.table[7], nullptr); // behind the broken definition

    // A long picture word is cut at the line, and a second reading replaces
    // the tables.
    Write("DATA/NAD/WUSL-Tabs.def", "#TAB1\nT\nU\n 1 2 3 4\n 5 6 7 8\n 1 1 " + long_word + "\n");
    EXPECT_EQ(Nad_Ec1_Read_Definitions(&block), 1);
    ASSERT_NE(block.table[0], nullptr);
    EXPECT_EQ(std::string(block.table[0]->picture), std::string(198 - 5, 'W'));
    EXPECT_EQ(block.table[3], nullptr);

    // Values: options at most ten, short lists keep what they read, tables
    // that are not defined are passed over.
    Write("WUSL-NADs.def", "#NAD\nX\n2\n~DATA\n 7 3 4\n~TAB5\nnot defined\n 9 9\n~TAB1\nWerte\n 2.5\n"
                           "~TAB99\n 50 0 1 2 3 4 5 6 7 8 9 10 11 12\n");
    EXPECT_EQ(Nad_Ec1_Load(1, "X", &block), 0);
    EXPECT_EQ(block.mode, 2);
    EXPECT_EQ(block.data_value_1, 3);
    EXPECT_EQ(block.data_value_2, 4);
    EXPECT_EQ(block.table[0]->loaded, 1);
    EXPECT_DOUBLE_EQ(block.table[0]->values[0], 2.5);
    EXPECT_EQ(block.table_option[0], 1);
    EXPECT_EQ(block.table_option[9], 10);
}

// Base 0 unloads table 8, any other base table 9, whatever the file holds.
TEST_F(Nad_Ec1_Env, BaseNumberUnloadsItsTable)
{
    Own_Definitions(Definition(8, 1, 1) + Definition(9, 1, 1));
    Nad_Ec1_Tables block;
    ASSERT_EQ(Nad_Ec1_Read_Definitions(&block), 2);
    Write("WUSL-NADs.def", "#NAD\nDrei\n1\n~TAB8\nacht\n 8\n~TAB9\nneun\n 9\n");
    Nad_Ec1_Load(3, "Drei", &block);
    ASSERT_EQ(block.table[8]->loaded, 1);
    EXPECT_EQ(Nad_Ec1_Set_Base(&block, 3), block.table[8]);
    EXPECT_EQ(block.mode, 2);
    EXPECT_EQ(block.table[8]->loaded, 0);
    EXPECT_EQ(block.table[8]->value_title, nullptr);
    EXPECT_EQ(block.table[7]->loaded, 1);
    EXPECT_EQ(Nad_Ec1_Set_Base(&block, 0), block.table[7]);
    EXPECT_EQ(block.mode, 1);
    EXPECT_EQ(block.table[7]->loaded, 0);
}

// The entry's text form reads back to the same values and is written
// again to the same text; the user's file keeps one entry per set, the
// older entries when appending.
TEST_F(Nad_Env, EntryTextAndUserFile)
{
    Nad_Ec1_Tables block;
    ASSERT_EQ(Nad_Ec1_Read_Definitions(&block), 3);
    Nad_Ec1_Load(0, "Deutschland", &block);
    block.table_option[4] = 7;
    const std::string text = Written_Block(block);
    EXPECT_EQ(text.rfind("~DATA\n1 2 2\n\n~TAB1\nDIN EN 1991-1-4/NA: Windzonen 1 bis 4\n 22.500  0.320\n", 0), 0u);

    Nad_Ec1_Tables read;
    Nad_Ec1_Read_Definitions(&read);
    FILE *f = Text_Stream(text + "#NAD\n");
    EXPECT_EQ(Nad_Ec1_Read_Block(f, &read), 1);
    std::fclose(f);
    EXPECT_EQ(Nad_Ec1_Compare(&block, &read), 0);
    EXPECT_EQ(Written_Block(read), text);

    // Replaced, then two entries appended: every entry of a set is read,
    // the later one counts.
    ASSERT_EQ(Nad_Ec1_Write_User(0, "Nord", &block), 0);
    read.table[0]->values[0] = 40;
    ASSERT_EQ(Nad_Ec1_Write_User(1, "Nordost", &read), 0);
    ASSERT_EQ(Nad_Ec1_Write_User(1, "Nord", &read), 0);
    Nad_Ec1_Tables loaded;
    Nad_Ec1_Read_Definitions(&loaded);
    Nad_Ec1_Load(1, "Nord", &loaded); // the later entry of the set counts
    EXPECT_DOUBLE_EQ(loaded.table[0]->values[0], 40);
    ASSERT_EQ(Nad_Ec1_Write_User(0, "Nord", &block), 0); // the file replaced
    Nad_Ec1_Load(1, "Nord", &loaded);
    EXPECT_EQ(Nad_Ec1_Compare(&block, &loaded), 0);
    Nad_Ec1_Defaults(&loaded);
    Nad_Ec1_Load(1, "Nordost", &loaded); // not in the replaced file
    EXPECT_EQ(loaded.table[0]->loaded, 0);

    unsetenv("DRAM");
    EXPECT_NE(Nad_Ec1_Write_User(0, "Nord", &block), 0);
}

TEST_F(Nad_Env, CompareAndCopy)
{
    Nad_Ec1_Tables a, b;
    Nad_Ec1_Read_Definitions(&a);
    Nad_Ec1_Read_Definitions(&b);
    Nad_Ec1_Load(0, "Deutschland", &a);
    Nad_Ec1_Defaults(&b);
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 1); // table 1 loaded in a only

    Nad_Ec1_Copy(&b, &a);
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 0);
    EXPECT_STREQ(b.table[0]->value_title, a.table[0]->value_title);
    b.table[1]->values[3] += 0.00005; // within 0.0001
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 0);
    b.table[1]->values[3] += 0.0002;
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 1);
    Nad_Ec1_Copy(&b, &a);
    b.table_option[9] = 1;
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 1);

    // An unloaded source table unloads the target's.
    Nad_Ec1_Set_Base(&a, 3);
    a.table[0]->loaded = 0;
    Nad_Ec1_Copy(&b, &a);
    EXPECT_EQ(b.table[0]->loaded, 0);
    EXPECT_EQ(Nad_Ec1_Compare(&a, &b), 0);
    EXPECT_EQ(Nad_Ec1_Compare(&a, nullptr), 1);
    Nad_Ec1_Copy(nullptr, &a);
}
