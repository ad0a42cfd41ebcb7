// xziruri_build.cpp - a general section from an outline and single bars.
#include "didivaze/xziruri_build.h"

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "didivaze/xziruri_section.h"

namespace {

// A copy of the built-in law added to the section; null when the name is
// not built in or the copy fails.
Ziruri_Law *_Add_Law_Copy(Ziruri_Section *section, const char *name)
{
    Ziruri_Law *copy = Ziruri_Copy_Law(Ziruri_Find_Default_Law(name));
    if (copy == nullptr)
        return nullptr;
    copy->header.number = 0;
    copy->header.ref_count = 0; // the copy belongs to the section; the built-in count stays behind
    return Ziruri_Adopt_Law(section, copy);
}

// Adds a new group to the section; frees it when that fails.
bool _Add_Group(Ziruri_Section *section, Ziruri_Group *group)
{
    return Ziruri_Adopt_Group(section, group) != nullptr;
}

// The closed polygon as an area group of the law.
bool _Add_Outline(Ziruri_Section *section, Ziruri_Law *law, int n, const double *y, const double *z)
{
    Ziruri_Group *group = Ziruri_New_Area_Group(1, law);
    if (!_Add_Group(section, group))
        return false;
    Ziruri_Node *first = nullptr;
    Ziruri_Node *previous = nullptr;
    for (int i = 0; i < n; i++) {
        Ziruri_Node *node = Ziruri_Add_New_Node(section, i + 1, y[i], z[i]);
        if (node == nullptr)
            return false;
        if (i == 0)
            first = node;
        else if (previous != nullptr) {
            Ziruri_Edge *edge = Ziruri_Add_New_Edge(section, i, previous, node, 0.0);
            if (edge == nullptr)
                return false;
            if (!Ziruri_Add_Boundary_Edge(group, edge))
                return false;
        }
        previous = node;
    }
    Ziruri_Edge *closing = Ziruri_Add_New_Edge(section, n, previous, first, 0.0);
    if (closing == nullptr)
        return false;
    return Ziruri_Add_Boundary_Edge(group, closing) != 0;
}

} // namespace

Ziruri_Section *Ziruri_Build_From_Arrays(int32_t type, int n, const double *y, const double *z, int m,
                                         const double *bar_y, const double *bar_z, const double *bar_area,
                                         const char *concrete, const char *steel)
{
    if (n > 2 && (y == nullptr || z == nullptr || concrete == nullptr))
        return nullptr;
    if (m > 0 && (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr || steel == nullptr))
        return nullptr;
    Ziruri_Section *section = Ziruri_New_Section(type, 0);
    if (section == nullptr)
        return nullptr;
    bool ok = true;
    Ziruri_Law *concrete_law = _Add_Law_Copy(section, concrete != nullptr ? concrete : "B25");
    Ziruri_Law *steel_law = _Add_Law_Copy(section, steel != nullptr ? steel : "BSt 500 SA");
    ok = concrete_law != nullptr && steel_law != nullptr;
    if (ok && n > 2)
        ok = _Add_Outline(section, concrete_law, n, y, z);
    for (int i = 0; ok && i < m; i++) {
        Ziruri_Node *node = Ziruri_Add_New_Node(section, i + 1, bar_y[i], bar_z[i]);
        Ziruri_Group *group = node != nullptr ? Ziruri_New_Point_Group(i + 2, steel_law) : nullptr;
        ok = _Add_Group(section, group) && Ziruri_Add_Point(group, node, bar_area[i]) != nullptr;
    }
    if (!ok) {
        // A partly built section is released whatever the default flags say.
        section->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(section);
        return nullptr;
    }
    return section;
}
