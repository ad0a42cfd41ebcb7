// calc_125_envelope.cpp - envelopes of the check types and of the position,
// and the total of a reinforcement record (contracts in calc_125_envelope.h).
#include "beton_ec2/querschnitt/calc_125_envelope.h"

#include <algorithm>

#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"

namespace {

constexpr double ERROR_BELOW = -0.001; // an envelope value below is an error code

bool Is_Error(double v)
{
    return v < ERROR_BELOW;
}

// The merge rule; true when the target holds an error code afterwards.
bool Merge(double *target, double source)
{
    if (!Is_Error(*target) && (source > *target || Is_Error(source)))
        *target = source;
    return Is_Error(*target);
}

int Group_Count(const Section_Model *m)
{
    return std::clamp(m->group_count, 0, GROUP_CAPACITY);
}

// Merges the longitudinal reinforcement of `source` into `target`: the two
// layers of a circle, the two faces of another standard section, or the
// groups of a biaxial section. true when an error code is merged.
bool Merge_Faces(const Section_Model *m, double *target, const double *source)
{
    bool error = false;
    if (!Model_Designs_Uniaxial(m)) {
        for (int g = 0; g < Group_Count(m); ++g)
            error |= Merge(&target[AMOUNT_GROUP_FIRST + g], source[AMOUNT_GROUP_FIRST + g]);
        return error;
    }
    const int first = m->section_type == SECTION_CIRCLE ? AMOUNT_OUTER : AMOUNT_TOP;
    error |= Merge(&target[first], source[first]);
    error |= Merge(&target[first + 1], source[first + 1]);
    return error;
}

void Mark_Failed(Section_Model *m, int type)
{
    m->error_flags[type] = 1;
    m->error_flags[RUN_DESIGN_FAILED] = 1;
}

// The links, torsion, flange and joint values (4 to 9, uniaxial 10 to 12).
// true when an error code counts for the flags.
bool Merge_Further(const Section_Model *m, double *target, const double *source)
{
    bool error = false;
    for (int e = AMOUNT_LINKS_SHEAR; e <= AMOUNT_TORSION_U_Z; ++e)
        error |= Merge(&target[e], source[e]);
    if (Model_Designs_Uniaxial(m)) {
        for (int e = AMOUNT_FLANGE_TOP; e <= AMOUNT_JOINT; ++e)
            Merge(&target[e], source[e]);
        error |= Is_Error(target[AMOUNT_FLANGE_TOP]) || Is_Error(source[AMOUNT_FLANGE_BOTTOM]) ||
                 Is_Error(source[AMOUNT_JOINT]);
    }
    return error;
}

} // namespace

bool Combination_Design_Failed(const Section_Model *m, int t, int k)
{
    if (!m || t < 0 || t >= LOAD_TABLE_COUNT || !m->results[t] || k < 0 || k >= m->load_count[t])
        return false;
    Reinforcement_Amounts merged;
    Clear_Reinforcement_Amounts(&merged);
    const double *r = m->results[t][k].amounts.value;
    const bool faces = Merge_Faces(m, merged.value, r);
    const bool further = Merge_Further(m, merged.value, r);
    return faces || further;
}

