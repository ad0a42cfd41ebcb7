// calc_125_uniaxial_output.cpp - the design text of one combination of a
// standard section in uniaxial mode (contracts in calc_125_uniaxial_output.h).
//
// Units as printed: forces kN, moments kNm, lengths cm, areas cm2 (links
// cm2/m), angles degrees; the engine's flange and joint stresses are kN/m2
// and print as N/mm2 (x 0.001) or, for the joint, per metre of contact
// width. EN 1992-1-1 clauses: bending 6.1, shear 6.2, torsion 6.3 with the
// interaction 6.3.2(4) and (5), web-to-flange connection 6.2.4, joints 6.2.5.
#include "beton_ec2/querschnitt/calc_125_uniaxial_output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "beton_ec2/querschnitt/calc_125_run_messages.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_excess_line.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_result_lines.h"
#include "report/vev_shear_values.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/calc_15_shear.h"

namespace {
const double PI = 3.14159265358979323846;
const double ZERO_FORCE = 0.01;  // kN, kNm: no force
const double ZERO_AREA = 0.01;   // cm2, cm2/m
const double ERROR_BELOW = -0.1; // error codes of the design
const int SECTION_KIND_T = 1;
const int SECTION_KIND_I = 2;
const int SECTION_KIND_CIRCLE = 3;

double _Cot(double degrees)
{
    const double t = std::tan(degrees * PI / 180.0);
    return std::fabs(t) > 1e-12 ? 1.0 / t : 0.0;
}

// What one call prints: the row's forces and the settings of the output.
struct Output {
    FILE *stream;
    const Calc15_Result_Row *r;
    Calc15_Result_Row *writable;
    int kind;
    bool inner;       // a circle with an inner layer
    int detail;
    double n, m, v, t; // N, M, |V|, |T|

    bool Circle() const { return kind == SECTION_KIND_CIRCLE; }
    bool Shear() const { return v > ZERO_FORCE; }
    bool Torsion() const { return t > ZERO_FORCE; }
};

void _Tab_Stop()
{
    const double tab = 2.0; // cm
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
}

// --- bending design and beam minimum reinforcement ------------------------

void _Design_Aids(const Output &o)
{
    const Calc15_Result_Row &r = *o.r;
    const double d = r.d_eff, z = r.lever_ratio * d, x = r.xd_ratio * d;
    if (o.detail == 1) {
        Vev_Printf(o.stream, "%sBemessungshilfswerte: d = %.1lf cm, z = %.1lf cm, x = %.2lf cm\n",
                   LINE_PREFIX, d, z, x);
    } else if (o.detail >= 2) {
        Vev_Printf(o.stream, "%sBemessungshilfswerte:\n", LINE_PREFIX);
        Vev_Printf(o.stream, "%sstatische Höhe d = %.1lf cm, ", LINE_PREFIX, d);
        Vev_Printf(o.stream, "Hebelarm der inneren Kräfte z = %.1lf cm, ", z);
        Vev_Printf(o.stream, "Betondruckzonenhöhe x = %.2lf cm\n", x);
    }
}

// The areas of the faces and the line end: "A╬\\s<infix>a<suffix>╬r" (and
// the inner layer) of a circle, else "A╬\\s<infix>o<suffix>╬r" (top) and
// "A╬\\s<infix>u<suffix>╬r" (bottom).
void _Face_Areas(const Output &o, const char *infix, const char *suffix, double bottom, double top)
{
    FILE *s = o.stream;
    if (o.Circle()) {
        Vev_Printf(s, "A╬\\s%sa%s╬r = %.2lf cm²", infix, suffix, bottom);
        if (o.inner)
            Vev_Printf(s, ", A╬\\s%si%s╬r = %.2lf cm²", infix, suffix, top);
    } else {
        Vev_Printf(s, "A╬\\s%so%s╬r = %.2lf cm², A╬\\s%su%s╬r = %.2lf cm²", infix, suffix, top, infix,
                   suffix, bottom);
    }
    Vev_Printf(s, "\n");
}

// The reason of a row that the largest ratio stops: the ratio of the
// design's areas over the concrete of the check block (a slab's metre
// strip) against the largest ratio, as the design compared them.
void _Ratio_Excess(const Output &o)
{
    const Calc15_Result_Row &r = *o.r;
    if (!(r.flags & CALC15_RATIO_EXCEEDED))
        return;
    char line[160];
    Ratio_Excess_Text(line, sizeof line, r.ratio, CALC15_BLOCK.max_ratio);
    Vev_Error_Line(o.stream, line);
}

// The areas of the row differ from those of its design: a minimum raised
// them.
bool _Raised(const Calc15_Result_Row &r)
{
    return std::fabs(r.as_bottom - r.as_bottom_design) > ZERO_AREA || std::fabs(r.as_top - r.as_top_design) > ZERO_AREA;
}

// The line of the terms of a minimum of EN 1992-1-1, (9.1N): nothing for a
// row of another rule (min_rho 0). A circle (kind) gives its ring too.
void _Minimum_Terms(FILE *s, const Calc15_Result_Row &r, int kind)
{
    const Nad_Ec2_Params *a = Nad_Ec2();
    if (!a || !(r.min_rho > 0.0))
        return;
    Vev_Printf(s, "%sA╬\\s,min╬r = max(%.2lf%sf╬\\ctm╬r/f╬\\yk╬r; %.4lf)%sb╬\\t╬r%sd", LINE_PREFIX, a->as_min_beam,
               MARKUP_MUL_DOT, a->as_min_beam_floor, MARKUP_MUL_DOT, MARKUP_MUL_DOT);
    Vev_Beam_Minimum_Terms(s, r.min_rho, r.min_b_t, r.min_d, r.min_rho * r.min_b_t * r.min_d,
                           kind == SECTION_KIND_CIRCLE);
}

void _Bending(const Output &o, int part)
{
    if (std::fabs(o.n) <= ZERO_FORCE && std::fabs(o.m) <= ZERO_FORCE)
        return;
    FILE *s = o.stream;
    Vev_End_Text(s);
    Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s",
                part == UNIAXIAL_BENDING ? "Biegebemessung (EC 2, 6.1)"
                                         : "Mindestbewehrung (EC 2, 9.2.1.1(1))");
    _Tab_Stop();
    // A minimum of (9.1N) is no design for the row's moment, which only
    // picks the face: no design forces beside it.
    if (!(o.r->flags_2 & CALC15_MINIMUM_WITHOUT_MOMENT)) {
        Vev_Printf(s, "%s╬_Biegung/Normalkraft\n", LINE_PREFIX);
        Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX,
                   o.n, o.m);
    }
    if (o.r->d_eff < 0.01)
        o.writable->as_bottom = -1.0; // no effective depth: the areas show the error
    else if (part == UNIAXIAL_BENDING)
        _Design_Aids(o);

    const Calc15_Result_Row &r = *o.r;
    Vev_Printf(s, "%s╬_Bewehrung\n", LINE_PREFIX);
    if (r.as_bottom < ERROR_BELOW)
        Vev_Printf(s, "%sA╬\\s╬r Fehler%s\n", Vev_Red_On(), Vev_Colour_Off());
    else
        _Face_Areas(o, "", "", r.as_bottom, r.as_top);

    const bool raised = _Raised(r);
    if (r.as_bottom > ERROR_BELOW && raised) {
        Vev_Printf(s, "%sstatisch erforderliche Bewehrung: ", LINE_PREFIX);
        _Face_Areas(o, "b", "", r.as_bottom_design, r.as_top_design);
        Vev_Printf(s, "%sMindestbewehrung: ", LINE_PREFIX);
        _Face_Areas(o, "b", ",Min", r.as_min_bottom, r.as_min_top);
    }
    // The terms of a minimum of EN 1992-1-1, (9.1N), where it shows.
    if (r.as_bottom > ERROR_BELOW && (raised || part != UNIAXIAL_BENDING))
        _Minimum_Terms(s, r, o.kind);
    _Ratio_Excess(o);
    Vev_Clear_Tab_Stops();
}

