// file_replace_group.h - the files of one run put in place together.
//
// A run that writes several files (the output list, the plot file of its
// section drawing, the temperature store) writes each into its fresh file
// beside it (file_replace.h), brings it to the disk and closes it, and then,
// while a group is open, stages it here instead of renaming it at once. The
// end of the group renames the staged files one after the other, the files
// staged as last (the list) after all others, and brings each folder that
// changed to the disk once. So a run killed while it writes leaves every
// earlier file as it was; only a kill between two renames of the end, a
// window of a few system calls, can still leave a new file beside an old one.
//
// Use: File_Group_Begin; each writer stages its file (File_Group_Stage, and
// File_Group_Drop when it writes the same name anew); File_Group_End with
// ok = 1 puts everything in place, with ok = 0 (the run's main file failed)
// removes every staged file. Without an open group File_Group_Stage refuses
// and the writers rename their files themselves.
#pragma once

#include <string>

// Opens a group; a group still open is ended first without putting
// anything in place (its fresh files are removed, nothing is reported).
void File_Group_Begin();

// 1 while a group is open, else 0.
int File_Group_Active();

// While a group is open: temp, a fresh file written whole, on the disk and
// closed, is to replace name at the end; an empty temp means that name is
// to be removed. A file staged earlier for the same name is dropped first
// (File_Group_Drop): the run's last write of a name counts. subject names
// the file in a report (e.g. "Die Plotdatei"); last not 0 puts the file
// after every file staged without it. Result 1 staged; 0 when no group is
// open (nothing is kept: the caller finishes its file itself).
int File_Group_Stage(const char *name, const std::string &temp, const char *subject, int last);

// A new write of name begins: a file staged for it earlier is dropped and
// its fresh file removed. Nothing happens without an open group.
void File_Group_Drop(const char *name);

// How the end of a group reports a file it did not put in place: subject as
// staged, error the errno value (ECANCELED for a file removed because the
// run's main file failed).
typedef void (*File_Group_Report)(const char *subject, int error);

// Ends the open group. With ok not 0: the staged files are renamed onto
// their names (or their names removed) in the order they were staged, the
// last ones after the others; a file that cannot be renamed is removed and
// reported with its error; then each folder in which a name changed is
// brought to the disk once (FILE_REPLACE_SYNC), and a sync that fails
// reports each file renamed into that folder. With ok 0 every fresh file is
// removed and each is reported with ECANCELED. report may be null.
// Result with ok not 0: 0 every staged file is in place (or nothing was
// staged, or no group was open); 2 the last-staged files are in place but
// another one is not; 1 a last-staged file is not in place. With ok 0: 1.
int File_Group_End(int ok, File_Group_Report report);

// The call with which the end of a group puts a staged file onto its name:
// rename, or in a test one that records the order of the renames or fails
// as a drive does. 0 done; -1 otherwise, errno holding the reason.
extern int (*FILE_GROUP_RENAME)(const char *from, const char *to);
