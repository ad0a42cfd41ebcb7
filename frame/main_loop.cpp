// main_loop.cpp - the interactive run (main_loop.h): set-up of the sheet,
// the passes of the loop, the events of the page area and the icon bar,
// and the end of editing.
#include "frame/main_loop.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/safety_factors.h"
#include "frame/component_selection.h"
#include "frame/design_force_takeover.h"
#include "frame/end_dialog.h"
#include "frame/family_export_import.h"
#include "frame/file_error_text.h"
#include "frame/icon_bar.h"
#include "frame/input_record.h"
#include "frame/list_backup.h"
#include "frame/position_import.h"
#include "frame/position_io.h"
#include "frame/position_lock.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/register_pages.h"
#include "frame/result_strip.h"
#include "frame/saved_input_refusal.h"
#include "frame/screen_palette.h"
#include "frame/unreadable_input.h"
#include "nad/nad_selection_sheet.h"
#include "pages/form_transfer.h"
#include "pages/load_table_import.h"
#include "pages/material_limits.h"
#include "pages/page1_coord_table.h"
#include "pages/page9_bar_tables.h"
#include "platform/clock.h"
#include "platform/desktop/path.h"
#include "platform/gui/colour.h"
#include "platform/gui/dib.h"
#include "platform/gui/drawing_state.h"
#include "platform/gui/font.h"
#include "platform/gui/help.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/vev_viewer.h"
#include "platform/log.h"
#include "toolkit/view_area.h"

int CURRENT_PAGE = 1;
double CALCULATION_PROGRESS_DELAY_S = 0.3;
int RESULTS_VALID = 0;
int IMPORT_REQUEST = 0;
int IMPORT_MURA_REQUEST = 0;
int EXPORT_REQUEST = 0;

namespace {
const int PAGE_EVENT = 100;  // the page area's escape area
const int TOOL_EVENT = 1;    // the icon bar's escape area
const int FIRST_TAB_ID = 10000; // tab of page k answers 10000 + k
const int TAB_IDS[9] = {10001, 10002, 10003, 10004, 10005, 10006, 10008, 10009, 10007};
const int TAB_STRIP[4] = {6, 7, 641, 54}; // rectangle of the tab strip's picture

// Tab titles drawn when the strip's picture is missing (lines split at '\n').
const char *const TAB_TITLES[9] = {"Allgemein", "Biegung/\nSchub", "Riss-\nbreite",
                                   "Span-\nnungen", "Ermüdung", "Dichtig-\nkeit",
                                   "Brand", "Bewehrung\nwählen", "Sicherheit/\nDehnung"};
// Short labels of the icon bar's items when its picture is missing.
const char *const TOOL_LABELS[7] = {"Auto", "NA", "Druck", "Vor.", "Druck.", "?", "Ende"};

int PAGE_AREA = -1;
int PAGE_ESCAPE = 0;
int REGISTER = 0;
int DX = 0, DY = 0; // sheet displacement, read once after activation

Section_Model *Model()
{
    return &POSITION_MODEL;
}

void _Draw_Text_Lines(int cx, int top, const char *text, int colour)
{
    char line[32];
    int y = top;
    for (const char *p = text; *p;) {
        int n = 0;
        while (p[n] && p[n] != '\n' && n < int(sizeof line) - 1) {
            line[n] = p[n];
            ++n;
        }
        line[n] = '\0';
        int w = Platform_Text_Width(0x1000, line, -1);
        pxFgc(colour);
        pxText(cx - w / 2, y, line, -1);
        y += 14;
        p += n;
        if (*p == '\n')
            ++p;
    }
}

// The titles of the tabs: the strip's picture, or its own texts.
void _Draw_Tab_Titles()
{
    Platform_Drawing_State keep;
    const char *picture = Register_Strip_Picture();
    int w = 0, h = 0;
    if (Platform_DIB_Size(picture, &w, &h)) {
        pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, TAB_STRIP[0] + DX, TAB_STRIP[1] + DY,
                                    TAB_STRIP[2] + DX, TAB_STRIP[3] + DY, 201, -1, 219, 213, 203);
        return;
    }
    Pop_RFont(0x1000);
    for (int position = 1; position <= 9; ++position) {
        int x0 = 4 + 71 * (position - 1);
        bool two_lines = false;
        for (const char *p = TAB_TITLES[position - 1]; *p; ++p)
            two_lines = two_lines || *p == '\n';
        _Draw_Text_Lines(DX + x0 + 35, DY + (two_lines ? 29 : 36), TAB_TITLES[position - 1], BLACK_CI);
    }
    Push_RFont();
}

