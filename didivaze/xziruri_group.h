// xziruri_group.h - groups of the general section engine, the load-bearing
// parts of a section: point groups (bars with their areas), area groups
// bounded by edges, circles, and line groups (thin parts with a thickness).
//
// A group counts a reference on its law, its members' nodes or edges and a
// circle's centre. Null arguments and members of the wrong kind give 0 or
// null and change nothing.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_model.h"

// New groups of kind 0 (points), 1 (area), 3 (lines) with an empty member
// list, and of kind 2 (circle of centre and radius [m]). The law (and the
// centre) are required and counted; the group state is
// ZIRURI_DEFAULT_GROUP_STATE, the pre-strain plane zero. Null when an
// argument is missing or memory runs out.
Ziruri_Group *Ziruri_New_Point_Group(int32_t type, Ziruri_Law *law);
Ziruri_Group *Ziruri_New_Area_Group(int32_t type, Ziruri_Law *law);
Ziruri_Group *Ziruri_New_Line_Group(int32_t type, Ziruri_Law *law);
Ziruri_Group *Ziruri_New_Circle_Group(int32_t type, Ziruri_Law *law, Ziruri_Node *centre, double radius);

// Appends a bar of area [m2] at node to a point group and counts the node;
// answers the new point, null on failure.
Ziruri_Point *Ziruri_Add_Point(Ziruri_Group *group, Ziruri_Node *node, double area);
// Appends a boundary edge to an area group and counts it; 1, or 0.
int Ziruri_Add_Boundary_Edge(Ziruri_Group *group, Ziruri_Edge *edge);
// Appends a line of thickness [m] along edge to a line group and counts the
// edge; answers the new line, null on failure.
Ziruri_Line *Ziruri_Add_Line(Ziruri_Group *group, Ziruri_Edge *edge, double thickness);

// The member list of a group of the given kind, or null.
inline Ptr_Array *Ziruri_Member_List(const Ziruri_Group *group, int32_t kind)
{
    if (group == nullptr || group->group_kind != kind)
        return nullptr;
    return group->members.list;
}

// Number of members; 0 for a group of another kind. Inline, as the
// accessors below: the integrations call them in their inner loops.
inline int Ziruri_Count_Points(const Ziruri_Group *group)
{
    return Ziruri_List_Count(Ziruri_Member_List(group, ZIRURI_POINT_GROUP));
}
inline int Ziruri_Count_Boundary_Edges(const Ziruri_Group *group)
{
    return Ziruri_List_Count(Ziruri_Member_List(group, ZIRURI_AREA_GROUP));
}
inline int Ziruri_Count_Lines(const Ziruri_Group *group)
{
    return Ziruri_List_Count(Ziruri_Member_List(group, ZIRURI_LINE_GROUP));
}
// The member at index; null outside the list or for another kind.
inline Ziruri_Point *Ziruri_Get_Point(const Ziruri_Group *group, int index)
{
    return static_cast<Ziruri_Point *>(Ziruri_List_Get(Ziruri_Member_List(group, ZIRURI_POINT_GROUP), index));
}
inline Ziruri_Edge *Ziruri_Get_Boundary_Edge(const Ziruri_Group *group, int index)
{
    return static_cast<Ziruri_Edge *>(Ziruri_List_Get(Ziruri_Member_List(group, ZIRURI_AREA_GROUP), index));
}
inline Ziruri_Line *Ziruri_Get_Line(const Ziruri_Group *group, int index)
{
    return static_cast<Ziruri_Line *>(Ziruri_List_Get(Ziruri_Member_List(group, ZIRURI_LINE_GROUP), index));
}

// 1, or 0 for a null argument (a group of another kind for the radius).
int Ziruri_Set_Point_Area(Ziruri_Point *point, double area);
int Ziruri_Set_Circle_Radius(Ziruri_Group *group, double radius);
// When law differs from the group's: the old law is released, the new one
// counted. 1, or 0 for a null argument.
int Ziruri_Set_Group_Law(Ziruri_Group *group, Ziruri_Law *law);

// Releases every member reference (freeing point and line records), frees
// the member list, releases a circle's centre and the law, frees the record.
void Ziruri_Free_Group(Ziruri_Group *group);

// First pass of a section's teardown: releases every reference the group
// holds (members, centre, law) and forgets the referenced elements, so that
// Ziruri_Free_Group afterwards frees only the group's own records.
void Ziruri_Drop_Group_References(Ziruri_Group *group);
