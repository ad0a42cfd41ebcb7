// strain_state_section.cpp - the section picture of the strain-state
// drawing: outline, input reinforcement, axis cross and centroid, and the
// strain points of the section (contracts in strain_state.h).
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "drawings/draw_colours.h"
#include "drawings/section_drawing.h"
#include "drawings/strain_state.h"
#include "itools/bar_diameter.h"
#include "itools/ioliplot.h"
#include "itools/ioliplot_axis.h"
#include "itools/ioliplot_colour.h"
#include "itools/ioliplot_text.h"
#include "stbnch/calc_21_section.h"

namespace {
const int FACE_BOTTOM = 0, FACE_TOP = 1;
const int BAR_PATTERN = 64;

// Corner strains of the biaxial calculation for the twelve outline points.
const int RECTANGLE_CORNERS[12] = {3, 3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2};
const int T_BEAM_CORNERS[12] = {5, 6, 7, 0, 0, 0, 1, 1, 1, 2, 3, 4};
const int UPSTAND_CORNERS[12] = {5, 5, 5, 6, 7, 0, 1, 2, 3, 4, 4, 4};
const int I_CORNERS[12] = {7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6};

// A bar of radius r: dark blue, solid, line-width code 2.
void _Bar(double x, double y, double r)
{
    Draw_Circle(x, y, r, DRAW_DARK_BLUE, BAR_PATTERN, 2, DRAW_DARK_BLUE);
}

int _Bounded(int count, int capacity)
{
    return std::clamp(count, 0, capacity);
}

// Uniaxial design: the layers of each face at their axis distances, spread
// between the side distances; a face without bars as a dashed line.
void _Uniaxial_Bars(const Strain_Picture &p)
{
    const Section_Model *m = p.m;
    double b = m->b, d_s = m->d_side;
    for (int f : {FACE_TOP, FACE_BOTTOM}) {
        bool top = f == FACE_TOP;
        double a = top ? m->d_top : m->d_bottom;
        if (a > 0.01 && Section_Face_Has_Bars(m, f)) {
            for (int k = 0; k < BAR_LAYERS && m->bar_count[f][k] >= 1; ++k) {
                int n = m->bar_count[f][k];
                double d = Get_Bar_Diameter_Cm(m->bar_diameter[f][k], m->bar_free_diameter[f][k]);
                double y = top ? m->bar_distance[f][k] : m->h - m->bar_distance[f][k];
                // n - 1 equal gaps between the outer bars.
                double s = n > 1 ? (b - 2.0 * d_s) / (n - 1) : 0.0;
                for (double x : Section_Spread_From_Edges(p.cx, b / 2.0 - d_s, n, s))
                    _Bar(x, y, d / 2.0);
            }
        } else if (a > 0.01) {
            double half = b / 2.0 - d_s;
            if (top && m->section_type == SECTION_T_BEAM)
                half = m->b_top / 2.0;
            if (!top && m->section_type == SECTION_UPSTAND)
                half = m->b_bottom / 2.0;
            double y = top ? a : m->h - a;
            Section_Dashed_Lines();
            Oliplot_Line(p.cx - half, y, p.cx + half, y);
            Section_Solid_Lines();
        }
    }
}

// Biaxial design: the groups of the rectangle in variant 0 as the corners
// of dashed lines, the others as bars of their area; each with its number.
void _Group_Bars(const Strain_Picture &p)
{
    const Section_Model *m = p.m;
    int count = _Bounded(m->group_count, GROUP_CAPACITY);
    int variant = m->reinforcement_variant;
    if (m->section_type != SECTION_RECTANGLE && variant != 0 && variant != 1)
        return;
    if (m->section_type == SECTION_RECTANGLE && variant == 0) {
        Section_Dashed_Lines();
        for (int i = 0; i < count; ++i) {
            const Reinforcement_Group &a = m->groups[i], &b = m->groups[(i + 1) % count];
            if (a.number < 1)
                continue;
            double x1 = p.cx - a.y, x2 = p.cx - b.y;
            Draw_Set_Colour(DRAW_DARK_BLUE);
            Oliplot_Line(x1, a.z, x2, b.z);
            Section_Number((x1 + x2) / 2.0 + 0.1 * p.u, (a.z + b.z) / 2.0 - 0.1 * p.u, i + 1);
        }
        Section_Solid_Lines();
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Reinforcement_Group &a = m->groups[i];
        if (a.number < 1)
            continue;
        double d = a.as_min > 0.001 ? Section_Diameter_Of_Area(a.as_min) : 0.1 * p.u;
        _Bar(p.cx - a.y, a.z, d / 2.0);
        Section_Number(p.cx - a.y + d, a.z, i + 1);
    }
}

void _Standard_Section(const Strain_Picture &p)
{
    const Section_Model *m = p.m;
    Section_Standard_Outline(m, p.cx);
    Draw_Set_Colour(DRAW_DARK_BLUE);
    Oliplot_Fill_Pattern(BAR_PATTERN);
    Section_Line_Width(2);
    if (m->uniaxial)
        _Uniaxial_Bars(p);
    else
        _Group_Bars(p);
}

// n bars as dots on the circle of radius rho around (c, c), the first at
// the leftmost point.
void _Dot_Ring(const Strain_Picture &p, double c, double rho, int n)
{
    for (int i = 0; i < n; ++i) {
        double theta = i * 2.0 * M_PI / n;
        _Bar(c - rho * std::cos(theta), c - rho * std::sin(theta), 0.05 * p.u);
    }
}

void _Circle_Section(const Strain_Picture &p)
{
    const Section_Model *m = p.m;
    double r = m->r_outer;
    Section_Circle_Outline(m);
    if (m->hollow && m->d_inner > 0.01) {
        double rho = m->r_inner + m->d_inner;
        if (Section_Face_Has_Bars(m, FACE_TOP))
            _Dot_Ring(p, r, rho, m->bar_count[FACE_TOP][0]);
        else
            Section_Dashed_Circle(r, r, 2.0 * rho);
    }
    if (m->d_outer > 0.01) {
        double rho = r - m->d_outer;
        if (Section_Face_Has_Bars(m, FACE_BOTTOM))
            _Dot_Ring(p, r, rho, m->bar_count[FACE_BOTTOM][0]);
        else
            Section_Dashed_Circle(r, r, 2.0 * rho);
    }
}

void _Polygon_Section(const Strain_Picture &p)
{
    const Section_Model *m = p.m;
    Section_Polygon_Outline(m);
    std::vector<double> x, y;

    Draw_Set_Colour(DRAW_DARK_BLUE);
    Oliplot_Fill_Pattern(BAR_PATTERN);
    Section_Line_Width(2);
    Oliplot_Dash_Pattern(2);
    for (int g = 0; g < _Bounded(m->bar_group_count, POLY_GROUP_CAPACITY); ++g) {
        const Point_List &list = m->bar_groups[g];
        if (list.group_number <= 0)
            continue;
        Section_Polygon_Points(m, list, x, y);
        if (x.empty())
            continue;
        // A_s0 of the trailer is the group's area, shared by its bars (as in
        // the cross-section drawing); each bar is drawn 0.1 u larger.
        double d = list.as0 > 0.001
                       ? Section_Diameter_Of_Area(list.as0 / static_cast<double>(x.size())) + 0.1 * p.u
                       : 0.0;
        for (size_t i = 0; i < x.size(); ++i) {
            _Bar(x[i], y[i], d / 2.0);
            Section_Number(x[i] + d, y[i], list.group_number);
        }
    }
    for (int g = 0; g < _Bounded(m->line_group_count, POLY_GROUP_CAPACITY); ++g) {
        const Point_List &list = m->line_groups[g];
        if (list.group_number <= 0)
            continue;
        Section_Polygon_Points(m, list, x, y);
        for (size_t i = 0; i + 1 < x.size(); ++i) {
            Draw_Set_Colour(DRAW_DARK_BLUE);
            Oliplot_Line(x[i], y[i], x[i + 1], y[i + 1]);
            Section_Number((x[i] + x[i + 1]) / 2.0 + 0.1 * p.u, (y[i] + y[i + 1]) / 2.0 - 0.1 * p.u, list.group_number);
        }
    }
    Oliplot_Dash_Pattern(0);
}
// The points of the smallest and of the largest strain. Strains closer
// than 1e-9 of the largest |strain| of the section count as equal: a face
// at right angles to the strain gradient (a uniaxial load on a rectangle)
// has corners whose strains differ only in their last bits, and those bits
// must not decide where the labels go. Among equal points the first in the
// outline's order is taken.
void _Pick_Extreme_Points(Strain_Points &s)
{
    if (s.strain.empty())
        return;
    double lo = s.strain[0], hi = s.strain[0], size = 0.0;
    for (double e : s.strain) {
        lo = std::min(lo, e);
        hi = std::max(hi, e);
        size = std::max(size, std::fabs(e));
    }
    const double tie = 1e-9 * size;
    s.smallest = s.largest = -1;
    for (size_t i = 0; i < s.strain.size(); ++i) {
        if (s.smallest < 0 && s.strain[i] <= lo + tie)
            s.smallest = static_cast<int>(i);
        if (s.largest < 0 && s.strain[i] >= hi - tie)
            s.largest = static_cast<int>(i);
    }
}
} // namespace

