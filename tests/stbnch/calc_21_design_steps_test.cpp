// calc_21_design_steps_test.cpp - the steps of one combination of a general
// section that the calculation kinds share: the design forces (load factor,
// concrete law for centric compression, minimum eccentricity of EN
// 1992-1-1, 6.1 (4), classification), the design ranks of the groups, the
// safety-factor iteration of DIN 1045 (7.88), 17.2.2 (against a scripted
// analysis), the design loop over the ranks (against the engine) and the
// largest ratio of a designed combination with the summaries it marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "didivaze/xziruri.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section_internal.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;
using calc21_test::Forces;
using calc21_test::Prepared;

Calc21_Combination_Row Row(double factor, double n, double m_y, double m_z)
{
    return Calc21_Combination_Row{factor, n, m_y, m_z, 0, 0, 0, 0, 0, 0, 0, 0};
}

} // namespace

TEST(Calc21_Design_Forces, LoadFactorMinimumEccentricityAndClassification)
{
    struct Case {
        const char *what;
        int calc_kind, section_kind;
        double h;                      // [cm]
        Calc21_Combination_Row row;
        double n_d, m_y_d, m_z_d;      // expected [kN, kNm]
        int flags, flags2;
    };
    // Column 30 x 30 (an I-section 80 high with a 20 cm web), EN 1992-1-1,
    // minimum eccentricity on: e0 = max(h / 30, 20 mm); an eccentricity
    // below e0 gets |N| e0 added; e_rel = e / h, compression member below
    // 0.35 (0x40000 and column 2), minimum eccentricity flags2 4.
    const Case cases[] = {
        {"factor 0 counts as 1.75", 0, 0, 30.0, Row(0.0, -1000.0, 0.0, 0.0), -1750.0, 35.0, 35.0, 0x40000, 6},
        {"centric: +20 kNm both ways", 0, 0, 30.0, Row(1.0, -1000.0, 0.0, 0.0), -1000.0, 20.0, 20.0, 0x40000, 6},
        // e_y = 0.05 m >= 0.02: none; e_z = 0 beside e_y > 0: none either.
        {"M_y 50 kNm", 0, 0, 30.0, Row(1.0, -1000.0, 50.0, 0.0), -1000.0, 50.0, 0.0, 0x40000, 2},
        {"h 90 cm: e0 0.03 m", 0, 0, 90.0, Row(1.0, -1000.0, 0.0, 0.0), -1000.0, 30.0, 20.0, 0x40000, 6},
        // e_rel = 100 sqrt((0.25 / 30)^2) = 0.833 < 3.5: column only.
        {"M_y 250 kNm", 0, 0, 30.0, Row(1.0, -1000.0, 250.0, 0.0), -1000.0, 250.0, 0.0, 0, 2},
        // Tension: no added moment; e_rel 0 < 0.2: predominantly in tension.
        {"tension", 0, 0, 30.0, Row(1.0, 200.0, 0.0, 0.0), 200.0, 0.0, 0.0, 0x400000, 0},
        // A zero moment about y on an I-section: the negative side; e0,h =
        // 0.8 / 30, about z the web's 20 mm, positive.
        {"I-section", 0, 2, 80.0, Row(1.0, -1000.0, 0.0, 0.0), -1000.0, -80.0 / 3.0, 20.0, 0x40000, 6},
        {"safety check: gamma only", 1, 0, 30.0, Row(0.0, -1000.0, 10.0, 0.0), -1750.0, 17.5, 0.0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block block(1);
        Calc21_Block *b = block.b;
        b->section_kind = c.section_kind;
        b->height = c.h;
        b->width = c.section_kind == 2 ? 20.0 : 30.0;
        b->lower_width = b->top_flange_width = 40.0;
        b->step_height = b->top_flange_thickness = 10.0;
        block.Rows({{-1000.0, 0.0, 0.0}});
        block.Areas(2.0, 2.0, 2.0, 2.0);
        Prepared p(b);
        b->calc_kind = c.calc_kind;
        b->use_min_eccentricity = 1;
        Calc21_Result r{};
        Calc21_Design_Forces f;
        Calc21_Combination_Forces(b, p.handles, c.row, &r, &f);
        EXPECT_NEAR(f.n, c.n_d, 1e-9);
        EXPECT_NEAR(f.m_y, c.m_y_d, 1e-9);
        EXPECT_NEAR(f.m_z, c.m_z_d, 1e-9);
        EXPECT_EQ(r.flags, c.flags);
        EXPECT_EQ(r.flags2, c.flags2);
        EXPECT_EQ(f.gamma, c.row.factor > 0.001 ? c.row.factor : 1.75);
    }
}

TEST(Calc21_Design_Forces, CentricCompressionLawOfTheOlderCodes)
{
    // DIN 1045-1: a centrically compressed row turns the parabola's -2.0
    // per mille into -2.2 (flags 0x8000); an eccentric row gets the law as
    // built back; a law whose peak is at -3.5 stays.
    Block block(1);
    Calc21_Block *b = block.b;
    calc15_test::Make_Code_Materials(&b->materials, calc15_test::DIN1045_1, calc15_test::C30_37, calc15_test::B500A);
    b->height = b->width = 30.0;
    block.Rows({{-1000.0, 0.0, 0.0}});
    block.Areas(2.0, 2.0, 2.0, 2.0);
    Prepared p(b);
    auto peak = [&]() {
        double law[ZIRURI_LAW_PARAMS];
        return Ziruri_Get_Law_Params(law, p.handles[0])[ZIRURI_EPS_D];
    };
    ASSERT_EQ(peak(), -2.0);
    Calc21_Result r{};
    Calc21_Design_Forces f;
    Calc21_Combination_Forces(b, p.handles, Row(1.0, -1000.0, 0.0, 0.0), &r, &f);
    EXPECT_EQ(peak(), -2.2);
    EXPECT_EQ(r.flags & 0x8000, 0x8000);
    EXPECT_EQ(f.centric_law, 1);
    // e_y / h = 0.01 / 0.3 above 0.1? no: 0.033 < 0.1, still centric.
    Calc21_Combination_Forces(b, p.handles, Row(1.0, -1000.0, 10.0, 0.0), &r, &f);
    EXPECT_EQ(r.flags & 0x8000, 0x8000);
    // e_y / h = 0.04 / 0.3 = 0.13: the law as built.
    Calc21_Combination_Forces(b, p.handles, Row(1.0, -1000.0, 40.0, 0.0), &r, &f);
    EXPECT_EQ(peak(), -2.0);
    EXPECT_EQ(r.flags & 0x8000, 0);

    double law[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(law, p.handles[0]);
    law[ZIRURI_EPS_D] = -3.5;
    Ziruri_Exchange_Law_Params(law, p.handles[0], law);
    Calc21_Combination_Forces(b, p.handles, Row(1.0, -1000.0, 0.0, 0.0), &r, &f);
    EXPECT_EQ(peak(), -3.5);
}

TEST(Calc21_Ranks, SignsOfTheMomentsForCornerBarsAndSideLines)
{
    struct Case {
        int section_kind, layout, mode;
        double m_y, m_z;
        int ranks[4];
        int mode_after;
    };
    // Corner bars 1 top right, 2 top left, 3 bottom left, 4 bottom right;
    // side lines 1 top, 2 left, 3 bottom, 4 right. The group of rank 0
    // keeps it.
    const Case cases[] = {
        {0, 1, 1, -50.0, 0.0, {2, 0, 1, 1}, 1},
        {0, 1, 1, 50.0, 0.0, {1, 0, 2, 2}, 1},
        {0, 2, 1, -50.0, 0.0, {2, 0, 1, 3}, 1},
        {0, 2, 1, 50.0, 0.0, {1, 0, 2, 3}, 1},
        {0, 1, 2, 0.0, -50.0, {1, 0, 2, 1}, 2},
        {0, 1, 2, 0.0, 50.0, {2, 0, 1, 2}, 2},
        {0, 2, 2, 0.0, -50.0, {3, 0, 3, 1}, 2},
        {0, 2, 2, 0.0, 50.0, {3, 0, 3, 2}, 2},
        {1, 1, 2, 0.0, 50.0, {1, 0, 1, 1}, 0}, // T-section: mode 2 becomes 0
        {0, 1, 4, 0.0, 50.0, {1, 0, 1, 1}, 0}, // rectangle: above 3 becomes 0
        {4, 0, 4, 0.0, 50.0, {5, 0, 7, 9}, 4}, // polygon: above 3 leaves the ranks
        {0, 1, -1, 50.0, 0.0, {5, 0, 7, 9}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.section_kind << " " << c.layout << " " << c.mode << " " << c.m_y
                                          << " " << c.m_z);
        int ranks[4] = {5, 0, 7, 9};
        int mode = c.mode;
        Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
        EXPECT_EQ(Calc21_Activate_Groups(c.section_kind, c.layout, handles, 1, 5, -100.0, c.m_y, c.m_z, &mode, 4,
                                         ranks, 0.15, 0.003, 0.001, 0.0, 0.25, nullptr),
                  0);
        EXPECT_EQ(mode, c.mode_after);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ranks[k], c.ranks[k]) << k;
    }
}

TEST(Calc21_Ranks, ElasticStressAtTheGroups)
{
    // Four single bars at z = 0.8, -0.4, 0.8, 0 m with A = I_y = I_z = 1 and
    // the centroid at 0: v = N + z M_y = 100 + 1000 z gives 900, -300, 900,
    // 100 kN/m2: ranks 4 - (number of others not above): 1, 4, 1, 3.
    const double y[4] = {0.0, 0.0, 0.0, 0.0}, z[4] = {0.8, -0.4, 0.8, 0.0}, a[4] = {1e-4, 1e-4, 1e-4, 1e-4};
    Ziruri_Section *s = Ziruri_Build_From_Arrays(0, 0, nullptr, nullptr, 4, y, z, a, nullptr, "BSt 500 S");
    ASSERT_NE(s, nullptr);
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    for (int k = 0; k < 4; ++k)
        handles[1 + k] = Ziruri_Get_Group(s, k);
    int ranks[4] = {1, 1, 1, 1};
    int mode = 3;
    double largest = -1.0;
    Calc21_Activate_Groups(0, 3, handles, 1, 5, 100.0, 1000.0, 0.0, &mode, 4, ranks, 1.0, 1.0, 1.0, 0.0, 0.0,
                           &largest);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(largest, 900.0);
    EXPECT_EQ(std::vector<int>(ranks, ranks + 4), (std::vector<int>{1, 4, 1, 3}));

    // M_y 100: 180, 60, 180, 100, all below 500: one rank, mode 0; the
    // group of rank 0 keeps it.
    int few[4] = {2, 0, 3, 4};
    mode = 3;
    Calc21_Activate_Groups(0, 3, handles, 1, 5, 100.0, 100.0, 0.0, &mode, 4, few, 1.0, 1.0, 1.0, 0.0, 0.0, &largest);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(largest, 180.0);
    EXPECT_EQ(std::vector<int>(few, few + 4), (std::vector<int>{1, 0, 1, 1}));
    Ziruri_Free_Section(s);
}

namespace {

// A scripted load-factor analysis: call i answers the load factor lambda[i]
// and the greatest steel strain eps[i] (each list repeated from its start),
// and records the forces it was given.
struct Script {
    std::vector<double> lambda, eps;
    std::vector<std::vector<double>> given;
    bool fail = false;
};
Script SCRIPT;

void Play(std::vector<double> lambda, std::vector<double> eps)
{
    SCRIPT = Script{};
    SCRIPT.lambda = std::move(lambda);
    SCRIPT.eps = std::move(eps);
}

int Scripted_Analysis(uint32_t, const double *in, double *out)
{
    for (int i = 0; i < ZIRURI_RESULT_SIZE; ++i)
        out[i] = 0.0;
    const size_t i = SCRIPT.given.size();
    SCRIPT.given.push_back({in[0], in[1], in[2]});
    if (SCRIPT.fail)
        return 1;
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    out[ZIRURI_R_LOAD_FACTOR] = SCRIPT.lambda[i % SCRIPT.lambda.size()];
    out[ZIRURI_R_STEEL_MAX] = SCRIPT.eps[i % SCRIPT.eps.size()];
    return 1;
}

class Calc21_Safety_Iteration_Test : public ::testing::Test {
  protected:
    Calc21_Result r{};
    Ziruri_Result engine{};
    void SetUp() override
    {
        SCRIPT = Script{};
        CALC21_ANALYSE = Scripted_Analysis;
    }
    void TearDown() override { CALC21_ANALYSE = Ziruri_Analyse; }
    int Iterate(const Calc21_Combination_Row &row, double factor)
    {
        return Calc21_Safety_Iteration(&row, factor, 0.0, &r, engine);
    }
};

} // namespace

TEST_F(Calc21_Safety_Iteration_Test, OldDinFactorFromTheSteelStrain)
{
    // gamma = 2.1 below 0, 1.75 above 3 per mille, linear between (DIN 1045
    // (7.88), 17.2.2); the second round finds the same factor and settles.
    const double cases[][2] = {{-0.5, 2.1}, {0.0, 2.1}, {1.5, 1.925}, {3.0, 1.75}, {4.0, 1.75}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c[0]);
        Play({1.2}, {c[0]});
        r = Calc21_Result{};
        EXPECT_EQ(Iterate(Row(0.0, -100.0, 50.0, 0.0), 0.0), 0);
        EXPECT_NEAR(r.factor, c[1], 1e-12);
        EXPECT_EQ(r.flags, 0);
        // The last round's forces are gamma times the row's.
        EXPECT_NEAR(SCRIPT.given.back()[1], 50.0 * c[1], 1e-9);
    }
}

