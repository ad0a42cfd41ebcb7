// calc_125_biaxial_transfer_service.cpp - the results of the service checks
// of a general section (stress, crack, fatigue) from the biaxial block into
// the model's result store and the output list, and the fatigue check's
// second pass: every combination alone with the fatigue reinforcement for
// the stresses of its final state.
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_biaxial_internal.h"
#include "beton_ec2/querschnitt/calc_125_envelope.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/calc_125_summary.h"
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/crack_exceedance_texts.h"
#include "beton_ec2/querschnitt/fatigue_shear_notes.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "beton_ec2/querschnitt/results_limits.h"
#include "beton_ec2/querschnitt/service_failure_text.h"
#include "drawings/strain_state.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/check_21_service.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/service_limit.h"

namespace {

constexpr int Q_GROUP = RESULT_AMOUNTS_FIRST + AMOUNT_GROUP_FIRST;
constexpr int Q_CRACK_GROUP = RESULT_CRACK_AMOUNTS + AMOUNT_GROUP_FIRST;
constexpr double ERROR_BELOW = -0.1;
constexpr double STRAIN_THRESHOLD = 1.1920928955078125e-07; // 2^-23

// Columns of a group's summary row.
enum { COL_DESIGNED = 0, COL_MINIMUM = 1, COL_CRACK = 3, COL_FATIGUE = 4, COL_STRESS = 5, COL_TOTAL = 7 };

double &Q(Combination_Result &r, int entry)
{
    return *Result_Entry(&r, entry);
}

int Groups(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, std::min(CALC21_MAX_GROUPS, RESULT_GROUP_COUNT));
}

// The checks start from the areas of the summary's first column: the
// designed areas, at least the start areas (a service run alone: the base
// areas the block was given).
void Base_From_Start(Section_Model *m, const Calc21_Block *b)
{
    for (int k = 0; k < Groups(b); ++k)
        m->base_amounts.value[AMOUNT_GROUP_FIRST + k] =
            std::max(CALC21_START_AREAS[k], b->group_areas[k][COL_DESIGNED]);
}

Combination_Result *Single_Result(Section_Model *m, int type, int index, const Calc21_Combination_List &list)
{
    const int c = std::max(index, 0);
    if (!m->results[type] || c >= m->load_count[type])
        return nullptr;
    Combination_Result &q = m->results[type][c];
    if (list.rows && list.count > 0) {
        q.forces[FORCE_N] = list.rows[0].n * 1000.0;
        q.forces[FORCE_M_Y] = list.rows[0].m_y * 1000000.0;
        q.forces[FORCE_M_Z] = list.rows[0].m_z * 1000000.0;
    }
    return &q;
}

// The larger in magnitude of two stresses, a value below 0.001 in
// magnitude counting as absent.
double Governing(double a, double b)
{
    const bool has_a = std::fabs(a) >= 0.001, has_b = std::fabs(b) >= 0.001;
    if (!has_a)
        return has_b ? b : 0.0;
    if (!has_b)
        return a;
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// The strain state of the check's first combination (extreme concrete
// strains in per mille, direction of the zero line in degrees) into the
// result and the list: drawn with the sketches, one line at detail level 1,
// in words above. Only with the intermediate results and a stored state
// with a strain above 2^-23 in magnitude.
void Service_Strain_Output(const Section_Model *m, const Calc21_Block *b, Combination_Result &q, int kind, FILE *s)
{
    const Output_Control &oc = m->output_control;
    if (!s || oc.detail_level <= 0 || !oc.intermediate_results || !b->service_state_set)
        return;
    if (!(std::fabs(b->service_eps_1) > STRAIN_THRESHOLD || std::fabs(b->service_eps_2) > STRAIN_THRESHOLD))
        return;
    Q(q, RESULT_EPS_C1) = b->service_eps_1;
    Q(q, RESULT_EPS_C2) = b->service_eps_2;
    Q(q, RESULT_STRAIN_ANGLE) = b->service_angle;
    if (oc.sketches)
        Draw_Strain_State(m, &q, kind, 0.0, s);
    Vev_Service_Strain_Lines(s, oc.detail_level, b->service_eps_1, b->service_eps_2, b->service_angle);
}

// The summary of a service check that found its reinforcement (code 0),
// at detail level 2 and above.
void Service_Summary(const Section_Model *m, int type, int index, int code, FILE *s)
{
    if (!s || code != 0 || m->output_control.detail_level < 2)
        return;
    Vev_Printf(s, "%s╬HZusammenfassung\n", LINE_PREFIX);
    Vev_Combination_Summary(m, type, std::max(index, 0), s, SUMMARY_SERVICE);
}

} // namespace

