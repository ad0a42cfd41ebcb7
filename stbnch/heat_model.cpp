// heat_model.cpp - the solver's model record and its defaults.
#include "stbnch/heat_model.h"

#include <cmath>

Heat_Model HEAT_MODEL = {};
namespace {
double UPDATE_BUDGET = 2.0e9; // node updates of one run (Heat_Update_Budget)
} // namespace

double Heat_Update_Budget()
{
    return UPDATE_BUDGET;
}

double Set_Heat_Update_Budget(double budget)
{
    const double kept = UPDATE_BUDGET;
    UPDATE_BUDGET = budget;
    return kept;
}

void Heat_Init_Model(Heat_Model *model)
{
    if (!model)
        return;
    model->shape = 0;
    for (double &d : model->dim)
        d = 0.0;
    model->divisions_y = 0;
    model->divisions_z = 0;
    model->exposed_faces = 0;
    model->moisture = 1.5;
    model->duration = 30.0;
    model->initial_temperature = 20.0;
    model->density = 2300.0;
    model->convection = 0.0;
    model->emissivity = 0.7; // concrete surface, EN 1992-1-2, 2.2 (2)
    model->fire_curve = 0;
    model->conductivity_mode = 0;
    model->conductivity_factor = 0.0;
    Heat_Free_Grid(&model->grid);
}

namespace {
int _In_Range(double x, double lo, double hi)
{
    return x >= lo && x <= hi; // false for NaN
}

int _Dimensions_Usable(const Heat_Model *m)
{
    static const int USED[4] = {2, 1, 4, 6}; // dimensions used by each shape
    for (int i = 0; i < USED[m->shape]; ++i)
        if (!(std::isfinite(m->dim[i]) && m->dim[i] > 0.01))
            return 0;
    if (m->shape == 1) // the ring's inner diameter
        return std::isfinite(m->dim[1]) && m->dim[1] >= 0.0 && m->dim[1] < m->dim[0];
    return 1;
}
} // namespace

const char *Heat_Check_Model(const Heat_Model *model)
{
    if (!model || model->shape < 0 || model->shape > 3)
        return "Querschnittsform";
    if (!_Dimensions_Usable(model))
        return "Querschnittsabmessungen";
    if (model->divisions_y < 1 || model->divisions_z < 1)
        return "Rastereinteilung";
    if (model->aggregate < 0 || model->aggregate > 2)
        return "Zuschlag";
    if (!_In_Range(model->moisture, 0.0, 3.0))
        return "Feuchtegehalt (0 bis 3 %)";
    if (!_In_Range(model->conductivity_factor, 0.0, 1.0))
        return "Faktor der Wärmeleitfähigkeit (0 bis 1)";
    if (!(model->emissivity > 0.0 && model->emissivity <= 1.0))
        return "Emissivität (über 0 bis 1)";
    if (!_In_Range(model->convection, 0.0, 200.0))
        return "Wärmeübergangskoeffizient (0 bis 200 W/m²K)";
    if (!(model->density > 0.0 && std::isfinite(model->density)))
        return "Rohdichte";
    if (!std::isfinite(model->initial_temperature))
        return "Anfangstemperatur";
    if (!(model->duration <= HEAT_MAX_DURATION))
        return "Branddauer (höchstens 360 min)";
    return nullptr;
}
