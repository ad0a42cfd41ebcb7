// model_fields_read_back.cpp - a model's values as the input file holds
// them (model_fields_read_back.h).
#include "beton_ec2/querschnitt/model_fields_read_back.h"

#include <cstdio>
#include <memory>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_layout.h"

int Model_Fields_Read_Back(const Section_Model *model, Section_Model *into, const char *(*label)(const char *),
                           char *buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (!model)
        return 1;
    std::unique_ptr<FILE, int (*)(FILE *)> text(std::tmpfile(), std::fclose);
    if (!text)
        return 1;
    Model_Io out{text.get(), 1, MODEL_FILE_VERSION, 0, 0};
    // The writer only reads the model.
    if (Model_Transfer_Fields(&out, const_cast<Section_Model *>(model)) != 0 || std::fflush(text.get()) != 0)
        return 1;
    std::rewind(text.get());
    std::unique_ptr<Section_Model> scratch;
    if (!into) {
        scratch.reset(new Section_Model{});
        into = scratch.get();
    }
    const Input_Refusal kept = INPUT_REFUSAL;
    Input_Refusal_Clear();
    Model_Io in{text.get(), 0, MODEL_FILE_VERSION, 0, 0};
    const int failed = Model_Transfer_Fields(&in, into) != 0;
    if (failed) {
        const char *name = INPUT_REFUSAL.name;
        if (const char *words = label && name && *name ? label(name) : nullptr)
            INPUT_REFUSAL.name = words;
        Input_Refusal_Value_Message(buffer, size);
    }
    INPUT_REFUSAL = kept; // a scratch read says nothing about the position's file
    return failed;
}
