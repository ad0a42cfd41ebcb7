// The shear values of one direction as both section engines print them:
// the short form (detail 1) and the long form (detail 2), with and without
// a direction letter, the values a failed check leaves at the engine's
// error mark left out in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/vev_shear_values.h"
#include "tests/report/report_fixture.h"

namespace {

// rho_l 0.85 %, z' 49.5 cm, x 12.34 cm, V_Rd,c 80 kN, theta 30 deg (cot
// 1.732), V_Rd,max 600 kN, range 2 for |V_Ed| = 300 kN (300 / 600 =
// 0.500), Delta F_s,Ed 150 kN; `determined` false leaves rho_l, V_Rd,c,
// theta and Delta F at -1 and the range at 0, as a failed strut check does.
Vev_Shear_Values Values(const char *letter, bool determined, bool standard)
{
    Vev_Shear_Values v{};
    v.letter = letter;
    v.rho_l = determined ? 0.85 : -1.0;
    v.lever_arm = 49.5;
    v.depth = 12.34;
    v.v_rd_c = determined ? 80.0 : -1.0;
    v.theta = determined ? 30.0 : -1.0;
    v.v_rd_max = 600.0;
    v.resistance = *letter ? "V╬\\z,Rd,max╬r" : "V╬\\Rd,max╬r";
    v.range = determined ? 2 : 0;
    v.force = 300.0;
    v.delta_f = determined ? 150.0 : -1.0;
    v.cot_theta = v.magnitude = standard;
    return v;
}

} // namespace

TEST(VevShearValues, BothFormsWithAndWithoutDirectionLeaveOutWhatIsNotDetermined)
{
    const struct Case {
        const char *letter;
        bool determined, standard;
        int detail;
        std::vector<std::string> present; // in this order
    } cases[] = {
        {"", true, true, 1,
         {"Bemessungshilfswerte: ╦╬\\l╬r = 0.85%, z' = 49.5 cm, x = 12.34 cm, V╬\\Rd,c╬r = 80.00 kN, ░ = 30.00°, "
          "V╬\\Rd,max╬r = 600.00 kN,\n",
          "AB = 2 für V╬\\Ed╬r/V╬\\Rd,max╬r = 0.500, úF╬\\s,Ed╬r = 150.00 kN\n"}},
        {"", true, true, 2,
         {"Längsbewehrungsgrad in der Zugzone ╦╬\\l╬r = 0.85%, Hebelarm der inneren Kräfte z' = 49.5 cm\n",
          "Betondruckzonenhöhe x = 12.34 cm, Querkrafttragfähigkeit ohne Querkraftbewehrung V╬\\Rd,c╬r = 80.00 kN\n",
          "Druckstrebenwinkel ░ = 30.00° (cot ░ = 1.732), maximale Querkrafttragfähigkeit V╬\\Rd,max╬r = 600.00 kN\n",
          "Ausnutzungsbereich AB = 2 für |V╬\\Ed╬r|/V╬\\Rd,max╬r = 0.500\n",
          "Zugkraftanteil in der Längsbewehrung infolge Querkraft úF╬\\s,Ed╬r = 150.00 kN\n"}},
        {"z", true, false, 1,
         {"Bemessungshilfswerte: ╦╬\\lz╬r = 0.85%, z╬\\z╬r' = 49.5 cm, x╬\\z╬r = 12.34 cm, V╬\\z,Rd,c╬r = 80.00 kN, "
          "░╬\\z╬r = 30.00°, V╬\\z,Rd,max╬r = 600.00 kN,\n",
          "AB╬\\z╬r = 2 für V╬\\z,Ed╬r/V╬\\z,Rd,max╬r = 0.500, úF╬\\zs,Ed╬r = 150.00 kN\n"}},
        {"z", true, false, 2,
         {"Druckstrebenwinkel ░╬\\z╬r = 30.00°, maximale Querkrafttragfähigkeit V╬\\z,Rd,max╬r = 600.00 kN\n",
          "Ausnutzungsbereich AB╬\\z╬r = 2 für V╬\\z,Ed╬r/V╬\\z,Rd,max╬r = 0.500\n"}},
        {"", false, true, 1, {"Bemessungshilfswerte: z' = 49.5 cm, x = 12.34 cm, V╬\\Rd,max╬r = 600.00 kN\n"}},
        {"", false, true, 2,
         {"Hebelarm der inneren Kräfte z' = 49.5 cm\n", "Betondruckzonenhöhe x = 12.34 cm\n",
          "maximale Querkrafttragfähigkeit V╬\\Rd,max╬r = 600.00 kN\n"}},
        {"z", false, false, 1,
         {"Bemessungshilfswerte: z╬\\z╬r' = 49.5 cm, x╬\\z╬r = 12.34 cm, V╬\\z,Rd,max╬r = 600.00 kN\n"}},
        {"z", false, false, 2, {"maximale Querkrafttragfähigkeit V╬\\z,Rd,max╬r = 600.00 kN\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.letter) + (c.determined ? " determined" : " failed") + " level " +
                     std::to_string(c.detail));
        const Vev_Shear_Values v = Values(c.letter, c.determined, c.standard);
        const std::string text = Text_Of([&](FILE *f) { Vev_Shear_Value_Lines(f, c.detail, v); });
        size_t at = 0;
        for (const std::string &part : c.present) {
            const size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << part << "\nin\n" << text;
            if (found != std::string::npos)
                at = found + part.size();
        }
        EXPECT_EQ(text.find("-1.00"), std::string::npos) << text;
        EXPECT_EQ(text.find("Druckstrebenwinkel") != std::string::npos || text.find("░") != std::string::npos,
                  c.determined)
            << text;
    }
    // Below detail 1 nothing.
    EXPECT_EQ(Text_Of([](FILE *f) { Vev_Shear_Value_Lines(f, 0, Values("", true, true)); }), "");
}
