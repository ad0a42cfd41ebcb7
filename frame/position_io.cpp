// position_io.cpp - reading the input file, writing the output list and the
// exchange file, and the ends of the run (position_io.h).
#include "frame/position_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/calc_125_run.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "pages/form_transfer.h"
#include "pages/page_field_ranges.h"
#include "frame/export_backup.h"
#include "frame/file_error_text.h"
#include "frame/input_record.h"
#include "frame/input_settle.h"
#include "frame/list_backup.h"
#include "frame/position_cleanup.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "frame/screen_palette.h"
#include "frame/unreadable_input.h"
#include "frame/write_report.h"
#include "itools/file_replace_group.h"
#include "nad/nad_choice.h"
#include "nad/nad_input_block.h"
#include "nad/nad_set.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/colour.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_base.h"
#include "platform/gui/vev_viewer.h"
#include "platform/log.h"
#include "report/vev_document.h"
#include "stbem/dru_brand_store.h"
#include "toolkit/question_sheet.h"
#include "toolkit/view_area.h"

#define MANY_LOAD_CASES 20          // more design combinations ask first
#define RESERVE_WITH_DRAWINGS_CM 16.0 // first reserve of the output list
#define RESERVE_WITHOUT_DRAWINGS_CM 6.0
#define SINGLE_CASE_DETAIL_LEVEL 5    // "Lastkombination detailliert: Nr."

void (*POSITION_LEAVE_STEP)(const char *step) = nullptr;

void Position_Leave_Step(const char *step)
{
    if (POSITION_LEAVE_STEP)
        POSITION_LEAVE_STEP(step);
}

namespace {
// Set when the many-load-cases question was shown; never cleared in a run.
int MANY_LOAD_CASES_ASKED = 0;

// Refresh mode cannot ask anybody: a read error ends the run with the
// desktop's exit code, its reason written where a person looks later. The
// file may be null (it could not be opened).
[[noreturn]] void _End_Refresh_After_Read_Error(FILE *file, const char *reason)
{
    // The file as the program tried to open it; an identifier too long for
    // any name of the position was never opened, and its limit is the reason.
    char name[POSITION_NAME_MAX + 1];
    char limit[128];
    std::string shown = "input file";
    if (Build_Position_File_Name(name, INPUT_FILE_NAME, sizeof name)) {
        shown = shown + " " + name;
    } else {
        std::snprintf(limit, sizeof limit, "the identifier with \"%s\" makes a name of more than %d characters",
                      INPUT_FILE_NAME, POSITION_NAME_MAX);
        reason = limit;
    }
    if (file)
        std::fclose(file);
    Platform_Logf("refresh", "%s cannot be read (%s): no output list written", shown.c_str(), reason);
    std::fprintf(stderr, "k7-velta: %s cannot be read (%s): no output list written\n", shown.c_str(), reason);
    Remove_Position_Temp_Files();
    std::fflush(nullptr);
    std::exit(1);
}

// 1 when the last Write_Position_Output wrote the list whole; else why not.
int OUTPUT_LIST_WRITTEN = 0;
int OUTPUT_LIST_ERROR = 0;

// Says that a file of the run was not written, keeping the list's reason.
void _Report_Run_File(const char *subject, int error)
{
    if (subject && std::strcmp(subject, VEV_LIST_SUBJECT) == 0 && OUTPUT_LIST_ERROR == 0)
        OUTPUT_LIST_ERROR = error ? error : EIO;
    Report_File_Not_Written(subject, error);
}

// The input file for reading; null with errno when it cannot be opened
// (ENOENT only when there is none). Only a regular file is opened: a folder
// in its place gives EISDIR, a pipe or a device EEXIST, without waiting for
// a writer of the pipe (which would hold the window's start, and the
// position's lock, for ever).
FILE *_Open_Input_File()
{
    errno = 0;
    FILE *file = Open_Position_File_Regular(INPUT_FILE_NAME);
    if (!file && errno == 0)
        errno = EIO;
    return file;
}

// The lines of a box about an input file that did not read or open: its
// copy beside it (unreadable_input.h), or that it is not saved over while
// there is none; the same in the log.
void _Fill_Copy_Lines(int kept)
{
    char copy[POSITION_NAME_MAX + 1];
    Unreadable_Input_Copy_Name(copy, sizeof copy);
    char failure[2 * POSITION_NAME_MAX + 80], line[sizeof failure + 60];
    if (kept) {
        std::snprintf(line, sizeof line, "Die Datei bleibt unverändert als %s erhalten.", copy);
        Fill_Message(line);
        Platform_Logf("input", "the unreadable input file is kept as %s", copy);
    } else {
        Unreadable_Input_Copy_Failure(failure, sizeof failure, 1);
        std::snprintf(line, sizeof line, "Die Datei konnte nicht %s;", failure);
        Fill_Message(line);
        Fill_Message("sie wird ohne Kopie nicht überschrieben.");
        Unreadable_Input_Copy_Failure(failure, sizeof failure, 0);
        Platform_Logf("input", "the unreadable input file %s", failure);
    }
}

// Drawer of the question sheet for Draw_Many_Load_Cases_Text.
void _Many_Load_Cases_Drawer(int area, int x, int *y, void *)
{
    *y = Draw_Many_Load_Cases_Text(area, x, *y);
}
} // namespace

