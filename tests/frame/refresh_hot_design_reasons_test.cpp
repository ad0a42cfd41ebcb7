// A hot design by temperature profile (EN 1992-1-2, 4.2.4 and Annex B, the
// zone method) that does not carry its fire combination says why in the
// combination's place, on both roads and at every detail level; one that
// carries gives the hand value. Copies of the examples run in refresh mode.
//
// Hand values at 280 min (ISO 834, bottom and both sides exposed; the
// profile's values as the list prints them): point M at 404.2 deg C with
// k_c = 0.744 (EN 1992-1-2, Table 3.1), f_c,theta = 0.744 x 30 = 22.32
// N/mm2 (gamma_M,fi = 1.0); a_z = 6.24 cm at the bottom and the sides
// (B.12), so b_fi = 30 - 2 x 6.24 = 17.52 cm, and the top, not exposed,
// keeps d = 55 cm. The stress block 0.8 x at f_c,theta (EN 1992-1-1, 3.1.7
// (3)) under M = 140 kNm: 0.8 x 17.52 x 2.232 x (55 - 0.4 x) x = 14000
// kNcm gives x = 8.69 cm and C = T = 271.7 kN. The bars at f_sy,theta = k_s
// f_yk (Table 3.2a, hot-rolled, class N):
// - "rechteck_brand_zweiachsig": the bottom corner groups (5 cm from the
//   bottom and the sides) at 938.9 deg C, k_s = 0.06 - 0.389 x 0.02 =
//   0.0522, f_sy,theta = 26.11 N/mm2: A_s = 271.7 / 2.611 = 104.1 cm2, 52.0
//   cm2 in each bottom group, 5.8 % of A_c = 1800 cm2 and within the
//   largest ratio of 8 %, but above the example's largest group area A_s1
//   = 50 cm2. The top groups (at 677 deg C) lie in the compression zone and
//   do not help: with every group at 50 cm2 the section carries M_Rd <=
//   2 x 50 x 2.611 x (55 - 0.4 x 8.35) = 134.9 kNm < 140 kNm. The design
//   fails on the groups' largest areas; with A_s1 = 60 cm2 it designs 52.0
//   cm2 in each bottom group.
// - "rechteck_brand": the bottom bars (4 cm from the sides, 5 cm from the
//   bottom) at 975.5 deg C, k_s = 0.06 - 0.755 x 0.02 = 0.0449, f_sy,theta
//   = 22.45 N/mm2: A_s = 271.7 / 2.245 = 121.0 cm2 = 6.7 %, designed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Hot_Design_Reasons : public Ratio_Position {
  protected:
    // The fire chapter from the hot design's forces line to the final
    // result.
    std::string Hot_Chapter(const char *forces)
    {
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind(forces, end);
        EXPECT_LT(from, end) << forces;
        return from < end ? list.substr(from, end - from) : std::string();
    }
};

// The number after `label` in `text` (0 when it is not there).
double Value_After(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    return at == std::string::npos ? 0.0 : std::stod(text.substr(at + label.size()));
}

