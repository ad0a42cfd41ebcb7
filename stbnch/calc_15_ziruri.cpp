// calc_15_ziruri.cpp - Calc15_Build_Ziruri: the reduced standard section of
// the fire design as a general section.
#include "stbnch/calc_15_ziruri.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "didivaze/xziruri_section.h"
#include "stbem/dru_brand_ziruri_section.h"
#include "stbnch/brand_fire_record.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/msq_laws.h"

namespace {

constexpr double BAR_AREA_M2 = 0.0001; // unit area of every bar point; the design scales it

// Builds into one section; every step answers false when it fails.
struct Builder {
    Ziruri_Section *s;
    int32_t next_type = 1;
    int32_t next_edge = 1; // edge numbers run on over the outlines

    Ziruri_Node *Node(double y, double z)
    {
        return Ziruri_Add_New_Node(s, next_type++, y, z);
    }
    bool Law(Ziruri_Law *law)
    {
        return Ziruri_Adopt_Law(s, law) != nullptr;
    }
    bool Group(Ziruri_Group *group)
    {
        return Ziruri_Adopt_Group(s, group) != nullptr;
    }
    // Closed outline through the points (m) as area group 1 of the law.
    bool Outline(Ziruri_Law *law, int n, const double (*p)[2])
    {
        Ziruri_Group *group = Ziruri_New_Area_Group(1, law);
        if (!Group(group))
            return false;
        Ziruri_Node *first = nullptr, *previous = nullptr;
        for (int i = 0; i <= n; ++i) {
            Ziruri_Node *node = i < n ? Node(p[i][0], p[i][1]) : first;
            if (!node)
                return false;
            if (i == 0)
                first = node;
            else {
                Ziruri_Edge *edge = Ziruri_Add_New_Edge(s, next_edge++, previous, node, 0.0);
                if (!edge)
                    return false;
                if (!Ziruri_Add_Boundary_Edge(group, edge))
                    return false;
            }
            previous = node;
        }
        return true;
    }
    // A point group of the law with bars at the points (m).
    bool Bars(Ziruri_Law *law, int n, const double (*p)[2])
    {
        Ziruri_Group *group = Ziruri_New_Point_Group(0, law);
        if (!Group(group))
            return false;
        for (int i = 0; i < n; ++i) {
            Ziruri_Node *node = Node(p[i][0], p[i][1]);
            if (!node || !Ziruri_Add_Point(group, node, BAR_AREA_M2))
                return false;
        }
        return true;
    }
};

Ziruri_Law *Steel_Law(const Material_Set *m, int entry, int curve)
{
    const Reinforcing_Steel &st = m->steel[entry];
    return Msq_New_Steel_Law(m->new_codes, st.steel_index, st.fyd, st.ftd, st.eps_uk, st.law_parameter, st.es,
                             curve);
}

// Outline of kinds 0 to 2 [m] (y horizontal, z downwards); its node count.
// The insets in m. A T or I runs through its parts' rectangles from the
// top face down, their right sides first, then their left sides back up.
int Polygon(const Calc15_Section_Part *q, const Calc15_Insets &in, double (*p)[2])
{
    auto set = [p](int i, double y, double z) {
        p[i][0] = y;
        p[i][1] = z;
    };
    if (q->section_kind == 0) { // origin at the centre
        const double b = 0.01 * q->dim_b, h = 0.01 * q->dim_h;
        const double t = in.top, u = in.bottom, s = in.web_side;
        set(0, b / 2 - s, h / 2 - u);
        set(1, s - b / 2, h / 2 - u);
        set(2, s - b / 2, t - h / 2);
        set(3, b / 2 - s, t - h / 2);
        return 4;
    }
    Calc15_Part_Rectangle parts[CALC15_PART_RECTANGLES];
    const int n = Calc15_Reduced_Parts(q, &in, 0.01, parts);
    for (int k = 1; k < n; ++k) // from the top face down
        for (int i = k; i > 0 && parts[i].top < parts[i - 1].top; --i)
            std::swap(parts[i], parts[i - 1]);
    for (int k = 0; k < n; ++k) {
        set(2 * k, parts[k].half, parts[k].top);
        set(2 * k + 1, parts[k].half, parts[k].bottom);
        set(4 * n - 1 - 2 * k, -parts[k].half, parts[k].top);
        set(4 * n - 2 - 2 * k, -parts[k].half, parts[k].bottom);
    }
    return 4 * n;
}

// The parts of a T's or I's reduced outline (Calc15_Reduced_Parts) as
// rectangles [m] that do not overlap, each as four corners as the outline
// runs and with its part: the web, the top flange, the bottom flange (an I
// on its foot: the flange's overhangs beside the web, two rectangles).
// Their count (0 for other kinds).
int Part_Rectangles(const Calc15_Section_Part *q, const Calc15_Insets &in, double (*r)[4][2], int *part)
{
    Calc15_Part_Rectangle parts[CALC15_PART_RECTANGLES];
    const int n = Calc15_Reduced_Parts(q, &in, 0.01, parts);
    int count = 0;
    auto put = [&](int of, double y0, double y1, double z0, double z1) {
        const double y[4] = {y1, y0, y0, y1}, z[4] = {z1, z1, z0, z0}; // as the outline runs
        for (int i = 0; i < 4; ++i) {
            r[count][i][0] = y[i];
            r[count][i][1] = z[i];
        }
        part[count++] = of;
    };
    for (int k = 0; k < n; ++k) {
        const Calc15_Part_Rectangle &p = parts[k];
        if (p.inner > 0.0) {
            put(p.part, p.inner, p.half, p.top, p.bottom);
            put(p.part, -p.half, -p.inner, p.top, p.bottom);
        } else {
            put(p.part, -p.half, p.half, p.top, p.bottom);
        }
    }
    return count;
}

bool Build_Rectangular(Builder &b, const Calc15_Section_Part *q, Material_Set *m, Ziruri_Law *const *concrete,
                       int concrete_laws, const Calc15_Insets &in, int steel_curve, int *bar_count)
{
    // The parts as areas of their own: each part of its own concrete (a T
    // or I whose parts take their own concrete at temperature), or an I on
    // its foot, whose outline is no longer one stack of rectangles.
    double r[CALC15_PART_RECTANGLES + 1][4][2];
    int part[CALC15_PART_RECTANGLES + 1] = {};
    const bool foot = q->section_kind == 2 && in.bottom_web >= 0.0;
    const int parts = concrete_laws > 1 || foot ? Part_Rectangles(q, in, r, part) : 0;
    if (parts > 0) {
        for (int k = 0; k < parts; ++k)
            if (!b.Outline(concrete[std::clamp(part[k], 0, concrete_laws - 1)], 4, r[k]))
                return false;
    } else {
        double p[4 * CALC15_PART_RECTANGLES][2];
        const int n = Polygon(q, in, p);
        if (!b.Outline(concrete[0], n, p))
            return false;
    }
    const double w = q->section_kind == 1 ? std::fmin(q->dim_b, q->dim_bf) : q->dim_b;
    const double yb = 0.01 * (w / 2 - q->axis_dist_extra);
    const double h = 0.01 * q->dim_h;
    const double zb2 = q->section_kind == 0 ? h / 2 - 0.01 * q->axis_dist_2 : h - 0.01 * q->axis_dist_2;
    const double zb1 = q->section_kind == 0 ? 0.01 * q->axis_dist_1 - h / 2 : 0.01 * q->axis_dist_1;
    // A mirrored second bar whenever any face is reduced: with one bar per
    // layer at opposite corners the section would not be symmetric about
    // its vertical axis and a uniaxial moment would turn the strain plane.
    const bool two = std::max({in.top, in.bottom, in.web_side, in.top_junction, in.top_ends, in.bottom_junction,
                               in.bottom_ends}) > 0.00001;
    const double bottom[2][2] = {{yb, zb2}, {-yb, zb2}};
    const double top[2][2] = {{-yb, zb1}, {yb, zb1}};
    Ziruri_Law *law_2 = Steel_Law(m, 0, steel_curve);
    if (!b.Law(law_2) || !b.Bars(law_2, two ? 2 : 1, bottom))
        return false;
    Ziruri_Law *law_3 = Steel_Law(m, 1, steel_curve);
    if (!b.Law(law_3) || !b.Bars(law_3, two ? 2 : 1, top))
        return false;
    *bar_count = 2;
    CALC15_BAR_SHARES[0] = CALC15_BAR_SHARES[1] = 1.0;
    return true;
}

bool Build_Circle(Builder &b, const Calc15_Section_Part *q, Material_Set *m, Ziruri_Law *concrete, double u,
                  int steel_curve, int *bar_count)
{
    Ziruri_Node *centre = b.Node(0.0, 0.0);
    if (!centre || !b.Group(Ziruri_New_Circle_Group(1, concrete, centre, 0.01 * q->dim_h - u)))
        return false;
    if (q->dim_hf > 0.0 && !b.Group(Ziruri_New_Circle_Group(0, concrete, centre, -0.01 * q->dim_hf)))
        return false;
    const int bars = q->dim_hf > 0.1 ? 2 * CALC15_CIRCLE_BARS : CALC15_CIRCLE_BARS;
    const int entries = m->steel_count;
    for (int i = 0; i < bars; ++i) {
        const bool outer = i < CALC15_CIRCLE_BARS;
        const double r = outer ? 0.01 * (q->dim_h - q->axis_dist_2) : 0.01 * (q->dim_hf + q->axis_dist_1);
        const double phi = i * 2.0 * std::numbers::pi / CALC15_CIRCLE_BARS;
        // An entry per bar where the set has them (Calc15_Hot_Materials),
        // else the layer's.
        int entry = 0;
        if (outer)
            entry = entries >= CALC15_CIRCLE_BARS ? i : 0;
        else
            entry = entries >= 2 * CALC15_CIRCLE_BARS ? i : entries < CALC15_CIRCLE_BARS ? 1 : CALC15_CIRCLE_BARS - 1;
        Ziruri_Law *law = Steel_Law(m, std::min(entry, entries - 1), steel_curve);
        const double point[1][2] = {{r * std::cos(phi), r * std::sin(phi)}};
        if (!b.Law(law) || !b.Bars(law, 1, point))
            return false;
        CALC15_BAR_SHARES[i] = 1.0 / CALC15_CIRCLE_BARS;
    }
    *bar_count = bars;
    return true;
}

} // namespace

