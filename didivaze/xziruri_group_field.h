// xziruri_group_field.h - what a group adds to a strain state: its law's own
// pre-strain and its pre-strain plane, as linear strain fields in the
// section frame, and the walk over the nodes of a group.
#pragma once

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_prepare.h"
#include "didivaze/xziruri_states.h"

// 1 when the group's pre-strain plane takes part in an analysis: it is in
// force and the section's law option bit 0x2000 is set. Inline, as the next
// one: every group integration asks both.
inline int Ziruri_Group_Plane_In_Force(const Ziruri_Section *section, const Ziruri_Group *group)
{
    if (section == nullptr || group == nullptr)
        return 0;
    return (section->law_options.option_bits & ZIRURI_OPT_GROUP_PLANES) != 0 &&
                   Ziruri_Prestrain_Active(&group->prestrain)
               ? 1
               : 0;
}
// The law's own pre-strain state as a field; zero unless its e0 or k is not 0.
inline Ziruri_Linear_Field Ziruri_Law_Prestrain_Field(const Ziruri_Law *law)
{
    if (law == nullptr || (law->law_prestrain.e0 == 0.0 && law->law_prestrain.k == 0.0))
        return Ziruri_Linear_Field{0.0, 0.0, 0.0};
    return Ziruri_State_Field(&law->law_prestrain);
}
// The plane e0 + ey y + ez z as a field.
Ziruri_Linear_Field Ziruri_Plane_Field(const Ziruri_Prestrain_Plane *plane);

// a + f b
inline Ziruri_Linear_Field Ziruri_Field_Add(const Ziruri_Linear_Field &a, double f, const Ziruri_Linear_Field &b)
{
    return Ziruri_Linear_Field{a.e0 + f * b.e0, a.ky + f * b.ky, a.kz + f * b.kz};
}

// field plus the pre-strains of the group that count against the limit
// strains (extremes, utilisation, hull): its plane while in force, then,
// with section flag 0x4000, its law's own pre-strain when that is not zero.
// *added (may be null) tells whether either was added.
Ziruri_Linear_Field Ziruri_Add_Limit_Prestrain(const Ziruri_Section *section, const Ziruri_Group *group,
                                               Ziruri_Linear_Field field, bool *added);

// Calls visit(node) for every node of a point, area or line group (a node
// may come more than once); circles have none here. Answers the number of
// visits.
template <typename Visit> int Ziruri_For_Each_Group_Node(const Ziruri_Group *group, Visit visit)
{
    int visits = 0;
    if (group == nullptr)
        return 0;
    if (group->group_kind == ZIRURI_POINT_GROUP) {
        const int count = Ziruri_Count_Points(group);
        for (int i = 0; i < count; i++) {
            const Ziruri_Point *p = Ziruri_Get_Point(group, i);
            if (p != nullptr && p->node != nullptr) {
                visit(p->node);
                visits++;
            }
        }
    } else if (group->group_kind == ZIRURI_AREA_GROUP || group->group_kind == ZIRURI_LINE_GROUP) {
        bool area = group->group_kind == ZIRURI_AREA_GROUP;
        int count = area ? Ziruri_Count_Boundary_Edges(group) : Ziruri_Count_Lines(group);
        for (int i = 0; i < count; i++) {
            const Ziruri_Edge *e = nullptr;
            if (area) {
                e = Ziruri_Get_Boundary_Edge(group, i);
            } else {
                const Ziruri_Line *line = Ziruri_Get_Line(group, i);
                e = line != nullptr ? line->edge : nullptr;
            }
            if (e == nullptr || e->anf == nullptr || e->end == nullptr)
                continue;
            visit(e->anf);
            visit(e->end);
            visits += 2;
        }
    }
    return visits;
}
