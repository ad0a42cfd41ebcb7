// vev_input_log_bending.cpp - the block of the bending and shear design in
// the input log: options of the bending design, and of the shear design
// with its shear-force, flange-connection, interface-shear and torsion
// settings (vev_input_log.h).
#include <cstdio>

#include "beton_ec2/querschnitt/joint_contact_width.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_input_log.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

// Writes the bending and shear design's settings as German text lines, straight from the model and
// without changing it. Vev_Input_Log_Bending is the way in: it writes the bending options, then
// the shear part if that design is on. _Write_Shear opens the second heading and adds the flange,
// joint and torsion parts by section type and switch. Many lines are put together from several
// prints, so the order of the calls and the one place that ends each line matter. Headings go
// through Vev_Input_Log_Heading, which leaves the chapter level as the block frame set it.
void _Write_Bending(const Section_Model &m, FILE *s)
{
    static const char *const MINIMUM[4] = {
        "keine Mindestbewehrung", "Mindestbewehrung je nach Schnittgrößenkombination für Träger oder Stützen",
        "Mindestbewehrung für Träger", "Mindestbewehrung für Stützen"};
    Vev_Input_Log_Heading(s, "Biegebemessung");
    // A value outside 0 to 3 writes no line and never indexes the table.
    if (m.min_reinforcement >= 0 && m.min_reinforcement < 4)
        Vev_Printf(s, "%s%s\n", LINE_PREFIX, MINIMUM[m.min_reinforcement]);
    if (!m.uniaxial) {
        // A polygon, or a rectangle with reinforcement variant 2, gets no ranking line even when
        // auto_ranking is set.
        const bool free_groups =
            m.section_type == SECTION_POLYGON || (m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 2);
        if (m.auto_ranking && !free_groups)
            Vev_Printf(s, "%sRangfolge automatisch (lastfallweise variabel)\n", LINE_PREFIX);
    } else {
        // The arrangement is logged for uniaxial bending only; a value without a case adds no
        // line.
        switch (m.arrangement) {
        case 2:
            Vev_Printf(s, "%ssymmetrische Bewehrung%s\n", LINE_PREFIX,
                       m.section_type == SECTION_CIRCLE ? " (innen = außen)" : " (oben = unten)");
            break;
        case 0:
            Vev_Printf(s, "%snur Zugbewehrung", LINE_PREFIX);
            // The base reinforcement is mentioned only with tension-only reinforcement;
            // base_static merely decides whether "nicht" is inserted.
            if (m.base_on)
                Vev_Printf(s, ", Grundbewehrung statisch%s berücksichtigen", m.base_static ? "" : " nicht");
            Vev_Printf(s, "\n");
            break;
        case 1:
            Vev_Printf(s, "%sBegrenzung der Druckzonenhöhe", LINE_PREFIX);
            // A limit of 0.001 or less leaves the line without a number; 0.45 adds "auf x =
            // 0.450", the multiplication sign and "d".
            if (m.xi_limit > 0.001)
                Vev_Printf(s, " auf x = %.3lf%sd", m.xi_limit, MARKUP_MUL_DOT);
            Vev_Printf(s, "\n");
            break;
        case 3:
            Vev_Printf(s, "%sunbewehrter Querschnitt\n", LINE_PREFIX);
            break;
        default:
            break;
        }
    }
    Vev_Printf(s, "%s%sMindestausmitte der Drucknormalkraft\n", LINE_PREFIX, m.min_eccentricity ? "" : "keine ");
}

