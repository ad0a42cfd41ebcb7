// vev_fire_design.h - the fire-design chapter of the output list for the
// calculated fire design ("Heißbemessung"): it runs the fire check of the
// position and reports the temperature profile, the zone values, the
// ineffective edge zone, the reduced section, the temperatures and
// reduction coefficients of concrete and reinforcement and the hot material
// data.
#pragma once

#include <cstdio>

struct Section_Model;

// Runs the fire check (Design_Combination of check type 1, combination
// by combination until one reaches the fire check) and writes the
// chapter. Result 0, or the code that ended the chapter before any line
// was written: every non-zero result of Design_Combination other than
// DESIGN_FIRE_HOT_FAILED and DESIGN_FIRE_COLD_FAILED (6 no temperature
// profile, DESIGN_FIRE_NO_HOT_SECTION no section at temperature, 10 the
// user cancelled the temperature calculation, any other failure of the
// fire check itself), also where the materials at temperature exist, so
// that no section is printed that the design did not have. A combination
// whose hot design failed (DESIGN_FIRE_HOT_FAILED: beyond the largest
// ratio, or not carried) leaves the profile and the materials at
// temperature: the chapter is written,
// and the combination fails with its reason where the chapter's loop
// designs it; so is a combination whose design at normal temperature
// failed (DESIGN_FIRE_COLD_FAILED), with the profile of the next
// combination that reaches the fire check, or 0 and no chapter when none
// does. Nothing is written and 0 is returned when the fire check is off or
// the fire design uses tabulated data (the check is not run then); without
// a stream or at detail level 0 the check runs and nothing is written.
int Vev_Fire_Design(Section_Model *model, FILE *stream);
