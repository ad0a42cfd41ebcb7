// masonry_tables.h - the lists and tables of the masonry strength module
// (EN 1996-1-1 with the German annex, and DIN 1053-100) and its mode; used
// by the module's own files only.
#pragma once

#include "material/masonry_strength.h"

namespace masonry {

constexpr unsigned CLASS_COUNT = 12;
constexpr unsigned MORTAR_COUNT = 8;
constexpr unsigned MATERIAL_COUNT = 5;
constexpr unsigned FORM_COUNT = 3;

// Strength classes (SFK): name, normalised strength f_b0 after EN 1996
// (DIN EN 1996-1-1/NA) and nominal strength after DIN 1053-100 [MN/m2].
inline constexpr const char *CLASS_NAME[CLASS_COUNT] = {"2", "4", "6", "8", "10", "12",
                                                         "16", "20", "28", "36", "48", "60"};
inline constexpr double F_B0[CLASS_COUNT] = {2.5, 5, 7.5, 10, 12.5, 15, 20, 25, 35, 45, 60, 75};
inline constexpr double F_NOMINAL_DIN[CLASS_COUNT] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};

// Mortar groups (MG): name, mortar strength f_m, initial shear strength
// f_vk0 after EN 1996 and after DIN 1053-100 [MN/m2].
enum Mortar { MG_I, MG_II, MG_IIA, MG_III, MG_IIIA, MG_DM, MG_LM21, MG_LM36 };
inline constexpr const char *MORTAR_NAME[MORTAR_COUNT] = {"I", "II", "IIa", "III", "IIIa", "DM", "LM21", "LM36"};
inline constexpr double F_M[MORTAR_COUNT] = {0, 2.5, 5, 10, 20, 10, 5, 5};
inline constexpr double F_VK0_EN[MORTAR_COUNT] = {0, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};
inline constexpr double F_VK0_DIN[MORTAR_COUNT] = {0.02, 0.08, 0.18, 0.22, 0.26, 0.22, 0.18, 0.18};

inline bool General_Purpose(unsigned mortar) { return mortar >= MG_II && mortar <= MG_IIIA; }

// Unit materials: name, E_M / f_k after EN 1996 and DIN 1053-100, material
// values a, b with and without an annex, material factor.
enum Material { MZ, KS, LB, BS, PB };
inline constexpr const char *MATERIAL_NAME[MATERIAL_COUNT] = {"Mauerziegel", "Kalksandstein", "Leichtbetonstein",
                                                              "Betonstein", "Porenbetonstein"};
inline constexpr double E_FACTOR_EN[MATERIAL_COUNT] = {1100, 950, 950, 2400, 550};
inline constexpr double E_FACTOR_DIN[MATERIAL_COUNT] = {1100, 950, 1600, 2400, 800};
inline constexpr double VALUES_ANNEX[MATERIAL_COUNT][2] = {{1.0, 15}, {1.5, 12}, {2.0, 10}, {1.0, 15}, {0.5, 20}};
inline constexpr double VALUES_NO_ANNEX[MATERIAL_COUNT][2] = {{1.0, 10}, {1.5, 10}, {2.0, 10}, {1.0, 10}, {1.5, 10}};
inline constexpr double MATERIAL_FACTOR[MATERIAL_COUNT] = {0.1, 0.1, 0.2, 0.2, 0.25};

// Unit forms: name, tensile factor f_bt / f_bk after EN 1996 and DIN 1053-100.
enum Form { HOLLOW_BLOCK, PERFORATED, SOLID };
inline constexpr const char *FORM_NAME[FORM_COUNT] = {"Hohlblockstein", "Hochlochstein", "Vollstein"};
inline constexpr double TENSILE_EN[FORM_COUNT] = {0.02, 0.026, 0.032};
inline constexpr double TENSILE_DIN[FORM_COUNT] = {0.025, 0.033, 0.04};

// Flexural strengths after EN 1996 (DIN EN 1996-1-1/NA) by material and
// mortar group [MN/m2]: f_xk1 parallel, f_xk2 perpendicular to the bed joint.
inline constexpr double F_XK1[MATERIAL_COUNT][MORTAR_COUNT] = {
    {0.1, 0.1, 0.1, 0.1, 0.1, 0.15, 0.1, 0.1},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.2, 0, 0},
    {0.05, 0.05, 0.05, 0.05, 0.05, 0.15, 0.1, 0.1}};
inline constexpr double F_XK2[MATERIAL_COUNT][MORTAR_COUNT] = {
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.15, 0.1, 0.1},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0, 0.15},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0, 0},
    {0.2, 0.2, 0.2, 0.2, 0.2, 0.3, 0.1, 0.15}};

// Characteristic compressive strength f_k after DIN 1053-100 Tab. 4 and
// Tab. 5 by class and mortar group [MN/m2]; 0: not tabulated.
inline constexpr double F_K_DIN[CLASS_COUNT][MORTAR_COUNT] = {
    {0.9, 1.5, 1.5, 0, 0, 1.8, 1.2, 1.5},         {1.2, 2.2, 2.5, 2.8, 0, 3.4, 2.2, 2.5},
    {1.5, 2.8, 3.1, 3.7, 0, 4.7, 2.2, 2.8},       {1.8, 3.1, 3.7, 4.4, 0, 6.2, 2.5, 3.1},
    {2.2, 3.4, 4.4, 5.0, 0, 6.6, 2.7, 3.3},       {2.5, 3.7, 5.0, 5.6, 6.0, 6.9, 2.8, 3.4},
    {2.8, 4.4, 5.5, 6.6, 7.7, 8.5, 2.8, 3.4},     {3.1, 5.0, 6.0, 7.5, 9.4, 10.0, 2.8, 3.4},
    {0, 5.6, 7.2, 9.4, 11.0, 11.6, 2.8, 3.4},     {0, 0, 0, 11.0, 12.5, 0, 0, 0},
    {0, 0, 0, 12.5, 14.0, 0, 0, 0},               {0, 0, 0, 14.0, 15.5, 0, 0, 0}};

enum Mode { MODE_A, MODE_B, MODE_C };

// The mode of the module state.
inline Mode Current_Mode()
{
    if (!MASONRY_ANNEX)
        return MODE_A;
    return MASONRY_ANNEX->base_number != 0 || MASONRY_NATIONAL != 0 ? MODE_C : MODE_B;
}

} // namespace masonry
