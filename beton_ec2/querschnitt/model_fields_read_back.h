// model_fields_read_back.h - the values of a model as the input file holds
// them: written as the writer writes them and read back by the checked
// reader, so that what the reader of the saved file would refuse is found
// before the file is written, and a model that came from elsewhere (an
// older program's export file) holds its values rounded as the file will.
#pragma once

#include <cstddef>

struct Section_Model;

// Writes the body of `model` (model_input_layout.h) into a scratch stream
// and reads it back with the input file's ranges into `into` (null: a
// scratch model; `model` itself: its values rounded as the file holds
// them). The last refusal of the position's read (INPUT_REFUSAL) stays as
// it was. Result: 0 every value read back; 1 and the refused field in
// words ("<label>: <value> liegt nicht zwischen <min> und <max>", the
// field named by `label` where it gives a text, else by its identifier),
// or "" where the scratch stream could not be had.
int Model_Fields_Read_Back(const Section_Model *model, Section_Model *into, const char *(*label)(const char *),
                           char *buffer, size_t size);