int Transfer_Biaxial_Stress(Section_Model *m, Calc21_Block *b, int index, FILE *s)
{
    Combination_Result *q = Single_Result(m, CHECK_STRESS, index, b->stress_list);
    if (!q)
        return 1;
    Base_From_Start(m, b);
    const int n = Groups(b);
    const double first = n > 0 ? b->group_areas[0][COL_STRESS] : 0.0;
    bool failed = false;
    const int c = std::max(index, 0);
    Exceedances_Clear(CHECK_STRESS, c, EXCEEDANCE_LOADS);
    // The limits as compared, for the results table.
    Set_Results_Limit(m, RESULTS_LIMIT_STEEL_GROUPS, m->stress_steel ? b->steel_limit : 0.0);
    Set_Results_Limit(m, RESULTS_LIMIT_CONCRETE, m->stress_concrete ? b->concrete_limit : 0.0);
    for (int k = 0; k < n; ++k) {
        Q(*q, Q_GROUP + k) = first < ERROR_BELOW ? first : b->group_areas[k][COL_TOTAL];
        const double *v = b->group_results[k].values;
        if (m->stress_steel) {
            const double sigma = 0.001 * (std::fabs(v[19]) >= std::fabs(v[21]) ? v[19] : v[21]);
            Q(*q, RESULT_STEEL_STRESS_GROUP + k) = sigma;
            // Areas that could not bring the stress within its limit
            // (the rounds of the sequence ran out) fail the check, compared
            // as the check compares (no band in N/mm2).
            if (first > ERROR_BELOW && Service_Stress_Exceeds(sigma, b->steel_limit)) {
                failed = true;
                char value[32], limit[32];
                Vev_Above_Limit_Texts(value, limit, sizeof value, std::fabs(sigma), b->steel_limit, 1, 1);
                Exceedance_Add(CHECK_STRESS, c, EXCEEDANCE_LOADS, "╠╬\\s%d╬r = %s%s N/mm² > %s N/mm²", k + 1,
                               sigma < 0.0 ? "-" : "", value, limit);
            }
        }
    }
    if (m->stress_concrete) {
        Q(*q, RESULT_CONCRETE_COMPRESSION) = 0.001 * b->sigma_c_min;
        Q(*q, RESULT_CONCRETE_TENSION) = 0.001 * b->sigma_c_max;
        const double sigma_ct = Q(*q, RESULT_CONCRETE_TENSION), sigma_c = 0.001 * b->sigma_c_min;
        if (m->state_one && Service_Tension_Exceeds(sigma_ct, m->sigma_ct)) {
            failed = true;
            char value[32], limit[32];
            Vev_Above_Limit_Texts(value, limit, sizeof value, sigma_ct, m->sigma_ct, 2, 2);
            Exceedance_Add(CHECK_STRESS, c, EXCEEDANCE_LOADS, "╠╬\\ct╬r = %s N/mm² > zul ╠╬\\ct╬r = %s N/mm²",
                           value, limit);
        }
        if (first > ERROR_BELOW && sigma_c < 0.0 && Service_Stress_Exceeds(sigma_c, b->concrete_limit)) {
            failed = true;
            char value[32], limit[32];
            Vev_Above_Limit_Texts(value, limit, sizeof value, -sigma_c, b->concrete_limit, 1, 1);
            Exceedance_Add(CHECK_STRESS, c, EXCEEDANCE_LOADS, "╠╬\\c╬r = -%s N/mm² < -%s N/mm²", value, limit);
        }
    }
    const int code = Result_Error_Code(std::min(first, 0.0));
    if (code >= 1) {
        Mark_Check_Type_Failed(m, CHECK_STRESS);
        failed = true;
        // Without raising, why the given areas have no stresses.
        const char *why = Service_Failure_Text(b->stress_failure);
        if (m->stress_check_only && why)
            Exceedance_Add(CHECK_STRESS, c, EXCEEDANCE_LOADS, "%s", why);
    } else if (failed) {
        Mark_Check_Failed(m);
    }
    Sum_Result_Reinforcement(m, &q->amounts);
    if (s && m->output_control.detail_level > 0) {
        Vev_Stress_Check_Results(b, s, SERVICE_ENGINE_GENERAL);
        if (m->stress_concrete && m->state_one) {
            const double t = Q(*q, RESULT_CONCRETE_TENSION);
            const bool ok = !Service_Tension_Exceeds(t, m->sigma_ct);
            char value[32], limit[32];
            Vev_Above_Limit_Texts(value, limit, sizeof value, t, m->sigma_ct, 2, 2);
            Vev_Printf(s, "%sBetonzugspannungen ╠╬\\ct╬r = %s N/mm² %s zul ╠╬\\ct╬r = %s N/mm²  %s\n", LINE_PREFIX,
                       value, ok ? Vev_Relation_Sign_Le(static_cast<float>(t), static_cast<float>(m->sigma_ct)) : ">",
                       limit, ok ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
        }
        Service_Strain_Output(m, b, *q, CHECK_STRESS, s);
        Service_Summary(m, CHECK_STRESS, index, code, s);
    }
    return failed ? 1 : 0;
}

namespace {

// Each limit of the crack check of a general section that combination
// `index` exceeds, kept for the chapter and the verdict
// (check_exceedances.h): under load a group's crack width (7.3.4) or bar
// diameter (7.3.3) above its limit; without raising, a group's given area
// below its minimum against restraint (7.3.2).
void Crack_Exceedances(const Section_Model *m, const Calc21_Block *b, int index, int code)
{
    const int part = m->crack_width_limit ? EXCEEDANCE_LOADS : EXCEEDANCE_MINIMUM;
    const int c = std::max(index, 0);
    Exceedances_Clear(CHECK_CRACK, c, part);
    if (code != 0) {
        // The error code fails the check with its own line; without raising,
        // given areas that have no cracked state under the load name that
        // reason.
        const char *why = Service_Failure_Text(b->crack_failure);
        if (m->crack_check_only && why)
            Exceedance_Add(CHECK_CRACK, c, part, "%s", why);
        return;
    }
    for (int k = 0; k < Groups(b); ++k) {
        const double *v = b->group_results[k].values;
        const double phi = b->groups[k].bar_diameter;
        char label[16];
        std::snprintf(label, sizeof label, "%d", k + 1);
        if (m->crack_width_limit && v[0] > 0.01 && Service_Diameter_Exceeds(phi, v[1])) {
            char w[32], lim[32];
            Vev_Above_Limit_Texts(w, lim, sizeof w, v[8], b->wk, 3, 2);
            if (b->crack_method == 4 && v[8] > 0.001)
                Exceedance_Add(CHECK_CRACK, c, part, "w╬\\%d╬r = %s mm > w╬\\lim╬r = %s mm", k + 1, w, lim);
            else
                Diameter_Exceedance(CHECK_CRACK, c, part, label, phi, v[1]);
        }
        const double given = b->group_areas[k][COL_DESIGNED], minimum = b->group_areas[k][COL_MINIMUM];
        if (m->crack_min_restraint && m->crack_check_only && minimum > ERROR_BELOW &&
            Service_Area_Short(given, minimum))
            Minimum_Exceedance(CHECK_CRACK, c, part, label, given, minimum);
    }
}

} // namespace

int Transfer_Biaxial_Crack(Section_Model *m, Calc21_Block *b, int index, FILE *s)
{
    Combination_Result *q = Single_Result(m, CHECK_CRACK, index, b->crack_list);
    if (!q)
        return 1;
    if (!m->crack_width_limit)
        q->forces[FORCE_N] = q->forces[FORCE_M_Y] = q->forces[FORCE_M_Z] = 0.0;
    Base_From_Start(m, b);
    const int n = Groups(b);
    const double first = n > 0 ? b->group_areas[0][COL_CRACK] : 0.0;
    double *min = m->min_amounts.value;
    for (int k = 0; k < n; ++k) {
        const double minimum = b->group_areas[k][COL_MINIMUM];
        const double checked = b->group_areas[k][COL_DESIGNED] + b->group_areas[k][COL_CRACK];
        if (first < ERROR_BELOW)
            Q(*q, Q_GROUP + k) = -1.0;
        else if (m->crack_check_only) // without raising: the area checked, compared with its minimum
            Q(*q, Q_GROUP + k) = minimum < ERROR_BELOW ? minimum : checked;
        else
            Q(*q, Q_GROUP + k) = minimum < ERROR_BELOW ? minimum : std::max(checked, minimum);
        if (m->crack_min_restraint)
            min[AMOUNT_GROUP_FIRST + k] = minimum;
        if (m->crack_width_limit) {
            const double *v = b->group_results[k].values;
            Q(*q, Q_CRACK_GROUP + k) = first < ERROR_BELOW ? first : b->group_areas[k][COL_DESIGNED] +
                                                                         b->group_areas[k][COL_CRACK];
            Q(*q, RESULT_CRACK_DIAMETER_GROUP + k) = v[1] > 0.0 ? v[1] : b->groups[k].bar_diameter;
            Q(*q, RESULT_CRACK_WIDTH_GROUP + k) = v[8];
        }
    }
    const int code = Result_Error_Code(std::min(first, 0.0));
    if (first < ERROR_BELOW)
        Mark_Check_Type_Failed(m, CHECK_CRACK);
    Crack_Exceedances(m, b, index, code);
    Set_Results_Limit(m, RESULTS_LIMIT_CRACK_GROUPS, b->wk); // as compared, for the results table
    Sum_Result_Reinforcement(m, &q->amounts);
    if (s && m->output_control.detail_level > 0) {
        Vev_Crack_Check_Results(b, m->crack_min_restraint, m->crack_width_limit, s, m->output_control.detail_level,
                                SERVICE_ENGINE_GENERAL);
        Service_Strain_Output(m, b, *q, CHECK_CRACK, s);
        if (m->crack_width_limit)
            Service_Summary(m, CHECK_CRACK, index, code, s);
    }
    // Code 4 (a limit not met within the largest areas) is reported by its
    // text and does not fail the combination; every other code does.
    return code != 0 && code != 4 ? 1 : 0;
}

namespace {

// The second pass of the fatigue check: per combination alone against a
// zero combination, with the fatigue reinforcement as given areas, fatigue
// list mode 2 and no raising. Everything it changes in the block comes
// back on every path.
void Fatigue_Second_Pass(Section_Model *m, Calc21_Block *b)
{
    Calc21_Combination_List &list = b->fatigue_list;
    if (!list.rows || list.count < 2 || !m->results[CHECK_FATIGUE])
        return;
    const int n = Groups(b);
    struct Back {
        Calc21_Block *b;
        int n, mode, raise, count;
        double links;
        double base[CALC21_MAX_GROUPS];
        Calc21_Combination_Row rows[2];
        ~Back()
        {
            b->fatigue_on = mode;
            b->fatigue_raise_on = raise;
            b->start_links = links;
            b->fatigue_list.count = count;
            std::copy(rows, rows + 2, b->fatigue_list.rows);
            for (int k = 0; k < n; ++k)
                b->groups[k].base_area = base[k];
        }
    } back{b, n, b->fatigue_on, b->fatigue_raise_on, list.count, b->start_links, {}, {list.rows[0], list.rows[1]}};
    for (int k = 0; k < n; ++k)
        back.base[k] = b->groups[k].base_area;

    const double *fat = m->further_amounts.value;
    for (int k = 0; k < n; ++k)
        b->groups[k].base_area = std::max(fat[AMOUNT_GROUP_FIRST + k], 0.0);
    b->start_links = std::max(fat[AMOUNT_LINKS_SHEAR], 0.0);
    b->fatigue_on = 2;
    b->fatigue_raise_on = 0;
    list.count = 2;
    list.rows[1] = Calc21_Combination_Row{};
    list.rows[1].factor = 1.0;
    for (int c = 0; c < m->load_count[CHECK_FATIGUE]; ++c) {
        Combination_Result &q = m->results[CHECK_FATIGUE][c];
        list.rows[0] = Calc21_Combination_Row{};
        list.rows[0].factor = 1.0;
        list.rows[0].n = q.forces[FORCE_N] * 0.001;
        list.rows[0].m_y = q.forces[FORCE_M_Y] * 1e-6;
        list.rows[0].m_z = q.forces[FORCE_M_Z] * 1e-6;
        list.rows[0].v_y = q.forces[FORCE_V_Y] * 0.001;
        list.rows[0].v_z = q.forces[FORCE_V_Z] * 0.001;
        if (Calc21_Check_Driver(b, nullptr, 0) != 0)
            continue;
        for (int k = 0; k < n; ++k) {
            const double *v = b->group_results[k].values;
            Q(q, RESULT_FATIGUE_STRESS_GROUP + k) = 0.001 * Governing(v[16], v[17]);
        }
        const double *cv = b->fatigue_concrete_values;
        Q(q, RESULT_FATIGUE_CONCRETE) = 0.001 * std::max(cv[0], cv[1]);
        if (!b->fatigue_shear)
            continue;
        const double *sv = b->fatigue_shear_values;
        if (b->links_envelope > 0.001) {
            Q(q, RESULT_FATIGUE_LINKS_Y) = std::max(sv[8], sv[9]);
            Q(q, RESULT_FATIGUE_LINKS_Z) = std::max(sv[10], sv[11]);
            Q(q, RESULT_FATIGUE_STRUT_Y) = std::max(sv[12], sv[13]);
            Q(q, RESULT_FATIGUE_STRUT_Z) = std::max(sv[18], sv[19]);
        } else {
            // V_Rd,c of the combination's own shear force (the larger one
            // against the zero row), not that of the zero row.
            Q(q, RESULT_FATIGUE_VRDC_Y) = sv[15];
            Q(q, RESULT_FATIGUE_VRDC_Z) = sv[21];
        }
    }
}

// The links and struts of the fatigue check (the block's
// fatigue_shear_values) into the links of the base and the fatigue
// reinforcement and the fatigue summary: link ranges, the strut terms E
// and limit and the utilisations per direction (EN 1992-1-1, 6.8.7 (2) and
// (4)). error: the fatigue check's areas carry a failure code. True when
// the check type failed; a utilisation above 1 fails the run only.
bool Fatigue_Shear_Summary(Section_Model *m, const Calc21_Block *b, bool error)
{
    double *sum = Fatigue_Summary(m), *fat = m->further_amounts.value;
    const double *v = b->fatigue_shear_values;
    const double links = b->links_envelope;
    m->base_amounts.value[AMOUNT_LINKS_SHEAR] = links;
    int invalid = 0;
    sum[FATIGUE_RANGE_LINKS_Y] = sum[FATIGUE_RANGE_LINKS_Z] = 0.0;
    // Where the shear force changes sign the ranges of the (vertical) links
    // and the struts were taken from 0; a member declared without links that
    // the design gave links says so.
    for (bool links : {true, false}) {
        Set_Fatigue_Reversal(m, links, FATIGUE_NOTE_Z, b->fatigue_shear_reversal[0] ? FATIGUE_REVERSAL_LINKS : 0);
        Set_Fatigue_Reversal(m, links, FATIGUE_NOTE_Y, b->fatigue_shear_reversal[1] ? FATIGUE_REVERSAL_LINKS : 0);
    }
    Set_Fatigue_Unlinked_Before(m, b->fatigue_unlinked);
    if (error || v[0] < ERROR_BELOW) {
        // A failed shear part never reads as passed.
        fat[AMOUNT_LINKS_SHEAR] = -1.0;
        invalid = 1;
    } else {
        // The links in use, or those the design found the member without
        // them to need (EN 1992-1-1, 6.8.7 (4)).
        fat[AMOUNT_LINKS_SHEAR] = v[0] > 0.001 ? v[0] : 0.0;
        if (v[0] > 0.001) {
            sum[FATIGUE_RANGE_LINKS_Y] = v[8] - v[9];
            sum[FATIGUE_RANGE_LINKS_Z] = v[10] - v[11];
        }
    }
    const double fck = b->materials.concrete_count > 0 ? b->materials.concrete[0].fck : 0.0;
    // Both methods check the struts by EN 1992-1-1, (6.77) and the member
    // without links by (6.78) / (6.79): per direction E against the smaller
    // of its limit and the cap 0.9 (0.8).
    const double cap = Fatigue_Concrete_Cap(fck);
    auto direction = [&](const double *row, int e_entry, int limit_entry, int u_entry) {
        sum[e_entry] = row[4];
        sum[limit_entry] = row[5];
        const double u = Fatigue_Shear_Utilisation(row[4], row[5], cap, &invalid);
        sum[u_entry] = u;
        return u;
    };
    const double u_y = direction(v + 12, FATIGUE_U_Y_CV1, FATIGUE_U_Y_CV2, FATIGUE_U_Y_CV);
    const double u_z = direction(v + 18, FATIGUE_U_CV1, FATIGUE_U_CV2, FATIGUE_U_CV);
    sum[FATIGUE_SHEAR_LIMIT] = cap;
    // The strength reduction the strut check used (nu f_cd,fat), so that
    // the list's terms E = sigma_cd / (nu f_cd,fat) add up.
    sum[FATIGUE_NU] = b->materials.concrete_count > 0 ? Fatigue_Strut_Nu(&b->materials) : 1.0;
    bool failed = false;
    if (invalid) {
        Mark_Check_Type_Failed(m, CHECK_FATIGUE);
        failed = true;
    }
    // Determined but not satisfied: "nicht ok", not a failed check (as the
    // concrete's utilisation).
    if (!Fatigue_Utilisation_Ok(u_y) || !Fatigue_Utilisation_Ok(u_z))
        Mark_Check_Failed(m);
    return failed;
}

} // namespace

int Transfer_Biaxial_Fatigue(Section_Model *m, Calc21_Block *b, FILE *s)
{
    if (!m->results[CHECK_FATIGUE])
        return 1;
    Base_From_Start(m, b);
    const int n = Groups(b);
    const double first = n > 0 ? b->group_areas[0][COL_FATIGUE] : 0.0;
    double *sum = Fatigue_Summary(m);
    double *fat = m->further_amounts.value;
    bool failed = false;
    for (int k = 0; k < n; ++k) {
        const double *v = b->group_results[k].values;
        if (first < ERROR_BELOW) {
            sum[FATIGUE_RANGE_GROUP_FIRST + k] = 0.0;
            fat[AMOUNT_GROUP_FIRST + k] = -1.0;
        } else {
            sum[FATIGUE_RANGE_GROUP_FIRST + k] = 0.001 * (v[16] - v[17]);
            fat[AMOUNT_GROUP_FIRST + k] = b->group_areas[k][COL_DESIGNED] + b->group_areas[k][COL_FATIGUE];
        }
    }
    for (int k = 0; k < m->load_count[CHECK_FATIGUE]; ++k)
        Exceedances_Clear(CHECK_FATIGUE, k, EXCEEDANCE_LOADS);
    if (first < ERROR_BELOW) {
        Mark_Check_Type_Failed(m, CHECK_FATIGUE);
        failed = true;
        if (s && first == CHECK21_FATIGUE_MAX_RATIO)
            Vev_Error_Line(s, "Ermüdungsnachweis: max. Bewehrungsgrad überschritten");
        // Without raising, why the given areas have no stress ranges.
        const char *why = Service_Failure_Text(b->fatigue_failure);
        if (m->fatigue_check_only && why)
            Exceedance_Add(CHECK_FATIGUE, b->fatigue_failure_comb, EXCEEDANCE_LOADS, "%s", why);
    }
    // Concrete (EN 1992-1-1, 6.8.7): the governing point's terms, the
    // reduction of the simplified check and the utilisation.
    const double fck = b->materials.concrete_count > 0 ? b->materials.concrete[0].fck : 0.0;
    const double *cv = b->fatigue_concrete_values;
    sum[FATIGUE_U_C1] = cv[3];
    sum[FATIGUE_U_C2] = cv[4];
    sum[FATIGUE_U_C2_LIMIT] = b->fatigue_simplified ? Fatigue_Concrete_Cap(fck) : 1.0;
    double u = cv[2];
    if (u < -0.001) {
        Mark_Check_Type_Failed(m, CHECK_FATIGUE);
        failed = true;
    } else if (u > 1.0) { // as computed (EN 1992-1-1, 6.8.7)
        // Determined but not satisfied: "nicht ok", not a failed check.
        Mark_Check_Failed(m);
    }
    sum[FATIGUE_U_C] = u;
    sum[FATIGUE_F_CD_FAT] = b->fcd_fat;
    Set_Fatigue_Gamma_F(m, Fatigue_Gamma_F_Fat(&b->materials, b->fatigue_simplified));
    if (b->fatigue_shear && Fatigue_Shear_Summary(m, b, first < ERROR_BELOW)) {
        failed = true;
        if (s && b->fatigue_shear_values[0] < ERROR_BELOW)
            Vev_Error_Line(s, "Ermüdungsnachweis für die Querkraft nicht ermittelbar");
    }
    Sum_Result_Reinforcement(m, &m->further_amounts);
    const Calc21_Combination_List &list = b->fatigue_list;
    for (int k = 0; k < m->load_count[CHECK_FATIGUE] && k < list.count && list.rows; ++k) {
        Combination_Result &q = m->results[CHECK_FATIGUE][k];
        q.forces[FORCE_N] = list.rows[k].n * 1000.0;
        q.forces[FORCE_M_Y] = list.rows[k].m_y * 1000000.0;
        q.forces[FORCE_M_Z] = list.rows[k].m_z * 1000000.0;
        q.forces[FORCE_V_Y] = list.rows[k].v_y * 1000.0;
        q.forces[FORCE_V_Z] = list.rows[k].v_z * 1000.0;
    }
    if (first > ERROR_BELOW)
        Fatigue_Second_Pass(m, b);
    return failed ? 1 : 0;
}
