// The minimum summary of the bending design at detail level 0 ("Mindest-
// bewehrung für Träger"), run in refresh mode on copies of the examples
// (C30/37, B500A). Where minimum rows stand beside the combinations (the
// beam minimum of the standard section, the cracking-moment rows of the
// German annex) it gives per face their largest area and, including it,
// the result over every combination; where the minimum raised the
// combinations themselves (the general section under the recommended
// values, the column minimum) it is left out, each combination saying what
// governed it and "Ergebnis" the result.
//
// Hand values, EN 1992-1-1, 9.2.1.1 (1), (9.1N): A_s,min = max(0.26
// f_ctm / f_yk, 0.0013) b_t d with f_ctm = 0.30 x 30^(2/3) = 2.8965 and
// f_yk = 500 N/mm2 (Table 3.1): rho = 0.0015062.
// - "rechteck_zweiachsig" (30/60, one bar group at each corner, every group
//   on rank 1 with its rank kept, axis distances bottom 6, top 4, sides 5
//   cm), five combinations in oblique bending, each needing less than the
//   minimum of the face of the larger edge stress (M_y / (30 x 60^2 / 6)
//   against M_z / (60 x 30^2 / 6), W_z = W_y / 2):
//     (25, 5), (20, -2) kNm: the bottom face, b_t 30, d 54: 2.44 cm2;
//     (10, -12), (15, 15): a side, b_t 60, d 30 - 5 = 25: 2.26 cm2;
//     (-8, 3): the top face, b_t 30, d 56: 2.53 cm2.
//   The two groups of the face share it; the largest share of every group
//   governs the result: 2.44 / 2 = 1.22 at the bottom, 2.53 / 2 = 1.27 at
//   the top (a side's 1.13 and the designs below them stay smaller).
// - "rechteck" (30/60, bars 5 cm from the bottom, 4 cm from the top),
//   minimum for beams, (0, +20) and (0, -120) kNm: the minimum rows 2.49
//   cm2 at the bottom (d 55) and 2.53 cm2 at the top (d 56); -120 kNm needs
//   A_so = 4.89 cm2 (parabola-rectangle block, steel at 22.5 per mille: mu
//   = 120 / (0.30 x 0.56^2 x 20000) = 0.0638, eps_c = 2.31 per mille, F_c
//   = 222.2 kN, 222.2 / 45.41 = 4.89 cm2), so the result is 4.89 / 2.49,
//   not the first combination's.
// - "rechteck", minimum for columns (EN 1992-1-1, 9.5.2 (2)): max(0.10
//   N_Ed / f_yd, 0.002 A_c) = max(0.10 x 500 / 434.8, 0.002 x 1800) = 3.60
//   cm2, 1.80 on each face; (0, 20) needs 0.81 < 1.80, (-500, 30) none
//   (e = 6 cm inside the core h/6 = 10 cm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

class Minimum_Summary : public Refresh {
  protected:
    // The list of `example` with the minimum option, the detail level and
    // the combinations; `ranks_kept` puts every group on rank 1 without the
    // automatic rank order.
    std::string List_Of(const char *example, const char *annex, int minimum, int detail, bool ranks_kept,
                        const std::vector<Bending_Load> &loads)
    {
        std::filesystem::remove_all(dir.Path() + "/" + example);
        Copy_Example(example);
        Name_Annex(annex);
        Edit_Input([&](Section_Model *m) {
            m->min_reinforcement = minimum;
            m->output_control.detail_level = detail;
            m->output_control.intermediate_results = 0;
            if (ranks_kept) {
                m->auto_ranking = 0;
                for (int k = 0; k < 4; ++k)
                    m->groups[k].rank = 1;
            }
            Set_Bending_Loads(m, loads);
        });
        EXPECT_EQ(Run().exit_code, 1);
        return List();
    }
};

// The rest of the line behind `label` at or after `from`; "" when absent.
std::string Line_After(const std::string &text, const std::string &label, size_t from = 0)
{
    const size_t at = text.find(label, from);
    if (at == std::string::npos)
        return "";
    const size_t begin = at + label.size();
    return text.substr(begin, text.find('\n', begin) - begin);
}

// The block's numbered heading (the input log names the option "Mindest-
// bewehrung für Träger" too).
const std::string HEADING = ". Mindestbewehrung für Träger╬r";
const std::string INCLUDING = "einschl. Mindestbewehrung: ";
const std::string REQUIRED = "erforderliche Bewehrung: ";