int Read_Position_Input()
{
    Section_Model *model = &POSITION_MODEL;
    Read_Corrections_Clear();
    FILE *file = _Open_Input_File();
    const int open_error = file ? 0 : errno;
    // What this window read, for its save to tell another window's save
    // since (input_record.h).
    Input_Record_Read(file, open_error);
    if (!file) {
        // Refresh mode writes the list of what it read: without an input
        // file (missing, not readable) there is nothing to write a list of,
        // and the earlier list stays. Editing starts with an empty model.
        if (REFRESH_MODE)
            _End_Refresh_After_Read_Error(nullptr, File_Read_Error_Text(open_error));
        Model_Clear(model);
        if (open_error == ENOENT) {
            Forget_Unreadable_Input(); // nothing on disk to keep
        } else {
            // A file that is there but may not be opened (a colleague's
            // position in a shared folder, a folder in its place) is no
            // new position: said, and never saved over without a copy.
            char name[POSITION_NAME_MAX + 1], line[POSITION_NAME_MAX + 160];
            if (!Build_Position_File_Name(name, INPUT_FILE_NAME, sizeof name))
                std::snprintf(name, sizeof name, "%s", INPUT_FILE_NAME);
            std::snprintf(line, sizeof line, "Die Eingabedatei %s kann nicht geöffnet werden: %s.",
                          Path_File_Part(name), File_Read_Error_Text(open_error));
            Platform_Logf("input", "input file %s cannot be opened (%s)", name, File_Read_Error_Text(open_error));
            std::fprintf(stderr, "k7-velta: input file %s cannot be opened (%s)\n", name,
                         File_Read_Error_Text(open_error));
            Init_Message();
            Set_Message_Title("Fehler bei der Dateiöffnung");
            Fill_Message(line);
            Fill_Message("Die Bearbeitung beginnt ohne Eingabedaten.");
            _Fill_Copy_Lines(Keep_Unreadable_Input());
            Draw_Message();
        }
    } else {
        // A negative format version (result 2) is no input file this program
        // writes: it is read as an error like a damaged file, never as a
        // silent default position whose list refresh mode would write.
        int result = Model_Read(file, model);
        const bool body_read = result == 0;
        if (body_read) {
            // With the annex set of the file chosen, the model takes what an
            // edit would give it: the annex's partial factors, the pages'
            // corrections. The values the design uses are judged as it
            // designs with them, each at its place in the file.
            Read_Position_Annex_Block(file);
            Settle_Read_Input(model);
            if (Model_Read_Refuse_Unusable(file, model))
                result = 1;
        }
        if (result != 0) {
            // Where the reader refused the file, when it said so: the line,
            // the value within it, the field and what stood there.
            char place[256];
            Input_Refusal_Text(place, sizeof place);
            if (REFRESH_MODE) {
                // A code of the older codes is no damage of the file.
                std::string reason = result == 2                                   ? "unknown format version"
                                     : INPUT_REFUSAL.kind == INPUT_NOT_SUPPORTED ? "design code not supported"
                                                                                 : "damaged or incomplete";
                if (*place)
                    reason = reason + "; " + place;
                _End_Refresh_After_Read_Error(file, reason.c_str());
            }
            // The box names the field as the page labels it; stderr and the
            // log keep its identifier.
            char place_german[256];
            Input_Refusal_Message_Labelled(place_german, sizeof place_german);
            if (*place) {
                Platform_Logf("input", "input file cannot be read: %s", place);
                std::fprintf(stderr, "k7-velta: input file cannot be read: %s\n", place);
            }
            Init_Message();
            Set_Message_Title("Lesefehler");
            Fill_Message("Die Eingabedaten können nicht gelesen werden!");
            if (*place_german)
                Fill_Message(place_german);
            Fill_Message("Der Datenzustand wird auf");
            Fill_Message("voreingestellte Werte gesetzt!");
            // The file as it is, before the defaults can be saved over it.
            _Fill_Copy_Lines(Keep_Unreadable_Input());
            Draw_Message();
            Model_Set_Defaults(model);
            Model_Derive_Values(model); // the class's values with its name
            // The default position under the file's annex set, as an edit
            // leaves it; it corrects no value of the file.
            if (!body_read)
                Read_Position_Annex_Block(file);
            Settle_Read_Input(model);
            Read_Corrections_Clear();
        } else {
            Forget_Unreadable_Input();
        }
        std::fclose(file);
    }
    if (REFRESH_MODE)
        return REFRESH_MODE;
    // A new model: the forms take all its values, the once-only ones too.
    FORM_FILLED = 0;
    Form_Reset_Once_Only_Values();
    return Model_To_Form(model);
}

