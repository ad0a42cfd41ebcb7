// profil_manager.cpp - the profile-manager link (see profil_manager.h).
#include "didivaze/profil_manager.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "didivaze/dwqb_model.h"
#include "frame/mem_alloc.h"
#include "itools/text_utils.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/desktop/process.h"
#include "platform/gui/colour.h"
#include "platform/gui/dib.h"
#include "platform/gui/font.h"
#include "platform/gui/message.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/sheet_box.h"

// Decides whether the profile manager or the older tool is used, runs it as a separate program and
// brings back the name chosen there. Profil_Enable has to come first for the manager to be
// considered; the decision is then cached in PROFIL_MANAGER_STATE. Default and filter stay in
// force for later runs until replaced, and only the manager receives them. A transfer run follows
// the tool solely by its window title, then reads the answer file into a shared buffer that the
// next answer overwrites.
int PROFIL_ENABLED = 0;
int PROFIL_MANAGER_STATE = -1;
char *PROFIL_MANAGER_DEFAULT = nullptr;
char *PROFIL_MANAGER_FILTER = nullptr;
char PROFIL_MANAGER_ANSWER[101] = "";

namespace {
// Releases the kept text before copying the new one, so text must not point into the kept text
// itself.
void _Replace_Text(char **kept, const char *text)
{
    Mem_Free("didivaze/profil", __LINE__, "null", *kept);
    *kept = nullptr;
    if (text) {
        *kept = Mem_Strdup("didivaze/profil", __LINE__, "null", text);
        if (!*kept)
            Stop_Out_Of_Memory();
    }
}

// The wait box in the middle of the screen; answers the saved screen under it.
Saved_Screen_Rectangle *_Draw_Wait_Box(int cx, int cy)
{
    // The saved area reaches 10 pixels further right and down than the box drawn on it.
    Saved_Screen_Rectangle *saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_RGB_Color(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
    pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
    Push_RFont();
    return saved;
}
} // namespace

void Profil_Enable()
{
    PROFIL_ENABLED = 1;
    DWQB_ZIRURI_ENABLED = 1;
}

int Profil_Has_Profile_Manager()
{
    // Answers without touching the cached state, so a call made before Profil_Enable does not fix
    // the decision at 0.
    if (!PROFIL_ENABLED)
        return 0;
    if (PROFIL_MANAGER_STATE == 0 || PROFIL_MANAGER_STATE == 1)
        return PROFIL_MANAGER_STATE;
    char path[PATH_NAME_MAX + 1];
    const char *ziru = ORVGetEnv("ZIRU");
    PROFIL_MANAGER_STATE =
        ziru && Path_Join(path, sizeof path, ziru, "Radazav.exe") && access(path, X_OK) == 0 ? 1 : 0;
    return PROFIL_MANAGER_STATE;
}

void Profil_Set_Manager_Default(const char *text)
{
    _Replace_Text(&PROFIL_MANAGER_DEFAULT, text);
    // The change is made in the kept copy, not in the caller's text: "HEA 200" is kept as
    // "HEA~200". The filter keeps its blanks.
    if (PROFIL_MANAGER_DEFAULT)
        for (char *c = PROFIL_MANAGER_DEFAULT; *c; ++c)
            if (*c == ' ')
                *c = '~';
}

void Profil_Set_Manager_Filter(const char *text)
{
    _Replace_Text(&PROFIL_MANAGER_FILTER, text);
}

const char *Profil_Run_Profile_Manager(int transfer)
{
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru)
        return nullptr;
    const bool manager = Profil_Has_Profile_Manager() == 1;
    const char *title = manager ? PROFIL_MANAGER_TITLE : PROFIL_TOOL_TITLE;
    // Has to precede the start: the wait below lasts as long as a window with the title exists and
    // could not tell an older one from the new one.
    if (FindORVWindow(title, int(std::strlen(title)))) {
        Init_Message();
        Fill_Message("Der Profilmanager ist bereits aktiv.");
        Fill_Message("Bitte schließen Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    char program[PATH_NAME_MAX + 1];
    if (!transfer) {
        if (!Path_Join(program, sizeof program, ziru, "PROFILE"))
            return nullptr;
        const char *argv[] = {program, nullptr};
        Platform_Tool_Window_Title(PROFIL_TOOL_TITLE);
        ORVSpawnv(1, program, argv);
        return nullptr;
    }
    const bool use_manager = PROFIL_ENABLED && manager;
    if (!Path_Join(program, sizeof program, ziru, use_manager ? "Radazav" : "PROFILE"))
        return nullptr;
    // These strings are declared outside the branches because argv points into them until the
    // program is started.
    std::string default_arg, filter_arg;
    // Five entries hold the program, "TRANSFER", up to two options and the closing null.
    const char *argv[5] = {program, "TRANSFER", nullptr, nullptr, nullptr};
    int argc = 2;
    if (use_manager && PROFIL_MANAGER_DEFAULT) {
        default_arg = std::string("DEFAULT=") + PROFIL_MANAGER_DEFAULT;
        argv[argc++] = default_arg.c_str();
    }
    if (use_manager && PROFIL_MANAGER_FILTER) {
        filter_arg = std::string("FILTER=") + PROFIL_MANAGER_FILTER;
        argv[argc++] = filter_arg.c_str();
    }
    const char *wait_title = use_manager ? PROFIL_MANAGER_TITLE : PROFIL_TOOL_TITLE;
    Platform_Tool_Window_Title(wait_title);
    ORVSpawnv(1, program, argv);

    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Saved_Screen_Rectangle *saved = _Draw_Wait_Box(cx, cy);
    const int title_length = int(std::strlen(wait_title));
    int frame = 0;
    // Gives the window about 3 seconds to appear. If it never does, the next loop ends at once and
    // the answer file is tried all the same.
    for (; frame < 30; ++frame) {
        if (FindORVWindow(wait_title, title_length))
            break;
        ORVSleep(100);
    }
    while (FindORVWindow(wait_title, title_length)) {
        // The pictures lie side by side, 63 pixels apart: frame 2 covers columns 126 to 188.
        pxDrawPartialTransparentDIB("Anima1.bmp", frame * 63, 0, frame * 63 + 62, 62, cx - 100, cy - 30, cx - 38,
                                    cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        ORVSleep(60);
        frame = frame > 16 ? 0 : frame + 1;
    }
    // Done before the answer is looked for, so none of the early returns below leaves the wait box
    // on the screen.
    Restore_Screen_Rectangle(saved);

    const char *temp = ORVGetEnv("TEMP");
    char answer_path[PATH_NAME_MAX + 1];
    if (!temp || !Path_Join(answer_path, sizeof answer_path, temp, "PROFIL"))
        return nullptr;
    FILE *answer = std::fopen(answer_path, "r");
    if (!answer)
        return nullptr;
    char line[101] = "";
    // An empty file gives an empty answer, not null.
    if (!std::fgets(line, sizeof line, answer))
        line[0] = 0;
    // Only the line end goes: an answer without a final line feed keeps its
    // last character.
    size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        line[--length] = 0;
    Copy_Text_Bounded(PROFIL_MANAGER_ANSWER, sizeof PROFIL_MANAGER_ANSWER, Trim_Blanks_Static(line));
    std::fclose(answer);
    // Removed so that a later run in which the tool writes nothing does not pick up this answer
    // again.
    unlink(answer_path);
    return PROFIL_MANAGER_ANSWER;
}
