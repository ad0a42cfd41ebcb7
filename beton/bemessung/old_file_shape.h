// old_file_shape.h - whether the lines of an older program's export file
// have the shape of the record read from it. The readers take the numbers
// in order whatever the lines (formatted input), so a doubled, lost or
// split line shifts every later value into the next field: the loads of a
// file with a doubled line read as 0, and nothing says so. A file is taken
// only where its lines hold the values its record puts there.
//
// Shape: each line as the number of its values (white-space separated
// tokens); a line with a token that is no number is a line of text (a
// remark, a line of a text table, the annex's name), which matches any
// line of text; empty lines are passed over. The section type and the
// format version that lead the file may stand on one line or on two.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Where the material block of the file read last stands (byte offsets of
// its start and of the end of what its reader took; -1 none): the readers
// of both members note it (model_15_read.cpp, model_21_read.cpp).
struct Old_File_Span {
    long at;
    long end;
};
extern Old_File_Span OLD_FILE_MATERIAL_SPAN;

// Compares the lines of the file `have` with `written`, the record written
// back by its program's writer (the section type first), for a file of the
// version the writer writes: every line of numbers must hold as many values
// as the written line at its place. The material block, whose reader has
// forms of its own for older block versions, is compared only where
// `compare_block` (a block of the version the writer writes); the parts
// before and behind it always. `have_block` and `written_block` are the
// block's spans in the two texts. A line of text of the file that has no
// line of text in `written` at its place is passed over (the reader passed
// it over: text lines beyond the fifteen a record keeps). Result: 0 same
// shape; else the 1-based line of the file where the shapes part, with the
// words for a box in `text` ("Zeile 14: 6 Werte, an dieser Stelle stehen im
// Datensatz 3 (eine Zeile doppelt, fehlend oder verschoben)").
long Old_File_Shape_Differs(const std::string &have, const Old_File_Span &have_block, const std::string &written,
                            const Old_File_Span &written_block, bool compare_block, char *text, size_t size);

// For a file of an older version, whose writer's lines are not known: the
// rest of the file `have` behind `end` (where the reader stopped) holds no
// value, only white space and lines of text. Result: 0; else the 1-based
// line of the first value there, with the words in `text` ("Zeile 80: 3
// Werte nach dem Ende des Datensatzes (eine Zeile doppelt oder
// verschoben)").
long Old_File_Values_After_End(const std::string &have, long end, char *text, size_t size);

// The whole stream from its start into `text`, and the position the
// stream stood at (put back). False for a stream that cannot seek.
bool Old_File_Whole_Text(FILE *file, std::string *text, long *position);
