// calc_21_minimum.cpp - the minimum reinforcement of the ultimate design of
// a general section: the four cracking-moment rows of the robustness
// reinforcement and their pruning by the strain states of the designed
// rows, the rule per combination (column or beam minimum) and the spread
// of a minimum area over the bars. Areas cm2, lengths cm, f_ctm, f_yk and
// f_yd N/mm2, moments kNm.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "nad/nad_ec2.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/ec2_beam_minimum.h"

namespace {

constexpr double TOL = 0.001;

int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

double Concrete_Fctm(const Calc21_Block *b)
{
    const Material_Set &m = b->materials;
    return m.concrete && m.concrete_count > 0 ? m.concrete[0].fctm : 0.0;
}

double First_Fyd(const Material_Set &m)
{
    return m.steel && m.steel_count > 0 ? m.steel[0].fyd : 0.0;
}

// Cracking moment f_ctm I / a [kNm]: f_ctm [N/mm2], I as the block keeps
// it [m4 x 10000], a the distance of the edge from the centroid [cm]; an
// edge at the centroid gives 0.
double Cracking_Moment(double f_ctm, double i, double a)
{
    return std::fabs(a) < 1e-9 ? 0.0 : f_ctm * i / a * 10.0;
}

// Rows n-4 .. n-1 (bits 0 .. 3) that a strain state needs by the angle
// theta [deg] in which its strains rise: tension at z = H (90 deg) the
// cracking moment +My, at -y (180 deg) +Mz, at z = 0 (270 deg) -My, at +y
// (0 deg) -Mz; both near the diagonals.
int Rows_For_Angle(double a)
{
    struct Band {
        double upper;
        int rows;
    };
    static const Band BANDS[] = {{44.0, 8}, {46.0, 9}, {134.0, 1}, {136.0, 3}, {224.0, 2},
                                 {226.0, 6}, {314.0, 4}, {316.0, 12}, {361.0, 8}};
    if (!(a >= -1.0))
        return 0;
    for (const Band &band : BANDS)
        if (a <= band.upper)
            return band.rows;
    return 0;
}

// Bars of a reinforcement group: its points or lines in the engine.
int Bars(Ziruri_Group *handles[MSQ_HANDLE_COUNT], const Calc21_Block *b, int k)
{
    const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
    return Ziruri_Count_Points(g) + Ziruri_Count_Lines(g);
}

double Largest_Area(const Calc21_Result &r, int groups)
{
    double largest = 0.0;
    for (int k = 0; k < groups; ++k)
        largest = std::max(largest, r.group_area[k]);
    return largest;
}

enum class Rule { NONE, COLUMN, BEAM };

Rule Rule_Of(const Calc21_Block *b, const Calc21_Result &r, const Calc21_Combination_Row &row)
{
    const int option = CALC21_STATE.min_option;
    if (option == 3 || b->min_reinforcement_rule == 2)
        return Rule::COLUMN;
    if (option == 1) {
        if ((r.flags2 & CALC21_FLAG2_COLUMN) || (row.n < -TOL && Largest_Area(r, Group_Count(b)) < 0.005))
            return Rule::COLUMN;
        return (r.flags & CALC21_FLAG_TENSION) ? Rule::NONE : Rule::BEAM;
    }
    return option == 2 ? Rule::BEAM : Rule::NONE;
}

} // namespace

bool Calc21_Has_Cracking_Rows(const Calc21_Block *b)
{
    const int option = CALC21_STATE.min_option;
    const Nad_Ec2_Params *annex = b->materials.annex;
    const bool recommended = CALC21_STATE.en_code && (!annex || annex->base_number == 0);
    return (option == 1 || option == 2) && !recommended && b->min_rows_appended && b->design_list.rows &&
           b->design_list.count >= 4;
}

