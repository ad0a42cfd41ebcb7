// Parameter records: header lines with and without comment, types beyond
// 31 bits, long and unwritable names; value records, their exact doubles,
// wanted sizes against the file's counts, damaged counts and lines, and the
// operations on the arrays.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/mem_alloc.h"
#include "orvlib/orvparam.h"
#include "orvlib/string_copies.h"
#include "tests/itools/text_stream.h"

namespace {

// What write puts into a fresh stream; *result receives its answer.
template <typename F> std::string Written(F write, int *result = nullptr)
{
    Text_Stream s("");
    int r = write(s.get());
    if (result)
        *result = r;
    std::rewind(s.get());
    return s.rest();
}

struct Header_Owner {
    ORVParam_Header h{};
    ~Header_Owner() { Free_ORVParam_Header(&h); }
};

struct Values_Owner {
    ORVParam_Values v{};
    ~Values_Owner() { Free_ORVParam_Values(&v); }
};

} // namespace

TEST(ORVParam_Header, WrittenLines)
{
    struct Case {
        int type, aux, ID;
        const char *name, *comment, *text;
    } cases[] = {
        {1, 0, 5, "X", nullptr, "0x1 0 «X» 5 0\n"},
        {16, 3, 0, nullptr, nullptr, "0x10 3 «» 0 0\n"},
        // The type as an unsigned 32-bit number.
        {-1, 2, 9, "N", nullptr, "0xffffffff 2 «N» 9 0\n"},
        {INT_MIN, 0, 1, "M", nullptr, "0x80000000 0 «M» 1 0\n"},
        // A comment of three lines: its text block (line feeds as byte 1)
        // and the end line.
        {2, 1, 4, "K", "a\nb\nc", "0x2 1 «K» 4 1\nTXB5\n«a\x01" "b\x01" "c»\n#EOC\n"},
    };
    for (const Case &c : cases) {
        Header_Owner o;
        ASSERT_EQ(Set_ORVParam_Header(c.type, c.aux, c.ID, c.name, &o.h), 1);
        if (c.comment)
            Set_ORVParam_Comment(ORVParam_Copy_Text(c.comment), &o.h);
        int result = 0;
        EXPECT_EQ(Written([&](FILE *f) { return Write_ORVParam_Header(f, &o.h); }, &result), c.text)
            << c.text;
        EXPECT_EQ(result, 1);

        // Everything reads back equal.
        Text_Stream s(c.text);
        Header_Owner back;
        ASSERT_EQ(Read_ORVParam_Header(s.get(), &back.h), 1) << c.text;
        EXPECT_EQ(back.h.type, c.type);
        EXPECT_EQ(back.h.aux, c.aux);
        EXPECT_EQ(back.h.ID, c.ID);
        EXPECT_STREQ(back.h.name, c.name);
        EXPECT_STREQ(back.h.comment, c.comment);
        EXPECT_EQ(s.rest(), "");
    }
}

TEST(ORVParam_Header, ReadLinesOfOtherWriters)
{
    // Only type, aux and name: ID 0, no comment, and the next line is left.
    Text_Stream s("0x10 3 «A»\nnext");
    Header_Owner o;
    ASSERT_EQ(Read_ORVParam_Header(s.get(), &o.h), 1);
    EXPECT_EQ(o.h.type, 16);
    EXPECT_EQ(o.h.aux, 3);
    EXPECT_EQ(o.h.ID, 0);
    EXPECT_STREQ(o.h.name, "A");
    EXPECT_EQ(o.h.comment, nullptr);
    EXPECT_EQ(s.rest(), "next");

    // A decimal type; a line end before the name gives no name and keeps
    // the ID on its own line apart from the next item.
    Text_Stream d("17 0\n3 4\n");
    Header_Owner od;
    ASSERT_EQ(Read_ORVParam_Header(d.get(), &od.h), 1);
    EXPECT_EQ(od.h.type, 17);
    EXPECT_EQ(od.h.name, nullptr);
    EXPECT_EQ(od.h.ID, 0);
    EXPECT_EQ(d.rest(), "3 4\n");

    // Damage: one number only, a type beyond 32 bits, a name not closed on
    // its line.
    for (const char *bad : {"0x10\n", "0x100000000 0 «A» 1 0\n", "1 0 «A\n» 1 0\n", "«A»\n"}) {
        Text_Stream b(bad);
        Header_Owner ob;
        EXPECT_EQ(Read_ORVParam_Header(b.get(), &ob.h), 0) << bad;
    }
}

