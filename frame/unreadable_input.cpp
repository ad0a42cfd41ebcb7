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
std::string COPY_NAME; // file part of the copy made or last tried

// The input's suffix with its last character made '~', and for k > 1 the
// number k behind it; false for an empty suffix or one too long.
bool Copy_Suffix(char *suffix, size_t size, int k)
{
    const size_t n = std::strlen(INPUT_FILE_NAME);
    if (n == 0)
        return false;
    int written = k > 1 ? std::snprintf(suffix, size, "%.*s~%d", static_cast<int>(n - 1), INPUT_FILE_NAME, k)
                        : std::snprintf(suffix, size, "%.*s~", static_cast<int>(n - 1), INPUT_FILE_NAME);
    return written > 0 && static_cast<size_t>(written) < size;
}

// The whole input file as it is on disk: 0 read, else the errno value.
int Read_Input(std::string *bytes)
{
    errno = 0;
    FILE *file = Open_Position_File(INPUT_FILE_NAME, "rb");
    if (!file)
        return errno ? errno : EIO;
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        bytes->append(block, n);
    const int error = std::ferror(file) ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    return error;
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
    errno = 0;
    FILE *file = File_Replace_Begin(path, &temp);
    if (!file)
        return errno ? errno : EIO;
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = ok ? 0 : errno;
    if (File_Replace_Close(file) != 0) {
        error = ok ? errno : error;
        ok = false;
    }
    if (ok)
        error = Rename_Onto_Free_Name(temp, path);
    if (!ok || error != 0) {
        unlink(temp.c_str());
        return error ? error : EIO;
    }
    const std::string folder(path, static_cast<size_t>(Path_File_Part(path) - path));
    errno = 0;
    if (File_Replace_Sync_Folder(folder.c_str()) != 0)
        return errno ? errno : EIO; // the copy stands, but not surely on the disk
    return 0;
}

// Makes the copy under the first free name. 1 kept; 0 not (COPY_ERROR set).
int Copy_Now()
{
    KEPT = 0;
    std::string bytes;
    if ((COPY_ERROR = Read_Input(&bytes)) != 0)
        return 0;
    COPY_ERROR = EEXIST; // every name taken
    for (int k = 1; k <= MAX_COPIES; ++k) {
        char suffix[sizeof INPUT_FILE_NAME + 8];
        char name[POSITION_NAME_MAX + 1];
        if (!Copy_Suffix(suffix, sizeof suffix, k) || !Build_Position_File_Name(name, suffix, sizeof name)) {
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
    if (!COPY_NAME.empty()) {
        std::snprintf(buffer, size, "%s", COPY_NAME.c_str());
        return;
    }
    char suffix[sizeof INPUT_FILE_NAME + 8];
    char name[POSITION_NAME_MAX + 1];
    if (Copy_Suffix(suffix, sizeof suffix, 1) && Build_Position_File_Name(name, suffix, sizeof name))
        std::snprintf(buffer, size, "%s", Path_File_Part(name));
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
    COPY_NAME.clear();
}
