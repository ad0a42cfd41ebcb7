// calc_15_records_test.cpp - the parameter block of the uniaxial checks:
// first initialisation, clearing with its kept and preset fields, the
// allocation of rows and result rows (both result codes), freeing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "frame/mem_alloc.h"
#include "stbnch/calc_15_records.h"

namespace {

// A block on the heap (it is large), value-initialised.
std::unique_ptr<Calc15_Block> New_Block()
{
    // The empty parentheses request value-initialisation. Without them, members that have no
    // initialiser of their own would hold indeterminate values, and tests that read fields they
    // never set would depend on chance.
    return std::unique_ptr<Calc15_Block>(new Calc15_Block());
}

// Every setting and driver value non-zero, as a previous calculation may
// leave them.
void Fill_Settings(Calc15_Block *b)
{
    b->confined_column = 1;
    b->dim_h = 60.0;
    b->dim_b = 30.0;
    b->axis_dist_2 = 5.0;
    b->concrete_area = 0.18;
    b->plate_reserve[6] = 2.0;
    b->direction_points[3] = 4.0;
    b->transform_method = 2;
    b->calc_kind = 4;
    b->bar_index[3] = 5;
    b->given_as[2] = 3.0;
    b->xd_limit_input = 0.45;
    b->fire_method = 2;
    // Elements 4 and 3 of the same array are both filled because clearing treats them differently:
    // [4] must survive and [3] must become 0. The pairs in fire_more_settings, fire_values,
    // shear_values and shear_flange_values work the same way, so wiping or skipping a whole array
    // fails the test.
    b->fire_load_settings[4] = 7;
    b->fire_load_settings[3] = 6;
    b->fire_more_settings[0] = 3;
    b->fire_more_settings[11] = 9;
    b->fire_values[13] = 500.0;
    b->fire_values[0] = 2300.0;
    b->crack_method = 4;
    // Zero here, unlike the settings around it, because clearing presets this field to 1. A start
    // value of 1 would let the check pass even if the preset were never written. The same holds
    // for fatigue_pair_flag, stress_flag and tightness_raise.
    b->crack_settings[6] = 0;
    b->crack_settings[9] = 1;
    b->crack_width[1] = 0.3;
    b->fatigue_pair_flag = 0;
    b->fatigue_shear_ranges[1] = 70.0;
    b->shear_values[5] = 40.0;
    b->shear_values[9] = 1.1;
    b->shear_flange_ints[3] = 1;
    b->shear_flange_values[0] = 2.0;
    b->shear_flange_values[5] = 8.0;
    b->stress_switch = 2;
    b->stress_concrete_abs = 1;
    b->stress_steel_abs = 1;
    b->stress_flag = 0;
    b->tightness_raise = 0;
    b->tightness_stress_factor = 1.25;
    b->resultant_flags[1] = 1;
    b->service_flag = 1;
    b->work_as[3] = 0.001;
    b->strain_bottom = 2.5;
    b->fatigue_shear_range = 80.0;
}

} // namespace