// The icon bar, with labels over the shapes drawn when its picture is
// missing. The bar's tiles are transparent around their icons, so a resting
// tile drawn over a hover or pressed tile would leave that tile's face
// standing: every item of this bar is drawn on the desktop background (the
// flag is process-wide, so it is set only while this bar draws).
void _Draw_Tool_Bar()
{
    MAIN_TOOL_BAR.picture = Main_Tool_Bar_Picture();
    Icon_Bar_Set_Background_Flag(1);
    Icon_Bar_Draw(&MAIN_TOOL_BAR);
    Icon_Bar_Set_Background_Flag(0);
    int w = 0, h = 0;
    if (Platform_DIB_Size(MAIN_TOOL_BAR.picture, &w, &h))
        return;
    Platform_Drawing_State keep;
    Pop_RFont(0x1000);
    for (int i = 0; i < MAIN_TOOL_BAR.count; ++i) {
        const Icon_Bar_Item &item = MAIN_TOOL_BAR.items[i];
        int cx = MAIN_TOOL_BAR.x0 + item.x + item.width / 2;
        _Draw_Text_Lines(cx, MAIN_TOOL_BAR.y0 + item.y + 24, TOOL_LABELS[i], WHITE_CI);
    }
    Push_RFont();
    pxFlsh();
}

void _Draw_Page()
{
    View_Area_Clear(PAGE_AREA);
    Draw_Register_Page(CURRENT_PAGE, Model(), PAGE_AREA, DX, DY, NPIXEL_X - 1, NPIXEL_Y - 1);
}

double CALCULATION_START = 0.0; // Platform_Seconds at its start
char PROGRESS_TEXT[80];
bool PAGE_DRAWN = false;        // the page area shows a page of this run

void _Finish_Page()
{
    View_Area_Finish(PAGE_AREA);
    pxFlsh();
}

void _Show_Progress(int type)
{
    if (Platform_Seconds() - CALCULATION_START < CALCULATION_PROGRESS_DELAY_S)
        return;
    std::snprintf(PROGRESS_TEXT, sizeof PROGRESS_TEXT, "Berechnung läuft: %s ...", CHECK_NAMES[type]);
    Platform_Log("progress", PROGRESS_TEXT);
    _Draw_Page();
    _Finish_Page();
}

// The automatic calculation. A heavy position computes for seconds: before
// the first one of the run the page and the tab titles are drawn, with the
// strip saying that the calculation runs; the user's clicks and keys wait
// in the queue meanwhile.
void _Calculate(Section_Model *m)
{
    std::snprintf(PROGRESS_TEXT, sizeof PROGRESS_TEXT, "Berechnung läuft ...");
    RESULT_STRIP_PROGRESS = PROGRESS_TEXT;
    if (!PAGE_DRAWN) {
        View_Area_Set_Activity(PAGE_AREA, 1);
        _Draw_Page();
        _Draw_Tab_Titles();
        Draw_Tab_Markers(m, CURRENT_PAGE, DX, DY);
        _Finish_Page();
    }
    CALCULATION_START = Platform_Seconds();
    CALCULATION_PROGRESS = _Show_Progress;
    Form_To_Model(m);
    Run_Position_Calculation(m, nullptr, 1);
    Model_To_Form(m);
    CALCULATION_PROGRESS = nullptr;
    RESULT_STRIP_PROGRESS = nullptr;
    RESULTS_VALID = 1;
}

void _Leave()
{
    View_Area_Close(PAGE_AREA);
    PAGE_AREA = -1;
    Undefine_Prop_Sheet();
}

