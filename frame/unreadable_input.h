// unreadable_input.h - an input file that the window cannot read or open is
// never overwritten without a copy.
//
// When the input file does not read, the window starts from the default
// position (from the empty one when the file cannot even be opened), and
// the next save would write that over the user's whole position. The file
// is therefore copied as it is beside the input, under the input's name with
// its last character made '~' (stem + "_03.IN~" for "_03.INP"). An earlier
// copy is never replaced: the new copy takes the next free name ("_03.IN~2",
// "_03.IN~3", ... up to "_03.IN~99"); a name that holds anything (an earlier
// copy, a link, a folder) is passed over, except an earlier copy with the
// same bytes, which is the copy already. The copy is written as the input
// file is: into a fresh file beside it, brought to the disk, then given its
// name without replacing anything, and the folder brought to the disk, so
// that it stands before a save can rename over the input. It is made when
// the file fails to read or to open; when it could not be made, the first
// save tries again and is refused while there is no copy (unless the file
// is gone by then: nothing is left to keep).
#pragma once

#include <cstddef>

// Copies the input file (just found unreadable, or not to be opened) to its
// keeping name and remembers that the file on disk is not the program's.
// Result: 1 kept, 0 not (Unreadable_Input_Copy_Error says why).
int Keep_Unreadable_Input();

// The file part of the copy's name ("POS_03.IN~", or the name the last copy
// was made or tried under) into buffer; "" when the name cannot be built.
void Unreadable_Input_Copy_Name(char *buffer, size_t size);

// Why the last copy failed, to follow "Die Datei konnte nicht ": "als
// POS_03.IN~ kopiert werden: <German reason>", or, when every name from
// "POS_03.IN~" to "POS_03.IN~99" holds something else, "kopiert werden: die
// Namen POS_03.IN~ bis POS_03.IN~99 sind alle vergeben". With german 0 the
// same for the log, whole: "could not be copied to POS_03.IN~ (<reason>)",
// the reason in the boxes' words, or "could not be copied: the names ... to
// ... are all taken".
void Unreadable_Input_Copy_Failure(char *buffer, size_t size, int german);

// The errno value of the last copy that failed (0 after a copy was made;
// EEXIST when every name was taken).
int Unreadable_Input_Copy_Error();

// Before a save over the input file: 1 when the save may go on (the file was
// read, its copy is kept, made now when it was not made at the start, or the
// file is gone), 0 when the unreadable file has no copy.
int Unreadable_Input_May_Be_Replaced();

// After the input file was saved: the file on disk is the program's own.
void Forget_Unreadable_Input();