TEST(Calc15Records, ClearZeroesSettingsPresetsFlagsAndKeepsTheListedFields)
{
    auto b = New_Block();
    Fill_Settings(b.get());
    b->section_kind = 1;
    b->materials.gamma_c = 1.5;
    // The counts have no rows behind them; that is enough here, since only the survival of the
    // numbers is checked.
    b->bending_list.count = 3;
    b->crack_list.count = 2;
    b->result.total_as_sum = 12.0;
    b->remark_line_count = 4;

    EXPECT_EQ(Calc15_Clear_Block(b.get()), b.get());

    // Kept.
    EXPECT_EQ(b->section_kind, 1);
    EXPECT_EQ(b->materials.gamma_c, 1.5);
    EXPECT_EQ(b->bending_list.count, 3);
    EXPECT_EQ(b->crack_list.count, 2);
    // The result area outlives the clearing, so a caller that wants it empty resets it separately,
    // as the section fixture does after Calc15_Init_Block.
    EXPECT_EQ(b->result.total_as_sum, 12.0);
    EXPECT_EQ(b->remark_line_count, 4);
    EXPECT_EQ(b->fire_load_settings[4], 7);
    EXPECT_EQ(b->fire_more_settings[0], 3);
    EXPECT_EQ(b->fire_values[13], 500.0);
    EXPECT_EQ(b->shear_values[5], 40.0);
    EXPECT_EQ(b->shear_flange_values[0], 2.0);
    EXPECT_EQ(b->stress_concrete_abs, 1);
    // Preset to 1.
    EXPECT_EQ(b->crack_settings[6], 1);
    EXPECT_EQ(b->fatigue_pair_flag, 1);
    EXPECT_EQ(b->stress_flag, 1);
    EXPECT_EQ(b->tightness_raise, 1);
    // Cleared, in both ranges; the stress switch is off even though the
    // previous calculation left the concrete limit given as a stress.
    EXPECT_EQ(b->stress_switch, 0);
    // The steel flag is cleared although its concrete counterpart, also set to 1 before, is kept.
    // Code that handled the two alike would fail one of the two checks.
    EXPECT_EQ(b->stress_steel_abs, 0);
    EXPECT_EQ(b->confined_column, 0);
    EXPECT_EQ(b->dim_h, 0.0);
    EXPECT_EQ(b->dim_b, 0.0);
    EXPECT_EQ(b->axis_dist_2, 0.0);
    EXPECT_EQ(b->concrete_area, 0.0);
    EXPECT_EQ(b->plate_reserve[6], 0.0);
    EXPECT_EQ(b->direction_points[3], 0.0);
    EXPECT_EQ(b->transform_method, 0);
    EXPECT_EQ(b->calc_kind, 0);
    EXPECT_EQ(b->bar_index[3], 0);
    EXPECT_EQ(b->given_as[2], 0.0);
    EXPECT_EQ(b->xd_limit_input, 0.0);
    EXPECT_EQ(b->fire_method, 0);
    EXPECT_EQ(b->fire_load_settings[3], 0);
    EXPECT_EQ(b->fire_more_settings[11], 0);
    EXPECT_EQ(b->fire_values[0], 0.0);
    EXPECT_EQ(b->crack_method, 0);
    EXPECT_EQ(b->crack_settings[9], 0);
    EXPECT_EQ(b->crack_width[1], 0.0);
    EXPECT_EQ(b->fatigue_shear_ranges[1], 0.0);
    EXPECT_EQ(b->shear_values[9], 0.0);
    EXPECT_EQ(b->shear_flange_ints[3], 0);
    EXPECT_EQ(b->shear_flange_values[5], 0.0);
    EXPECT_EQ(b->tightness_stress_factor, 0.0);
    EXPECT_EQ(b->resultant_flags[1], 0);
    EXPECT_EQ(b->service_flag, 0);
    EXPECT_EQ(b->work_as[3], 0.0);
    EXPECT_EQ(b->strain_bottom, 0.0);
    EXPECT_EQ(b->fatigue_shear_range, 0.0);
}

TEST(Calc15Records, InitClearsCheckListHeadersAndTheWorkArea)
{
    auto b = New_Block();
    // Headers as garbage would look: never freed by the first initialisation.
    Calc15_Combination_Row stale_row{};
    Calc15_Plate_Row stale_plate{};
    Calc15_Check_List *lists[] = {&b->crack_list, &b->fatigue_list, &b->stress_list, &b->tightness_list,
                                  &b->fire_list};
    for (Calc15_Check_List *l : lists) {
        l->count = 5;
        // The rows are objects on the stack, so an initialisation that tried to free them would
        // hand the allocator an address it never issued. First initialisation therefore has to
        // overwrite the headers without following them.
        l->rows = &stale_row;
        l->plate_count = 2;
        l->plate_rows = &stale_plate;
    }
    b->entry_options[1] = -2;
    b->entry_pairs[1][8][0] = -1;
    b->entry_groups[2][2][1] = 3;
    b->text_line_counts[2] = 15;
    // With a count of 15, index 14 is the last counted line, so a reset that stops one line short
    // is caught.
    std::strcpy(b->text_tables[2][14], "Bemerkung");
    std::strcpy(b->remark_lines[14], "Text");
    b->remark_line_count = 1;
    b->shear_values[5] = 40.0;

    EXPECT_EQ(Calc15_Init_Block(b.get()), b.get());
    for (Calc15_Check_List *l : lists) {
        EXPECT_EQ(l->count, 0);
        EXPECT_EQ(l->rows, nullptr);
        EXPECT_EQ(l->plate_count, 0);
        EXPECT_EQ(l->plate_rows, nullptr);
    }
    EXPECT_EQ(b->entry_options[1], 0);
    EXPECT_EQ(b->entry_pairs[1][8][0], 0);
    EXPECT_EQ(b->entry_groups[2][2][1], 0);
    EXPECT_EQ(b->text_line_counts[2], 0);
    // Only the first character is checked: the line must read as an empty string, whatever bytes
    // follow the terminator.
    EXPECT_EQ(b->text_tables[2][14][0], '\0');
    EXPECT_EQ(b->remark_lines[14][0], '\0');
    EXPECT_EQ(b->remark_line_count, 0);
    // Then the clearing ran: presets and kept values.
    EXPECT_EQ(b->crack_settings[6], 1);
    // The 40.0 shows that initialisation does not zero the whole block: it resets list headers and
    // work area, then applies the same keep rules as Calc15_Clear_Block.
    EXPECT_EQ(b->shear_values[5], 40.0);
    EXPECT_EQ(Calc15_Init_Block(nullptr), nullptr);
    EXPECT_EQ(Calc15_Clear_Block(nullptr), nullptr);
}

