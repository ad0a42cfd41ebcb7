// Fatigue of links and struts under a shear force that changes sign (EN
// 1992-1-1, 6.8.2, (6.71), (6.77)), in refresh mode on copies of
// examples/rechteck_nachweise (standard section, 14.00 cm2 at the bottom, d
// = 55 cm) and examples/rechteck_zweiachsig_nachweise (general section, its
// bottom groups 6 cm from the bottom face as in the example, d = 54 cm):
// rectangle 30/60, C30/37, B500A, recommended values, fatigue rows (M_y,
// V_z) = (100 kNm, 150 kN) and (60 kNm, -100 kN), both methods.
//
// Hand values: the truss of either sign puts the links in tension, so the
// links pass through 0 between the two rows and the range is that of 150 kN
// against 0. z = 0.9 d, cot theta = 2.5 (V far below V_Rd,max), cot
// theta_fat = sqrt(2.5) (6.8.2 (2)), sigma_sw = 1000 V/(a_sw z sqrt(2.5)):
// - links 10 cm2/m: 150 000/(1.0 x 495 x 1.581139) = 191.65 N/mm2 (z 495
//   mm), 195.20 (z 486 mm); were it 150 against 100 kN: 63.88 / 65.07;
//   against 70.00 N/mm2 (simplified check) and 79.45/1.15 = 69.09
//   (damage-equivalent ranges): U = 2.74 / 2.77 (standard), 2.79 / 2.83;
// - a design raises the links to 10 x 191.65/70 = 27.38 and 10 x
//   191.65/69.087 = 27.74 cm2/m (standard), 27.89 / 28.25 (general), from
//   the run's own links of the ultimate limit state (M_y 200, V_z 200);
// - the struts (6.77) with sigma_cd = V/V_Rd,max nu f_cd, V_Rd,max = b z nu
//   f_cd/(cot + tan) (6.9), f_cd = 20, nu = 0.6 (1 - 30/250) = 0.528,
//   f_cd,fat = 0.85 x 20 x 0.88 = 14.96 N/mm2 (6.76): E = V (cot + tan)/(b
//   z nu f_cd,fat) = 150 000 x 2.9/(300 x 495 x 7.8989) = 0.3708 against
//   0.5 + 0.45 x 0 = 0.5: U = 0.742 (was 0.371/0.611 = 0.607); z 486 mm:
//   0.3777, U = 0.755.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/fatigue_fixture.h"

