// result_store.h - the result store of the section model: the required
// reinforcement of one result (Reinforcement_Amounts), the result of one load
// combination (Combination_Result), the working block of the calculation run,
// and the reset before a run. The store is never written to the input file,
// but its sizes and order are shared with the calculation run and the report.
#pragma once

#include <cmath>

struct Section_Model;

#define AMOUNT_COUNT 78          // doubles of Reinforcement_Amounts
#define COMBINATION_RESULT_SIZE 460 // doubles of Combination_Result
#define RESULT_GROUP_COUNT 64    // reinforcement groups of biaxial design

// Entries of Reinforcement_Amounts::value. Areas in cm2, link, flange and
// joint amounts in cm2/m. A value below -0.1 is the error code of a failed
// design; a magnitude of at most 0.01 counts as absent.
enum Amount_Entry {
    AMOUNT_TOP = 0,             // A_so, top face
    AMOUNT_BOTTOM = 1,          // A_su, bottom face
    AMOUNT_OUTER = 2,           // A_sa, outer face of a circle
    AMOUNT_INNER = 3,           // A_si, inner face of a circle
    AMOUNT_LINKS_SHEAR = 4,     // a_sbV, links from shear
    AMOUNT_LINKS_TORSION = 5,   // a_sbT, links from torsion
    AMOUNT_SHEAR_FURTHER = 6,   // further value of the shear and torsion design
    AMOUNT_TORSION_BARS = 7,    // A_sT, longitudinal torsion reinforcement
    AMOUNT_TORSION_U_Y = 8,     // U_y,vt, shear-torsion utilisation y (biaxial)
    AMOUNT_TORSION_U_Z = 9,     // U_z,vt; the report shows it as U_vt in uniaxial design
    AMOUNT_FLANGE_TOP = 10,     // a_sf (a_sfo of an I-section)
    AMOUNT_FLANGE_BOTTOM = 11,  // a_sfu of an I-section
    AMOUNT_JOINT = 12,          // a_sbi, joint reinforcement
    AMOUNT_GROUP_FIRST = 13,    // A_s1 ... A_s64 at 13 ... 76
    AMOUNT_TOTAL = 77           // total, picks the governing combination
};

struct Reinforcement_Amounts {
    double value[AMOUNT_COUNT];
};

// Entry numbers of a Combination_Result counted over all 460 doubles.
#define RESULT_AMOUNTS_FIRST 6   // the Reinforcement_Amounts at 6 ... 83
#define RESULT_FURTHER_FIRST 84  // crack reinforcement and further check values
#define RESULT_STRAIN_FIRST 449  // strains of the section at 449 ... 453

// Design forces of a Combination_Result, in N and N*mm.
enum Force_Entry {
    FORCE_N = 0,   // N_Ed
    FORCE_M_Y = 1, // M_y,Ed (M_Ed in uniaxial design)
    FORCE_M_Z = 2, // M_z,Ed
    FORCE_V_Y = 3, // V_y,Ed
    FORCE_V_Z = 4, // V_z,Ed (V_Ed in uniaxial design)
    FORCE_T = 5    // T_Ed
};

// The result of one load combination of one check type.
struct Combination_Result {
    double forces[6];                 // design forces as the run took them
    Reinforcement_Amounts amounts;    // entries 6 ... 83, total at 83
    double further[COMBINATION_RESULT_SIZE - RESULT_FURTHER_FIRST]; // entries 84 ... 459
};

// Entries of a Combination_Result after the required reinforcement, as the
// result transfers of the calculation run write them and the report reads
// them (absolute numbers over all 460 doubles). Faces are counted top, bottom,
// outer, inner unless a line says otherwise; group n (from 0) follows its
// first entry at + n. Stresses N/mm2, strains per mille, diameters and crack
// widths mm, V_Rd,c kN. Ints are kept as (double)int.
inline constexpr int RESULT_CRACK_AMOUNTS = 84;          // crack reinforcement A_s,R, laid out as
                                                         // a Reinforcement_Amounts (groups from 97)