void Strain_Section_Picture(const Strain_Picture &p)
{
    switch (p.m->section_type) {
    case SECTION_CIRCLE: _Circle_Section(p); break;
    case SECTION_POLYGON: _Polygon_Section(p); break;
    default: _Standard_Section(p); break;
    }
    // The axis cross of the section at its centroid.
    Draw_Set_Colour(DRAW_BROWN);
    Oliplot_Axis_Cross(p.xs, p.ys, "", "", 1.0, M_PI / 2.0);
    Oliplot_Text(p.xs, p.ys + 1.2 * p.u, "zs");
    Oliplot_Text(p.xs - 1.2 * p.u, p.ys, "ys");
    Draw_Circle(p.xs, p.ys, 0.05 * p.u, DRAW_BROWN, BAR_PATTERN, 1, DRAW_BROWN);
    Draw_Set_Colour(DRAW_BLACK);
    Oliplot_Text(p.xs + 0.1 * p.u, p.ys, "S");
}

Strain_Points Strain_State_Points(const Strain_Picture &p, double eps_c1, double eps_c2,
                                  double alpha_deg)
{
    const Section_Model *m = p.m;
    Strain_Points s;
    if (m->uniaxial) {
        // The top carries eps_c1 when the neutral axis points upward.
        bool top_compressed = std::sin(alpha_deg * M_PI / 180.0) > 0.0;
        s.x = {p.cx, p.cx};
        s.y = {0.0, p.H};
        s.strain = top_compressed ? std::vector<double>{eps_c1, eps_c2} : std::vector<double>{eps_c2, eps_c1};
        s.smallest = top_compressed ? 0 : 1;
        s.largest = 1 - s.smallest;
        return s;
    }
    const int *corners = nullptr;
    switch (m->section_type) {
    case SECTION_RECTANGLE: corners = RECTANGLE_CORNERS; break;
    case SECTION_T_BEAM: corners = T_BEAM_CORNERS; break;
    case SECTION_UPSTAND: corners = UPSTAND_CORNERS; break;
    case SECTION_I: corners = I_CORNERS; break;
    case SECTION_POLYGON: break;
    default: return s; // slabs and circles
    }
    if (corners) {
        double x[12], y[12];
        Standard_Outline_Points(m, p.cx, x, y);
        for (int i = 0; i < 12; ++i) {
            s.x.push_back(x[i]);
            s.y.push_back(y[i]);
            s.strain.push_back(OUTLINE_POINT_STRAINS[corners[i]]);
        }
    } else {
        Section_Polygon_Points(m, m->outline, s.x, s.y);
        int n = static_cast<int>(s.x.size());
        bool reversed = m->reversed[0] == 1 && n > 2;
        for (int i = 0; i < n; ++i)
            s.strain.push_back(OUTLINE_POINT_STRAINS[reversed && i > 0 ? n - i : i]);
    }
    _Pick_Extreme_Points(s);
    return s;
}
