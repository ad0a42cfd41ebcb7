// file_search.h - the desktop's wildcard file search.
//
// A search runs over one folder: the pattern is a folder part and a name
// pattern, cut at the last '/' or '\' (no folder part: the current folder).
// The name pattern knows '*' (any run of characters, also none) and '?'
// (one character); letter case is ignored, as on the Windows desktop. A file
// search finds only files, a folder search only folders (never "." and
// ".."); entries are reported in the order of the folder listing. The record
// holds the hit and the search state.
#pragma once

#include "platform/desktop/path.h"

struct DOS_Find_Record {
    char name[PATH_NAME_MAX + 1];    // file name of the hit, without folder
    char folder[PATH_NAME_MAX + 1];  // folder searched ('\' read as '/')
    char pattern[PATH_NAME_MAX + 1]; // name pattern
    void *dir;                       // open folder listing; null when closed
    int folders;                     // 1: the search finds folders, 0: files
};

// Starts a search; returns 1 with the first hit in record->name, 0 when no
// file matches, the pattern is null or too long, or the folder cannot be
// read (the record is then closed).
int DOSFindFirstFile(const char *pattern, DOS_Find_Record *record);

// As DOSFindFirstFile, for the folders whose names match the pattern.
int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *record);

// The desktop's form with a search attribute: DOS_ATTRIBUTE_FOLDER searches
// folders (as DOSFindFirstDirectory), any other attribute (0: normal files)
// files (as DOSFindFirstFile).
inline constexpr int DOS_ATTRIBUTE_FOLDER = 0x10;
int DOSFindFirst(const char *pattern, int attribute, DOS_Find_Record *record);

// Next hit of the search: 1 with record->name set, 0 when there is none.
int DOSFindNext(DOS_Find_Record *record);

// Ends the search; a closed record is allowed.
void DOSFindClose(DOS_Find_Record *record);

// True when text matches pattern ('*', '?'; other bytes compared exactly, or
// ignoring ASCII letter case when fold_case is set).
bool Wildcard_Match(const char *pattern, const char *text, bool fold_case);
