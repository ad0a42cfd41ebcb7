// aux_list_reopen_test.cpp - an auxiliary list kept open while it is still
// empty: within a hold of the combination loop, whatever our own streams
// wrote to the file since the last run is still found, and a hold that has
// ended trusts nothing it knew.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "frame/position_state.h"
#include "stbnch/aux_list_reopen.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string Contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The records and the streams stay known to the reopening for the
// program's life, as the drivers' are.
Aux_List_Opened FIRST, SECOND;
FILE *FIRST_STREAM = nullptr;
FILE *SECOND_STREAM = nullptr;

// Two lists of two drivers under one name (as the stress-strain diagrams of
// the uniaxial and the biaxial checks), or one list alone; closed at the end.
struct Lists {
    Aux_List_Opened &first = FIRST;
    Aux_List_Opened &second = SECOND;
    FILE *&a = FIRST_STREAM;
    FILE *&b = SECOND_STREAM;
    Lists()
    {
        REFRESH_MODE = 0; // the lists are made outside refresh mode
        Close();
        first = Aux_List_Opened{};
        second = Aux_List_Opened{};
    }
    ~Lists() { Close(); }
    void Close()
    {
        if (a)
            std::fclose(a);
        if (b)
            std::fclose(b);
        a = b = nullptr;
    }
};

void Write_And_Close(FILE **stream, const char *text)
{
    ASSERT_NE(*stream, nullptr);
    std::fputs(text, *stream);
    std::fclose(*stream);
    *stream = nullptr;
}

} // namespace

// Each case opens the first list, acts, and opens it again: the second
// opening must leave the file empty with the stream writing into it.
TEST(AuxListReopen, WhatWasWrittenSinceTheLastRunIsFoundWithinAHold)
{
    Scratch_Dir dir;
    const std::string name = dir.File("POS_01_SED.vev");
    struct Case {
        const char *what;
        std::function<void(Lists &)> act; // between the two openings
    };
    const Case cases[] = {
        {"written through the list, still buffered", [](Lists &l) { std::fputs("Beton\n", l.a); }},
        {"written through the list and closed by its writer", [](Lists &l) { Write_And_Close(&l.a, "Beton\n"); }},
        {"another list under the name opened after it, written and closed",
         [&](Lists &l) {
             Aux_List_Reopen(&l.b, &l.second, name.c_str());
             Write_And_Close(&l.b, "Stahl\n");
         }},
        {"another list under the name open before it, written and closed",
         [](Lists &l) { Write_And_Close(&l.b, "Stahl\n"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(name.c_str());
        Lists l;
        const Aux_List_Hold hold;
        if (std::string(c.what).find("before") != std::string::npos)
            Aux_List_Reopen(&l.b, &l.second, name.c_str());
        Aux_List_Reopen(&l.a, &l.first, name.c_str());
        ASSERT_NE(l.a, nullptr);
        Aux_List_Reopen(&l.a, &l.first, name.c_str()); // a run that wrote nothing
        c.act(l);
        Aux_List_Reopen(&l.a, &l.first, name.c_str());
        ASSERT_NE(l.a, nullptr);
        EXPECT_EQ(Contents(name), "");
        std::fputs("Lk 1\n", l.a);
        std::fflush(l.a);
        EXPECT_EQ(Contents(name), "Lk 1\n");
    }
}

// What was known within a hold is asked again once it has ended: a write
// through a handle of its own (another program) between two holds, and
// after the last one, is found.
TEST(AuxListReopen, AnEndedHoldLeavesNothingKnown)
{
    Scratch_Dir dir;
    const std::string name = dir.File("POS_01_MSQ.vev");
    Lists l;
    auto write_elsewhere = [&] {
        FILE *other = std::fopen(name.c_str(), "a");
        ASSERT_NE(other, nullptr);
        std::fputs("Stahl\n", other);
        std::fclose(other);
    };
    {
        const Aux_List_Hold hold;
        Aux_List_Reopen(&l.a, &l.first, name.c_str());
    }
    write_elsewhere();
    {
        const Aux_List_Hold hold;
        Aux_List_Reopen(&l.a, &l.first, name.c_str());
        EXPECT_EQ(Contents(name), "");
    }
    write_elsewhere();
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_EQ(Contents(name), "");
}

// A list kept open comes back as a fresh stream would: a failed read on the
// write-only stream leaves its error mark, which the next run must not see.
TEST(AuxListReopen, AKeptListComesBackWithoutAnErrorMark)
{
    Scratch_Dir dir;
    const std::string name = dir.File("POS_01_TPR.vev");
    Lists l;
    const Aux_List_Hold hold;
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    ASSERT_NE(l.a, nullptr);
    FILE *const kept = l.a;
    EXPECT_EQ(std::fgetc(l.a), EOF); // not open for reading
    ASSERT_NE(std::ferror(l.a), 0);
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_EQ(l.a, kept);
    EXPECT_EQ(std::ferror(l.a), 0);
    EXPECT_EQ(std::feof(l.a), 0);
    // A run without a mark keeps the stream as it is.
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_EQ(l.a, kept);
    EXPECT_EQ(std::ferror(l.a), 0);
}

// A pipe at a list's name, with or without a reader at its other end: the
// list is not made and nothing waits or is written into the pipe (an alarm
// ends the test program should the opening wait); the pipe stays. Once a
// file stands there again, the list is made.
TEST(AuxListReopen, APipeAtTheNameIsNeitherWaitedOnNorWritten)
{
    Scratch_Dir dir;
    const std::string name = dir.File("POS_01_SED.vev");
    ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    for (bool reader : {false, true}) {
        SCOPED_TRACE(reader ? "with a reader" : "without a reader");
        const int end = reader ? ::open(name.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        Lists l;
        ::alarm(20);
        Aux_List_Reopen(&l.a, &l.first, name.c_str());
        ::alarm(0);
        EXPECT_EQ(l.a, nullptr);
        if (end >= 0) {
            char byte;
            EXPECT_EQ(::read(end, &byte, 1), 0); // nothing was written into it
            ::close(end);
        }
        EXPECT_TRUE(std::filesystem::is_fifo(name));
    }
    std::remove(name.c_str());
    Lists l;
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_NE(l.a, nullptr);
}

// Refresh mode removes the lists at its end unread: an open list is closed
// and none is made.
TEST(AuxListReopen, RefreshModeMakesNoList)
{
    Scratch_Dir dir;
    const std::string name = dir.File("POS_01_TPR.vev");
    Lists l;
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    ASSERT_NE(l.a, nullptr);
    REFRESH_MODE = 1;
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_EQ(l.a, nullptr);
    std::remove(name.c_str());
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    REFRESH_MODE = 0;
    EXPECT_EQ(l.a, nullptr);
    EXPECT_EQ(std::fopen(name.c_str(), "r"), nullptr);
    Aux_List_Reopen(&l.a, &l.first, name.c_str());
    EXPECT_NE(l.a, nullptr);
}
