// xziruri_validate.cpp - derived data of a general section and its cache.
#include "didivaze/xziruri_validate.h"

#include <cmath>
#include <cstring>

#include "didivaze/xziruri_frame.h"
#include "didivaze/xziruri_globals.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_prepare.h"

namespace {

constexpr uint32_t CACHE_BITS = ZIRURI_SF_LOCAL | ZIRURI_SF_LIMITS | ZIRURI_SF_PREPARED | ZIRURI_SF_PRESTRAIN_KNOWN;

Ziruri_Law *Law_At(const Ziruri_Section *section, int i)
{
    return static_cast<Ziruri_Law *>(Ziruri_List_Get(section->laws, i));
}

// True when the section's numbers can be computed with: every node finite
// in both frames and every law's values usable. Checked on every
// validation, so that a refused law or a node far off keeps failing the
// analyses until it is mended, also after the cache bits were set.
bool Section_Usable(const Ziruri_Section *section)
{
    for (int i = 0; i < Ziruri_List_Count(section->nodes); i++) {
        const Ziruri_Node *node = static_cast<const Ziruri_Node *>(Ziruri_List_Get(section->nodes, i));
        if (node != nullptr && !(std::isfinite(node->y) && std::isfinite(node->z) && std::isfinite(node->y_local) &&
                                 std::isfinite(node->z_local)))
            return false;
    }
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++) {
        const Ziruri_Law *law = Law_At(section, i);
        if (law != nullptr && law->header.element_class == &ZIRURI_CLASS_LAW && !Ziruri_Law_Values_Usable(law))
            return false;
    }
    return true;
}

} // namespace

int Ziruri_Law_Limit_Strains(const Ziruri_Law *law, double *min, double *max)
{
    if (law == nullptr || min == nullptr || max == nullptr)
        return 0;
    double eu = std::fabs(law->params[ZIRURI_EPS_U]);
    *min = -eu;
    if (Ziruri_Law_Is_Concrete(law)) {
        *max = ZIRURI_UNBOUNDED;
        return 1;
    }
    *max = eu;
    return 2;
}

int Ziruri_Compute_Limit_Strains(Ziruri_Section *section)
{
    if (section == nullptr)
        return 0;
    double c_min = ZIRURI_UNBOUNDED;
    double c_max = -ZIRURI_UNBOUNDED;
    double s_min = ZIRURI_UNBOUNDED;
    double s_max = -ZIRURI_UNBOUNDED;
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++) {
        const Ziruri_Law *law = Law_At(section, i);
        double lo = 0.0;
        double hi = 0.0;
        int kind = Ziruri_Law_Limit_Strains(law, &lo, &hi);
        if (kind == 1) {
            c_min = std::fmin(c_min, lo);
            c_max = std::fmax(c_max, law->params[ZIRURI_EPS_D]);
        } else if (kind == 2) {
            s_min = std::fmin(s_min, lo);
            s_max = std::fmax(s_max, hi);
        }
    }
    bool concrete = c_min <= c_max;
    bool steel = s_min <= s_max;
    if (concrete && !steel) {
        s_min = c_min;
        s_max = c_max;
    } else if (!concrete && steel) {
        c_min = s_min;
        c_max = s_max;
    } else if (!concrete && !steel) {
        c_min = c_max = s_min = s_max = 0.0;
    }
    section->limit_strains[0] = c_min;
    section->limit_strains[1] = c_max;
    section->limit_strains[2] = s_min;
    section->limit_strains[3] = s_max;
    section->section_flags |= ZIRURI_SF_LIMITS;
    return 1;
}

int Ziruri_Set_Law_Options(Ziruri_Section *section, const Ziruri_Law_Options *options)
{
    if (section == nullptr || options == nullptr)
        return 0;
    const Ziruri_Law_Options &o = section->law_options;
    if (o.option_bits != options->option_bits || o.reserved != options->reserved ||
        std::memcmp(&o.value, &options->value, sizeof o.value) != 0) {
        section->law_options = *options;
        section->section_flags &= ~ZIRURI_SF_PREPARED;
    }
    return 1;
}

