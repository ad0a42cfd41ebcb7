// fire_result.cpp - the hot values of the model's fire result
// (fire_result.h).
#include "beton_ec2/querschnitt/fire_result.h"

#include <algorithm>

#include "beton_ec2/querschnitt/model_125.h"
#include "drawings/stress_strain_plot.h"

namespace {

// The slots mean something else here than for steel, and Set_Model_Hot_Material writes the same
// mapping in reverse, so a change to one needs the other. The offset slot is not read, as the
// concrete values have no field for it.
Hot_Concrete_Values Read_Concrete(const double *g)
{
    Hot_Concrete_Values c{};
    c.theta = g[HOT_LAW_TEMPERATURE];
    c.e_c = g[HOT_LAW_MODULUS];
    c.f_ct = g[HOT_LAW_PROPORTIONAL];
    c.f_c = g[HOT_LAW_STRENGTH];
    c.eps_cv = g[HOT_LAW_SHIFT];
    c.curvature = g[HOT_LAW_EPS_P];
    c.eps_c1 = g[HOT_LAW_EPS_1];
    c.direction = g[HOT_LAW_EPS_T];
    c.eps_cu1 = g[HOT_LAW_EPS_U];
    return c;
}

// Takes the ten law values only; the bar temperatures further on in the record are left out.
Hot_Steel_Values Read_Steel(const double *g)
{
    Hot_Steel_Values s{};
    s.theta = g[HOT_LAW_TEMPERATURE];
    s.e_s = g[HOT_LAW_MODULUS];
    s.f_sp = g[HOT_LAW_PROPORTIONAL];
    s.f_sy = g[HOT_LAW_STRENGTH];
    s.compression = g[HOT_LAW_OFFSET];
    s.eps_sv = g[HOT_LAW_SHIFT];
    s.eps_sp = g[HOT_LAW_EPS_P];
    s.eps_sy = g[HOT_LAW_EPS_1];
    s.eps_st = g[HOT_LAW_EPS_T];
    s.eps_su = g[HOT_LAW_EPS_U];
    return s;
}

} // namespace

int Model_Hot_Material(const Section_Model *model, Hot_Concrete_Values *concrete, Hot_Steel_Values steel[2])
{
    // The concrete modulus alone decides: if it is 0, the steel records count as absent too,
    // whatever they hold.
    const bool present = model && model->run_block.groups[RUN_GROUP_CONCRETE][HOT_LAW_MODULUS] > 0.0;
    // Either output may be null, so a caller can ask for one material or just for the return
    // value.
    if (concrete)
        *concrete = present ? Read_Concrete(model->run_block.groups[RUN_GROUP_CONCRETE]) : Hot_Concrete_Values{};
    if (steel)
        for (int i = 0; i < 2; ++i)
            steel[i] = present ? Read_Steel(model->run_block.groups[1 + i]) : Hot_Steel_Values{};
    return present ? 1 : 0;
}

void Set_Model_Hot_Material(Section_Model *model, const Hot_Concrete_Values *concrete,
                            const Hot_Steel_Values *steel, int groups)
{
    if (!model || !concrete || !steel)
        return;
    double *g = model->run_block.groups[RUN_GROUP_CONCRETE];
    g[HOT_LAW_TEMPERATURE] = concrete->theta;
    g[HOT_LAW_MODULUS] = concrete->e_c;
    g[HOT_LAW_PROPORTIONAL] = concrete->f_ct;
    g[HOT_LAW_STRENGTH] = concrete->f_c;
    // Concrete has no compression offset; writing 0 keeps an earlier value from staying in the
    // slot.
    g[HOT_LAW_OFFSET] = 0.0;
    g[HOT_LAW_SHIFT] = concrete->eps_cv;
    g[HOT_LAW_EPS_P] = concrete->curvature;
    g[HOT_LAW_EPS_1] = concrete->eps_c1;
    g[HOT_LAW_EPS_T] = concrete->direction;
    g[HOT_LAW_EPS_U] = concrete->eps_cu1;
    // Groups beyond the block's records are dropped without notice. With groups at 0 or below,
    // only the concrete is stored.
    for (int i = 0; i < groups && 1 + i < RESULT_GROUP_COUNT; ++i) {
        double *s = model->run_block.groups[1 + i];
        const Hot_Steel_Values &v = steel[i];
        s[HOT_LAW_TEMPERATURE] = v.theta;
        s[HOT_LAW_MODULUS] = v.e_s;
        s[HOT_LAW_PROPORTIONAL] = v.f_sp;
        s[HOT_LAW_STRENGTH] = v.f_sy;
        s[HOT_LAW_OFFSET] = v.compression;
        s[HOT_LAW_SHIFT] = v.eps_sv;
        s[HOT_LAW_EPS_P] = v.eps_sp;
        s[HOT_LAW_EPS_1] = v.eps_sy;
        s[HOT_LAW_EPS_T] = v.eps_st;
        s[HOT_LAW_EPS_U] = v.eps_su;
    }
}

void Fire_Layer_Bar_Counts(int average_bottom, int average_top, int bars, int counts[2])
{
    // A negative count would put the upper bound of the clamps below their lower bound, which
    // std::clamp does not allow.
    bars = std::max(bars, 0);
    // Integer division: 5 bars give 2 and 2, and the fifth belongs to neither layer.
    if (average_bottom == 0 && average_top == 0)
        average_bottom = average_top = bars / 2;
    // The bottom layer is served first and the top gets what remains: averages 4 and 3 with 5 bars
    // give 4 and 1.
    counts[0] = std::clamp(average_bottom, 0, bars);
    counts[1] = std::clamp(average_top, 0, bars - counts[0]);
}

Temperature_Cell *Model_Fire_Cells(const Section_Model *model)
{
    // Points into the model's own array, not to a copy.
    return model ? static_cast<Temperature_Cell *>(model->run_block.arrays[RUN_ARRAY_CELLS]) : nullptr;
}

Fire_Point *Model_Fire_Bars(const Section_Model *model)
{
    return model ? static_cast<Fire_Point *>(model->run_block.arrays[RUN_ARRAY_BARS]) : nullptr;
}

double *Model_Fire_Zone_Values(const Section_Model *model, int array)
{
    // The other arrays hold records, not doubles, so the cast below must not reach them.
    if (!model || (array != RUN_ARRAY_ZONE_TEMPERATURES && array != RUN_ARRAY_ZONE_FACTORS))
        return nullptr;
    return static_cast<double *>(model->run_block.arrays[array]);
}
