// unreadable_input.cpp - the copy of an input file that did not read
// (unreadable_input.h).
#include "frame/unreadable_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/file_error_text.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"

namespace {
const int MAX_COPIES = 99; // "IN~" and "IN~2" to "IN~99"

// 1 while the input file on disk did not read; KEPT 1 once its copy is made.
int UNREADABLE = 0;
int KEPT = 0;
int COPY_ERROR = 0;    // errno of the last copy that failed
bool NAMES_TAKEN = false; // that copy found every name taken (COPY_ERROR EEXIST)
std::string COPY_NAME; // file part of the copy made or last tried

// The k-th copy's name into name: stem + the input's suffix with its last
// character made '~', and for k > 1 the number k behind it; false for an
// empty suffix or a name too long.
bool Copy_Path(char *name, size_t size, int k)
{
    const size_t n = std::strlen(INPUT_FILE_NAME);
    if (n == 0)
        return false;
    char suffix[sizeof INPUT_FILE_NAME + 8];
    int written = k > 1 ? std::snprintf(suffix, sizeof suffix, "%.*s~%d", static_cast<int>(n - 1), INPUT_FILE_NAME, k)
                        : std::snprintf(suffix, sizeof suffix, "%.*s~", static_cast<int>(n - 1), INPUT_FILE_NAME);
    return written > 0 && static_cast<size_t>(written) < sizeof suffix &&
           Build_Position_File_Name(name, suffix, size);
}

// The file part of the k-th copy's name into buffer; false when it cannot
// be built (buffer then "").
bool Copy_File_Part(char *buffer, size_t size, int k)
{
    char name[POSITION_NAME_MAX + 1];
    buffer[0] = '\0';
    if (!Copy_Path(name, sizeof name, k))
        return false;
    std::snprintf(buffer, size, "%s", Path_File_Part(name));
    return true;
}

// Gives the fresh file temp the name path unless path holds anything by
// now: 0 done, else the errno value (EEXIST: the name was taken meanwhile).
int Rename_Onto_Free_Name(const std::string &temp, const char *path)
{
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a second link never replaces
    // either; without links, the plain rename onto the name found free.
    if (link(temp.c_str(), path) == 0) {
        unlink(temp.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    return std::rename(temp.c_str(), path) == 0 ? 0 : errno;
}

// Writes bytes as a new file at path, a name found free: into a fresh file
// beside it, brought to the disk, then onto the name, and the folder brought
// to the disk. 0 done, else the errno value (nothing left behind).
int Write_New_File(const char *path, const std::string &bytes)
{
    std::string temp;
    if (int error = File_Replace_Write_Whole(path, bytes, &temp))
        return error;
    if (int error = Rename_Onto_Free_Name(temp, path)) {
        unlink(temp.c_str());
        return error;
    }
    errno = 0;
    if (File_Replace_Sync_Folder(Path_Folder_Part(path).c_str()) != 0)
        return errno ? errno : EIO; // the copy stands, but not surely on the disk
    return 0;
}

// Makes the copy under the first free name. 1 kept; 0 not (COPY_ERROR set).
int Copy_Now()
{
    KEPT = 0;
    NAMES_TAKEN = false;
    std::string bytes;
    // A pipe or a device at the input's name is not read (EEXIST): nothing
    // waits for its writer, and there is no file to keep.
    if ((COPY_ERROR = Read_Position_File(INPUT_FILE_NAME, &bytes)) != 0)
        return 0;
    COPY_ERROR = EEXIST; // every name taken (Unreadable_Input_Copy_Failure)
    for (int k = 1; k <= MAX_COPIES; ++k) {
        char name[POSITION_NAME_MAX + 1];
        if (!Copy_Path(name, sizeof name, k)) {
            COPY_ERROR = ENAMETOOLONG;
            return 0;
        }
        COPY_NAME = Path_File_Part(name);
        struct stat st;
        if (lstat(name, &st) == 0) {
            // An earlier copy of the same file is this copy; any other
            // earlier copy, and whatever else holds the name, stays.
            if (S_ISREG(st.st_mode) && File_Replace_Holds(name, bytes.data(), bytes.size()) == 0)
                return KEPT = 1;
            continue;
        }
        if (errno != ENOENT) {
            COPY_ERROR = errno;
            return 0;
        }
        const int error = Write_New_File(name, bytes);
        if (error == EEXIST)
            continue;
        COPY_ERROR = error;
        KEPT = error == 0;
        return KEPT;
    }
    NAMES_TAKEN = true;
    return 0;
}
} // namespace

int Keep_Unreadable_Input()
{
    UNREADABLE = 1;
    COPY_NAME.clear();
    return Copy_Now();
}

void Unreadable_Input_Copy_Name(char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    if (!COPY_NAME.empty())
        std::snprintf(buffer, size, "%s", COPY_NAME.c_str());
    else
        Copy_File_Part(buffer, size, 1);
}

void Unreadable_Input_Copy_Failure(char *buffer, size_t size, int german)
{
    if (!buffer || size == 0)
        return;
    const int error = Unreadable_Input_Copy_Error();
    char first[POSITION_NAME_MAX + 1], last[POSITION_NAME_MAX + 1];
    // Every name, the first to the last, holds something else.
    if (error == EEXIST && NAMES_TAKEN && Copy_File_Part(first, sizeof first, 1) && Copy_File_Part(last, sizeof last, MAX_COPIES)) {
        std::snprintf(buffer, size,
                      german ? "kopiert werden: die Namen %s bis %s sind alle vergeben"
                             : "could not be copied: the names %s to %s are all taken",
                      first, last);
        return;
    }
    char copy[POSITION_NAME_MAX + 1];
    Unreadable_Input_Copy_Name(copy, sizeof copy);
    if (german)
        std::snprintf(buffer, size, "als %s kopiert werden: %s", copy, File_Error_Text(error));
    else
        std::snprintf(buffer, size, "could not be copied to %s (%s)", copy, File_Error_Text(error));
}

int Unreadable_Input_Copy_Error()
{
    return KEPT ? 0 : COPY_ERROR;
}

int Unreadable_Input_May_Be_Replaced()
{
    if (!UNREADABLE || KEPT || Copy_Now())
        return 1;
    // A file that is gone has nothing left to lose.
    return COPY_ERROR == ENOENT;
}

void Forget_Unreadable_Input()
{
    UNREADABLE = 0;
    KEPT = 0;
    COPY_ERROR = 0;
    NAMES_TAKEN = false;
    COPY_NAME.clear();
}
