// section_value_refusal.cpp - the section of a model judged alone
// (section_value_refusal.h).
#include "beton_ec2/querschnitt/section_value_refusal.h"

#include <cstdio>

#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"

namespace {

// The values of the section's line of the input file (lengths in cm), in
// the file's order.
struct Section_Field {
    const char *row;
    double Section_Model::*at;
};

const Section_Field FIELDS[] = {
    {"h", &Section_Model::h},               {"b", &Section_Model::b},
    {"h_top", &Section_Model::h_top},       {"b_top", &Section_Model::b_top},
    {"h_bottom", &Section_Model::h_bottom}, {"b_bottom", &Section_Model::b_bottom},
    {"r_outer", &Section_Model::r_outer},   {"r_inner", &Section_Model::r_inner},
    {"d_top", &Section_Model::d_top},       {"d_bottom", &Section_Model::d_bottom},
    {"d_side", &Section_Model::d_side},     {"d_outer", &Section_Model::d_outer},
    {"d_inner", &Section_Model::d_inner},   {"d_left", &Section_Model::d_left},
    {"d_right", &Section_Model::d_right},   {"t_top", &Section_Model::t_top},
    {"t_bottom", &Section_Model::t_bottom}, {"t_left", &Section_Model::t_left},
    {"t_right", &Section_Model::t_right},
};

} // namespace

int Model_Section_Read_Would_Refuse(const Section_Model &model, char *buffer, size_t size,
                                    const char *(*label)(const char *row))
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (Model_Value_Read_Would_Refuse(&model, buffer, size, label, USED_VALUES_OF_SECTION))
        return 1;
    for (const Section_Field &f : FIELDS) {
        const double value = model.*f.at;
        const Input_Range &range = Input_Field_Range(f.row);
        if (value >= range.min && value <= range.max)
            continue; // NaN too is outside
        const char *named = label ? label(f.row) : nullptr;
        if (buffer && size > 0)
            std::snprintf(buffer, size, "%s: %.10g cm liegt nicht zwischen %.10g und %.10g cm", named ? named : f.row,
                          value, range.min, range.max);
        return 1;
    }
    return 0;
}