// Writes the shear-force settings that hold for every section type, then the lines tied to one
// type. Most choices only change words within a line, so each branch must leave the line open or
// closed as the next print expects.
void _Write_Shear_Force(const Section_Model &m, FILE *s)
{
    const int type = m.section_type;
    Vev_Printf(s, "%s╬_Querkraft\n", LINE_PREFIX);
    Vev_Printf(s, "%sNeigungswinkel der Querkraftbewehrung ║ = %.0lf°\n", LINE_PREFIX, m.link_angle);
    Vev_Printf(s, "%s", LINE_PREFIX);
    Vev_Input_Log_Strut_Angle(s, m.strut_mode, m.strut_angle);
    Vev_Printf(s, "\n");
    // Modes other than 1 and 2 count as minimum reinforcement for a beam; a slab gets the same
    // line without "(Balken)".
    if (m.min_shear_mode == 1)
        Vev_Printf(s, "%sohne Mindestbewehrung\n", LINE_PREFIX);
    else if (m.min_shear_mode == 2)
        Vev_Printf(s, "%smit Mindestbewehrung (Platte)\n", LINE_PREFIX);
    else
        Vev_Printf(s, "%smit Mindestbewehrung%s\n", LINE_PREFIX, type == SECTION_SLAB ? "" : " (Balken)");
    // With mode 0 this print completes the lever arm; otherwise it stops after "Hebelarm " and the
    // next one supplies the 0.9 d form. The line stays open for the cover limit.
    Vev_Printf(s, "%sinnerer Hebelarm %s", LINE_PREFIX, m.lever_arm_mode == 0 ? "aus Biegebemessung z" : "");
    if (m.lever_arm_mode != 0)
        Vev_Printf(s, "z = 0.9%sd", MARKUP_MUL_DOT);
    // The cover limit of the lever arm is a rule of the German annex (DIN EN
    // 1992-1-1/NA, NDP 6.2.3 (1)); the shear design applies it under an
    // annex other than the recommended values only.
    if (m.z_check && Nad_Ec2()->base_number != 0) {
        Vev_Printf(s, " ¾ d-2%sc╬\\v,l╬r ¾ d-c╬\\v,l╬r-3 cm", MARKUP_MUL_DOT);
        Vev_Printf(s, "\n%s  mit Verlegemaß zur Längsbewehrung in der Druckzone c╬\\v,l╬r = %.1lf cm", LINE_PREFIX,
                   m.c_vd);
    }
    // Ends the lever arm line, or the cover line when the limit was written.
    Vev_Printf(s, "\n");
    if (!m.uniaxial && type == SECTION_RECTANGLE && m.oblique_bending_shear)
        Vev_Printf(s, "%sQuerkraftbemessung bei schiefer Biegung ohne Längskraft: beide Richtungen gemeinsam "
                      "(Ansatz für schiefe Biegung)\n",
                   LINE_PREFIX);
    Vev_Printf(s, "%s%sBegrenzung des Bemessungswerts des Querkraftwiderstands ohne Querkraftbewehrung V╬\\Rd,c╬r\n",
               LINE_PREFIX, m.limit_vrdc ? "" : "keine ");
    if (type == SECTION_CIRCLE)
        Vev_Printf(s, "%sWirksamkeitsfaktor Kreisbemessung ║╬\\k╬r = %.3lf\n", LINE_PREFIX, m.efficiency_k);
    // A slab needs only the avoid_links switch, while a rectangle must also be uniaxial and use
    // the slab rule for minimum reinforcement (mode 2).
    if ((type == SECTION_RECTANGLE && m.uniaxial && m.min_shear_mode == 2 && m.avoid_links) ||
        (type == SECTION_SLAB && m.avoid_links))
        Vev_Printf(s, "%sSchubbewehrung möglichst vermeiden durch Erhöhung der Zugbewehrung\n", LINE_PREFIX);
}

