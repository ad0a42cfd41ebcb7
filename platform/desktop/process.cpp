// process.cpp - tool processes: start with posix_spawn, wait with a time
// limit, windows of running tools (see process.h).
#include "platform/desktop/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"

extern char **environ;

double PROCESS_WAIT_LIMIT = 600.0;

namespace {
// A process started here that has not been seen ending yet.
struct Started_Process {
    pid_t pid;
    std::string title; // its window's title; empty: no window
};
std::vector<Started_Process> STARTED;
std::string NEXT_TITLE;
bool NEXT_HAS_TITLE = false;

// Forgets the processes that have ended (reaping them).
void _Reap_Ended()
{
    for (size_t i = 0; i < STARTED.size();) {
        if (waitpid(STARTED[i].pid, nullptr, WNOHANG) != 0) // ended, or not ours any more
            STARTED.erase(STARTED.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

void _Log_Start(const char *path, const char *const argv[])
{
    std::string line = path;
    for (int i = 1; argv[i]; ++i) {
        line += ' ';
        line += argv[i];
    }
    Platform_Log("spawn", line.c_str());
}

// Starts the program; stdout and stderr go into output_path when given.
// Answers the pid, or -1.
pid_t _Start(const char *path, const char *const argv[], const char *output_path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output_path) {
        posix_spawn_file_actions_addopen(&actions, 1, output_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    std::vector<char *> args;
    for (int i = 0; argv[i]; ++i)
        args.push_back(const_cast<char *>(argv[i]));
    args.push_back(nullptr);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, path, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        Platform_Logf("spawn", "cannot start %s", path);
        return -1;
    }
    _Log_Start(path, argv);
    return pid;
}

// Waits for the end of pid, at most PROCESS_WAIT_LIMIT seconds. Answers the
// exit status, or -1 (signal, or still running: it is then watched and
// reaped later).
int _Wait(pid_t pid)
{
    const double limit = PROCESS_WAIT_LIMIT > 0.0 ? PROCESS_WAIT_LIMIT : 1.0;
    const double deadline = Platform_Seconds() + limit;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        if (Platform_Deadline_Passed(deadline)) {
            Platform_Logf("spawn", "%d still runs after %.0f s: no longer waited for", int(pid), limit);
            STARTED.push_back(Started_Process{pid, std::string()});
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
} // namespace

int _flushall()
{
    std::fflush(nullptr);
    return 0;
}

void Platform_Tool_Window_Title(const char *title)
{
    NEXT_HAS_TITLE = title != nullptr;
    NEXT_TITLE = title ? title : "";
}

int ORVSpawnv(int mode, const char *path, const char *const argv[])
{
    std::string title = NEXT_TITLE;
    bool has_title = NEXT_HAS_TITLE;
    NEXT_HAS_TITLE = false;
    NEXT_TITLE.clear();
    if (!path || !argv || mode < 0 || mode > 2)
        return -1;
    _Reap_Ended();
    // The desktop's program lookup adds ".exe" to a name without it.
    std::string program = path;
    if (access(path, F_OK) != 0 &&
        (program.size() < 4 || strcasecmp(program.c_str() + program.size() - 4, ".exe") != 0) &&
        access((program + ".exe").c_str(), F_OK) == 0)
        program += ".exe";
    pid_t pid = _Start(program.c_str(), argv, nullptr);
    if (pid < 0)
        return -1;
    if (mode == 0)
        return _Wait(pid);
    STARTED.push_back(Started_Process{pid, has_title ? title : std::string()});
    return mode == 2 ? int(pid) : 0;
}

int Platform_Run_Program(const char *path, const char *const argv[], const char *output_path)
{
    if (!path || !argv)
        return -1;
    _Reap_Ended();
    pid_t pid = _Start(path, argv, output_path);
    return pid < 0 ? -1 : _Wait(pid);
}

int FindORVWindow(const char *title, int length)
{
    if (!title)
        return 0;
    _Reap_Ended();
    const std::string wanted = length > 0 ? std::string(title).substr(0, size_t(length)) : std::string(title);
    for (const Started_Process &p : STARTED)
        if (!p.title.empty() && p.title.compare(0, wanted.size(), wanted) == 0)
            return int(p.pid);
    return 0;
}

int CheckORVProcess(int handle, char *)
{
    _Reap_Ended();
    for (const Started_Process &p : STARTED)
        if (int(p.pid) == handle && handle > 0)
            return 0;
    return 1;
}

int ShowORVProcessWindow(int handle, int mode)
{
    Platform_Logf("window", "show %d %d", handle, mode);
    return CheckORVProcess(handle, nullptr) == 0 ? 1 : 0;
}
