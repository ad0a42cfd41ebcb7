// Tests of the imported-object list and the conversion file.
#include <string>
#include <vector>

#include "kits/message/msg_print.h"
#include "tests/didivaze/qimport_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/message_boxes.h"
#include "tests/support/platform_log.h"

namespace {

// Three objects as the sibling program answers them: blocks that start with
// a line feed, hold further lines and bytes of code page 850 above 0x7F.
struct Saved {
    int type;
    // The name is given without padding; the comparison fills it up to 24 first.
    std::string name, block;
};
// The third entry has a name that fills the field with no blank left and a block that neither
// starts nor ends with a line feed, so the reader must go by the stated length and not by line
// ends.
const std::vector<Saved> THREE = {
    {1, "Kasten 200x100", "\nOBJECT\n1 1000 1001\n\xAEKasten 200x100          \xAF\nNODES 0\n"},
    {2, "Platte \x84\x94\x81", "\nOBJECT\n2 0 1\n\xAEPlatte \x84\x94\x81              \xAF\n\xE1\xFD\n"},
    {1, "exactly-twenty-four-char", "x"},
};

// Adds nothing to the fixture. Each test starts with an empty list in a fresh folder, so file
// names and object counts can be stated outright.
class Qimport_List_Test : public Qimport_Test {};

TEST_F(Qimport_List_Test, Conversion_File_Round_Trip_Is_Byte_For_Byte)
{
    for (const Saved &s : THREE)
        Make_Object(s.type, s.name.c_str(), s.block);
    // An index of -1 gives the file without a number, ABCD.WVK; an index such as 3 gives
    // ABCD3.WVK.
    ASSERT_EQ(Qimport_Write_Wvk(-1), 0);
    // Named after the stem's first four characters.
    ASSERT_TRUE(Exists("ABCD.WVK"));
    EXPECT_FALSE(Exists("ABCDEFG.WVK"));
    const std::string file = Read_File("ABCD.WVK");
    // The length in the record counts the terminating zero although the zero is not written: the
    // block "x" of the third object is recorded with length 2 and followed by one character only.
    const std::string expected_start = "WIDUK-VANT-ConversionFile V.1\n\n@SYNC1@\n1 " +
                                       std::to_string(THREE[0].block.size() + 1) +
                                       " \xAEKasten 200x100          \xAF" + THREE[0].block + "\n\n@SYNC2@\n";
    EXPECT_EQ(file.substr(0, expected_start.size()), expected_start);
    EXPECT_NE(file.find("\n\n@SYNC3@\n1 2 \xAE" "exactly-twenty-four-char\xAFx\n"), std::string::npos);

    ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
    // Still three and not six: reading replaces the list instead of adding to it.
    ASSERT_EQ(Qimport_Object_Count(), 3);
    for (int k = 0; k < 3; ++k) {
        const Qimport_Object *o = Qimport_Object_At(k + 1);
        EXPECT_EQ(o->type, THREE[k].type);
        EXPECT_EQ(o->length, static_cast<int32_t>(THREE[k].block.size() + 1));
        // The string is built from the stated length, so the terminating zero is compared too.
        EXPECT_EQ(std::string(o->block, static_cast<size_t>(o->length)), THREE[k].block + std::string(1, '\0'));
        std::string name = THREE[k].name;
        name.resize(24, ' ');
        EXPECT_EQ(std::string(o->name), name);
        // The record head holds only type, length and name, so objects come back unused and
        // unmarked.
        EXPECT_EQ(o->use_count, 0);
        EXPECT_EQ(o->marked, 0);
    }
}

TEST_F(Qimport_List_Test, Empty_Block_Is_Written_And_Read_With_Length_One)
{
    Qimport_Object *o = Qimport_New_Object();
    Qimport_Set_Name_Field(o, "leer");
    o->type = 2;
    o->length = 1;
    // A single zero byte is the smallest block that survives the file, since a length of 0 is
    // passed over when reading.
    o->block = static_cast<char *>(MEM_CALLOC(1, 1));
    ASSERT_EQ(Qimport_Write_Wvk(3), 0);
    EXPECT_EQ(Read_File("ABCD3.WVK"),
              "WIDUK-VANT-ConversionFile V.1\n\n@SYNC1@\n2 1 \xAEleer                    \xAF\n");
    ASSERT_EQ(Qimport_Read_Wvk(3), 0);
    ASSERT_EQ(Qimport_Object_Count(), 1);
    EXPECT_EQ(QIMPORT_OBJECTS.head->length, 1);
    EXPECT_STREQ(QIMPORT_OBJECTS.head->block, "");
}

TEST_F(Qimport_List_Test, Damaged_Records_End_Or_Skip_Reading)
{
    const std::string head = "WIDUK-VANT-ConversionFile V.1\n";
    // Length 4 stands for "abc" and its zero. These two good records precede the damaged one and
    // must be read in every case.
    const std::string one = "\n@SYNC1@\n1 4 \xAE" "aaaaaaaaaaaaaaaaaaaaaaaa\xAF" "abc\n";
    const std::string two = "\n@SYNC2@\n2 3 \xAE" "bbbbbbbbbbbbbbbbbbbbbbbb\xAF" "de\n";
    // Each record left out is named in the current message list and the
    // log: its number, the start of its name when one was read, the file.
    const std::string damaged = " der Umwandlungsdatei ABCD.WVK übergangen: Kopf beschädigt";
    const std::string beyond = " der Umwandlungsdatei ABCD.WVK übergangen: Länge über das Dateiende, Lesen beendet";
    struct Case {
        const char *what;
        std::string third;
        int objects;
        std::string passed_over; // the message, empty for none
    };
    const std::string c24 = "\"cccccccccccccccccccccccc\"";
    // A damaged head costs one record, while a length past the end of the file stops the reading,
    // because the place of the next record is then unknown. The marker @SYNC30@ must not be taken
    // for number 3, and as no third record is found there is no message either. In the last case
    // length 4 needs three characters, and "xyz" ends exactly with the file.
    const std::vector<Case> cases = {
        {"name of 23 characters", "\n@SYNC3@\n1 2 \xAE" "ccccccccccccccccccccccc\xAFx\n", 2,
         "Querschnitt Nr. 3 \"ccccccccccccccccccccccc\"" + damaged},
        {"numbers missing", "\n@SYNC3@\n1 \xAE" "cccccccccccccccccccccccc\xAFx\n", 2, "Querschnitt Nr. 3" + damaged},
        {"marker of 30 instead of 3", "\n@SYNC30@\n1 2 \xAE" "cccccccccccccccccccccccc\xAFx\n", 2, ""},
        // A stated length far beyond the file: refused, no allocation of it.
        {"length 1e9", "\n@SYNC3@\n1 1000000000 \xAE" "cccccccccccccccccccccccc\xAFxyz\n", 2,
         "Querschnitt Nr. 3 " + c24 + beyond},
        {"length beyond the file by one", "\n@SYNC3@\n1 5 \xAE" "cccccccccccccccccccccccc\xAFxy", 2,
         "Querschnitt Nr. 3 " + c24 + beyond},
        {"length that just fits", "\n@SYNC3@\n1 4 \xAE" "cccccccccccccccccccccccc\xAFxyz", 3, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write_File("ABCD.WVK", head + one + two + c.third);
        // Starts each case with an empty message list and log, so that a message of the previous
        // case cannot satisfy the checks.
        Msg_Reset();
        const int list = Msg_Open_List();
        Platform_Log_Clear();
        ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
        ASSERT_EQ(Qimport_Object_Count(), c.objects);
        EXPECT_STREQ(Qimport_Object_At(1)->block, "abc");
        EXPECT_STREQ(Qimport_Object_At(2)->block, "de");
        if (c.passed_over.empty()) {
            EXPECT_EQ(Msg_List_Count(list), 0);
            EXPECT_FALSE(Log_Has("Umwandlungsdatei"));
        } else {
            ASSERT_EQ(Msg_List_Count(list), 1);
            // Searches for a part of the entry, so text around the expected message does not
            // matter.
            EXPECT_NE(std::string(Msg_List_Entry(list, 0)).find(c.passed_over), std::string::npos)
                << Msg_List_Entry(list, 0);
            EXPECT_TRUE(Log_Has(c.passed_over));
        }
        Msg_Reset();
    }
    // Looks at what the last case left in the list, so the length that just fits has to remain the
    // last one in the table.
    EXPECT_STREQ(Qimport_Object_At(3)->block, "xyz");

    // Lengths of 0 and below hold nothing: the record is passed over.
    for (const char *length : {"0", "-7"}) {
        SCOPED_TRACE(length);
        Write_File("ABCD.WVK", head + "\n@SYNC1@\n1 " + length + " \xAE" "aaaaaaaaaaaaaaaaaaaaaaaa\xAF\n" + two);
        ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
        // The second record moves up to position 1: positions count the objects read, not the
        // numbers in the markers.
        ASSERT_EQ(Qimport_Object_Count(), 1);
        EXPECT_STREQ(Qimport_Object_At(1)->block, "de");
    }
    // A missing file empties the list.
    std::remove("ABCD.WVK");
    // A missing file is no error, but objects from an earlier reading must not remain.
    EXPECT_EQ(Qimport_Read_Wvk(-1), 0);
    EXPECT_EQ(Qimport_Object_Count(), 0);
}

// A name holding a guillemet (« or », code page 850 0xAE and 0xAF) gets a
// quotation mark in its place where it is set, so that the conversion file
// reads back whole; a file written before with such a name loses only that
// record, the later ones are read.
TEST_F(Qimport_List_Test, Guillemets_In_Names_Do_Not_End_The_Reading)
{
    Make_Object(1, "Kasten", "a");
    // The name in the object and the one in its block differ on purpose. Renaming has to find the
    // field in the block by its enclosing guillemets and not by searching for the old name.
    Qimport_Object *odd = Make_Object(1, "Tr\xE1ger \xAE" "alt\xAF",
                                      "\nOBJECT\n1 0 1\n\xAE" "Rahmen                  \xAF\n");
    Make_Object(2, "Platte", "c");
    auto padded = [](std::string name) {
        name.resize(24, ' ');
        return name;
    };
    // Both guillemets become the same quotation mark, one character for one, so the field keeps
    // its width of 24.
    EXPECT_EQ(std::string(odd->name), padded("Tr\xE1ger \"alt\""));
    EXPECT_EQ(Qimport_Rename_Object(odd, "\xAF" "neu\xAE"), 1);
    EXPECT_EQ(std::string(odd->name), padded("\"neu\""));
    // The enclosing guillemets of the block's field must stay; only those inside the new name are
    // replaced.
    EXPECT_NE(std::string(odd->block).find("\xAE" + padded("\"neu\"") + "\xAF"), std::string::npos);
    ASSERT_EQ(Qimport_Write_Wvk(-1), 0);
    ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
    ASSERT_EQ(Qimport_Object_Count(), 3);
    EXPECT_EQ(std::string(Qimport_Object_At(2)->name), padded("\"neu\""));
    EXPECT_STREQ(Qimport_Object_At(3)->block, "c");

    const std::string head = "WIDUK-VANT-ConversionFile V.1\n";
    // The extra \xAF in the second record ends its name early, which makes it shorter than 24 and
    // the head damaged. Reading then goes on at @SYNC3@.
    Write_File("ABCD.WVK", head + "\n@SYNC1@\n1 2 \xAE" "aaaaaaaaaaaaaaaaaaaaaaaa\xAF" "a\n" +
                               "\n@SYNC2@\n1 2 \xAE" "bbbbbbbbbbb\xAF" "bbbbbbbbbbbb\xAF" "b\n" +
                               "\n@SYNC3@\n2 2 \xAE" "cccccccccccccccccccccccc\xAF" "c\n");
    Msg_Reset();
    const int list = Msg_Open_List();
    Platform_Log_Clear();
    ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
    ASSERT_EQ(Qimport_Object_Count(), 2);
    EXPECT_STREQ(Qimport_Object_At(1)->block, "a");
    // The object from the third record stands at position 2, as the second was left out.
    EXPECT_STREQ(Qimport_Object_At(2)->block, "c");
    // The object passed over is named, in the message list and the log.
    const std::string named = "Querschnitt Nr. 2 \"bbbbbbbbbbb\" der Umwandlungsdatei ABCD.WVK übergangen";
    ASSERT_EQ(Msg_List_Count(list), 1);
    EXPECT_NE(std::string(Msg_List_Entry(list, 0)).find(named), std::string::npos) << Msg_List_Entry(list, 0);
    EXPECT_TRUE(Log_Has(named));
    Msg_Reset();
}

TEST_F(Qimport_List_Test, Stated_Length_Of_A_Billion_In_A_Small_File_Is_Refused)
{
    std::string file = "WIDUK-VANT-ConversionFile V.1\n\n@SYNC1@\n1 1000000000 \xAE"
                       "aaaaaaaaaaaaaaaaaaaaaaaa\xAF";
    // Fills the file up to 200 bytes, so there is text behind the head, but far less than the
    // stated length.
    file.resize(200, 'q');
    Write_File("ABCD.WVK", file);
    // Keeps the fixture's setting for allocations, so the refusal has to come from comparing the
    // length with the file.
    Mem_Fail_Allocation_After(-1);
    ASSERT_EQ(Qimport_Read_Wvk(-1), 0);
    EXPECT_EQ(Qimport_Object_Count(), 0);
}

TEST_F(Qimport_List_Test, Empty_List_Removes_The_File)
{
    Write_File("ABCD2.WVK", "old");
    // An empty list leaves no file with just a heading: the old file is removed and 0 returned.
    // The second call finds nothing to remove and returns -1.
    EXPECT_EQ(Qimport_Write_Wvk(2), 0);
    EXPECT_FALSE(Exists("ABCD2.WVK"));
    EXPECT_EQ(Qimport_Write_Wvk(2), -1);
    EXPECT_FALSE(Exists("ABCD2.WVK"));
}

TEST_F(Qimport_List_Test, Failing_Write_Keeps_The_Saved_File)
{
    const std::string old = "WIDUK-VANT-ConversionFile V.1\n\n@SYNC1@\n1 2 \xAE" "aaaaaaaaaaaaaaaaaaaaaaaa\xAFx\n";
    Write_File("ABCD.WVK", old);
    // The block of 500 characters makes the new file much larger than the limit below, so writing
    // breaks off partway.
    Make_Object(1, "neu", std::string(500, 'n'));
    // The disk fills after 64 bytes of the new file.
    const int failed = Result_Under_File_Size_Limit(64, [] { return Qimport_Write_Wvk(-1); });
    EXPECT_EQ(failed, 1);
    // The old contents can only survive if the saved file is not overwritten before the new one is
    // complete.
    EXPECT_EQ(Read_File("ABCD.WVK"), old);
    // Besides the fixture's ZIRU folder only the saved file may be left, so no partly written file
    // stays behind.
    EXPECT_EQ(Folder_Names(dir.Path()), (std::vector<std::string>{"ABCD.WVK", "ZIRU"}));
}

TEST_F(Qimport_List_Test, Unwritable_File_Shows_The_Message_And_Keeps_The_List)
{
    Make_Object(1, "a", "x");
    // The name is taken by a folder, which makes the write fail without depending on the access
    // rights of the user running the test.
    std::filesystem::create_directory("ABCD.WVK"); // a folder where the file should be
    EXPECT_EQ(Qimport_Write_Wvk(-1), 1);
    const std::vector<std::string> boxes = Message_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Dateieröffnungsfehler: | Die aus K7-VANT importierten | Querschnitte können nicht | "
                                  "gesichert werden!"),
              std::string::npos);
    // The objects stay in memory, so saving can be tried again after the message.
    EXPECT_EQ(Qimport_Object_Count(), 1);
}

