// dru_brand_store_test.cpp - the temperature-profile store: finding and
// adding profiles by their key, its file form written and read back byte
// for byte, hostile and damaged files refused profile by profile, the
// question before a large store is written, overflow, failed writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/mem_alloc.h"
#include "platform/gui/message.h"
#include "stbem/dru_brand_store.h"
#include "tests/support/stream_text.h"

namespace {

// A profile of `cells` cells in one row (y = 0.5 i, z = 1), the first at
// first_temperature, each next one degree warmer; the record owns them.
Fire_Record Profile(int state, int cells, double first_temperature)
{
    Fire_Record p{};
    p.kind = 1;
    p.dim[0] = 30;
    p.dim[1] = 50;
    p.dim[2] = 12.5;
    p.dim[3] = 7.25;
    p.dim[4] = 4;
    p.dim[5] = 5;
    p.zone_count = 3;
    p.duration = 90;
    p.density = 2300;
    p.emissivity = 0.7;
    p.moisture = 1.5;
    p.conductivity_factor = 0.5;
    p.steel_class = 2;
    p.fire_curve = 3;
    p.grid.state = state;
    p.grid.count = cells;
    p.grid.rotation = 90;
    p.grid.spacing_y = 0.5;
    p.grid.spacing_z = 1.0;
    p.grid.time_step = 0.25;
    p.grid.cells = (Temperature_Cell *)MEM_CALLOC((size_t)cells, sizeof(Temperature_Cell));
    for (int i = 0; i < cells; ++i)
        p.grid.cells[i] = Temperature_Cell{i + 1, 0, 1, 0.5 * i, 1.0, first_temperature + i, i - 1,
                                           i + 1 < cells ? i + 1 : -1, -1, -1};
    return p;
}

FILE *Stream_Of(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// The store's file as the writer writes it now.
std::string Written_Store()
{
    FILE *f = std::tmpfile();
    Dru_Brand_Write_Profile_Store(f);
    std::string text = Stream_Text_Of(f);
    std::fclose(f);
    return text;
}

// Reads text into the emptied store: the reader's result.
int Read_Store(const std::string &text)
{
    Dru_Brand_Clear_Profile_Store();
    FILE *f = Stream_Of(text);
    int result = Dru_Brand_Read_Profile_Store(f);
    std::fclose(f);
    return result;
}

class Profile_Store : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Dru_Brand_Clear_Profile_Store();
        Platform_Clear_Answers();
    }
    void TearDown() override
    {
        Dru_Brand_Clear_Profile_Store();
        Platform_Clear_Answers();
    }
    // Stores a profile and releases the caller's record.
    static void Store(Fire_Record p)
    {
        ASSERT_EQ(Dru_Brand_Store_Profile(&p), 1);
        Brand_Init_Fire_Record(&p);
    }
};

} // namespace

TEST_F(Profile_Store, WrittenStoreReadsBackByteForByte)
{
    Store(Profile(3, 3, 20));
    Store(Profile(1, 2, 500));
    std::string text = Written_Store();
    EXPECT_EQ(text.rfind(" 2\n#TEMP_0\n", 0), 0u);
    // The annex values and the flange pair share one line.
    EXPECT_NE(text.find(" 0 0.500000 2 12.500000 7.250000\n"), std::string::npos);
    EXPECT_NE(text.find(" 3 3 90 0.500000 1.000000 0.250000\n"), std::string::npos);
    // A state-3 profile ends with the second flange and the fire curve; one
    // of state 1 has neither.
    EXPECT_NE(text.find(" 3 0 1 1.000000 1.000000 22.000000 1 -1 -1 -1\n 4.000000 5.000000\n 3\n#TEMP_1\n"),
              std::string::npos);
    const std::string last_cell = " 2 0 1 0.500000 1.000000 501.000000 0 -1 -1 -1\n";
    EXPECT_EQ(text.substr(text.size() - last_cell.size()), last_cell);

    EXPECT_EQ(Read_Store(text), 1);
    ASSERT_EQ(TEMP_PROFILE_COUNT, 2);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].fire_curve, 3);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].dim[5], 5);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[2].temperature, 22);
    EXPECT_EQ(TEMP_PROFILE_STORE[1].grid.state, 1);
    EXPECT_EQ(TEMP_PROFILE_STORE[1].dim[4], 0);
    EXPECT_EQ(TEMP_PROFILE_STORE[1].grid.cells[1].temperature, 501);
    EXPECT_EQ(Written_Store(), text);

    // Read twice, a profile is stored once.
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Dru_Brand_Read_Profile_Store(f), 1);
    std::fclose(f);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 2);
}

