// calc_21_fire_level.cpp - the load-level design of a general section in
// fire by tabulated data (EN 1992-1-2, 5.3.2, Table 5.2a method A or eq.
// (5.7)): the load level of every combination against the level the
// tables permit for the member, with the longitudinal reinforcement raised
// until it is reached.
//
// Load level: mu_fi = N_Ed,fi / N_Rd (EN 1992-1-2, 5.3.2 (3)), here 1 / F
// with F the load factor of the fire forces (the row's forces times
// fire_eta, 1 where the rows are the fire combination's own) on the section
// with the working areas; the table's level is scaled by FIRE_LOAD_LEVEL
// (f_I-II) as on the standard road. For the column tables N_Rd is taken at
// the eccentricity of N_Ed,fi plus l_0 / 400, at least h / 30 and 20 mm
// (Calc15_Fire_Column_Eccentricity), in the plane of the moment with h the
// extent of the section in that plane; without a moment, or where the
// minimum governs, in both planes on both sides, the highest level
// counting (EN 1992-1-1, 5.8.9 (2): the imperfection in one direction at a
// time). N_Rd of each is the smaller of f_I-II N_Rd,I and the column's own
// N_Rd,II at l_0,fi by nominal curvature in that plane (EN 1992-1-1, 5.8.8;
// f_I-II 1.0: the forces already are of second order), held as on the
// standard road as f_I-II N_Ed,fi / N_Rd. The method holds for e up to
// 0.15 h (EN 1992-1-2, 5.3.2 (2)). The general section's input gives no
// number of bars: eq. (5.7) takes R_n = 0 and Table 5.2a fewer than 8 bars.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_result.h"
#include "stbnch/brand_fire_tables.h"
#include "stbnch/brand_method_a.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_21_fire.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

constexpr int MAX_ROUNDS = 1000;

int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
}

// The level the tables permit with the working areas [cm2]; negative when
// they give none.
double Permitted_Level(const Calc21_Block *b, const double *areas)
{
    double as = 0.0;
    for (int k = 0; k < Group_Count(b); ++k)
        as += std::max(areas[k], 0.0);
    const double w = b->fire_member_width, d = b->fire_member_height;
    const double bw = std::min(w, d), h = std::max(w, d);
    const double a = std::min({b->bottom_cover, b->top_cover, b->right_cover, b->left_cover});
    const Material_Set &m = b->materials;
    double level = -1.0;
    if (b->fire_table_number == 57) {
        const double alpha_cc = m.concrete[0].alpha_cc > 0.0 ? m.concrete[0].alpha_cc : 1.0;
        level = Fire_Method_A_Max_Utilisation(0, bw, h, a, b->fire_effective_length, 0, as,
                                              m.steel_count > 0 ? m.steel[0].fyd : 0.0, m.concrete[0].fcd, alpha_cc,
                                              b->fire_table_mode);
    } else {
        level = Fire_Tab_Utilisation_Lookup(b->fire_table_value > 0.001 ? 1 : 0, b->fire_table_number, 0,
                                            b->fire_effective_length, as, b->concrete_area * 1.0e4, 0, 10.0 * bw,
                                            10.0 * a, b->fire_table_mode);
    }
    return level < 0.0 ? -1.0 : level * FIRE_LOAD_LEVEL;
}

// One set of fire forces (N, M_y, M_z).
struct Fire_Forces {
    double n, m_y, m_z; // kN, kNm
};

