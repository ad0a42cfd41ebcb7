// file_replace.cpp - replacing a file through a fresh file beside it (see
// file_replace.h).
#include "itools/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr size_t FILE_REPLACE_BUFFER = 1 << 18; // bytes of a new file's stream buffer

// The six characters that mkstemp puts in place of "XXXXXX".
bool Is_Suffix_Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

int (*FILE_REPLACE_SYNC)(int fd) = fsync;

FILE *File_Replace_Begin(const char *name, std::string *temp)
{
    if (!temp)
        return nullptr;
    temp->clear();
    if (!name || !*name)
        return nullptr;

    // lstat does not follow a symbolic link: a link planted at the name is
    // seen as a link and refused, so that nothing is written where it points.
    struct stat old_file;
    mode_t mode;
    if (lstat(name, &old_file) == 0) {
        if (!S_ISREG(old_file.st_mode)) {
            errno = S_ISDIR(old_file.st_mode) ? EISDIR : S_ISLNK(old_file.st_mode) ? ELOOP : EEXIST;
            return nullptr;
        }
        mode = old_file.st_mode & 0777;
    } else if (errno == ENOENT) {
        mode = File_Replace_New_File_Mode();
    } else {
        return nullptr;
    }
    return File_Replace_Open_Beside(name, mode, temp);
}

mode_t File_Replace_New_File_Mode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

int File_Replace_Remove_Leftovers(const char *name)
{
    if (!name || !*name)
        return 0;
    std::string path = name;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return 0;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const struct dirent *entry = readdir(dir)) {
        const char *entry_name = entry->d_name;
        size_t length = std::strlen(entry_name);
        if (length != base.size() + 7 || std::strncmp(entry_name, base.c_str(), base.size()) != 0 ||
            entry_name[base.size()] != '.')
            continue;
        bool pattern = true;
        for (size_t k = base.size() + 1; k < length; ++k)
            pattern = pattern && Is_Suffix_Character(entry_name[k]);
        if (!pattern)
            continue;
        // Only regular files: a link or a folder of that name is not ours.
        std::string leftover = (slash == std::string::npos ? std::string() : folder) + entry_name;
        struct stat st;
        if (lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(leftover.c_str()) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

FILE *File_Replace_Open_Beside(const char *name, mode_t mode, std::string *temp)
{
    temp->clear();
    // New files of earlier writes that were killed before their rename.
    File_Replace_Remove_Leftovers(name);
    // mkstemp creates the file exclusively (O_CREAT | O_EXCL), so it never
    // opens an existing file or a link, and makes it private: the wanted
    // permissions are set afterwards.
    std::string made = std::string(name) + ".XXXXXX";
    int fd = mkstemp(made.data());
    if (fd < 0)
        return nullptr;
    fchmod(fd, mode);
    FILE *stream = fdopen(fd, "w");
    if (!stream) {
        close(fd);
        unlink(made.c_str());
        return nullptr;
    }
    // Output lists and plot files run to megabytes of short records: a
    // large buffer writes them in few system calls.
    std::setvbuf(stream, nullptr, _IOFBF, FILE_REPLACE_BUFFER);
    *temp = made;
    return stream;
}

int File_Replace_Finish(const char *name, const std::string &temp, int ok)
{
    if (temp.empty())
        return 1;
    if (ok && name && *name && std::rename(temp.c_str(), name) == 0)
        return 0;
    unlink(temp.c_str());
    return 1;
}

int File_Replace_Close(FILE *stream)
{
    if (!stream)
        return 1;
    int failed = 0;
    int error = 0;
    if (std::ferror(stream)) {
        // A write failed earlier and errno may have changed since: writing
        // out what is still buffered shows the reason again (a full disk, a
        // file size limit); with nothing left to write it stays unknown.
        std::clearerr(stream);
        errno = 0;
        failed = 1;
        error = std::fflush(stream) != 0 && errno != 0 ? errno : EIO;
    } else if (std::fflush(stream) != 0) {
        failed = 1;
        error = errno;
    }
    if (!failed && FILE_REPLACE_SYNC(fileno(stream)) != 0) {
        failed = 1;
        error = errno;
    }
    if (std::fclose(stream) != 0 && !failed) {
        failed = 1;
        error = errno;
    }
    errno = error;
    return failed;
}

int File_Replace_Keep(FILE *stream)
{
    if (!stream) {
        errno = EBADF;
        return -1;
    }
    return dup(fileno(stream));
}

int File_Replace_Sync_Kept(int fd)
{
    if (fd < 0) {
        errno = EBADF;
        return 1;
    }
    int failed = FILE_REPLACE_SYNC(fd) != 0;
    int error = errno;
    close(fd);
    errno = failed ? error : 0;
    return failed;
}

int File_Replace_Check(FILE *stream)
{
    if (!stream)
        return 1;
    return std::fflush(stream) != 0 || std::ferror(stream) ? 1 : 0;
}

int File_Replace_Holds(const char *name, const void *data, size_t size)
{
    struct stat st;
    if (!name || (!data && size) || lstat(name, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<size_t>(st.st_size) != size)
        return 1;
    FILE *f = std::fopen(name, "rb");
    if (!f)
        return 1;
    // One byte more than expected is asked for: a file that grew since the
    // lstat differs.
    std::vector<char> held(size + 1);
    const size_t n = std::fread(held.data(), 1, size + 1, f);
    const bool same = n == size && !std::ferror(f) && (size == 0 || std::memcmp(held.data(), data, size) == 0);
    std::fclose(f);
    return same ? 0 : 1;
}

int File_Replace_Same_Contents(const char *a, const char *b)
{
    if (!a || !b)
        return 1;
    FILE *fa = std::fopen(a, "rb");
    FILE *fb = fa ? std::fopen(b, "rb") : nullptr;
    int differ = 1;
    if (fa && fb) {
        // Block by block; equal only when both end in the same block without
        // a read error.
        static const size_t BLOCK = 16384;
        std::vector<char> block_a(BLOCK), block_b(BLOCK);
        size_t na, nb;
        do {
            na = std::fread(block_a.data(), 1, BLOCK, fa);
            nb = std::fread(block_b.data(), 1, BLOCK, fb);
        } while (na == nb && na == BLOCK && std::memcmp(block_a.data(), block_b.data(), na) == 0);
        differ = (na == nb && std::memcmp(block_a.data(), block_b.data(), na) == 0 && !std::ferror(fa) &&
                  !std::ferror(fb))
                     ? 0
                     : 1;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return differ;
}