// Writes the flange connection. _Write_Shear calls it only for uniaxial T, upstand and I-sections,
// so the last branch below stands for the upstand beam.
void _Write_Flange(const Section_Model &m, FILE *s)
{
    const int type = m.section_type;
    Vev_Printf(s, "%sAnschluss der Gurte an den Steg:\n", LINE_PREFIX);
    Vev_Printf(s, "%s  ", LINE_PREFIX);
    Vev_Printf(s, "maximales Differenzmoment |úM╬\\Ed╬r| = %.3lf kNm", m.flange_delta_m);
    Vev_Printf(s, ", zugehörige Eintragungslänge a╬\\v╬r = %.1lf cm", m.flange_a_v);
    Vev_Printf(s, "\n");
    Vev_Printf(s, "%s  ", LINE_PREFIX);
    // The T-beam uses the top share alone, the I-section the top and bottom shares, and the
    // upstand beam the bottom share, its slab being at the bottom.
    if (type == SECTION_T_BEAM || type == SECTION_I) {
        Vev_Printf(s, "Summe des in die Gurtseiten ausgelagerten Bewehrungsanteils %s = %.0lf%%",
                   type == SECTION_T_BEAM ? "▓" : "(oben) ▓╬\\o╬r", m.flange_share_top);
        if (type == SECTION_I)
            Vev_Printf(s, ", (unten) ▓╬\\u╬r = %.0lf%%", m.flange_share_bottom);
    } else {
        Vev_Printf(s, "Summe des in die Gurtseiten ausgelagerten Bewehrungsanteils ▓ = %.0lf%%", m.flange_share_bottom);
    }
    Vev_Printf(s, "\n");
}

// Writes the joint settings; the caller admits uniaxial rectangles, T-beams and upstand beams, but
// no I-section.
void _Write_Interface(const Section_Model &m, FILE *s)
{
    static const char *const SURFACES[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    const int type = m.section_type;
    Vev_Printf(s, "%sSchubkraftübertragung in horizontalen Verbundfugen:\n", LINE_PREFIX);
    Vev_Printf(s,
               "%s  Bemessungswert des über die Fuge zu übertragenden Querkraftanteils v╬\\Ed,i╬r = "
               "╗╬\\i╬r%sv╬\\Ed╬r mit ╗╬\\i╬r = %.2lf\n",
               LINE_PREFIX, MARKUP_MUL_DOT, m.joint_beta);
    Vev_Printf(s, "%s  Bemessungswert der senkrecht zur Fuge wirkenden Normalkraft n╬\\Ed╬r = %.2lf kN/m\n",
               LINE_PREFIX, m.joint_normal);
    // The contact width as its mode took it: the web (beam) width, the plate
    // width or the width given freely, with the width the joint is computed
    // with (at most the web width; a rectangle's plate width is its width).
    Vev_Printf(s, "%s  Kontaktfläche ", LINE_PREFIX);
    // Mode 2 is tested before the section type because a freely chosen width reads the same for
    // all of them.
    if (m.joint_width_mode == 2) {
        Vev_Printf(s, "(frei gewählte Breite) ");
    } else if (type == SECTION_RECTANGLE) {
        if (m.joint_width_mode <= 0)
            Vev_Printf(s, "(Balkenbreite) ");
        else
            Vev_Printf(s, "(%s) ", "Plattenbreite");
    } else {
        Vev_Printf(s, "(%s) ", m.joint_width_mode == 0 ? "Stegbreite" : "Plattenbreite");
    }
    // The number comes from Joint_Contact_Width, not from an input field, so the log shows the
    // width the joint is computed with.
    Vev_Printf(s, "b╬\\j╬r = %.1lf cm", Joint_Contact_Width(&m));
    // An index outside 0 to 3 is logged as surface 0, "verzahnt".
    const int surface = m.joint_surface >= 0 && m.joint_surface < 4 ? m.joint_surface : 0;
    // The "e" after %s adds the German adjective ending: "rau" becomes "raue Fugenoberfläche", so
    // the table must hold uninflected words.
    Vev_Printf(s, ", %se Fugenoberfläche\n", SURFACES[surface]);
    if (m.joint_dynamic)
        Vev_Printf(s, "%s  Fuge dynamisch beansprucht\n", LINE_PREFIX);
}

// Builds the shear section under its own heading: link steel and shear force in every case, the
// other parts only where section type and switch allow them.
void _Write_Shear(const Section_Model &m, FILE *s)
{
    const int type = m.section_type;
    Vev_Input_Log_Heading(s, "Schubbemessung");
    if (type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I)
        Vev_Printf(s, "%sEs wird nur der Steg bemessen %s\n", LINE_PREFIX, Vev_Mark_Note());
    // Only the prefix is written here; Vev_Input_Log_Link_Steel continues the line and ends it on
    // both of its paths.
    Vev_Printf(s, "%s", LINE_PREFIX);
    Vev_Input_Log_Link_Steel(s, m.shear_steel, m.output_control.extra_information != 0);
    _Write_Shear_Force(m, s);
    if (m.uniaxial && (type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I) && m.flange_on)
        _Write_Flange(m, s);
    if (m.uniaxial && (type == SECTION_RECTANGLE || type == SECTION_T_BEAM || type == SECTION_UPSTAND) && m.joint_on)
        _Write_Interface(m, s);
    // Unlike the flange and joint parts, torsion does not depend on uniaxial bending; only the
    // slab is excluded.
    if (type != SECTION_SLAB && m.torsion_on) {
        Vev_Printf(s, "%s╬_Torsion\n", LINE_PREFIX);
        Vev_Printf(s, "%seffektive Dicke einer Wand t╬\\eff╬r", LINE_PREFIX);
        // A thickness up to 0.1 cm counts as not given and is logged as taken from the code; 12
        // gives "= 12.0 cm".
        if (m.t_eff <= 0.1)
            Vev_Printf(s, " nach Norm");
        else
            Vev_Printf(s, " = %.1lf cm", m.t_eff);
        Vev_Printf(s, "\n");
    }
}

} // namespace

