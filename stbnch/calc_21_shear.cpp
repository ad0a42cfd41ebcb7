// calc_21_shear.cpp - the shear and torsion design of the ultimate design of
// a general section: the section as the shear engine knows it (a rectangle
// of the height and the reference width, or a polygon's equivalent
// section), the lever arm and compression depth from the bending design,
// the tension reinforcement A_sl, one engine call per direction (or one
// without direction), the merge of the two flag words, the link envelopes
// of the block, and the failure marks of the summaries after the loop.
// Lengths cm, areas cm2, links cm2/m, forces kN, moments kNm.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_result.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/check_21_internal.h"
#include "stbnch/shear_design.h"
#include "stbnch/check_21_aux_rect.h"
#include "stbnch/check_21_service.h"

namespace {

constexpr double TOL = 0.001;

int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

// The engine's notes and the bits they set in the result: set when both
// directions report the note, or one does and the other needs no links.
struct Note {
    uint32_t engine;
    uint32_t flags;
    int flags2;
};
const Note NOTES[] = {
    {SHEAR_TENSION_STRUT, CALC21_FLAG_TENSION_STRUT, 0},
    {SHEAR_MIN_LINKS, CALC21_FLAG_MIN_LINKS, 0},
    {SHEAR_SLAB_MIN_LINKS, CALC21_FLAG_SLAB_MIN_LINKS, 0},
    {SHEAR_UNCRACKED, CALC21_FLAG_UNCRACKED, 0},
    {SHEAR_UNCRACKED_REDUCED, CALC21_FLAG_UNCRACKED_REDUCED, 0},
    {SHEAR_TORSION_UNREINFORCED, CALC21_FLAG_TORSION_UNREINFORCED, 0},
    {SHEAR_VMIN_GOVERNS, CALC21_FLAG_VMIN, 0},
    {SHEAR_THETA_RAISED, CALC21_FLAG_THETA_RAISED, 0},
    {SHEAR_VRDMAX_PROVIDED, 0, CALC21_FLAG2_V_RD_MAX_RAISED},
};

void Set_Flags(Calc21_Result *r, uint32_t bits)
{
    r->flags = static_cast<int>(static_cast<uint32_t>(r->flags) | bits);
}

// The section the engine designs, its covers and second moments.
struct Shear_Section {
    int kind;                       // 0 rectangle, 4 a polygon's equivalent section
    double h, b;                    // height and width [cm]
    double bottom, top, right, left; // covers [cm]
    double i_y, i_z;                // [cm4]
    double web_1, web_2, slab_1, slab_2; // part thicknesses of the equivalent section [cm]
};

// Second moments [cm4] of a box of the outer width b and height h with the
// webs web_1 (at y = 0) and web_2 (at y = b) and the slabs slab_1 (at z =
// 0) and slab_2 (at z = h): the outer rectangle minus the inner void
// (b - web_1 - web_2) x (h - slab_1 - slab_2), each about the box's own
// centroid (Steiner: I = sum of I_own + A a^2). A void of no extent leaves
// the solid rectangle.
void Box_Moments(double b, double h, double web_1, double web_2, double slab_1, double slab_2, double *i_y,
                 double *i_z)
{
    const double a_o = b * h;
    *i_y = b * h * h * h / 12.0;
    *i_z = h * b * b * b / 12.0;
    const double b_i = b - web_1 - web_2, h_i = h - slab_1 - slab_2;
    if (!(b_i > 0.0 && h_i > 0.0))
        return;
    const double a_i = b_i * h_i;
    const double z_o = h / 2.0, z_i = slab_1 + h_i / 2.0;
    const double y_o = b / 2.0, y_i = web_1 + b_i / 2.0;
    const double a = a_o - a_i;
    const double z_c = (a_o * z_o - a_i * z_i) / a, y_c = (a_o * y_o - a_i * y_i) / a;
    *i_y += a_o * (z_o - z_c) * (z_o - z_c) - b_i * h_i * h_i * h_i / 12.0 - a_i * (z_i - z_c) * (z_i - z_c);
    *i_z += a_o * (y_o - y_c) * (y_o - y_c) - h_i * b_i * b_i * b_i / 12.0 - a_i * (y_i - y_c) * (y_i - y_c);
}

Shear_Section Section_Of(const Calc21_Block *b)
{
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    Shear_Section s{0, f.h, f.b, b->bottom_cover, b->top_cover, b->right_cover, b->left_cover, 0, 0, 0, 0, 0, 0};
    if (b->section_kind == 4) {
        s.kind = 4;
        if (b->equivalent_height >= TOL && b->equivalent_width >= TOL) {
            s.h = b->equivalent_height;
            s.b = b->equivalent_width;
            s.web_1 = b->web_thickness_1;
            s.web_2 = b->web_thickness_2;
            s.slab_1 = b->slab_thickness_1;
            s.slab_2 = b->slab_thickness_2;
        }
        const double covers[4] = {b->equivalent_bottom_cover, b->equivalent_top_cover, b->equivalent_right_cover,
                                  b->equivalent_left_cover};
        if (std::all_of(covers, covers + 4, [](double c) { return c >= TOL; })) {
            s.bottom = covers[0];
            s.top = covers[1];
            s.right = covers[2];
            s.left = covers[3];
        }
        if (s.web_1 > TOL) {
            Box_Moments(s.b, s.h, s.web_1, s.web_2, s.slab_1, s.slab_2, &s.i_y, &s.i_z);
            return s;
        }
    }
    s.i_y = s.b * s.h * s.h * s.h / 12.0;
    s.i_z = s.h * s.b * s.b * s.b / 12.0;
    return s;
}

// The record's fields that every call shares (reset first).
void Common_Fields(Calc21_Block *b, const Shear_Section &s, Shear_Params *rec)
{
    Calc15_Init_Shear_Params(rec);
    rec->section_kind = s.kind;
    rec->materials = &b->materials;
    rec->member_type = 0;
    rec->link_steel = b->link_steel;
    rec->min_links = b->min_links_on;
    rec->v_min_switch = b->v_min_on;
    rec->simplified_strut = b->simple_strut_angle;
    rec->theta_user = b->strut_angle;
    rec->depth_switch = 1;
    rec->method = 0;
    rec->flange_share_1 = rec->flange_share_2 = 0.0;
    rec->link_angle = 90.0;
    rec->interface_on = 0;
    rec->uncracked_test = CALC21_PLAIN_CONCRETE;
    if (CALC21_PLAIN_CONCRETE) {
        rec->min_links = 0;
        rec->v_min_switch = 0;
        rec->flange_length = rec->flange_moment = 0.0;
    }
    rec->t_ef = b->torsion_wall_thickness;
    rec->web_part_1 = s.web_1;
    rec->web_part_2 = s.web_2;
    rec->slab_part_1 = s.slab_1;
    rec->slab_part_2 = s.slab_2;
    rec->area = b->concrete_area * 10000.0;
    rec->cover_longitudinal = b->shear_cover_mode < 1 ? 0.0 : (b->shear_long_cover < TOL ? 3.0 : b->shear_long_cover);
}

// The forces of the shear design of one combination: N and the moments of
// the row with the minimum-eccentricity moments of the combination.
struct Shear_Forces {
    double n, m_y, m_z, v_y, v_z, t;
};

Shear_Forces Forces_Of(const Calc21_Block *b, const Calc21_Combination_Row &row)
{
    Calc21_Design_Forces f{};
    f.gamma = 1.0;
    Calc21_Result scratch{};
    Calc21_Form_Design_Forces(b, row, &scratch, &f);
    return {row.n, row.m_y + f.delta_m_y, row.m_z + f.delta_m_z, row.v_y, row.v_z, row.t};
}

// The stretched steel that A_sl counts: the centroid of its bars and the
// outermost bars of the section [cm, section coordinates]; found false
// where A_sl is not the stretched bars' (given, or no stresses).
struct Stretched_Steel {
    bool found = false;
    double y = 0.0, z = 0.0;                      // centroid of the stretched bars
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0; // outermost bars of every group
};

// Calls visit(k, i, node) for bar point i of group k (a line's two ends are
// points 2j and 2j + 1, as the engine's point values hold them).
template <typename Visit> void Bar_Points(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Visit visit)
{
    for (int k = 0; k < Group_Count(b); ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        for (int i = 0; i < Ziruri_Count_Points(g); ++i) {
            const Ziruri_Point *p = Ziruri_Get_Point(g, i);
            if (p && p->node)
                visit(k, i, *p->node);
        }
        for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
            const Ziruri_Line *line = Ziruri_Get_Line(g, i);
            if (line && line->edge && line->edge->anf && line->edge->end) {
                visit(k, 2 * i, *line->edge->anf);
                visit(k, 2 * i + 1, *line->edge->end);
            }
        }
    }
}

