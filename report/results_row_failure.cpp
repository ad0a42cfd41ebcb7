// results_row_failure.cpp - failed rows of the results table (contract in
// results_row_failure.h).
#include "report/results_row_failure.h"

#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_safety.h"

namespace {
constexpr double ERROR_BELOW = -0.1; // a result value below is an error code

// The fire check compares mu_fi with mu_fi,max as computed; both are stored
// divided by the same factor.
bool Fire_Failed(const Combination_Result &r)
{
    const double mu = Result_Value(&r, RESULT_FIRE_UTILISATION);
    const double mu_max = Result_Value(&r, RESULT_FIRE_UTILISATION_MAX);
    const bool shown = mu != 0.0 || mu_max != 0.0;
    return shown && (mu < ERROR_BELOW || mu_max < ERROR_BELOW || mu > mu_max);
}
} // namespace

bool Results_Row_Failed(const Section_Model *m, int type, int index)
{
    if (!m || type < 0 || type >= LOAD_TABLE_COUNT || !m->results[type] || index < 0 ||
        index >= m->load_count[type])
        return false;
    const Combination_Result &r = m->results[type][index];
    if (Combination_Design_Failed(m, type, index) || Exceedance_Count(type, index) > 0)
        return true;
    switch (type) {
    case CHECK_FIRE: return m->fire_method > 0 && Fire_Failed(r);
    case CHECK_SAFETY: return !Section_Safety_Holds(Result_Value(&r, RESULT_SAFETY));
    case CHECK_STRAIN: return Result_Value(&r, RESULT_STRAIN_FAILED) != 0.0;
    default: return false;
    }
}

bool Results_Fatigue_Failed(const Section_Model *m)
{
    return m && (CHECK_COUNTERS[CHECK_FATIGUE] != 0 || m->error_flags[CHECK_FATIGUE] != 0);
}
