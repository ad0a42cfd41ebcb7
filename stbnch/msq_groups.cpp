// msq_groups.cpp - design values of a polygon section's groups and the net
// concrete section.
#include "stbnch/msq_groups.h"

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/msq_laws.h"

namespace {

constexpr int CONCRETE_LAW = 1; // law type in the low bits of the flag word
constexpr int STEEL_LAW = 2;

bool In_Table(int index)
{
    return index >= 0 && index < MSQ_HANDLE_COUNT;
}

// Handle indices first .. first + count - 1 all inside the table.
bool Range_In_Table(int first, int count)
{
    // A count of 0 passes whatever first is, as an absent block needs no valid index. Otherwise
    // the two ends decide: first 130 with count 5 ends at 134 and passes, count 6 ends at 135 and
    // fails. Callers rule out negative counts beforehand.
    return count == 0 || (In_Table(first) && In_Table(first + count - 1));
}

int Law_Type(const Ziruri_Group *group)
{
    // A missing group gives 0, which matches neither law constant, so the loops below pass over it
    // without a null test of their own.
    return group ? Ziruri_Law_Typ(group->group_law) : 0;
}

Ziruri_Group *First_Concrete_Group(const Ziruri_Section *section)
{
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(section, i);
        if (Law_Type(group) == CONCRETE_LAW)
            return group;
    }
    return nullptr;
}

bool Has_Members(const Ziruri_Group *group)
{
    return Ziruri_Count_Points(group) > 0 || Ziruri_Count_Lines(group) > 0;
}

// Replaces the first eight law parameters of the group by those of law.
void Take_Law_Values(Ziruri_Group *group, const Ziruri_Law *law)
{
    // The buffer starts as the group's own parameters, so those from index 8 on go back with the
    // values they had.
    double params[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(params, group);
    for (int i = 0; i < 8; ++i)
        params[i] = law->params[i];
    Ziruri_Exchange_Law_Params(params, group, params);
}

bool Counts_Valid(const Material_Set *m, int outline, int first_opening, int openings, int first_bar, int groups,
                  int point_opening, int point_openings)
{
    // The steel limit also protects steel_laws in Msq_Build_Rebar_Groups, which has
    // MSQ_GROUP_LIMIT slots and is filled for every steel entry. At least groups entries are
    // needed because bar group j reads entry j.
    if (!m || m->concrete_count != 1 || !m->concrete || !m->steel || m->steel_count >= MSQ_GROUP_LIMIT ||
        m->steel_count < groups)
        return false;
    if (openings < 0 || openings > 5 || groups < 0 || point_openings < 0 || point_openings > 1)
        return false;
    // The outline is the leading 1. With 5 openings and a point-opening group, 56 bar groups give
    // 63 and pass, 57 give 64 and fail.
    if (1 + openings + groups + point_openings >= MSQ_GROUP_LIMIT)
        return false;
    // Runs after the counts are known to be non-negative, as Range_In_Table needs. The
    // point-opening index may be anything while that group is unused.
    return In_Table(outline) && Range_In_Table(first_opening, openings) && Range_In_Table(first_bar, groups) &&
           (point_openings == 0 || In_Table(point_opening));
}

} // namespace