// The stretched bars of the groups that A_sl counts in the engine's last
// state (each bar of a group with its share of the provided area).
Stretched_Steel Stretched_Of(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const Calc21_Result &r,
                             const double *provided)
{
    Stretched_Steel s;
    const double *res = CALC21_STATE.result;
    double weight = 0.0, y = 0.0, z = 0.0;
    bool first = true;
    Bar_Points(b, handles, [&](int k, int i, const Ziruri_Node &node) {
        const double ny = 100.0 * node.y, nz = 100.0 * node.z;
        s.y_min = first ? ny : std::min(s.y_min, ny);
        s.y_max = first ? ny : std::max(s.y_max, ny);
        s.z_min = first ? nz : std::min(s.z_min, nz);
        s.z_max = first ? nz : std::max(s.z_max, nz);
        first = false;
        const Check21_Points p = Check21_Group_Points(Calc21_Handle(handles, b->first_bar_group + k));
        if (r.group_area[k] <= TOL || p.offset < 0 || i >= p.count || !(res[ZIRURI_R_STRESSES + p.offset + i] > 0.0))
            return;
        const double w = provided[k] / p.count;
        weight += w;
        y += w * ny;
        z += w * nz;
    });
    if (weight > 0.0) {
        s.found = true;
        s.y = y / weight;
        s.z = z / weight;
    }
    return s;
}

