// ec2_oliprops.cpp - the output-control record: defaults, copy, comparison,
// the remarks it keeps and its block in the position's input file
// (contracts in ec2_oliprops.h).
#include "beton_ec2/ec2_oliprops.h"

#include <cstring>
#include <string>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/input_value_by_name.h"
#include "frame/mem_alloc.h"
#include "report/text_column_utils.h"

namespace {
// Block version that this program writes and reads.
const int OUTPUT_CONTROL_BLOCK_VERSION = 0;

// The remarks as they stand in the file: carriage returns directly before
// a line feed or at the end of the text are dropped, since a reader of a
// file with CR LF line ends takes such a pair for one line break.
std::string _Without_Line_End_Returns(const char *text, size_t length)
{
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '\n') {
            // A run of returns goes as a whole: "a\r\r\nb" becomes "a\nb". A return inside a line,
            // as in "a\rb", stays, because only a following line feed or the end of the text
            // removes it.
            while (!out.empty() && out.back() == '\r')
                out.pop_back();
        }
        out.push_back(text[i]);
    }
    while (!out.empty() && out.back() == '\r')
        out.pop_back();
    return out;
}

// Reads one character of the remarks: a CR LF pair is one line feed.
int _Read_Text_Char(FILE *stream)
{
    int ch = std::fgetc(stream);
    if (ch == '\r') {
        // One character of lookahead tells a pair from a lone return. A lone return is handed on
        // as it is and its successor pushed back for the next call, so "\r\r\n" comes out as "\r"
        // and then "\n".
        int next = std::fgetc(stream);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            std::ungetc(next, stream);
    }
    return ch;
}
} // namespace

void Output_Control_Replace_Remarks(char **remarks, const char *text)
{
    if (!remarks)
        return;
    // The old block is released before `text` is read, so `text` must not point into the old
    // remarks. `*remarks` must be null or a block of this allocator, never uninitialised memory.
    MEM_FREE(*remarks);
    *remarks = nullptr;
    if (text && *text) {
        *remarks = MEM_STRDUP(text);
        if (!*remarks)
            Stop_Out_Of_Memory();
    }
}

void Output_Control_Defaults(Output_Control *control)
{
    if (!control)
        return;
    control->drawings = 1;
    control->extra_information = 0;
    control->material_factors = 1;
    control->input_parameters = 1;
    control->annex_parameters = 0;
    control->regulations = 1;
    control->unnamed_switch = 1;
    control->intermediate_results = 1;
    control->sketches = 1;
    control->detail_level = 3;
    control->detailed_combination = 1;
    control->no_section_numbers = 0;
    control->last_switch = 1;
    control->drawing_scale = 0.0;
    // This releases whatever `remarks` points to, so a fresh record needs that pointer set to null
    // before its first call here.
    Output_Control_Replace_Remarks(&control->remarks, nullptr);
}

void Output_Control_Copy(const Output_Control *source, Output_Control *target)
{
    // Without the test for the same record, the defaults below would overwrite the source's
    // settings and release its remarks before they could be copied.
    if (!source || !target || source == target)
        return;
    // The fields are copied one by one because a plain struct assignment would make both records
    // own the same remarks text and lose the target's old one. A new setting has to be added here,
    // in the defaults, in the comparison and in both block functions.
    Output_Control_Defaults(target);
    target->drawings = source->drawings;
    target->extra_information = source->extra_information;
    target->material_factors = source->material_factors;
    target->input_parameters = source->input_parameters;
    target->annex_parameters = source->annex_parameters;
    target->regulations = source->regulations;
    target->unnamed_switch = source->unnamed_switch;
    target->intermediate_results = source->intermediate_results;
    target->sketches = source->sketches;
    target->detail_level = source->detail_level;
    target->detailed_combination = source->detailed_combination;
    target->no_section_numbers = source->no_section_numbers;
    target->last_switch = source->last_switch;
    target->drawing_scale = source->drawing_scale;
    Output_Control_Replace_Remarks(&target->remarks, source->remarks);
}

int Output_Control_Equal(const Output_Control *a, const Output_Control *b)
{
    if (!a || !b)
        return 0;
    // Absent remarks stand in as an empty text, so strcmp never gets a null pointer. The scale
    // further down is compared exactly, without a tolerance.
    const char *ra = a->remarks ? a->remarks : "";
    const char *rb = b->remarks ? b->remarks : "";
    return a->drawings == b->drawings && a->extra_information == b->extra_information &&
           a->material_factors == b->material_factors && a->input_parameters == b->input_parameters &&
           a->annex_parameters == b->annex_parameters && a->regulations == b->regulations &&
           a->unnamed_switch == b->unnamed_switch &&
           a->intermediate_results == b->intermediate_results && a->sketches == b->sketches &&
           a->detail_level == b->detail_level &&
           a->detailed_combination == b->detailed_combination &&
           a->no_section_numbers == b->no_section_numbers && a->last_switch == b->last_switch &&
           a->drawing_scale == b->drawing_scale && std::strcmp(ra, rb) == 0;
}

void Output_Control_Take_Remarks(Output_Control *control, const char *edited)
{
    // "abcd" (4 bytes) leaves no remarks, "abcde" is kept. The null passed for a short text still
    // releases the old remarks.
    if (control)
        Output_Control_Replace_Remarks(&control->remarks, edited && std::strlen(edited) > 4 ? edited : nullptr);
}

