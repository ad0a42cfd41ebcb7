// orvexport_result.cpp - result records, keys and value descriptors of the
// export blocks (orvexport_result.h).
#include "orvlib/orvexport_result.h"

#include "frame/mem_alloc.h"
#include "orvlib/orvparam_scan.h"

namespace {
const char *const SOURCE = "orvlib/orvexport";
const char *const RESULT_TAG = "<OXP";

// Displacements u, rotations v, forces and moments of the start side (types 0
// and 2). The bytes 0x89, 0xC1 and 0xD3 are special characters of the
// desktop's font.
const ORVExport_Value_Descriptor START_ENTRIES[13] = {
    {"ul", "mm", 0},         {"um", "mm", 1},         {"un", "mm", 2},
    {"vl", "\x89", 3},       {"vm", "\x89", 4},       {"vn", "\x89", 5},
    {"N", "kN", 6},          {"V\xC1", "kN", 7},      {"V\xD3", "kN", 8},
    {"T", "kN/m", 9},        {"M\xC1", "kN/m", 10},   {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
// The same at the end side (types 1 and 3).
const ORVExport_Value_Descriptor END_ENTRIES[13] = {
    {"ur", "mm", 12},        {"us", "mm", 13},        {"ut", "mm", 14},
    {"vr", "\x89", 15},      {"vs", "\x89", 16},      {"vt", "\x89", 17},
    {"APr", "kN", 18},       {"APs", "kN", 19},       {"APt", "kN", 20},
    {"AMr", "kN/m", 21},     {"AMs", "kN/m", 22},     {"AMt", "kN/m", 23},
    {"kmod", "-", 24}};
const ORVExport_Descriptor_Table START_TABLE = {13, START_ENTRIES};
const ORVExport_Descriptor_Table END_TABLE = {13, END_ENTRIES};

int Result_Type(const ORVExport_Result *result)
{
    return result->key[ORVEXPORT_KEY_SIZE - 1];
}
} // namespace

// ---- Records ----

int Init_ORVExport_Result(ORVExport_Result *result)
{
    if (!result)
        return 0;
    for (int &k : result->key)
        k = -1;
    Init_ORVParam_Values(&result->values);
    result->descriptors = nullptr;
    return 1;
}

ORVExport_Result *New_ORVExport_Result()
{
    auto *result = static_cast<ORVExport_Result *>(
        Mem_Calloc(SOURCE, __LINE__, "result", 1, sizeof(ORVExport_Result)));
    if (result)
        Init_ORVExport_Result(result);
    return result;
}

void Reset_ORVExport_Result(ORVExport_Result *result)
{
    if (!result)
        return;
    for (int &k : result->key)
        k = -1;
    Free_ORVParam_Values(&result->values);
}

int Resize_ORVExport_Result(ORVExport_Result *result, int ints, int doubles, int strings)
{
    return result ? Resize_ORVParam_Values(&result->values, ints, doubles, strings) : 0;
}

void Clear_ORVExport_Result(ORVExport_Result *result)
{
    if (result)
        Free_ORVParam_Values(&result->values);
}

void Delete_ORVExport_Result(ORVExport_Result *result)
{
    if (!result)
        return;
    Clear_ORVExport_Result(result);
    Mem_Free(SOURCE, __LINE__, "result", result);
}

// ---- Text form ----

int Write_ORVExport_Result_Tag(FILE *file)
{
    return file && std::fprintf(file, "\n%s\n", RESULT_TAG) > 0 ? 1 : 0;
}

int Write_ORVExport_Key(FILE *file, const int *key)
{
    if (!file || !key)
        return 0;
    return std::fprintf(file, "%d|%d|%d|%d|%d|%d|%d\n", key[0], key[1], key[2], key[3], key[4],
                        key[5], key[6]) > 0
               ? 1
               : 0;
}

int Write_ORVExport_Result(FILE *file, const ORVExport_Result *result)
{
    if (!file || !result)
        return 0;
    return Write_ORVExport_Result_Tag(file) && Write_ORVExport_Key(file, result->key) &&
                   Write_ORVParam_Values(file, &result->values)
               ? 1
               : 0;
}

int Find_ORVExport_Result_Tag(FILE *file, int rewind)
{
    return Find_Keyword_Line(file, RESULT_TAG, rewind);
}

int Read_ORVExport_Key(FILE *file, int *key)
{
    if (!key)
        return 0;
    for (int i = 0; i < ORVEXPORT_KEY_SIZE; ++i)
        key[i] = -1;
    if (!file)
        return 0;
    for (int i = 0; i < ORVEXPORT_KEY_SIZE; ++i) {
        char behind = 0;
        if (std::fscanf(file, "%d%c", &key[i], &behind) != 2)
            return 0;
        if (behind == '\r') { // a line end written as CR LF
            int c = std::fgetc(file);
            if (c == '\n')
                return 1;
            return 0;
        }
        if (behind == '\n')
            return 1;
        if (behind != '|')
            return 0;
    }
    Skip_Line(file);
    return 1;
}

int Match_ORVExport_Key(const int *key, const int *pattern)
{
    if (!pattern)
        return 1;
    if (!key)
        return 0;
    for (int i = 0; i < ORVEXPORT_KEY_SIZE; ++i)
        if (pattern[i] != -1 && pattern[i] != key[i])
            return 0;
    return 1;
}

int Read_ORVExport_Result(FILE *file, const int *pattern, ORVExport_Result *result)
{
    if (!file || !result)
        return 0;
    Free_ORVParam_Values(&result->values);
    for (;;) {
        if (!Find_ORVExport_Result_Tag(file, 0))
            return 0;
        if (!Read_ORVExport_Key(file, result->key))
            return 0;
        if (Match_ORVExport_Key(result->key, pattern))
            return Read_ORVParam_Values(file, 0, 0, 0, &result->values, 1);
    }
}

int Get_ORVExport_Key_Item(const int *key, int index)
{
    if (!key || index < 0 || index >= ORVEXPORT_KEY_SIZE)
        return 0;
    return key[index];
}

int Get_ORVExport_Result_Int(const ORVExport_Result *result, int index)
{
    return Get_ORVParam_Int(result ? &result->values : nullptr, index);
}

double Get_ORVExport_Result_Double(const ORVExport_Result *result, int index)
{
    return Get_ORVParam_Double(result ? &result->values : nullptr, index);
}

const char *Get_ORVExport_Result_String(const ORVExport_Result *result, int index)
{
    return Get_ORVParam_String(result ? &result->values : nullptr, index);
}

// ---- Descriptors ----

const ORVExport_Descriptor_Table *ORVExport_Descriptors_By_Type(int type)
{
    switch (type) {
    case 0:
    case 2:
        return &START_TABLE;
    case 1:
    case 3:
        return &END_TABLE;
    default:
        return nullptr;
    }
}

const ORVExport_Descriptor_Table *ORVExport_Result_Descriptors(const ORVExport_Result *result)
{
    return result ? ORVExport_Descriptors_By_Type(Result_Type(result)) : nullptr;
}

int Find_ORVExport_Descriptor_Index(const ORVExport_Descriptor_Table *table, int key)
{
    if (!table || !table->entries)
        return -1;
    for (int i = 0; i < table->count; ++i)
        if (table->entries[i].key == key)
            return i;
    return -1;
}

const ORVExport_Value_Descriptor *Find_ORVExport_Descriptor(const ORVExport_Descriptor_Table *table,
                                                            int key)
{
    int i = Find_ORVExport_Descriptor_Index(table, key);
    return i < 0 ? nullptr : &table->entries[i];
}

int Get_ORVExport_Result_Doubles(const ORVExport_Result *result, const int *keys, int n,
                                 double *out)
{
    if (!out)
        return 0;
    if (!result) {
        for (int i = 0; i < n; ++i)
            out[i] = 0.0;
        return 0;
    }
    const ORVExport_Descriptor_Table *table =
        result->descriptors ? result->descriptors : ORVExport_Result_Descriptors(result);
    if (keys && !table) {
        for (int i = 0; i < n; ++i)
            out[i] = 0.0;
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        if (!keys) {
            out[i] = Get_ORVParam_Double(&result->values, i);
            continue;
        }
        int position = Find_ORVExport_Descriptor_Index(table, keys[i]);
        out[i] = position < 0 ? 0.0 : Get_ORVParam_Double(&result->values, position);
    }
    return 1;
}

double Get_ORVExport_Result_Kmod(const ORVExport_Result *result)
{
    if (!result || (Result_Type(result) != 2 && Result_Type(result) != 3))
        return 0.0;
    return Get_ORVParam_Double(&result->values, 12);
}

int Get_ORVExport_Result_Number(const ORVExport_Result *result)
{
    if (!result || (Result_Type(result) != 2 && Result_Type(result) != 3))
        return 0;
    return Get_ORVParam_Int(&result->values, 0);
}
