// calc_15_minimum.cpp - minimum reinforcement of a design row (beam,
// column and wall rules of the governing code), the clean-up of negligible
// areas, the envelope of the rows into design_as with the row marks, and
// the robustness reinforcement: the choice of the robustness rows and their
// envelope. Areas in cm2, lengths in cm, f_ctm and f_yd in N/mm2.
#include <algorithm>
#include <cmath>

#include "itools/interpolation.h"
#include "nad/norm_catalogue.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/ec2_beam_minimum.h"

namespace {

constexpr double PI = 3.14159265358979323846;

enum Rule { NONE, BEAM, COLUMN, WALL };

// The rule of the row, first match of the table of the section calculation
// (r the robustness mode, v the design variant).
Rule Choose_Rule(const Calc15_Run *run, const Calc15_Result_Row *res, const Calc15_Combination_Row *c)
{
    const int kind = run->block->section_kind;
    const int r = run->robustness;
    const int v = run->block->design_variant;
    const bool member = res->flags_2 & CALC15_COMPRESSION_MEMBER;
    const bool tension = res->flags & CALC15_SMALL_ECC_TENSION;
    if (v == 3 || kind == 6 || (kind == 7 && r == 3))
        return WALL;
    if (kind == 7)
        return NONE;
    if (v == 2 || r == 3)
        return COLUMN;
    if (r == 1) {
        if (member)
            return COLUMN;
        if (std::fabs(c->n_1) > 0.001 && res->as_bottom < 0.005 && res->as_top < 0.005)
            return COLUMN;
        if (v == 1)
            return BEAM;
        return tension ? NONE : BEAM;
    }
    if (v == 1)
        return BEAM;
    if (r == 2 && !member && !tension)
        return BEAM;
    return NONE;
}

// Mean width of a T (kind 1) or I section (kind 2) between two depths
// below the top face [cm].
double Mean_Width(const Calc15_Block *b, double from, double to)
{
    struct Piece {
        double top, bottom, width;
    };
    const double h = b->dim_h;
    Piece pieces[3];
    int count = 0;
    pieces[count++] = {0.0, b->dim_hf, b->dim_bf};
    if (b->section_kind == 2) {
        pieces[count++] = {b->dim_hf, h - b->dim_hf2, b->dim_b};
        pieces[count++] = {h - b->dim_hf2, h, b->dim_bf2};
    } else {
        pieces[count++] = {b->dim_hf, h, b->dim_b};
    }
    if (!(to > from))
        return b->dim_b;
    double area = 0.0;
    for (int k = 0; k < count; ++k) {
        const double overlap = std::fmin(to, pieces[k].bottom) - std::fmax(from, pieces[k].top);
        if (overlap > 0.0)
            area += overlap * pieces[k].width;
    }
    return area / (to - from);
}

// Width b_t of the tension zone of the beam rule for the stretched face
// (top_stretched: the top face). EN 1992-1-1, 9.2.1.1 (1): b_t is the mean
// width of the tension zone, for a section in bending the gross section
// between the stretched face and the centroid. For a T or I section (kinds
// 1 and 2) a flange on the stretched side so counts with its width and a
// flange in compression not at all; a circle or ring (kind 3, r = dim_h,
// r_i = dim_hf) takes its half, pi (r^2 - r_i^2) / 2 over the depth r:
// pi r / 2 for a full circle. Every other kind its width.
double Beam_Width(const Calc15_Run *run, bool top_stretched)
{
    const Calc15_Block *b = run->block;
    if (b->section_kind == 3) {
        const double r = b->dim_h, r_i = b->dim_hf > 0.001 ? b->dim_hf : 0.0;
        return r > 0.0 ? PI * (r * r - r_i * r_i) / (2.0 * r) : 0.0;
    }
    if (b->section_kind == 1 || b->section_kind == 2) {
        const double z_c = Calc15_Section_Centroid(b);
        return top_stretched ? Mean_Width(b, 0.0, z_c) : Mean_Width(b, z_c, b->dim_h);
    }
    return b->dim_b;
}

// Whether the beam and wall rules apply to the row's direction
// (second entry of shear_flags: 0 all, 1 first, 2 second direction).
bool Rule_Applies_To_Direction(const Calc15_Run *run, int i)
{
    const int selector = run->block->shear_flags[1];
    const int direction = Calc15_Row_Direction(run, i);
    return selector == 0 || (selector == 1 && direction == 0) || (selector == 2 && direction == 1);
}

// Effective depth [cm] of the bars in the tension half of a circle or
// ring in bending: the centroid of a half ring of bars of radius r_s =
// r - a (a = axis_dist_2 of the outer bars) lies 2 r_s / pi from the
// centre, so d = r + 2 r_s / pi from the compressed face.
double Circle_Tension_Half_Depth(const Calc15_Block *b)
{
    return b->dim_h + 2.0 * (b->dim_h - b->axis_dist_2) / PI;
}

// Beam minimum of the tension face with f_yk [N/mm2] of its steel:
// EN 1992-1-1, 9.2.1.1 (1), (9.1N): A_s,min = max(0.26 f_ctm / f_yk,
// 0.0013) b_t d with the annex values, b_t of the face that top_stretched
// names and d of the row's design; OENORM B 4700 with 1.22 / f_yd on the
// tension zone of the moment being designed. 0 under other codes. The
// terms of (9.1N) go into the row for the list.
// A circle or ring: A_s,min is held by the outer bars of its tension half
// (b_t of the half, d of those bars, whatever the moment), so its evenly
// spaced outer ring needs twice A_s,min: the result is the ring's area.
double Beam_Minimum(const Calc15_Run *run, Calc15_Result_Row *res, double f_yk, bool top_stretched)
{
    const Calc15_Block *b = run->block;
    const Material_Set *m = &b->materials;
    const double f_yd = m->steel[0].fyd;
    if (f_yd <= 0.0)
        return 0.0;
    if (run->recommended_annex) {
        const bool circle = b->section_kind == 3;
        const double b_t = Beam_Width(run, top_stretched);
        const double d = circle ? Circle_Tension_Half_Depth(b) : res->d_eff;
        res->min_rho = Ec2_Beam_Minimum_Ratio(*m->annex, m->concrete[0].fctm, f_yk);
        res->min_b_t = b_t;
        res->min_d = d;
        const double a_min = Ec2_Beam_Minimum(*m->annex, m->concrete[0].fctm, f_yk, b_t * d);
        return circle ? 2.0 * a_min : a_min;
    }
    if (run->oenorm) {
        double rho = std::fmax(1.22 / f_yd, 0.0028);
        const double f_ck = m->concrete[0].fck;
        if (f_ck > 40.0) {
            double factor = 1.0;
            Interpolate_Linear(40.0, 1.0, 60.0, 1.3, f_ck, &factor);
            rho *= factor;
        }
        const double z_c = Calc15_Section_Centroid(b);
        const bool bottom_tension = CALC15_FORCES[1] > 0.001;
        const double depth = bottom_tension ? b->dim_h - z_c : z_c;
        return rho * Beam_Width(run, !bottom_tension) * depth;
    }
    return 0.0;
}

// Column minimum for the axial force n [kN] with f_yd of one steel
// (EN 1992-1-1 and EN 1992-2, 9.5.2 (2); DIN 1045-1, 13.5.2; OENORM).
double Column_Minimum(const Calc15_Run *run, double n, double f_yd)
{
    const Calc15_Block *b = run->block;
    const Material_Set *m = &b->materials;
    const Nad_Ec2_Params *a = m->annex;
    const double a_c = b->concrete_area;
    const double force_term = f_yd > 0.0 ? 10.0 * n / f_yd : 0.0;
    if (m->ec2 && a) {
        const double term = a->as_min_column_mode == 1 ? a->as_min_column : a->as_min_column * force_term;
        return std::fmax(a->as_min_column_floor * a_c * 10000.0, term);
    }
    if (m->ec2_bridge && a) {
        const double term =
            a->as_min_column_mode_bridge == 1 ? a->as_min_column_bridge : a->as_min_column_bridge * force_term;
        return std::fmax(a->as_min_column_floor_bridge * a_c * 10000.0, term);
    }
    double a_min = 0.15 * force_term;
    if (run->oenorm)
        a_min = std::fmax(a_min, 28.0 * a_c);
    if (m->bridge)
        a_min = std::fmax(a_min, 30.0 * a_c);
    return a_min;
}

// Wall minimum (DIN 1045-1, 13.7.1; the annex value where it is given as
// an area) for the axial force n [kN] with f_yd of one steel.
double Wall_Minimum(const Calc15_Run *run, double n, double f_yd)
{
    const Calc15_Block *b = run->block;
    const Material_Set *m = &b->materials;
    const double a_c = b->concrete_area;
    if (run->recommended_annex && m->annex->as_vmin_wall_mode == 1)
        return m->annex->as_vmin_wall;
    if (run->oenorm)
        return 28.0 * a_c;
    double a_min = 15.0 * a_c;
    if (n >= 300.0 * a_c * m->concrete[0].fcd) {
        if (Norm_Active() == 1 && !m->bridge) {
            a_min = 30.0 * a_c;
        } else {
            a_min = std::fmax(15.0 * a_c, f_yd > 0.0 ? 1.5 * n / f_yd : 0.0);
            if (!m->ec2 && !m->ec2_bridge)
                a_min = std::fmin(a_min, 30.0 * a_c);
        }
    }
    return a_min;
}

// Half of a column or wall minimum on each face (each with its steel's
// f_yd; a full circle, or a ring without inner bars, takes it all on the
// outer ring); areas above -0.001 below it are raised.
void Apply_Face_Minimum(const Calc15_Run *run, Calc15_Result_Row *res, bool wall, double n)
{
    const Calc15_Block *b = run->block;
    const Material_Set *m = &b->materials;
    auto minimum = [&](double f_yd) { return wall ? Wall_Minimum(run, n, f_yd) : Column_Minimum(run, n, f_yd); };
    double bottom = minimum(m->steel[0].fyd) / 2.0;
    double top = minimum(m->steel[1].fyd) / 2.0;
    if (b->section_kind == 3 && (b->dim_hf <= 0.0 || res->as_top < 0.001)) {
        bottom = minimum(m->steel[0].fyd);
        top = 0.0;
    }
    res->as_min_bottom = bottom;
    res->as_min_top = top;
    if (res->as_bottom > -0.001 && res->as_bottom < bottom) {
        res->as_bottom = bottom;
        res->flags |= CALC15_COLUMN_MINIMUM;
    }
    if (res->as_top > -0.001 && res->as_top < top) {
        res->as_top = top;
        res->flags |= CALC15_COLUMN_MINIMUM;
    }
}

// A robustness row under the recommended values of EN 1992-1-1: the beam
// minimum of 9.2.1.1 (1), (9.1N), on the face that the row's cracking
// moment stretches (M > 0 the bottom; a circle always its outer ring), with
// f_yk of that face's steel, b_t of that face and d of the design for the
// moment (a circle: of its tension half, see Beam_Minimum), in place of the
// areas designed for it (the cracking-moment rule
// is the German annex's own). The moment only picks the face: the row is
// marked so that the list does not show it beside the area. No face
// without a moment.
void Recommended_Robustness_Row(Calc15_Run *run, Calc15_Result_Row *res, const Calc15_Combination_Row *c)
{
    const Material_Set *m = &run->block->materials;
    const bool bottom = c->m_1 > 0.001 || (run->block->section_kind == 3 && c->m_1 < -0.001);
    const bool top = !bottom && c->m_1 < -0.001;
    const double f_yk = m->steel[bottom ? 0 : 1].fyk;
    const double a_min = bottom || top ? Beam_Minimum(run, res, f_yk, top) : 0.0;
    res->flags_2 |= CALC15_MINIMUM_WITHOUT_MOMENT;
    res->as_bottom = res->as_bottom_design = bottom ? a_min : 0.0;
    res->as_top = res->as_top_design = top ? a_min : 0.0;
}

} // namespace

