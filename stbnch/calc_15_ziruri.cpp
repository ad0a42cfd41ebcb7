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

constexpr int CIRCLE_BARS = 32;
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
// The insets in m.
int Polygon(const Calc15_Section_Part *q, const Calc15_Insets &in, double (*p)[2])
{
    const double b = 0.01 * q->dim_b, h = 0.01 * q->dim_h, hf = 0.01 * q->dim_hf, bf = 0.01 * q->dim_bf;
    const double t = in.top, u = in.bottom, s = in.web_side;
    auto set = [p](int i, double y, double z) {
        p[i][0] = y;
        p[i][1] = z;
    };
    if (q->section_kind == 0) { // origin at the centre
        set(0, b / 2 - s, h / 2 - u);
        set(1, s - b / 2, h / 2 - u);
        set(2, s - b / 2, t - h / 2);
        set(3, b / 2 - s, t - h / 2);
        return 4;
    }
    const double j = in.top_junction, e = in.top_ends;
    if (q->section_kind == 1) { // z from the top face
        // The junction face: a wider flange's underside beside the web, the
        // web's top beside a narrower flange.
        const double zj = q->dim_b <= q->dim_bf ? hf - j : hf + j;
        const double y[8] = {bf / 2 - e, bf / 2 - e, b / 2 - s, b / 2 - s,
                             s - b / 2,  s - b / 2,  e - bf / 2, e - bf / 2};
        const double z[8] = {t, zj, zj, h - u, h - u, zj, zj, t};
        for (int i = 0; i < 8; ++i)
            set(i, y[i], z[i]);
        return 8;
    }
    const double hf2 = 0.01 * q->dim_hf2, bf2 = 0.01 * q->dim_bf2;
    const double j2 = in.bottom_junction, e2 = in.bottom_ends;
    const double y[12] = {bf / 2 - e,    bf / 2 - e,    b / 2 - s,     b / 2 - s,     bf2 / 2 - e2, bf2 / 2 - e2,
                          e2 - bf2 / 2,  e2 - bf2 / 2,  s - b / 2,     s - b / 2,     e - bf / 2,   e - bf / 2};
    const double z[12] = {t,           hf - j,       hf - j,       h + j2 - hf2, h + j2 - hf2, h - u,
                          h - u,       h + j2 - hf2, h + j2 - hf2, hf - j,       hf - j,       t};
    for (int i = 0; i < 12; ++i)
        set(i, y[i], z[i]);
    return 12;
}

// The parts of a T- or I-section's outline (Polygon) as rectangles [m],
// web first, then the top and the bottom flange, each as four corners: the
// flanges end at the junction faces, the web between them. Their count (2
// for a T, 3 for an I; 0 for other kinds).
int Part_Rectangles(const Calc15_Section_Part *q, const Calc15_Insets &in, double (*r)[4][2])
{
    if (q->section_kind != 1 && q->section_kind != 2)
        return 0;
    const double b = 0.01 * q->dim_b, h = 0.01 * q->dim_h, hf = 0.01 * q->dim_hf, bf = 0.01 * q->dim_bf;
    const double t = in.top, u = in.bottom, s = in.web_side, j = in.top_junction, e = in.top_ends;
    auto set = [](double (*c)[2], double half, double z0, double z1) {
        const double y[4] = {half, -half, -half, half}, z[4] = {z1, z1, z0, z0}; // as the outline runs
        for (int i = 0; i < 4; ++i) {
            c[i][0] = y[i];
            c[i][1] = z[i];
        }
    };
    if (q->section_kind == 1) {
        const double zj = q->dim_b <= q->dim_bf ? hf - j : hf + j; // as the outline's junction face
        set(r[0], b / 2 - s, zj, h - u);
        set(r[1], bf / 2 - e, t, zj);
        return 2;
    }
    const double hf2 = 0.01 * q->dim_hf2, bf2 = 0.01 * q->dim_bf2;
    const double j2 = in.bottom_junction, e2 = in.bottom_ends;
    set(r[0], b / 2 - s, hf - j, h + j2 - hf2);
    set(r[1], bf / 2 - e, t, hf - j);
    set(r[2], bf2 / 2 - e2, h + j2 - hf2, h - u);
    return 3;
}