TEST_F(Calc21_Safety_Iteration_Test, OutcomesOfTheIteration)
{
    // A factor that does not settle: 2.1 and 1.75 in turn for ten rounds.
    Play({1.2}, {0.0, 3.0});
    EXPECT_EQ(Iterate(Row(0.0, -100.0, 50.0, 0.0), 0.0), 1);
    EXPECT_EQ(r.flags, 0x8);
    EXPECT_EQ(SCRIPT.given.size(), 10u);

    // A given factor: 0.98 below 0.995 marks 0x80; 0.995 carries.
    r = Calc21_Result{};
    Play({0.98}, {5.0});
    EXPECT_EQ(Iterate(Row(1.0, -100.0, 50.0, 0.0), 1.0), 2);
    EXPECT_EQ(r.flags, 0x80);
    EXPECT_EQ(r.factor, 1.0);
    r = Calc21_Result{};
    Play({0.995}, {5.0});
    EXPECT_EQ(Iterate(Row(1.0, -100.0, 50.0, 0.0), 1.0), 0);

    // No forces: 0 with load factor 0, nothing analysed.
    Play({1.2}, {5.0});
    engine[ZIRURI_R_LOAD_FACTOR] = 3.0;
    EXPECT_EQ(Iterate(Row(1.0, 0.0, 0.0, 0.0), 1.0), 0);
    EXPECT_EQ(engine[ZIRURI_R_LOAD_FACTOR], 0.0);
    EXPECT_TRUE(SCRIPT.given.empty());

    // The analysis fails: 3.
    Play({1.2}, {5.0});
    SCRIPT.fail = true;
    EXPECT_EQ(Iterate(Row(1.0, -100.0, 50.0, 0.0), 1.0), 3);
}

