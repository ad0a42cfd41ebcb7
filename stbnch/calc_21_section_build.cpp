// calc_21_section_build.cpp - the engine section of the standard shapes of
// a biaxial calculation: the outline of a rectangle, T- or I-section as one
// concrete area group and the reinforcement as point groups (corner bars,
// free bars) or line groups (side lines).
#include <algorithm>
#include <cmath>
#include <vector>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/msq_laws.h"

namespace {

constexpr double TOL = 0.001;
constexpr double BAR_AREA = 0.0001; // every bar point and every side line carries 1 cm2 [m2]

struct Point {
    double y, z; // [m]
};

// A section being built: nodes and edges numbered in the order they are
// added; a failed step leaves ok false and the element released.
struct Builder {
    Ziruri_Section *section;
    std::vector<Ziruri_Law *> laws; // concrete law first, then one per steel entry
    std::vector<bool> law_added;
    int node_number = 0, edge_number = 0;
    bool ok = true;

    Ziruri_Node *Node(Point p)
    {
        Ziruri_Node *node = ok ? Ziruri_Add_New_Node(section, ++node_number, p.y, p.z) : nullptr;
        ok = ok && node;
        return node;
    }

    Ziruri_Edge *Edge(Ziruri_Node *from, Ziruri_Node *to)
    {
        Ziruri_Edge *edge = ok ? Ziruri_Add_New_Edge(section, ++edge_number, from, to, 0.0) : nullptr;
        ok = ok && edge;
        return edge;
    }

    // Law i, added to the section before the first group that uses it.
    Ziruri_Law *Law(size_t i)
    {
        if (!ok || i >= laws.size())
            return ok = false, nullptr;
        if (!law_added[i]) {
            ok = Ziruri_Add_Law(section, laws[i]) != 0;
            law_added[i] = ok;
        }
        return ok ? laws[i] : nullptr;
    }

    Ziruri_Group *Group(Ziruri_Group *group)
    {
        if (group && ok && !Ziruri_Add_Group(section, group)) {
            Ziruri_Free_Group(group);
            group = nullptr;
        }
        ok = ok && group;
        return group;
    }

    // The closed outline as area group 1 of the concrete law.
    Ziruri_Group *Outline(const std::vector<Point> &corners)
    {
        std::vector<Ziruri_Node *> nodes;
        for (const Point &p : corners)
            nodes.push_back(Node(p));
        Ziruri_Law *concrete = Law(0);
        Ziruri_Group *area = ok ? Group(Ziruri_New_Area_Group(1, concrete)) : nullptr;
        for (size_t i = 0; ok && i < nodes.size(); ++i) {
            Ziruri_Edge *edge = Edge(nodes[i], nodes[(i + 1) % nodes.size()]);
            ok = ok && Ziruri_Add_Boundary_Edge(area, edge);
        }
        return area;
    }

