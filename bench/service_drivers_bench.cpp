// service_drivers_bench.cpp - cost of the four service-check drivers of a
// standard section (crack width, fatigue, stress limits, water-tightness)
// over 1000 load combinations each: the rectangle b = 30, h = 60 cm with
// 4 bars 16 mm at the bottom and 2 bars 16 mm at the top, both 5 cm from
// their faces, C30/37 and B500B under the recommended values of EN 1992-1-1
// in the service state of the checks. The moments run from 40 to 120 kNm,
// which every check holds with the bars given, so no raising happens.
// Reported per combination (all four drivers together).
#include <benchmark/benchmark.h>

#include "material/stbmat.h"
#include "nad/nad_ec2.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/nwcalc_15.h"
#include "tests/support/service_case_a.h"

namespace {

constexpr int COMBINATIONS = 1000;
constexpr double AS_2_16 = 4.0212385965949355; // [cm2]

void Fill(Calc15_Check_List *list)
{
    Calc15_Alloc_Combinations(&list->rows, COMBINATIONS);
    list->count = COMBINATIONS;
    for (int i = 0; i < COMBINATIONS; ++i) {
        list->rows[i].factor_1 = 1.0;
        list->rows[i].m_1 = 40.0 + 80.0 * i / (COMBINATIONS - 1);
    }
}

// Case A as the section calculation hands it to the drivers.
void Case_A(Calc15_Block *b)
{
    Calc15_Init_Block(b);
    Calc15_Reset_Result_Area(&b->result);
    Material_Set *m = &b->materials;
    Stbmat_Clear(m);
    Stbmat_Alloc(m, 1, 2);
    Nad_Ec2_Recommended(m->annex);
    m->new_codes = 1;
    m->ec2 = 1;
    Stbmat_Partial_Factors(4, 30.0, 0, &m->gamma_c, &m->gamma_s, m->annex);
    m->concrete[0].class_index = 9; // C30/37
    m->concrete[0].density = 2200.0;
    m->steel[0].steel_index = m->steel[1].steel_index = 4; // B500B
    Stbmat_Design_Laws(m, 0);
    m->concrete_law = STBMAT_LAW_LINEAR_SECANT;
    Stbmat_Apply_Factors(m, 1.0, 1.0, 1);

    Set_Case_A_Section(b);

    b->crack_switch = 2;
    b->crack_method = 4;
    b->crack_settings[1] = 2;
    b->crack_settings[5] = 1;
    b->crack_settings[6] = 1;
    b->crack_bar_diameter[0] = b->crack_bar_diameter[1] = 16.0;
    b->crack_values[0] = b->crack_values[1] = 1.0;
    b->crack_width[0] = b->crack_width[1] = 0.4;

    b->fatigue_switch = 2;
    b->fatigue_range_required = 1;
    b->fatigue_settings[0] = 1;
    b->fatigue_range = 300.0;
    b->fatigue_gamma_s = 1.15;
    b->fatigue_gamma_c = 1.5;

    b->stress_switch = 2;
    b->stress_settings[0] = b->stress_settings[1] = 1;
    b->stress_concrete_limit[1] = 18.0;
    b->stress_steel_limit[1] = b->stress_steel_limit[3] = 400.0;

    b->tightness_switch = 2;
    b->tightness_mode = 1;
    b->tightness_min_depth = 30.0;

    for (Calc15_Check_List *l : {&b->crack_list, &b->fatigue_list, &b->stress_list, &b->tightness_list})
        Fill(l);
}

void Release(Calc15_Block *b)
{
    for (Calc15_Check_List *l : {&b->crack_list, &b->fatigue_list, &b->stress_list, &b->tightness_list})
        Calc15_Free_List(l);
    Calc15_Reset_Result_Area(&b->result);
    Stbmat_Restore(&b->materials);
    Stbmat_Free(&b->materials);
}

void BM_Service_Drivers_1000(benchmark::State &state)
{
    static Calc15_Block block;
    Calc15_Block *b = &block;
    Case_A(b);
    double forces[2] = {}, value[4] = {}, minimum[4] = {}, load_as[4] = {};
    for (auto _ : state) {
        double reinf[4] = {2.0 * AS_2_16, AS_2_16, 0.0, 0.0};
        Nwcalc15_Crack_Checks(b, &b->crack_list, 0.0, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, value, minimum,
                              load_as, forces, nullptr, nullptr);
        Nwcalc15_Fatigue_Checks(b, &b->fatigue_list, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, forces, nullptr,
                                nullptr);
        Nwcalc15_Stress_Checks(b, &b->stress_list, 0.0, 0.0, nullptr, nullptr, 0, 1, 2, reinf, forces, nullptr,
                               nullptr);
        Nwcalc15_Tightness_Checks(b, &b->tightness_list, 0.0, 0.0, nullptr, nullptr, 1, 2, reinf, forces, nullptr,
                                  nullptr);
        benchmark::DoNotOptimize(reinf);
    }
    state.SetItemsProcessed(state.iterations() * COMBINATIONS);
    state.counters["us_per_combination"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * COMBINATIONS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Release(b);
}

} // namespace

BENCHMARK(BM_Service_Drivers_1000)->Unit(benchmark::kMillisecond);
