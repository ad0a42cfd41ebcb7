// refresh_column_fire_test.cpp - the fire resistance of a column by method
// A (EN 1992-1-2, 5.3.2, eq. (5.7)) through refresh mode: the column
// 30/30, C30/37, B500A, a = 4.5 cm on every face, l_0,fi 3 m, fire on four
// sides, target R 90, once as the standard rectangle (examples/rechteck,
// the bars of each face together) and once as the general section
// (examples/rechteck_zweiachsig, four corner groups). Polygons take no fire
// design; the general road is the biaxial rectangle.
//
// Hand values (independent of the program): N_Rd at normal temperature at
// e = max(e_0 + l_0/400, h/30, 20 mm) (EN 1992-1-1, 5.2 (9) and 6.1 (4)),
// parabola-rectangle of 3.1.7 (1), B500A of 3.2.7 (2a) with the inclined
// branch to 1.05 f_yd at 22.5 per mille, the strain limits of 6.1 (5),
// gross concrete, integrated in 2000 layers; mu_fi = N_Ed,fi / (f_I-II
// N_Rd,I), the level the tables take; R by eq. (5.7) with R_a = 1.6 (45 - 30) =
// 24, R_l = 9.6 (5 - 3) = 19.2, R_b = 0.09 x 300 = 27, R_n = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/model_check.h"
#include "platform/layout/vev_list_reader.h"
#include "platform/layout/vev_render.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

// One column: the bending design's forces, the fire combination's forces,
// f_I-II and the annex (null: the recommended values, alpha_cc 1.0).
struct Column {
    double n_uls, m_uls; // kN, kNm
    double n_fi, m_fi;   // kN, kNm
    double f_1_2;
    const char *annex;
};

const std::string OK_MARK = "╬Hok";
const std::string MU_LINE = "Ausnutzung╬r: ã╬\\fi╬r = ";
const std::string DURATION_LINE = "╬/1.8╬r = ";
const std::string CLASS_LINE = "maximale Feuerwiderstandsklasse ";
const std::string ECCENTRICITY_LINE = "Lastausmitte e = M╬\\Ed,fi╬r/N╬\\Ed,fi╬r = ";
const std::string NOT_REACHED_LINE = "Feuerwiderstandsklasse mit A╬\\s╬r ¾ 0.04╬/.╬rA╬\\c╬r nicht erreichbar";

void Column_Settings(Section_Model *m, const Column &c, int detail)
{
    m->h = m->b = 30.0;
    m->min_eccentricity = 0;
    m->min_reinforcement = 0;
    m->shear_on = 0;
    m->initial_from_bending = 1; // the fire check starts from the bending design's reinforcement
    m->check_fire = 1;
    m->fire_method = 2; // eq. (5.7)
    m->fire_class = 2;  // R 90
    m->fire_l0 = 3.0;
    m->fire_f_1_2 = c.f_1_2;
    m->fire_sides = 15;
    m->fire_behaviour = 1; // column
    m->output_control.detail_level = detail;
    Set_Bending_Loads(m, {{c.n_uls, c.m_uls}});
    Set_Bending_Loads(m, {{c.n_fi, c.m_fi}}, CHECK_FIRE);
}

// The number after `label` in `text` (NAN when it is not there).
double Number_After(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    return at == std::string::npos ? NAN : std::stod(text.substr(at + label.size()));
}

// mu_fi as the "Ausnutzung" line states it: the value before its relation
// sign to mu_fi,max (NAN when there is none).
double Mu_Fi(const std::string &text)
{
    const size_t at = text.find(MU_LINE);
    if (at == std::string::npos)
        return NAN;
    const std::string line = text.substr(at, text.find(" ã╬\\fi,max", at) - at);
    const size_t value = line.rfind("= ");
    return value == std::string::npos ? NAN : std::stod(line.substr(value + 2));
}