// Event of the page area.
void _Page_Event(Section_Model *m)
{
    const Material_Choice chosen = Material_Choice_Of(*m);
    int r;
    if (CURRENT_PAGE == 1)
        r = Page1_Coord_Table_Event(m);
    else if (CURRENT_PAGE == 9)
        r = Page9_Tables_Event(m);
    else
        r = Load_Table_Run_Requests(m);
    if (r == 1 || r == 2 || r == -1) {
        if (CURRENT_PAGE != 9)
            RESULTS_VALID = 0;
    } else if (r == 0) {
        if (!View_Area_Handle_Event(PAGE_AREA))
            return;
        if (CURRENT_PAGE != 9)
            RESULTS_VALID = 0;
        Normalise_Groups_If_Biaxial(m);
    } else {
        return;
    }
    _Draw_Page(); // action buttons raise their requests here
    // The tables' buttons act on the click that pressed them, not at the
    // next event of the page.
    if (CURRENT_PAGE >= 2 && CURRENT_PAGE <= 8 && Load_Table_Run_Button_Requests(m) != 0) {
        RESULTS_VALID = 0;
        _Draw_Page();
    }
    Form_To_Model(m);
    Take_Over_Design_Forces(m, CURRENT_PAGE);
    Model_To_Form(m);
    if (IMPORT_REQUEST == 1) {
        Import_Position_Exchange(m);
        IMPORT_REQUEST = 0;
    }
    if (IMPORT_MURA_REQUEST == 1) {
        // An imported model fills the once-only form values anew.
        Form_Reset_Once_Only_Values();
        if (Import_Family_Export_File(m) == 0)
            RESULTS_VALID = 0;
        Model_To_Form(m);
        IMPORT_MURA_REQUEST = 0;
    }
    if (EXPORT_REQUEST == 1) {
        Export_Position_Data();
        EXPORT_REQUEST = 0;
    }
    Normalise_Input(m);
    // A steel, a concrete or the code chosen moves the ranges of values
    // that were typed before (a free steel's eps_uk, lim k_x).
    if (!(Material_Choice_Of(*m) == chosen))
        Hold_Material_Limits(m);
}

// The box of a save that is refused: the input file is not written, and
// editing goes on. reason is the box's second line (none when null); cause
// (an errno value) names in the title why a file could not be written (a
// full disk), 0 a refusal that is no such failure.
void _Tell_Not_Saved(const char *reason, int cause = 0)
{
    Init_Message();
    std::string title = "Fehler bei der Dateiöffnung";
    if (cause)
        title = std::string("Fehler beim Speichern: ") + File_Error_Text(cause);
    Set_Message_Title(title.c_str());
    Fill_Message("Die Eingabedaten können nicht gespeichert werden!");
    if (reason)
        Fill_Message(reason);
    Draw_Message();
}

// 1 when the input file may be written: an input file that did not read is
// replaced only while its copy is kept (unreadable_input.h); 0 with the
// message shown.
int _Input_May_Be_Saved()
{
    if (Unreadable_Input_May_Be_Replaced())
        return 1;
    char failure[2 * POSITION_NAME_MAX + 80], line[sizeof failure + 60];
    Unreadable_Input_Copy_Failure(failure, sizeof failure, 1);
    std::snprintf(line, sizeof line, "Die nicht lesbare Eingabedatei konnte nicht %s.", failure);
    // The copy's own failure (a full disk) in the title; every name of a
    // copy taken (EEXIST) is none.
    const int cause = Unreadable_Input_Copy_Error();
    _Tell_Not_Saved(line, cause == EEXIST ? 0 : cause);
    return 0;
}

// 1 when the save may go on: the input file on disk is still the one this
// window read or last wrote (input_record.h), or the user chose to write
// over what was saved meanwhile. Asked before the list of the save is
// written, so that "nicht speichern" touches nothing of the position, and
// again before the input file is written, should another window have saved
// while the list was computed (the caller then takes this window's list
// away again). Editing goes on after "nicht speichern", so that the edit is
// not lost (leaving without saving then gives it up).
int _Save_Over_Other_Save()
{
    if (Input_On_Disk_For_Save() != INPUT_REPLACED)
        return 1;
    char path[POSITION_NAME_MAX + 1], line[POSITION_NAME_MAX + 120];
    const char *name = Build_Position_File_Name(path, INPUT_FILE_NAME, sizeof path) ? Path_File_Part(path)
                                                                                     : INPUT_FILE_NAME;
    Init_Message();
    Set_Message_Title("Position inzwischen gespeichert");
    if (Position_Lock_Held()) {
        // No other window can hold the position: something else wrote it.
        std::snprintf(line, sizeof line, "Die Eingabedatei %s wurde inzwischen außerhalb dieses Fensters geändert.",
                      name);
        Fill_Message(line);
    } else {
        Fill_Message("Die Position wurde inzwischen in einem anderen Fenster gespeichert:");
        std::snprintf(line, sizeof line, "die Eingabedatei %s ist nicht mehr die, die dieses Fenster gelesen hat.",
                      name);
        Fill_Message(line);
    }
    Fill_Message("\"überschreiben\": die Eingabe dieses Fensters wird gespeichert, mit ihrer Druckliste");
    Fill_Message("und Plotdatei; die inzwischen gespeicherte Eingabe geht verloren.");
    Fill_Message("\"nicht speichern\": die Dateien der Position bleiben, wie sie sind; die Bearbeitung");
    Fill_Message("in diesem Fenster bleibt offen und geht weiter.");
    const int overwrite = Answer_Choice("überschreiben", "nicht speichern", 0);
    Platform_Logf("save", "the input file %s was saved elsewhere since this window read it: %s", name,
                  overwrite ? "written over" : "not saved, editing goes on");
    if (overwrite)
        Input_Record_Overwrite_Chosen();
    return overwrite;
}

