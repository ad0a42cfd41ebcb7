// page8_fire.cpp - register page 8, fire design after EN 1992-1-2
// (page8_fire.h).
#include "pages/page8_fire.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/form_pen.h"
#include "pages/form_transfer.h"
#include "pages/page_field_ranges.h"
#include "pages/page_validators.h"
#include "toolkit/field_validators.h"

namespace {
const char *const THETA = "\xB0";
const char *const ALPHA = "\xBA";
const char *const EPSILON = "\xBE";
const char *const RHO = "\xCB";

// Both bounds are inclusive indices into the list of concrete classes.
// Fire_Tabulated_Methods_Allowed excludes this range, so inserting a class before or within it
// means moving the bounds as well.
const int LIGHTWEIGHT_FIRST = 20; // " LC12/13"
const int LIGHTWEIGHT_LAST = 32;  // " LC80/88"

View_Area_Choice RESISTANCE[6] = {{0, " R 30  "}, {0, " R 60  "}, {0, " R 90  "},
                                  {0, " R 120 "}, {0, " R 180 "}, {0, " R 240 "}};
// The position in the list is what fire_curve stores, so new curves belong at the end.
View_Area_Choice CURVE[4] = {{0, "Einheits-Temperaturzeitkurve  "},
                             {0, "Außenbrandkurve               "},
                             {0, "Hydrokarbon-Brandkurve        "},
                             {0, "ZTV-ING-Brandkurve (Tunnelbau)"}};

// Called on each build before the lists are shown, since the tables above start with colour 0 and
// not with palette values.
void _Set_Lists()
{
    const Screen_Palette &p = SCREEN_PALETTE;
    for (View_Area_Choice &c : RESISTANCE)
        c.colour = p.black;
    CURVE[0].colour = CURVE[1].colour = CURVE[2].colour = p.black;
    CURVE[3].colour = p.blue;
}

// How the side bits follow the boxes, per section type.
enum Side_Rule { SIDES_PAIR, SIDES_NEVER, SIDES_WITH_BOTTOM, SIDES_WITH_TOP, SIDES_ALL };

// This is the one place that ties a section type to its rule. The boxes shown, the sides designed
// and the ticks written back all ask here, so they cannot drift apart.
Side_Rule _Side_Rule(const Section_Model *m)
{
    // Indexed directly by section_type: the rows must stay in the order of the section constants.
    static const Side_Rule BY_TYPE[7] = {
        SIDES_PAIR,        // rectangle
        SIDES_NEVER,       // slab
        SIDES_WITH_BOTTOM, // T-section
        SIDES_WITH_TOP,    // upstand beam
        SIDES_PAIR,        // I-section
        SIDES_ALL,         // circle
        SIDES_PAIR,        // polygon
    };
    int type = m->section_type;
    // A type outside the table is treated like a rectangle, which avoids reading past its end.
    return type >= 0 && type < 7 ? BY_TYPE[type] : SIDES_PAIR;
}

// What both halves of the hot design need, gathered once by Form_Page8_Fire. `profile` means the
// temperature profile is computed; `only` means nothing else is, and it implies `profile`.
struct Page8 {
    Section_Model *m;
    Form_Pen g;
    int row; // spacing s of stacked radio buttons and boxes
    bool profile, only;
};

// Exposed sides (with a profile); answers the next row.
int _Sides(const Page8 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    Form_Variables &f = FORM;
    const Side_Rule rule = _Side_Rule(m);
    // A circle is heated all round, so there is nothing to tick. The four stored ticks are left as
    // they are; Fire_Designed_Sides answers all sides for this rule whatever they hold.
    if (rule == SIDES_ALL) {
        g.Text(x, y, "Beflammung des Außenrands");
        return y + g.line;
    }
    g.Text(x, y, "Brandseiten");
    int last = y;
    g.Box(x + 210, last, "oben", &f.fire_top);
    last += p.row;
    g.Box(x + 210, last, "unten", &f.fire_bottom);
    // Only the pair rule has side boxes of its own. Under the other rules the sides follow from
    // the top or bottom box or are never exposed. The uniaxial design has one box for both sides,
    // the biaxial one two.
    if (rule == SIDES_PAIR) {
        last += p.row;
        if (m->uniaxial) {
            g.Box(x + 210, last, "links/rechts", &f.fire_left);
        } else {
            g.Box(x + 210, last, "links", &f.fire_left);
            last += p.row;
            g.Box(x + 210, last, "rechts", &f.fire_right);
        }
    }
    // Sends the ticks through the section's rule and back, so that FORM holds what is designed,
    // even for sides without a box. For a T-section with only the bottom ticked, 8 becomes 8 | 3 =
    // 11 and both side ticks are set; unticking the bottom clears them again.
    Fire_Sides_To_Form(m, Fire_Exposed_Sides(m, f), f);
    return last + 27;
}

// Left half of the hot design; answers the next row.
int _Hot_Left(const Page8 &p, int n)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    const Screen_Palette &c = SCREEN_PALETTE;
    Form_Variables &f = FORM;
    int y = n;
    // The radio buttons further down line up with the field column, which lies at x + 210 with a
    // profile and at x + 180 without.
    int radio_x = x + 210;
    if (p.profile) {
        g.Text(x, y, "Temperaturentwicklung");
        g.List(x + 195, y, CURVE, 24, 4, &m->fire_curve);
        y = _Sides(p, y + L);
        g.Text(x, y, "Beflammungsdauer");
        g.Symbol(x + 170, x + 176, y, "t", "max"); // the subscript ends before the field
        g.Field(x + 210, y, &f.fire_duration, "%5.0f", nullptr);
        g.Row("fire_duration");
        g.Unit(x + 265, y, "min");
        y += L;
        g.Text(x, y, "Anfangsfeuchte (Beton)");
        g.Field(x + 210, y, &m->fire_moisture, "%5.1f", nullptr);
        g.Row("fire_moisture");
        g.Unit(x + 265, y, "%");
        y += 2 * L;
        g.Text(x, y, "therm. Leitfähigkeit (Beton)");
        g.Small(x, y + 12, "EC 2-1-2 / NA-DE: obere Grenze");
        // The stored values run against the display order: the upper limit comes first but is 2,
        // the lower is 1.
        g.Radio(x + 210, y, "obere Grenze", 2, &f.fire_conductivity);
        g.Radio(x + 350, y, "untere Grenze", 1, &f.fire_conductivity);
        y += 30;
    } else {
        // Without a computed profile the user enters the temperatures and the ineffective edge
        // zones directly. The field column moves 30 pixels left to make room for the edge-zone
        // column from x + 295 on.
        radio_x = x + 180;
        g.Text(x, y, "Betontemperatur");
        g.Symbol(x + 145, x + 153, y, THETA, "cm");
        g.Field(x + 180, y, &m->fire_t_concrete, "%5.0f", nullptr);
        g.Row("fire_t_concrete");
        g.Unit(x + 235, y, "°C");
        g.Text(x + 295, y, "stat. unwirks. Randzone");
        y += L;
        // The two helpers fill separate columns, edge zones right and steel temperatures left, so
        // calls with the same y share a row.
        auto edge = [&](int ey, const char *sub, double *value, const char *row) {
            g.Symbol(x + 295, x + 303, ey, "a", sub);
            g.Field(x + 330, ey, value, "%5.2f", nullptr);
            g.Row(row);
            g.Unit(x + 385, ey, "cm");
        };
        auto steel = [&](int sy, const char *sub, double *value, const char *row) {
            g.Symbol(x + 145, x + 153, sy, THETA, sub);
            g.Field(x + 180, sy, value, "%5.0f", nullptr);
            g.Row(row);
            g.Unit(x + 235, sy, "°C");
        };
        int last = y;
        // A circle has no faces to tell apart: its single steel temperature and edge zone are kept
        // in the bottom face's variables.
        if (m->section_type == SECTION_CIRCLE) {
            g.Text(x, y, "Stahltemperatur");
            steel(y, "sm", &m->fire_t_steel_bottom, "fire_t_steel_bottom");
            edge(y, "z", &m->fire_a_bottom, "fire_a_bottom");
        } else if (m->uniaxial) {
            g.Text(x, y, "Stahltemperaturen");
            steel(y, "smo", &m->fire_t_steel_top, "fire_t_steel_top");
            edge(y, "zo", &m->fire_a_top, "fire_a_top");
            last += L;
            steel(last, "smu", &m->fire_t_steel_bottom, "fire_t_steel_bottom");
            edge(last, "zu", &m->fire_a_bottom, "fire_a_bottom");
            // Only the rectangle gets a side value of its own to enter. This row has no steel
            // temperature, so its left column stays empty.
            if (m->section_type == SECTION_RECTANGLE) {
                last += L;
                edge(last, "zs", &m->fire_a_side, "fire_a_side");
            } else if (m->section_type == SECTION_T_BEAM) {
                // The sides of a T-section are exposed together with its bottom, as in _Side_Rule,
                // so they take over its edge zone: 2.5 cm entered at the bottom also gives 2.5 cm
                // at the sides. The value is overwritten on each build, so a side value set
                // elsewhere does not survive.
                m->fire_a_side = m->fire_a_bottom;
            } else if (m->section_type == SECTION_UPSTAND) {
                // The same for the upstand beam, whose sides go with its top.
                m->fire_a_side = m->fire_a_top;
            }
        } else {
            // In the biaxial case the page has no fields for the steel temperatures, and the text
            // points to the reinforcement layout instead. What remains are four edge zones, one
            // per side.
            g.Text(x, y, "Stahltemperaturen ░    s. Bewehrungsanordnung");
            g.Sub(x + 117, y, "sm");
            const char *const subs[4] = {"zo", "zu", "zl", "zr"};
            double *values[4] = {&m->fire_a_top, &m->fire_a_bottom, &m->fire_a_left, &m->fire_a_right};
            const char *const rows[4] = {"fire_a_top", "fire_a_bottom", "fire_a_left", "fire_a_right"};
            for (int k = 0; k < 4; ++k) {
                edge(last, subs[k], values[k], rows[k]);
                // Stepping only between the rows leaves `last` on the fourth one, so the common
                // step of 27 below fits all three branches. From y = 100 with L = 22 the rows are
                // 100, 122, 144 and 166, and the next part starts at 193.
                if (k < 3)
                    last += L;
            }
        }
        y = last + 27;
    }
    g.Text(x, y, "Zuschlagstoff (Beton)");
    g.Radio(radio_x, y, "Quarz", 1, &f.fire_aggregate);
    g.Radio(radio_x + 140, y, "Kalkstein", 2, &f.fire_aggregate);
    y += L;
    // Without a profile the hot design is the only thing left to compute and counts as performed
    // whatever its box holds. With a profile the box decides.
    const bool performed = !p.profile || f.fire_hot_design;
    // The kind of reinforcing steel matters only to the hot design, so the row disappears when
    // that is switched off or when only the profile is wanted. The bracket is the same condition
    // as p.only.
    if (performed && !(f.fire_log && f.fire_profile_only && p.profile)) {
        g.Text(x, y, "Herstellart (Betonstahl)");
        g.Radio(radio_x, y, "warmgewalzt", 1, &f.fire_steel_kind);
        g.Radio(radio_x + 140, y, "kaltverformt", 2, &f.fire_steel_kind);
        y += L;
    }
    // Density, heat transfer and emissivity are input to the heat transport and are of no use when
    // the temperatures are entered directly.
    if (p.profile) {
        g.Text(x, y, "Rohdichte (Stahlbeton)");
        g.Symbol(x + 175, x + 183, y, RHO, "c");
        g.Field(x + 210, y, &m->fire_density, "%5.0f", nullptr);
        g.Row("fire_density");
        g.Unit(x + 265, y, "kg/m·");
        y += L;
        g.Text(x, y, "konvekt. Wärmeübergang");
        g.Text(x + 175, y, ALPHA);
        g.Field(x + 210, y, &m->fire_convection, "%5.1f", nullptr);
        g.Row("fire_convection");
        g.Unit(x + 265, y, "W/m²K");
        g.Small(x + 325, y, "=0: automatisch", c.brown);
        y += 2 * L;
        g.Text(x, y, "Emissionswert");
        g.Text(x + 175, y, EPSILON);
        g.Field(x + 210, y, &m->fire_emissivity, "%5.2f", nullptr);
        g.Row("fire_emissivity");
        y += L;
    }
    return y;
}

