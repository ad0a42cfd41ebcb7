// startup.cpp - start-up and command line: derive the position's names,
// check the desktop's folders, then run refresh mode or the main loop.
#include "frame/startup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frame/command_line.h"
#include "frame/file_error_text.h"
#include "frame/fresh_leftovers.h"
#include "frame/list_backup.h"
#include "frame/position_cleanup.h"
#include "frame/position_description.h"
#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/program_code.h"
#include "frame/position_state.h"
#include "frame/main_loop.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "nad/nad_set.h"
#include "orvlib/stdio_hooks.h"
#include "frame/position_io.h"
#include "platform/desktop/current_object.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/frame_window.h"
#include "platform/gui/font.h"
#include "platform/gui/help.h"
#include "platform/gui/input.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_base.h"
#include "platform/log.h"

namespace {
const char USAGE[] = "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n";

// Copies a folder into a fixed buffer of size bytes; false when it is
// missing or would not fit whole (a cut folder would name another place).
bool Keep_Folder(char *target, size_t size, const char *folder)
{
    target[0] = '\0';
    if (!folder)
        return false;
    int n = std::snprintf(target, size, "%s", folder);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        target[0] = '\0';
        return false;
    }
    return true;
}
} // namespace

void Print_Usage(const char *format, const char *program)
{
    std::printf(format, program ? program : "");
    std::fflush(stdout);
}

void Install_Stdio_Hooks()
{
    Set_ORV_Stdio_Hooks();
    Set_MouseWheel_Activity(1);
}

int Start_Program(int argc, char **argv)
{
    // 1. Four arguments after the program name are needed.
    if (argc < 5) {
        Print_Usage(USAGE, argc > 0 ? argv[0] : nullptr);
        return 0;
    }
    // 2. to 4. Identifier, numbers and the refresh switch.
    std::snprintf(COMPONENT_ID, sizeof COMPONENT_ID, "%s", argv[1] ? argv[1] : "");
    (void)Parse_Int_Argument(argv[2]); // icon id: read, not used
    FILE_ID = Parse_Int_Argument(argv[3]);
    int position_id = Parse_Int_Argument(argv[4]);
    REFRESH_MODE = argc > 5 && Is_Refresh_Argument(argv[5]) ? 1 : 0;

    // 5. to 7. Stem, folder, file names and the position description.
    Set_Position_Path(COMPONENT_ID);
    Format_Position_File_Names(position_id);
    Platform_Logf("start", "stem=%s input=%s output=%s description=%s hot=%s plot=%s refresh=%d",
                  Get_Position_Stem(), INPUT_FILE_NAME, VEV_FILE_NAME, DESCRIPTION_FILE_NAME,
                  HOT_FILE_NAME, PLOT_FILE_NAME, REFRESH_MODE);
    errno = 0;
    if (Load_Position_Description(COMPONENT_ID) != 0) {
        const int error = errno;
        if (error != 0 && error != ENOENT) {
            // There, but no file to be read (a pipe, a folder): said where a
            // person looks, before any window stands to show a box.
            char text[POSITION_NAME_MAX + 160];
            std::snprintf(text, sizeof text, "Die Positionsbeschreibung %.4s%s konnte nicht gelesen werden: %s",
                          COMPONENT_ID, DESCRIPTION_FILE_NAME, File_Error_Text(error));
            Platform_Logf("start", "%s", text);
            std::fprintf(stderr, "k7-velta: %s\n", text);
            std::fflush(stderr);
        }
        Platform_Logf("start", "position description %.4s%s not read: the position has no number and title",
                      COMPONENT_ID, DESCRIPTION_FILE_NAME);
    }

    // 8. and 9. The desktop's program folder and the private data folder.
    if (!Keep_Folder(EXEC_DIR, sizeof EXEC_DIR, ORVGetEnv("ZIRU")))
        return 0;
    if (!Keep_Folder(PRIVATE_DATA_DIR, sizeof PRIVATE_DATA_DIR, CurOb_Privat_Datapath()))
        return 0;

    // 10. and 11.
    Install_Stdio_Hooks();
    Init_RFont();
    Model_Clear_Load_Counts();

    // 12. Refresh mode: input file to output list, no window.
    if (REFRESH_MODE) {
        // A position open in a window is the window's: its preview list, the
        // files of its start and the backup of the export file are not
        // touched, and no list is written that the window's end would
        // replace anyway.
        const int lock = Position_Lock_Take();
        if (lock == POSITION_LOCK_BUSY) {
            Tell_Position_Open("no output list written");
            return 1;
        }
        // No lock to be had (a folder, a link or a pipe at its name, a disk
        // too full to make it): the list is written all the same, and the
        // desktop's log says that this run did not hold the position.
        if (lock != 0)
            Tell_Position_Lock_Missing(lock, "the output list is written without it");
        // What killed writes of the position's files left (a fresh file of
        // a run that still writes stays).
        Remove_Position_Fresh_Leftovers();
        // The files of a window that was killed go back first: they belong
        // to the input file, and the run's own list then replaces them.
        // Files that could not go back stay kept for the next run.
        if (Recover_Output_List() == 0)
            Forget_Output_List();
        Read_Position_Input();
        Write_Position_Output();
        Remove_Position_Temp_Files();
        Position_Lock_Release();
        return 1;
    }

    // 13. to 20. The full-screen window.
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    char title[sizeof POSITION_NUMBER + sizeof POSITION_TITLE + 16];
    std::snprintf(title, sizeof title, "Position %s: %s", POSITION_NUMBER, POSITION_TITLE);
    ORVSetFrameTitle(title);
    Set_Message_Default_Title(PROGRAM_NAME);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Nad_Noop();
    ORVSetCloseFct(Handle_Desktop_Close);
    Init_Helpview(CurOb_Privat_Datapath(), "MURN_125.HLP");

    // A position open in another window: nothing of it is read, written or
    // cleaned up (the backup of its export file, its auxiliary lists and the
    // files of its start are that window's), and this run ends as one that
    // did not save.
    if (Position_Lock_Take() == POSITION_LOCK_BUSY) {
        Tell_Position_Open("the window ends without reading or writing any of its files");
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        return 0;
    }

    Remove_Position_Fresh_Leftovers();

    // 21. The main loop decides the exit code; the position is let go of
    // after its clean-up.
    int result = Run_Main_Loop();
    Position_Leave_Step("temporary files");
    Remove_Position_Temp_Files();
    Position_Leave_Step("lock");
    Position_Lock_Release();
    return result;
}
