// geom_overlap_bench.cpp - cost of one sampled overlap area of two polygons:
// at most 20,000 cell centres, each with one or two point-in-polygon tests,
// so the time grows with the polygons' points only through those tests.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "kits/geometry/geom_polygon_measure.h"

static void BM_Geom_Overlap_Area_Sampled(benchmark::State &state)
{
    // Two regular polygons of radius 1 whose centres lie 1 apart, the box
    // 3 x 2: 150 x 100 centres.
    int n = static_cast<int>(state.range(0));
    std::vector<double> ax(n), ay(n), bx(n), by(n);
    for (int i = 0; i < n; ++i) {
        double phi = 6.283185307179586 * i / n;
        ax[i] = std::cos(phi);
        ay[i] = std::sin(phi);
        bx[i] = ax[i] + 1.0;
        by[i] = ay[i];
    }
    for (auto _ : state) {
        double area, width, height;
        int found = Geom_Overlap_Area_Sampled(n, ax.data(), ay.data(), n, bx.data(), by.data(),
                                              &area, &width, &height);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(BM_Geom_Overlap_Area_Sampled)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);
