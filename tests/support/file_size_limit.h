// file_size_limit.h - running a write in a forked child whose files cannot
// grow beyond a limit (a disk that fills while a file is written).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

// Runs write() in a forked child in which no file grows beyond limit bytes
// (RLIMIT_FSIZE; SIGXFSZ ignored, so that the writes fail with EFBIG
// instead of ending the process; works as root too). Result: 0 when
// write() answered 0 (success), 1 when it answered anything else, -1 when
// the child did not end normally.
template <typename Write> int Result_Under_File_Size_Limit(rlim_t limit, Write write)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        struct rlimit size = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
        ::_exit(write() == 0 ? 0 : 1);
    }
    if (pid < 0)
        return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The names in folder, sorted (empty when it cannot be read).
inline std::vector<std::string> Folder_Names(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
