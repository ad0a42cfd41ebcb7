// early_age_restraint.cpp - restraint forces of young concrete
// (early_age_restraint.h).
#include "beton_ec2/querschnitt/early_age_restraint.h"

#include <cmath>

#include "beton_ec2/querschnitt/early_age_properties.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "material/concrete_classes.h"
#include "nad/nad_set.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

// Values of restraint_mode for which the critical age can be derived and the late-restraint
// reduction applies.
const int KIND_SLAB = 2;
const int KIND_WALL = 3;
// Pi/6, the factor of t_e² in the ground stiffness C_e.
const double PI_SIXTH = 0.5235987755982988;

// "/m" after forces and areas of a slab cut per metre.
const char *_Per_Metre(const Section_Model &m)
{
    return m.section_type == SECTION_SLAB ? "/m" : "";
}

// The slab and wall models read h as the thickness and take the other dimension from
// _Member_Width, which fits only these two section types. For other sections they answer 0.
bool _Standard_Member(const Section_Model &m)
{
    return m.section_type == SECTION_RECTANGLE || m.section_type == SECTION_SLAB;
}

// Slab width B_p or wall height H_w, m.
double _Member_Width(const Section_Model &m)
{
    // A slab is calculated per metre, so its real width comes from a separate input already in
    // metres; a rectangle's b is in cm.
    return m.section_type == SECTION_SLAB ? m.restraint_width : m.b / 100.0;
}

// Called without a stream: the value is needed before the text, and the text routines write the
// derivation later at its own place.
double _Shrinkage(const Section_Model &m)
{
    return m.creep_on ? Compute_Early_Creep(&m, nullptr) : 0.0;
}

// f = k_ct f_ctm and, when it applies, the minimum.
double _Fct_Eff(const Section_Model &m, double *f, double *min, bool *applies)
{
    *f = m.fct_eff_factor * m.f_ctm;
    *applies = m.fct_eff_factor > 0.999 && m.keep_min_tensile;
    *min = *applies ? Stbmat_Min_Fct_Eff(4, m.lightweight) : 0.0;
    // The minimum counts only for a factor of practically 1 or more. A young strength of 0.5 * 2.9
    // = 1.45 therefore stays as it is, while at factor 1.0 a strength of 2.6 against a minimum of
    // 3.0 becomes 3.0. The parts go out separately so that the list can show both.
    return *applies ? std::fmax(*f, *min) : *f;
}

// Effective height of one face: k a, bounded by the limit w, at least H/2
// when the bars lie deeper than w.
double _Face_Height(double a, double w, double big_h, double h, int type)
{
    // With base number 0 the height is the plain 2.5 a; otherwise the coefficient grows with h/a
    // for types 0 and 1 and stays 2.5 for type 3.
    const double k = Nad_Base_Number() != 0 ? Restraint_Coefficient(h, a, 1, type) : 2.5;
    double height = k * a;
    if (w > 0.001) {
        height = std::fmin(height, w);
        // Applied after the limit, so it can lift the height above w again. With h = 30 cm and
        // type 0, w = 5 and big_h = 15; bars at a = 6 give 1.25 * 6 = 7.5, cut to 5 and then
        // raised to 7.5.
        if (a > w + 0.001)
            height = std::fmax(height, big_h / 2.0);
    }
    return height;
}