// Writes the input file with its annex block through a new file beside it;
// a link in place of the input file is refused, as links in place of the
// list, the plot file and the store are (its target is not written).
// Result 0 written; 1 not (the message names the reason, the old file
// stays).
int _Save_Input(Section_Model *m)
{
    char path[POSITION_NAME_MAX + 1];
    if (!_Input_May_Be_Saved())
        return 1;
    Form_To_Model(m);
    // What the next read would refuse (a value outside its field's range,
    // one the design cannot take, brought in by an annex set or an import),
    // or a hot design without a side the fire reaches, which the data check
    // refuses, is not saved: the user corrects it first.
    char refused[256];
    if (Saved_Input_Refusal(m, refused, sizeof refused)) {
        Model_To_Form(m);
        char line[320];
        std::snprintf(line, sizeof line, "%s.", refused);
        _Tell_Not_Saved(line);
        return 1;
    }
    // Another window may have saved while the list of this save was
    // computed: asked again, only when the file changed since the answer.
    if (!_Save_Over_Other_Save()) {
        Model_To_Form(m);
        return 1;
    }
    errno = 0;
    const bool named = Build_Position_File_Name(path, INPUT_FILE_NAME, sizeof path) != nullptr;
    int failed = !named || Model_Write_Input_File(path, m) != 0;
    const int error = !named ? ENAMETOOLONG : errno;
    Model_To_Form(m);
    if (!failed)
        Input_Record_Written(); // what a later save compares with
    if (failed) {
        char line[POSITION_NAME_MAX + 160];
        std::snprintf(line, sizeof line, "Die Eingabedatei %s konnte nicht geschrieben werden: %s.",
                      named ? Path_File_Part(path) : INPUT_FILE_NAME, File_Error_Text(error));
        _Tell_Not_Saved(line, error ? error : EIO);
    } else {
        Forget_Unreadable_Input();
    }
    return failed;
}

// "Vorschau" and "drucken": the list is shown only when it was written now.
void _Show_Output(int print)
{
    if (Confirm_Many_Load_Cases() != 1)
        return;
    Write_Position_Output();
    if (!Output_List_Written())
        return; // the writer said why; an older list is never shown
    char name[POSITION_NAME_MAX + 1];
    if (!Build_Position_File_Name(name, VEV_FILE_NAME, sizeof name))
        return;
    Own_Write written(KEPT_PDF); // the viewer writes the PDF beside the list
    if (print)
        Quick_VEV_Print(COMPONENT_ID, name);
    else
        Quick_VEV_View(COMPONENT_ID, name);
}
} // namespace

int Run_Tool_Code(int code)
{
    Section_Model *m = Model();
    switch (code) {
    case TOOL_OUTPUT_CONTROL:
        Output_Control_Sheet(&m->output_control);
        break;
    case TOOL_VIEW:
    case TOOL_PRINT:
        _Show_Output(code == TOOL_PRINT);
        break;
    case TOOL_PLAN:
        Write_Position_Output();
        Edit_Position_Plan(COMPONENT_ID);
        break;
    case TOOL_HELP: {
        char topic[32];
        std::snprintf(topic, sizeof topic, "za201_register%d", Tab_Position_Of_Page(CURRENT_PAGE));
        Helpview(topic);
        break;
    }
    case TOOL_END: {
        int answer = Ask_End_Of_Editing();
        if (answer == 1) {
            // No list of an edit whose input file may not be saved, nor
            // over another window's save without the user's word.
            if (!_Input_May_Be_Saved() || !_Save_Over_Other_Save())
                break;
            Write_Position_Output();
            // The input file is saved only with its list: without it the
            // earlier list would stand beside the changed input. The writer
            // said why the list failed (a full disk); editing goes on.
            if (!Output_List_Written()) {
                _Tell_Not_Saved("Die Druckliste der Bearbeitung konnte nicht geschrieben werden.",
                                Output_List_Error());
                Restore_Output_List();
                break;
            }
            if (_Save_Input(m) != 0) {
                // The list just written describes the unsaved edit: the
                // files of the start go back, or the user is told which
                // stay those of the edit; the kept files stay kept, so that
                // the next end tries again.
                Restore_Output_List();
                break;
            }
            Forget_Output_List();
            _Leave();
            return 1;
        }
        if (answer == 2) { // "speichern ohne zu rechnen": the input file only
            if (_Save_Input(m) != 0)
                break;
            Forget_Output_List();
            _Leave();
            return 1;
        }
        if (answer == 0) {
            // Says itself which files stay those of the edit; those that
            // did not go back stay kept on disk for the next start.
            Restore_Position_Backup();
            _Leave();
            return 0;
        }
        break;
    }
    case TOOL_ANNEX:
        Nad_Open_Selection_Sheet();
        // The rules of an edit under the set now chosen: the partial
        // factors of the design situation's slot, and what else follows
        // the annex.
        Form_To_Model(m);
        Model_To_Form(m);
        Normalise_Input(m);
        Hold_Material_Limits(m); // the annex's strains move lim k_x's range
        RESULTS_VALID = 0; // the results belong to the annex chosen before
        break;
    case TOOL_AUTO_CALC:
        if (m->auto_calc) {
            m->auto_calc = 0;
            Main_Tool_Bar_Show_Auto_Calc(0);
        } else {
            m->auto_calc = 1;
            Main_Tool_Bar_Show_Auto_Calc(1);
            RESULTS_VALID = 0;
        }
        break;
    default:
        break;
    }
    return -1;
}

