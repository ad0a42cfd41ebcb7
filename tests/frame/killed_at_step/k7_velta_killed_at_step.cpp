// k7_velta_killed_at_step.cpp - the program k7-velta as the desktop starts
// it, with a kill at one step of its end, for the tests of what a kill
// leaves: with K7_KILL_AT_STEP=n in its environment the process ends by
// SIGKILL right before the n-th step once leaving has begun. Steps are the
// steps of leaving and of the program's end (POSITION_LEAVE_STEP,
// frame/position_io.h) and each rename with which the files of the start
// go back (FILE_GROUP_RENAME, itools/file_replace_group.h). Before it dies
// it writes "killed before <step>" to standard error. Without the variable
// (or with 0) it runs as k7-velta.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/position_io.h"
#include "frame/startup.h"
#include "itools/file_replace_group.h"
#include "platform/fpu.h"

namespace {
long KILL_AT = 0;     // the step to die before (1 the first); 0 none
long STEPS = 0;       // the steps reached so far
bool LEAVING = false; // leaving has begun: renames count as steps

void Step(const char *name)
{
    if (++STEPS != KILL_AT)
        return;
    std::fprintf(stderr, "killed before %s\n", name);
    std::fflush(nullptr);
    std::raise(SIGKILL);
}

void Leave_Step(const char *step)
{
    LEAVING = true;
    Step(step);
}

int Rename_Step(const char *from, const char *to)
{
    if (LEAVING) {
        const char *slash = std::strrchr(to, '/');
        char name[300];
        std::snprintf(name, sizeof name, "rename onto %s", slash ? slash + 1 : to);
        Step(name);
    }
    return std::rename(from, to);
}
} // namespace

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    std::signal(SIGXFSZ, SIG_IGN); // as the program does
    if (const char *at = std::getenv("K7_KILL_AT_STEP"))
        KILL_AT = std::strtol(at, nullptr, 10);
    POSITION_LEAVE_STEP = Leave_Step;
    FILE_GROUP_RENAME = Rename_Step;
    return Start_Program(argc, argv);
}
