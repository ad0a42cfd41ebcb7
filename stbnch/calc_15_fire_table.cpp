// calc_15_fire_table.cpp - fire resistance of the section by tabulated data
// (EN 1992-1-2, 5.3.2, Table 5.2a method A or eq. (5.7)): the load level of
// every combination against the admissible level of the member, with the
// reinforcement raised until it is reached.
//
// Load level: mu_fi = N_Ed,fi / N_Rd (EN 1992-1-2, 5.3.2 (3)), here 1 /
// lambda with lambda the load factor of the combination's forces on the
// section; the force factor of the block turns design forces into fire
// forces where the rows hold design forces (1 where they are the fire
// combination's own). For the column tables N_Rd is the resistance at
// normal temperature with the eccentricity of N_Ed,fi, its imperfection and
// the minimum eccentricity of EN 1992-1-1, 6.1 (4), N_Rd,I, made of second
// order as the smaller of f_I-II N_Rd,I (FIRE_LOAD_LEVEL, default 0.7) and
// the column's own resistance N_Rd,II at l_0,fi by nominal curvature
// (EN 1992-1-1, 5.8.8; Fire_Column_Level of brand_nominal_curvature.h);
// f_I-II 1.0 says the forces already are of second order and takes N_Rd,I
// alone. The level is held as f_I-II N_Ed,fi / N_Rd (the first-order ratio
// N_Ed,fi / N_Rd,I where f_I-II N_Rd,I governs) against the tables' level
// times f_I-II. The tables take the bars the input gives (the block's
// fire_column_bars). The method holds for e = M_Ed,fi / N_Ed,fi up to e_max
// = 0.15 h (EN 1992-1-2, 5.3.2 (2)).
#include <algorithm>
#include <cmath>

#include "engine/strip_load_factor.h"
#include "stbnch/brand_fire_tables.h"
#include "stbnch/brand_method_a.h"
#include "stbnch/brand_nominal_curvature.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_slots.h"

double FIRE_LOAD_LEVEL = 0.7;

namespace {

constexpr int MAX_RAISES = 1000;

struct Table_Pass {
    Calc15_Run *run;
    double f_mu;        // factor on the load level
    double f_n;         // factor on the first force pair
    double work[4];     // working areas per position [cm2]
    double running[4];  // running maxima [cm2]
    bool failed = false;
};

bool Plate_Kind(const Calc15_Block *b)
{
    return Calc15_Plate_Kind(b->section_kind);
}


// Depth of the section in the plane of bending [m].
double Bending_Depth(const Calc15_Block *b)
{
    return 0.01 * (b->section_kind == 3 ? 2.0 * b->dim_h : b->dim_h);
}

// Admissible load level of the member with the areas [cm2] of the row, or
// a negative value when the tables give none.
double Admissible_Level(const Calc15_Block *b, const double *areas, int positions)
{
    const int kind = b->section_kind;
    const bool circle = kind == 3;
    const bool plate = Plate_Kind(b);
    double h = circle ? 2.0 * b->dim_h : b->dim_h;
    double w = kind == 1 ? std::fmin(b->dim_b, b->dim_bf) : b->dim_b;
    double a = circle ? b->axis_dist_2 : std::fmin(b->axis_dist_1, b->axis_dist_2);
    if (plate) {
        // The thickness is the member's dimension; the axis distance the
        // smallest of the four layers.
        w = b->dim_h;
        a = std::min({b->axis_dist_1, b->axis_dist_2, b->axis_dist_3, b->axis_dist_4});
    }
    double as = 0.0;
    for (int p = 0; p < positions; ++p)
        as += std::max(areas[p], 0.0);
    const int cls = b->fire_settings[FIRE_SET_CLASS];
    const double l0 = b->fire_table_values[FIRE_TAB_L0];
    const Material_Set &m = b->materials;
    const int shape = circle ? 1 : plate ? 2 : 0;
    double level = -1.0;
    if (b->fire_table_number == 57) {
        level = Fire_Method_A_Max_Utilisation(circle ? 1 : 0, circle ? h : w, h, a, l0, b->fire_column_bars, as,
                                              m.steel[0].fyd, m.concrete[0].fcd,
                                              m.concrete[0].alpha_cc > 0.0 ? m.concrete[0].alpha_cc : 1.0, cls);
    } else {
        const double ac = b->concrete_area * 1.0e4;
        level = Fire_Tab_Utilisation_Lookup(0, b->fire_table_number, shape, l0, as, ac, b->fire_column_bars,
                                            10.0 * (circle ? h : std::fmin(w, h)), 10.0 * a, cls);
    }
    return level < 0.0 ? -1.0 : FIRE_LOAD_LEVEL * level;
}

// Load level 1 / lambda of the forces with the areas; the two edge strains
// [fractions]. Negative when the iteration fails.
double Load_Level(Calc15_Run *run, int i, const double *areas, double n, double m, double *et, double *eb)
{
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);
    Calc15_Place_Bars(run, i, areas[p_bottom], areas[p_top]);
    double bars[64];
    Calc15_Bars_M2(run, bars);
    double lambda = 0.0;
    if (Strip_Equilibrium_Iteration(run->section, bars, CALC15_LAYER_DEPTH, run->n_bars, n, m, 0, &lambda, et, eb) !=
        0)
        return -1.0;
    if (lambda < -0.001)
        return -1.0;
    return lambda < 0.001 ? 99.0 : 1.0 / lambda;
}

