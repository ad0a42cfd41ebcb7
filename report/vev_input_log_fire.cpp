// vev_input_log_fire.cpp - Vev_Input_Log_Fire: the fire parameters of the
// input log.
#include "report/vev_input_log_fire.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/heat_properties.h"

namespace {

// Prints the fire settings of a section, split by how the fire design is done. Vev_Input_Log_Fire
// sends method 0 to Hot_Design and handles the tabulated and formula-based column designs itself.
// Hot_Design splits again on the profile method: a negative one lists given edge zones and
// temperatures, any other describes a calculated temperature profile with its fire exposure,
// material data and assumptions. The small helpers turn codes into constant German words that the
// caller must not free. Sentences are built across several prints, so the order of the calls
// matters.
const char *Curve_Name(int curve)
{
    switch (curve) {
    case 1: return "Außenbrandkurve";
    case 2: return "Hydrokarbon-Brandkurve";
    case 3: return "ZTV-ING-Brandkurve (Tunnelbau)";
    default: return "Einheits-Temperaturzeitkurve";
    }
}

// Returns a word stem that the callers complete with "haltigen", as in "quarzhaltigen"; a full
// adjective here would break the sentence.
const char *Aggregate_Word(const Section_Model &m)
{
    return m.fire_aggregate == 0 ? "quarz" : "kalkstein";
}

// Returns a stem as well: the callers append "er", which gives "warmgewalzter Bewehrungsstahl".
const char *Steel_Word(const Section_Model &m)
{
    return m.fire_steel_kind == 0 ? "warmgewalzt" : "kaltverformt";
}

// Indices 0 to 5 are the R classes and 6 to 10 the F classes, so index 3 gives R 120. The names
// are padded to seven characters. The bound 11 must grow with the table; an index outside it
// yields an empty text instead of a read past the end.
const char *Class_Name(int index)
{
    static const char *const names[] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 ",
                                        "F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};
    return index >= 0 && index < 11 ? names[index] : "";
}

// The hot design's lines (fire method 0).
void Hot_Design(FILE *s, const Section_Model &m)
{
    const bool circle = m.section_type == SECTION_CIRCLE;
    const bool biaxial = !m.uniaxial;
    const int method = m.fire_profile_method;
    Vev_Printf(s, "%sHeißbemessung nach EC 2-1-2, B.1\n", LINE_PREFIX);
    // A negative profile method means that no profile is calculated: edge zones and temperatures
    // are printed as they stand in the model.
    if (method < 0) {
        Vev_Printf(s, "%sNormalbeton mit %shaltigen Zuschlägen", LINE_PREFIX, Aggregate_Word(m));
        Vev_Printf(s, ", %ser Bewehrungsstahl\n", Steel_Word(m));
        Vev_Printf(s, "%sstatisch unwirksame Betonrandzone ", LINE_PREFIX);
        // A circle has one edge zone and one steel temperature, both kept in the bottom fields.
        // Other sections name top and bottom, biaxial ones also left and right, and a uniaxial one
        // its side zone if that exceeds 0.01 cm.
        if (circle) {
            Vev_Printf(s, "a╬\\z╬r = %.2lf cm", m.fire_a_bottom);
            Vev_Printf(s, "\n");
        } else {
            Vev_Printf(s, "a╬\\zo╬r = %.2lf cm, a╬\\zu╬r = %.2lf cm", m.fire_a_top, m.fire_a_bottom);
            if (biaxial)
                Vev_Printf(s, ", a╬\\zl╬r = %.2lf cm, a╬\\zr╬r = %.2lf cm", m.fire_a_left, m.fire_a_right);
            else if (m.fire_a_side > 0.01)
                Vev_Printf(s, ", a╬\\zs╬r = %.2lf cm", m.fire_a_side);
            Vev_Printf(s, "\n\n");
        }
        Vev_Printf(s, "%sQuerschnittstemperaturen: ", LINE_PREFIX);
        Vev_Printf(s, "Beton ░╬\\cm╬r = %.1lf°C, Bewehrung ", m.fire_t_concrete);
        if (circle)
            Vev_Printf(s, "░╬\\sma╬r = %.1lf°C", m.fire_t_steel_bottom);
        else if (biaxial)
            Vev_Printf(s, "░╬\\sm╬r s. Querschnittstabelle");
        else
            Vev_Printf(s, "░╬\\smo╬r = %.1lf°C, ░╬\\smu╬r = %.1lf°C", m.fire_t_steel_top, m.fire_t_steel_bottom);
        Vev_Printf(s, "\n");
    } else {
        Vev_Printf(s, "%sBerechnung des Temperaturprofils mit der %s\n", LINE_PREFIX, Curve_Name(m.fire_curve));
        // With a profile but no design there is no method to name. Each branch here ends in an
        // open "von", which the list of exposed sides below completes.
        if (m.fire_log_profile && m.fire_profile_only) {
            Vev_Printf(s, "%skeine Bemessung", LINE_PREFIX);
            Vev_Printf(s, ", Beflammung von");
        } else if (method == 1) {
            Vev_Printf(s, "%sIsothermenmethode╬r (░╬\\crit╬r = %.0lf°C)\n", LINE_PREFIX, m.fire_t_critical);
            Vev_Printf(s, "Beflammung von");
        } else {
            Vev_Printf(s, "%s", LINE_PREFIX);
            // Method 0 is called modified unless three settings coincide: the coldest point
            // decides, internal stresses are ignored and the law form is 1. Changing any one of
            // them brings "mod. " back.
            if (method == 0 &&
                !(m.fire_coldest_point >= 1 && m.fire_no_internal_stress && m.fire_law_form == 1))
                Vev_Printf(s, "mod. ");
            Vev_Printf(s, "Zonenmethode╬r (%d Zonen)", m.fire_zones);
            // The two further variants of the zone method (EN 1992-1-2,
            // Annex B.2) are named by their number.
            if (method == 2 || method == 3)
                Vev_Printf(s, ", Verfahrensvariante %d", method - 1);
            Vev_Printf(s, "\n");
            const char *member = m.fire_behaviour != 0          ? "einer Stütze"
                                 : m.section_type == SECTION_SLAB ? "einer Platte"
                                                                  : "eines Balkens";
            Vev_Printf(s, "Beflammung %s von", member);
        }
        if (circle) {
            Vev_Printf(s, " allen Seiten,");
        } else if ((m.fire_sides & 15) == 0) {
            // The sides are bits: 1 left, 2 right, 4 top, 8 bottom. The mask 15 drops other bits,
            // so 16 reads as no side, while 9 prints " unten, links,". Each entry ends in a comma
            // because the duration follows on the same line.
            Vev_Printf(s, " keiner Seite,"); // refused by the data check, named as it stands
        } else {
            if (m.fire_sides & 4)
                Vev_Printf(s, " oben,");
            if (m.fire_sides & 8)
                Vev_Printf(s, " unten,");
            if (m.fire_sides & 1)
                Vev_Printf(s, " links,");
            if (m.fire_sides & 2)
                Vev_Printf(s, " rechts,");
        }
        Vev_Printf(s, " Branddauer %d min\n", m.fire_duration);
        // The coefficient is obtained from the convection setting together with the fire curve, so
        // the same setting may be printed with another value under another curve.
        Vev_Printf(s, "%skonvektiver Wärmeübergangskoeffizient ║ = %.1lf W/m²K", LINE_PREFIX,
                   Heat_Convection_Coefficient(m.fire_convection, m.fire_curve));
        Vev_Printf(s, ",  Emissionswert ¥ = %.2lf\n", m.fire_emissivity);
        if (m.lightweight)
            Vev_Printf(s, "%sLeichtbeton", LINE_PREFIX);
        else
            Vev_Printf(s, "%sNormalbeton mit %shaltigen Zuschlägen", LINE_PREFIX, Aggregate_Word(m));
        Vev_Printf(s, ", Feuchtegehalt %.1lf%%", m.fire_moisture);
        Vev_Printf(s, ", %s Grenze der thermischen Leitfähigkeit\n", m.fire_conductivity ? "obere" : "untere");
        Vev_Printf(s, "%sRohdichte (Stahlbeton) ╦╬\\c╬r = %.0lf kg/m³", LINE_PREFIX, m.fire_density);
        // The steel kind matters to the design alone, so it is left out when just the temperature
        // profile is wanted.
        if (m.fire_hot_design)
            Vev_Printf(s, ", %ser Bewehrungsstahl", Steel_Word(m));
        Vev_Printf(s, "\n");
        if (m.fire_hot_design) {
            // Values up to 0.001 count as not given. Either value can stand alone; the comma is
            // printed only if the temperature follows the edge zone.
            const bool az = m.fire_edge_zone > 0.001, tc = m.fire_t_limit > 0.001;
            if (az || tc) {
                Vev_Printf(s, "%sVorgabe für die Bemessung:", LINE_PREFIX);
                if (az)
                    Vev_Printf(s, " statisch unwirksame Betonrandzone a╬\\z╬r = %.2lf cm%s", m.fire_edge_zone,
                               tc ? "," : "");
                if (tc)
                    Vev_Printf(s, " Betontemperatur ░╬\\c╬r = %.1lf°C", m.fire_t_limit);
                Vev_Printf(s, "\n");
            }
            // A given concrete temperature replaces the assumption about how it is found, so the
            // line is dropped then. Methods 2 and 3 do not state it either. A negative setting
            // stands for the reduction coefficient.
            if (method < 2 && !tc) {
                if (m.fire_coldest_point >= 1)
                    Vev_Printf(s, "%sAnnahme für die Bemessung: Betontemperatur des kältesten Querschnittspunkts "
                                  "(Punkt M)\n",
                               LINE_PREFIX);
                else if (m.fire_coldest_point == 0)
                    Vev_Printf(s, "%sAnnahme für die Bemessung: Betontemperatur über Integration der thermischen "
                                  "Dehnungen\n",
                               LINE_PREFIX);
                else
                    Vev_Printf(s, "%sAnnahme für die Bemessung: Betontemperatur aus dem Reduktionskoeffizienten\n",
                               LINE_PREFIX);
            }
        }
        if (circle) {
            Vev_Printf(s, "%sAnnahme: Die Bewehrung ist gleichmäßig verteilt\n", LINE_PREFIX);
        } else if (biaxial) {
            // Among biaxial sections, just the rectangle with reinforcement variant 0 gets this
            // assumption; the number of averaged bars is fixed at 10 in this text.
            if (m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 0) {
                Vev_Printf(s, "%sAnnahme: Die Bewehrung ist gleichmäßig verteilt", LINE_PREFIX);
                Vev_Printf(s, ",\n%s die Temperatur in der Bewehrungsgruppe wird aus %d Stäben gemittelt", LINE_PREFIX,
                           10);
                Vev_Printf(s, ".\n");
            }
        } else {
            Vev_Printf(s, "%sAnnahme: Die Bewehrung ist gleichmäßig verteilt", LINE_PREFIX);
            // Zero means that the face uses its corner bar, any other value is the number of bars
            // averaged. With bottom 0 and top 5 the last branch says that the top is averaged from
            // 5 bars and the bottom takes the corner temperature.
            const int bottom = m.fire_average[0], top = m.fire_average[1];
            if (bottom == 0 && top == 0)
                Vev_Printf(s, ", es wird die (höchste) Temperatur der Eckbewehrung verwendet");
            else if (bottom != 0 && top != 0)
                Vev_Printf(s, ",\n%s die Temperatur in der Bewehrung wird aus unten %d und oben %d Stäben gemittelt",
                           LINE_PREFIX, bottom, top);
            else // one face averaged, the other takes its corner bar
                Vev_Printf(s,
                           ",\n%s die Temperatur in der Bewehrung wird %s aus %d Stäben gemittelt, %s wird die "
                           "(höchste) Temperatur der Eckbewehrung verwendet",
                           LINE_PREFIX, bottom != 0 ? "unten" : "oben", bottom != 0 ? bottom : top,
                           bottom != 0 ? "oben" : "unten");
            Vev_Printf(s, ".\n");
        }
    }
    // This stands outside the split above, so it also applies to given temperatures, whose method
    // is negative. The zone method variants 2 and 3 are left out.
    if (method < 2 && m.fire_hot_design) {
        if (m.fire_no_internal_stress)
            Vev_Printf(s, "%sAnnahme für die Bemessung: keine inneren Spannungen berücksichtigen\n", LINE_PREFIX);
        Vev_Printf(s, "%sAnnahme für die Bemessung: Festigkeitsabminderung", LINE_PREFIX);
        if (m.fire_law_form == 2)
            Vev_Printf(s, " für Beton - Spannungsblock, Stahl - bilinear");
        else if (m.fire_law_form == 1)
            Vev_Printf(s, " n. EC 2-1-2, 4.2.4 (vereinfacht)");
        else
            Vev_Printf(s, " n. EC 2-1-2, 3.2.2 (genau)");
        Vev_Printf(s, "\n");
    }
}

} // namespace