// Right half of the hot design; answers the next row.
int _Hot_Right(const Page8 &p, int n)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int h = g.h, L = g.line;
    const Screen_Palette &c = SCREEN_PALETTE;
    Form_Variables &f = FORM;
    int y = n;
    // With only the profile wanted, the whole design part is dropped and the right half consists
    // of the accuracy block alone.
    if (!p.only) {
        // The zone and isotherm methods both evaluate a temperature profile, so the choice between
        // them is offered only when one is computed.
        if (p.profile) {
            g.Radio(h + 30, y, "Zonenverfahren", 0, &f.fire_isotherm, nullptr, 1);
            // Both radio buttons write fire_isotherm, 0 here and 1 further down. Each method shows
            // its details only while it is chosen, which is why the second button moves up when
            // the first method is not in use.
            if (!f.fire_isotherm) {
                // Apart from the bold radio text, not read as one phrase.
                g.Text(h + 145, y, "Anzahl Zonen");
                g.Field(h + 245, y, &f.fire_zones, "%5.0f", nullptr);
                g.Row("fire_zones");
                y += L;
                if (f.fire_zone_variant == 1) {
                    f.fire_behaviour = 2; // the first published variant is for columns and walls
                } else {
                    g.Text(h + 30, y, "Tragverhalten");
                    // The radios' marks start 20 pixels left of their texts:
                    // clear of the row's title.
                    g.Radio(h + 150, y, "Balken/Platte", 1, &f.fire_behaviour);
                    g.Radio(h + 290, y, "Stütze/Wand", 2, &f.fire_behaviour);
                    y += L;
                }
                g.Text(h + 30, y, "Verfahren nach");
                g.Radio(h + 150, y, "torm (eigene Einstellungen)", 0, &f.fire_zone_variant);
                g.Radio(h + 150, y + p.row, "Variante 1 (veröffentlicht)", 1, &f.fire_zone_variant);
                g.Radio(h + 150, y + 2 * p.row, "Variante 2 (veröffentlicht)", 2, &f.fire_zone_variant);
                // Moves only as far as the third button; the step that leaves the row follows
                // below for both cases. With row = 18 and L = 22 the isotherm button comes 36 + 22
                // = 58 pixels below the first variant.
                y += 2 * p.row;
            }
            y += L;
            g.Radio(h + 30, y, "Isothermenmethode", 1, &f.fire_isotherm, nullptr, 1);
            if (f.fire_isotherm) {
                g.Text(h + 160, y, "krit. Temperatur");
                g.Symbol(h + 270, h + 278, y, THETA, "crit");
                g.Field(h + 300, y, &m->fire_t_critical, "%5.0f", nullptr);
                g.Row("fire_t_critical");
                g.Unit(h + 355, y, "°C");
            }
            y += 32;
        }
        // The backing is added before the title and the box that stand on it.
        View_Area_Add_Filled_Rect(g.area, h + 5, y - 13, g.x + g.width - 10, y + 5, c.light_yellow);
        g.Text(h + 10, y, "Heißbemessung", 1);
        g.Box(h + 140, y, "durchführen", &f.fire_hot_design);
        y += L;
        if (f.fire_hot_design) {
            // The edge zone can be set here only with a computed profile. Without one the left
            // half already asks for it side by side.
            if (p.profile) {
                y += 5;
                g.Box(h + 30, y, "statisch unwirksame Betonrandzone", &f.fire_edge_zone_on);
                if (f.fire_edge_zone_on) {
                    g.Symbol(h + 255, h + 263, y, "a", "z");
                    g.Field(h + 280, y, &f.fire_edge_zone, "%5.2f", nullptr);
                    g.Row("fire_edge_zone");
                    g.Unit(h + 335, y, "cm");
                }
                y += L;
            }
            // The form of the stress-strain lines is open when the temperatures are entered
            // directly, with the isotherm method and with variant 0 of the zone method. For the
            // other two variants this group is not shown.
            if (!p.profile || f.fire_isotherm || f.fire_zone_variant == 0) {
                // Only the values 2 and 1 have a button here. A stored 3 is turned into 2 first,
                // since otherwise neither button would be marked.
                if (f.fire_law_form == 3)
                    f.fire_law_form = 2;
                g.Text(h + 10, y, "Form der Spannungsdehnungslinien");
                y += L;
                g.Radio(h + 50, y, "vereinfacht (EC 2-1-2, Kap. 4.2.4)", 2, &f.fire_law_form);
                g.Radio(h + 50, y + p.row, "genau (EC 2-1-2, Kap. 3.2.2)", 1, &f.fire_law_form);
                y += p.row + L;
                g.Box(h + 30, y, "innere Spannungen NICHT berücksichtigen", &m->fire_no_internal_stress);
                y += L;
                // Without a profile there is one concrete temperature for the section and no
                // coldest point to look for.
                if (p.profile) {
                    g.Box(h + 30, y, "Betontemperatur des kältesten Punkts", &m->fire_coldest_point);
                    y += L;
                }
            }
            // Averaging is asked for per face, so it needs a design with a top and a bottom face;
            // circles and biaxial sections skip it.
            if (m->uniaxial && m->section_type != SECTION_CIRCLE) {
                // The model keeps the bottom face's count first, as the
                // calculation and the list take it; the page shows the top
                // face first.
                const struct {
                    const char *name;
                    int index;
                } faces[2] = {{"oben", 1}, {"unten", 0}};
                for (const auto &face : faces) {
                    g.Text(h + 10, y, "Temperatur in der Bewehrung mitteln aus");
                    g.Text(h + 275, y, face.name); // behind the 250 pixels of the text
                    g.Field(h + 325, y, &f.fire_average[face.index], "%3.0f", Check_Range_0_01_10);
                    g.Row("fire_average");
                    g.Text(h + 362, y, "Stäben");
                    y += L;
                }
            }
        }
    }
    // The accuracy concerns the computation of the profile and is therefore offered whenever there
    // is one, even if nothing else is computed. The extra gap is needed only when the design part
    // stands above it.
    if (p.profile) {
        if (!p.only)
            y += 10;
        g.Text(h + 10, y, "Rechengenauigkeit", 1);
        // 12 pixels apart: a line of the small font is 12 pixels high.
        g.Small(h + 12, y + 12, "beeinflusst die Größe der");
        g.Small(h + 12, y + 24, "Kontrollvolumina und damit");
        g.Small(h + 12, y + 36, "auch die Rechenzeit");
        g.Radio(h + 180, y, "gering", 1, &f.fire_accuracy);
        g.Radio(h + 180, y + p.row, "mittel", 2, &f.fire_accuracy);
        g.Radio(h + 180, y + 2 * p.row, "hoch", 3, &f.fire_accuracy);
        // The step has to clear both the three buttons and the small print beside them: with row =
        // 18 and L = 22 it is 58 pixels, while the last line of print sits at 36.
        y += 2 * p.row + L;
    }
    return y;
}

