// concrete_entry_creep.cpp - creep and shrinkage of a calculation's
// concrete entry.
#include "material/concrete_entry_creep.h"

#include <algorithm>

#include "material/creep_shrinkage.h"

void Concrete_Entry_Creep(Concrete_Material *concrete, double section_area, double section_perimeter, int code)
{
    if (!concrete)
        return;
    Concrete_Material &c = *concrete;
    const int *on = c.creep_switches;
    double *v = c.creep_values;
    if (!on[CREEP_ON] && !on[SHRINKAGE_ON])
        return;
    double area = v[CREEP_AREA];
    double perimeter = v[CREEP_PERIMETER];
    double h0 = v[CREEP_H0];
    if (h0 < 0.001) {
        if (h0 > -0.001 || area < 0.001)
            area = section_area;
        if (h0 > -0.001 || perimeter < 0.001)
            perimeter = section_perimeter;
        if (h0 > -0.001) {
            v[CREEP_AREA] = area;
            v[CREEP_PERIMETER] = perimeter;
        }
        h0 = perimeter > 0.001 ? 2.0 * area / perimeter : 0.0;
    }
    v[CREEP_HUMIDITY] = std::clamp(v[CREEP_HUMIDITY], 40.0, 100.0);
    Creep_Set_Code_Mode(code);
    if (on[CREEP_ON])
        c.phi = Creep_Coefficient_Text(v[CREEP_HUMIDITY], on[CEMENT_CLASS], h0 * 10.0,
                                       std::min(v[CREEP_LOAD_AGE], CREEP_FINAL_AGE), CREEP_FINAL_AGE, c.fcm,
                                       nullptr) *
                v[CREEP_FACTOR];
    if (on[SHRINKAGE_ON])
        c.eps_cs = Creep_Shrinkage(v[CREEP_HUMIDITY], on[CEMENT_CLASS], h0 * 10.0, 0.0, CREEP_FINAL_AGE, c.fcm,
                                   c.fck, nullptr);
}
