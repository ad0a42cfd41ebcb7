// saved_input_refusal.cpp - the read's refusal judged before a save
// (saved_input_refusal.h).
#include "frame/saved_input_refusal.h"

#include "beton_ec2/querschnitt/load_value_refusal.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_fields_read_back.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "pages/page_field_ranges.h"

int Saved_Input_Refusal(const Section_Model *model, char *buffer, size_t size)
{
    // A used value first: its words name the face and the unit (a
    // dimension of the section its page's label).
    return Model_Value_Read_Would_Refuse(model, buffer, size, Page_Field_Label) ||
           Model_Fields_Read_Back(model, nullptr, Page_Field_Label, buffer, size) ||
           Model_Load_Read_Would_Refuse(model, buffer, size) || Model_Fire_Side_Missing(model, buffer, size);
}
