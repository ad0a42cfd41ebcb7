// masonry_strength.cpp - the module state, the record, the single-value
// accessors and the derivation of a record's strength values.
#include "material/masonry_strength.h"

#include "itools/interpolation.h"
#include "material/masonry_tables.h"
#include "nad/nad_set.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace masonry;

// Null until Masonry_Select_Annex finds an annex, so a program that never selects one works with
// the DIN 1053-100 values.
const Nad_Ec6_Params *MASONRY_ANNEX = nullptr;
// While this is 0, an annex with base number 0 means mode B, in which most single values are 0;
// Masonry_Set_National has to run before the first record.
int MASONRY_NATIONAL = 0;
int MASONRY_PLAIN_TEXT = 0;

// A code other than 22 drops the annex selected before. Masonry_Set_National reads the pointer set
// here, so it must be called again after each selection.
const Nad_Ec6_Params *Masonry_Select_Annex(int code)
{
    // 22: EN 1996-1-1 in the design-code catalogue.
    MASONRY_ANNEX = code == 22 ? Nad_Ec6() : nullptr;
    return MASONRY_ANNEX;
}

int Masonry_Set_National(int flag)
{
    // The flag counts only for an annex with base number 0, where 0 leads to mode B and another
    // value to mode C. Without an annex the result is 1 even for flag 0.
    MASONRY_NATIONAL = !MASONRY_ANNEX || MASONRY_ANNEX->base_number != 0 ? 1 : flag;
    return MASONRY_NATIONAL;
}

int Masonry_Set_Plain_Text(int flag)
{
    MASONRY_PLAIN_TEXT = flag;
    return flag;
}

Masonry_Record *Masonry_Clear(Masonry_Record *record)
{
    *record = Masonry_Record{};
    // Zero is itself a kind code that changes the rules of mode C, so "none" has to be set
    // explicitly.
    record->kind_code = -1;
    return record;
}

int Masonry_Set_Defaults(Masonry_Record *record)
{
    if (!record)
        return 1;
    Masonry_Clear(record);
    return 0;
}

int Masonry_Check_Input(const Masonry_Record *r)
{
    if (!r)
        return 1;
    // With user values the indexes are not looked at and may hold anything.
    if (r->user_values)
        return r->f_k < 0.001 || r->e_m < 0.001 || r->f_bk < 0.001 ? 1 : 0;
    // The casts let one comparison cover both ends: -1 becomes a huge unsigned number and fails
    // the upper limit. Masonry_Strength indexes its tables without further checks and relies on
    // this.
    return (unsigned)r->strength_class >= CLASS_COUNT || (unsigned)r->mortar >= MORTAR_COUNT ||
                   (unsigned)r->material >= MATERIAL_COUNT || (unsigned)r->form >= FORM_COUNT ||
                   (unsigned)r->density_class > 13
               ? 1
               : 0;
}

double Masonry_Unit_Strength(unsigned strength_class)
{
    if (strength_class >= CLASS_COUNT)
        return 0;
    switch (Current_Mode()) {
    case MODE_A: return F_NOMINAL_DIN[strength_class];
    case MODE_C: return F_B0[strength_class];
    default: return 0;
    }
}

double Masonry_Shear_Strength(unsigned mortar)
{
    if (mortar >= MORTAR_COUNT)
        return 0;
    switch (Current_Mode()) {
    case MODE_A: return F_VK0_DIN[mortar];
    case MODE_C: return F_VK0_EN[mortar];
    default: return 0;
    }
}

double Masonry_Flexural_Parallel(unsigned material, unsigned mortar)
{
    // Tests the annex itself and not the mode, so an annex with base number 0 gives the table
    // value in mode B as well as in mode C.
    if (!MASONRY_ANNEX || MASONRY_ANNEX->base_number != 0 || material >= MATERIAL_COUNT || mortar >= MORTAR_COUNT)
        return 0;
    return F_XK1[material][mortar];
}

double Masonry_Flexural_Perpendicular(unsigned material, unsigned mortar)
{
    if (!MASONRY_ANNEX || MASONRY_ANNEX->base_number != 0 || material >= MATERIAL_COUNT || mortar >= MORTAR_COUNT)
        return 0;
    return F_XK2[material][mortar];
}

double Masonry_Tensile_Strength(unsigned form, double f_bk, unsigned material)
{
    if (form >= FORM_COUNT)
        return 0;
    switch (Current_Mode()) {
    case MODE_A: return f_bk * TENSILE_DIN[form];
    case MODE_C:
        // Example: f_bk = 4 gives 0.0656 * 4 / (0.4 + 0.7) = 0.239 MN/m2. The unit form has no
        // influence here, though it must still be in range.
        if (material == PB) // aerated concrete: f_bt from the unit strength
            return 0.0656 * f_bk / (std::sqrt(0.04 * f_bk) + 0.7);
        return f_bk * TENSILE_EN[form];
    default: return 0;
    }
}

double Masonry_Modulus(double f_k, unsigned material)
{
    if (material >= MATERIAL_COUNT)
        return 0;
    switch (Current_Mode()) {
    case MODE_A: return f_k * E_FACTOR_DIN[material];
    case MODE_C: return f_k * E_FACTOR_EN[material];
    default: return 0;
    }
}

