// model_21_polygon_extent.cpp - group indexes, extent and section factor of
// the engine section of a member-21 polygon (contract in
// model_21_polygon.h).
#include <algorithm>
#include <cmath>
#include <iterator>

#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"

namespace {

// A polygon count as a whole number (cut), 0 for what is not a finite
// number in the int range.
int Cut(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1.0e9 ? static_cast<int>(value) : 0;
}

struct Extent {
    double y_min = HUGE_VAL, y_max = -HUGE_VAL, z_min = HUGE_VAL, z_max = -HUGE_VAL;

    void Take(const Ziruri_Node *node)
    {
        if (!node)
            return;
        y_min = std::min(y_min, node->y);
        y_max = std::max(y_max, node->y);
        z_min = std::min(z_min, node->z);
        z_max = std::max(z_max, node->z);
    }
    void Edges(const Ziruri_Group *group)
    {
        for (int i = 0, n = Ziruri_Count_Boundary_Edges(group); i < n; ++i)
            Take(Model21_Edge_Start(group, i));
    }
    void Points(const Ziruri_Group *group)
    {
        for (int i = 0, n = Ziruri_Count_Points(group); i < n; ++i)
            if (const Ziruri_Point *p = Ziruri_Get_Point(group, i))
                Take(p->node);
    }
    // The start node of every line and the end node of the last.
    void Run(const Ziruri_Group *group)
    {
        const int n = Ziruri_Count_Lines(group);
        for (int i = 0; i < n; ++i)
            if (const Ziruri_Line *line = Ziruri_Get_Line(group, i); line && line->edge) {
                Take(line->edge->anf);
                if (i == n - 1)
                    Take(line->edge->end);
            }
    }
};

} // namespace

int Set_Ziruri_Polygon_Extent(Model21_Section *record)
{
    if (!record)
        return 1;
    Model21_Section &r = *record;
    const int openings = Cut(r.height), bars = Cut(r.step_height), runs = Cut(r.top_flange_thickness);
    const int area = Cut(r.width);
    r.outline_group = 0;
    r.first_opening_group = 1;
    r.first_bar_group = openings + 1;
    r.first_line_group = openings + 1 + bars;
    r.point_opening_group = openings + 1 + bars + runs;
    r.group_end = openings + 1 + bars + runs + area;

    const Ziruri_Section *s = r.ziruri;
    const Ziruri_Group *outline = Ziruri_Get_Group(s, 0);
    if (Ziruri_Count_Boundary_Edges(outline) == 0) {
        std::fill(std::begin(r.polygon_extent), std::end(r.polygon_extent), 0.0);
        return 1;
    }
    // Counts that promise more groups than the section holds (a damaged
    // file): no extent from groups that are not there.
    if (r.group_end > Ziruri_Count_Groups(s)) {
        if (!REFRESH_MODE)
            PrintMessage("Fehler: Gruppe %d fehlt im Polygonquerschnitt", r.group_end - 1);
        std::fill(std::begin(r.polygon_extent), std::end(r.polygon_extent), 0.0);
        return 1;
    }
    Extent e;
    e.Edges(outline);
    for (int k = 0; k < openings; ++k)
        e.Edges(Ziruri_Get_Group(s, r.first_opening_group + k));
    for (int j = 0; j < bars; ++j)
        e.Points(Ziruri_Get_Group(s, r.first_bar_group + j));
    for (int l = 0; l < runs; ++l)
        e.Run(Ziruri_Get_Group(s, r.first_line_group + l));
    for (int a = 0; a < area; ++a) // the switch: one area-reinforcement group
        e.Points(Ziruri_Get_Group(s, r.point_opening_group + a));
    r.polygon_extent[0] = e.y_min * 100.0;
    r.polygon_extent[1] = e.y_max * 100.0;
    r.polygon_extent[2] = e.z_min * 100.0;
    r.polygon_extent[3] = e.z_max * 100.0;

    const double w = (r.polygon_extent[1] - r.polygon_extent[0]) / 8.0;
    const double t = (r.polygon_extent[3] - r.polygon_extent[2]) / 8.0;
    if (w * t == 0.0)
        return 1;
    r.section_factor = std::max(w, t);
    return 0;
}
