// position_lock.h - one run at a time on the files of a position.
//
// A window and a refresh run hold the lock of their position from their
// start to their end: an exclusive lock (flock) on the file stem + "_NN.LCK"
// beside the input file. The kernel lets go of it when the process ends in
// any way, a kill included, and no program started by the run inherits it.
// A run that finds the lock held by another says that the position is open
// and changes none of its files: the window ends before it reads the input
// file, refresh mode writes no list. Only the holder takes, writes or
// removes the store of the start's files (list_backup.h).
//
// The file is removed when the lock is let go (at the latest when the
// process exits); a killed run leaves it behind, empty and unlocked, and the
// next run takes it over.
#pragma once

#include <cstddef>

// Position_Lock_Take's answer when another run holds the lock.
const int POSITION_LOCK_BUSY = -1;

// Called by Position_Lock_Take between the open of the lock file and its
// flock, with the file's name: null in the program. A test sets one that
// does what another run may do in that moment (let go of the position and
// remove the file, then a third run making and locking a new one).
extern void (*POSITION_LOCK_BEFORE_FLOCK)(const char *path);

// Takes the lock of the position (stem and File-Id as set now), letting go
// of a lock of another position this process holds. 0 held (also when it
// was held already); POSITION_LOCK_BUSY another run holds it; otherwise the
// errno value why no lock can be had (a name too long, a link or a folder at
// the name, no right to make the file in the folder): the run then holds
// nothing.
int Position_Lock_Take();

// 1 while this process holds the lock of the position as set now, else 0.
int Position_Lock_Held();

// Lets go of the lock and removes its file (nothing when none is held).
void Position_Lock_Release();

// The file part of the lock file's name ("POS_03.LCK") into buffer; "" when
// the name cannot be built.
void Position_Lock_Name(char *buffer, size_t size);

// Says that the run goes on without the lock of its position, and why
// (error, Position_Lock_Take's errno value: a link, a folder or a pipe at
// the name, a disk too full to make the file), on standard error and in the
// log: "... no lock <name> (<reason>): <consequence>", the reason in the
// words of the boxes (frame/file_error_text.h).
void Tell_Position_Lock_Missing(int error, const char *consequence);

// Says that another run holds the position, on standard error and in the
// log: "... is open in another run ...: <consequence>"; outside refresh
// mode also in a box "Position bereits geöffnet".
void Tell_Position_Open(const char *consequence);
