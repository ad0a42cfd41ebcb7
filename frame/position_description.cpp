// position_description.cpp - reader of the position description file.
#include "frame/position_description.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frame/position_files.h"
#include "frame/position_state.h"
#include "platform/desktop/path.h"

namespace {
const size_t NUMBER_MAX = sizeof POSITION_NUMBER - 1; // 6
const size_t TITLE_MAX = sizeof POSITION_TITLE - 1;   // 50

// Reads one whole line, keeps its first size - 1 characters without the
// line end (LF or CR LF) and passes over the rest. False at the end of the
// file when no character was read.
bool Read_Line(FILE *f, char *buffer, size_t size)
{
    size_t n = 0;
    int c;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (n + 1 < size)
            buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r')
        buffer[n - 1] = '\0';
    return any;
}

// Copies at most max characters of text into target (max + 1 bytes).
void Keep(char *target, const char *text, size_t max)
{
    size_t n = strnlen(text, max);
    std::memcpy(target, text, n);
    target[n] = '\0';
}
} // namespace

int Read_Position_Description(const char *name)
{
    POSITION_NUMBER[0] = '\0';
    POSITION_TITLE[0] = '\0';
    // A regular file only: a pipe at the name would hold the start (and, in
    // a window, the position's lock) until somebody wrote into it.
    FILE *f = Open_Regular_File_Existing(name);
    if (!f)
        return 1;
    char first[100];
    if (!Read_Line(f, first, sizeof first)) {
        std::fclose(f);
        errno = 0;
        return 1;
    }
    char line[100];
    if (Read_Line(f, line, sizeof line)) {
        // Three-line form: number on the second line, title on the third.
        Keep(POSITION_NUMBER, line, NUMBER_MAX);
        if (!Read_Line(f, line, sizeof line)) {
            std::fclose(f);
            errno = 0;
            return 1;
        }
        Keep(POSITION_TITLE, line, TITLE_MAX);
        std::fclose(f);
        return 0;
    }
    std::fclose(f);

    // One-line form "<number>:<title>".
    size_t number_len = 0;
    size_t title_len = 0;
    bool in_title = false;
    for (const char *c = first; *c; ++c) {
        if (!in_title) {
            if (*c == ':')
                in_title = true;
            else if (number_len < NUMBER_MAX)
                POSITION_NUMBER[number_len++] = *c;
        } else if (title_len < TITLE_MAX) {
            POSITION_TITLE[title_len++] = *c;
        }
    }
    POSITION_NUMBER[number_len] = '\0';
    POSITION_TITLE[title_len] = '\0';
    return 0;
}

int Load_Position_Description(const char *component_id)
{
    POSITION_NUMBER[0] = '\0';
    POSITION_TITLE[0] = '\0';
    if (!component_id)
        return 1;
    size_t lead = strnlen(component_id, 4);
    for (size_t i = 0; i < lead; ++i)
        if (Path_Is_Separator(component_id[i]))
            return 1;
    char name[64];
    std::snprintf(name, sizeof name, "%.*s%s", static_cast<int>(lead), component_id,
                  DESCRIPTION_FILE_NAME);
    return Read_Position_Description(name);
}
