// nad_ec5.h - the EN 1995 block of a national-annex set: the timber
// parameters of EN 1995-1-1 shared by the family's frame programs, with the
// defaults and the text form of the "#EC5" section of an annex file and of
// a legacy list entry. Option ints are 0 or 1.
#pragma once

#include <cstdio>

#define NAD_EC5_LAYOUT 17 // layout version of the text form written

struct Nad_Ec5_Params {
    int base_number;               // base number of the set
    int layout_version;            // as read
    int opt_table_na1;             // 2.3.1.2(2)P load-duration classes after Table NA.1
    int opt_na11;                  // 8.3.1.2 NA.11: penetration depths > 4 d
    double gamma_m_lvl;            // Table 2.3 gamma_M: LVL, plywood, OSB
    double gamma_m_particle;       // particle boards
    double gamma_m_hard_fibre;     // hard fibre boards
    double gamma_m_medium_fibre;   // medium fibre boards
    double gamma_m_mdf;            // MDF
    double gamma_m_soft_fibre;     // soft fibre boards
    double gamma_m_connections;    // connections
    double gamma_m_punched_plates; // punched metal plate fasteners
    double gamma_m_steel_connections; // steel in connections
    double gamma_m_gypsum;         // gypsum boards
    int opt_table_na4;             // 3.1.3 modification factors after Table NA.4
    int opt_table_na15;            // 8.3.2 f_ax, f_head of profiled nails after Table NA.15
    int opt_threaded_rods;         // 8.5.3(2) threaded rods after the national annex
    int opt_national_methods;      // 6.3.3(7) lateral-torsional buckling after the national annex
    int opt_simplified_fasteners;  // 8.2.4(1) simplified method for fasteners after the national annex
    int opt_spare_2;               // option without a report text (k_mod index (b) of Table NA.1)
    int opt_spare_3;               // option without a report text; nothing edits it
    double gamma_m_solid;          // gamma_M solid timber, persistent and transient
    double gamma_m_glulam;         // gamma_M glued laminated timber, persistent and transient
    double gamma_m_accidental;     // gamma_M all kinds, accidental
    double gamma_m_fire;           // gamma_M all kinds, fire
    double kmod[5][3];             // 3.1.3 k_mod per load-duration class and service class 1-3
    double kdef[3];                // 3.1.4 k_def per service class 1-3
    double w_inst_limit[2];        // 7.2 deflection limits l/value: normal, cantilever
    double w_fin_limit[2];
    double w_net_fin_limit[2];
    int kcr_national;              // 6.1.7(2) 1: k_cr values of the set; 0: k_cr of the German annex
    int deflection_characteristic; // 7.2 1: characteristic combination; 0: quasi-permanent
    double kcr_solid_glulam;       // 6.1.7(2) k_cr solid and glued laminated timber
    double kcr_other;              // k_cr other products
    int opt_wall_reduction;        // 9.2.4.2 (NA.20) reduced capacity at horizontal joints, short panels
    int opt_wall_increase;         // 9.2.4.2 (NA.21) 20 % higher capacity by sill pressure
    int opt_tension_reduction;     // 6.1 (NA.8.1.6) reduced tensile strength, symmetric tension joints
    int opt_hole_oversize;         // 8.6 (NA.7) holes in steel parts 1 mm larger
    double kshape_factor;          // 6.1.8 k_shape = 1 + factor h/b ...
    double kshape_max;             // ... at most this
    double nci_6_3_3_factor;       // factor of the German complementary information to 6.3.3(2)
    double gamma_m_clt;            // gamma_M cross-laminated timber
};

// The defaults (layout 17). Result: block (null for null).
Nad_Ec5_Params *Nad_Ec5_Defaults(Nad_Ec5_Params *block);

// Writes the text form of layout 17; kcr_national and
// deflection_characteristic are written as 1 or 0 only. Stops at the first
// print that fails. Result: the last print's result (negative after a
// failure); 0 for a null stream or block.
int Nad_Ec5_Write(FILE *stream, const Nad_Ec5_Params *block);

// Resets block to the defaults, then (section_flag 0: behind a line " EC5
// Parameter" found before the next "#NAD") reads the layout version, the
// base number and the tokens of that layout; options a layout does not
// carry get the values older sets meant. kcr_national and
// deflection_characteristic other than 1 are read as 0. Fields behind a
// token that does not convert keep the defaults. Result 0 when read; 1 when
// the legacy key is missing or a token does not convert; EOF when the input
// ended; 1 for a null stream or block.
int Nad_Ec5_Read(FILE *stream, Nad_Ec5_Params *block, int section_flag);

// 1 when the blocks differ in any field but layout_version and opt_spare_3
// (exactly, whatever their layouts), 0 when equal; a null block gives 1.
int Nad_Ec5_Compare(const Nad_Ec5_Params *a, const Nad_Ec5_Params *b);

// base_number := base (null: nothing).
void Nad_Ec5_Set_Base(Nad_Ec5_Params *block, int base);
