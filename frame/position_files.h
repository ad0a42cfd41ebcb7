// position_files.h - file operations on stem + suffix.
//
// A null suffix stands for an empty one. A name of 261 characters or more is
// never opened, tested, removed, copied or renamed. None of these operations
// shows a message; they report by their result only.
#pragma once

#include <cstdio>
#include <string>

// fopen(stem + suffix, mode); null when the name is too long (errno
// ENAMETOOLONG) or the file cannot be opened (errno of the open; ENOENT
// only when there is no such file). Reading modes fall back to a
// case-insensitive match of the file name in its folder.
FILE *Open_Position_File(const char *suffix, const char *mode);

// stem + suffix opened for reading when it is a regular file, as
// File_Open_Regular_Through_Links opens it (a link is followed; a pipe or a
// device at the name is not waited on), found in another letter case as
// Open_Position_File finds it. Null with errno: ENAMETOOLONG, ENOENT (no
// such file), EISDIR (a folder), EEXIST (no regular file), or the open's.
FILE *Open_Position_File_Regular(const char *suffix);

// The file of a full name opened as Open_Position_File_Regular opens
// stem + suffix: a regular file only (a link followed, a pipe or a device
// not waited on), found in another letter case when the exact name is
// missing. Null with errno as there (ENOENT also for a null name).
FILE *Open_Regular_File_Existing(const char *name);

// The whole file stem + suffix (opened by Open_Position_File_Regular)
// appended to *bytes: 0 read; otherwise the errno value (ENOENT only when
// there is no such file; a folder in its place gives EISDIR, a pipe or a
// device EEXIST).
int Read_Position_File(const char *suffix, std::string *bytes);

// 1 when stem + suffix exists (letter case ignored as for reading), else 0
// (also for a name that is too long).
int Test_Position_File(const char *suffix);

// 0 when stem + suffix was removed; 1 when the removal failed or the name
// is too long.
int Remove_Position_File(const char *suffix);

// Copies stem + suffix_from to stem + suffix_to with the desktop's file copy
// (mode passed through: 0 replaces the target). 1 after a complete copy,
// 0 on failure or when a name is too long.
int Copy_Position_File(const char *suffix_from, const char *suffix_to, int mode);

// Renames stem + suffix_from to stem + suffix_to: 1 on success, 0 on failure
// or when a name is too long.
int Rename_Position_File(const char *suffix_from, const char *suffix_to);

// Removes every file whose name is the stem's file-name part, compared byte
// for byte, followed by text that matches pattern ('*', '?', letter case
// ignored), in the stem's folder. The stem is never read as a pattern, and a
// pattern holding a folder separator removes nothing. Returns the number of
// files removed, -1 when stem + pattern is too long.
int Remove_Position_Files_Wild(const char *pattern);
