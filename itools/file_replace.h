// file_replace.h - writing a file anew without ever writing through its
// name: the new contents go into a fresh file beside it, which replaces the
// old one by a rename only when everything was written.
//
// Use: File_Replace_Begin gives a stream on the fresh file; the caller
// writes, closes the stream itself (File_Replace_Close, or fclose, once) and
// then calls File_Replace_Finish, which renames the fresh file onto the name
// or, after a failure, removes it. Until then the old file, if any, is
// untouched.
//
// The fresh file is named name + ".k7velta-" + the writing process's id +
// "-" + six letters or digits (mkstemp's): a name no user gives a copy of
// the file, so that "R001_01.INP.backup" or "R001_01.INP.kopie1" is never
// taken for one. A write killed before its rename leaves its fresh file
// behind: every new write of a name first removes such leftovers of that
// name whose process has ended (regular files only); a fresh file of a
// writer that still runs (another window on the same folder) stays.
#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

// Refuses a name that is a symbolic link (it is never followed), that
// exists as anything but a regular file, or that cannot be examined; makes
// a fresh file (File_Replace_Fresh_Pattern: unique, created exclusively) in the same
// folder, with the permissions of the file it will replace or, for a new
// file, those of a newly made file. Returns the stream on it and writes its
// name into *temp; null (and *temp empty) when the name is refused (errno
// EISDIR for a folder, ELOOP for a link, EEXIST for anything else), empty,
// or the folder cannot take the new file (errno of the failed call).
FILE *File_Replace_Begin(const char *name, std::string *temp);

// Writes bytes whole into a fresh file beside name (File_Replace_Begin:
// never through a link or over anything but a regular file), brings it to
// the disk and closes it. 0 with the fresh file's name in *temp, for the
// caller to rename or stage; otherwise the errno value of the first thing
// that failed (EIO when none is known), the fresh file removed and *temp
// empty.
int File_Replace_Write_Whole(const char *name, const std::string &bytes, std::string *temp);

// After the caller closed the stream: with ok not 0 renames temp onto name
// and returns 0; otherwise, or when the rename fails, removes temp and
// returns 1. An empty temp does nothing and returns 1.
int File_Replace_Finish(const char *name, const std::string &temp, int ok);

// The stream's buffered data written out: 0 when everything so far went out
// without an error, 1 otherwise (also for null), errno then holding the
// reason of the first failed write when it is known. The stream stays open.
int File_Replace_Check(FILE *stream);

// Flushes the stream, brings the file to the disk (FILE_REPLACE_SYNC) and
// closes it (also when
// something failed). 0 when everything was written; 1 otherwise (also for
// null), errno then holding the reason (EIO when an earlier write failed and
// no buffered data are left to show why).
int File_Replace_Close(FILE *stream);

// The call that brings a file to the disk before it replaces the old one:
// fsync, or in a test one that fails as a disk whose write-back fails does.
// 0 done; -1 otherwise, errno holding the reason.
extern int (*FILE_REPLACE_SYNC)(int fd);

// Brings a folder's entries (the renames just made in it) to the disk
// (FILE_REPLACE_SYNC); "" or null is the working folder. A folder that
// cannot be opened for reading is left as it is (0): its renames stand, and
// there is nothing better to do. -1 with errno when the sync failed.
int File_Replace_Sync_Folder(const char *folder);

// The call with which a fresh file's stream writes its buffer out: write,
// or in a test one that fails as a full disk does. Its errno of a failed
// write is the reason File_Replace_Close and File_Replace_Check give, also
// when later writes went out.
extern ssize_t (*FILE_REPLACE_WRITE)(int fd, const void *data, size_t size);

// For a stream that another routine ends and closes (the plot file, which
// Oliplot_Close_Plot_File closes): a second descriptor on its file, taken
// before that closing, so that File_Replace_Sync_Kept can bring the file to
// the disk afterwards. -1 when none could be had (errno).
int File_Replace_Keep(FILE *stream);

// Brings the file behind the kept descriptor to the disk (FILE_REPLACE_SYNC)
// and closes the descriptor. 0 done; 1 otherwise (also for -1), errno then
// holding the reason (EBADF for -1).
int File_Replace_Sync_Kept(int fd);

// 0 when the files a and b hold the same bytes; 1 when they differ, either
// cannot be read, or a name is null.
int File_Replace_Same_Contents(const char *a, const char *b);

// 0 when name is a regular file (a symbolic link is not followed) that holds
// exactly the size bytes at data; 1 when it differs, is missing, is anything
// else or cannot be read. A writer asks it before making a fresh file, so
// that contents already in place are not written again (nor reported as not
// written when the disk takes nothing more).
int File_Replace_Holds(const char *name, const void *data, size_t size);

// The name of a fresh file beside name, as mkstemp's template:
// name + ".k7velta-" + this process's id + "-XXXXXX".
std::string File_Replace_Fresh_Pattern(const char *name);

// 1 when entry (a file name without folder) is that of a fresh file made
// beside the file named base (File_Replace_Fresh_Pattern, its six X
// replaced by letters or digits); *writer (when given) then holds the id of
// the process that made it. 0 for every other name.
int File_Replace_Is_Fresh_Name(const char *base, const char *entry, pid_t *writer);

// 1 when entry (a file name without folder) has the exact shape of a fresh
// file: a name without the program's mark, the mark, the writer's id and
// six letters or digits (File_Replace_Is_Fresh_Name); *base (when given)
// then holds the name it was made beside and *writer (when given) the
// writer's id. 0 for every other name.
int File_Replace_Fresh_Base(const char *entry, std::string *base, pid_t *writer);

// Removes the regular files beside name that are fresh files of its writes
// (File_Replace_Is_Fresh_Name) whose writer has ended: left by a write that
// was killed before its rename. A writer has ended when no process has its
// id, or when the process that has it started (Linux: /proc) more than 2 s
// after the fresh file was last written, so that the id was given anew. A
// fresh file of a process that runs (this one included), of another user's
// process that may be the writer, or of a writer whose start cannot be told
// stays, and so do links, folders and every other name. Returns how many
// went.
int File_Replace_Remove_Leftovers(const char *name);

// The same for every name of the folder of stem that begins with stem's
// file part followed by '.' or '_' (the files of one position, stem
// "pos/R001_01": "R001_01.INP", "R001_01_TMP.EXP", never "R001_010.INP" or
// "R001_02.INP"). The full names of the files removed are appended to
// removed (may be null). Returns how many went.
int File_Replace_Remove_Stem_Leftovers(const char *stem, std::vector<std::string> *removed);

// The permissions of a newly made file (0666 less the process's umask).
mode_t File_Replace_New_File_Mode();

// Removes the leftovers of earlier writes of name (File_Replace_Remove_
// Leftovers), then makes a fresh file (File_Replace_Fresh_Pattern: unique,
// created exclusively, in the same folder so that a rename stays within
// one file system) with the permissions mode, and opens it for writing. Returns the stream and writes
// the file's name into *temp; null (and *temp empty, nothing left behind)
// when the file cannot be made. Used by File_Replace_Begin and by the input
// file's own replacing write.
FILE *File_Replace_Open_Beside(const char *name, mode_t mode, std::string *temp);
