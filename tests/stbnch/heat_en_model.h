// heat_en_model.h - a temperature-field model under the EN 1992-1-2 laws
// with the aggregate, moisture and conductivity choice of a test case.
#pragma once

#include "stbnch/heat_model.h"

struct Heat_En_Case {
    int aggregate;   // 0 siliceous, 1 calcareous
    double moisture; // %
    int conductivity_mode, upper_conductivity;
    double conductivity_factor;
};

// Sets up *model (zeroed or set up before) for c with the given density
// [kg/m3] and the current rules (no earlier rules).
inline void Make_En_Heat_Model(Heat_Model *model, const Heat_En_Case &c, double density)
{
    Heat_Init_Model(model);
    model->aggregate = c.aggregate;
    model->earlier_rules = 0;
    model->moisture = c.moisture;
    model->conductivity_mode = c.conductivity_mode;
    model->upper_conductivity = c.upper_conductivity;
    model->conductivity_factor = c.conductivity_factor;
    model->density = density;
}