// Writes the friction part only and calculates nothing: the values come from
// Compute_Slab_Restraint, so a change of the formula there must be repeated in the text here.
void _Slab_Detail_Text(const Section_Model &m, FILE *s, int detail, const char *pm, double t_p, double b_p,
                       double l_p, double mu_d, double sigma_0d, double n1)
{
    Vev_Printf(s, "%s╬HBerechnung der Zwangsschnittgröße für Bodenplatten\n", LINE_PREFIX);
    Vev_Printf(s, "%sAbmessungen der Sohlplatte L╬\\p╬r = %.2lf m, B╬\\p╬r = %.2lf m, t╬\\p╬r = %.1lf cm\n",
               LINE_PREFIX, l_p, b_p, t_p * 100.0);
    Vev_Printf(s, "%s╬_Trennrissbildung in Sohlplatten (Reibungsmodell)\n", LINE_PREFIX);
    Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct,1╬r = └╬\\ct╬r%sã╬\\d╬r%s╠╬\\0╬r%sL╬\\p╬r/2", LINE_PREFIX,
               MARKUP_MUL_DOT, MARKUP_MUL_DOT, MARKUP_MUL_DOT);
    // The width appears in the formula only for a rectangle, as n1 is multiplied by it only there;
    // a slab's force is per metre.
    if (m.section_type == SECTION_RECTANGLE)
        Vev_Printf(s, "%sB╬\\p╬r", MARKUP_MUL_DOT);
    Vev_Printf(s, " = %.2lf kN%s", n1, pm);
    Vev_Printf(s, ", └╬\\ct╬r = %.2lf\n", 1.0);
    // Level 1 ends with the two design values; higher levels go on to show how each was formed.
    if (detail == 1) {
        Vev_Printf(s,
                   "%sBemessungswert der Reibung ã╬\\d╬r = %.3lf, Bemessungswert der Sohlpressung ╠╬\\0d╬r = %.2lf "
                   "kN/m²\n",
                   LINE_PREFIX, mu_d, sigma_0d);
        return;
    }
    Vev_Printf(s, "%sBemessungswert der Reibung ã╬\\d╬r = └╬\\R╬r%sã╬\\0╬r = %.3lf, └╬\\R╬r = %.2lf, ã╬\\0╬r = %.2lf\n",
               LINE_PREFIX, MARKUP_MUL_DOT, mu_d, m.gamma_friction, m.friction);
    Vev_Printf(s, "%sBemessungswert der Sohlpressung ╠╬\\0d╬r = t╬\\p╬r%s╦╬\\p╬r", LINE_PREFIX, MARKUP_MUL_DOT);
    // The load term and its value appear together or not at all, so the printed formula matches
    // the printed inputs.
    if (m.slab_load > 0.001) {
        Vev_Printf(s, "+q╬\\p╬r");
        Vev_Printf(s, " = %.2lf kN/m²", sigma_0d);
        Vev_Printf(s, ", ╦╬\\p╬r = %.1lf kN/m·", m.slab_weight);
        Vev_Printf(s, ", q╬\\p╬r = %.2lf kN/m²", m.slab_load);
    } else {
        Vev_Printf(s, " = %.2lf kN/m²", sigma_0d);
        Vev_Printf(s, ", ╦╬\\p╬r = %.1lf kN/m·", m.slab_weight);
    }
    Vev_Printf(s, "\n");
}

// Intermediate values of the coupled model, kept together so that the text prints what was
// calculated. Stiffnesses c_b and c_u are in kN/m, c_e in kN, e_ct in N/mm² and t_e in m; strains
// are fractions, and n2 is in kN, or kN/m for a slab.
struct Coupled_Values {
    double e_ct, c_b, c_u, c_e, t_e, eps_b0, eps_cst, n2;
};