// Tabulated methods for columns (1, 2); answers the next row.
int _Tabulated(Section_Model *m, const Form_Pen &g, int y)
{
    const int x = g.x, L = g.line;
    const int brown = SCREEN_PALETTE.brown;
    g.Text(x, y, "Feuerwiderstandsklasse");
    g.List(x + 250, y, RESISTANCE, 5, 6, &m->fire_class);
    y += L;
    g.Text(x, y, "Ersatzlänge der Stütze im Brandfall");
    g.Symbol(x + 215, x + 219, y, "l", "0,fi");
    g.Field(x + 250, y, &m->fire_l0, "%5.2f", Clamp_Nonnegative);
    // What the transfer keeps of each method: Table 5.2a 1 to 3 m,
    // equation (5.7) 2 to 6 m (EN 1992-1-2, 5.3.2 (2) and (3)).
    if (m->fire_method == 1)
        Page_Field_Row_Within(g.area, "fire_l0", 1.0, 3.0);
    else
        Page_Field_Row_Within(g.area, "fire_l0", 2.0, 6.0);
    g.Unit(x + 305, y, "m");
    g.Text(x + 335, y, m->fire_method == 1 ? "¾ 3 m" : "¾ 6 m", 0, brown);
    y += L;
    g.Text(x, y, "Umrechnungsfaktor Th.I.O.-Th.II.O.");
    g.Text(x + 215, y, "f");
    // Added without the pen in order to set the index in the small font 6 pixels above the row, as
    // a superscript to the f.
    View_Area_Add_Text(g.area, x + 222, y - 6, "I-II", SCREEN_PALETTE.small_text, SCREEN_PALETTE.black, 0);
    g.Field(x + 250, y, &m->fire_f_1_2, "%5.2f", Clamp_Zero_To_One);
    g.Row("fire_f_1_2");
    g.Text(x + 335, y, "=1.0: Schnittgrößen sind n. Th.II.O. berechnet", 0, brown);
    return y + L;
}
} // namespace