// --- shear block -------------------------------------------------------------

void _Shear(const Output &o)
{
    FILE *s = o.stream;
    const Calc15_Shear_Group &g = o.r->shear;
    Vev_Printf(s, "%s╬_Querkraft (EC 2, 6.2)\n", LINE_PREFIX);
    Vev_Printf(s, "%sBemessungsquerkraft V╬\\Ed╬r = %.2lf kN\n", LINE_PREFIX, o.v);
    if (g.v_rd_max < 0.01) {
        o.writable->shear.links[0] = -1.0; // no strut resistance: links not determinable
        return;
    }
    // V_Ed above 0.5 nu b_w d f_cd (EN 1992-1-1, 6.2.2 (6)): the design
    // failed before it chose a strut angle; v_rd_max holds that bound.
    const bool upper_bound = (o.r->flags & CALC15_SHEAR_FAILED) && (o.r->flags_2 & CALC15_SHEAR_UPPER_BOUND);
    const char *resistance = upper_bound ? UPPER_SHEAR_BOUND_LABEL : "V╬\\Rd,max╬r";
    Vev_Shear_Values values{};
    values.letter = "";
    values.rho_l = g.rho_l;
    values.lever_arm = g.lever_arm;
    values.depth = o.r->xd_ratio * o.r->d_eff;
    values.v_rd_c = g.v_rd_c;
    values.theta = g.theta;
    values.v_rd_max = g.v_rd_max;
    values.upper_bound = upper_bound;
    values.resistance = resistance;
    values.range = static_cast<int>(std::clamp(g.link_class, -1.0e9, 1.0e9));
    values.force = o.v;
    values.delta_f = g.delta_f_td;
    values.cot_theta = true;
    values.magnitude = true;
    Vev_Shear_Value_Lines(s, o.detail, values);
    if (o.detail >= 2 && g.links[0] > ZERO_AREA)
        Vev_Printf(s, "%sBügelbewehrung a╬\\sbv╬r = %.2lf cm²/m\n", LINE_PREFIX, g.links[0]);
    // The strut does not carry the shear force: no links carry it either.
    if ((o.r->flags & CALC15_SHEAR_FAILED) && o.v > g.v_rd_max + 0.001)
        Vev_Excess_Line(s, "V╬\\Ed╬r", o.v, resistance, g.v_rd_max, "kN");
}

