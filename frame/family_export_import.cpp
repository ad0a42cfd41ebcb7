// family_export_import.cpp - the main loop's import of the older family
// programs' export file (contract in family_export_import.h).
//
// The converted model takes the steps of a read of an input file, as the
// import of this program's exchange file does (position_import.cpp): its
// values rounded as the file holds them and read with the reader's ranges,
// the data check and the derived values, the rules of an edit under the annex
// set the file's material block chose (frame/input_settle.h), and the
// judgement of the values the design uses as it designs with them. So the
// window designs the imported position as the read of its saved input
// file designs it, and saves nothing that read would refuse.
#include "frame/family_export_import.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "beton/bemessung/family_import.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_fields_read_back.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/file_error_text.h"
#include "frame/input_settle.h"
#include "frame/kept_position.h"
#include "frame/position_files.h"
#include "frame/position_state.h"
#include "frame/saved_input_refusal.h"
#include "pages/form_transfer.h"
#include "pages/page_field_ranges.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"

namespace {

// The box of a file that is not imported: the file (path) and the value
// refused (null: none named).
void _Read_Error(const char *path, const char *refused)
{
    if (REFRESH_MODE)
        return;
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!");
    char line[PATH_NAME_MAX + 16];
    std::snprintf(line, sizeof line, "Datei: %s", path);
    Fill_Message(line);
    if (refused && *refused)
        Fill_Message(refused);
    Draw_Message();
}

} // namespace

int Import_Family_Export_File(Section_Model *model)
{
    if (!model)
        return 1;
    Form_To_Model(model);
    const char *temp = ORVGetEnv("TEMP");
    char path[PATH_NAME_MAX + 1];
    FILE *file = nullptr;
    int error = ENOENT; // no TEMP folder: no file there
    if (temp && *temp && Path_Join(path, sizeof path, temp, FAMILY_EXPORT_FILE_NAME)) {
        // Only a regular file is read: a pipe there would hold the window,
        // and the position's lock, until a writer came.
        errno = 0;
        file = Open_Regular_File_Existing(path);
        error = errno ? errno : EIO;
    }
    if (!file) {
        if (!REFRESH_MODE)
            PrintMessage("Fehler bei der Dateiöffnung\nDie Datei %s kann nicht geöffnet werden: %s.\n"
                         "Die Daten können nicht importiert werden!",
                         FAMILY_EXPORT_FILE_NAME, File_Read_Error_Text(error));
        return 1;
    }
    // Every way out but a whole import puts the position back as it was.
    Kept_Position kept(model);
    const int result = Model_Import_Family_Export(file, model, Page_Field_Label);
    std::fclose(file);
    if (result != 0) {
        _Read_Error(path, Family_Import_Refusal());
        return 1;
    }
    // Its values as the input file saved from it holds them, read with the
    // reader's ranges; then as the read of an input file ends, and the
    // rules of an edit under the annex set of the file (the model is no
    // longer the input file's); then judged as that read judges it.
    char refused[256];
    if (Model_Fields_Read_Back(model, model, Page_Field_Label, refused, sizeof refused)) {
        _Read_Error(path, refused);
        return 1;
    }
    Model_Check_Data(model, nullptr, 0);
    Model_Derive_Values(model);
    Settle_Read_Input(model);
    Read_Corrections_Clear();
    if (Saved_Input_Refusal(model, refused, sizeof refused)) {
        _Read_Error(path, refused);
        return 1;
    }
    kept.Keep_Import();
    if (!REFRESH_MODE) {
        // What came in as something else: the older code, the factors that
        // made design forces of working loads, materials taken as others.
        std::string text = "Die Daten wurden erfolgreich importiert.";
        if (const char *older = Family_Import_Older_Code())
            text = text + "\nBemessungsnorm: EN 1992-1-1 (Daten nach " + older + " importiert)";
        for (const std::string &line : Family_Import_Notes())
            text += "\n" + line;
        PrintMessage("%s", text.c_str());
    }
    return 0;
}