TEST_F(Qimport_List_Test, Numbered_Files_Are_Cleaned_Up_And_Renamed_Under_The_Name_They_Have)
{
    // Each file contains its own name, so its contents later tell which file it was.
    for (const char *name : {"ABCD.WVK", "ABCD1.WVK", "ABCD12.WVK", "ABCDEFG1.WVK", "ABCE1.WVK", "ABCD1.TXT"})
        Write_File(name, name);
    Qimport_Delete_Wvk_Files();
    // Numbered files go whether they carry the four-character stem or the full one, as
    // ABCDEFG1.WVK shows. The file without a number, other stems and other extensions stay.
    EXPECT_EQ(Folder_Names(dir.Path()), (std::vector<std::string>{"ABCD.WVK", "ABCD1.TXT", "ABCE1.WVK", "ZIRU"}));

    // There is no ABCD4.WVK yet. The renaming has to notice this before it removes the target, or
    // the saved ABCD.WVK would be lost.
    EXPECT_EQ(Qimport_Rename_Wvk(4), -1);
    EXPECT_EQ(Read_File("ABCD.WVK"), "ABCD.WVK");
    Make_Object(1, "vier", "4");
    ASSERT_EQ(Qimport_Write_Wvk(4), 0);
    const std::string written = Read_File("ABCD4.WVK");
    // Now the target exists and is replaced by the numbered file.
    EXPECT_EQ(Qimport_Rename_Wvk(4), 0);
    EXPECT_FALSE(Exists("ABCD4.WVK"));
    EXPECT_EQ(Read_File("ABCD.WVK"), written);
}

