// xziruri_extremes.cpp - extreme strains, edge-strain states, utilisation.
#include "didivaze/xziruri_extremes.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "didivaze/xziruri_group_field.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_validate.h"

namespace {

// Smallest and largest coordinate of the group's nodes along the direction
// (c, s) = (cos d, sin d) of the section frame; false without members.
bool Extent_Along(const Ziruri_Group *group, double c, double s, double *min, double *max)
{
    if (group->group_kind == ZIRURI_CIRCLE_GROUP) {
        const Ziruri_Node *centre = group->members.centre;
        if (centre == nullptr)
            return false;
        double u = centre->y_local * c + centre->z_local * s;
        *min = u - std::fabs(group->radius);
        *max = u + std::fabs(group->radius);
        return true;
    }
    bool any = false;
    Ziruri_For_Each_Group_Node(group, [&](const Ziruri_Node *node) {
        double u = node->y_local * c + node->z_local * s;
        if (!any || u < *min)
            *min = u;
        if (!any || u > *max)
            *max = u;
        any = true;
    });
    return any;
}

// Extent_Along over gathered coordinates (count > 0), with the same
// arithmetic and order.
bool Extent_Of(const double (*yz)[2], int count, double c, double s, double *min, double *max)
{
    for (int i = 0; i < count; i++) {
        double u = yz[i][0] * c + yz[i][1] * s;
        if (i == 0 || u < *min)
            *min = u;
        if (i == 0 || u > *max)
            *max = u;
    }
    return count > 0;
}

// Merges a strain at a position into a minimum and a maximum.
void Merge(double strain, double at, double *min, double *min_at, double *max, double *max_at)
{
    if (strain < *min) {
        *min = strain;
        *min_at = at;
    }
    if (strain > *max) {
        *max = strain;
        *max_at = at;
    }
}

} // namespace

int Ziruri_Group_Extent(const Ziruri_Group *group, double *min, double *max)
{
    if (group == nullptr || min == nullptr || max == nullptr)
        return 0;
    return Extent_Along(group, std::cos(0.0), std::sin(0.0), min, max) ? 1 : 0;
}

int Ziruri_Group_Has_Limits(const Ziruri_Group *group)
{
    if (group == nullptr || group->group_state.state_factor == 0.0)
        return 0;
    int typ = Ziruri_Law_Typ(group->group_law);
    return typ == 1 || typ == 2 ? 1 : 0;
}

namespace {

// The strains e0 + g u at the extents u_min, u_max along the direction of
// slope g, ordered, with their positions (either may be null).
inline void Range_Along(double e0, double g, double u_min, double u_max, double *lo, double *hi, double *lo_at,
                        double *hi_at)
{
    double e_min = e0 + g * u_min;
    double e_max = e0 + g * u_max;
    bool rising = e_min <= e_max;
    *lo = rising ? e_min : e_max;
    *hi = rising ? e_max : e_min;
    if (lo_at != nullptr)
        *lo_at = rising ? u_min : u_max;
    if (hi_at != nullptr)
        *hi_at = rising ? u_max : u_min;
}

// Ziruri_Group_Strain_Range with c = cos theta and s = sin theta of the
// state given, so that the groups of a section share them; the state's
// field is Ziruri_State_Field's, formed with them. entry: the group's
// gathered record, or null to walk the group.
int Strain_Range(const Ziruri_Section *section, const Ziruri_Group *group, const Ziruri_Strain_State *state,
                 double c, double s, double *lo, double *hi, double *lo_at, double *hi_at,
                 const Ziruri_Limit_Groups *gathered = nullptr, const Ziruri_Limit_Groups::Entry *entry = nullptr)
{
    bool prestrain = false;
    Ziruri_Linear_Field state_field = {state->e0, state->k * c, state->k * s};
    Ziruri_Linear_Field field = state_field;
    if (entry == nullptr || entry->prestrain)
        field = Ziruri_Add_Limit_Prestrain(section, group, state_field, &prestrain);
    // Positions along the state direction; with pre-strain along the
    // direction of the summed state when that turned by more than 1e-10.
    if (prestrain) {
        Ziruri_Strain_State sum = Ziruri_Field_State(field, 0.0);
        if (sum.k != 0.0 && std::fabs(sum.theta - state->theta) > 1e-10) {
            c = std::cos(sum.theta);
            s = std::sin(sum.theta);
        }
    }
    double u_min = 0.0;
    double u_max = 0.0;
    if (entry != nullptr && entry->count >= 0) {
        if (!Extent_Of(gathered->yz + entry->first, entry->count, c, s, &u_min, &u_max))
            return 0;
    } else if (!Extent_Along(group, c, s, &u_min, &u_max)) {
        return 0;
    }
    Range_Along(field.e0, field.ky * c + field.kz * s, u_min, u_max, lo, hi, lo_at, hi_at);
    return 1;
}

} // namespace

