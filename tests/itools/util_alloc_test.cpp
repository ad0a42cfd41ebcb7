// Counted allocation of the general tools: reallocation, zero fill, the
// reserve, release, copies of doubles and the stop on exhausted memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "itools/util_alloc.h"

TEST(Util_Alloc, BlocksAreCountedWhileTheyLive)
{
    int blocks = Util_Alloc_Count();
    unsigned char *p = static_cast<unsigned char *>(Util_Realloc(nullptr, 32, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(p[i], 0) << i;
    p[0] = 42;
    // Growing keeps the contents and counts no new block.
    p = static_cast<unsigned char *>(Util_Realloc(p, 4096, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 42);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    // A total of 0 bytes answers null and leaves the block alone.
    EXPECT_EQ(Util_Realloc(p, 0, 1), nullptr);
    EXPECT_EQ(Util_Realloc(p, -5, 0), nullptr);
    EXPECT_EQ(p[0], 42);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    Util_Free(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
    Util_Free(&p); // a null pointer is left alone
    Util_Free(static_cast<void **>(nullptr));
    EXPECT_EQ(Util_Alloc_Count(), blocks);

    // With a reserve of 8 bytes a request of 0 bytes is a zero-filled block
    // of 8.
    UTIL_ALLOC_RESERVE = 8;
    unsigned char *r = static_cast<unsigned char *>(Util_Realloc(nullptr, 0, 1));
    UTIL_ALLOC_RESERVE = 0;
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r[i], 0) << i;
    Util_Free(&r);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Util_Alloc, CopyDoubles)
{
    int blocks = Util_Alloc_Count();
    const double source[3] = {1.5, -2.0, 3.25};
    double *p = nullptr;
    Util_Copy_Doubles(3, &p, source);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 1.5);
    EXPECT_EQ(p[1], -2.0);
    EXPECT_EQ(p[2], 3.25);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    Util_Copy_Doubles(2, &p, source + 1); // into the earlier block
    EXPECT_EQ(p[0], -2.0);
    EXPECT_EQ(p[1], 3.25);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    // Nothing to copy: the earlier block is released, not lost.
    Util_Copy_Doubles(0, &p, source);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
}

TEST(Util_AllocDeathTest, ExhaustedMemoryEndsTheProgramWithZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string log = ::testing::TempDir() + "k7_util_oom_log.txt";
    std::remove(log.c_str());
    setenv("K7_LOG", log.c_str(), 1);
    REFRESH_MODE = 0;
    EXPECT_EXIT(
        {
            Mem_Fail_Allocation_After(0);
            Util_Realloc(nullptr, 64, 0);
        },
        ::testing::ExitedWithCode(0), "");
    unsetenv("K7_LOG");
    std::ifstream in(log, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "message: Speicher nicht aussreichend!\n");
    std::remove(log.c_str());

    // Refresh mode has no window: the text goes to standard error.
    REFRESH_MODE = 1;
    EXPECT_EXIT(
        {
            Mem_Fail_Allocation_After(0);
            Util_Realloc(nullptr, 64, 0);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    REFRESH_MODE = 0;
}

TEST(Util_Alloc, MatrixCallocCopiesAndTheReserve)
{
    int blocks = Util_Alloc_Count();
    // 2 x 3: two row pointers (16 bytes on a 64-bit build, a multiple of the
    // alignment of double), then six doubles; row 1 three doubles after row 0.
    double **m = Util_Alloc_Matrix(nullptr, 2, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(reinterpret_cast<char *>(m[0]) - reinterpret_cast<char *>(m),
              static_cast<long>(2 * sizeof(double *)));
    EXPECT_EQ(m[1] - m[0], 3);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(m[i][j], 0.0);
            m[i][j] = 10.0 * i + j; // all six inside the block (ASan)
        }
    EXPECT_EQ(m[1][2], 12.0);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    // Reallocated to 3 x 1: the row pointers are set anew.
    m = Util_Alloc_Matrix(m, 3, 1);
    EXPECT_EQ(m[2] - m[0], 2);
    m[2][0] = 1.0;
    EXPECT_EQ(Util_Alloc_Count(), blocks + 1);
    EXPECT_EQ(Util_Alloc_Matrix(nullptr, 0, 3), nullptr);
    Util_Free(&m);

    EXPECT_EQ(Util_Set_Alloc_Reserve(-5), 0);
    EXPECT_EQ(Util_Calloc(0), nullptr); // nothing to hold
    EXPECT_EQ(Util_Set_Alloc_Reserve(8), 8);
    unsigned char *r = static_cast<unsigned char *>(Util_Calloc(0));
    Util_Set_Alloc_Reserve(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(r[i], 0) << i;
    char *copy = Util_Strdup("Bewehrung");
    EXPECT_STREQ(copy, "Bewehrung");
    EXPECT_EQ(Util_Strdup(nullptr), nullptr);
    EXPECT_EQ(Util_Alloc_Count(), blocks + 2);
    Util_Free(&r);
    Util_Free(&copy);
    EXPECT_EQ(Util_Alloc_Count(), blocks);
    int x = 0;
    EXPECT_EQ(Util_Check_Alloc(&x), &x);
    Util_Reset_Alloc_Count();
    EXPECT_EQ(Util_Alloc_Count(), 0);
}
