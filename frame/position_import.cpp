// position_import.cpp - imports of exchange files (position_import.h).
//
// The file is read over the model itself (the reader keeps the position's
// values for what an older file lacks), so the position is first kept
// whole (kept_position.h), as the import of the older programs' file keeps
// it: a read that fails, or one refused after the read's rules, puts back
// the model as it was (every value to the last digit, its load tables and
// results), the notes of its input file's read, and the design state
// (the annex set with the record of how it was chosen, the edition).
#include "frame/position_import.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/file_error_text.h"
#include "frame/input_settle.h"
#include "frame/kept_position.h"
#include "frame/main_loop.h"
#include "frame/position_files.h"
#include "frame/position_io.h"
#include "pages/form_transfer.h"
#include "pages/page_field_ranges.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"

namespace {
const char OWN_EXCHANGE[] = "K7-VELTA#export.dat";

// Opens TEMP/name for reading, with the messages of a missing folder or file.
FILE *_Open_Exchange(const char *name)
{
    const char *temp = ORVGetEnv("TEMP");
    char path[PATH_NAME_MAX + 1];
    if (!temp || !*temp || !Path_Join(path, sizeof path, temp, name)) {
        PrintMessage("Die Daten können nicht importiert werden!");
        return nullptr;
    }
    // Only a regular file is read: a pipe there would hold the window, and
    // the position's lock, until a writer came.
    errno = 0;
    FILE *file = Open_Regular_File_Existing(path);
    if (!file)
        PrintMessage("Fehler bei der Dateiöffnung\nDie Datei %s kann nicht geöffnet werden: %s.\n"
                     "Die Daten können nicht importiert werden!",
                     name, File_Read_Error_Text(errno ? errno : EIO));
    return file;
}

// The box of a file that does not read: the file, and the place the
// reader refused (place: empty when it names none).
void _Read_Error(const std::string &place)
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    const char *temp = ORVGetEnv("TEMP");
    char path[PATH_NAME_MAX + 1], line[PATH_NAME_MAX + 16];
    if (temp && Path_Join(path, sizeof path, temp, OWN_EXCHANGE)) {
        std::snprintf(line, sizeof line, "Datei: %s", path);
        Fill_Message(line);
    }
    if (!place.empty())
        Fill_Message(place.c_str());
    Draw_Message();
}

// The place the reader refused last, in words, its field named as the
// page labels it ("" none).
std::string _Refused_Place()
{
    char place[256];
    Input_Refusal_Message_Labelled(place, sizeof place);
    return place;
}

// The model was replaced: it takes what the read of an input file takes
// (the pages' rules, the general page's table, the design forces taken
// over) and is judged as that read judges it: 1 when a value the design
// uses cannot be taken (refused at its place in `file`).
int _Settle(Section_Model *m, FILE *file)
{
    Settle_Read_Input(m);
    Read_Corrections_Clear(); // the model is no longer the input file's
    return Model_Read_Refuse_Unusable(file, m);
}

// The form is filled anew, once-only values too.
void _Accept(Section_Model *m)
{
    Model_To_Form(m);
    PrintMessage("Die Daten wurden erfolgreich importiert.");
}

// The end of every import: the form shows the model.
int _Finish(Section_Model *m, int result)
{
    Model_To_Form(m);
    return result;
}
} // namespace

int Import_Position_Exchange(Section_Model *m)
{
    if (!m)
        return 1;
    Form_To_Model(m);
    FILE *file = _Open_Exchange(OWN_EXCHANGE);
    if (!file)
        return _Finish(m, 1);
    int result = 1;
    std::string refused; // the place the read refused, said once the position is back
    {
        // Every way out but a whole import puts the position back as it was.
        Kept_Position kept(m);
        IMPORT_IN_PROGRESS = 1;
        // A negative format version (2) is no file this program writes: it
        // fails like a damaged one instead of setting the defaults.
        if (Model_Read(file, m) != 0) {
            refused = _Refused_Place();
        } else {
            // The annex set of the file first: the rules of the pages give
            // the partial factors of the set the model is designed with.
            Read_Position_Annex_Block(file);
            if (_Settle(m, file) == 0) {
                kept.Keep_Import();
                result = 0;
            } else {
                refused = _Refused_Place();
            }
        }
    }
    if (result == 0) {
        RESULTS_VALID = 0; // the results belong to the position replaced
        _Accept(m);
    } else {
        // The position stands as before, its results with it: the form
        // takes it whole.
        FORM_FILLED = 0;
        _Read_Error(refused);
    }
    std::fclose(file);
    return _Finish(m, result);
}
