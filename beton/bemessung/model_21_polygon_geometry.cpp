// model_21_polygon_geometry.cpp - the geometric check of a member-21
// polygon section (contract in model_21_polygon.h): coincident points,
// crossing boundaries and runs, and points outside the concrete or inside
// openings.
//
// A point lies inside a polygon when the segment from it to a point beyond
// the section's right edge, (y_far, z + 0.99) with y_far 1 m beyond the
// greatest y, crosses an odd number of the polygon's boundary edges. The
// crossings are counted with Test_Segments_Intersect, which does not count
// a crossing at the start of an edge: where the segment passes exactly
// through a vertex, only the edge ending there counts it, so the vertex
// counts once.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "beton/bemessung/model_21_internal.h"
#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "material/ctools_polygon.h"

namespace {

constexpr double SAME = 0.001; // [m] points closer in both coordinates coincide

struct Point {
    double y, z;
};

bool Same(const Point &a, const Point &b)
{
    return std::fabs(a.y - b.y) < SAME && std::fabs(a.z - b.z) < SAME;
}

Point At(const Ziruri_Node *node)
{
    return node ? Point{node->y, node->z} : Point{0.0, 0.0};
}

// The segments of a group: the boundary edges of an area group, the lines
// of a line group.
struct Segment {
    Point a, b;
};

std::vector<Segment> Boundary(const Ziruri_Group *group)
{
    std::vector<Segment> out;
    for (int i = 0, n = Ziruri_Count_Boundary_Edges(group); i < n; ++i)
        if (const Ziruri_Edge *e = Ziruri_Get_Boundary_Edge(group, i))
            out.push_back({At(e->anf), At(e->end)});
    return out;
}

std::vector<Segment> Lines(const Ziruri_Group *group)
{
    std::vector<Segment> out;
    for (int i = 0, n = Ziruri_Count_Lines(group); i < n; ++i)
        if (const Ziruri_Line *line = Ziruri_Get_Line(group, i); line && line->edge)
            out.push_back({At(line->edge->anf), At(line->edge->end)});
    return out;
}

std::vector<Point> Points(const Ziruri_Group *group)
{
    std::vector<Point> out;
    for (int i = 0, n = Ziruri_Count_Points(group); i < n; ++i)
        if (const Ziruri_Point *p = Ziruri_Get_Point(group, i))
            out.push_back(At(p->node));
    return out;
}

bool Cross(const Segment &s, const Segment &t)
{
    return Test_Segments_Intersect(s.a.y, s.a.z, s.b.y, s.b.z, t.a.y, t.a.z, t.b.y, t.b.z) != 0;
}

bool Any_Cross(const std::vector<Segment> &a, const std::vector<Segment> &b)
{
    for (const Segment &s : a)
        for (const Segment &t : b)
            if (Cross(s, t))
                return true;
    return false;
}

// Two edges of one closed boundary that do not follow each other cross.
bool Crosses_Itself(const std::vector<Segment> &edges)
{
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j)
            if (!(i == 0 && j == n - 1) && Cross(edges[i], edges[j]))
                return true;
    return false;
}

// Index (from 1) of the boundary's start node that p lies on; 0 for none.
int On_Node(const std::vector<Segment> &edges, const Point &p)
{
    for (size_t i = 0; i < edges.size(); ++i)
        if (Same(edges[i].a, p))
            return static_cast<int>(i) + 1;
    return 0;
}

// The section as the check walks it.
struct Section {
    Model21_Polygon_Counts counts;
    std::vector<Segment> outline;
    std::vector<std::vector<Segment>> openings, runs;
    std::vector<std::vector<Point>> bars, areas;
    double y_far; // [m] end of the inside test's segments

    bool Inside(const Point &p, const std::vector<Segment> &polygon) const
    {
        const Segment ray{p, {y_far, p.z + 0.99}};
        int crossings = 0;
        for (const Segment &edge : polygon)
            crossings += Cross(ray, edge) ? 1 : 0;
        return crossings % 2 == 1;
    }
};

Section Walk(const Model21_Section &r, const Model21_Polygon_Counts &c)
{
    const Ziruri_Section *s = r.ziruri;
    Section w;
    w.counts = c;
    w.outline = Boundary(Ziruri_Get_Group(s, 0));
    for (int k = 0; k < c.openings; ++k)
        w.openings.push_back(Boundary(Ziruri_Get_Group(s, Model21_Opening_Group(c, k))));
    for (int j = 0; j < c.bars; ++j)
        w.bars.push_back(Points(Ziruri_Get_Group(s, Model21_Bar_Group(c, j))));
    for (int l = 0; l < c.runs; ++l)
        w.runs.push_back(Lines(Ziruri_Get_Group(s, Model21_Run_Group(c, l))));
    for (int a = 0; a < c.area; ++a)
        w.areas.push_back(Points(Ziruri_Get_Group(s, Model21_Area_Group(c) + a)));
    // Beyond the stored extent, and beyond the outline should the extent be
    // stale.
    double y_max = 0.01 * r.polygon_extent[1];
    for (const Segment &e : w.outline)
        y_max = std::max(y_max, e.a.y);
    w.y_far = y_max + 1.0;
    return w;
}

