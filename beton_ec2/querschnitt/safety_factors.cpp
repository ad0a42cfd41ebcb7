// safety_factors.cpp - partial safety factors of the materials: loading them
// from the national annex for a design situation, initialising, copying and
// comparing, the block of the input file and the text of the output list.
#include "beton_ec2/querschnitt/safety_factors.h"

#include <cmath>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/input_value_by_name.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/text_column_utils.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

#define SAFETY_BLOCK_VERSION 0

Safety_Factors *Init_Safety_Factors(Safety_Factors *record)
{
    if (!record)
        return nullptr;
    record->standard_values = 1;
    record->gamma_c_uls = 0.0;
    record->gamma_s_uls = 0.0;
    record->gamma_c_sls = 0.0;
    record->gamma_s_sls = 0.0;
    record->gamma_c_fat = 0.0;
    record->gamma_s_fat = 0.0;
    record->code = 4;
    return record;
}

int Safety_Slot_Of_Situation(int situation)
{
    return situation > 0 ? situation + 1 : 0;
}

void Apply_Annex_Safety_Factors(Safety_Factors *record, int slot)
{
    if (!record || slot > 3 || slot < 0 || record->standard_values == 0)
        return;
    const Nad_Ec2_Params *p = Nad_Ec2();
    bool known_code = record->code == 4 || record->code == 21;
    bool bridge = record->code == 21;

    // EN 1992-1-1 / EN 1992-2, 2.4.2.4 (1): ultimate limit state per situation.
    if (slot != SAFETY_SLOT_FATIGUE) {
        record->gamma_c_uls = 0.0;
        record->gamma_s_uls = 0.0;
        if (!known_code) {
            record->gamma_c_sls = record->gamma_s_sls = 0.0;
            record->gamma_c_fat = record->gamma_s_fat = 0.0;
            return;
        }
        if (p) {
            record->gamma_c_uls = bridge ? p->gamma_c_bridge[slot] : p->gamma_c[slot];
            record->gamma_s_uls = bridge ? p->gamma_s_bridge[slot] : p->gamma_s[slot];
        }
    }
    // 2.4.2.4 (2): serviceability, one pair for both codes.
    record->gamma_c_sls = 0.0;
    record->gamma_s_sls = 0.0;
    if (!known_code) {
        record->gamma_c_fat = record->gamma_s_fat = 0.0;
        return;
    }
    if (p) {
        record->gamma_c_sls = p->gamma_c_sls;
        record->gamma_s_sls = p->gamma_s_sls;
    }
    // Fatigue always from slot 1.
    record->gamma_c_fat = 0.0;
    record->gamma_s_fat = 0.0;
    if (p) {
        record->gamma_c_fat = bridge ? p->gamma_c_bridge[SAFETY_SLOT_FATIGUE] : p->gamma_c[SAFETY_SLOT_FATIGUE];
        record->gamma_s_fat = bridge ? p->gamma_s_bridge[SAFETY_SLOT_FATIGUE] : p->gamma_s[SAFETY_SLOT_FATIGUE];
    }
}

void Copy_Safety_Factors(const Safety_Factors *source, Safety_Factors *destination)
{
    if (!destination)
        return;
    Init_Safety_Factors(destination);
    if (!source)
        return;
    destination->code = source->code;
    destination->standard_values = source->standard_values;
    destination->gamma_c_uls = source->gamma_c_uls;
    destination->gamma_s_uls = source->gamma_s_uls;
    destination->gamma_c_sls = source->gamma_c_sls;
    destination->gamma_s_sls = source->gamma_s_sls;
    destination->gamma_c_fat = source->gamma_c_fat;
    destination->gamma_s_fat = source->gamma_s_fat;
}

static bool Within_Hundredth(double a, double b)
{
    // 0.01 itself counts as equal, also when it is not exact in binary.
    return std::fabs(a - b) <= 0.01 + 1e-9;
}

int Safety_Factors_Equal(const Safety_Factors *a, const Safety_Factors *b)
{
    if (!a || !b)
        return 0;
    if (a->standard_values != b->standard_values || a->code != b->code)
        return 0;
    return Within_Hundredth(a->gamma_c_uls, b->gamma_c_uls) &&
           Within_Hundredth(a->gamma_s_uls, b->gamma_s_uls) &&
           Within_Hundredth(a->gamma_c_sls, b->gamma_c_sls) &&
           Within_Hundredth(a->gamma_s_sls, b->gamma_s_sls) &&
           Within_Hundredth(a->gamma_c_fat, b->gamma_c_fat) &&
           Within_Hundredth(a->gamma_s_fat, b->gamma_s_fat);
}