void _Torsion(const Output &o)
{
    FILE *s = o.stream;
    const Calc15_Shear_Group &g = o.r->shear;
    Vev_Printf(s, "%s╬_Torsion (EC 2, 6.3)\n", LINE_PREFIX);
    Vev_Printf(s, "%sBemessungsmoment T╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, o.t);
    if (g.t_rd_max < 0.01) {
        // No torsion resistance: reinforcement and interaction not determinable.
        o.writable->shear.torsion_long[0] = -1.0;
        o.writable->shear.torsion_links[0] = -1.0;
        if (o.Shear())
            o.writable->shear.interaction_ratios[0] = -1.0;
        return;
    }
    const char *label = o.Shear() ? "V╬\\Ed,T+V╬r" : "V╬\\Ed,T╬r";
    if (o.detail == 1) {
        Vev_Printf(s,
                   "%sBemessungshilfswerte: %s = %.2lf kN, t╬\\ef,i╬r = %.1lf cm, z╬\\i╬r = %.1lf cm, "
                   "░ = %.2lf°, T╬\\Rd,max╬r = %.2lf kNm\n",
                   LINE_PREFIX, label, g.v_ed_tv, g.t_ef, g.torsion_lever, g.theta, g.t_rd_max);
    } else if (o.detail >= 2) {
        Vev_Printf(s, "%sQuerkraft infolge Torsion %s = %.2lf kN\n", LINE_PREFIX, label, g.v_ed_tv);
        Vev_Printf(s, "%seffektive Wanddicke t╬\\ef,i╬r = %.1lf cm, Wandhöhe z╬\\i╬r = %.1lf cm\n",
                   LINE_PREFIX, g.t_ef, g.torsion_lever);
        Vev_Printf(s, "%sDruckstrebenwinkel ░ = %.2lf° (cot ░ = %.3lf), ", LINE_PREFIX, g.theta,
                   _Cot(g.theta));
        // T_Rd,max is a moment: kNm (the unit of the detail-1 line).
        Vev_Printf(s, "maximale Torsionstragfähigkeit T╬\\Rd,max╬r = %.2lf kNm\n", g.t_rd_max);
    }
    if (!o.Shear() && Nad_Base_Number() == 0 && g.torsion_limit > 0.0) {
        // Without shear force (6.31) with V_Ed = 0: T_Ed/T_Rd,c <= 1 needs
        // the minimum reinforcement only.
        const double ratio = o.t / g.torsion_limit;
        char text[24];
        Vev_Printf(s, "%sTorsionsrissmoment T╬\\Rd,c╬r = %.2lf kNm\n", LINE_PREFIX, g.torsion_limit);
        Vev_Printf(s, "%sFür T╬\\Ed╬r/T╬\\Rd,c╬r = %s  %s  1", LINE_PREFIX, Vev_Ratio_Text(text, sizeof text, ratio),
                   Vev_Ratio_Sign(ratio));
        Vev_Printf(s, "%s", ratio <= 1.0 ? ": nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n"
                                         : ": Torsionsbewehrung erforderlich\n");
    }
    if (g.torsion_links[0] > ZERO_AREA)
        Vev_Printf(s,
                   "%sBügelbewehrung a╬\\sbt╬r = %.2lf cm²/m (2-schnittig), Längsbewehrung "
                   "A╬\\st╬r = %.2lf cm²\n",
                   LINE_PREFIX, 2.0 * g.torsion_links[0], g.torsion_long[0]);
    if ((o.r->flags & CALC15_TORSION_FAILED) && o.t > g.t_rd_max + 0.001)
        Vev_Excess_Line(s, "T╬\\Ed╬r", o.t, "T╬\\Rd,max╬r", g.t_rd_max, "kNm");
}

// EN 1992-1-1, 6.3.2(4): (T_Ed/T_Rd,max)^e + (V_Ed/V_Rd,max)^e <= 1. The
// verdict is the engine's (its flag, which fails the combination's result
// at every detail level); the line shows it with the value compared.
void _Interaction_Verdict(const Output &o, const char *exponent)
{
    const double ratio = o.r->shear.interaction_ratios[0];
    const bool holds = !(o.r->flags & CALC15_SHEAR_INTERACTION);
    char text[24];
    Vev_Printf(o.stream, "  ê  Nachweis: (T╬\\Ed╬r/T╬\\Rd,max╬r)%s+(V╬\\Ed╬r/V╬\\Rd,max╬r)%s",
               exponent, exponent);
    Vev_Printf(o.stream, " = %s  %s  1  %s\n", Vev_Ratio_Text(text, sizeof text, ratio), Vev_Ratio_Sign(ratio),
               holds ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
}

void _Interaction(const Output &o)
{
    FILE *s = o.stream;
    const Calc15_Shear_Group &g = o.r->shear;
    const char *minimum = ": nur Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n";
    Vev_Printf(s, "%s╬_Querkraft mit Torsion (EC 2, 6.3.2(4))\n", LINE_PREFIX);
    Vev_Printf(s, "%sTorsionsrissmoment T╬\\Rd,c╬r = %.2lf kNm", LINE_PREFIX, g.torsion_limit);
    if (Nad_Base_Number() == 0) {
        // Recommended values, 6.3.2(5): T_Ed/T_Rd,c + V_Ed/V_Rd,c <= 1 needs
        // the minimum reinforcement only (torsion alone: _Torsion).
        Vev_Printf(s, "\n");
        if (g.torsion_limit <= 0.0 || g.v_rd_c <= 0.0) {
            // Without the cracking resistances the sum has no value; the
            // interaction decides.
            Vev_Printf(s, "%s", LINE_PREFIX);
            _Interaction_Verdict(o, "");
            return;
        }
        // (6.31) as computed, without a tolerance.
        const double sum = o.t / g.torsion_limit + o.v / g.v_rd_c;
        char text[24];
        Vev_Printf(s, "%sFür T╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r", LINE_PREFIX);
        Vev_Printf(s, " = %s  %s  1", Vev_Ratio_Text(text, sizeof text, sum), Vev_Ratio_Sign(sum));
        if (sum <= 1.0) {
            Vev_Printf(s, "%s", minimum);
            return;
        }
        _Interaction_Verdict(o, "");
        return;
    }
    // National rule: the torsion shear force V' against V_Rd,c.
    const double v_t = g.v_ed_eff;
    Vev_Printf(s, ", Torsionsquerkraft V╬\\Ed,T╬r = %.2lf kN\n", v_t);
    Vev_Printf(s, "%sFür T╬\\Ed╬r %s T╬\\Rd,c╬r  und  V╬\\Ed,T╬r %s V╬\\Rd,c╬r", LINE_PREFIX,
               Vev_Relation_Sign_Le(static_cast<float>(o.t), static_cast<float>(g.torsion_limit + 0.01)),
               Vev_Relation_Sign_Le(static_cast<float>(v_t), static_cast<float>(g.v_rd_c + 0.01)));
    if (o.t >= g.torsion_limit + 0.01 || v_t >= g.v_rd_c + 0.01)
        _Interaction_Verdict(o, o.Circle() && o.inner ? "" : "²");
    else
        Vev_Printf(s, "%s", minimum);
}

// One flange of the web-to-flange connection (EN 1992-1-1, 6.2.4).
void _Flange(const Output &o, int flange, const char *suffix)
{
    FILE *s = o.stream;
    const Calc15_Shear_Group &g = o.r->shear;
    const double a_sf = g.links[1 + flange];
    const double v = g.flange_v_rd_max[flange] * 0.001; // kN/m2 -> N/mm2
    // Stresses in the two decimals of the verdict line.
    Vev_Printf(s, "%sLängsschubspannung v╬\\Ed,f%s╬r = %.2lf N/mm²\n", LINE_PREFIX, suffix,
               g.flange_v_ed[flange] * 0.001);
    if (std::fabs(a_sf) <= 0.001) {
        if (o.detail == 1) {
            Vev_Printf(s, "%sBemessungshilfswerte: ", LINE_PREFIX);
            Vev_Printf(s, "min v╬\\Ed,f%s╬r = %.2lf N/mm² ‗ v╬\\Ed,f%s╬r ê a╬\\sf%s╬r = 0\n", suffix, v,
                       suffix, suffix);
        } else if (o.detail >= 2) {
            Vev_Printf(s, "%sminimale Schubspannung min v╬\\Ed,f%s╬r = %.2lf N/mm² ‗ v╬\\Ed,f%s╬r",
                       LINE_PREFIX, suffix, v, suffix);
            Vev_Printf(s, " ê keine Querbewehrung erforderlich (a╬\\sf%s╬r = 0)\n", suffix);
        }
    } else if (a_sf > 0.001 || (a_sf < ERROR_BELOW && v > 0.001)) {
        const double cot = g.flange_cot_theta[flange];
        const double theta = std::atan2(1.0, cot) * 180.0 / PI; // theta_f = arccot(cot theta_f)
        if (o.detail == 1) {
            Vev_Printf(s, "%sBemessungshilfswerte: ", LINE_PREFIX);
            Vev_Printf(s, "░╬\\f%s╬r = %.2lf°, v╬\\Rd,max,f%s╬r = %.2lf N/mm²\n", suffix, theta,
                       suffix, v);
        } else if (o.detail >= 2) {
            // The annex's angle of the design, or one raised towards 45
            // degrees so that the strut carries v_Ed,f, or 45 degrees of a
            // failure (EN 1992-1-1, 6.2.4 (4)).
            const Nad_Ec2_Params *annex = CALC15_BLOCK.materials.annex ? CALC15_BLOCK.materials.annex
                                                                       : Nad_Ec2();
            const bool simplified = a_sf > 0.001 && (std::fabs(cot - annex->cot_theta_f_compression) < 1e-9 ||
                                                     std::fabs(cot - annex->cot_theta_f_tension) < 1e-9);
            Vev_Printf(s, "%sDruckstrebenwinkel%s ░╬\\f%s╬r = %.2lf° (cot ░╬\\f%s╬r = %.2lf), ", LINE_PREFIX,
                       simplified ? " (vereinfacht)" : "", suffix, theta, suffix, cot);
            Vev_Printf(s, "maximale Schubtragfähigkeit v╬\\Rd,max,f%s╬r = %.2lf N/mm²\n", suffix, v);
            if (a_sf > 0.001)
                Vev_Printf(s,
                           "%sQuerbewehrung pro Abschnittslänge a╬\\sf%s╬r = A╬\\sf%s╬r/s╬\\f%s╬r = %.2lf cm²/m\n",
                           LINE_PREFIX, suffix, suffix, suffix, a_sf);
        }
        // The struts of the flange do not carry v_Ed,f (EN 1992-1-1, 6.2.4
        // (4), Eq. (6.22)): no transverse reinforcement carries it either.
        if (a_sf < ERROR_BELOW) {
            const std::string acting = std::string("v╬\\Ed,f") + suffix + "╬r";
            const std::string resisting = std::string("v╬\\Rd,max,f") + suffix + "╬r";
            Vev_Excess_Line(s, acting.c_str(), g.flange_v_ed[flange] * 0.001, resisting.c_str(), v, "N/mm²");
        }
    }
}

// Writes the flange block; returns true when it was written.
bool _Flanges(const Output &o)
{
    if (o.kind != SECTION_KIND_T && o.kind != SECTION_KIND_I)
        return false;
    const Calc15_Shear_Group &g = o.r->shear;
    const bool top = g.flange_v_ed[0] > 0.001;
    const bool bottom = g.flange_v_ed[1] > 0.001;
    if (!top && !(o.kind == SECTION_KIND_I && bottom))
        return false;
    FILE *s = o.stream;
    Vev_Printf(s, "%s╬_Schubkräfte zwischen Balkensteg und Gurt (EC 2, 6.2.4)\n", LINE_PREFIX);
    if (top) {
        if (o.kind == SECTION_KIND_I)
            Vev_Printf(s, "%sGurt oben:\n", LINE_PREFIX);
        _Flange(o, 0, o.kind == SECTION_KIND_I ? "o" : "");
    }
    if (bottom) {
        Vev_Printf(s, "%sGurt unten:\n", LINE_PREFIX);
        _Flange(o, 1, "u");
    }
    return true;
}

// The reason of a joint the design could not reinforce: the shear stress
// v_Edi at or beyond the crushing limit v_Rdi,max (EN 1992-1-1, 6.2.5 (1),
// Eq. (6.25)); both per metre of contact width (factor f), kN/m2.
void _Joint_Crushing(const Output &o, double f)
{
    const Calc15_Shear_Group &g = o.r->shear;
    if (g.joint_as >= ERROR_BELOW || g.v_edi < g.v_rdi_max - 0.001)
        return;
    Vev_Printf(o.stream, "%sNachweis: v╬\\Ed,i╬r = %.1lf kN/m²  %s  v╬\\Rdi,max╬r = %.1lf kN/m²  %s\n",
               LINE_PREFIX, f * g.v_edi, Vev_Relation_Mark_Le(f * g.v_edi, f * g.v_rdi_max),
               f * g.v_rdi_max, Vev_Mark_Not_Ok());
}

// A joint its cohesion and friction carry, v_Edi <= v_Rdi = c f_ctd + mu
// sigma_n (EN 1992-1-1, 6.2.5 (1), Eq. (6.25) without reinforcement), within
// the crushing limit v_Rdi,max that caps the whole v_Rdi: the design gives no
// joint reinforcement.
bool _Joint_Carried(const Calc15_Shear_Group &g)
{
    return g.joint_as >= ERROR_BELOW && g.v_edi < g.v_rdi + 0.001;
}

// The proof of a carried joint, per metre of contact width (factor f): the
// cohesion and friction carry v_Edi, and v_Edi stays within v_Rdi,max.
void _Joint_Carried_Lines(const Output &o, double f)
{
    const Calc15_Shear_Group &g = o.r->shear;
    Vev_Printf(o.stream,
               "%sNachweis: v╬\\Ed,i╬r = %.1lf kN/m²  %s  v╬\\Rdi,c╬r = %.1lf kN/m²  ê  keine "
               "Verbundbewehrung erforderlich (a╬\\sbi╬r = 0)\n",
               LINE_PREFIX, f * g.v_edi, Vev_Relation_Mark_Le(f * g.v_edi, f * g.v_rdi), f * g.v_rdi);
    Vev_Printf(o.stream, "%sNachweis: v╬\\Ed,i╬r = %.1lf kN/m²  %s  v╬\\Rdi,max╬r = %.1lf kN/m²  %s\n",
               LINE_PREFIX, f * g.v_edi, Vev_Relation_Mark_Le(f * g.v_edi, f * g.v_rdi_max),
               f * g.v_rdi_max, Vev_Mark_Ok());
}

// Shear at the joint (EN 1992-1-1, 6.2.5); returns true when written.
bool _Joint(const Output &o, double contact_width)
{
    const Calc15_Shear_Group &g = o.r->shear;
    if (g.v_edi <= 0.001)
        return false;
    FILE *s = o.stream;
    const double f = contact_width > 0.001 ? 100.0 / contact_width : 1.0; // per metre of b_i
    Vev_Printf(s, "%s╬_Schubkraftübertragung in Fugen (EC 2, 6.2.5)\n", LINE_PREFIX);
    Vev_Printf(s, "%sBemessungsquerkraft V╬\\Ed╬r = %.2lf kN\n", LINE_PREFIX, o.v);
    if (g.v_rdi_max < 0.01) {
        o.writable->shear.joint_as = -1.0; // no crushing limit: joint reinforcement not determinable
        return true;
    }
    const bool carried = _Joint_Carried(g);
    if (o.detail == 1) {
        Vev_Printf(s, "%sBemessungshilfswerte: ", LINE_PREFIX);
        Vev_Printf(s, "Ã╬\\Ed,i╬r = %.1lf kN/m², ", f * g.v_edi);
        Vev_Printf(s, "z╬\\i╬r = %.1lf cm, ", g.joint_lever);
        Vev_Printf(s, "v╬\\Rdi,c╬r = %.1lf kN/m², ", f * g.v_rdi);
        Vev_Printf(s, "╬tv╬\\Rdi,max╬r = %.1lf kN/m²\n", f * g.v_rdi_max);
        if (carried)
            _Joint_Carried_Lines(o, f);
        _Joint_Crushing(o, f);
        return true;
    }
    if (o.detail < 2) {
        _Joint_Crushing(o, f);
        return true;
    }
    const char *dot = MARKUP_MUL_DOT;
    const Calc15_Joint_Settings joint = Calc15_Get_Joint_Settings(&CALC15_BLOCK);
    const Nad_Ec2_Params *annex = CALC15_BLOCK.materials.annex ? CALC15_BLOCK.materials.annex
                                                               : Nad_Ec2();
    const int kind = std::clamp(joint.surface_kind, 0, 3);
    const double theta = joint.strut_angle > 0.001 ? joint.strut_angle : g.theta;
    double c = joint.n_ed > 0.001 ? 0.0 : annex->c_interface[kind]; // no cohesion in tension
    if (joint.dynamic)
        c = annex->base_number != 0 ? 0.0 : 0.5 * c; // 6.2.5(5): halved under dynamic loading
    Vev_Printf(s,
               "%sBemessungswert der zu übertragenden Schubkraft Ã╬\\Ed,i╬r = "
               "╗╬\\i╬r%sV╬\\Ed╬r/(z╬\\i╬r%sb╬\\i╬r) = %.1lf kN/m²\n",
               LINE_PREFIX, dot, dot, f * g.v_edi);
    Vev_Printf(s, "%sHebelarm des zusammengesetzten Querschnitts z╬\\i╬r = %.1lf cm\n", LINE_PREFIX,
               g.joint_lever);
    Vev_Printf(s,
               "%sBreite der Kontaktfläche b╬\\i╬r = %.2lf cm, Druckstrebenwinkel ░╬\\i╬r = %.2lf° "
               "(cot ░╬\\i╬r = %.2lf)\n",
               LINE_PREFIX, contact_width, theta, _Cot(theta));
    Vev_Printf(s, "%sNormalspannung senkrecht zur Fuge ╠╬\\n╬r = ", LINE_PREFIX);
    if (joint.n_ed < -0.041)
        Vev_Printf(s, "-n╬\\Ed╬r / b╬\\i╬r < 0.6%sf╬\\cd╬r mit n╬\\Ed╬r = %.2lf kN/m", dot, joint.n_ed);
    else if (joint.n_ed <= 0.001)
        Vev_Printf(s, "0");
    else
        Vev_Printf(s, "%.2lf kN/m (Zugfuge)", joint.n_ed);
    Vev_Printf(s, "\n");
    char name[sizeof annex->interface_kind[0] + 1];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof annex->interface_kind[0]),
                  annex->interface_kind[kind]);
    // nu as v_Rdi,max took it (the strut's nu of 6.2.2 (6) under the
    // recommended values), with the digits it has.
    Vev_Printf(s, "%sOberflächenbeschaffenheit der Fuge %s  ê  c = %.2lf, ã = %.1lf, Ã = %.3g\n", LINE_PREFIX,
               name, c, annex->mu_interface[kind], g.joint_nu);
    Vev_Printf(s, "%sBemessungswert der Betonzugfestigkeit f╬\\ctd╬r = %.2lf N/mm²\n", LINE_PREFIX,
               g.fctd);
    Vev_Printf(s,
               "%sQuerkrafttragfähigkeit aus Fugenrauigkeit v╬\\Rdi,c╬r = c%sf╬\\ctd╬r+ã%s╠╬\\n╬r = "
               "%.1lf kN/m²\n",
               LINE_PREFIX, dot, dot, f * g.v_rdi);
    Vev_Printf(s,
               "%smaximale Schubtragfähigkeit in der Fuge v╬\\Rdi,max╬r = 0.5%sÃ%sf╬\\cd╬r = %.1lf "
               "kN/m²\n",
               LINE_PREFIX, dot, dot, f * g.v_rdi_max);
    if (carried)
        _Joint_Carried_Lines(o, f);
    if (g.joint_as > ZERO_AREA)
        Vev_Printf(s, "%sVerbundbewehrung a╬\\sbi╬r = %.2lf cm²/m\n", LINE_PREFIX, g.joint_as);
    _Joint_Crushing(o, f);
    return true;
}