TEST_F(Calc21_Safety_Iteration_Test, RetryWithLessCompressionLeavesTheRowAlone)
{
    // No load factor for N = -1000: once more with 0.995 N only.
    const Calc21_Combination_Row row = Row(1.0, -1000.0, 20.0, 10.0);
    Play({0.0, 1.1}, {2.0});
    EXPECT_EQ(Iterate(row, 1.0), 0);
    ASSERT_EQ(SCRIPT.given.size(), 2u);
    EXPECT_EQ(SCRIPT.given[1], (std::vector<double>{-995.0, 20.0, 10.0}));
    EXPECT_EQ(row.n, -1000.0);
    EXPECT_EQ(engine[ZIRURI_R_LOAD_FACTOR], 1.1);

    // Still none: the combination has no solution.
    r = Calc21_Result{};
    Play({0.0}, {2.0});
    EXPECT_EQ(Iterate(row, 1.0), 1);
    EXPECT_EQ(r.flags, 0x10);
}

namespace {

// The rectangle with 1 cm2 in groups 3 and 4, built and prepared.
class Calc21_Design_Loop : public ::testing::Test {
  protected:
    Block block{1};
    Calc21_Block *b = block.b;
    std::unique_ptr<Prepared> p;

    void SetUp() override
    {
        block.Rows({{0.0, -140.0, 0.0}});
        block.Areas(0.0, 0.0, 1.0, 1.0);
        p = std::make_unique<Prepared>(b);
    }
    void TearDown() override { p.reset(); }

