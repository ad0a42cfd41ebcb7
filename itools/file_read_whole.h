// file_read_whole.h - a whole file read into memory (a regular file opened
// as the file it is: itools/file_open_regular.h).
#pragma once

#include <cstdio>
#include <string>

// Reads the stream to its end and closes it. Its bytes are appended to
// *bytes: what the string held before stays in front of them (clear it
// first for the file alone). 0 read whole; otherwise the errno value of the read that failed (EIO when
// it left none). A null stream (a failed open) gives the errno the open
// left (EIO when 0), so that File_Read_Whole(std::fopen(...), ...) reports
// the open's reason.
int File_Read_Whole(FILE *stream, std::string *bytes);
