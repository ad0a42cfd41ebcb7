// Tests of the steel-grade tables: yield strengths by thickness and table,
// missing grades, design strengths, the user table and the choice list.
#include <gtest/gtest.h>

#include <string>

#include "didivaze/stguete.h"
#include "frame/mem_alloc.h"
#include "platform/gui/colour.h"
#include "platform/gui/stringlist.h"
#include "platform/log.h"

namespace {

// Checks steel-grade lookup against fixed values, then drives the user table through adding,
// replacing, growing, removing and failed allocations. A code carries its own routing: 0x10000
// picks table 1 instead of table 2, 0x8000 marks a user grade, and the low bits are the number.
// The user table and the allocation-failure switch are globals shared by the tests, so the fixture
// resets them on both sides of each test. Tests that need user rows build them with Grade and add
// them themselves.
class Stguete_Test : public ::testing::Test {
  protected:
    // The user table as at program start: empty, nothing allocated.
    void SetUp() override
    {
        // Clearing empties the table but keeps its array and capacity, so the array is released
        // separately. Pointer and capacity are then reset together, or the next add would trust a
        // capacity with no memory behind it.
        Stguete_Clear_User_Grades();
        Mem_Free("tests/stguete", __LINE__, "null", STGUETE_USER_GRADES);
        STGUETE_USER_GRADES = nullptr;
        STGUETE_USER_CAPACITY = 0;
        STGUETE_LAST_INDEX = -1;
        Mem_Fail_Allocation_After(-1);
    }
    void TearDown() override
    {
        // Disarmed first, so that a failure still pending from a test cannot reach the next one.
        Mem_Fail_Allocation_After(-1);
        Stguete_Clear_User_Grades();
        STGUETE_LAST_INDEX = -1;
    }

