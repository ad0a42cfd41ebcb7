// calc_125_run_shear_test.cpp - the shear design of the rectangle through
// the whole calculation run: the links of each combination in the result
// store, the results table with its shear columns, the design text of the
// governing combination and the "Ergebnis" lines; with torsion the torsion
// links, the longitudinal torsion reinforcement and the shear-torsion
// utilisation.
//
// Hand values (rectangle b = 30, h = 60 cm, C30/37, B500A, EN 1992-1-1
// recommended values, links of B500A at 90 degrees, V_Ed = 250 kN; z from
// the bending design, cot theta = 2.5 since V_Rd,max = b_w z nu_1 f_cd /
// (cot + tan) with nu_1 = 0.528 exceeds 250 kN in every combination;
// a_sw = V_Ed / (z f_ywd cot theta), EN 1992-1-1 (6.8)):
//   (0, +200 kNm):       z = 0.93975 x 55 = 51.686 cm, a_sw = 4.450 cm2/m;
//   (0, -120 kNm):       z = 0.96420 x 56 = 53.995 cm, a_sw = 4.260 cm2/m
//                        (steel at eps_ud = 22.5 per mille);
//   (-400 kN, +250 kNm): z = 0.88847 x 55 = 48.866 cm, a_sw = 4.707 cm2/m.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc_run_fixture.h"

namespace {

class Calc_Run_Shear : public Calc_Run {
protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        m->shear_on = 1;
        m->torsion_on = 1;
        for (int k = 0; k < 3; ++k)
            m->loads[CHECK_BENDING][k].v_z = 250.0e3; // N
    }
};

TEST_F(Calc_Run_Shear, LinksOfEachCombinationInTheStoreAndTheReport)
{
    const std::string list = Report();
    const double links[3] = {4.450, 4.260, 4.707};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Amounts(CHECK_BENDING, k)[AMOUNT_LINKS_SHEAR], links[k], 0.002);
        EXPECT_EQ(Amounts(CHECK_BENDING, k)[AMOUNT_LINKS_TORSION], 0.0);
    }
    EXPECT_NEAR(m->envelopes[CHECK_BENDING].value[AMOUNT_LINKS_SHEAR], 4.707, 0.002);
    EXPECT_NE(list.find("a╬\\sbV╬r"), std::string::npos);
    EXPECT_NE(list.find(" 1         0.00    200.00    250.00"), std::string::npos) << list;
    EXPECT_NE(list.find("Schubbemessung (EC 2, 6.2)"), std::string::npos);
    EXPECT_NE(list.find(" ╬_Querkraft (EC 2, 6.2)\n Bemessungsquerkraft V╬\\Ed╬r = 250.00 kN\n"), std::string::npos);
    EXPECT_NE(list.find("╬ta╬\\sbV╬r = 4.71 cm²/m"), std::string::npos);
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
}

// Torsion T = 20 kNm in the first combination (EN 1992-1-1, 6.3.2): t_ef =
// A/u = 1800/180 = 10 cm (not below twice the axis distance, 9 cm);
// A_k = 20 x 50 = 1000 cm2, u_k = 140 cm; with cot theta = 2.5 the links
// per leg T/(2 A_k f_ywd cot theta) = 0.920 cm2/m (both legs 1.840), A_sl,T =
// a_sw,T cot^2 theta u_k = 8.050 cm2; T_Rd,max = 2 nu f_cd t A_k /
// (cot + tan) = 2 x 0.528 x 20 x 100 x 1e5 / 2.9 = 72.83 kNm, and the
// linear interaction 20/72.83 + 250/564.63 = 0.7174 (the result entry U_vt).
TEST_F(Calc_Run_Shear, TorsionInTheStoreAndTheTable)
{
    m->loads[CHECK_BENDING][0].t = 20.0e6; // N*mm
    const std::string list = Report();
    const double *a = Amounts(CHECK_BENDING, 0);
    EXPECT_NEAR(a[AMOUNT_LINKS_TORSION], 1.840, 0.001);
    EXPECT_NEAR(a[AMOUNT_TORSION_BARS], 8.050, 0.001);
    EXPECT_NEAR(a[AMOUNT_TORSION_U_Z], 0.7174, 0.0005);
    EXPECT_NEAR(a[AMOUNT_LINKS_SHEAR], 4.450, 0.002);
    EXPECT_EQ(Amounts(CHECK_BENDING, 1)[AMOUNT_LINKS_TORSION], 0.0);
    EXPECT_NE(list.find("a╬\\sbT╬r"), std::string::npos) << list;
    EXPECT_NE(list.find("A╬\\sT╬r"), std::string::npos);
    EXPECT_NE(list.find("Schubbemessung (EC 2, 6.2+6.3)"), std::string::npos);
    EXPECT_EQ(list.find("Fehler"), std::string::npos);
}

