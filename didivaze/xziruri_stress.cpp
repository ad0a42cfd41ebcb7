// xziruri_stress.cpp - stresses of prepared laws and the stress modification.
#include "didivaze/xziruri_stress.h"

#include "didivaze/xziruri_curves.h"
#include "didivaze/xziruri_prepare.h"

// Evaluates stress and slope of material laws made of branches, under one global modification that
// scales the strain before the curve is read and the stress or slope afterwards. Ziruri_Law_Stress
// prepares a copy of a law and passes it to Ziruri_Prepared_Law_Stress; the other law functions
// expect a law prepared beforehand. The raw branch functions leave the modification out, so their
// callers apply it themselves where it is wanted. The initial record has no side switched on and
// therefore changes nothing.
Ziruri_Stress_Modification ZIRURI_STRESS_MODIFICATION = {0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0};

void Ziruri_Get_Stress_Modification(Ziruri_Stress_Modification *out)
{
    if (out != nullptr)
        *out = ZIRURI_STRESS_MODIFICATION;
}

// The record stays in force for all later evaluations until it is set again, so a temporary change
// needs the old one fetched first with Ziruri_Get_Stress_Modification.
void Ziruri_Set_Stress_Modification(const Ziruri_Stress_Modification *record)
{
    if (record != nullptr)
        ZIRURI_STRESS_MODIFICATION = *record;
}

double Ziruri_Stress_Modification_Factors(double strain, double *stress_factor, double *slope_factor)
{
    const Ziruri_Stress_Modification &m = ZIRURI_STRESS_MODIFICATION;
    const double *f = nullptr;
    if (m.side_flags != 0) {
        // The side is chosen by the strain before scaling, and a strain equal to the limit counts
        // as compressive. With limit 0 and flags 1, a strain of -2 takes the compressive factors
        // while 1 keeps all factors at 1.
        if (strain > m.limit_strain && (m.side_flags & 2) != 0)
            f = m.tensile;
        else if (strain <= m.limit_strain && (m.side_flags & 1) != 0)
            f = m.compressive;
    }
    if (stress_factor != nullptr)
        *stress_factor = f != nullptr ? f[1] : 1.0;
    if (slope_factor != nullptr)
        *slope_factor = f != nullptr ? f[2] : 1.0;
    return f != nullptr ? f[0] : 1.0;
}

// Expects the unscaled strain, because the strain factor is applied inside; a strain scaled
// beforehand would be scaled twice.
int Ziruri_Branch_Stress(const Ziruri_Law_Branch *branch, double factor, double strain, double *stress_out,
                         double *slope_out)
{
    if (branch == nullptr || branch->curve_number < 0) {
        if (stress_out != nullptr)
            *stress_out = 0.0;
        if (slope_out != nullptr)
            *slope_out = 0.0;
        return 1;
    }
    double g_s = 1.0;
    double g_d = 1.0;
    double g_e = Ziruri_Stress_Modification_Factors(strain, &g_s, &g_d);
    // With strain_scale 0.5, branch_origin -2, strain -1 and g_e 1, x is 0.5 * (-1 + 2) = 0.5.
    double x = branch->strain_scale * (strain * g_e - branch->branch_origin);
    if (stress_out != nullptr)
        *stress_out = g_s * factor *
                      (Ziruri_Law_Curve(branch->curve_number, x, branch->curve_exponent) * branch->stress_scale +
                       branch->stress_offset);
    // strain_scale enters by the chain rule, as the curve is differentiated by x; the constant
    // stress_offset drops out.
    if (slope_out != nullptr)
        *slope_out = factor * g_d * branch->strain_scale * branch->stress_scale *
                     Ziruri_Law_Curve_Slope(branch->curve_number, x, branch->curve_exponent);
    return 1;
}

// The branch must not be null here, unlike in Ziruri_Branch_Stress. A negative curve number marks
// a branch without stress.
double Ziruri_Branch_Raw_Stress(const Ziruri_Law_Branch *branch, double strain)
{
    if (branch->curve_number < 0)
        return 0.0;
    double x = (strain - branch->branch_origin) * branch->strain_scale;
    return branch->stress_offset +
           branch->stress_scale * Ziruri_Law_Curve(branch->curve_number, x, branch->curve_exponent);
}

double Ziruri_Branch_Raw_Slope(const Ziruri_Law_Branch *branch, double strain)
{
    if (branch->curve_number < 0)
        return 0.0;
    double x = (strain - branch->branch_origin) * branch->strain_scale;
    return branch->stress_scale * branch->strain_scale *
           Ziruri_Law_Curve_Slope(branch->curve_number, x, branch->curve_exponent);
}

int Ziruri_Law_Stress(const Ziruri_Law *law, double strain, double *stress)
{
    // Set first so that a null law or a failed preparation leaves 0 rather than an old value.
    if (stress != nullptr)
        *stress = 0.0;
    if (law == nullptr)
        return 0;
    // The preparation is repeated on each call; for many strains of one law, prepare it once and
    // use Ziruri_Prepared_Law_Stress.
    Ziruri_Law copy = *law; // prepared in place of the caller's law; its name is not touched
    if (!Ziruri_Prepare_Law(&copy, nullptr))
        return 0;
    double s = Ziruri_Prepared_Law_Stress(&copy, strain);
    if (stress != nullptr)
        *stress = s;
    return 1;
}

double Ziruri_Prepared_Law_Stress(const Ziruri_Law *prepared, double strain)
{
    double g_s = 1.0;
    double g_e = Ziruri_Stress_Modification_Factors(strain, &g_s, nullptr);
    double e = strain * g_e;
    // The branch is searched with the scaled strain, since the factor can move a strain across a
    // branch boundary. The raw stress below takes the same e, so the factor acts once.
    int i = Ziruri_Find_Branch(prepared, e);
    if (i < 0 || prepared->branches[i].curve_number < 0)
        return 0.0;
    return g_s * Ziruri_Branch_Raw_Stress(&prepared->branches[i], e);
}

int Ziruri_Law_Stress_And_Slope(const Ziruri_Law *prepared, double factor, double strain, double *stress_out,
                                double *slope_out)
{
    double g_e = Ziruri_Stress_Modification_Factors(strain, nullptr, nullptr);
    int i = Ziruri_Find_Branch(prepared, strain * g_e);
    // Without a matching branch neither output is written and values set by the caller stand,
    // although the result is still 1. The branch function receives the unscaled strain because it
    // finds the factors again itself.
    if (i >= 0)
        Ziruri_Branch_Stress(&prepared->branches[i], factor, strain, stress_out, slope_out);
    return 1;
}
