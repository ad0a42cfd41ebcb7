// archive_extract.cpp - one member out of a 7-Zip archive.
#include "frame/archive_extract.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/desktop/path.h"
#include "platform/desktop/process.h"
#include "platform/gui/mouse_extra.h"

int Extract_From_Archive(const char *archive, const char *member, const char *folder)
{
    char found[PATH_NAME_MAX + 1];
    if (!archive || !member || !Path_Find_Existing(archive, found, sizeof found) ||
        access(found, R_OK) != 0)
        return 1;
    struct stat info;
    if (!folder || stat(folder, &info) != 0 || !S_ISDIR(info.st_mode) || access(folder, W_OK) != 0)
        return 2;
    const char *ziru = std::getenv("ZIRU");
    if (!ziru || !*ziru)
        return 3;
    const char *temp = std::getenv("TEMP");
    if (!temp || !*temp)
        return 4;
    char program[PATH_NAME_MAX + 1], wanted[PATH_NAME_MAX + 1], log[PATH_NAME_MAX + 1];
    if (!Path_Join(wanted, sizeof wanted, ziru, "7za") || !Path_Find_Existing(wanted, program, sizeof program))
        std::snprintf(program, sizeof program, "%s", "/usr/bin/7za");
    if (!Path_Join(log, sizeof log, temp, "7zprot.txt"))
        return 5;
    const std::string output = std::string("-o") + folder;
    const char *argv[] = {program, "e", output.c_str(), "-y", "--", found, member, nullptr};
    const int cursor = Platform_Mouse_Cursor();
    setMouseCursor(6);
    const int status = Platform_Run_Program(program, argv, log);
    setMouseCursor(cursor);
    if (status != 0)
        return 5;
    // 7za ends with 0 also when the archive holds no such member.
    char extracted[PATH_NAME_MAX + 1];
    if (!Path_Join(extracted, sizeof extracted, folder, Path_File_Part(member)) ||
        access(extracted, F_OK) != 0)
        return 5;
    return 0;
}