// Every point of the section once: the nodes of the outline and the
// openings, the single bars, the points of the line runs (start of each
// line and the end of the last), the area-reinforcement points.
std::vector<Point> All_Points(const Section &w)
{
    std::vector<Point> all;
    for (const Segment &e : w.outline)
        all.push_back(e.a);
    for (const auto &opening : w.openings)
        for (const Segment &e : opening)
            all.push_back(e.a);
    for (const auto &group : w.bars)
        all.insert(all.end(), group.begin(), group.end());
    for (const auto &run : w.runs) {
        for (const Segment &line : run)
            all.push_back(line.a);
        if (!run.empty())
            all.push_back(run.back().b);
    }
    for (const auto &group : w.areas)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// The first finding of the steps that need the point switch, as text.
std::string Coincident_Points(const Section &w)
{
    const std::vector<Point> all = All_Points(w);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (Same(all[i], all[j])) {
                char text[120];
                std::snprintf(text, sizeof text, "Fehler: Koordinaten y=%.1lf z=%.1lf sind identisch",
                              100.0 * all[i].y, 100.0 * all[i].z);
                return text;
            }
    return {};
}

std::string Format(const char *format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string Crossings(const Section &w)
{
    if (Crosses_Itself(w.outline))
        return "Fehler: äußere Berandung schneidet sich selbst";
    const int openings = static_cast<int>(w.openings.size());
    for (int k = 0; k < openings; ++k)
        if (Any_Cross(w.openings[k], w.outline))
            return Format("Fehler: Aussparung %d schneidet den Betonquerschnitt", k + 1);
    for (int k = 0; k < openings; ++k)
        for (int m = k + 1; m < openings; ++m)
            if (Any_Cross(w.openings[k], w.openings[m]))
                return Format("Fehler: Aussparung %d schneidet Aussparung %d", k + 1, m + 1);
    for (size_t l = 0; l < w.runs.size(); ++l) {
        const int run = static_cast<int>(l) + 1;
        if (Any_Cross(w.runs[l], w.outline))
            return Format("Fehler: Linienbewehrung %d schneidet den Betonquerschnitt", run);
        for (int k = 0; k < openings; ++k)
            if (Any_Cross(w.runs[l], w.openings[k]))
                return Format("Fehler: Linienbewehrung %d schneidet Aussparung %d", run, k + 1);
    }
    return {};
}

std::string Opening_Positions(const Section &w)
{
    const int openings = static_cast<int>(w.openings.size());
    for (int k = 0; k < openings; ++k) {
        if (w.openings[k].empty())
            continue;
        const Point first = w.openings[k].front().a;
        if (!w.Inside(first, w.outline))
            return Format("Fehler Aussparung %d: Punkt liegt außerhalb des Betonquerschnitts", k + 1);
        for (int m = 0; m < openings; ++m)
            if (m != k && w.Inside(first, w.openings[m]))
                return Format("Fehler Aussparung %d: Punkt liegt innerhalb Aussparung %d", k + 1, m + 1);
    }
    return {};
}

std::string Bar_Positions(const Section &w)
{
    int bar = 0; // running number over the single-bar groups
    for (const auto &group : w.bars)
        for (const Point &p : group) {
            ++bar;
            if (int node = On_Node(w.outline, p))
                return Format("Fehler: Einzelstahl %d liegt auf Knoten %d des Betonquerschnitts", bar, node);
            if (!w.Inside(p, w.outline))
                return Format("Fehler: Einzelstahl %d liegt außerhalb des Betonquerschnitts", bar);
            for (size_t k = 0; k < w.openings.size(); ++k) {
                const int opening = static_cast<int>(k) + 1;
                if (int node = On_Node(w.openings[k], p))
                    return Format("Fehler: Einzelstahl %d liegt auf Knoten %d der Aussparung %d", bar, node,
                                  opening);
                if (w.Inside(p, w.openings[k]))
                    return Format("Fehler: Einzelstahl %d liegt innerhalb Aussparung %d", bar, opening);
            }
        }
    return {};
}

std::string Area_Positions(const Section &w)
{
    for (size_t a = 0; a < w.areas.size(); ++a) {
        const int group = static_cast<int>(a) + 1;
        for (size_t i = 0; i < w.areas[a].size(); ++i) {
            const Point &p = w.areas[a][i];
            const int point = static_cast<int>(i) + 1;
            if (!w.Inside(p, w.outline))
                return Format("Fehler: Flächenbewehrung %d: Punkt %d liegt außerhalb des Betonquerschnitts", group,
                              point);
            for (size_t k = 0; k < w.openings.size(); ++k) {
                const int opening = static_cast<int>(k) + 1;
                if (int node = On_Node(w.openings[k], p))
                    return Format("Fehler: Flächenstahl %d: Punkt %d liegt auf Knoten %d der Aussparung %d", group,
                                  point, node, opening);
                if (w.Inside(p, w.openings[k]))
                    return Format("Fehler: Flächenbewehrung %d: Punkt %d liegt innerhalb Aussparung %d", group,
                                  point, opening);
            }
        }
    }
    return {};
}

int Report(FILE *stream, const std::string &text)
{
    Model21_Error(stream, text.c_str());
    return 1;
}

} // namespace

int Model21_Check_Polygon_Geometry(const Model21_Section *record, int point_switch, FILE *stream)
{
    Model21_Polygon_Counts counts;
    if (!record || !record->ziruri || !Model21_Polygon_Counts_Of(*record, &counts))
        return 1;
    const Section w = Walk(*record, counts);
    if (point_switch)
        if (std::string finding = Coincident_Points(w); !finding.empty())
            return Report(stream, finding);
    double area = 0.0;
    if (const char *finding = Model21_Polygon_Area_Finding(record->ziruri, counts, &area))
        return Report(stream, finding);
    if (point_switch)
        for (std::string (*step)(const Section &) : {Crossings, Opening_Positions, Bar_Positions, Area_Positions})
            if (std::string finding = step(w); !finding.empty())
                return Report(stream, finding);
    return Model21_Check_Node_Count(record->ziruri, counts, stream);
}