namespace {

struct Reversal_Road {
    const char *example;
    double sigma, one_sign; // sigma_sw(150) from 0, and 150 against 100 [N/mm2]
    double design[2];       // a_sbv,fat, damage-equivalent and simplified [cm2/m]
    const char *u_cv;       // the strut utilisation's label
    double u_strut;
};

const Reversal_Road REVERSAL_ROADS[] = {
    {"rechteck_nachweise", 191.65, 63.88, {27.74, 27.38}, "U╬\\cv╬r = ", 0.742},
    {"rechteck_zweiachsig_nachweise", 195.20, 65.07, {28.25, 27.89}, "U╬\\z,cv╬r = ", 0.755},
};

class Fatigue_Reversal : public Fatigue_Refresh {
  protected:
    // The rows on a fresh copy of the example, the concrete and the struts
    // checked; the general section's bottom groups where the example has
    // them (d = 54 cm). `edit` follows.
    void Position(const std::string &example, double links, double v_2,
                  const std::function<void(Section_Model *)> &edit)
    {
        Fatigue_Position(example, 14.0, links, {{0.0, 100.0, 0.0, 150.0}, {0.0, 60.0, 0.0, v_2}},
                         [&](Section_Model *m) {
                             m->fatigue_concrete = 1;
                             if (!m->uniaxial) {
                                 m->d_bottom = 6.0;
                                 for (int k = 0; k < m->group_count; ++k)
                                     if (m->groups[k].z > 0.5 * m->h)
                                         m->groups[k].z = 54.0;
                             }
                             edit(m);
                         });
    }
};

// The range's label and value as the chapter prints them, by method.
std::string Range_Label(int method)
{
    return method == 0 ? "U╬\\s1v╬r = " : "ú╠╬\\sv╬r = ";
}

// A check of the given links: the range from 0 fails by 2.7 on both roads,
// under either method, and fails the verdict; the list says which range it
// took (its table's legend too), and the struts are checked against 0.5.
// The same rows of one sign (V 150 / +100 kN) keep their range and hold.
TEST_F(Fatigue_Reversal, CheckTakesTheRangeFromZero)
{
    for (const Reversal_Road &road : REVERSAL_ROADS) {
        for (int method : {0, 1}) {
            for (double v_2 : {-100.0, 100.0}) {
                SCOPED_TRACE(testing::Message() << road.example << " method " << method << " V_2 " << v_2);
                Position(road.example, 10.0, v_2, [&](Section_Model *m) {
                    m->fatigue_method = method;
                    m->fatigue_check_only = 1;
                    m->output_control.detail_level = 1;
                });
                Run();
                const std::string list = List();
                const size_t at = list.find("╬HQuerkraftbewehrung");
                ASSERT_NE(at, std::string::npos) << list;
                const bool reversal = v_2 < 0.0;
                EXPECT_NEAR(Number_After(list, Range_Label(method), at), reversal ? road.sigma : road.one_sign, 0.005);
                EXPECT_EQ(list.find("Vorzeichenwechsel der Querkraft") != std::string::npos, reversal);
                // The table's legend says which range its links' column holds.
                EXPECT_EQ(list.find("Spannungsdifferenz = ╠╬\\sv,max╬r-╠╬\\sv,min╬r, bei Vorzeichenwechsel der "
                                    "Querkraft ╠╬\\sv,max╬r-0") != std::string::npos,
                          reversal);
                const size_t line_end = list.find('\n', list.find(Range_Label(method), at));
                const std::string line = list.substr(at, line_end - at);
                EXPECT_EQ(line.find("nicht ok") != std::string::npos, reversal) << line;
                EXPECT_EQ(list.find("Bemessung erfolgreich") == std::string::npos, reversal);
                if (reversal) {
                    EXPECT_NEAR(Number_After(list, road.u_cv), road.u_strut, 1e-9);
                }
            }
        }
    }
}

// At the detailed levels the range line shows the largest stress against 0
// and names the combination and the sign it came from. Links at 45 deg
// serve their own sign (each sign its own set, unstressed under the
// other): 150 000/(1.0 x 495 x (sqrt(2.5) + 1) x sin 45) = 166.03 N/mm2 of
// the set under V > 0, against 0.
TEST_F(Fatigue_Reversal, DetailedListNamesTheRangeTaken)
{
    Position("rechteck_nachweise", 10.0, -100.0, [](Section_Model *m) {
        m->fatigue_method = 1;
        m->fatigue_check_only = 1;
        m->fatigue_link_angle = 45.0;
        m->output_control.detail_level = 2;
    });
    Run();
    const std::string inclined = List();
    EXPECT_EQ(Missing_In_Order(inclined, {"Lk 1: ╠╬\\sv,max╬r = 166.03 N/mm²",
                                          "Vorzeichenwechsel der Querkraft: Schrägbügel je Vorzeichen, ú╠╬\\sv╬r "
                                          "der unter V > 0 beanspruchten (Lk 1) gegen 0",
                                          "ú╠╬\\sv╬r = 166.03-0.00 = 166.03 N/mm²"}),
              "")
        << inclined;

    Position("rechteck_nachweise", 10.0, -100.0, [](Section_Model *m) {
        m->fatigue_method = 1;
        m->fatigue_check_only = 1;
        m->output_control.detail_level = 2;
    });
    Run();
    const std::string list = List();
    EXPECT_EQ(Missing_In_Order(list, {"Lk 1: ╠╬\\sv,max╬r = 191.65 N/mm²",
                                      "Vorzeichenwechsel der Querkraft: ú╠╬\\sv╬r von ╠╬\\sv,max╬r (Lk 1, V > 0) "
                                      "gegen 0",
                                      "ú╠╬\\sv╬r = 191.65-0.00 = 191.65 N/mm²  >  ú╠╬\\sv,zul╬r = 70.00 N/mm²",
                                      "Lk 1: ╠╬\\cv,max╬r = 2.93 N/mm²",
                                      "Vorzeichenwechsel der Querkraft: ╠╬\\cv,min╬r = 0",
                                      "U╬\\cv1╬r = 2.93/7.90 = 0.371  <  U╬\\cv2╬r = 0.5+0.45╬/.╬r0.00/7.90 = 0.500"}),
              "")
        << list;
    EXPECT_EQ(list.find("Lk 2: ╠╬\\sv,min╬r"), std::string::npos); // the 127.77 of Lk 2 is not taken
}

// A design raises the links by the range from 0, on both roads and by
// either method, and prints the designed range with the list's digits
// ("69.09", not the six decimals of a double just below the limit).
TEST_F(Fatigue_Reversal, DesignRaisesTheLinksByTheRangeFromZero)
{
    for (const Reversal_Road &road : REVERSAL_ROADS) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << road.example << " method " << method);
            Position(road.example, 0.0, -100.0, [&](Section_Model *m) {
                m->fatigue_method = method;
                m->fatigue_check_only = 0;
                m->check_bending = 1;
                m->shear_on = 1;
                m->output_control.detail_level = 1;
                Set_Bending_Loads(m, {{0.0, 200.0, 0.0, 200.0}});
            });
            Run();
            const std::string list = List();
            const size_t at = list.find("╬HQuerkraftbewehrung");
            ASSERT_NE(at, std::string::npos) << list;
            EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", at), road.design[method], 0.005);
            const std::string designed = method == 0 ? "U╬\\s1v╬r = 69.09 N/mm²  ¾  U╬\\s2v╬r = 69.09 N/mm²"
                                                     : "ú╠╬\\sv╬r = 70.00 N/mm²  ¾  ú╠╬\\sv,zul╬r = 70.00 N/mm²";
            EXPECT_NE(list.find(designed, at), std::string::npos) << list.substr(at, 600);
            EXPECT_NEAR(Number_After(list, road.u_cv), road.u_strut, 1e-9);
            EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
        }
    }
}