std::string Governs(const char *a)
{
    return std::string("Mindestbewehrung maßgebend (EC 2, 9.2.1.1(1)): A╬\\s,min╬r = ") + a + " cm²";
}

std::string Terms(const char *b_t, const char *d, const char *a)
{
    return std::string("0.001506 ╬/.╬r ") + b_t + " cm ╬/.╬r " + d + " cm = " + a + " cm²";
}

// Oblique bending on the general section under the recommended values: the
// minimum raised the combinations themselves, each says so with its terms,
// and level 0 has no block of its own (it showed A_s,Min = 0.00 and the
// first combination's areas as if they included the minimum); levels 1
// and 2 give the same minima and result.
TEST_F(Minimum_Summary, TheGeneralSectionUnderTheRecommendedValuesHasNoBlockOfItsOwn)
{
    const std::vector<Bending_Load> loads = {
        {0.0, 25.0, 5.0}, {0.0, 10.0, -12.0}, {0.0, -8.0, 3.0}, {0.0, 15.0, 15.0}, {0.0, 20.0, -2.0}};
    const std::vector<std::string> lines = {
        "Lk 1", Governs("2.44"), Terms("30.00", "54.0", "2.44"),
        "Lk 2", Governs("2.26"), Terms("60.00", "25.0", "2.26"),
        "Lk 3", Governs("2.53"), Terms("30.00", "56.0", "2.53"),
        "Lk 4", Governs("2.26"), Terms("60.00", "25.0", "2.26"),
        "Lk 5", Governs("2.44"), Terms("30.00", "54.0", "2.44"),
        "Ergebnis",
        REQUIRED + "╬tA╬\\s1╬r = 1.22 cm², A╬\\s2╬r = 1.22 cm², A╬\\s3╬r = 1.27 cm², A╬\\s4╬r = 1.27 cm²",
        "Endergebnis"};
    for (int minimum : {1, 2}) // by combination; for beams
        for (int detail : {0, 1, 2}) {
            SCOPED_TRACE("minimum " + std::to_string(minimum) + " level " + std::to_string(detail));
            const std::string list =
                List_Of("rechteck_zweiachsig", "EC-Standardparameter", minimum, detail, true, loads);
            EXPECT_EQ(Missing_In_Order(list, lines), "") << list;
            EXPECT_EQ(list.find(HEADING), std::string::npos) << list;
            EXPECT_EQ(list.find(",Min╬r"), std::string::npos) << list;
            EXPECT_EQ(list.find(INCLUDING), std::string::npos) << list;
        }
}

// Where minimum rows stand beside the combinations the block gives their
// largest area per face and, including it, the result of all combinations
// (its areas are the "Ergebnis"); a column minimum, which raised the
// combinations themselves, has no block.
TEST_F(Minimum_Summary, MinimumRowsGiveTheirAreasAndTheResultIncludingThem)
{
    const std::string faces = "╬tA╬\\so╬r = 4.89 cm², A╬\\su╬r = 2.49 cm²";
    std::string list = List_Of("rechteck", "EC-Standardparameter", 2, 0, false, {{0.0, 20.0}, {0.0, -120.0}});
    EXPECT_EQ(Missing_In_Order(list, {HEADING, "Mindestbewehrung: ╬tA╬\\so,Min╬r = 2.53 cm², A╬\\su,Min╬r = 2.49 cm²",
                                      Terms("30.00", "55.0", "2.49"), Terms("30.00", "56.0", "2.53"),
                                      INCLUDING + faces, "Ergebnis", REQUIRED + faces}),
              "")
        << list;

    // The cracking-moment rows of the German annex on the general section,
    // with a combination beyond them after the first: the block's result is
    // the list's result.
    list = List_Of("rechteck_zweiachsig", "Deutschland", 2, 0, true, {{0.0, 25.0, 5.0}, {0.0, 120.0, 30.0}});
    ASSERT_NE(list.find(HEADING), std::string::npos) << list;
    const std::string including = Line_After(list, INCLUDING);
    EXPECT_NE(including, "");
    EXPECT_EQ(including, Line_After(list, REQUIRED, list.find("Ergebnis"))) << list;

    list = List_Of("rechteck", "EC-Standardparameter", 3, 0, false, {{0.0, 20.0}, {-500.0, 30.0}});
    EXPECT_EQ(list.find(HEADING), std::string::npos) << list;
    EXPECT_NE(list.find(REQUIRED + "╬tA╬\\so╬r = 1.80 cm², A╬\\su╬r = 1.80 cm²"), std::string::npos) << list;
}

} // namespace
