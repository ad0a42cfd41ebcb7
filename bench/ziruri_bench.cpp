// ziruri_bench.cpp - cost of one strain state and one load factor of the
// general section engine, per call: the solvers alone and the whole
// analysis through Ziruri_Analyse (revalidation, extreme strains and point
// values included), on two sections:
//  - the rectangle 0.3 x 0.5 m, C30/37 (fcd 17 N/mm2), 3 d20 at the
//    bottom and 2 d12 at the top (two bar groups), under (N, My, Mz) =
//    (-300 kN, -60 kNm, 15 kNm);
//  - a T-section (flange 0.8 x 0.15 m, web 0.3 x 0.5 m below it) as one
//    polygon with 4 bar groups (4 d25 at the bottom, 2 d12 at each flange
//    end, 2 d16 at the top of the web), under (-500 kN, -250 kNm, 40 kNm);
//  - the rectangle with 4 bar groups (2 d12 at each side added at mid
//    height), under the same forces as the first;
// and the load factor of a pure moment (N = 0) on each: (0, -60, 15) on
// the rectangles, (0, -250, 40) on the T.
#include <benchmark/benchmark.h>

#include "didivaze/xziruri.h"

namespace {

const double PI = 3.14159265358979323846;
const double FCD = 17000.0;           // kN/m2
const double FYD = 500000.0 / 1.15;   // kN/m2
const double EPS_YD = FYD / 200000.0; // per mille

double Bar(double d)
{
    return PI * d * d / 4.0;
}

// A section of one concrete polygon (y, z) and bar groups.
struct Bar_Group {
    int count;
    double y[4], z[4];
    double area;
};

Ziruri_Section *Make_Section(const double (*outline)[2], int n, const Bar_Group *groups, int group_count)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double pc[ZIRURI_LAW_PARAMS] = {FCD, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    const double ps[ZIRURI_LAW_PARAMS] = {FYD, FYD, -EPS_YD, EPS_YD, 25.0, 0.0, 1.0, 0.0};
    Ziruri_Law *concrete = Ziruri_New_Law(0, 1, "C30/37", pc);
    Ziruri_Law *steel = Ziruri_New_Law(0, 2, "B500", ps);
    Ziruri_Add_Law(s, concrete);
    Ziruri_Add_Law(s, steel);
    Ziruri_Group *area = Ziruri_New_Area_Group(0, concrete);
    Ziruri_Node *first = nullptr, *previous = nullptr;
    for (int i = 0; i <= n; i++) {
        Ziruri_Node *node = first;
        if (i < n) {
            node = Ziruri_New_Node(0, outline[i][0], outline[i][1]);
            Ziruri_Add_Node(s, node);
        }
        if (i == 0) {
            first = node;
        } else {
            Ziruri_Edge *e = Ziruri_New_Edge(0, previous, node, 0.0);
            Ziruri_Add_Edge(s, e);
            Ziruri_Add_Boundary_Edge(area, e);
        }
        previous = node;
    }
    Ziruri_Add_Group(s, area);
    for (int g = 0; g < group_count; g++) {
        Ziruri_Group *bars = Ziruri_New_Point_Group(0, steel);
        for (int i = 0; i < groups[g].count; i++) {
            Ziruri_Node *node = Ziruri_New_Node(0, groups[g].y[i], groups[g].z[i]);
            Ziruri_Add_Node(s, node);
            Ziruri_Add_Point(bars, node, groups[g].area);
        }
        Ziruri_Add_Group(s, bars);
    }
    return s;
}

Ziruri_Section *Rectangle()
{
    const double outline[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    const Bar_Group groups[2] = {{3, {-0.1, 0.0, 0.1}, {-0.2, -0.2, -0.2}, Bar(0.02)},
                                 {2, {-0.1, 0.1}, {0.2, 0.2}, Bar(0.012)}};
    return Make_Section(outline, 4, groups, 2);
}

Ziruri_Section *Rectangle_4()
{
    const double outline[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    const Bar_Group groups[4] = {{3, {-0.1, 0.0, 0.1}, {-0.2, -0.2, -0.2}, Bar(0.02)},
                                 {2, {-0.1, 0.1}, {0.2, 0.2}, Bar(0.012)},
                                 {2, {-0.1, -0.1}, {-0.08, 0.08}, Bar(0.012)},
                                 {2, {0.1, 0.1}, {-0.08, 0.08}, Bar(0.012)}};
    return Make_Section(outline, 4, groups, 4);
}

Ziruri_Section *T_Section()
{
    const double outline[8][2] = {{-0.15, -0.5}, {0.15, -0.5}, {0.15, 0.0},  {0.4, 0.0},
                                  {0.4, 0.15},   {-0.4, 0.15}, {-0.4, 0.0}, {-0.15, 0.0}};
    const Bar_Group groups[4] = {{4, {-0.1, -0.033, 0.033, 0.1}, {-0.45, -0.45, -0.45, -0.45}, Bar(0.025)},
                                 {2, {-0.35, -0.3}, {0.1, 0.1}, Bar(0.012)},
                                 {2, {0.3, 0.35}, {0.1, 0.1}, Bar(0.012)},
                                 {2, {-0.1, 0.1}, {0.1, 0.1}, Bar(0.016)}};
    return Make_Section(outline, 8, groups, 4);
}

struct Load {
    Ziruri_Section *(*make)();
    double forces[4];
};
const Load LOADS[6] = {{Rectangle, {-300.0, -60.0, 15.0, 0.0}}, {T_Section, {-500.0, -250.0, 40.0, 0.0}},
                       {Rectangle_4, {-300.0, -60.0, 15.0, 0.0}}, {Rectangle, {0.0, -60.0, 15.0, 0.0}},
                       {T_Section, {0.0, -250.0, 40.0, 0.0}},    {Rectangle_4, {0.0, -60.0, 15.0, 0.0}}};
const Ziruri_Tolerance TOLERANCE = {1e-6, 100};

void BM_Ziruri_Strain_State(benchmark::State &state)
{
    const Load &load = LOADS[state.range(0)];
    Ziruri_Section *s = load.make();
    Ziruri_Equilibrium eq = {};
    int ok = 0;
    for (auto _ : state) {
        ok = Ziruri_Solve_Equilibrium(s, load.forces, 1.0, &TOLERANCE, &eq, 0);
        benchmark::DoNotOptimize(eq);
    }
    state.counters["solved"] = ok;
    Ziruri_Free_Section(s);
}
BENCHMARK(BM_Ziruri_Strain_State)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_Ziruri_Load_Factor(benchmark::State &state)
{
    const Load &load = LOADS[state.range(0)];
    Ziruri_Section *s = load.make();
    Ziruri_Solve_Result r = {};
    int ok = 0;
    for (auto _ : state) {
        ok = Ziruri_Load_Factor(s, load.forces, 1.0, &TOLERANCE, &r, 0);
        benchmark::DoNotOptimize(r);
    }
    state.counters["lambda"] = r.load_factor;
    state.counters["solved"] = ok;
    Ziruri_Free_Section(s);
}
BENCHMARK(BM_Ziruri_Load_Factor)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The analysis kinds 2 (strain state) and 3 (load factor) through the
// dispatcher; registered in mode 3, so the moments refer to the origin, as
// in the solver benchmarks above.
void BM_Ziruri_Analyse(benchmark::State &state)
{
    const Load &load = LOADS[state.range(0)];
    unsigned kind = static_cast<unsigned>(state.range(1));
    Ziruri_Section *s = load.make();
    Ziruri_Set_Current("bench", " ", nullptr, s, 3, 1);
    const double in[ZIRURI_INPUT_SIZE] = {load.forces[0], load.forces[1], load.forces[2], 0.0, 0.0, 0.0};
    double out[ZIRURI_RESULT_SIZE];
    for (auto _ : state) {
        Ziruri_Analyse(kind, in, out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["angle"] = out[ZIRURI_R_ANGLE];
    state.counters["lambda"] = out[ZIRURI_R_LOAD_FACTOR];
    Ziruri_Free_Section(s);
}
BENCHMARK(BM_Ziruri_Analyse)->Args({0, 2})->Args({0, 3})->Args({1, 2})->Args({1, 3})->Unit(benchmark::kMicrosecond);

} // namespace
