// brand_fire_parts.cpp - the zone method (EN 1992-1-2, B.2) and the
// isotherm method (B.1) on the parts of a T- or I-section: every part is
// reduced on its own heated faces by its own depth, the web as a wall
// heated on both sides (w = half its width, the line of zones or of the
// critical isotherm along a row at its mid-height), a flange through its
// own thickness (w = the thickness when one face is heated, half of it when
// both are; the line along a column in the middle of its overhang). Which
// faces are heated is read from the profile's cells: a face exchanges heat
// where its cells carry the face mark, the face is exposed to the solver
// and not marked adiabatic (stbnch/heat_node_rules.cpp).
#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/mem_alloc.h"
#include "stbnch/brand_fire_check_internal.h"
#include "stbnch/heat_grid.h"

namespace {

enum { L = FIRE_FACE_LEFT, R = FIRE_FACE_RIGHT, T = FIRE_FACE_TOP, B = FIRE_FACE_BOTTOM };

constexpr double EPS = 0.01; // cm, on a part's border

// One part in the heat frame: its rectangle, the span of its top and
// bottom faces that a neighbouring part covers (empty: lo > hi), its role
// (FIRE_PART_*) and its heated faces in the heat frame.
struct Part {
    int role = -1;
    double y0 = 0.0, y1 = 0.0, z0 = 0.0, z1 = 0.0;
    double top_lo = 1.0, top_hi = 0.0, bottom_lo = 1.0, bottom_hi = 0.0;
    int heated = 0;
    double sample_top = 0.0, sample_bottom = 0.0; // y at which each face is met
};

struct Parts {
    Part p[FIRE_PART_COUNT];
    int n = 0;
};

Part Box(int role, double centre, double width, double z0, double height)
{
    Part p;
    p.role = role;
    p.y0 = centre - width / 2.0;
    p.y1 = centre + width / 2.0;
    p.z0 = z0;
    p.z1 = z0 + height;
    return p;
}

// Two parts stacked: the upper one's bottom face meets the lower one's top.
void Stack(Part *lower, Part *upper)
{
    lower->top_lo = std::max(lower->y0, upper->y0);
    lower->top_hi = std::min(lower->y1, upper->y1);
    upper->bottom_lo = lower->top_lo;
    upper->bottom_hi = lower->top_hi;
}

// The parts of the heat shape (2: lower and upper part, 3: bottom flange,
// web, top flange), centred on y = d_max.
Parts Parts_Of(const Brand_Heat_Frame &f)
{
    Parts s;
    const double *p = f.part, d = f.d_max;
    if (f.shape == 2) {
        // Rotation 0: the web below the flange; 180: the section turned,
        // its flange below its web.
        const bool turned = f.rotation == 180;
        s.p[0] = Box(turned ? FIRE_PART_TOP_FLANGE : FIRE_PART_WEB, d, p[0], 0.0, p[1]);
        s.p[1] = Box(turned ? FIRE_PART_WEB : FIRE_PART_TOP_FLANGE, d, p[2], p[1], p[3]);
        Stack(&s.p[0], &s.p[1]);
        s.n = 2;
    } else if (f.shape == 3) {
        s.p[0] = Box(FIRE_PART_BOTTOM_FLANGE, d, p[4], 0.0, p[5]);
        s.p[1] = Box(FIRE_PART_WEB, d, p[0], p[5], p[1]);
        s.p[2] = Box(FIRE_PART_TOP_FLANGE, d, p[2], p[5] + p[1], p[3]);
        Stack(&s.p[0], &s.p[1]);
        Stack(&s.p[1], &s.p[2]);
        s.n = 3;
    }
    return s;
}

// The cell of the section nearest to (y, z), or null.
const Temperature_Cell *Nearest(const Temperature_Grid &g, double y, double z)
{
    const Temperature_Cell *best = nullptr;
    double d_best = std::numeric_limits<double>::max();
    for (int k = 0; g.cells && k < g.count; ++k) {
        const Temperature_Cell &c = g.cells[k];
        if (c.state == 0)
            continue;
        const double d = std::hypot(c.y - y, c.z - z);
        if (d < d_best) {
            d_best = d;
            best = &c;
        }
    }
    return best;
}

// Whether the face `bit` exchanges heat at (y, z), as the solver's node
// rules take it.
bool Heated(const Temperature_Grid &g, int exposed, double y, double z, int bit)
{
    const Temperature_Cell *c = Nearest(g, y, z);
    return c && (c->flags & bit) && (exposed & bit) && !(c->flags & HEAT_ADIABATIC);
}

// y in the middle of the part's face that no neighbour covers (the left
// overhang), or NaN when the neighbour covers the whole face.
double Free_Face_Y(const Part &p, double lo, double hi)
{
    if (lo > hi)
        return (p.y0 + p.y1) / 2.0;
    if (lo - p.y0 > 2.0 * EPS)
        return (p.y0 + lo) / 2.0;
    if (p.y1 - hi > 2.0 * EPS)
        return (hi + p.y1) / 2.0;
    return std::numeric_limits<double>::quiet_NaN();
}

void Find_Heated_Faces(const Temperature_Grid &g, int exposed, Part *p)
{
    const double mid = (p->z0 + p->z1) / 2.0;
    p->heated = 0;
    if (Heated(g, exposed, p->y0, mid, L))
        p->heated |= L;
    if (Heated(g, exposed, p->y1, mid, R))
        p->heated |= R;
    p->sample_top = Free_Face_Y(*p, p->top_lo, p->top_hi);
    p->sample_bottom = Free_Face_Y(*p, p->bottom_lo, p->bottom_hi);
    if (!std::isnan(p->sample_top) && Heated(g, exposed, p->sample_top, p->z1, T))
        p->heated |= T;
    if (!std::isnan(p->sample_bottom) && Heated(g, exposed, p->sample_bottom, p->z0, B))
        p->heated |= B;
}

// y of the grid column nearest to y.
double Snap_To_Column(double y, const Temperature_Grid &g)
{
    double best = y, d_best = std::numeric_limits<double>::max();
    for (int k = 0; g.cells && k < g.count; ++k)
        if (g.cells[k].state != 0 && std::fabs(g.cells[k].y - y) < d_best) {
            d_best = std::fabs(g.cells[k].y - y);
            best = g.cells[k].y;
        }
    return best;
}

// The line of zones of a part by its heated faces; false when none is.
bool Line_Of(const Part &p, const Temperature_Grid &g, Brand_Zone_Line *line)
{
    const double width = p.y1 - p.y0, height = p.z1 - p.z0;
    const bool sides = p.heated & (L | R), top = p.heated & T, bottom = p.heated & B;
    const bool web = p.role == FIRE_PART_WEB;
    *line = Brand_Zone_Line{};
    if (sides && (web || !(top || bottom))) {
        // A wall heated on both sides (EN 1992-1-2, B.2 (2), Figure B.5):
        // w is half its width, M in its middle.
        line->vertical = 0;
        line->at = Brand_Snap_To_Row((p.z0 + p.z1) / 2.0, &g);
        line->start = p.y0;
        line->direction = 1.0;
        line->w = width / 2.0;
        line->m_y = (p.y0 + p.y1) / 2.0;
        line->m_z = line->at;
        return true;
    }
    if (!top && !bottom)
        return false;
    // Through the thickness, in the middle of the heated face's free part;
    // with both faces heated, in the middle of the overhang where both are
    // free (an I-section's bottom flange beside the web, not under it).
    const bool top_shared = p.top_lo <= p.top_hi, bottom_shared = p.bottom_lo <= p.bottom_hi;
    line->vertical = 1;
    line->at = Snap_To_Column(bottom && !(top && top_shared && !bottom_shared) ? p.sample_bottom : p.sample_top, g);
    line->m_y = line->at;
    if (top && bottom) {
        line->start = p.z0;
        line->direction = 1.0;
        line->w = height / 2.0;
        line->m_z = (p.z0 + p.z1) / 2.0;
    } else {
        line->start = bottom ? p.z0 : p.z1;
        line->direction = bottom ? 1.0 : -1.0;
        line->w = height;
        line->m_z = bottom ? p.z1 : p.z0;
    }
    return true;
}

// Faces of the heat frame in the section's frame.
int Section_Faces(int faces, int rotation)
{
    if (rotation != 180)
        return faces;
    int out = 0;
    if (faces & L)
        out |= R;
    if (faces & R)
        out |= L;
    if (faces & T)
        out |= B;
    if (faces & B)
        out |= T;
    return out;
}

// The solver's exposed faces: an I-section with a side exposed is heated
// on every face that is not marked adiabatic (stbnch/heat_mesh.cpp).
int Solver_Faces(const Brand_Heat_Frame &f)
{
    if (f.shape == 3 && (f.faces & (L | R)))
        return 15;
    return f.faces;
}

// Every part of the section by the method `run` on its line of zones; the
// record's results become those of the web as a wall, else those of the
// first heated part. 1 done; 0 when no part is heated or `run` fails.
int Parts_By(Fire_Record *r, const Brand_Heat_Frame *frame,
             int (*run)(const Fire_Record *, const Brand_Zone_Line *, Brand_Zone_Values *))
{
    Parts s = Parts_Of(*frame);
    const int exposed = Solver_Faces(*frame);
    Brand_Zone_Values main_values{};
    bool have_main = false, main_is_web_wall = false;
    Brand_Zone_Line main_line{};
    for (Fire_Part_Result &part : r->parts)
        part = Fire_Part_Result{};
    for (int i = 0; i < s.n; ++i) {
        Part &p = s.p[i];
        Find_Heated_Faces(r->grid, exposed, &p);
        Fire_Part_Result &out = r->parts[p.role];
        out.present = 1;
        out.faces = Section_Faces(p.heated, frame->rotation);
        Brand_Zone_Line line;
        if (!Line_Of(p, r->grid, &line))
            continue;
        Brand_Zone_Values v;
        if (!run(r, &line, &v)) {
            if (have_main) {
                MEM_FREE(main_values.temperatures);
                MEM_FREE(main_values.factors);
            }
            return 0;
        }
        out.w = line.w;
        out.k_mean = v.k_mean;
        out.theta_mean = v.theta_mean;
        out.theta_M = v.theta_M;
        out.k_M = v.k_M;
        out.edge_zone = v.edge_zone;
        // The record's own results are the web's as a wall, else those of
        // the first heated part.
        const bool web_wall = p.role == FIRE_PART_WEB && !line.vertical;
        if (!have_main || (web_wall && !main_is_web_wall)) {
            if (have_main) {
                MEM_FREE(main_values.temperatures);
                MEM_FREE(main_values.factors);
            }
            main_values = v;
            main_line = line;
            have_main = true;
            main_is_web_wall = web_wall;
        } else {
            MEM_FREE(v.temperatures);
            MEM_FREE(v.factors);
        }
    }
    if (!have_main)
        return 0;
    r->point_m_y = main_line.m_y;
    r->point_m_z = main_line.m_z;
    Brand_Take_Zone_Values(r, &main_values);
    return 1;
}

} // namespace