void Calc21_Cracking_Moment_Rows(Calc21_Block *b)
{
    Calc21_Combination_List &list = b->design_list;
    if (!list.rows || list.count < 4)
        return;
    const Calc21_Section_Frame &f = CALC21_STATE.frame;
    const double f_ctm = Concrete_Fctm(b);
    Calc21_Combination_Row *row = list.rows + list.count - 4;
    row[0].m_y = Cracking_Moment(f_ctm, b->second_moment_y, f.z_max - b->centroid_z);
    row[1].m_z = Cracking_Moment(f_ctm, b->second_moment_z, b->centroid_y - f.y_min);
    row[2].m_y = Cracking_Moment(f_ctm, b->second_moment_y, f.z_min - b->centroid_z);
    row[3].m_z = Cracking_Moment(f_ctm, b->second_moment_z, b->centroid_y - f.y_max);
    if (b->section_kind == 1 || b->section_kind == 2) {
        // The web rectangle h x b alone about z: I = h b^3 / 12 [cm4] =
        // h b^3 / 120000 [m4 x 10000], the edges at +-b/2 from its axis.
        // Each side gets its own sign (+Mz stretches -y).
        const double m = Cracking_Moment(f_ctm, f.h * f.b * f.b * f.b / 120000.0, f.b / 2.0);
        row[1].m_z = m;
        row[3].m_z = -m;
    }
    for (int q = 0; q < 4; ++q)
        row[q].n = 0.0;
}

int Calc21_Prune_Cracking_Rows(Calc21_Block *b, int first)
{
    Calc21_Combination_List &list = b->design_list;
    const int groups = Group_Count(b);
    int keep = 0;
    for (int j = 0; j < first; ++j) {
        const Calc21_Result &r = b->results[j];
        const double *a = r.group_area;
        if (std::any_of(a, a + groups, [](double v) { return v < -TOL; }))
            continue; // failed
        if (Largest_Area(r, groups) <= 0.005 || (r.flags & CALC21_FLAG_COLUMN_MINIMUM))
            continue;
        const bool member = (r.flags & (CALC21_FLAG_COMPRESSED | CALC21_FLAG_TENSION)) != 0;
        if (CALC21_STATE.min_option != 2 && (member || !(r.strain_s_max > CALC21_ZERO)))
            continue;
        keep |= Rows_For_Angle(r.zero_line_angle);
    }
    int next = first;
    for (int q = 0; q < 4 && first + q < list.count; ++q) {
        if (!(keep & (1 << q)))
            continue;
        list.rows[next] = list.rows[first + q];
        Calc21_Clear_Result(&b->results[next]);
        ++next;
    }
    list.count = next;
    return next - first;
}

double Calc21_Column_Minimum(const Material_Set &m, double n, double a_c)
{
    const double f_yd = First_Fyd(m);
    const double force_term = f_yd > 0.0 ? std::fabs(n) * 10.0 / f_yd : 0.0; // |N| / f_yd [cm2]
    const Nad_Ec2_Params *a = m.annex;
    if (a && (m.ec2 || m.ec2_bridge)) {
        const bool bridge = !m.ec2;
        const double factor = bridge ? a->as_min_column_bridge : a->as_min_column;
        const double floor = bridge ? a->as_min_column_floor_bridge : a->as_min_column_floor;
        const int mode = bridge ? a->as_min_column_mode_bridge : a->as_min_column_mode;
        return std::max(mode == 1 ? factor : factor * force_term, a_c * 10000.0 * floor);
    }
    return 0.15 * force_term; // DIN 1045-1, 13.5.2 (1): 0.15 |N_Ed| / f_yd
}

Calc21_Beam_Minimum_Terms Calc21_Beam_Minimum(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                                              double m_y, double m_z)
{
    const Material_Set &m = b->materials;
    const Nad_Ec2_Params *a = m.annex;
    const Calc21_Stretched_Face face = Calc21_Stretched_Face_Of(b, m_y, m_z);
    Calc21_Beam_Minimum_Terms terms{0.0, 0.0, 0.0, 0.0, face};
    if (!CALC21_STATE.en_code || !a || a->base_number != 0 || !m.steel || m.steel_count < 1)
        return terms;
    // EN 1992-1-1, 9.2.1.1 (1), (9.1N) with f_yk of the first steel and
    // b_t d of the face that the bending stretches. Without bending (an
    // axial force alone) the larger of the two directions, on the safe
    // side; of two equal ones the direction about y stays.
    const double f_ctm = Concrete_Fctm(b), f_yk = m.steel[0].fyk;
    auto take = [&](const Calc21_Stretched_Face &at) {
        const Calc21_Tension_Zone t = Calc21_Tension_Zone_Of(b, handles, at.about_y, at.high);
        const double a_min = Ec2_Beam_Minimum(*a, f_ctm, f_yk, t.b_t * t.d);
        if (a_min > terms.a_min * (1.0 + 1e-9))
            terms = {a_min, Ec2_Beam_Minimum_Ratio(*a, f_ctm, f_yk), t.b_t, t.d, at};
    };
    if (face.bending) {
        take(face);
    } else {
        take(Calc21_Stretched_Face{false, true, false});
        take(Calc21_Stretched_Face{false, false, true});
    }
    return terms;
}