// One symbol, one value: every "mu_fi = <number>" of the chapter (the
// "Ausnutzung" line and eq. (5.7)) is the load level `mu` of EN 1992-1-2,
// 5.3.2 (3) that Table 5.2a and eq. (5.7) take.
void Expect_One_Mu_Fi(const std::string &text, double mu)
{
    const std::string symbol = "ã╬\\fi╬r = ";
    int found = 0;
    for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) {
        const char next = text[at + symbol.size()];
        if (next < '0' || next > '9')
            continue; // the derivation "mu_fi = N_Ed,fi / ..."
        EXPECT_DOUBLE_EQ(std::stod(text.substr(at + symbol.size())), mu) << text.substr(at, 60);
        ++found;
    }
    EXPECT_GE(found, 1) << text; // eq. (5.7); the "Ausnutzung" line derives it (Mu_Fi)
}

class Column_Fire : public Ratio_Position {
  protected:
    // The fire chapter of the column run on the standard road (`general`
    // false) or the general road.
    std::string Fire_Chapter(const Column &c, bool general, int detail = 3)
    {
        if (general) {
            Position("rechteck_zweiachsig", [&](Section_Model *m) {
                m->d_top = m->d_bottom = m->d_left = m->d_right = 4.5;
                Model_Normalise_Groups(m);
                Column_Settings(m, c, detail);
            }, c.annex);
        } else {
            Position("rechteck", [&](Section_Model *m) {
                m->d_top = m->d_bottom = m->d_side = 4.5;
                m->arrangement = 2; // symmetric, as the corner groups of one rank
                Column_Settings(m, c, detail);
            }, c.annex);
        }
        // The fire chapter's heading (the input log's fire block has one too).
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind("Brandbemessung»", end);
        EXPECT_NE(from, std::string::npos) << list;
        return from < end && end != std::string::npos ? list.substr(from, end - from) : std::string();
    }
};

