// Message lists: repetitions, growth beyond ten slots, opening all ten,
// closing (a closed current list holds nothing), list numbers out of range,
// and the copy into the output list's remarks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "itools/ioliwrt_notelist.h"
#include "kits/message/msg_print.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {

// Drives the numbered message lists from outside: a test opens a list, which becomes the current
// one, fills it by Msg_Print in mode 2 or by Msg_Print_To_List, and reads counts, entries and the
// MSG_LISTS slots back. These are globals, so they are reset both before and after each test, and
// a list must be opened before anything can be stored in it.
class MsgLists : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Msg_Reset();
        Vev_Reset_Notelists();
    }
    void TearDown() override
    {
        Msg_Reset();
        Vev_Reset_Notelists();
    }
};

} // namespace

TEST_F(MsgLists, RepetitionsOfMoreThanTwoCharactersAreDropped)
{
    // The entries are read by list number 0 below, so another number ends the test here.
    ASSERT_EQ(Msg_Open_List(), 0);
    Msg_Set_Output_Mode(2);
    Msg_Print("Bewehrung fehlt");
    Msg_Print("Bewehrung");       // begins an entry: dropped
    Msg_Print("Bewehrung fehlt"); // the same: dropped
    Msg_Print("Be");              // two characters: stored twice
    Msg_Print("Be");
    // The rule works one way only: the stored 15 characters begin this text of 25, but this text
    // does not begin the stored one.
    Msg_Print("Bewehrung fehlt in Lage 2"); // longer than the entry: stored
    // Six prints less the two dropped ones. Asserted, because entries 0 to 3 are read next.
    ASSERT_EQ(Msg_List_Count(0), 4);
    EXPECT_STREQ(Msg_List_Entry(0, 0), "Bewehrung fehlt\n");
    EXPECT_STREQ(Msg_List_Entry(0, 1), "Be\n");
    EXPECT_STREQ(Msg_List_Entry(0, 2), "Be\n");
    EXPECT_STREQ(Msg_List_Entry(0, 3), "Bewehrung fehlt in Lage 2\n");
}

TEST_F(MsgLists, TheEleventhEntryGrowsTheListInOrder)
{
    Msg_Open_List();
    Msg_Set_Output_Mode(2);
    for (int i = 0; i < 10; ++i)
        Msg_Print("Eintrag %02d", i);
    // Ten entries fill the slots exactly, and the list does not grow until one more arrives.
    EXPECT_EQ(MSG_LISTS[0].capacity, 10);
    Msg_Print("Eintrag %02d", 10);
    EXPECT_EQ(MSG_LISTS[0].capacity, 20);
    ASSERT_EQ(Msg_Current_List_Count(), 11);
    // Reads all eleven back, since growing must keep the ten older texts and their order.
    for (int i = 0; i < 11; ++i) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "Eintrag %02d\n", i);
        EXPECT_STREQ(Msg_List_Entry(0, i), expected);
    }
}

TEST_F(MsgLists, OpenSelectTitleAndCloseByNumber)
{
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(Msg_Open_List(), n);
    // Numbers 0 to 9 are all taken, so opening fails with -1.
    EXPECT_EQ(Msg_Open_List(), -1);
    Msg_Close_List(3);
    // Slot 3 is the only free one, so the new list must land there.
    EXPECT_EQ(Msg_Open_List(), 3);
    EXPECT_EQ(MSG_CURRENT_LIST, 3);
    EXPECT_EQ(MSG_LISTS[3].symbol, -1);

    // The result is 2 for a number outside 0 .. 9, 1 for a list that is not open and 0 on success.
    // Setting a title below answers with the same codes.
    EXPECT_EQ(Msg_Select_List(10), 2);
    EXPECT_EQ(Msg_Select_List(-1), 2);
    Msg_Close_List(5);
    EXPECT_EQ(Msg_Select_List(5), 1);
    EXPECT_EQ(Msg_Select_List(4), 0);
    EXPECT_EQ(MSG_CURRENT_LIST, 4);

    const std::string long_title(250, 't');
    EXPECT_EQ(Msg_Set_List_Title(5, "x"), 1);
    EXPECT_EQ(Msg_Set_List_Title(11, "x"), 2);
    EXPECT_EQ(Msg_Set_List_Title(4, long_title.c_str()), 0);
    // The title of 250 characters is cut to 199.
    EXPECT_EQ(std::string(MSG_LISTS[4].title), std::string(199, 't'));

    // Numbers outside 0 .. 9 change nothing.
    Msg_Set_List_Symbol(10, 7);
    Msg_Set_List_Symbol(-1, 7);
    Msg_Close_List(10);
    Msg_Close_List(-1);
    Msg_Set_List_Symbol(4, 2);
    EXPECT_EQ(MSG_LISTS[4].symbol, 2);
    EXPECT_EQ(Msg_List_Count(10), 0);
}

TEST_F(MsgLists, AClosedCurrentListHoldsAndCopiesNothing)
{
    Scratch_Dir dir;
    Msg_Open_List();
    Msg_Set_Output_Mode(2);
    // Twelve entries push the list beyond its first ten slots, so closing has a grown list to
    // clear.
    for (int i = 0; i < 12; ++i)
        Msg_Print("Hinweis %02d", i);
    Msg_Close_List(0); // stays the current list
    EXPECT_EQ(MSG_CURRENT_LIST, 0);
    EXPECT_EQ(Msg_Current_List_Count(), 0);
    EXPECT_EQ(MSG_LISTS[0].count, 0);
    EXPECT_EQ(MSG_LISTS[0].capacity, 0);
    EXPECT_EQ(MSG_LISTS[0].entries, nullptr);
    // List 0 is still current, but a print must neither reopen it nor write through its null
    // entries.
    Msg_Print("verworfen");
    EXPECT_EQ(MSG_LISTS[0].count, 0);

    const std::string path = dir.File("liste.vev");
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Msg_List_To_Remarks(f);
    // Closing flushes the stream, so the file is complete before it is read by its path.
    std::fclose(f);
    EXPECT_EQ(Read_File(path), "");
    EXPECT_EQ(Vev_Notelist_Is_Open(4), 0);
}

TEST_F(MsgLists, AListCopiedIntoRemarksShowsTheFullTexts)
{
    Scratch_Dir dir;
    Msg_Open_List();
    // No output mode is set in this test: Msg_Print_To_List stores in the current list by itself.
    Msg_Print_To_List("Querkraftbewehrung erforderlich");
    Msg_Print_To_List("Mindestbewehrung 5%% maßgebend");
    const std::string path = dir.File("liste.vev");
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Msg_List_To_Remarks(f);
    std::fclose(f);
    const std::string list = Read_File(path);
    // Each entry as a bold-escaped remark without its line end.
    EXPECT_NE(list.find("╬bQuerkraftbewehrung erforderlich"), std::string::npos) << list;
    EXPECT_NE(list.find("╬bMindestbewehrung 5% maßgebend"), std::string::npos) << list;
    EXPECT_EQ(list.find("erforderlich\n\n"), std::string::npos);
}