int Ziruri_Group_Strain_Range(const Ziruri_Section *section, const Ziruri_Group *group,
                              const Ziruri_Strain_State *state, double *lo, double *hi, double *lo_at,
                              double *hi_at)
{
    if (section == nullptr || group == nullptr || state == nullptr)
        return 0;
    return Strain_Range(section, group, state, std::cos(state->theta), std::sin(state->theta), lo, hi, lo_at, hi_at);
}

namespace {

// The strain range of one group as an extreme-strain pass found it.
struct Kept_Range {
    bool valid; // the group has limits and its range was found
    double lo, hi;
};

// Groups whose ranges a pass keeps for the utilisation; a section with more
// has the ranges of the further groups found again.
constexpr int KEPT_RANGES = 16;

// Ziruri_Extreme_Strains, keeping the strain ranges of the first kept_size
// groups in kept (null: none).
// The gathered groups of the section when they are in use for it, else null.
const Ziruri_Limit_Groups *Gathered(const Ziruri_Section *section)
{
    const Ziruri_Limit_Groups *g = ZIRURI_LIMIT_GROUPS;
    return g != nullptr && g->section == section && section == ZIRURI_CHECKED_SECTION ? g : nullptr;
}

// The extremes of both kinds of material: either kind takes the other's
// when it has no group, both are 0 without groups.
void Finish_Extremes(bool concrete, bool steel, Ziruri_Extremes *x)
{
    if (!concrete && steel) {
        x->concrete_min = x->steel_min;
        x->concrete_max = x->steel_max;
        x->concrete_min_at = x->steel_min_at;
        x->concrete_max_at = x->steel_max_at;
    } else if (concrete && !steel) {
        x->steel_min = x->concrete_min;
        x->steel_max = x->concrete_max;
        x->steel_min_at = x->concrete_min_at;
        x->steel_max_at = x->concrete_max_at;
    } else if (!concrete && !steel) {
        x->concrete_min = x->concrete_max = x->steel_min = x->steel_max = 0.0;
    }
}

// Extremes_Of over gathered groups that are all plain (Ziruri_Limit_Groups):
// the same arithmetic in the same order, in one pass over the gathered
// coordinates, the extremes held in locals.
int Plain_Extremes(const Ziruri_Limit_Groups &gathered, const Ziruri_Strain_State *state, double c, double s,
                   Ziruri_Extremes *out, Kept_Range *kept, int kept_size)
{
    const double e0 = state->e0;
    const double g = (state->k * c) * c + (state->k * s) * s;
    double c_min = ZIRURI_UNBOUNDED, c_max = -ZIRURI_UNBOUNDED, s_min = ZIRURI_UNBOUNDED, s_max = -ZIRURI_UNBOUNDED;
    double c_min_at = 0.0, c_max_at = 0.0, s_min_at = 0.0, s_max_at = 0.0;
    bool concrete = false, steel = false;
    int ok = 1;
    const int count = gathered.group_count;
    for (int i = 0; i < count; i++) {
        const Ziruri_Limit_Groups::Entry &e = gathered.groups[i];
        if (i < kept_size)
            kept[i].valid = false;
        if (!e.limits)
            continue;
        double u_min = 0.0, u_max = 0.0;
        if (!Extent_Of(gathered.yz + e.first, e.count, c, s, &u_min, &u_max)) {
            ok = 0;
            continue;
        }
        double lo, hi, lo_at, hi_at;
        Range_Along(e0, g, u_min, u_max, &lo, &hi, &lo_at, &hi_at);
        if (i < kept_size)
            kept[i] = Kept_Range{true, lo, hi};
        if (e.typ == 1) {
            concrete = true;
            Merge(lo, lo_at, &c_min, &c_min_at, &c_max, &c_max_at);
            Merge(hi, hi_at, &c_min, &c_min_at, &c_max, &c_max_at);
        } else {
            steel = true;
            Merge(lo, lo_at, &s_min, &s_min_at, &s_max, &s_max_at);
            Merge(hi, hi_at, &s_min, &s_min_at, &s_max, &s_max_at);
        }
    }
    Ziruri_Extremes x = {state->theta, c_min, c_max, s_min, s_max, c_min_at, c_max_at, s_min_at, s_max_at};
    Finish_Extremes(concrete, steel, &x);
    *out = x;
    return ok;
}

int Extremes_Of(Ziruri_Section *section, const Ziruri_Strain_State *state, Ziruri_Extremes *out, Kept_Range *kept,
                int kept_size)
{
    Ziruri_Extremes x = {state->theta, ZIRURI_UNBOUNDED, -ZIRURI_UNBOUNDED, ZIRURI_UNBOUNDED, -ZIRURI_UNBOUNDED,
                         0.0,          0.0,              0.0,               0.0};
    // Gathered groups are a validated section's that has not changed since.
    const Ziruri_Limit_Groups *gathered = Gathered(section);
    int ok = gathered != nullptr ? 1 : Ziruri_Validate_Section(section, 0);
    const double c = std::cos(state->theta);
    const double s = std::sin(state->theta);
    if (gathered != nullptr && gathered->plain)
        return Plain_Extremes(*gathered, state, c, s, out, kept, kept_size);
    bool concrete = false;
    bool steel = false;
    const int count = gathered != nullptr ? gathered->group_count : Ziruri_List_Count(section->groups);
    // The slope along the state direction of a group without pre-strain,
    // as Strain_Range forms it.
    const double g = (state->k * c) * c + (state->k * s) * s;
    for (int i = 0; i < count; i++) {
        const Ziruri_Limit_Groups::Entry *entry = gathered != nullptr ? &gathered->groups[i] : nullptr;
        const Ziruri_Group *group = entry != nullptr
                                        ? entry->group
                                        : static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (i < kept_size)
            kept[i].valid = false;
        if (entry != nullptr ? !entry->limits : !Ziruri_Group_Has_Limits(group))
            continue;
        double lo = 0.0, hi = 0.0, lo_at = 0.0, hi_at = 0.0;
        if (entry != nullptr && !entry->prestrain && entry->count >= 0) {
            // Strain_Range of a gathered group without pre-strain, inline.
            double u_min = 0.0, u_max = 0.0;
            if (!Extent_Of(gathered->yz + entry->first, entry->count, c, s, &u_min, &u_max)) {
                ok = 0;
                continue;
            }
            Range_Along(state->e0, g, u_min, u_max, &lo, &hi, &lo_at, &hi_at);
        } else if (!Strain_Range(section, group, state, c, s, &lo, &hi, &lo_at, &hi_at, gathered, entry)) {
            ok = 0;
            continue;
        }
        if (i < kept_size)
            kept[i] = Kept_Range{true, lo, hi};
        if ((entry != nullptr ? entry->typ : Ziruri_Law_Typ(group->group_law)) == 1) {
            concrete = true;
            Merge(lo, lo_at, &x.concrete_min, &x.concrete_min_at, &x.concrete_max, &x.concrete_max_at);
            Merge(hi, hi_at, &x.concrete_min, &x.concrete_min_at, &x.concrete_max, &x.concrete_max_at);
        } else {
            steel = true;
            Merge(lo, lo_at, &x.steel_min, &x.steel_min_at, &x.steel_max, &x.steel_max_at);
            Merge(hi, hi_at, &x.steel_min, &x.steel_min_at, &x.steel_max, &x.steel_max_at);
        }
    }
    Finish_Extremes(concrete, steel, &x);
    *out = x;
    return ok;
}

} // namespace