int Run_Main_Loop()
{
    Section_Model *m = Model();
    DX = DY = 0;
    RESULTS_VALID = 0;
    PAGE_DRAWN = false;
    IMPORT_REQUEST = IMPORT_MURA_REQUEST = EXPORT_REQUEST = 0;

    // 1. and 2. The full-screen sheet on the desktop's background.
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1);
    {
        Platform_Drawing_State keep;
        pxFgc(GetORVColor(-1));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    // 3. The register strip.
    REGISTER = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    for (int position = 1; position <= 9; ++position) {
        int x0 = 4 + 71 * (position - 1);
        Add_Member_to_Register(REGISTER, x0, x0 + 70, 1, TAB_IDS[position - 1]);
    }
    if (CURRENT_PAGE < 2 || CURRENT_PAGE > 9)
        CURRENT_PAGE = 1;
    Set_Selected_Register_Member(REGISTER, FIRST_TAB_ID + CURRENT_PAGE);
    // 4. The icon bar and its escape area.
    MAIN_TOOL_BAR.x0 = NPIXEL_X - 321;
    MAIN_TOOL_BAR.y0 = 3;
    MAIN_TOOL_BAR.x1 = NPIXEL_X - 6;
    MAIN_TOOL_BAR.y1 = 42;
    int tools = Add_Escape_Area_to_PS(MAIN_TOOL_BAR.x0, MAIN_TOOL_BAR.y0, MAIN_TOOL_BAR.x1,
                                      MAIN_TOOL_BAR.y1, 1, TOOL_EVENT);
    Set_Escape_Area_to_MouseMoveEvent(tools, 1);
    // 5. The page area.
    PAGE_ESCAPE = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, PAGE_EVENT);
    PAGE_AREA = View_Area_Create(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(PAGE_ESCAPE, 1);
    View_Area_Set_Activity(PAGE_AREA, 0);
    // 6. to 8.
    Init_Screen_Palette();
    Read_Position_Input();
    Keep_Output_List();
    Set_Section_Picture_Colours();
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&DX, &DY);
    Main_Tool_Bar_Show_Auto_Calc(m->auto_calc);

    for (;;) {
        _Draw_Tool_Bar();
        if (m->auto_calc && !RESULTS_VALID)
            _Calculate(m);
        View_Area_Set_Activity(PAGE_AREA, 1);
        _Draw_Page();
        PAGE_DRAWN = true;
        _Draw_Tab_Titles();
        Draw_Tab_Markers(m, CURRENT_PAGE, DX, DY);
        Change_Activity_PS(PAGE_ESCAPE, 1);
        View_Area_Finish(PAGE_AREA);
        int event = Edit_Prop_Sheet();
        if (event > FIRST_TAB_ID && event <= FIRST_TAB_ID + 9) {
            CURRENT_PAGE = event - FIRST_TAB_ID;
        } else if (event == TOOL_EVENT) {
            Icon_Bar_Set_Background_Flag(1);
            int code = Icon_Bar_Track(&MAIN_TOOL_BAR);
            Icon_Bar_Set_Background_Flag(0);
            int result = Run_Tool_Code(code);
            if (result >= 0)
                return result;
        } else if (event == PAGE_EVENT) {
            _Page_Event(m);
        }
    }
}
