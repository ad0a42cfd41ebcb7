// calc_125_check_results.h - the transfer of the uniaxial fire, stress,
// crack, water-tightness and fatigue checks into the model's result store:
// after the check driver has run for one of these check types, its results
// in CALC15_BLOCK become the entries of the type's combination result, the
// initial, minimum and fatigue reinforcement, the fire result and the
// fatigue values of the model; error codes become the type's error flag
// and the run's check flag; with an output stream the check's text and the
// strain lines of the service state follow.
#pragma once

#include <cstdio>

struct Section_Model;

// Transfers check type `type` (1 fire, 2 stress, 3 crack, 4 tightness, 5
// fatigue) after the driver ran with result `driver_result` on the lists of
// Design_Combination_Uniaxial, which are still allocated. Types 1 to 4
// transfer one combination (`index`, 0 or more; nothing when the type's
// list does not hold exactly one row), type 5 all combinations, followed by
// its second pass: every combination alone against a zero combination with
// the fatigue reinforcement, which gives the stresses of the final state.
//
// Result: 0 when the check succeeded; 1 when it failed (a driver result
// other than 0, an error code of the check, the crack check's code 4 (a
// limit not reached within the reinforcement limits) as well); for
// the fire check the fire error code (10 the user broke the temperature
// calculation off, 6 no temperature profile). A check that holds its
// reinforcement but not its limits (a stress above its limit, a fatigue
// utilisation above 1.001) sets the run's check flag, an error code the
// type's error flag as well.
int Transfer_Uniaxial_Check_Results(Section_Model *model, int type, int index, FILE *stream, int driver_result);
