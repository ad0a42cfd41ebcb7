// calc_125_run_state.h - the state that one calculation run of the position
// leaves behind besides the model's result store: the names of the check
// types, the per-type counters of checks that are not satisfied, the heading
// level of the current chapter, and the names of the run flags inside the
// result store.
//
// A run (Run_Position_Calculation) resets all of it at its start; the
// designs of the combinations and the report writers read and set it.
#pragma once

struct Section_Model;

#define CHECK_NAME_SIZE 25 // bytes of a check-type name with its terminator

// Names of the check types 0 to 7 as the chapters, the verdict and the
// input log write them ("Biege-/Schubbemessung" ...); entry 8 stays empty.
extern char CHECK_NAMES[9][CHECK_NAME_SIZE];

// Per check type 0 to 8: 1 when a check of that type was not satisfied
// (a result writer sets it; the verdict reads it). 0 at the start of a run.
extern int CHECK_COUNTERS[9];

// Per check type 0 to 8: 1 when the run visited the type with its switch on
// but designed nothing, for want of an active combination ("keine Belastung
// vorhanden"): its results_present is 1, yet its envelope and the smallest
// section safety are not results. 0 at the start of a run.
extern int CHECK_SKIPPED[9];

// Per check type 0 to 8: 1 when the check was asked for but the section
// cannot take it, so that it was not made (its chapter says why; the final
// result names it). 0 at the start of a run.
extern int CHECK_NOT_MADE[9];

// Level of the next heading of the output list: 1 when the report starts,
// raised after every heading that opens a level and lowered when that level
// closes, so that it equals the depth of the open levels plus one.
extern int VEV_CHAPTER_NUMBER;

// The run flags after the nine per-type flags of error_flags (error_flags[t]
// is set when check type t had a design that failed):
#define RUN_DESIGN_FAILED 9      // some design of the run failed
#define RUN_CHECK_FAILED 10      // a check is not satisfied, or the data check failed
#define RUN_INPUT_FAILED 11      // input data failed, or a section safety below 1
#define RUN_LAYOUT_VIOLATIONS 12 // count of reinforcement layout violations
// governing[] and envelopes[] hold the position's entry after the nine types.
#define RUN_POSITION_ENTRY 9
// The smallest section safety of the safety check is kept in the model's
// governing_value (0 when there is none; below -0.001 an error code).

// Fills CHECK_NAMES (entries 0 to 7, entry 8 empty), sets every
// CHECK_COUNTERS, CHECK_SKIPPED and CHECK_NOT_MADE entry to 0 and forgets the exceedances
// of the checks (check_exceedances.h).
void Reset_Run_State();

// 1 when the section is designed on the strip model of standard sections:
// the model's uniaxial flag, and always for a slab and a circle whatever the
// flag says; never for a polygon. 0 for null.
int Model_Designs_Uniaxial(const Section_Model *model);

// 1 when check type `type` runs in "nur Check" mode, checking without
// raising the reinforcement: the stress, crack, tightness or fatigue check
// with its check-only switch on; else 0 (also for null).
int Check_Only_Mode(const Section_Model *model, int type);

// The age t_0 at the start of the cyclic loading (fatigue_t0) in whole days
// as both check drivers take it: cut to 0 to 2147483647, and 0 for a t_0
// that is no number.
int Fatigue_Start_Age(const Section_Model *model);

// Error code of a result value: the integer part of -v for v below 0 (at
// most 1e9), else 0.
int Result_Error_Code(double v);

// Marks a check of the run as not satisfied (RUN_CHECK_FAILED).
void Mark_Check_Failed(Section_Model *model);

// Marks check type `type` as failed and the run's check as not satisfied.
void Mark_Check_Type_Failed(Section_Model *model, int type);