// The answer is 1 only for a rectangle or a solid circle in concrete that is not lightweight; a
// hollow circle is refused, and a null model gives 0. Form_Page8_Fire relies on it to lock the two
// table methods.
int Fire_Tabulated_Methods_Allowed(const Section_Model *m)
{
    if (!m)
        return 0;
    const bool lightweight = m->concrete_class >= LIGHTWEIGHT_FIRST && m->concrete_class <= LIGHTWEIGHT_LAST;
    const bool shape = m->section_type == SECTION_RECTANGLE || (m->section_type == SECTION_CIRCLE && !m->hollow);
    return !lightweight && shape ? 1 : 0;
}

// Packs the four ticks into one number, 1 left, 2 right, 4 top and 8 bottom, and applies the
// section's rule. For a uniaxial rectangle with the top and the common side box ticked, 4 | 1 = 5
// becomes 4 | 3 = 7.
int Fire_Exposed_Sides(const Section_Model *m, const Form_Variables &f)
{
    if (!m)
        return 0;
    const int ticked = (f.fire_top ? 4 : 0) | (f.fire_bottom ? 8 : 0) | (f.fire_left ? 1 : 0) | (f.fire_right ? 2 : 0);
    return Fire_Designed_Sides(m, ticked);
}

// Applying the rule twice gives the same result as once, so callers may pass sides that have
// already been through it. The top and bottom bits are kept as given except for the circle, where
// all four are set.
int Fire_Designed_Sides(const Section_Model *m, int sides)
{
    if (!m)
        return 0;
    const int faces = sides & (4 | 8);
    switch (_Side_Rule(m)) {
    case SIDES_ALL:
        return 15;
    case SIDES_NEVER:
        // A slab has no exposed sides: any side bits passed in are dropped.
        return faces;
    case SIDES_WITH_BOTTOM:
        // The sides of a T-section burn exactly when its bottom does; side bits in the input have
        // no influence.
        return faces | ((sides & 8) ? 3 : 0);
    case SIDES_WITH_TOP:
        return faces | ((sides & 4) ? 3 : 0);
    case SIDES_PAIR:
    default:
        // One box for both sides: a fire from either side heats the pair,
        // so that mirror images of the exposure give one design (the
        // uniaxial design holds the section symmetric about its axis).
        if (m->uniaxial)
            return faces | ((sides & 3) ? 3 : 0);
        // In the biaxial design each side counts for itself; the mask removes any bits above the
        // four sides.
        return sides & 15;
    }
}

