// The depth of the compression zone that the water-tightness check requires
// is one value for the check, the chapter, its exceedances and the verdict:
// x_D (guideline on watertight structures) or gamma_E e_tk (guideline on
// water-endangering substances, DAfStb) as given, also beyond the section
// depth. A section thinner than the zone required cannot have it, whatever
// its reinforcement (the liquid of the second guideline would pass through
// it): it fails, with or without raising, at every detail level.
//
// Position: the rectangle b = 30, h = 60 cm of the run tests without given
// areas, N = -800 kN: compression throughout, x = h = 600 mm (uncracked
// under the second guideline: U = 1.25 sigma_N / f < 0). Required depths of
// 600 mm (x_D, or 1.5 x 400 mm) hold; 700 mm and 1.5 x 450 = 675 mm fail.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "tests/beton_ec2_querschnitt/given_areas_fixture.h"

namespace {

std::string Text_From(const std::string &text, const char *heading)
{
    const size_t at = text.rfind(heading);
    return at == std::string::npos ? std::string() : text.substr(at);
}

TEST_F(Tightness_Run, RequiredDepthBeyondTheSectionDepthFails)
{
    Tightness(0, 0, 0);
    m->choose_reinforcement = 0;
    Given_Areas(0.0, 0.0);
    Loads(CHECK_TIGHTNESS, {{-800.0, 0.0}});
    const struct {
        int guideline;
        double given; // x_D or e_tk [mm]
        const char *required; // as printed [mm]
        bool fails;
    } cases[] = {{0, 600.0, "600.0", false}, {0, 700.0, "700.0", true},
                 {1, 400.0, "600.0", false}, {1, 450.0, "675.0", true}};
    for (const auto &c : cases)
        for (int only : {0, 1})
            for (int level : {0, 2}) {
                SCOPED_TRACE(testing::Message() << "guideline " << c.guideline << " given " << c.given
                                                << (only ? " check only" : " raising") << " level " << level);
                m->tight_kind = c.guideline;
                m->tight_check_only = only;
                m->x_d_allowed = m->e_tk_allowed = c.given;
                const std::string text = Report_At(level);
                const std::string verdict = Text_From(text, "Endergebnis");
                EXPECT_EQ(Result_Value(&m->results[CHECK_TIGHTNESS][0], RESULT_TIGHT_X_MIN_BOTTOM), 600.0);
                // Raising, no reinforcement gives the zone: the design fails;
                // without raising the check was made and is not satisfied.
                EXPECT_EQ(m->error_flags[CHECK_TIGHTNESS] != 0, c.fails && !only);
                EXPECT_EQ(verdict.find("Bemessung erfolgreich") == std::string::npos, c.fails) << verdict;
                EXPECT_EQ(verdict.find("s. Dichtigkeitsnachweis") != std::string::npos, c.fails) << verdict;
                if (only && c.fails) {
                    const std::string line = std::string("Lk 1: x╬\\min,u╬r = 600.0 mm < ") + c.required + " mm";
                    EXPECT_NE(Text_From(text, "Ergebnis»").find(line), std::string::npos) << text;
                }
                if (level == 0)
                    continue;
                // The chapter compares the same depth with the verdict's sign
                // and mark, and never says a state was not found.
                const std::string compared = std::string(" = 600.0 mm ") + (c.fails ? "<" : "\xF3") + " " +
                                             c.required + " mm";
                EXPECT_NE(text.find(compared), std::string::npos) << text;
                EXPECT_EQ(text.find("nicht ok") != std::string::npos, c.fails) << text;
                EXPECT_EQ(text.find("Dehnungszustand nicht ermittelbar"), std::string::npos) << text;
            }
}

} // namespace
