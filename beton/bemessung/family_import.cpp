// family_import.cpp - the dispatch of the family export import, the working
// copy of the model and what both conversions share (contract in
// family_import.h).
#include "beton/bemessung/family_import.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "beton/bemessung/family_import_internal.h"
#include "beton/bemessung/material_old_block.h"
#include "beton/bemessung/model_15_file.h"
#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/old_file_numbers.h"
#include "beton/bemessung/old_file_shape.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "itools/bar_diameter.h"
#include "nad/design_state_guard.h"
#include "platform/gui/message.h"
#include "platform/log.h"

namespace {

// Format versions of the two writers.
const int MEMBER15_FIRST_VERSION = 97682;
const int MEMBER15_LAST_VERSION = 97900;
const int MEMBER21_AFTER_VERSION = 97972;

const char *OLDER_CODE = nullptr; // of the last successful import
std::vector<std::string> NOTES;   // the box's lines of the last successful import
std::string REFUSAL;              // why the last import was refused, in words ("" none said)

// The older code of a material set, null for the Eurocodes.
const char *Older_Code_Of(const Material_Set &s)
{
    if (s.new_codes == 0)
        return "DIN 1045 (7.88)";
    if (s.ec2 != 0 || s.ec2_bridge != 0)
        return nullptr;
    if (s.austrian != 0)
        return "ÖNORM B 4700";
    if (s.bridge != 0)
        return "DIN-Fachbericht 102";
    return "DIN 1045-1";
}

// Puts the material-code settings back on every way out of the import.
struct Settings_Guard {
    Material_Code_Settings saved = Material_Code_Settings_Now();
    ~Settings_Guard() { Restore_Material_Code_Settings(saved); }
};

// Releases the fresh tables of a copy that is not taken over.
void Drop_Copy(Family_Import_Copy *copy)
{
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
        if (copy->fresh[t]) {
            MEM_FREE(copy->model->loads[t]);
            copy->model->loads[t] = nullptr;
        }
    delete copy->model;
    copy->model = nullptr;
}

// The copy replaces the model: the model's tables that were replaced are
// released, the others are shared by the copy and stay.
void Take_Copy(Family_Import_Copy *copy, Section_Model *model)
{
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t)
        if (copy->fresh[t])
            MEM_FREE(model->loads[t]);
    *model = *copy->model;
    delete copy->model;
    copy->model = nullptr;
    Model_Reset_Results(model); // a store of the new table sizes; the results are stale
}

// The member's writer and the version it writes: the shape of the record's
// lines (old_file_shape.h).
template <typename Record> struct Member_Writer {
    int (*write)(FILE *, const Record *);
    int version;
};

// What a writer call writes, as text ("" when it fails).
template <typename Write> std::string Written_Text(Write write)
{
    std::unique_ptr<FILE, int (*)(FILE *)> stream(std::tmpfile(), std::fclose);
    if (!stream || !write(stream.get()) || std::fflush(stream.get()) != 0)
        return "";
    std::rewind(stream.get());
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0)
        text.append(buffer, n);
    return text;
}

// Whether the lines of the file hold the values its record puts there: for
// a file of the version the member's writer writes, line by line against
// the record written back (its material block where it is of the version
// the block's writer writes, that of the current codes); for an older one,
// no value behind the record's end. 0 taken; 1 refused (the refusal kept).
template <typename Record>
int Refuse_Shape(FILE *file, const Record &record, int version, const Member_Writer<Record> &writer)
{
    std::string have;
    long end;
    if (!Old_File_Whole_Text(file, &have, &end))
        return 0; // a stream that cannot seek: not the export file
    char text[256];
    long line = 0;
    std::string written; // the record as its writer writes it, the section type first
    if (version == writer.version)
        written = Written_Text([&](FILE *f) {
            return std::fprintf(f, " %d\n", record.section_kind) > 0 && writer.write(f, &record) == 0;
        });
    if (!written.empty()) {
        const std::string block =
            Written_Text([&](FILE *f) { return Material_Write_Old_Block(f, &record.materials) == 0; });
        const size_t at = block.empty() ? std::string::npos : written.find(block);
        Old_File_Span written_block = {-1, -1};
        if (at != std::string::npos)
            written_block = {static_cast<long>(at), static_cast<long>(at + block.size())};
        line = Old_File_Shape_Differs(have, OLD_FILE_MATERIAL_SPAN, written, written_block,
                                      record.materials.new_codes != 0, text, sizeof text);
    } else {
        line = Old_File_Values_After_End(have, end, text, sizeof text);
    }
    if (line == 0)
        return 0;
    Platform_Logf("import", "%s", text);
    REFUSAL = text;
    return 1;
}

