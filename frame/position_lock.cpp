// position_lock.cpp - the lock of a position's files (position_lock.h).
#include "frame/position_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/file_error_text.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_open_regular.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/log.h"

void (*POSITION_LOCK_BEFORE_FLOCK)(const char *path) = nullptr;

namespace {
int LOCK_FD = -1;      // the locked file's descriptor, -1 while none is held
std::string LOCK_PATH; // its name
bool RELEASE_AT_EXIT = false;

// The lock file's full name; false when it is too long.
bool _Lock_Path(std::string *path)
{
    char suffix[48], name[POSITION_NAME_MAX + 1];
    std::snprintf(suffix, sizeof suffix, "%s.LCK", Get_File_Id_Suffix());
    if (!Build_Position_File_Name(name, suffix, sizeof name))
        return false;
    *path = name;
    return true;
}

// 1 when the name holds the very file open at fd.
bool _Names_File(const std::string &path, int fd)
{
    struct stat named, held;
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

// Opens (makes) the lock file, never through a link and never waiting on a
// pipe. A folder the user may not write in: the file another run made
// there is opened to be read, which a lock needs no more.
int _Open_Lock_File(const std::string &path)
{
    const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.c_str(), O_RDWR | flags, File_Replace_New_File_Mode());
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int error = errno;
        fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            errno = error; // none there to read: the folder's own refusal
    }
    return fd;
}
} // namespace

int Position_Lock_Take()
{
    std::string path;
    if (!_Lock_Path(&path))
        return ENAMETOOLONG;
    if (LOCK_FD >= 0) {
        if (path == LOCK_PATH)
            return 0;
        Position_Lock_Release();
    }
    // A run that lets go removes the file: one that opened it just before
    // holds a file no name leads to any more, and opens the name again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        errno = 0;
        const int fd = _Open_Lock_File(path);
        if (fd < 0)
            return errno ? errno : EIO;
        int error = File_Descriptor_Regular(fd);
        if (error == 0 && POSITION_LOCK_BEFORE_FLOCK)
            POSITION_LOCK_BEFORE_FLOCK(path.c_str());
        if (error == 0 && flock(fd, LOCK_EX | LOCK_NB) != 0)
            error = errno == EWOULDBLOCK ? POSITION_LOCK_BUSY : (errno ? errno : EIO);
        if (error == 0 && _Names_File(path, fd)) {
            LOCK_FD = fd;
            LOCK_PATH = path;
            if (!RELEASE_AT_EXIT)
                RELEASE_AT_EXIT = std::atexit(Position_Lock_Release) == 0;
            return 0;
        }
        close(fd);
        if (error != 0)
            return error;
    }
    return EAGAIN;
}

int Position_Lock_Held()
{
    std::string path;
    return LOCK_FD >= 0 && _Lock_Path(&path) && path == LOCK_PATH ? 1 : 0;
}

void Position_Lock_Release()
{
    if (LOCK_FD < 0)
        return;
    // Removed while still locked, so that no run can take the name's file
    // in between; a file that is no longer ours at the name stays.
    if (_Names_File(LOCK_PATH, LOCK_FD))
        unlink(LOCK_PATH.c_str());
    close(LOCK_FD);
    LOCK_FD = -1;
    LOCK_PATH.clear();
}

void Position_Lock_Name(char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    std::string path;
    buffer[0] = '\0';
    if (_Lock_Path(&path))
        std::snprintf(buffer, size, "%s", Path_File_Part(path.c_str()));
}

void Tell_Position_Lock_Missing(int error, const char *consequence)
{
    char name[POSITION_NAME_MAX + 1];
    Position_Lock_Name(name, sizeof name);
    const char *reason = File_Error_Text(error);
    Platform_Logf("start", "position %s: no lock %s (%s): %s", Get_Position_Stem(), name, reason, consequence);
    std::fprintf(stderr, "k7-velta: position %s: no lock %s (%s): %s\n", Get_Position_Stem(), name, reason,
                 consequence);
    std::fflush(stderr);
}

void Tell_Position_Open(const char *consequence)
{
    char name[POSITION_NAME_MAX + 1];
    Position_Lock_Name(name, sizeof name);
    Platform_Logf("start", "position %s is open in another run (its lock %s is held): %s", Get_Position_Stem(), name,
                  consequence);
    std::fprintf(stderr, "k7-velta: position %s is open in another run (its lock %s is held): %s\n",
                 Get_Position_Stem(), name, consequence);
    std::fflush(stderr);
    if (REFRESH_MODE)
        return;
    Init_Message();
    Set_Message_Title("Position bereits geöffnet");
    Fill_Message("Diese Position wird bereits bearbeitet: in einem anderen Fenster");
    Fill_Message("oder von einer Aktualisierung ihrer Druckliste.");
    Fill_Message("Sie wird hier nicht geöffnet; ihre Dateien bleiben unverändert.");
    Draw_Message();
}