// Works in stages: build temporary laws, look up every group, copy the values, release the laws.
// The stages share ok, so a failure skips the remaining work but still reaches the release.
int Msq_Build_Rebar_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section,
                           const Material_Set *materials, int outline, int first_opening, int openings,
                           int first_bar, int groups, int point_opening, int point_openings, int *groups_set)
{
    if (!handles || !Counts_Valid(materials, outline, first_opening, openings, first_bar, groups, point_opening,
                                  point_openings))
        return 1;
    const Material_Set &m = *materials;
    const Concrete_Material &c = m.concrete[0];
    // Zeroed, so slots that creation never reached hold null when the release loop runs over the
    // whole array.
    Ziruri_Law *steel_laws[MSQ_GROUP_LIMIT] = {};
    Ziruri_Law *concrete_law = Msq_New_Concrete_Law(m.new_codes, c.class_index, c.fcd, c.eps_c2, c.eps_cu2,
                                                    c.imposed_strain, c.n, c.law_parameter_1, c.law_parameter_2,
                                                    Msq_Concrete_Curve(&c, 0));
    bool ok = concrete_law != nullptr;
    if (ok) {
        // Msq_New_Concrete_Law sets both tension values to 0, so they must be entered after it
        // returns. The strength is scaled by 1000 like fcd: 2.9 becomes 2900.
        concrete_law->params[ZIRURI_BETA_Z] = c.fctk * 1000.0;
        concrete_law->params[ZIRURI_EPS_Z] = c.strain_limit_2;
    }
    const bool hot = Msq_Hot_Accurate_Set(&m); // the steel at temperature of EN 1992-1-2, 3.2.3
    // Every steel entry gets a law, also those beyond groups, so one entry whose law cannot be
    // made fails the whole call.
    for (int j = 0; ok && j < m.steel_count; ++j) {
        const Reinforcing_Steel &s = m.steel[j];
        steel_laws[j] = hot ? Msq_New_Hot_Steel_Law(&s)
                            : Msq_New_Steel_Law(m.new_codes, s.steel_index, s.fyd, s.ftd, s.eps_uk, s.law_parameter,
                                                s.es, 0);
        ok = steel_laws[j] != nullptr;
    }
    // Tested here and not by an early return, because the laws already exist and must still be
    // released.
    ok = ok && section != nullptr;

    // The handle table first, every named group present, then the values.
    if (ok) {
        // The outline is always section group 0 whatever its handle index; the other groups use
        // one index for both section and table.
        handles[outline] = Ziruri_Get_Group(section, 0);
        ok = handles[outline] != nullptr;
    }
    for (int k = 0; ok && k < openings; ++k)
        ok = (handles[first_opening + k] = Ziruri_Get_Group(section, first_opening + k)) != nullptr;
    for (int j = 0; ok && j < groups; ++j)
        ok = (handles[first_bar + j] = Ziruri_Get_Group(section, first_bar + j)) != nullptr;
    if (ok && point_openings > 0)
        ok = (handles[point_opening] = Ziruri_Get_Group(section, point_opening)) != nullptr;
    // No law is changed until every lookup has succeeded, so a missing group leaves the section's
    // laws as they were.
    if (ok) {
        Take_Law_Values(handles[outline], concrete_law);
        for (int k = 0; k < openings; ++k)
            Take_Law_Values(handles[first_opening + k], concrete_law);
        for (int j = 0; j < groups; ++j)
            Take_Law_Values(handles[first_bar + j], steel_laws[j]);
        if (point_openings > 0)
            Take_Law_Values(handles[point_opening], concrete_law);
    }

    // The groups received numbers only, never these law objects, so they are released on success
    // and failure alike.
    Ziruri_Free_Law(concrete_law);
    for (Ziruri_Law *law : steel_laws)
        Ziruri_Free_Law(law);
    if (!ok)
        return 1;
    if (groups_set)
        *groups_set = 1 + openings + groups + point_openings;
    // A section at temperature: its limits on the stress-related strains.
    if (m.option_2 == 1)
        Msq_Limits_Without_Prestrain(section);
    return 0;
}

int Msq_Link_Groups(Ziruri_Section *section)
{
    Ziruri_Group *concrete = First_Concrete_Group(section);
    if (!concrete)
        return 0;
    int linked = 0;
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(section, i);
        if (Law_Type(group) == STEEL_LAW && Has_Members(group)) {
            Ziruri_Set_Law_Reference(group->group_law, concrete->group_law, -1.0);
            // Counts groups, not laws: two groups holding the same law object would count twice.
            ++linked;
        }
    }
    return linked;
}

