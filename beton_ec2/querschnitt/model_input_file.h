// model_input_file.h - the position's input file "_%02d.INP" and this
// program's exchange file "K7-VELTA#export.dat": the whole input of the
// section model as plain text, a format version followed by numbers in a
// fixed order (model_input_layout.cpp), the output-control block and the
// load block. The annex block that follows the model in the file is written
// and read by the callers (nad/nad_input_block.h). Results are never stored:
// every load recomputes them.
//
// Numbers are written with six decimals (" %lf"): a value reads back
// rounded to six decimals.
#pragma once

#include <cstdio>
#include <vector>

#include "beton_ec2/input_token_reader.h"

struct Section_Model;

// Set by the caller while an exchange file is imported: the reader then
// keeps the importing position's values for what the file lacks, and a
// newer file is refused with the import message. Cleared by every read.
extern int IMPORT_IN_PROGRESS;

// Writes the model: " %d\n" version 6, the fields, the output-control block,
// the load block, then the temperature-profile store beside the file (its
// own file "_%02d.HOT"). The first failed write ends the writer. A list
// count beyond its array in a damaged model is cut to the array (in the
// model too), and remarks longer than REMARKS_MAX_LENGTH fail the write, as
// the reader would refuse them. Result: 0 written, 1 a write failed or a
// null argument.
int Model_Write(FILE *stream, Section_Model *model);

// Reads a model written by Model_Write (versions 0 to 6; 9999 and above read
// as 6). Unless IMPORT_IN_PROGRESS is set, the model is emptied first
// (Model_Clear). Result: 0 read (then the temperature store is read, the
// data checked silently and the derived values computed); 1 the file is
// short, garbled, holds a count beyond the model's arrays or a value that
// the checked reader refuses (not finite, a whole number beyond int or not
// whole, outside its field's range or codes: input_field_rules.h; the place
// is kept in INPUT_REFUSAL, cleared at the start of every read), or is newer
// than the program (7 to 9998: message outside refresh mode); 2 a negative
// version: the default position is set with its derived values. Values read before a failure stay;
// the caller decides (the position reader shows "Lesefehler" and sets the
// defaults). Every path clears IMPORT_IN_PROGRESS and oblique_bending_shear.
// Whether the design can take the values it uses is judged once the model
// stands as it is designed (Model_Read_Refuse_Unusable).
int Model_Read(FILE *stream, Section_Model *model);

// The values of the model's body (the fields up to the reinforcement
// choice, model_input_layout.h) as the last Model_Read found them in its
// file, in the file's order: each with its field's name, its token as it
// stands in the file and the place of `model` it was stored at (a value
// read twice, as the face's spacing is, stands twice). Empty when the last
// read was into another model or did not end with result 0.
const std::vector<Input_Logged_Value> &Model_Read_File_Values(const Section_Model *model);

// After Model_Read of `stream` into `model` and the rules that the read
// applies then (frame/input_settle.h): the first value the design uses and
// cannot take (used_value_ranges.h, the user's values) is refused at the
// place of the file it was read from, with the token found there, as any
// damaged value is (INPUT_REFUSAL); a value the file does not hold is
// named as the model holds it. Result: 1 refused, 0 every used value in
// its range.
int Model_Read_Refuse_Unusable(FILE *stream, const Section_Model *model);

// Writes the whole input file at path: the model (Model_Write) and the annex
// block (Nad_Write_Input). The text goes to a new file beside the target
// and replaces the target by renaming only after it was written and closed
// completely; the temperature-profile store is written the same way and
// replaced only after the input file (temperature_store.h, staged writing).
// So a failed write leaves the previous input file and its store as they
// were. A link in place of the input file is refused (errno ELOOP), not
// written through. Result: 0 written, 1 failed (both files untouched; errno
// the reason when one is known).
int Model_Write_Input_File(const char *path, Section_Model *model);
