// xziruri_stored_results_test.cpp - the analyses of the general section
// engine on 200 generated sections and loads against a table of results
// that an earlier, plainly written build of the engine stored
// (tests/didivaze/data/xziruri_stored_results.txt). Faster integration and
// solver paths must keep every stored value: the strain state, the extreme
// strains, the forces, the load factor, the reinforcement scale and the
// point values (as two weighted sums). They are compared at a tolerance
// tied to the analyses' convergence tolerance tau = 1e-6: a sum formed in
// another order moves a solve's end point within that tolerance, and where
// a load factor's limit state is flat (case 189, a uniaxial load at 270
// degrees) the state moves along it by up to a few 1e-7 with its forces
// still within tau of the target. So each value is kept to 100 tau
// relative, with an absolute floor of tau (forces: tau times the given
// forces); a genuinely different answer moves far more than that.
//
// The table is written anew only on purpose: with K7_ZIRURI_TABLE naming a
// file, the test writes the table there instead of comparing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/didivaze/xziruri_fixture.h"

namespace {

using namespace ziruri_test;

// A small generator of its own, so that the sections do not depend on the
// standard library's distributions.
struct Generator {
    uint64_t s;
    double Next() // [0, 1)
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(s >> 11) * (1.0 / 9007199254740992.0);
    }
    double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

struct Case {
    Ziruri_Section *section;
    double area;  // of the concrete outline [m2]
    double depth; // of the outline [m]
    double fcd;   // kN/m2
};

Ziruri_Law *Concrete(Ziruri_Section *s, double fcd)
{
    const double p[ZIRURI_LAW_PARAMS] = {fcd, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    return Add_Law(s, 1, p);
}

Ziruri_Law *Steel(Ziruri_Section *s, double eps_u)
{
    const double p[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, eps_u, 0.0, 1.0, 0.0};
    return Add_Law(s, 2, p);
}

void Add_Bars(Ziruri_Section *s, Ziruri_Law *steel, const double (*yz)[2], int n, double diameter)
{
    Ziruri_Group *g = Ziruri_New_Point_Group(0, steel);
    for (int i = 0; i < n; i++)
        Ziruri_Add_Point(g, Add_Node(s, yz[i][0], yz[i][1]), PI * diameter * diameter / 4.0);
    g->group_state.design_flag = 1;
    EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
}

// Case i: a rectangle with two to four bar groups, a T, an L or a circular
// column with a ring of bars, of random size, concrete and steel.
Case Make_Case(int i, Generator &r)
{
    Case c = {};
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    c.section = s;
    c.fcd = 1000.0 * r.Between(11.0, 30.0);
    Ziruri_Law *concrete = Concrete(s, c.fcd);
    const double eps_u[3] = {25.0, 20.0, 10.0};
    Ziruri_Law *steel = Steel(s, eps_u[static_cast<int>(r.Next() * 3.0)]);
    double b = r.Between(0.2, 0.6), h = r.Between(0.3, 1.0), a = 0.05;
    double d1 = r.Between(0.012, 0.028), d2 = r.Between(0.01, 0.02);
    switch (i % 4) {
    case 0: {
        const double outline[4][2] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        Add_Polygon(s, concrete, outline, 4);
        const double bottom[3][2] = {{-b / 2 + a, -h / 2 + a}, {0.0, -h / 2 + a}, {b / 2 - a, -h / 2 + a}};
        const double top[2][2] = {{-b / 2 + a, h / 2 - a}, {b / 2 - a, h / 2 - a}};
        const double left[2][2] = {{-b / 2 + a, -h / 6}, {-b / 2 + a, h / 6}};
        const double right[2][2] = {{b / 2 - a, -h / 6}, {b / 2 - a, h / 6}};
        Add_Bars(s, steel, bottom, 3, d1);
        Add_Bars(s, steel, top, 2, d2);
        if (i % 8 == 0) {
            Add_Bars(s, steel, left, 2, d2);
            Add_Bars(s, steel, right, 2, d2);
        }
        c.area = b * h;
        c.depth = h;
        break;
    }
    case 1: {
        double bf = b + r.Between(0.3, 1.0), hf = r.Between(0.1, 0.25);
        const double outline[8][2] = {{-b / 2, -h},  {b / 2, -h},   {b / 2, 0.0},   {bf / 2, 0.0},
                                      {bf / 2, hf},  {-bf / 2, hf}, {-bf / 2, 0.0}, {-b / 2, 0.0}};
        Add_Polygon(s, concrete, outline, 8);
        const double bottom[4][2] = {
            {-b / 2 + a, -h + a}, {-b / 6, -h + a}, {b / 6, -h + a}, {b / 2 - a, -h + a}};
        const double flange[4][2] = {{-bf / 2 + a, hf - a}, {-b / 2, hf - a}, {b / 2, hf - a}, {bf / 2 - a, hf - a}};
        Add_Bars(s, steel, bottom, 4, d1);
        Add_Bars(s, steel, flange, 4, d2);
        c.area = b * h + bf * hf;
        c.depth = h + hf;
        break;
    }
    case 2: {
        double t = r.Between(0.12, 0.25);
        const double outline[6][2] = {{0.0, 0.0}, {b, 0.0}, {b, t}, {t, t}, {t, h}, {0.0, h}};
        Add_Polygon(s, concrete, outline, 6);
        const double corner[3][2] = {{a, a}, {b - a, a}, {a, h - a}};
        const double inner[2][2] = {{t - a, t - a}, {b - a, t - a}};
        Add_Bars(s, steel, corner, 3, d1);
        Add_Bars(s, steel, inner, 2, d2);
        c.area = b * t + t * (h - t);
        c.depth = std::max(b, h);
        break;
    }
    default: {
        double radius = h / 2;
        Ziruri_Group *g = Ziruri_New_Circle_Group(0, concrete, Add_Node(s, 0.0, 0.0), radius);
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
        double ring[8][2];
        for (int k = 0; k < 8; k++) {
            ring[k][0] = (radius - a) * std::cos(PI * k / 4.0 + 0.3);
            ring[k][1] = (radius - a) * std::sin(PI * k / 4.0 + 0.3);
        }
        Add_Bars(s, steel, ring, 8, d1);
        c.area = PI * radius * radius;
        c.depth = h;
        break;
    }
    }
    return c;
}

// The analysis inputs of case i: kinds 3 and 2 always (every fourth load a
// pure moment, every fifth uniaxial; kind 2 at 0.6 of the load factor that
// kind 3 found, so that the state lies inside the capacity), kinds 1, 4
// and 5 on every fifth case.
struct Analysis_Run {
    unsigned kind;
    double in[ZIRURI_INPUT_SIZE];
};

std::vector<Analysis_Run> Runs(int i, const Case &c, Generator &r)
{
    double n_max = c.area * c.fcd;
    double m_max = n_max * c.depth;
    double n = i % 4 == 3 ? 0.0 : -n_max * r.Between(-0.08, 0.5);
    double my = -m_max * r.Between(0.02, 0.15);
    double mz = i % 5 == 4 ? 0.0 : m_max * r.Between(-0.1, 0.1);
    std::vector<Analysis_Run> runs = {{3, {n, my, mz, 0.0, 0.0, 0.0}}, {2, {n, my, mz, 0.0, 0.0, 0.0}}};
    if (i % 5 == 0) {
        double angle = r.Between(0.0, 360.0), e1 = r.Between(-3.5, -0.5), e2 = r.Between(0.5, 20.0);
        runs.push_back(Analysis_Run{1, {angle, e1, e2, 1.0, 0.0, 0.0}});
        runs.push_back(Analysis_Run{5, {angle, e1, e2, 0.0, 0.0, 0.0}});
        runs.push_back(Analysis_Run{4, {n, 1.5 * my, 1.5 * mz, 1.0, 0.0, 8.0}});
    }
    return runs;
}

// The stored values of one result: indexes 0 to 21 and two weighted sums of
// the point stresses and strains.
constexpr int STORED = 24;

void Stored_Values(const double *out, double *v)
{
    for (int k = 0; k < 22; k++)
        v[k] = out[k];
    double stresses = 0.0, strains = 0.0;
    for (int p = 0; p < ZIRURI_RESULT_POINTS; p++) {
        double w = 1.0 + p / 256.0;
        stresses += w * out[ZIRURI_R_STRESSES + p];
        strains += w * out[ZIRURI_R_STRAINS + p];
    }
    v[22] = stresses;
    v[23] = strains;
}

std::string Table_Path()
{
    return std::string(K7_TEST_SOURCE_DIR) + "/data/xziruri_stored_results.txt";
}

TEST_F(Engine, AnalysesKeepTheStoredResultsOfGeneratedSections)
{
    const char *write_to = std::getenv("K7_ZIRURI_TABLE");
    std::FILE *out_file = nullptr;
    std::FILE *in_file = nullptr;
    if (write_to != nullptr && *write_to != 0) {
        out_file = std::fopen(write_to, "w");
        ASSERT_NE(out_file, nullptr);
    } else {
        in_file = std::fopen(Table_Path().c_str(), "r");
        ASSERT_NE(in_file, nullptr) << Table_Path();
    }
    Generator r = {20260514};
    int rows = 0, solved = 0;
    for (int i = 0; i < 200; i++) {
        Case c = Make_Case(i, r);
        std::vector<Analysis_Run> runs = Runs(i, c, r);
        Ziruri_Set_Current("stored", " ", nullptr, c.section, 1, 1);
        double lambda = 0.0;
        for (Analysis_Run &run : runs) {
            SCOPED_TRACE(testing::Message() << "case " << i << ", kind " << run.kind);
            if (run.kind == 2 && lambda > 0.0)
                for (int k = 0; k < 3; k++)
                    run.in[k] *= 0.6 * lambda;
            std::vector<double> out(ZIRURI_RESULT_SIZE, 0.0);
            EXPECT_EQ(Ziruri_Analyse(run.kind, run.in, out.data()), 1);
            if (run.kind == 3)
                lambda = out[ZIRURI_R_LOAD_FACTOR];
            double v[STORED];
            Stored_Values(out.data(), v);
            solved += v[ZIRURI_R_E0] != 0.0 || v[ZIRURI_R_ANGLE] != 0.0 ? 1 : 0;
            rows++;
            if (out_file != nullptr) {
                std::fprintf(out_file, "%d %u", i, run.kind);
                for (double x : v)
                    std::fprintf(out_file, " %.17g", x);
                std::fprintf(out_file, "\n");
                continue;
            }
            int case_no = -1;
            unsigned kind = 0;
            ASSERT_EQ(std::fscanf(in_file, "%d %u", &case_no, &kind), 2);
            ASSERT_EQ(case_no, i);
            ASSERT_EQ(kind, run.kind);
            double stored[STORED];
            for (double &x : stored)
                ASSERT_EQ(std::fscanf(in_file, "%lf", &x), 1);
            const double tau = 1e-6; // the analyses' convergence tolerance
            double force_scale = std::max(1.0, std::sqrt(stored[0] * stored[0] + stored[1] * stored[1] +
                                                         stored[2] * stored[2]));
            for (int k = 0; k < STORED; k++) {
                double floor = k <= ZIRURI_R_FORCES + 2 ? tau * force_scale : tau;
                double tolerance = 100.0 * tau * std::max(std::fabs(stored[k]), std::fabs(v[k])) + floor;
                EXPECT_NEAR(v[k], stored[k], tolerance) << "value " << k;
            }
        }
        Ziruri_Clear_Current();
        Ziruri_Free_Section(c.section);
    }
    if (out_file != nullptr)
        std::fclose(out_file);
    if (in_file != nullptr)
        std::fclose(in_file);
    // The generated loads lie within the sections' capacity: almost every
    // analysis finds its state, so that the table holds real results.
    EXPECT_GT(solved, rows * 9 / 10);
}

} // namespace
