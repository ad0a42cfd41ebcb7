// calc_125_check_results.cpp - the transfer of the uniaxial fire, stress,
// crack, water-tightness and fatigue checks into the model's result store
// (contract in calc_125_check_results.h).
#include "beton_ec2/querschnitt/calc_125_check_results.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_design.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/calc_125_summary.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/crack_exceedance_texts.h"
#include "beton_ec2/querschnitt/fatigue_shear_notes.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/service_failure_text.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/hot_section.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/results_limits.h"
#include "report/vev_hot_section_lost.h"
#include "report/vev_no_temperature_field.h"
#include "beton_ec2/querschnitt/design_fire_class.h"
#include "drawings/strain_state.h"
#include "frame/mem_alloc.h"
#include "material/reinforcing_steels.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"
#include "stbem/dru_brand_fire_point.h"
#include "stbnch/brand_points.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/dicht_record.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/heat_grid.h"
#include "stbnch/service_failure.h"
#include "stbnch/service_limit.h"

#define SOURCE "beton_ec2/querschnitt/calc_125"

namespace {

constexpr double TINY = 1.1920928955078125e-07; // 2^-23

// Entries of a Combination_Result (over its 460 doubles).
constexpr int Q_TOP = RESULT_AMOUNTS_FIRST + AMOUNT_TOP;
constexpr int Q_BOTTOM = RESULT_AMOUNTS_FIRST + AMOUNT_BOTTOM;
constexpr int Q_OUTER = RESULT_AMOUNTS_FIRST + AMOUNT_OUTER;
constexpr int Q_INNER = RESULT_AMOUNTS_FIRST + AMOUNT_INNER;

double &Q(Combination_Result &r, int entry)
{
    return *Result_Entry(&r, entry);
}

struct Transfer {
    Section_Model *m;
    Calc15_Block *b;
    int type;
    int index;
    FILE *s;
    int detail;
    bool circle;
    bool inner;              // a circle with an inner layer (second dimension above 0.1)
    double as0_bottom, as0_top; // reinforcement handed to the service checks [cm2]
};

// The base reinforcement from the reinforcement of the service checks:
// faces 0 top and 1 bottom, a circle's faces 2 outer and 3 inner.
void Base_From_Service(const Transfer &t)
{
    double *base = t.m->base_amounts.value;
    if (t.circle) {
        base[AMOUNT_OUTER] = t.as0_bottom;
        base[AMOUNT_INNER] = t.as0_top;
    } else {
        base[AMOUNT_TOP] = t.as0_top;
        base[AMOUNT_BOTTOM] = t.as0_bottom;
    }
}

// The faces of a result from a bottom (outer) and a top (inner) value, an
// error code of the first standing for both.
void Set_Faces(const Transfer &t, Combination_Result &q, double bottom, double top)
{
    if (t.circle) {
        Q(q, Q_OUTER) = bottom;
        if (bottom >= -0.1)
            Q(q, Q_INNER) = top;
        else if (t.inner)
            Q(q, Q_INNER) = bottom;
        return;
    }
    Q(q, Q_BOTTOM) = bottom;
    Q(q, Q_TOP) = bottom >= -0.1 ? top : bottom;
}

// --- Strain lines of the service state ------------------------------------

void Service_Strain_Lines(const Transfer &t, Combination_Result &q, double eps_1, double eps_2, int kind,
                          const char *heading)
{
    const Output_Control &oc = t.m->output_control;
    if (!t.s || oc.detail_level <= 0 || !oc.intermediate_results)
        return;
    if (!(std::fabs(eps_1) > TINY || std::fabs(eps_2) > TINY))
        return;
    Q(q, RESULT_EPS_C1) = std::min(eps_1, eps_2);
    Q(q, RESULT_EPS_C2) = std::max(eps_1, eps_2);
    Q(q, RESULT_STRAIN_ANGLE) = eps_1 <= eps_2 ? 90.0 : -90.0;
    if (heading)
        Vev_Printf(t.s, "%s%s\n", LINE_PREFIX, heading);
    if (oc.sketches)
        Draw_Strain_State(t.m, &q, kind, 0.0, t.s);
    Vev_Service_Strain_Lines(t.s, oc.detail_level, Q(q, RESULT_EPS_C1), Q(q, RESULT_EPS_C2),
                             Q(q, RESULT_STRAIN_ANGLE));
}

void Summary(const Transfer &t, int code, bool wanted)
{
    if (!t.s || code != 0 || !wanted || t.detail <= 1)
        return;
    Vev_Printf(t.s, "%s╬HZusammenfassung\n", LINE_PREFIX);
    Vev_Combination_Summary(t.m, t.type, t.index, t.s, SUMMARY_SERVICE);
}

// --- Type 2, stress limits ----------------------------------------------

// A final stress of the envelope beyond its limit as the check compares
// them (Service_Stress_Exceeds, no band in N/mm2; the driver keeps its last
// reinforcement when raising could not end).
bool Stress_Limit_Exceeded(const Calc15_Block *b)
{
    const Calc15_Result_Area &r = b->result;
    const auto beyond = [](double kn_m2, double limit) { return Service_Stress_Exceeds(0.001 * kn_m2, limit); };
    if (b->stress_settings[0]) {
        const double limits[2] = {b->stress_steel_limit[1], b->stress_steel_limit[3]};
        for (int q = 0; q < 2; ++q)
            if (beyond(r.stress_sigma_s_max[q], limits[q]) || beyond(r.stress_sigma_s_min[q], limits[q]))
                return true;
    }
    const double sigma_c = 0.001 * r.stress_sigma_c[0];
    return b->stress_settings[1] && sigma_c < 0.0 && Service_Stress_Exceeds(sigma_c, b->stress_concrete_limit[1]);
}

// Each stress of combination t.index beyond its limit as the check compares
// them (EC 2, 7.2; Service_Stress_Exceeds), kept for the chapter and the
// verdict with the digits that show it: the steel of a face (the larger
// magnitude of its two envelope values), the concrete in compression and,
// for the uncracked state, in tension.
void Stress_Exceedances(const Transfer &t, const Combination_Result &q, int code)
{
    const Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    Exceedances_Clear(CHECK_STRESS, t.index, EXCEEDANCE_LOADS);
    if (code != 0) {
        // The error code fails the check with its own line; without raising,
        // given reinforcement that has no stresses under the load names why.
        const char *why = Service_Failure_Text(r.stress_failure);
        if (m->stress_check_only && why)
            Exceedance_Add(CHECK_STRESS, t.index, EXCEEDANCE_LOADS, "%s", why);
        return;
    }
    if (b->stress_settings[0]) {
        const double limits[2] = {b->stress_steel_limit[1], b->stress_steel_limit[3]};
        for (int f = 0; f < (t.circle ? 1 : 2); ++f) {
            const double hi = 0.001 * r.stress_sigma_s_max[f], lo = 0.001 * r.stress_sigma_s_min[f];
            const double sigma = std::fabs(hi) >= std::fabs(lo) ? hi : lo;
            if (!Service_Stress_Exceeds(sigma, limits[f]))
                continue;
            char value[32], limit[32];
            Vev_Above_Limit_Texts(value, limit, sizeof value, std::fabs(sigma), limits[f], 1, 1);
            Exceedance_Add(CHECK_STRESS, t.index, EXCEEDANCE_LOADS, "╠╬\\s%s╬r = %s%s N/mm² > %s N/mm²",
                           t.circle ? "a" : f == 1 ? "o" : "u", sigma < 0.0 ? "-" : "", value, limit);
        }
    }
    const double limit_c = b->stress_concrete_limit[1], sigma_c = 0.001 * r.stress_sigma_c[0];
    if (b->stress_settings[1] && sigma_c < 0.0 && Service_Stress_Exceeds(sigma_c, limit_c)) {
        char value[32], limit[32];
        Vev_Above_Limit_Texts(value, limit, sizeof value, -sigma_c, limit_c, 1, 1);
        Exceedance_Add(CHECK_STRESS, t.index, EXCEEDANCE_LOADS, "╠╬\\c╬r = -%s N/mm² < -%s N/mm²", value, limit);
    }
    const double sigma_ct = Result_Value(&q, RESULT_CONCRETE_TENSION);
    if (m->stress_concrete && Service_Tension_Exceeds(sigma_ct, m->sigma_ct)) {
        char value[32], limit[32];
        Vev_Above_Limit_Texts(value, limit, sizeof value, sigma_ct, m->sigma_ct, 2, 2);
        Exceedance_Add(CHECK_STRESS, t.index, EXCEEDANCE_LOADS, "╠╬\\ct╬r = %s N/mm² > zul ╠╬\\ct╬r = %s N/mm²",
                       value, limit);
    }
}

int Transfer_Stress(const Transfer &t, Combination_Result &q)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    const double d1 = r.stress_add_as[0], d2 = r.stress_add_as[1];
    if (d1 >= -0.1)
        Set_Faces(t, q, t.as0_bottom + d1, t.as0_top + d2);
    else
        Set_Faces(t, q, d1, d1);
    int failed = 0;
    if (m->stress_steel) {
        Q(q, t.circle ? RESULT_STEEL_STRESS + 2 : RESULT_STEEL_STRESS + 1) = 0.001 * r.stress_sigma_s_max[0];
        Q(q, t.circle ? RESULT_STEEL_STRESS + 3 : RESULT_STEEL_STRESS) = 0.001 * r.stress_sigma_s_max[1];
    }
    if (m->stress_concrete) {
        Q(q, RESULT_CONCRETE_COMPRESSION) = 0.001 * r.stress_sigma_c[0];
        Q(q, RESULT_CONCRETE_TENSION) = 0.001 * r.stress_sigma_ct[0];
        const double sigma_ct = Q(q, RESULT_CONCRETE_TENSION);
        if (Service_Tension_Exceeds(sigma_ct, m->sigma_ct))
            failed = 1;
    }
    const int code = Result_Error_Code(d1);
    if (code > 0)
        failed = 1;
    if (code > 0 || Stress_Limit_Exceeded(b))
        Mark_Check_Type_Failed(m, CHECK_STRESS);
    Stress_Exceedances(t, q, code);
    // The limits as compared, for the results table.
    Set_Results_Limit(m, RESULTS_LIMIT_CONCRETE, b->stress_settings[1] ? b->stress_concrete_limit[1] : 0.0);
    Set_Results_Limit(m, RESULTS_LIMIT_STEEL_BOTTOM, b->stress_settings[0] ? b->stress_steel_limit[1] : 0.0);
    Set_Results_Limit(m, RESULTS_LIMIT_STEEL_TOP, b->stress_settings[0] ? b->stress_steel_limit[3] : 0.0);
    Sum_Result_Reinforcement(m, &q.amounts);
    if (t.s && t.detail > 0) {
        Vev_Stress_Check_Results(b, t.s, SERVICE_ENGINE_STANDARD);
        if (m->stress_concrete && m->state_one == 1) {
            const double sigma = Q(q, RESULT_CONCRETE_TENSION), allowed = m->sigma_ct;
            const bool exceeds = Service_Tension_Exceeds(sigma, allowed);
            char value[32], limit[32];
            Vev_Above_Limit_Texts(value, limit, sizeof value, sigma, allowed, 2, 2);
            Vev_Printf(t.s, "%sBetonzugspannungen ╠╬\\ct╬r = %s N/mm² %s zul ╠╬\\ct╬r = %s N/mm²  %s\n", LINE_PREFIX,
                       value,
                       exceeds ? ">" : Vev_Relation_Sign_Le(static_cast<float>(sigma), static_cast<float>(allowed)),
                       limit, exceeds ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
        }
    }
    const double e1 = b->strain_top, e2 = b->strain_bottom;
    Service_Strain_Lines(t, q, e1, e2, CHECK_STRESS, e1 < 0.0 ? "╬HBeton" : nullptr);
    if (std::fabs(e1 - b->strain_layer_1) > TINY || std::fabs(e2 - b->strain_layer_2) > TINY)
        Service_Strain_Lines(t, q, b->strain_layer_1, b->strain_layer_2, CHECK_STRESS, "╬HBewehrung");
    Summary(t, code, true);
    return failed;
}

// --- Type 3, crack check --------------------------------------------------

// A value raised to its minimum: a valid value below the minimum, or any
// valid value when the minimum is an error code, becomes the minimum.
double Raised_To(double value, double minimum)
{
    return value > -0.1 && (minimum < -0.1 || value < minimum) ? minimum : value;
}

// The limit diameter of a face, or the bar diameter of the input when the
// face carries no tensile stress.
double Shown_Diameter(const Calc15_Block *b, int q)
{
    return b->result.crack_sigma_s[q] > 0.0 ? b->result.crack_value[q] : b->crack_bar_diameter[q];
}

// Each limit of the crack check that combination t.index exceeds, kept for
// the chapter and the verdict (check_exceedances.h): under load a face's
// crack width (7.3.4) or bar diameter (7.3.3) above its limit; without
// raising, a given face below its minimum against restraint (7.3.2).
void Crack_Exceedances(const Transfer &t, int code)
{
    const Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    const int part = m->crack_width_limit ? EXCEEDANCE_LOADS : EXCEEDANCE_MINIMUM;
    Exceedances_Clear(CHECK_CRACK, t.index, part);
    if (code != 0) {
        // The error code fails the check with its own line; without raising,
        // a given reinforcement that has no service state under the load
        // names that reason.
        const char *why = Service_Failure_Text(r.crack_failure);
        if (m->crack_check_only && why)
            Exceedance_Add(CHECK_CRACK, t.index, part, "%s", why);
        return;
    }
    for (int q = 0; q < (t.circle ? 1 : 2); ++q) {
        const char *x = t.circle ? "a" : q == 1 ? "o" : "u";
        if (m->crack_width_limit && Crack_Face_Exceeded(b, q)) {
            const double w_lim = b->crack_width[q == 1 ? 0 : 1];
            char w[32], lim[32];
            Vev_Above_Limit_Texts(w, lim, sizeof w, r.crack_wk[q], w_lim, 3, 2);
            if (b->crack_method == 4 && r.crack_wk[q] > 0.0)
                Exceedance_Add(CHECK_CRACK, t.index, part, "w╬\\%s╬r = %s mm > w╬\\%s,lim╬r = %s mm", x, w, x, lim);
            else
                Diameter_Exceedance(CHECK_CRACK, t.index, part, x, b->crack_bar_diameter[q], r.crack_value[q]);
        }
        if (m->crack_min_restraint && Crack_Given_Below_Minimum(b, q))
            Minimum_Exceedance(CHECK_CRACK, t.index, part, x, r.design_as[q], r.crack_min_as[q]);
    }
}

int Transfer_Crack(const Transfer &t, Combination_Result &q)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    double d1 = r.crack_add_as[0], d2 = r.crack_add_as[1];
    double m1 = r.crack_min_as[0], m2 = r.crack_min_as[1];
    if (m->crack_check_only) {
        // Without raising the result is the reinforcement checked (the
        // driver's addition is the minimum it took over); a face below its
        // minimum fails with both areas, never raised to it.
        if (d1 >= -0.1)
            d1 = d2 = 0.0;
        m1 = std::min(m1, 0.0);
        m2 = std::min(m2, 0.0);
    }
    if (t.circle) {
        if (d1 >= -0.1) {
            Q(q, Q_OUTER) = Raised_To(t.as0_bottom + d1, m1);
            Q(q, Q_INNER) = Raised_To(t.as0_top + d2, m2);
        } else {
            Q(q, Q_OUTER) = d1;
            Q(q, Q_INNER) = t.inner ? d1 : Raised_To(Q(q, Q_INNER), m2);
        }
    } else if (d1 < -0.1) {
        Q(q, Q_BOTTOM) = Q(q, Q_TOP) = d1;
    } else {
        Q(q, Q_BOTTOM) = Raised_To(t.as0_bottom + d1, m1);
        Q(q, Q_TOP) = Raised_To(t.as0_top + d2, m2);
    }
    if (m->crack_min_restraint) {
        double *min = m->min_amounts.value;
        min[t.circle ? AMOUNT_OUTER : AMOUNT_BOTTOM] = r.crack_min_as[0];
        min[t.circle ? AMOUNT_INNER : AMOUNT_TOP] = r.crack_min_as[1];
    }
    if (m->crack_width_limit) {
        const int a_bottom = RESULT_CRACK_AMOUNTS + (t.circle ? AMOUNT_OUTER : AMOUNT_BOTTOM);
        const int a_top = RESULT_CRACK_AMOUNTS + (t.circle ? AMOUNT_INNER : AMOUNT_TOP);
        Q(q, a_bottom) = r.crack_load_as[0];
        Q(q, a_top) = r.crack_load_as[1];
        Q(q, t.circle ? RESULT_CRACK_DIAMETER_OUTER : RESULT_CRACK_DIAMETER_BOTTOM) = Shown_Diameter(b, 0);
        Q(q, t.circle ? RESULT_CRACK_DIAMETER_INNER : RESULT_CRACK_DIAMETER_TOP) = Shown_Diameter(b, 1);
        // Crack widths per face in the order top, bottom, outer, inner.
        Q(q, RESULT_CRACK_WIDTH + (t.circle ? 2 : 1)) = r.crack_wk[0];
        Q(q, RESULT_CRACK_WIDTH + (t.circle ? 3 : 0)) = r.crack_wk[1];
    }
    // Every code fails the check, 4 as well: a limit not reached within the
    // limits of the reinforcement is no result.
    const int code = Result_Error_Code(d1);
    const int failed = code > 0 ? 1 : 0;
    if (failed)
        Mark_Check_Type_Failed(m, CHECK_CRACK);
    Crack_Exceedances(t, code);
    // The crack width limits as compared, for the results table.
    Set_Results_Limit(m, RESULTS_LIMIT_CRACK_BOTTOM, b->crack_width[1]);
    Set_Results_Limit(m, RESULTS_LIMIT_CRACK_TOP, b->crack_width[0]);
    Sum_Result_Reinforcement(m, &q.amounts);
    if (t.s && t.detail > 0) {
        Vev_Crack_Check_Results(b, m->crack_min_restraint, m->crack_width_limit, t.s, t.detail,
                                SERVICE_ENGINE_STANDARD);
        Service_Strain_Lines(t, q, b->strain_top, b->strain_bottom, CHECK_CRACK, nullptr);
    }
    Summary(t, code, m->crack_width_limit != 0);
    return failed;
}