Calc15_Insets Calc15_Face_Insets(const Calc15_Section_Part *section, double inset_top, double inset_bottom,
                                 double inset_side)
{
    Calc15_Insets in{};
    in.top = inset_top;
    in.bottom = inset_bottom;
    const bool narrow_flange = section && section->section_kind == 1 && section->dim_b > section->dim_bf;
    in.web_side = narrow_flange ? 0.0 : inset_side;
    in.top_junction = in.bottom_junction = in.bottom_ends = inset_side;
    in.top_ends = section && section->section_kind == 1 && !narrow_flange ? 0.0 : inset_side;
    return in;
}

Ziruri_Section *Calc15_Build_Ziruri(const Calc15_Section_Part *section, Material_Set *materials,
                                    int concrete_curve, double inset_top, double inset_bottom, double inset_side,
                                    int steel_curve, int *bar_count, int flags)
{
    const Calc15_Insets in = Calc15_Face_Insets(section, inset_top, inset_bottom, inset_side);
    return Calc15_Build_Ziruri_Insets(section, materials, concrete_curve, &in, steel_curve, bar_count, flags);
}

Ziruri_Section *Calc15_Build_Ziruri_Insets(const Calc15_Section_Part *section, Material_Set *materials,
                                           int concrete_curve, const Calc15_Insets *insets, int steel_curve,
                                           int *bar_count, int flags)
{
    int groups = 0;
    if (bar_count)
        *bar_count = 0;
    if (!section || !insets || !materials || materials->concrete_count < 1 || !materials->concrete ||
        !materials->steel || materials->steel_count < 2 || section->section_kind < 0 || section->section_kind > 3 ||
        2 * CALC15_CIRCLE_BARS > 127)
        return nullptr;
    Builder b{Ziruri_New_Section(0, 0)};
    if (!b.s)
        return nullptr;
    // One concrete law per entry: a T or I whose parts take their own
    // concrete has an entry per part (web, top flange, bottom flange).
    Ziruri_Law *concrete[3] = {};
    const int laws = section->section_kind == 1 || section->section_kind == 2 ? std::min(materials->concrete_count, 3)
                                                                             : 1;
    bool ok = true;
    for (int k = 0; ok && k < laws; ++k) {
        const Concrete_Material &c = materials->concrete[k];
        concrete[k] = Msq_New_Concrete_Law(materials->new_codes, c.class_index, c.fcd, c.eps_c2, c.eps_cu2,
                                           c.imposed_strain, c.n, c.law_parameter_1, c.law_parameter_2,
                                           concrete_curve);
        ok = b.Law(concrete[k]);
    }
    Calc15_Insets in = *insets; // into m
    for (double *v : {&in.top, &in.bottom, &in.web_side, &in.top_junction, &in.top_ends, &in.bottom_junction,
                      &in.bottom_ends, &in.bottom_web})
        *v *= 0.01;
    if (ok && section->section_kind == 3)
        ok = Build_Circle(b, section, materials, concrete[0], in.bottom, steel_curve, &groups);
    else if (ok)
        ok = Build_Rectangular(b, section, materials, concrete, laws, in, steel_curve, &groups);
    if (!ok) {
        b.s->section_flags &= ~ZIRURI_SF_KEEP; // released whatever the default flags say
        Ziruri_Free_Section(b.s);
        return nullptr;
    }
    if (CALC15_MSQ_FILE && (flags & 1)) {
        const bool ring = section->section_kind == 3 && section->dim_hf > 0.0;
        Dru_Brand_Write_Ziruri_Section(CALC15_MSQ_FILE, b.s, ring ? 1 : 0, groups, 0, 0, "'heißer' Querschnitt:");
        std::fclose(CALC15_MSQ_FILE);
        CALC15_MSQ_FILE = nullptr;
    }
    if (bar_count)
        *bar_count = groups;
    return b.s;
}

