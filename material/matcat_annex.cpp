// matcat_annex.cpp - the catalogue's partial factors from the active
// national annex of EN 1992-1-1, filled once. See matcat.h.
#include "material/matcat.h"

#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

namespace {

// The catalogue's annex factors belong to EN 1992-1-1 (design code 4).
constexpr int ANNEX_DESIGN_CODE = 4;

Matcat_Annex_Factors_Record FACTORS = {};

void fill_when_needed() {
    if (!FACTORS.filled) Matcat_Nad_Factors();
}

}  // namespace

void Matcat_Nad_Factors() {
    const Nad_Ec2_Params *nad = Nad_Ec2();
    FACTORS = {};
    FACTORS.code = ANNEX_DESIGN_CODE;
    // The annex orders the situations persistent/transient, fatigue,
    // earthquake, accidental; the catalogue's order is persistent,
    // accidental, earthquake, fatigue and accidental once more.
    const int order[5] = {0, 3, 2, 1, 3};
    for (int i = 0; i < 5; ++i) {
        FACTORS.concrete[i] = nad->gamma_c[order[i]];
        FACTORS.steel[i] = nad->gamma_s[order[i]];
    }
    FACTORS.steel[5] = nad->gamma_c_sls;
    FACTORS.steel[6] = nad->gamma_s_sls;
    FACTORS.steel[7] = nad->alpha_cc;
    FACTORS.steel[8] = nad->alpha_lct;
    FACTORS.filled = 1;
}

void Matcat_Reset_Annex_Factors() { FACTORS = {}; }

double Matcat_Gamma_C_Annex(int index) {
    fill_when_needed();
    return index >= 0 && index < 5 ? FACTORS.concrete[index] : 0.0;
}

double Matcat_Gamma_S_Annex(int index) {
    fill_when_needed();
    return index >= 0 && index < 9 ? FACTORS.steel[index] : 0.0;
}

const Matcat_Annex_Factors_Record *Matcat_Annex_Factors() {
    fill_when_needed();
    return &FACTORS;
}

int Matcat_Annex_Code() {
    fill_when_needed();
    return FACTORS.code;
}

double Matcat_Design_Strength(double strength, int index) {
    const double gamma = Matcat_Gamma_C_Annex(index);
    if (gamma <= 0.0) return 0.0;
    return strength * FACTORS.steel[7] / gamma;  // f_cd = alpha_cc f_ck / gamma_c
}
