// calc_21_records_test.cpp - the parameter block of the biaxial checks:
// clearing and initialising by field, the reversed result convention of
// the row and result allocations with their failure paths, and the cleared
// result.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <type_traits>

#include "frame/mem_alloc.h"
#include "stbnch/calc_21_records.h"

namespace {

// Each test gets its own value-initialised block on the heap. b is only a second name for what
// owner holds, so nothing may delete it. gtest runs TearDown before it destroys the fixture's
// members, so the block still exists while its lists and results are being freed.
class Calc21_Records : public ::testing::Test {
protected:
    std::unique_ptr<Calc21_Block> owner{new Calc21_Block()};
    Calc21_Block *b = owner.get();

    void SetUp() override { Mem_Fail_Allocation_After(-1); }
    void TearDown() override
    {
        // TearDown also runs after an ASSERT has left a test early. Resetting here keeps an
        // injected failure that was not used up from hitting the next test.
        Mem_Fail_Allocation_After(-1);
        for (Calc21_Combination_List *l : {&b->design_list, &b->crack_list, &b->fatigue_list, &b->stress_list,
                                           &b->fire_list})
            Calc21_Free_List(l);
        Calc21_Free_Results(&b->results);
    }
};

// Every value of a result: 0 except Delta F_td of both directions, -1.0.
void Expect_Cleared(const Calc21_Result &r)
{
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.flags2, 0);
    EXPECT_EQ(r.utilisation_range[0], 0);
    EXPECT_EQ(r.utilisation_range[1], 0);
    const double scalars[] = {r.factor,    r.strain_c1,       r.strain_s_min,      r.strain_s_max,
                              r.strain_c2, r.zero_line_angle, r.load_factor,       r.lever_arm,
                              r.compression_depth, r.effective_depth, r.fire_load_level};
    for (double v : scalars)
        EXPECT_EQ(v, 0.0);
    for (int i = 0; i < CALC21_MAX_GROUPS; ++i) {
        EXPECT_EQ(r.group_area[i], 0.0);
        EXPECT_EQ(r.fire_group_area[i], 0.0);
    }
    for (int i = 0; i < CALC21_SHEAR_VALUES; ++i) {
        // The one cell whose cleared value differs from 0: a plain zero fill of the result would
        // fail here.
        const double want = i == CALC21_SHEAR_DELTA_F_TD ? -1.0 : 0.0;
        EXPECT_EQ(r.shear_y[i], want) << i;
        EXPECT_EQ(r.shear_z[i], want) << i;
    }
    for (double v : r.shear_combined)
        EXPECT_EQ(v, 0.0);
    for (double v : r.torsion)
        EXPECT_EQ(v, 0.0);
    for (double v : r.fire_strains)
        EXPECT_EQ(v, 0.0);
}

} // namespace

TEST_F(Calc21_Records, TheBlockIsOneRecordWithItsCheckPart)
{
    static_assert(std::is_base_of_v<Calc21_Check_Part, Calc21_Block>);
    Calc21_Check_Part *check = b; // the block from calc_kind on
    // Compares addresses, not values: a second calc_kind declared in Calc21_Block would hide the
    // inherited one and make the two differ.
    EXPECT_EQ(static_cast<void *>(&check->calc_kind), static_cast<void *>(&b->calc_kind));
}

