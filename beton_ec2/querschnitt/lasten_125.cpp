// lasten_125.cpp - the nine tables of design load combinations of the section
// model: allocation, copying, the non-zero test, counting and the load block
// of the input file.
#include "beton_ec2/querschnitt/lasten_125.h"

#include <cmath>
#include <cstring>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/input_value_by_name.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/text_column_utils.h"
#include "frame/mem_alloc.h"

double Load_Force_Factor(int load_unit)
{
    switch (load_unit) {
    case 0: return 0.001; // N -> kN
    case 1: return 0.001; // N -> kN
    case 2: return 1.0;   // N
    default: return 1.0;  // shown as stored
    }
}

double Load_Moment_Factor(int load_unit)
{
    switch (load_unit) {
    case 0: return 0.000001; // N*mm -> kNm
    case 1: return 0.0001;   // N*mm -> kNcm
    case 2: return 0.001;    // N*mm -> Nm
    default: return 1.0;     // shown as stored
    }
}

void Loads_Alloc_Table(Section_Model *model, int n, int type)
{
    if (!model || type < 0 || type >= LOAD_TABLE_COUNT)
        return;
    int count = n < 1 ? 1 : n;
    model->load_count[type] = count;
    MEM_FREE(model->loads[type]);
    model->loads[type] = nullptr;
    void *block = MEM_CALLOC(static_cast<size_t>(count), sizeof(Load_Combination));
    if (!block)
        Stop_Out_Of_Memory();
    Load_Combination *table = static_cast<Load_Combination *>(block);
    for (int i = 0; i < count; ++i)
        std::strcpy(table[i].name, " ");
    model->loads[type] = table;
}

Load_Combination *Loads_Copy_Record(const Load_Combination *source, Load_Combination *destination)
{
    if (!source || !destination)
        return nullptr;
    if (source != destination) {
        size_t len = strnlen(source->name, LOAD_NAME_SIZE - 1);
        std::memmove(destination->name, source->name, len);
        destination->name[len] = '\0';
    }
    destination->n = source->n;
    destination->m_y = source->m_y;
    destination->m_z = source->m_z;
    destination->v_y = source->v_y;
    destination->v_z = source->v_z;
    destination->t = source->t;
    return destination;
}

int Load_Record_Is_Nonzero(const Load_Combination *record)
{
    if (!record)
        return 0;
    // 1 N and 1000 N*mm are 0.001 kN and 0.001 kNm.
    return std::fabs(record->n) > 1.0 || std::fabs(record->m_y) > 1000.0 ||
           std::fabs(record->m_z) > 1000.0 || std::fabs(record->v_y) > 1.0 ||
           std::fabs(record->v_z) > 1.0 || std::fabs(record->t) > 1000.0;
}

int Loads_Any_Nonzero(const Section_Model *model, int type)
{
    if (!model || type < 0 || type >= LOAD_TABLE_COUNT || !model->loads[type])
        return 0;
    for (int i = 0; i < model->load_count[type]; ++i)
        if (Load_Record_Is_Nonzero(&model->loads[type][i]))
            return 1;
    return 0;
}

int Count_Design_Combinations(const Section_Model *model)
{
    int total = 0;
    for (int type = 0; type <= CHECK_STRAIN; ++type)
        total += Count_Active_Combinations(model, type);
    return total;
}

