// input_record.h - the input file as this window read it or last wrote it.
//
// Two windows may edit one position where its lock cannot be had (a folder
// at its name, a file system without locks; position_lock.h): the other
// window may save the input file while this one edits. So the window keeps
// what the input file was when it read it at its start, and again after
// each of its own saves: the file's mark (device, inode, size, times of the
// contents and the status: file_mark.h) and its bytes. A save first asks
// whether another window saved the position meanwhile (main_loop.cpp), and
// leaving without saving puts the files of the start back only beside the
// input file of the start (list_backup.h).
//
// The record holds for the input file's full name when it was taken; for
// another name (another position) nothing is recorded.
#pragma once

#include <cstdio>

// Takes the input file as just read from file (its status, and its bytes
// read anew from the start of the same open file, whose place in the
// stream is left as it is); with a null file, the open's error: ENOENT no
// input file, any other a file that is there but could not be opened (its
// status at the name is kept, a link followed).
void Input_Record_Read(FILE *file, int open_error);

// Takes the input file as this run has just written it (read at its name).
void Input_Record_Written();

// Nothing recorded: Input_On_Disk answers INPUT_AS_RECORDED.
void Input_Record_Forget();

enum Input_On_Disk_State {
    INPUT_AS_RECORDED = 0, // the same file (mark), or one with the same bytes,
                           // or still none; also when nothing was recorded
                           // for this name
    INPUT_REPLACED = 1,    // a file that reads with other bytes, or a file
                           // where there was none: saved by another window
    INPUT_GONE = 2,        // the file recorded is gone, and none stands there
    INPUT_UNKNOWN = 3      // what stands there now cannot be read (a folder,
                           // no right to read): no save of a window, and
                           // nothing to compare
};

// How the input file on disk stands against the record.
int Input_On_Disk();

// The same for a save: once the user chose to write over what another
// window saved (Input_Record_Overwrite_Chosen), against what stood there
// then, so that a save is asked about again only when the file changed
// again (another save while the list of this one was computed).
int Input_On_Disk_For_Save();

// The user chose to write over the input file as it stands now. The
// record itself stays: the files of the start still belong to the input
// file this window read, and leaving without saving judges by it.
void Input_Record_Overwrite_Chosen();
