// fatigue_utilisation.cpp - verdicts of the fatigue check
// (fatigue_utilisation.h); EN 1992-1-1, 6.8.4 to 6.8.7.
#include "beton_ec2/querschnitt/fatigue_utilisation.h"

#include <cmath>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_ratio_text.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/service_limit.h"

namespace {

// One threshold serves stresses, steel amounts and utilisations alike: what lies within it counts
// as zero, and only values below -TOL are taken as error codes.
const double TOL = 0.001;

// The sign does not matter, so a negative error code counts as present and still reaches its
// verdict.
bool _Present(double x)
{
    return std::fabs(x) > TOL;
}

// Sets the counter to 1 instead of adding to it, so several failed parts of the check may call
// this in one run without changing the outcome.
void _Not_Satisfied(Section_Model *m)
{
    CHECK_COUNTERS[CHECK_FATIGUE] = 1;
    m->error_flags[RUN_CHECK_FAILED] = 1;
}

// Recomputes one direction's utilisation and settles its verdict.
void _Settle_Shear(Section_Model *m, int term1, int term2, int result)
{
    // The result is written back into the summary, so later readers see the recomputed value. An
    // entry near zero means there is nothing to judge in this direction and is left as it is.
    double *sum = Fatigue_Summary(m);
    if (!_Present(sum[result]))
        return;
    int invalid = 0;
    const double u = Fatigue_Shear_Utilisation(sum[term1], sum[term2], sum[FATIGUE_SHEAR_LIMIT], &invalid);
    sum[result] = u;
    if (invalid) {
        // An invalid strut check raises the check's own error flag as well. The utilisation is -1
        // then, so the test below also marks the check as not satisfied.
        m->error_flags[CHECK_FATIGUE] = 1;
        m->error_flags[RUN_CHECK_FAILED] = 1;
    }
    if (!Fatigue_Utilisation_Ok(u))
        _Not_Satisfied(m);
}

// A stress range beyond its limit in a check without raising, kept for the
// chapter's result and the verdict (check_exceedances.h) under the
// combination of the largest stress of the range (element: its stresses in
// the results): method 0 as U_s1 = gamma_F,fat gamma_Ed,fat Delta
// sigma_s,equ against U_s2 = Delta sigma_Rsk(N*) / gamma_s,fat (EN 1992-1-1,
// 6.8.5), method 1 as Delta sigma_s against its limit (6.8.6).
void _Range_Exceeded(const Section_Model *m, int element, const char *name, int group, double range, double zul)
{
    // k_max counts from 1 and is 0 without results, while the exceedance list counts combinations
    // from 0; without results the entry goes to the first one.
    const int k = Fatigue_Result_Extremes(m, element).k_max;
    const int index = k > 0 ? k - 1 : 0;
    // The digits that show the range above its limit.
    char r[32], z[32];
    Vev_Above_Limit_Texts(r, z, sizeof r, range, zul, 2, 2);
    if (m->fatigue_method != 1 && group)
        Exceedance_Add(CHECK_FATIGUE, index, EXCEEDANCE_LOADS, "U╬\\s1,%d╬r = %s N/mm² > U╬\\s2╬r = %s N/mm²", group,
                       r, z);
    else if (m->fatigue_method != 1)
        Exceedance_Add(CHECK_FATIGUE, index, EXCEEDANCE_LOADS, "U╬\\s1%s╬r = %s N/mm² > U╬\\s2%s╬r = %s N/mm²", name,
                       r, name, z);
    else if (group)
        Exceedance_Add(CHECK_FATIGUE, index, EXCEEDANCE_LOADS, "ú╠╬\\s%d╬r = %s N/mm² > ú╠╬\\s,zul╬r = %s N/mm²",
                       group, r, z);
    else
        Exceedance_Add(CHECK_FATIGUE, index, EXCEEDANCE_LOADS, "ú╠╬\\s%s╬r = %s N/mm² > ú╠╬\\s%s,zul╬r = %s N/mm²",
                       name, r, name, z);
}

bool _Links_Present(const Section_Model *m, int element)
{
    const Fatigue_Extremes e = Fatigue_Result_Extremes(m, element);
    return _Present(e.max) || _Present(e.min);
}

} // namespace

// The first combination seeds both extremes, so a maximum below zero is found correctly. Strict
// comparisons keep the first of equal values: stresses 30, 80, 80 give min 30 with k_min 1 and max
// 80 with k_max 2. Without results all four members stay 0, and k = 0 tells the callers that there
// is no combination.
Fatigue_Extremes Fatigue_Result_Extremes(const Section_Model *m, int element)
{
    Fatigue_Extremes e{0.0, 0.0, 0, 0};
    if (!m || !m->results[CHECK_FATIGUE])
        return e;
    for (int k = 0; k < m->load_count[CHECK_FATIGUE]; ++k) {
        const double v = Result_Value(&m->results[CHECK_FATIGUE][k], element);
        if (k == 0 || v < e.min) {
            e.min = v;
            e.k_min = k + 1;
        }
        if (k == 0 || v > e.max) {
            e.max = v;
            e.k_max = k + 1;
        }
    }
    return e;
}