// Each damaged or hostile profile is refused on its own: the good profile
// after it is stored, and nothing is written outside its buffers.
TEST_F(Profile_Store, HostileProfilesAreRefusedOneByOne)
{
    Store(Profile(3, 2, 20));
    const std::string good = Written_Store().substr(3); // "#TEMP_0\n..." without the count
    const std::string header = " 3 2 90 0.500000 1.000000 0.250000\n";
    ASSERT_NE(good.find(header), std::string::npos);
    auto with = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char *what;
        std::string profile;
    } cases[] = {
        {"a billion cells", with(header, " 3 1000000000 90 0.500000 1.000000 0.250000\n")},
        {"a neighbour beyond the grid", with("20.000000 -1 1 -1 -1\n", "20.000000 -1 10000000 -1 -1\n")},
        {"a neighbour below -1", with("20.000000 -1 1 -1 -1\n", "20.000000 -2 1 -1 -1\n")},
        {"rotation 45", with(header, " 3 2 45 0.500000 1.000000 0.250000\n")},
        {"a temperature NaN", with("20.000000", "nan")},
        {"an infinite spacing", with("0.500000 1.000000 0.250000", "inf 1.000000 0.250000")},
        {"kind 7", with(" 1 30.000000", " 7 30.000000")},
        {"exposed faces 16", with(" 3 0 1.500000", " 3 16 1.500000")},
        {"an int beyond int", with(" 90 0.5", " 99999999999 0.5")},
        {"a number longer than any written", with("20.000000", std::string(500, '7'))},
        {"a short cell", with("21.000000 0 -1 -1 -1\n", "21.000000 0\n")},
    };
    for (const Case &c : cases) {
        ASSERT_NE(c.profile, good) << c.what;
        std::string text = " 3\n#TEMP_0_" + std::string(200, 'x') + "\n" + c.profile + good;
        EXPECT_EQ(Read_Store(text), 1) << c.what;
        ASSERT_EQ(TEMP_PROFILE_COUNT, 1) << c.what;
        EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.count, 2) << c.what;
        EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[1].temperature, 21) << c.what;
    }
}

// A cell's line carries printf's " %d %lf" characters for every value: a
// tie at the sixth decimal rounds to even as printf does (0.0000005 is
// stored a little above, 2.5e-7 exactly below half), a tiny negative keeps
// its sign, a value beyond any line's room goes through printf itself; the
// reader takes the other spellings strtod and strtol take ("+90", "0x14",
// "2e1") and any white space isspace knows, and gives back what was written.
TEST_F(Profile_Store, CellLinesAsPrintfWritesThemAndOtherSpellingsRead)
{
    const double temperatures[] = {20.0, 0.0000005, -4e-7, 123456789.123456, 1e25, -1e300};
    for (double theta : temperatures) {
        Fire_Record p = Profile(1, 2, 20);
        p.grid.cells[1].temperature = theta;
        p.grid.cells[1].number = -2147483647 - 1;
        char reference[400];
        std::snprintf(reference, sizeof reference, " %d 0 1 %lf %lf %lf 0 -1 -1 -1\n", -2147483647 - 1, 0.5, 1.0,
                      theta);
        FILE *f = std::tmpfile();
        EXPECT_EQ(Dru_Brand_Write_Profile_Cells(f, &p.grid), 1);
        const std::string text = Stream_Text_Of(f);
        std::fclose(f);
        EXPECT_EQ(text.substr(text.size() - std::strlen(reference)), reference) << theta;
        Brand_Init_Fire_Record(&p);
    }
    Store(Profile(3, 2, 20));
    const std::string good = Written_Store();
    const std::string header = " 3 2 90 0.500000 1.000000 0.250000\n";
    struct Case {
        const char *from, *to;
    } cases[] = {
        {header.c_str(), " 3 2 +90 0.500000 1.000000 0.250000\n"},
        {header.c_str(), "\t3\v2 90\f0.500000 1.000000 0.250000\r\n"}, // white space of every kind
        {"20.000000 -1", "0x14 -1"},
        {"20.000000 -1", "2e1 -1"},
        {"20.000000 -1", "+20.0 -1"},
    };
    for (const Case &c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        EXPECT_EQ(Read_Store(text), 1) << c.to;
        ASSERT_EQ(TEMP_PROFILE_COUNT, 1) << c.to;
        EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.rotation, 90) << c.to;
        EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[0].temperature, 20.0) << c.to;
        EXPECT_EQ(Written_Store(), good) << c.to;
    }
}

