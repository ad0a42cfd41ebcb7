// file_open_regular.h - a regular file opened for reading (or writing) as
// the file it is: the file opened is the file judged, and nothing at the
// name (a pipe, a device) can make the open wait.
#pragma once

#include <cstdio>

// Opens name for reading when it is a regular file. The file is judged as
// it was opened (not by a look at the name before): a symbolic link at the
// name is not followed, and a pipe at the name is not waited on. Null with
// errno when it is none: ELOOP a link, EISDIR a folder, EEXIST anything
// else; otherwise the open's own errno (ENOENT: no such file).
FILE *File_Open_Regular(const char *name);

// The same for a name the user may have made a symbolic link to a file
// elsewhere (an output list kept on another drive): a link is followed, and
// what it leads to must be a regular file. A pipe or a device at the name
// or behind a link is not waited on (EEXIST); a folder gives EISDIR; a link
// that leads nowhere gives ENOENT.
FILE *File_Open_Regular_Through_Links(const char *name);

// Opens name for writing as fopen(name, "w") does (made when missing,
// emptied when there, a link followed), but only a regular file: a pipe or a
// device at the name or behind a link is neither waited on nor written
// (EEXIST), a folder gives EISDIR. What stands there is judged before it is
// emptied. Null with errno otherwise (the open's own errno).
FILE *File_Open_Regular_For_Writing(const char *name);

// How the file open at fd stands: 0 a regular file, EISDIR a folder, EEXIST
// anything else, or the errno value of the status query.
int File_Descriptor_Regular(int fd);

// The system's open(name, flags) that the two reading opens call; tests put a function
// in its place to make an open fail as it fails without the right to read
// (the tests run with every right). Result and errno as open's.
extern int (*FILE_OPEN_REGULAR_OPEN)(const char *name, int flags);
