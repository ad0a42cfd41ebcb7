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
#include <cstdlib>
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

// A process id is given anew once its process has ended: a fresh file of
// a killed writer may carry the id of a process started later. Such a
// process started after the file was last written (its writer made it and
// wrote into it while running), by more than this margin, which covers the
// boot time's whole seconds of /proc/stat and the clock ticks of the start.
constexpr long long PROCESS_START_MARGIN_NS = 2000000000LL;

// When the process started, in nanoseconds of the wall clock (Linux: its
// start in clock ticks after the boot, /proc/<pid>/stat field 22, and the
// boot time, /proc/stat "btime"). false when it cannot be told.
bool Process_Start_Ns(pid_t pid, long long *start_ns)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", static_cast<long>(pid));
    FILE *stat_file = std::fopen(path, "r");
    if (!stat_file)
        return false;
    char line[1024];
    const size_t got = std::fread(line, 1, sizeof line - 1, stat_file);
    std::fclose(stat_file);
    line[got] = '\0';
    // The command stands in parentheses and may hold blanks and ')': the
    // fields go on after the last ')', from field 3 (the state) on.
    const char *p = std::strrchr(line, ')');
    if (!p)
        return false;
    ++p;
    unsigned long long ticks = 0;
    for (int field = 3; field <= 22; ++field) {
        while (*p == ' ')
            ++p;
        if (!*p)
            return false;
        if (field == 22) {
            char *end = nullptr;
            ticks = std::strtoull(p, &end, 10);
            if (end == p)
                return false;
            break;
        }
        while (*p && *p != ' ')
            ++p;
    }
    FILE *boot = std::fopen("/proc/stat", "r");
    if (!boot)
        return false;
    long long boot_s = -1;
    char *entry = nullptr;
    size_t capacity = 0;
    while (boot_s < 0 && getline(&entry, &capacity, boot) > 0)
        if (std::strncmp(entry, "btime ", 6) == 0)
            boot_s = std::atoll(entry + 6);
    std::free(entry);
    std::fclose(boot);
    const long tick = sysconf(_SC_CLK_TCK);
    if (boot_s < 0 || tick <= 0)
        return false;
    *start_ns = boot_s * 1000000000LL + static_cast<long long>(ticks) * (1000000000LL / tick);
    return true;
}

// 1 when the writer of a fresh file (st: its status) has ended: no process
// has its id, or the one that has it started after the file was last
// written (the id was given anew). A process of another user answers
// EPERM and may be the writer; so may one whose start cannot be told.
bool Writer_Ended(pid_t pid, const struct stat &st)
{
    if (kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    long long started = 0;
    const long long modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return Process_Start_Ns(pid, &started) && started > modified + PROCESS_START_MARGIN_NS;
}

// The entry's writer when it is a regular file of folder (its path prefix,
// "" or ending in '/') left by a fresh file's writer that has ended (not
// this process).
bool Leftover_Of_Ended_Writer(const std::string &folder, const char *entry, pid_t writer)
{
    if (writer == getpid())
        return false;
    const std::string path = folder + entry;
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Writer_Ended(writer, st);
}

// Removes the regular files of the folder of path (path's folder part)
// whose names are fresh files of a base that keep(base) accepts, left by a
// writer that has ended. Their names go to removed (may be null).
template <typename Keep>
int Remove_Leftovers_Where(const std::string &path, Keep keep, std::vector<std::string> *removed)
{
    const size_t slash = path.rfind('/');
    const std::string folder = Path_Folder_Part(path);
    const std::string prefix = path.substr(0, slash == std::string::npos ? 0 : slash + 1);
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int count = 0;
    while (const struct dirent *entry = readdir(dir)) {
        std::string base;
        pid_t writer = 0;
        if (!File_Replace_Fresh_Base(entry->d_name, &base, &writer) || !keep(base) ||
            !Leftover_Of_Ended_Writer(prefix, entry->d_name, writer))
            continue;
        if (unlink((prefix + entry->d_name).c_str()) == 0) {
            ++count;
            if (removed)
                removed->push_back(prefix + entry->d_name);
        }
    }
    closedir(dir);
    return count;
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

int File_Replace_Fresh_Base(const char *entry, std::string *base, pid_t *writer)
{
    if (!entry)
        return 0;
    // The program's mark once, after a name without it: a fresh file is
    // never made beside a fresh file.
    const char *mark = std::strstr(entry, FRESH_MARK);
    if (!mark || mark == entry || std::strstr(mark + 1, FRESH_MARK))
        return 0;
    const std::string name(entry, static_cast<size_t>(mark - entry));
    if (!File_Replace_Is_Fresh_Name(name.c_str(), entry, writer))
        return 0;
    if (base)
        *base = name;
    return 1;
}

int File_Replace_Remove_Leftovers(const char *name)
{
    if (!name || !*name)
        return 0;
    const std::string path = name;
    const size_t slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return 0;
    // Only the program's own fresh files of this name, and only those of a
    // writer that has ended: one that runs (another window, or this
    // process staging it) still renames it. Links, folders and other
    // things of that name are not ours.
    return Remove_Leftovers_Where(path, [&](const std::string &of) { return of == base; }, nullptr);
}

int File_Replace_Remove_Stem_Leftovers(const char *stem, std::vector<std::string> *removed)
{
    if (!stem || !*stem)
        return 0;
    const std::string path = stem;
    const size_t slash = path.rfind('/');
    const std::string part = slash == std::string::npos ? path : path.substr(slash + 1);
    if (part.empty())
        return 0;
    return Remove_Leftovers_Where(
        path,
        [&](const std::string &of) {
            return of.size() > part.size() && of.compare(0, part.size(), part) == 0 &&
                   (of[part.size()] == '.' || of[part.size()] == '_');
        },
        removed);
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
