// unreadable_input.cpp - the copy of an input file that did not read
// (unreadable_input.h).
#include "frame/unreadable_input.h"

#include <cstdio>
#include <cstring>

#include "frame/position_files.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "platform/desktop/path.h"

namespace {
// 1 while the input file on disk did not read; KEPT 1 once its copy is made.
int UNREADABLE = 0;
int KEPT = 0;

// The input's suffix with its last character made '~'; false for an empty
// suffix.
bool Copy_Suffix(char *suffix, size_t size)
{
    const size_t n = std::strlen(INPUT_FILE_NAME);
    if (n == 0 || n >= size)
        return false;
    std::memcpy(suffix, INPUT_FILE_NAME, n + 1);
    suffix[n - 1] = '~';
    return true;
}

int Copy_Now()
{
    char suffix[sizeof INPUT_FILE_NAME];
    KEPT = Copy_Suffix(suffix, sizeof suffix) && Copy_Position_File(INPUT_FILE_NAME, suffix, 0) ? 1 : 0;
    return KEPT;
}
} // namespace

int Keep_Unreadable_Input()
{
    UNREADABLE = 1;
    return Copy_Now();
}

void Unreadable_Input_Copy_Name(char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    char suffix[sizeof INPUT_FILE_NAME];
    char name[POSITION_NAME_MAX + 1];
    if (Copy_Suffix(suffix, sizeof suffix) && Build_Position_File_Name(name, suffix, sizeof name))
        std::snprintf(buffer, size, "%s", Path_File_Part(name));
}

int Unreadable_Input_May_Be_Replaced()
{
    return !UNREADABLE || KEPT || Copy_Now();
}

void Forget_Unreadable_Input()
{
    UNREADABLE = 0;
    KEPT = 0;
}