int Write_Safety_Factors(FILE *stream, const Safety_Factors *record)
{
    if (!stream || !record)
        return 1;
    if (std::fprintf(stream, " %d\n", SAFETY_BLOCK_VERSION) < 0)
        return 1;
    if (std::fprintf(stream, " %d %d", record->code, record->standard_values) < 0)
        return 1;
    if (std::fprintf(stream, " %lf %lf", record->gamma_c_uls, record->gamma_s_uls) < 0)
        return 1;
    if (std::fprintf(stream, " %lf %lf", record->gamma_c_sls, record->gamma_s_sls) < 0)
        return 1;
    if (std::fprintf(stream, " %lf %lf", record->gamma_c_fat, record->gamma_s_fat) < 0)
        return 1;
    std::fprintf(stream, "\n");
    return 0;
}

int Read_Safety_Factors(FILE *stream, Safety_Factors *record)
{
    if (!stream || !record)
        return 1;
    Init_Safety_Factors(record);
    int version = 0;
    if (Input_Read_Int(stream, &version, "safety_version") != 0)
        return 1;
    if (!Check_Import_Version(version, SAFETY_BLOCK_VERSION, 0)) {
        Input_Refuse_Last(stream, "safety_version", 0, SAFETY_BLOCK_VERSION);
        return 1;
    }
    return Input_Read_Fields(stream, {{&record->code, "safety_code"},
                                      {&record->standard_values, "standard_values"},
                                      {&record->gamma_c_uls, "gamma_c_uls"},
                                      {&record->gamma_s_uls, "gamma_s_uls"},
                                      {&record->gamma_c_sls, "gamma_c_sls"},
                                      {&record->gamma_s_sls, "gamma_s_sls"},
                                      {&record->gamma_c_fat, "gamma_c_fat"},
                                      {&record->gamma_s_fat, "gamma_s_fat"}});
}

// "└" (0xC0) is drawn as gamma by the output fonts; "╬\\" opens a subscript,
// "╬r" returns to normal text.
static const char *const CONCRETE_TEXT = "Beton └╬\\c╬r = %.2lf";
static const char *const STEEL_TEXT = "Bewehrung └╬\\s╬r = %.2lf";
static const char *const CONCRETE_FAT_TEXT = "Beton └╬\\c,fat╬r = %.2lf";
static const char *const STEEL_FAT_TEXT = "Bewehrung └╬\\s,fat╬r = %.2lf";

// The texts below are fixed formats chosen at run time.
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

// One row: heading, ": " with both materials, " ", the selected values.
static void Write_Row(FILE *out, int flags, const char *heading, const char *concrete_text,
                      double gamma_c, const char *steel_text, double gamma_s)
{
    bool concrete = flags & SAFETY_CONCRETE;
    bool steel = flags & SAFETY_STEEL;
    if (!concrete && !steel)
        return;
    Vev_Printf(out, heading, LINE_PREFIX);
    if (concrete && steel)
        Vev_Printf(out, ": ");
    Vev_Printf(out, " ");
    if (concrete)
        Vev_Printf(out, concrete_text, gamma_c);
    if (steel) {
        if (concrete)
            Vev_Printf(out, ",  ");
        Vev_Printf(out, steel_text, gamma_s);
    }
    Vev_Printf(out, "\n");
}

void Vev_Write_Safety_Factors(const Safety_Factors *record, FILE *out, int flags)
{
    if (!record || !out)
        return;
    if (flags & SAFETY_COMPACT) {
        Vev_Printf(out, "%s", LINE_PREFIX);
        if (flags & SAFETY_CONCRETE)
            Vev_Printf(out, CONCRETE_TEXT, record->gamma_c_uls);
        if (flags & SAFETY_STEEL) {
            if (flags & SAFETY_CONCRETE)
                Vev_Printf(out, ",  ");
            Vev_Printf(out, STEEL_TEXT, record->gamma_s_uls);
        }
        Vev_Printf(out, "\n");
        return;
    }
    if (flags == 0) {
        const char *const headings[] = {"%sTragfähigkeit", "%sGebrauchstauglichkeit", "%sErmüdung"};
        for (const char *h : headings) {
            Vev_Printf(out, h, LINE_PREFIX);
            Vev_Printf(out, " ");
            Vev_Printf(out, "\n");
        }
        return;
    }
    if (flags & SAFETY_ULS)
        Write_Row(out, flags, "%sTragfähigkeit", CONCRETE_TEXT, record->gamma_c_uls, STEEL_TEXT,
                  record->gamma_s_uls);
    if (flags & SAFETY_SLS)
        Write_Row(out, flags, "%sGebrauchstauglichkeit", CONCRETE_TEXT, record->gamma_c_sls,
                  STEEL_TEXT, record->gamma_s_sls);
    if (flags & SAFETY_FATIGUE)
        Write_Row(out, flags, "%sErmüdung", CONCRETE_FAT_TEXT, record->gamma_c_fat,
                  STEEL_FAT_TEXT, record->gamma_s_fat);
}
