// input_field_rules.h - the range of every value of the position's input
// file: one row per field (the name the layout reads it by, its lowest and
// highest value or its codes). The input-file reader refuses a value outside
// its row (input_token_reader.h), so that a damaged or hand-edited file is
// never designed with.
//
// The ranges are physical and generous: they keep out what no section can
// have (a negative width, a partial factor of 1e6, a crack width of a
// metre), never a value that a position can hold. Every value the program's
// own writer puts in a file lies inside, the markers of values not given
// (-1.0 for a free diameter, -1 for temperatures given by hand) and the
// zeros of an empty model included. Codes (section type, kinds, switches)
// take the values their lists have; a field that no rule reads and whose
// meaning is open (the reserved values) takes any finite number. Where the
// design uses a value, it takes the narrower range of used_value_ranges.h.
#pragma once

#include "beton_ec2/input_token_reader.h"

// The range of the named field; INPUT_ANY for a name without a row.
const Input_Range &Input_Field_Range(const char *name);

// 1 when the name has a row (tests check that the layout names only known
// fields).
int Input_Field_Known(const char *name);
