// results_limits.cpp - the limits of the results tables in the run tail
// (results_limits.h).
#include "beton_ec2/querschnitt/results_limits.h"

#include "beton_ec2/querschnitt/model_125.h"

static_assert(RUN_TAIL_RESULTS_LIMITS >= RUN_TAIL_FATIGUE_SHEAR_NOTES + 10 &&
                  RUN_TAIL_RESULTS_LIMITS + RESULTS_LIMIT_COUNT <= RUN_TAIL_SIZE,
              "the limits of the results tables must fit the run tail");

void Set_Results_Limit(Section_Model *model, int which, double limit)
{
    if (model && which >= 0 && which < RESULTS_LIMIT_COUNT)
        model->run_tail[RUN_TAIL_RESULTS_LIMITS + which] = limit;
}

double Results_Limit(const Section_Model *model, int which)
{
    if (!model || which < 0 || which >= RESULTS_LIMIT_COUNT)
        return 0.0;
    return model->run_tail[RUN_TAIL_RESULTS_LIMITS + which];
}