// A_sl, the tension reinforcement of V_Rd,c (EN 1992-1-1, 6.2.2 (1)): the
// given one, or the provided areas of the bars in tension under the
// combination's forces (a group with bars on both sides of the neutral
// axis by the share of its stretched bars; a compressed group not at all);
// 0 where the stresses cannot be found. *steel gets the centroid of the
// stretched bars counted.
double Tension_Reinforcement(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const Calc21_Result &r,
                             const Shear_Forces &f, Stretched_Steel *steel)
{
    *steel = Stretched_Steel{};
    const bool lacks = r.lever_arm < TOL || r.compression_depth < TOL || r.effective_depth < TOL;
    const bool take = (b->materials.new_codes && b->shear_lever_mode != 1) || lacks ||
                      (r.flags2 & CALC21_FLAG2_COLUMN) || (r.flags & CALC21_FLAG_TENSION);
    if (!take)
        return 0.0;
    if (b->shear_long_reinforcement > TOL)
        return b->shear_long_reinforcement;
    const int groups = Group_Count(b);
    const Calc21_Section_Frame &frame = CALC21_STATE.frame;
    double provided[CALC21_MAX_GROUPS] = {}, designed[CALC21_MAX_GROUPS] = {};
    for (int k = 0; k < groups; ++k) {
        designed[k] = r.group_area[k];
        provided[k] = std::max(r.group_area[k], b->groups[k].base_area);
    }
    double stresses[CALC21_MAX_GROUPS] = {}, shares[CALC21_MAX_GROUPS] = {}, sigma_min = 0.0, sigma_max = 0.0;
    if (Check21_Stress_For_Forces(f.n, f.m_y, f.m_z, b, frame.openings, frame.point_openings, handles,
                                  CALC21_STATE.force_input, CALC21_STATE.result, &sigma_min, provided, stresses,
                                  &sigma_max) != 0)
        return 0.0;
    const bool found = Check21_Stress_For_Forces(f.n, f.m_y, f.m_z, b, frame.openings, frame.point_openings, handles,
                                                 CALC21_STATE.force_input, CALC21_STATE.result, &sigma_min, designed,
                                                 stresses, &sigma_max, nullptr, shares) == 0;
    double a_sl = 0.0;
    for (int k = 0; k < groups; ++k) {
        if (!found)
            a_sl += provided[k];
        else if (r.group_area[k] > TOL)
            a_sl += provided[k] * shares[k];
    }
    if (found)
        *steel = Stretched_Of(b, handles, r, provided);
    return a_sl;
}