double Masonry_Material_Values(unsigned material, unsigned mortar, double *b)
{
    double a = 0, value_b = 0;
    if (material < MATERIAL_COUNT) {
        if (!MASONRY_ANNEX) {
            a = VALUES_NO_ANNEX[material][0];
            value_b = VALUES_NO_ANNEX[material][1];
        } else if (MASONRY_ANNEX->base_number != 0) {
            // Only clay units with lightweight mortar leave the table here, with a = 2.0 and b =
            // 10.
            const bool light_mortar = mortar == MG_LM21 || mortar == MG_LM36;
            a = material == MZ && light_mortar ? 2.0 : VALUES_ANNEX[material][0];
            value_b = material == MZ && light_mortar ? 10 : VALUES_ANNEX[material][1];
        } else {
            // For base number 0 the mortar plays no part, and b is 15 for every material.
            a = VALUES_ANNEX[material][0];
            value_b = 15;
        }
    }
    if (b)
        *b = value_b;
    return a;
}

double Masonry_K0(double x)
{
    if (!MASONRY_ANNEX)
        return 1.25;
    // The quotient exceeds 1 only for x below 0.1: x = 0.05 gives 1 / 0.85 = 1.18, while x = 0.2
    // gives 0.77 and is raised to 1. At or below 0.001 the result is 1, not the 1.42 the formula
    // would approach.
    if (x > 0.001) {
        const double k0 = 1 / (3 * x + 0.7);
        return k0 > 1 ? k0 : 1;
    }
    return 1;
}

double Masonry_Material_Factor(unsigned material)
{
    return material < MATERIAL_COUNT ? MATERIAL_FACTOR[material] : 0;
}

// gamma_M of the annex for situation 0..3; a value that is not above 0.001
// (an "#EC6" section of layout 0 leaves zeros) takes the value without an
// annex.
static double Annex_Gamma_M(unsigned situation)
{
    // Index 3 is the serviceability value. The index is not checked, so callers must pass 0 to 3.
    static const double no_annex[4] = {1.5, 1.3, 1.2, 1.0};
    if (MASONRY_ANNEX && MASONRY_ANNEX->gamma_m[situation] > 0.001)
        return MASONRY_ANNEX->gamma_m[situation];
    return no_annex[situation];
}

double Masonry_Gamma_M(unsigned situation, double x)
{
    if (situation <= 2)
        return Annex_Gamma_M(situation);
    // A negative situation arrives as a huge unsigned number; the cast back tells it apart from 3
    // and above, which return x.
    if ((int)situation >= 0)
        return x;
    return Annex_Gamma_M(3);
}

double Masonry_Eta(unsigned situation, double x)
{
    // A negative situation also ends here as a huge unsigned number and returns x, unlike in
    // Masonry_Gamma_M.
    if (situation > 2)
        return x;
    if (!MASONRY_ANNEX || MASONRY_ANNEX->base_number != 0)
        return situation == 0 ? 0.85 : 1.0;
    return 1.0;
}

double Masonry_Unit_Weight(unsigned density_class, int mortar)
{
    static const double weight[14] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 16, 18, 20, 22, 24};
    if (density_class > 13)
        return 0;
    // The comparison relies on thin-bed and lightweight mortars being last in the list of groups.
    // Classes 8 and 9 share the weight 16, but only class 8 is reduced: with thin-bed mortar they
    // give 15 and 16.
    return weight[density_class] - (mortar >= MG_DM && density_class <= 8 ? 1 : 0);
}

double Masonry_Kind_Table(int kind_code, int column)
{
    static const double table[9][5] = {{2.3, 3.1, 3.7, 4.2, 4.7}, {1.3, 1.8, 0, 0, 0},     {0, 1.4, 1.8, 2.2, 2.6},
                                       {1.0, 1.8, 2.1, 2.6, 3.1}, {1.8, 2.6, 3.1, 3.4, 3.9}, {1.8, 2.6, 3.1, 3.4, 3.9},
                                       {0, 2.6, 3.1, 3.6, 0},     {0, 2.6, 3.1, 3.6, 0},     {0, 0, 3.7, 4.2, 0}};
    if (kind_code < 17 || kind_code > 25 || column < 1 || column > 5)
        return 0;
    // Rows are codes 17 to 25 and columns count from 1: code 20, column 2 gives 1.8. A 0 inside
    // the table looks the same to the caller as a code or column out of range.
    return table[kind_code - 17][column - 1];
}

