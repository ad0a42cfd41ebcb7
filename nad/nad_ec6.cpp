// nad_ec6.cpp - the EN 1996 block of an annex set: defaults and text form.
#include "nad/nad_ec6.h"

#include "nad/nad_tokens.h"

// Fills, writes and reads the masonry factors as plain tokens, where Nad_Ec6_Read relies on the
// order Nad_Ec6_Write produces.
Nad_Ec6_Params *Nad_Ec6_Defaults(Nad_Ec6_Params *block)
{
    if (block)
        *block = Nad_Ec6_Params{0, {1.5, 1.5, 1.5, 1.0}};
    return block;
}

Nad_Ec6_Params *Nad_Ec6_Defaults_National(Nad_Ec6_Params *block)
{
    if (block)
        *block = Nad_Ec6_Params{1, {1.5, 1.3, 1.2, 1.0}};
    return block;
}

int Nad_Ec6_Write(FILE *stream, const Nad_Ec6_Params *block)
{
    if (!stream || !block)
        return 0;
    // The leading 1 is the layout version; written as 0, it would make the reader skip the
    // factors.
    return std::fprintf(stream, " %d\n %d\n %lf %lf %lf %lf\n", 1, block->base_number, block->gamma_m[0],
                        block->gamma_m[1], block->gamma_m[2], block->gamma_m[3]);
}

int Nad_Ec6_Read(FILE *stream, Nad_Ec6_Params *block)
{
    if (!stream || !block)
        return 1;
    *block = Nad_Ec6_Params{};
    Nad_Tokens t(stream);
    int version = 0;
    // Input "0 1" gives base number 1, four zero factors and result 0.
    if (t.Int(&version) && t.Int(&block->base_number) && version > 0)
        t.Dbls(block->gamma_m, 4);
    return t.failure;
}

void Nad_Ec6_Set_Base(Nad_Ec6_Params *block, int base)
{
    if (block)
        block->base_number = base;
}