TEST_F(Profile_Store, ReaderResults)
{
    Store(Profile(3, 2, 20));
    const std::string good = Written_Store();
    const std::string damaged_last = good.substr(0, good.size() - 30);
    struct Case {
        std::string text;
        int result;
        int stored;
    } cases[] = {
        {"", 0, 0},
        {"x", 0, 0},
        {" -3\n", 0, 0},
        {" 0\n", 1, 0},
        {" 1\n#TEMP_0\n 1 2 3\n", 0, 0}, // short profile
        {" 1\n#TEMP_0\n 1 30 50 3 0 0 90 0 0 0 0 0 0 0 0\n 0 0.5 2 1 1\n 1 0 0 0 0 0\n", 1, 0}, // no cells
        {" 3\n#TEMP_0_with_a_very_long_mark_beyond_the_word_buffer_size\n", 0, 0},
        // A file that claims more profiles than it holds ends at its end.
        {" 9" + good.substr(2), 1, 1},
        // A damaged last profile leaves the good one before it.
        {" 2" + good.substr(2) + "#TEMP_1\n" + damaged_last.substr(11), 1, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Read_Store(c.text), c.result) << c.text;
        EXPECT_EQ(TEMP_PROFILE_COUNT, c.stored) << c.text;
    }
    EXPECT_EQ(Dru_Brand_Read_Profile_Store(nullptr), 1);
    EXPECT_EQ(Dru_Brand_Write_Profile_Store(nullptr), 1);
    EXPECT_EQ(Dru_Brand_Read_Profile(nullptr, nullptr), 1);
    FILE *f = Stream_Of(good);
    EXPECT_EQ(Dru_Brand_Read_Profile(f, nullptr), 0);
    EXPECT_EQ(Dru_Brand_Read_Profile_Cells(f, nullptr), 0);
    std::fclose(f);
}

// The cells cannot be had: their lines are read over, so that the profile
// after them is still found.
TEST_F(Profile_Store, CellsWithoutStorageAreReadOver)
{
    Store(Profile(3, 2, 20));
    Store(Profile(3, 3, 300));
    std::string text = Written_Store();
    Dru_Brand_Clear_Profile_Store();
    Mem_Fail_Allocation_After(0); // the first profile's cells
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Dru_Brand_Read_Profile_Store(f), 1);
    std::fclose(f);
    Mem_Fail_Allocation_After(-1);
    ASSERT_EQ(TEMP_PROFILE_COUNT, 1);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[2].temperature, 302);
}

TEST_F(Profile_Store, EmptyStoreWritesCountZero)
{
    EXPECT_EQ(Written_Store(), " 0\n");
}

TEST_F(Profile_Store, MoreThanFiveProfilesAskFirst)
{
    for (int i = 0; i < 6; ++i)
        Store(Profile(3, 1, 20 + i));
    // No answer (headless): no, the store stays and is written.
    std::string text = Written_Store();
    EXPECT_EQ(TEMP_PROFILE_COUNT, 6);
    EXPECT_EQ(text.rfind(" 6\n#TEMP_0\n", 0), 0u);
    Platform_Push_Answer(1);
    EXPECT_EQ(Written_Store(), " 0\n");
    EXPECT_EQ(TEMP_PROFILE_COUNT, 0);
}

TEST_F(Profile_Store, HundredAndFirstProfileReplacesAll)
{
    for (int i = 0; i < TEMP_PROFILE_CAPACITY; ++i)
        Store(Profile(3, 1, 20 + i));
    EXPECT_EQ(TEMP_PROFILE_COUNT, 100);
    Store(Profile(3, 1, 999));
    EXPECT_EQ(TEMP_PROFILE_COUNT, 1);
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[0].temperature, 999);
    for (int i = 1; i < TEMP_PROFILE_CAPACITY; ++i)
        EXPECT_EQ(TEMP_PROFILE_STORE[i].grid.cells, nullptr) << i;
    Fire_Record empty{};
    EXPECT_EQ(Dru_Brand_Store_Profile(&empty), 0);
    EXPECT_EQ(Dru_Brand_Store_Profile(nullptr), 0);
    // A copy that cannot be allocated adds nothing.
    Fire_Record p = Profile(3, 1, 20);
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Dru_Brand_Store_Profile(&p), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(TEMP_PROFILE_COUNT, 1);
    Brand_Init_Fire_Record(&p);
}

