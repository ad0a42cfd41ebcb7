// file_read_whole.h - a whole file read into memory, and a regular file
// opened for reading as the file it is, never through a link at its name.
#pragma once

#include <cstdio>
#include <string>

// Opens name for reading when it is a regular file. The file is judged as
// it was opened (not by a look at the name before): a symbolic link at the
// name is not followed, and a pipe at the name is not waited on. Null with
// errno when it is none: ELOOP a link, EISDIR a folder, EEXIST anything
// else; otherwise the open's own errno (ENOENT: no such file).
FILE *File_Open_Regular(const char *name);

// How the file open at fd stands: 0 a regular file, EISDIR a folder, EEXIST
// anything else, or the errno value of the status query.
int File_Descriptor_Regular(int fd);

// Reads the stream to its end, appends its bytes to *bytes and closes it.
// 0 read whole; otherwise the errno value of the read that failed (EIO when
// it left none). A null stream (a failed open) gives the errno the open
// left (EIO when 0), so that File_Read_Whole(std::fopen(...), ...) reports
// the open's reason.
int File_Read_Whole(FILE *stream, std::string *bytes);
