// nad_ec3.h - the EN 1993 block of a national-annex set: the nationally
// determined parameters for steel in two sub-blocks, "EC3-1" (EN 1993-1-1
// with EN 1993-1-2) and "EC3-8" (EN 1993-1-8, EN 1993-1-5, EN 1993-1-9 and
// EN 1993-6), with the recommended values and the text form of the "#EC3"
// section of an annex file and of a legacy list entry.
#pragma once

#include <cstdio>

#define NAD_EC3_1_LAYOUT 5 // layout versions of the text forms written
#define NAD_EC3_8_LAYOUT 5

struct Nad_Ec3_1_Block {
    int ec3_1_layout;              // layout version as read
    double gamma_m[3];             // 6.1(1) gamma_M0 cross-section, gamma_M1 stability, gamma_M2 fracture
    double gamma_m_accidental[3];  // 6.1(1) the same, accidental situation
    int f_modification_applied;    // 6.3.2.2(2) 0: chi_LT not modified by f
    double gamma_m_fi;             // EN 1993-1-2 2.3(1)
    double lambda_lt_0;            // 6.3.2.3(1) lambda_LT,0 of eq. (6.57)
    double beta_lt;                // 6.3.2.3(1) beta of eq. (6.57)
    int f_given;                   // 6.3.2.3(2) not 0: f is f_factor; 0: f from k_c
    double f_factor;               // 6.3.2.3(2)
    int kc_from_table;             // 6.3.2.3(2) not 0: k_c from Table 6.6; 0: kc_value
    double kc_value;               // 6.3.2.3(2)
    double e0_elastic[5];          // 5.3.2(3)b) L/e0, elastic analysis, curves a0, a, b, c, d
    double e0_plastic[5];          // 5.3.2(3)b) the same, plastic analysis
};

struct Nad_Ec3_8_Block {
    int ec3_8_layout;              // layout version as read
    double gamma_m3;               // EN 1993-1-8 2.2(2) slip resistance, category C (ULS)
    double gamma_m4;               // injection bolts
    double gamma_m5;               // joints of hollow sections in lattice girders
    double gamma_m6_ser;           // pins at serviceability
    double gamma_m7;               // preload of high-strength bolts
    double gamma_m3_ser;           // slip resistance, category B (SLS)
    int shear_lag_note;            // EN 1993-1-5 3.1(1) number of the note applied
    double eta_shear_buckling;     // EN 1993-1-5 5.1(2)
    double gamma_mf[4];            // EN 1993-1-9 3(7): damage tolerant / safe life with low,
                                   // then damage tolerant / safe life with high consequence
    double gamma_m_ser_crane;      // EN 1993-6 7.5(1)
    double spare_ec3_8;            // anchorage gamma_Mu; no report line
};

struct Nad_Ec3_Params {
    int base_number;               // base number of the set
    Nad_Ec3_1_Block ec3_1;
    Nad_Ec3_8_Block ec3_8;
};

// Recommended values of both sub-blocks and base number 0. Result: block
// (null for null).
Nad_Ec3_Params *Nad_Ec3_Defaults(Nad_Ec3_Params *block);
Nad_Ec3_1_Block *Nad_Ec3_1_Defaults(Nad_Ec3_1_Block *block);
Nad_Ec3_8_Block *Nad_Ec3_8_Defaults(Nad_Ec3_8_Block *block);

// Writes " EC3-1 Parameter", the EC3-1 sub-block, " EC3-8 Parameter" and
// the EC3-8 sub-block (nothing for a null stream or block).
void Nad_Ec3_Write(FILE *stream, const Nad_Ec3_Params *block);
void Nad_Ec3_1_Write(FILE *stream, const Nad_Ec3_1_Block *block);
void Nad_Ec3_8_Write(FILE *stream, const Nad_Ec3_8_Block *block);

// Reads the block after resetting it to the defaults. section_flag 1: the
// sub-blocks follow their key lines " EC3-1 Parameter" and " EC3-8
// Parameter" (annex file); 0: a legacy list entry, with a line " EC3
// Parameter" and the base number before the sub-blocks, or a line " EC3-8
// Parameter", the base number, an EC3-1 sub-block and up to six EC3-8
// factors. Fields behind a token that does not convert keep the defaults.
// Result 0 when everything looked for was found and read; otherwise 1 (a
// key not found or a token that does not convert) or EOF (input ended);
// the flag itself for a null stream or block.
int Nad_Ec3_Read(FILE *stream, Nad_Ec3_Params *block, int section_flag);

// Read one sub-block in its layout (fields the layout does not carry keep
// their values). Result 0 when complete, else 1 or EOF as above.
int Nad_Ec3_1_Read(FILE *stream, Nad_Ec3_1_Block *block);
int Nad_Ec3_8_Read(FILE *stream, Nad_Ec3_8_Block *block);

// 1 when the blocks differ (base numbers and every field but the layout
// versions; doubles by more than 0.0001), 0 when equal; a null block gives 1.
int Nad_Ec3_Compare(const Nad_Ec3_Params *a, const Nad_Ec3_Params *b);
int Nad_Ec3_1_Compare(const Nad_Ec3_1_Block *a, const Nad_Ec3_1_Block *b);
int Nad_Ec3_8_Compare(const Nad_Ec3_8_Block *a, const Nad_Ec3_8_Block *b);

// base_number := base (null: nothing).
void Nad_Ec3_Set_Base(Nad_Ec3_Params *block, int base);
