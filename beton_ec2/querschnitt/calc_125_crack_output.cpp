// calc_125_crack_output.cpp - the crack check text of one load combination
// of a standard section (contract in calc_125_service_output.h).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/calc_125_restraint_output.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/calc_125_service_output.h"
#include "beton_ec2/querschnitt/service_failure_text.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "stbnch/service_limit.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_21_records.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Restraint kinds with a minimum reinforcement: 0 bending, 1 central.
bool Restraint_With_Minimum(const Calc15_Block *b)
{
    return b->crack_settings[1] == 0 || b->crack_settings[1] == 1;
}

// One face of the standard block: its letter, its position in the result
// area and its permitted crack width (crack_width[0] top, [1] bottom).
struct Face {
    const char *letter;
    int q;
    double w_lim;
};

Face Top(const Calc15_Block *b) { return {"o", 1, b->crack_width[0]}; }
Face Bottom(const Calc15_Block *b, const char *letter) { return {letter, 0, b->crack_width[1]}; }

void Forces_Line(const Calc15_Block *b, FILE *s)
{
    const Calc15_Check_List &l = b->crack_list;
    const double n = l.rows && l.count > 0 ? l.rows[0].n_1 : 0.0;
    const double m = l.rows && l.count > 0 ? l.rows[0].m_1 : 0.0;
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, n, m);
}

// The red line of error code e. Code 4 of a general section (a group at
// its upper limit that still exceeds its crack limit) is a failure; of a
// standard section it has no message.
void Error_Lines(int e, FILE *s, bool general)
{
    switch (e) {
    case 1: Vev_Error_Line(s, "Bewehrung nicht ermittelbar"); break;
    case 2: Vev_Error_Line(s, "maximale Anzahl an Iterationen"); break;
    case 3: Vev_Error_Line(s, "Mindestbewehrung"); break;
    case 4:
        if (general)
            Vev_Error_Line(s, "Bewehrung nicht ermittelbar");
        break;
    case 5: Vev_Error_Line(s, "Nachweis nicht geführt"); break;
    case 6: Vev_Error_Line(s, "Gültigkeitsbereich des Verfahrens verlassen"); break;
    default: break; // 0 and other codes: no message
    }
}

// The limit diameter of a stress against the bar diameter, "  ê  φ_r<label> =
// lim mm <sign> φ mm": a bar above its limit with the digits that show it
// (7.975 against 8 is "7.97 < 8.00", never "8.0 < 8").
void Diameter_Against_Limit(FILE *s, const char *label, double phi_lim, double phi, bool exceeded)
{
    char lim[32], bar[32];
    if (exceeded) {
        Vev_Above_Limit_Texts(bar, lim, sizeof bar, phi, phi_lim, 0, 1);
    } else {
        std::snprintf(lim, sizeof lim, "%.1f", phi_lim);
        std::snprintf(bar, sizeof bar, "%.0f", phi);
    }
    const char *sign = exceeded ? "<" : phi_lim > phi ? ">" : "\xF2";
    Vev_Printf(s, "  %s  î╬\\r%s╬r = %s mm %s %s mm", "ê", label, lim, sign, bar);
}

// --- Minimum reinforcement against restraint (EC 2, 7.3.2) ----------------

// Without raising (the check only), the reinforcement given to a face
// that stays below its minimum: the two areas compared, marked not ok.
void Given_Below_Minimum_Line(const Calc15_Block *b, int q, const char *x, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    if (!Crack_Given_Below_Minimum(b, q))
        return;
    char given[32], minimum[32];
    Vev_Above_Limit_Texts(minimum, given, sizeof given, r.crack_min_as[q], r.design_as[q], 2, 2);
    Vev_Printf(s, "%sAnfangsbewehrung A╬\\s%s,0╬r = %s cm² < A╬\\s%s,Min╬r = %s cm²  %s\n", LINE_PREFIX, x, given, x,
               minimum, Vev_Mark_Not_Ok());
}