double Fatigue_Phi(const Section_Model *m)
{
    // A magnification factor below 1 would lessen the stress ranges: it
    // counts as 1 (the input page holds it at 1 or more). Every factor above
    // 1 counts as given.
    return m && m->phi_fat > 1.0 ? m->phi_fat : 1.0;
}

bool Fatigue_Phi_Shows(const Section_Model *m)
{
    // Code 21 shows the factor even when it is 1; other codes only when it changes the ranges.
    return m && (m->code == 21 || Fatigue_Phi(m) > 1.0);
}

double Fatigue_Permissible_Range(const Section_Model *m, int links)
{
    if (!m)
        return 0.0;
    // Any method other than 1 is treated as method 0, which keeps the index within the two stored
    // ranges.
    const int method = m->fatigue_method == 1 ? 1 : 0;
    const double range = links ? m->delta_sigma_rsk_v[method] : m->delta_sigma_rsk[method];
    // The factor lowers the permissible range instead of raising the acting one. With a range of
    // 175, a steel factor of 1.15 and a phi of 1.1 the limit is 175 / 1.265 = 138.3. A divisor of
    // 0 leaves the range undivided.
    const double divisor = m->gamma_s_used * Fatigue_Phi(m);
    return divisor > 0.0 ? range / divisor : range;
}

double Fatigue_Initial_Links(const Section_Model *m)
{
    if (!m)
        return 0.0;
    double a = m->envelopes[CHECK_FATIGUE].value[AMOUNT_LINKS_SHEAR];
    // A negative amount from the envelope is an error code and must not be hidden by the base
    // reinforcement. Otherwise a negative base value passes through, and of two valid amounts the
    // larger counts: 2.0 and 3.5 give 3.5.
    if (m->base_on && a > -TOL) {
        const double b = m->base_shear_reinforcement;
        a = b < -TOL ? b : std::fmax(a, b);
    }
    return a;
}

double Fatigue_Design_Start_Links(const Section_Model *m)
{
    // The links of the bending check are a starting value only for a design that may raise them,
    // and only when that check was switched on with shear and ended without an error.
    if (!m || !m->check_fatigue || !m->fatigue_shear || m->fatigue_check_only || !m->check_bending || !m->shear_on ||
        m->error_flags[CHECK_BENDING] != 0)
        return 0.0;
    const double *e = m->envelopes[CHECK_BENDING].value;
    // The outer maximum turns negative entries into 0, so no error code enters the design as an
    // amount.
    return std::fmax(0.0, std::fmax(e[AMOUNT_LINKS_SHEAR], e[AMOUNT_SHEAR_FURTHER]));
}

int Fatigue_Face_Has_Steel(const Section_Model *m, int amount)
{
    return m && (m->base_amounts.value[amount] > TOL || m->further_amounts.value[amount] > TOL);
}

// A first term near zero returns 0 before the cap is looked at, so a direction without stress is
// never invalid. The flag is only set, not cleared: the caller must start it at 0. The -1 returned
// with it fails Fatigue_Utilisation_Ok.
double Fatigue_Shear_Utilisation(double term1, double term2, double cap, int *invalid)
{
    if (std::fabs(term1) < TOL)
        return 0.0;
    if (term1 < 0.0 || cap <= 0.0) {
        if (invalid)
            *invalid = 1;
        return -1.0;
    }
    return Fatigue_Capped_Utilisation(term1, term2, cap);
}

int Fatigue_Utilisation_Ok(double u)
{
    return u > -TOL && u <= 1.0; // as computed: above 1 fails
}

int Fatigue_Range_Ok(double range, double zul)
{
    // A limit of 0 or less means that there is none to compare with, and any range that is not an
    // error code passes. A range of -1 fails whatever the limit.
    return range > -TOL && !(zul > 0.0 && range / zul > SERVICE_LIMIT_RATIO);
}

int Fatigue_Design_Error(const Section_Model *m)
{
    return m && m->run_tail[RUN_TAIL_FATIGUE_DESIGN_ERROR] != 0.0;
}

