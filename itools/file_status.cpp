// file_status.cpp - file status queries (file_status.h).
#include "itools/file_status.h"

#include <string>
#include <sys/stat.h>

#include "platform/desktop/environment.h"

namespace {
int CROSS_SECTION_PROGRAM = -1; // -1 until the first look
} // namespace

// Gives whole seconds since the epoch, so two changes within one second look the same; -1 stands
// for a null path or a failed stat.
long long File_Modification_Time(const char *path)
{
    struct stat st;
    if (!path || stat(path, &st) != 0)
        return -1;
    return static_cast<long long>(st.st_mtime);
}

int File_Status_Ok(const char *path)
{
    struct stat st;
    if (path)
        stat(path, &st);
    return 1;
}

// The first call's answer is kept until the process ends; a later install or change of ZIRU goes
// unnoticed.
int Is_Cross_Section_Program_Installed()
{
    if (CROSS_SECTION_PROGRAM < 0) {
        // Set before the lookup so that an unset ZIRU is remembered as 0 too.
        CROSS_SECTION_PROGRAM = 0;
        if (const char *ziru = ORVGetEnv("ZIRU")) {
            const std::string path = std::string(ziru) + "/K7-VANT/" + CROSS_SECTION_PROGRAM_FILE;
            struct stat st;
            // stat follows links: a link to a regular file gives 1, a folder 0.
            CROSS_SECTION_PROGRAM = stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
        }
    }
    return CROSS_SECTION_PROGRAM;
}