// Reads the member's section type from the start of the file and runs its
// reader; then checks the shape of the file's lines and converts. Result 0
// or the reader's (1 also for a refusal).
template <typename Record>
int Read_And_Convert(FILE *file, int version, Record *record, int *kind, int (*reader)(FILE *, Record *),
                     const Member_Writer<Record> &writer, int (*convert)(const Record &, Family_Import_Copy *),
                     Section_Model *model)
{
    if (!Old_Read_Int(file, kind))
        return 1;
    if (int result = reader(file, record); result != 0) {
        // Where the reader stopped, for the box (its item is in the log),
        // unless a judge named the value.
        std::string have;
        long at;
        if (REFUSAL.empty() && Old_File_Whole_Text(file, &have, &at)) {
            const long line = 1 + static_cast<long>(std::count(have.begin(), have.begin() + at, '\n'));
            const bool ended = have.find_first_not_of(" \t\r\n", static_cast<size_t>(at)) == std::string::npos;
            REFUSAL = ended ? "Die Datei endet in Zeile " + std::to_string(line) + " vor dem Ende des Datensatzes"
                            : "Lesen abgebrochen in Zeile " + std::to_string(line);
        }
        return result;
    }
    if (Refuse_Shape(file, *record, version, writer) != 0)
        return 1;
    Family_Import_Copy copy{new Section_Model(*model), {}, {}};
    if (convert(*record, &copy) != 0) {
        Drop_Copy(&copy);
        return 1;
    }
    Take_Copy(&copy, model);
    OLDER_CODE = Older_Code_Of(record->materials);
    NOTES = std::move(copy.notes);
    return 0;
}

} // namespace

Load_Combination *Family_Import_Table(Family_Import_Copy *copy, int type, int rows)
{
    if (rows > LOAD_COUNT_MAX) {
        Family_Import_Refuse("Fehler: %d Lastkombinationen, höchstens %d", rows, LOAD_COUNT_MAX);
        return nullptr;
    }
    Section_Model *m = copy->model;
    if (!copy->fresh[type])
        m->loads[type] = nullptr; // the model's own table stays with the model
    copy->fresh[type] = true;
    Loads_Alloc_Table(m, rows, type);
    return m->loads[type];
}

int Family_Import_Refuse(const char *format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Platform_Logf("import", "%s", text);
    REFUSAL = text; // said in the import's box, with the file
    return 1;
}

void Family_Import_Set_Refusal(const char *text)
{
    REFUSAL = text ? text : "";
}

const char *Family_Import_Refusal()
{
    return REFUSAL.c_str();
}

int Family_Import_Count(double value)
{
    return std::isfinite(value) && std::fabs(value) < 2.0e9 ? static_cast<int>(value) : -1;
}

int Family_Import_Diameter_Index(double mm)
{
    for (int i = 0; i <= FREE_BAR_DIAMETER_INDEX; ++i)
        if (Get_Bar_Diameter_Cm(i, -1.0) * 10.0 + 0.1 > mm)
            return i;
    return -1;
}