// --- Type 4, water-tightness ----------------------------------------------

// A result mark of the tightness part that is a verdict of a check without
// raising, no error: the compression zone of a state found is too shallow,
// or the steel yields in it (no service state).
bool Tightness_Verdict_Mark(const Calc15_Block *b)
{
    return !b->tightness_raise &&
           (Tightness_Failure(b) == SERVICE_FAILURE_STEEL_YIELDS || Tightness_Zone_Short_Only(b));
}

// Without raising, why the given reinforcement of combination t.index has
// no state to judge (its steel yields, or no equilibrium), of the tightness
// part and of the crack part, kept as exceedances.
void Tightness_Reasons(const Transfer &t, bool tightness_part, bool crack_part)
{
    const Calc15_Block *b = t.b;
    if (b->tightness_raise)
        return;
    const char *why = tightness_part ? Service_Failure_Text(Tightness_Failure(b)) : nullptr;
    if (why)
        Exceedance_Add(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS, "%s", why);
    why = crack_part && b->result.crack_add_as[0] < -0.1 ? Service_Failure_Text(b->result.crack_failure) : nullptr;
    if (why)
        Exceedance_Add(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS, "%s", why);
}

// Each limit of the water-tightness check that combination t.index
// exceeds, kept for the chapter and the verdict (check_exceedances.h),
// whatever the detail level: a face's compression zone below the required
// depth (DAfStb guidelines), the steel yielding in the state of the check,
// and, for the crack part, a face's bar diameter above its limit (EC 2,
// 7.3.3) or, without raising, a given face below its minimum (7.3.2).
void Tightness_Exceedances(const Transfer &t, bool tightness_part, bool crack_part)
{
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    Tightness_Reasons(t, tightness_part, crack_part);
    if (tightness_part) {
        const double required = Tightness_Required_Depth(b);
        for (int q = 0; q < 2; ++q) {
            if (!Tightness_Face_Short(b, q))
                continue;
            char x[32], x_req[32];
            Vev_Above_Limit_Texts(x_req, x, sizeof x, required, r.tightness_x[q], 1, 1);
            Exceedance_Add(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS, "x╬\\min,%s╬r = %s mm < %s mm",
                           q == 1 ? "o" : "u", x, x_req);
        }
    }
    if (!crack_part || r.crack_add_as[0] < -0.1)
        return;
    for (int q = 0; q < 2; ++q) {
        const char *x = q == 1 ? "o" : "u";
        if (b->crack_settings[5] && Crack_Face_Exceeded(b, q))
            Diameter_Exceedance(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS, x, b->crack_bar_diameter[q],
                                r.crack_value[q]);
        if (Crack_Given_Below_Minimum(b, q))
            Minimum_Exceedance(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS, x, r.design_as[q], r.crack_min_as[q]);
    }
}