inline constexpr int RESULT_CRACK_DIAMETER_OUTER = 162;  // crack check, limit diameter: outer face,
inline constexpr int RESULT_CRACK_DIAMETER_INNER = 163;  // inner face,
inline constexpr int RESULT_CRACK_DIAMETER_TOP = 164;    // top face,
inline constexpr int RESULT_CRACK_DIAMETER_BOTTOM = 165; // bottom face (the transfer's order)
inline constexpr int RESULT_CRACK_DIAMETER_GROUP = 166;  // per group
inline constexpr int RESULT_CRACK_WIDTH = 230;           // crack width per face (230 ... 233)
inline constexpr int RESULT_CRACK_WIDTH_GROUP = 234;     // per group
inline constexpr int RESULT_STEEL_STRESS = 298;          // stress check: steel stress per face
inline constexpr int RESULT_STEEL_STRESS_GROUP = 302;    // per group
inline constexpr int RESULT_CONCRETE_COMPRESSION = 366;  // stress check: concrete, compression
inline constexpr int RESULT_CONCRETE_TENSION = 367;      // stress check: concrete, tension
inline constexpr int RESULT_FATIGUE_STRESS = 368;        // fatigue: steel stress per face
inline constexpr int RESULT_FATIGUE_STRESS_GROUP = 372;  // per group
inline constexpr int RESULT_FATIGUE_CONCRETE = 436;      // fatigue: concrete stress
inline constexpr int RESULT_FATIGUE_LINKS_Y = 437;       // link stress, y direction
inline constexpr int RESULT_FATIGUE_LINKS_Z = 438;       // z direction (the only one uniaxial)
inline constexpr int RESULT_FATIGUE_STRUT_Y = 439;       // strut stress, y direction
inline constexpr int RESULT_FATIGUE_STRUT_Z = 440;       // strut stress, z direction
inline constexpr int RESULT_FATIGUE_VRDC_Y = 441;        // V_Rd,c, y direction
inline constexpr int RESULT_FATIGUE_VRDC_Z = 442;        // V_Rd,c, z direction
inline constexpr int RESULT_TIGHT_X_MIN_TOP = 443;       // tightness: least compression zone, top
inline constexpr int RESULT_TIGHT_X_MIN_BOTTOM = 444;    // bottom
inline constexpr int RESULT_TIGHT_DIAMETER_TOP = 445;    // tightness: limit diameter, top
inline constexpr int RESULT_TIGHT_DIAMETER_BOTTOM = 446; // bottom
inline constexpr int RESULT_TIGHT_WIDTH_TOP = 447;       // tightness: crack width, top
inline constexpr int RESULT_TIGHT_WIDTH_BOTTOM = 448;    // bottom
inline constexpr int RESULT_EPS_C1 = 449;                // strains: most compressed concrete fibre
inline constexpr int RESULT_EPS_C2 = 450;                // least compressed concrete fibre
inline constexpr int RESULT_EPS_S2 = 451;                // steel, largest
inline constexpr int RESULT_EPS_S1 = 452;                // steel, least
inline constexpr int RESULT_STRAIN_ANGLE = 453;          // principal strain direction, deg
inline constexpr int RESULT_MINIMUM_MARK = 454;          // int: minimum reinforcement governs
inline constexpr int RESULT_SAFETY = 455;                // section safety t of the safety check
inline constexpr int RESULT_STRAIN_FAILED = 456;         // int: strain state not determinable
inline constexpr int RESULT_FIRE_UTILISATION = 457;      // fire: mu_fi (required value)
inline constexpr int RESULT_FIRE_UTILISATION_MAX = 458;  // fire: mu_fi,max (reached value)
inline constexpr int RESULT_MINIMUM_WITHOUT_MOMENT = 459; // int: a minimum result whose area does not
                                                         // depend on its moment (its sign picks the face)

// A result laid out as the first 84 entries of a Combination_Result.
struct Final_Result {
    double forces[6];
    Reinforcement_Amounts amounts;
};

#define RUN_GROUP_VALUES 74     // doubles per group record of the run block
#define RUN_GROUP_RESET 10      // of which the first ones are reset
#define RUN_BLOCK_DOUBLES 97    // loose doubles of the run block (the fire result's values)

// Working results of the calculation run: the fire result of the hot design
// (its layout and accessors: beton_ec2/querschnitt/fire_result.h).
struct Run_Block {
    int counts[3];                          // reset to 0
    void *arrays[4];                        // owned (allocation wrappers), released by the reset
    double values[RUN_BLOCK_DOUBLES];       // reset to 0
    double groups[RESULT_GROUP_COUNT][RUN_GROUP_VALUES]; // first 10 of each reset
};

// What the calculation run leaves for the report besides the combination
// results (fields of Section_Model):
//   extra_results    the four minimum-reinforcement results of the bending
//                    design (their M_y, M_z, faces, groups and strains)
//   extra_minimum_terms  per extra result the terms rho, b_t, d of a
//                    minimum of EN 1992-1-1, (9.1N) (rho 0 for another rule)
//   extra_minimum_excess per extra result beyond the largest ratio its
//                    ratio and that limit [%], the reason of its failure
//   base_amounts     the initial reinforcement ("Anfangsbewehrung") the
//                    checks start from
//   min_amounts      the minimum reinforcement for restraint of the crack check
//   further_amounts  the final reinforcement of the fatigue check (A_s,fat)
//   envelopes[t]     the envelope of check type t; [9] over all types
//   run_tail         from RUN_TAIL_FATIGUE_SUMMARY the fatigue summary, and
//                    the flag of a final fatigue reinforcement that could not
//                    be determined (a 0 or 1 kept as a double)
#define RUN_TAIL_FATIGUE_SUMMARY 0
#define FATIGUE_SUMMARY_SIZE 84
#define RUN_TAIL_FATIGUE_UNDETERMINED 84
#define RUN_TAIL_FATIGUE_DESIGN_ERROR 85 // error flag of the fatigue check before its verdicts
#define RUN_TAIL_FATIGUE_SHEAR_NOTES 86  // 10 doubles of fatigue_shear_notes.h
#define RUN_TAIL_RESULTS_LIMITS 96       // the limits of results_limits.h

