// vev_no_temperature_field.h - the output-list line of a fire check that
// has no temperature field, written by the fire chapter and by both
// engines' fire results.
#pragma once

#include <cstdio>

// "Temperaturprofil kann nicht ermittelt werden", with the heat solver's
// reason when it gave one (Heat_Refusal), as an error line. Nothing for a
// null stream.
void Vev_No_Temperature_Field(FILE *stream);
