// nad_ec0.cpp - the EN 1990 block of an annex set: recommended values, text
// form and the numbering of its values.
#include "nad/nad_ec0.h"

#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "nad/nad_tokens.h"

#include <cstring>

void Nad_Ec0_Defaults(Nad_Ec0_Params *block)
{
    if (!block)
        return;
    *block = Nad_Ec0_Params{};

    // Buildings, EN 1990 Table A1.2(B) and A1.3 per kind of action: the pairs
    // of the persistent/transient, accidental, earthquake and
    // serviceability/fatigue situations.
    static const double building[7][4][2] = {
        {{1.35, 1}, {1, 1}, {1, 1}, {1, 1}}, // permanent
        {{1.5, 0}, {1, 0}, {1, 0}, {1, 0}},  // variable
        {{1.35, 0}, {1, 0}, {1, 0}, {1, 0}}, // liquid pressure, machinery
        {{1, 0}, {1, 0}, {1, 0}, {1, 0}},    // restraint
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}},    // prestress
        {{0, 0}, {1, 1}, {0, 0}, {0, 0}},    // accidental actions
        {{0, 0}, {0, 0}, {1, 1}, {0, 0}}};   // earthquake
    for (int kind = 0; kind < 7; kind++)
        for (int s = 0; s < 4; s++)
            for (int j = 0; j < 2; j++)
                block->building_gamma[s][kind][j] = building[kind][s][j];

    // EN 1990 Table A1.1: psi0, psi1, psi2 and psi2 of the earthquake
    // situation per category.
    static const double psi[12][4] = {{0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1, 0.9, 0.8, 0.8},
                                      {0.7, 0.7, 0.6, 0.6}, {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},
                                      {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5}, {0.6, 0.2, 0, 0},
                                      {0.6, 0.5, 0, 0},     {1, 1, 1, 1},         {0.8, 0.7, 0.5, 0.5}};
    std::memcpy(block->building_psi, psi, sizeof psi);

    // Bridges, EN 1990 Table A2.4(B): persistent and transient situation.
    // Road and pedestrian traffic 1.35 (Note 2), rail groups 11 to 31 1.45,
    // groups 16, 17 and SW/2 1.2, other variable actions 1.5; settlement
    // 1.2 for linear and 1.35 for non-linear analysis; local prestress 1.2
    // (EN 1992-1-1, 2.4.2.2 (3)).
    static const double persistent[15][2] = {{1.35, 1}, {1, 1},   {1, 1},   {1.2, 1},  {1.2, 0},
                                             {1.35, 0}, {1.35, 0}, {1.35, 0}, {1.45, 0}, {1.2, 0},
                                             {1.5, 0},  {1.5, 0},  {1.5, 0},  {0, 0},    {0, 0}};
    std::memcpy(block->bridge_gamma[0], persistent, sizeof persistent);
    for (int s = 1; s < 4; s++)
        for (int kind = 0; kind < 13; kind++) {
            block->bridge_gamma[s][kind][0] = 1;
            block->bridge_gamma[s][kind][1] = kind <= 3 ? 1 : 0;
        }

    // EN 1990 Tables A2.1 (road bridges), A2.2 (footbridges) and A2.3
    // (railway bridges; psi1 -0.1 / -0.2 stands for the factor a of the
    // last row).
    static const double bridge_psi[53][3] = {
        {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},     {0, 0.4, 0},
        {0, 0, 0},       {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},  {1, 0, 0},     {0.6, 0.6, 0.5},
        {0.8, 0, 0},     {1, 0, 1},     // road bridges 0-13
        {0.4, 0.4, 0},   {0, 0, 0},     {0, 0, 0},     {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0},
        {1, 0, 1},       // footbridges 14-20
        {0.8, -0.1, 0},  {0.8, -0.1, 0}, {0, 1, 0},    {1, 0, 0},     {1, 1, 0},     {1, 0.8, 0},
        {0.8, 0.5, 0},   {1, 1, 0},     {0.8, -0.2, 0}, {0.8, 0.5, 0}, // railway 21-30
        {0.8, 0.8, 0},   {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0}, {0.8, 0.8, 0},
        {0.8, 0.8, 0},   // load groups 31-37
        {0.8, 0.7, 0},   {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, {0.8, 0.7, 0}, // 38-43
        {0.8, 0.6, 0},   {0.8, 0.5, 0}, {0.8, 0.5, 0}, {0.75, 0.5, 0}, {1, 0, 0},    {0.6, 0.6, 0.5},
        {0.8, 0, 0},     {1, 0, 1},     // 44-51
        {0.8, 0.7, 0.6}};               // factor a
    std::memcpy(block->bridge_psi, bridge_psi, sizeof bridge_psi);
}