// The square of the radius of gyration [m2] of the row's bars with the
// areas [cm2] about the section's reference axis, in the plane of bending
// (EN 1992-1-1, 5.8.8.3 (2)); without steel the bars' places alone.
double Bars_I_S2(Calc15_Run *run, int i, const double *areas)
{
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);
    Calc15_Place_Bars(run, i, areas[p_bottom], areas[p_top]);
    const double axis = run->section->axis_depth;
    double sum = 0.0, moment = 0.0, count = 0.0, places = 0.0;
    for (int j = 0; j < run->n_bars; ++j) {
        const double u2 = (CALC15_LAYER_DEPTH[j] - axis) * (CALC15_LAYER_DEPTH[j] - axis);
        sum += std::max(CALC15_LAYER_AREA[j], 0.0);
        moment += std::max(CALC15_LAYER_AREA[j], 0.0) * u2;
        count += 1.0;
        places += u2;
    }
    return sum > 1.0e-9 ? moment / sum : count > 0.0 ? places / count : 0.0;
}

// The level of one side of a column (Fire_Column_Level) at the first-order
// eccentricity e_1 [m] on the side `side` (+1: the moment's positive side);
// the edge strains of N_Rd,I.
Fire_Column_Level_Result Column_Side_Level(Calc15_Run *run, int i, const double *areas, double n, double e_1,
                                           double side, double *level, double *et, double *eb,
                                           Fire_Column_N_Rd *n_rd)
{
    const Calc15_Block *b = run->block;
    const Material_Set &m = b->materials;
    double A_s = 0.0;
    for (int p = 0; p < run->positions; ++p)
        A_s += std::max(areas[p], 0.0) * 1.0e-4;
    const Nominal_Curvature_Column column{b->fire_table_values[FIRE_TAB_L0],
                                          b->concrete_area,
                                          1000.0 * m.concrete[0].fcd,
                                          A_s,
                                          1000.0 * m.steel[0].fyd,
                                          1000.0 * m.steel[0].es,
                                          Nominal_Curvature_Depth(Bending_Depth(b), Bars_I_S2(run, i, areas))};
    // The first call, at e_1, gives the edge strains of N_Rd,I.
    bool first = true;
    auto level_at = [&](double e) {
        double t = 0.0, u = 0.0;
        const double l = Load_Level(run, i, areas, n, side * -n * e, first ? et : &t, first ? eb : &u);
        first = false;
        return l;
    };
    return Fire_Column_Level(-n, e_1, FIRE_LOAD_LEVEL, column, level_at, STRIP_LOAD_FACTOR_PRECISION, level, n_rd);
}