void Family_Import_Check_Switches(Section_Model *m, int standard_switch, int fire_profile, int fire_table,
                                  int fire_table_variant, int fatigue, int crack, int stress, int tightness)
{
    switch (standard_switch) {
    case 1: m->check_safety = 1; break;
    case 2: m->check_strain = 1; break;
    case 0:
    case 4:
        if (standard_switch == 0) {
            m->check_bending = 1;
            m->check_fire = fire_profile != 0 || (fire_table != 0 && (fire_table_variant == 1 || fire_table_variant == 3));
        } else {
            m->check_bending = 0;
            m->check_fire = 0;
        }
        // The list flags (0 off, 1 on without forces, 2 forces present) as
        // switches.
        m->check_fatigue = fatigue != 0;
        m->check_crack = crack != 0;
        m->check_stress = stress != 0;
        if (tightness >= 0)
            m->check_tightness = tightness != 0;
        break;
    default: m->check_bending = 1; break;
    }
    m->choose_reinforcement = 0;
    m->initial_from_bending = 1;
}

void Family_Import_Fire_Method(Section_Model *m, int table_switch, int table_variant)
{
    if (table_switch == 0)
        m->fire_method = 0;
    else if (table_variant == 1)
        m->fire_method = 1; // EN 1992-1-2, table 5.2a
    else if (table_variant == 3)
        m->fire_method = 2; // EN 1992-1-2, eq. (5.7)
}

int Family_Import_Max_Ratio(Section_Model *m, double maximum, int in_percent, double concrete_area_m2)
{
    if (in_percent) {
        m->max_reinforcement_ratio = maximum;
        return 0;
    }
    if (!(concrete_area_m2 > 0.0))
        return Family_Import_Refuse("Fehler: Betonfläche %g m² nicht positiv", concrete_area_m2);
    // rho = A_s / A_c * 100 with A_s in cm2 and A_c in m2 (10 000 cm2).
    m->max_reinforcement_ratio = maximum * 0.01 / concrete_area_m2;
    return 0;
}

const char *Family_Import_Older_Code()
{
    return OLDER_CODE;
}

const std::vector<std::string> &Family_Import_Notes()
{
    return NOTES;
}

int Model_Import_Family_Export(FILE *file, Section_Model *model, const char *(*label)(const char *row))
{
    OLDER_CODE = nullptr;
    NOTES.clear();
    REFUSAL.clear();
    if (!file || !model)
        return 1;
    int first, version;
    if (!Old_Read_Int(file, &first) || !Old_Read_Int(file, &version)) {
        REFUSAL = "Zeile 1: Querschnittstyp und Formatversion nicht lesbar";
        return 1;
    }
    if (!(version >= MEMBER15_FIRST_VERSION && version <= MEMBER15_LAST_VERSION) &&
        !(version > MEMBER21_AFTER_VERSION)) {
        REFUSAL = "Formatversion " + std::to_string(version) + ": keine Datei der älteren Programme (" +
                  std::to_string(MEMBER15_FIRST_VERSION) + " bis " + std::to_string(MEMBER15_LAST_VERSION) +
                  ", ab " + std::to_string(MEMBER21_AFTER_VERSION + 1) + ")";
        return 1;
    }
    if (std::fseek(file, 0L, SEEK_SET) != 0)
        return 1;
    Settings_Guard guard; // every code of the old material block may be read
    Set_Material_Code_Availability(1, 1, 1, 1, 1);
    Set_Material_Options(1, 1);
    // A file refused in its conversion puts back the edition and the annex
    // that its material block set.
    Design_State_Guard design_state;
    // The section as the file holds it is judged before the readers'
    // normalisation takes the amounts of negative values.
    Family_Section_Judges judges(model, label);
    OLD_FILE_MATERIAL_SPAN = {-1, -1};
    int result = 1;
    if (version >= MEMBER15_FIRST_VERSION && version <= MEMBER15_LAST_VERSION)
        result = Read_And_Convert(file, version, &MODEL15_IMPORT, &MODEL15_IMPORT.section_kind, Model15_Read,
                                  Member_Writer<Model15_Section>{Model15_Write, MODEL15_NEWEST_VERSION},
                                  Family_Import_Member15, model);
    else if (version > MEMBER21_AFTER_VERSION)
        result = Read_And_Convert(file, version, &MODEL21_IMPORT, &MODEL21_IMPORT.section_kind, Model21_Import,
                                  Member_Writer<Model21_Section>{Model21_Write, MODEL21_NEWEST_VERSION},
                                  Family_Import_Member21, model);
    if (result == 0)
        design_state.Keep();
    return result;
}