void Msq_Unlink_Groups(Ziruri_Section *section)
{
    // Has_Members is not asked here, so a steel group emptied since linking loses its reference
    // too, and no concrete group is required.
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(section, i);
        if (Law_Type(group) == STEEL_LAW)
            Ziruri_Set_Law_Reference(group->group_law, nullptr, -1.0);
    }
}

namespace {

// A group of law on the members of steel with negated areas or
// thicknesses; null when it cannot be made.
Ziruri_Group *Deduction_Group(const Ziruri_Group *steel, Ziruri_Law *law, int number)
{
    // One point is enough to make this a point group; lines are copied only when there are no
    // points.
    const bool points = Ziruri_Count_Points(steel) > 0;
    Ziruri_Group *group = points ? Ziruri_New_Point_Group(number, law) : Ziruri_New_Line_Group(number, law);
    if (!group)
        return nullptr;
    bool ok = true;
    for (int k = 0; ok && points && k < Ziruri_Count_Points(steel); ++k) {
        const Ziruri_Point *p = Ziruri_Get_Point(steel, k);
        // The node is reused and only the sign changes: a bar area of 4.91 enters as -4.91, so its
        // force counts against the concrete's.
        ok = Ziruri_Add_Point(group, p->node, -p->area) != nullptr;
    }
    for (int k = 0; ok && !points && k < Ziruri_Count_Lines(steel); ++k) {
        const Ziruri_Line *l = Ziruri_Get_Line(steel, k);
        ok = Ziruri_Add_Line(group, l->edge, -l->thickness) != nullptr;
    }
    if (!ok) {
        // The unfinished group does not belong to a section yet, so it has to be released here.
        Ziruri_Free_Group(group);
        return nullptr;
    }
    // The same all-zero state with which Msq_Check_With_Areas switches a steel group off. The
    // previous state is not needed.
    const Ziruri_Group_State off = {0, 0, 0.0};
    Ziruri_Group_State previous;
    Ziruri_Set_Group_State(&previous, group, &off);
    return group;
}

} // namespace

int Msq_Prepare_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section, int first_handle)
{
    Ziruri_Group *concrete = First_Concrete_Group(section);
    if (!concrete)
        return 0;
    // Taken once, before groups are appended. The numbers build on it: with 5 groups the new ones
    // become 6, 7 and so on, whereas a count read anew would include the appended groups twice.
    const int count = Ziruri_Count_Groups(section);
    int appended = 0;
    for (int i = 0; i < count; ++i) {
        const Ziruri_Group *steel = Ziruri_Get_Group(section, i);
        if (Law_Type(steel) != STEEL_LAW || !Has_Members(steel))
            continue;
        const int entry = first_handle + appended;
        // Checked before the group is made, so no group enters the section without a table entry
        // by which Msq_Undo_Prepare_Groups could find it.
        if (handles && !In_Table(entry))
            break;
        Ziruri_Group *group = Deduction_Group(steel, concrete->group_law, count + appended + 1);
        if (!group)
            break;
        if (!Ziruri_Add_Group(section, group)) {
            // A refused group stays with this function, which releases it; after a successful add
            // the section holds it.
            Ziruri_Free_Group(group);
            break;
        }
        if (handles)
            handles[entry] = group;
        // Advances only on success, so the entries lie without gaps and the return value is the
        // groups argument for the undo.
        ++appended;
    }
    return appended;
}

void Msq_Undo_Prepare_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section, int groups,
                             int first_handle)
{
    if (!handles)
        return;
    for (int k = 0; k < groups; ++k) {
        const int entry = first_handle + k;
        if (!In_Table(entry))
            break;
        Ziruri_Group *group = handles[entry];
        if (!group)
            continue;
        // Looked up anew for each group, so removals in earlier turns cannot leave a stale index.
        // The group is released only if the section hands back this very one.
        const int index = Ziruri_Index_Of_Group(section, group);
        if (index >= 0 && Ziruri_Remove_Group(section, index) == group)
            Ziruri_Free_Group(group);
        // Cleared even if the group was not found in the section, so a repeated undo skips the
        // entry.
        handles[entry] = nullptr;
    }
}
