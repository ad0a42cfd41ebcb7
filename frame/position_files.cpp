// position_files.cpp - open, test, remove, copy, rename and wildcard delete
// of the position's files.
#include "frame/position_files.h"

#include <cerrno>
#include <cstring>

#include "frame/position_path.h"
#include "itools/file_open_regular.h"
#include "itools/file_read_whole.h"
#include "platform/desktop/file_copy.h"
#include "platform/desktop/file_search.h"
#include "platform/desktop/path.h"

FILE *Open_Position_File(const char *suffix, const char *mode)
{
    char name[POSITION_NAME_MAX + 1];
    if (!mode)
        return nullptr;
    if (!Build_Position_File_Name(name, suffix, sizeof name)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return Path_Open_Existing(name, mode);
}

FILE *Open_Regular_File_Existing(const char *name)
{
    if (!name) {
        errno = ENOENT;
        return nullptr;
    }
    FILE *file = File_Open_Regular_Through_Links(name);
    if (file || errno != ENOENT)
        return file;
    // The name in another letter case, as the other reads find it.
    char found[PATH_NAME_MAX + 1];
    if (!Path_Find_Existing(name, found, sizeof found)) {
        errno = ENOENT;
        return nullptr;
    }
    return File_Open_Regular_Through_Links(found);
}

FILE *Open_Position_File_Regular(const char *suffix)
{
    char name[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(name, suffix, sizeof name)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return Open_Regular_File_Existing(name);
}

int Read_Position_File(const char *suffix, std::string *bytes)
{
    errno = 0;
    return File_Read_Whole(Open_Position_File_Regular(suffix), bytes);
}

int Test_Position_File(const char *suffix)
{
    char name[POSITION_NAME_MAX + 1];
    char found[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(name, suffix, sizeof name))
        return 0;
    return Path_Find_Existing(name, found, sizeof found);
}

int Remove_Position_File(const char *suffix)
{
    char name[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(name, suffix, sizeof name))
        return 1;
    return std::remove(name) == 0 ? 0 : 1;
}

int Copy_Position_File(const char *suffix_from, const char *suffix_to, int mode)
{
    char from[POSITION_NAME_MAX + 1];
    char found[POSITION_NAME_MAX + 1];
    char to[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(from, suffix_from, sizeof from) ||
        !Build_Position_File_Name(to, suffix_to, sizeof to))
        return 0;
    const char *source = Path_Find_Existing(from, found, sizeof found) ? found : from;
    return ORVCopyFile(source, to, mode) ? 1 : 0;
}

int Rename_Position_File(const char *suffix_from, const char *suffix_to)
{
    char from[POSITION_NAME_MAX + 1];
    char to[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(from, suffix_from, sizeof from) ||
        !Build_Position_File_Name(to, suffix_to, sizeof to))
        return 0;
    return std::rename(from, to) == 0 ? 1 : 0;
}

int Remove_Position_Files_Wild(const char *pattern)
{
    if (!pattern)
        pattern = "";
    char whole[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(whole, pattern, sizeof whole))
        return -1;
    for (const char *c = pattern; *c; ++c)
        if (Path_Is_Separator(*c))
            return 0;

    // Folder of the stem and the stem's own file-name part.
    const char *stem = Get_Position_Stem();
    const char *leaf = Path_File_Part(stem);
    size_t folder_len = static_cast<size_t>(leaf - stem);
    char search[POSITION_NAME_MAX + 3];
    if (folder_len == 0)
        std::snprintf(search, sizeof search, "*");
    else
        std::snprintf(search, sizeof search, "%.*s*", static_cast<int>(folder_len), stem);
    size_t leaf_len = std::strlen(leaf);

    int removed = 0;
    DOS_Find_Record record;
    for (int hit = DOSFindFirstFile(search, &record); hit; hit = DOSFindNext(&record)) {
        if (std::strncmp(record.name, leaf, leaf_len) != 0 ||
            !Wildcard_Match(pattern, record.name + leaf_len, true))
            continue;
        char path[POSITION_NAME_MAX + 2]; // at most 261 characters
        if (!Path_Join(path, sizeof path, std::strcmp(record.folder, ".") == 0 ? "" : record.folder,
                       record.name))
            continue;
        if (std::remove(path) == 0)
            ++removed;
    }
    DOSFindClose(&record);
    return removed;
}
