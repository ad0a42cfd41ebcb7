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
// whole, outside its field's range or codes: input_field_rules.h; a value
// the design uses outside the design's range, at the value's own place:
// used_value_ranges.h; the place is kept in INPUT_REFUSAL, cleared at the
// start of every read), or is newer
// than the program (7 to 9998: message outside refresh mode); 2 a negative
// version: the default position is set with its derived values. Values read before a failure stay;
// the caller decides (the position reader shows "Lesefehler" and sets the
// defaults). Every path clears IMPORT_IN_PROGRESS and oblique_bending_shear.
int Model_Read(FILE *stream, Section_Model *model);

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
