// vev_input_log.cpp - the general block of the input log and the frame of
// the check-type blocks (vev_input_log.h).
#include "report/vev_input_log.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "drawings/stress_strain_plot.h"
#include "material/concrete_classes.h"
#include "material/creep_shrinkage.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "platform/layout/vev_layout.h"
#include "report/text_column_utils.h"
#include "report/vev_input_log_fire.h"
#include "report/vev_durability.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_section_description.h"
#include "report/vev_text.h"

namespace {
const int OLD_CLASS_LAST = 4;         // "B15" ... "B55"
const int NORMAL_CLASS_LAST = 19;     // "C12/15" ... "C100/115"
const int LIGHTWEIGHT_CLASS_LAST = 32; // "LC12/13" ... "LC80/88"
const int LIGHTWEIGHT_CATALOGUE_SHIFT = 15; // model class 20 is the catalogue's lightweight class 5
const double INFINITE_AGE_DAYS = 25550.0;   // 70 years stand for t = infinity

int _Cement(const Section_Model &m)
{
    return m.cement_class >= 0 && m.cement_class < CREEP_CEMENT_CLASS_COUNT ? m.cement_class : 0;
}

bool _Lightweight_Class(int c)
{
    return c > NORMAL_CLASS_LAST && c <= LIGHTWEIGHT_CLASS_LAST;
}

// Name of the model's concrete class; trimmed of its blanks when asked.
const char *_Class_Name(int c, bool trimmed)
{
    static char name[64];
    const char *raw = _Lightweight_Class(c) ? Stbmat_Lightweight_Name(c - LIGHTWEIGHT_CATALOGUE_SHIFT)
                                            : Stbmat_Concrete_Name(c);
    std::snprintf(name, sizeof name, "%s", raw ? raw : "");
    if (trimmed)
        Trim_Blanks(name);
    return name;
}

// The serviceability checks that use a concrete law: crack, stress,
// fatigue, tightness, and the strain state unless it takes its strength
// from the fire design.
bool _Service_Check(const Section_Model &m)
{
    return m.check_crack || m.check_stress || m.check_fatigue || m.check_tightness ||
           (m.check_strain && !m.strain_fire_strength);
}

// Bending, or the safety check unless it takes its strength from the fire design.
bool _Ultimate_Check(const Section_Model &m)
{
    return m.check_bending || (m.check_safety && !m.safety_fire_strength);
}

// Any check that reads the concrete's tensile and long-term behaviour.
bool _Service_Any(const Section_Model &m)
{
    return m.check_crack || m.check_stress || m.check_fatigue || m.check_tightness || m.check_strain;
}

void _Write_Steel_Values(FILE *s, const Section_Model &m, int f)
{
    Vev_Printf(s, ": ");
    Vev_Printf(s, "f╬\\yk╬r = %.1lf N/mm²", m.f_yk[f]);
    Vev_Printf(s, ", ");
    Vev_Printf(s, "f╬\\tk╬r = %.1lf N/mm²", m.f_tk[f]);
    Vev_Printf(s, ", ");
    Vev_Printf(s, "¥╬\\u╬r = %.2lf ë", m.eps_uk[f]);
    Vev_Printf(s, ", ");
    Vev_Printf(s, "E╬\\s╬r = %.1lf N/mm²", m.E_s[f]);
}

// Steps 3 and 4: the reinforcing steels and the concrete.
void _Write_Materials(FILE *s, const Section_Model &m, bool extra)
{
    const int c = m.concrete_class;
    const bool free_concrete = c >= FREE_CONCRETE_CLASS;
    const bool two_faces = m.uniaxial && (m.section_type != SECTION_CIRCLE || m.hollow);
    const bool circle = m.section_type == SECTION_CIRCLE;
    bool special_steel = false;
    for (int f = 0; f < (two_faces ? 2 : 1); ++f) {
        int k = m.steel_index[f];
        special_steel = special_steel || k >= FREE_STEEL_INDEX || k == 5 || k == 6;
    }
    const bool compact = !extra && !free_concrete && !special_steel;
    for (int f = 0; f < (two_faces ? 2 : 1); ++f) {
        const int k = m.steel_index[f];
        // "außen"/"innen" name the faces of a hollow circle only; a solid
        // circle's one face reads "unten" like the bottom face.
        const char *side = !m.uniaxial ? "" : circle && m.hollow ? (f ? "innen" : "außen") : (f ? "oben" : "unten");
        char label[64];
        std::snprintf(label, sizeof label, "Betonstahl%s%s%s", k >= FREE_STEEL_INDEX ? " (frei)" : "",
                      *side ? " " : "", side);
        if (compact) {
            if (f == 0)
                Vev_Printf(s, "%s%s %s", LINE_PREFIX, label, Input_Log_Steel_Name(k));
            else
                Vev_Printf(s, ", %s %s", side, Input_Log_Steel_Name(k));
            continue;
        }
        Vev_Printf(s, "%s%s", LINE_PREFIX, label);
        if (k < FREE_STEEL_INDEX)
            Vev_Printf(s, " %s", Input_Log_Steel_Name(k));
        if (k >= FREE_STEEL_INDEX || k == 5 || k == 6 || extra)
            _Write_Steel_Values(s, m, f);
        Vev_Printf(s, "\n");
    }
    if (compact) {
        Vev_Printf(s, ",  Beton ");
        if (_Lightweight_Class(c))
            Vev_Printf(s, "%s (Leichtbeton), ╦╬\\c╬r = %.1lf kg/m·", _Class_Name(c, false), m.density);
        else
            Vev_Printf(s, "%s", _Class_Name(c, true));
        Vev_Printf(s, "\n");
        return;
    }
    if (free_concrete)
        Vev_Printf(s, "%sBeton (frei)", LINE_PREFIX);
    else if (_Lightweight_Class(c)) {
        Vev_Printf(s, "%sBeton %s (Leichtbeton)", LINE_PREFIX, _Class_Name(c, false));
        if (!extra)
            Vev_Printf(s, ", ╦╬\\c╬r = %.1lf kg/m·", m.density);
    } else
        Vev_Printf(s, "%sBeton %s", LINE_PREFIX, _Class_Name(c, false));
    if (extra || free_concrete) {
        Vev_Printf(s, ": ");
        Vev_Printf(s, "╦╬\\c╬r = %.1lf kg/m·", m.density);
        Vev_Printf(s, ", ");
        Vev_Printf(s, "f╬\\ck╬r = %.1lf N/mm²", m.f_ck);
        Vev_Printf(s, ", ¥╬\\c1╬r = %.2lf ë, ¥╬\\cu1╬r = %.2lf ë, ¥╬\\c2╬r = %.2lf ë, ¥╬\\cu2╬r = %.2lf ë", m.eps_c1,
                   m.eps_cu1, m.eps_c2, m.eps_cu2);
        Vev_Printf(s, ", ");
        Vev_Printf(s, "\n%s  ", LINE_PREFIX);
        Vev_Printf(s, "¥╬\\c3╬r = %.2lf ë, ¥╬\\cu3╬r = %.2lf ë, n╬\\c2╬r = %.2lf, f╬\\ctm╬r = %.2lf N/mm², "
                      "f╬\\cm╬r = %.2lf N/mm², E╬\\cm╬r = %.1lf N/mm²",
                   m.eps_c3, m.eps_cu3, m.n_c2, m.f_ctm, m.f_cm, m.E_cm);
    }
    Vev_Printf(s, "\n");
}

// Step 5: concrete tensile stresses.
void _Write_Tension(FILE *s, const Section_Model &m)
{
    if (!m.concrete_tension || !_Service_Any(m))
        return;
    const double f_ct = m.f_ct_service;
    const double eps_ct = m.E_cm > 0.001 ? f_ct / m.E_cm * 1000.0 : 0.0; // per mille
    Vev_Printf(s, "%sBetonzugspannungen berücksichtigen", LINE_PREFIX);
    if (std::fabs(f_ct - m.f_ctm) < 0.001)
        Vev_Printf(s, " (f╬\\ct╬r = f╬\\ctm╬r = %.2lf N/mm², ¥╬\\ct╬r = f╬\\ct╬r/E╬\\c╬r = %.2lfë, "
                      "E╬\\c╬r = E╬\\cm╬r = %.1lf N/mm²)",
                   f_ct, eps_ct, m.E_cm);
    else
        Vev_Printf(s, " (f╬\\ct╬r = (1.6-h/100)%sf╬\\ctm╬r = %.2lf N/mm², ¥╬\\ct╬r = f╬\\ct╬r/E╬\\c╬r = %.2lfë, "
                      "E╬\\c╬r = E╬\\cm╬r = %.1lf N/mm²)",
                   MARKUP_MUL_DOT, f_ct, eps_ct, m.E_cm);
    Vev_Printf(s, "\n");
}

// Step 6: creep and shrinkage. The model keeps the effective creep
// coefficient phi_eff in `phi` and its factor (M0,Eqp / M0,Ed) in `phi_eff`.
void _Write_Creep(FILE *s, const Section_Model &m, int level)
{
    const double phi_eff = m.phi, factor = m.phi_eff;
    if (!m.creep_on || !_Service_Any(m) || !(phi_eff > 0.001 || m.eps_cs < -0.001 || m.creep_compute))
        return;
    Vev_Printf(s, "%sKennwerte zur Berücksichtigung des Kriechens und Schwindens im Beton (für Nachweise im GZG):\n",
               LINE_PREFIX);
    if (!m.creep_compute) {
        Vev_Printf(s, "%sKriechbeiwert ┌╬\\eff╬r", LINE_PREFIX);
        Vev_Printf(s, " = %.3lf", phi_eff);
        Vev_Printf(s, ", ");
        Vev_Printf(s, "Schwindmaß ¥╬\\cs,ý╬r = %.3lfë\n", m.eps_cs);
        return;
    }
    const int cement = _Cement(m);
    Vev_Printf(s, "%sZement CEM %s (Klasse %s)", LINE_PREFIX, Creep_Cement_Class_Name(cement),
               Creep_Cement_Group(cement));
    Vev_Printf(s, ", ");
    Vev_Printf(s, "relative Luftfeuchte %.0lf %%", m.humidity);
    if (m.drying_exposed) {
        Vev_Printf(s, ", ");
        Vev_Printf(s, "der Trocknung ausgesetzt: ");
        Vev_Printf(s, "U╬\\c╬r = %.1lf cm", m.perimeter);
        Vev_Printf(s, ",\n%s", LINE_PREFIX);
        Vev_Printf(s, "A╬\\c╬r = %.1lf cm²", m.area);
        Vev_Printf(s, "  ê  ");
        Vev_Printf(s, "wirksame Querschnittsdicke h╬\\0╬r = 2%sA╬\\c╬r/U╬\\c╬r = %.*lf cm", MARKUP_MUL_DOT,
                   Creep_Thickness_Decimals(m.h0), m.h0);
        Vev_Printf(s, ", ");
    } else {
        Vev_Printf(s, ", ");
        Vev_Printf(s, "wirksame Querschnittsdicke h╬\\0╬r = %.*lf cm", Creep_Thickness_Decimals(m.h0), m.h0);
        Vev_Printf(s, ",\n%s", LINE_PREFIX);
    }
    Vev_Printf(s, "Belastungsbeginn t╬\\0k╬r = %.0lf d", m.t0);
    if (level > 1) {
        Vev_Printf(s, "\n%s", LINE_PREFIX);
        Creep_Coefficient_Text(m.humidity, cement, 10.0 * m.h0, std::fmin(m.t0, INFINITE_AGE_DAYS),
                               INFINITE_AGE_DAYS, m.f_cm, s);
        Vev_Printf(s, "%seffektive Kriechzahl ┌╬\\eff╬r = %.2lf%s┌╬\\ý╬r", LINE_PREFIX, factor, MARKUP_MUL_DOT);
        Vev_Printf(s, " = %.3lf", phi_eff);
        Vev_Printf(s, "\n%s", LINE_PREFIX);
        Creep_Shrinkage(m.humidity, cement, 10.0 * m.h0, 0.0, INFINITE_AGE_DAYS, m.f_cm, m.f_ck, s);
        return;
    }
    Vev_Printf(s, m.drying_exposed ? "\n%s" : ", ", LINE_PREFIX);
    Vev_Printf(s, "Kriechbeiwert ┌╬\\ý╬r = %.3lf", factor > 0.001 ? phi_eff / factor : 0.0);
    Vev_Printf(s, ", ");
    Vev_Printf(s, "┌╬\\eff╬r = %.2lf%s┌╬\\ý╬r", factor, MARKUP_MUL_DOT);
    Vev_Printf(s, " = %.3lf", phi_eff);
    Vev_Printf(s, ", ");
    Vev_Printf(s, "Schwindmaß ¥╬\\cs,ý╬r = %.3lfë\n", m.eps_cs);
}

// Step 7: the cement and thickness values of the effective strengths of
// the crack check's restraint at early age.
void _Write_Early_Age_Values(FILE *s, const Section_Model &m)
{
    if (!m.check_crack || !m.crack_min_restraint || (m.creep_on && m.creep_compute) || m.hydration_simplified ||
        !(m.compute_fct_eff || m.restraint_mode == 2 || m.restraint_mode == 3))
        return;
    const int cement = _Cement(m);
    Vev_Printf(s, "%sKennwerte zur Berechnung effektiver Betonfestigkeiten (Rissnachweis): ", LINE_PREFIX);
    Vev_Printf(s, "Zement CEM %s (Klasse %s)", Creep_Cement_Class_Name(cement), Creep_Cement_Group(cement));
    Vev_Printf(s, ",\n%s", LINE_PREFIX);
    // The ground slab's subgrade inputs of the coupled restraint model.
    const bool slab_values = (m.soil_modulus > 0.001 && m.sub_thickness > 0.001) ||
                             (m.sub_modulus > 0.001 && m.sub_thickness > 0.001);
    if (m.restraint_mode == 2 && m.creep_on && slab_values) {
        Vev_Printf(s, "rel. Luftfeuchte %.0lf %%", m.humidity);
        Vev_Printf(s, ", ");
    }
    if (m.drying_exposed) {
        Vev_Printf(s, "der Trocknung ausgesetzt: ");
        Vev_Printf(s, "U╬\\c╬r = %.1lf cm", m.perimeter);
        Vev_Printf(s, ", ");
        Vev_Printf(s, "A╬\\c╬r = %.1lf cm²", m.area);
        Vev_Printf(s, "  ê\n%s", LINE_PREFIX);
        Vev_Printf(s, "wirksame Querschnittsdicke h╬\\0╬r = 2%sA╬\\c╬r/U╬\\c╬r = %.*lf cm", MARKUP_MUL_DOT,
                   Creep_Thickness_Decimals(m.h0), m.h0);
    } else {
        Vev_Printf(s, "wirksame Querschnittsdicke h╬\\0╬r = %.*lf cm", Creep_Thickness_Decimals(m.h0), m.h0);
    }
    Vev_Printf(s, "\n");
}

// After a written plot: margins and position back below the pictures.
void _After_Plots(FILE *s)
{
    VEV_setMarginsCM(s, 1, 0, 0);
    VEV_setYPositionCM(s, 4, 0);
    VEV_setYPositionCM(s, 1, -0.5);
}

// Steps 8 and 9: the stress-strain laws and their plots.
void _Write_Laws(FILE *s, Section_Model &m, bool sketches)
{
    const bool ultimate = _Ultimate_Check(m), service = _Service_Check(m);
    if (!ultimate && !service)
        return;
    Vev_Printf(s, "%sSpannungsdehnungslinie des Betonstahls: EC 2-1-1, 3.2.7 (bilinear)\n", LINE_PREFIX);
    if (sketches) {
        // The steel laws with the design values of the bending design, each
        // up to the limit strain eps_ud at which the engines end it.
        Set_Check_Design_Values(&m, CHECK_BENDING);
        // The plots read the law's limit strain and tensile strength from
        // the model: both are set for them and given back afterwards (the
        // model is large, a copy of it costs more than the plots).
        double eps_ud[2], f_td[2];
        for (int f = 0; f < 2; ++f) {
            f_td[f] = m.f_td[f];
            eps_ud[f] = Design_Law_Limit_Strain(&m, f, &f_td[f]);
        }
        struct Law_Values {
            Section_Model &m;
            double eps_uk[2], f_td[2];
            ~Law_Values()
            {
                for (int f = 0; f < 2; ++f) {
                    m.eps_uk[f] = eps_uk[f];
                    m.f_td[f] = f_td[f];
                }
            }
        } kept{m, {m.eps_uk[0], m.eps_uk[1]}, {m.f_td[0], m.f_td[1]}};
        for (int f = 0; f < 2; ++f) {
            m.eps_uk[f] = eps_ud[f];
            m.f_td[f] = f_td[f];
        }
        Section_Model *law = &m;
        Vev_End_Text(s);
        VEV_storeYPosition(s, 1);
        int drawn = Vev_Stress_Strain_Plot(s, 6.5, 2.5, law, 0, STRESS_STRAIN_STEEL, nullptr, nullptr, nullptr);
        const bool second = m.uniaxial && (m.section_type != SECTION_CIRCLE || m.hollow);
        if (second) {
            VEV_restoreYPosition(s, 1);
            VEV_setMarginsCM(s, 1, 8.0, 0);
            drawn |= Vev_Stress_Strain_Plot(s, 6.5, 2.5, law, 1, STRESS_STRAIN_STEEL, nullptr, nullptr, nullptr);
        }
        if (drawn)
            _After_Plots(s);
        else if (second)
            VEV_setMarginsCM(s, 1, 0, 0); // nothing stands beside: the text goes on at full width
    }
    if (ultimate) {
        Vev_Printf(s, "%sSpannungsdehnungslinie des Betons", LINE_PREFIX);
        if (service)
            Vev_Printf(s, " im GZT");
        Vev_Printf(s, ": EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)\n");
    }
    if (service) {
        Vev_Printf(s, "%sSpannungsdehnungslinie des Betons", LINE_PREFIX);
        if (ultimate)
            Vev_Printf(s, " im GZG");
        Vev_Printf(s, ": ");
        switch (m.sls_law) {
        case 0:
            Vev_Printf(s, "EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)");
            break;
        case 1:
            Vev_Printf(s, "EC 2-1-1, 3.1.5 (wirklichkeitsnah)");
            break;
        default:
            // Both linear laws design with the modulus E_c = E_s / alpha_E of
            // the law the engines set up (EN 1992-1-1, 7.1 (2);
            // material/stbmat.cpp), with alpha_E of the second steel entry
            // and E_s of the first: the ratio given and the modulus it gives.
            Vev_Printf(s, m.sls_law == 2 ? "║╬\\E╬r = %.3lf" : "║╬\\E╬r = %.1lf", m.alpha_e[1]);
            Vev_Printf(s, "  ê  E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = %.1lf N/mm² (bilinear)",
                       m.alpha_e[1] > 0.0 ? m.E_s[0] / m.alpha_e[1] : 0.0);
            break;
        }
        Vev_Printf(s, "\n");
    }
    if (!sketches)
        return;
    // Concrete plots side by side on one strain range.
    const int creep_on = m.creep_on;
    if (!service)
        m.creep_on = 0;
    double largest = 0.0;
    if (ultimate)
        Vev_Stress_Strain_Plot(nullptr, 6.5, 2.5, &m, 0, STRESS_STRAIN_ULTIMATE, &largest, nullptr, nullptr);
    if (service)
        Vev_Stress_Strain_Plot(nullptr, 6.5, 2.5, &m, 0, STRESS_STRAIN_SERVICE, &largest, nullptr, nullptr);
    Vev_End_Text(s);
    int drawn = 0;
    if (ultimate) {
        VEV_storeYPosition(s, 1);
        Set_Check_Design_Values(&m, CHECK_BENDING);
        drawn = Vev_Stress_Strain_Plot(s, 6.5, 2.5, &m, 0, STRESS_STRAIN_ULTIMATE, &largest,
                                       service ? "GZT" : nullptr, nullptr);
        VEV_restoreYPosition(s, 1);
        VEV_setMarginsCM(s, 1, 8.0, 0);
    }
    if (service)
        drawn |= Vev_Stress_Strain_Plot(s, 6.5, 2.5, &m, 0, STRESS_STRAIN_SERVICE, &largest,
                                        ultimate ? "GZG" : nullptr, nullptr);
    if (drawn)
        _After_Plots(s);
    else if (ultimate)
        VEV_setMarginsCM(s, 1, 0, 0);
    m.creep_on = creep_on;
}

// A hot design asked for that the section can take (one it cannot take is
// said in the fire chapter; its factors and laws are not logged).
bool _Hot_Design(const Section_Model &m)
{
    return m.check_fire && Check_Possible_On_Section(&m, CHECK_FIRE) && m.fire_method == 0 && m.fire_hot_design;
}

// Step 11: the partial safety factors.
void _Write_Safety(FILE *s, const Section_Model &m, int level)
{
    Vev_Input_Log_Heading(s, "Materialsicherheitsbeiwerte");
    if (!m.safety.standard_values)
        Vev_Printf(s, "%s╬Sunabhängig von den Vorgaben des Eurocodes\n", LINE_PREFIX);
    if (level > 0)
        Vev_Add_Space_Before(0.3);
    if (m.check_bending || m.check_safety) {
        static const char *const SITUATIONS[3] = {"%sBemessungssituation: Grundkombination\n",
                                                  "%sBemessungssituation: Erdbeben-Kombination\n",
                                                  "%sBemessungssituation: außergewöhnliche Kombination\n"};
        if (m.situation >= 0 && m.situation < 3)
            Vev_Printf(s, SITUATIONS[m.situation], LINE_PREFIX);
    }
    // Each row the checks design with: the strain state takes the
    // serviceability pair (Check_Partial_Factors), not the ultimate one.
    int bits = 3;
    if (m.check_bending || m.check_safety)
        bits += 4;
    const bool crack = m.check_crack && Check_Possible_On_Section(&m, CHECK_CRACK);
    const bool tightness = m.check_tightness && Check_Possible_On_Section(&m, CHECK_TIGHTNESS);
    if (crack || m.check_stress || tightness || m.check_strain)
        bits += 8;
    if (m.check_fatigue)
        bits += 0x10;
    // The ultimate-state gamma_s the design takes: a glass-fibre bar's
    // approval replaces the annex's for all the reinforcement.
    Safety_Factors shown = m.safety;
    double gamma_c_uls = 0.0;
    Check_Partial_Factors(&m, CHECK_BENDING, &gamma_c_uls, &shown.gamma_s_uls);
    Vev_Write_Safety_Factors(&shown, s, bits);
    if ((bits & 4) && Approval_Factor_Taken(&m, CHECK_BENDING))
        Vev_Printf(s, "%sComBAR GFK: normenunabhängiger Material-Sicherheitsbeiwert └╬\\s╬r = %.2lf "
                      "für die gesamte Bewehrung (GZT)\n",
                   LINE_PREFIX, shown.gamma_s_uls);
    if (_Hot_Design(m)) {
        Vev_Printf(s, "%sBrandbemessung", LINE_PREFIX);
        Vev_Printf(s, ": ");
        Vev_Printf(s, " ");
        Vev_Printf(s, "Beton ");
        Vev_Printf(s, "und ");
        Vev_Printf(s, "Bewehrung ");
        Vev_Printf(s, "└╬\\M,fi╬r = %.2lf", Nad_Ec2()->gamma_m_fi);
        Vev_Printf(s, "\n");
    }
}

void _Write_General_Block(Section_Model &m, FILE *s)
{
    const Output_Control &oc = m.output_control;
    const int level = oc.detail_level;
    Vev_Input_Log_Heading(s, "Material");
    if (level > 0)
        Vev_Add_Space_Before(0.3);
    _Write_Materials(s, m, oc.extra_information != 0);
    _Write_Tension(s, m);
    _Write_Creep(s, m, level);
    _Write_Early_Age_Values(s, m);
    _Write_Laws(s, m, oc.sketches != 0);
    // Step 10: the laws of the hot design.
    if (_Hot_Design(m) && (m.fire_profile_method < 0 || !(m.fire_log_profile && m.fire_profile_only))) {
        Vev_Printf(s, "%sSpannungsdehnungslinien für die Heißbemessung: EC 2-1-2, ", LINE_PREFIX);
        // The isotherm method's section left is designed as at normal
        // temperature (EN 1992-1-2, B.1.3): its concrete by EN 1992-1-1.
        if (m.fire_profile_method == 1 && m.fire_law_form != 1)
            Vev_Printf(s, "3.2.3 (genau), Beton des Restquerschnitts n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)");
        else
            Vev_Printf(s, m.fire_law_form == 1 ? "4.2.4 (vereinfacht)" : "3.2.2 und 3.2.3 (genau)");
        Vev_Printf(s, "\n");
    }
    _Write_Safety(s, m, level);
    // Step 12: the cross-section.
    Vev_Input_Log_Heading(s, "Querschnitt");
    if (level > 0)
        Vev_Add_Space_Before(0.3);
    const bool tightness = m.check_tightness && (m.tight_proof == 1 || (m.tight_kind == 1 && m.tight_min_reinforcement));
    Vev_Section_Description(&m, s, oc.extra_information, m.check_bending,
                            m.section_type == SECTION_POLYGON && m.check_bending && m.shear_on, m.check_crack,
                            tightness, m.check_fire && m.fire_profile_method < 0,
                            !m.uniaxial && m.check_bending && !m.auto_ranking);
    // Step 13: durability of the given classes.
    const bool top_face = m.uniaxial && m.section_type != SECTION_CIRCLE;
    if (m.exposure_on && (m.exposure_corrosion[0] || m.exposure_attack[0] ||
                          (top_face && (m.exposure_corrosion[1] || m.exposure_attack[1])))) {
        Vev_Input_Log_Heading(s, "Dauerhaftigkeit und Betondeckung");
        if (level > 0)
            Vev_Add_Space_Before(0.3);
        Check_Durability_Cover(&m, 0, -1, s, level);
    }
    // Step 14: the level of the check-type blocks.
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    Vev_Heading_Bm(s, VEV_CHAPTER_NUMBER, 16, "%s", "Bemessungsparameter");
    ++VEV_CHAPTER_NUMBER;
    if (level > 0)
        Vev_Add_Space_Before(0.3);
}
} // namespace

