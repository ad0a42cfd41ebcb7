// The column minimum of the general section against the groups' largest
// areas, run in refresh mode on a copy of "polygon_l" made a column: the
// polygon 45/90 (y 0 to 45, z 0 to 90 cm), C30/37, B500A, German annex,
// minimum reinforcement for columns, N_Ed = -950 kN with M_y 30 and M_z 7
// kNm; group 1 three bars at z 86 (y 7, 22.5, 38), group 2 two bars at y 4
// (z 6 and 84) fixed at 1.00 cm2 (A_s0 = A_s1).
//
// Hand values: EN 1992-1-1, 9.5.2 (2) with the German annex, A_s,min =
// 0.15 N_Ed / f_yd = 0.15 x 950 kN / 434.78 N/mm2 = 3.2775 cm2, no share of
// A_c. The groups hold at most the designable ones' A_s1 and the fixed
// ones' areas:
// - group 1 fixed at 0.50 cm2 too: 0.50 + 1.00 = 1.50 cm2 < 3.28;
// - group 1 designable with A_s1 2.00 cm2: 2.00 + 1.00 = 3.00 cm2 < 3.28;
// - group 1 designable with A_s1 5.00 cm2: it takes 3.2775 - 1.00 =
//   2.2775 cm2 (the concrete alone carries the forces).
// A combination whose groups cannot hold the minimum fails at every detail
// level with its reason; none is carried with less, and no group is
// raised beyond its A_s1.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/point_list.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Column_Minimum_Groups : public Ratio_Position {};

// polygon_l made the column above; group 1 with A_s0 and A_s1 as given.
void Column_45_90(Section_Model *m, double as0_1, double as1_1)
{
    Clear_Polygon_Lists(m);
    const double outline[4][2] = {{0, 0}, {45, 0}, {45, 90}, {0, 90}};
    m->outline.count = 4;
    for (int i = 0; i < 4; ++i)
        m->outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
    const double bars[5][2] = {{7, 86}, {22.5, 86}, {38, 86}, {4, 6}, {4, 84}};
    const int first[2] = {0, 3}, counts[2] = {3, 2};
    const double as0[2] = {as0_1, 1.0}, as1[2] = {as1_1, 1.0};
    for (int k = 0; k < 2; ++k) {
        Point_List &g = m->bar_groups[k];
        g.count = counts[k];
        for (int i = 0; i < counts[k]; ++i) {
            const double *p = bars[first[k] + i];
            g.entries[i] = Point_Entry{first[k] + i + 1, p[0], p[1], 0.0};
        }
        g.group_number = k + 1;
        g.rank = 1;
        g.as0 = as0[k];
        g.as1 = as1[k];
    }
    m->bar_group_count = 2;
    m->line_group_count = 0;
    Model_Normalise_Groups(m);
}

TEST_F(Column_Minimum_Groups, AMinimumTheGroupsCannotHoldFailsWithItsReasonAtEveryLevel)
{
    const struct Case {
        const char *what;
        double as0_1, as1_1;  // group 1 [cm2]
        const char *reason;   // null: carried
    } cases[] = {
        {"every group fixed", 0.5, 0.5,
         "Mindestbewehrung für Stützen A╬\\s,min╬r = 3.28 cm² nicht eingelegt: max. Bewehrung der Gruppen erreicht "
         "(zusammen 1.50 cm²)"},
        {"group 1 up to 2.00", 0.0, 2.0,
         "Mindestbewehrung für Stützen A╬\\s,min╬r = 3.28 cm² nicht eingelegt: max. Bewehrung der Gruppen erreicht "
         "(zusammen 3.00 cm²)"},
        {"group 1 up to 5.00", 0.0, 5.0, nullptr},
    };
    for (const Case &c : cases) {
        for (int detail = 0; detail <= 5; ++detail) {
            SCOPED_TRACE(std::string(c.what) + " level " + std::to_string(detail));
            Position(
                "polygon_l",
                [&](Section_Model *m) {
                    m->min_reinforcement = 3;
                    m->max_reinforcement_ratio = 8.0;
                    m->min_eccentricity = 0;
                    m->output_control.detail_level = detail;
                    m->output_control.intermediate_results = 0;
                    Column_45_90(m, c.as0_1, c.as1_1);
                    Set_Bending_Loads(m, {{-950.0, 30.0, 7.0}});
                },
                "Deutschland");
            if (HasFatalFailure())
                return;
            if (!c.reason) {
                EXPECT_EQ(Missing_In_Order(final_result, {"A╬\\s1╬r = 2.28 cm², A╬\\s2╬r = 1.00 cm²", SUCCESS}), "")
                    << final_result;
                EXPECT_EQ(list.find("nicht eingelegt"), std::string::npos) << list;
                continue;
            }
            EXPECT_EQ(Missing_In_Order(bending, {c.reason, "Ergebnis nicht ermittelbar"}), "") << bending;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
            EXPECT_EQ(list.find(SUCCESS), std::string::npos);
        }
    }
}

} // namespace