TEST(Calc15Records, AllocationsGiveAtLeastOneClearedRowAndReportBothResults)
{
    // n = 0 and negative n allocate one row; the old rows are freed.
    for (int n : {0, -4, 1, 7}) {
        SCOPED_TRACE(n);
        Calc15_Combination_Row *rows = nullptr;
        // The result code is -1 for success and 1 for failure, so it must not be tested as a plain
        // true or false. On this first call the pointer is null and there are no old rows to free.
        ASSERT_EQ(Calc15_Alloc_Combinations(&rows, 3), -1);
        // Dirties the last of the three rows. With n = 7 the loop below reads index 2 again, so a
        // stale 9.0 would show if the memory were reused without clearing.
        rows[2].m_1 = 9.0;
        ASSERT_EQ(Calc15_Alloc_Combinations(&rows, n), -1);
        ASSERT_NE(rows, nullptr);
        // Mirrors the lower bound of one row: 0 and -4 give 1, 7 stays 7. The plate check below
        // then reads index 0 or 6, the last row made.
        const int made = n > 1 ? n : 1;
        for (int i = 0; i < made; ++i)
            EXPECT_EQ(rows[i].m_1, 0.0);
        Calc15_Free_Combinations(&rows);
        EXPECT_EQ(rows, nullptr);

        Calc15_Plate_Row *plates = nullptr;
        ASSERT_EQ(Calc15_Alloc_Plate_Rows(&plates, n), -1);
        EXPECT_EQ(plates[made - 1].name[0], '\0');
        Calc15_Free_Plate_Rows(&plates);
        EXPECT_EQ(plates, nullptr);
    }

    // Failure: 1, and the combination pointer is null (its rows were freed).
    Calc15_Combination_Row *rows = nullptr;
    ASSERT_EQ(Calc15_Alloc_Combinations(&rows, 2), -1);
    Mem_Fail_Allocation_After(0); // the next allocation fails
    // The function receives only the row pointer, not the list, so it cannot adjust a stored
    // count. After a result of 1 the caller has to bring the count into line with the null pointer
    // itself.
    EXPECT_EQ(Calc15_Alloc_Combinations(&rows, 4), 1);
    EXPECT_EQ(rows, nullptr);
    Calc15_Plate_Row *plates = nullptr;
    Mem_Fail_Allocation_After(0); // the next allocation fails
    EXPECT_EQ(Calc15_Alloc_Plate_Rows(&plates, 4), 1);
    EXPECT_EQ(plates, nullptr);
}

// Rows given back dirty and taken again at the same size (the allocator
// may hand back the very block) start as a fresh zero-filled block in every
// byte; result rows then carry only their preset ratios.
TEST(Calc15Records, RowsTakenAgainAreClearedInEveryByte)
{
    // Reference image of two fresh result rows. The memset comes first so that padding and the
    // fields Calc15_Init_Result_Row leaves alone are zero too; otherwise the byte comparison below
    // would have no defined expectation.
    alignas(Calc15_Result_Row) unsigned char fresh[2 * sizeof(Calc15_Result_Row)];
    std::memset(fresh, 0, sizeof fresh);
    for (int i = 0; i < 2; ++i)
        Calc15_Init_Result_Row(reinterpret_cast<Calc15_Result_Row *>(fresh) + i);
    // The combination rows are compared against this same buffer, which relies on
    // Calc15_Combination_Row being no larger than Calc15_Plate_Row.
    const std::vector<unsigned char> zero(2 * sizeof(Calc15_Plate_Row), 0);
    // The first round sees whatever memory the allocator has; from the second on, blocks of the
    // same sizes have been returned full of 0xA5.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Calc15_Combination_Row *rows = nullptr;
        ASSERT_EQ(Calc15_Alloc_Combinations(&rows, 2), -1);
        EXPECT_EQ(std::memcmp(rows, zero.data(), 2 * sizeof *rows), 0);
        std::memset(static_cast<void *>(rows), 0xA5, 2 * sizeof *rows);
        Calc15_Free_Combinations(&rows);

        Calc15_Plate_Row *plates = nullptr;
        ASSERT_EQ(Calc15_Alloc_Plate_Rows(&plates, 2), -1);
        EXPECT_EQ(std::memcmp(plates, zero.data(), 2 * sizeof *plates), 0);
        std::memset(static_cast<void *>(plates), 0xA5, 2 * sizeof *plates);
        Calc15_Free_Plate_Rows(&plates);

        Calc15_Result_Row *results = nullptr;
        ASSERT_EQ(Calc15_Alloc_Results(&results, 2), -1);
        EXPECT_EQ(std::memcmp(results, fresh, sizeof fresh), 0);
        std::memset(static_cast<void *>(results), 0xA5, sizeof fresh);
        Calc15_Free_Results(&results);
    }
}

