// xziruri_group.cpp - groups of a general section and their members.
#include "didivaze/xziruri_group.h"

#include "didivaze/xziruri_element.h"
#include "didivaze/xziruri_globals.h"
#include "didivaze/xziruri_list.h"
#include "frame/mem_alloc.h"

namespace {

Ziruri_Group *New_Group(int32_t type, int32_t kind, Ziruri_Law *law)
{
    if (law == nullptr)
        return nullptr;
    Ziruri_Group *group = static_cast<Ziruri_Group *>(MEM_CALLOC(1, sizeof(Ziruri_Group)));
    if (group == nullptr)
        return nullptr;
    Ziruri_Init_Element(group, &ZIRURI_CLASS_GROUP, type, 0);
    group->group_kind = kind;
    group->group_state = ZIRURI_DEFAULT_GROUP_STATE;
    group->prestrain = Ziruri_Prestrain_Plane{};
    group->radius = 0.0;
    group->members.list = nullptr;
    if (kind != ZIRURI_CIRCLE_GROUP) {
        group->members.list = Ptrarr_New(0);
        if (group->members.list == nullptr) {
            MEM_FREE(group);
            return nullptr;
        }
    }
    group->group_law = static_cast<Ziruri_Law *>(Ziruri_Add_Ref(law));
    return group;
}

// The element a point or line record refers to, and its value.
Ziruri_Node *&Referred(Ziruri_Point *point)
{
    return point->node;
}
Ziruri_Edge *&Referred(Ziruri_Line *line)
{
    return line->edge;
}
double &Value(Ziruri_Point *point)
{
    return point->area;
}
double &Value(Ziruri_Line *line)
{
    return line->thickness;
}

// Appends a new point or line record on element with value to a group of
// the kind; the element is counted once the record stands in the list.
template <typename Member, typename Element>
Member *Add_Member(Ziruri_Group *group, int32_t kind, Element *element, double value)
{
    Ptr_Array *list = Ziruri_Member_List(group, kind);
    if (list == nullptr || element == nullptr)
        return nullptr;
    Member *member = static_cast<Member *>(MEM_CALLOC(1, sizeof(Member)));
    if (member == nullptr)
        return nullptr;
    Referred(member) = element;
    Value(member) = value;
    if (!Ziruri_List_Append(list, member)) {
        MEM_FREE(member);
        return nullptr;
    }
    Ziruri_Add_Ref(element);
    return member;
}

} // namespace

Ziruri_Group *Ziruri_New_Point_Group(int32_t type, Ziruri_Law *law)
{
    return New_Group(type, ZIRURI_POINT_GROUP, law);
}

Ziruri_Group *Ziruri_New_Area_Group(int32_t type, Ziruri_Law *law)
{
    return New_Group(type, ZIRURI_AREA_GROUP, law);
}

Ziruri_Group *Ziruri_New_Line_Group(int32_t type, Ziruri_Law *law)
{
    return New_Group(type, ZIRURI_LINE_GROUP, law);
}

Ziruri_Group *Ziruri_New_Circle_Group(int32_t type, Ziruri_Law *law, Ziruri_Node *centre, double radius)
{
    if (centre == nullptr)
        return nullptr;
    Ziruri_Group *group = New_Group(type, ZIRURI_CIRCLE_GROUP, law);
    if (group == nullptr)
        return nullptr;
    group->members.centre = static_cast<Ziruri_Node *>(Ziruri_Add_Ref(centre));
    group->radius = radius;
    return group;
}

Ziruri_Point *Ziruri_Add_Point(Ziruri_Group *group, Ziruri_Node *node, double area)
{
    return Add_Member<Ziruri_Point>(group, ZIRURI_POINT_GROUP, node, area);
}

int Ziruri_Add_Boundary_Edge(Ziruri_Group *group, Ziruri_Edge *edge)
{
    Ptr_Array *list = Ziruri_Member_List(group, ZIRURI_AREA_GROUP);
    if (list == nullptr || edge == nullptr)
        return 0;
    if (!Ziruri_List_Append(list, edge))
        return 0;
    Ziruri_Add_Ref(edge);
    return 1;
}

Ziruri_Line *Ziruri_Add_Line(Ziruri_Group *group, Ziruri_Edge *edge, double thickness)
{
    return Add_Member<Ziruri_Line>(group, ZIRURI_LINE_GROUP, edge, thickness);
}

int Ziruri_Set_Point_Area(Ziruri_Point *point, double area)
{
    if (point == nullptr)
        return 0;
    point->area = area;
    return 1;
}

int Ziruri_Set_Circle_Radius(Ziruri_Group *group, double radius)
{
    if (group == nullptr || group->group_kind != ZIRURI_CIRCLE_GROUP)
        return 0;
    group->radius = radius;
    return 1;
}

int Ziruri_Set_Group_Law(Ziruri_Group *group, Ziruri_Law *law)
{
    if (group == nullptr || law == nullptr)
        return 0;
    if (group->group_law != law) {
        Ziruri_Release_Ref(group->group_law);
        group->group_law = static_cast<Ziruri_Law *>(Ziruri_Add_Ref(law));
    }
    return 1;
}

void Ziruri_Drop_Group_References(Ziruri_Group *group)
{
    if (group == nullptr)
        return;
    if (group->group_kind == ZIRURI_CIRCLE_GROUP) {
        Ziruri_Release_Ref(group->members.centre);
        group->members.centre = nullptr;
    } else {
        Ptr_Array *list = group->members.list;
        for (int i = 0; i < Ziruri_List_Count(list); i++) {
            void *member = Ziruri_List_Get(list, i);
            if (member == nullptr)
                continue;
            if (group->group_kind == ZIRURI_POINT_GROUP) {
                Ziruri_Point *point = static_cast<Ziruri_Point *>(member);
                Ziruri_Release_Ref(point->node);
                point->node = nullptr;
            } else if (group->group_kind == ZIRURI_LINE_GROUP) {
                Ziruri_Line *line = static_cast<Ziruri_Line *>(member);
                Ziruri_Release_Ref(line->edge);
                line->edge = nullptr;
            } else {
                Ziruri_Release_Ref(member);
                Ptrarr_Set(list, i, nullptr);
            }
        }
    }
    Ziruri_Release_Ref(group->group_law);
    group->group_law = nullptr;
}

void Ziruri_Free_Group(Ziruri_Group *group)
{
    if (group == nullptr)
        return;
    Ziruri_Drop_Group_References(group);
    if (group->group_kind != ZIRURI_CIRCLE_GROUP) {
        Ptr_Array *list = group->members.list;
        // Point and line records belong to the group; edges do not.
        if (group->group_kind == ZIRURI_POINT_GROUP || group->group_kind == ZIRURI_LINE_GROUP)
            for (int i = 0; i < Ziruri_List_Count(list); i++)
                MEM_FREE(Ziruri_List_Get(list, i));
        Ptrarr_Delete(list);
        group->members.list = nullptr;
    }
    MEM_FREE(group);
}