int Transfer_Tightness(const Transfer &t, Combination_Result &q)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    double *base = m->base_amounts.value;
    base[AMOUNT_BOTTOM] = t.as0_bottom;
    base[AMOUNT_TOP] = t.as0_top;
    Q(q, Q_TOP) = Q(q, Q_BOTTOM) = 0.0;
    Exceedances_Clear(CHECK_TIGHTNESS, t.index, EXCEEDANCE_LOADS);
    int failed = 0, code = 0;
    const bool tightness_part = b->tightness_switch && b->tightness_mode == 1;
    if (tightness_part) {
        double d1 = r.tightness_add_as[0], d2 = r.tightness_add_as[1];
        // Without raising the check's verdict marks are exceedances of the
        // reinforcement checked, not errors.
        if (Tightness_Verdict_Mark(b))
            d1 = d2 = 0.0;
        Q(q, Q_BOTTOM) = d1 < -0.1 ? d1 : t.as0_bottom + d1;
        Q(q, Q_TOP) = d1 < -0.1 ? d1 : t.as0_top + d2;
        Q(q, RESULT_TIGHT_X_MIN_BOTTOM) = Tightness_Face_Checked(b, 0) ? r.tightness_x[0] : 0.0;
        Q(q, RESULT_TIGHT_X_MIN_TOP) = Tightness_Face_Checked(b, 1) ? r.tightness_x[1] : 0.0;
        code = Result_Error_Code(d1);
        failed = code > 0 ? 1 : failed;
    }
    if (b->crack_switch) {
        double c1 = r.crack_add_as[0], c2 = r.crack_add_as[1];
        // Without raising the crack part keeps the given areas (its driver's
        // addition is the minimum it took over) and compares them.
        const bool carried = Calc15_Crack_Addition_Carried(b);
        if (!carried && c1 >= -0.1)
            c1 = c2 = 0.0;
        if (c1 >= -0.1) {
            // A tightness part starts from the areas a raising crack part
            // returned: its addition comes on top of the crack part's, as
            // the section calculation's totals add them.
            const bool chained = tightness_part && carried;
            const double faces[2][3] = {{t.as0_bottom + c1, static_cast<double>(Q_BOTTOM), c1},
                                        {t.as0_top + c2, static_cast<double>(Q_TOP), c2}};
            for (const auto &f : faces) {
                double &entry = Q(q, static_cast<int>(f[1]));
                if (chained && entry > -0.1)
                    entry += f[2];
                else if (!chained && entry > -0.1 && (f[0] < -0.1 || entry < f[0]))
                    entry = f[0];
            }
        } else {
            Q(q, Q_TOP) = Q(q, Q_BOTTOM) = c1;
        }
        if (b->crack_settings[5]) {
            Q(q, RESULT_TIGHT_DIAMETER_BOTTOM) = Shown_Diameter(b, 0);
            Q(q, RESULT_TIGHT_DIAMETER_TOP) = Shown_Diameter(b, 1);
            Q(q, RESULT_TIGHT_WIDTH_BOTTOM) = r.crack_wk[0];
            Q(q, RESULT_TIGHT_WIDTH_TOP) = r.crack_wk[1];
        }
        code = Result_Error_Code(c1);
        failed = code > 0 ? 1 : failed;
    }
    if (failed) {
        Mark_Check_Type_Failed(m, CHECK_TIGHTNESS);
        Tightness_Reasons(t, tightness_part, b->crack_switch != 0);
    } else {
        Tightness_Exceedances(t, tightness_part, b->crack_switch != 0);
    }
    Sum_Result_Reinforcement(m, &q.amounts);
    if (t.s && t.detail > 0) {
        Vev_Tightness_Check_Results(t.s, t.detail);
        if (m->tight_kind == 0)
            Service_Strain_Lines(t, q, b->strain_top, b->strain_bottom, CHECK_TIGHTNESS, nullptr);
    }
    Summary(t, code, true);
    return failed;
}