    // Groups 1 and 2 off the design (rank 0, no area), group 3 on rank 1
    // with a largest area of 3 cm2, group 4 on rank `rank_4`; no start
    // areas and the largest ratio 8 %.
    void Group_3_Held_At_3(int rank_4)
    {
        b->max_reinforcement_ratio = 8.0;
        const int ranks[4] = {0, 0, 1, rank_4};
        const double max_area[4] = {50.0, 50.0, 3.0, 50.0};
        for (int k = 0; k < 4; ++k) {
            b->groups[k].rank = ranks[k];
            b->groups[k].max_area = max_area[k];
            b->groups[k].area = ranks[k] > 0 ? 0.0001 : 0.0;
            CALC21_START_AREAS[k] = 0.0;
        }
    }
};

} // namespace

TEST_F(Calc21_Design_Loop, CappedGroupsStayFixedWhileTheNextRankIsDesigned)
{
    // The rectangle under M_y = -140 kNm (z = 0 in tension), which two bars
    // of 4 cm2 carry with 147.95 kNm: group 3 alone on rank 1 needs more
    // than its 3 cm2 and stops there; group 4 on rank 2 is designed with it
    // fixed, so that both together carry the moment (load factor 1 with the
    // areas found).
    Group_3_Held_At_3(2);
    const Calc21_Combination_Row row = Row(1.0, 0.0, -140.0, 0.0);
    Calc21_Result r{};
    int rank = 1;
    ASSERT_EQ(Calc21_Design_Reinforcement(b, &row, &r, 10.0, 0.0, 4, 2, 0, 1, p->handles, &rank, 0.0, 0.0), 0);
    const double *a = CALC21_STATE.required_areas;
    EXPECT_EQ(rank, 2);
    EXPECT_EQ(a[0], 0.0);
    EXPECT_EQ(a[1], 0.0);
    EXPECT_EQ(a[2], 3.0);
    EXPECT_GT(a[3], 3.0);
    EXPECT_LT(a[3], 8.0);
    EXPECT_EQ(r.flags & 0x40, 0); // the capped group is not on the last rank
    EXPECT_NEAR(r.factor, 1.0, 1e-3);

    // The areas found carry -140 kNm: load factor 1.
    for (int k = 0; k < 4; ++k) {
        const Ziruri_Group_State s = {a[k] > 0.0 ? 1 : 0, 0, a[k]};
        Ziruri_Group_State old;
        Ziruri_Set_Group_State(&old, p->handles[1 + k], &s);
    }
    const double in[6] = {0.0, -140.0, 0.0, 0.0, 0.0, 0.0};
    Ziruri_Result out;
    Ziruri_Analyse(3, in, out);
    EXPECT_NEAR(out[ZIRURI_R_LOAD_FACTOR], 1.0, 2e-3);

    // Group 4 capped at 3 cm2 as well: every rank full; 6 cm2 reach about
    // 0.0006 x 440000 x (0.45 - 0.416 x 0.064) = 112 kNm < 140 kNm: the
    // capacity is not reached.
    b->groups[3].max_area = 3.0;
    r = Calc21_Result{};
    rank = 1;
    EXPECT_EQ(Calc21_Design_Reinforcement(b, &row, &r, 10.0, 0.0, 4, 2, 0, 1, p->handles, &rank, 0.0, 0.0), 7);
    EXPECT_EQ(rank, 3);
    EXPECT_EQ(r.flags & 0x50, 0x50); // last rank full, no solution
    EXPECT_EQ(a[2], 3.0);
    EXPECT_EQ(a[3], 3.0);
}

