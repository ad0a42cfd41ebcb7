// unreadable_input.h - an input file that the window cannot read is never
// overwritten without a copy.
//
// When the input file does not read, the window starts from the default
// position, and the next save would write those defaults over the user's
// whole position. The file is therefore copied as it is beside the input,
// under the input's name with its last character made '~' (stem + "_03.IN~"
// for "_03.INP"): a name as long as the input's, so it fits wherever the
// input's fits, in the input's folder. The copy is made when the file fails
// to read; when that copy could not be made, the first save tries again and
// is refused while there is no copy. A later unreadable file replaces an
// earlier copy.
#pragma once

#include <cstddef>

// Copies the input file (just found unreadable) to its keeping name and
// remembers that the file on disk is not the program's. Result: 1 kept, 0
// not (a name too long, the copy failed).
int Keep_Unreadable_Input();

// The keeping name's file part ("POS_03.IN~") into buffer; "" when the
// name cannot be built.
void Unreadable_Input_Copy_Name(char *buffer, size_t size);

// Before a save over the input file: 1 when the save may go on (the file was
// read, or its copy is kept: made now when it was not made at the start), 0
// when the unreadable file has no copy.
int Unreadable_Input_May_Be_Replaced();

// After the input file was saved: the file on disk is the program's own.
void Forget_Unreadable_Input();
