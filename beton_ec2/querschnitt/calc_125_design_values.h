// calc_125_design_values.h - three services of the calculation run: the
// partial factors and design strengths that a check type uses, the number of
// combinations a check type has to calculate, and the material set of a
// section engine for a check type.
//
// Check types are those of Check_Type (model_125.h). Units as in the model:
// strengths N/mm2, strains per mille (negative = shortening), forces N and
// moments N*mm in the load tables.
#pragma once

struct Section_Model;
struct Material_Set;

// The partial factors (gamma_c, gamma_s) that check type `type` designs
// with: type 1 (fire) the ultimate-state pair when fire_method > 0, 1.0 and
// 1.0 for the hot design (fire_method 0); type 5 (fatigue) the pair of
// Fatigue_Partial_Factors; types 0 and 6 the ultimate-state pair; every
// other type the serviceability pair. Where the type takes the annex's
// ultimate-state pair (Engine_Factor_Kind 0 or 1) and either steel is the
// glass-fibre bar, gamma_s is the code-independent factor of its approval,
// STBMAT_GLASS_FIBRE_GAMMA_S, as the engines' material set takes it for
// all its reinforcement (Stbmat_Takes_Approval_Factor). The model must not
// be null.
void Check_Partial_Factors(const Section_Model *model, int type, double *gamma_c, double *gamma_s);

// 1 when check type `type` takes the approval's factor of the glass-fibre
// bar as its gamma_s in place of the position's (see above), else 0. The
// model must not be null.
int Approval_Factor_Taken(const Section_Model *model, int type);

// Factor kind of the engines' material set for check type `type`: the
// code's factors of the design situation where the type takes the annex's
// ultimate-state pair (types 0 and 6, fire with a table method) and the
// factors follow the annex (standard_values): 1 in the accidental
// situation, 0 in the others; MATERIAL_FACTORS_AS_SET where the user gives
// the factors or the type takes those of serviceability, fatigue or the
// hot design. The model must not be null.
int Engine_Factor_Kind(const Section_Model *model, int type);

// Puts the partial factors and design strengths of check type `type` into
// the model: gamma_c_used, gamma_s_used, f_cd, f_yd[2], f_td[2] and xi_lim.
//   Factors: those of Check_Partial_Factors.
//   Types 0 and 6: f_cd = alpha f_ck / gamma_c (alpha: alpha_cc of EN 1992-2
//   for code 21, alpha_cc,pl for a plain section (arrangement 3), alpha_lcc
//   for lightweight and alpha_cc for normal concrete, from the active annex);
//   steel values f_yk/gamma_s and f_tk/gamma_s (0 with gamma_s <= 0.001),
//   f_td of a B-steel the stress at the end of its design law, of the
//   glass-fibre bar f_yd (Design_Law_Limit_Strain);
//   xi_lim = the given limit for a limited compression zone (arrangement 1,
//   given value >= 0.001), else the larger balanced-strain ratio
//   eps_cu2 / (eps_cu2 - 1000 f_yd / E_s) of the two steels (clipped to 0..1,
//   1 for a steel without E_s); 1 for every other arrangement.
//   Other types: f_cd = f_ck / gamma_c (no alpha), the steel values as above
//   and xi_lim = 1. A factor of 0.001 or less gives the design value 0.
// Nothing for a null model.
void Set_Check_Design_Values(Section_Model *model, int type);

// The partial factors of fatigue of the position into *gamma_c and
// *gamma_s: gamma_C,fat, and gamma_S,fat (1.0 with the simplified method,
// which compares the range as it stands, EN 1992-1-1, 6.8.6 (1)). Under the
// Eurocodes (codes 4 and 21) an empty factor (0.001 or less) takes the
// active annex's fatigue factor (EN 1992-2's for code 21), and where the
// annex gives none either EN 1992-1-1 Table 2.1N (1.5 and 1.15): a factor
// left at 0 would pass the check with 1.0. Returns which were taken so:
// FATIGUE_GAMMA_C_TAKEN, FATIGUE_GAMMA_S_TAKEN (0: the position's own).
int Fatigue_Partial_Factors(const Section_Model *model, double *gamma_c, double *gamma_s);
inline constexpr int FATIGUE_GAMMA_C_TAKEN = 1;
inline constexpr int FATIGUE_GAMMA_S_TAKEN = 2;

