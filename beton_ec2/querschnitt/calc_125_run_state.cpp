// calc_125_run_state.cpp - names, counters and heading level of the
// calculation run (contracts in calc_125_run_state.h).
#include "beton_ec2/querschnitt/calc_125_run_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_125.h"

// Holds the run-wide state of the checks in globals and offers small rules that read or flag a
// section model. The names are empty strings until Reset_Run_State has filled them. Failures are
// marked in the model's own error_flags, which the reset leaves alone because it is given no
// model.
char CHECK_NAMES[9][CHECK_NAME_SIZE] = {};
int CHECK_COUNTERS[9] = {};
int CHECK_SKIPPED[9] = {};
int CHECK_NOT_MADE[9] = {};
int VEV_CHAPTER_NUMBER = 1;

void Reset_Run_State()
{
    static const char *const names[8] = {"Biege-/Schubbemessung", "Brandbemessung",
                                         "Spannungsnachweis",     "Rissnachweis",
                                         "Dichtigkeitsnachweis",  "Ermüdungsnachweis",
                                         "Sicherheitsnachweis",   "Dehnungszustand"};
    // The name table has eight entries, so the ninth pass takes the empty string instead of
    // reading past its end.
    for (int t = 0; t < 9; ++t) {
        std::snprintf(CHECK_NAMES[t], CHECK_NAME_SIZE, "%s", t < 8 ? names[t] : "");
        CHECK_COUNTERS[t] = 0;
        CHECK_SKIPPED[t] = 0;
        CHECK_NOT_MADE[t] = 0;
    }
    Exceedances_Reset();
}

int Model_Designs_Uniaxial(const Section_Model *model)
{
    if (!model || model->section_type == SECTION_POLYGON)
        return 0;
    if (model->section_type == SECTION_SLAB || model->section_type == SECTION_CIRCLE)
        return 1;
    return model->uniaxial ? 1 : 0;
}

int Check_Only_Mode(const Section_Model *model, int type)
{
    if (!model)
        return 0;
    switch (type) {
    case CHECK_STRESS:
        return model->stress_check_only != 0;
    case CHECK_CRACK:
        return model->crack_check_only != 0;
    case CHECK_TIGHTNESS:
        return model->tight_check_only != 0;
    case CHECK_FATIGUE:
        return model->fatigue_check_only != 0;
    default:
        return 0;
    }
}

// The upper bound is the largest int, which keeps the cast defined; 28.9 gives 28. The model must
// not be null.
int Fatigue_Start_Age(const Section_Model *model)
{
    // fmax and fmin pass a number over a NaN (std::clamp would pass the NaN
    // on to the conversion).
    return static_cast<int>(std::fmin(std::fmax(model->fatigue_t0, 0.0), 2147483647.0));
}

// -2.7 gives 2, while -0.5 truncates to 0 and reads as no error, as does a NaN, which fails the
// comparison.
int Result_Error_Code(double v)
{
    return v < 0.0 ? static_cast<int>(std::min(-v, 1.0e9)) : 0;
}

void Mark_Check_Failed(Section_Model *model)
{
    model->error_flags[RUN_CHECK_FAILED] = 1;
}

// The type must lie in 0 to 8, since error_flags holds run flags from entry 9 on.
void Mark_Check_Type_Failed(Section_Model *model, int type)
{
    model->error_flags[type] = 1;
    Mark_Check_Failed(model);
}