void Vev_Input_Log_Link_Steel(FILE *s, int k, bool extra)
{
    Vev_Printf(s, "Betonstahl ");
    // The free index returns early because Input_Log_Steel_Name yields an empty name for it.
    if (k >= FREE_STEEL_INDEX) {
        Vev_Printf(s, "wie Biegebewehrung\n");
        return;
    }
    // The name lies in a static buffer that the next call overwrites, so it is printed at once and
    // not kept.
    Vev_Printf(s, "%s", Input_Log_Steel_Name(k));
    if (k == 5 || k == 6 || extra) {
        // The values come from the steel catalogue by index, not from the model as in the material
        // block.
        const double fyk = Stbmat_Steel_Fyk(k);
        double eps_uk = 0.0;
        // This call also fills eps_uk, so it must come before the print that shows the strain.
        const double ftk = Stbmat_Steel_Ftk(k, fyk, &eps_uk);
        Vev_Printf(s, ":  f╬\\yk╬r = %.1lf N/mm²,  f╬\\tk╬r = %.1lf N/mm²,  ¥╬\\u╬r = %.2lf ë,  E╬\\s╬r = %.1lf N/mm²", fyk,
                   ftk, eps_uk, Stbmat_Steel_Es(k));
    }
    Vev_Printf(s, "\n");
}

// Modes 0 and 1 ignore the angle; any other mode prints it in whole degrees, so 21.8 appears as
// 22.
void Vev_Input_Log_Strut_Angle(FILE *s, int mode, double angle)
{
    if (mode == 0)
        Vev_Printf(s, "minimaler Druckstrebenwinkel");
    else if (mode == 1)
        Vev_Printf(s, "vereinfachter Ansatz des Druckstrebenwinkels");
    else
        Vev_Printf(s, "Druckstrebenwinkel ░ = %.0lf°", angle);
}

// Expects the block frame to be open already: Vev_Input_Log writes the check's heading and raises
// the level before this call, and lowers it afterwards.
void Vev_Input_Log_Bending(const Section_Model *model, FILE *stream)
{
    if (!model || !stream)
        return;
    _Write_Bending(*model, stream);
    if (model->shear_on)
        _Write_Shear(*model, stream);
}