const Ziruri_Limit_Groups *ZIRURI_LIMIT_GROUPS = nullptr;

int Ziruri_Gather_Limit_Groups(const Ziruri_Section *section, Ziruri_Limit_Groups *out)
{
    if (out == nullptr)
        return 0;
    out->section = nullptr;
    if (section == nullptr)
        return 0;
    const int count = Ziruri_List_Count(section->groups);
    if (count > Ziruri_Limit_Groups::GROUPS)
        return 0;
    int used = 0;
    for (int i = 0; i < count; i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        Ziruri_Limit_Groups::Entry &e = out->groups[i];
        e.group = group;
        e.limits = Ziruri_Group_Has_Limits(group) != 0;
        e.typ = group != nullptr ? Ziruri_Law_Typ(group->group_law) : 0;
        // Whether Ziruri_Add_Limit_Prestrain can add anything to this group.
        e.prestrain = false;
        if (group != nullptr) {
            Ziruri_Linear_Field own = Ziruri_Law_Prestrain_Field(group->group_law);
            e.prestrain = Ziruri_Group_Plane_In_Force(section, group) != 0 ||
                          ((section->section_flags & ZIRURI_SF_OWN_PRESTRAIN) != 0 &&
                           (own.e0 != 0.0 || own.ky != 0.0 || own.kz != 0.0));
        }
        e.first = used;
        e.count = -1;
        if (group == nullptr || group->group_kind == ZIRURI_CIRCLE_GROUP)
            continue;
        // A node met again right after itself (the shared end of two
        // boundary edges) cannot change a minimum or maximum: kept once.
        const Ziruri_Node *last = nullptr;
        bool full = false;
        Ziruri_For_Each_Group_Node(group, [&](const Ziruri_Node *node) {
            if (node == last || full)
                return;
            if (used == Ziruri_Limit_Groups::NODES) {
                full = true;
                return;
            }
            out->yz[used][0] = node->y_local;
            out->yz[used][1] = node->z_local;
            used++;
            last = node;
        });
        if (full)
            return 0;
        e.count = used - e.first;
    }
    static uint64_t gatherings = 0;
    out->serial = ++gatherings;
    out->group_count = count;
    out->plain = true;
    for (int i = 0; i < count; i++) {
        const Ziruri_Limit_Groups::Entry &e = out->groups[i];
        if (e.limits && (e.prestrain || e.count < 0))
            out->plain = false;
    }
    out->unit_count = 0;
    out->unit_next = 0;
    out->section = section;
    return 1;
}

