// file_mark.cpp - the mark of what stands at a file's name (file_mark.h).
#include "frame/file_mark.h"

namespace {
long long Nanoseconds(const struct timespec &t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
} // namespace

File_Mark File_Mark_Of_Status(const struct stat &st)
{
    File_Mark mark;
    mark.present = 1;
    mark.device = st.st_dev;
    mark.inode = st.st_ino;
    mark.size = st.st_size;
    mark.modified_ns = Nanoseconds(st.st_mtim);
    mark.changed_ns = Nanoseconds(st.st_ctim);
    return mark;
}

File_Mark File_Mark_At(const char *path)
{
    struct stat st;
    if (!path || !*path || lstat(path, &st) != 0)
        return File_Mark{};
    return File_Mark_Of_Status(st);
}

File_Mark File_Mark_Of_Descriptor(int fd)
{
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
        return File_Mark{};
    return File_Mark_Of_Status(st);
}