TEST_F(Calc21_Records, ClearingKeepsRanksAreasListsAndResults)
{
    Calc21_Init_Block(b);
    // Fill as a design would.
    b->section_kind = 4;
    b->height = 2.0;
    b->free_bar_count = 3;
    // The last of the three bars counted above, so the check after clearing shows that the bar
    // rows themselves are emptied and not just their count.
    b->free_bars[2].weight = 1.0;
    b->concrete_area = 0.18;
    b->calc_kind = 4;
    b->group_count = 2;
    for (Calc21_Group_Row &g : b->groups) {
        // Filled by position: the last three values, 2, 0.0003 and 2.5, are read back below as
        // rank, area and area_factor and must survive, while the six before them must return to
        // their defaults. A field inserted into the row would shift these values.
        g = Calc21_Group_Row{3, 2.0, 5.0, -1.0, 16.0, 500.0, 2, 0.0003, 2.5};
    }
    // These switches, like the mode below, clear to 1, so they start from other values here; a 1
    // would prove nothing.
    b->crack_raise_on = b->fatigue_raise_on = 0;
    b->stress_raise_mode = 2;
    b->fire_on = b->crack_on = b->fatigue_on = b->shear_on = b->stress_switch = 2;
    b->fire_density = b->wk = b->fatigue_old_range = b->equivalent_width = b->steel_limit = 7.0;
    b->service_eps_1 = b->user_k = b->strain_steel_limit = 3.0;
    b->service_state_set = 1;
    ASSERT_EQ(Calc21_Alloc_Combinations(&b->crack_list.rows, 2), -1);
    // The allocation receives only the address of the row pointer, so the caller has to set the
    // count itself.
    b->crack_list.count = 2;
    ASSERT_EQ(Calc21_Alloc_Results(&b->results, 1), -1);
    b->max_reinforcement_ratio = 8.0;
    b->total_bar_area = 12.0;
    b->text_line_count = 1;

    Calc21_Clear_Block(b);

    EXPECT_EQ(b->section_kind, 0);
    EXPECT_EQ(b->height, 0.0);
    EXPECT_EQ(b->free_bar_count, 0);
    EXPECT_EQ(b->free_bars[2].weight, 0.0);
    EXPECT_EQ(b->concrete_area, 0.0);
    EXPECT_EQ(b->calc_kind, 0);
    EXPECT_EQ(b->group_count, 0);
    for (const Calc21_Group_Row &g : b->groups) {
        EXPECT_EQ(g.active, 0);
        EXPECT_EQ(g.base_area, 0.0);
        EXPECT_EQ(g.max_area, 0.0);
        // The neutral factor is 1.0, so zeroing the whole row would not be enough.
        EXPECT_EQ(g.group_factor, 1.0);
        EXPECT_EQ(g.bar_diameter, 0.0);
        EXPECT_EQ(g.given_temperature, 0.0);
        EXPECT_EQ(g.rank, 2); // kept
        EXPECT_EQ(g.area, 0.0003);
        EXPECT_EQ(g.area_factor, 2.5);
    }
    EXPECT_EQ(b->crack_raise_on, 1);
    EXPECT_EQ(b->fatigue_raise_on, 1);
    EXPECT_EQ(b->stress_raise_mode, 1);
    for (int v : {b->fire_on, b->crack_on, b->fatigue_on, b->shear_on, b->stress_switch, b->service_state_set})
        EXPECT_EQ(v, 0);
    for (double v : {b->fire_density, b->wk, b->fatigue_old_range, b->equivalent_width, b->steel_limit,
                     b->service_eps_1, b->user_k, b->strain_steel_limit})
        EXPECT_EQ(v, 0.0);
    // Lists, results, derived ratios and the input-file part stay.
    EXPECT_EQ(b->crack_list.count, 2);
    EXPECT_NE(b->crack_list.rows, nullptr);
    EXPECT_NE(b->results, nullptr);
    EXPECT_EQ(b->max_reinforcement_ratio, 8.0);
    EXPECT_EQ(b->total_bar_area, 12.0);
    EXPECT_EQ(b->text_line_count, 1);

    // The first initialisation also empties the check lists' headers (the
    // rows belong to the caller then) and the input-file part.
    Calc21_Combination_Row *rows = b->crack_list.rows;
    Calc21_Init_Block(b);
    EXPECT_EQ(b->crack_list.rows, nullptr);
    EXPECT_EQ(b->crack_list.count, 0);
    EXPECT_EQ(b->ziruri, nullptr);
    EXPECT_EQ(b->total_bar_area, 0.0);
    EXPECT_EQ(b->text_line_count, 0);
    // The header's pointer is null by now, so TearDown can no longer reach these rows. The copy
    // taken before the initialisation is what still leads to them.
    Calc21_Free_Combinations(&rows);
}

TEST_F(Calc21_Records, RowAllocationDoneAndFailed)
{
    Calc21_Combination_List &list = b->design_list;
    // No rows asked for: one zeroed row; the count is the caller's.
    ASSERT_EQ(Calc21_Alloc_Combinations(&list.rows, 0), -1);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.rows[0].factor, 0.0);
    EXPECT_EQ(list.rows[0].t, 0.0);
    list.rows[0].n = 5.0;
    // A new allocation releases the old rows; a failed one leaves none.
    ASSERT_EQ(Calc21_Alloc_Combinations(&list.rows, 3), -1);
    EXPECT_EQ(list.rows[2].n, 0.0);
    // With 0 the very next allocation fails.
    Mem_Fail_Allocation_After(0);
    // The convention is reversed: 1 reports the failure and -1 success, so a plain truth test
    // would take both for the same.
    EXPECT_EQ(Calc21_Alloc_Combinations(&list.rows, 3), 1);
    EXPECT_EQ(list.rows, nullptr);

    // A count of 4 over a null row pointer, as a caller might leave it after a failed allocation:
    // freeing must accept this and still reset the count.
    list.count = 4;
    Calc21_Free_List(&list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.rows, nullptr);
    Calc21_Free_List(nullptr);
}

TEST_F(Calc21_Records, ResultAllocationKeepsTheOldResultsOnFailure)
{
    ASSERT_EQ(Calc21_Alloc_Results(&b->results, -2), -1); // one result
    Expect_Cleared(b->results[0]);
    b->results[0].factor = 1.5;
    Calc21_Result *old = b->results;
    Mem_Fail_Allocation_After(0);
    EXPECT_EQ(Calc21_Alloc_Results(&b->results, 5), 1);
    // Unlike the rows, the results survive a failure: same address and same 1.5, so the old array
    // is neither released nor cleared before the new one is certain.
    EXPECT_EQ(b->results, old);
    EXPECT_EQ(b->results[0].factor, 1.5);
    // Succeeds without a reset of the injection, because the one failure was used up by the call
    // before.
    ASSERT_EQ(Calc21_Alloc_Results(&b->results, 5), -1);
    // Includes element 0, which held 1.5 in the old array: nothing is carried over.
    for (int i = 0; i < 5; ++i)
        Expect_Cleared(b->results[i]);
    Calc21_Free_Results(&b->results);
    EXPECT_EQ(b->results, nullptr);
}

TEST_F(Calc21_Records, ClearedResultHasDeltaFtdNotComputed)
{
    Calc21_Result r;
    // The fill is neither 0 nor -1.0 in the fields checked, so one that the clearing skips shows
    // up. Zeroed memory would hide it.
    std::memset(&r, 0x5a, sizeof r); // every field some value
    Calc21_Clear_Result(&r);
    Expect_Cleared(r);
    Calc21_Clear_Result(nullptr);

    double *cell = static_cast<double *>(MEM_CALLOC(3, sizeof(double)));
    // Takes the pointer's address so that the caller's own variable becomes null and no dangling
    // copy stays in it.
    Calc21_Free_Pointer(&cell);
    EXPECT_EQ(cell, nullptr);
}
