// brand_heat_divisions.cpp - grid divisions of a fire check.
#include "stbnch/brand_heat_divisions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "stbnch/heat_solver.h"

int Brand_Heat_Divisions(int *zone_count, int *accuracy, double d_max, double w, int f, int *n_y,
                         int *n_z)
{
    if (*zone_count < 3)
        *zone_count = 3;
    if (*accuracy < 0 || *accuracy > 2)
        *accuracy = 2;
    *n_y = 0;
    *n_z = 0;
    if (!(w > 0.0 && std::isfinite(w) && d_max > 0.0 && std::isfinite(d_max)))
        return 0;
    // Above 2^52 the double no longer counts whole numbers; far beyond the cap.
    double inner = std::trunc(d_max / w * 2.0 * *zone_count * (*accuracy + 1) + 0.9);
    int64_t divisions = HEAT_DIVISIONS_MAX;
    if (inner < 4.0e15)
        divisions = std::min<int64_t>(4 * (((int64_t)inner + 1) / 2), HEAT_DIVISIONS_MAX);
    *n_y = (int)divisions;
    *n_z = (int)std::min<int64_t>((int64_t)f * divisions / 2, HEAT_DIVISIONS_MAX);
    return 1;
}

int Brand_Heat_Grid(Heat_Model *model, int zone_count, int accuracy, double d_max, double w, int f)
{
    int zones = zone_count;
    if (!model || !Brand_Heat_Divisions(&zones, &accuracy, d_max, w, f, &model->divisions_y, &model->divisions_z))
        return 0;
    const int own_y = model->divisions_y, own_z = model->divisions_z;
    for (int grid = zones; grid >= 3; --grid) {
        int g = grid, a = accuracy;
        Brand_Heat_Divisions(&g, &a, d_max, w, f, &model->divisions_y, &model->divisions_z);
        double dy = 0.0;
        const double updates = Heat_Run_Estimate(model, &dy);
        if (updates >= 0.0 && updates <= Heat_Update_Budget() && (grid == zones || dy <= w / zones))
            return grid;
    }
    model->divisions_y = own_y;
    model->divisions_z = own_z;
    return 0;
}