void Minimum_Face(const Calc15_Block *b, const Face &f, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    const char *x = f.letter;
    Vev_Printf(s, "%s╬_Bewehrung %s\n", LINE_PREFIX, f.q == 1 ? "oben" : "unten");
    if (std::fabs(r.crack_m_cr[f.q]) > 0.01)
        Vev_Printf(s, "%sRissmoment M╬\\cr%s╬r = %.2f kNm\n", LINE_PREFIX, x, r.crack_m_cr[f.q]);
    Vev_Printf(s, "%szul. Rissbreite w╬\\%s,lim╬r = %.2f mm\n", LINE_PREFIX, x, f.w_lim);
    if (!Vev_Restraint_Face_Parts(b, f.q, x, s)) {
        Vev_Printf(s, "%sBeiwert für die Spannungsverteilung k╬\\c%s╬r = %.2f, ", LINE_PREFIX, x, r.crack_kc[f.q]);
        Vev_Printf(s, "Zugzone A╬\\ct%s╬r = %.2f dm², ", x, 0.01 * r.crack_act[f.q]);
        Vev_Printf(s, "Risszone A╬\\c,eff,%s╬r = %.2f dm²\n", x, 0.01 * r.crack_ac_eff_min[f.q]);
    }
    if (r.crack_sigma_s_min[f.q] > 0.1)
        Vev_Printf(s, "%sSpannung in der Bewehrung ╠╬\\sr%s╬r = %.1f N/mm²\n", LINE_PREFIX, x,
                   r.crack_sigma_s_min[f.q]);
    Vev_Printf(s, "%sBewehrung (Mindestbewehrung) ", LINE_PREFIX);
    if (r.crack_min_as[f.q] < -0.1)
        Vev_Printf(s, "%sA╬\\s%s,Min╬r Fehler%s", Vev_Red_On(), x, Vev_Colour_Off());
    else
        Vev_Printf(s, "A╬\\s%s,Min╬r = %.2lf cm²", x, r.crack_min_as[f.q]);
    Vev_Printf(s, "\n");
    Given_Below_Minimum_Line(b, f.q, x, s);
}

