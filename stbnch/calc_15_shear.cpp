// calc_15_shear.cpp - shear and torsion of the design combinations of a
// standard section (Calc15_Shear_Stage): every design row goes to the shear
// engine with its section, forces, bending result and the block's shear
// settings; the engine's results go into the row's shear group and flags;
// the longitudinal reinforcement is raised where the engine carries the
// shear by it instead of links; and the block keeps the shear summary over
// the rows. Lengths cm, areas cm2 (links cm2/m), forces kN, moments kNm.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_shear.h"
#include "stbnch/shear_design.h"
#include "stbnch/shear_services.h"
#include "stbnch/nwcalc_15.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double TINY = 1.1920929e-7;

// Shown once per calculation (outside refresh mode) when a row without N
// and M left the shear design without a tension zone.
const char NO_TENSION_ZONE_TEXT[] = "Querkraftbemessung:  N = 0 und M = 0,\n"
                                    "d.h. es ist kein Zugbereich vorhanden.\n"
                                    "Eine evt. vorhandene Bewehrung wird bei\n"
                                    "der Ermittlung von VRdct nicht berücksichtigt !";

// Bits of the engine's flag word and the row bits they set.
struct Row_Bit {
    uint32_t engine;
    int flags;
    int flags_2;
    bool newer_codes_only;
    bool not_for_plates;
};

const Row_Bit ROW_BITS[] = {
    {SHEAR_FAILED, CALC15_SHEAR_FAILED, 0, false, false},
    {SHEAR_TENSION_STRUT, CALC15_SHEAR_TENSION_STRUT, 0, false, false},
    {SHEAR_MIN_LINKS, CALC15_SHEAR_MIN_LINKS, 0, false, false},
    {SHEAR_TORSION_NOT_NEEDED, CALC15_TORSION_NOT_NEEDED, 0, false, false},
    {SHEAR_TORSION_FAILED, CALC15_TORSION_FAILED, 0, false, false},
    {SHEAR_INTERACTION_EXCEEDED, CALC15_SHEAR_INTERACTION, 0, false, false},
    {SHEAR_LONGITUDINAL_RAISED, CALC15_SHEAR_LONG_RAISED, 0, true, false},
    {SHEAR_SLAB_MIN_LINKS, CALC15_SHEAR_SLAB_MIN_LINKS, 0, false, true},
    {SHEAR_JOINT_WITHOUT_LINKS, CALC15_JOINT_WITHOUT_LINKS, 0, false, false},
    {SHEAR_UNCRACKED, 0, CALC15_SHEAR_UNCRACKED, false, false},
    {SHEAR_UNCRACKED_REDUCED, 0, CALC15_SHEAR_UNCRACKED_REDUCED, false, false},
    {SHEAR_TORSION_UNREINFORCED, 0, CALC15_TORSION_UNREINFORCED, false, false},
    {SHEAR_VMIN_GOVERNS, 0, CALC15_SHEAR_VMIN, false, false},
    {SHEAR_THETA_RAISED, 0, CALC15_SHEAR_THETA_RAISED, false, false},
    {SHEAR_VRDMAX_PROVIDED, 0, CALC15_SHEAR_VRDMAX_RAISED, false, false},
    {SHEAR_JOINT_STRUT_FACTOR, 0, CALC15_JOINT_STRUT_FACTOR, false, false},
    {SHEAR_JOINT_VRDMAX_LIMIT, 0, CALC15_JOINT_VRDIMAX_LIMIT, false, false},
    {SHEAR_JOINT_TENSION_NOTE, 0, CALC15_JOINT_TENSION_NOTE, false, false},
    {SHEAR_UPPER_BOUND, 0, CALC15_SHEAR_UPPER_BOUND, false, false},
};

// The stage over the rows.
struct Stage {
    Calc15_Run *run;
    Calc15_Block *b;
    double bound_bottom[2], bound_top[2]; // robustness areas per direction: lower bounds [cm2]
    bool no_tension_zone;                 // a row without N and M was designed
};

// The forces of a row.
struct Row_Forces {
    double n, m, v, t;
};

// The longitudinal reinforcement of a row as the shear design takes it.
struct Row_Steel {
    int p_bottom, p_top;       // the row's positions
    double bottom, top;        // areas of the two faces (circle: outer, inner ring) [cm2]
    double share;              // circle: share of the rings in the tension zone; 1 otherwise
    bool top_tension;          // the top face is the tension face
    double a_sl;               // tension reinforcement A_sl of V_Rd,c [cm2]
    double a_compression;      // reinforcement of the compressed face [cm2]
};