// Limit strain eps_ud (per mille) of the design law of the steel of `face`
// (0 bottom or outer, 1 top or inner) as the material set of the run
// derives it from the active annex (Stbmat_Steel_Design_End with the
// model's f_yd and E_s: 22.5 per mille for class A steels under EN 1992
// with the recommended values, else 25), and into *f_td (may be null) the
// law's stress there, N/mm2. The glass-fibre bar breaks at f_yd: eps_ud =
// 1000 f_yd / E_s and f_td = f_yd (Stbmat_Glass_Fibre_Limit_Strain). Other
// steels: the model's eps_uk and f_td. 0 for a null model or a face
// outside 0..1.
double Design_Law_Limit_Strain(const Section_Model *model, int face, double *f_td);

// The same for any steel of the model's steel table (model index, as in
// steel_index or shear_steel) with its design yield stress f_yd and modulus
// E_s [N/mm2]: the end of its design law, EN 1992-1-1, 3.2.7 (2) b), and
// the glass-fibre bar's as above. Other steels keep eps_uk [per mille] and
// f_td_other [N/mm2].
// 0 for a null model.
double Steel_Design_Law_End(const Section_Model *model, int model_steel_index, double f_yd, double E_s,
                            double eps_uk, double f_td_other, double *f_td);

// Number of combinations check type `type` has to calculate: 0 when its
// switch is off or the type lies outside 0..7; fatigue: its combination
// count, but 0 for a count of 1 or less; every other type the combinations
// of its table that hold a force (Load_Record_Is_Nonzero). 0 for null.
int Count_Active_Combinations(const Section_Model *model, int type);

// Fills the material set of a section engine for check type `type` from the
// model: partial-factor code flags (EN 1992-1-1 for code 4, EN 1992-2 for
// code 21), the service concrete law, the active annex's EN 1992 values, one
// concrete entry (catalogue class, lightweight flag and density; creep and
// shrinkage for the service types 2 to 5 and the cold strain state; the
// model's values for a free class) and two steel entries (catalogue index;
// the model's values for a free steel), the modular ratio, the factors
// gamma_c_used and gamma_s_used of Set_Check_Design_Values, the net-section
// switch of the safety check (type 6) and of the strain state (type 7) and
// the x/d limit xi_lim; then the design laws (annex refreshed) and, for the
// service types, the tension branch of the concrete. The set must hold one
// concrete and two steel entries (Stbmat_Alloc); the model's lightweight
// flag is refreshed from its class on the way.
//
// The design laws run under the factor kind of Engine_Factor_Kind, so that
// a glass-fibre bar takes its approval's factor where
// Check_Partial_Factors says; afterwards the design situation of the set is
// "factors as set" (2), so that the check drivers keep the factors of the
// check type instead of loading the annex's ultimate-state pair again.
//
// Returns 0 when done, 1 when the set has not the entries or an argument
// is null (nothing is changed then).
int Setup_Engine_Material(Section_Model *model, int type, Material_Set *materials);

// Partial-factor situation of a material set whose factors the calculation
// sets itself (Stbmat_Partial_Factors leaves them unchanged).
inline constexpr int MATERIAL_FACTORS_AS_SET = 2;

// The limit lim k_x of x/d that the bending design takes as given
// ("Grenzwert vorgeben"): the model's value where the reinforcement limits
// the compression zone (arrangement 1) of a section designed uniaxially,
// but a circle, whose design has no such mode; 0 (none given) elsewhere,
// whatever the model holds there. 0 for a null model.
double Given_Xi_Limit(const Section_Model *model);

// The strains of the bending design's material set (Setup_Engine_Material
// for check type 0 with the factors of Check_Partial_Factors, the active
// annex's values) that bound a given limit xi of x/d: the concrete's
// ultimate strain eps_cu2 (negative) and the end eps_uk of the design law
// of each of the two steels (a B-steel's eps_ud; the glass-fibre bar's
// f_yd / E_s), per mille. The design laws take xi as the steel strain where
// the concrete reaches eps_cu2, |eps_cu2| (1 / xi - 1), and refuse it beyond
// a steel's eps_uk (Stbmat_Design_Laws). All 0 for a null model.
struct Xi_Limit_Strains {
    double eps_cu2;
    double eps_uk[2];
};
Xi_Limit_Strains Bending_Limit_Strains(const Section_Model *model);

// The smallest limit xi of x/d that every steel of the bending design
// takes: |eps_cu2| / (|eps_cu2| + the smaller eps_uk) of
// Bending_Limit_Strains (C30/37 and B500A under the recommended values:
// 3.5 / (3.5 + 22.5) = 0.1346). 0 where both strains are 0.
double Smallest_Xi_Limit(const Section_Model *model);