int Calc15_Reduced_Parts(const Calc15_Section_Part *q, const Calc15_Insets *in, double unit,
                         Calc15_Part_Rectangle *parts)
{
    if (!q || !in || !parts || (q->section_kind != 1 && q->section_kind != 2))
        return 0;
    const double b = unit * q->dim_b, h = unit * q->dim_h, hf = unit * q->dim_hf, bf = unit * q->dim_bf;
    const double t = in->top, u = in->bottom, s = in->web_side, j = in->top_junction, e = in->top_ends;
    if (q->section_kind == 1) {
        // The junction face: a wider flange's underside beside the web, the
        // web's top beside a narrower flange.
        const double zj = q->dim_b <= q->dim_bf ? hf - j : hf + j;
        parts[0] = {FIRE_PART_WEB, b / 2 - s, 0.0, zj, h - u};
        parts[1] = {FIRE_PART_TOP_FLANGE, bf / 2 - e, 0.0, t, zj};
        return 2;
    }
    const double hf2 = unit * q->dim_hf2, bf2 = unit * q->dim_bf2;
    const double j2 = in->bottom_junction, e2 = in->bottom_ends;
    parts[1] = {FIRE_PART_TOP_FLANGE, bf / 2 - e, 0.0, t, hf - j};
    if (in->bottom_web < 0.0) {
        parts[0] = {FIRE_PART_WEB, b / 2 - s, 0.0, hf - j, h + j2 - hf2};
        parts[2] = {FIRE_PART_BOTTOM_FLANGE, bf2 / 2 - e2, 0.0, h + j2 - hf2, h - u};
        return 3;
    }
    // The web on its foot down to the soffit less bottom_web; the bottom
    // flange's overhangs beside it, where their insets leave them.
    parts[0] = {FIRE_PART_WEB, b / 2 - s, 0.0, hf - j, h - in->bottom_web};
    const Calc15_Part_Rectangle overhangs{FIRE_PART_BOTTOM_FLANGE, bf2 / 2 - e2, b / 2 - s, h + j2 - hf2, h - u};
    const double tiny = 1.0e-4 * unit; // 1 micrometre
    if (overhangs.bottom - overhangs.top <= tiny || overhangs.half - overhangs.inner <= tiny)
        return 2;
    parts[2] = overhangs;
    return 3;
}