// Expects v complete, with n2 already divided by the width for a slab. Level 1 lists the
// coefficients in one line; higher levels derive each one in the order in which the formula needs
// them.
void _Coupled_Text(const Section_Model &m, FILE *s, int detail, const Coupled_Values &v)
{
    const bool shrinkage = m.creep_on != 0;
    Vev_Printf(s, "%s╬_Kopplung von Bodenplatte und Baugrund (FE-Modell)\n", LINE_PREFIX);
    Vev_Printf(s,
               "%sZwangsschnittgröße N╬\\ct,2╬r = -└╬\\ct╬r%s(C╬\\u╬r%sB╬\\p╬r%s(¥╬\\b0╬r-¥╬\\u0╬r)+C╬\\e╬r%s¥╬\\b0╬r)/"
               "(1+C╬\\u╬r/C╬\\b╬r+C╬\\e╬r/(C╬\\b╬r%sB╬\\p╬r))",
               LINE_PREFIX, MARKUP_MUL_DOT, MARKUP_MUL_DOT, MARKUP_MUL_DOT, MARKUP_MUL_DOT, MARKUP_MUL_DOT);
    if (m.section_type == SECTION_SLAB)
        Vev_Printf(s, "/B╬\\p╬r = %.2lf kN/m", v.n2);
    else
        Vev_Printf(s, " = %.2lf kN", v.n2);
    Vev_Printf(s, ", └╬\\ct╬r = %.2lf\n", 1.0);
    if (detail == 1) {
        Vev_Printf(s, "%sBeiwert für den Beton C╬\\b╬r = %.1lf kN/m", LINE_PREFIX, v.c_b);
        Vev_Printf(s, ", ");
        Vev_Printf(s, "E-Modul des jungen Betons E╬\\ct╬r = %.1lf N/mm²", v.e_ct);
        Vev_Printf(s, ", ");
        // A lean concrete or ground term that contributes nothing is left out of the short form.
        if (v.c_u > 0.001) {
            Vev_Printf(s, "Beiwert für den Unterbeton C╬\\u╬r = %.1lf kN/m", v.c_u);
            Vev_Printf(s, ", ");
        }
        if (v.c_e > 0.001) {
            Vev_Printf(s, "Beiwert für den Boden C╬\\e╬r = %.1lf kN", v.c_e);
            Vev_Printf(s, ", ");
        }
        Vev_Printf(s, "Dehnung infolge Betontemperatur");
        if (shrinkage)
            Vev_Printf(s, " und Schwinden des jungen Betons");
        Vev_Printf(s, " ¥╬\\b0╬r = %.2lfë\n", v.eps_b0 * 1000.0);
        return;
    }
    Vev_Printf(s, "%sBeiwert für den Beton C╬\\b╬r = t╬\\p╬r%sE╬\\ct╬r = %.1lf kN/m\n", LINE_PREFIX, MARKUP_MUL_DOT,
               v.c_b);
    Vev_Printf(s, "%sE-Modul des jungen Betons E╬\\ct╬r = k╬\\Et╬r%sE╬\\cm╬r = %.1lf N/mm², ", LINE_PREFIX,
               MARKUP_MUL_DOT, v.e_ct);
    Vev_Printf(s, "\n%s  ", LINE_PREFIX);
    // Called for its text only; the return value is dropped. The force was calculated with
    // m.e_c_eff, so that field must hold the same derived factor for the list to agree with the
    // result. The temperature difference and expansion coefficient below work the same way.
    if (m.compute_e_c_eff)
        Compute_Young_Modulus_Factor(m.cement_class, s, m.t_crit, m.alpha_e_g);
    else
        Vev_Printf(s, "k╬\\Et╬r = %.2lf (Vorgabe)\n", m.e_c_eff);
    // Both thickness and modulus are needed, the same test that lets lean concrete switch on the
    // coupled model.
    const bool lean = m.sub_thickness > 0.001 && m.sub_modulus > 0.001;
    if (lean)
        Vev_Printf(s, "%sBeiwert für den Unterbeton C╬\\u╬r = t╬\\u╬r%sE╬\\ut╬r = %.1lf kN/m\n", LINE_PREFIX,
                   MARKUP_MUL_DOT, v.c_u);
    else
        Vev_Printf(s, "%skein Unterbeton, daher C╬\\u╬r = ¥╬\\u0╬r = 0\n", LINE_PREFIX);
    Vev_Printf(s, "%sBeiwert für den Boden C╬\\e╬r = (t╬\\e╬r%sB╬\\p╬r/2+t╬\\e╬r²%s╔/6)%sE╬\\e╬r = %.1lf kN", LINE_PREFIX,
               MARKUP_MUL_DOT, MARKUP_MUL_DOT, MARKUP_MUL_DOT, v.c_e);
    Vev_Printf(s, ", t╬\\e╬r = L╬\\p╬r/3 = %.2lf m", v.t_e);
    Vev_Printf(s, ", E╬\\e╬r = %.1lf N/mm²\n", m.soil_modulus);
    Vev_Printf(s, "%sDehnung infolge Betontemperatur", LINE_PREFIX);
    if (shrinkage)
        Vev_Printf(s, " und Schwinden des jungen Betons");
    Vev_Printf(s, " ¥╬\\b0╬r = -úT╬\\crit╬r%s║╬\\t╬r", MARKUP_MUL_DOT);
    if (shrinkage)
        Vev_Printf(s, " + ¥╬\\cst╬r");
    Vev_Printf(s, " = %.2lfë\n", v.eps_b0 * 1000.0);
    Vev_Printf(s, "%sTemperaturdifferenz ", LINE_PREFIX);
    // The member thickness m.h goes in as cm, although the force calculation uses metres.
    if (m.compute_delta_t)
        Compute_Critical_Temperature_Drop(m.cement_class, s, m.h);
    else
        Vev_Printf(s, "úT╬\\crit╬r = %.1lf K (Vorgabe)\n", m.delta_t);
    Vev_Printf(s, "%sWärmedehnzahl des jungen Betons ", LINE_PREFIX);
    if (m.compute_alpha_t)
        Compute_Young_Expansion_Coefficient(s, m.t_crit);
    else
        Vev_Printf(s, "║╬\\t╬r = %.0lf%s10╬/-6╬r 1/K (Vorgabe)\n", m.alpha_t, MARKUP_MUL_DOT);
    if (shrinkage)
        Compute_Early_Creep(&m, s);
    // The lean concrete's own strain is taken as zero, which is why the calculation of n2 has no
    // term for it.
    if (lean)
        Vev_Printf(s, "%sDehnung infolge Schwinden des Unterbetons ¥╬\\u0╬r = 0\n", LINE_PREFIX);
}

} // namespace

