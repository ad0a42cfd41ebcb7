// read_corrections.cpp - the values the read changed, for the head of the
// output list (read_corrections.h).
#include "beton_ec2/querschnitt/read_corrections.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_field_use.h"
#include "beton_ec2/querschnitt/model_field_words.h"
#include "beton_ec2/querschnitt/model_input_layout.h"

namespace {

std::vector<Read_Correction> CORRECTIONS;

// The numbers of the polygon's nodes label the section's drawing and its
// description in the list; no design takes them, so that a new numbering
// is no value designed with.
bool Label_Only(const char *name)
{
    return std::strcmp(name, "point_number") == 0;
}

// The place `at` as an offset into `model`; false when it lies outside.
bool Offset_In(const Section_Model *model, const void *at, size_t *offset)
{
    const uintptr_t first = reinterpret_cast<uintptr_t>(model), p = reinterpret_cast<uintptr_t>(at);
    if (!model || !at || p < first || p >= first + sizeof *model)
        return false;
    *offset = p - first;
    return true;
}

// Whether the writer writes the field as a whole number ("%d", no point).
bool Whole(const std::string &written)
{
    return written.find('.') == std::string::npos;
}

// A token of the file in the writer's form of its field: "30" of a real
// field as "30.000000", so that a file written by hand compares with what
// the program writes. The reader took the token, so it reads as a number.
std::string Written(const std::string &token, bool whole)
{
    char text[400];
    if (whole)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::strtol(token.c_str(), nullptr, 10)));
    else
        std::snprintf(text, sizeof text, "%lf", std::strtod(token.c_str(), nullptr));
    return text;
}

// The value of the field at `offset` of the model in the writer's form.
std::string Held(const Section_Model &model, size_t offset, bool whole)
{
    const char *at = reinterpret_cast<const char *>(&model) + offset;
    char text[400];
    if (whole) {
        int value = 0;
        std::memcpy(&value, at, sizeof value);
        std::snprintf(text, sizeof text, "%d", value);
    } else {
        double value = 0.0;
        std::memcpy(&value, at, sizeof value);
        std::snprintf(text, sizeof text, "%lf", value);
    }
    return text;
}

// The field at `offset` of a copy of `model` set to `value` (writer's form)
// and the derived values made again: what the field holds then.
std::string Derived_From(const Section_Model &model, size_t offset, bool whole, double value)
{
    std::unique_ptr<Section_Model> trial(new Section_Model(model));
    // The copy shares the owned arrays; the derived values read none of them.
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
        trial->loads[t] = nullptr, trial->results[t] = nullptr;
    trial->output_control.remarks = nullptr;
    char *at = reinterpret_cast<char *>(trial.get()) + offset;
    if (whole) {
        const int held = static_cast<int>(value);
        std::memcpy(at, &held, sizeof held);
    } else {
        std::memcpy(at, &value, sizeof value);
    }
    Model_Derive_Values(trial.get());
    return Held(*trial, offset, whole);
}

// Whether the model's derived values give the field at `offset` the value
// `designed` whatever it holds: set to the file's value, and (a real) to
// another value, it comes back to the designed one. A value held within
// a range by the derived values (k_t from 0.4 to 0.6) comes back only from
// outside, and is the file's value corrected.
bool Follows_Other_Values(const Section_Model &model, size_t offset, const std::string &in_file,
                          const std::string &designed)
{
    // The globals the derived values set from the section type.
    const int top = TOP_FACE_IS_PLATE, bottom = BOTTOM_FACE_IS_PLATE;
    const bool whole = Whole(designed);
    const double file_value = std::strtod(in_file.c_str(), nullptr), value = std::strtod(designed.c_str(), nullptr);
    bool follows = Derived_From(model, offset, whole, file_value) == designed;
    if (follows && !whole)
        follows = Derived_From(model, offset, whole, value + std::fmax(1.0, 0.1 * std::fabs(value))) == designed;
    TOP_FACE_IS_PLATE = top;
    BOTTOM_FACE_IS_PLATE = bottom;
    return follows;
}

// The label in words with the entry before its page: "Betonstahl, Seite 1"
// and " unten" give "Betonstahl unten, Seite 1".
std::string Words(const char *label, const char *name, const std::string &entry)
{
    std::string words = label ? label : name;
    const size_t page = words.rfind(", Seite");
    return page == std::string::npos ? words + entry : words.substr(0, page) + entry + words.substr(page);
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
    // The places of the scratch model as those of the model.
    for (Input_Logged_Value &v : values) {
        size_t offset = 0;
        v.at = Offset_In(scratch.get(), v.at, &offset) ? reinterpret_cast<const char *>(model) + offset : nullptr;
    }
    return values;
}

void Read_Corrections_Clear()
{
    CORRECTIONS.clear();
}

std::vector<Read_Correction> Read_Corrections_Noted()
{
    return CORRECTIONS;
}

void Read_Corrections_Put_Back(std::vector<Read_Correction> noted)
{
    CORRECTIONS = std::move(noted);
}

void Read_Corrections_Note(const Section_Model *read_into, const std::vector<Input_Logged_Value> &as_read,
                           const Section_Model *corrected, const char *(*label)(const char *))
{
    CORRECTIONS.clear();
    if (!read_into || !corrected)
        return;
    // The file's token of each place (a place read twice holds the later).
    std::unordered_map<size_t, const Input_Logged_Value *> in_file;
    for (const Input_Logged_Value &v : as_read) {
        size_t offset = 0;
        if (Offset_In(read_into, v.at, &offset))
            in_file[offset] = &v;
    }
    std::unordered_set<size_t> seen;
    for (const Input_Logged_Value &now : Model_Field_Texts(corrected)) {
        size_t offset = 0;
        if (!Offset_In(corrected, now.at, &offset) || !seen.insert(offset).second || Label_Only(now.name))
            continue;
        const auto found = in_file.find(offset);
        if (found == in_file.end())
            continue; // the file does not hold it
        const std::string file_value = Written(found->second->token, Whole(now.token));
        if (file_value == now.token || Follows_Other_Values(*corrected, offset, file_value, now.token))
            continue;
        const std::string entry = Model_Field_Entry_Words(*corrected, now.name, now.at);
        CORRECTIONS.push_back({offset, now.name, Words(label ? label(now.name) : nullptr, now.name, entry),
                               file_value, now.token});
    }
}

int Read_Corrections_List_Lines(const Section_Model *model, std::vector<std::string> *lines)
{
    if (CORRECTIONS.empty() || !model)
        return 0;
    int n = 0;
    for (const Read_Correction &c : CORRECTIONS) {
        const bool whole = Whole(c.designed);
        if (c.offset + (whole ? sizeof(int) : sizeof(double)) > sizeof *model || Held(*model, c.offset, whole) != c.designed)
            continue;
        // "bemessen mit" only for a value the design takes; a field the
        // design does not read in this state is left out where that is
        // known (model_field_use.h), said where it is not.
        const void *at = reinterpret_cast<const char *>(model) + c.offset;
        if (Model_Field_Taken(model, c.name, at) == 0)
            continue;
        ++n;
        if (lines)
            lines->push_back("Eingabedatei: " + c.label + " = " + Model_Field_Value_Words(c.name, c.in_file) +
                             ", bemessen mit " + Model_Field_Value_Words(c.name, c.designed));
    }
    return n;
}
