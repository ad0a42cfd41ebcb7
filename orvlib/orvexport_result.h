// orvexport_result.h - result records of the export blocks: values keyed by
// seven numbers, their text form and the value descriptors that name the
// doubles of a result.
//
// Text form, as Write_ORVExport_Result writes it:
//   "\n<OXP\n"            the tag line after an empty line
//   "%d|%d|%d|%d|%d|%d|%d\n"   the key
//   values                the form of orvlib/orvparam.h
// Key numbers are -1 where not set (in a search pattern: any value); the
// seventh is the result type 0 to 3, which chooses the descriptor table.
#pragma once

#include <cstdio>

#include "orvlib/orvparam.h"

inline constexpr int ORVEXPORT_KEY_SIZE = 7;

// One named double of a result: its name and unit (code page 850 bytes of
// the desktop font) and the key that picks it.
struct ORVExport_Value_Descriptor {
    const char *name;
    const char *unit;
    int key;
};

struct ORVExport_Descriptor_Table {
    int count;
    const ORVExport_Value_Descriptor *entries;
};

struct ORVExport_Result {
    int key[ORVEXPORT_KEY_SIZE];                   // -1: not set
    ORVParam_Values values;
    const ORVExport_Descriptor_Table *descriptors; // null: by the result type
};

// ---- Records ----

// A heap record with key -1 seven times, empty values and no descriptor
// table; null when memory runs out. Freed with Delete_ORVExport_Result.
ORVExport_Result *New_ORVExport_Result();
// The same on a record in place (nothing freed). 1, or 0 for null.
int Init_ORVExport_Result(ORVExport_Result *result);
// Key -1 seven times and empty values (freed); descriptors untouched.
void Reset_ORVExport_Result(ORVExport_Result *result);
// Resize_ORVParam_Values on the values (0 for null).
int Resize_ORVExport_Result(ORVExport_Result *result, int ints, int doubles, int strings);
// Free_ORVParam_Values on the values.
void Clear_ORVExport_Result(ORVExport_Result *result);
// Clears and frees a heap record; null is allowed.
void Delete_ORVExport_Result(ORVExport_Result *result);

// ---- Text form ----

// The whole record. 1 done, 0 failed (also for null arguments).
int Write_ORVExport_Result(FILE *file, const ORVExport_Result *result);
// Only the empty line and "<OXP".
int Write_ORVExport_Result_Tag(FILE *file);
// Only the key line.
int Write_ORVExport_Key(FILE *file, const int *key);
// Searches forward (from the start with rewind) for the line "<OXP": 1 found.
int Find_ORVExport_Result_Tag(FILE *file, int rewind);

// Sets the seven numbers to -1, then reads up to seven numbers, each
// followed by "|" (the next number follows) or a line end, "\n" or "\r\n"
// (the key ends: 1). After the seventh number and "|" the rest of the line
// is passed over (1). Any other character or a missing number gives 0.
int Read_ORVExport_Key(FILE *file, int *key);

// Searches forward for the next "<OXP" and reads its key into result; with a
// pattern that the key does not match it searches on. The first matching
// record's values are read, sized by the file. 1 read; 0 for null
// arguments, no (further) record, a malformed key or failed values. The
// result must be initialised; its earlier values are freed first.
int Read_ORVExport_Result(FILE *file, const int *pattern, ORVExport_Result *result);

// 1 when every number of pattern is -1 or equals key's; a null pattern
// matches, a null key does not.
int Match_ORVExport_Key(const int *key, const int *pattern);
// Key number index (0 to 6), else 0 (also for a null key).
int Get_ORVExport_Key_Item(const int *key, int index);

// Entries of the values (orvparam.h getters); neutral for a null result.
int Get_ORVExport_Result_Int(const ORVExport_Result *result, int index);
double Get_ORVExport_Result_Double(const ORVExport_Result *result, int index);
const char *Get_ORVExport_Result_String(const ORVExport_Result *result, int index);

// ---- Descriptors ----

// The table of result types 0 and 2 (displacements and internal forces at
// the start side) or of types 1 and 3; null for other types.
const ORVExport_Descriptor_Table *ORVExport_Descriptors_By_Type(int type);
// The same for the result's seventh key number (null for a null result).
const ORVExport_Descriptor_Table *ORVExport_Result_Descriptors(const ORVExport_Result *result);
// Position of the entry with key, or -1 (also for a null table).
int Find_ORVExport_Descriptor_Index(const ORVExport_Descriptor_Table *table, int key);
// The entry with key, or null.
const ORVExport_Value_Descriptor *Find_ORVExport_Descriptor(const ORVExport_Descriptor_Table *table,
                                                            int key);

// Fills out[0..n-1]: with keys, the double at the position of the entry
// whose key is keys[i] in the result's table (its own, else by its type; 0
// when no entry has it); without keys, double i. 1; 0 for a null result
// (outputs 0), a null out, or keys with a type outside 0 to 3 (outputs 0).
int Get_ORVExport_Result_Doubles(const ORVExport_Result *result, const int *keys, int n,
                                 double *out);
// Double 12 ("kmod") for results of type 2 or 3, else 0.
double Get_ORVExport_Result_Kmod(const ORVExport_Result *result);
// Int 0 for results of type 2 or 3, else 0.
int Get_ORVExport_Result_Number(const ORVExport_Result *result);