double Masonry_Basement_Min_Load(double thickness, double height)
{
    static const double thicknesses[4] = {240, 300, 365, 490};
    static const double heights[4] = {1.0, 1.5, 2.0, 2.5};
    static const double load[4][4] = {{6, 20, 45, 75}, {3, 15, 30, 50}, {0, 10, 25, 40}, {0, 5, 15, 30}};
    const double t = thickness < 240 ? 240 : thickness > 490 ? 490 : thickness;
    const double h = height < 1.0 ? 1.0 : height > 2.5 ? 2.5 : height;
    // The search stops at 2 so that j + 1 stays within the four heights; the same holds for i
    // below.
    int j = 0; // heights j and j + 1
    while (j < 2 && h > heights[j + 1])
        j++;
    int i = 0; // thicknesses i and i + 1
    while (i < 2 && t > thicknesses[i + 1])
        i++;
    // First along the height in two neighbouring thickness rows, then between the rows. Example:
    // 270 mm and 1.75 m give 32.5 from the 240 row and 22.5 from the 300 row, so 27.5 kN/m.
    double lower = 0, upper = 0, result = 0;
    Interpolate_Linear(heights[j], load[i][j], heights[j + 1], load[i][j + 1], h, &lower);
    Interpolate_Linear(heights[j], load[i + 1][j], heights[j + 1], load[i + 1][j + 1], h, &upper);
    Interpolate_Linear(thicknesses[i], lower, thicknesses[i + 1], upper, t, &result);
    return result;
}

void Masonry_Nothing() {}

// f_k comes first because E_M and f_d are computed from it; the default factors must be in place
// before gamma_m_total and f_d.
int Masonry_Strength(Masonry_Record *r)
{
    if (!r || Masonry_Check_Input(r) != 0)
        return 1;
    const bool annex = MASONRY_ANNEX != nullptr;
    if (r->user_values) {
        for (char *name : {r->class_name, r->mortar_name, r->material_name, r->stone_form_name})
            std::snprintf(name, MASONRY_NAME_SIZE, "---");
        // Both material values are overwritten for user values, whatever the caller had set; f_bt,
        // f_vk0 and the flexural strengths stay as given.
        r->material_value_a = 1.5;
        r->material_value_b = annex ? 15 : 10;
    } else {
        std::snprintf(r->class_name, MASONRY_NAME_SIZE, "%s", CLASS_NAME[r->strength_class]);
        std::snprintf(r->mortar_name, MASONRY_NAME_SIZE, "%s", MORTAR_NAME[r->mortar]);
        std::snprintf(r->material_name, MASONRY_NAME_SIZE, "%s", MATERIAL_NAME[r->material]);
        std::snprintf(r->stone_form_name, MASONRY_NAME_SIZE, "%s", FORM_NAME[r->form]);
        // Only the number is needed here; Masonry_Print_Table asks for the explanation itself.
        r->f_k = Masonry_Char_Strength(r->strength_class, r->mortar, r->material, r->form, r->kind_code, 0,
                                       r->reduced_k, nullptr, 0, nullptr);
        switch (Current_Mode()) {
        case MODE_A:
            r->e_m = r->f_k * E_FACTOR_DIN[r->material];
            r->f_bk = F_NOMINAL_DIN[r->strength_class];
            r->f_bt = r->f_bk * TENSILE_DIN[r->form];
            r->f_vk0 = F_VK0_DIN[r->mortar];
            r->f_xk1 = r->f_xk2 = 0;
            break;
        case MODE_C:
            r->e_m = r->f_k * E_FACTOR_EN[r->material];
            r->f_bk = F_B0[r->strength_class];
            // Goes through the accessor because aerated concrete has its own formula in this mode
            // instead of a factor by unit form.
            r->f_bt = Masonry_Tensile_Strength(r->form, r->f_bk, r->material);
            r->f_vk0 = F_VK0_EN[r->mortar];
            r->f_xk1 = Masonry_Flexural_Parallel(r->material, r->mortar);
            r->f_xk2 = Masonry_Flexural_Perpendicular(r->material, r->mortar);
            break;
        case MODE_B:
            r->e_m = r->f_bk = r->f_bt = r->f_vk0 = 0;
            r->f_xk1 = F_XK1[r->material][r->mortar];
            r->f_xk2 = F_XK2[r->material][r->mortar];
            break;
        }
        // A cleared record holds 0 here, which does not ask for the default; the caller has to set
        // a negative value. Value b is replaced only together with a.
        if (r->material_value_a < -0.001)
            r->material_value_a = Masonry_Material_Values(r->material, r->mortar, &r->material_value_b);
    }
    // Values the caller left to the module.
    if (r->k0 < 0.001)
        r->k0 = annex ? 1.0 : 1.25;
    // The defaults are written into the record and no longer read as unset. Before reusing it
    // under another annex, set k0, gamma_m0 and eta back to 0, or the old factors remain.
    if (r->gamma_m0 < 0.001)
        r->gamma_m0 = Annex_Gamma_M(0);
    if (r->eta < 0.001)
        r->eta = !annex || MASONRY_ANNEX->base_number != 0 ? 0.85 : 1.0;
    r->gamma_m_total = r->k0 * r->gamma_m0;
    // Example without an annex, all factors defaulted: gamma_m_total = 1.25 * 1.5 = 1.875, so f_k
    // = 5.0 gives f_d = 0.85 * 5.0 / 1.875 = 2.27 MN/m2.
    r->f_d = r->eta * r->f_k / r->gamma_m_total;
    // Only a derived f_k can be 0 here, as the input check rejects user values below 0.001.
    return r->f_k == 0 ? 1 : 0;
}