void Fatigue_Settle_Verdicts(Section_Model *m)
{
    if (!m || !m->check_fatigue)
        return;
    // The flag must be saved before the verdicts, since the link and strut checks below raise the
    // same one. Fatigue_Design_Error can then still tell a failed design from a check that is not
    // satisfied. After a design error no verdict is settled.
    m->run_tail[RUN_TAIL_FATIGUE_DESIGN_ERROR] = m->error_flags[CHECK_FATIGUE] ? 1.0 : 0.0;
    if (m->error_flags[CHECK_FATIGUE])
        return;
    const double *sum = Fatigue_Summary(m);
    const double *as0 = m->base_amounts.value, *fat = m->further_amounts.value;
    const bool check_only = m->fatigue_check_only != 0;
    // Entries of an earlier settlement are dropped first, as the exceeded ranges below are added
    // anew.
    for (int k = 0; k < m->load_count[CHECK_FATIGUE]; ++k)
        Exceedances_Clear(CHECK_FATIGUE, k, EXCEEDANCE_LOADS);
    // Longitudinal reinforcement: a range beyond its limit is not satisfied
    // in a check without raising the reinforcement; an error code always.
    if (m->fatigue_steel) {
        const double zul = Fatigue_Permissible_Range(m, 0);
        // A negative range fails in either mode but adds no exceedance text, as there is no stress
        // to print. A range above its limit counts only when the reinforcement is not raised.
        auto face = [&](int range_entry, int element, const char *name, int group) {
            const double range = sum[range_entry];
            if (range < -TOL) {
                _Not_Satisfied(m);
            } else if (check_only && !Fatigue_Range_Ok(range, zul)) {
                _Not_Satisfied(m);
                _Range_Exceeded(m, element, name, group, range, zul);
            }
        };
        if (m->section_type == SECTION_CIRCLE) {
            if (as0[AMOUNT_OUTER] > TOL)
                face(FATIGUE_RANGE_OUTER, RESULT_FATIGUE_STRESS + 2, "a", 0);
            if (as0[AMOUNT_INNER] > TOL)
                face(FATIGUE_RANGE_INNER, RESULT_FATIGUE_STRESS + 3, "i", 0);
        } else if (m->uniaxial) {
            // Either face having further steel opens the check for both; each face is then judged
            // if it has base or further steel.
            if (fat[AMOUNT_TOP] > TOL || fat[AMOUNT_BOTTOM] > TOL) {
                if (Fatigue_Face_Has_Steel(m, AMOUNT_TOP))
                    face(FATIGUE_RANGE_TOP, RESULT_FATIGUE_STRESS, "o", 0);
                if (Fatigue_Face_Has_Steel(m, AMOUNT_BOTTOM))
                    face(FATIGUE_RANGE_BOTTOM, RESULT_FATIGUE_STRESS + 1, "u", 0);
            }
        } else {
            // Group g is shown as g + 1, which is never 0, so the text takes the number and the
            // empty name stays unused.
            for (int g = 0; g < m->group_count && g < GROUP_CAPACITY; ++g)
                if (fat[AMOUNT_GROUP_FIRST + g] > TOL)
                    face(FATIGUE_RANGE_GROUP_FIRST + g, RESULT_FATIGUE_STRESS_GROUP + g, "", g + 1);
        }
    }
    // Links in a check without raising the reinforcement.
    const double a_sbv0 = Fatigue_Initial_Links(m);
    // Presence goes by magnitude, so a negative code for the initial links does not skip this
    // check.
    if (m->fatigue_shear && _Present(a_sbv0) && check_only) {
        const double zul_v = Fatigue_Permissible_Range(m, 1);
        const int elements[2] = {RESULT_FATIGUE_LINKS_Y, RESULT_FATIGUE_LINKS_Z};
        const int ranges[2] = {FATIGUE_RANGE_LINKS_Y, FATIGUE_RANGE_LINKS_Z};
        for (int d = 0; d < 2; ++d) {
            if (_Links_Present(m, elements[d]) && !Fatigue_Range_Ok(sum[ranges[d]], zul_v)) {
                // Unlike an exceeded longitudinal range, an exceeded link range also raises the
                // check's error flag.
                m->error_flags[CHECK_FATIGUE] = 1;
                _Not_Satisfied(m);
                const int k = Fatigue_Result_Extremes(m, elements[d]).k_max;
                char r[32], z[32];
                Vev_Above_Limit_Texts(r, z, sizeof r, sum[ranges[d]], zul_v, 2, 2);
                Exceedance_Add(CHECK_FATIGUE, k > 0 ? k - 1 : 0, EXCEEDANCE_LOADS,
                               "ú╠╬\\%s╬r = %s N/mm² > ú╠╬\\%s,zul╬r = %s N/mm²", d == 0 ? "y,sv" : "sv", r,
                               d == 0 ? "y,sv" : "sv", z);
            }
        }
    }
    if (!m->fatigue_concrete)
        return;
    // Concrete, EN 1992-1-1, 6.8.7.
    const double u_c = sum[FATIGUE_U_C];
    // A value near zero means that no concrete verdict is due; a negative one fails like a value
    // above 1.
    if (_Present(u_c) && !Fatigue_Utilisation_Ok(u_c))
        _Not_Satisfied(m);
    if (!m->fatigue_shear)
        return;
    // Compression strut with links, or the member without links (EN
    // 1992-1-1, 6.8.7 (4), under either method).
    _Settle_Shear(m, FATIGUE_U_Y_CV1, FATIGUE_U_Y_CV2, FATIGUE_U_Y_CV);
    // Both directions are settled independently, so a failure in the first does not keep the
    // second from being recomputed.
    _Settle_Shear(m, FATIGUE_U_CV1, FATIGUE_U_CV2, FATIGUE_U_CV);
}