void Minimum_Circle(const Calc15_Block *b, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    if (std::fabs(r.crack_m_cr[0]) > 0.01)
        Vev_Printf(s, "%sRissmoment M╬\\cra╬r = %.2f kNm\n", LINE_PREFIX, r.crack_m_cr[0]);
    Vev_Printf(s, "%szul. Rissbreite w╬\\a,lim╬r = %.2f mm\n", LINE_PREFIX, b->crack_width[1]);
    Vev_Printf(s, "%sBeiwert für die Spannungsverteilung k╬\\ca╬r = %.2f, ", LINE_PREFIX, r.crack_kc[0]);
    Vev_Printf(s, "Zugzone A╬\\cta╬r = %.2f dm², ", 0.01 * r.crack_act[0]);
    Vev_Printf(s, "Risszone A╬\\c,eff,a╬r = %.2f dm²\n", 0.01 * r.crack_ac_eff_min[0]);
    if (r.crack_sigma_s_min[0] > 0.1)
        Vev_Printf(s, "%sSpannung in der Bewehrung ╠╬\\sr╬r = %.1f N/mm²\n", LINE_PREFIX, r.crack_sigma_s_min[0]);
    Vev_Printf(s, "%sBewehrung (Mindestbewehrung) ", LINE_PREFIX);
    if (r.crack_min_as[0] < -0.1)
        Vev_Printf(s, "%sA╬\\sa,Min╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
    else
        Vev_Printf(s, "A╬\\sa,Min╬r = %.2lf cm²", r.crack_min_as[0]);
    Vev_Printf(s, "\n");
    Given_Below_Minimum_Line(b, 0, "a", s);
}

void Minimum_Part(const Calc15_Block *b, int detail, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    const bool circle = b->section_kind == 3;
    const bool flanged = b->section_kind == 1 || b->section_kind == 2;
    // A_c [cm2]: of a T or I section its whole area (the restraint force is
    // that of the whole section), not the web's.
    const double area = circle ? PI * b->dim_h * b->dim_h
                               : flanged && b->concrete_area > 0.0 ? 1.0e4 * b->concrete_area : b->dim_h * b->dim_b;
    Vev_Printf(s, "%s", LINE_PREFIX);
    if (std::fabs(r.crack_restraint_force) > 0.01) {
        Vev_Printf(s, "Rissspannung ╠╬\\cr╬r");
        if (detail != 1)
            Vev_Printf(s, " = N╬\\ct╬r/A╬\\c╬r");
        Vev_Printf(s, " = %.2f N/mm², ", area > 0.0 ? 10.0 * r.crack_restraint_force / area : 0.0);
    } else {
        Vev_Printf(s, "Betonzugfestigkeit f╬\\ct,eff╬r = %.2f N/mm², ", r.crack_fct_eff_min);
    }
    Vev_Printf(s, "Beiwert für nichtlineare Eigenspannungen k = %.2f\n", r.crack_k);
    if (circle) {
        Minimum_Circle(b, s);
        return;
    }
    Minimum_Face(b, Top(b), s);
    Minimum_Face(b, Bottom(b, "u"), s);
}

// --- Limitation of crack widths (EC 2, 7.3.3, 7.3.4) ----------------------

// Effective width of the flanges of T and double-T sections that act with
// the reinforcement (web plus three times its axis distance).
void Plate_Width_Line(const Calc15_Block *b, FILE *s)
{
    const int kind = b->section_kind;
    double flange = b->dim_bf, web = b->dim_b, x1 = b->axis_dist_1, x2 = b->axis_dist_2;
    const double bottom = kind == 2 ? b->dim_bf2 : 0.0;
    if (kind == 1 && b->dim_bf <= b->dim_b - 0.001) { // the wide part is the web
        flange = b->dim_b;
        web = b->dim_bf;
        x1 = b->axis_dist_2;
        x2 = b->axis_dist_1;
    }
    const double l_o = web + 3.0 * x1, l_u = web + 3.0 * x2;
    double b_o, b_u;
    if (flange > l_o) {
        b_o = l_o;
        b_u = std::min(l_u, bottom);
    } else if (bottom > l_u) {
        b_o = flange;
        b_u = l_u;
    } else {
        return;
    }
    Vev_Printf(s, "%swirksame Plattenbreite", LINE_PREFIX);
    if (kind == 2) {
        Vev_Printf(s, ": b╬\\effo╬r = %.1lf cm", b_o);
        Vev_Printf(s, ", b╬\\effu╬r = %.1lf cm\n", b_u);
    } else {
        Vev_Printf(s, " b╬\\eff╬r = %.1lf cm\n", b_o);
    }
}

void Width_Face(const Calc15_Block *b, const Face &f, bool circle, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    const char *x = f.letter;
    const int q = f.q;
    const double sigma = r.crack_sigma_s[q];
    const double phi = b->crack_bar_diameter[q];
    const double phi_lim = r.crack_value[q];
    Vev_Printf(s, circle ? "%sAnfangsbewehrung A╬\\s%s,0╬r = %.2lf cm²" : "%sAnfangsbewehrung: A╬\\s%s,0╬r = %.2lf cm²",
               LINE_PREFIX, x, r.design_as[q]);
    Vev_Printf(s, ", zul. Rissbreite w╬\\%s,lim╬r = %.2f mm\n", x, f.w_lim);
    // The circle's crack width takes the stress of its bars at the tension
    // face, not a mean over the stretched ring: the label says which.
    Vev_Printf(s, "%s%s %s╬\\s%s╬r = %.1f N/mm²", LINE_PREFIX,
               circle ? "Stahlspannung am Zugrand" : "mittlere Stahlspannung", "╠", x, sigma);
    if (r.crack_ac_eff[q] > 0.1)
        Vev_Printf(s, circle ? ", Risszone A╬\\ceff%s╬r = %.2f dm²" : ", Risszone A╬\\c,eff,%s╬r = %.2f dm²", x,
                   0.01 * r.crack_ac_eff[q]);
    Vev_Printf(s, "\n");
    if (sigma > 0.001 && b->crack_method == 4) {
        Vev_Printf(s, "%sRissspannung ╠╬\\c%s╬r = %.2f N/mm², ", LINE_PREFIX, x, r.crack_stiffening[q]);
        Vev_Printf(s, "¥╬\\s%s╬r-¥╬\\c%s╬r = %.3fë, ", x, x, r.crack_strain_diff[q]);
        Vev_Printf(s, "s╬\\r%s,max╬r = %.1f mm\n", x, r.crack_sr_max[q]);
    }
    Vev_Printf(s, "%sBewehrung (Rissbewehrung)", LINE_PREFIX);
    Vev_Printf(s, " A╬\\s%s,R╬r = %.2f cm²", x, r.crack_load_as[q]);
    if (sigma > 0.0) {
        Diameter_Against_Limit(s, x, phi_lim, phi, Crack_Face_Exceeded(b, q) != 0);
        if (r.crack_spacing[q] > 0.0)
            Vev_Printf(s, ", s╬\\%s╬r = %.1lf cm", x, r.crack_spacing[q]);
        char w[32];
        if (r.crack_wk[q] > 0.0)
            Vev_Printf(s, ", w╬\\%s╬r = %s mm", x, Vev_Above_Limit_Text(w, sizeof w, r.crack_wk[q], f.w_lim, 3, 2));
        // The verdict is the transfer's (it records the exceedance for the
        // crack check, or for the water-tightness check whose crack part
        // this is); the text only shows it.
        if (Crack_Face_Exceeded(b, q))
            Vev_Printf(s, "  %s", Vev_Mark_Not_Ok());
    } else {
        Vev_Printf(s, " (î╬\\r%s╬r = %.0f mm)", x, phi);
    }
    Vev_Printf(s, "\n");
}

// The crack-width part after the design forces (step 2 on).
void Width_Part(const Calc15_Block *b, FILE *s)
{
    const Calc15_Result_Area &r = b->result;
    if (r.crack_fct_eff_load < 0.001) {
        Vev_Printf(s, "%skeine Zugspannung - Nachweis nicht erforderlich\n", LINE_PREFIX);
        return;
    }
    Vev_Printf(s, "%sBetonzugfestigkeit f╬\\ct,eff╬r = %.2f N/mm²\n", LINE_PREFIX, r.crack_fct_eff_load);
    if (b->section_kind == 1 || b->section_kind == 2)
        Plate_Width_Line(b, s);
    if (b->section_kind == 3) {
        Width_Face(b, Bottom(b, "a"), true, s);
        return;
    }
    Vev_Printf(s, "%s╬_Bewehrung %s\n", LINE_PREFIX, "oben");
    Width_Face(b, Top(b), false, s);
    Vev_Printf(s, "%s╬_Bewehrung %s\n", LINE_PREFIX, "unten");
    Width_Face(b, Bottom(b, "u"), false, s);
}

// --- General sections (reinforcement groups) ------------------------------

// Values of a group's crack result row (Group_Check_Result::values).
enum {
    GROUP_SIGMA_S = 0,     // steel stress [N/mm2]
    GROUP_PHI_LIM = 1,     // limit bar diameter [mm]
    GROUP_SIGMA_C = 2,     // crack stress of 7.3.4 [N/mm2]
    GROUP_KC = 4,          // k_c of the minimum reinforcement
    GROUP_ACT = 5,         // tension zone
    GROUP_AC_EFF_MIN = 6,  // effective tension area of the minimum reinforcement
    GROUP_AC_EFF = 7,      // effective tension area of the crack width
    GROUP_WK = 8,          // crack width [mm]
    GROUP_K = 9,           // k
    GROUP_STRAIN_DIFF = 10, // eps_sm - eps_cm [per mille]
    GROUP_SR_MAX = 11,     // s_r,max [mm]
    GROUP_M_CR = 12,       // cracking moment [kNm]
    GROUP_SIGMA_SR = 13    // steel stress of the minimum reinforcement [N/mm2]
};

// Columns of a group's summary row (Calc21_Block::group_areas).
enum { AREA_INITIAL = 0, AREA_MINIMUM = 1, AREA_CRACK = 2, AREA_CRACK_ADDITION = 3 };

// Groups written: at most four.
int Group_Count(const Calc21_Block *b)
{
    return std::clamp(b->group_count, 0, 4);
}

// Error code of the crack check of a general section: the first group's
// crack areas (its addition holds a check's code, its area the area codes).
int General_Error(const Calc21_Block *b)
{
    if (b->group_count < 1)
        return 0;
    return Result_Error_Code(std::min(b->group_areas[0][AREA_CRACK_ADDITION], b->group_areas[0][AREA_CRACK]));
}

bool General_With_Minimum(const Calc21_Block *b)
{
    // 0 bending, 1 central restraint and 3 a given k_c have a minimum
    // reinforcement; 2 none.
    return b->kc_choice == 0 || b->kc_choice == 1 || b->kc_choice == 3;
}

void General_Forces_Line(const Calc21_Block *b, FILE *s)
{
    const Calc21_Combination_List &l = b->crack_list;
    const bool row = l.rows && l.count > 0;
    Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm, M╬\\z,Ed╬r = %.2lf kNm\n",
               LINE_PREFIX, row ? l.rows[0].n : 0.0, row ? l.rows[0].m_y : 0.0, row ? l.rows[0].m_z : 0.0);
}

