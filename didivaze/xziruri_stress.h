// xziruri_stress.h - stresses of prepared stress-strain laws and the
// engine-wide stress modification.
//
// The stress modification scales, by side, the strain before a law is
// evaluated and the resulting stress and slope (used for characteristic or
// reduced laws). A strain at or below limit_strain belongs to the
// compressive side. Strains in per mille, stresses in kN/m2.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

struct Ziruri_Stress_Modification {
    double limit_strain;   // [per mille]; 0.0 at start
    double compressive[3]; // strain, stress and slope factors of the compressive side; 1.0
    double tensile[3];     // the same for the tensile side; 1.0
    int32_t side_flags;    // 1: compressive side modified, 2: tensile side; 0 at start
    int32_t reserved;
};
extern Ziruri_Stress_Modification ZIRURI_STRESS_MODIFICATION;

// Copy the whole record out or in; null is ignored.
void Ziruri_Get_Stress_Modification(Ziruri_Stress_Modification *out);
void Ziruri_Set_Stress_Modification(const Ziruri_Stress_Modification *record);

// Answers the strain factor of the side the strain belongs to and stores
// its stress and slope factors (either output may be null); all 1.0 when
// that side is not modified.
double Ziruri_Stress_Modification_Factors(double strain, double *stress_factor, double *slope_factor);

// Stress and slope of one prepared branch at strain, times factor, with the
// stress modification: stress = g_s factor (offset + scale f(x)), slope =
// factor g_d strain_scale scale f'(x), x = strain_scale (g_e strain -
// origin). A negative curve number gives 0. Either output may be null.
// Returns 1.
int Ziruri_Branch_Stress(const Ziruri_Law_Branch *branch, double factor, double strain, double *stress_out,
                         double *slope_out);

// Index of the branch that covers strain (the first whose end is at least
// strain), or -1 when no branch does. Inline: called at every quadrature
// point of the stress integration.
inline int Ziruri_Find_Branch(const Ziruri_Law *law, double strain)
{
    if (law == nullptr)
        return -1;
    for (int i = 0; i < law->branch_count && i < ZIRURI_MAX_BRANCHES; i++)
        if (law->branches[i].branch_end >= strain)
            return i;
    return -1;
}

// Stress of the branch at strain without modification or factor (the
// preparation's own evaluation); 0 for a negative curve number.
double Ziruri_Branch_Raw_Stress(const Ziruri_Law_Branch *branch, double strain);
double Ziruri_Branch_Raw_Slope(const Ziruri_Law_Branch *branch, double strain);

// Stress of the law at strain, on a private copy prepared without options
// (the law is not changed), with the stress modification; stored through
// stress when it is not null. 1, or 0 for a null law or when the
// preparation fails (stress 0 then).
int Ziruri_Law_Stress(const Ziruri_Law *law, double strain, double *stress);
// The same on a law already prepared without options (a private copy):
// the stress, 0 where no branch covers the strain.
double Ziruri_Prepared_Law_Stress(const Ziruri_Law *prepared, double strain);

// Stress and slope of a whole prepared law at strain, times factor, with the
// stress modification: the modified strain selects the first branch whose
// end is not below it; without branches or beyond the last end nothing is
// written. Returns 1.
int Ziruri_Law_Stress_And_Slope(const Ziruri_Law *prepared, double factor, double strain, double *stress_out,
                                double *slope_out);