// Load level of a column row, as Column_Side_Level takes it, at the
// eccentricity of Calc15_Fire_Column_Eccentricity on the side of the
// moment; where the eccentricity is the minimum one (or there is no moment)
// on the side that gives the higher level. Other rows (tension) as they
// are.
Fire_Column_Level_Result Column_Load_Level(Calc15_Run *run, int i, const double *areas, double n, double m,
                                           double *level, double *et, double *eb, Fire_Column_N_Rd *n_rd)
{
    const Calc15_Block *b = run->block;
    if (!(n < 0.0)) {
        *level = Load_Level(run, i, areas, n, m, et, eb);
        *n_rd = {FIRE_N_RD_FIRST_ORDER, -n, 0.0, 0.0};
        return *level < 0.0 ? FIRE_COLUMN_LEVEL_NO_RESISTANCE : FIRE_COLUMN_LEVEL_FOUND;
    }
    const double e_0 = std::fabs(m / n);
    const double e_i = b->fire_table_values[FIRE_TAB_L0] / 400.0;
    const double e = Calc15_Fire_Column_Eccentricity(e_0, Bending_Depth(b), b->fire_table_values[FIRE_TAB_L0]);
    if (m != 0.0 && e_0 + e_i >= e)
        return Column_Side_Level(run, i, areas, n, e, m > 0.0 ? 1.0 : -1.0, level, et, eb, n_rd);
    double up = 0.0, down = 0.0, et_2 = 0.0, eb_2 = 0.0;
    Fire_Column_N_Rd n_rd_2{};
    const Fire_Column_Level_Result r_up = Column_Side_Level(run, i, areas, n, e, 1.0, &up, et, eb, n_rd);
    if (r_up != FIRE_COLUMN_LEVEL_FOUND)
        return r_up;
    const Fire_Column_Level_Result r_down = Column_Side_Level(run, i, areas, n, e, -1.0, &down, &et_2, &eb_2, &n_rd_2);
    if (r_down != FIRE_COLUMN_LEVEL_FOUND)
        return r_down;
    *level = up;
    if (down > up) {
        *et = et_2;
        *eb = eb_2;
        *n_rd = n_rd_2;
        *level = down;
    }
    return FIRE_COLUMN_LEVEL_FOUND;
}

// Adds one step [cm2] to the positions that carry the row's tension; both
// faces of a section compressed all over, and both faces of a column
// checked by its tables: the columns of EN 1992-1-2, 5.3.2 are reinforced
// symmetrically, and within e <= 0.15 h a face near zero strain takes
// little stress, so that steel added there alone moves the plastic centroid
// away from the force and lowers N_Rd (a class within reach would read as
// not reachable).
void Raise(Calc15_Run *run, int i, double *areas, double step, double et, double eb)
{
    const Calc15_Block *b = run->block;
    int p_bottom = 0, p_top = 1;
    Calc15_Row_Positions(run, i, &p_bottom, &p_top);
    if (b->design_mode == 3) {
        areas[0] += step;
        if (!(b->section_kind == 3 && b->dim_hf <= 0.0))
            areas[1] += step;
    } else if (b->section_kind == 3) {
        areas[0] += step;
        if (b->dim_hf > 0.1)
            areas[1] += step;
    } else if (std::fabs(et - eb) < 0.001 * 0.001 || (et < 0.0 && eb < 0.0) || Calc15_Fire_Column_Table(b)) {
        areas[p_bottom] += step;
        areas[p_top] += step;
    } else {
        areas[eb > et ? p_bottom : p_top] += step;
    }
}