int Choose_Position_Annex(FILE *file, char *reason, size_t size)
{
    if (Nad_Read_Embedded_Keyword(file) == 1)
        Nad_Set_By_Name(Nad_Legacy_Active_Name());
    else
        Nad_Read_Input_Keyword(file);
    return Nad_Choice_Refusal(reason, size);
}

void Read_Position_Annex_Block(FILE *file)
{
    // Refresh mode designs only with the set the file names, or with the
    // fallback its format provides for (told and in the list head): an
    // annex line that does not read, or a chosen set whose file does not
    // read whole, ends the run like an unreadable input file.
    char reason[1400];
    const int refusal = Choose_Position_Annex(file, reason, sizeof reason);
    const int refused = REFRESH_MODE ? refusal : 0;
    if (refused == 1)
        _End_Refresh_After_Read_Error(file, reason);
    if (refused == 2) {
        if (file)
            std::fclose(file);
        Platform_Logf("refresh", "%s: no output list written", reason);
        std::fprintf(stderr, "k7-velta: %s: no output list written\n", reason);
        Remove_Position_Temp_Files();
        std::fflush(nullptr);
        std::exit(1);
    }
    // The next read tells its own faults, the same ones again included.
    Nad_Choice_Told_Forget();
}

int Output_List_Written()
{
    return OUTPUT_LIST_WRITTEN;
}

int Output_List_Error()
{
    return OUTPUT_LIST_WRITTEN ? 0 : OUTPUT_LIST_ERROR ? OUTPUT_LIST_ERROR : EIO;
}

int Write_Position_Output()
{
    Section_Model *model = &POSITION_MODEL;
    if (!REFRESH_MODE)
        Form_To_Model(model);
    const Output_Control &control = model->output_control;
    const double reserve_cm = control.drawings ? RESERVE_WITH_DRAWINGS_CM : RESERVE_WITHOUT_DRAWINGS_CM;
    OUTPUT_LIST_WRITTEN = 0;
    OUTPUT_LIST_ERROR = 0;
    // The files of this run (the plot file, the temperature store, the list)
    // are each written whole into a fresh file beside it and put in place
    // together at the end, the list last: a run that is ended half-way
    // leaves the files of the earlier run together.
    File_Group_Begin();
    errno = 0;
    FILE *document = Vev_Open_Document(POSITION_NUMBER, POSITION_TITLE, 1, reserve_cm, control.no_section_numbers);
    int list_failed = 0;
    if (!document) {
        list_failed = 1;
        _Report_Run_File(VEV_LIST_SUBJECT, errno);
        // The run is made all the same, its list into a scratch file that
        // nobody sees, so that each other file it writes is tried and, not
        // being put in place without its list, named.
        document = Vev_Open_Scratch_Document(POSITION_NUMBER, POSITION_TITLE, 1, reserve_cm,
                                             control.no_section_numbers);
    }
    if (document) {
        Run_Position_Calculation(model, document, REFRESH_MODE || list_failed ? 0 : 1);
        // Refresh mode writes no input file, with which the temperature
        // profiles are saved otherwise: the profiles of this run are saved
        // here, so that the next refresh takes them instead of computing.
        // A store that cannot be replaced stays as it was, and says so.
        errno = 0;
        if (REFRESH_MODE && TEMP_PROFILE_COUNT > 0 && Write_Temperature_Store() != 0)
            Report_File_Not_Written(TEMPERATURE_STORE_SUBJECT, errno);
        errno = 0;
        if (Vev_Close_Document(document) != 0 && !list_failed) {
            list_failed = 1;
            _Report_Run_File(VEV_LIST_SUBJECT, errno);
        }
    }
    // Without its list no file of the run is put in place. What goes in
    // place is this run's (list_backup.h).
    {
        Own_Write written(KEPT_LIST | KEPT_PDF | KEPT_PLOT);
        if (File_Group_End(!list_failed, _Report_Run_File) != 1 && !list_failed)
            OUTPUT_LIST_WRITTEN = 1;
    }
    if (REFRESH_MODE)
        return REFRESH_MODE;
    return Model_To_Form(model);
}