// The way back from the bits to the ticks. The rule is applied first, so that a stored value which
// does not suit the section cannot leave impossible ticks behind. Without a model the bits are
// unpacked as they are.
void Fire_Sides_To_Form(const Section_Model *m, int sides, Form_Variables &f)
{
    const int designed = m ? Fire_Designed_Sides(m, sides) : sides;
    f.fire_top = (designed & 4) != 0;
    f.fire_bottom = (designed & 8) != 0;
    f.fire_left = (designed & 1) != 0;
    // The box "links/rechts" is the left box: the right box stays clear, so
    // that unticking the one box clears both sides.
    f.fire_right = (designed & 2) != 0 && !(m && m->uniaxial && _Side_Rule(m) == SIDES_PAIR);
}

// Can be asked before and after the form is filled: FORM holds the current input once FORM_FILLED
// is set, and until then the model's stored settings answer. The table methods compute no profile,
// so they give 0 at once.
int Fire_Profile_Only(const Section_Model *m)
{
    if (!m || m->fire_method != 0)
        return 0;
    if (FORM_FILLED)
        return FORM.fire_profile_on && FORM.fire_log && FORM.fire_profile_only ? 1 : 0;
    // In the model a method number of 0 or more stands for a computed profile and a negative one
    // for none, where FORM has a flag of its own.
    return m->fire_profile_method >= 0 && m->fire_log_profile && m->fire_profile_only ? 1 : 0;
}

