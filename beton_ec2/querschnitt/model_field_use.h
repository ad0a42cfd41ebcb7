// model_field_use.h - whether the design takes a value of the input file as
// the model stands: the notes that name values the read changed
// (read_corrections.h) name only values the run designs with, never one of
// a check that is off, of a flange the section does not have or of a
// choice the pages keep for another state.
#pragma once

struct Section_Model;

// Whether the run takes the value of field `name` stored at `at` (a place
// inside `model`; it tells a steel or a face apart) from the model as it
// stands: 1 taken, 0 not taken (a check that is off, a field of another
// section type or another mode, a value stored and read by nothing), -1
// not known here. The values held to the design's ranges answer as
// used_value_ranges.h says, for their own entry. -1 for a null model or
// name.
int Model_Field_Taken(const Section_Model *model, const char *name, const void *at);