// The fire forces of a column at which N_Rd is taken (see the head of the
// file); count receives their number (1, or 4 where the minimum governs).
// The extents of the section [m]: in z (the plane of M_y) and in y (M_z).
int Column_Forces(const Calc21_Block *b, const Fire_Forces &fire, Fire_Forces out[4])
{
    const double depth_z = 0.01 * b->fire_member_height, depth_y = 0.01 * b->fire_member_width;
    const double l0 = b->fire_effective_length, n = -fire.n;
    const double moment = std::hypot(fire.m_y, fire.m_z);
    if (moment > 0.0) {
        const double e_0 = moment / n;
        const double depth = (std::fabs(fire.m_y) * depth_z + std::fabs(fire.m_z) * depth_y) / moment;
        const double e = Calc15_Fire_Column_Eccentricity(e_0, depth, l0);
        if (e_0 + l0 / 400.0 >= e) {
            out[0] = {fire.n, fire.m_y * e / e_0, fire.m_z * e / e_0};
            return 1;
        }
    }
    const double e_z = Calc15_Fire_Column_Eccentricity(0.0, depth_z, l0);
    const double e_y = Calc15_Fire_Column_Eccentricity(0.0, depth_y, l0);
    out[0] = {fire.n, n * e_z, 0.0};
    out[1] = {fire.n, -n * e_z, 0.0};
    out[2] = {fire.n, 0.0, n * e_y};
    out[3] = {fire.n, 0.0, -n * e_y};
    return 4;
}

// The square of the radius of gyration [m2] of the reinforcement groups
// with the working areas [cm2] about the section's centroid, along the
// direction (u_y, u_z) of the eccentricity (EN 1992-1-1, 5.8.8.3 (2)): a
// group's area spread over its bars or along its lines; without steel the
// groups' places alone.
double Groups_I_S2(const Calc21_Block *b, Ziruri_Group **handles, const double *areas, double u_y, double u_z)
{
    const double y_c = 0.01 * b->centroid_y, z_c = 0.01 * b->centroid_z;
    auto u = [&](const Ziruri_Node *node) { return (node->y - y_c) * u_y + (node->z - z_c) * u_z; };
    double sum = 0.0, moment = 0.0, places = 0.0;
    int count = 0;
    for (int k = 0; k < Group_Count(b); ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        if (!g)
            continue;
        double mean = 0.0; // mean of u2 over the group's steel [m2]
        int units = 0;
        for (int i = 0; i < Ziruri_Count_Points(g); ++i) {
            const Ziruri_Point *pt = Ziruri_Get_Point(g, i);
            if (pt && pt->node) {
                mean += u(pt->node) * u(pt->node);
                ++units;
            }
        }
        for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
            const Ziruri_Line *l = Ziruri_Get_Line(g, i);
            if (l && l->edge && l->edge->anf && l->edge->end) {
                const double p = u(l->edge->anf), q = u(l->edge->end);
                mean += (p * p + p * q + q * q) / 3.0; // along a straight line
                ++units;
            }
        }
        if (units == 0)
            continue;
        mean /= units;
        sum += std::max(areas[k], 0.0);
        moment += std::max(areas[k], 0.0) * mean;
        places += mean;
        ++count;
    }
    return sum > 1.0e-9 ? moment / sum : count > 0 ? places / count : 0.0;
}

// The level of one set of column forces (Fire_Column_Level; the
// first-order eccentricity e_1 with its imperfection) in the set's plane.
Fire_Column_Level_Result Column_Set_Level(const Calc21_Block *b, Ziruri_Group **handles, const double *areas,
                                          const Fire_Forces &set, Calc21_Result *working, double *level,
                                          Fire_Column_N_Rd *n_rd)
{
    const double moment = std::hypot(set.m_y, set.m_z), n = -set.n, e_1 = moment / n;
    // The level N_Ed,fi / N_Rd of the set's force at the eccentricity e [m]
    // in the set's plane.
    auto level_at = [&](double e) {
        const double scale = e_1 > 0.0 ? e / e_1 : 1.0;
        const Calc21_Combination_Row load{1.0, set.n, set.m_y * scale, set.m_z * scale, 0, 0, 0, 0, 0, 0, 0, 0};
        double engine[ZIRURI_RESULT_SIZE] = {};
        const int code = Calc21_Safety_Iteration(&load, 1.0, 0.0, working, engine);
        return code == 1 || code == 3 ? -1.0 : Calc21_Fire_Load_Level(engine[ZIRURI_R_LOAD_FACTOR]);
    };
    double A_s = 0.0;
    for (int k = 0; k < Group_Count(b); ++k)
        A_s += std::max(areas[k], 0.0) * 1.0e-4;
    // The plane of the eccentricity (-M_z, M_y) / |M| in y and z, with the
    // section's depth in it [m].
    const double u_y = moment > 0.0 ? -set.m_z / moment : 0.0, u_z = moment > 0.0 ? set.m_y / moment : 0.0;
    const double depth = 0.01 * (std::fabs(u_z) * b->fire_member_height + std::fabs(u_y) * b->fire_member_width);
    const Material_Set &m = b->materials;
    const Nominal_Curvature_Column column{b->fire_effective_length,
                                          b->concrete_area,
                                          1000.0 * m.concrete[0].fcd,
                                          A_s,
                                          m.steel_count > 0 ? 1000.0 * m.steel[0].fyd : 0.0,
                                          m.steel_count > 0 ? 1000.0 * m.steel[0].es : 0.0,
                                          Nominal_Curvature_Depth(depth, Groups_I_S2(b, handles, areas, u_y, u_z))};
    return Fire_Column_Level(n, e_1, FIRE_LOAD_LEVEL, column, level_at, CALC21_FACTOR_PRECISION, level, n_rd);
}