TEST_F(Qimport_List_Test, Rename_Cuts_Or_Pads_In_The_Field_And_In_The_Block)
{
    // The block's name field is 24 wide, as the sibling program writes it.
    const std::string block = "\nOBJECT\n1 1000 1001\n\xAEold name of twenty-four \xAF\nNODES 0\n";
    Qimport_Object *o = Make_Object(1, "old name of twenty-four", block);
    EXPECT_EQ(Qimport_Rename_Object(o, "abcdefghijklmnopqrstuvwxyz1234"), 1);
    EXPECT_STREQ(o->name, "abcdefghijklmnopqrstuvwx");
    EXPECT_NE(std::string(o->block).find("\xAE" "abcdefghijklmnopqrstuvwx\xAF"), std::string::npos);
    // The shorter name is padded with blanks, which overwrite the rest of the previous one in the
    // block as well.
    EXPECT_EQ(Qimport_Rename_Object(o, "abc"), 1);
    EXPECT_STREQ(o->name, "abc                     ");
    EXPECT_NE(std::string(o->block).find("\xAE" "abc                     \xAF\nNODES"), std::string::npos);
    // The field is replaced at equal width, so the length stays right without moving the rest of
    // the block.
    EXPECT_EQ(o->length, static_cast<int32_t>(block.size() + 1));

    struct Case {
        const char *what;
        std::string block;
    };
    // The keyword counts only after a line feed, and the name field must be closed on its own line
    // and not be empty.
    const std::vector<Case> refused = {
        {"OBJECT only on the first line", "OBJECT\n1 1 1\n\xAEname\xAF\n"},
        {"name broken by a line feed", "\nOBJECT\n1 1 1\n\xAEna\nme\xAF\n"},
        {"empty field", "\nOBJECT\n1 1 1\n\xAE\xAF\n"},
        {"no line after OBJECT", "\nOBJECT"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        Qimport_Object *r = Make_Object(1, "x", c.block);
        EXPECT_EQ(Qimport_Rename_Object(r, "neu"), 0);
        // A result of 0 here means that only the block was left alone; the object's own name has
        // changed, so the two may differ afterwards.
        EXPECT_STREQ(r->name, "neu                     ");
        EXPECT_EQ(std::string(r->block), c.block);
    }
    EXPECT_EQ(Qimport_Rename_Object(nullptr, "x"), 0);
    EXPECT_EQ(Qimport_Rename_Object(o, nullptr), 0);
}

TEST_F(Qimport_List_Test, Merge_Adds_Use_Counts_And_Purge_Keeps_Order)
{
    // The first and third objects agree in type, name and block, the second differs in its name.
    // The pointers stay usable because Qimport_Add_Uses hands back the object it was given.
    Qimport_Object *a = Qimport_Add_Uses(Make_Object(1, "A", "same"), 2);
    Qimport_Object *b = Qimport_Add_Uses(Make_Object(1, "B", "same"), 0);
    Qimport_Object *c = Qimport_Add_Uses(Make_Object(1, "A", "same"), 3);
    // The use counts 2 and 3 play no part in the comparison.
    EXPECT_EQ(Qimport_Objects_Differ(a, c), 0);
    EXPECT_EQ(Qimport_Objects_Differ(a, b), 1);
    // The earlier object is kept and takes over the uses, 2 + 3 = 5, while the later one leaves
    // the list. Callers must go on with the returned pointer.
    EXPECT_EQ(Qimport_Merge_Duplicate(c), a);
    EXPECT_EQ(a->use_count, 5);
    EXPECT_EQ(Qimport_Object_Count(), 2);
    EXPECT_EQ(Qimport_Merge_Duplicate(b), b);
    EXPECT_EQ(Qimport_Merge_Duplicate(nullptr), nullptr);

    Qimport_Object *d = Qimport_Add_Uses(Make_Object(2, "D", "d"), 1);
    Qimport_Object *copy = Qimport_Copy_Object(a);
    EXPECT_EQ(Qimport_Objects_Differ(copy, a), 0);
    // A copy starts without users even though its source has five, so it does not outlive a purge
    // until uses are added.
    EXPECT_EQ(copy->use_count, 0);
    Qimport_Purge_Objects(); // b and the copy have no users
    ASSERT_EQ(Qimport_Object_Count(), 2);
    EXPECT_EQ(Qimport_Object_At(1), a);
    EXPECT_EQ(Qimport_Object_At(2), d);
    // Positions run from 1 to the count; anything outside gives a null pointer.
    EXPECT_EQ(Qimport_Object_At(3), nullptr);
    EXPECT_EQ(Qimport_Object_At(0), nullptr);
    EXPECT_EQ(Qimport_Object_At(-1), nullptr);
    EXPECT_EQ(Qimport_Object_Position(d), 2);
    // The purge took out b between a and d and the copy behind d, so both the tail and the
    // backward link had to be set anew.
    EXPECT_EQ(QIMPORT_OBJECTS.tail, d);
    EXPECT_EQ(d->previous, a);

    Qimport_Mark(d);
    EXPECT_EQ(d->marked, 1);
    EXPECT_EQ(Qimport_Unmark_All(), nullptr);
    EXPECT_EQ(d->marked, 0);
    EXPECT_EQ(Qimport_Object_Type(nullptr), 0);
    EXPECT_EQ(Qimport_Object_Name(nullptr), nullptr);
}

} // namespace