int Restore_Position_Backup()
{
    // The export file, the list, its PDF and the plot file of the start go
    // back together, each only where this run changed it. Their store goes
    // only when all are back, and last: a kill at any step leaves the files
    // of the start on disk, which the next start or refresh run puts back.
    Position_Leave_Step("start files");
    if (Restore_Start_Files() == 0) {
        Position_Leave_Step("backup");
        Export_Backup_Remove();
        Position_Leave_Step("store");
        Forget_Output_List();
    }
    Position_Leave_Step("auxiliary lists");
    char suffix[48];
    int result = 1;
    for (const char *tail : {"_TPR.vev", "_SED.vev", "_MSQ.vev"}) {
        std::snprintf(suffix, sizeof suffix, "%s%s", Get_File_Id_Suffix(), tail);
        result = Remove_Position_File(suffix);
    }
    return result;
}

int Handle_Desktop_Close()
{
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1))
        return 0;
    // The files of the start go back while the window still stands, so
    // that a box can say which did not; those that did not stay kept on
    // disk for the next start.
    Restore_Position_Backup();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Position_Leave_Step("temporary files");
    Remove_Position_Temp_Files();
    Position_Leave_Step("lock"); // let go of when the process ends
    return 0x8000;
}

int Confirm_Many_Load_Cases()
{
    Section_Model *model = &POSITION_MODEL;
    Form_To_Model(model);
    int answer = 1;
    int level = model->output_control.detail_level;
    if (level < 3 || level > 5) {
        if (Count_Design_Combinations(model) > MANY_LOAD_CASES && !MANY_LOAD_CASES_ASKED) {
            MANY_LOAD_CASES_ASKED = 1;
            answer = Show_Question_Sheet(1, 390, 115, nullptr, nullptr, _Many_Load_Cases_Drawer);
        }
    }
    Model_To_Form(model);
    return answer;
}

int Draw_Many_Load_Cases_Text(int area, int x, int y)
{
    int brown = Nearest_RGB_Color(128, 64, 0);
    int grey = Nearest_RGB_Color(130, 130, 130);
    View_Area_Add_Text(area, x, y, "Es sind insges. mehr als 20 Lastkollektive zu berechnen.",
                       SCREEN_PALETTE.normal_text, brown, 0);
    View_Area_Add_Text(area, x, y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                       SCREEN_PALETTE.bold_text, brown, 0);
    View_Area_Add_Text(area, x, y + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                       SCREEN_PALETTE.normal_text, brown, 0);
    View_Area_Add_Text(area, x, y + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.",
                       SCREEN_PALETTE.normal_text, brown, 0);
    View_Area_Add_Text(area, x, y + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                       SCREEN_PALETTE.small_text, grey, 0);
    return y + 84;
}

void Show_Single_Case_Output(int i)
{
    Output_Control &control = POSITION_MODEL.output_control;
    Output_Control kept{};
    Output_Control_Copy(&control, &kept);
    control.drawings = 0;
    control.extra_information = 0;
    control.material_factors = 0;
    control.input_parameters = 0;
    control.annex_parameters = 0;
    control.regulations = 0;
    control.intermediate_results = 1;
    control.sketches = 1;
    control.detail_level = SINGLE_CASE_DETAIL_LEVEL;
    control.detailed_combination = -i;
    Write_Position_Output();
    Output_Control_Copy(&kept, &control);
    Output_Control_Defaults(&kept); // releases the kept remarks
    char name[POSITION_NAME_MAX + 1];
    if (Build_Position_File_Name(name, VEV_FILE_NAME, sizeof name)) {
        Own_Write written(KEPT_PDF); // the viewer writes the PDF beside the list
        Quick_VEV_View(COMPONENT_ID, name);
    }
}

void Reset_Many_Load_Cases_Question()
{
    MANY_LOAD_CASES_ASKED = 0;
}