// The working areas as the groups' given reinforcement; the group rows'
// areas put back afterwards.
struct Working_Areas {
    Calc21_Block *b;
    double saved[CALC21_MAX_GROUPS];
    explicit Working_Areas(Calc21_Block *block) : b(block)
    {
        for (int k = 0; k < Group_Count(b); ++k)
            saved[k] = b->groups[k].area;
    }
    ~Working_Areas()
    {
        for (int k = 0; k < Group_Count(b); ++k)
            b->groups[k].area = saved[k];
    }
    void Apply(Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *areas)
    {
        for (int k = 0; k < Group_Count(b); ++k)
            b->groups[k].area = std::max(areas[k], 0.0) * 0.0001;
        Calc21_Given_Reinforcement(b, handles);
    }
    Working_Areas(const Working_Areas &) = delete;
    Working_Areas &operator=(const Working_Areas &) = delete;
};

struct Pass {
    Calc21_Block *b;
    Ziruri_Group **handles;
    Working_Areas *work;
    bool tables;
    double level_factor;
    double mu; // starting permitted level
    double start[CALC21_MAX_GROUPS];
    double floor[CALC21_MAX_GROUPS];
    bool raising;
    bool failed = false;
};

// One combination; false when it failed.
bool Combination(Pass *p, int i, bool raising)
{
    Calc21_Block *b = p->b;
    const Calc21_Combination_Row &row = b->design_list.rows[i];
    Calc21_Result &r = b->results[i];
    double areas[CALC21_MAX_GROUPS];
    std::copy_n(p->start, CALC21_MAX_GROUPS, areas);
    const double eta = p->tables ? b->fire_eta : 1.0;
    const Calc21_Combination_Row fire{1.0, row.factor * eta * row.n, row.factor * eta * row.m_y,
                                      row.factor * eta * row.m_z, 0, 0, 0, 0, 0, 0, 0, 0};
    double permitted = p->mu;
    double level = 0.0;
    Fire_Column_N_Rd n_rd{FIRE_N_RD_FIRST_ORDER, 0.0, 0.0, 0.0};
    bool ok = true;
    int why = FIRE_TABLE_OK;
    const bool column = p->tables && Fire_Column_Table_Number(b->fire_table_number) && fire.n < 0.0;
    if (column) {
        // e = M_Ed,fi / N_Ed,fi in the plane of the moment against 0.15 h
        // of that plane (EN 1992-1-2, 5.3.2 (2)).
        const double moment = std::hypot(fire.m_y, fire.m_z);
        const double depth = moment > 0.0 ? (std::fabs(fire.m_y) * b->fire_member_height +
                                             std::fabs(fire.m_z) * b->fire_member_width) / moment
                                          : 0.0; // cm
        const double e = moment / -fire.n, e_max = 0.01 * FIRE_COLUMN_E_MAX_RATIO * depth; // m
        if (e > e_max + 1.0e-9) {
            b->fire_table_eccentricity = 1000.0 * e;
            b->fire_table_e_max = 1000.0 * e_max;
            ok = false;
            why = FIRE_TABLE_ECCENTRICITY;
        }
    }
    for (int round = 0; ok && round < MAX_ROUNDS; ++round) {
        Calc21_Result working;
        Calc21_Clear_Result(&working);
        Calc21_Design_Forces f{};
        Calc21_Row_Factor_And_Law(b, p->handles, row, &working, &f);
        p->work->Apply(p->handles, areas);
        if (p->tables) {
            permitted = Permitted_Level(b, areas);
            if (permitted < 0.0) {
                ok = false;
                why = round == 0 ? FIRE_TABLE_NOT_TABULATED : FIRE_TABLE_NOT_REACHED;
                p->raising = false;
                break;
            }
        }
        const double forces[3] = {fire.n, fire.m_y, fire.m_z};
        if (Calc21_All_Below(forces, 0.001)) {
            r.fire_load_level = 0.0;
            b->fire_level_permitted = permitted;
            if (b->fire_level_max > -0.1 && b->fire_level_max < 0.002)
                b->fire_level_max = 0.002;
            return true;
        }
        Fire_Forces sets[4] = {{fire.n, fire.m_y, fire.m_z}};
        const int count = column ? Column_Forces(b, sets[0], sets) : 1;
        level = 0.0;
        n_rd = {FIRE_N_RD_FIRST_ORDER, -fire.n, 0.0, 0.0};
        for (int k = 0; k < count && level >= 0.0; ++k) {
            Fire_Column_N_Rd one_n_rd{FIRE_N_RD_FIRST_ORDER, -sets[k].n, 0.0, 0.0};
            double one = -1.0;
            if (column) {
                const Fire_Column_Level_Result found =
                    Column_Set_Level(b, p->handles, areas, sets[k], &working, &one, &one_n_rd);
                if (found != FIRE_COLUMN_LEVEL_FOUND) {
                    one = -1.0;
                    why = Calc15_Fire_Table_Failure_Of(found);
                }
            } else {
                const Calc21_Combination_Row load{1.0, sets[k].n, sets[k].m_y, sets[k].m_z, 0, 0, 0, 0, 0, 0, 0, 0};
                double engine[ZIRURI_RESULT_SIZE] = {};
                const int code = Calc21_Safety_Iteration(&load, 1.0, 0.0, &working, engine);
                one = code == 1 || code == 3 ? -1.0 : Calc21_Fire_Load_Level(engine[ZIRURI_R_LOAD_FACTOR]);
            }
            if (one > level || one < 0.0)
                n_rd = one_n_rd;
            level = one < 0.0 ? -1.0 : std::max(level, one);
        }
        if (level < 0.0) {
            ok = false;
            if (why == FIRE_TABLE_OK)
                why = FIRE_TABLE_NO_RESISTANCE;
            break;
        }
        if (p->tables && level > 0.001) {
            level *= p->level_factor;
            n_rd.n_ed *= p->level_factor;
        }
        if (!raising || !p->raising || level <= 0.001)
            break;
        const int grown = Calc21_Fire_Raise(b, level, permitted, areas);
        if (grown == 0)
            break;
        if (grown < 0) {
            ok = false;
            why = FIRE_TABLE_NOT_REACHED;
            p->raising = false;
            break;
        }
        r.flags |= CALC21_FLAG_FIRE_RAISED;
    }
    if (!ok) {
        if (b->fire_table_failure == FIRE_TABLE_OK)
            b->fire_table_failure = why;
        r.fire_load_level = -1.0;
        b->fire_level_max = -1.0;
        b->fire_level_permitted = permitted;
        return false;
    }
    r.fire_load_level = level;
    if (b->fire_level_max > -0.5 && level > b->fire_level_max) {
        b->fire_level_max = level;
        b->fire_level_permitted = permitted;
        b->fire_n_rd = n_rd;
    }
    if (r.flags & CALC21_FLAG_FIRE_RAISED)
        for (int k = 0; k < Group_Count(b); ++k)
            p->floor[k] = std::max(p->floor[k], areas[k]);
    return true;
}