// A member declared without links, fatigue rows (M_y, V_z) = (60 kNm, 60
// kN) / (40 kNm, -45 kN), 8.55 cm2 at d = 55 cm on both roads (the general
// section's groups moved to the standard section's bars), ULS V 75 kN <
// V_Rd,c: (6.79) |V_max|/V_Rd,c = 60/79.21 against 0.5 - 45/79.21 = -0.068
// (standard: V_Rd,c of (6.2.a)), 60/64.20 against 0.5 - 45/64.20 = -0.201
// (general: v_min b d, no A_sl): nothing holds. The design gives links for
// the range 0 ... 60 kN: 1000 x 60/(49.5 x sqrt(2.5) x 69.087) = 11.10
// and, against 70, 10.95 cm2/m (the range 60 - 45 would give 2.77 /
// 2.74), and says why at every detail level, in the chapter and under the
// verdict.
TEST_F(Fatigue_Reversal, UnlinkedMemberGetsLinksForTheRangeFromZeroAndSaysWhy)
{
    const struct {
        const char *example;
        const char *why;
    } roads[] = {
        {"rechteck_nachweise", "(6.79) ohne Querkraftbewehrung nicht erfüllt (U╬\\c2v╬r = -0.068 ¾ 0): "
                               "Querkraftbewehrung aus Ermüdung erforderlich"},
        {"rechteck_zweiachsig_nachweise", "(6.79) ohne Querkraftbewehrung nicht erfüllt (z-Richtung: U╬\\c2v╬r = "
                                          "-0.201 ¾ 0): Querkraftbewehrung aus Ermüdung erforderlich"},
    };
    for (const auto &road : roads) {
        for (int method : {0, 1}) {
            for (int level : {0, 1, 3}) {
                SCOPED_TRACE(testing::Message() << road.example << " method " << method << " level " << level);
                Fatigue_Position(road.example, 8.55, 0.0, {{0.0, 60.0, 0.0, 60.0}, {0.0, 40.0, 0.0, -45.0}},
                                 [&](Section_Model *m) {
                                     m->fatigue_method = method;
                                     m->fatigue_check_only = 0;
                                     m->fatigue_concrete = 1;
                                     m->check_bending = 1;
                                     m->shear_on = 1;
                                     m->min_shear_mode = 1;
                                     m->output_control.detail_level = level;
                                     Set_Bending_Loads(m, {{0.0, 120.0, 0.0, 75.0}});
                                 });
                Run();
                const std::string list = List();
                const size_t chapter = list.find("Nachweis der Ermüdung"), verdict = list.find("Bemessung erfolgreich");
                ASSERT_NE(chapter, std::string::npos) << list;
                ASSERT_NE(verdict, std::string::npos) << list;
                EXPECT_NEAR(Number_After(list, "a╬\\sbv,fat╬r = ", chapter), method == 0 ? 11.10 : 10.95, 0.005);
                const size_t said = list.find(road.why, chapter);
                EXPECT_LT(said, verdict) << list.substr(chapter);
                EXPECT_NE(list.find(road.why, verdict), std::string::npos) << list.substr(verdict);
            }
        }
    }
}

// The member without links of a shear force under which its concrete has
// no resistance fails its check, never passes, on both roads and by either
// method. 40 cm2 at the bottom and at
// the top, N = 1500 kN of tension: sigma_cp = -8.33 N/mm2, k_1 sigma_cp =
// -1.25 beyond C_Rd,c k (100 rho_l f_ck)^(1/3) = 0.12 x 1.6030 x (100 x
// 0.02 x 30)^(1/3) = 0.757 (rho_l at most 0.02) and v_min = 0.389 N/mm2:
// V_Rd,c = 0 ((6.2.a), (6.2.b)).
TEST_F(Fatigue_Reversal, UnlinkedMemberWithoutResistanceFails)
{
    for (const Reversal_Road &road : REVERSAL_ROADS) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(testing::Message() << road.example << " method " << method);
            Fatigue_Position(road.example, 40.0, 0.0, {{1500.0, 100.0, 0.0, 60.0}, {1500.0, 60.0, 0.0, 40.0}},
                             [&](Section_Model *m) {
                                 m->fatigue_method = method;
                                 m->fatigue_check_only = 1;
                                 m->fatigue_concrete = 1;
                                 m->output_control.detail_level = 1;
                                 if (m->uniaxial)
                                     m->face_area[1] = 40.0;
                                 for (int k = 0; k < m->group_count; ++k)
                                     m->groups[k].as_min = 20.0;
                             });
            Run();
            const std::string list = List();
            const size_t at = list.find("Nachweis der Ermüdung");
            ASSERT_NE(at, std::string::npos) << list;
            // No resistance to hold the shear force: the check cannot be
            // made ("U_cv Fehler"), which fails it.
            EXPECT_NE(list.find("cv╬r Fehler", at), std::string::npos) << list.substr(at);
            EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
            EXPECT_NE(list.find("Fehler bei der Bemessung"), std::string::npos);
        }
    }
}

} // namespace
