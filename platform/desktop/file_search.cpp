// file_search.cpp - folder search with '*' and '?' over readdir.
#include "platform/desktop/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>

bool Wildcard_Match(const char *pattern, const char *text, bool fold_case)
{
    if (!pattern || !text)
        return false;
    // Greedy matcher with one back-track point for the last '*'.
    const char *star = nullptr;
    const char *resume = nullptr;
    while (*text) {
        unsigned char p = static_cast<unsigned char>(*pattern);
        unsigned char t = static_cast<unsigned char>(*text);
        bool same = fold_case ? std::tolower(p) == std::tolower(t) : p == t;
        if (p == '*') {
            star = pattern++;
            resume = text;
        } else if (p && (p == '?' || same)) {
            ++pattern;
            ++text;
        } else if (star) {
            pattern = star + 1;
            text = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

static int Find_First(const char *pattern, DOS_Find_Record *record, int folders)
{
    if (!record)
        return 0;
    record->dir = nullptr;
    record->folders = folders;
    record->name[0] = '\0';
    if (!pattern || std::strlen(pattern) > PATH_NAME_MAX)
        return 0;
    const char *name = Path_File_Part(pattern);
    size_t folder_len = static_cast<size_t>(name - pattern);
    if (folder_len == 0) {
        std::strcpy(record->folder, ".");
    } else {
        // Keep a lone leading separator ("/x" searches "/"), drop the others.
        size_t keep = folder_len == 1 ? 1 : folder_len - 1;
        std::memcpy(record->folder, pattern, keep);
        record->folder[keep] = '\0';
        for (char *c = record->folder; *c; ++c)
            if (*c == '\\')
                *c = '/';
    }
    std::strcpy(record->pattern, name);
    record->dir = ::opendir(record->folder);
    if (!record->dir)
        return 0;
    if (DOSFindNext(record))
        return 1;
    DOSFindClose(record);
    return 0;
}

int DOSFindFirstFile(const char *pattern, DOS_Find_Record *record)
{
    return Find_First(pattern, record, 0);
}

int DOSFindFirstDirectory(const char *pattern, DOS_Find_Record *record)
{
    return Find_First(pattern, record, 1);
}

int DOSFindFirst(const char *pattern, int attribute, DOS_Find_Record *record)
{
    return Find_First(pattern, record, (attribute & DOS_ATTRIBUTE_FOLDER) ? 1 : 0);
}

int DOSFindNext(DOS_Find_Record *record)
{
    if (!record || !record->dir)
        return 0;
    DIR *dir = static_cast<DIR *>(record->dir);
    while (struct dirent *entry = ::readdir(dir)) {
        size_t len = std::strlen(entry->d_name);
        if (len > PATH_NAME_MAX || !Wildcard_Match(record->pattern, entry->d_name, true))
            continue;
        if (record->folders && (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, 0) != 0 || (S_ISDIR(st.st_mode) != 0) != (record->folders != 0))
            continue;
        std::memcpy(record->name, entry->d_name, len + 1);
        return 1;
    }
    record->name[0] = '\0';
    return 0;
}

void DOSFindClose(DOS_Find_Record *record)
{
    if (!record || !record->dir)
        return;
    ::closedir(static_cast<DIR *>(record->dir));
    record->dir = nullptr;
}