namespace {

void Type_Envelope(Section_Model *m, int t)
{
    m->governing[t] = -1;
    Reinforcement_Amounts &env = m->envelopes[t];
    Clear_Reinforcement_Amounts(&env);
    double *e = env.value;
    const int count = m->results[t] ? m->load_count[t] : 0;
    double largest = 0.0;
    for (int k = 0; k < count; ++k) {
        const double *r = m->results[t][k].amounts.value;
        if (Merge_Faces(m, e, r))
            Mark_Failed(m, t);
        const double total = r[AMOUNT_TOTAL];
        if (k == 0 || (!Is_Error(largest) && (Is_Error(total) || total > largest))) {
            m->governing[t] = k + 1;
            largest = total;
        }
        if (Merge_Further(m, e, r))
            Mark_Failed(m, t);
    }

    switch (t) {
    case CHECK_BENDING:
        if (m->min_reinforcement >= 1) {
            for (const Combination_Result &slot : m->extra_results) {
                if (Minimum_Row_Present(slot) && Merge_Faces(m, e, slot.amounts.value))
                    Mark_Failed(m, t);
            }
        }
        break;
    case CHECK_CRACK:
        // Without raising the minimum is compared, not taken (a given area
        // below it is an exceedance of the check).
        if (!Check_Only_Mode(m, t) && Merge_Faces(m, e, m->min_amounts.value))
            Mark_Failed(m, t);
        break;
    case CHECK_FATIGUE: {
        const double *f = m->further_amounts.value;
        if (Merge_Faces(m, e, f))
            Mark_Failed(m, t);
        Merge(&e[AMOUNT_LINKS_SHEAR], f[AMOUNT_LINKS_SHEAR]);
        Merge(&e[AMOUNT_SHEAR_FURTHER], f[AMOUNT_LINKS_SHEAR]);
        break;
    }
    case CHECK_SAFETY: {
        m->governing_value = 0.0;
        m->governing[t] = -1;
        for (int k = 0; k < count; ++k) {
            const double safety = Result_Value(&m->results[t][k], RESULT_SAFETY);
            if (k == 0 || safety < m->governing_value) {
                m->governing_value = safety;
                m->governing[t] = k + 1;
            }
        }
        if (Is_Error(m->governing_value)) {
            m->error_flags[RUN_INPUT_FAILED] = 1;
            m->error_flags[t] = 1;
        }
        break;
    }
    case CHECK_STRAIN:
        m->governing[t] = -1;
        break;
    default:
        break;
    }
    if (Check_Only_Mode(m, t))
        m->governing[t] = -1;
}

int Position_Envelope(Section_Model *m)
{
    Reinforcement_Amounts &env = m->envelopes[RUN_POSITION_ENTRY];
    Clear_Reinforcement_Amounts(&env);
    double *e = env.value;
    int result = 1;
    for (int t = 0; t <= CHECK_STRAIN; ++t) {
        if (!m->results_present[t])
            continue;
        const double *s = m->envelopes[t].value;
        Merge_Faces(m, e, s);
        Merge_Further(m, e, s);
        if (Check_Only_Mode(m, t))
            result = 0;
    }
    if (m->base_on && Model_Designs_Uniaxial(m)) {
        // Base values: face_area[0] bottom (outer), face_area[1] top (inner).
        if (m->section_type == SECTION_CIRCLE) {
            Merge(&e[AMOUNT_OUTER], m->face_area[0]);
            Merge(&e[AMOUNT_INNER], m->face_area[1]);
        } else {
            Merge(&e[AMOUNT_BOTTOM], m->face_area[0]);
            Merge(&e[AMOUNT_TOP], m->face_area[1]);
        }
    }
    if (m->base_on) {
        Merge(&e[AMOUNT_LINKS_SHEAR], m->base_shear_reinforcement);
        Merge(&e[AMOUNT_SHEAR_FURTHER], m->base_shear_reinforcement);
    }
    Sum_Result_Reinforcement(m, &env);
    return result;
}

} // namespace

int Build_Result_Envelope(Section_Model *model, int type)
{
    if (!model)
        return 1;
    if (type == -1)
        return Position_Envelope(model);
    if (type < 0 || type >= LOAD_TABLE_COUNT || !model->results_present[type])
        return 1;
    Type_Envelope(model, type);
    return 1;
}

void Sum_Result_Reinforcement(const Section_Model *model, Reinforcement_Amounts *amounts)
{
    if (!model || !amounts)
        return;
    double *v = amounts->value;
    double total = 0.0;
    // A summand below -0.1 is an error code: the total is then -1, never an
    // area reduced by the code.
    if (model->section_type == SECTION_CIRCLE) {
        total = v[AMOUNT_OUTER] > -0.1 && v[AMOUNT_INNER] > -0.1 ? v[AMOUNT_OUTER] + v[AMOUNT_INNER] : -1.0;
    } else if (!Model_Designs_Uniaxial(model)) {
        for (int g = 0; g < Group_Count(model); ++g) {
            if (v[AMOUNT_GROUP_FIRST + g] < -0.1) {
                total = -1.0;
                break;
            }
            total += v[AMOUNT_GROUP_FIRST + g];
        }
    } else {
        total = v[AMOUNT_TOP] > -0.1 && v[AMOUNT_BOTTOM] > -0.1 ? v[AMOUNT_TOP] + v[AMOUNT_BOTTOM] : -1.0;
    }
    const double a_c = Ratio_Concrete_Area(model);
    if (total > 0.001 && a_c > 0.0)
        total /= a_c;
    v[AMOUNT_TOTAL] = total;
}