// How far the centroid of the stretched steel lies inside the outermost
// bars of the direction's tension face [cm] (0 without stretched steel):
// d of V_Rd,c and of the lever arm is that of the reinforcement counted in
// A_sl (EN 1992-1-1, 6.2.2 (1)), not that of the outermost bar. z: +M_y
// stretches the greater z; y: +M_z the lesser y. A direction without its
// own moment has no tension face of its own: its d stays at the outermost
// bars.
double Centroid_Inset(const Stretched_Steel &s, bool z, double moment)
{
    if (!s.found || std::fabs(moment) < TOL)
        return 0.0;
    double inset;
    if (z)
        inset = moment >= 0.0 ? s.z_max - s.z : s.z - s.z_min;
    else
        inset = moment >= 0.0 ? s.y - s.y_min : s.y_max - s.y;
    return std::max(inset, 0.0);
}

// The strains that place the compression zone of a direction: least and
// greatest concrete strain and greatest steel strain [per mille].
struct Strains {
    double c_min, c_max, s_max;
};

Strains Strains_Of(Calc21_Block *b, Ziruri_Section *section, const Calc21_Result &r, const Shear_Forces &f)
{
    double areas[4] = {}, bars[4] = {}, corners[4] = {};
    for (int k = 0; k < 4 && k < Group_Count(b); ++k)
        areas[k] = r.group_area[k];
    if (Check21_Aux_Rect_Ziruri(f.n, f.m_y, f.m_z, areas, b, section, b->design_list.moment_reference, "", 4, bars,
                                corners) == 1)
        return {*std::min_element(corners, corners + 4), *std::max_element(corners, corners + 4),
                *std::max_element(bars, bars + 4)};
    return {std::min(r.strain_c1, r.strain_c2), std::max(r.strain_c1, r.strain_c2), r.strain_s_max};
}

// One direction's results.
struct Direction_Result {
    bool ran = false;
    uint32_t word = 0;
    double links = 0.0;
};

// The engine's results of one direction into the result's slots (d 0: y,
// 1: z) and its combined values.
void Take_Results(const Calc21_Block *b, const Shear_Params &rec, int d, double v_ed, double x, Calc21_Result *r)
{
    double *v = d == 0 ? r->shear_y : r->shear_z;
    v[CALC21_SHEAR_RHO_L] = rec.rho_l;
    v[CALC21_SHEAR_V_RD_C] = rec.v_rd_c;
    v[CALC21_SHEAR_DELTA_F_TD] = rec.delta_f_td;
    v[CALC21_SHEAR_V_RD_MAX] = rec.v_rd_max;
    v[CALC21_SHEAR_THETA] = rec.theta;
    // Shift of the tension force a_l = Delta F_td z / V_Ed (EN 1992-1-1,
    // 9.2.1.3 (2)).
    v[CALC21_SHEAR_SHIFT] = b->materials.new_codes && rec.delta_f_td > 0.0 && std::fabs(v_ed) > 0.0
                                ? rec.delta_f_td * rec.z / std::fabs(v_ed)
                                : 0.0;
    v[CALC21_SHEAR_LEVER_ARM] = rec.z;
    v[CALC21_SHEAR_DEPTH] = x;
    v[CALC21_SHEAR_EFFECTIVE_DEPTH] = rec.d;
    v[CALC21_SHEAR_TORSION_LEVER] = rec.torsion_lever;
    v[CALC21_SHEAR_T_EF] = rec.t_ef;
    r->utilisation_range[d] = rec.link_class;
    double *t = r->torsion;
    const int o = 3 * d; // V_Ed,T+V, torsion links, torsion longitudinal of y (3 ..) or z (6 ..)
    t[3 + o] = rec.v_ed_tv;
    t[4 + o] = rec.a_sw_t[0];
    t[5 + o] = rec.a_sl_t[0];
    t[9 + d] = rec.interaction[0];
    t[11 + d] = rec.t_rd_max;
    t[13 + d] = rec.torsion_limit;
    t[15 + d] = rec.v_eff;
    r->shear_combined[1 + d] = rec.a_sw[0];
    r->shear_combined[0] = std::max(r->shear_combined[0], rec.a_sw[0]);
    r->shear_combined[3] = std::max(r->shear_combined[3], rec.a_sw_before_min);
    r->shear_combined[4] = std::max(r->shear_combined[4], rec.a_sw_min);
    t[0] = std::max(t[0], rec.a_sw_t[0]);
    t[1] = std::max(t[1], rec.a_sl_t[0]);
    t[2] = std::max(t[2], rec.t_rd_max);
}

// Engine mode: DIN 1045 (7.88) for the global safety factor, else the
// current codes.
int Engine_Mode(const Calc21_Block *b)
{
    return b->materials.new_codes ? 1 : 0;
}

