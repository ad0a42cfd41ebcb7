// fatigue_utilisation.h - the verdicts of the fatigue check after its
// design: the recomputed shear utilisations of the compression strut or of
// the member without shear reinforcement, the error flag of the check and
// the counters of checks that are not satisfied. The calculation run settles
// them once after the fatigue design, with or without an output list, and
// the fatigue chapter only prints them, so that the results table, the
// chapter and the closing verdict show the same values.
//
// One rule for every verdict: a stress range is not ok above its
// permissible range as the check compares them (the ratio of its raise,
// no band in N/mm2), a utilisation above 1 as computed (no tolerance, EN
// 1992-1-1, 6.8.7); an error code (below -0.001) is not ok.
#pragma once

struct Section_Model;

// Smallest and largest value of one element of the fatigue combinations'
// results, each with the 1-based number of the first combination that
// reaches it; both 0 (numbers 0) without combinations.
struct Fatigue_Extremes {
    double min;
    double max;
    int k_min;
    int k_max;
};
Fatigue_Extremes Fatigue_Result_Extremes(const Section_Model *model, int element);

// Dynamic magnification factor Delta phi_fat: the stored factor where it
// is above 1, else 1.0.
double Fatigue_Phi(const Section_Model *model);

// Whether the list shows the dynamic factor: always for the bridge code 21,
// else where it magnifies (Fatigue_Phi above 1).
bool Fatigue_Phi_Shows(const Section_Model *model);

// Permissible stress range of the straight bars (links = 0) or of the links
// (links = 1), N/mm2: Delta sigma_Rsk(N*) (method 0) or Delta sigma_zul
// (method 1) over gamma_s,fat * Delta phi_fat.
double Fatigue_Permissible_Range(const Section_Model *model, int links);

// Link value a_sbv,0 of the fatigue check (cm2/m): the link element of its
// envelope, with the base links where the base reinforcement counts.
double Fatigue_Initial_Links(const Section_Model *model);

// Links [cm2/m] that a fatigue design with shear starts from at least:
// those of the run's own shear design (its envelope), since a member that
// the ultimate limit state gives links is not one without shear
// reinforcement (EN 1992-1-1, 6.8.7 (4)). 0 for a check without raising,
// without the fatigue check of shear, or without a shear design of the
// run that succeeded.
double Fatigue_Design_Start_Links(const Section_Model *model);

// 1 when the face or group `amount` (index of Reinforcement_Amounts) carries
// steel for the fatigue check: initial reinforcement or a fatigue area above
// 0.001 cm2. A face without either has no stress range to check.
int Fatigue_Face_Has_Steel(const Section_Model *model, int amount);

// Utilisation of the strut or of the member without links from its two
// terms U_1 = E and U_2 = limit and the cap: |U_1| < 0.001 gives 0 (no
// check); U_1 below 0 (an error code of the check) or no cap give -1 with
// *invalid set; else U_1 / min(U_2, cap) as computed, -1 (not satisfied,
// *invalid untouched) when that bound is 0 or less.
double Fatigue_Shear_Utilisation(double term1, double term2, double cap, int *invalid);

// 1 when a utilisation passes: above -0.001 and at most 1 as computed.
int Fatigue_Utilisation_Ok(double u);
// 1 when a stress range passes: above -0.001 and not beyond zul as the
// fatigue check's raise compares them (a ratio of at most 1 + 2^-23).
int Fatigue_Range_Ok(double range, double zul);

// The verdicts of the fatigue check (check type 5) after its design and
// envelope: recomputes U_y,cv and U_cv into the fatigue summary, sets the
// error flag of the check, the flag of a check not satisfied and
// CHECK_COUNTERS[5] as the verdicts say, and keeps the error flag as it was
// before in the run tail for the chapter. Nothing when the check is off or
// its reinforcement could not be determined.
void Fatigue_Settle_Verdicts(Section_Model *model);

// The error flag of the fatigue check as it stood before its verdicts.
int Fatigue_Design_Error(const Section_Model *model);
