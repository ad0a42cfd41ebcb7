// vev_fire_design.h - the fire-design chapter of the output list for the
// calculated fire design ("Heißbemessung"): it runs the fire check of the
// position and reports the temperature profile, the zone values, the
// ineffective edge zone, the reduced section, the temperatures and
// reduction coefficients of concrete and reinforcement and the hot material
// data.
#pragma once

#include <cstdio>

struct Section_Model;

// Runs the fire check (Design_Combination of check type 1) and writes the
// chapter. Returns 0, or the non-zero result of the fire check when it left
// no values at temperature (10 the user cancelled the temperature
// calculation, 6 no temperature profile, or the data refused), which ends
// the chapter before any line is written. A first combination that the hot
// section cannot carry (beyond the largest ratio, or no design found) is an
// outcome of the design, not of the material values: the chapter is written
// and the combination fails with its reason where the chapter's loop
// designs it. Nothing is written and 0 is returned when the fire check is
// off or the fire design uses tabulated data (the check is not run then);
// without a stream or at detail level 0 the check runs and nothing is
// written.
int Vev_Fire_Design(Section_Model *model, FILE *stream);

// The line of a fire check that has no temperature field: "Temperaturprofil
// kann nicht ermittelt werden", with the heat solver's reason when it gave
// one (Heat_Refusal). Nothing for a null stream.
void Vev_No_Temperature_Field(FILE *stream);
