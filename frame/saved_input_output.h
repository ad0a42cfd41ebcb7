// saved_input_output.h - the output list of the input file on disk, written
// by a window that leaves without saving after another window saved the
// position (list_backup.h, input_record.h).
//
// This window's preview list and plot file belong to its unsaved edit, and
// the files of its start to the input file it started with: neither
// belongs beside the input file the other window saved. Its own list and
// plot file are written from that file instead, as refresh mode writes
// them.
#pragma once

#include <cstddef>

// Reads the input file on disk into POSITION_MODEL as refresh mode reads it
// (its annex set chosen, the rules of an edit applied, a value the design
// cannot take refused) and writes its output list with the other files of
// the run: the plot file, and the temperature store with the profiles of
// that file's store and those the run computed. No box and no message of
// the calculation is shown (the caller tells the user), and the window's
// edit in the model is given up: called only as the window ends. 0 when the
// list was written whole; otherwise an errno value (EBADMSG: the file or
// its annex set cannot be read, where refresh mode would write no list
// either) and the reason in German in reason (size bytes).
int Write_Saved_Input_Output(char *reason, size_t size);