// An I-section whose web reaches down to the soffit through its bottom
// flange (Calc15_Insets::bottom_web not negative) as rectangles [m] that do
// not overlap: the web with its foot, the top flange, the bottom flange's
// overhangs beside the web's reduced width where the insets leave them.
// Their count (0 for other sections).
int Foot_Rectangles(const Calc15_Section_Part *q, const Calc15_Insets &in, double (*r)[4][2])
{
    if (q->section_kind != 2 || in.bottom_web < 0.0)
        return 0;
    const double b = 0.01 * q->dim_b, h = 0.01 * q->dim_h, hf = 0.01 * q->dim_hf, bf = 0.01 * q->dim_bf;
    const double hf2 = 0.01 * q->dim_hf2, bf2 = 0.01 * q->dim_bf2;
    const double t = in.top, u = in.bottom, s = in.web_side, j = in.top_junction, e = in.top_ends;
    const double j2 = in.bottom_junction, e2 = in.bottom_ends, w = in.bottom_web;
    auto set = [](double (*c)[2], double y0, double y1, double z0, double z1) {
        const double y[4] = {y1, y0, y0, y1}, z[4] = {z1, z1, z0, z0}; // as the outline runs
        for (int i = 0; i < 4; ++i) {
            c[i][0] = y[i];
            c[i][1] = z[i];
        }
    };
    int n = 0;
    set(r[n++], s - b / 2, b / 2 - s, hf - j, h - w);
    set(r[n++], e - bf / 2, bf / 2 - e, t, hf - j);
    const double z0 = h + j2 - hf2, z1 = h - u, y0 = b / 2 - s, y1 = bf2 / 2 - e2;
    if (z1 - z0 > 1.0e-6 && y1 - y0 > 1.0e-6) {
        set(r[n++], y0, y1, z0, z1);
        set(r[n++], -y1, -y0, z0, z1);
    }
    return n;
}

