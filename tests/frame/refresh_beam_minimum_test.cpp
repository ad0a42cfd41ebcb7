// The beam minimum of the combinations of a beam, run in refresh mode on a
// copy of "rechteck_dauerhaft" (minimum reinforcement by combination, for
// beams or columns, bars 5 cm from the bottom and 4 cm from the top).
//
// Rectangle 30/60 with the combinations (N, M_y) = (0, +40), (0, -30) and
// (-400, +250) kN, kNm: the first two are beams whose design needs less
// than the minimum, the third a column (its minimum 0.002 A_c / 2 = 1.80
// cm2 per face, EN 1992-1-1, 9.5.2 (2)). The minimum rows of the result
// table carry the beam minimum, and the final result holds it.
// Hand values (independent of the engine):
// - recommended values: EN 1992-1-1, 9.2.1.1 (1), (9.1N), A_s,min =
//   max(0.26 f_ctm / f_yk, 0.0013) b_t d with f_ctm = 2.8965, f_yk = 500
//   N/mm2, b_t = 30 cm: 2.49 cm2 at the bottom (d = 55 cm) and 2.53 cm2 at
//   the top (d = 56 cm), more than the column's 1.80; the area does not
//   depend on the cracking moment, so the row shows no moment;
// - German annex: the cracking moments +-52.14 kNm designed with f_yk:
//   1.94 cm2 at the bottom, 1.90 cm2 at the top.
//
// Flanged sections h 80, web 30, with (0, +40) and (0, -30) under the
// recommended values: rho = 0.26 x 2.8965 / 500 = 0.0015062, b_t the mean
// width of the gross section between the stretched face and the centroid:
// - T, flange 100 x 15: z_c = 30.11 cm, top b_t = (100 x 15 + 30 x 15.11) /
//   30.11 = 64.9 cm, d 76: 7.43 cm2; bottom the web, d 75: 3.39 cm2;
// - I, flanges 100 x 15 top and 50 x 12 bottom: z_c = 32.96, top b_t =
//   (1500 + 30 x 17.96) / 32.96 = 61.9 cm: 7.08 cm2; bottom b_t = (50 x 12 +
//   30 x 35.04) / 47.04 = 35.1 cm, d 75: 3.97 cm2.
// Below the results table each minimum row names rho, b_t and d.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Beam_Minimum : public Ratio_Position {
  protected:
    // The position under the annex with the combinations (N [kN], M_y
    // [kNm]); `shape` may change the section.
    void Position(const char *annex, const std::vector<Bending_Load> &forces,
                  const std::function<void(Section_Model *)> &shape = nullptr)
    {
        Ratio_Position::Position(
            "rechteck_dauerhaft",
            [&](Section_Model *m) {
                Set_Bending_Loads(m, forces);
                if (shape)
                    shape(m);
            },
            annex);
    }
};

TEST_F(Beam_Minimum, TheBeamCombinationsGetTheMinimumOfTheAnnex)
{
    const std::string no_moment(10, ' ');
    const struct Case {
        const char *annex;
        std::string bottom_moment, top_moment; // the minimum rows' moment cells
        const char *bottom, *top;              // the two minimum rows' areas as listed
    } cases[] = {
        {"EC-Standardparameter", no_moment, no_moment, "2.49", "2.53"},
        {"Deutschland", "     52.14", "    -52.14", "1.94", "1.90"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.annex);
        Position(c.annex, {{0.0, 40.0}, {0.0, -30.0}, {-400.0, 250.0}});
        const std::string top = c.top;
        // The result table: the minimum rows after the combinations, bottom
        // then top, the first behind the rule markup and the empty N cell.
        EXPECT_EQ(Missing_In_Order(list, {"Ergebnistabelle", "-400.00    250.00",
                                          " ╬{╬L}              " + c.bottom_moment + "    ---     " +
                                              std::string(c.bottom) + " Minbew",
                                          "\n               " + c.top_moment + " ", top, "---  Minbew",
                                          "Endergebnis",
                                          "maximale Bewehrung: ╬tA╬\\so╬r = " + top + " cm², A╬\\su╬r = ",
                                          "Bemessung erfolgreich"}),
                  "")
            << list;
    }
}

TEST_F(Beam_Minimum, FlangedSectionsTakeTheMeanWidthOfTheTensionZone)
{
    const struct Case {
        const char *name;
        int type;
        double b_bottom, h_bottom;  // bottom flange of the I section [cm]
        const char *bottom, *top;   // the two minimum rows' areas as listed
        const char *b_t_bottom, *b_t_top; // their mean widths of the tension zone [cm]
    } cases[] = {
        {"T", SECTION_T_BEAM, 0.0, 0.0, "3.39", "7.43", "30.00", "64.87"},
        {"I", SECTION_I, 50.0, 12.0, "3.97", "7.08", "35.10", "61.85"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Position("EC-Standardparameter", {{0.0, 40.0}, {0.0, -30.0}}, [&](Section_Model *m) {
            m->section_type = c.type;
            m->h = 80.0;
            m->b = 30.0;
            m->b_top = 100.0;
            m->h_top = 15.0;
            m->b_bottom = c.b_bottom;
            m->h_bottom = c.h_bottom;
        });
        const std::string top = c.top;
        // The minimum rows without a moment; both govern their face (the
        // markup of the largest value).
        EXPECT_EQ(Missing_In_Order(list, {"Ergebnistabelle", "    -30.00 ",
                                          " ╬{╬L}                  ---  ╬u   " + std::string(c.bottom) +
                                              "╬r Minbew\n",
                                          "                ╬u   " + top + "╬r    ---  Minbew\n",
                                          // below the table, the terms of each minimum row
                                          "Minbew (EC 2, 9.2.1.1(1)): A╬\\su,min╬r = 0.001506 ╬/.╬r " +
                                              std::string(c.b_t_bottom) + " cm ╬/.╬r 75.0 cm = " + c.bottom + " cm²",
                                          "Minbew (EC 2, 9.2.1.1(1)): A╬\\so,min╬r = 0.001506 ╬/.╬r " +
                                              std::string(c.b_t_top) + " cm ╬/.╬r 76.0 cm = " + top + " cm²",
                                          "Endergebnis",
                                          "maximale Bewehrung: ╬tA╬\\so╬r = " + top + " cm², A╬\\su╬r = " +
                                              c.bottom + " cm²",
                                          "Bemessung erfolgreich"}),
                  "")
            << list;
    }
}

} // namespace