// An upstand: a T whose top part (the web above the bottom flange) is the
// narrower one.
bool Is_Upstand(const Calc15_Block *b) { return b->section_kind == 1 && b->dim_bf < b->dim_b; }

// Newer codes: the largest robustness areas per direction are the lower
// bounds of the areas that the regular rows hand to the shear design.
void Robustness_Bounds(Stage *st)
{
    const Calc15_Run *run = st->run;
    const Calc15_Block *b = st->b;
    for (int d = 0; d < 2; ++d)
        st->bound_bottom[d] = st->bound_top[d] = 0.0;
    if (!run->new_code || !run->robustness_rows)
        return;
    for (int i = run->regular_count; i < b->bending_list.count; ++i) {
        const Calc15_Result_Row &res = b->results[i];
        const int d = Calc15_Row_Direction(run, i);
        st->bound_bottom[d] = std::fmax(st->bound_bottom[d], res.as_bottom);
        st->bound_top[d] = std::fmax(st->bound_top[d], res.as_top);
    }
}

// The row's areas raised to the given reinforcement and (newer codes) to
// the robustness areas, the share of a circle's rings in the tension zone,
// the tension face and A_sl (EN 1992-1-1, 6.2.2 (1): the tension
// reinforcement; none without a compressed edge, except under OENORM).
Row_Steel Row_Reinforcement(Stage *st, int i, const Row_Forces &f)
{
    const Calc15_Run *run = st->run;
    const Calc15_Block *b = st->b;
    const Calc15_Result_Row &res = b->results[i];
    Row_Steel s{};
    Calc15_Row_Positions(run, i, &s.p_bottom, &s.p_top);
    const int d = Calc15_Row_Direction(run, i);
    s.bottom = res.as_bottom;
    s.top = res.as_top;
    if (run->new_code) {
        if (s.bottom > 0.001)
            s.bottom = std::fmax(s.bottom, st->bound_bottom[d]);
        if (s.top > 0.001)
            s.top = std::fmax(s.top, st->bound_top[d]);
    }
    s.bottom = std::fmax(s.bottom, GIVEN_REINF_CM2[s.p_bottom]);
    s.top = std::fmax(s.top, GIVEN_REINF_CM2[s.p_top]);

    double bottom = s.bottom, top = s.top;
    s.share = 1.0;
    if (b->section_kind == 3) {
        const double h = run->h_e, x = res.d_eff * res.xd_ratio;
        if (std::fmax(std::fabs(res.eps_edge_min), std::fabs(res.eps_edge_max)) >= 0.001) {
            if (x > 0.001 && x < h - 0.001)
                s.share = Calc15_Circle_Tension_Share(x, h);
        } else {
            s.share = 0.0;
        }
        // Both rings carry tension in the tension zone.
        s.a_sl = s.share * (bottom + top);
        s.a_compression = 0.0;
    } else {
        if (f.m < -0.001)
            s.top_tension = true;
        else if (f.m > 0.001)
            s.top_tension = false;
        else
            s.top_tension = top > bottom;
        s.a_sl = s.top_tension ? top : bottom;
        s.a_compression = s.top_tension ? bottom : top;
    }
    if (res.eps_edge_min >= -TINY && !run->oenorm)
        s.a_sl = 0.0; // no compressed edge: no tension chord to count
    return s;
}