// Minimum reinforcement of design row i (newer codes with a robustness
// mode), then the clean-up: an area in (0, 0.05) opposite one of at least
// 0.05 becomes 0; under the old DIN 1045 the given minimum.
void Calc15_Minimum_Reinforcement(Calc15_Run *run, int i)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Row *res = &b->results[i];
    const Calc15_Combination_Row *c = &b->bending_list.rows[i];
    res->as_bottom_design = res->as_bottom;
    res->as_top_design = res->as_top;
    if (run->new_code && run->recommended_annex && Calc15_Robustness_Row(run, i)) {
        Recommended_Robustness_Row(run, res, c);
        return;
    }
    if (run->new_code && run->robustness > 0) {
        switch (Choose_Rule(run, res, c)) {
        case BEAM:
            if (Rule_Applies_To_Direction(run, i)) {
                const double a_min =
                    Beam_Minimum(run, res, b->materials.steel[0].fyk, res->tension_face == 1);
                // A circle's minimum is its outer ring's (its inner bars
                // are extra); any other section's of either face.
                const bool circle = b->section_kind == 3;
                res->as_min_bottom = a_min;
                res->as_min_top = circle ? 0.0 : a_min;
                for (double *area : {&res->as_bottom, &res->as_top}) {
                    const double least = area == &res->as_bottom ? res->as_min_bottom : res->as_min_top;
                    if (*area > 0.01 && *area < least) {
                        *area = least;
                        res->flags |= CALC15_MINIMUM_RAISED;
                    }
                }
            }
            break;
        case COLUMN:
            Apply_Face_Minimum(run, res, false, std::fabs(c->n_1));
            break;
        case WALL:
            if (Rule_Applies_To_Direction(run, i))
                Apply_Face_Minimum(run, res, true, std::fabs(c->n_1));
            break;
        case NONE:
            break;
        }
    }
    if (res->as_bottom >= 0.05 && res->as_top > 0.0 && res->as_top < 0.05)
        res->as_top = 0.0;
    else if (res->as_top >= 0.05 && res->as_bottom > 0.0 && res->as_bottom < 0.05)
        res->as_bottom = 0.0;
    if (!run->new_code && b->min_reinf_given == 0 && run->section->min_ratio_percent > 0.001) {
        for (double *area : {&res->as_bottom, &res->as_top}) {
            if (*area < b->design_mode_value) {
                *area = b->design_mode_value;
                res->flags |= CALC15_MINIMUM_RAISED;
            }
        }
    }
}

