// nad_ec3.cpp - the EN 1993 block of an annex set: recommended values, text
// form of the annex file and of the legacy list, compare.
#include "nad/nad_ec3.h"

#include "nad/nad_file.h"
#include "nad/nad_tokens.h"

#include <cmath>

Nad_Ec3_1_Block *Nad_Ec3_1_Defaults(Nad_Ec3_1_Block *block)
{
    if (!block)
        return nullptr;
    // EN 1993-1-1 6.1(1) Note 2B and 6.3.2.3(1), EN 1993-1-2 2.3(1) and
    // EN 1993-1-1 Table 5.1 (bow imperfections e0/L) as recommended.
    *block = Nad_Ec3_1_Block{NAD_EC3_1_LAYOUT,
                             {1.0, 1.0, 1.25},
                             {1.0, 1.0, 1.25},
                             0,
                             1.0,
                             0.4,
                             0.75,
                             0,
                             1.0,
                             1,
                             1.0,
                             {350, 300, 250, 200, 150},
                             {300, 250, 200, 150, 100}};
    return block;
}

Nad_Ec3_8_Block *Nad_Ec3_8_Defaults(Nad_Ec3_8_Block *block)
{
    if (!block)
        return nullptr;
    // EN 1993-1-8 2.2(2) Table 2.1, EN 1993-1-5 3.1 and 5.1(2), EN 1993-1-9
    // Table 3.1, EN 1993-6 7.5(1).
    *block = Nad_Ec3_8_Block{NAD_EC3_8_LAYOUT, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2,
                             {1.0, 1.15, 1.15, 1.35}, 1.0, 1.1};
    return block;
}

Nad_Ec3_Params *Nad_Ec3_Defaults(Nad_Ec3_Params *block)
{
    if (!block)
        return nullptr;
    block->base_number = 0;
    Nad_Ec3_1_Defaults(&block->ec3_1);
    Nad_Ec3_8_Defaults(&block->ec3_8);
    return block;
}

void Nad_Ec3_1_Write(FILE *stream, const Nad_Ec3_1_Block *b)
{
    if (!stream || !b)
        return;
    std::fprintf(stream, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", NAD_EC3_1_LAYOUT, b->gamma_m[0], b->gamma_m[1],
                 b->gamma_m[2], b->gamma_m_accidental[0], b->gamma_m_accidental[1], b->gamma_m_accidental[2],
                 b->f_modification_applied, b->gamma_m_fi);
    std::fprintf(stream, " %lf %lf %d %lf %d %lf\n", b->lambda_lt_0, b->beta_lt, b->f_given, b->f_factor,
                 b->kc_from_table, b->kc_value);
    for (double e0 : b->e0_elastic)
        std::fprintf(stream, " %lf", e0);
    for (double e0 : b->e0_plastic)
        std::fprintf(stream, " %lf", e0);
    std::fprintf(stream, "\n");
}

void Nad_Ec3_8_Write(FILE *stream, const Nad_Ec3_8_Block *b)
{
    if (!stream || !b)
        return;
    std::fprintf(stream, " %d %lf %lf %lf %lf %lf %lf\n", NAD_EC3_8_LAYOUT, b->gamma_m3, b->gamma_m4, b->gamma_m5,
                 b->gamma_m6_ser, b->gamma_m7, b->gamma_m3_ser);
    std::fprintf(stream, " %d %lf\n", b->shear_lag_note, b->eta_shear_buckling);
    std::fprintf(stream, " %lf %lf %lf %lf\n", b->gamma_mf[0], b->gamma_mf[1], b->gamma_mf[2], b->gamma_mf[3]);
    std::fprintf(stream, " %lf %lf\n", b->gamma_m_ser_crane, b->spare_ec3_8);
}

void Nad_Ec3_Write(FILE *stream, const Nad_Ec3_Params *block)
{
    if (!stream || !block)
        return;
    std::fprintf(stream, " EC3-1 Parameter\n");
    Nad_Ec3_1_Write(stream, &block->ec3_1);
    std::fprintf(stream, " EC3-8 Parameter\n");
    Nad_Ec3_8_Write(stream, &block->ec3_8);
}

int Nad_Ec3_1_Read(FILE *stream, Nad_Ec3_1_Block *b)
{
    if (!stream || !b)
        return 1;
    Nad_Tokens t(stream);
    int v = 0;
    if (!t.Int(&v))
        return t.failure;
    b->ec3_1_layout = v;
    t.Dbls(b->gamma_m, 3) && t.Dbls(b->gamma_m_accidental, 3);
    if (v >= 2)
        t.Int(&b->f_modification_applied);
    if (v >= 3)
        t.Dbl(&b->gamma_m_fi);
    if (v >= 4)
        t.Dbl(&b->lambda_lt_0) && t.Dbl(&b->beta_lt) && t.Int(&b->f_given) && t.Dbl(&b->f_factor) &&
            t.Int(&b->kc_from_table) && t.Dbl(&b->kc_value);
    if (v >= 5)
        t.Dbls(b->e0_elastic, 5) && t.Dbls(b->e0_plastic, 5);
    return t.failure;
}

