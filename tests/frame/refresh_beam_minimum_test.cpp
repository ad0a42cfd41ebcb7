// The beam minimum of the combinations of a beam, run in refresh mode on a
// copy of "rechteck_dauerhaft" (minimum reinforcement by combination, for
// beams or columns) with the combinations (N, M_y) = (0, +40), (0, -30)
// and (-400, +250) kN, kNm: the first two are beams whose design needs
// less than the minimum, the third a column (its minimum 0.002 A_c / 2 =
// 1.80 cm2 per face, EN 1992-1-1, 9.5.2 (2)). The minimum rows of the
// result table carry the beam minimum, and the final result holds it.
//
// Hand values (independent of the engine):
// - recommended values: EN 1992-1-1, 9.2.1.1 (1), (9.1N), A_s,min =
//   max(0.26 f_ctm / f_yk, 0.0013) b_t d with f_ctm = 2.8965, f_yk = 500
//   N/mm2, b_t = 30 cm: 2.49 cm2 at the bottom (d = 55 cm) and 2.53 cm2 at
//   the top (d = 56 cm), more than the column's 1.80;
// - German annex: the cracking moments +-52.14 kNm designed with f_yk:
//   1.94 cm2 at the bottom, 1.90 cm2 at the top.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "beton_ec2/querschnitt/lasten_125.h"
#include "tests/frame/refresh_fixture.h"

namespace {

class Beam_Minimum : public Refresh {
  protected:
    void Position(const char *annex)
    {
        std::filesystem::remove_all(dir.Path() + "/rechteck_dauerhaft"); // a case before
        Copy_Example("rechteck_dauerhaft");
        Edit_Input([](Section_Model *m) {
            const double forces[3][2] = {{0.0, 40.0}, {0.0, -30.0}, {-400.0, 250.0}};
            Loads_Alloc_Table(m, 3, CHECK_BENDING);
            for (int k = 0; k < 3; ++k) {
                m->loads[CHECK_BENDING][k].n = forces[k][0] * 1.0e3;
                m->loads[CHECK_BENDING][k].m_y = forces[k][1] * 1.0e6;
            }
        });
        const std::string input = pos + "/R001_01.INP";
        std::string text = Read_File(input);
        const std::string standard = "EC-Standardparameter";
        const size_t at = text.find(standard);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, standard.size(), annex);
        FILE *out = std::fopen(input.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(text.c_str(), out);
        std::fclose(out);
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        ASSERT_FALSE(list.empty());
    }
    std::string list;
};

TEST_F(Beam_Minimum, TheBeamCombinationsGetTheMinimumOfTheAnnex)
{
    const struct Case {
        const char *annex;
        const char *bottom, *top; // the two minimum rows' areas as listed
    } cases[] = {
        {"EC-Standardparameter", "2.49", "2.53"},
        {"Deutschland", "1.94", "1.90"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.annex);
        Position(c.annex);
        const std::string top = c.top;
        // The result table: the minimum rows with the cracking moments
        // after the combinations, bottom then top.
        EXPECT_EQ(Missing_In_Order(list, {"Ergebnistabelle", "-400.00    250.00", " 52.14    ---     " + std::string(c.bottom) + " Minbew",
                                          "-52.14 ", top, "---  Minbew", "Endergebnis",
                                          "maximale Bewehrung: ╬tA╬\\so╬r = " + top + " cm², A╬\\su╬r = ",
                                          "Bemessung erfolgreich"}),
                  "")
            << list;
    }
}

} // namespace