// Envelope of design row i: a robustness row keeps its areas as its
// minimum (they reach design_as through the robustness envelope) and is
// bound by the largest ratio with those areas, as any row is; every other
// row raises design_as of its positions and gets the ratio mark 0x8 and,
// except circles, the compression-face mark 0x20.
void Calc15_Envelope_Row(Calc15_Run *run, int i)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Row *res = &b->results[i];
    if (run->new_code && Calc15_Robustness_Row(run, i)) {
        res->as_min_bottom = res->as_bottom;
        res->as_min_top = res->as_top;
        // Its areas alone: under the recommended values they are the
        // (9.1N) minimum in place of the design for the cracking moment.
        if (res->as_bottom > -0.1 && res->as_top > -0.1)
            Calc15_Mark_Row_Ratio(b, res, res->as_bottom + res->as_top);
        return;
    }
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);
    double *design_as = b->result.design_as;
    design_as[p_bottom] = std::fmax(design_as[p_bottom], res->as_bottom);
    design_as[p_top] = std::fmax(design_as[p_top], res->as_top);

    const Strip_Design_Result *d = run->design;
    const bool circle = b->section_kind == 3;
    // The row needs the design's areas [m2] or, where a minimum raised
    // them, the row's [cm2]: a minimum may carry a row beyond the largest
    // ratio, which then fails as a design beyond it does.
    const double design_cm2 = 1.0e4 * (circle ? d->area_total : d->area_bottom + d->area_top);
    const double row_cm2 = res->as_bottom > -0.1 && res->as_top > -0.1 ? res->as_bottom + res->as_top : 0.0;
    Calc15_Mark_Row_Ratio(b, res, std::fmax(design_cm2, row_cm2));
    if (circle)
        return;
    const double tension_area = res->tension_face == 1 ? res->as_top : res->as_bottom;
    const double compression_area = res->tension_face == 1 ? res->as_bottom : res->as_top;
    if (compression_area > tension_area + 0.001) {
        res->flags |= CALC15_COMPRESSION_FACE_LARGER;
    } else if (!run->new_code) {
        const double n = CALC15_FORCES[0], m = CALC15_FORCES[1];
        if (compression_area > 0.01 * run->b_e * run->h_e + 0.001 && std::fabs(n) > 0.001 && run->h_e > 0.0 &&
            std::fabs(m / n) / run->h_e > 0.0035)
            res->flags |= CALC15_COMPRESSION_FACE_LARGER;
    }
}

