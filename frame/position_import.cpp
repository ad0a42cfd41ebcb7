// position_import.cpp - imports of exchange files (position_import.h).
//
// The file is read over the model itself (the reader keeps the position's
// values for what an older file lacks), so the model is first kept in a
// scratch file of the input-file format; a read that fails puts it back
// from there, annex untouched; one refused after the read's rules puts back
// the annex set and the notes of the position's input file as well.
#include "frame/position_import.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "frame/file_error_text.h"
#include "frame/input_settle.h"
#include "frame/main_loop.h"
#include "frame/position_files.h"
#include "frame/position_io.h"
#include "nad/nad_set.h"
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

// The model in the input-file format, in a scratch file (the temperature
// store beside the input file is not touched). Null when it cannot be kept.
FILE *_Keep_Model(Section_Model *m)
{
    FILE *kept = std::tmpfile();
    if (!kept)
        return nullptr;
    Temperature_Store_Begin_Staging();
    int failed = Model_Write(kept, m);
    Temperature_Store_Discard();
    if (failed) {
        std::fclose(kept);
        return nullptr;
    }
    std::rewind(kept);
    return kept;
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

// Puts the kept model back after a failed read, and the annex set `annex`
// when the file's had been chosen (empty: it was not).
void _Restore(Section_Model *m, FILE *kept, const std::string &annex)
{
    IMPORT_IN_PROGRESS = 0;
    Model_Read(kept, m);
    if (!annex.empty())
        Nad_Set_By_Name(annex.c_str());
    FORM_FILLED = 0;
}

// The end of every import: stale results, the form shows the model.
int _Finish(Section_Model *m, int result)
{
    RESULTS_VALID = 0;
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
    FILE *kept = _Keep_Model(m);
    int result = 1;
    if (kept) {
        IMPORT_IN_PROGRESS = 1;
        // A negative format version (2) is no file this program writes: it
        // fails like a damaged one instead of setting the defaults.
        const char *current = Nad_Current_Name();
        const std::string annex = current ? current : "";
        if (Model_Read(file, m) != 0) {
            const std::string place = _Refused_Place();
            _Restore(m, kept, "");
            _Read_Error(place);
        } else {
            // The annex set of the file first: the rules of the pages give
            // the partial factors of the set the model is designed with.
            Read_Position_Annex_Block(file);
            // The notes of the position's input file, for a refusal.
            std::vector<Read_Correction> noted = Read_Corrections_Noted();
            if (_Settle(m, file) == 0) {
                _Accept(m);
                result = 0;
            } else {
                const std::string place = _Refused_Place();
                _Restore(m, kept, annex);
                Read_Corrections_Put_Back(std::move(noted));
                _Read_Error(place);
            }
        }
        std::fclose(kept);
    } else {
        _Read_Error("");
    }
    std::fclose(file);
    return _Finish(m, result);
}
