// calc_21_tension_zone.cpp - the tension zone of a general section for the
// beam minimum of EN 1992-1-1, 9.2.1.1 (1): the face that a combination's
// bending stretches, the mean width b_t of the gross concrete between that
// edge and the centroidal axis, the effective depth d of the bending
// direction, and the reinforcement groups at that d. Lengths cm (the
// engine's coordinates m).
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

// The part of the closed boundary of an area group that lies on the kept
// side of the cut u = cut [cm] (side +1: u >= cut, -1: u <= cut), u the
// coordinate across the bending axis (z for M_y, y for M_z) and v the one
// along it: its area [cm2] as the integral of (u - cut) dv along the kept
// pieces of the edges (Green's theorem; along the cut itself the integrand
// is 0, so the cut needs no closing edges and the order of the edges does
// not matter). An arc counts with its chord.
double Area_Beyond(const Ziruri_Group *g, bool across_z, double cut, double side)
{
    double sum = 0.0;
    for (int i = 0; i < Ziruri_Count_Boundary_Edges(g); ++i) {
        const Ziruri_Edge *e = Ziruri_Get_Boundary_Edge(g, i);
        if (!e || !e->anf || !e->end)
            continue;
        double u1 = 100.0 * (across_z ? e->anf->z : e->anf->y), v1 = 100.0 * (across_z ? e->anf->y : e->anf->z);
        double u2 = 100.0 * (across_z ? e->end->z : e->end->y), v2 = 100.0 * (across_z ? e->end->y : e->end->z);
        const double d1 = side * (u1 - cut), d2 = side * (u2 - cut);
        if (d1 <= 0.0 && d2 <= 0.0)
            continue;
        if (d1 < 0.0 || d2 < 0.0) { // the edge crosses the cut: its kept piece
            const double t = d1 / (d1 - d2);
            const double u = u1 + t * (u2 - u1), v = v1 + t * (v2 - v1);
            if (d1 < 0.0)
                u1 = u, v1 = v;
            else
                u2 = u, v2 = v;
        }
        sum += 0.5 * ((u1 - cut) + (u2 - cut)) * (v2 - v1);
    }
    return std::fabs(sum);
}

} // namespace

Calc21_Tension_Zone Calc21_Tension_Zone_Of(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                                           bool about_y, bool stretched_high)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const double side = stretched_high ? 1.0 : -1.0;
    const double centroid = about_y ? b->centroid_z : b->centroid_y;
    const double edge = about_y ? (stretched_high ? f.z_max : f.z_min) : (stretched_high ? f.y_max : f.y_min);
    Calc21_Tension_Zone t{0.0, 0.0};
    // The effective depth: from the compressed edge to the outermost bars
    // on the stretched side; the bars of the standard shapes sit in the
    // reference width about y = 0, those of a polygon at its covers.
    if (about_y) {
        t.d = f.h - (stretched_high ? b->top_cover : b->bottom_cover);
    } else {
        const bool polygon = b->section_kind == 4;
        const double bar_low = polygon ? f.y_min + b->left_cover : b->left_cover - f.b / 2.0;
        const double bar_high = polygon ? f.y_max - b->right_cover : f.b / 2.0 - b->right_cover;
        t.d = stretched_high ? bar_high - f.y_min : f.y_max - bar_low;
    }
    const double depth = side * (edge - centroid); // centroid to the stretched edge
    if (!(depth > 0.0))
        return t;
    double area = Area_Beyond(Calc21_Handle(handles, b->outline_group), about_y, centroid, side);
    for (int k = 0; k < f.openings; ++k)
        area -= Area_Beyond(Calc21_Handle(handles, b->first_opening_group + k), about_y, centroid, side);
    t.b_t = std::max(0.0, area) / depth;
    return t;
}

Calc21_Stretched_Face Calc21_Stretched_Face_Of(const Calc21_Block *b, double m_y, double m_z)
{
    constexpr double MOMENT = 0.001; // kNm: a smaller moment bends nothing
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const bool by_y = std::fabs(m_y) >= MOMENT, by_z = std::fabs(m_z) >= MOMENT;
    // +M_y stretches z_max, +M_z stretches y_min (the stress (z - z_c) M_y /
    // I_y - (y - y_c) M_z / I_z).
    const bool high_y = m_y > 0.0, high_z = m_z < 0.0;
    if (by_y != by_z)
        return by_y ? Calc21_Stretched_Face{true, true, high_y} : Calc21_Stretched_Face{true, false, high_z};
    if (!by_y)
        return Calc21_Stretched_Face{false, true, false};
    // The edge stresses |M| a / I, compared cross-multiplied (I in the
    // block's units, a in cm, M in kNm: the common factors cancel).
    const double a_z = high_y ? f.z_max - b->centroid_z : b->centroid_z - f.z_min;
    const double a_y = high_z ? f.y_max - b->centroid_y : b->centroid_y - f.y_min;
    const double sigma_y = std::fabs(m_y) * std::max(a_z, 0.0) * b->second_moment_z;
    const double sigma_z = std::fabs(m_z) * std::max(a_y, 0.0) * b->second_moment_y;
    if (sigma_y >= sigma_z)
        return Calc21_Stretched_Face{true, true, high_y};
    return Calc21_Stretched_Face{true, false, high_z};
}

void Calc21_Bars_At_Depth(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                          const Calc21_Stretched_Face &face, double d, double at_face[CALC21_MAX_GROUPS])
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    // The compressed edge, from which d is measured across the bending axis.
    const double compressed = face.about_y ? (face.high ? f.z_min : f.z_max) : (face.high ? f.y_min : f.y_max);
    const double side = face.high ? 1.0 : -1.0;
    const double least = d - CALC21_FACE_DEPTH_TOLERANCE; // the least depth at the face [cm]
    auto depth = [&](const Ziruri_Node *node) {
        return side * (100.0 * (face.about_y ? node->z : node->y) - compressed);
    };
    for (int k = 0; k < groups; ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        double bars = 0.0;
        for (int i = 0; i < Ziruri_Count_Points(g); ++i) {
            const Ziruri_Point *p = Ziruri_Get_Point(g, i);
            if (p && p->node)
                bars += !face.bending || depth(p->node) >= least ? 1.0 : 0.0;
        }
        // A line holds one bar's steel spread evenly along it: the part of
        // its length at the face counts (the depth runs linearly along it).
        for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
            const Ziruri_Line *l = Ziruri_Get_Line(g, i);
            if (!l || !l->edge || !l->edge->anf || !l->edge->end)
                continue;
            if (!face.bending) {
                bars += 1.0;
                continue;
            }
            const double u1 = depth(l->edge->anf) - least, u2 = depth(l->edge->end) - least;
            if (u1 >= 0.0 && u2 >= 0.0)
                bars += 1.0;
            else if (u1 > 0.0 || u2 > 0.0)
                bars += std::max(u1, u2) / std::fabs(u1 - u2);
        }
        at_face[k] = bars;
    }
}