void General_Minimum(const Calc21_Block *b, int detail, FILE *s)
{
    // A_c [cm2] of the whole section (a T or I section's, not height x width).
    const double area = b->concrete_area > 0.0 ? 1.0e4 * b->concrete_area : b->height * b->width;
    Vev_Printf(s, "%s", LINE_PREFIX);
    if (std::fabs(b->crack_restraint_mean) > 0.01) {
        Vev_Printf(s, "Rissspannung ╠╬\\cr╬r");
        if (detail != 1)
            Vev_Printf(s, " = N╬\\ct╬r/A╬\\c╬r");
        Vev_Printf(s, " = %.2f N/mm², ", area > 0.0 ? 10.0 * b->crack_restraint_mean / area : 0.0);
    } else {
        Vev_Printf(s, "Betonzugfestigkeit f╬\\ct,eff╬r = %.2f N/mm², ", b->crack_fct_eff_mean);
    }
    Vev_Printf(s, "zul. Rissbreite w╬\\lim╬r = %.2f mm\n", b->wk);
    for (int g = 0; g < Group_Count(b); ++g) {
        const double *v = b->group_results[g].values;
        const int i = g + 1;
        Vev_Printf(s, "%s╬_Bewehrung %d:\n", LINE_PREFIX, i);
        if (std::fabs(v[GROUP_M_CR]) > 0.01)
            Vev_Printf(s, "%sRissmoment M╬\\cr,%d╬r = %.2f kNm\n", LINE_PREFIX, i, v[GROUP_M_CR]);
        if (!Vev_Restraint_Group_Parts(b, g, s)) {
            Vev_Printf(s, "%sBeiwert für nichtlineare Eigenspannungen k╬\\%d╬r = %.2f", LINE_PREFIX, i, v[GROUP_K]);
            Vev_Printf(s, ", Beiwert für die Spannungsverteilung k╬\\c,%d╬r = %.2f\n", i, v[GROUP_KC]);
            Vev_Printf(s, "%sZugzone A╬\\ct,%d╬r = %.2f dm²", LINE_PREFIX, i, 0.01 * v[GROUP_ACT]);
            Vev_Printf(s, ", Risszone A╬\\c,eff,%d╬r = %.2f dm²\n", i, 0.01 * v[GROUP_AC_EFF_MIN]);
        }
        if (v[GROUP_SIGMA_SR] > 0.1)
            Vev_Printf(s, "%sSpannung in der Bewehrung ╠╬\\sr,%d╬r = %.1f N/mm²\n", LINE_PREFIX, i, v[GROUP_SIGMA_SR]);
        Vev_Printf(s, "%sBewehrung (Mindestbewehrung) ", LINE_PREFIX);
        const double as_min = b->group_areas[g][AREA_MINIMUM];
        if (as_min < -0.1) {
            Vev_Printf(s, "%sA╬\\s%d,Min╬r Fehler%s\n", Vev_Red_On(), i, Vev_Colour_Off());
            break;
        }
        Vev_Printf(s, "A╬\\s%d,Min╬r = %.2lf cm²", i, as_min);
        Vev_Printf(s, "\n");
    }
}