void Run_Pass(Pass *p, bool raising)
{
    Calc21_Block *b = p->b;
    b->fire_level_max = b->fire_level_permitted = 0.0;
    b->fire_n_rd = Fire_Column_N_Rd{};
    const int rows = std::min(CALC21_STATE.ordinary_rows, b->design_list.count);
    for (int i = 0; i < rows && b->design_list.rows && b->results; ++i)
        if (!Combination(p, i, raising))
            p->failed = true;
}

} // namespace

double Calc21_Fire_Load_Level(double F)
{
    if (F < -0.001)
        return -1.0;
    if (F <= 0.001)
        return 99.0;
    return 1.0 / F;
}

int Calc21_Fire_Raise(const Calc21_Block *b, double level, double permitted, double *areas)
{
    if (level <= permitted)
        return 0;
    const double step = level > 1.1 * permitted ? 1.0 : 0.1; // [cm2]
    // A section whose design left every designed group empty (a column
    // that carries its forces without steel) starts its fire reinforcement
    // in all of them, as the standard section does on both faces.
    bool none = true;
    for (int k = 0; k < Group_Count(b); ++k)
        none = none && !(b->groups[k].rank > 0 && areas[k] > 0.001);
    bool grown = false;
    for (int k = 0; k < Group_Count(b); ++k) {
        const double max_area = b->groups[k].max_area;
        if (b->groups[k].rank <= 0 || (areas[k] <= 0.001 && !none) || areas[k] >= max_area)
            continue;
        areas[k] = std::min(areas[k] + step, max_area);
        grown = true;
    }
    return grown ? 1 : -1;
}