// The key: integers exactly, dimensions within 0.1 cm, the other doubles
// within 0.001, the grid state when the record names one.
TEST_F(Profile_Store, FindsAnEqualProfileByItsKey)
{
    Store(Profile(3, 3, 20));
    Fire_Record r = Profile(-1, 1, 0);
    Heat_Free_Grid(&r.grid);
    r.grid.state = -1;
    r.member_kind = 1; // not part of the key
    r.critical_temperature = 500;
    ASSERT_EQ(Dru_Brand_Find_Cached_Profile(&r), 1);
    EXPECT_EQ(r.grid.count, 3);
    EXPECT_EQ(r.grid.state, 3);
    EXPECT_EQ(r.grid.rotation, 90);
    EXPECT_EQ(r.grid.spacing_z, 1.0);
    EXPECT_EQ(r.grid.time_step, 0.25);
    EXPECT_EQ(r.grid.cells[2].temperature, 22);
    r.grid.cells[2].temperature = 999; // the record's own copy
    EXPECT_EQ(TEMP_PROFILE_STORE[0].grid.cells[2].temperature, 22);

    struct Case {
        const char *what;
        void (*change)(Fire_Record *);
        int found;
    } cases[] = {
        {"dimension 0.05 cm off", [](Fire_Record *p) { p->dim[1] += 0.05; }, 1},
        {"dimension 0.1 cm off", [](Fire_Record *p) { p->dim[1] += 0.1; }, 0},
        {"sixth dimension 0.11 cm off", [](Fire_Record *p) { p->dim[5] -= 0.11; }, 0},
        {"moisture 0.0005 off", [](Fire_Record *p) { p->moisture += 0.0005; }, 1},
        {"moisture 0.0011 off", [](Fire_Record *p) { p->moisture += 0.0011; }, 0},
        {"other zone count", [](Fire_Record *p) { p->zone_count = 4; }, 0},
        {"other steel class", [](Fire_Record *p) { p->steel_class = 1; }, 0},
        {"other fire curve", [](Fire_Record *p) { p->fire_curve = 0; }, 0},
        {"grid state 3 named", [](Fire_Record *p) { p->grid.state = 3; }, 1},
        {"grid state 2 named", [](Fire_Record *p) { p->grid.state = 2; }, 0},
    };
    for (const Case &c : cases) {
        Fire_Record probe = Profile(3, 1, 0);
        Heat_Free_Grid(&probe.grid);
        probe.grid.state = -1;
        c.change(&probe);
        EXPECT_EQ(Dru_Brand_Find_Cached_Profile(&probe), c.found) << c.what;
        EXPECT_EQ(Dru_Brand_Store_Profile_If_New(&probe), c.found ? 0 : 1) << c.what;
        Brand_Init_Fire_Record(&probe);
    }
    EXPECT_EQ(Dru_Brand_Find_Cached_Profile(nullptr), 0);
    Brand_Init_Fire_Record(&r);
}

TEST_F(Profile_Store, CommonKeyAndCopyWithCapacity)
{
    EXPECT_EQ(Dru_Brand_Common_Profile_Key(), -1);
    Store(Profile(-1, 1, 20)); // leading entries without a key are skipped
    Store(Profile(3, 1, 20));
    Store(Profile(3, 2, 20));
    EXPECT_EQ(Dru_Brand_Common_Profile_Key(), 3);
    Store(Profile(1, 1, 20));
    EXPECT_EQ(Dru_Brand_Common_Profile_Key(), -1);

    Temperature_Cell target_cells[2] = {};
    Temperature_Grid target{};
    target.cells = target_cells;
    EXPECT_EQ(Dru_Brand_Copy_Profile_Cells(&target, &TEMP_PROFILE_STORE[2].grid, 2), 1);
    EXPECT_EQ(target.count, 2);
    EXPECT_EQ(target.state, 3);
    EXPECT_EQ(target_cells[1].temperature, 21);
    // A source larger than the target's array is refused.
    Fire_Record big = Profile(3, 3, 20);
    EXPECT_EQ(Dru_Brand_Copy_Profile_Cells(&target, &big.grid, 2), 0);
    EXPECT_EQ(Dru_Brand_Copy_Profile_Cells(&target, nullptr, 2), 0);
    Brand_Init_Fire_Record(&big);
}

