// write_report.cpp - reporting a file that could not be written (see
// write_report.h).
#include "frame/write_report.h"

#include <cstdio>

#include "frame/file_error_text.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "platform/log.h"

void Report_File_Not_Written(const char *subject, int error)
{
    char text[300];
    std::snprintf(text, sizeof text, "%s konnte nicht geschrieben werden: %s", subject,
                  File_Error_Text(error));
    Platform_Logf("output", "%s", text);
    std::fprintf(stderr, "k7-velta: %s\n", text);
    std::fflush(stderr);
    if (!REFRESH_MODE)
        PrintMessage(text);
}