TEST_F(Calc21_Design_Loop, AGroupHeldOnItsRankLeavesTheRestOfItsRankToCarry)
{
    // M_y = -140 kNm (N 0, M_z 0) on the bars of groups 3 (y -10) and 4
    // (y +10), both at z 5 cm, group 3 held at 3 cm2: the unequal bars tilt
    // the plane. By hand (fibre model of the 30 x 50 rectangle, 120 x 200
    // fibres, parabola-rectangle at eps_cu2 -3.5 per mille in the most
    // compressed corner, the steel law of the block; N, M_y + 140 and M_z
    // zero by Newton's method on the plane's two slopes and A_s4): A_s4 =
    // 4.658 cm2, steel strains 11.32 (group 3) and 10.18 per mille. Group
    // 4 needs that whether it stands on the next rank or on the same rank
    // as group 3 (the rank's scale is found again beside the held group,
    // not left where the two shared it, which does not carry).
    struct Case {
        const char *what;
        int rank_4, last_rank;
        int last_rank_full; // flag 0x40: a group of the last rank held
    };
    for (const Case &c : {Case{"next rank", 2, 2, 0}, Case{"same rank", 1, 1, 0x40}}) {
        SCOPED_TRACE(c.what);
        Group_3_Held_At_3(c.rank_4);
        const Calc21_Combination_Row row = Row(1.0, 0.0, -140.0, 0.0);
        Calc21_Result r{};
        int rank = 1;
        ASSERT_EQ(
            Calc21_Design_Reinforcement(b, &row, &r, 10.0, 0.0, 4, c.last_rank, 0, 1, p->handles, &rank, 0.0, 0.0), 0);
        const double *a = CALC21_STATE.required_areas;
        EXPECT_EQ(rank, c.rank_4);
        EXPECT_EQ(a[2], 3.0);
        EXPECT_NEAR(a[3], 4.658, 0.005 * 4.658);
        EXPECT_EQ(r.flags & 0x40, c.last_rank_full);
        EXPECT_NEAR(r.factor, 1.0, 1e-3);
    }
}

