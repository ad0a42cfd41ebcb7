// The validators of the register pages' number fields, and the activity
// cells of a page.
#include <gtest/gtest.h>

#include "pages/page_activity_cells.h"
#include "pages/page_validators.h"

namespace {

TEST(PageValidators, CorrectTheTypedValue)
{
    using Check = int (*)(double *, int);
    struct Case {
        const char *name;
        Check check;
        double typed, kept;
    } cases[] = {
        {"zero or negative", Check_Zero_Or_Negative, 2.0, 0.0},
        {"zero or negative", Check_Zero_Or_Negative, -2.0, -2.0},
        {"zero or negative", Check_Zero_Or_Negative, 0.0, 0.0},
        {"min 0.1", Check_Min_0_1, 0.05, 0.1},
        {"min 0.1", Check_Min_0_1, 0.5, 0.5},
        {"angle", Check_Angle_45_135, 30.0, 45.0},
        {"angle", Check_Angle_45_135, 150.0, 135.0},
        {"angle", Check_Angle_45_135, 90.0, 90.0},
        {"default 0.65", Check_Default_0_65, 0.009, 0.65},
        {"default 0.65", Check_Default_0_65, 0.01, 0.01},
        {"default 0.65", Check_Default_0_65, 0.8, 0.8},
        {"default 1", Check_Default_1, 0.0, 1.0},
        {"default 1", Check_Default_1, 0.5, 0.5},
        {"0.4 .. 0.6", Check_Range_0_4_0_6, 0.3, 0.4},
        {"0.4 .. 0.6", Check_Range_0_4_0_6, 0.7, 0.6},
        {"0.4 .. 0.6", Check_Range_0_4_0_6, 0.5, 0.5},
        {"0.01 .. 1", Check_Range_0_01_1, 0.005, 1.0},
        {"0.01 .. 1", Check_Range_0_01_1, 1.5, 1.0},
        {"0.01 .. 1", Check_Range_0_01_1, 0.5, 0.5},
        {"0.01 .. 10", Check_Range_0_01_10, 0.0, 2.0},
        {"0.01 .. 10", Check_Range_0_01_10, 12.0, 10.0},
        {"0.01 .. 10", Check_Range_0_01_10, 5.0, 5.0},
    };
    for (const Case &c : cases) {
        // The check writes its correction through the pointer, so it works on a copy and c.typed
        // stays available for the failure message.
        double v = c.typed;
        // The return value is 0 whether the value was corrected or kept; only v shows the
        // difference.
        EXPECT_EQ(c.check(&v, 0), 0);
        EXPECT_DOUBLE_EQ(v, c.kept) << c.name << " typed " << c.typed;
        EXPECT_EQ(c.check(nullptr, 0), 0);
    }
}

TEST(PageFieldTable, ResetEmptiesAndTheIndexWraps)
{
    // The table is global, so without this reset earlier appends would shift the indices expected
    // below.
    Reset_Page_Field_Table();
    EXPECT_EQ(PAGE_FIELD_TABLE.current, -1);
    int *first = Append_Page_Field(1);
    EXPECT_EQ(first, &PAGE_FIELD_TABLE.cells[0]);
    // Starts at 1 because the append above already took cell 0; the last pass therefore fills
    // index 999.
    for (int i = 1; i < PAGE_FIELD_CAPACITY; ++i)
        Append_Page_Field(0);
    EXPECT_EQ(PAGE_FIELD_TABLE.current, 999);
    EXPECT_EQ(Append_Page_Field(1), &PAGE_FIELD_TABLE.cells[0]); // after 999: 0
    Reset_Page_Field_Table();
    EXPECT_EQ(PAGE_FIELD_TABLE.current, -1);
    // The reset has to clear the cells as well as set the index back.
    EXPECT_EQ(PAGE_FIELD_TABLE.cells[0], 0);
}

} // namespace