// --- Type 1, fire ---------------------------------------------------------

static_assert(RUN_FIRE_VALUE_COUNT <= RUN_BLOCK_DOUBLES, "the fire values must fit the run block");

// Copies n records into the model's owned array `slot` (reallocated); the
// program ends when memory runs out.
template <typename T> void Copy_Array(Section_Model *m, int slot, const T *source, int n)
{
    void *&target = m->run_block.arrays[slot];
    void *grown = Mem_Realloc(SOURCE, __LINE__, "null", target, static_cast<size_t>(n) * sizeof(T));
    if (!grown)
        Stop_Out_Of_Memory();
    target = grown;
    std::copy_n(source, n, static_cast<T *>(target));
}

void Copy_Fire_Scalars(Section_Model *m, const Calc15_Result_Area &r)
{
    double *v = m->run_block.values;
    v[RUN_FIRE_ZONE_TOP] = r.fire_zone_widths[0];
    v[RUN_FIRE_ZONE_BOTTOM] = r.fire_zone_widths[1];
    v[RUN_FIRE_ZONE_SIDE] = r.fire_zone_widths[2];
    v[RUN_FIRE_ZONE_REDUCTION] = r.fire_zone_reduction[0];
    v[RUN_FIRE_ZONE_REDUCTION_TEMP] = r.fire_zone_reduction[1];
    v[RUN_FIRE_CENTRE_Y] = r.fire_centre_point[0];
    v[RUN_FIRE_CENTRE_Z] = r.fire_centre_point[1];
    v[RUN_FIRE_CENTRE_TEMP] = r.fire_centre_values[0];
    v[RUN_FIRE_CENTRE_FACTOR] = r.fire_centre_values[1];
    v[RUN_FIRE_CONCRETE_TEMP] = r.fire_concrete_temp;
    for (int i = 0; i < 6; ++i)
        v[RUN_FIRE_CONCRETE_VALUES + i] = r.fire_concrete_values[i];
    for (int i = 0; i < 3; ++i)
        v[RUN_FIRE_THERMAL + i] = r.fire_thermal[i];
    v[RUN_FIRE_REDUCED_WIDTH] = r.fire_reduced_width;
    v[RUN_FIRE_REDUCED_DEPTH] = r.fire_reduced_depth;
    v[RUN_FIRE_BAR_TEMPS] = r.fire_bar_temps[0];
    v[RUN_FIRE_BAR_TEMPS + 1] = r.fire_bar_temps[1];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 4; ++i)
            v[RUN_FIRE_STEEL_VALUES + 4 * k + i] = r.fire_steel_values[k][i];
    v[RUN_FIRE_LOST] = r.fire_lost.dimension;
    v[RUN_FIRE_LOST + 1] = r.fire_lost.part;
    v[RUN_FIRE_LOST + 2] = r.fire_lost.size;
    v[RUN_FIRE_LOST + 3] = r.fire_lost.taken;
    for (int k = 0; k < FIRE_PART_COUNT; ++k) {
        const Fire_Part_Result &p = r.fire_parts[k];
        double *part = v + RUN_FIRE_PARTS + k * RUN_FIRE_PART_SIZE;
        part[RUN_PART_PRESENT] = p.present;
        part[RUN_PART_FACES] = p.faces;
        part[RUN_PART_W] = p.w;
        part[RUN_PART_K_MEAN] = p.k_mean;
        part[RUN_PART_THETA_MEAN] = p.theta_mean;
        part[RUN_PART_THETA_M] = p.theta_M;
        part[RUN_PART_K_M] = p.k_M;
        part[RUN_PART_EDGE_ZONE] = p.edge_zone;
        for (int i = 0; i < 5; ++i)
            v[RUN_FIRE_PART_CONCRETE + 5 * k + i] = r.fire_part_concrete[k][i];
    }
    // An I's web on its foot: its w here, its flag and a_z with the insets
    // of the hot design's section (Store_Hot_Insets).
    v[RUN_FIRE_UNDER_WEB + 1] = r.fire_parts[FIRE_PART_BOTTOM_FLANGE].under_web_w;
}