// One pass over the rows; with raising the rows' areas grow until their
// level is admissible.
void Pass(Table_Pass *t, bool raising)
{
    Calc15_Run *run = t->run;
    Calc15_Block *b = run->block;
    Calc15_Result_Area *res = &b->result;
    const bool members = b->fire_table_member == 1 || b->fire_table_member == 3;
    const bool column = Calc15_Fire_Column_Table(b); // the level of every member kind
    const bool old_din = !run->new_code;
    auto fail = [&](Calc15_Result_Row *r, int why) {
        r->fire_load_level = -1.0;
        t->failed = true;
        if (res->fire_table_failure == FIRE_TABLE_OK)
            res->fire_table_failure = why;
    };
    for (int i = 0; i < run->regular_count && b->results && !t->failed; ++i) {
        const Calc15_Combination_Row &row = b->bending_list.rows[i];
        Calc15_Result_Row *r = &b->results[i];
        double areas[4];
        std::copy_n(t->work, 4, areas);
        const double f = row.factor_1 * (members ? t->f_n : 1.0);
        const double psi = old_din ? row.factor_2 : 0.0;
        const double n = psi * row.n_2 + f * row.n_1, m = psi * row.m_2 + f * row.m_1;
        // Admissible level with the row's areas (the areas change while the
        // row is raised); 1.0 for member 0, which looks up no level.
        auto admissible = [&]() { return members ? Admissible_Level(b, areas, run->positions) : 1.0; };
        double adm = admissible();
        if (adm < 0.0) {
            fail(r, FIRE_TABLE_NOT_TABULATED);
            break;
        }
        if (std::fabs(n) < 0.001 && std::fabs(m) < 0.001) {
            r->fire_load_level = 0.0;
            res->fire_table_level_adm = adm;
            if (res->fire_table_level_max > -0.1 && res->fire_table_level_max < 0.002)
                res->fire_table_level_max = 0.002;
            continue;
        }
        if (column && n < 0.0 && std::fabs(m) > FIRE_COLUMN_E_MAX_RATIO * Bending_Depth(b) * -n + 1.0e-9) {
            res->fire_table_eccentricity = 1000.0 * std::fabs(m / n);
            fail(r, FIRE_TABLE_ECCENTRICITY);
            break;
        }
        for (int step = 0;; ++step) {
            double et = 0.0, eb = 0.0;
            Fire_Column_N_Rd n_rd{FIRE_N_RD_FIRST_ORDER, -n, 0.0, 0.0};
            double mu = 0.0;
            Fire_Column_Level_Result found = FIRE_COLUMN_LEVEL_FOUND;
            if (column)
                found = Column_Load_Level(run, i, areas, n, m, &mu, &et, &eb, &n_rd);
            else if ((mu = Load_Level(run, i, areas, n, m, &et, &eb)) < 0.0)
                found = FIRE_COLUMN_LEVEL_NO_RESISTANCE;
            if (found != FIRE_COLUMN_LEVEL_FOUND) {
                fail(r, Calc15_Fire_Table_Failure_Of(found));
                break;
            }
            if (members) {
                mu *= t->f_mu;
                n_rd.n_ed *= t->f_mu;
            }
            if (!raising) {
                r->fire_load_level = mu;
                if (mu > res->fire_table_level_max) {
                    res->fire_table_level_max = mu;
                    res->fire_table_n_rd = n_rd;
                }
                res->fire_table_level_adm = adm;
                break;
            }
            // The level as computed against the admissible one (EN 1992-1-2,
            // 5.3.2): no allowance above it.
            if (mu <= adm || step >= MAX_RAISES)
                break;
            Raise(run, i, areas, mu <= 1.1 * adm ? 0.1 : 1.0, et, eb);
            r->flags_2 |= CALC15_FIRE_RAISED;
            adm = admissible();
            if (adm < 0.0) {
                fail(r, FIRE_TABLE_NOT_REACHED);
                break;
            }
        }
        if (r->flags_2 & 0x3)
            for (int p = 0; p < run->positions; ++p)
                t->running[p] = std::max(t->running[p], areas[p]);
    }
}

} // namespace

bool Calc15_Fire_Column_Table(const Calc15_Block *b)
{
    return !Calc15_Plate_Kind(b->section_kind) && Fire_Column_Table_Number(b->fire_table_number);
}

double Calc15_Fire_Column_Eccentricity(double e_0, double h, double l_0)
{
    return std::max({e_0 + l_0 / 400.0, h / 30.0, 0.020});
}

void Calc15_Fire_Table_Stage(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *res = &b->result;
    const bool members = b->fire_table_member == 1 || b->fire_table_member == 3;
    Table_Pass t{run, 1.0, 1.0, {}, {}};
    const double *tv = b->fire_table_values;
    t.f_mu = tv[FIRE_TAB_LOAD_FACTOR] < 0.001 ? 1.0 : tv[FIRE_TAB_LOAD_FACTOR];
    // A force factor left at 0 counts as 1 (the forces would vanish).
    t.f_n = members && tv[FIRE_TAB_FORCE_FACTOR] > 0.001 ? tv[FIRE_TAB_FORCE_FACTOR] : 1.0;
    for (int p = 0; p < 4; ++p)
        t.work[p] = t.running[p] = p < run->positions ? std::max(res->total_as[p], 0.0) : 0.0;
    res->fire_table_level_max = 0.0;
    res->fire_table_level_adm = 0.0;
    res->fire_table_failure = FIRE_TABLE_OK;
    res->fire_table_eccentricity = 0.0;
    res->fire_table_n_rd = Fire_Column_N_Rd{};
    if (members) {
        Pass(&t, true);
        for (int p = 0; p < run->positions && !t.failed; ++p) {
            if (t.running[p] > t.work[p]) {
                res->total_as_sum += t.running[p] - t.work[p];
                t.work[p] = t.running[p];
            }
        }
    }
    if (!t.failed)
        Pass(&t, false);
    if (!t.failed && members)
        for (int p = 0; p < run->positions; ++p)
            res->total_as[p] = t.work[p];
    if (t.failed && members) {
        for (int p = 0; p < run->positions; ++p)
            res->total_as[p] = -1.0;
        res->total_as_sum = -1.0;
        res->fire_table_level_max = -1.0; // no load level: the check failed
    }
}