int Ziruri_Unit_Extremes(Ziruri_Section *section, double theta, Ziruri_Extremes *out)
{
    if (section == nullptr || out == nullptr)
        return 0;
    const Ziruri_Strain_State unit = {theta, 0.0, 1.0, 0.0};
    const Ziruri_Limit_Groups *g = Gathered(section);
    if (g == nullptr)
        return Ziruri_Extreme_Strains(section, &unit, out);
    // The same angle to the bit (-0 and 0 turn the positions apart).
    const uint64_t key = std::bit_cast<uint64_t>(theta);
    for (int i = 0; i < g->unit_count; i++) {
        if (std::bit_cast<uint64_t>(g->unit_theta[i]) == key) {
            *out = g->unit[i];
            return g->unit_ok[i];
        }
    }
    int ok = Extremes_Of(section, &unit, out, nullptr, 0);
    int i = g->unit_next;
    g->unit_theta[i] = theta;
    g->unit_ok[i] = ok;
    g->unit[i] = *out;
    g->unit_next = (i + 1) % Ziruri_Limit_Groups::UNITS;
    if (g->unit_count < Ziruri_Limit_Groups::UNITS)
        g->unit_count++;
    return ok;
}

int Ziruri_Extreme_Strains(Ziruri_Section *section, const Ziruri_Strain_State *state, Ziruri_Extremes *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    return Extremes_Of(section, state, out, nullptr, 0);
}