// DIN 1045 (7.88) reads the load factor of the forces where the current
// codes read A_sl: the row's own factor, else 1.75.
double Tension_Field(const Calc21_Block *b, const Calc21_Combination_Row &row, double a_sl)
{
    if (b->materials.new_codes)
        return a_sl;
    return row.factor > TOL ? row.factor : 1.75;
}

// The design without direction (rectangles, lever arm of the bending
// design): one call with both shear forces, into the slots of z.
Direction_Result Without_Direction(Calc21_Block *b, const Shear_Section &s, const Calc21_Combination_Row &row,
                                   const Shear_Forces &f, double a_sl, Calc21_Result *r)
{
    Shear_Params rec;
    Common_Fields(b, s, &rec);
    rec.n_ed = f.n;
    rec.m_ed = 0.0;
    rec.v_ed = f.v_z;
    rec.v_ed_2 = f.v_y;
    rec.v_ed_strut = std::sqrt(f.v_y * f.v_y + f.v_z * f.v_z);
    rec.t_ed = f.t;
    rec.centroid_depth = 1.0;
    rec.second_moment = 1.0;
    rec.as_tension = Tension_Field(b, row, a_sl);
    rec.d = r->effective_depth;
    const bool cover_mode_1 = b->shear_cover_mode == 1;
    rec.xi = cover_mode_1 || r->effective_depth < TOL ? 0.0 : r->compression_depth / r->effective_depth;
    rec.lever_factor = cover_mode_1 || r->effective_depth < TOL ? 0.0 : r->lever_arm / r->effective_depth;
    rec.web_width = b->width;
    rec.h = b->height;
    rec.edge_distance_1 = rec.edge_distance_2 = 1.0;
    Direction_Result out;
    out.ran = true;
    out.word = Shear_Design(Engine_Mode(b), &rec);
    out.links = rec.a_sw[0];
    Set_Flags(r, CALC21_FLAG_WITHOUT_DIRECTION);
    Take_Results(b, rec, 1, rec.v_ed, r->compression_depth, r);
    return out;
}

// One direction (d 0: y with V_y and M_z across the reference width; 1: z
// with V_z and M_y across the height).
Direction_Result In_Direction(Calc21_Block *b, Ziruri_Section *section, const Shear_Section &s,
                              const Calc21_Combination_Row &row, const Shear_Forces &f, double a_sl,
                              const Stretched_Steel &steel, int d, Calc21_Result *r)
{
    const bool z = d == 1;
    const double own_v = z ? f.v_z : f.v_y, other_v = z ? f.v_y : f.v_z;
    Direction_Result out;
    if (std::fabs(own_v) < TOL && std::fabs(f.t) < TOL)
        return out; // neither shear in this direction nor torsion
    Shear_Params rec;
    Common_Fields(b, s, &rec);
    const double h = z ? s.h : s.b;
    const double face_1 = z ? s.bottom : s.right, face_2 = z ? s.top : s.left;
    const double moment = z ? f.m_y : f.m_z;
    // +My stretches z = H (top), +Mz the side at -y (left).
    const double tension_cover = moment >= 0.0 ? face_2 : face_1;
    const Strains e = Strains_Of(b, section, *r, f);
    const double usual_lever = b->materials.new_codes ? 0.9 : 0.875;
    double depth = h, xi = 0.0, lever = usual_lever, x = 0.0;
    if (std::fabs(e.c_min) < CALC21_ZERO && std::fabs(e.c_max) < CALC21_ZERO && std::fabs(e.s_max) < CALC21_ZERO) {
        depth = h - std::max(face_1, face_2);
        lever = 1.0;
    } else {
        const bool both_signs = e.c_min < 0.0 && e.c_max > 0.0;
        if (both_signs) {
            x = h * e.c_min / (e.c_min - e.c_max);
            depth = h - tension_cover;
            assert(depth >= TOL); // covers below the height: plausibility step and frame
            const double inset = Centroid_Inset(steel, z, moment);
            if (depth - inset >= TOL)
                depth -= inset;
            xi = depth >= TOL ? x / depth : 1.0;
        }
        if (e.c_max <= 0.0 || e.s_max <= 0.0 || CALC21_PLAIN_CONCRETE || xi >= 1.0) {
            // Compressed in this direction (state I): z = 2/3 h.
            Set_Flags(r, CALC21_FLAG_SHEAR_COMPRESSED);
            depth = h;
            xi = 1.0;
            lever = b->shear_cover_mode == 1 ? 0.0 : 2.0 / 3.0 * h / depth;
        } else {
            if (e.c_min >= 0.0) { // in tension throughout
                depth = h - face_1 - face_2;
                xi = 0.0;
            }
            const bool bending_lever = b->shear_lever_mode == 1 && std::fabs(moment) < TOL && r->effective_depth >= TOL;
            lever = bending_lever ? r->lever_arm / r->effective_depth : usual_lever;
        }
    }
    double v_ed = own_v;
    if (std::fabs(own_v) < TOL) {
        v_ed = 0.01;
        if (std::fabs(other_v) < TOL)
            rec.theta_user = 45.0;
    }
    if (!z)
        v_ed = -v_ed; // the y direction takes V_y with the other sign
    if (!z) { // the slabs carry the shear across the width
        std::swap(rec.web_part_1, rec.slab_part_1);
        std::swap(rec.web_part_2, rec.slab_part_2);
    }
    rec.h = h;
    rec.web_width = z ? s.b : s.h;
    rec.flange_width_1 = rec.web_width; // kind 4: a web of constant width
    rec.d = depth;
    rec.xi = xi;
    rec.lever_factor = lever;
    rec.edge_distance_1 = face_1;
    rec.edge_distance_2 = face_2;
    rec.second_moment = z ? s.i_y : s.i_z;
    rec.centroid_depth = h / 2.0;
    rec.n_ed = f.n;
    rec.m_ed = moment;
    rec.v_ed = rec.v_ed_strut = v_ed;
    rec.t_ed = f.t;
    rec.as_tension = Tension_Field(b, row, a_sl);
    out.ran = true;
    out.word = Shear_Design(Engine_Mode(b), &rec);
    out.links = rec.a_sw[0];
    Take_Results(b, rec, d, v_ed, xi * depth, r);
    return out;
}

