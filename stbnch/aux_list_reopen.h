// aux_list_reopen.h - an auxiliary output list of a check driver, made
// empty and open for writing at the start of every run without the file
// system's cost when nothing would change.
//
// The drivers run once per load combination, and most runs write none of
// their lists. Closing, truncating and reopening a file costs several system
// calls with an inode update each, more than the calculation of the
// combination itself. A list is therefore kept as it is when it already
// stands where a reopening would leave it: opened here under the same name,
// its file not removed since and empty (nothing written to it, by this
// stream or any other), the stream at position 0. Every other list is closed
// and opened anew with "w". (A file put in its place under the same name by
// another program is not looked for: the check would cost a path lookup per
// list and run.)
#pragma once

#include <cstdio>

#include "frame/position_path.h"

// What was opened for one list: the stream and its file name.
struct Aux_List_Opened {
    FILE *stream;
    char name[POSITION_NAME_MAX + 1];
};

// Leaves *stream an empty list named name, open for writing at position 0
// with no error or end mark: kept when it is still fresh, else closed and
// opened anew (null when that fails). opened remembers what was opened.
void Aux_List_Reopen(FILE **stream, Aux_List_Opened *opened, const char *name);