// The chosen method splits the page: the table methods need a single short column, the hot design
// fills both halves. Settings of the hot design live partly in the model and partly in FORM, so
// code that reads them has to look in the right place.
void Form_Page8_Fire(Section_Model *m, int area, int x, int *y, int line, int row, int width)
{
    if (!m || !y)
        return;
    _Set_Lists();
    Form_Pen g = Form_Pen::Open(area, x, width, line);
    const Screen_Palette &c = SCREEN_PALETTE;
    const int y0 = *y;
    g.Box(x + 20, y0, "Brandbemessung", &m->check_fire, 1);
    if (!m->check_fire) {
        *y = y0 + line;
        return;
    }
    const bool tabulated = Fire_Tabulated_Methods_Allowed(m) != 0;
    // Falls back to the hot design before the method buttons are added; a method that is no longer
    // allowed would otherwise stay selected on an inactive button.
    if (!tabulated)
        m->fire_method = 0;
    static const char *const METHODS[3] = {"Heißbemessung n. EC 2-1-2, B.2", "Tabelle 5.2a (Methode A), EC 2-1-2",
                                           "Gleichung (5.7), EC 2-1-2"};
    for (int k = 0; k < 3; ++k) {
        const int mx = x + 220 + 250 * k;
        // The chosen method is set in bold. The first one is open to every section; the others
        // turn grey and inactive when the section does not allow them.
        const int font = m->fire_method == k ? c.bold_text : c.normal_text;
        const bool grey = k > 0 && !tabulated;
        View_Area_Add_Radio(area, mx, y0, METHODS[k], font, grey ? c.light_grey : c.black, k, &m->fire_method,
                            grey ? g.off : g.on);
        if (k > 0)
            g.Small(mx, y0 + 12, "Rechteck-/Kreis-Stützen aus Normalbeton");
    }
    const int y1 = y0 + 39;
    // The table methods end the page here: the profile, the exposed sides and the material rows
    // belong to the hot design.
    if (m->fire_method != 0) {
        *y = _Tabulated(m, g, y1);
        return;
    }
    Form_Variables &f = FORM;
    Page8 p{m, g, row, f.fire_profile_on != 0, false};
    // `only` is set afterwards because it depends on `profile`: the ticks for logging and for the
    // profile alone may still be set from earlier, but without a profile they must not hide the
    // design part.
    p.only = p.profile && f.fire_log && f.fire_profile_only;

    // Row y1: the transient heat transfer.
    View_Area_Add_Filled_Rect(area, x - 5, y1 - 13, p.profile ? x + width - 10 : g.h - 10, y1 + 5,
                              c.light_yellow);
    g.Text(x, y1, "instationärer Wärmetransport", 1);
    g.Box(x + 210, y1, "Profil ermitteln", &f.fire_profile_on);
    if (p.profile) {
        g.Box(x + 335, y1, "und protokollieren", &f.fire_log);
        if (f.fire_log) {
            g.Box(x + 480, y1, "nur Profil", &f.fire_profile_only);
            // The scale is asked for only when the logged profile is the sole result.
            if (f.fire_profile_only) {
                g.Text(x + 550, y1, "Maßstab  1 :");
                g.Field(x + 635, y1, &f.fire_scale, "%3.0f", nullptr);
                g.Row("fire_scale");
            }
        }
    }
    const int n = p.profile ? y1 + 27 : y1;
    int left = _Hot_Left(p, n);
    int right = _Hot_Right(p, n);
    // As the halves differ in length with the options, the longer one sets the end of the divider
    // and the row handed back in *y.
    int next = left > right ? left : right;
    g.Line(g.h, n - 12, g.h, next - 20);
    *y = next - 10;
}