// The section of the row as the engine takes it: kind, widths, depths,
// axis distances, section values, the bending result and the forces.
void Fill_Section(const Stage *st, int i, const Row_Forces &f, const Row_Steel &s, Shear_Params *rec)
{
    const Calc15_Run *run = st->run;
    Calc15_Block *b = st->b;
    const Calc15_Result_Row &res = b->results[i];
    const int kind = b->section_kind;
    rec->section_kind = Calc15_Plate_Kind(kind) ? 0 : kind; // a plate: a strip of dim_b
    rec->h = run->h_e;
    rec->web_width = b->dim_b;
    if (kind == 3) {
        rec->web_width = res.compression_width >= 0.001 ? res.compression_width : run->h_e - 2.0 * b->dim_hf;
        rec->flange_thickness_1 = b->dim_h; // outer radius
        rec->flange_thickness_2 = b->dim_hf; // inner radius, 0 for a full circle
    } else if (kind == 1 || kind == 2 || kind == 4) {
        rec->flange_width_1 = b->dim_bf;
        rec->flange_thickness_1 = b->dim_hf;
        if (kind == 2) {
            rec->flange_width_2 = b->dim_bf2;
            rec->flange_thickness_2 = b->dim_hf2;
        }
    }
    Calc15_Row_Distances(run, i, &rec->edge_distance_1, &rec->edge_distance_2);
    if (!Calc15_Shear_Lever_Assumed(b)) {
        rec->xi = res.xd_ratio >= 0.001 ? res.xd_ratio : 0.0;
        rec->lever_factor = res.lever_ratio;
    } // else both 0: z = 0.9 d
    rec->d = res.d_eff;
    rec->centroid_depth = Calc15_Section_Centroid(b);
    rec->area = b->concrete_area * 10000.0;
    rec->second_moment = Calc15_Section_Inertia(b) * 10000.0;
    rec->n_ed = f.n;
    rec->m_ed = f.m;
    rec->v_ed = rec->v_ed_strut = f.v;
    rec->t_ed = f.t;
    rec->as_tension = s.a_sl;
    rec->as_compression = s.a_compression;
    rec->materials = &b->materials;
    if (Is_Upstand(b)) {
        // Handed turned over: the wide bottom part becomes the flange at
        // the first face, the moment changes its sign with the faces.
        std::swap(rec->web_width, rec->flange_width_1);
        rec->flange_thickness_1 = rec->h - rec->flange_thickness_1;
        rec->centroid_depth = rec->h - rec->centroid_depth;
        std::swap(rec->edge_distance_1, rec->edge_distance_2);
        rec->m_ed = -rec->m_ed;
    }
}

// The record of row i: reset (the engine writes inputs back, so nothing of
// the previous row may remain), the block's settings, the section and the
// code rules.
void Fill_Record(const Stage *st, int i, const Row_Forces &f, const Row_Steel &s, Shear_Params *rec)
{
    const Calc15_Run *run = st->run;
    Calc15_Block *b = st->b;
    Calc15_Init_Shear_Params(rec);
    Calc15_Shear_Settings(b, rec);
    Fill_Section(st, i, f, s, rec);
    if (!run->new_code) {
        // DIN 1045 (7.88): the load factor of the shear pair in place of
        // A_sl; none given counts as 1.75, as the block's load
        // normalisation sets it (the engine divides by 1.75).
        const double factor = b->bending_list.rows[i].factor_v;
        rec->as_tension = factor > 0.001 ? factor : 1.75;
    }
    if (DESIGN_UNREINFORCED) {
        // Plain concrete (EN 1992-1-1, 12.6.3): no links, no joint or flange
        // reinforcement; V_Rd,c of the uncracked section.
        rec->min_links = 0;
        rec->interface_on = 0;
        rec->flange_length = rec->flange_moment = 0.0;
        rec->uncracked_test = 1;
    }
    if (run->oenorm) {
        // OENORM B 4700: the steel stress of the tension face under the row's
        // forces (kN/m2 -> N/mm2); the reset value when it cannot be found.
        double reinf[4] = {}, sigma_c[2] = {}, sigma_s[4] = {}, sigma_ct[2] = {};
        reinf[s.p_bottom] = s.bottom;
        reinf[s.p_top] = s.top;
        const int lower = std::min(s.p_bottom, s.p_top);
        if (Nwcalc15_Stress_For_Forces(f.n, f.m, lower, reinf, b, run->h_e, b->dim_hf, run->sub_rows,
                                       run->positions, CALC15_FORCES, CALC15_LAYER_AREA, CALC15_SERVICE_WORK,
                                       sigma_c, sigma_s, sigma_ct) == 0)
            rec->steel_stress = 0.001 * sigma_s[s.top_tension ? s.p_top : s.p_bottom];
    }
}