// The link envelopes of the block after one combination (each only while
// it is not a failure mark). A failed shear design or torsion design in
// either direction marks its envelope failed.
void Envelopes(Calc21_Block *b, const Calc21_Result &r, uint32_t merged)
{
    auto take = [](double *e, bool failed, double value) {
        if (*e > -0.1)
            *e = failed ? -1.0 : std::max(*e, value);
    };
    const double *t = r.torsion;
    const double *c = r.shear_combined;
    take(&b->total_links_envelope, merged & SHEAR_NO_RESULT,
         std::max({b->start_links, 2.0 * t[0] + c[3], c[4]}));
    take(&b->links_envelope, merged & SHEAR_FAILED, std::max(0.0, c[0]));
    take(&b->torsion_links_envelope, merged & SHEAR_TORSION_FAILED, t[0]);
    take(&b->torsion_long_envelope, merged & SHEAR_NO_RESULT, t[1]);
}

} // namespace

void Calc21_Merge_Shear_Flags(uint32_t w_y, uint32_t w_z, bool ran_y, bool ran_z, double links_y, double links_z,
                              Calc21_Result *r)
{
    const uint32_t either = w_y | w_z;
    const uint32_t words[2] = {w_y, w_z};
    if (either & SHEAR_FAILED) {
        Set_Flags(r, CALC21_FLAG_SHEAR_FAILED);
        // The links of the failed direction are its error mark; those of
        // a direction that held stay as its design gave them.
        r->shear_combined[0] = 0.0;
        for (int d = 0; d < 2; ++d) {
            if (words[d] & SHEAR_FAILED)
                r->shear_combined[1 + d] = -1.0;
            if ((words[d] & (SHEAR_FAILED | SHEAR_UPPER_BOUND)) == (SHEAR_FAILED | SHEAR_UPPER_BOUND))
                r->flags2 |= d == 0 ? CALC21_FLAG2_UPPER_BOUND_Y : CALC21_FLAG2_UPPER_BOUND_Z;
        }
    } else {
        for (const Note &note : NOTES) {
            const bool y = (w_y & note.engine) != 0, z = (w_z & note.engine) != 0;
            if ((y && z) || (y && links_z < TOL) || (z && links_y < TOL)) {
                Set_Flags(r, note.flags);
                r->flags2 |= note.flags2;
            }
        }
    }
    if (either & SHEAR_TORSION_FAILED) {
        Set_Flags(r, CALC21_FLAG_TORSION_FAILED);
        // Likewise the torsion links and bars of a failed direction.
        r->torsion[0] = r->torsion[1] = 0.0;
        for (int d = 0; d < 2; ++d)
            if (words[d] & SHEAR_TORSION_FAILED)
                r->torsion[4 + 3 * d] = r->torsion[5 + 3 * d] = -1.0;
    } else {
        const bool y = !ran_y || (w_y & SHEAR_TORSION_NOT_NEEDED);
        const bool z = !ran_z || (w_z & SHEAR_TORSION_NOT_NEEDED);
        if ((ran_y || ran_z) && y && z)
            Set_Flags(r, CALC21_FLAG_TORSION_NOT_NEEDED);
    }
    if (either & SHEAR_INTERACTION_EXCEEDED)
        Set_Flags(r, CALC21_FLAG_INTERACTION);
}