bool Build_Rectangular(Builder &b, const Calc15_Section_Part *q, Material_Set *m, Ziruri_Law *const *concrete,
                       int concrete_laws, const Calc15_Insets &in, int steel_curve, int *bar_count)
{
    double r[4][4][2];
    const int parts = concrete_laws > 1 ? Part_Rectangles(q, in, r) : Foot_Rectangles(q, in, r);
    if (parts > 0) {
        // A concrete area per part, each of its own law (a T or I whose
        // parts take their own concrete at temperature), or of the one law.
        for (int k = 0; k < parts; ++k)
            if (!b.Outline(concrete[std::min(k, concrete_laws - 1)], 4, r[k]))
                return false;
    } else {
        double p[12][2];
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
    const int bars = q->dim_hf > 0.1 ? 2 * CIRCLE_BARS : CIRCLE_BARS;
    const int entries = m->steel_count;
    for (int i = 0; i < bars; ++i) {
        const bool outer = i < CIRCLE_BARS;
        const double r = outer ? 0.01 * (q->dim_h - q->axis_dist_2) : 0.01 * (q->dim_hf + q->axis_dist_1);
        const double phi = i * std::numbers::pi / 16.0;
        int entry = 0;
        if (outer)
            entry = entries > 31 ? i : 0;
        else
            entry = entries > 63 ? i : entries < 32 ? 1 : 31;
        Ziruri_Law *law = Steel_Law(m, std::min(entry, entries - 1), steel_curve);
        const double point[1][2] = {{r * std::cos(phi), r * std::sin(phi)}};
        if (!b.Law(law) || !b.Bars(law, 1, point))
            return false;
        CALC15_BAR_SHARES[i] = 1.0 / CIRCLE_BARS;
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
        2 * CIRCLE_BARS > 127)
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
    // The overhang of the part of width b_1 (reduced r_1) beyond the part of
    // width b_2 (reduced r_2) it stands on, by its side: the step of the
    // outline keeps its direction.
    auto step = [&](int part, double b_1, double r_1, double b_2, double r_2) {
        const double sign = b_1 >= b_2 ? 1.0 : -1.0;
        check(HOT_LOST_OVERHANG, part, sign * (b_1 - b_2) / 2.0, sign * (r_1 - r_2) / 2.0);
    };
    const double b = q->dim_b, h = q->dim_h, hf = q->dim_hf, bf = q->dim_bf;
    const double t = in->top, u = in->bottom, s = in->web_side, j = in->top_junction, e = in->top_ends;
    switch (q->section_kind) {
    case 0:
        check(HOT_LOST_WIDTH, -1, b, b - 2.0 * s);
        check(HOT_LOST_HEIGHT, -1, h, h - t - u);
        break;
    case 1:
        if (b <= bf) { // the flange on the web
            check(HOT_LOST_WIDTH, FIRE_PART_WEB, b, b - 2.0 * s);
            check(HOT_LOST_HEIGHT, FIRE_PART_WEB, h - hf, h - hf - u + j);
            check(HOT_LOST_WIDTH, FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e);
            check(HOT_LOST_HEIGHT, FIRE_PART_TOP_FLANGE, hf, hf - j - t);
            step(FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e, b, b - 2.0 * s);
        } else { // the narrower flange above the web (an upstand beam)
            check(HOT_LOST_WIDTH, FIRE_PART_WEB, b, b - 2.0 * s);
            check(HOT_LOST_HEIGHT, FIRE_PART_WEB, h - hf, h - hf - j - u);
            step(FIRE_PART_WEB, b, b - 2.0 * s, bf, bf - 2.0 * e);
            check(HOT_LOST_WIDTH, FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e);
            check(HOT_LOST_HEIGHT, FIRE_PART_TOP_FLANGE, hf, hf + j - t);
        }
        break;
    case 2: {
        const double hf2 = q->dim_hf2, bf2 = q->dim_bf2, j2 = in->bottom_junction, e2 = in->bottom_ends;
        if (in->bottom_web >= 0.0) {
            // The web on its foot down to the soffit (Foot_Rectangles): the
            // bottom flange's overhangs go without the section.
            check(HOT_LOST_WIDTH, FIRE_PART_WEB, b, b - 2.0 * s);
            check(HOT_LOST_HEIGHT, FIRE_PART_WEB, h - hf, h - hf + j - in->bottom_web);
            check(HOT_LOST_WIDTH, FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e);
            check(HOT_LOST_HEIGHT, FIRE_PART_TOP_FLANGE, hf, hf - j - t);
            step(FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e, b, b - 2.0 * s);
            break;
        }
        check(HOT_LOST_WIDTH, FIRE_PART_WEB, b, b - 2.0 * s);
        check(HOT_LOST_HEIGHT, FIRE_PART_WEB, h - hf - hf2, h - hf - hf2 + j + j2);
        check(HOT_LOST_WIDTH, FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e);
        check(HOT_LOST_HEIGHT, FIRE_PART_TOP_FLANGE, hf, hf - j - t);
        step(FIRE_PART_TOP_FLANGE, bf, bf - 2.0 * e, b, b - 2.0 * s);
        check(HOT_LOST_WIDTH, FIRE_PART_BOTTOM_FLANGE, bf2, bf2 - 2.0 * e2);
        check(HOT_LOST_HEIGHT, FIRE_PART_BOTTOM_FLANGE, hf2, hf2 - j2 - u);
        step(FIRE_PART_BOTTOM_FLANGE, bf2, bf2 - 2.0 * e2, b, b - 2.0 * s);
        break;
    }
    case 3: // the outer radius dim_h loses the bottom inset, the inner dim_hf stays
        check(HOT_LOST_RADIUS, -1, h - hf, h - hf - u);
        break;
    default: break;
    }
    return lost->dimension != HOT_LOST_NONE ? 1 : 0;
}
