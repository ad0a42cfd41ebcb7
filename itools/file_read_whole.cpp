// file_read_whole.cpp - whole files into memory (file_read_whole.h).
#include "itools/file_read_whole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    if (!name || !*name) {
        errno = ENOENT;
        return nullptr;
    }
    // O_NOFOLLOW refuses a link (ELOOP); O_NONBLOCK keeps a pipe from
    // blocking the open until a writer comes. Whatever was opened is then
    // judged by its own status, so that nothing can be swapped in between.
    const int fd = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    int error = File_Descriptor_Regular(fd);
    const int flags = error == 0 ? fcntl(fd, F_GETFL) : 0;
    if (error == 0 && (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) // back to blocking reads
        error = errno ? errno : EIO;
    FILE *stream = error ? nullptr : fdopen(fd, "rb");
    if (!stream) {
        if (!error)
            error = errno ? errno : EIO;
        close(fd);
        errno = error;
    }
    return stream;
}

int File_Read_Whole(FILE *stream, std::string *bytes)
{
    if (!stream)
        return errno ? errno : EIO;
    char block[65536];
    size_t n;
    errno = 0;
    while ((n = std::fread(block, 1, sizeof block, stream)) > 0)
        bytes->append(block, n);
    const int error = std::ferror(stream) ? (errno ? errno : EIO) : 0;
    std::fclose(stream);
    return error;
}