// The three branches join without a step, at 2.5 for r = 10 and 5.0 for r = 60. For x = 80 and y =
// 5, type 0 has r = 16 and gives 2.8; type 1 has r = 32 and gives 3.6.
double Restraint_Coefficient(double x, double y, int kind, int type)
{
    // The unsigned cast rejects negative types as well as those above 1. The test on y also keeps
    // the division below from a zero or negative distance.
    if (static_cast<unsigned>(type) > 1u || (kind != 1 && kind != 4) || y <= 0.001)
        return 2.5;
    double r = x / y;
    if (type == 1)
        r *= 2.0;
    // In this branch the coefficient times y no longer depends on y: it is x/4 for type 0 and x/2
    // for type 1.
    if (r <= 10.0)
        return r / 4.0;
    if (r <= 60.0)
        return 2.5 + 0.05 * (r - 10.0);
    return 5.0;
}

// The value is the same with and without a stream. The text shows k_ct f_ctm first, then the
// minimum if it applies, and last where the factor came from.
double Vev_Effective_Tensile_Strength(const Section_Model *model, FILE *s)
{
    if (!model)
        return 0.0;
    const Section_Model &m = *model;
    double f = 0.0, min = 0.0;
    bool applies = false;
    const double f_ct_eff = _Fct_Eff(m, &f, &min, &applies);
    if (!s)
        return f_ct_eff;
    const bool kind = m.restraint_mode == KIND_SLAB || m.restraint_mode == KIND_WALL;
    if (m.compute_fct_eff) {
        Vev_Printf(s, "%sZeitpunkt der Rissentstehung ", LINE_PREFIX);
        // Only slabs and walls have a formula for the critical age. In other modes the age in the
        // model is printed as given, even with compute_t_crit set.
        if (kind && m.compute_t_crit)
            Compute_Critical_Age(m.cement_class, m.restraint_mode == KIND_SLAB ? 1 : 0, s, m.h0);
        else
            Vev_Printf(s, "t╬\\crit╬r = %.0lf h (Vorgabe)\n", m.t_crit);
    }
    Vev_Printf(s, "%sBetonzugfestigkeit bei Erstrissbildung f╬\\ct,eff╬r = k╬\\ct╬r%sf╬\\ctm╬r = %.2lf N/mm²", LINE_PREFIX,
               MARKUP_MUL_DOT, f);
    if (applies) {
        Vev_Printf(s, "  %s  min f╬\\ct,eff╬r = %.1lf N/mm²", Vev_Relation_Sign_Le(static_cast<float>(f),
                                                                              static_cast<float>(min)),
                   min);
        // The resulting strength is written only when the minimum governs; otherwise the value
        // already printed is the result.
        if (f < min)
            Vev_Printf(s, "  ê  f╬\\ct,eff╬r = %.1lf N/mm²", min);
    }
    // A given factor closes the line at once. A derived one leaves it open with a comma and
    // continues on the next line.
    if (!m.compute_fct_eff) {
        Vev_Printf(s, ", k╬\\ct╬r = %.2lf (Vorgabe)\n", m.fct_eff_factor);
        return f_ct_eff;
    }
    Vev_Printf(s, ",\n");
    Vev_Printf(s, "%sBeiwert ", LINE_PREFIX);
    Compute_Tensile_Age_Factor(m.cement_class, m.casting_season, s, m.t_crit);
    return f_ct_eff;
}