TEST(Calc15Records, ResultRowsStartAtZeroWithInteractionRatiosMinusOne)
{
    Calc15_Result_Row *results = nullptr;
    ASSERT_EQ(Calc15_Alloc_Results(&results, 0), -1);
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(Calc15_Alloc_Results(&results, 3), -1); // replaces the one row
    for (int i = 0; i < 3; ++i) {
        const Calc15_Result_Row &r = results[i];
        EXPECT_EQ(r.flags, 0);
        EXPECT_EQ(r.tension_face, 0);
        EXPECT_EQ(r.as_bottom, 0.0);
        EXPECT_EQ(r.load_factor, 0.0);
        EXPECT_EQ(r.shear.v_rd_max, 0.0);
        EXPECT_EQ(r.fire_moment_angle, 0.0);
        for (double ratio : r.shear.interaction_ratios)
            EXPECT_EQ(ratio, -1.0);
    }
    // A failed allocation keeps the old rows.
    results[1].as_top = 4.5;
    // Same address and same content after the failure mean that the new block is obtained before
    // the old one is given up. Calc15_Alloc_Combinations behaves differently and leaves null, so
    // callers cannot treat the two failures alike.
    Calc15_Result_Row *before = results;
    Mem_Fail_Allocation_After(0); // the next allocation fails
    EXPECT_EQ(Calc15_Alloc_Results(&results, 10), 1);
    EXPECT_EQ(results, before);
    EXPECT_EQ(results[1].as_top, 4.5);
    Calc15_Free_Results(&results);
    EXPECT_EQ(results, nullptr);
}

TEST(Calc15Records, FreeingListsAndTheWholeBlockLeavesNothingBehind)
{
    auto b = New_Block();
    Calc15_Init_Block(b.get());
    // Stbmat_Alloc reports success as 0, not as -1 like the row allocations below.
    ASSERT_EQ(Stbmat_Alloc(&b->materials, 1, 2), 0);
    Calc15_Check_List *lists[] = {&b->bending_list, &b->crack_list, &b->fatigue_list, &b->stress_list,
                                  &b->tightness_list, &b->fire_list};
    for (Calc15_Check_List *l : lists) {
        ASSERT_EQ(Calc15_Alloc_Combinations(&l->rows, 4), -1);
        // The allocation does not set the count; the caller does so once it has succeeded.
        l->count = 4;
        ASSERT_EQ(Calc15_Alloc_Plate_Rows(&l->plate_rows, 2), -1);
        l->plate_count = 2;
    }
    ASSERT_EQ(Calc15_Alloc_Results(&b->results, 4), -1);
    Calc15_Clear_Block(b.get()); // keeps every list and the results
    EXPECT_NE(b->fire_list.rows, nullptr);
    EXPECT_NE(b->results, nullptr);

    for (Calc15_Check_List *l : lists) {
        Calc15_Free_List(l);
        EXPECT_EQ(l->count, 0);
        EXPECT_EQ(l->plate_count, 0);
        EXPECT_EQ(l->rows, nullptr);
        EXPECT_EQ(l->plate_rows, nullptr);
    }
    Calc15_Free_List(nullptr);
    // Results and materials belong to no check list, so freeing the lists does not reach them and
    // each needs its own call.
    Calc15_Free_Results(&b->results);
    Stbmat_Free(&b->materials);

    double *block = static_cast<double *>(Mem_Calloc("test", 0, "null", 2, sizeof(double)));
    Calc15_Free_Pointer(&block);
    EXPECT_EQ(block, nullptr);
}

TEST(Calc15Records, BarAreasOfTheTwelveSizes)
{
    // pi d^2 / 4: d = 6 mm gives 28.27 mm2, 32 mm gives 804.25 mm2.
    EXPECT_NEAR(Calc15_Bar_Area_Mm2(0), 28.274334, 1e-6);
    // Index 8 is the 20 mm bar: pi x 400 / 4 = 314.159 mm2.
    EXPECT_NEAR(Calc15_Bar_Area_Mm2(8), 314.159265, 1e-6);
    EXPECT_NEAR(Calc15_Bar_Area_Mm2(11), 804.247719, 1e-6);
    // Valid indices run from 0 to 11. Outside them, on either side, the area is 0.0 rather than an
    // error, so a caller dividing by it must check the index first.
    EXPECT_EQ(Calc15_Bar_Area_Mm2(12), 0.0);
    EXPECT_EQ(Calc15_Bar_Area_Mm2(-1), 0.0);
}
