// file_open_regular.cpp - regular files opened for reading or writing
// (file_open_regular.h).
#include "itools/file_open_regular.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
int System_Open(const char *name, int flags)
{
    return open(name, flags);
}

// The stream of fd, opened without blocking and judged (error: 0 when it
// holds a regular file), back to blocking transfers; on any failure fd is
// closed and null returned with errno set.
FILE *_Stream_Of(int fd, int error, const char *mode)
{
    const int status = error == 0 ? fcntl(fd, F_GETFL) : 0;
    if (error == 0 && (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0))
        error = errno ? errno : EIO;
    FILE *stream = error ? nullptr : fdopen(fd, mode);
    if (!stream) {
        if (!error)
            error = errno ? errno : EIO;
        close(fd);
        errno = error;
    }
    return stream;
}

// Opens name with the extra flags; the file opened must be a regular file.
FILE *_Open_Regular(const char *name, int flags)
{
    if (!name || !*name) {
        errno = ENOENT;
        return nullptr;
    }
    // O_NONBLOCK keeps a pipe from blocking the open until a writer comes.
    // Whatever was opened is then judged by its own status, so that nothing
    // can be swapped in between.
    const int fd = FILE_OPEN_REGULAR_OPEN(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0)
        return nullptr;
    return _Stream_Of(fd, File_Descriptor_Regular(fd), "rb");
}
} // namespace

int (*FILE_OPEN_REGULAR_OPEN)(const char *name, int flags) = System_Open;

int File_Descriptor_Regular(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0)
        return errno ? errno : EIO;
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    return 0;
}

FILE *File_Open_Regular(const char *name)
{
    return _Open_Regular(name, O_NOFOLLOW); // a link: ELOOP
}

FILE *File_Open_Regular_Through_Links(const char *name)
{
    return _Open_Regular(name, 0);
}

FILE *File_Open_Regular_For_Writing(const char *name)
{
    if (!name || !*name) {
        errno = ENOENT;
        return nullptr;
    }
    // O_NONBLOCK: a pipe without a reader refuses at once (ENXIO) instead of
    // waiting for one. No O_TRUNC: nothing is emptied before it is judged.
    const int fd = open(name, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENXIO)
            errno = EEXIST; // a pipe (or a device) with nobody at its other end
        return nullptr;
    }
    int error = File_Descriptor_Regular(fd);
    if (error == 0 && ftruncate(fd, 0) != 0)
        error = errno ? errno : EIO;
    return _Stream_Of(fd, error, "w");
}