int Brand_Zone_Parts(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    return Parts_By(r, frame, Brand_Zone_Run);
}

int Brand_Isotherm_Parts(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    if (!Parts_By(r, frame, Brand_Isotherm_Run))
        return 0;
    // Under an I-section's web the bottom flange and the web are one part
    // heated from below only (EN 1992-1-2, B.1: each part is reduced by the
    // critical isotherm of its own heated faces): its soffit loses the
    // depth of the isotherm on the web's line, measured from the soffit up
    // to the web's mid-height, not the depth of the flange's overhang
    // heated on its four faces.
    Fire_Part_Result &bottom = r->parts[FIRE_PART_BOTTOM_FLANGE];
    if (frame->shape != 3 || !bottom.present || !(bottom.faces & FIRE_FACE_BOTTOM))
        return 1;
    const Parts s = Parts_Of(*frame);
    const Part &web = s.p[1];
    Brand_Zone_Line line{};
    line.vertical = 1;
    line.at = Snap_To_Column((web.y0 + web.y1) / 2.0, r->grid);
    line.start = 0.0;
    line.direction = 1.0;
    line.w = (web.z0 + web.z1) / 2.0;
    line.m_y = line.at;
    line.m_z = line.w;
    Brand_Zone_Values v;
    if (!Brand_Isotherm_Run(r, &line, &v))
        return 0;
    bottom.under_web = 1;
    bottom.under_web_w = line.w;
    bottom.under_web_zone = v.edge_zone;
    return 1;
}