// The hot values, the reinforcement groups with their bar temperatures,
// the arrays and the scalars of the hot design into the model.
void Copy_Hot_Design(const Transfer &t)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    Hot_Concrete_Values c{};
    c.theta = r.fire_concrete_temp;
    c.e_c = r.fire_concrete_values[2];
    c.f_c = -std::fabs(r.fire_concrete_values[1]); // the record keeps the strength of concrete negative
    c.f_ct = r.fire_concrete_values[5];
    c.eps_cv = 0.001 * r.fire_thermal[0];
    c.curvature = r.fire_thermal[1];
    c.direction = r.fire_thermal[2];
    c.eps_c1 = 0.001 * r.fire_concrete_values[3];
    c.eps_cu1 = 0.001 * r.fire_concrete_values[4];

    // Bars of the two groups: a circle's bars all in group 0; a ring's inner
    // layer is the second group, at its own temperature.
    const int bars = std::max(r.fire_bar_point_count, 0);
    int counts[2] = {bars, 0};
    if (!t.circle)
        Fire_Layer_Bar_Counts(b->fire_more_settings[FIRE_MORE_AVERAGE_1], b->fire_more_settings[FIRE_MORE_AVERAGE_2],
                              bars, counts);
    Hot_Steel_Values steel[2]{};
    const int groups = t.circle && !t.inner ? 1 : 2;
    for (int i = 0; i < groups; ++i) {
        Hot_Steel_Values &s = steel[i];
        s.theta = r.fire_bar_temps[i];
        s.e_s = r.fire_steel_values[2][i];
        s.f_sp = r.fire_steel_values[1][i];
        s.f_sy = r.fire_steel_values[0][i];
        s.compression = b->fire_method == 2 ? Scale_To_Compression_Strain(s.e_s, 0.0) : 0.0;
        s.eps_sv = 0.001 * r.fire_steel_values[3][i];
        s.eps_sp = s.e_s > 0.0 ? s.f_sp / s.e_s : 0.0;
        s.eps_sy = b->fire_more_settings[FIRE_MORE_LAW_FORM] ? s.eps_sp : 0.02;
        const bool ductile = Stbmat_Steel_Ductility_B(b->materials.steel[i].steel_index) != 0.0;
        s.eps_st = ductile ? 0.15 : 0.05;
        s.eps_su = ductile ? 0.2 : 0.1;
    }
    Set_Model_Hot_Material(m, &c, steel, groups);
    if (!t.circle && r.fire_bar_points) {
        int next = 0;
        for (int i = 0; i < 2; ++i) {
            double *record = m->run_block.groups[1 + i];
            for (int k = 0; k < counts[i] && next < bars && RUN_GROUP_BAR_FIRST + k < RUN_GROUP_VALUES; ++k)
                record[RUN_GROUP_BAR_FIRST + k] = r.fire_bar_points[next++].temperature;
        }
    }

    Run_Block &run = m->run_block;
    if (r.fire_cell_count > 0 && r.fire_cells) {
        Copy_Array(m, RUN_ARRAY_CELLS, r.fire_cells, r.fire_cell_count);
        run.counts[RUN_COUNT_CELLS] = r.fire_cell_count;
        run.values[RUN_FIRE_ROTATION] = r.fire_rotation;
        run.values[RUN_FIRE_CELL_DX] = r.fire_cell_size[0];
        run.values[RUN_FIRE_CELL_DY] = r.fire_cell_size[1];
        run.values[RUN_FIRE_TIME_STEP] = r.fire_cell_size[2];
    }
    if (r.fire_isotherm_count > 0 && r.fire_isotherms[0] && r.fire_isotherms[1]) {
        Copy_Array(m, RUN_ARRAY_ZONE_TEMPERATURES, r.fire_isotherms[0], r.fire_isotherm_count);
        Copy_Array(m, RUN_ARRAY_ZONE_FACTORS, r.fire_isotherms[1], r.fire_isotherm_count);
        run.counts[RUN_COUNT_ZONES] = r.fire_isotherm_count;
    }
    if (bars > 0 && r.fire_bar_points) {
        Copy_Array(m, RUN_ARRAY_BARS, r.fire_bar_points, bars);
        run.counts[RUN_COUNT_BARS] = bars;
    }
    Copy_Fire_Scalars(m, r);
    // The section the hot design took, for the hot safety check and
    // strain state.
    Store_Hot_Insets(Calc15_Reduced_Insets(b), run.values);
}