int Loads_Write_Block(FILE *stream, Section_Model *model)
{
    if (!stream || !model)
        return 1;
    if (std::fprintf(stream, " %d\n", 0) < 0)
        return 1;
    if (std::fprintf(stream, " %d", model->load_unit) < 0 ||
        std::fprintf(stream, " %d\n", LOAD_TABLE_COUNT) < 0)
        return 1;
    for (int type = 0; type < LOAD_TABLE_COUNT; ++type) {
        Load_Combination *table = model->loads[type];
        // A table without its array is written as one blank combination, so
        // that the file always holds as many rows as it announces.
        int count = table ? model->load_count[type] : 1;
        if (count < 1)
            count = 1;
        if (std::fprintf(stream, " %d\n", count) < 0)
            return 1;
        for (int i = 0; i < count; ++i) {
            static const Load_Combination blank = {" ", 0, 0, 0, 0, 0, 0};
            Load_Combination *c = table ? &table[i] : nullptr;
            const Load_Combination &r = c ? *c : blank;
            // The name as one token of exactly 40 characters, blanks as '~'.
            char token[LOAD_NAME_FILE_WIDTH + 1];
            size_t len = strnlen(r.name, LOAD_NAME_SIZE - 1);
            if (len > LOAD_NAME_FILE_WIDTH)
                len = LOAD_NAME_FILE_WIDTH;
            std::memcpy(token, r.name, len);
            token[len] = '\0';
            Pad_Blanks(token, LOAD_NAME_FILE_WIDTH + 1);
            Encode_Blanks(token);
            if (std::fprintf(stream, " %s\n", token) < 0)
                return 1;
            if (std::fprintf(stream, " %lf %lf %lf", r.n, r.v_z, r.m_y) < 0 ||
                std::fprintf(stream, " %lf %lf %lf", r.v_y, r.m_z, r.t) < 0 ||
                std::fprintf(stream, "\n") < 0)
                return 1;
            if (c) {
                c->name[LOAD_NAME_SIZE - 1] = '\0';
                Trim_Blanks(c->name);
            }
        }
    }
    return 0;
}

int Loads_Read_Block(FILE *stream, Section_Model *model)
{
    if (!stream || !model)
        return 1;
    int version = 0;
    if (Input_Read_Int(stream, &version, "load_version") != 0)
        return 1;
    if (!Check_Import_Version(version, 0, 0)) {
        Input_Refuse_Last(stream, "load_version", 0, 0);
        return 1;
    }
    int unit = 0;
    int tables = 0;
    if (Input_Read_Field(stream, &unit, "load_unit") != 0)
        return 1;
    model->load_unit = unit;
    // A damaged file must not write past the nine tables nor ask for an
    // absurd amount of memory.
    if (Input_Read_Int(stream, &tables, "load_tables", Input_Range{0, LOAD_TABLE_COUNT, nullptr, 0}) != 0)
        return 1;
    for (int type = 0; type < tables; ++type) {
        int count = 0;
        // The writer never writes a count below 1 (a table holds at least one
        // combination): a smaller count would read the next tokens as a
        // record of the one-record table the allocation makes.
        if (Input_Read_Int(stream, &count, "load_count", Input_Range{1, LOAD_COUNT_MAX, nullptr, 0}) != 0)
            return 1;
        Loads_Alloc_Table(model, count, type);
        for (int i = 0; i < model->load_count[type]; ++i) {
            Load_Combination &c = model->loads[type][i];
            char token[LOAD_NAME_SIZE];
            if (Input_Read_Word(stream, token, sizeof token, "load_name") != 0)
                return 1;
            Decode_Blanks(token);
            Trim_Blanks(token);
            std::memcpy(c.name, token, std::strlen(token) + 1);
            // The file's order: n, v_z, m_y, v_y, m_z, t.
            if (Input_Read_Fields(stream, {{&c.n, "load_n"}, {&c.v_z, "load_v_z"}, {&c.m_y, "load_m_y"},
                                           {&c.v_y, "load_v_y"}, {&c.m_z, "load_m_z"}, {&c.t, "load_t"}}) != 0)
                return 1;
        }
    }
    return 0;
}

void Model_Clear_Load_Counts()
{
    for (int type = 0; type < LOAD_TABLE_COUNT; ++type) {
        MEM_FREE(POSITION_MODEL.loads[type]);
        POSITION_MODEL.loads[type] = nullptr;
        POSITION_MODEL.load_count[type] = 0;
    }
}

int Check_Switch_On(const Section_Model *model, int type)
{
    switch (type) {
    case CHECK_BENDING: return model->check_bending;
    case CHECK_FIRE: return model->check_fire;
    case CHECK_STRESS: return model->check_stress;
    case CHECK_CRACK: return model->check_crack;
    case CHECK_TIGHTNESS: return model->check_tightness;
    case CHECK_FATIGUE: return model->check_fatigue;
    case CHECK_SAFETY: return model->check_safety;
    case CHECK_STRAIN: return model->check_strain;
    default: return 0;
    }
}