// The engine's results into the row's shear group, field by field.
void Copy_Results(const Shear_Params &r, Calc15_Shear_Group *g)
{
    for (int k = 0; k < 3; ++k) {
        g->links[k] = r.a_sw[k];
        g->torsion_links[k] = r.a_sw_t[k];
        g->torsion_long[k] = r.a_sl_t[k];
        g->interaction_ratios[k] = r.interaction[k];
    }
    for (int k = 0; k < 2; ++k) {
        g->flange_v_rd_max[k] = r.flange_v_rd_max[k];
        g->flange_cot_theta[k] = r.flange_cot_theta[k];
        g->flange_v_ed[k] = r.flange_v_ed[k];
        g->flange_zones[k] = (double)r.flange_zone[k];
    }
    g->v_rd_c = r.v_rd_c;
    g->rho_l = r.rho_l;
    g->delta_f_td = r.delta_f_td;
    g->v_rd_max = r.v_rd_max;
    g->theta = r.theta;
    g->lever_arm = r.z;
    g->links_min = r.a_sw_min;
    g->links_before_min = r.a_sw_before_min;
    g->v_ed_tv = r.v_ed_tv;
    g->t_rd_max = r.t_rd_max;
    g->t_ef = r.t_ef;
    g->torsion_lever = r.torsion_lever;
    g->fctd = r.fctd;
    g->torsion_limit = r.torsion_limit;
    g->v_ed_eff = r.v_eff;
    g->link_class = (double)r.link_class;
    g->v_edi = r.v_edi;
    g->v_rdi = r.v_rdi;
    g->joint_angle = r.joint_theta;
    g->joint_as = r.a_si;
    g->v_rdi_max = r.v_rdi_max;
    g->joint_lever = r.joint_z;
    g->joint_class = (double)r.joint_class;
    g->joint_nu = r.joint_nu;
}

// The engine's bits into the row's flag words; a failed shear design clears
// the links, a torsion that failed or needs no reinforcement its values.
void Row_Bits(uint32_t rc, bool newer_code, bool plate, Calc15_Result_Row *res)
{
    for (const Row_Bit &bit : ROW_BITS) {
        if (!(rc & bit.engine) || (bit.newer_codes_only && !newer_code) || (bit.not_for_plates && plate))
            continue;
        res->flags |= bit.flags;
        res->flags_2 |= bit.flags_2;
    }
    Calc15_Shear_Group &g = res->shear;
    if (rc & SHEAR_FAILED)
        for (double &a : g.links)
            a = 0.0;
    if (rc & (SHEAR_TORSION_NOT_NEEDED | SHEAR_TORSION_FAILED))
        for (int k = 0; k < 3; ++k)
            g.torsion_links[k] = g.torsion_long[k] = 0.0;
}

// Longitudinal reinforcement instead of links (engine bit 0x100, newer
// codes): the ratio rho_l [%] that the engine found over b_w d gives
// A = b_w d rho_l / 100; the tension face of the row and its position's
// design_as are raised to it (a circle's outer ring so far that the rings'
// tension share reaches A).
void Longitudinal_Rule(Stage *st, int i, const Shear_Params &r, const Row_Steel &s)
{
    Calc15_Block *b = st->b;
    Calc15_Result_Row *res = &b->results[i];
    const double a = r.web_width * r.d * r.rho_l / 100.0;
    const bool circle = b->section_kind == 3;
    const bool top = !circle && s.top_tension;
    double need = a;
    if (circle)
        need = s.share > 0.001 ? a / s.share - s.top : s.bottom; // a ring without tension zone: unchanged
    const double have = top ? s.top : s.bottom;
    if (!(need > have))
        return;
    (top ? res->as_top : res->as_bottom) = need;
    double &design = b->result.design_as[top ? s.p_top : s.p_bottom];
    if (design > -0.1)
        design = std::fmax(design, need);
    res->flags |= CALC15_SHEAR_AREA_RAISED | CALC15_SHEAR_LONG_RAISED;
}

// A summary value over the rows: the largest; an error mark (-1) stays.
void Envelope(double *summary, double value)
{
    if (*summary <= -0.1)
        return;
    *summary = value <= -0.1 ? -1.0 : std::fmax(*summary, value);
}

