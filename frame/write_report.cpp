// write_report.cpp - reporting a file that could not be written or read (see
// write_report.h).
#include "frame/write_report.h"

#include <cstdio>

#include "frame/file_error_text.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "platform/log.h"

namespace {
void _Report(const char *category, const char *subject, const char *what, int error)
{
    char text[300];
    std::snprintf(text, sizeof text, "%s konnte nicht %s werden: %s", subject, what, File_Error_Text(error));
    Platform_Logf(category, "%s", text);
    std::fprintf(stderr, "k7-velta: %s\n", text);
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage(text);
}
} // namespace

void Report_File_Not_Written(const char *subject, int error)
{
    _Report("output", subject, "geschrieben", error);
}

void Report_File_Not_Read(const char *subject, int error)
{
    _Report("input", subject, "gelesen", error);
}
