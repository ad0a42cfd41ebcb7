// xziruri_current.cpp - registration of the current section and the
// analysis dispatcher.
#include "didivaze/xziruri_current.h"

#include <numbers>

#include "didivaze/xziruri_analysis.h"
#include "didivaze/xziruri_section_values.h"
#include "didivaze/xziruri_validate.h"

Ziruri_Section *ZIRURI_CURRENT = nullptr;
int32_t ZIRURI_SELECTED = 0;
int32_t ZIRURI_MOMENTS_AT_CENTROID = 1;

int Ziruri_Set_Current(const char *, const char *, const char *, Ziruri_Section *section, int mode,
                       int release_first)
{
    if (ZIRURI_SELECTED != 0 && release_first != 0)
        Ziruri_Clear_Current();
    if (section == nullptr)
        return 0;
    ZIRURI_CURRENT = section;
    ZIRURI_SELECTED = 1;
    ZIRURI_MOMENTS_AT_CENTROID = mode == 1 ? 1 : 0;
    return 1;
}

int Ziruri_Clear_Current()
{
    if (ZIRURI_SELECTED == 0)
        return 0;
    ZIRURI_SELECTED = 0;
    ZIRURI_CURRENT = nullptr;
    return 1;
}

namespace {

void _Zero(double *out)
{
    for (int i = 0; i < ZIRURI_RESULT_SIZE; i++)
        out[i] = 0.0;
}

// Selector of Ziruri_State_From_Edge_Strains: 16 when in[3] is exactly
// 1.0 (both edges concrete), else 32 (the second edge a bar).
int _Edge_Selector(double selector)
{
    return selector == 1.0 ? 16 : 32;
}

// Kind 4's design record: the scales of the minimum and maximum
// reinforcement ratios [%] of the concrete area, A_s the area of the steel
// groups marked for design.
Ziruri_Design_Record _Design_Record(Ziruri_Section *section, const double *in)
{
    Ziruri_Section_Values steel, concrete;
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_DESIGN_STEEL, 0, &steel);
    Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_CONCRETE, 0, &concrete);
    double a_s = steel.area;
    double a_c = concrete.area;
    double per_ratio = a_s > 0.0 ? a_c / a_s * 0.01 : 0.0; // scale per % of reinforcement
    return Ziruri_Design_Record{per_ratio * in[4], per_ratio * in[5], a_s, in[3]};
}

} // namespace

int Ziruri_Analyse(uint32_t kind, const double *in, double *out)
{
    if (out == nullptr)
        return 1;
    _Zero(out);
    Ziruri_Section *section = ZIRURI_SELECTED != 0 ? ZIRURI_CURRENT : nullptr;
    if (section == nullptr || in == nullptr)
        return 1;
    Ziruri_Invalidate_Section(section, 0x10007);
    // The analyses of given forces and of the load factor change no node
    // and no law: once the section validates, the many validations of their
    // integrations, section values and extreme strains skip the check of
    // every node and law (the cache bits and the frame are still checked).
    const bool unchanged = (kind == 2 || kind == 3) && Ziruri_Validate_Section(section, 0) != 0;
    Ziruri_Checked_Hold checked(unchanged ? section : ZIRURI_CHECKED_SECTION);
    double n = in[0], my = in[1], mz = in[2];
    if (ZIRURI_MOMENTS_AT_CENTROID == 0) {
        Ziruri_Section_Values c;
        Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_CONCRETE, 1, &c);
        my -= n * c.centroid_z;
        mz += n * c.centroid_y;
    }
    const double radians = std::numbers::pi / 180.0;
    const double description[3] = {in[0] * radians, in[1], in[2]};
    double forces[4] = {n, my, mz, 0.0};
    int ok = 0;
    switch (kind) {
    case 1:
        ok = Ziruri_Analyse_Given_State(section, description, _Edge_Selector(in[3]), out);
        break;
    case 2:
    case 3:
    case 4:
        out[0] = n;
        out[1] = my;
        out[2] = mz;
        if (kind == 2) {
            ok = Ziruri_Analyse_Given_Forces(section, forces, out);
        } else if (kind == 3) {
            ok = Ziruri_Analyse_Load_Factor(section, forces, out);
        } else {
            Ziruri_Design_Record design = _Design_Record(section, in);
            ok = Ziruri_Analyse_Reinforcement(section, forces, &design, out);
        }
        break;
    case 5:
        ok = Ziruri_Analyse_Lever_Arm(section, description, _Edge_Selector(in[3]), out);
        break;
    default:
        break;
    }
    if (!ok)
        _Zero(out);
    return 1;
}
