// safety_factors.h - the record of the position's partial safety factors for
// the materials (gamma_c, gamma_s per kind of verification), held by the
// section model as its field `safety`. The field order is the order of the
// input-file block; do not reorder.
#pragma once

struct Safety_Factors {
    int standard_values; // 1: factors follow the national annex; 0: entered by hand
    double gamma_c_uls;  // gamma_c, ultimate limit state
    double gamma_s_uls;  // gamma_s, ultimate limit state
    double gamma_c_sls;  // gamma_c, serviceability
    double gamma_s_sls;  // gamma_s, serviceability
    double gamma_c_fat;  // gamma_c,fat, fatigue
    double gamma_s_fat;  // gamma_s,fat, fatigue
    int code;            // design code of the annex values: 4 buildings, 21 bridges
};

#include <cstdio>

// Slots of the annex factor arrays (gamma_c[4], gamma_s[4] and the bridge
// pairs). A model situation s loads slot s for s = 0 and s + 1 above: 0 -> 0,
// 1 -> 2, 2 -> 3, 3 ("frei") -> 4, which loads nothing.
enum Safety_Slot {
    SAFETY_SLOT_PERSISTENT = 0, // "ständig/veränderlich"
    SAFETY_SLOT_FATIGUE = 1,    // "Ermüdung"
    SAFETY_SLOT_EARTHQUAKE = 2, // "Erdbeben"
    SAFETY_SLOT_ACCIDENTAL = 3  // "außergewöhnlich"
};

// Selection flags of Vev_Write_Safety_Factors and Add_Safety_Factor_Fields.
enum Safety_Flag {
    SAFETY_CONCRETE = 1,
    SAFETY_STEEL = 2,
    SAFETY_ULS = 4,
    SAFETY_SLS = 8,
    SAFETY_FATIGUE = 16,
    SAFETY_COMPACT = 32
};

// code = 4, standard_values = 1, the six factors 0. Result: the record, null
// for null.
Safety_Factors *Init_Safety_Factors(Safety_Factors *record);

// Slot of the annex arrays for the model's design situation (see above).
int Safety_Slot_Of_Situation(int situation);

// Loads the factors of annex slot `slot` (0 to 3) from the EN 1992 block of
// the active annex: the ultimate-limit-state pair from the slot (slot 1
// leaves it), the serviceability pair, the fatigue pair from slot 1. Code 21
// takes the bridge arrays, code 4 the building arrays; any other code gives
// zeros. Factors the annex cannot give become 0. Nothing for a null record,
// a slot above 3 (or below 0) or standard_values 0 (the user's entries).
void Apply_Annex_Safety_Factors(Safety_Factors *record, int slot);

// Initialises the destination, then copies code, flag and factors of the
// source when one is given. Nothing for a null destination.
void Copy_Safety_Factors(const Safety_Factors *source, Safety_Factors *destination);

// 1 when both are given, flag and code are equal and every factor differs by
// at most 0.01; else 0.
int Safety_Factors_Equal(const Safety_Factors *a, const Safety_Factors *b);

// Writes the input-file block: " 0\n" (block version), " %d %d" code and
// flag, the three pairs " %lf %lf", "\n". Result: 0 written, 1 null argument
// or a failed write.
int Write_Safety_Factors(FILE *stream, const Safety_Factors *record);

// Reads the block of Write_Safety_Factors after initialising the record.
// Result: 0 read; 1 for a null argument (record untouched), a block version
// the program cannot read (message outside refresh mode) or a short block
// (what was read so far stays), or a value refused by the input file's
// checked reader: not finite, a code other than 4 or 21, a flag other than 0
// or 1, a factor outside 0 to 10 (input_field_rules.h).
int Read_Safety_Factors(FILE *stream, Safety_Factors *record);

// Writes the factors into the output list through Vev_Printf: flags with
// bit 32 one compact line of the ultimate-limit-state values; flags 0 the
// three headings only; otherwise one line per selected row (bits 4, 8, 16)
// with the selected materials (bits 1, 2). Nothing for a null argument.
void Vev_Write_Safety_Factors(const Safety_Factors *record, FILE *out, int flags);