void Calc21_Shear_Combinations(Calc21_Block *b, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const Calc21_Combination_List &list = b->design_list;
    if (!list.rows || !b->results)
        return;
    const int groups = Group_Count(b);
    const Shear_Section s = Section_Of(b);
    for (int i = 0; i < list.count; ++i) {
        const Calc21_Combination_Row &row = list.rows[i];
        Calc21_Result *r = &b->results[i];
        const double *a = r->group_area;
        if ((r->flags & CALC21_FLAG_NO_SOLUTION) || std::any_of(a, a + groups, [](double v) { return v < -TOL; })) {
            r->flags2 |= CALC21_FLAG2_NO_SHEAR;
            continue;
        }
        if (std::fabs(row.v_y) < TOL && std::fabs(row.v_z) < TOL && std::fabs(row.t) < TOL)
            continue;
        const Shear_Forces f = Forces_Of(b, row);
        Stretched_Steel steel;
        const double a_sl = Tension_Reinforcement(b, handles, *r, f, &steel);
        if (a_sl > TOL)
            Set_Flags(r, CALC21_FLAG_LONGITUDINAL);
        Direction_Result y, z;
        if (b->shear_lever_mode == 1 && b->materials.new_codes && s.kind == 0) {
            z = Without_Direction(b, s, row, f, a_sl, r);
        } else {
            y = In_Direction(b, section, s, row, f, a_sl, steel, 0, r);
            z = In_Direction(b, section, s, row, f, a_sl, steel, 1, r);
        }
        Calc21_Merge_Shear_Flags(y.word, z.word, y.ran, z.ran, y.links, z.links, r);
        Envelopes(b, *r, y.word | z.word);
    }
}

bool Calc21_Failure_Marks(Calc21_Block *b)
{
    if (b->links_envelope > -0.1)
        b->links_envelope = std::max(b->links_envelope, b->start_links);
    const Calc21_Combination_List &list = b->design_list;
    if (!b->results)
        return false;
    const int groups = Group_Count(b);
    for (int i = 0; i < list.count; ++i) {
        const Calc21_Result &r = b->results[i];
        if (b->shear_on) {
            if (r.flags & CALC21_FLAG_SHEAR_FAILED)
                b->total_links_envelope = -1.0;
            if (r.flags & CALC21_FLAG_TORSION_FAILED)
                b->torsion_long_envelope = -1.0;
        }
        // A minimum that could not be placed fails its design too.
        if (!(static_cast<uint32_t>(r.flags) & CALC21_FAILURE_MASK) && !Calc21_Minimum_Unplaced(r))
            continue;
        // Beyond the largest ratio alone the design has its areas (column 0).
        const bool failed = (r.flags & (CALC21_FLAG_ITERATIONS | CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_CAPACITY)) ||
                            Calc21_Minimum_Unplaced(r);
        for (int k = 0; k < groups; ++k) {
            double *row = b->group_areas[k];
            if (failed)
                row[0] = -1.0;
            if (b->crack_on)
                row[3] = -1.0;
            if (b->fatigue_on)
                row[4] = -1.0;
            if (b->stress_switch)
                row[5] = -1.0;
            if (b->fire_on)
                row[6] = -1.0;
            row[7] = -1.0;
        }
        if (b->fire_table_on && (b->fire_table_member == 1 || b->fire_table_member == 3))
            b->fire_level_permitted = -1.0;
        b->total_reinforcement = -1.0;
        return true;
    }
    return false;
}