// The failure of a hot design that is the combination's own: the fire
// stage marks a failed row's fire areas; a failure bit of the design at
// normal temperature comes before it.
int Row_Failure(const Calc15_Block *b)
{
    const Calc15_Result_Row *rows = b->results;
    return Fire_Row_Failure(
        rows ? b->bending_list.count : 0, [rows](int i) { return rows[i].fire_as_bottom <= -0.1; },
        [rows](int i) { return (rows[i].flags & CALC15_FAILURE_MASK) != 0; });
}

int Transfer_Fire(const Transfer &t, Combination_Result &q, int driver_result)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    if (m->fire_method != 0) {
        // Tabulated data (EN 1992-1-2, Table 5.2a method A) or (5.7).
        const double f1 = r.total_as[0], f2 = r.total_as[1];
        if (t.circle) {
            if (f1 >= -0.1 || b->dim_hf > 0.1) {
                Q(q, Q_OUTER) = f1;
                Q(q, Q_INNER) = f2;
            }
        } else if (f1 >= -0.1) {
            Q(q, Q_BOTTOM) = f1;
            Q(q, Q_TOP) = f2;
        } else {
            Q(q, Q_BOTTOM) = Q(q, Q_TOP) = f1;
        }
        Sum_Result_Reinforcement(m, &q.amounts);
        const double mu = r.fire_table_level_max, mu_max = r.fire_table_level_adm;
        Q(q, RESULT_FIRE_UTILISATION) = Fire_Table_Load_Level(mu); // the list's mu_fi
        Q(q, RESULT_FIRE_UTILISATION_MAX) = Fire_Table_Load_Level(mu_max);
        if (mu_max < -0.1 || mu < -0.1 || mu > mu_max)
            Mark_Check_Type_Failed(m, CHECK_FIRE);
        if (t.s && t.detail > 0)
            Design_Fire_Resistance_Class(b, t.s, t.detail, SERVICE_ENGINE_STANDARD);
        return driver_result != 0 ? 1 : 0;
    }

    // Hot design with a temperature profile.
    double *base = m->base_amounts.value;
    if (t.circle) {
        base[AMOUNT_OUTER] = b->given_as[1];
        base[AMOUNT_INNER] = b->given_as[0];
    } else {
        base[AMOUNT_TOP] = b->given_as[0];
        base[AMOUNT_BOTTOM] = b->given_as[1];
    }
    const double h1 = r.fire_add_as[0], h2 = r.fire_add_as[1];
    Set_Faces(t, q, h1, h1 >= -0.1 ? h2 : h1);
    Copy_Hot_Design(t);

    int code = 0;
    const int first = t.circle ? Q_OUTER : Q_BOTTOM, second = t.circle ? Q_INNER : Q_TOP;
    if (Q(q, first) < 0.0) {
        code = Result_Error_Code(Q(q, first));
        Q(q, first) = -1.0;
    } else if (Q(q, second) < 0.0) {
        code = Result_Error_Code(Q(q, second));
        Q(q, second) = -1.0;
    }
    if (code == 10) {
        if (!t.s) {
            Sum_Result_Reinforcement(m, &q.amounts);
            return code;
        }
        Vev_Error_Line(t.s, "Programmabbruch durch den Anwender");
    } else {
        // Without a temperature field every row carries the error value
        // of the fire check, which is no failure of a row's hot design;
        // nor is a section that its damaged zones leave without a width
        // or height.
        if (b->fire_method >= 0 && r.fire_cell_count <= 0)
            code = 6;
        else if (r.fire_lost.dimension != HOT_LOST_NONE)
            code = DESIGN_FIRE_NO_HOT_SECTION;
        else if (code != 0 && Row_Failure(b) != 0)
            code = Row_Failure(b);
        if (!t.s) {
            Sum_Result_Reinforcement(m, &q.amounts);
            return code;
        }
        if (code == 6)
            Vev_No_Temperature_Field(t.s);
        else if (code == DESIGN_FIRE_NO_HOT_SECTION)
            Vev_No_Hot_Section(t.s, *m);
    }
    Sum_Result_Reinforcement(m, &q.amounts);
    if (t.detail > 0) {
        Design_Fire_Resistance_Class(b, t.s, t.detail, SERVICE_ENGINE_STANDARD);
        if (b->results && b->bending_list.count > 0) {
            const Calc15_Result_Row &row = b->results[0];
            Q(q, RESULT_EPS_C1) = row.fire_strains[0];
            Q(q, RESULT_EPS_C2) = row.fire_strains[1];
            Q(q, RESULT_EPS_S2) = row.fire_strains[2];
            Q(q, RESULT_EPS_S1) = row.fire_strains[3];
            Q(q, RESULT_STRAIN_ANGLE) = row.fire_moment_angle;
            Uniaxial_Limit_Strain_Lines(m, q, CHECK_FIRE, TINY, t.s);
        }
    }
    return code;
}