void Nad_Ec0_Write(FILE *stream, const Nad_Ec0_Params *block)
{
    if (!stream || !block)
        return;
    for (int s = 0; s < 4; s++)
        for (int kind = 0; kind < 7; kind++)
            std::fprintf(stream, " %.2f %.2f\n", block->building_gamma[s][kind][0],
                         block->building_gamma[s][kind][1]);
    for (int c = 0; c < 12; c++)
        std::fprintf(stream, " %.2f %.2f %.2f\n", block->building_psi[c][0], block->building_psi[c][1],
                     block->building_psi[c][2]);
    std::fprintf(stream, " %d\n", NAD_EC0_LAYOUT);
    for (int s = 0; s < 4; s++)
        for (int kind = 0; kind < 15; kind++)
            std::fprintf(stream, " %.2f %.2f\n", block->bridge_gamma[s][kind][0], block->bridge_gamma[s][kind][1]);
    for (int r = 0; r < 53; r++)
        std::fprintf(stream, " %.2f %.2f %.2f\n", block->bridge_psi[r][0], block->bridge_psi[r][1],
                     block->bridge_psi[r][2]);
    for (int c = 0; c < 12; c++)
        std::fprintf(stream, " %.2f", block->building_psi[c][3]);
}

namespace {

// The reader's result after the tokens: 1 all read, 0 a token that did not
// convert (a value that is no finite number among them), EOF the input ended.
int Read_Result(const Nad_Tokens &tokens)
{
    return tokens.Ok() ? 1 : tokens.failure == EOF ? EOF : 0;
}

} // namespace

int Nad_Ec0_Read(FILE *stream, Nad_Ec0_Params *block, int section_flag)
{
    if (!stream || !block)
        return 0;
    int n = 1;
    if (section_flag == 0) {
        n = 0;
        if (Nad_Find_Section(stream, " Lastfaktoren", "#NAD", &n) != 1) {
            if (NAD_TRACE)
                std::printf(" EC0:            (failed)\n");
            return 0;
        }
    }
    if (NAD_TRACE)
        std::printf(" EC0: version=%2d  (ok)\n", n);

    // Buildings: the persistent pairs, the other situations only when the
    // key says so, then psi0, psi1, psi2. After the first token that does
    // not convert nothing further is read.
    Nad_Tokens tokens(stream);
    for (int s = 0; s < (n > 0 ? 4 : 1); s++)
        for (int kind = 0; kind < 7; kind++)
            tokens.Dbls(block->building_gamma[s][kind], 2);
    for (int c = 0; c < 12; c++)
        tokens.Dbls(block->building_psi[c], 3);
    if (!tokens.Ok())
        return Read_Result(tokens);

    block->layout_version = 2;
    if (!tokens.Int(&block->layout_version))
        return Read_Result(tokens);
    const int v = block->layout_version;

    // Bridges: layouts up to 3 have no pedestrian kind; it takes the road
    // traffic values of its situation.
    for (int s = 0; s < 4 && tokens.Ok(); s++) {
        for (int kind = 0; kind < 15; kind++)
            if (v > 3 || kind != 7)
                tokens.Dbls(block->bridge_gamma[s][kind], 2);
        if (v <= 3 && tokens.Ok()) {
            block->bridge_gamma[s][7][0] = block->bridge_gamma[s][6][0];
            block->bridge_gamma[s][7][1] = block->bridge_gamma[s][6][1];
        }
    }
    for (int r = 0; r < 53; r++)
        tokens.Dbls(block->bridge_psi[r], 3);
    if (v >= 5)
        for (int c = 0; c < 12; c++)
            tokens.Dbl(&block->building_psi[c][3]);
    return Read_Result(tokens);
}

const double *Nad_Ec0_Value(const Nad_Ec0_Params *block, int n)
{
    if (!block || n < 1 || n > NAD_EC0_VALUE_COUNT)
        return nullptr;
    int i = n - 1;
    if (i < 56)
        return &block->building_gamma[i / 14][(i % 14) / 2][i % 2];
    i -= 56;
    if (i < 48)
        return &block->building_psi[i / 4][i % 4];
    i -= 48;
    if (i < 120)
        return &block->bridge_gamma[i / 30][(i % 30) / 2][i % 2];
    i -= 120;
    return &block->bridge_psi[i / 3][i % 3];
}

double *Nad_Ec0_Value(Nad_Ec0_Params *block, int n)
{
    return const_cast<double *>(Nad_Ec0_Value(static_cast<const Nad_Ec0_Params *>(block), n));
}