// The same column on both roads prints one mu_fi and grants one class: the
// level of N_Rd at the same eccentricity, and the same alpha_cc of the
// annex in eq. (5.7) (1.0 recommended, 0.85 under the German annex, on
// both roads alike). Where the fire check raises the reinforcement the two
// roads stop one raise apart: the standard section adds 0.1 cm2 to each
// face, the general section 0.1 cm2 to each of its four groups, so their
// A_s may differ by 0.2 cm2, mu_fi by up to 0.004 and R by a minute
// (d mu = mu x 0.2 x 43.5 / N_Rd, about 0.002 at N_Rd 2500 kN), within one
// class. Beyond e = 0.15 h, or with R 90 out of reach within A_s <= 0.04
// A_c, both fail with the same reason.
TEST_F(Column_Fire, TheRectangleAndTheGeneralSectionGiveOneLevelAndClass)
{
    const struct Case {
        Column column;
        double mu_step; // 0: the same printed digits; else the difference of one raise
        const char *reason; // null: the class is granted
    } cases[] = {
        {{-1500.0, 30.0, -1000.0, 0.0, 0.7, nullptr}, 0.004, nullptr},      // raised from nothing, steps apart
        {{-1500.0, 30.0, -1000.0, 5.0, 0.7, nullptr}, 0.004, nullptr},      // e 5 mm, the minimum governs
        {{-1500.0, 30.0, -1000.0, 0.0, 1.0, nullptr}, 0.004, nullptr},      // raised, steps apart
        {{-1500.0, 30.0, -1000.0, 0.0, 0.7, "Deutschland"}, 0.004, nullptr}, // alpha_cc 0.85
        {{-2000.0, 60.0, -1000.0, 20.0, 1.0, nullptr}, 0.0, nullptr},       // the bending design's A_s suffices
        {{-2000.0, 60.0, -1000.0, 40.0, 1.0, nullptr}, 0.0, nullptr},       // e 40 mm < 45 mm, raised
        {{-2000.0, 60.0, -1000.0, 60.0, 0.7, nullptr}, 0.0, "Lastausmitte e = M╬\\Ed,fi╬r/N╬\\Ed,fi╬r = 60.0 mm > "
                                                           "e╬\\max╬r = 0.15╬/.╬rh = 45.0 mm"},
        {{-2000.0, 60.0, -1200.0, 10.0, 0.7, "Deutschland"}, 0.0, NOT_REACHED_LINE.c_str()},
    };
    for (const Case &c : cases) {
        const Column &k = c.column;
        SCOPED_TRACE(testing::Message() << k.n_uls << "/" << k.m_uls << " fire " << k.n_fi << "/" << k.m_fi
                                        << " f " << k.f_1_2 << " " << (k.annex ? k.annex : "recommended"));
        const std::string standard = Fire_Chapter(k, false);
        const std::string general = Fire_Chapter(k, true);
        if (HasFatalFailure())
            return;
        if (c.reason) {
            for (const std::string *t : {&standard, &general}) {
                EXPECT_NE(t->find(c.reason), std::string::npos) << *t;
                EXPECT_EQ(t->find(OK_MARK), std::string::npos) << *t;
                EXPECT_EQ(t->find(CLASS_LINE), std::string::npos) << *t;
            }
            continue;
        }
        const double mu_s = Mu_Fi(standard), mu_g = Mu_Fi(general);
        ASSERT_FALSE(std::isnan(mu_s)) << standard;
        ASSERT_FALSE(std::isnan(mu_g)) << general;
        Expect_One_Mu_Fi(standard, mu_s);
        Expect_One_Mu_Fi(general, mu_g);
        if (c.mu_step == 0.0) {
            EXPECT_EQ(mu_s, mu_g);
            EXPECT_EQ(Number_After(standard, DURATION_LINE), Number_After(general, DURATION_LINE));
        } else {
            EXPECT_NEAR(mu_s, mu_g, c.mu_step);
            EXPECT_NEAR(Number_After(standard, DURATION_LINE), Number_After(general, DURATION_LINE), 1.0);
        }
        for (const std::string *t : {&standard, &general}) {
            EXPECT_NE(t->find(CLASS_LINE + "R 90  ‗  R 90  "), std::string::npos) << *t;
            // The alpha_cc of the annex in eq. (5.7), on both roads.
            EXPECT_NE(t->find(k.annex ? "║╬\\cc╬r = 0.85" : "║╬\\cc╬r = 1.00"), std::string::npos) << *t;
        }
    }
}

// The general road's failures (the corner groups of the column above):
// no "ok" line above the failure, and the reason printed, at detail levels
// 0 and 3. e = 60 mm beyond 0.15 x 300 = 45 mm (EN 1992-1-2, 5.3.2 (2));
// N_Ed,fi 1400 kN with f_I-II 0.7 needs mu_fi / 0.7 <= 0.56 even at A_s =
// 0.04 A_c = 36 cm2 (omega 0.870, R_eta >= 32.07 for R 90), where N_Rd at
// e = 20 mm is 2830.6 kN by hand: 1400 / (0.7 x 2830.6) = 0.707 > 0.56.
TEST_F(Column_Fire, TheGeneralSectionsFailuresSayWhyUnderNoOk)
{
    const struct Case {
        Column column;
        std::string reason;
    } cases[] = {
        {{-2000.0, 60.0, -1000.0, 60.0, 0.7, nullptr}, ECCENTRICITY_LINE + "60.0 mm"},
        {{-1500.0, 30.0, -1400.0, 0.0, 0.7, nullptr}, NOT_REACHED_LINE},
    };
    for (const Case &c : cases)
        for (const int detail : {0, 3}) {
            SCOPED_TRACE(testing::Message() << c.reason << " level " << detail);
            const std::string chapter = Fire_Chapter(c.column, true, detail);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(Missing_In_Order(chapter, {c.reason, "Ergebnis nicht ermittelbar"}), "") << chapter;
            EXPECT_EQ(chapter.find(OK_MARK), std::string::npos) << chapter;
            EXPECT_EQ(chapter.find(CLASS_LINE), std::string::npos) << chapter;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
        }
}