void _Reinforcement_Line(const Output &o, bool flanges, bool joint)
{
    FILE *s = o.stream;
    const Calc15_Shear_Group &g = o.r->shear;
    Vev_Printf(s, "%s╬_Bewehrung\n", LINE_PREFIX);
    Vev_Printf(s, "%s", LINE_PREFIX);
    // Torsion alone still has the member's minimum links.
    const bool links = o.Shear() || g.links[0] > ZERO_AREA;
    if (links) {
        if (g.links[0] >= ERROR_BELOW)
            Vev_Printf(s, "a╬\\sbv╬r = %.2lf cm²/m", g.links[0]);
        else
            Vev_Printf(s, "%sa╬\\sbv╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        if (o.Torsion())
            Vev_Printf(s, ", ");
    }
    if (o.Torsion()) {
        if (g.torsion_links[0] < ERROR_BELOW || g.torsion_long[0] < ERROR_BELOW)
            Vev_Printf(s, "%sa╬\\sbt╬r, A╬\\st╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        else
            Vev_Printf(s, "a╬\\sbt╬r = %.2lf cm²/m (2-schnittig), A╬\\st╬r = %.2lf cm²",
                       2.0 * g.torsion_links[0], g.torsion_long[0]);
    }
    if (flanges) {
        for (int flange = 0; flange < 2; ++flange) {
            const double a_sf = g.links[1 + flange];
            if (std::fabs(a_sf) <= 0.001)
                continue;
            const char *suffix = o.kind == SECTION_KIND_I ? (flange == 0 ? "o" : "u") : "";
            Vev_Printf(s, ", ");
            if (a_sf < ERROR_BELOW)
                Vev_Printf(s, "%sa╬\\sf%s╬r Fehler%s", Vev_Red_On(), suffix, Vev_Colour_Off());
            else
                Vev_Printf(s, "a╬\\sf%s╬r = %.2lf cm²/m", suffix, a_sf);
        }
    }
    if (joint) {
        Vev_Printf(s, ", ");
        if (g.joint_as < ERROR_BELOW)
            Vev_Printf(s, "%sa╬\\sbi╬r Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        else
            Vev_Printf(s, "a╬\\sbi╬r = %.2lf cm²/m", g.joint_as);
    }
    Vev_Printf(s, "\n");
    Vev_Clear_Tab_Stops();
}

void _Shear_Block(const Output &o, double contact_width)
{
    if (!o.Shear() && !o.Torsion())
        return;
    FILE *s = o.stream;
    Vev_End_Text(s);
    Vev_Heading(s, VEV_CHAPTER_NUMBER, "%s",
                !o.Torsion() ? "Schubbemessung (EC 2, 6.2)"
                : o.Shear()  ? "Schubbemessung (EC 2, 6.2+6.3)"
                             : "Schubbemessung (EC 2, 6.3)");
    _Tab_Stop();
    if (o.Shear())
        _Shear(o);
    if (o.Torsion())
        _Torsion(o);
    const Calc15_Shear_Group &g = o.r->shear;
    if (o.Shear() && o.Torsion() && g.t_rd_max >= 0.01 && g.interaction_ratios[0] > 0.001)
        _Interaction(o);
    const bool flanges = _Flanges(o);
    const bool joint = _Joint(o, contact_width);
    _Reinforcement_Line(o, flanges, joint);
}
} // namespace

void Vev_Uniaxial_Design_Results(const Calc15_Combination_Row *row, Calc15_Result_Row *result,
                                 int section_kind, int inner_layer, double contact_width,
                                 FILE *stream, int detail, int intermediate, int part)
{
    if (!stream || !row || !result)
        return;
    const Output o{stream,
                   result,
                   result,
                   section_kind,
                   section_kind == SECTION_KIND_CIRCLE && inner_layer != 0,
                   detail,
                   row->n_1,
                   row->m_1,
                   std::fabs(row->v),
                   std::fabs(row->t)};
    if (part == UNIAXIAL_BENDING || part == UNIAXIAL_BEAM_MINIMUM)
        _Bending(o, part);
    else if (part == UNIAXIAL_SHEAR)
        _Shear_Block(o, contact_width);
    // The shear part's messages belong to a shear design: without shear
    // force and torsion none ran, whatever the bending left in the flags.
    const bool shear_designed = o.Shear() || o.Torsion();
    if (part == UNIAXIAL_SHEAR && !shear_designed)
        return;
    const uint32_t f = static_cast<uint32_t>(result->flags), g = static_cast<uint32_t>(result->flags_2);
    // A failure's messages are its reason: written at every level.
    if (detail > 1 || (detail == 1 && (intermediate || Run_Messages_Name_Failure(f, g, RUN_ENGINE_STANDARD, part))))
        Vev_Run_Messages(f, g, RUN_ENGINE_STANDARD, stream, part, Run_Torsion_Rule_Of_Annex(Nad_Base_Number()));
}

void Vev_Uniaxial_Minimum_Governs(const Calc15_Result_Row *result, int kind, FILE *stream)
{
    if (!stream || !result || !(result->as_bottom > ERROR_BELOW) || !_Raised(*result))
        return;
    _Tab_Stop();
    _Minimum_Terms(stream, *result, kind);
    Vev_Clear_Tab_Stops();
}

void Vev_Limit_Strain_Lines(FILE *stream, int detail, double eps_c1, double eps_s1, double eps_s2,
                            double eps_c2, double kappa)
{
    if (detail <= 1)
        Vev_Strain_Lines(stream, "╬_Grenzdehnungen╬r", 0, eps_c1, eps_s1, eps_s2, eps_c2, kappa);
    else
        Vev_Strain_Lines(stream, "╬_Dehnungen im Bruchzustand (GZT)", 1, eps_c1, eps_s1, eps_s2, eps_c2, kappa);
}

void Vev_Service_Strain_Lines(FILE *stream, int detail, double eps_c1, double eps_c2, double kappa)
{
    if (!stream)
        return;
    if (detail <= 1) {
        Vev_Printf(stream, "%s╬_Dehnungen╬r: ¥╬\\c1╬r = %.3lfë, ¥╬\\c2╬r = %.3lfë, ║╬\\k╬r = %.2lf°\n", LINE_PREFIX,
                   eps_c1, eps_c2, kappa);
        return;
    }
    Vev_Printf(stream, "%s╬_Dehnungen im Gebrauchszustand (GZG)\n", LINE_PREFIX);
    Vev_Printf(stream,
               "%sam meisten gedrückte Betonfaser ¥╬\\c1╬r = %.3lfë, "
               "am meisten gezogene Betonfaser ¥╬\\c2╬r = %.3lfë\n",
               LINE_PREFIX, eps_c1, eps_c2);
    Vev_Printf(stream, "%sRichtungswinkel der Hauptdehnung ║╬\\k╬r = %.2lf°\n", LINE_PREFIX, kappa);
}

void Vev_Strain_Lines(FILE *stream, const char *title, int in_words, double eps_c1, double eps_s1,
                      double eps_s2, double eps_c2, double kappa)
{
    if (!stream)
        return;
    if (!in_words) {
        Vev_Printf(stream,
                   "%s%s: ¥╬\\c1╬r = %.3lfë, ¥╬\\s1╬r = %.3lfë, ¥╬\\s2╬r = %.3lfë, "
                   "¥╬\\c2╬r = %.3lfë, ║╬\\k╬r = %.2lf°\n",
                   LINE_PREFIX, title ? title : "", eps_c1, eps_s1, eps_s2, eps_c2, kappa);
        return;
    }
    Vev_Printf(stream, "%s%s\n", LINE_PREFIX, title ? title : "");
    Vev_Printf(stream, "%sam meisten gedrückte Betonfaser ¥╬\\c1╬r = %.3lfë, ", LINE_PREFIX, eps_c1);
    Vev_Printf(stream, "am meisten gezogene Stahlfaser ¥╬\\s2╬r = %.3lfë\n", eps_s2);
    Vev_Printf(stream, "%sam meisten gezogene Betonfaser ¥╬\\c2╬r = %.3lfë, ", LINE_PREFIX, eps_c2);
    Vev_Printf(stream, "am meisten gedrückte Stahlfaser ¥╬\\s1╬r = %.3lfë\n", eps_s1);
    Vev_Printf(stream, "%sRichtungswinkel der Hauptdehnung ║╬\\k╬r = %.2lf°\n", LINE_PREFIX, kappa);
}