void Brand_Mark_Part_Edge_Zones(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    Parts s = Parts_Of(*frame);
    for (int i = 0; i < s.n; ++i) {
        Part &p = s.p[i];
        p.heated = Section_Faces(r->parts[p.role].faces, frame->rotation); // back into the heat frame
    }
    for (int k = 0; r->grid.cells && k < r->grid.count; ++k) {
        Temperature_Cell &c = r->grid.cells[k];
        if (c.state == 0)
            continue;
        for (int i = 0; i < s.n; ++i) {
            const Part &p = s.p[i];
            const double a = r->parts[p.role].edge_zone;
            if (!(a > 0.0) || c.y < p.y0 - EPS || c.y > p.y1 + EPS || c.z < p.z0 - EPS || c.z > p.z1 + EPS)
                continue;
            bool free_top = !(c.y > p.top_lo + EPS && c.y < p.top_hi - EPS);
            const bool free_bottom = !(c.y > p.bottom_lo + EPS && c.y < p.bottom_hi - EPS);
            const Fire_Part_Result &part = r->parts[p.role];
            if (part.under_web && !free_top) {
                // Under the web: its core (inside the web's own zones at
                // its sides) is the web's foot, heated from below only; the
                // strips beside the core keep only the flange's band.
                const Part &web = s.p[1];
                const double side = (web.heated & (L | R)) ? r->parts[FIRE_PART_WEB].edge_zone : 0.0;
                if (c.y > web.y0 + side && c.y < web.y1 - side) {
                    if (c.z <= p.z0 + part.under_web_zone)
                        c.state = 2;
                    continue;
                }
                free_top = true;
            }
            if (((p.heated & L) && c.y <= p.y0 + a) || ((p.heated & R) && c.y >= p.y1 - a) ||
                ((p.heated & T) && free_top && c.z >= p.z1 - a) ||
                ((p.heated & B) && free_bottom && c.z <= p.z0 + a))
                c.state = 2;
        }
    }
}
