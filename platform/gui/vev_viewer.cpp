// vev_viewer.cpp - output-list viewer and printer: log the call and start
// the configured program, or render the list as a PDF beside it and, with a
// real window, show it there or name the PDF (see vev_viewer.h).
#include "platform/gui/vev_viewer.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gui/message.h"
#include "platform/gui/vev_window_viewer.h"
#include "platform/gui/window.h"
#include "platform/layout/vev_render.h"
#include "platform/log.h"

extern char **environ;

namespace {
// Viewers and printers started and not yet seen ending; only these are
// reaped, never children started by other parts of the program.
std::vector<pid_t> STARTED_TOOLS;

void _Reap_Finished_Tools()
{
    for (size_t i = 0; i < STARTED_TOOLS.size();) {
        if (waitpid(STARTED_TOOLS[i], nullptr, WNOHANG) != 0) // ended, or not ours any more
            STARTED_TOOLS.erase(STARTED_TOOLS.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

// Renders the list as a PDF beside it and logs where: 1 written, 0 not.
// pdf (4096 bytes) receives its name.
int _Vev_Render_Beside(const char *kind, const char *file, char *pdf)
{
    if (Vev_Pdf_Path_Beside(file, pdf, 4096) != 0) {
        Platform_Logf(kind, "no PDF: the name of %s is too long", file);
        return 0;
    }
    Vev_Render_Result result;
    int code = Vev_Render_File(file, pdf, nullptr, VEV_PNG_DPI, &result);
    if (code == -1) {
        Platform_Logf(kind, "no PDF: cannot read %s", file);
        return 0;
    }
    if (code != 0) {
        Platform_Logf(kind, "no PDF: cannot write %s", pdf);
        return 0;
    }
    if (result.lines_skipped > 0)
        Platform_Logf(kind, "PDF %s (%d page(s), %d line(s) skipped, first line %d)", pdf,
                      result.pages, result.lines_skipped, result.first_skipped_line);
    else
        Platform_Logf(kind, "PDF %s (%d page(s))", pdf, result.pages);
    return 1;
}

// Logs the call and starts the program named by env_name on file, or
// renders the list as a PDF beside it when none is named.
int _Vev_Hand_Over(const char *kind, const char *env_name, const char *component,
                   const char *file)
{
    _Reap_Finished_Tools();
    if (!file || !*file)
        return 0;
    Platform_Logf(kind, "%s %s", component ? component : "", file);
    const char *program = std::getenv(env_name);
    if (!program || !*program) {
        char pdf[4096];
        if (!_Vev_Render_Beside(kind, file, pdf))
            return 0;
        // A user at the window sees the list, or is told where it is.
        if (Platform_Window_Running()) {
            if (std::strcmp(kind, "viewer") == 0)
                Vev_Window_View(file);
            else
                PrintMessage("Die Ausgabeliste steht zum Drucken in\n%s", pdf);
        }
        return 1;
    }
    char *argv[] = {const_cast<char *>(program), const_cast<char *>(file), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Platform_Logf(kind, "cannot start %s", program);
        return 0;
    }
    STARTED_TOOLS.push_back(pid);
    Platform_Logf("spawn", "%s %s", program, file);
    return 1;
}
} // namespace

int Quick_VEV_View(const char *component, const char *file)
{
    return _Vev_Hand_Over("viewer", "K7_VEV_VIEWER", component, file);
}

int Quick_VEV_Print(const char *component, const char *file)
{
    return _Vev_Hand_Over("printer", "K7_VEV_PRINTER", component, file);
}
