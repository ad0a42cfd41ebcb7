// calc_15_totals.cpp - the service checks of the section calculation in
// their order (crack, fatigue, stress limits, water-tightness) with the
// bookkeeping of their additions, the totals per reinforcement position,
// and the compression-zone depths of the water-tightness check without
// load combinations. Areas in cm2.
#include <cmath>

#include "engine/strip_strain_state.h"
#include "frame/mem_alloc.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/nwcalc_15.h"

namespace {

constexpr double TINY = 1.1920929e-7;
constexpr double NOT_RUN = -5.0; // a later check not run after an earlier one failed

bool Tightness_With_Loads(const Calc15_Block *b) { return b->tightness_switch && b->tightness_mode == 1; }

// Whether an earlier check's addition counts in the areas of a later one:
// the check is on and its first entry is not an error mark. The crack
// check's counts only where it may raise (Calc15_Crack_Addition_Carried).
bool Addition_Counts(bool on, const double *add) { return on && add[0] > -0.001; }

// A check's addition per position: the area the driver returned less the
// area handed in (0 below 0.001). A negative return is the check's error
// mark: it goes into the first position, the later checks that are on get
// NOT_RUN there, and false ends the chain.
bool Book_Addition(const Calc15_Run *run, double *add, const double *returned, const double *handed,
                   double *const *later, const bool *later_on, int later_count)
{
    for (int p = 0; p < run->positions; ++p) {
        if (returned[p] < 0.0) {
            add[0] = returned[p];
            for (int k = 0; k < later_count; ++k)
                if (later_on[k])
                    later[k][0] = NOT_RUN;
            return false;
        }
        const double difference = returned[p] - handed[p];
        add[p] = difference < 0.001 ? 0.0 : difference;
    }
    return true;
}

} // namespace

// The service checks, only when one of them is on (the water-tightness
// check with load combinations). Under a newer code they run with the
// partial factors 1.0 of concrete and steel.
void Calc15_Service_Checks(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *r = &b->result;
    const int positions = run->positions;
    const bool crack = b->crack_switch, fatigue = b->fatigue_switch, stress = b->stress_switch;
    const bool tightness = Tightness_With_Loads(b);
    if (!crack && !fatigue && !stress && !tightness)
        return;
    if (b->calc_kind == 4 && run->new_code && fatigue && b->fatigue_shear_switch)
        r->shear_links_as = r->shear_long_as = b->work_link; // the links in use, for the link check

    if (run->new_code && Stbmat_Apply_Factors(&b->materials, 1.0, 1.0, 1) == 0)
        Stop_Out_Of_Memory();

    // Section values in the drivers' unread places: the width, the shear
    // depth (circle: h_e sqrt(pi)) and the inner radius.
    const bool circle = b->section_kind == 3;
    const double shear_depth = circle ? run->h_e * std::sqrt(3.14159265358979323846) : run->h_e;
    const double inner_radius = circle ? b->dim_hf : 0.0;
    double spare[2][4] = {};
    double handed[4] = {}, areas[4] = {};

    bool go_on = true;
    if (crack) {
        for (int p = 0; p < positions; ++p)
            CALC15_CRACK_AS[p] = handed[p] = r->design_as[p];
        for (double *out : CALC15_CRACK_OUT)
            for (int p = 0; p < 4; ++p)
                out[p] = 0.0;
        Nwcalc15_Crack_Checks(b, &b->crack_list, run->b_e, shear_depth, inner_radius, spare[0], spare[1],
                              run->sub_rows, positions, CALC15_CRACK_AS, CALC15_CRACK_OUT[0], CALC15_CRACK_OUT[1],
                              CALC15_CRACK_OUT[2], CALC15_FORCES, CALC15_LAYER_AREA, CALC15_SERVICE_WORK);
        double *later[3] = {r->fatigue_add_as, r->stress_add_as, r->tightness_add_as};
        const bool on[3] = {fatigue, stress, tightness};
        go_on = Book_Addition(run, r->crack_add_as, CALC15_CRACK_AS, handed, later, on, 3);
    }
    if (go_on && fatigue) {
        const bool with_crack = Calc15_Crack_Addition_Carried(b);
        for (int p = 0; p < positions; ++p)
            CALC15_FATIGUE_AS[p] = handed[p] = r->design_as[p] + (with_crack ? r->crack_add_as[p] : 0.0);
        Nwcalc15_Fatigue_Checks(b, &b->fatigue_list, run->b_e, shear_depth, spare[0], spare[1], run->sub_rows,
                                positions, CALC15_FATIGUE_AS, CALC15_FORCES, CALC15_LAYER_AREA, CALC15_SERVICE_WORK);
        double *later[2] = {r->stress_add_as, r->tightness_add_as};
        const bool on[2] = {stress, tightness};
        go_on = Book_Addition(run, r->fatigue_add_as, CALC15_FATIGUE_AS, handed, later, on, 2);
    }
    if (go_on && stress) {
        const bool with_crack = Calc15_Crack_Addition_Carried(b);
        const bool with_fatigue = Addition_Counts(fatigue, r->fatigue_add_as);
        for (int p = 0; p < positions; ++p)
            areas[p] = handed[p] = r->design_as[p] + (with_crack ? r->crack_add_as[p] : 0.0) +
                                   (with_fatigue ? r->fatigue_add_as[p] : 0.0);
        Nwcalc15_Stress_Checks(b, &b->stress_list, run->b_e, shear_depth, spare[0], spare[1], 0, run->sub_rows,
                               positions, areas, CALC15_FORCES, CALC15_LAYER_AREA, CALC15_SERVICE_WORK);
        double *later[1] = {r->tightness_add_as};
        const bool on[1] = {tightness};
        go_on = Book_Addition(run, r->stress_add_as, areas, handed, later, on, 1);
    }
    if (go_on && tightness) {
        const bool with_crack = Calc15_Crack_Addition_Carried(b);
        const bool with_fatigue = Addition_Counts(fatigue, r->fatigue_add_as);
        const bool with_stress = Addition_Counts(stress, r->stress_add_as);
        for (int p = 0; p < positions; ++p)
            areas[p] = handed[p] = r->design_as[p] + (with_crack ? r->crack_add_as[p] : 0.0) +
                                   (with_fatigue ? r->fatigue_add_as[p] : 0.0) +
                                   (with_stress ? r->stress_add_as[p] : 0.0);
        Nwcalc15_Tightness_Checks(b, &b->tightness_list, run->b_e, shear_depth, spare[0], spare[1], run->sub_rows,
                                  positions, areas, CALC15_FORCES, CALC15_LAYER_AREA, CALC15_SERVICE_WORK);
        Book_Addition(run, r->tightness_add_as, areas, handed, nullptr, nullptr, 0);
    }
    if (run->new_code)
        Stbmat_Restore(&b->materials);
}

