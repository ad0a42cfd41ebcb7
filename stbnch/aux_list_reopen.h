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
// and opened anew with "w" as a regular file only (File_Open_Regular_For_
// Writing): a pipe or a device at the name is not waited on, and the list
// stays unmade (a null stream). (A file put in its place under the same
// name by another program is not looked for: the check would cost a path
// lookup per list and run.)
//
// Whether the file is still linked and empty costs a system call per list
// and run, which in the combination loop of a calculation run is again more
// than a combination's design. Within an Aux_List_Hold (the loop over the
// combinations of one check type) the program's own writes are the only
// ones to the position's lists: no other program writes into the temporary
// lists of a position while it is being calculated, and every writer of
// ours writes through a stream opened here and closes it afterwards. A list
// found empty (or opened) once within the hold is therefore still empty at
// a later run of the same hold while its stream stands unwritten at
// position 0 and no other stream opened here is open under its name; the
// file is asked again only when one of these does not hold.
#pragma once

#include <cstdio>

#include "frame/position_path.h"

// What was opened for one list: the stream, its file name, where the
// stream is kept, and the hold in which the file was last known empty.
struct Aux_List_Opened {
    FILE *stream;
    char name[POSITION_NAME_MAX + 1];
    FILE **kept;                    // the caller's variable of the stream
    unsigned long long known_empty; // number of the hold, 0: not known
};

// Leaves *stream an empty list named name, open for writing at position 0
// with no error or end mark: kept when it is still fresh, else closed and
// opened anew (null when that fails). opened remembers what was opened.
// In refresh mode *stream is closed and left null: the run ends with the
// removal of its auxiliary lists and no one reads them, so none is written
// (their writers write only into an open list).
// Both *stream and opened are kept for the program's life (static): the
// reopening remembers them to know the other streams under a name.
void Aux_List_Reopen(FILE **stream, Aux_List_Opened *opened, const char *name);

// The combination loop of a calculation run, during which the program's own
// writes are the only ones to the auxiliary lists (see above). Holds may
// nest; the outermost begins and ends the trust.
class Aux_List_Hold {
public:
    Aux_List_Hold();
    ~Aux_List_Hold();
    Aux_List_Hold(const Aux_List_Hold &) = delete;
    Aux_List_Hold &operator=(const Aux_List_Hold &) = delete;
};