void General_Width(const Calc21_Block *b, FILE *s)
{
    if (b->crack_fct_eff < 0.001) {
        Vev_Printf(s, "%skeine Zugspannung - Nachweis nicht erforderlich\n", LINE_PREFIX);
        return;
    }
    Vev_Printf(s, "%sBetonzugfestigkeit f╬\\ct,eff╬r = %.2f N/mm²", LINE_PREFIX, b->crack_fct_eff);
    Vev_Printf(s, ", zul. Rissbreite w╬\\lim╬r = %.2f mm\n", b->wk);
    for (int g = 0; g < Group_Count(b); ++g) {
        const double *v = b->group_results[g].values;
        const int i = g + 1;
        const double sigma = v[GROUP_SIGMA_S], phi_lim = v[GROUP_PHI_LIM], phi = b->groups[g].bar_diameter;
        Vev_Printf(s, "%sBewehrung %d:\n", LINE_PREFIX, i);
        Vev_Printf(s, "%sAnfangsbewehrung: A╬\\s%d,0╬r = %.2lf cm²\n", LINE_PREFIX, i, b->group_areas[g][AREA_INITIAL]);
        Vev_Printf(s, "%smittlere Stahlspannung %s╬\\s%d╬r = %.1f N/mm²", LINE_PREFIX, "╠", i, sigma);
        if (v[GROUP_AC_EFF] > 0.1)
            Vev_Printf(s, ", Risszone A╬\\c,eff,%d╬r = %.2f dm²", i, 0.01 * v[GROUP_AC_EFF]);
        Vev_Printf(s, "\n");
        const double as_r = b->group_areas[g][AREA_CRACK];
        if (sigma > 0.001) {
            if (b->crack_method == 4) {
                Vev_Printf(s, "%sRissspannung ", LINE_PREFIX);
                Vev_Printf(s, "╠╬\\c%d╬r = %.2f N/mm², ", i, v[GROUP_SIGMA_C]);
                Vev_Printf(s, "¥╬\\s%d╬r-¥╬\\c%d╬r = %.3fë, ", i, i, v[GROUP_STRAIN_DIFF]);
                Vev_Printf(s, "s╬\\r%d,max╬r = %.1f mm", i, v[GROUP_SR_MAX]);
                Vev_Printf(s, "\n");
            }
            Vev_Printf(s, "%sBewehrung (Rissbewehrung) ", LINE_PREFIX);
            Vev_Printf(s, "A╬\\s%d,R╬r = %.2f cm²", i, as_r);
            if (sigma > 0.01) {
                const bool exceeded = Service_Diameter_Exceeds(phi, phi_lim);
                char label[16];
                std::snprintf(label, sizeof label, "%d", i);
                Diameter_Against_Limit(s, label, phi_lim, phi, exceeded);
                char w[32];
                if (v[GROUP_WK] > 0.001)
                    Vev_Printf(s, ", w╬\\%d╬r = %s mm", i, Vev_Above_Limit_Text(w, sizeof w, v[GROUP_WK], b->wk, 3, 2));
                if (exceeded) {
                    Vev_Printf(s, "  %s", Vev_Mark_Not_Ok());
                    CHECK_COUNTERS[CHECK_CRACK] = 1;
                }
            } else {
                Vev_Printf(s, " (î╬\\r%d╬r = %.0f mm)", i, phi);
            }
        } else {
            Vev_Printf(s, "%sBewehrung (Rissbewehrung) ", LINE_PREFIX);
            Vev_Printf(s, "A╬\\s%d,R╬r = %.2f cm²", i, as_r);
            Vev_Printf(s, " (î╬\\r%d╬r = %.0f mm)", i, phi);
        }
        Vev_Printf(s, "\n");
    }
}