// Area in cm² of the tension zone around the bars. With h = 30, both bar distances 5, b = 100 cm
// and a non-zero base number, type 0 gives 500, type 1 gives 2600 and type 3 gives 1000 cm².
double Restraint_Effective_Area(const Section_Model *model)
{
    if (!model)
        return 0.0;
    const Section_Model &m = *model;
    int type = m.kc_mode;
    // Type 2 and any value out of range are treated as type 3, so three cases remain below.
    if (type < 0 || type > 3)
        type = 3;
    if (type == 2)
        type = 3;
    // Type 3 keeps the full height with the limit h/3. Type 0 works with half the height and so
    // h/6; type 1 allows each face up to h/2, so the two zones together cannot exceed the section.
    double big_h = m.h, w = m.h / 3.0;
    if (type == 0) {
        big_h = m.h / 2.0;
        w = big_h / 3.0;
    } else if (type == 1) {
        w = m.h / 2.0;
    }
    const double top = _Face_Height(m.d_top, w, big_h, m.h, type);
    const double bottom = _Face_Height(m.d_bottom, w, big_h, m.h, type);
    const double b = Section_Calculation_Width(&m); // a slab's per metre
    // Type 1 counts both faces. The other types take the smaller face, so a bar distance of 0 on
    // one side makes the area 0.
    return type == 1 ? (top + bottom) * b : std::fmin(top, bottom) * b;
}

// Cracking force of the effective area. A strength of 2.9 N/mm² on 2600 cm² gives 0.1 * 2.9 * 2600
// = 754 kN, where 0.1 converts N/mm² times cm² to kN.
double Vev_Restraint_Force_Ec2(const Section_Model *model, FILE *s, const char *index_text)
{
    if (!model)
        return 0.0;
    const Section_Model &m = *model;
    double f = 0.0, min = 0.0;
    bool applies = false;
    // The force of the strength that is printed: with the minimum of the
    // annex where it applies (DIN EN 1992-1-1/NA, 7.3.2 (2)).
    const double f_ct_eff = _Fct_Eff(m, &f, &min, &applies);
    const double a_c_eff = Restraint_Effective_Area(&m);
    const double n_ct = 0.1 * f_ct_eff * a_c_eff;
    if (s) {
        const char *pm = _Per_Metre(m);
        // Stays empty without an index text; a longer text is cut to fit the buffer.
        char index[40] = "";
        if (index_text)
            std::snprintf(index, sizeof index, ",%s", index_text);
        Vev_Printf(s, "%sZwangsschnittgröße (EC 2): N╬\\ct%s╬r = f╬\\ct,eff╬r%sA╬\\c,eff╬r = %.2lf kN%s", LINE_PREFIX,
                   index, MARKUP_MUL_DOT, n_ct, pm);
        Vev_Printf(s, ", f╬\\ct,eff╬r = %.2lf N/mm², A╬\\c,eff╬r = %.1lf cm²%s\n", f_ct_eff, a_c_eff, pm);
    }
    return n_ct;
}

// Spreads the stress of n_ct over the whole section: 754 kN on 2600 of 3000 cm² becomes 870 kN.
// The text has no line prefix, so the caller must begin the line.
double Compute_Calculated_Restraint(const Section_Model *model, double n_ct, FILE *s)
{
    if (!model)
        return 0.0;
    const Section_Model &m = *model;
    const double a_c = m.h * Section_Calculation_Width(&m), a_c_eff = Restraint_Effective_Area(&m);
    // Without an effective area the ratio is undefined and the force is 0.
    const double n_clc = a_c_eff > 0.001 ? n_ct * a_c / a_c_eff : 0.0;
    if (s) {
        const char *pm = _Per_Metre(m);
        Vev_Printf(s, "N╬\\ct,clc╬r = N╬\\ct╬r%sA╬\\c╬r/A╬\\c,eff╬r = %.2lf kN%s, A╬\\c╬r = %.1lf cm²%s, A╬\\c,eff╬r = %.1lf cm²%s\n",
                   MARKUP_MUL_DOT, n_clc, pm, a_c, pm, a_c_eff, pm);
    }
    return n_clc;
}

