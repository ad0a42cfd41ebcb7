// calc_21_tension_zone.cpp - the tension zone of a general section for the
// beam minimum of EN 1992-1-1, 9.2.1.1 (1): the mean width b_t of the gross
// concrete between the stretched edge and the centroidal axis, and the
// effective depth d of the bending direction; and the reinforcement groups
// on the stretched side of the centroid. Lengths cm (the engine's
// coordinates m).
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

void Calc21_Tension_Zone_Groups(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double m_y,
                                double m_z, bool in_zone[CALC21_MAX_GROUPS])
{
    const int groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    constexpr double MOMENT = 0.001; // kNm: a smaller moment bends nothing
    if (std::fabs(m_y) < MOMENT && std::fabs(m_z) < MOMENT) {
        std::fill(in_zone, in_zone + groups, true);
        return;
    }
    // The elastic stress of the gross section under the moments alone (N
    // 0), inertias in m4, the centroid in m: its sign tells the stretched
    // side. A group on the zero line (within 1e-6 of the largest stress)
    // is not stretched.
    double stress[CALC21_MAX_GROUPS] = {};
    Calc21_Group_Elastic_Stresses(handles, b->first_bar_group, groups, 0.0, m_y, m_z, b->concrete_area,
                                  b->second_moment_y * 0.0001, b->second_moment_z * 0.0001, b->centroid_y * 0.01,
                                  b->centroid_z * 0.01, stress);
    double largest = 0.0;
    for (int k = 0; k < groups; ++k)
        largest = std::max(largest, std::fabs(stress[k]));
    for (int k = 0; k < groups; ++k)
        in_zone[k] = stress[k] > 1e-6 * largest;
}
