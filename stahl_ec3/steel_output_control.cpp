// steel_output_control.cpp - the steel programs' output-control record and
// its input-file block (contracts in steel_output_control.h). The remarks
// field of the block is the concrete block's (beton_ec2/ec2_oliprops.h):
// CR LF line ends, the length limit, the '~' coding of blanks and the
// replacement after a complete read.
#include "stahl_ec3/steel_output_control.h"

#include <string>

#include "beton_ec2/ec2_oliprops.h"
#include "platform/desktop/current_object.h"
#include "report/text_column_utils.h"

int STEEL_EC3_NOTE_SWITCH = 0;

void Steel_Output_Control_Defaults(Steel_Output_Control *control)
{
    if (!control)
        return;
    Steel_Output_Control *c = control;
    c->drawings = 1;
    c->extra_information = 0;
    c->material_factors = 1;
    c->input_parameters = 1;
    c->annex_parameters = 0;
    c->regulations = 1;
    c->design_values = 1;
    c->intermediate_results = 1;
    c->sketches = 1;
    c->detail_level = 1;
    c->detailed_combination = 1;
    c->no_section_numbers = 0;
    c->last_switch = 0;
    c->drawing_scale = 0.0;
    c->tolerance = 0.0;
    Output_Control_Replace_Remarks(&c->remarks, nullptr);
    const int application = CurOb_Application_Number();
    if (application != 150 && application != 152 && application != 162) {
        c->detail_level = 3;
        c->detailed_combination = 1;
        if (application == 157 || application == 170)
            c->last_switch = 1;
    }
}

void Steel_Output_Control_Copy(const Steel_Output_Control *source, Steel_Output_Control *target)
{
    if (!source || !target || source == target)
        return;
    Steel_Output_Control_Defaults(target);
    char *remarks = target->remarks; // null after the defaults
    *target = *source;
    target->remarks = remarks;
    Output_Control_Replace_Remarks(&target->remarks, source->remarks);
}

int Write_Steel_Output_Control(FILE *stream, Steel_Output_Control *control)
{
    if (!stream || !control)
        return 1;
    const Steel_Output_Control *c = control;
    std::string text;
    if (Encode_Remarks_Field(c->remarks, &text) != 0)
        return 1;
    if (std::fprintf(stream, " %d\n", STEEL_OUTPUT_BLOCK_VERSION) < 0)
        return 1;
    if (std::fprintf(stream, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", c->drawings,
                     c->extra_information, c->material_factors, c->input_parameters, c->detail_level,
                     c->drawing_scale, c->annex_parameters, c->regulations, c->design_values,
                     c->intermediate_results, c->sketches, c->detailed_combination, c->no_section_numbers,
                     c->last_switch, c->tolerance) < 0)
        return 1;
    return Write_Remarks_Field(stream, text);
}

int Read_Steel_Output_Control(FILE *stream, Steel_Output_Control *control)
{
    if (!stream || !control)
        return 1;
    Steel_Output_Control *c = control;
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1)
        return 1;
    if (!Check_Import_Version(version, STEEL_OUTPUT_BLOCK_VERSION, 0))
        return 1;
    if (std::fscanf(stream, "%d%d%d%d%d%lf%d%d%d", &c->drawings, &c->extra_information, &c->material_factors,
                    &c->input_parameters, &c->detail_level, &c->drawing_scale, &c->annex_parameters,
                    &c->regulations, &c->design_values) != 9)
        return 1;
    // The fields that each block version added, in the order of the block.
    const struct {
        int from_version;
        int *value;
    } added[] = {{1, &c->intermediate_results}, {2, &c->sketches}, {3, &c->detailed_combination},
                 {4, &c->no_section_numbers}, {6, &c->last_switch}};
    for (const auto &field : added)
        if (version >= field.from_version && std::fscanf(stream, "%d", field.value) != 1)
            return 1;
    if (version >= 7) {
        double tolerance = 0.0;
        if (std::fscanf(stream, "%lf", &tolerance) != 1 || !(tolerance >= 0.0 && tolerance <= 10.0))
            return 1;
        c->tolerance = tolerance;
    }
    if (version < 5)
        return 0; // older blocks carry no text
    return Read_Remarks_Field(stream, &c->remarks);
}
