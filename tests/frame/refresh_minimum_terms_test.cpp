// The terms of a beam minimum of EN 1992-1-1, 9.2.1.1 (1), (9.1N) stand in
// the list wherever the minimum governs, at every detail level (level 0
// included, whose list has no design text), on both section engines; the
// general engine names the combination the minimum governed. Run in
// refresh mode on copies of the examples (C30/37, B500A, recommended
// values).
//
// Hand values: rho = max(0.26 f_ctm / f_yk, 0.0013) with f_ctm = 0.30 x
// 30^(2/3) = 2.8965 N/mm2 and f_yk = 500 N/mm2 (EN 1992-1-1, Table 3.1):
// 0.0015062.
// - "rechteck" (30/60, axis distances 5 at the bottom, 4 at the top):
//   the bottom face d = 55 cm: 0.0015062 x 30 x 55 = 2.49 cm2, the top
//   face d = 56 cm: 2.53 cm2. M = 20 kNm needs about 20 / (0.95 x 0.55 x
//   43.48) = 0.88 cm2 < 2.49 cm2, so the minimum by combination governs.
// - "rechteck_zweiachsig" (30/60, corner groups, bottom axis distance 6
//   cm): M_y = +25 kNm needs about 1.1 cm2; d = 54 cm: 2.44 cm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

class Minimum_Terms : public Refresh {};

TEST_F(Minimum_Terms, AGoverningMinimumShowsItsTermsAtEveryDetailLevel)
{
    const std::string dot = " ╬/.╬r ";
    const struct Road {
        const char *example;
        int minimum; // 1 by combination, 2 beams
        std::vector<Bending_Load> loads;
        std::vector<std::string> lines; // in this order
    } roads[] = {
        {"rechteck", 1, {{0.0, 20.0}}, {"0.001506" + dot + "30.00 cm" + dot + "55.0 cm = 2.49 cm²"}},
        {"rechteck",
         2,
         {{0.0, 200.0}, {0.0, -120.0}},
         {"0.001506" + dot + "30.00 cm" + dot + "55.0 cm = 2.49 cm²",
          "0.001506" + dot + "30.00 cm" + dot + "56.0 cm = 2.53 cm²"}},
        {"rechteck_zweiachsig",
         1,
         {{0.0, 25.0}},
         {"Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = 2.44 cm²",
          "A╬\\s,min╬r = 0.001506" + dot + "30.00 cm" + dot + "54.0 cm = 2.44 cm²"}},
    };
    for (const Road &road : roads) {
        for (int detail : {0, 1, 2}) {
            SCOPED_TRACE(std::string(road.example) + " minimum " + std::to_string(road.minimum) + " level " +
                         std::to_string(detail));
            std::filesystem::remove_all(dir.Path() + "/" + road.example);
            Copy_Example(road.example);
            Edit_Input([&](Section_Model *m) {
                m->min_reinforcement = road.minimum;
                m->output_control.detail_level = detail;
                m->output_control.intermediate_results = 0;
                Set_Bending_Loads(m, road.loads);
            });
            EXPECT_EQ(Run().exit_code, 1);
            const std::string list = List();
            const size_t end = list.find("Endergebnis");
            ASSERT_NE(end, std::string::npos);
            const size_t from = list.rfind("Biege-/Schubbemessung", end);
            ASSERT_NE(from, std::string::npos);
            EXPECT_EQ(Missing_In_Order(list.substr(from, end - from), road.lines), "") << list.substr(from, end - from);
        }
    }
}

} // namespace