    // Strength drops by 20 above 16 mm: fy1 = 310 gives 290 at t = 20. The moduli differ from the
    // 210000 and 81000 of the built-in grades. The name pointer is stored as passed and may be
    // null.
    static Stguete_Grade Grade(int number, const char *name, double fy1)
    {
        return Stguete_Grade{number, name, 200000.0, 80000.0, 0.3, 1.2e-5, fy1, fy1 - 20, 16.0, 40.0, 500.0, 0.8};
    }
};

// EN 10025-2 nominal yield strengths: S235 235 up to 40 mm, 215 above;
// the older DIN 18800 value of St 37 is 240.
TEST_F(Stguete_Test, YieldStrengthByTableAndThickness)
{
    // The limit thickness belongs to the thinner range: 40.0 still gives 240, 40.5 gives 215.
    // Codes 44 and 99 have no row and take the default row of their table. -1 has the 0x10000 bit
    // set too, yet yields table 2's 240, so negative codes do not follow the table bit.
    const struct {
        int code;
        double t, fy;
    } cases[] = {
        {5, 40.0, 240.0},       {5, 40.5, 215.0},      {0x10005, 40.0, 235.0}, {0x10005, 40.5, 215.0},
        {27, 5.0, 640.0},       {27, 200.0, 640.0},    {0x10000 | 7, 10.0, 355.0}, {7, 10.0, 360.0},
        {6, 10.0, 275.0},       {43, 50.0, 550.0},     {44, 10.0, 240.0},      {0x10000 | 44, 10.0, 235.0},
        {99, 41.0, 215.0},      {0x20005, 40.0, 240.0}, {-1, 10.0, 240.0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Stguete_Get_Fy(c.code, c.t), c.fy) << std::hex << c.code << " t " << c.t;
}

TEST_F(Stguete_Test, NamesModuliAndMissingGrades)
{
    EXPECT_STREQ(Stguete_Get_Name(5), "S235 (St37)");
    EXPECT_STREQ(Stguete_Get_Name(0x10005), "S235");
    EXPECT_STREQ(Stguete_Get_Name(27), "FK 8.8");
    EXPECT_STREQ(Stguete_Get_Name(44), "?????");
    EXPECT_STREQ(Stguete_Get_Name(99), "?????");
    EXPECT_STREQ(Stguete_Get_Name(0x8003), "?????");
    // Addresses are compared: a missing grade yields the shared default row of the table its code
    // selects, not null. The user table is empty here, so 0x8003 takes the same way.
    EXPECT_EQ(Stguete_Get_Grade(99), &STGUETE_DEFAULT_2);
    EXPECT_EQ(Stguete_Get_Grade(0x10000 | 99), &STGUETE_DEFAULT_1);
    EXPECT_EQ(Stguete_Get_Grade(0x8003), &STGUETE_DEFAULT_2);
    EXPECT_EQ(Stguete_Get_Grade(0x18003), &STGUETE_DEFAULT_1);
    EXPECT_EQ(Stguete_Get_Grade(12)->code, 12);
    double G = 0;
    EXPECT_EQ(Stguete_Get_Moduli(12, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    EXPECT_EQ(Stguete_Get_Moduli(12, nullptr), 210000.0);
}

// Code 5 at t = 10 with gamma_M = 1.1: 240 / 1.1 = 218.1818 three times and
// 218.1818 / sqrt 3 = 125.96733 once.
TEST_F(Stguete_Test, DesignStrengths)
{
    Stguete_Design_Strengths d{};
    EXPECT_EQ(Stguete_Get_Design_Strengths(5, 10.0, 1.1, &d), 1);
    EXPECT_NEAR(d.f_yd, 218.181818, 1e-6);
    EXPECT_NEAR(d.f_yd_2, 218.181818, 1e-6);
    EXPECT_NEAR(d.f_yd_3, 218.181818, 1e-6);
    EXPECT_NEAR(d.tau_rd, 125.967331, 1e-6);
    // A zero gamma_M gives zero strengths instead of a division by zero, and still counts as
    // success.
    EXPECT_EQ(Stguete_Get_Design_Strengths(5, 10.0, 0.0, &d), 1);
    EXPECT_EQ(d.f_yd, 0.0);
    EXPECT_EQ(d.tau_rd, 0.0);
    // A built-in code beyond the table: the default row's values, result 0.
    EXPECT_EQ(Stguete_Get_Design_Strengths(44, 10.0, 1.0, &d), 0);
    EXPECT_EQ(d.f_yd, 240.0);
    EXPECT_EQ(Stguete_Get_Design_Strengths(0x10000 | 99, 50.0, 1.0, &d), 0);
    EXPECT_EQ(d.f_yd, 215.0);
    // A missing user grade: the default row, result 1.
    EXPECT_EQ(Stguete_Get_Design_Strengths(0x8003, 10.0, 1.0, &d), 1);
    EXPECT_EQ(d.f_yd, 240.0);
    EXPECT_EQ(Stguete_Get_Design_Strengths(5, 10.0, 1.1, nullptr), 0);
}

TEST_F(Stguete_Test, UserGradesAddReplaceGrowAndRemove)
{
    EXPECT_EQ(Stguete_Add_User_Grade(nullptr), 0);
    // The number may come with or without the 0x8000 bit; adding returns the code with it set.
    const Stguete_Grade a = Grade(1, "Eigen 1", 300), b = Grade(2, "Eigen 2", 310), c = Grade(0x8003, nullptr, 320);
    EXPECT_EQ(Stguete_Add_User_Grade(&a), 0x8001);
    EXPECT_EQ(Stguete_Add_User_Grade(&b), 0x8002);
    EXPECT_EQ(Stguete_Add_User_Grade(&c), 0x8003);
    EXPECT_EQ(Stguete_User_Grade_Count(), 3);
    EXPECT_STREQ(Stguete_Get_Name(0x8003), "?????"); // a null name
    EXPECT_EQ(Stguete_Get_Fy(0x8002, 10.0), 310.0);
    // The table bit makes no difference to a user grade that exists.
    EXPECT_EQ(Stguete_Get_Fy(0x18002, 20.0), 290.0); // t1 16: fy2
    EXPECT_NE(Stguete_User_Grade_At(0)->name, a.name); // a copy
    // Replacing keeps the place and the count.
    const Stguete_Grade b2 = Grade(2, "Eigen 2 neu", 330);
    EXPECT_EQ(Stguete_Add_User_Grade(&b2), 0x8002);
    EXPECT_EQ(Stguete_User_Grade_Count(), 3);
    EXPECT_STREQ(Stguete_User_Grade_At(1)->name, "Eigen 2 neu");
    EXPECT_EQ(Stguete_Get_Fy(0x8002, 10.0), 330.0);
    // Growing by ten rows.
    EXPECT_EQ(STGUETE_USER_CAPACITY, 10);
    // Eight more rows on top of three make eleven, one more than the first ten can hold.
    for (int n = 4; n <= 11; ++n) {
        const Stguete_Grade g = Grade(n, "G", 200 + n);
        EXPECT_EQ(Stguete_Add_User_Grade(&g), 0x8000 | n);
    }
    EXPECT_EQ(Stguete_User_Grade_Count(), 11);
    EXPECT_EQ(STGUETE_USER_CAPACITY, 20);
    // Removing the first keeps the order of the others.
    EXPECT_EQ(Stguete_Remove_User_Grade(0x8001), 1);
    EXPECT_EQ(Stguete_Remove_User_Grade(0x8001), 0);
    EXPECT_EQ(Stguete_Remove_User_Grade(5), 0); // a built-in code
    EXPECT_EQ(Stguete_User_Grade_Count(), 10);
    EXPECT_EQ(Stguete_User_Grade_At(0)->code, 0x8002);
    EXPECT_EQ(Stguete_User_Grade_At(1)->code, 0x8003);
    EXPECT_EQ(Stguete_User_Grade_At(9)->code, 0x800B);
    // Index 10 equals the count, so it is out of range although the array has room for 20 rows.
    EXPECT_EQ(Stguete_User_Grade_At(10), &STGUETE_DEFAULT_1);
    EXPECT_EQ(Stguete_User_Grade_At(-1), &STGUETE_DEFAULT_1);
    EXPECT_EQ(Stguete_Get_Fy(0x8001, 10.0), 240.0); // removed: default row
    Stguete_Clear_User_Grades();
    EXPECT_EQ(Stguete_User_Grade_Count(), 0);
    EXPECT_EQ(STGUETE_USER_CAPACITY, 20);
    EXPECT_EQ(Stguete_Remove_User_Grade(0x8002), 0);
}

TEST_F(Stguete_Test, FailedCopiesAndGrowth)
{
    // Fill the table to its capacity, so that the next new grade must grow it.
    int n = 1;
    // Count and capacity both start at 0, so the condition would be false before the first add;
    // the body has to run once. The assertion also ends the loop if an add fails, since the count
    // would then never reach the capacity.
    do {
        const Stguete_Grade g = Grade(n++, "G", 300);
        ASSERT_NE(Stguete_Add_User_Grade(&g), 0);
    } while (Stguete_User_Grade_Count() < STGUETE_USER_CAPACITY);
    const int count = Stguete_User_Grade_Count();
    // n is now one past the last number used, so this grade is new and cannot replace a row.
    const Stguete_Grade extra = Grade(n, "Eigen", 300);
    Mem_Fail_Allocation_After(0); // the table cannot grow
    EXPECT_EQ(Stguete_Add_User_Grade(&extra), 0);
    EXPECT_EQ(Stguete_User_Grade_Count(), count);
    EXPECT_STREQ(Stguete_Get_Name(0x8000 | n), "?????");
    // Replacing grade 1 needs no growth; its name cannot be copied.
    const Stguete_Grade a = Grade(1, "Eigen 1", 310);
    // Set again so that the next allocation, the copy of the name, is the one that fails. The
    // grade is still stored, with the shared placeholder name and its new strength.
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Stguete_Add_User_Grade(&a), 0x8001);
    EXPECT_EQ(Stguete_User_Grade_At(0)->name, STGUETE_MISSING_NAME);
    EXPECT_EQ(Stguete_Get_Fy(0x8001, 10.0), 310.0);
}

TEST_F(Stguete_Test, ChoiceListAndCodeAt)
{
    Platform_Log_Clear();
    PS_Stringlist list;
    const int codes[] = {5, 7, 44, 5, 27};
    // Code 5 stands at positions 0 and 3, and the result is the last match, 3.
    EXPECT_EQ(Stguete_Fill_Stringlist(&list, codes, 5, 5), 3); // the later of two
    ASSERT_EQ(list.entries.size(), 5u);
    EXPECT_EQ(list.entries[0].text, "S235 (St37)");
    EXPECT_EQ(list.entries[2].text, "?????");
    EXPECT_EQ(list.entries[4].text, "FK 8.8");
    EXPECT_EQ(list.entries[1].colour, BLACK_CI);
    EXPECT_EQ(Platform_Log_Lines().back(), "stringlist: FK 8.8");
    EXPECT_EQ(Stguete_Fill_Stringlist(&list, codes, 5, 12), 0); // absent
    EXPECT_EQ(Stguete_Fill_Stringlist(&list, codes, 0, 5), 0);
    EXPECT_EQ(Stguete_Fill_Stringlist(&list, nullptr, 5, 5), 0);
    // Filling appends: the two valid calls added five entries each, while the zero count and the
    // null array added none.
    EXPECT_EQ(list.entries.size(), 10u);
    EXPECT_EQ(Stguete_Code_At(-1, codes, 5), 5);
    EXPECT_EQ(Stguete_Code_At(5, codes, 5), 5);
    EXPECT_EQ(Stguete_Code_At(4, codes, 5), 27);
    // With no array to read, the answer is code 5.
    EXPECT_EQ(Stguete_Code_At(0, nullptr, 5), 5);
}

TEST_F(Stguete_Test, TablesDifferOnlyWhereListed)
{
    for (int i = 0; i < STGUETE_ROWS; ++i) {
        const Stguete_Grade &g1 = STGUETE_TABLE_1[size_t(i)], &g2 = STGUETE_TABLE_2[size_t(i)];
        EXPECT_EQ(g1.code, i);
        EXPECT_EQ(g1.fy2, g2.fy2) << i;
        EXPECT_EQ(g1.fu, g2.fu) << i;
        // Row 5 has 240 against 235 and row 7 has 360 against 355, while row 6 has 275 in both
        // tables and differs only in name.
        const bool fy_differs = i <= 5 || i == 7 || i == 10 || i == 11;
        EXPECT_EQ(g1.fy1 != g2.fy1, fy_differs) << i;
        // Wrapping one name in a string compares the text; two plain pointers would compare
        // addresses.
        EXPECT_EQ(std::string(g1.name) != g2.name, i >= 5 && i <= 7) << i;
        EXPECT_EQ(g1.E, 210000.0);
    }
}

} // namespace
