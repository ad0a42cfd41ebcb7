// read_corrections.h - the values of an input file that its read changed
// (the rules every edit applies, the data check's, the limits a choice of
// the materials holds), so that a file is designed as the window designs it
// after an edit, each with its field, the value the file holds and the
// value designed. The head of the output list names each one once, for as
// long as the model still holds the changed value and the design takes it;
// a value the user has changed since is no correction of the file any
// more.
//
// The values compared are those of the input file's body up to the free
// diameters of the reinforcement choice (model_input_layout.h): the file's
// as its tokens read, the model's in the writer's form ("%d", "%lf"), each
// by the place of the model it stands for, so that a correction is what a
// saved file would show and a field the file does not hold (an older
// layout) is none.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "beton_ec2/input_token_reader.h"

struct Section_Model;

// One corrected value.
struct Read_Correction {
    size_t offset;        // the value's place in the model (bytes from its start)
    const char *name;     // the field's name (input_field_rules.h)
    std::string label;    // what it is, in words (plain text), with its entry
    std::string in_file;  // the value as the file holds it, in the writer's form
    std::string designed; // the value the model takes instead, in the writer's form
};

// The model's values of the input file's body, in the file's order, each
// with its field's name and the place of `model` it stands for (null for a
// constant of the layout), as the writer writes them. Empty for a null
// model or when no scratch stream can be opened.
std::vector<Input_Logged_Value> Model_Field_Texts(const Section_Model *model);

// Forgets the corrections: a new read starts.
void Read_Corrections_Clear();

// The corrections noted now, and the same put back: an import that
// replaced the model and was then refused leaves the position, and so the
// notes of its input file, as they were (frame/kept_position.h).
std::vector<Read_Correction> Read_Corrections_Noted();
void Read_Corrections_Put_Back(std::vector<Read_Correction> noted);

// Notes every value of the file, `as_read` (the values of the body as they
// were read into `read_into`, Model_Read_File_Values), that `corrected`
// holds otherwise at the same place, but for:
// - the numbers of the polygon's nodes, which only label the drawing;
// - a value that the model's derived values give whatever the field holds
//   (a joint's contact width from the web, the spacing of a circle's chosen
//   bars from their count): not the file's, and the values it follows from
//   are noted where they changed.
// label(name) names a field in words with its page ("Betonstahl, Seite 1");
// the entry (the face, the layer, the group) goes before the page; null or
// a null answer: the field's name. Replaces what was noted before.
void Read_Corrections_Note(const Section_Model *read_into, const std::vector<Input_Logged_Value> &as_read,
                           const Section_Model *corrected, const char *(*label)(const char *));

// The lines for the head of the output list, one per noted correction
// whose value `model` still holds and the design takes (a value the design
// is known not to read in the model's state, Model_Field_Taken 0, is left
// out): "Eingabedatei: <label> = <file's value>, bemessen mit <value>", a
// steel by its name. Result: the number of lines.
int Read_Corrections_List_Lines(const Section_Model *model, std::vector<std::string> *lines);
