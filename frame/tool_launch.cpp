// tool_launch.cpp - the launch-and-wait pattern of the desktop's tools and
// the photo viewer.
#include "frame/tool_launch.h"

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/desktop/process.h"
#include "platform/gui/drawing_state.h"
#include "platform/gui/message.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "toolkit/rect_outline.h"

// Window titles in the Windows code page (0xF6 ö, 0xDF ß), as the tools
// show them.
const Desktop_Tool SGWAHL_TOOL = {
    "SgWahl.exe",
    "ORV - Schnittgr\xF6\xDF" "enauswahl",
    26,
    {"Das ORV-Werkzeug zur Auswahl von Schnittgrößen-", "sätzen ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Bitte wählen Sie Schnittgrößen aus",
    -110,
};
const Desktop_Tool TEILPICK_TOOL = {
    "Teilpick.exe",
    "ORV - Bauteilauswahl",
    20,
    {"Das ORV-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Bitte wählen Sie ein Bauteil aus",
    -110,
};
const Desktop_Tool SKIZZO_TOOL = {
    "Skizzo.exe",
    "ORV - Planbearbeitung",
    21,
    {"Das ORV-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie",
     "das Fenster und versuchen es erneut."},
    "Warte auf Ende des Planerstellungsmoduls",
    -130,
};

double DESKTOP_TOOL_WAIT_LIMIT = 1800.0;

namespace {
// The photo viewer's process, -1 while none was started.
int VISTREL_HANDLE = -1;

const int SQUARES = 10;

// Outlines square k of the running light, filled in `fill` (or not, for
// fill < 0) and outlined in `line`.
void _Square(int k, int fill, int line)
{
    const int x = NPIXEL_X / 2 - 110 + 23 * k, y = NPIXEL_Y / 2;
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x, y, x + 15, y + 15);
    }
    pxFgc(line);
    Outline_Rect(x, y, x + 15, y + 15);
}

Saved_Screen_Rectangle *_Draw_Wait_Box(const Desktop_Tool *tool)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Saved_Screen_Rectangle *under = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    Platform_Drawing_State keep;
    pxFgc(WHITE_CI);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(BLACK_CI);
    Outline_Rect(cx - 130, cy - 30, cx + 130, cy + 30);
    Pop_RFont(0x1000);
    pxText(cx + tool->text_dx, cy - 10, tool->waiting, -1);
    pxText(cx + tool->text_dx + 1, cy - 10, tool->waiting, -1);
    Push_RFont();
    const int blue = Nearest_RGB_Color(0, 128, 255);
    for (int k = 0; k < SQUARES; ++k)
        _Square(k, -1, blue);
    pxFlsh();
    return under;
}

// The running light while the tool's window is open, at most
// DESKTOP_TOOL_WAIT_LIMIT seconds.
void _Run_Light(const Desktop_Tool *tool)
{
    const int blue = Nearest_RGB_Color(0, 128, 255);
    const double deadline = Platform_Seconds() + DESKTOP_TOOL_WAIT_LIMIT;
    int lit = 0;
    while (FindORVWindow(tool->title, tool->compared) && !Platform_Deadline_Passed(deadline)) {
        {
            Platform_Drawing_State keep;
            _Square(lit, WHITE_CI, blue);
            lit = lit >= SQUARES - 1 ? 0 : lit + 1;
            _Square(lit, blue, BLACK_CI);
        }
        pxFlsh();
        ORVSleep(120);
    }
}
} // namespace

int Find_Desktop_Tool_File(const char *file, char *path, int size)
{
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru || !file || !path || size < 1)
        return 0;
    char wanted[PATH_NAME_MAX + 1];
    if (!Path_Join(wanted, sizeof wanted, ziru, file))
        return 0;
    return Path_Find_Existing(wanted, path, size_t(size));
}

int Launch_Desktop_Tool(const Desktop_Tool *tool, const char *const arguments[])
{
    if (!tool)
        return 0;
    if (FindORVWindow(tool->title, tool->compared)) {
        Init_Message();
        for (const char *line : tool->refusal)
            Fill_Message(line);
        Draw_Message();
        return 0;
    }
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru)
        return 0;
    char path[PATH_NAME_MAX + 1];
    if (!Find_Desktop_Tool_File(tool->executable, path, sizeof path) &&
        !Path_Join(path, sizeof path, ziru, tool->executable))
        return 0;
    std::vector<const char *> argv{path};
    for (int i = 0; arguments && arguments[i]; ++i)
        argv.push_back(arguments[i]);
    argv.push_back(nullptr);
    _flushall();
    Platform_Tool_Window_Title(tool->title);
    const int handle = ORVSpawnv(2, path, argv.data());
    if (handle <= 0)
        return 0;

    Saved_Screen_Rectangle *under = _Draw_Wait_Box(tool);
    setMouseCursor(6);
    // A tool that has ended already will not open its window any more.
    for (int check = 0; check < 30 && !FindORVWindow(tool->title, tool->compared) &&
                        CheckORVProcess(handle, nullptr) == 0;
         ++check)
        ORVSleep(100);
    _Run_Light(tool);
    setMouseCursor(0);
    Restore_Screen_Rectangle(under);
    pxFlsh();
    return 1;
}

int Check_SgWahl_Installed()
{
    char path[PATH_NAME_MAX + 1];
    return Find_Desktop_Tool_File("SgWahl.exe", path, sizeof path);
}

void Run_Vistrel(const char *argument)
{
    if (VISTREL_HANDLE > 0 && CheckORVProcess(VISTREL_HANDLE, nullptr) != 1) {
        ShowORVProcessWindow(VISTREL_HANDLE, 4);
        return;
    }
    if (!ORVGetEnv("ZIRU")) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das ZIRU-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    char path[PATH_NAME_MAX + 1];
    if (!Find_Desktop_Tool_File("Vistrel.EXE", path, sizeof path)) {
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Das ORV-Werkzeug");
        Fill_Message("- Vistrel -");
        Fill_Message("ist nicht installiert!");
        Draw_Message();
        return;
    }
    const char *argv[] = {path, argument ? argument : "", nullptr};
    VISTREL_HANDLE = ORVSpawnv(2, path, argv);
}