// The shear-torsion interaction (EN 1992-1-1 (6.29)) as computed, without
// a tolerance: V_Ed = 100 kN with (0, +200 kNm), cot theta = 2.5, so
// T_Rd,max = 72.828 kNm and V_Rd,max = 564.63 kN as above; T/72.828 +
// 100/564.63 = 0.99959 (59.9 kNm, printed with the fourth decimal that
// shows it below 1), 1.00028 (59.95 kNm, likewise above 1), 1.00097 (60.0
// kNm). The check line and the result lines "Ausnutzung" and "maximale
// Ausnutzung" give the same value and verdict.
TEST_F(Calc_Run_Shear, InteractionAboveOneFailsAndShowsItsDigits)
{
    const struct {
        double t;         // kNm
        const char *sum;  // as printed
        const char *sign; // against 1
        bool holds;
    } cases[] = {{59.9, "0.9996", "<", true}, {59.95, "1.0003", ">", false}, {60.0, "1.001", ">", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.t);
        Loads(CHECK_BENDING, {{0.0, 200.0}});
        m->loads[CHECK_BENDING][0].v_z = 100.0e3; // N
        m->loads[CHECK_BENDING][0].t = c.t * 1.0e6; // N*mm
        m->output_control.detail_level = 2;
        const std::string list = Report();
        const size_t at = list.find("Nachweis: (T╬\\Ed╬r/T╬\\Rd,max╬r)+(V╬\\Ed╬r/V╬\\Rd,max╬r)");
        ASSERT_NE(at, std::string::npos) << list;
        const std::string line = list.substr(at, list.find('\n', at) - at);
        const std::string mark = c.holds ? Vev_Mark_Ok() : Vev_Mark_Not_Ok();
        EXPECT_NE(line.find(std::string(" = ") + c.sum + "  " + c.sign + "  1  " + mark), std::string::npos)
            << line;
        EXPECT_EQ(list.find("Fehler") == std::string::npos, c.holds) << list;
        const std::string item = std::string("U╬\\vt╬r = ") + c.sum + " " + c.sign + " 1 " + mark;
        for (const char *label : {"Ausnutzung: ╬t╬t", "maximale Ausnutzung: ╬t╬t"})
            EXPECT_NE(list.find(std::string(" ") + label + item), std::string::npos) << label << "\n" << list;
    }
}

} // namespace

namespace {
// A section in tension everywhere (N = +2500 kN on 30/60, no moment, V_Ed =
// 250 kN): no fibre is compressed, so the shear design takes the lever arm
// of the elastic section and the run message names the missing compression
// zone - the section is not "überdrückt" (compressed throughout).
TEST_F(Calc_Run_Shear, SectionInTensionHasNoCompressionZone)
{
    m->output_control.detail_level = 2;
    Loads(CHECK_BENDING, {{2500.0, 0.0}});
    m->loads[CHECK_BENDING][0].v_z = 250.0e3; // N
    m->loads[CHECK_BENDING][0].t = 0.0;
    const std::string list = Report();
    EXPECT_NE(list.find("Biegebemessung: ╬tkeine Druckzone"), std::string::npos) << list;
    EXPECT_EQ(list.find("überdrückt"), std::string::npos) << list;
}
} // namespace

// The interaction fails the combination's design at every detail level, as
// a shear force above V_Rd,max does, whether or not a chapter writes its
// check line (level 0 writes none unless a combination failed). Hand values
// as above, combination (0, +200 kNm) with V_Ed = 100 kN, the others without
// torsion: T/72.828 + 100/564.63 = 0.9996 (59.9 kNm), 1.0003 (59.95), 1.0050
// (60.3), 1.0078 (60.5), 1.0147 (61.0 kNm).
TEST_F(Calc_Run_Shear, InteractionAboveOneFailsTheDesignAtEveryLevel)
{
    const struct {
        double t; // kNm
        double u; // by hand
    } cases[] = {{59.9, 0.99960}, {59.95, 1.00029}, {60.3, 1.00509}, {60.5, 1.00784}, {61.0, 1.01470}};
    for (const auto &c : cases)
        for (int level : {0, 1, 3}) {
            SCOPED_TRACE(::testing::Message() << "T " << c.t << " level " << level);
            for (int k = 0; k < 3; ++k)
                m->loads[CHECK_BENDING][k].v_z = 100.0e3; // N
            m->loads[CHECK_BENDING][0].t = c.t * 1.0e6;  // N*mm
            m->output_control.detail_level = level;
            Expect_Interaction_Verdict(c.u, Report());
        }
}
