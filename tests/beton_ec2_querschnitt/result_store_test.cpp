// Reset of the result store before a calculation run.
#include <gtest/gtest.h>

#include "beton_ec2/querschnitt/result_store.h"
#include "model_fixture.h"

TEST(ResultStore, ResetAllocatesPerCountAndClearsTheRest)
{
    Model_Ptr m = New_Model();
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
        Loads_Alloc_Table(m.get(), t + 1, t);
    // Leftovers of an earlier run.
    for (int t = 0; t < LOAD_TABLE_COUNT + 1; ++t) {
        m->governing[t] = 4;
        m->envelopes[t].value[AMOUNT_TOTAL] = 3.5;
    }
    for (int &f : m->error_flags)
        f = 1;
    for (int &p : m->results_present)
        p = 1;
    m->extra_results[3].further[10] = 2.0;
    m->base_amounts.value[0] = 1.0;
    m->further_amounts.value[77] = 1.0;
    m->run_block.counts[2] = 5;
    m->run_block.values[0] = 1.0;
    m->run_block.arrays[1] = MEM_CALLOC(10, sizeof(double));
    m->run_block.groups[63][9] = 1.0;
    m->run_block.groups[63][10] = 7.0; // beyond the reset part
    m->final_result.amounts.value[AMOUNT_TOTAL] = 9.0;
    m->governing_value = 1.0;
    m->run_tail[255] = 1.0;

    Model_Reset_Results(m.get());
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        ASSERT_NE(m->results[t], nullptr);
        const Combination_Result &last = m->results[t][t];
        EXPECT_EQ(last.forces[0], 0.0);
        EXPECT_EQ(last.amounts.value[AMOUNT_TOTAL], 0.0);
        EXPECT_EQ(last.further[COMBINATION_RESULT_SIZE - RESULT_FURTHER_FIRST - 1], 0.0);
        EXPECT_EQ(m->results_present[t], 0);
    }
    for (int t = 0; t < LOAD_TABLE_COUNT + 1; ++t) {
        EXPECT_EQ(m->governing[t], -1) << t;
        EXPECT_EQ(m->envelopes[t].value[AMOUNT_TOTAL], 0.0) << t;
    }
    for (int f : m->error_flags)
        EXPECT_EQ(f, 0);
    EXPECT_EQ(m->extra_results[3].further[10], 0.0);
    EXPECT_EQ(m->base_amounts.value[0], 0.0);
    EXPECT_EQ(m->further_amounts.value[77], 0.0);
    EXPECT_EQ(m->run_block.counts[2], 0);
    EXPECT_EQ(m->run_block.values[0], 0.0);
    EXPECT_EQ(m->run_block.arrays[1], nullptr);
    EXPECT_EQ(m->run_block.groups[63][9], 0.0);
    EXPECT_EQ(m->run_block.groups[63][10], 7.0);
    EXPECT_EQ(m->final_result.amounts.value[AMOUNT_TOTAL], 0.0);
    EXPECT_EQ(m->governing_value, 0.0);
    EXPECT_EQ(m->run_tail[255], 0.0);
}

TEST(ResultStore, SecondResetReplacesTheArrays)
{
    Model_Ptr m = New_Model();
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
        Loads_Alloc_Table(m.get(), 2, t);
    Model_Reset_Results(m.get());
    m->results[0][1].amounts.value[AMOUNT_TOP] = 4.2;
    Loads_Alloc_Table(m.get(), 6, 0);
    Model_Reset_Results(m.get());
    // The new array fits the new count and starts from zero; under the
    // sanitizer build a lost or shared array would be reported.
    EXPECT_EQ(m->results[0][5].amounts.value[AMOUNT_TOP], 0.0);
    EXPECT_EQ(m->results[0][1].amounts.value[AMOUNT_TOP], 0.0);
    for (int t = 1; t < LOAD_TABLE_COUNT; ++t)
        EXPECT_NE(m->results[t], m->results[t - 1]);

    // A table without combinations gets no array.
    m->load_count[8] = 0;
    Model_Reset_Results(m.get());
    EXPECT_EQ(m->results[8], nullptr);
    Model_Reset_Results(nullptr);
}

// A second and third run with the same counts start from a store in which
// every byte of every record is 0 again, whatever the run before wrote:
// entries at the start, inside and at the end of every record, and -0.0
// (equal to 0.0, but not in its bytes).
TEST(ResultStore, ResetWithTheSameCountsClearsEveryByte)
{
    Model_Ptr m = New_Model();
    Loads_Alloc_Table(m.get(), 1, 0);
    Loads_Alloc_Table(m.get(), 3, 1);
    for (int run = 0; run < 3; ++run) {
        Model_Reset_Results(m.get());
        for (int t = 0; t < 2; ++t) {
            ASSERT_NE(m->results[t], nullptr);
            const auto *bytes = reinterpret_cast<const unsigned char *>(m->results[t]);
            const size_t size = static_cast<size_t>(m->load_count[t]) * sizeof(Combination_Result);
            size_t written = 0;
            for (size_t k = 0; k < size; ++k)
                written += bytes[k] != 0;
            EXPECT_EQ(written, 0u) << "table " << t << ", run " << run;
            for (int c = 0; c < m->load_count[t]; ++c) {
                Combination_Result &r = m->results[t][c];
                *Result_Entry(&r, 3 + run) = 1.5;
                *Result_Entry(&r, 200 + run) = -0.0;
                *Result_Entry(&r, COMBINATION_RESULT_SIZE - 1 - run) = 2.5;
            }
        }
    }
}

TEST(ResultStore, ClearAmounts)
{
    Reinforcement_Amounts a;
    for (double &v : a.value)
        v = -6.0;
    Clear_Reinforcement_Amounts(&a);
    for (double v : a.value)
        EXPECT_EQ(v, 0.0);
    Clear_Reinforcement_Amounts(nullptr);
}

// Entries counted over all 460 doubles of a result reach the forces, the
// required reinforcement and the further values; outside there is none.
TEST(ResultStore, EntriesByNumber)
{
    Combination_Result r{};
    *Result_Entry(&r, 0) = 1.0;
    *Result_Entry(&r, RESULT_AMOUNTS_FIRST + AMOUNT_BOTTOM) = 8.55;
    *Result_Entry(&r, RESULT_SAFETY) = 1.25;
    *Result_Entry(&r, COMBINATION_RESULT_SIZE - 1) = 2.0;
    EXPECT_EQ(r.forces[FORCE_N], 1.0);
    EXPECT_EQ(r.amounts.value[AMOUNT_BOTTOM], 8.55);
    EXPECT_EQ(r.further[RESULT_SAFETY - RESULT_FURTHER_FIRST], 1.25);
    EXPECT_EQ(Result_Value(&r, COMBINATION_RESULT_SIZE - 1), 2.0);
    EXPECT_EQ(Result_Entry(&r, -1), nullptr);
    EXPECT_EQ(Result_Entry(&r, COMBINATION_RESULT_SIZE), nullptr);
    EXPECT_EQ(Result_Value(nullptr, 0), 0.0);
}