// The order of the parts for both blocks: the minimum part (restraint with
// a minimum, no error), the crack-width part after the design forces, or
// the error lines alone.
template <typename Minimum, typename Forces, typename Width>
void Crack_Parts(bool minimum, bool width, int e, bool general, FILE *s, Minimum minimum_part, Forces forces,
                 Width width_part)
{
    if (minimum && e == 0) {
        minimum_part();
        if (!width)
            return;
        forces();
        width_part();
        return;
    }
    if (width) {
        forces();
        if (e != 0) {
            Error_Lines(e, s, general);
            return;
        }
        width_part();
        return;
    }
    Error_Lines(e, s, general);
}

} // namespace

void Vev_Crack_Check_Results(const void *block, int minimum_part, int crack_width_part, FILE *stream,
                             int detail_level, int engine)
{
    if (!block || !stream)
        return;
    if (engine == SERVICE_ENGINE_STANDARD) {
        const Calc15_Block *b = static_cast<const Calc15_Block *>(block);
        const int e = Result_Error_Code(b->result.crack_add_as[0]);
        Crack_Parts(minimum_part && Restraint_With_Minimum(b), crack_width_part != 0, e, false, stream,
                    [&] { Minimum_Part(b, detail_level, stream); }, [&] { Forces_Line(b, stream); },
                    [&] { Width_Part(b, stream); });
        // Without raising, the reason why the given reinforcement has no
        // result: no service state under the load.
        const char *why = e != 0 ? Service_Failure_Text(b->result.crack_failure) : nullptr;
        if (why)
            Vev_Error_Line(stream, why);
        return;
    }
    const Calc21_Block *b = static_cast<const Calc21_Block *>(block);
    const int e = General_Error(b);
    Crack_Parts(minimum_part && General_With_Minimum(b), crack_width_part != 0, e, true, stream,
                [&] { General_Minimum(b, detail_level, stream); }, [&] { General_Forces_Line(b, stream); },
                [&] { General_Width(b, stream); });
    const char *why = e != 0 ? Service_Failure_Text(b->crack_failure) : nullptr;
    if (why)
        Vev_Error_Line(stream, why);
}

int Crack_Face_Exceeded(const Calc15_Block *b, int q)
{
    if (!b || q < 0 || q > 1)
        return 0;
    const Calc15_Result_Area &r = b->result;
    // The limit diameter of the face's steel stress (for the calculated
    // crack width the diameter that gives w_lim): a bar above it exceeds
    // the crack limit, as the check's raising compares them.
    return r.crack_sigma_s[q] > 0.0 && Service_Diameter_Exceeds(b->crack_bar_diameter[q], r.crack_value[q]) ? 1 : 0;
}

int Crack_Given_Below_Minimum(const Calc15_Block *b, int q)
{
    if (!b || q < 0 || q > 1 || b->crack_settings[6])
        return 0;
    const Calc15_Result_Area &r = b->result;
    const double minimum = r.crack_min_as[q];
    return minimum > -0.1 && Service_Area_Short(r.design_as[q], minimum) ? 1 : 0;
}