const char *Input_Log_Steel_Name(int steel_index)
{
    static char name[64];
    name[0] = '\0';
    if (steel_index >= 0 && steel_index < FREE_STEEL_INDEX) {
        std::snprintf(name, sizeof name, "%s", Stbmat_Steel_Name(steel_index, 0));
        Trim_Blanks(name);
    }
    return name;
}

void Vev_Input_Log_Heading(FILE *stream, const char *text)
{
    Vev_End_Text(stream);
    VEV_reserveSpaceCM(stream, 3.0);
    Vev_Heading(stream, VEV_CHAPTER_NUMBER, "%s", text);
}

void Vev_Input_Log_Block_Begin(FILE *stream, int type)
{
    Vev_Input_Log_Heading(stream, CHECK_NAMES[type]);
    ++VEV_CHAPTER_NUMBER;
}

void Vev_Input_Log_Block_End(Section_Model *model, int type, FILE *stream)
{
    Vev_Write_Design_Forces(model, type, stream);
    --VEV_CHAPTER_NUMBER;
    Vev_End_Text(stream);
}

void Vev_Input_Log(Section_Model *model, int selector, FILE *stream)
{
    if (!model || !stream)
        return;
    if (selector < 0) {
        _Write_General_Block(*model, stream);
        return;
    }
    if (selector > CHECK_STRAIN || !Check_Switch_On(model, selector))
        return;
    Vev_Input_Log_Block_Begin(stream, selector);
    if (selector == CHECK_BENDING)
        Vev_Input_Log_Bending(model, stream);
    else if (selector == CHECK_FIRE)
        Vev_Input_Log_Fire(model, stream);
    else
        Vev_Input_Log_Check_Parameters(model, selector, stream);
    Vev_Input_Log_Block_End(model, selector, stream);
}

void Vev_Input_Log_End(FILE *stream)
{
    if (!stream)
        return;
    Vev_End_Text(stream);
    VEV_setBookmark(stream, 17, nullptr);
    --VEV_CHAPTER_NUMBER;
}
