// family_export_import.cpp - the main loop's import of the older family
// programs' export file (contract in family_export_import.h).
#include "frame/family_export_import.h"

#include <cerrno>
#include <cstdio>

#include "beton/bemessung/family_import.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "pages/form_transfer.h"
#include "frame/file_error_text.h"
#include "frame/position_files.h"
#include "frame/position_state.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"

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
    const int result = Model_Import_Family_Export(file, model);
    std::fclose(file);
    if (result != 0) {
        // The importer left the model as it was: only the message.
        if (!REFRESH_MODE) {
            Init_Message();
            Set_Message_Title("Lesefehler");
            Fill_Message("Die Daten können nicht gelesen werden!");
            Draw_Message();
        }
        return 1;
    }
    Model_To_Form(model);
    Model_Check_Data(model, nullptr, 0);
    Model_Derive_Values(model);
    Form_To_Model(model);
    if (!REFRESH_MODE) {
        if (const char *older = Family_Import_Older_Code())
            PrintMessage("Die Daten wurden erfolgreich importiert.\n"
                         "Bemessungsnorm: EN 1992-1-1 (Daten nach %s importiert)",
                         older);
        else
            PrintMessage("Die Daten wurden erfolgreich importiert.");
    }
    return 0;
}