namespace {

// The column minimum a_min [cm2] spread over the bars of the designed
// groups (rank above 0 and an analysis area), less the start areas of all
// groups. A_s,min is the least total of the longitudinal bars (EN
// 1992-1-1, 9.5.2 (2)): a result that holds it already, every group with
// at least its base area A_s0 as the result keeps it at its close, takes
// nothing more. No group goes beyond its largest area A_s1: a group whose
// share would pass it is held at A_s1 and the rest spreads again over the
// others. When the designed groups at A_s1 and the others at their start
// areas hold less than A_s,min, nothing is raised and the combination
// fails (every group area -1.0) with A_s,min and what the groups hold.
void Column_Minimum(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Calc21_Result *r, double a_min)
{
    const int groups = Group_Count(b);
    double held = 0.0; // cm2
    for (int k = 0; k < groups; ++k)
        held += std::max({r->group_area[k], b->groups[k].base_area, 0.0});
    if (held >= a_min - TOL)
        return;
    double missing = a_min, room = 0.0; // cm2: what the designed groups take, and hold at most
    bool taking[CALC21_MAX_GROUPS] = {};
    int bars[CALC21_MAX_GROUPS] = {};
    for (int k = 0; k < groups; ++k) {
        missing -= CALC21_START_AREAS[k];
        bars[k] = Bars(handles, b, k);
        taking[k] = b->groups[k].rank > 0 && b->groups[k].area > 0.0 && bars[k] > 0;
        if (taking[k])
            room += std::max(0.0, b->groups[k].max_area);
    }
    if (missing <= TOL)
        return;
    if (room < missing - TOL) {
        r->column_minimum_unplaced = a_min;
        r->column_minimum_room = a_min - missing + room;
        for (int k = 0; k < groups; ++k)
            r->group_area[k] = -1.0;
        return;
    }
    // The area per bar of the groups not held; held groups stay at A_s1.
    bool held_at_max[CALC21_MAX_GROUPS] = {};
    double per_bar = 0.0;
    for (bool again = true; again;) {
        again = false;
        double rest = missing;
        int free_bars = 0;
        for (int k = 0; k < groups; ++k) {
            if (held_at_max[k])
                rest -= b->groups[k].max_area;
            else if (taking[k])
                free_bars += bars[k];
        }
        per_bar = free_bars > 0 ? std::max(0.0, rest) / free_bars : 0.0;
        for (int k = 0; k < groups; ++k)
            if (taking[k] && !held_at_max[k] && bars[k] * per_bar > b->groups[k].max_area) {
                held_at_max[k] = true;
                again = true;
            }
    }
    bool raised = false;
    for (int k = 0; k < groups; ++k) {
        if (!taking[k])
            continue;
        const double want = held_at_max[k] ? b->groups[k].max_area : bars[k] * per_bar;
        if (r->group_area[k] > -0.1 && want > r->group_area[k]) {
            r->group_area[k] = want;
            raised = true;
        }
    }
    if (raised)
        r->flags |= CALC21_FLAG_COLUMN_MINIMUM;
}

// The beam minimum at the stretched face (terms t), placed in the bars
// there. A group spreads its area evenly over its bars, so of a group with
// n bars, m of them at the face, the share m / n of its area lies at the
// face. The groups with bars there that are not designed (fixed areas,
// rank 0) count with that share of what they hold. The designable groups
// take the rest in the order of their shares, the groups most at the face
// first: those of the largest share take one area per bar at the face,
// each on every one of its bars (a group with bars at both faces so takes
// it at both); a group that would pass its largest area A_s1 is held at
// A_s1 (its share of A_s1 counting) and the rest spreads again over the
// others; only when all of them are held do the groups of the next
// smaller share take the rest. The groups not raised count with their
// share of what the design left them, and a design that left a group more
// keeps it. When the designable groups cannot take the rest, nothing is
// raised and the combination fails (every group area -1.0) with the
// reason.
void Beam_Minimum(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Calc21_Result *r,
                  const Calc21_Beam_Minimum_Terms &t)
{
    const int groups = Group_Count(b);
    if (!(t.a_min > TOL) || CALC21_PLAIN_CONCRETE)
        return;
    double face_bars[CALC21_MAX_GROUPS] = {}; // number of the group's bars at the face
    Calc21_Bars_At_Depth(b, handles, t.face, t.d, face_bars);
    bool taking[CALC21_MAX_GROUPS] = {};
    double share[CALC21_MAX_GROUPS] = {}; // of the group's area at the face
    int bars[CALC21_MAX_GROUPS] = {};
    double missing = t.a_min, room = 0.0; // cm2
    for (int k = 0; k < groups; ++k) {
        bars[k] = Bars(handles, b, k);
        if (!(face_bars[k] > 0.0) || bars[k] == 0)
            continue;
        const Calc21_Group_Row &g = b->groups[k];
        share[k] = face_bars[k] / bars[k];
        taking[k] = g.rank > 0;
        if (taking[k])
            room += share[k] * std::max(0.0, g.max_area);
        else
            missing -= share[k] * std::max(0.0, r->group_area[k]);
    }
    if (missing <= TOL)
        return;
    auto note = [&](int unplaced) {
        r->beam_minimum = t.a_min;
        r->beam_minimum_rho = t.rho, r->beam_minimum_b_t = t.b_t, r->beam_minimum_d = t.d;
        r->beam_minimum_unplaced = unplaced;
    };
    if (room < missing - TOL) {
        note(room > 0.0 ? 2 : 1);
        for (int k = 0; k < groups; ++k)
            r->group_area[k] = -1.0;
        return;
    }
    // The area per bar at the face of the groups taking it: the groups of
    // the largest share not yet held; held groups stay at A_s1, the
    // groups of smaller shares count what the design left them.
    bool held[CALC21_MAX_GROUPS] = {};
    double taking_share = 0.0, per_bar = 0.0; // the share whose groups take it now (set by each pass)
    for (bool again = true; again;) {
        again = false;
        double largest_free = 0.0; // the largest share of a group not held
        for (int k = 0; k < groups; ++k)
            if (taking[k] && !held[k])
                largest_free = std::max(largest_free, share[k]);
        taking_share = largest_free;
        double rest = missing, free_bars = 0.0;
        for (int k = 0; k < groups; ++k) {
            if (!taking[k])
                continue;
            if (held[k])
                rest -= share[k] * b->groups[k].max_area;
            else if (share[k] < taking_share)
                rest -= share[k] * std::max(0.0, r->group_area[k]);
            else
                free_bars += face_bars[k];
        }
        per_bar = free_bars > 0.0 ? std::max(0.0, rest) / free_bars : 0.0;
        for (int k = 0; k < groups; ++k)
            if (taking[k] && !held[k] && share[k] >= taking_share && bars[k] * per_bar > b->groups[k].max_area) {
                held[k] = true;
                again = true;
            }
    }
    bool raised = false;
    for (int k = 0; k < groups; ++k) {
        if (!taking[k] || (!held[k] && share[k] < taking_share))
            continue;
        const double want = held[k] ? b->groups[k].max_area : bars[k] * per_bar;
        if (r->group_area[k] > -0.1 && want > r->group_area[k]) {
            r->group_area[k] = want;
            raised = true;
        }
    }
    if (raised) {
        r->flags |= CALC21_FLAG_MINIMUM;
        note(0);
    }
}

} // namespace

void Calc21_Minimum_Reinforcement(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int i,
                                  const Calc21_Design_Forces &f)
{
    Calc21_Result *r = &b->results[i];
    r->beam_minimum = r->beam_minimum_rho = r->beam_minimum_b_t = r->beam_minimum_d = 0.0;
    r->beam_minimum_unplaced = 0;
    r->column_minimum_unplaced = r->column_minimum_room = 0.0;
    if (CALC21_STATE.min_option == 0)
        return;
    const Calc21_Combination_Row &row = b->design_list.rows[i];
    const Rule rule = Rule_Of(b, *r, row);
    if (rule == Rule::COLUMN)
        Column_Minimum(b, handles, r, Calc21_Column_Minimum(b->materials, row.n, b->concrete_area));
    else if (rule == Rule::BEAM)
        Beam_Minimum(b, handles, r, Calc21_Beam_Minimum(b, handles, f.m_y, f.m_z));
}
