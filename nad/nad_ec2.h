// nad_ec2.h - the EN 1992 block of a national-annex set: the nationally
// determined parameters of EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and
// EN 1992-2 (bridges), with their defaults, copy, compare, check and the text
// form of the "#EC2" section of an annex file.
//
// Rules that are either a plain number or a function of the section carry a
// coefficient and a mode: mode 1 = the coefficient is the parameter itself,
// mode 2 = the clause's function with the coefficient in it.
// Lengths in cm, areas in cm².
#pragma once

#include <cstdio>

#define NAD_EC2_LAYOUT 20 // current layout version of the text form

struct Nad_Ec2_Params {
    int base_number;       // national base: 0 recommended values, other = German annex
    int layout_version;    // layout version as read; 20 after any reset
    char exposure_class[12][5]; // "---", "X0 ", "XC1" ... "XS3"        (4.4.1.2)
    char interface_kind[4][11]; // "verzahnt", "rau", "glatt", "sehr glatt" (6.2.5)
    char situation[4][21];      // design situations                    (2.4.2.4)
    double c_min_dur[12];         // 4.4.1.2(5) minimum cover for durability [cm]
    double delta_c_dur_gamma[12]; // 4.4.1.2(6) additive safety element [cm]
    double gamma_c[4];            // 2.4.2.4(1) gamma_c per design situation
    double gamma_s[4];            // 2.4.2.4(1) gamma_s per design situation
    double gamma_c_sls;           // 2.4.2.4(2)
    double gamma_s_sls;           // 2.4.2.4(2)
    double delta_c_dev;           // 4.4.1.3(1)P allowance for deviation [cm]
    double delta_c_dur_st;        // 4.4.1.2(7) stainless steel [cm]
    double delta_c_dur_add;       // 4.4.1.2(8) additional protection [cm]
    double alpha_cc;              // 3.1.6(1)P
    double alpha_ct;              // 3.1.6(2)P
    double alpha_cc_pl;           // 12.3.1(1) plain concrete, compression
    double alpha_ct_pl;           // 12.3.1(1) plain concrete, tension
    double alpha_lcc;             // 11.3.5(1) lightweight concrete, compression
    double alpha_lct;             // 11.3.5(2) lightweight concrete, tension
    double gamma_ce;              // 5.8.6(3)
    double as_min_beam;           // 9.2.1.1(1) area [cm²] or factor of f_ctm/f_yk b_t d
    double as_min_column;         // 9.5.2(2) area [cm²] or factor of N_Ed/f_yd
    double as_vmin_wall;          // 9.6.2(1) area [cm²] or factor of A_c
    double as_min_beam_floor;     // 9.2.1.1(1) lower bound factor of b_t d
    double as_min_column_floor;   // 9.5.2(2) lower bound factor of A_c
    double k1_redistribution;     // 5.5(4) k1 .. k6
    double k2_redistribution;
    double k3_redistribution;
    double k4_redistribution;
    double k5_redistribution;
    double k6_redistribution;
    double spare_value_1;         // kept, no report line
    double c_rd_c_factor;         // 6.2.2(1) C_Rd,c = value/gamma_c
    double v_min_factor;          // 6.2.2(1)
    double k1_shear;              // 6.2.2(1)
    double nu_shear;              // 6.2.2(6)
    double nu_torsion;            // 6.3.2(4)
    double c_lrd_c_factor;        // 11.6.1(1)
    double v_l_min_factor;        // 11.6.1(1)
    double k_l1;                  // 11.6.1(1)
    double nu_l_shear;            // 11.6.1(2)
    double nu_l_torsion;          // 11.6.1(2)
    double cot_theta_min;         // 6.2.3(2)
    double cot_theta_max;         // 6.2.3(2)
    double nu_1;                  // 6.2.3(3)
    double nu_1l;                 // 11.6.2(1)
    double alpha_cw;              // 6.2.3(3)
    double k_flange;              // 6.2.4(6)
    double c_interface[4];        // 6.2.5(1) c per interface kind
    double mu_interface[4];       // 6.2.5(1) mu per interface kind
    double nu_interface[4];       // 6.2.5(1) nu per interface kind
    double rho_w_min;             // 9.2.2(5)
    double cot_theta_f_tension;   // 6.2.4(4)
    double cot_theta_f_compression; // 6.2.4(4)
    double k_p;                   // 12.6.3(2)
    double k3_crack;              // 7.3.4(3)
    double k4_crack;              // 7.3.4(3)
    double k1_fatigue;            // 6.8.7(1)
    double gamma_f_fat;           // 6.8.4(1)
    double k_span[5];             // 7.4.2(2) K of the five static systems
    double k1_bar_spacing;        // 8.2(2)
    double beta_1;                // 9.2.1.2(1)
    double beta_2;                // 9.2.1.4(1)
    double theta_0_denominator;   // 5.2(6) theta_0 = 1/value
    double gamma_m_fi;            // EN 1992-1-2 2.3(2)
    double lambda_c_factor;       // EN 1992-1-2 3.3.3(1)
    double k_hsc_section;         // EN 1992-1-2 6.4.2.1(3)
    double k_m_hsc;               // EN 1992-1-2 6.4.2.2(2)
    double lambda_lim_factor;     // 5.8.3.1(1)
    double gamma_c_bridge[4];     // EN 1992-2 2.4.2.4(1)
    double gamma_s_bridge[4];     // EN 1992-2 2.4.2.4(1)
    double alpha_cc_bridge;       // EN 1992-2 3.1.6(101)P
    double alpha_ct_bridge;       // EN 1992-2 3.1.6(102)P
    double c_rd_c_factor_bridge;  // EN 1992-2 6.2.2(101)
    double v_min_factor_bridge;   // EN 1992-2 6.2.2(101)
    double k1_shear_bridge;       // EN 1992-2 6.2.2(101)
    double cot_theta_min_bridge;  // EN 1992-2 6.2.3(2)
    double cot_theta_max_bridge;  // EN 1992-2 6.2.3(2)
    double alpha_cw_bridge;       // EN 1992-2 6.2.3(103)
    double nu_1_bridge;           // EN 1992-2 6.2.3(103)
    double k1_fatigue_bridge;     // EN 1992-2 6.8.7(101)
    double k1_stress_bridge;      // EN 1992-2 7.2(102)
    double k2_stress_bridge;      // EN 1992-2 7.2(3)
    double k3_stress_bridge;
    double k4_stress_bridge;
    double k5_stress_bridge;
    double as_min_column_bridge;       // EN 1992-2 9.5.2(2)
    double as_min_column_floor_bridge; // EN 1992-2 9.5.2(2)
    double r_sup_pretensioned;    // EN 1992-2 5.10.9(1)P
    double r_sup_posttensioned;
    double r_inf_pretensioned;
    double r_inf_posttensioned;
    int as_min_beam_mode;         // 1 value, 2 function
    int as_min_column_mode;
    int as_vmin_wall_mode;
    int k2_mode;
    int k4_mode;
    int v_min_mode;
    int nu_shear_mode;
    int v_l_min_mode;
    int nu_l_mode;
    int nu_1_mode;
    int nu_1l_mode;
    int rho_w_min_mode;
    int lambda_c_mode;            // 1 = limit from the design options, else interpolation
    int steel_class_fire;         // 1 = class X, else class N
    int hsc_class_fire;           // 1 to 3
    int lambda_lim_mode;
    int as_min_column_mode_bridge;
    int v_min_mode_bridge;
    int nu_1_mode_bridge;
    double spare_value_2;         // kept, no report line
    double spare_value_3;         // kept, no report line
    int spare_option;             // 0 to 2, kept
};

