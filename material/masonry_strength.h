// masonry_strength.h - strength values of a masonry wall from the class of
// its units, the mortar group, the unit material and the unit form: the
// characteristic compressive strength f_k after EN 1996-1-1 (3.6.1.2) with
// the constants of the national annex, or after DIN 1053-100 (Tab. 4 and
// Tab. 5) where the annex gives none; the modulus E_M, the unit strengths,
// the initial shear strength, the flexural strengths, the partial factor and
// the design strength; the German explanation of the choice and the table
// of the output list.
//
// Three modes follow from the module state:
//   A (no annex)            MASONRY_ANNEX null: DIN 1053-100 values;
//   B (annex, no national)  annex base number 0 and MASONRY_NATIONAL 0;
//   C (EN 1996 national)    annex base number or MASONRY_NATIONAL not 0.
// Strengths in MN/m2 (N/mm2). Lists by index: strength classes "2" ... "60"
// (0..11), mortar groups "I", "II", "IIa", "III", "IIIa", "DM", "LM21",
// "LM36" (0..7; II to IIIa are the general-purpose mortars), unit materials
// "Mauerziegel", "Kalksandstein", "Leichtbetonstein", "Betonstein",
// "Porenbetonstein" (0..4), unit forms "Hohlblockstein", "Hochlochstein",
// "Vollstein" (0..2).
//
// Use: Masonry_Select_Annex(22) after the annex set is loaded, then
// Masonry_Set_National; per record Masonry_Set_Defaults, fill it,
// Masonry_Check_Input, Masonry_Strength. One thread; the state is shared by
// all records.
#pragma once

#include <cstddef>
#include <cstdio>

#include "nad/nad_ec6.h"

#define MASONRY_NAME_SIZE 21        // list text of 20 characters and its end
#define MASONRY_TEXT_SIZE 1000      // a buffer that holds every explanation

struct Masonry_Record {
    int user_values;        // not 0: f_k, e_m and f_bk given by the user, indexes unused
    int kind_code;          // unit kind; -1 none (codes 0-7 and 38 change the rules)
    int strength_class;     // 0..11
    int mortar;             // 0..7
    int material;           // 0..4
    int form;               // 0..2
    int density_class;      // 0..13
    int reduced_k;          // not 0: K x 0.8 for general-purpose mortars
    double gamma_m0;        // partial factor gamma_M0; 0 asks for the default
    double eta;             // reduction coefficient; 0 asks for the default
    double k0;              // factor k0; 0 asks for the default
    double material_value_a; // negative asks for the default
    double material_value_b;
    double f_k;             // characteristic compressive strength [MN/m2]
    double e_m;             // modulus of elasticity E_M [MN/m2]
    double f_bk;            // unit compressive strength [MN/m2]
    double f_bt;            // unit tensile strength [MN/m2]
    double f_vk0;           // initial shear strength [MN/m2]
    double f_xk1;           // flexural strength parallel to the bed joint [MN/m2]
    double f_xk2;           // flexural strength perpendicular to the bed joint [MN/m2]
    char class_name[MASONRY_NAME_SIZE];
    char mortar_name[MASONRY_NAME_SIZE];
    char material_name[MASONRY_NAME_SIZE];
    char stone_form_name[MASONRY_NAME_SIZE];
    double gamma_m_total;   // gamma_M = k0 gamma_M0
    double f_d;             // design compressive strength eta f_k / gamma_M [MN/m2]
};

extern const Nad_Ec6_Params *MASONRY_ANNEX; // masonry block of the active annex, or null
extern int MASONRY_NATIONAL;                // see Masonry_Set_National
extern int MASONRY_PLAIN_TEXT;              // not 0: plain letters instead of markup in the texts

// MASONRY_ANNEX := the EN 1996 block of the active annex for design code 22
// (EN 1996-1-1), else null. Result: the new value.
const Nad_Ec6_Params *Masonry_Select_Annex(int code);

// MASONRY_NATIONAL := 1 when there is no annex or its base number is not 0,
// else flag. Result: the new value.
int Masonry_Set_National(int flag);

// MASONRY_PLAIN_TEXT := flag. Result: flag.
int Masonry_Set_Plain_Text(int flag);

// Clears the record: kind_code -1, the other ints 0, all doubles 0, the
// names empty. Result 0, 1 for a null record.
int Masonry_Set_Defaults(Masonry_Record *record);
// The same clearing; record must not be null. Result: record.
Masonry_Record *Masonry_Clear(Masonry_Record *record);

// 0 good, 1 bad: with user_values f_k, e_m or f_bk below 0.001; otherwise an
// index out of range (a negative index is out of range).
int Masonry_Check_Input(const Masonry_Record *record);

// f_k [MN/m2] of the combination (class, mortar, material, form, kind code)
// by the mode's rules; halve_k and reduced_k scale K of the formulas by 0.5
// and (general-purpose mortars) 0.8. When text is given, the explanation
// (at most text_size - 1 characters, cut there) replaces its contents; when
// din_flag is given it becomes 1 when the value comes from the DIN table
// with the DIN line, else 0. 0 where no value exists.
double Masonry_Char_Strength(unsigned strength_class, unsigned mortar, unsigned material, unsigned form,
                             int kind_code, int halve_k, int reduced_k, char *text, size_t text_size,
                             int *din_flag);

// Fills the record's derived values. A partial factor of the annex that is
// not above 0.001 counts as the value without an annex, so that f_d stays
// finite. In mode B E_M, f_bk, f_bt and f_vk0 stay 0 (callers must not
// divide by E_M). Result 0 done; 1 for a null record, bad input (nothing
// changed) or an f_k of exactly 0 (the derived values are kept).
int Masonry_Strength(Masonry_Record *record);

// Writes the record's table with its legend and, with an annex and without
// user values, the explanation of f_k into the output list (nothing for a
// null stream or record).
void Masonry_Print_Table(FILE *stream, const Masonry_Record *record);

// Single values by the mode's rules (0 for indexes out of range).
double Masonry_Unit_Strength(unsigned strength_class);
double Masonry_Shear_Strength(unsigned mortar);
double Masonry_Flexural_Parallel(unsigned material, unsigned mortar);
double Masonry_Flexural_Perpendicular(unsigned material, unsigned mortar);
double Masonry_Tensile_Strength(unsigned form, double f_bk, unsigned material);
double Masonry_Modulus(double f_k, unsigned material);
// Value a of the material; value b into *b (when given).
double Masonry_Material_Values(unsigned material, unsigned mortar, double *b);
double Masonry_K0(double x);
double Masonry_Material_Factor(unsigned material);
// gamma_M of situation 0, 1, 2 (persistent, accidental, earthquake), x for a
// situation above 2, the serviceability value for a negative one.
double Masonry_Gamma_M(unsigned situation, double x);
// eta of situation 0, 1, 2; x for every other situation.
double Masonry_Eta(unsigned situation, double x);
// Unit weight [kN/m3] of density class 0..13, less 1 for thin-bed and
// lightweight mortars up to class 8.
double Masonry_Unit_Weight(unsigned density_class, int mortar);
double Masonry_Kind_Table(int kind_code, int column);

// Minimum load [kN/m] on a basement wall of thickness [mm] under a fill of
// height [m] (the table of minimum loads of basement walls of DIN 1053),
// interpolated linearly in both; thickness and height are held to the table.
double Masonry_Basement_Min_Load(double thickness, double height);

// Does nothing.
void Masonry_Nothing();
