// file_replace.cpp - replacing a file through a fresh file beside it (see
// file_replace.h).
#include "itools/file_replace.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "itools/file_open_regular.h"
#include "platform/desktop/path.h"

namespace {

constexpr size_t FILE_REPLACE_BUFFER = 1 << 18; // bytes of a new file's stream buffer

// What stands between the name and the writer's process id in a fresh
// file's name: the program's own mark, which no user's copy carries.
const char FRESH_MARK[] = ".k7velta-";
constexpr size_t FRESH_MARK_LENGTH = sizeof FRESH_MARK - 1;
constexpr size_t MKSTEMP_CHARACTERS = 6; // what mkstemp puts in place of "XXXXXX"
constexpr size_t PID_DIGITS_MAX = 10;    // a pid_t in decimal

// The six characters that mkstemp puts in place of "XXXXXX".
bool Is_Suffix_Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// 1 while the process runs (or may run: one of another user answers
// EPERM); 0 when it has ended.
bool Process_Runs(pid_t pid)
{
    return kill(pid, 0) == 0 || errno != ESRCH;
}

// A fresh file's stream: a stream of our own over its descriptor, so that
// the first failed write keeps its reason. The C library forgets it: a
// buffer that fails to go out (a full disk) is dropped, and when a later
// one goes out (another file of the run gave its room back) nothing is left
// at the close to say why the file is incomplete.
struct Replace_Stream {
    int fd = -1;
    int first_error = 0; // errno of the first write that failed
    FILE *stream = nullptr;
};

std::mutex STREAMS_LOCK;
std::vector<Replace_Stream *> STREAMS; // the open ones

ssize_t Stream_Write(void *cookie, const char *data, size_t size)
{
    Replace_Stream *s = static_cast<Replace_Stream *>(cookie);
    size_t done = 0;
    while (done < size) {
        errno = 0;
        const ssize_t n = FILE_REPLACE_WRITE(s->fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (s->first_error == 0)
                s->first_error = n < 0 && errno ? errno : EIO;
            break; // fewer bytes than asked: the stream's error is set
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int Stream_Seek(void *cookie, off64_t *offset, int whence)
{
    const off_t at = lseek(static_cast<Replace_Stream *>(cookie)->fd, static_cast<off_t>(*offset), whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int Stream_Close(void *cookie)
{
    Replace_Stream *s = static_cast<Replace_Stream *>(cookie);
    {
        std::lock_guard<std::mutex> lock(STREAMS_LOCK);
        STREAMS.erase(std::remove(STREAMS.begin(), STREAMS.end(), s), STREAMS.end());
    }
    const int result = close(s->fd);
    delete s;
    return result;
}

// The record of a stream made here; null for any other stream.
Replace_Stream *Record_Of(FILE *stream)
{
    std::lock_guard<std::mutex> lock(STREAMS_LOCK);
    for (Replace_Stream *s : STREAMS)
        if (s->stream == stream)
            return s;
    return nullptr;
}

// The descriptor under a stream, made here or not.
int Descriptor_Of(FILE *stream)
{
    const Replace_Stream *s = Record_Of(stream);
    return s ? s->fd : fileno(stream);
}

// The reason of the first failed write of a stream made here; 0 unknown.
int First_Error_Of(FILE *stream)
{
    const Replace_Stream *s = Record_Of(stream);
    return s ? s->first_error : 0;
}

} // namespace

int (*FILE_REPLACE_SYNC)(int fd) = fsync;
ssize_t (*FILE_REPLACE_WRITE)(int fd, const void *data, size_t size) = write;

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

int File_Replace_Write_Whole(const char *name, const std::string &bytes, std::string *temp)
{
    errno = 0;
    FILE *stream = File_Replace_Begin(name, temp);
    if (!stream)
        return errno ? errno : EIO;
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    int error = written ? 0 : errno; // the write's own reason, when it failed
    // The close writes out the buffer and brings the file to the disk; its
    // reason counts when the write itself gave none.
    if (File_Replace_Close(stream) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (written && error == 0)
        return 0;
    File_Replace_Finish(name, *temp, 0);
    temp->clear();
    return error ? error : EIO;
}

int File_Replace_Sync_Folder(const char *folder)
{
    int fd = open(folder && *folder ? folder : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int result = FILE_REPLACE_SYNC(fd);
    int error = errno;
    close(fd);
    errno = error;
    return result;
}

mode_t File_Replace_New_File_Mode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string File_Replace_Fresh_Pattern(const char *name)
{
    return std::string(name ? name : "") + FRESH_MARK + std::to_string(static_cast<long>(getpid())) + "-XXXXXX";
}

int File_Replace_Is_Fresh_Name(const char *base, const char *entry, pid_t *writer)
{
    if (!base || !*base || !entry)
        return 0;
    const size_t base_length = std::strlen(base), length = std::strlen(entry);
    if (length < base_length + FRESH_MARK_LENGTH + 1 + 1 + MKSTEMP_CHARACTERS ||
        std::strncmp(entry, base, base_length) != 0 ||
        std::strncmp(entry + base_length, FRESH_MARK, FRESH_MARK_LENGTH) != 0)
        return 0;
    // The writer's id: decimal digits, without a leading zero, then "-".
    const char *digits = entry + base_length + FRESH_MARK_LENGTH;
    const char *dash = entry + length - MKSTEMP_CHARACTERS - 1;
    const size_t count = static_cast<size_t>(dash - digits);
    if (*dash != '-' || count == 0 || count > PID_DIGITS_MAX || digits[0] == '0')
        return 0;
    long long pid = 0;
    for (const char *d = digits; d < dash; ++d) {
        if (*d < '0' || *d > '9')
            return 0;
        pid = pid * 10 + (*d - '0');
    }
    if (pid > static_cast<long long>(INT32_MAX))
        return 0;
    for (const char *c = dash + 1; *c; ++c)
        if (!Is_Suffix_Character(*c))
            return 0;
    if (writer)
        *writer = static_cast<pid_t>(pid);
    return 1;
}

int File_Replace_Remove_Leftovers(const char *name)
{
    if (!name || !*name)
        return 0;
    const std::string path = name;
    const size_t slash = path.rfind('/');
    const std::string folder = Path_Folder_Part(path);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return 0;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    const pid_t self = getpid();
    while (const struct dirent *entry = readdir(dir)) {
        pid_t writer = 0;
        // Only the program's own fresh files of this name, and only those
        // of a writer that has ended: one that runs (another window, or
        // this process staging it) still renames it.
        if (!File_Replace_Is_Fresh_Name(base.c_str(), entry->d_name, &writer) || writer == self ||
            Process_Runs(writer))
            continue;
        // Only regular files: a link or a folder of that name is not ours.
        const std::string leftover = path.substr(0, slash == std::string::npos ? 0 : slash + 1) + entry->d_name;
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
    std::string made = File_Replace_Fresh_Pattern(name);
    int fd = mkstemp(made.data());
    if (fd < 0)
        return nullptr;
    fchmod(fd, mode);
    Replace_Stream *record = new Replace_Stream;
    record->fd = fd;
    static const cookie_io_functions_t FUNCTIONS = {nullptr, Stream_Write, Stream_Seek, Stream_Close};
    FILE *stream = fopencookie(record, "w", FUNCTIONS);
    if (!stream) {
        delete record;
        close(fd);
        unlink(made.c_str());
        return nullptr;
    }
    record->stream = stream;
    {
        std::lock_guard<std::mutex> lock(STREAMS_LOCK);
        STREAMS.push_back(record);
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
        // A write failed earlier and errno may have changed since: its own
        // reason was kept; otherwise writing out what is still buffered
        // shows the reason again (a full disk, a file size limit).
        std::clearerr(stream);
        errno = 0;
        failed = 1;
        error = std::fflush(stream) != 0 && errno != 0 ? errno : EIO;
        if (int first = First_Error_Of(stream))
            error = first;
    } else if (std::fflush(stream) != 0) {
        failed = 1;
        error = errno;
        if (int first = First_Error_Of(stream))
            error = first;
    }
    if (!failed && FILE_REPLACE_SYNC(Descriptor_Of(stream)) != 0) {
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
    return dup(Descriptor_Of(stream));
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
    errno = 0;
    const int failed = std::fflush(stream) != 0 || std::ferror(stream) ? 1 : 0;
    const int error = errno;
    const int first = failed ? First_Error_Of(stream) : 0;
    errno = first ? first : error;
    return failed;
}

int File_Replace_Holds(const char *name, const void *data, size_t size)
{
    if (!name || (!data && size))
        return 1;
    // The file opened is the one judged: a link at the name is not followed.
    FILE *f = File_Open_Regular(name);
    struct stat st;
    if (!f)
        return 1;
    if (fstat(fileno(f), &st) != 0 || static_cast<size_t>(st.st_size) != size) {
        std::fclose(f);
        return 1;
    }
    // One byte more than expected is asked for: a file that grew since its
    // size was taken differs.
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