    // Point group `number` of steel law `steel` with one bar per node.
    Ziruri_Group *Bars(int number, int steel, const std::vector<Ziruri_Node *> &nodes)
    {
        Ziruri_Law *law = Law(1 + steel);
        Ziruri_Group *group = ok ? Group(Ziruri_New_Point_Group(number, law)) : nullptr;
        for (Ziruri_Node *node : nodes)
            ok = ok && Ziruri_Add_Point(group, node, BAR_AREA);
        return group;
    }
};

// The four bar positions P1 .. P4 at the half width w [cm]: top right, top
// left, bottom left, bottom right ("top" is z = H).
std::vector<Point> Bar_Positions(const Calc21_Block *b, double w)
{
    const double h = b->height;
    return {{0.01 * (w - b->right_cover), 0.01 * (h - b->top_cover)},
            {0.01 * (b->left_cover - w), 0.01 * (h - b->top_cover)},
            {0.01 * (b->left_cover - w), 0.01 * b->bottom_cover},
            {0.01 * (w - b->right_cover), 0.01 * b->bottom_cover}};
}

std::vector<Point> Outline_Corners(const Calc21_Block *b)
{
    const double h = 0.01 * b->height;
    const double w = 0.005 * b->width;
    if (b->section_kind == 0) { // drawn in by the hot design's depths of its faces
        const double *a = b->hot_insets;
        const double py = w - 0.01 * a[CALC21_HOT_PLUS_Y], my = 0.01 * a[CALC21_HOT_MINUS_Y] - w;
        const double z0 = 0.01 * a[CALC21_HOT_Z_0], zh = h - 0.01 * a[CALC21_HOT_Z_H];
        return {{py, zh}, {my, zh}, {my, z0}, {py, z0}};
    }
    if (b->section_kind == 1) {
        const double s = 0.01 * b->step_height, c = 0.005 * b->lower_width;
        return {{w, h}, {-w, h}, {-w, s}, {-c, s}, {-c, 0.0}, {c, 0.0}, {c, s}, {w, s}};
    }
    const double bt = 0.005 * b->top_flange_width, tt = 0.01 * b->top_flange_thickness;
    const double bb = 0.005 * b->lower_width, tb = 0.01 * b->step_height;
    return {{bt, h},  {-bt, h}, {-bt, h - tt}, {-w, h - tt}, {-w, tb},     {-bb, tb},
            {-bb, 0}, {bb, 0},  {bb, tb},      {w, tb},      {w, h - tt}, {bt, h - tt}};
}

// The reinforcement groups of the block into the section and the table.
void Reinforcement(const Calc21_Block *b, Builder &s, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    auto handle = [&](int k, Ziruri_Group *g) {
        const int index = b->first_bar_group + k;
        if (index >= 0 && index < MSQ_HANDLE_COUNT)
            handles[index] = g;
    };
    if (b->section_kind == 0 && b->bar_layout == 3) {
        // Free bars, group by group in the order of the list, from the
        // rectangle's centre.
        for (int k = 0; s.ok && k < groups; ++k) {
            std::vector<Ziruri_Node *> nodes;
            for (int i = 0; s.ok && i < b->free_bar_count && i < CALC21_MAX_FREE_BARS; ++i) {
                const Calc21_Free_Bar &bar = b->free_bars[i];
                if (bar.group == k + 1)
                    nodes.push_back(s.Node({0.01 * bar.y, 0.01 * bar.z + 0.005 * b->height}));
            }
            if (!nodes.empty()) // a group without bars cannot be integrated: left out
                handle(k, s.Bars(k + 2, k, nodes));
        }
        return;
    }
    if (b->section_kind == 0 && b->bar_layout > 3)
        return;
    double w = 0.5 * b->width; // half the width the bars sit in [cm]
    if (b->section_kind == 1 && !(b->lower_width > b->width - TOL))
        w = 0.5 * b->lower_width; // the narrower part
    const std::vector<Point> p = Bar_Positions(b, w);
    const int used = std::min(groups, 4);
    std::vector<Ziruri_Node *> nodes;
    if (b->section_kind == 0 && b->bar_layout == 2) {
        // Side lines top, left, bottom, right, each carrying 1 cm2 in all.
        for (const Point &q : p)
            nodes.push_back(s.Node(q));
        std::vector<Ziruri_Edge *> edges;
        for (int j = 0; j < 4; ++j)
            edges.push_back(s.Edge(nodes[j], nodes[(j + 1) % 4]));
        for (int j = 0; s.ok && j < used; ++j) {
            const double length = std::hypot(p[(j + 1) % 4].y - p[j].y, p[(j + 1) % 4].z - p[j].z);
            Ziruri_Law *law = s.Law(1 + j);
            Ziruri_Group *group = s.ok ? s.Group(Ziruri_New_Line_Group(j + 2, law)) : nullptr;
            s.ok = s.ok && length > 0.0 && Ziruri_Add_Line(group, edges[j], BAR_AREA / length);
            handle(j, group);
        }
        return;
    }
    // Corner bars, one per group.
    for (int j = 0; j < used; ++j)
        nodes.push_back(s.Node(p[j]));
    for (int j = 0; s.ok && j < used; ++j)
        handle(j, s.Bars(j + 2, j, {nodes[j]}));
}

} // namespace

int Calc21_Build_Section(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section **out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (!b || !handles || b->section_kind < 0 || b->section_kind > 2)
        return 0;
    if (!(b->height >= TOL) || !(b->width >= TOL) || (b->section_kind == 1 && !(b->lower_width >= TOL)))
        return 0; // plates and circles never reach here as a 0 x 0 rectangle
    const Material_Set &m = b->materials;
    if (!m.concrete || m.concrete_count != 1 || !m.steel || m.steel_count < 0)
        return 0;
    Builder s{};
    const Concrete_Material &c = m.concrete[0];
    s.laws.push_back(Msq_New_Concrete_Law(m.new_codes, c.class_index, c.fcd, c.eps_c2, c.eps_cu2, c.imposed_strain,
                                          c.n, c.law_parameter_1, c.law_parameter_2, Msq_Concrete_Curve(&c, 0)));
    // A section at temperature under the accurate law takes the steel of
    // EN 1992-1-2, 3.2.3 as its hot design does.
    const bool hot = Msq_Hot_Accurate_Set(&m);
    for (int k = 0; k < m.steel_count; ++k) {
        const Reinforcing_Steel &st = m.steel[k];
        s.laws.push_back(hot ? Msq_New_Hot_Steel_Law(&st)
                             : Msq_New_Steel_Law(m.new_codes, st.steel_index, st.fyd, st.ftd, st.eps_uk,
                                                 st.steel_index >= 13 ? st.law_parameter : 0.0, st.es, 0));
    }
    s.law_added.assign(s.laws.size(), false);
    s.ok = std::none_of(s.laws.begin(), s.laws.end(), [](Ziruri_Law *l) { return l == nullptr; });
    s.section = s.ok ? Ziruri_New_Section(1, 0) : nullptr;
    s.ok = s.ok && s.section;
    Ziruri_Group *area = s.Outline(Outline_Corners(b));
    if (s.ok && b->outline_group >= 0 && b->outline_group < MSQ_HANDLE_COUNT)
        handles[b->outline_group] = area;
    Reinforcement(b, s, handles);
    for (size_t i = 0; i < s.laws.size(); ++i)
        if (!s.law_added[i])
            Ziruri_Free_Law(s.laws[i]); // a steel entry no group uses
    if (!s.ok) {
        if (s.section) {
            s.section->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(s.section);
        }
        for (int i = 0; i < MSQ_HANDLE_COUNT; ++i)
            handles[i] = nullptr;
        return 0;
    }
    // A section at temperature (the hot checks' section): its limits on
    // the stress-related strains, as the hot design's.
    if (m.option_2 == 1)
        Msq_Limits_Without_Prestrain(s.section);
    *out = s.section;
    return 1;
}