// Totals per position: design_as plus the four additions, or -1 when one
// of them is an error mark; total_as_sum their sum, or -1 when a position
// is -1. Returns false when a position is an error mark.
bool Calc15_Totals(Calc15_Run *run)
{
    Calc15_Result_Area *r = &run->block->result;
    bool valid = true;
    double sum = 0.0;
    for (int p = 0; p < run->positions; ++p) {
        const double parts[5] = {r->design_as[p], r->crack_add_as[p], r->fatigue_add_as[p], r->stress_add_as[p],
                                 r->tightness_add_as[p]};
        double total = 0.0;
        bool mark = false;
        for (double part : parts) {
            mark = mark || part <= -0.1;
            total += part;
        }
        r->total_as[p] = mark ? -1.0 : total;
        valid = valid && !mark;
        sum += r->total_as[p];
    }
    r->total_as_sum = valid ? sum : -1.0;
    return valid;
}

// Smallest and largest compression-zone depth [mm] of the regular design
// rows under the final reinforcement (water-tightness check without load
// combinations). A failed strain state marks both -1; when no row has
// forces both are -1 (not determined).
void Calc15_Tightness_Depths(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    Calc15_Result_Area *r = &b->result;
    double x_max = 0.0, x_min = 3.4028234663852886e38;
    bool any = false;
    // The strain states take the final areas as bars only: the section's
    // base layers are part of them already.
    Strip_Section section = *run->section;
    for (int k = 0; k < section.layer_count && k < STRIP_MAX_LAYERS; ++k)
        section.layer_area[k] = 0.0;
    for (int i = 0; b->bending_list.rows && i < run->regular_count && i < b->bending_list.count; ++i) {
        const Calc15_Combination_Row *c = &b->bending_list.rows[i];
        int p_bottom = 0, p_top = 1;
        Calc15_Row_Positions(run, i, &p_bottom, &p_top);
        Calc15_Place_Bars(run, i, r->total_as[p_bottom], r->total_as[p_top]);
        section.top_bar_depth = run->section->top_bar_depth;
        section.bottom_bar_depth = run->section->bottom_bar_depth;
        const double n = c->factor_1 * c->n_1, m = c->factor_1 * c->m_1;
        CALC15_FORCES[0] = n;
        CALC15_FORCES[1] = m;
        if (std::fabs(n) < 0.001 && std::fabs(m) < 0.001)
            continue;
        any = true;
        double areas[64];
        Calc15_Bars_M2(run, areas);
        double et = 0.0, eb = 0.0;
        if (Strip_Solve_Strain_State(&section, areas, CALC15_LAYER_DEPTH, run->n_bars, n, m, 0, &et, &eb) > 0) {
            x_max = x_min = -1.0;
            continue;
        }
        if (std::fabs(et - eb) <= 2.384185791015625e-7)
            et = eb = (et + eb) / 2.0;
        const double h = section.height;
        const bool top_c = et < -TINY, bottom_c = eb < -TINY;
        double x = 0.0;
        if ((top_c && bottom_c) || (et == 0.0 && eb == 0.0))
            x = 1000.0 * h;
        else if (top_c && !bottom_c)
            x = 1000.0 * h * et / (et - eb);
        else if (bottom_c && !top_c)
            x = 1000.0 * h * eb / (eb - et);
        if (x < -0.001) {
            x_max = x_min = x;
            continue;
        }
        if (x_max != -1.0)
            x_max = std::fmax(x_max, x);
        if (x_min != -1.0)
            x_min = std::fmin(x_min, x);
    }
    r->tightness_x_max = any ? x_max : -1.0;
    r->tightness_x_min = any ? x_min : -1.0;
}