// The row's results into the block's shear summary.
void Summarise(Calc15_Result_Area *sum, const Shear_Params &r, uint32_t rc, bool shear_force, double work_link)
{
    // Links for shear and torsion: the links in use, the required links, and
    // both legs of the torsion links added to the shear links.
    if (rc & SHEAR_NO_RESULT)
        sum->shear_links_as = -1.0;
    else
        Envelope(&sum->shear_links_as, std::max({work_link, r.a_sw[0], r.a_sw[0] + 2.0 * r.a_sw_t[0]}));

    // Torsion: both legs of the links; A_sl,T is already the total over u_k.
    if (rc & SHEAR_TORSION_FAILED) {
        sum->torsion_links_as = sum->torsion_long_as = sum->torsion_share_as = -1.0;
    } else {
        Envelope(&sum->torsion_links_as, 2.0 * r.a_sw_t[0]);
        Envelope(&sum->torsion_long_as, r.a_sl_t[0]);
        Envelope(&sum->torsion_share_as, r.a_sw_t[0]);
    }

    // Flanges (first, second) and the joint.
    if (rc & SHEAR_FLANGE_STRUT) {
        for (double &a : sum->flange_as)
            a = -1.0;
    } else {
        Envelope(&sum->flange_as[0], r.a_sw[1]);
        Envelope(&sum->flange_as[1], r.a_sw[2]);
        Envelope(&sum->flange_as[2], r.a_si);
    }

    // Links for shear alone and the largest longitudinal ratio.
    if ((rc & SHEAR_FAILED) || (shear_force && r.rho_l <= -0.1)) {
        sum->shear_long_as = sum->shear_ratio_max = -1.0;
    } else {
        Envelope(&sum->shear_long_as, std::fmax(r.a_sw[0], work_link));
        if (shear_force)
            Envelope(&sum->shear_ratio_max, r.rho_l);
    }
}

// Shear and torsion of row i. Returns false when the loop ends (the first
// robustness row under a newer code).
bool Design_Row(Stage *st, int i)
{
    Calc15_Run *run = st->run;
    Calc15_Block *b = st->b;
    Calc15_Result_Row *res = &b->results[i];
    if (run->new_code && Calc15_Robustness_Row(run, i))
        return false;
    if ((res->flags & CALC15_ANALYSIS_FAILED) || res->as_bottom < -0.001 || res->as_top < -0.001) {
        res->flags |= CALC15_SHEAR_SKIPPED;
        return true;
    }
    const Calc15_Combination_Row &row = b->bending_list.rows[i];
    const Row_Forces f{row.n_1, row.m_1, row.v, row.t};
    if (std::fabs(f.v) < 0.001 && std::fabs(f.t) < 0.001)
        return true;

    const Row_Steel s = Row_Reinforcement(st, i, f);
    if (std::fabs(f.n) < 0.001 && std::fabs(f.m) < 0.001)
        st->no_tension_zone = true;
    Shear_Params rec;
    Fill_Record(st, i, f, s, &rec);
    const uint32_t rc = Shear_Design(run->new_code ? 1 : 0, &rec);

    Copy_Results(rec, &res->shear);
    res->compression_width = rec.web_width;
    res->shear.link_angle = Shear_Normalise_Angle(nullptr, rec.link_angle, 0);
    res->shear.shift_a_l = 0.0;
    if (run->new_code && rec.theta >= 0.0 && rec.delta_f_td > 0.0 && std::fabs(f.v) >= 0.001)
        res->shear.shift_a_l = rec.delta_f_td * rec.z / std::fabs(f.v);
    Row_Bits(rc, run->new_code, Calc15_Plate_Kind(b->section_kind), res);
    if (res->flags & CALC15_NO_COMPRESSION_ZONE)
        res->flags_2 |= CALC15_SHEAR_ELASTIC_LEVER;
    if (run->new_code && (rc & SHEAR_LONGITUDINAL_RAISED))
        Longitudinal_Rule(st, i, rec, s);
    Summarise(&b->result, rec, rc, std::fabs(f.v) >= 0.001, b->work_link);
    return true;
}

} // namespace

double Calc15_Circle_Tension_Share(double x, double h)
{
    if (!(h > 0.0))
        return 0.0;
    const double c = std::clamp(1.0 - 2.0 * x / h, -1.0, 1.0);
    return (PI * h - std::acos(c) * h) / (PI * h);
}

void Calc15_Shear_Stage(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    if (!b->results || !b->bending_list.rows)
        return;
    Calc15_Result_Area *sum = &b->result;
    sum->shear_links_as = sum->torsion_links_as = sum->torsion_long_as = 0.0;
    sum->flange_as[0] = sum->flange_as[1] = sum->flange_as[2] = 0.0;
    sum->shear_long_as = sum->torsion_share_as = sum->shear_ratio_max = 0.0;

    Stage st{};
    st.run = run;
    st.b = b;
    Robustness_Bounds(&st);
    for (int i = 0; i < b->bending_list.count; ++i)
        if (!Design_Row(&st, i))
            break;
    if (st.no_tension_zone && !REFRESH_MODE)
        PrintMessage("%s", NO_TENSION_ZONE_TEXT);
}