TEST_F(Hot_Design_Reasons, AGroupAtItsLargestAreaFailsTheHotDesignWithThatReason)
{
    const char *forces = "N╬\\Ed╬r = 0.00 kN, M╬\\y,Ed╬r = 140.00 kNm, M╬\\z,Ed╬r = 0.00 kNm";
    for (int detail : {0, 1, 3}) {
        SCOPED_TRACE(detail);
        Position("rechteck_brand_zweiachsig", [&](Section_Model *m) {
            m->output_control.detail_level = detail;
            m->fire_duration = 280;
        });
        if (HasFatalFailure())
            return;
        const std::string chapter = Hot_Chapter(forces);
        EXPECT_EQ(Missing_In_Order(chapter, {"max. Bewehrung aller Gruppen überschritten", "Ergebnis nicht ermittelbar"}),
                  "")
            << chapter;
        EXPECT_EQ(chapter.find("Bewehrungsgrad"), std::string::npos) << chapter; // within 8 %
        EXPECT_EQ(chapter.find("erforderliche Bewehrung"), std::string::npos) << chapter;
        EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
    }
    Position("rechteck_brand_zweiachsig", [](Section_Model *m) {
        m->fire_duration = 280;
        for (int k = 0; k < 4; ++k)
            m->groups[k].as_max = 60.0;
    });
    if (HasFatalFailure())
        return;
    const std::string chapter = Hot_Chapter(forces);
    for (const char *bottom : {"A╬\\s1╬r = ", "A╬\\s2╬r = "})
        EXPECT_NEAR(Value_After(chapter, bottom), 52.0, 0.01 * 52.0) << chapter;
    for (const char *top : {"A╬\\s3╬r = ", "A╬\\s4╬r = "})
        EXPECT_EQ(Value_After(chapter, top), 0.0) << chapter;
    EXPECT_NE(list.find(SUCCESS), std::string::npos);
}

// The standard section (the bars of each face designed together, the
// layers in equal areas when both take part) has no largest group area:
// - at 280 min the bottom bars take the hand value above;
// - a tension N = 35000 kN at mid-height at R 90 (the example's profile:
//   bottom bars at 606.5 deg C, f_sy,theta = 0.454 x 500 = 227.1 N/mm2;
//   bottom layer 25 cm below mid-height, top layer 26 cm above, at the
//   stress that balances the bottom's, 227.1 x 25 / 26 = 218.4 N/mm2) needs
//   A_s = 35000 / (22.71 + 21.84) x 2 = 1571 cm2 = 87.3 % of A_c: more than
//   the reduced section's concrete (23.18 x 56.59 = 1312 cm2, 72.9 %), so
//   the design reaches it only with its ratios taken over the whole
//   section, and fails on the largest ratio of 8 % with that ratio;
// - N = 60000 kN needs 2694 cm2 = 150 %, more than the design may place
//   (100 % of A_c): the load capacity is reached.
TEST_F(Hot_Design_Reasons, TheStandardSectionNamesTheRatioOrTheCapacity)
{
    Position("rechteck_brand", [](Section_Model *m) { m->fire_duration = 280; });
    if (HasFatalFailure())
        return;
    const std::string designed = Hot_Chapter("N╬\\Ed╬r = 0.00 kN, M╬\\Ed╬r = 140.00 kNm");
    EXPECT_NEAR(Value_After(designed, "A╬\\su╬r = "), 121.0, 0.01 * 121.0) << designed;
    EXPECT_NE(list.find(SUCCESS), std::string::npos);

    const std::string excess = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";
    const struct Case {
        double n; // [kN], tension
        int detail;
        std::string reason;
        double ratio; // by hand [%], 0: none
    } cases[] = {
        {35000.0, 1, excess, 87.3},
        {60000.0, 0, "Traglast erreicht", 0.0},
        {60000.0, 1, "Traglast erreicht", 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " level " + std::to_string(c.detail));
        Position("rechteck_brand", [&](Section_Model *m) {
            m->output_control.detail_level = c.detail;
            Set_Bending_Loads(m, {{c.n, 0.0}}, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        char forces[64];
        std::snprintf(forces, sizeof forces, "N╬\\Ed╬r = %.2f kN", c.n);
        const std::string chapter = Hot_Chapter(forces);
        EXPECT_EQ(Missing_In_Order(chapter, {c.reason, "Ergebnis nicht ermittelbar"}), "") << chapter;
        if (c.ratio > 0.0) {
            EXPECT_NEAR(Value_After(chapter, excess), c.ratio, 0.002 * c.ratio) << chapter;
            EXPECT_NE(chapter.find("% > 8.00%"), std::string::npos) << chapter;
        }
        EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
    }
}

} // namespace
