// calc_125_design.cpp - per-combination design dispatch (contract in
// calc_125_design.h).
#include "beton_ec2/querschnitt/calc_125_design.h"

#include "beton_ec2/querschnitt/calc_125_biaxial.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/model_125.h"

// Idempotent (see the header): the run designs a failed combination again
// to write its reason.
int Design_Combination(Section_Model *model, int type, int index, FILE *stream)
{
    if (!model)
        return 0;
    if (Model_Designs_Uniaxial(model))
        return Design_Combination_Uniaxial(model, type, index, stream);
    if (type < 0 || type >= LOAD_TABLE_COUNT || index >= model->load_count[type])
        return 0;
    if (!Check_Switch_On(model, type) || type == CHECK_TIGHTNESS)
        return 0;
    return Design_Combination_Biaxial(model, type, index, stream);
}