int Encode_Remarks_Field(const char *remarks, std::string *field)
{
    if (!field)
        return 1;
    field->clear();
    if (remarks)
        *field = _Without_Line_End_Returns(remarks, std::strlen(remarks));
    // The limit applies after the returns are dropped: 65540 bytes with 10 returns before line
    // feeds shrink to 65530 and pass. On failure the field holds text whose blanks are not
    // encoded, so it must not be written.
    if (field->size() > REMARKS_MAX_LENGTH)
        return 1;
    // Blanks of a copy become '~', so that the text in memory stays as the
    // user wrote it (a '~' of the user's own comes back as a blank).
    Encode_Blanks(field->data());
    return 0;
}

int Write_Remarks_Field(FILE *stream, const std::string &field)
{
    // The length counts a line feed as one character even where a text-mode stream puts CR LF on
    // disk; the reader folds the pair and so counts alike. The field "a~b" gives " 3 a~b", an
    // empty one " 0".
    if (std::fprintf(stream, " %d", static_cast<int>(field.size())) < 0)
        return 1;
    if (!field.empty()) {
        if (std::fputc(' ', stream) == EOF ||
            std::fwrite(field.data(), 1, field.size(), stream) != field.size())
            return 1;
    }
    // This line feed is not part of the counted length, and the reader of the remarks leaves it in
    // the stream.
    return std::fputc('\n', stream) == EOF ? 1 : 0;
}

int Read_Remarks_Field(FILE *stream, char **remarks)
{
    int length = 0;
    if (Input_Read_Int(stream, &length, "remarks_length") != 0)
        return 1;
    if (length <= 0)
        return 0;
    // The limit is tested before memory is reserved, so a damaged length cannot ask for a huge
    // block.
    if (length > REMARKS_MAX_LENGTH) {
        Input_Refuse_Last(stream, "remarks_length", 0, REMARKS_MAX_LENGTH);
        return 1;
    }
    // Exactly one character is taken. Skipping white space in general would swallow line feeds at
    // the start of the remarks and shift the count.
    if (std::fgetc(stream) == EOF) { // the blank in front of the text
        Input_Refuse_Missing(stream, "remarks");
        return 1;
    }
    std::string text;
    text.reserve(static_cast<size_t>(length));
    // The loop counts characters after folding, not bytes: with length 3, the four bytes "a\r\nb"
    // are read in full.
    for (int i = 0; i < length; ++i) {
        int ch = _Read_Text_Char(stream);
        if (ch == EOF) {
            Input_Refuse_Missing(stream, "remarks");
            return 1;
        }
        text.push_back(static_cast<char>(ch));
    }
    // A zero byte read from a damaged file ends the text, as in memory.
    text.resize(std::strlen(text.c_str()));
    // This has to follow the cut at the zero byte, which can leave a return at the end of the
    // text: "ab\r" in front of a zero byte becomes "ab".
    text = _Without_Line_End_Returns(text.data(), text.size());
    Decode_Blanks(text.data());
    Output_Control_Replace_Remarks(remarks, text.c_str());
    return 0;
}

int Write_Output_Control(FILE *stream, Output_Control *control)
{
    if (!stream || !control)
        return 1;
    const Output_Control *c = control;
    std::string text;
    // The remarks are encoded before the first output, so remarks that are too long fail with
    // nothing written to the stream.
    if (Encode_Remarks_Field(c->remarks, &text) != 0)
        return 1;
    if (std::fprintf(stream, " %d\n", OUTPUT_CONTROL_BLOCK_VERSION) < 0)
        return 1;
    // The order is that of the reader's field list, not of the struct: detail level and drawing
    // scale come fifth and sixth. Both lists must change together. The scale keeps six decimals,
    // so 12.3456789 is stored as 12.345679.
    if (std::fprintf(stream, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d\n", c->drawings,
                     c->extra_information, c->material_factors, c->input_parameters,
                     c->detail_level, c->drawing_scale, c->annex_parameters, c->regulations,
                     c->unnamed_switch, c->intermediate_results, c->sketches,
                     c->detailed_combination, c->no_section_numbers, c->last_switch) < 0)
        return 1;
    return Write_Remarks_Field(stream, text);
}

int Read_Output_Control(FILE *stream, Output_Control *control)
{
    if (!stream || !control)
        return 1;
    Output_Control *c = control;
    int version = 0;
    if (Input_Read_Int(stream, &version, "output_version") != 0)
        return 1;
    if (!Check_Import_Version(version, OUTPUT_CONTROL_BLOCK_VERSION, 0)) {
        Input_Refuse_Last(stream, "output_version", 0, OUTPUT_CONTROL_BLOCK_VERSION);
        return 1;
    }
    // The settings in the file's order, each refused outside its row.
    if (Input_Read_Fields(stream, {{&c->drawings, "drawings"},
                                   {&c->extra_information, "extra_information"},
                                   {&c->material_factors, "material_factors"},
                                   {&c->input_parameters, "input_parameters"},
                                   {&c->detail_level, "detail_level"},
                                   {&c->drawing_scale, "drawing_scale"},
                                   {&c->annex_parameters, "annex_parameters"},
                                   {&c->regulations, "regulations"},
                                   {&c->unnamed_switch, "unnamed_switch"},
                                   {&c->intermediate_results, "intermediate_results"},
                                   {&c->sketches, "sketches"},
                                   {&c->detailed_combination, "detailed_combination"},
                                   {&c->no_section_numbers, "no_section_numbers"},
                                   {&c->last_switch, "last_switch"}}) != 0)
        return 1;
    // The remarks come last, so a refused setting returns before the old text is touched.
    return Read_Remarks_Field(stream, &c->remarks);
}