// Reads the six partial factors of the joints (EN 1993-1-8 2.2(2)).
static bool Read_Joint_Factors(Nad_Tokens &t, Nad_Ec3_8_Block *b)
{
    return t.Dbl(&b->gamma_m3) && t.Dbl(&b->gamma_m4) && t.Dbl(&b->gamma_m5) && t.Dbl(&b->gamma_m6_ser) &&
           t.Dbl(&b->gamma_m7) && t.Dbl(&b->gamma_m3_ser);
}

int Nad_Ec3_8_Read(FILE *stream, Nad_Ec3_8_Block *b)
{
    if (!stream || !b)
        return 1;
    Nad_Tokens t(stream);
    int v = 0;
    if (!t.Int(&v))
        return t.failure;
    b->ec3_8_layout = v;
    Read_Joint_Factors(t, b);
    if (v >= 2)
        t.Int(&b->shear_lag_note) && t.Dbl(&b->eta_shear_buckling);
    if (v >= 3)
        t.Dbls(b->gamma_mf, 4);
    if (v >= 4)
        t.Dbl(&b->gamma_m_ser_crane);
    if (v >= 5)
        t.Dbl(&b->spare_ec3_8);
    return t.failure;
}

// The two sub-blocks behind their key lines (annex file and the newer
// legacy entries).
static int Read_Sections(FILE *stream, Nad_Ec3_Params *block)
{
    if (Nad_Find_Section(stream, " EC3-1 Parameter", "#NAD", nullptr) != 1)
        return 1;
    int result = Nad_Ec3_1_Read(stream, &block->ec3_1);
    if (result != 0)
        return result;
    if (Nad_Find_Section(stream, " EC3-8 Parameter", "#NAD", nullptr) != 1)
        return 1;
    return Nad_Ec3_8_Read(stream, &block->ec3_8);
}

int Nad_Ec3_Read(FILE *stream, Nad_Ec3_Params *block, int section_flag)
{
    if (!stream || !block)
        return section_flag;
    Nad_Ec3_Defaults(block);
    if (section_flag == 1)
        return Read_Sections(stream, block);

    // Legacy list: the base number follows the line that opens the block.
    Nad_Tokens t(stream);
    if (Nad_Find_Section(stream, " EC3 Parameter", "#NAD", nullptr) == 1) {
        if (!t.Int(&block->base_number))
            return t.failure;
        return Read_Sections(stream, block);
    }
    if (Nad_Find_Section(stream, " EC3-8 Parameter", "#NAD", nullptr) != 1)
        return 1;
    // The oldest entries: an EC3-1 sub-block and the six joint factors.
    if (!t.Int(&block->base_number))
        return t.failure;
    int result = Nad_Ec3_1_Read(stream, &block->ec3_1);
    if (result != 0)
        return result;
    Read_Joint_Factors(t, &block->ec3_8);
    return t.failure;
}

namespace {

bool Differ(double a, double b) { return std::fabs(a - b) > 0.0001; }

bool Differ(const double *a, const double *b, int count)
{
    for (int i = 0; i < count; i++)
        if (Differ(a[i], b[i]))
            return true;
    return false;
}

} // namespace

int Nad_Ec3_1_Compare(const Nad_Ec3_1_Block *a, const Nad_Ec3_1_Block *b)
{
    if (!a || !b)
        return 1;
    return Differ(a->gamma_m, b->gamma_m, 3) || Differ(a->gamma_m_accidental, b->gamma_m_accidental, 3) ||
                   a->f_modification_applied != b->f_modification_applied || Differ(a->gamma_m_fi, b->gamma_m_fi) ||
                   Differ(a->lambda_lt_0, b->lambda_lt_0) || Differ(a->beta_lt, b->beta_lt) ||
                   a->f_given != b->f_given || Differ(a->f_factor, b->f_factor) ||
                   a->kc_from_table != b->kc_from_table || Differ(a->kc_value, b->kc_value) ||
                   Differ(a->e0_elastic, b->e0_elastic, 5) || Differ(a->e0_plastic, b->e0_plastic, 5)
               ? 1
               : 0;
}

int Nad_Ec3_8_Compare(const Nad_Ec3_8_Block *a, const Nad_Ec3_8_Block *b)
{
    if (!a || !b)
        return 1;
    return Differ(a->gamma_m3, b->gamma_m3) || Differ(a->gamma_m4, b->gamma_m4) || Differ(a->gamma_m5, b->gamma_m5) ||
                   Differ(a->gamma_m6_ser, b->gamma_m6_ser) || Differ(a->gamma_m7, b->gamma_m7) ||
                   Differ(a->gamma_m3_ser, b->gamma_m3_ser) || a->shear_lag_note != b->shear_lag_note ||
                   Differ(a->eta_shear_buckling, b->eta_shear_buckling) || Differ(a->gamma_mf, b->gamma_mf, 4) ||
                   Differ(a->gamma_m_ser_crane, b->gamma_m_ser_crane) || Differ(a->spare_ec3_8, b->spare_ec3_8)
               ? 1
               : 0;
}

int Nad_Ec3_Compare(const Nad_Ec3_Params *a, const Nad_Ec3_Params *b)
{
    if (!a || !b)
        return 1;
    return a->base_number != b->base_number || Nad_Ec3_1_Compare(&a->ec3_1, &b->ec3_1) ||
                   Nad_Ec3_8_Compare(&a->ec3_8, &b->ec3_8)
               ? 1
               : 0;
}

void Nad_Ec3_Set_Base(Nad_Ec3_Params *block, int base)
{
    if (block)
        block->base_number = base;
}
