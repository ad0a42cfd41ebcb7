// saved_input_output.cpp - the output list of the input file on disk
// (saved_input_output.h).
#include "frame/saved_input_output.h"

#include <cerrno>
#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "frame/file_error_text.h"
#include "frame/input_settle.h"
#include "frame/position_files.h"
#include "frame/position_io.h"
#include "frame/position_state.h"
#include "nad/nad_choice.h"
#include "stbem/dru_brand_store.h"

int Write_Saved_Input_Output(char *reason, size_t size)
{
    char unused[8];
    if (!reason || size == 0) {
        reason = unused;
        size = sizeof unused;
    }
    reason[0] = '\0';
    errno = 0;
    FILE *file = Open_Position_File_Regular(INPUT_FILE_NAME);
    if (!file) {
        const int error = errno ? errno : EIO;
        std::snprintf(reason, size, "die Eingabedatei kann nicht geöffnet werden: %s", File_Read_Error_Text(error));
        return error;
    }
    // As refresh mode: no box, no form of the window, the calculation
    // silent. The profiles are those of the file's own store and of this
    // run, never those of the window's edit.
    const int window = REFRESH_MODE;
    REFRESH_MODE = 1;
    Section_Model *model = &POSITION_MODEL;
    Read_Corrections_Clear();
    Dru_Brand_Clear_Profile_Store();
    int read = Model_Read(file, model);
    bool annex_refused = false;
    if (read == 0) {
        char annex[1400];
        annex_refused = Choose_Position_Annex(file, annex, sizeof annex) != 0;
        if (annex_refused) {
            read = 1;
        } else {
            Settle_Read_Input(model);
            if (Model_Read_Refuse_Unusable(file, model))
                read = 1;
        }
    }
    Nad_Choice_Told_Forget();
    std::fclose(file);
    int error = 0;
    if (read != 0) {
        error = EBADMSG;
        std::snprintf(reason, size, "%s", annex_refused ? "ihr nationaler Anhang kann nicht gelesen werden"
                                                         : "sie kann nicht gelesen werden");
    } else {
        Write_Position_Output();
        if (!Output_List_Written()) {
            error = Output_List_Error();
            std::snprintf(reason, size, "%s", File_Error_Text(error));
        }
    }
    REFRESH_MODE = window;
    return error;
}