// Fills block with the recommended values of the standards (null: nothing).
void Nad_Ec2_Recommended(Nad_Ec2_Params *block);

// Fills block for design-code index code: 4 and 21 the recommended values,
// any other code the older-code values (interface values of DIN 1045-1
// (7.01) while the edition selector Norm_Active() is 1). For older codes the EN 1992-2 stress and
// prestress factors keep their contents. Result 0 for a null block, else 1.
int Nad_Ec2_Defaults(int code, Nad_Ec2_Params *block);

// Fills block with the EN 1992 part of the shipped set "Deutschland", read
// once and kept; the recommended values when that file or section is missing.
void Nad_Ec2_Germany(Nad_Ec2_Params *block);

// Forgets the kept "Deutschland" block (the next call reads the file again).
void Nad_Ec2_Germany_Forget();

// Copies every field except layout_version, spare_value_2 and spare_value_3
// when both are given.
void Nad_Ec2_Copy(Nad_Ec2_Params *target, const Nad_Ec2_Params *source);
void Nad_Ec2_Copy_Values(Nad_Ec2_Params *target, const Nad_Ec2_Params *source);

// 1 when the blocks differ (ints exactly, doubles by more than 0.0001; names,
// layout_version, spare_value_2/3 are not compared), 0 when equal; a null
// block gives 1, a layout version below 1 on either side gives 0.
int Nad_Ec2_Compare(const Nad_Ec2_Params *a, const Nad_Ec2_Params *b);

// base_number := base (null: nothing).
void Nad_Ec2_Set_Base(Nad_Ec2_Params *block, int base);

// Writes the 30-line text form (nothing for a null stream or block).
void Nad_Ec2_Write(FILE *stream, const Nad_Ec2_Params *block);

// Reads the text form of any layout 1 to 20 (higher counts as 20) and brings
// it to the current layout. Result: the count of option values out of range
// after a complete read (0 or more); -1 when the block is damaged or short
// (values read so far are kept, the rest stay recommended); a value that is
// no finite number ("nan", "inf", beyond the double range) or an integer
// beyond the int range makes a block damaged (nad_tokens.h), and the stream
// then stands at or behind that token, on its line; 0 for a null stream or
// block.
int Nad_Ec2_Read(FILE *stream, Nad_Ec2_Params *block);

// Final check of a read block: gamma_m_fi := 1.0, for a base other than 0
// k_hsc_section and k_m_hsc := 1.0; counts option values out of range and,
// with repair, replaces them. Result: the count (0 for a null block).
int Nad_Ec2_Upgrade(Nad_Ec2_Params *block, int repair);