// When the loop reaches the first robustness row: the regular rows decide
// which faces need robustness reinforcement. A row counts when a minimum of
// a column or wall did not raise it, its larger area exceeds 0.005, its
// largest bar strain exceeds 0.001 per mille and, for r = 1, it is neither
// a nearly centric compression nor tension member; its moment marks the top
// face (m_1 <= -0.001), the bottom face, or both (|m_1| < 0.001). The rows
// of a face without such a row are dropped (plate kinds: their moments
// become 0).
void Calc15_Select_Robustness_Rows(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Check_List *list = &b->bending_list;
    bool bottom = false, top = false;
    for (int i = 0; i < run->regular_count && i < list->count; ++i) {
        const Calc15_Result_Row *res = &b->results[i];
        const bool counts = !(res->flags & CALC15_COLUMN_MINIMUM) && std::fmax(res->as_bottom, res->as_top) > 0.005 &&
                            (run->robustness == 2 ||
                             !(res->flags & (CALC15_SMALL_ECC_COMPRESSION | CALC15_SMALL_ECC_TENSION))) &&
                            res->eps_bar_1 > 0.001;
        if (!counts)
            continue;
        const double m = list->rows[i].m_1;
        if (std::fabs(m) < 0.001)
            bottom = top = true;
        else if (m <= -0.001)
            top = true;
        else
            bottom = true;
    }
    const int first = run->regular_count;
    if (Calc15_Plate_Kind(b->section_kind)) {
        for (int i = first; i < list->count; ++i) {
            const bool bottom_row = (i - first) % 2 == 0;
            if ((bottom_row && !bottom) || (!bottom_row && !top))
                list->rows[i].m_1 = 0.0;
        }
        return;
    }
    if (first + 1 >= list->count)
        return;
    if (!bottom) {
        list->rows[first].m_1 = list->rows[first + 1].m_1;
        list->count -= 1;
    }
    if (!top)
        list->count -= 1;
}

// After the loop (newer codes): design_as of each direction raised to the
// areas of its robustness rows; then the least share plate_factor of one
// direction's reinforcement in the other.
void Calc15_Robustness_Envelope(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    if (!run->new_code || !run->robustness_rows || !b->results)
        return;
    double *design_as = b->result.design_as;
    for (int i = run->regular_count; i < b->bending_list.count; ++i) {
        const int u = i - run->regular_count;
        const int p = u < 2 ? 0 : 2;
        if (p + 1 >= run->positions)
            continue;
        design_as[p] = std::fmax(design_as[p], b->results[i].as_bottom);
        design_as[p + 1] = std::fmax(design_as[p + 1], b->results[i].as_top);
    }
    if (b->plate_factor > 0.001 && run->positions >= 4) {
        for (int p = 0; p < 2; ++p) {
            if (b->plate_factor * design_as[p] > design_as[p + 2])
                design_as[p + 2] = b->plate_factor * design_as[p];
            else if (b->plate_factor * design_as[p + 2] > design_as[p])
                design_as[p] = b->plate_factor * design_as[p + 2];
        }
    }
}