int Ziruri_State_From_Edge_Strains(Ziruri_Section *section, const double *given, int flags,
                                   Ziruri_Strain_State *out)
{
    if (section == nullptr || given == nullptr || out == nullptr)
        return 0;
    Ziruri_Strain_State unit = {given[0], 0.0, 1.0, 0.0};
    Ziruri_Extremes x;
    if (!Ziruri_Extreme_Strains(section, &unit, &x))
        return 0;
    double p_a = (flags & 0x2) != 0 ? x.steel_min_at : x.concrete_min_at;
    double p_b = (flags & 0x10) != 0 ? x.concrete_max_at : x.steel_max_at;
    if (p_b == p_a)
        return 0;
    double k = (given[2] - given[1]) / (p_b - p_a);
    *out = Ziruri_Strain_State{given[0], given[1] - k * p_a, k, 0.0};
    return 1;
}

int Ziruri_Utilisation(Ziruri_Section *section, const Ziruri_Strain_State *state, double *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    // The ranges of the extreme-strain pass serve the groups below (the same
    // state, so the same numbers).
    Ziruri_Extremes x;
    Kept_Range kept[KEPT_RANGES];
    if (!Extremes_Of(section, state, &x, kept, KEPT_RANGES))
        return 0;
    double eps_cu = section->limit_strains[0];
    double eps_c2 = section->limit_strains[1];
    double eps_su_minus = section->limit_strains[2];
    double eps_su_plus = section->limit_strains[3];
    double smallest = 0.0;
    double largest = 0.0;
    auto take = [&](double q) {
        if (q > largest)
            largest = q;
        if (q < smallest)
            smallest = q;
    };
    const Ziruri_Limit_Groups *gathered = Gathered(section);
    const int count = gathered != nullptr ? gathered->group_count : Ziruri_List_Count(section->groups);
    for (int i = 0; i < count; i++) {
        const Ziruri_Limit_Groups::Entry *entry = gathered != nullptr ? &gathered->groups[i] : nullptr;
        const Ziruri_Group *group = entry != nullptr
                                        ? entry->group
                                        : static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (entry != nullptr ? !entry->limits : !Ziruri_Group_Has_Limits(group))
            continue;
        double e_lo = 0.0, e_hi = 0.0;
        if (i < KEPT_RANGES) {
            if (!kept[i].valid)
                continue;
            e_lo = kept[i].lo;
            e_hi = kept[i].hi;
        } else if (!Ziruri_Group_Strain_Range(section, group, state, &e_lo, &e_hi, nullptr, nullptr)) {
            continue;
        }
        if ((entry != nullptr ? entry->typ : Ziruri_Law_Typ(group->group_law)) == 1) {
            if (eps_c2 < 0.0 && x.concrete_max <= 0.0 && e_hi <= 0.0) {
                // Compression all through: the strain at the pivot C, which
                // lies (1 - eps_c2 / eps_cu2) of the concrete depth from the
                // most compressed fibre, against eps_c2 (EN 1992-1-1, 6.1 (5)).
                double d = eps_cu < eps_c2 ? 1.0 - eps_c2 / eps_cu : 0.0;
                double eps_at_c = e_lo + d * (x.concrete_max - e_lo);
                double q = eps_at_c / eps_c2;
                if (q > largest)
                    largest = q;
                continue;
            }
            for (double e : {e_lo, e_hi}) {
                if (eps_c2 > 0.0)
                    take(e / eps_c2);
                if (eps_cu < 0.0)
                    take(e / eps_cu);
            }
        } else {
            for (double e : {e_lo, e_hi}) {
                if (eps_su_plus > 0.0)
                    take(e / eps_su_plus);
                if (eps_su_minus < 0.0)
                    take(e / eps_su_minus);
            }
        }
    }
    out[0] = smallest;
    out[1] = largest;
    out[2] = largest;
    return 1;
}