namespace {

// A stream whose third write fails once (the first line of the first
// profile); every other write lands in WRITTEN.
int WRITE_CALLS = 0;
std::string WRITTEN;
ssize_t Write_Failing_Third(void *, const char *data, size_t size)
{
    if (++WRITE_CALLS == 3)
        return 0; // nothing taken: an error
    WRITTEN.append(data, size);
    return static_cast<ssize_t>(size);
}

} // namespace

TEST_F(Profile_Store, FailedProfileGivesZeroAndTheWritingGoesOn)
{
    Store(Profile(3, 2, 20));
    Store(Profile(1, 2, 500));
    WRITE_CALLS = 0;
    WRITTEN.clear();
    cookie_io_functions_t io{nullptr, Write_Failing_Third, nullptr, nullptr};
    FILE *f = fopencookie(nullptr, "w", io);
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, _IONBF, 0);
    EXPECT_EQ(Dru_Brand_Write_Profile_Store(f), 0);
    std::fclose(f);
    EXPECT_NE(WRITTEN.find("#TEMP_1\n"), std::string::npos);
    EXPECT_NE(WRITTEN.find(" 2 0 1 0.500000 1.000000 501.000000 0 -1 -1 -1\n"), std::string::npos);
    // A grid with a count but no cells is written with the count 0.
    Temperature_Grid hollow{};
    hollow.state = 3;
    hollow.count = 5;
    f = std::tmpfile();
    EXPECT_EQ(Dru_Brand_Write_Profile_Cells(f, &hollow), 0);
    EXPECT_EQ(Stream_Text_Of(f), " 3 0 0 0.000000 0.000000 0.000000\n");
    std::fclose(f);
}

// A computed profile rounded to the store's six decimals holds exactly the
// numbers that the store gives back after writing and reading it: values
// with more decimals (y = 1/3 cm, -300.5173346 degrees, a time step of
// 1/7 s) and values near a rounding edge alike.
TEST_F(Profile_Store, RoundedProfileIsWhatTheStoreGivesBack)
{
    Fire_Record p = Profile(3, 4, 20);
    const double values[4][3] = {{1.0 / 3.0, 2.0 / 3.0, -300.5173346},
                                 {0.1234565, 1e-7, 1041.00000049999},
                                 {-0.0000004, 12.5, 20.0},
                                 {123456.7890125, -7.0000005, 999.9999995}};
    for (int i = 0; i < 4; ++i) {
        p.grid.cells[i].y = values[i][0];
        p.grid.cells[i].z = values[i][1];
        p.grid.cells[i].temperature = values[i][2];
    }
    p.grid.spacing_y = 1.0 / 3.0;
    p.grid.spacing_z = 2.0 / 9.0;
    p.grid.time_step = 1.0 / 7.0;
    Dru_Brand_Round_To_Store(&p.grid);
    EXPECT_EQ(p.grid.cells[0].temperature, -300.517335);
    EXPECT_EQ(p.grid.cells[0].y, 0.333333);
    EXPECT_EQ(p.grid.time_step, 0.142857);
    std::vector<double> rounded = {p.grid.spacing_y, p.grid.spacing_z, p.grid.time_step};
    for (int i = 0; i < 4; ++i)
        for (double v : {p.grid.cells[i].y, p.grid.cells[i].z, p.grid.cells[i].temperature})
            rounded.push_back(v);

    Store(p); // releases p
    ASSERT_EQ(Read_Store(Written_Store()), 1);
    ASSERT_EQ(TEMP_PROFILE_COUNT, 1);
    const Temperature_Grid &back = TEMP_PROFILE_STORE[0].grid;
    ASSERT_EQ(back.count, 4);
    std::vector<double> read = {back.spacing_y, back.spacing_z, back.time_step};
    for (int i = 0; i < 4; ++i)
        for (double v : {back.cells[i].y, back.cells[i].z, back.cells[i].temperature})
            read.push_back(v);
    EXPECT_EQ(read, rounded);
    Dru_Brand_Round_To_Store(nullptr); // nothing happens
}
