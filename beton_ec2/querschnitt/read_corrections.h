// read_corrections.h - the values of an input file that the rules of the
// register pages corrected when the file was read (the rules every edit
// applies, so that a file is designed as the window designs it after an
// edit), each with its field, the value the file holds and the value
// designed. The head of the output list names each one once, for as long as
// the model still holds the corrected value; a value the user has changed
// since is no correction of the file any more.
//
// The values compared are those of the input file's body up to the free
// diameters of the reinforcement choice (model_input_layout.h), in the
// writer's form ("%d", "%lf"), so that a correction is what a saved file
// would show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "beton_ec2/input_token_reader.h"

struct Section_Model;

// One corrected value.
struct Read_Correction {
    size_t index;         // the value's place in Model_Field_Texts' order
    const char *name;     // the field's name (input_field_rules.h)
    std::string label;    // what it is, in words (plain text)
    std::string in_file;  // the value as the file holds it ("%d", "%lf")
    std::string designed; // the value the model takes instead
};

// The model's values of the input file's body, in the file's order, each
// with its field's name, as the writer writes them. Empty for a null model
// or when no scratch stream can be opened.
std::vector<Input_Logged_Value> Model_Field_Texts(const Section_Model *model);

// Forgets the corrections: a new read starts.
void Read_Corrections_Clear();

// Notes every value in which `corrected` differs from `as_read` (the values
// of the model as the file held it, Model_Field_Texts), but for the
// numbers of the polygon's nodes, which only label the drawing. label(name) names a
// field in words; null or a null answer: the field's name. Replaces what
// was noted before.
void Read_Corrections_Note(const std::vector<Input_Logged_Value> &as_read, const Section_Model *corrected,
                           const char *(*label)(const char *));

// The corrections noted last.
const std::vector<Read_Correction> &Read_Corrections();

// The lines for the head of the output list, one per noted correction
// whose value `model` still holds and the design takes (a value that the
// design is known not to read in the model's state, Used_Value_Taken 0, is
// left out): "Eingabedatei: <label> = <file's value>, bemessen mit
// <value>". Result: the number of lines.
int Read_Corrections_List_Lines(const Section_Model *model, std::vector<std::string> *lines);