// Takes 20 % off, 500 kN becoming 400 kN, only if the mode is slab or wall and both creep_on and
// late_restraint are set. In every other case, also without a model, n_ct comes back unchanged
// rather than 0, so the call can always be chained.
double Vev_Restraint_Reduction(const Section_Model *model, double n_ct, FILE *s)
{
    if (!model)
        return n_ct;
    const Section_Model &m = *model;
    const bool kind = m.restraint_mode == KIND_SLAB || m.restraint_mode == KIND_WALL;
    if (!kind || !m.creep_on || !m.late_restraint)
        return n_ct;
    const double reduced = 0.8 * n_ct;
    if (s) {
        Vev_Printf(s, "%sKriechen und Relaxation N╬\\ct,red╬r = k╬\\(┌+Ê)%s╬r%sN╬\\ct╬r = %.2lf kN, k╬\\(┌+Ê)%s╬r = %.2lf",
                   LINE_PREFIX, "spät", MARKUP_MUL_DOT, reduced, "spät", 0.8);
        Vev_Printf(s, "\n");
    }
    return reduced;
}

// Calculates the friction force first and, if lean concrete or ground stiffness is given, the
// force of the coupled model as well; the smaller positive one governs. It does not look at
// restraint_mode, which Vev_Slab_Restraint tests.
double Compute_Slab_Restraint(const Section_Model *model, FILE *s, int detail)
{
    if (!model || !_Standard_Member(*model))
        return 0.0;
    const Section_Model &m = *model;
    const char *pm = _Per_Metre(m);
    // Metres from here on, so that the weight per m³ and the load per m² combine directly.
    const double t_p = m.h / 100.0, b_p = _Member_Width(m), l_p = m.restraint_length;
    // Friction model.
    const double sigma_0d = t_p * m.slab_weight + m.slab_load;
    const double mu_d = m.gamma_friction * m.friction;
    // Friction builds up from the free end to the middle, hence half the length. With t_p = 0.3 m,
    // 25 kN/m³, no load, friction 1.35 * 0.8 and L = 20 m: 1.08 * 7.5 * 10 = 81 kN/m.
    double n1 = mu_d * sigma_0d * l_p / 2.0;
    if (m.section_type == SECTION_RECTANGLE)
        n1 *= b_p;
    if (s && detail >= 1)
        _Slab_Detail_Text(m, s, detail, pm, t_p, b_p, l_p, mu_d, sigma_0d, n1);
    // Either partner is enough. The ground also needs a length, because its effective depth is
    // derived from it.
    const bool coupled = (m.sub_thickness > 0.001 && m.sub_modulus > 0.001) ||
                         (m.soil_modulus > 0.001 && l_p > 0.001);
    // Without a partner to couple with, the friction force is the result.
    if (!coupled) {
        if (s) {
            Vev_Printf(s, "%s", LINE_PREFIX);
            if (detail >= 1)
                Vev_Printf(s, "╬_");
            Vev_Printf(s, "Zwangsschnittgröße╬r N╬\\ct╬r = %.2lf kN%s\n", n1, pm);
        }
        return n1;
    }
    // Coupled slab-ground model.
    Coupled_Values v{};
    v.e_ct = m.e_c_eff * m.E_cm;
    // The factor 1000 turns N/mm² into kN/m², giving kN/m.
    v.c_b = t_p * v.e_ct * 1000.0;
    v.t_e = l_p / 3.0;
    v.c_e = v.t_e * (b_p / 2.0 + v.t_e * PI_SIXTH) * m.soil_modulus * 1000.0;
    // Here the factor is 10 because the lean concrete's thickness is in cm, unlike t_p.
    v.c_u = m.sub_thickness * m.sub_modulus * 10.0;
    v.eps_cst = _Shrinkage(m);
    // Cooling and shrinkage both shorten the slab, so the strain is normally negative; the leading
    // minus in n2 turns it into a positive tensile force.
    v.eps_b0 = v.eps_cst - m.alpha_t * m.delta_t * 1e-6;
    // Both are divisors below. If one is zero, n2 stays 0 from the initialisation and drops out of
    // the choice of the governing force.
    if (v.c_b > 0.0 && b_p > 0.0) {
        // With c_b = 6000000 kN/m, b_p = 10 m, no lean concrete, c_e = 1904500 kN and a strain of
        // -0.00018 the force is 342.8 / 1.0317 = 332 kN, or 33.2 kN/m for a slab.
        v.n2 = -(v.c_u * b_p * v.eps_b0 + v.c_e * v.eps_b0) / (v.c_e / (b_p * v.c_b) + 1.0 + v.c_u / v.c_b);
        if (m.section_type == SECTION_SLAB)
            v.n2 /= b_p;
    }
    const bool has1 = n1 > 0.001, has2 = v.n2 > 0.001;
    // The smaller force governs only if both are positive. A zero or negative one must not win the
    // minimum, so the other is taken alone; with neither the result is 0.
    const double n = has1 && has2 ? std::fmin(n1, v.n2) : has1 ? n1 : has2 ? v.n2 : 0.0;
    if (!s)
        return n;
    if (detail >= 1) {
        _Coupled_Text(m, s, detail, v);
        Vev_Printf(s, "%s", LINE_PREFIX);
        Vev_Printf(s, "╬_");
        Vev_Printf(s, "Zwangsschnittgröße╬r N╬\\ct╬r");
        if (has1 && has2)
            Vev_Printf(s, " = min(N╬\\ct,1╬r,N╬\\ct,2╬r)");
        else if (has1)
            Vev_Printf(s, " = N╬\\ct,1╬r");
        else if (has2)
            Vev_Printf(s, " = N╬\\ct,2╬r");
        Vev_Printf(s, " = %.2lf kN%s\n", n, pm);
    } else {
        Vev_Printf(s, "%s", LINE_PREFIX);
        Vev_Printf(s, "Zwangsschnittgröße╬r N╬\\ct╬r");
        Vev_Printf(s, " = %.2lf kN%s\n", n, pm);
    }
    return n;
}

