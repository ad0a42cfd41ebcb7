// vev_input_log_checks.cpp - the blocks of the service checks, the fatigue
// check, the safety check and the strain state in the input log: stresses
// (check type 2), crack width with the restraint of young concrete (3),
// water-tightness (4), fatigue (5), safety check (6) and strain state (7),
// each inside the block frame of vev_input_log.cpp (vev_input_log.h).
#include <cstdio>

#include "beton_ec2/querschnitt/early_age_restraint.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"
#include "itools/rounding.h"
#include "report/vev_input_log_fire.h"
#include "report/vev_input_log.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"

namespace {

// Writes the German parameter lines of one check into the input log.
// Vev_Input_Log_Check_Parameters picks a writer by check type and hands it the model and the
// stream; the model is read, never changed, and nothing is kept between calls. A line is often
// pieced together from several prints: LINE_PREFIX opens it and a later "\n" closes it, so the
// order of the calls is the layout. The writers branch on the section shape, because circles name
// an outer and inner face, uniaxial sections a top and bottom, and biaxial sections neither. The
// restraint part also calls helpers that return forces, and compares them.
bool _Circle(const Section_Model &m)
{
    return m.section_type == SECTION_CIRCLE;
}

// Faces of a uniaxial section that is not a circle: bottom and top.
bool _Two_Faces(const Section_Model &m)
{
    // The circle is excluded explicitly, so a circular section whose uniaxial flag is set still
    // counts as having one face.
    return m.uniaxial && !_Circle(m);
}

// The text goes through "%s" and is not used as the format itself, so a percent sign in it would
// be printed as it stands.
void _Line(FILE *s, const char *text)
{
    Vev_Printf(s, "%s%s\n", LINE_PREFIX, text);
}

// Closing line of check types 2 to 5.
void _Initial_From_Bending(const Section_Model &m, FILE *s)
{
    // Both flags are needed: without a bending design there is no reinforcement that could be
    // taken over, so the line is left out even if the takeover is selected.
    if (m.initial_from_bending && m.check_bending)
        _Line(s, "Anfangsbewehrung wird von der Biegebemessung übernommen");
}

// Concrete and steel stresses are independent blocks, and either may be missing. The limits are
// printed from the model as stored; the factor in front of them explains the value and is not
// multiplied here.
void _Write_Stresses(const Section_Model &m, FILE *s)
{
    if (m.state_one)
        Vev_Printf(s, "%sBerechnung im Zustand 1 mit zul ╠╬\\ct╬r = %.2lf N/mm²\n", LINE_PREFIX, m.sigma_ct);
    if (m.stress_check_only)
        _Line(s, "Nachweis ohne Bewehrungserhöhung");
    if (m.stress_concrete) {
        Vev_Printf(s, "%sNachweis für den Beton: ", LINE_PREFIX);
        Vev_Printf(s, "zul ╠╬\\c╬r = ");
        // Mode 0 means the limit is tied to f_ck, so the factor is shown before the value: a
        // factor of 0.60 with sigma_c = 18.0 reads "0.60 f_ck = 18.0 N/mm²". Other modes show the
        // bare value.
        if (m.stress_concrete_mode == 0)
            Vev_Printf(s, "%.2lf%sf╬\\ck╬r = ", m.sigma_c_factor, MARKUP_MUL_DOT);
        Vev_Printf(s, "%.1lf N/mm²\n", m.sigma_c);
    }
    if (m.stress_steel) {
        const bool two = _Two_Faces(m);
        // Index 0 is the bottom face and index 1 the top face. Circles and biaxial sections run
        // the loop once, so index 0 then holds the limit for the whole section and no face is
        // named.
        for (int f = 0; f < (two ? 2 : 1); ++f) {
            Vev_Printf(s, "%sNachweis für die Bewehrung", LINE_PREFIX);
            if (two)
                Vev_Printf(s, f == 0 ? " unten" : " oben");
            Vev_Printf(s, ": zul ╠╬\\s╬r = ");
            if (m.stress_steel_mode == 0)
                Vev_Printf(s, "%.2lf%sf╬\\yk╬r = ", m.sigma_s_factor[f], MARKUP_MUL_DOT);
            Vev_Printf(s, "%.1lf N/mm²\n", m.sigma_s[f]);
        }
    }
    _Initial_From_Bending(m, s);
}

// The admissible crack widths of the crack check (w_lim per face).
void _Write_Crack_Widths(const Section_Model &m, FILE *s)
{
    // The prefix is printed apart because the words for a check without added reinforcement may
    // come between it and the crack width. The line stays open until the last print of this
    // function.
    Vev_Printf(s, "%s", LINE_PREFIX);
    if (m.crack_check_only)
        Vev_Printf(s, "Nachweis ohne Bewehrungserhöhung, ");
    Vev_Printf(s, "zul. Rissbreite");
    // The circle is tested before the uniaxial flag, so that flag has no effect on it. The inner
    // width appears for hollow circles alone; a biaxial section has the single width wk for its
    // whole outline.
    if (_Circle(m)) {
        Vev_Printf(s, " w╬\\a,lim╬r = %.2lf mm", m.wk_outer);
        if (m.hollow)
            Vev_Printf(s, ", w╬\\i,lim╬r = %.2lf mm", m.wk_inner);
    } else if (!m.uniaxial) {
        Vev_Printf(s, " w╬\\lim╬r = %.2lf mm", m.wk);
    } else {
        Vev_Printf(s, ": w╬\\o,lim╬r = %.2lf mm", m.wk_top);
        Vev_Printf(s, ", w╬\\u,lim╬r = %.2lf mm", m.wk_bottom);
    }
    Vev_Printf(s, "\n");
}

// The bar diameters of the crack-distributing reinforcement; face 0 is the
// bottom or outer face, face 1 the top or inner face. Biaxial sections
// refer to the chapter of the cross-section, or write nothing after the
// words when refer is not set.
void _Write_Bar_Diameters(const Section_Model &m, FILE *s, const int *index, const double *free_d, bool refer)
{
    Vev_Printf(s, "%s", LINE_PREFIX);
    Vev_Printf(s, "Stabdurchmesser der rissverteilenden Bewehrung");
    if (_Circle(m)) {
        Vev_Printf(s, " î╬\\ra╬r = %d mm", Get_Bar_Diameter_Mm(index[0], free_d[0]));
        if (m.hollow)
            Vev_Printf(s, ", î╬\\ri╬r = %d mm", Get_Bar_Diameter_Mm(index[1], free_d[1]));
    } else if (!m.uniaxial) {
        if (refer)
            Vev_Printf(s, " î╬\\r╬r s. Kap. Querschnitt");
    } else {
        // The top face is printed first although it has index 1, matching the order of the crack
        // widths. Index and free diameter must be swapped together, or a face would show the other
        // one's bar.
        Vev_Printf(s, ": î╬\\ro╬r = %d mm", Get_Bar_Diameter_Mm(index[1], free_d[1]));
        Vev_Printf(s, ", î╬\\ru╬r = %d mm", Get_Bar_Diameter_Mm(index[0], free_d[0]));
    }
    Vev_Printf(s, "\n");
}

// Minimum reinforcement against restraint, EN 1992-1-1, 7.3.2.
void _Write_Minimum_Reinforcement(const Section_Model &m, FILE *s)
{
    Vev_Input_Log_Heading(s, "Mindestbewehrung (EC 2, 7.3.2)");
    // The simplified hydration flag takes precedence in this heading line only; the restraint mode
    // in kind still decides below how the force is found. Modes 0 and 1 get no line of their own
    // here.
    const int kind = m.restraint_mode;
    if (m.hydration_simplified)
        _Line(s, "aus Abfluss der Hydratationswärme (vereinfacht)");
    else if (kind == 2)
        _Line(s, "aus Abfluss der Hydratationswärme: Bodenplatte mit Reibung und Kopplung an den Baugrund");
    else if (kind == 3)
        _Line(s, "aus Abfluss der Hydratationswärme: Wand auf Fundament, Behinderungsgrad nach L╬\\w╬r/H╬\\w╬r");
    Vev_Effective_Tensile_Strength(&m, s);
    if (kind > 0) {
        const char *pm = m.section_type == SECTION_SLAB ? "/m" : "";
        const int detail = m.output_control.detail_level;
        // This call has no stream and serves for its return value. The line for the EC 2 force is
        // written by the second call further down, so that it follows the derivation of n_ct in
        // the log.
        const double n_ec2 = Vev_Restraint_Force_Ec2(&m, nullptr, nullptr);
        double n_ct = 0.0;
        // Mode 1 takes the given force as it is. Modes 2 and 3 first determine the restraint of a
        // slab or a wall and then pass it through the reduction; these helpers also get the
        // stream, so their call order is the order in the log.
        if (kind == 1) {
            n_ct = m.restraint_force;
            Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct╬r = %.2lf kN%s (Vorgabe)\n", LINE_PREFIX, n_ct, pm);
        } else if (kind == 2) {
            n_ct = Vev_Restraint_Reduction(&m, Vev_Slab_Restraint(&m, s, detail), s);
        } else if (kind == 3) {
            n_ct = Vev_Restraint_Reduction(&m, Vev_Wall_Restraint(&m, s, detail), s);
        }
        Vev_Restraint_Force_Ec2(&m, s, "EC2");
        // The quotient is formed only for an EC 2 force above 0.001 kN, which keeps a zero force
        // from being a divisor.
        const double ratio = n_ec2 > 0.001 ? n_ct / n_ec2 : 0.0;
        // The sign follows the verdict with its tolerance of 0.001 kN, so
        // that a force within it reads "1.000 ¾ 1" beside "vorhanden" and
        // one beyond it "> 1" beside "nicht vorhanden".
        const bool safe = n_ct <= n_ec2 + 0.001;
        // Rounding to the three printed decimals keeps sign and number consistent. With n_ec2 =
        // 500 kN, n_ct = 450 gives "0.900 <", n_ct = 499.9 gives 0.9998, printed as 1.000 with
        // "¾", and n_ct = 510 gives "1.020 >".
        const char *sign = !safe ? ">" : Round_To_Decimals(ratio, 3) < 1.0 ? "<" : "¾";
        // The near-zero force is caught first, since it would otherwise pass as a verdict of crack
        // safety. A restraint mode above 3 also ends here, because n_ct then keeps its initial 0.
        if (n_ct < 0.001) {
            Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct╬r ", LINE_PREFIX);
            Vev_Printf(s, "= 0");
            Vev_Printf(s, " ê N╬\\ct╬r = N╬\\ct,EC2╬r\n");
        } else if (n_ct > n_ec2 + 0.001) {
            Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct╬r ", LINE_PREFIX);
            Vev_Printf(s, "> N╬\\ct,EC2╬r");
            Vev_Printf(s, "  ê  Risssicherheit nicht vorhanden");
            Vev_Printf(s, " (N╬\\ct╬r/N╬\\ct,EC2╬r = %.3lf %s 1)", ratio, sign);
            Vev_Printf(s, " ê N╬\\ct╬r = N╬\\ct,EC2╬r\n");
        } else {
            Vev_Printf(s, "%sZwangsschnittgröße N╬\\ct╬r ¾ N╬\\ct,EC2╬r  ê  Risssicherheit vorhanden", LINE_PREFIX);
            Vev_Printf(s, " (N╬\\ct╬r/N╬\\ct,EC2╬r = %.3lf %s 1)\n", ratio, sign);
        }
        Vev_Printf(s, "%s╬_Berechnung der Mindestbewehrung╬r mit ", LINE_PREFIX);
        // The EC 2 force goes into the minimum reinforcement in each of the three cases above,
        // whatever n_ct was. The text printed just before ends with "mit " and leaves the line
        // open for this call to continue.
        Compute_Calculated_Restraint(&m, n_ec2, s);
    }
    Vev_Printf(s, "%sBeiwert für die Spannungsverteilung k╬\\c╬r", LINE_PREFIX);
    // A given k_c of at most 0.001 is no value: the minimum takes k_c of
    // EN 1992-1-1, (7.2) under bending restraint, as without one.
    if (m.kc_mode == 0 || (m.kc_mode == 2 && !(m.kc_free > 0.001)))
        Vev_Printf(s, " aus Biegezwang");
    else if (m.kc_mode == 1)
        Vev_Printf(s, " aus zentrischem Zwang");
    else
        Vev_Printf(s, " = %.2lf", m.kc_free);
    Vev_Printf(s, "\n");
    Vev_Printf(s, "%sBeiwert zur Berücksichtigung von nichtlinear verteilten Eigenspannungen k", LINE_PREFIX);
    // Modes 0 and 1 name the origin of the restraint; any other mode prints the given number
    // k_free.
    if (m.k_mode == 0)
        Vev_Printf(s, " aus selbstinduziertem Zwang");
    else if (m.k_mode == 1)
        Vev_Printf(s, " aus außerhalb induziertem Zwang");
    else
        Vev_Printf(s, " = %.2lf", m.k_free);
    Vev_Printf(s, "\n");
    if (m.slow_hardening)
        _Line(s, "Reduktion der Mindestbewehrung infolge langsam erhärtenden Betons");
}

// Widths and bar diameters come first for every method. Methods 0 and 1 share the optional blocks
// for minimum reinforcement and crack width limit and differ in the heading; method 2 works with a
// steel strain and has neither block. An unknown method leaves just the common lines.
void _Write_Crack(const Section_Model &m, FILE *s)
{
    _Write_Crack_Widths(m, s);
    _Write_Bar_Diameters(m, s, m.crack_diameter, m.crack_free_diameter, true);
    if (m.crack_method == 0 || m.crack_method == 1) {
        if (m.crack_min_restraint)
            _Write_Minimum_Reinforcement(m, s);
        if (m.crack_width_limit) {
            Vev_Input_Log_Heading(s, m.crack_method == 0
                                         ? "Begrenzung der Rissbreite ohne direkte Berechnung (EC 2, 7.3.3)"
                                         : "Berechnung der Rissbreite (EC 2, 7.3.4)");
            // The product is the first number and the factor the second, so the arguments must
            // keep that order. A factor of 0.50 with f_ctm = 2.90 prints 1.45 N/mm² and then 0.50.
            Vev_Printf(s,
                       "%sBetonzugfestigkeit bei abgeschlossenem Rissbild f╬\\ct,eff╬r = k╬\\ct,0╬r%sf╬\\ctm╬r = %.2lf "
                       "N/mm², k╬\\ct,0╬r = %.2lf (Vorgabe)\n",
                       LINE_PREFIX, MARKUP_MUL_DOT, m.fct_final_factor * m.f_ctm, m.fct_final_factor);
            Vev_Printf(s, "%sBeiwert für den Dauerstandseffekt k╬\\t╬r", LINE_PREFIX);
            if (m.kt_mode == 0)
                Vev_Printf(s, " bei langfristiger Lasteinwirkung");
            else if (m.kt_mode == 1)
                Vev_Printf(s, " bei kurzzeitiger Lasteinwirkung");
            else
                Vev_Printf(s, " = %.2lf", m.kt_free);
            Vev_Printf(s, "\n");
        }
    } else if (m.crack_method == 2) {
        Vev_Input_Log_Heading(s, "Begrenzung der Rissbreite über zulässige Stahldehnungen");
        Vev_Printf(s, "%szulässige Stahldehnung ¥╬\\s╬r = %.3lfë\n", LINE_PREFIX, m.crack_steel_strain);
    }
    _Initial_From_Bending(m, s);
}

// The strength is formed here from factor and mean strength: 0.50 times 2.90 prints as 1.45 N/mm².
// It is the factor of the tightness check, kept apart from the one used by the crack check.
void _Write_Tightness_Strength(const Section_Model &m, FILE *s)
{
    Vev_Printf(s, "%sBetonzugfestigkeit zum Betrachtungszeitpunkt f╬\\ct,eff╬r = %.2lf%sfctm = %.2lf N/mm²\n",
               LINE_PREFIX, m.tight_fct_factor, MARKUP_MUL_DOT, m.tight_fct_factor * m.f_ctm);
}

void _Write_Tightness_Bars(const Section_Model &m, FILE *s)
{
    // Passing false leaves out the reference to the cross-section chapter, so a biaxial section
    // gets the words without a diameter.
    _Write_Bar_Diameters(m, s, m.tight_diameter, m.tight_free_diameter, false);
    _Write_Tightness_Strength(m, s);
}

// tight_kind chooses the guideline and tight_proof the proof within it: 0 for the depth of the
// compression zone, otherwise the crack width. Bars and tensile strength belong to the crack width
// proof, and under the second guideline also to the minimum reinforcement.
void _Write_Tightness(const Section_Model &m, FILE *s)
{
    // The text ends in a comma and a blank because the proof's own words follow on the same line.
    const char *check_only = m.tight_check_only ? "Nachweis ohne Bewehrungserhöhung, " : "";
    if (m.tight_kind == 0) {
        _Line(s, "für wasserundurchlässige Bauwerke aus Beton (DAfStb-Richtlinie 2017)");
        if (m.tight_proof == 0) {
            Vev_Input_Log_Heading(s, "Nachweis der Mindestdruckzonenhöhe");
            Vev_Printf(s, "%s%s", LINE_PREFIX, check_only);
            Vev_Printf(s, "zul. Druckzonenhöhe");
            Vev_Printf(s, " x╬\\D╬r = %.2lf mm\n", m.x_d_allowed);
        } else {
            Vev_Input_Log_Heading(s, "Nachweis der maximalen Rissbreite");
            Vev_Printf(s, "%s%s", LINE_PREFIX, check_only);
            Vev_Printf(s, "zul. Rissbreite");
            if (_Circle(m)) {
                Vev_Printf(s, " w╬\\a,lim╬r = %.2lf mm", m.tight_wk_outer);
                if (m.hollow)
                    Vev_Printf(s, ", w╬\\ki╬r = %.2lf mm", m.tight_wk_inner);
            } else if (m.uniaxial) {
                Vev_Printf(s, "n: w╬\\o,lim╬r = %.2lf mm", m.tight_wk_top);
                Vev_Printf(s, ", w╬\\u,lim╬r = %.2lf mm", m.tight_wk_bottom);
            }
            Vev_Printf(s, "\n");
            _Write_Tightness_Bars(m, s);
        }
    } else {
        _Line(s, "für Beton beim Umgang mit wassergefährdenden Stoffen (DAfStb-Richtlinie 2011)");
        if (m.tight_proof == 0) {
            Vev_Input_Log_Heading(s, "Nachweis der Mindestdruckzonenhöhe");
            Vev_Printf(s, "%s%s", LINE_PREFIX, check_only);
            Vev_Printf(s, "Sicherheitsbeiwerte für ");
            Vev_Printf(s, "die Eindringtiefe └╬\\e╬r = %.2lf, ", m.gamma_e_tight);
            Vev_Printf(s, "das Betontragverhalten in ungerissenen Bereichen └╬\\c╬r = %.2lf", m.gamma_c_tight);
            Vev_Printf(s, "\n%s", LINE_PREFIX);
            Vev_Printf(s, "zul. charakteristische Eindringtiefe");
            Vev_Printf(s, " e╬\\tk╬r = %.2lf mm", m.e_tk_allowed);
            // The design depth is the characteristic one times its safety factor: 40.00 mm with a
            // factor of 1.50 prints 60.00 mm.
            Vev_Printf(s, "  ê  e╬\\td╬r = └╬\\e╬r%se╬\\tk╬r = %.2lf mm", MARKUP_MUL_DOT,
                       m.gamma_e_tight * m.e_tk_allowed);
            Vev_Printf(s, "\n");
        } else {
            Vev_Input_Log_Heading(s, "Nachweis der maximalen Rissbreite");
            Vev_Printf(s, "%s%s", LINE_PREFIX, check_only);
            Vev_Printf(s, "Sicherheitsbeiwert für ");
            Vev_Printf(s, "die Rissbreite └╬\\r╬r = %.2lf", m.gamma_r_tight);
            Vev_Printf(s, "\n%s", LINE_PREFIX);
            Vev_Printf(s, "zul. charakteristische Rissbreite");
            if (_Circle(m)) {
                Vev_Printf(s, " w╬\\ka╬r = %.2lf mm", m.tight_wk_outer);
                if (m.hollow)
                    Vev_Printf(s, ", w╬\\ki╬r = %.2lf mm", m.tight_wk_inner);
            } else if (m.uniaxial) {
                Vev_Printf(s, " w╬\\ko╬r = %.2lf mm", m.tight_wk_top);
                Vev_Printf(s, ", w╬\\ku╬r = %.2lf mm", m.tight_wk_bottom);
            }
            Vev_Printf(s, "\n");
        }
        // The two branches exclude each other, so bars and strength appear once even if crack
        // width and minimum reinforcement are both checked; they then stand under the heading of
        // the minimum reinforcement.
        if (m.tight_min_reinforcement) {
            Vev_Input_Log_Heading(s, "Nachweis der Mindestbewehrung");
            _Write_Tightness_Bars(m, s);
        } else if (m.tight_proof != 0) {
            _Write_Tightness_Bars(m, s);
        }
    }
    _Initial_From_Bending(m, s);
}

void _Write_Fatigue(const Section_Model &m, FILE *s)
{
    // Anything but 1 counts as method 0, so the title and the stress range further down cannot
    // disagree for an unexpected value.
    const int method = m.fatigue_method == 1 ? 1 : 0;
    Vev_Printf(s, "%s%s", LINE_PREFIX,
               method == 0 ? "über schädigungsäquivalente Spannungsschwingbreiten" : "mit vereinfachten Verfahren");
    if (m.fatigue_shear)
        Vev_Printf(s, " einschl. Querkraftnachweis");
    if (m.fatigue_check_only)
        Vev_Printf(s, ", Nachweis ohne Bewehrungserhöhung");
    Vev_Printf(s, "\n");
    if (m.fatigue_concrete) {
        Vev_Printf(s, "%s╬_Nachweis für den Beton:╬r ", LINE_PREFIX);
        Vev_Printf(s, "Beginn der zyklischen Belastung t╬\\0╬r = %.0lf d\n", m.fatigue_t0);
    }
    if (m.fatigue_steel) {
        Vev_Printf(s, "%s╬_Nachweis für die Bewehrung", LINE_PREFIX);
        if (m.fatigue_shear)
            Vev_Printf(s, "\n%s", LINE_PREFIX);
        else
            Vev_Printf(s, ":╬r ");
        Vev_Printf(s, "Spannungsschwingbreite");
        if (m.fatigue_shear)
            Vev_Printf(s, ", ");
        // Each method has its own stress ranges: element 0 holds those of the damage-equivalent
        // method, element 1 those of the simplified one. The value for bent bars is added only
        // with the shear check.
        if (method == 0) {
            Vev_Printf(s, " ú╠╬\\Rsk╬r = %.1lf N/mm²", m.delta_sigma_rsk[0]);
            if (m.fatigue_shear)
                Vev_Printf(s, " (gerader Stab), ú╠╬\\Rsk,v╬r = %.1lf N/mm² (gebogener Stab)", m.delta_sigma_rsk_v[0]);
        } else {
            Vev_Printf(s, " ú╠╬\\s╬r = %.1lf N/mm²", m.delta_sigma_rsk[1]);
            if (m.fatigue_shear)
                Vev_Printf(s, " (gerader Stab), ú╠╬\\v╬r = %.1lf N/mm² (gebogener Stab)", m.delta_sigma_rsk_v[1]);
        }
        Vev_Printf(s, "\n");
        char phi[24];
        // Fatigue_Phi_Shows decides whether the factor is worth a line. The text is built in phi,
        // which therefore has to live until the print has used it.
        if (Fatigue_Phi_Shows(&m))
            Vev_Printf(s, "%sdynamischer Vergrößerungsfaktor ú┌╬\\fat╬r = %s\n", LINE_PREFIX,
                       Vev_Given_Value_Text(phi, sizeof phi, Fatigue_Phi(&m), 2));
    }
    if (m.fatigue_shear) {
        Vev_Printf(s, "%s╬_Querkraft\n", LINE_PREFIX);
        Vev_Printf(s, "%sQuerkraftbewehrung: ", LINE_PREFIX);
        // The next print begins with LINE_PREFIX, so ending this line is left to the helper. The
        // strut angle below is different: its line is closed here.
        Vev_Input_Log_Link_Steel(s, m.fatigue_shear_steel, m.output_control.extra_information != 0);
        Vev_Printf(s, "%sNeigungswinkel der Querkraftbewehrung ║ = %.0lf°", LINE_PREFIX, m.fatigue_link_angle);
        Vev_Printf(s, ", ");
        Vev_Input_Log_Strut_Angle(s, m.fatigue_strut_mode, m.fatigue_strut_angle);
        Vev_Printf(s, "\n");
        // Mode 1 means no minimum shear reinforcement and 2 that of a slab; any other value is
        // reported as a beam.
        if (m.fatigue_min_shear_mode == 1)
            _Line(s, "ohne Mindestbewehrung");
        else if (m.fatigue_min_shear_mode == 2)
            _Line(s, "mit Mindestbewehrung (Platte)");
        else
            _Line(s, "mit Mindestbewehrung (Balken)");
    }
    _Initial_From_Bending(m, s);
}

// Safety check (type 6) and strain state (type 7).
void _Write_Given_Reinforcement(const Section_Model &m, int type, FILE *s)
{
    // One flag selects the field set: the safety_ fields for type 6, the strain_ fields otherwise.
    // A new type routed here would silently be read as a strain state.
    const bool safety = type == CHECK_SAFETY;
    Vev_Printf(s, "%sBerechnung des %s-Querschnitts\n", LINE_PREFIX,
               (safety ? m.safety_net_section : m.strain_net_section) ? "Netto" : "Brutto");
    if (safety ? m.safety_fire_strength : m.strain_fire_strength)
        _Line(s, "Querschnittsfestigkeit aus der Brandbemessung");
    // Chosen reinforcement wins over reinforcement from the bending design, and at most one of the
    // two lines is written. If choosing is active but this check does not use the chosen bars, the
    // bending line can still appear.
    if (m.choose_reinforcement && (safety ? m.safety_chosen : m.strain_chosen))
        _Line(s, safety ? "Nachweis für die gewählte Bewehrung (einschl. der erforderlichen Achsabstände)"
                        : "Dehnungszustand für die gewählte Bewehrung");
    else if (m.initial_from_bending && m.check_bending)
        _Line(s, "Bewehrung wird von der Biegebemessung übernommen");
}

} // namespace

// Without a model or a stream nothing is written, and an unlisted type also writes nothing. The
// writers take the model by reference and do not test it again, so the null check must stay ahead
// of the dereference.
void Vev_Input_Log_Check_Parameters(const Section_Model *model, int type, FILE *stream)
{
    if (!model || !stream)
        return;
    const Section_Model &m = *model;
    switch (type) {
    case CHECK_FIRE:
        Vev_Input_Log_Fire(model, stream);
        break;
    case CHECK_STRESS:
        _Write_Stresses(m, stream);
        break;
    case CHECK_CRACK:
        _Write_Crack(m, stream);
        break;
    case CHECK_TIGHTNESS:
        _Write_Tightness(m, stream);
        break;
    case CHECK_FATIGUE:
        _Write_Fatigue(m, stream);
        break;
    case CHECK_SAFETY:
    case CHECK_STRAIN:
        _Write_Given_Reinforcement(m, type, stream);
        break;
    default:
        break;
    }
}
