// calc_21_fire_level.cpp - the load-level design of a general section in
// fire by tabulated data (EN 1992-1-2, 5.3.2, Table 5.2a method A or eq.
// (5.7)): the load level of every combination against the level the
// tables permit for the member, with the longitudinal reinforcement raised
// until it is reached.
//
// Load level: mu_fi = N_Ed,fi / N_Rd (EN 1992-1-2, 5.3.2 (3)), here 1 / F
// with F the load factor of the fire forces (the row's forces times
// fire_eta = eta_fi) on the section with the working areas; the table's
// level is scaled by FIRE_LOAD_LEVEL as on the standard road.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_default_laws.h"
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
    const double bw = std::min(b->width, b->height), h = std::max(b->width, b->height);
    const double a = std::min({b->bottom_cover, b->top_cover, b->right_cover, b->left_cover});
    const Material_Set &m = b->materials;
    double level = -1.0;
    if (b->fire_table_number == 57) {
        const double alpha_cc = m.concrete[0].alpha_cc > 0.0 ? m.concrete[0].alpha_cc : 1.0;
        level = Fire_Method_A_Max_Utilisation(0, bw, h, a, b->fire_effective_length, 4, as,
                                              m.steel_count > 0 ? m.steel[0].fyd : 0.0, m.concrete[0].fcd, alpha_cc,
                                              b->fire_table_mode);
    } else {
        level = Fire_Tab_Utilisation_Lookup(b->fire_table_value > 0.001 ? 1 : 0, b->fire_table_number, 0,
                                            b->fire_effective_length, as, b->concrete_area * 1.0e4, 4, 10.0 * bw,
                                            10.0 * a, b->fire_table_mode);
    }
    return level < 0.0 ? -1.0 : level * FIRE_LOAD_LEVEL;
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
    bool ok = true;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        Calc21_Result working;
        Calc21_Clear_Result(&working);
        Calc21_Design_Forces f{};
        Calc21_Row_Factor_And_Law(b, p->handles, row, &working, &f);
        p->work->Apply(p->handles, areas);
        if (p->tables) {
            permitted = Permitted_Level(b, areas);
            if (permitted < 0.0) {
                ok = false;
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
        double engine[ZIRURI_RESULT_SIZE] = {};
        const int code = Calc21_Safety_Iteration(&fire, 1.0, 0.0, &working, engine);
        level = code == 1 || code == 3 ? -1.0 : Calc21_Fire_Load_Level(engine[ZIRURI_R_LOAD_FACTOR]);
        if (level < 0.0) {
            ok = false;
            break;
        }
        if (p->tables && level > 0.001)
            level *= p->level_factor;
        if (!raising || !p->raising || level <= 0.001)
            break;
        const int grown = Calc21_Fire_Raise(b, level, permitted, areas);
        if (grown == 0)
            break;
        if (grown < 0) {
            ok = false;
            p->raising = false;
            break;
        }
        r.flags |= CALC21_FLAG_FIRE_RAISED;
    }
    if (!ok) {
        r.fire_load_level = -1.0;
        b->fire_level_max = -1.0;
        b->fire_level_permitted = permitted;
        return false;
    }
    r.fire_load_level = level;
    if (b->fire_level_max > -0.5 && level > b->fire_level_max) {
        b->fire_level_max = level;
        b->fire_level_permitted = permitted;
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
    if (level <= permitted + 0.001)
        return 0;
    const double step = level > 1.1 * permitted ? 1.0 : 0.1; // [cm2]
    bool grown = false;
    for (int k = 0; k < Group_Count(b); ++k) {
        const double max_area = b->groups[k].max_area;
        if (b->groups[k].rank <= 0 || areas[k] <= 0.001 || areas[k] >= max_area)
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