TEST(ORVParam_Header, NamesOfAnyLengthAndNamesThatCannotBeWritten)
{
    // 250 characters come back whole (a reader with a fixed buffer cut them).
    const std::string name(250, 'n');
    Header_Owner o;
    Set_ORVParam_Header(1, 0, 2, name.c_str(), &o.h);
    std::string text = Written([&](FILE *f) { return Write_ORVParam_Header(f, &o.h); });
    Text_Stream s(text);
    Header_Owner back;
    ASSERT_EQ(Read_ORVParam_Header(s.get(), &back.h), 1);
    EXPECT_EQ(std::string(back.h.name), name);
    EXPECT_EQ(back.h.ID, 2);

    // A closing byte or a line break in the name would split the line: the
    // writer refuses and writes nothing.
    for (const char *bad : {"a»b", "a\nb", "a\rb"}) {
        Header_Owner ob;
        Set_ORVParam_Header(1, 0, 2, bad, &ob.h);
        int result = 1;
        EXPECT_EQ(Written([&](FILE *f) { return Write_ORVParam_Header(f, &ob.h); }, &result), "");
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(Write_ORVParam_Header(nullptr, &o.h), 0);
    EXPECT_EQ(Read_ORVParam_Header(nullptr, &back.h), 0);
}

TEST(ORVParam_Values, WrittenForm)
{
    Values_Owner o;
    ASSERT_EQ(Resize_ORVParam_Values(&o.v, 2, 0, 1), 1);
    o.v.ints[0] = 7;
    o.v.ints[1] = -3;
    EXPECT_EQ(Written([&](FILE *f) { return Write_ORVParam_Values(f, &o.v); }), "2 0 1\n 7 -3\n«»\n");

    // 0.1 with 17 significant digits (0.1000000000000000055511...).
    Values_Owner d;
    Resize_ORVParam_Values(&d.v, 0, 1, 2);
    d.v.doubles[0] = 0.1;
    d.v.strings[1] = ORVParam_Copy_Text("Lastfall 1");
    EXPECT_EQ(Written([&](FILE *f) { return Write_ORVParam_Values(f, &d.v); }),
              "0 1 2\n 0.10000000000000001\n«»\n«Lastfall 1»\n");

    // A string the reader would split is refused.
    d.v.strings[0] = ORVParam_Copy_Text("x»y");
    int result = 1;
    EXPECT_EQ(Written([&](FILE *f) { return Write_ORVParam_Values(f, &d.v); }, &result), "");
    EXPECT_EQ(result, 0);
}

TEST(ORVParam_Values, DoublesAndLongStringsReadBackExactly)
{
    const double doubles[5] = {0.1, 1.0 / 3.0, 1.23456789, -2.5e-300, 1e300};
    const std::string long_text(5000, 's');
    Values_Owner o;
    Resize_ORVParam_Values(&o.v, 1, 5, 1);
    o.v.ints[0] = INT_MIN;
    for (int i = 0; i < 5; ++i)
        o.v.doubles[i] = doubles[i];
    o.v.strings[0] = ORVParam_Copy_Text(long_text.c_str());
    Text_Stream s(Written([&](FILE *f) { return Write_ORVParam_Values(f, &o.v); }));
    Values_Owner back;
    ASSERT_EQ(Read_ORVParam_Values(s.get(), 0, 0, 0, &back.v, 1), 1);
    ASSERT_EQ(back.v.n_doubles, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(back.v.doubles[i], doubles[i]) << i; // bit for bit
    EXPECT_EQ(back.v.ints[0], INT_MIN);
    EXPECT_EQ(std::string(back.v.strings[0]), long_text);
}

TEST(ORVParam_Values, WantedSizesAgainstTheFilesCounts)
{
    const std::string text = "2 2 2\n 4 5\n 1.5 2.5\n«a»\n«b»\nNEXT";
    {
        // Sized by the file.
        Text_Stream s(text);
        Values_Owner o;
        ASSERT_EQ(Read_ORVParam_Values(s.get(), 0, 0, 0, &o.v, 1), 1);
        EXPECT_EQ(o.v.n_ints, 2);
        EXPECT_EQ(o.v.ints[1], 5);
        EXPECT_EQ(o.v.n_doubles, 2);
        EXPECT_EQ(o.v.doubles[1], 2.5);
        ASSERT_EQ(o.v.n_strings, 2);
        EXPECT_STREQ(o.v.strings[1], "b");
        EXPECT_EQ(s.rest(), "\nNEXT");
    }
    {
        // One of each kind kept, the others read and dropped.
        Text_Stream s(text);
        Values_Owner o;
        ASSERT_EQ(Read_ORVParam_Values(s.get(), 1, 1, 1, &o.v, 0), 1);
        EXPECT_EQ(o.v.n_ints, 1);
        EXPECT_EQ(o.v.ints[0], 4);
        EXPECT_EQ(o.v.n_doubles, 1);
        EXPECT_EQ(o.v.doubles[0], 1.5);
        ASSERT_EQ(o.v.n_strings, 1);
        EXPECT_STREQ(o.v.strings[0], "a");
        EXPECT_EQ(s.rest(), "\nNEXT");
    }
    {
        // A negative wanted size: no count of that kind in the file.
        Text_Stream s("1 0\n 8\n«z»\n");
        Values_Owner o;
        ASSERT_EQ(Read_ORVParam_Values(s.get(), 3, -1, 0, &o.v, 1), 1);
        EXPECT_EQ(o.v.n_ints, 1);
        EXPECT_EQ(o.v.ints[0], 8);
        EXPECT_EQ(o.v.n_doubles, 0);
        EXPECT_EQ(o.v.n_strings, 0);
    }
}

TEST(ORVParam_Values, DamagedInputFails)
{
    for (const char *bad : {
             "0 3 0\n 1.0 2.0\n",    // a double line that ends early
             "0 3 0\n 1.0 x 2.0\n",  // a word among the doubles
             "2 0 0\n 1\n",          // an int missing
             "0 0 1\n«open\n»\n",    // a string not closed on its line
             "0 0 1\n",              // a string missing
             "1 0\n",                // a count missing
             "-1 0 0\n",             // a negative count
             "0 0 500\n«a»\n",       // more strings than bytes in the file
         }) {
        Text_Stream s(bad);
        Values_Owner o;
        EXPECT_EQ(Read_ORVParam_Values(s.get(), 0, 0, 0, &o.v, 1), 0) << bad;
    }

    // A huge count is refused before anything is allocated: the allocation
    // failure armed before the read is still pending afterwards.
    Text_Stream s("2000000000 0 0\n 1 2\n");
    Values_Owner o;
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Read_ORVParam_Values(s.get(), 0, 0, 0, &o.v, 1), 0);
    void *probe = Mem_Malloc(__FILE__, __LINE__, "probe", 8);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(probe, nullptr);
    Mem_Free(__FILE__, __LINE__, "probe", probe);

    // A string above 64 KiB is refused.
    Text_Stream big("0 0 1\n«" + std::string(ORVPARAM_MAX_TEXT + 1, 'x') + "»\n");
    Values_Owner ob;
    EXPECT_EQ(Read_ORVParam_Values(big.get(), 0, 0, 0, &ob.v, 1), 0);
}

TEST(ORVParam_Values, ResizeResetCopyAndQueries)
{
    Values_Owner o;
    ASSERT_EQ(Resize_ORVParam_Values(&o.v, 2, 1, 3), 1);
    for (int i = 0; i < 3; ++i)
        o.v.strings[i] = ORVParam_Copy_Text(std::to_string(i).c_str());
    // Strings 2 and 3 are freed (ASan reports them otherwise), the first stays.
    ASSERT_EQ(Resize_ORVParam_Values(&o.v, 4, -2, 1), 1);
    EXPECT_EQ(o.v.n_strings, 1);
    EXPECT_STREQ(o.v.strings[0], "0");
    EXPECT_EQ(o.v.n_ints, 4);
    EXPECT_EQ(o.v.ints[3], 0); // added entries are 0
    EXPECT_EQ(o.v.n_doubles, 0);
    EXPECT_EQ(o.v.doubles, nullptr);

    // Getters outside the counts: 0 and the empty text, never null; an entry
    // never set is null.
    EXPECT_EQ(Get_ORVParam_Int(&o.v, 4), 0);
    EXPECT_EQ(Get_ORVParam_Int(&o.v, -1), 0);
    EXPECT_EQ(Get_ORVParam_Double(&o.v, 0), 0.0);
    ASSERT_NE(Get_ORVParam_String(&o.v, 5), nullptr);
    EXPECT_STREQ(Get_ORVParam_String(&o.v, 5), "");
    EXPECT_STREQ(Get_ORVParam_String(nullptr, 0), "");
    Resize_ORVParam_Values(&o.v, 4, 0, 2);
    EXPECT_EQ(Get_ORVParam_String(&o.v, 1), nullptr);

    // Copies are deep.
    Values_Owner c;
    ASSERT_EQ(Copy_ORVParam_Values(&c.v, &o.v), 1);
    EXPECT_EQ(c.v.n_ints, 4);
    ASSERT_EQ(c.v.n_strings, 2);
    EXPECT_NE(c.v.strings[0], o.v.strings[0]);
    EXPECT_STREQ(c.v.strings[0], "0");
    EXPECT_EQ(c.v.strings[1], nullptr);

    // Has: a NaN does not count, an empty string does.
    Values_Owner h;
    EXPECT_EQ(Has_ORVParam_Values(&h.v), 0);
    Resize_ORVParam_Values(&h.v, 1, 1, 1);
    h.v.doubles[0] = std::nan("");
    EXPECT_EQ(Has_ORVParam_Values(&h.v), 0);
    h.v.strings[0] = ORVParam_Copy_Text("");
    EXPECT_EQ(Has_ORVParam_Values(&h.v), 1);
    Reset_ORVParam_Values(&h.v);
    EXPECT_EQ(h.v.n_strings, 1);
    EXPECT_EQ(h.v.strings[0], nullptr);
    EXPECT_EQ(h.v.doubles[0], 0.0);
    EXPECT_EQ(Has_ORVParam_Values(&h.v), 0);

    // A null source empties the target.
    ASSERT_EQ(Copy_ORVParam_Values(&c.v, nullptr), 1);
    EXPECT_EQ(c.v.n_ints + c.v.n_doubles + c.v.n_strings, 0);
}

TEST(ORVParam_Values, ArraysWithDefaultsAndScatteringThroughMaps)
{
    Values_Owner o;
    Resize_ORVParam_Values(&o.v, 1, 1, 0);
    o.v.ints[0] = 11;
    o.v.doubles[0] = 0.5;
    int ints[3];
    const int int_defaults[3] = {-1, -2, -3};
    double doubles[2];
    const char *strings[2];
    ASSERT_EQ(Get_ORVParam_Arrays(&o.v, ints, int_defaults, 3, doubles, nullptr, 2, strings,
                                  nullptr, 2),
              1);
    EXPECT_EQ(ints[0], 11);
    EXPECT_EQ(ints[1], -2);
    EXPECT_EQ(ints[2], -3);
    EXPECT_EQ(doubles[0], 0.5);
    EXPECT_EQ(doubles[1], 0.0);
    EXPECT_STREQ(strings[1], "");

    // Ints 10, 20, 30 to slots 4, (skipped), 1; the array grows to 5.
    const int source[3] = {10, 20, 30};
    const int target_map[3] = {4, -1, 1};
    // String slot 0: cleared through a negative source index; slot 1 gets a
    // copy.
    const char *texts[2] = {"alt", "neu"};
    const int string_source_map[2] = {-1, 1};
    Resize_ORVParam_Values(&o.v, 1, 1, 1);
    o.v.strings[0] = ORVParam_Copy_Text("bisher");
    ASSERT_EQ(Put_ORVParam_Values(&o.v, source, nullptr, 3, target_map, nullptr, nullptr, 0,
                                  nullptr, texts, string_source_map, 2, nullptr),
              1);
    ASSERT_EQ(o.v.n_ints, 5);
    EXPECT_EQ(o.v.ints[0], 11);
    EXPECT_EQ(o.v.ints[1], 30);
    EXPECT_EQ(o.v.ints[2], 0);
    EXPECT_EQ(o.v.ints[4], 10);
    ASSERT_EQ(o.v.n_strings, 2);
    EXPECT_EQ(o.v.strings[0], nullptr);
    EXPECT_STREQ(o.v.strings[1], "neu");
    EXPECT_NE(o.v.strings[1], texts[1]);
    EXPECT_EQ(o.v.n_doubles, 1); // never shrinks, untouched without a source
}