// Ratio is length over height. A ratio of 5 gives 0.775, halfway between 0.70 and 0.85, and a
// ratio below 1 keeps 0.35.
double Wall_Restraint_Degree(double ratio)
{
    static const double RATIO[6] = {1.0, 2.0, 3.0, 4.0, 6.0, 8.0};
    static const double DEGREE[6] = {0.35, 0.5, 0.6, 0.7, 0.85, 0.95};
    // Linear from (1, 0.35) to (8, 0.95); from 8 on the wall is fully
    // restrained (1.0, the larger value at 8 itself).
    return ratio >= 8.0 ? 1.0 : Early_Age_Table(RATIO, DEGREE, 6, ratio);
}

// Stress from cooling and shrinkage, reduced by the degree of restraint and applied to the
// effective area. A strain of 0.0002 at 20000 N/mm² gives 4.0 N/mm²; length over height of 3
// reduces it to 2.4, and 2600 cm² make 624 kN.
double Compute_Wall_Restraint(const Section_Model *model, FILE *s, int detail)
{
    if (!model || !_Standard_Member(*model))
        return 0.0;
    const Section_Model &m = *model;
    const char *pm = _Per_Metre(m);
    const double h_w = _Member_Width(m), l_w = m.restraint_length;
    // Without a height the ratio is 0, which leads to the smallest degree, 0.35, instead of a
    // division by zero.
    const double ratio = h_w > 0.0 ? l_w / h_w : 0.0;
    const double k_ctd = Wall_Restraint_Degree(ratio);
    // The wall uses the tangent modulus, 1.05 E_cm, while the slab model starts from E_cm itself.
    const double e_c = 1.05 * m.E_cm, e_ct = m.e_c_eff * e_c;
    const double eps_cst = _Shrinkage(m);
    // Shrinkage is negative for shortening, so subtracting it adds to the tension from cooling.
    const double sigma_ct = (m.alpha_t * m.cooling * 1e-6 - eps_cst) * e_ct;
    const double sigma_ctd = k_ctd * sigma_ct;
    const double a_c_eff = Restraint_Effective_Area(&m);
    const double n = 0.1 * sigma_ctd * a_c_eff;
    if (!s)
        return n;
    if (detail >= 1) {
        Vev_Printf(s, "%s╬HBerechnung der Zwangsschnittgröße für Ortbetonwände\n", LINE_PREFIX);
        Vev_Printf(s, "%sAbmessungen der Wand H╬\\w╬r = %.2lf m, L╬\\w╬r = %.2lf m, t╬\\w╬r = %.1lf cm\n", LINE_PREFIX,
                   h_w, l_w, m.h);
        Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct╬r = ╠╬\\ct,d╬r%sA╬\\c,eff╬r", LINE_PREFIX, MARKUP_MUL_DOT);
        Vev_Printf(s, " = %.2lf kN%s", n, pm);
        // The short form gives only the restrained stress and the area. The long one traces the
        // stress back through the restraint degree, shrinkage, expansion coefficient, cooling and
        // modulus.
        if (detail == 1) {
            Vev_Printf(s, ", ╠╬\\ct(t)╬r = %.2lf N/mm², A╬\\c,eff╬r = %.1lf cm²%s\n", sigma_ctd, a_c_eff, pm);
        } else {
            const bool shrinkage = m.creep_on != 0;
            Vev_Printf(s, ", A╬\\c,eff╬r = %.1lf cm²%s\n", a_c_eff, pm);
            Vev_Printf(s,
                       "%sBemessungswert der Zwangsspannung ╠╬\\ct,d╬r = k╬\\ct,d╬r%s╠╬\\ct(t)╬r = %.2lf N/mm², "
                       "k╬\\ct,d╬r = %.2lf für L╬\\w╬r/H╬\\w╬r = %.2lf\n",
                       LINE_PREFIX, MARKUP_MUL_DOT, sigma_ctd, k_ctd, ratio);
            Vev_Printf(s, "%sZwangsspannung ╠╬\\ct(t)╬r = ║╬\\T(t)╬r%súT╬\\c,B╬r%sE╬\\c(t)╬r", LINE_PREFIX,
                       MARKUP_MUL_DOT, MARKUP_MUL_DOT);
            if (shrinkage)
                Vev_Printf(s, " + ¥╬\\cst╬r%sE╬\\c(t)╬r", MARKUP_MUL_DOT);
            Vev_Printf(s, " = %.2lf N/mm²\n", sigma_ct);
            if (shrinkage)
                Compute_Early_Creep(&m, s);
            Vev_Printf(s, "%sWärmedehnzahl des jungen Betons ", LINE_PREFIX);
            if (m.compute_alpha_t)
                Compute_Young_Expansion_Coefficient(s, m.t_crit);
            else
                Vev_Printf(s, "║╬\\t(t)╬r = %.0lf%s10╬/-6╬r 1/K (Vorgabe)\n", m.alpha_t, MARKUP_MUL_DOT);
            Vev_Printf(s, "%smittlere Abkühlung des Betons ", LINE_PREFIX);
            // As in the slab text, the call only writes the derivation; m.cooling is what entered
            // the stress.
            if (m.compute_cooling)
                Compute_Mean_Cooling(m.cement_class, m.casting_season, s, m.h0);
            else
                Vev_Printf(s, "úT╬\\c,B╬r = %.1lf K (Vorgabe)\n", m.cooling);
            Vev_Printf(s, "%sE-Modul des jungen Betons E╬\\c(t)╬r = k╬\\Et╬r%sE╬\\c╬r = %.1lf N/mm², ", LINE_PREFIX,
                       MARKUP_MUL_DOT, e_ct);
            Vev_Printf(s, "Tangentenmodul E╬\\c╬r = 1.05%sE╬\\cm╬r = %.1lf N/mm²\n", MARKUP_MUL_DOT, e_c);
            Vev_Printf(s, "%sBeiwert ", LINE_PREFIX);
            if (m.compute_e_c_eff)
                Compute_Young_Modulus_Factor(m.cement_class, s, m.t_crit, m.alpha_e_g);
            else
                Vev_Printf(s, "k╬\\Et╬r = %.2lf (Vorgabe)\n", m.e_c_eff);
        }
        // The underlining mark belongs to the detailed output only; both branches leave the line
        // open for the result below.
        Vev_Printf(s, "%s", LINE_PREFIX);
        Vev_Printf(s, "╬_");
    } else {
        Vev_Printf(s, "%s", LINE_PREFIX);
    }
    Vev_Printf(s, "Zwangsschnittgröße╬r N╬\\ct╬r = %.2lf kN%s\n", n, pm);
    return n;
}

// For another mode the result is 0 and nothing is written, so the caller need not test the mode.
double Vev_Slab_Restraint(const Section_Model *model, FILE *s, int detail)
{
    return model && model->restraint_mode == KIND_SLAB ? Compute_Slab_Restraint(model, s, detail) : 0.0;
}

// As restraint_mode holds a single value, at most one of this and the slab function gives a force
// for the same model.
double Vev_Wall_Restraint(const Section_Model *model, FILE *s, int detail)
{
    return model && model->restraint_mode == KIND_WALL ? Compute_Wall_Restraint(model, s, detail) : 0.0;
}
