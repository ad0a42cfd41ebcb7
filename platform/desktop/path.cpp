// path.cpp - joining names, separators of both kinds, case-insensitive lookup.
#include "platform/desktop/path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

const char *Path_File_Part(const char *path)
{
    if (!path)
        return nullptr;
    const char *part = path;
    for (const char *p = path; *p; ++p)
        if (Path_Is_Separator(*p))
            part = p + 1;
    return part;
}

std::string Path_Folder_Part(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

char *Path_Join(char *buffer, size_t size, const char *folder, const char *name)
{
    if (!buffer || size == 0)
        return nullptr;
    if (!name)
        name = "";
    int n;
    size_t folder_len = folder ? std::strlen(folder) : 0;
    if (folder_len == 0)
        n = std::snprintf(buffer, size, "%s", name);
    else if (Path_Is_Separator(folder[folder_len - 1]))
        n = std::snprintf(buffer, size, "%s%s", folder, name);
    else
        n = std::snprintf(buffer, size, "%s/%s", folder, name);
    if (n < 0 || static_cast<size_t>(n) >= size)
        return nullptr;
    return buffer;
}

namespace {
bool Is_File(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Copy_Out(const std::string &path, char *found, size_t size)
{
    if (!found || path.size() >= size)
        return false;
    std::memcpy(found, path.c_str(), path.size() + 1);
    return true;
}
} // namespace

int Path_Find_Existing(const char *path, char *found, size_t size)
{
    if (!path || !*path)
        return 0;
    std::string exact(path);
    if (Is_File(exact))
        return Copy_Out(exact, found, size) ? 1 : 0;

    std::string slashed(exact);
    for (char &c : slashed)
        if (c == '\\')
            c = '/';
    if (slashed != exact && Is_File(slashed))
        return Copy_Out(slashed, found, size) ? 1 : 0;

    // Case-insensitive match of the file-name part inside the same folder.
    size_t cut = slashed.find_last_of('/');
    std::string folder = cut == std::string::npos ? "." : slashed.substr(0, cut == 0 ? 1 : cut);
    std::string want = cut == std::string::npos ? slashed : slashed.substr(cut + 1);
    if (want.empty())
        return 0;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::string best;
    while (struct dirent *entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, want.c_str()) != 0)
            continue;
        std::string candidate = cut == std::string::npos ? std::string(entry->d_name)
                                                         : slashed.substr(0, cut + 1) + entry->d_name;
        if (!Is_File(candidate))
            continue;
        if (best.empty() || candidate < best)
            best = candidate;
    }
    ::closedir(dir);
    if (best.empty())
        return 0;
    return Copy_Out(best, found, size) ? 1 : 0;
}

FILE *(*PATH_OPEN)(const char *path, const char *mode) = std::fopen;

FILE *Path_Open_Existing(const char *path, const char *mode)
{
    if (!path || !mode)
        return nullptr;
    FILE *f = PATH_OPEN(path, mode);
    if (f || mode[0] != 'r' || std::strchr(mode, '+'))
        return f;
    int error = errno; // why the name itself cannot be opened
    char found[4096];
    if (!Path_Find_Existing(path, found, sizeof found)) {
        errno = error;
        return nullptr;
    }
    return PATH_OPEN(found, mode);
}
