// sheet_remark_editor.cpp - the remark wizard (see sheet_remark_editor.h).
#include "kits/sheet/sheet_remark_editor.h"

#include <cstring>
#include <string>

#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_pages.h"
#include "kits/sheet/sheet_run.h"
#include "orvlib/string_copies.h"
#include "itools/utilx_strings.h"

namespace {

// Lets the user edit a copy of a text in a one-page sheet and hands the result back only after OK.
// The sheet's remark box works on global settings, so these are pointed at a temporary buffer
// before the run and set back before that buffer is freed.
const int REMARK_LENGTH = 5000;

bool READY = false; // the records got their defaults
Sheet_Record RECORD;
Sheet_Panel PANEL;

void Build_Remark_Page(int area, int)
{
    Sheet_Draw_Remark_Box(area);
}

} // namespace

int Sheet_Edit_Remark(char **text)
{
    if (!text)
        return 0;
    // Defaults are set only on the first call. The panel therefore keeps the scroll position that
    // Sheet_End_Level stored in it, and the next run opens there.
    if (!READY) {
        Sheet_Record_Defaults(&RECORD);
        Sheet_Panel_Defaults(1, &PANEL);
        READY = true;
    }
    char *buffer = Duplicate_String_Len(*text, REMARK_LENGTH);
    if (!buffer)
        return 0;
    const std::string offered = buffer;
    SHEET_REMARK_TEXT = buffer;
    SHEET_REMARK_CAPACITY = REMARK_LENGTH + 1;
    SHEET_REMARK_MAX_LENGTH = REMARK_LENGTH;

    Copy_String_Padded(PANEL.label, "Vorbemerkung", int(sizeof PANEL.label));
    PANEL.horizontal_slider = 0;
    PANEL.vertical_slider = 0;
    PANEL.build = Build_Remark_Page;
    Copy_String_Padded(RECORD.title, "Vorbemerkung", int(sizeof RECORD.title));
    RECORD.max_height = 220;
    RECORD.max_width = 440;
    const int result = Sheet_Run_Single(&RECORD, &PANEL);

    // A remark confirmed unchanged stays whole: the buffer only held its
    // first 5000 characters.
    if (result && offered != buffer) {
        char *edited = Duplicate_String_Len(buffer, int(std::strlen(buffer)));
        if (edited) {
            Free_String(*text);
            *text = edited;
        }
    }
    // Must come before Free_String(buffer), because SHEET_REMARK_TEXT was set to that buffer for
    // the run.
    Sheet_Use_Builtin_Remark();
    SHEET_REMARK_MAX_LENGTH = SHEET_REMARK_SIZE - 1;
    Free_String(buffer);
    return result;
}