// --- Type 5, fatigue ------------------------------------------------------

// Stress range of a face pair [kN/m2] as the model keeps it [N/mm2]: -1
// below -10, 0 up to 10.
double Range(double first, double second)
{
    const double d = first - second;
    if (d < -10.0)
        return -1.0;
    if (d < 10.0)
        return 0.0;
    return 0.001 * d;
}

// A utilisation tested against 1 as computed: an error code fails the
// type, a value above 1 the check.
double Utilisation(Section_Model *m, double u)
{
    if (u < -0.001)
        Mark_Check_Type_Failed(m, CHECK_FATIGUE);
    else if (u > 1.0)
        Mark_Check_Failed(m);
    return u;
}

// The larger stress of a pair that the second pass shows.
double Governing(double a, double b)
{
    const bool has_a = std::fabs(a) > 0.001, has_b = std::fabs(b) > 0.001;
    if (has_a && !has_b)
        return a;
    if (has_a && has_b)
        return std::max(a, b);
    return b;
}

void Fatigue_Values(const Transfer &t)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    double *sum = Fatigue_Summary(m);
    sum[t.circle ? FATIGUE_RANGE_OUTER : FATIGUE_RANGE_BOTTOM] = Range(r.fatigue_sigma_max[0], r.fatigue_sigma_min[0]);
    sum[t.circle ? FATIGUE_RANGE_INNER : FATIGUE_RANGE_TOP] = Range(r.fatigue_sigma_max[1], r.fatigue_sigma_min[1]);
    // Concrete (EN 1992-1-1, 6.8.7): the two sides, the limit of the
    // simplified check (0.9 below f_ck 54.9 N/mm2, else 0.8) and the
    // utilisation.
    const double limit = b->fatigue_range_kind ? Fatigue_Concrete_Cap(b->materials.concrete[0].fck) : 1.0;
    sum[FATIGUE_U_C1] = r.fatigue_e_cd_max[0];
    sum[FATIGUE_U_C2] = r.fatigue_e_limit[0];
    sum[FATIGUE_U_C2_LIMIT] = limit;
    sum[FATIGUE_U_C] = Utilisation(m, r.fatigue_util_concrete[0]);
    sum[FATIGUE_F_CD_FAT] = r.fatigue_fcd_fat;
    Set_Fatigue_Gamma_F(m, Fatigue_Gamma_F_Fat(&b->materials, b->fatigue_range_kind));
    if (!b->fatigue_shear_switch)
        return;
    // Where the shear force changes sign the ranges were taken from 0; a
    // member declared without links that the design gave links says so.
    Set_Fatigue_Reversal(m, true, FATIGUE_NOTE_Z, r.fatigue_link_reversal[0]);
    Set_Fatigue_Reversal(m, false, FATIGUE_NOTE_Z, r.fatigue_strut_reversal[0]);
    Set_Fatigue_Unlinked_Before(m, r.fatigue_unlinked[0]);
    double *base = m->base_amounts.value, *fat = m->further_amounts.value;
    base[AMOUNT_LINKS_SHEAR] = b->work_link;
    if (r.fatigue_add_as[0] < -0.1) {
        fat[AMOUNT_LINKS_SHEAR] = -1.0;
        sum[FATIGUE_RANGE_LINKS_Z] = 0.0;
    } else if (r.fatigue_a_sw[0] > 0.001) {
        // The links in use, or those the design found the member without
        // them to need (EN 1992-1-1, 6.8.7 (4)).
        fat[AMOUNT_LINKS_SHEAR] = r.fatigue_a_sw[0];
        sum[FATIGUE_RANGE_LINKS_Z] = r.fatigue_sigma_sw_max[0] - r.fatigue_sigma_sw_min[0];
    }
    // The struts, or the member without links, only where the concrete is
    // checked: the links' check does not depend on it.
    if (!b->fatigue_settings[0])
        return;
    // Both methods check the struts by (6.77) and the member without links
    // by (6.78) / (6.79), each against the cap of 0.9 (0.8).
    const double a = r.fatigue_strut_e_max[0], c = r.fatigue_strut_limit[0];
    const double cap = Fatigue_Concrete_Cap(b->materials.concrete[0].fck);
    sum[FATIGUE_U_CV1] = a;
    sum[FATIGUE_U_CV2] = c;
    int invalid = 0;
    const double ratio = Fatigue_Shear_Utilisation(a, c, cap, &invalid);
    if (invalid)
        Mark_Check_Type_Failed(m, CHECK_FATIGUE);
    else if (!Fatigue_Utilisation_Ok(ratio))
        Mark_Check_Failed(m);
    sum[FATIGUE_U_CV] = ratio;
    sum[FATIGUE_SHEAR_LIMIT] = cap;
    // The strength reduction the strut check used (nu f_cd,fat), so that
    // the list's terms E = sigma_cd / (nu f_cd,fat) add up.
    sum[FATIGUE_NU] = Fatigue_Strut_Nu(&b->materials);
}