void Calc21_Fire_Level_Design(Calc21_Block *b, Ziruri_Section *, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    if (!b || !handles)
        return;
    const int g = Group_Count(b);
    const bool tables = b->fire_table_member == 1 || b->fire_table_member == 3;
    Working_Areas work(b);
    b->fire_table_failure = FIRE_TABLE_OK;
    b->fire_table_eccentricity = b->fire_table_e_max = 0.0;
    b->fire_member_width = CALC21_STATE.frame.y_max - CALC21_STATE.frame.y_min;
    b->fire_member_height = CALC21_STATE.frame.z_max - CALC21_STATE.frame.z_min;
    const double mu = tables && b->fire_mu >= 0.001 ? b->fire_mu : 1.0;
    Pass p{b, handles, &work, tables, b->fire_table_value >= 0.001 ? b->fire_table_value : 1.0, mu, {}, {}, tables};
    for (int k = 0; k < g; ++k)
        p.start[k] = p.floor[k] = b->group_areas[k][7];
    // The design steel laws in every reinforcement group.
    for (int k = 0; k < g; ++k) {
        double previous[CALC21_LAW_VALUES];
        if (Ziruri_Group *group = Calc21_Handle(handles, b->first_bar_group + k))
            Ziruri_Exchange_Law_Params(previous, group, CALC21_STATE.steel_law[0]);
    }
    const bool raised = p.raising;
    Run_Pass(&p, true);
    if (raised && !p.failed) {
        for (int k = 0; k < g; ++k)
            if (p.start[k] < p.floor[k]) {
                b->total_reinforcement += p.floor[k] - p.start[k];
                p.start[k] = p.floor[k];
            }
        p.raising = false;
        Run_Pass(&p, false);
    }
    if (tables && p.failed) {
        b->total_reinforcement = -1.0;
        for (int k = 0; k < g; ++k)
            b->group_areas[k][7] = -1.0;
    } else {
        for (int k = 0; k < g; ++k)
            b->group_areas[k][7] = p.start[k];
    }
    if (std::fabs(b->fire_level_max - b->fire_level_permitted) < 0.001)
        b->fire_level_max = b->fire_level_permitted;
}