int Ziruri_Get_Law_Options(const Ziruri_Section *section, Ziruri_Law_Options *out)
{
    if (section == nullptr || out == nullptr)
        return 0;
    *out = section->law_options;
    return 1;
}

int Ziruri_Prepare_Laws(Ziruri_Section *section)
{
    if (section == nullptr)
        return 0;
    int ok = 1;
    section->section_flags &= ~(ZIRURI_SF_LAW_PRESTRAIN | ZIRURI_SF_HULL);
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++) {
        Ziruri_Law *law = Law_At(section, i);
        if (law == nullptr || law->header.element_class != &ZIRURI_CLASS_LAW) {
            ok = 0;
            continue;
        }
        if (!Ziruri_Prepare_Law(law, &section->law_options))
            ok = 0;
        if (law->law_prestrain.e0 != 0.0 || law->law_prestrain.k != 0.0)
            section->section_flags |= ZIRURI_SF_LAW_PRESTRAIN;
    }
    section->section_flags |= ZIRURI_SF_PREPARED;
    return ok;
}

int Ziruri_Prepare_Laws_Mode(Ziruri_Section *section, int mode)
{
    if (section == nullptr)
        return 0;
    Ziruri_Prepare_Laws(section);
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++) {
        Ziruri_Law *law = Law_At(section, i);
        if (law == nullptr || law->header.element_class != &ZIRURI_CLASS_LAW)
            continue;
        if (mode == 1) {
            for (int b = 0; b < law->branch_count && law->branches[b].branch_end <= 0.0; b++)
                law->branches[b] = ZIRURI_EMPTY_BRANCH;
        } else if (mode == 2) {
            for (int b = law->branch_count - 1; b >= 0 && law->branches[b].branch_end > 0.0; b--)
                law->branches[b] = ZIRURI_EMPTY_BRANCH;
        }
    }
    section->section_flags |= ZIRURI_SF_PREPARED;
    return 1;
}

int Ziruri_Invalidate_Section(Ziruri_Section *section, uint32_t bits)
{
    if (section == nullptr)
        return 0;
    section->section_flags &= ~(bits & CACHE_BITS);
    return 1;
}

int Ziruri_Update_Prestrain_Flag(Ziruri_Section *section)
{
    if (section == nullptr)
        return 0;
    section->section_flags &= ~ZIRURI_SF_PRESTRAIN;
    uint32_t saved = ZIRURI_GLOBAL_FLAGS;
    ZIRURI_GLOBAL_FLAGS = ZIRURI_GF_PRESTRAIN;
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (group != nullptr && Ziruri_Prestrain_Active(&group->prestrain))
            section->section_flags |= ZIRURI_SF_PRESTRAIN;
    }
    ZIRURI_GLOBAL_FLAGS = saved;
    section->section_flags |= ZIRURI_SF_PRESTRAIN_KNOWN;
    return 1;
}

Ziruri_Section *ZIRURI_CHECKED_SECTION = nullptr;

int Ziruri_Validate_Section(Ziruri_Section *section, uint32_t bits)
{
    if (section == nullptr)
        return 0;
    if (bits != 0)
        Ziruri_Invalidate_Section(section, bits);
    int ok = 1;
    if ((section->section_flags & ZIRURI_SF_LOCAL) == 0 ||
        std::memcmp(section->frame, section->local_frame, sizeof section->frame) != 0)
        ok &= Ziruri_Apply_Frame(section);
    if ((section->section_flags & ZIRURI_SF_LIMITS) == 0)
        ok &= Ziruri_Compute_Limit_Strains(section);
    if ((section->section_flags & ZIRURI_SF_PREPARED) == 0) {
        section->section_flags &= ~ZIRURI_SF_HULL;
        ok &= Ziruri_Prepare_Laws(section);
    }
    if ((section->section_flags & ZIRURI_SF_PRESTRAIN_KNOWN) == 0)
        ok &= Ziruri_Update_Prestrain_Flag(section);
    if (section != ZIRURI_CHECKED_SECTION && !Section_Usable(section))
        ok = 0;
    return ok;
}
