// path.h - file names of the desktop on a POSIX system.
//
// Names stored by the Windows desktop may use '\' where we use '/': every
// helper here takes both as folder separators. Names are joined with '/'.
// Files written on Windows may differ in letter case from the names the
// program asks for; Path_Find_Existing and Path_Open_Existing fall back to a
// case-insensitive match of the file-name part in the same folder.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#define PATH_NAME_MAX 260 // characters of a full file name (Windows MAX_PATH - 1)

// True for '/' and '\'.
inline bool Path_Is_Separator(char c)
{
    return c == '/' || c == '\\';
}

// The file-name part of path: the text behind its last separator (the whole
// path when it has none). Null for null.
const char *Path_File_Part(const char *path);

// The folder of path as open() takes it: the text before its last '/'
// ("/" for a name in the root folder), "." for a name without a '/'. Only
// '/' parts here: the name is one this program joined (Path_Join) or found.
std::string Path_Folder_Part(const std::string &path);

// Writes folder + '/' + name into buffer (size bytes). An empty or null folder
// gives the name alone; a folder ending in a separator gets no second one.
// Returns buffer, or null when buffer is null, size is 0 or the name did not
// fit (the buffer then holds the cut, terminated text).
char *Path_Join(char *buffer, size_t size, const char *folder, const char *name);

// Looks for an existing file of the given name: first exactly, then with '\'
// read as '/', then by a case-insensitive comparison of the file-name part
// with the entries of its folder (the first match in byte order wins).
// Returns 1 and writes the name found into found (size bytes), or 0 when no
// file matches or the name found does not fit.
int Path_Find_Existing(const char *path, char *found, size_t size);

// fopen for reading that misses the exact name: tries Path_Find_Existing.
// Modes that write or append open the exact name only. Opens through
// PATH_OPEN; null with errno of the failed open (ENOENT: no such file).
FILE *Path_Open_Existing(const char *path, const char *mode);

// The call with which Path_Open_Existing opens a file: std::fopen, or in a
// test one that fails as a file does that the user may not read.
extern FILE *(*PATH_OPEN)(const char *path, const char *mode);