// Second pass: every combination alone against a zero combination, with
// the fatigue reinforcement as given reinforcement, for the stresses of the
// final state of each combination.
void Fatigue_Second_Pass(const Transfer &t)
{
    Section_Model *m = t.m;
    Calc15_Block *b = t.b;
    Calc15_Check_List &list = b->fatigue_list;
    if (!list.rows || list.count < 2)
        return;
    const double *fat = m->further_amounts.value;
    b->given_as[0] = fat[t.circle ? AMOUNT_INNER : AMOUNT_TOP];
    b->given_as[1] = fat[t.circle ? AMOUNT_OUTER : AMOUNT_BOTTOM];
    b->given_link = fat[AMOUNT_LINKS_SHEAR];
    const int mode = b->fatigue_switch, design = b->fatigue_pair_flag;
    b->fatigue_switch = 2;
    b->fatigue_pair_flag = 0;
    list.count = 2;
    list.rows[1].n_1 = list.rows[1].m_1 = list.rows[1].v = 0.0;
    for (int k = 0; k < m->load_count[CHECK_FATIGUE]; ++k) {
        Combination_Result &q = m->results[CHECK_FATIGUE][k];
        list.rows[0].n_1 = q.forces[FORCE_N] * 0.001;
        list.rows[0].m_1 = q.forces[FORCE_M_Y] * 0.000001;
        list.rows[0].v = q.forces[FORCE_V_Z] * 0.001;
        if (Calc15_Check_Driver(b, nullptr) != 0)
            continue;
        const Calc15_Result_Area &r = b->result;
        Q(q, RESULT_FATIGUE_STRESS + (t.circle ? 2 : 1)) =
            0.001 * Governing(r.fatigue_sigma_max[0], r.fatigue_sigma_min[0]);
        Q(q, RESULT_FATIGUE_STRESS + (t.circle ? 3 : 0)) =
            0.001 * Governing(r.fatigue_sigma_max[1], r.fatigue_sigma_min[1]);
        Q(q, RESULT_FATIGUE_CONCRETE) = 0.001 * std::max(r.fatigue_sigma_c_low[0], r.fatigue_sigma_c_high[0]);
        if (b->work_link > 0.001) {
            Q(q, RESULT_FATIGUE_LINKS_Z) = std::max(r.fatigue_sigma_sw_max[0], r.fatigue_sigma_sw_min[0]);
            Q(q, RESULT_FATIGUE_STRUT_Z) = std::max(r.fatigue_strut_min[0], r.fatigue_strut_max[0]);
        } else {
            // V_Rd,c of the combination's own shear force (the larger one
            // against the zero row), not that of the zero row, whose
            // resistance without a moment is another.
            Q(q, RESULT_FATIGUE_VRDC_Z) = r.fatigue_v_rd_c_high[0];
        }
    }
    b->fatigue_switch = mode;
    b->fatigue_pair_flag = design;
}

int Transfer_Fatigue(const Transfer &t, int driver_result)
{
    Section_Model *m = t.m;
    const Calc15_Block *b = t.b;
    const Calc15_Result_Area &r = b->result;
    Base_From_Service(t);
    double *fat = m->further_amounts.value;
    const double d1 = r.fatigue_add_as[0], d2 = r.fatigue_add_as[1];
    const int bottom = t.circle ? AMOUNT_OUTER : AMOUNT_BOTTOM, top = t.circle ? AMOUNT_INNER : AMOUNT_TOP;
    if (d1 < -0.1) {
        fat[bottom] = d1;
        if (!t.circle || t.inner)
            fat[top] = d1;
    } else {
        fat[bottom] = t.as0_bottom + d1;
        fat[top] = t.as0_top + d2;
    }
    // Without raising, why the given reinforcement has no stress ranges,
    // kept as the failing combination's exceedance.
    for (int k = 0; k < m->load_count[CHECK_FATIGUE]; ++k)
        Exceedances_Clear(CHECK_FATIGUE, k, EXCEEDANCE_LOADS);
    const char *why = d1 < -0.1 ? Service_Failure_Text(r.fatigue_failure) : nullptr;
    if (m->fatigue_check_only && why)
        Exceedance_Add(CHECK_FATIGUE, r.fatigue_failure_comb, EXCEEDANCE_LOADS, "%s", why);
    const bool assumed = r.fatigue_factors_assumed != 0;
    Fatigue_Values(t);
    Sum_Result_Reinforcement(m, &m->further_amounts);
    const Calc15_Check_List &list = b->fatigue_list;
    for (int k = 0; k < m->load_count[CHECK_FATIGUE] && k < list.count && m->results[CHECK_FATIGUE]; ++k) {
        Combination_Result &q = m->results[CHECK_FATIGUE][k];
        q.forces[FORCE_N] = list.rows[k].n_1 * 1000.0;
        q.forces[FORCE_M_Y] = list.rows[k].m_1 * 1000000.0;
        q.forces[FORCE_V_Z] = list.rows[k].v * 1000.0;
    }
    if (assumed && t.s)
        Vev_Note_Line(t.s, "Ermüdungsnachweis: └╬\\C,fat╬r = 1.50, └╬\\S,fat╬r = 1.15 angenommen");
    if (m->results[CHECK_FATIGUE])
        Fatigue_Second_Pass(t);
    return driver_result != 0 ? 1 : 0;
}

// The list that holds the rows of check type `type`.
const Calc15_Check_List *Type_List(const Section_Model *m, const Calc15_Block *b, int type)
{
    switch (type) {
    case CHECK_FIRE: return m->fire_method != 0 ? &b->bending_list : &b->fire_list;
    case CHECK_STRESS: return &b->stress_list;
    case CHECK_CRACK: return &b->crack_list;
    case CHECK_TIGHTNESS: return &b->tightness_list;
    default: return nullptr;
    }
}

} // namespace

int Transfer_Uniaxial_Check_Results(Section_Model *model, int type, int index, FILE *stream, int driver_result)
{
    if (!model || type < CHECK_FIRE || type > CHECK_FATIGUE || !model->results[type])
        return driver_result != 0 ? 1 : 0;
    Transfer t{};
    t.m = model;
    t.b = &CALC15_BLOCK;
    t.type = type;
    t.index = index;
    t.s = stream;
    t.detail = model->output_control.detail_level;
    t.circle = model->section_type == SECTION_CIRCLE;
    t.inner = t.b->dim_hf > 0.1;
    t.as0_bottom = t.b->result.design_as[0];
    t.as0_top = t.b->result.design_as[1];
    if (type == CHECK_FATIGUE)
        return Transfer_Fatigue(t, driver_result);

    const Calc15_Check_List *list = Type_List(model, t.b, type);
    const int c = std::max(index, 0);
    if (!list || list->count != 1 || !list->rows || c >= model->load_count[type])
        return driver_result != 0 ? 1 : 0;
    t.index = c;
    Combination_Result &q = model->results[type][c];
    q.forces[FORCE_N] = list->rows[0].n_1 * 1000.0;
    q.forces[FORCE_M_Y] = list->rows[0].m_1 * 1000000.0;
    if (type != CHECK_TIGHTNESS && !(type == CHECK_FIRE && model->fire_method == 0))
        Base_From_Service(t);
    int failed = 0;
    switch (type) {
    case CHECK_FIRE: return Transfer_Fire(t, q, driver_result);
    case CHECK_STRESS: failed = Transfer_Stress(t, q); break;
    case CHECK_CRACK: failed = Transfer_Crack(t, q); break;
    default: failed = Transfer_Tightness(t, q); break;
    }
    return failed || driver_result != 0 ? 1 : 0;
}