// Entries of the fatigue summary (N/mm2 for stresses; a value below -0.001
// is an error code of the check).
enum Fatigue_Summary_Entry {
    FATIGUE_RANGE_TOP = 0,          // stress range of the top face
    FATIGUE_RANGE_BOTTOM = 1,       // bottom face
    FATIGUE_RANGE_OUTER = 2,        // outer face of a circle
    FATIGUE_RANGE_INNER = 3,        // inner face of a circle
    FATIGUE_RANGE_GROUP_FIRST = 4,  // group 1 ... 64 at 4 ... 67
    FATIGUE_U_C1 = 68,              // first concrete term
    FATIGUE_U_C2 = 69,              // second concrete term
    FATIGUE_U_C2_LIMIT = 70,        // limit of the second term
    FATIGUE_U_C = 71,               // concrete utilisation U_c
    FATIGUE_RANGE_LINKS_Y = 72,     // stress range of the links, y direction
    FATIGUE_RANGE_LINKS_Z = 73,     // z direction
    FATIGUE_U_Y_CV1 = 74,           // strut terms and utilisation, y direction
    FATIGUE_U_Y_CV2 = 75,
    FATIGUE_U_Y_CV = 76,
    FATIGUE_U_CV1 = 77,             // the same, z direction
    FATIGUE_U_CV2 = 78,
    FATIGUE_U_CV = 79,
    FATIGUE_F_CD_FAT = 80,          // design fatigue strength of the concrete
    FATIGUE_NU = 82,                // strength reduction of the strut
    FATIGUE_SHEAR_LIMIT = 83        // limit of the shear terms
};

// The fatigue summary inside the model's run tail (FATIGUE_SUMMARY_SIZE
// doubles); null for a null model.
double *Fatigue_Summary(Section_Model *model);
const double *Fatigue_Summary(const Section_Model *model);

// Entry `index` (0 ... 459) of a result, counted over all its doubles; null
// for a null result or an index outside the record. Inline: the transfers
// reach every entry they write through it.
inline double *Result_Entry(Combination_Result *result, int index)
{
    if (!result || index < 0 || index >= COMBINATION_RESULT_SIZE)
        return nullptr;
    if (index < RESULT_AMOUNTS_FIRST)
        return &result->forces[index];
    if (index < RESULT_FURTHER_FIRST)
        return &result->amounts.value[index - RESULT_AMOUNTS_FIRST];
    return &result->further[index - RESULT_FURTHER_FIRST];
}

inline const double *Result_Entry(const Combination_Result *result, int index)
{
    return Result_Entry(const_cast<Combination_Result *>(result), index);
}

// The value of entry `index`, 0 for a null result or an index outside.
inline double Result_Value(const Combination_Result *result, int index)
{
    const double *entry = Result_Entry(result, index);
    return entry ? *entry : 0.0;
}

// Whether a minimum-reinforcement result of the bending design (one of the
// model's extra_results) holds a row: its moments M_y and M_z [N*mm] are
// not both below 0.001 in magnitude.
inline bool Minimum_Row_Present(const Combination_Result &slot)
{
    return !(std::fabs(slot.forces[FORCE_M_Y]) < 0.001 && std::fabs(slot.forces[FORCE_M_Z]) < 0.001);
}

// Whether the bending design left minimum-reinforcement rows of its own
// (robustness rows, beam-minimum rows) beside the combinations; false for
// null, and where the minimum only raised the combinations themselves.
bool Minimum_Rows_Present(const Section_Model *model);

// The flag of a final fatigue reinforcement that could not be determined:
// 1 set, 0 clear (0 for a null model). The setter does nothing for null.
int Fatigue_Final_Undetermined(const Section_Model *model);
void Set_Fatigue_Final_Undetermined(Section_Model *model, int flag);

// Reallocates the nine result arrays for the current load counts (zeroed,
// load_count[t] records each; the old arrays are released first) and resets
// the rest of the store: governing entries -1, envelopes, results_present and
// error flags 0, the extra results, amount records, final result and run tail
// 0, the run block's owned arrays released. An allocation failure for a
// positive count ends the program through Stop_Out_Of_Memory. Nothing for null.
void Model_Reset_Results(Section_Model *model);

// Sets all 78 entries to 0; nothing for null.
void Clear_Reinforcement_Amounts(Reinforcement_Amounts *amounts);
