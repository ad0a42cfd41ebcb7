// ended_process.h - the id of a process that has ended: a child that exited
// at once and was waited for. Names that carry the id of the process that
// wrote them (the fresh files of itools/file_replace.h) are made with it to
// stand for what a killed run left behind.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

inline pid_t Ended_Process_Id()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// The name of a fresh file beside `name` that a run with the id `writer`
// made and did not rename (six characters as mkstemp makes them).
inline std::string Fresh_File_Of(const std::string &name, pid_t writer, const char *six = "a1B2c3")
{
    return name + ".k7velta-" + std::to_string(static_cast<long>(writer)) + "-" + six;
}