int Calc15_Lost_Dimension(const Calc15_Section_Part *q, const Calc15_Insets *in, Hot_Section_Lost *lost)
{
    *lost = Hot_Section_Lost{};
    if (!q || !in)
        return 0;
    // A dimension `size` reduced to `reduced` [cm]; a size of 0 (a flange
    // as wide as the web has no overhang) is no dimension.
    auto check = [lost](int dimension, int part, double size, double reduced) {
        if (lost->dimension != HOT_LOST_NONE || !(size > 0.001) || reduced > 0.0001)
            return;
        *lost = Hot_Section_Lost{dimension, part, size, size - reduced};
    };
    if (q->section_kind == 0) {
        check(HOT_LOST_WIDTH, -1, q->dim_b, q->dim_b - 2.0 * in->web_side);
        check(HOT_LOST_HEIGHT, -1, q->dim_h, q->dim_h - in->top - in->bottom);
    } else if (q->section_kind == 3) { // the outer radius dim_h loses the bottom inset, the inner dim_hf stays
        check(HOT_LOST_RADIUS, -1, q->dim_h - q->dim_hf, q->dim_h - q->dim_hf - in->bottom);
    } else if (q->section_kind == 1 || q->section_kind == 2) {
        // Each part's width and height, and the overhang of a part beyond
        // the part it stands on, by its side (the step of the outline keeps
        // its direction), of the whole section and of the reduced one.
        // An I on its foot keeps the foot in the whole section too; its
        // bottom flange's overhangs go without the section.
        Calc15_Insets none{};
        none.bottom_web = in->bottom_web >= 0.0 ? 0.0 : -1.0;
        Calc15_Part_Rectangle whole[CALC15_PART_RECTANGLES], reduced[CALC15_PART_RECTANGLES];
        const int n = Calc15_Reduced_Parts(q, &none, 1.0, whole);
        Calc15_Reduced_Parts(q, in, 1.0, reduced);
        auto part = [&](int k) {
            check(HOT_LOST_WIDTH, whole[k].part, 2.0 * whole[k].half, 2.0 * reduced[k].half);
            check(HOT_LOST_HEIGHT, whole[k].part, whole[k].bottom - whole[k].top,
                  reduced[k].bottom - reduced[k].top);
        };
        auto step = [&](int k) { // part k over the web
            const double sign = whole[k].half >= whole[0].half ? 1.0 : -1.0;
            check(HOT_LOST_OVERHANG, whole[k].part, sign * (whole[k].half - whole[0].half),
                  sign * (reduced[k].half - reduced[0].half));
        };
        const bool narrow_flange = q->section_kind == 1 && q->dim_b > q->dim_bf;
        part(0);
        if (narrow_flange) { // the web's overhang beyond the narrower flange above it
            const double sign = whole[0].half >= whole[1].half ? 1.0 : -1.0;
            check(HOT_LOST_OVERHANG, FIRE_PART_WEB, sign * (whole[0].half - whole[1].half),
                  sign * (reduced[0].half - reduced[1].half));
            part(1);
        } else {
            for (int k = 1; k < n; ++k) {
                if (whole[k].inner > 0.0)
                    continue;
                part(k);
                step(k);
            }
        }
    }
    return lost->dimension != HOT_LOST_NONE ? 1 : 0;
}