TEST_F(Calc21_Design_Loop, NoForcesAndNoRow)
{
    for (int k = 0; k < 4; ++k) {
        b->groups[k].rank = 1;
        b->groups[k].area = 0.0001;
        CALC21_START_AREAS[k] = 0.5;
    }
    Calc21_Result r{};
    int rank = 1;
    const Calc21_Combination_Row none = Row(1.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(Calc21_Design_Reinforcement(b, &none, &r, 10.0, 0.0, 4, 1, 0, 0, p->handles, &rank, 0.0, 0.0), 5);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(CALC21_STATE.required_areas[k], 0.5);
    EXPECT_EQ(r.factor, 1.0);
    EXPECT_EQ(Calc21_Design_Reinforcement(b, nullptr, &r, 10.0, 0.0, 4, 1, 0, 0, p->handles, &rank, 0.0, 0.0), 6);
}

// The largest reinforcement ratio of a designed combination: its areas,
// the groups above the rank the design reached counted with their start
// areas, against the largest ratio (flag 2 "max. Bewehrungsgrad
// überschritten"), and the summaries that such a combination marks (the
// total -1, column 7 of every group -1, column 0 keeps the envelope). The
// engine's design keeps within the ratio left by the fixed groups, so a
// whole run ends on or below it; the combination is therefore driven
// directly (Calc21_Design_Row) with an engine whose design ignores the
// largest ratio, and with start areas on the groups that the design puts
// above the rank it reaches.
namespace {

// The engine's analyses as they are, but the design (kind 4) without a
// largest ratio; the calculation's analysis put back at the end.
struct Design_Without_Ratio {
    static int Analyse(uint32_t kind, const double *in, double *out)
    {
        double given[CALC21_INPUT_VALUES];
        std::copy(in, in + CALC21_INPUT_VALUES, given);
        if (kind == 4)
            given[5] = 100.0; // [%]
        return Ziruri_Analyse(kind, given, out);
    }
    Design_Without_Ratio() { CALC21_ANALYSE = Analyse; }
    ~Design_Without_Ratio() { CALC21_ANALYSE = Ziruri_Analyse; }
    Design_Without_Ratio(const Design_Without_Ratio &) = delete;
    Design_Without_Ratio &operator=(const Design_Without_Ratio &) = delete;
};

} // namespace

TEST(Calc21_Ratio_Mark, GroupsAboveTheReachedRankCountInTheRatio)
{
    // The rectangle 30/50 of calc21_block.h (A_c = 1500 cm2), one axis, M_y
    // = -120 kNm: groups 3 and 4 (z = 0, in tension) on rank 1 are
    // designed; groups 1 and 2 go on rank 2 with start areas of 1 cm2 each,
    // fixed as compression bars. Alone the tension bars need about 6.3 cm2
    // (6.314 cm2 without compression bars, calc_21_design_test.cpp), below
    // 0.50 % = 7.5 cm2; with the 2 cm2 above the reached rank about 8.3 cm2
    // = 0.55 %: above 0.50 % + 0.001 %, so the combination fails on the
    // ratio with the ratio of all its areas and the user's limit, but not
    // above 0.60 % + 0.001 % = 9.015 cm2, where the design stands.
    struct Case {
        double max_ratio; // [%]
        bool failed;
    };
    for (const Case &c : {Case{0.50, true}, Case{0.60, false}}) {
        SCOPED_TRACE(c.max_ratio);
        calc21_test::Block block(0);
        Calc21_Block *b = block.b;
        b->max_reinforcement = c.max_ratio;
        b->distribution_mode = 1; // ranks by the sign of M_y
        block.Rows({{0.0, -120.0, 0.0}});
        calc21_test::Prepared p(b);
        ASSERT_EQ(b->max_reinforcement_ratio, c.max_ratio);
        CALC21_START_AREAS[0] = CALC21_START_AREAS[1] = 1.0; // [cm2]
        Design_Without_Ratio engine;
        ASSERT_EQ(Calc21_Design_Row(b, p.section, p.handles, 0, false), 0);
        const Calc21_Result &r = b->results[0];
        EXPECT_EQ(b->groups[0].rank, 2);
        EXPECT_EQ(b->groups[2].rank, 1);
        EXPECT_EQ(Calc21_Failure_Marks(b), c.failed);
        EXPECT_EQ(b->total_reinforcement, c.failed ? -1.0 : 0.0);
        if (c.failed) {
            EXPECT_EQ(r.flags & (CALC21_FLAG_MAX_RATIO | CALC21_FLAG_NO_SOLUTION),
                      CALC21_FLAG_MAX_RATIO | CALC21_FLAG_NO_SOLUTION);
            EXPECT_EQ(r.ratio_limit, 0.50);
            // (6.3 .. 7.5 cm2 designed + 2 cm2 fixed) / 1500 cm2
            EXPECT_GT(r.ratio_unlimited, (5.5 + 2.0) / 15.0);
            EXPECT_LT(r.ratio_unlimited, (7.5 + 2.0) / 15.0);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(r.group_area[k], -1.0) << k;
                EXPECT_EQ(b->group_areas[k][0], -1.0) << k; // the envelope says failed
            }
        } else {
            EXPECT_EQ(r.group_area[0], 1.0);
            EXPECT_EQ(r.group_area[1], 1.0);
            const double tension = r.group_area[2] + r.group_area[3];
            EXPECT_GT(tension, 5.5);
            EXPECT_LT(tension, 0.01 * 0.50 * 1500.0);
            EXPECT_EQ(r.flags & (CALC21_FLAG_MAX_RATIO | CALC21_FLAG_NO_SOLUTION), 0u);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(b->group_areas[k][7], 0.0) << k;
                EXPECT_EQ(b->group_areas[k][0], r.group_area[k]) << k; // the envelope stays
            }
        }
    }
}
