// list_backup_store.cpp - the kept files of the start on disk
// (list_backup_store.h).
#include "frame/list_backup_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "itools/file_open_regular.h"
#include "itools/file_read_whole.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"

namespace {
const char HEADER[] = "K7-VELTA kept files 2\n";
// The first form, which kept no export file: its first four files.
const char HEADER_1[] = "K7-VELTA kept files 1\n";
const int FILES_1 = 4;
const char END[] = "end\n";
const size_t MAX_LINE = 48; // "<state> <size>\n" of a file of any size

// Parses "<state> <size>\n" at text[*at], moves *at behind it. false when
// it is not there.
bool Parse_Head(const std::string &text, size_t *at, int *state, size_t *size)
{
    const size_t end = text.find('\n', *at);
    if (end == std::string::npos || end - *at > MAX_LINE)
        return false;
    const std::string line = text.substr(*at, end - *at);
    if (line.size() < 3 || line[0] < '0' || line[0] > '2' || line[1] != ' ')
        return false;
    char *stop = nullptr;
    errno = 0;
    const unsigned long long n = std::strtoull(line.c_str() + 2, &stop, 10);
    if (errno != 0 || !stop || *stop != '\0' || line[2] < '0' || line[2] > '9')
        return false;
    *state = line[0] - '0';
    *size = static_cast<size_t>(n);
    *at = end + 1;
    return true;
}
} // namespace

std::string Kept_Store_Name(const std::string &list_path)
{
    if (list_path.empty())
        return std::string();
    std::string name = list_path;
    name.back() = '~';
    return name;
}

int Kept_Store_Write(const std::string &name, const Kept_Bytes files[KEPT_STORE_FILES])
{
    std::string text = HEADER;
    for (int i = 0; i < KEPT_STORE_FILES; ++i) {
        const std::string &bytes = files[i].state == 2 ? files[i].bytes : std::string();
        text += std::to_string(files[i].state) + " " + std::to_string(bytes.size()) + "\n";
        text += bytes;
        text += "\n";
    }
    text += END;
    std::string temp;
    if (int error = File_Replace_Write_Whole(name.c_str(), text, &temp))
        return error;
    if (std::rename(temp.c_str(), name.c_str()) != 0) {
        const int error = errno ? errno : EIO;
        unlink(temp.c_str());
        return error;
    }
    errno = 0;
    if (File_Replace_Sync_Folder(Path_Folder_Part(name).c_str()) != 0)
        return errno ? errno : EIO;
    return 0;
}

int Kept_Store_Read(const std::string &name, Kept_Bytes files[KEPT_STORE_FILES])
{
    // The file opened is the file judged: a link, a folder or anything else
    // at the name is no store (and is not followed).
    errno = 0;
    FILE *stream = File_Open_Regular(name.c_str());
    std::string text;
    if (int error = File_Read_Whole(stream, &text))
        return error;
    int count = KEPT_STORE_FILES;
    if (text.compare(0, sizeof HEADER_1 - 1, HEADER_1) == 0)
        count = FILES_1;
    else if (text.compare(0, sizeof HEADER - 1, HEADER) != 0)
        return EBADMSG;
    static_assert(sizeof HEADER == sizeof HEADER_1);
    size_t at = sizeof HEADER - 1;
    for (int i = count; i < KEPT_STORE_FILES; ++i)
        files[i] = Kept_Bytes{};
    for (int i = 0; i < count; ++i) {
        int state = 0;
        size_t size = 0;
        if (!Parse_Head(text, &at, &state, &size) || (state != 2 && size != 0) || size > text.size() - at ||
            text.size() - at - size < 1 || text[at + size] != '\n')
            return EBADMSG;
        files[i].state = state;
        files[i].bytes = text.substr(at, size);
        at += size + 1;
    }
    return text.compare(at, std::string::npos, END) == 0 ? 0 : EBADMSG;
}

void Kept_Store_Remove(const std::string &name)
{
    struct stat st;
    if (!name.empty() && lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        unlink(name.c_str());
}
