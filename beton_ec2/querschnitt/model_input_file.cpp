// model_input_file.cpp - reader and writer of the position's input file and
// of the exchange file, with their version rules, and the replacing write of
// the input file.
#include "beton_ec2/querschnitt/model_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_layout.h"
#include "beton_ec2/querschnitt/replacing_write.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/ec2_oliprops.h"
#include "report/text_column_utils.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "nad/nad_input_block.h"

int IMPORT_IN_PROGRESS = 0;

int Model_Write(FILE *stream, Section_Model *model)
{
    if (!stream || !model)
        return 1;
    if (std::fprintf(stream, " %d\n", MODEL_FILE_VERSION) < 0)
        return 1;
    Model_Io io{stream, 1, MODEL_FILE_VERSION, 0, 0};
    if (Model_Transfer_Fields(&io, model) != 0)
        return 1;
    if (Write_Output_Control(stream, &model->output_control) != 0)
        return 1;
    if (Loads_Write_Block(stream, model) != 0)
        return 1;
    Write_Temperature_Store();
    return 0;
}

namespace {

// The body's values of the last read (Model_Read_File_Values) and the model
// they were read into.
std::vector<Input_Logged_Value> READ_VALUES;
const Section_Model *READ_INTO = nullptr;

// The end of every read: the flags that no read may leave behind.
int Finish_Read(Section_Model *model, int result)
{
    model->oblique_bending_shear = 0;
    IMPORT_IN_PROGRESS = 0;
    return result;
}

} // namespace

const std::vector<Input_Logged_Value> &Model_Read_File_Values(const Section_Model *model)
{
    static const std::vector<Input_Logged_Value> none;
    return model && model == READ_INTO ? READ_VALUES : none;
}

// A value the design uses and cannot take (used_value_ranges.h), read
// within its reader's row, is refused at its line and field like any other
// damaged value. Only values the design uses count: a free steel's
// strength while a table steel is chosen reads as it stands.
int Model_Read_Refuse_Unusable(FILE *stream, const Section_Model *model)
{
    Used_Value_Refusal refusal{};
    if (Model_Used_Values_Outside(model, USED_VALUES_OF_USER, &refusal, 1) == 0)
        return 0;
    Input_Refuse_Stored(stream, refusal.value, refusal.row,
                        Input_Range{refusal.low, refusal.high, nullptr, 0});
    return 1;
}

int Model_Read(FILE *stream, Section_Model *model)
{
    if (!model) {
        IMPORT_IN_PROGRESS = 0;
        return 1;
    }
    Input_Refusal_Clear();
    READ_VALUES.clear();
    READ_INTO = nullptr;
    if (!IMPORT_IN_PROGRESS)
        Model_Clear(model);
    if (!stream)
        return Finish_Read(model, 1);
    int version = 0;
    if (Input_Read_Int(stream, &version, "version") != 0)
        return Finish_Read(model, 1);
    if (version < 0) {
        Model_Set_Defaults(model);
        Model_Derive_Values(model); // the class's values with its name
        return Finish_Read(model, 2);
    }
    if (!Check_Import_Version(version, MODEL_FILE_VERSION, IMPORT_IN_PROGRESS)) {
        Input_Refuse_Last(stream, "version", 0, MODEL_FILE_VERSION);
        return Finish_Read(model, 1);
    }
    if (version > MODEL_FILE_VERSION)
        version = MODEL_FILE_VERSION; // 9999 and above: read as the current version
    Model_Io io{stream, 0, version, 0, 0};
    Input_Places_Open();
    Input_Log_Values(&READ_VALUES);
    const int transferred = Model_Transfer_Fields(&io, model);
    Input_Log_Values(nullptr);
    Input_Places_Close();
    if (transferred != 0)
        return Finish_Read(model, 1);
    if (Read_Output_Control(stream, &model->output_control) != 0)
        return Finish_Read(model, 1);
    if (Loads_Read_Block(stream, model) != 0)
        return Finish_Read(model, 1);
    Read_Temperature_Store();
    model->oblique_bending_shear = 0;
    Model_Check_Data(model, nullptr, 0);
    Model_Derive_Values(model);
    READ_INTO = model; // the file's values stand for this model
    return Finish_Read(model, 0);
}

int Model_Write_Input_File(const char *path, Section_Model *model)
{
    if (!path || !*path || !model)
        return 1;
    // The input file goes to a new file beside the target, and the
    // temperature store that Model_Write writes goes beside the store: both
    // replace their files only when both were written.
    char temp[4096];
    FILE *stream = Replacing_Write_Open(path, temp, sizeof temp);
    if (!stream)
        return 1;
    Temperature_Store_Begin_Staging();
    // errno on failure: the reason of the first step that failed, or the
    // closing's when that knows better (a full disk found by the flush).
    errno = 0;
    int failed = Model_Write(stream, model);
    int error = failed ? errno : 0;
    if (!failed && Nad_Write_Input(stream) < 0) {
        failed = 1;
        error = errno;
    }
    if (Replacing_Write_Close(stream) != 0) {
        failed = 1;
        error = errno ? errno : error;
    }
    if (!failed && std::rename(temp, path) != 0) {
        failed = 1;
        error = errno;
    }
    if (failed) {
        std::remove(temp);
        Temperature_Store_Discard();
        errno = error;
        return 1;
    }
    Temperature_Store_Commit();
    return 0;
}