// Method 0 returns early, because fire class, effective length and conversion factor belong to the
// column methods alone. Any method other than 0 and 1 is reported as the design with equation
// (5.7).
void Vev_Input_Log_Fire(const Section_Model *model, FILE *stream)
{
    if (!model || !stream)
        return;
    const Section_Model &m = *model;
    if (m.fire_method == 0) {
        Hot_Design(stream, m);
        return;
    }
    if (m.fire_method == 1)
        Vev_Printf(stream, "%sBrandbemessung nach Tabelle 5.2a (Methode A), EC 2-1-2\n", LINE_PREFIX);
    else
        Vev_Printf(stream, "%sBrandbemessung mit Gl.(5.7), EC 2-1-2\n", LINE_PREFIX);
    Vev_Printf(stream, "%sFeuerwiderstandsklasse %s\n", LINE_PREFIX, Class_Name(m.fire_class));
    Vev_Printf(stream, "%sErsatzlänge der Stütze im Brandfall l╬\\0,fi╬r = %.2lf m\n", LINE_PREFIX, m.fire_l0);
    // A factor of 1 changes nothing and is not printed; the limit of 0.999 leaves room for
    // rounding. A factor of 0.70 gets its line.
    if (m.fire_f_1_2 < 0.999)
        Vev_Printf(stream, "%sUmrechnungsfaktor Schnittgrößen Th.I.O.-Th.II.O. f╬/I-II╬r = %.2lf\n", LINE_PREFIX,
                   m.fire_f_1_2);
}
