// key_file.cpp - the key files of the current object (contract in
// key_file.h).
#include "platform/desktop/key_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/desktop/current_object.h"
#include "platform/desktop/path.h"

namespace {
int FAILING_WRITES = 0;

// Full name of the key's file; false without a folder or name, or when the
// name does not fit.
bool Key_Path(int key_1, int key_2, const char *name, std::string *path)
{
    const char *folder = CurOb_Privat_Datapath();
    if (!folder || !name)
        return false;
    static const char HEX[] = "0123456789ABCDEF";
    std::string leaf = "KEY_" + std::to_string(key_1) + "_" + std::to_string(key_2) + "_";
    for (const char *p = name; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        leaf.push_back(HEX[c >> 4]);
        leaf.push_back(HEX[c & 15]);
    }
    leaf += ".blk";
    char buffer[4096];
    if (!Path_Join(buffer, sizeof buffer, folder, leaf.c_str()))
        return false;
    *path = buffer;
    return true;
}

bool Is_File(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes all bytes to fd; false on any short write.
bool Write_All(int fd, const char *bytes, size_t n)
{
    while (n > 0) {
        ssize_t put = ::write(fd, bytes, n);
        if (put <= 0)
            return false;
        bytes += put;
        n -= static_cast<size_t>(put);
    }
    return true;
}
} // namespace

int ORVKeyFileSearch(int key_1, int key_2, const char *name)
{
    std::string path;
    if (!Key_Path(key_1, key_2, name, &path))
        return -1;
    return Is_File(path) ? 1 : 0;
}

int ORVKeyFileRead(int key_1, int key_2, const char *name, void *buffer, int size)
{
    std::string path;
    if (!buffer || size < 0 || !Key_Path(key_1, key_2, name, &path) || !Is_File(path))
        return -1;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    char *out = static_cast<char *>(buffer);
    int done = 0;
    while (done < size) {
        ssize_t got = ::read(fd, out + done, static_cast<size_t>(size - done));
        if (got < 0) {
            ::close(fd);
            return -1;
        }
        if (got == 0)
            break;
        done += static_cast<int>(got);
    }
    ::close(fd);
    return done;
}

int ORVKeyFileNew(int key_1, int key_2, const char *name)
{
    std::string path;
    if (!Key_Path(key_1, key_2, name, &path))
        return -1;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    return ::close(fd) == 0 ? 0 : -1;
}

int ORVKeyFileWrite(int key_1, int key_2, const char *name, const void *data, int size)
{
    std::string path;
    if (!data || size < 0 || !Key_Path(key_1, key_2, name, &path) || !Is_File(path))
        return -1;
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return -1;
    const char *bytes = static_cast<const char *>(data);
    bool ok;
    if (FAILING_WRITES > 0) {
        --FAILING_WRITES;
        Write_All(fd, bytes, static_cast<size_t>(size) / 2);
        ok = false;
    } else {
        ok = Write_All(fd, bytes, static_cast<size_t>(size)) && ::fsync(fd) == 0;
    }
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0)
        return 0;
    ::unlink(temp.c_str());
    return -1;
}

int ORVKeyFileRename(int key_1, int key_2, const char *name, const char *new_name)
{
    std::string from, to;
    if (!Key_Path(key_1, key_2, name, &from) || !Key_Path(key_1, key_2, new_name, &to))
        return -1;
    if (!Is_File(from) || ::access(to.c_str(), F_OK) == 0)
        return -1;
    // link + unlink: the rename never replaces a key that appeared meanwhile.
    if (::link(from.c_str(), to.c_str()) != 0)
        return -1;
    ::unlink(from.c_str());
    return 0;
}

int ORVKeyFileDelete(int key_1, int key_2, const char *name)
{
    std::string path;
    if (!Key_Path(key_1, key_2, name, &path) || !Is_File(path))
        return -1;
    return ::unlink(path.c_str()) == 0 ? 0 : -1;
}

void Platform_Key_File_Fail_Writes(int n)
{
    FAILING_WRITES = n > 0 ? n : 0;
}