// The column of the hand values on the standard road (ULS N -1500 / M 30
// needs no steel: N_Rd at e 20 mm of the bare section 1516.9 kN by hand;
// the fire check starts from nothing and raises both faces in 0.1 cm2
// steps near the level):
// The level is compared with the admissible one as computed, without an
// allowance above it; R of eq. (5.7) with R_a = 1.6 (45 - 30) = 24, R_l =
// 9.6 (5 - 3) = 19.2, R_b = 0.09 x 300 = 27, R_n = 0 (4 bars):
// - N_Ed,fi 1000, f_I-II 0.7: 14.80 cm2 a face gives N_Rd,I 2596.9 kN, the
//   first-order ratio 0.3851 above the admissible 0.385, so one more step:
//   14.90 cm2, N_Rd,I about 2604.5 kN (+7.6 kN a step, as from 14.70 to
//   14.80), ratio 0.3840, mu_fi = 0.384 / 0.70 = 0.5485; omega = 2 x 1490 x
//   434.8 / (90000 x 20) = 0.7198, R_eta = 83 (1 - 0.5485 x 1.7198 /
//   1.5698) = 33.12, R = 120 (103.32 / 120)^1.8 = 91.7 -> R 92 min.
// - the same with f_I-II 1.0: 5.10 cm2 a face, N_Rd 1888.8 kN, mu_fi 0.5294
//   (5.00: 0.5315); omega 0.2464, R_eta 33.05, R = 91.5 -> R 92 min.
// - the German annex (alpha_cc 0.85, f_cd 17 N/mm2), f_I-II 0.7: 14.39
//   cm2 a face gives N_Rd,I 2339.5 kN, the ratio 0.4274 above the
//   admissible 0.427; 14.49 cm2, N_Rd,I about 2347 kN, ratio 0.4261, mu_fi
//   = 0.6087; omega 0.8236, R_eta = 83 (1 - 0.6087) = 32.48, R = 90.6 ->
//   R 91 min.
// mu_fi is the one value printed as mu_fi, on the "Ausnutzung" line and in
// eq. (5.7); the first-order ratio is named N_Ed,fi / N_Rd,I.
// - N_Ed,fi 1400, f_I-II 0.7: not reachable (see the test above).
TEST_F(Column_Fire, TheStandardRectangleAgainstTheHandValues)
{
    const struct Case {
        Column column;
        double as_face; // cm2; 0: fails
        double mu, r;   // printed mu_fi, R [min]
        const char *first_order; // the first-order ratio over f_I-II as printed; null: f_I-II 1.0
    } cases[] = {
        {{-1500.0, 30.0, -1000.0, 0.0, 0.7, nullptr}, 14.90, 0.549, 92.0, "= 0.384/0.70 = 0.549 "},
        {{-1500.0, 30.0, -1000.0, 0.0, 1.0, nullptr}, 5.10, 0.529, 92.0, nullptr},
        {{-1500.0, 30.0, -1000.0, 0.0, 0.7, "Deutschland"}, 14.49, 0.609, 91.0, "= 0.426/0.70 = 0.609 "},
        {{-1500.0, 30.0, -1400.0, 0.0, 0.7, nullptr}, 0.0, 0.0, 0.0, nullptr},
    };
    for (const Case &c : cases) {
        const Column &k = c.column;
        SCOPED_TRACE(testing::Message() << k.n_fi << " f " << k.f_1_2 << " " << (k.annex ? k.annex : "recommended"));
        const std::string chapter = Fire_Chapter(k, false, 1);
        if (HasFatalFailure())
            return;
        if (c.as_face == 0.0) {
            EXPECT_EQ(Missing_In_Order(chapter, {"A╬\\s╬r Fehler", NOT_REACHED_LINE}), "") << chapter;
            EXPECT_EQ(chapter.find(OK_MARK), std::string::npos) << chapter;
            EXPECT_NE(final_result.find(FAILURE), std::string::npos) << final_result;
            continue;
        }
        EXPECT_DOUBLE_EQ(Number_After(chapter, "A╬\\so╬r = "), c.as_face) << chapter;
        EXPECT_DOUBLE_EQ(Number_After(chapter, "A╬\\su╬r = "), c.as_face) << chapter;
        EXPECT_DOUBLE_EQ(Mu_Fi(chapter), c.mu) << chapter;
        Expect_One_Mu_Fi(chapter, c.mu);
        if (c.first_order) {
            EXPECT_NE(chapter.find(MU_LINE + "N╬\\Ed,fi╬r/(f╬/I-II╬r╬/.╬rN╬\\Rd╬r╬/I╬r) " + c.first_order),
                      std::string::npos)
                << chapter;
        } else {
            EXPECT_NE(chapter.find(MU_LINE + "N╬\\Ed,fi╬r/N╬\\Rd╬r = "), std::string::npos) << chapter;
        }
        EXPECT_DOUBLE_EQ(Number_After(chapter, DURATION_LINE), c.r) << chapter;
        EXPECT_EQ(Missing_In_Order(chapter, {CLASS_LINE + "R 90  ‗  R 90  ", OK_MARK}), "") << chapter;
        EXPECT_NE(chapter.find("Die Längsbewehrung wurde gleichmäßig erhöht"), std::string::npos) << chapter;
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
}

// A column by eq. (5.7) with its own size, effective length and class,
// fire on four sides, C30/37, B500A, alpha_cc 1.0, f_I-II 0.7; the bending
// design's forces -700 / 0 (no steel) and the fire forces N_Ed,fi, M_Ed,fi.
// bars > 0: the base reinforcement as that many bars of 6 mm (a circle's
// ring).
struct Slender_Column {
    bool circle;
    double size; // side or diameter [cm]
    double a;    // axis distance [cm]
    double l0;   // l_0,fi [m]
    int target;  // class index
    double n_fi, m_fi;
    int bars;
};

class Column_Own_Second_Order : public Column_Fire {
  protected:
    std::string Chapter(const Slender_Column &c, bool general, int method = 2)
    {
        auto edit = [&](Section_Model *m) {
            Column_Settings(m, {-700.0, 0.0, c.n_fi, c.m_fi, 0.7, nullptr}, 3);
            if (c.circle) {
                m->section_type = SECTION_CIRCLE;
                m->r_outer = 0.5 * c.size;
                m->d_outer = c.a;
            } else if (general) {
                m->h = m->b = c.size;
                m->d_top = m->d_bottom = m->d_left = m->d_right = c.a;
                Model_Normalise_Groups(m);
            } else {
                m->h = m->b = c.size;
                m->d_top = m->d_bottom = m->d_side = c.a;
                m->arrangement = 2;
            }
            m->fire_method = method;
            m->fire_class = c.target;
            m->fire_l0 = c.l0;
            if (c.bars > 0) {
                m->base_on = 1;
                m->base_as_bars = 1;
                m->bar_count[0][0] = c.bars;
                m->bar_diameter[0][0] = 0; // 6 mm
            }
        };
        Position(general ? "rechteck_zweiachsig" : "rechteck", edit);
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind("Brandbemessung»", end);
        EXPECT_NE(from, std::string::npos) << list;
        return from < end && end != std::string::npos ? list.substr(from, end - from) : std::string();
    }
};

const std::string N_RD_II_LINE = "N╬\\Rd╬r = N╬\\Rd╬r╬/II╬r = ";
const std::string N_RD_FACTOR_LINE = "N╬\\Rd╬r = f╬/I-II╬r╬/.╬rN╬\\Rd╬r╬/I╬r = ";
const std::string CURVATURE_NOTE = " (N╬\\Rd╬r╬/II╬r: Nennkrümmung, EC 2-1-1, 5.8.8, l╬\\0╬r = l╬\\0,fi╬r)\n";

// N_Rd of method A is the smaller of f_I-II N_Rd,I and the column's own
// N_Rd,II at l_0,fi by nominal curvature (EN 1992-1-2, 5.3.2 (3); EN
// 1992-1-1, 5.8.8 with K_phi = 1, c = 10), on both roads, and the list says
// which. Hand values (the section of EN 1992-1-1, 3.1.7 (1), 3.2.7 (2a)
// and 6.1 (5) in 2000 layers, e_1 = max(e_0 + l_0/400, h/30, 20 mm), d =
// h - a, N = N_Rd(e_1 + e_2(N)) iterated from 0):
// - the slender column 20/20, a = 4 cm, l_0,fi 6 m, N_Ed,fi 150 kN: e_2 =
//   2.174e-3 / (0.45 x 0.16) x 36 / 10 = 108.7 mm (K_r = 1). R 60 is out of
//   reach within A_s = 0.04 A_c (8 cm2 a face: N_Rd,II 476.3 kN, mu_fi
//   0.315, omega 0.870, R 56.5 min); f_I-II 0.7 alone granted it. R 30: the
//   standard section raised to 3.50 cm2 a face, N_Rd,II 276.5 kN (3.40:
//   271.1 kN, mu_fi 0.553 > 0.550), mu_fi = 150 / 276.5 = 0.5425, f_I-II
//   N_Rd,I 595.2 kN; the general section to 2.00 cm2 in each corner group,
//   N_Rd,II 303.0 kN, mu_fi 0.495, f_I-II N_Rd,I 617.7 kN.
// - the stocky column of the tests above (30/30, l_0,fi 3 m, N_Ed,fi 1000
//   kN) keeps f_I-II: at 14.90 cm2 a face N_Rd,II = 2521.9 kN = 0.968 N_Rd,I
//   (e_2 4.1 mm, K_r 0.24), above 0.7 N_Rd,I = 1822.8 kN: mu_fi = 1000 /
//   1822.8 = 0.5486.
// The tolerance is that of N_Rd above (0.3 %) and the printed digits.
TEST_F(Column_Own_Second_Order, NRdIsTheSmallerOfFactorAndNominalCurvatureOnBothRoads)
{
    const struct Case {
        Slender_Column column;
        bool general;
        const char *reason; // null: the class is granted
        double as;          // the standard section's face or the general section's group [cm2]
        double n_rd_ii;     // hand N_Rd,II [kN]
        double mu;          // hand mu_fi
        bool curvature;     // N_Rd,II governs
    } cases[] = {
        {{false, 20.0, 4.0, 6.0, 1, -150.0, 0.0, 0}, false, NOT_REACHED_LINE.c_str(), 0, 0, 0, true},
        {{false, 20.0, 4.0, 6.0, 1, -150.0, 0.0, 0}, true, NOT_REACHED_LINE.c_str(), 0, 0, 0, true},
        {{false, 20.0, 4.0, 6.0, 0, -150.0, 0.0, 0}, false, nullptr, 3.50, 276.5, 0.5425, true},
        {{false, 20.0, 4.0, 6.0, 0, -150.0, 0.0, 0}, true, nullptr, 2.00, 303.0, 0.495, true},
        {{false, 30.0, 4.5, 3.0, 2, -1000.0, 0.0, 0}, false, nullptr, 14.90, 2521.9, 0.5486, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.column.size << " l0 " << c.column.l0 << " R index " << c.column.target
                                        << (c.general ? " general" : " standard"));
        const std::string chapter = Chapter(c.column, c.general);
        if (HasFatalFailure())
            return;
        if (c.reason) {
            EXPECT_NE(chapter.find(c.reason), std::string::npos) << chapter;
            EXPECT_EQ(chapter.find(OK_MARK), std::string::npos) << chapter;
            EXPECT_EQ(chapter.find(CLASS_LINE), std::string::npos) << chapter;
            continue;
        }
        EXPECT_DOUBLE_EQ(Number_After(chapter, c.general ? "A╬\\s1╬r = " : "A╬\\so╬r = "), c.as) << chapter;
        const double mu = Mu_Fi(chapter);
        EXPECT_NEAR(mu, c.mu, 0.003 * c.mu + 0.0005) << chapter;
        Expect_One_Mu_Fi(chapter, mu);
        const double n_rd_ii = Number_After(chapter, c.curvature ? N_RD_II_LINE : "¾ N╬\\Rd╬r╬/II╬r = ");
        EXPECT_NEAR(n_rd_ii, c.n_rd_ii, 0.003 * c.n_rd_ii) << chapter;
        EXPECT_NE(chapter.find(c.curvature ? N_RD_II_LINE : N_RD_FACTOR_LINE), std::string::npos) << chapter;
        EXPECT_NE(chapter.find(CURVATURE_NOTE), std::string::npos) << chapter;
        if (c.curvature) // mu_fi derived from N_Rd,II
            EXPECT_NE(chapter.find(MU_LINE + "N╬\\Ed,fi╬r/N╬\\Rd╬r╬/II╬r = 150.00/"), std::string::npos) << chapter;
        else
            EXPECT_NE(chapter.find(MU_LINE + "N╬\\Ed,fi╬r/(f╬/I-II╬r╬/.╬rN╬\\Rd╬r╬/I╬r) = 0.384/0.70 = 0.549 "),
                      std::string::npos)
                << chapter;
        EXPECT_EQ(Missing_In_Order(chapter, {CLASS_LINE, OK_MARK}), "") << chapter;
    }
}

// R_n of eq. (5.7) only for bars the input gives (EN 1992-1-1, 9.5.2 (4)
// allows 4 bars in a circle): the circle D 40, a 4.5 cm, l_0,fi 3 m, R 90,
// N_Ed,fi 1200 kN. With 8 bars given the check raises the ring to 7.76
// cm2: N_Rd,I 2452.1 kN by hand (the ring of bars continuous), mu_fi =
// 1200 / (0.7 x 2452.1) = 0.6991 <= 0.70 (7.66 cm2: 0.7001), omega 0.134,
// R_eta 16.1, R = 120 ((16.1 + 24 + 19.2 + 36 + 12) / 120)^1.8 = 98 min;
// those 7.76 cm2 with R_n = 0 give R 79 min (mu_fi,max for R 90 0.62), so
// without a count (or with 4 bars) the check raises the ring to 15.20 cm2
// (15.23 from the 4 bars' 1.13 cm2): N_Rd,I 2721.5 kN, mu_fi 0.6299 <=
// 0.63 (15.10 cm2: 0.6307), omega 0.263, R = 91 min (90.95). N_Rd,II stays
// above 0.7 N_Rd,I (0.977 N_Rd,I).
TEST_F(Column_Own_Second_Order, BarsOfEquation57AreThoseTheInputGives)
{
    const struct Case {
        int bars;
        double as; // cm2
        double mu, r;
        const char *r_n;
    } cases[] = {
        {8, 7.76, 0.6991, 98.0, "R╬\\n╬r = 12 für n = 8 > 4 Stäbe\n"},
        {0, 15.20, 0.6299, 91.0, "R╬\\n╬r = 0 für n ¾ 4 Stäbe (Stabanzahl nicht angegeben)\n"},
        {4, 15.23, 0.6299, 91.0, "R╬\\n╬r = 0 für n = 4 ¾ 4 Stäbe\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bars);
        const std::string chapter = Chapter({true, 40.0, 4.5, 3.0, 2, -1200.0, 0.0, c.bars}, false);
        if (HasFatalFailure())
            return;
        EXPECT_DOUBLE_EQ(Number_After(chapter, "A╬\\sa╬r = "), c.as) << chapter;
        EXPECT_NEAR(Mu_Fi(chapter), c.mu, 0.003 * c.mu + 0.0005) << chapter;
        EXPECT_NE(chapter.find(c.r_n), std::string::npos) << chapter;
        EXPECT_DOUBLE_EQ(Number_After(chapter, DURATION_LINE), c.r) << chapter;
        EXPECT_EQ(Missing_In_Order(chapter, {CLASS_LINE + "R 90  ‗  R 90  ", OK_MARK}), "") << chapter;
    }
}

// Table 5.2a grants the classes it gives for at least 8 bars (R 180 at
// mu_fi 0.2) only where the input gives 8 bars: the circle D 40, a 4.5
// cm, l_0,fi 3 m, R 180, N_Ed,fi 300 kN with 8 bars of 6 mm (2.26 cm2):
// N_Rd,I 2253.3 kN by hand, mu_fi = 300 / (0.7 x 2253.3) = 0.1902 <=
// 0.200, 350/45 mm met; without a count the table gives R 180 at no level.
TEST_F(Column_Own_Second_Order, BarsOfTable52aAreThoseTheInputGives)
{
    const std::string eight = Chapter({true, 40.0, 4.5, 3.0, 4, -300.0, 0.0, 8}, false, 1);
    if (HasFatalFailure())
        return;
    EXPECT_NEAR(Mu_Fi(eight), 0.1902, 0.003 * 0.1902 + 0.0005) << eight;
    EXPECT_EQ(Missing_In_Order(eight, {CLASS_LINE + " R 180   ‗  R 180  ", OK_MARK}), "") << eight;
    const std::string none = Chapter({true, 40.0, 4.5, 3.0, 4, -300.0, 0.0, 0}, false, 1);
    EXPECT_NE(none.find("Voraussetzungen nicht erfüllt: Ausnutzung nicht ermittelbar"), std::string::npos) << none;
    EXPECT_EQ(none.find(OK_MARK), std::string::npos) << none;
}

// The derivation of eq. (5.7) as the viewer lays it out: the line of the
// class reached ("maximale Feuerwiderstandsklasse ...") stands below every
// line of the derivation (its duration and "-> Feuerwiderstandsklasse"), a
// line apart, never written over them.
TEST_F(Column_Own_Second_Order, DerivationLinesStandApartFromTheClassLine)
{
    Chapter({false, 20.0, 4.0, 6.0, 0, -150.0, 0.0, 0}, false);
    if (HasFatalFailure())
        return;
    const std::string path = pos + "/R001_01.VEV";
    Vev_Document doc;
    ASSERT_EQ(Vev_Read_List_File(path.c_str(), &doc), 0);
    Vev_Pages pages;
    Vev_Lay_Out_Document(doc, &pages);
    // The viewer writes a line word by word (and each space): "maximale"
    // and "Feuerwiderstandsklasse" on one baseline make the class line.
    int found = 0;
    for (const Vev_Page &page : pages.pages) {
        double lowest = -1.0; // baseline of the derivation's lowest line so far [pt, down]
        const Vev_Op *before = nullptr;
        for (const Vev_Op &op : page.ops) {
            if (op.kind != Vev_Op_Kind::Text)
                continue;
            const bool class_word = op.utf8 == "Feuerwiderstandsklasse";
            if (class_word && before && before->utf8 == "maximale" && before->y == op.y) {
                ++found;
                ASSERT_GT(lowest, 0.0);
                EXPECT_GE(op.y - lowest, 0.8 * op.size) << "class line at " << op.y << ", derivation to " << lowest;
            } else if (class_word || op.utf8 == "Feuerwiderstandsdauer") {
                lowest = std::max(lowest, op.y);
            }
            if (op.utf8.find_first_not_of(' ') != std::string::npos)
                before = &op;
        }
    }
    EXPECT_EQ(found, 1);
}

} // namespace
