// brand_concrete.cpp - concrete values at elevated temperature.
#include "stbnch/brand_concrete.h"

#include "stbnch/brand_points.h"
#include "stbnch/brand_tables.h"

namespace {
// EN 1992-1-2, Figure 4.1 (simplified strength curve of concrete).
double _Simplified_Concrete_Curve(double theta)
{
    if (theta <= 100.0)
        return 1.0;
    if (theta <= 400.0)
        return (1600.0 - theta) / 1500.0;
    if (theta <= 900.0)
        return (900.0 - theta) / 625.0;
    return 0.0;
}
} // namespace

double Brand_Material_Reduction(int aggregate, int hsc_class, int table_set, double theta)
{
    if (table_set <= 0) {
        if (hsc_class <= 0)
            return Brand_Reduction_Factor(aggregate == 1 ? BRAND_KC_CALCAREOUS : BRAND_KC_SILICEOUS,
                                          theta);
        if (hsc_class <= 3)
            return Brand_Reduction_Factor(BRAND_KC_HSC[hsc_class - 1], theta);
        return 0.0;
    }
    if (table_set == 2)
        return _Simplified_Concrete_Curve(theta);
    return Brand_Reduction_Factor(aggregate == 1 ? BRAND_KC_CALCAREOUS_ALT : BRAND_KC_SILICEOUS_ALT,
                                  theta);
}

void Brand_Concrete_Reduction(double theta, int aggregate, int hsc_class, int table_set,
                              double *k_c, double *k_ct, double *eps_c1, double *eps_cu1,
                              double *eps_th)
{
    if (k_c)
        *k_c = Brand_Material_Reduction(aggregate, hsc_class, table_set, theta);
    if (k_ct) {
        if (theta <= 100.0)
            *k_ct = 1.0;
        else if (theta > 600.0)
            *k_ct = 0.0;
        else
            *k_ct = 1.0 + 0.002 * (100.0 - theta);
    }
    if (eps_c1)
        *eps_c1 =
            1000.0 * Brand_Reduction_Factor(table_set > 0 ? BRAND_EPS_C1_ALT : BRAND_EPS_C1, theta);
    if (eps_cu1)
        *eps_cu1 = 1000.0 * Brand_Reduction_Factor(BRAND_EPS_CU1, theta);
    if (eps_th)
        *eps_th = 1000.0 * Brand_Thermal_Strain_Concrete(theta, aggregate);
}
