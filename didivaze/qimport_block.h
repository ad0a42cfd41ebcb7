// qimport_block.h - reading the block of an imported object: the named
// section values of its "VALUES" part and the keyword lines with the line
// cursor that the block readers share.
//
// A line is what follows a line feed up to the next one or the end of the
// text; the block's first line is never a keyword line. Records are scanned
// from their line's first character on through the rest of the text (a
// record short of numbers takes them from the next line); the scans end at
// the block's terminating zero, never behind it.
#pragma once

#include <cstdint>

struct Qimport_Object;

// Start of the line after the last keyword line found, moved on by
// Qimport_Next_Line; null when no line is left.
extern const char *QIMPORT_CURSOR;

// Value of the 4-character key on the first line after the "VALUES" line
// that begins with it (only that line is tried): 1 and *value, else 0 with
// *value unchanged (also for a null object or block, and for a value that
// is no finite number, which counts as missing).
int Qimport_Get_Value(const Qimport_Object *object, const char *key, double *value);

// Finds the first line that begins with keyword; with count not null scans
// an integer right behind the keyword into it (unchanged when none
// follows). Sets the cursor to the next line (null when there is none) and
// returns 1; 0 when there is no such line, or for a null object or block.
int Qimport_Find_Block(const Qimport_Object *object, const char *keyword, int32_t *count);

// The cursor's line, and the cursor moved past its line feed (null at the
// end of the text); null when the cursor is null or at the end.
const char *Qimport_Next_Line();

// Lines from the cursor to the end of the text (a last line without a line
// feed counts; an empty rest counts none). Counts read from a block are
// checked against it before anything is allocated for them.
int32_t Qimport_Lines_Left();
