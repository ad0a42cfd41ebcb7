// read_corrections.cpp - the values the read corrected, for the head of the
// output list (read_corrections.h).
#include "beton_ec2/querschnitt/read_corrections.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_layout.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"

namespace {

std::vector<Read_Correction> CORRECTIONS;

// The numbers of the polygon's nodes label the section's drawing and its
// description in the list; no design takes them, so that a new numbering
// is no value designed with.
bool Label_Only(const char *name)
{
    return std::strcmp(name, "point_number") == 0;
}

// A value as the list shows it: a real without the writer's trailing zeros
// ("1.200000" as "1.2", "33.000000" as "33"), a whole number as it stands.
std::string Shown(const std::string &token)
{
    const size_t point = token.find('.');
    if (point == std::string::npos)
        return token;
    size_t end = token.find_last_not_of('0');
    if (end == point)
        --end;
    return token.substr(0, end + 1);
}

} // namespace

std::vector<Input_Logged_Value> Model_Field_Texts(const Section_Model *model)
{
    std::vector<Input_Logged_Value> values;
    if (!model)
        return values;
    // Written as the writer writes the file, then read back with the log
    // open: every value comes with the name its reader gives it, the values
    // of the blocks with their own writers (the partial factors) too.
    std::unique_ptr<FILE, int (*)(FILE *)> text(std::tmpfile(), std::fclose);
    if (!text)
        return values;
    Model_Io out{text.get(), 1, MODEL_FILE_VERSION, 0, 0};
    // The writer only reads the model.
    if (Model_Transfer_Fields(&out, const_cast<Section_Model *>(model)) != 0)
        return values;
    std::rewind(text.get());
    std::unique_ptr<Section_Model> scratch(new Section_Model{});
    Model_Io in{text.get(), 0, MODEL_FILE_VERSION, 0, 1};
    const Input_Refusal kept = INPUT_REFUSAL;
    Input_Log_Values(&values);
    Model_Transfer_Fields(&in, scratch.get());
    Input_Log_Values(nullptr);
    INPUT_REFUSAL = kept; // a scratch read says nothing about the file
    return values;
}

void Read_Corrections_Clear()
{
    CORRECTIONS.clear();
}

void Read_Corrections_Note(const std::vector<Input_Logged_Value> &as_read, const Section_Model *corrected,
                           const char *(*label)(const char *))
{
    CORRECTIONS.clear();
    const std::vector<Input_Logged_Value> now = Model_Field_Texts(corrected);
    // A count that changed moves every value after it: compared up to the
    // first field whose name differs.
    for (size_t i = 0; i < as_read.size() && i < now.size(); ++i) {
        if (std::strcmp(as_read[i].name, now[i].name) != 0)
            break;
        if (as_read[i].token == now[i].token || Label_Only(now[i].name))
            continue;
        const char *words = label ? label(now[i].name) : nullptr;
        CORRECTIONS.push_back({i, now[i].name, words ? words : now[i].name, as_read[i].token, now[i].token});
    }
}

const std::vector<Read_Correction> &Read_Corrections()
{
    return CORRECTIONS;
}

int Read_Corrections_List_Lines(const Section_Model *model, std::vector<std::string> *lines)
{
    if (CORRECTIONS.empty() || !model)
        return 0;
    const std::vector<Input_Logged_Value> now = Model_Field_Texts(model);
    int n = 0;
    for (const Read_Correction &c : CORRECTIONS) {
        if (c.index >= now.size() || std::strcmp(now[c.index].name, c.name) != 0 || now[c.index].token != c.designed)
            continue;
        // "bemessen mit" only for a value the design takes; a field the
        // design does not read in this state is left out where that is
        // known (used_value_ranges.h), said where it is not.
        if (Used_Value_Taken(model, c.name) == 0)
            continue;
        ++n;
        if (lines)
            lines->push_back("Eingabedatei: " + c.label + " = " + Shown(c.in_file) + ", bemessen mit " +
                             Shown(c.designed));
    }
    return n;
}
