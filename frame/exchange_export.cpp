// exchange_export.cpp - "Daten exportieren": the model and the annex block
// written into TEMP/K7-VELTA#export.dat for another position to import
// (Export_Position_Data, position_io.h).
//
// The exchange file is written as the input file is: into a fresh file
// beside it (itools/file_replace.h), every write checked, brought to the
// disk and closed, and only then renamed onto the name. So the earlier
// exchange file stays whole until the new one is complete (a full disk, a
// kill half-way), and a link at the name is refused as at every other file
// the program keeps: neither it nor the file it leads to is written.
#include "frame/position_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/file_error_text.h"
#include "frame/saved_input_refusal.h"
#include "itools/file_replace.h"
#include "nad/nad_input_block.h"
#include "pages/form_transfer.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"
#include "platform/log.h"

const char EXCHANGE_FILE_NAME[] = "K7-VELTA#export.dat";

namespace {

// Writes the model and the annex block into a fresh file beside path and
// renames it onto path. 0 done; otherwise the errno value of the first step
// that failed (EIO when none is known), the fresh file removed and the
// file at path as it was. *opened is 0 when no fresh file could be made
// (the name refused: a link, a folder, a pipe), else 1.
int _Write_Exchange(const char *path, Section_Model *model, int *opened)
{
    std::string temp;
    errno = 0;
    FILE *file = File_Replace_Begin(path, &temp);
    *opened = file ? 1 : 0;
    if (!file)
        return errno ? errno : EIO;
    errno = 0;
    int failed = Model_Write(file, model);
    int error = failed ? errno : 0;
    if (!failed && Nad_Write_Input(file) < 0) {
        failed = 1;
        error = errno;
    }
    // The close writes out what is buffered and brings the file to the
    // disk: a full disk shows there at the latest, with its own reason.
    if (File_Replace_Close(file) != 0) {
        failed = 1;
        error = errno ? errno : error;
    }
    if (!failed && std::rename(temp.c_str(), path) != 0) {
        failed = 1;
        error = errno;
    }
    if (!failed)
        return 0;
    unlink(temp.c_str());
    return error ? error : EIO;
}
} // namespace

int Export_Position_Data()
{
    Section_Model *model = &POSITION_MODEL;
    Form_To_Model(model);
    const char *temp = ORVGetEnv("TEMP");
    char path[PATH_NAME_MAX + 1];
    if (!temp || !*temp || !Path_Join(path, sizeof path, temp, EXCHANGE_FILE_NAME)) {
        PrintMessage("Die Daten können nicht exportiert werden!");
    } else if (char refused[256]; Saved_Input_Refusal(model, refused, sizeof refused)) {
        // The importing position would refuse the file at this value.
        PrintMessage("%s.\nDie Daten können nicht exportiert werden!", refused);
    } else {
        int opened = 0;
        const int error = _Write_Exchange(path, model, &opened);
        if (error == 0) {
            PrintMessage("Die Daten wurden erfolgreich exportiert.");
        } else if (!opened) {
            // A link, a folder or a pipe at the name, or a folder that
            // takes no new file: nothing was written.
            PrintMessage("Fehler bei der Dateiöffnung\nDie Datei %s kann nicht geöffnet werden: %s.\n"
                         "Die Daten können nicht exportiert werden!",
                         EXCHANGE_FILE_NAME, File_Error_Text(error));
        } else {
            Platform_Logf("export", "%s not written (%s): the earlier file stays", path, File_Error_Text(error));
            PrintMessage("Fehler beim Schreiben\nDie Datei %s konnte nicht geschrieben werden: %s.\n"
                         "Die Daten wurden nicht exportiert; eine frühere Exportdatei bleibt unverändert.",
                         EXCHANGE_FILE_NAME, File_Error_Text(error));
        }
    }
    return Model_To_Form(model);
}
