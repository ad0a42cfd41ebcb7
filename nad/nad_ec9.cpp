// nad_ec9.cpp - the EN 1999 block of an annex set: defaults, text form of
// layout 5 and the reader of layouts 1 to 5.
#include "nad/nad_ec9.h"

#include "nad/nad_tokens.h"

Nad_Ec9_Params *Nad_Ec9_Defaults(Nad_Ec9_Params *block)
{
    // EN 1999-1-1 6.1.3(1), 8.1.1(2) Table 8.1 and 6.2.1(5) Note 2 as
    // recommended.
    if (block)
        *block = Nad_Ec9_Params{0, NAD_EC9_LAYOUT, 1.1, 1.1, 1.25, 1.25, 1.25, 1.1, 1.25, 3.0, 1.0, 1.2};
    return block;
}

Nad_Ec9_Params *Nad_Ec9_Defaults_National(Nad_Ec9_Params *block)
{
    if (Nad_Ec9_Defaults(block))
        block->base_number = 1;
    return block;
}

int Nad_Ec9_Write(FILE *stream, const Nad_Ec9_Params *block)
{
    if (!stream || !block)
        return 0;
    const Nad_Ec9_Params &b = *block;
    return std::fprintf(stream, " %d\n %d\n %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", NAD_EC9_LAYOUT,
                        b.base_number, b.gamma_m1_section, b.gamma_m2, b.gamma_mp, b.gamma_mw, b.gamma_ms_ser,
                        b.gamma_ms_ult, b.gamma_ma, b.gamma_mp_ser, b.c_6_2_1, b.gamma_m1_stability);
}

int Nad_Ec9_Read(FILE *stream, Nad_Ec9_Params *block)
{
    if (!stream || !block)
        return 1;
    Nad_Ec9_Params &b = *Nad_Ec9_Defaults(block);
    Nad_Tokens t(stream);
    int v = 0;
    if (!(t.Int(&v) && t.Int(&b.base_number)))
        return t.failure;
    b.layout_version = v;
    if (v >= 1 && t.Dbl(&b.gamma_m1_section) && (v != 4 || t.Dbl(&b.gamma_m1_stability)) && t.Dbl(&b.gamma_m2) &&
        t.Dbl(&b.gamma_mp) && v >= 2 && t.Dbl(&b.gamma_mw) && t.Dbl(&b.gamma_ms_ser) && t.Dbl(&b.gamma_ms_ult) &&
        t.Dbl(&b.gamma_ma) && t.Dbl(&b.gamma_mp_ser) && v >= 3 && t.Dbl(&b.c_6_2_1) && v >= 5)
        t.Dbl(&b.gamma_m1_stability);
    return t.failure;
}

void Nad_Ec9_Set_Base(Nad_Ec9_Params *block, int base)
{
    if (block)
        block->base_number = base;
}
