// page3_cracking.cpp - register page 3, crack control with restraint and
// hydration heat (page3_cracking.h).
//
// Minimum reinforcement for restraint after EN 1992-1-1, 7.3.2 with the
// early-age tensile strength f_ct,eff; restraint forces of ground slabs and
// walls after the German guidance on early-age restraint (friction on the
// subgrade, cooling of the young concrete); crack-width limitation under
// loads after 7.3.3 (tables) or 7.3.4 (calculation).
#include "pages/page3_cracking.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "material/creep_shrinkage.h"
#include "nad/nad_set.h"
#include "pages/bar_diameter_choice.h"
#include "pages/form_pen.h"
#include "pages/form_transfer.h"
#include "pages/page_validators.h"
#include "toolkit/field_validators.h"

namespace {
// One-byte symbol codes for the symbol argument of Symbol and _Value_Row, written as escapes so
// that they do not depend on the encoding of this source file.
const char *const ALPHA = "\xBA";
const char *const GAMMA = "\xC0";
const char *const MU = "\xC6";
const char *const RHO = "\xCB";

// The order of the entries in these lists carries meaning: the page compares the selected value
// with the position, for instance crack_method 0 for the tables of 7.3.3 and k_mode or kt_mode 2
// for the free entry that opens its own field. The arrays are not const because _Set_Lists writes
// their colours.
View_Area_Choice METHOD[2] = {{0, "EC 2, 7.3.2 + 7.3.3"}, {0, "EC 2, 7.3.2 + 7.3.4"}};
View_Area_Choice SEASON[4] = {
    {0, "Frühjahr/Herbst"}, {0, "Sommer         "}, {0, "Hochsommer     "}, {0, "Winter         "}};
View_Area_Choice K_COEFFICIENT[3] = {{0, "selbst   "}, {0, "außerhalb"}, {0, "frei     "}};
View_Area_Choice KC_COEFFICIENT[2] = {{0, "Biegezwang  "}, {0, "zentr. Zwang"}};
View_Area_Choice KT_COEFFICIENT[3] = {{0, "langfristige"}, {0, "kurzzeitige "}, {0, "frei     "}};
View_Area_Choice CEMENT[6] = {{0, "32.5 N"}, {0, "32.5 R"}, {0, "42.5 N"},
                              {0, "42.5 R"}, {0, "52.5 N"}, {0, "52.5 R"}};

// Colours every entry anew on each drawing, because the lists are shared by all calls while the
// colour of some entries depends on the model drawn. It has to run before the first List call of
// the page.
void _Set_Lists(const Section_Model *m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    for (View_Area_Choice *c : {&METHOD[0], &METHOD[1], &SEASON[0], &SEASON[1], &SEASON[2], &SEASON[3],
                                &KC_COEFFICIENT[0], &KC_COEFFICIENT[1], &KT_COEFFICIENT[0], &KT_COEFFICIENT[1]})
        c->colour = p.black;
    for (View_Area_Choice &c : CEMENT)
        c.colour = p.black;
    // With the simplified hydration rule _Left passes the k list as inactive, so its two fixed
    // entries turn brown like the label beside them. The free entry stays dark red in both cases.
    const int k_colour = m->hydration_simplified ? p.brown : p.black;
    K_COEFFICIENT[0].colour = K_COEFFICIENT[1].colour = k_colour;
    K_COEFFICIENT[2].colour = p.dark_red;
    KT_COEFFICIENT[2].colour = p.dark_red;
}

// True for the two modes that calculate the restraint force, 2 for ground slabs and 3 for walls. A
// given force (mode 1) does not count, so the early-age rules treat it like no restraint force at
// all.
bool _Restrained(const Section_Model *m)
{
    return m->restraint_mode == 2 || m->restraint_mode == 3;
}

// ---- The early-age rule table -------------------------------------------

// Inputs of one evaluation: CS creep and shrinkage on, CC computed, U / B
// the subbase / subsoil flags.
struct Early_Age_Inputs {
    const Section_Model *m;
    bool cs, cc, u, b;
};
typedef bool (*Early_Age_Condition)(const Early_Age_Inputs &);

// The two constant conditions fill table cells that depend on nothing, so each cell holds a
// callable function and the lookup needs no null test.
bool _Always(const Early_Age_Inputs &) { return true; }
bool _Never(const Early_Age_Inputs &) { return false; }
// False only when creep and shrinkage are both switched on and computed. With cs off the result is
// true whatever cc says.
bool _Not_Cs_And_Cc(const Early_Age_Inputs &e) { return !(e.cs && e.cc); }
bool _Restrained_Not_Cs_And_Cc(const Early_Age_Inputs &e) { return _Restrained(e.m) && !(e.cs && e.cc); }
bool _Cs_Not_Cc_U_Or_B(const Early_Age_Inputs &e) { return e.cs && !e.cc && (e.u || e.b); }
bool _Delta_T_Computed(const Early_Age_Inputs &e) { return e.m->compute_delta_t != 0; }
// compute_e_c_eff asks for the concrete age by itself, compute_alpha_t only together with a
// subbase or subsoil. With u and b both off and only compute_alpha_t set the result is false.
bool _Slab_Age(const Early_Age_Inputs &e)
{
    return e.m->compute_e_c_eff || ((e.u || e.b) && e.m->compute_alpha_t);
}
bool _Cooling_Computed(const Early_Age_Inputs &e) { return e.m->compute_cooling != 0; }
// Unlike _Slab_Age this needs no subbase or subsoil flag, since the wall rows have no such layers
// and show both values unconditionally.
bool _Wall_Age(const Early_Age_Inputs &e) { return e.m->compute_e_c_eff || e.m->compute_alpha_t; }

// One row per case: compute switch of f_ct,eff and restraint mode (-1: any
// mode, 0: a mode other than 2 and 3), the conditions of rows 3a to 3d and
// whether 3b to 3d are backed pale red. The first matching row holds.
struct Early_Age_Rule {
    // Compared with a value reduced to 0 or 1, so only these two may stand here.
    int compute_fct;
    int mode;
    Early_Age_Condition drying, cement, season, age;
    int band;
};
// For each pair of switch and mode exactly one row matches: the first takes compute_fct 1 in any
// mode, the other three share out compute_fct 0 among the modes 2, 3 and the rest. A new row must
// keep this cover, or the lookup falls through and shows no early-age rows.
const Early_Age_Rule EARLY_AGE_RULES[4] = {
    {1, -1, _Restrained_Not_Cs_And_Cc, _Not_Cs_And_Cc, _Always, _Always, 1},
    {0, 2, _Cs_Not_Cc_U_Or_B, _Not_Cs_And_Cc, _Delta_T_Computed, _Slab_Age, 0},
    {0, 3, _Not_Cs_And_Cc, _Not_Cs_And_Cc, _Cooling_Computed, _Wall_Age, 0},
    {0, 0, _Never, _Never, _Never, _Never, 0},
};

// ---- Drawing ------------------------------------------------------------

struct Page3 {
    // Passed by const reference through all drawing functions. The model behind the pointer stays
    // writable, because the fields and boxes are bound to its members and some functions correct
    // it while drawing.
    Section_Model *m;
    Form_Pen g;
    int row; // spacing of stacked radio buttons
};

// The head's right half; answers 1 when row y0 + 2 was used.
bool _Head_Right(const Page3 &p, int y0)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int h = g.h, L = g.line;
    const int y1 = y0 + L, y2 = y0 + 2 * L;
    // Without uniaxial bending one crack width serves the whole section and the bar diameter is
    // only a pointer to the place where it is entered. Row y0 + 2 stays empty, hence the answer
    // false.
    if (!m->uniaxial) {
        g.Text(h + 10, y0, "zul. Rissbreite");
        g.Symbol(h + 219, h + 227, y0, "w", "k");
        g.Field(h + 250, y0, &m->wk, "%6.2f", Check_Min_0_1);
        g.Row("wk");
        g.Unit(h + 315, y0, "mm");
        g.Text(h + 10, y1,
               m->section_type == SECTION_POLYGON ? "Stabdurchmesser î  s. Querschnittskoordinaten"
                                                  : "Stabdurchmesser î  s. Bewehrungsanordnung");
        // The index right after "Ø" (in the blanks that follow it).
        g.Sub(h + 10 + View_Area_Text_Width(SCREEN_PALETTE.normal_text, "Stabdurchmesser î") + 1, y1, "r");
        return false;
    }
    const bool circle = m->section_type == SECTION_CIRCLE;
    // The inner face exists only for a hollow circle, so a hollow flag left set on another section
    // type has no effect here.
    const bool inner = circle && m->hollow;
    // Face indexes: [0] bottom (circle: outer), [1] top (circle: inner).
    if (circle) {
        g.Text(h + 10, y0, inner ? "zul. Rissbreite außen/innen" : "zul. Rissbreite außen");
        g.Symbol(h + 219, h + 227, y0, "w", "ka");
        g.Field(h + 250, y0, &m->wk_outer, "%6.2f", Check_Min_0_1);
        g.Row("wk_outer");
        g.Unit(h + 315, y0, "mm");
        if (inner) {
            g.Symbol(h + 359, h + 367, y0, "w", "ki");
            g.Field(h + 390, y0, &m->wk_inner, "%6.2f", Check_Min_0_1);
            g.Row("wk_inner");
            g.Unit(h + 455, y0, "mm");
        }
        g.Text(h + 10, y1, inner ? "Stabdurchmesser außen/innen" : "Stabdurchmesser außen");
    } else {
        g.Text(h + 10, y0, "zul. Rissbreite oben/unten");
        g.Symbol(h + 219, h + 227, y0, "w", "ko");
        g.Field(h + 250, y0, &m->wk_top, "%6.2f", Check_Min_0_1);
        g.Row("wk_top");
        g.Unit(h + 315, y0, "mm");
        g.Symbol(h + 359, h + 367, y0, "w", "ku");
        g.Field(h + 390, y0, &m->wk_bottom, "%6.2f", Check_Min_0_1);
        g.Row("wk_bottom");
        g.Unit(h + 455, y0, "mm");
        g.Text(h + 10, y1, "Stabdurchmesser oben/unten");
    }
    // When the base reinforcement is given as bars, the diameters come from there: the choices are
    // passed as inactive and the note in row y2 says where to look.
    const bool from_base = m->base_on && m->base_as_bars == 1;
    int *cell = from_base ? g.off : g.on;
    bool free_row = false;
    if (circle) {
        // The results are joined with |=, which evaluates both calls. A short-circuiting || would
        // leave out the second diameter choice as soon as the first had used the free row.
        free_row |= Bar_Diameter_Choice_Row(g, h + 264, y1, y2, "ra", &m->crack_diameter[0],
                                            &m->crack_free_diameter[0], cell, "crack_free_diameter") != 0;
        if (inner)
            free_row |= Bar_Diameter_Choice_Row(g, h + 404, y1, y2, "ri", &m->crack_diameter[1],
                                                &m->crack_free_diameter[1], cell, "crack_free_diameter") != 0;
    } else {
        // The top face is drawn first but has index 1, the bottom face index 0. Both arrays must
        // be indexed alike, or a free diameter would land on the opposite face.
        free_row |= Bar_Diameter_Choice_Row(g, h + 264, y1, y2, "ro", &m->crack_diameter[1],
                                            &m->crack_free_diameter[1], cell, "crack_free_diameter") != 0;
        free_row |= Bar_Diameter_Choice_Row(g, h + 404, y1, y2, "ru", &m->crack_diameter[0],
                                            &m->crack_free_diameter[0], cell, "crack_free_diameter") != 0;
    }
    if (from_base) {
        g.Text(h + 10, y2, "s. Grundbewehrung", 0, SCREEN_PALETTE.brown);
        // The note itself occupies row y2, so the row counts as used even if neither diameter
        // choice needed it.
        free_row = true;
    }
    return free_row;
}

void _Left_Band(const Form_Pen &g, int y)
{
    g.Band(g.x - 5, y, g.h - 5, SCREEN_PALETTE.pale_red);
}

void _Group_Band(const Form_Pen &g, int y)
{
    // Starts 20 pixels further right than _Left_Band, which sets the rows belonging to a chosen
    // restraint mode apart from the general rows.
    g.Band(g.x + 15, y, g.h - 5, SCREEN_PALETTE.pale_red);
}

// A "berechnen" box at x + 405: its box (20 to 8 pixels left of the text)
// clear of the rows' last symbols ("f" with "ctm" ends at x + 380).
void _Compute_Box(const Form_Pen &g, int y, int *value)
{
    g.Box(g.x + 405, y, "berechnen", value);
}

// Rows 3a to 3d; answers the next row.
int _Early_Age(const Page3 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    const Screen_Palette &c = SCREEN_PALETTE;
    // The subbase and subsoil flags live in FORM and not in the model, so they are handed over as
    // arguments. The drawing holds no conditions of its own for which of the four rows appear.
    Early_Age_Rows rows = Page3_Early_Age_Rows(m, FORM.sub_on, FORM.soil_on);
    if (rows.drying) {
        // This radio button and the one for the effective thickness write the same member, 1 here
        // and 0 there. Value 1 opens the perimeter field and turns h0 into a derived value.
        g.Radio(x + 20, y, "der Trocknung ausgesetzt", 1, &m->drying_exposed);
        const bool drying = m->drying_exposed == 1;
        if (drying) {
            g.Symbol(x + 252, x + 260, y, "U", "c");
            g.Field(x + 282, y, &m->perimeter, "%8.1f", Clamp_Nonnegative);
            g.Row("perimeter");
            g.Unit(x + 347, y, "cm");
            g.Text(x + 392, y, "Umfang", 0, c.brown);
        }
        // The full line step is needed only when the row carries the perimeter field; a bare radio
        // button takes the short step.
        y += drying ? L : p.row;
        g.Radio(x + 20, y, "wirksame Querschnittsdicke", 0, &m->drying_exposed);
        g.Symbol(x + 252, x + 260, y, "h", "0", drying ? c.blue : -1);
        // While the member is exposed to drying, h0 follows from 2 Ac / Uc and is shown inactive
        // in blue. Otherwise it is the input and keeps the normal colour.
        g.Field(x + 282, y, &m->h0, "%6.1f", Clamp_Nonnegative, drying ? g.off : g.on, drying ? c.blue : -1);
        g.Row("h0");
        g.Unit(x + 347, y, "cm");
        if (drying) {
            g.Text(x + 375, y, "= 2 A  /U ", 0, c.brown);
            // The two indexes are set into the blanks left in the text before them, so their
            // positions depend on that text and its font.
            g.Sub(x + 402, y, "c", c.brown);
            g.Sub(x + 423, y, "c", c.brown);
        }
        y += L;
        // Since this stands inside the drying block, creep_on here implies that creep_compute is
        // off: in mode 2 both matching rules drop the block when the two are set together.
        const bool humidity = m->restraint_mode == 2 && m->creep_on && (FORM.sub_on || FORM.soil_on);
        if (humidity) {
            g.Text(x + 20, y, "relative Luftfeuchte");
            g.Field(x + 282, y, &m->humidity, "%6.0f", Clamp_Nonnegative);
            g.Row("humidity");
            g.Unit(x + 347, y, "%");
            y += L;
        }
    }
    if (rows.cement) {
        if (rows.band)
            _Left_Band(g, y);
        g.Text(x + 20, y, "Zement");
        g.Text(x + 232, y, "CEM");
        g.List(x + 272, y, CEMENT, 5, 6, &m->cement_class);
        static const char *const CLASS_TEXT[3] = {"Klasse S (langsam)", "Klasse N (mittel)",
                                                  "Klasse R (schnell)"};
        // Only the first letter of the group decides: S gives the slow class, N the medium one and
        // any other letter the rapid one. The returned text must not be null.
        const char group = Creep_Cement_Group(m->cement_class)[0];
        g.Small(x + 347, y, CLASS_TEXT[group == 'S' ? 0 : group == 'N' ? 1 : 2]);
        y += L;
    }
    if (rows.season) {
        if (rows.band)
            _Left_Band(g, y);
        g.Text(x + 20, y, "Betoniervorgang im");
        g.List(x + 224, y, SEASON, 13, 4, &m->casting_season);
        y += L;
    }
    if (rows.age) {
        if (rows.band)
            _Left_Band(g, y);
        g.Text(x + 20, y, "Betonalter bei Erstrissbildung");
        g.Symbol(x + 240, x + 246, y, "t", "crit");
        const bool restrained = _Restrained(m);
        // The age is locked only in modes 2 and 3, by late restraint or by its own computation. In
        // mode 1 with compute_t_crit still set the field stays open, and no compute box is drawn
        // there.
        const bool fixed = restrained && (m->late_restraint || m->compute_t_crit);
        g.Field(x + 282, y, &m->t_crit, "%6.0f", Clamp_Nonnegative, fixed ? g.off : g.on);
        g.Row("t_crit");
        g.Unit(x + 347, y, "h");
        if (restrained && !m->late_restraint)
            _Compute_Box(g, y, &m->compute_t_crit);
        y += L;
    }
    return y;
}

// E_c,eff factor row (slab or wall); answers the next row.
int _E_C_Eff(const Page3 &p, int y, const char *sub)
{
    // Enters the modulus as a factor on E_cm, not in N/mm². The index comes from the caller
    // because slab and wall use different symbols for the same member e_c_eff.
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    _Group_Band(g, y);
    g.Text(x + 20, y, "E-Modul bei Erstrissbildung");
    g.Symbol(x + 210, x + 218, y, "E", sub);
    // The field's frame starts 7 pixels left of its text: clear of "=".
    g.Text(x + 250, y, "=");
    g.Field(x + 272, y, &m->e_c_eff, "%5.2f", Clamp_Nonnegative, m->compute_e_c_eff ? g.off : g.on);
    g.Row("e_c_eff");
    g.Dot(x + 324, y);
    g.Symbol(x + 330, x + 338, y, "E", "cm");
    // Late restraint removes only the box. The state of the field and the aggregate row below
    // still follow compute_e_c_eff.
    if (!m->late_restraint)
        _Compute_Box(g, y, &m->compute_e_c_eff);
    y += g.line;
    if (m->compute_e_c_eff) {
        _Group_Band(g, y);
        g.Text(x + 20, y, "Beiwert Gesteinskörnung");
        g.Symbol(x + 226, x + 234, y, ALPHA, "E,g");
        g.Field(x + 272, y, &m->alpha_e_g, "%6.1f", Clamp_Nonnegative);
        g.Row("alpha_e_g");
        y += g.line;
    }
    return y;
}

// The member holds the number in front of the power of ten: an entry of 10.0 reads as 10.0 · 10^-6
// 1/K. Code that uses alpha_t has to bring in the factor itself.
int _Alpha_T(const Page3 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    _Group_Band(g, y);
    g.Text(x + 20, y, "Wärmedehnzahl des Frischbetons");
    g.Symbol(x + 226, x + 234, y, ALPHA, "T");
    g.Field(x + 256, y, &m->alpha_t, "%6.1f", Clamp_Nonnegative, m->compute_alpha_t ? g.off : g.on);
    g.Row("alpha_t");
    g.Dot(x + 318, y);
    g.Text(x + 323, y, "10");
    g.Text(x + 339, y - 6, "-6");
    g.Text(x + 353, y, "1/K");
    if (!m->late_restraint)
        _Compute_Box(g, y, &m->compute_alpha_t);
    return y + g.line;
}

// Closes both the slab and the wall rows. Its switch takes away the compute boxes for t_crit,
// E_c,eff, alpha_T and f_ct,eff, while those for the temperature difference and the cooling
// remain.
int _Late_Restraint(const Page3 &p, int y)
{
    _Group_Band(p.g, y);
    p.g.Box(p.g.x + 40, y, "Nachweis für späten Zwang", &p.m->late_restraint);
    return y + p.g.line;
}

// One row of a label, symbol, field and unit at the slab / wall places.
void _Value_Row(const Page3 &p, int y, const char *label, const char *symbol, const char *sub, double *value,
                const char *format, const char *unit, const char *row, int *activity = nullptr)
{
    const Form_Pen &g = p.g;
    const int x = g.x;
    _Group_Band(g, y);
    g.Text(x + 20, y, label);
    g.Symbol(x + 226, x + 234, y, symbol, sub);
    // An inactive row gets no validator, as nothing can be typed into it. The callers that pass
    // g.off also pass no row name, so Row is skipped for them.
    g.Field(x + 256, y, value, format, activity == p.g.off ? nullptr : Clamp_Nonnegative, activity);
    if (row)
        g.Row(row);
    g.Unit(x + 321, y, unit);
}

// Ground-slab rows (mode 2); answers the next row.
int _Ground_Slab(const Page3 &p, int y)
{
    // Draws the geometry, the loads and the friction first, then the layers below the slab.
    // Temperature difference, thermal expansion and E_c,eff follow only if at least one layer is
    // on, which is the same condition _Slab_Age tests.
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    const bool slab = m->section_type == SECTION_SLAB;
    _Value_Row(p, y, "Länge Platte", "L", "p", &m->restraint_length, "%6.2f", "m", "restraint_length");
    y += L;
    // The two branches differ in member and unit. A slab section takes the width as an input in m,
    // any other section shows its own b in cm, so a width of 5 m reads 5.00 in one case and 500.0
    // in the other.
    if (slab)
        _Value_Row(p, y, "Breite Platte", "B", "p", &m->restraint_width, "%6.2f", "m", "restraint_width");
    else
        _Value_Row(p, y, "Breite Platte", "B", "p", &m->b, "%6.1f", "cm", nullptr, g.off);
    y += L;
    _Value_Row(p, y, "Dicke Platte", "t", "p", &m->h, "%6.1f", "cm", nullptr, g.off);
    y += L;
    _Value_Row(p, y, "Wichte Platte (Stahlbeton)", RHO, "p", &m->slab_weight, "%6.1f", "kN/m·", "slab_weight");
    y += L;
    _Value_Row(p, y, "ständige Auflast Platte", "q", "p", &m->slab_load, "%6.2f", "kN/m²", "slab_load");
    y += L;
    _Value_Row(p, y, "Reibungsbeiwert Boden-Platte", MU, "0", &m->friction, "%6.2f", "", "friction");
    g.Symbol(x + 369, x + 377, y, GAMMA, "R");
    g.Field(x + 399, y, &m->gamma_friction, "%6.2f", Clamp_Nonnegative);
    g.Row("gamma_friction");
    y += L;
    // The simplified hydration rule ends the form after the friction row, so the layers, the
    // temperature rows and the late-restraint box are not offered.
    if (m->hydration_simplified)
        return y;
    _Group_Band(g, y);
    // This flag and the one for the subsoil also steer rows that _Early_Age draws further up, so
    // switching a layer can change the page above this point.
    g.Box(x + 40, y, "Unterbeton", &FORM.sub_on);
    if (FORM.sub_on) {
        g.Text(x + 118, y, "Dicke");
        g.Symbol(x + 226, x + 234, y, "t", "u");
        g.Field(x + 256, y, &m->sub_thickness, "%6.1f", Clamp_Nonnegative);
        g.Row("sub_thickness");
        g.Unit(x + 321, y, "cm");
        y += L;
        _Group_Band(g, y);
        g.Text(x + 118, y, "E-Modul");
        g.Symbol(x + 210, x + 218, y, "E", "u");
        g.Field(x + 240, y, &m->sub_modulus, "%8.1f", Clamp_Nonnegative);
        g.Row("sub_modulus");
        g.Unit(x + 321, y, "N/mm²");
    }
    // Completes the block in both cases: with the subbase on it takes two rows, thickness and
    // modulus, otherwise only the row of the box.
    y += L;
    _Group_Band(g, y);
    g.Box(x + 40, y, "Boden", &FORM.soil_on);
    if (FORM.soil_on) {
        g.Text(x + 80, y, "Steifemodul");
        g.Symbol(x + 210, x + 218, y, "E", "e");
        g.Field(x + 240, y, &m->soil_modulus, "%8.1f", Clamp_Nonnegative);
        g.Row("soil_modulus");
        g.Unit(x + 321, y, "N/mm²");
    }
    y += L;
    if (FORM.sub_on || FORM.soil_on) {
        _Group_Band(g, y);
        g.Text(x + 20, y, "Temperaturdifferenz");
        g.Symbol(x + 210, x + 226, y, "úT", "crit");
        g.Field(x + 256, y, &m->delta_t, "%6.1f", Clamp_Nonnegative, m->compute_delta_t ? g.off : g.on);
        g.Row("delta_t");
        g.Unit(x + 321, y, "K");
        _Compute_Box(g, y, &m->compute_delta_t);
        y += L;
        y = _Alpha_T(p, y);
        y = _E_C_Eff(p, y, "c,eff");
    }
    return _Late_Restraint(p, y);
}

// Wall rows (mode 3); answers the next row.
int _Wall(const Page3 &p, int y)
{
    // Works like _Ground_Slab but has no layers, friction or loads, and the mean cooling of the
    // concrete takes the place of the temperature difference. The simplified hydration rule does
    // not shorten it.
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    _Value_Row(p, y, "Länge Wand", "L", "w", &m->restraint_length, "%6.2f", "m", "restraint_length");
    y += L;
    if (m->section_type == SECTION_SLAB)
        _Value_Row(p, y, "Höhe Wand", "H", "w", &m->restraint_width, "%6.2f", "m", "restraint_width");
    else
        _Value_Row(p, y, "Höhe Wand", "H", "w", &m->b, "%6.1f", "cm", nullptr, g.off);
    y += L;
    _Value_Row(p, y, "Dicke Wand", "t", "w", &m->h, "%6.1f", "cm", nullptr, g.off);
    // The double step leaves an empty row between the dimensions and the early-age values.
    y += 2 * L;
    y = _E_C_Eff(p, y, "c");
    _Group_Band(g, y);
    g.Text(x + 20, y, "mittlere Betonabkühlung");
    g.Symbol(x + 210, x + 226, y, "úT", "c,B");
    g.Field(x + 256, y, &m->cooling, "%6.1f", Clamp_Nonnegative, m->compute_cooling ? g.off : g.on);
    g.Row("cooling");
    g.Unit(x + 321, y, "K");
    _Compute_Box(g, y, &m->compute_cooling);
    y += L;
    y = _Alpha_T(p, y);
    return _Late_Restraint(p, y);
}

// Restraint force (item 8); answers the next row.
int _Restraint_Force(const Page3 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    const Screen_Palette &c = SCREEN_PALETTE;
    // Only slabs and uniaxially loaded rectangles can have the force calculated as for a ground
    // slab or a wall. All other sections get a single box for a given force.
    const bool radios = m->section_type == SECTION_SLAB || (m->uniaxial && m->section_type == SECTION_RECTANGLE);
    if (!radios) {
        // The box knows only off and on, so a mode 2 or 3 kept from another section type is
        // reduced to 1, the given force. This changes the model during drawing.
        if (m->restraint_mode > 1)
            m->restraint_mode = 1;
        g.Box(x + 20, y, "Zwangsschnittgröße vorgeben", &m->restraint_mode);
        if (m->restraint_mode) {
            g.Symbol(x + 226, x + 234, y, "N", "ct");
            g.Field(x + 266, y, &m->restraint_force, "%8.2f", nullptr);
            g.Row("restraint_force");
            g.Unit(x + 347, y, "kN");
        }
        return y + L;
    }
    g.Radio(x + 20, y, "keine Zwangsschnittgröße", 0, &m->restraint_mode);
    y += p.row;
    g.Radio(x + 20, y, "Zwangsschnittgröße vorgeben", 1, &m->restraint_mode);
    y += p.row;
    g.Radio(x + 20, y, "Zwangsschnittgröße für Bodenplatten berechnen", 2, &m->restraint_mode);
    y += p.row;
    // The short step already taken is replaced by a full one, so the first field clears the radio
    // button. With steps of 22 and 18 the form starts 18 + 22 - 18 = 22 pixels below the button.
    if (m->restraint_mode == 2)
        y = _Ground_Slab(p, y + L - p.row);
    g.Radio(x + 20, y, "Zwangsschnittgröße für Ortbetonwände berechnen", 3, &m->restraint_mode);
    y += L;
    if (m->restraint_mode == 3)
        y = _Wall(p, y);
    if (m->restraint_mode >= 1) {
        // Mode 1 makes the force an input. In modes 2 and 3 the same member is a result and
        // appears inactive in blue.
        const bool given = m->restraint_mode == 1;
        g.Text(x + 20, y, "Zwangsschnittgröße");
        g.Symbol(x + 200, x + 210, y, "N", "ct", given ? -1 : c.blue);
        g.Field(x + 240, y, &m->restraint_force, "%8.2f", nullptr, given ? g.on : g.off, given ? -1 : c.blue);
        g.Row("restraint_force");
        g.Unit(x + 321, y, "kN");
        y += L;
    }
    return y;
}

// Left half below the head line; answers the next row.
int _Left(const Page3 &p, int r)
{
    // Draws from top to bottom, each part returning the next free row, so hidden rows close up
    // without gaps. The base annex and the simplified hydration rule decide which parts appear and
    // which are locked.
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x, L = g.line;
    const Screen_Palette &c = SCREEN_PALETTE;
    const bool annex = Nad_Base_Number() != 0;
    if (!annex) {
        // Both options have a box only when the annex base number is not 0. They are cleared here,
        // since a value left from another annex would go on acting with no box to switch it off.
        m->hydration_simplified = 0;
        m->keep_min_tensile = 0;
    }
    g.Box(x + 20, r, "Mindestbewehrung (Zwang/Eigenspannungen)", &m->crack_min_restraint, 1);
    int y = r + L;
    if (!m->crack_min_restraint)
        return y;
    const bool simplified = m->hydration_simplified != 0;
    if (annex) {
        g.Box(x + 20, y, "Abfluss der Hydratationswärme (vereinfacht)", &m->hydration_simplified);
        y += L;
    }
    if (!simplified)
        y = _Early_Age(p, y);

    // 4. Tensile strength at first cracking.
    if (simplified)
        _Left_Band(g, y);
    const int fixed_colour = simplified ? c.brown : -1;
    g.Text(x, y, "Betonzugfestigkeit bei Erstrissbildung");
    // The factor is locked when the simplified rule fixes it or when it is computed. Only in the
    // first case does it also turn brown, through fixed_colour.
    const bool fct_fixed = simplified || m->compute_fct_eff;
    g.Fct_Factor(x + 243, x + 290, y, &m->fct_eff_factor, "fct_eff_factor", Check_Default_0_65, fct_fixed ? g.off : g.on,
                 fixed_colour);
    if (!simplified && !m->late_restraint)
        _Compute_Box(g, y, &m->compute_fct_eff);
    y += L;

    // 5. Minimum tensile strength.
    if (annex && m->fct_eff_factor > 0.999) {
        // Offered only with a factor of practically 1; the limit 0.999 avoids comparing a
        // floating-point value for equality. A factor of 0.65 hides the box, 1.00 shows it.
        g.Box(x + 20, y, "min. Betonzugfestigkeit einhalten", &m->keep_min_tensile);
        y += L;
    }

    // 6. Non-linear self-equilibrating stresses.
    if (simplified)
        _Left_Band(g, y);
    g.Text(x, y, "Beiwert für nichtlineare Eigenspannungen", 0, fixed_colour);
    // The list stands clear of the label's end (about 290 pixels in the
    // screen font).
    g.List(x + 300, y, K_COEFFICIENT, 7, 3, &m->k_mode, simplified ? g.off : g.on);
    // The free entry opens a field for k, which is locked together with the list under the
    // simplified rule. For the other two entries the word beside the list completes their text.
    if (m->k_mode == 2) {
        g.Text(x + 400, y, "k");
        g.Field(x + 420, y, &m->k_free, "%5.2f", Check_Range_0_01_1, simplified ? g.off : g.on);
        g.Row("k_free");
    } else {
        g.Text(x + 395, y, "induziert", 0, c.brown);
    }
    y += L;

    // 7. Stress distribution.
    g.Text(x, y, "Beiwert für die Spannungsverteilung");
    // The stress distribution can be chosen only for no force or a given one; in the calculated
    // modes 2 and 3 the list is inactive.
    g.List(x + 240, y, KC_COEFFICIENT, 11, 2, &m->kc_mode, _Restrained(m) ? g.off : g.on);
    y += 2 * L;

    // 8. Restraint force; 9. slowly hardening concrete.
    y = _Restraint_Force(p, y);
    // The mode is read after _Restraint_Force, which may have reduced it. A circle with a stored
    // mode 2 arrives here with 1 and therefore gets the box.
    if (annex && m->restraint_mode <= 1) {
        g.Box(x + 20, y, "langsam erhärtender Beton", &m->slow_hardening);
        y += L;
    }
    return y;
}

// Right half below the head line; answers the next row.
int _Right(const Page3 &p, int r)
{
    // Independent of the left half and its restraint settings. With the limitation off it returns
    // the row right below its box, so the caller can compare the heights of both halves in any
    // case.
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int h = g.h, L = g.line;
    g.Box(h + 30, r, "Begrenzung der Rissbreite (Last, Last und Zwang)", &m->crack_width_limit, 1);
    int y = r + L;
    if (!m->crack_width_limit)
        return y;
    g.Text(h + 10, y, "Betonzugfestigkeit bei abgeschlossenem Rissbild");
    g.Fct_Factor(h + 320, h + 370, y, &m->fct_final_factor, "fct_final_factor", Check_Default_1);
    y += L;
    g.Text(h + 10, y, "Beiwert für den Dauerstandseffekt");
    g.List(h + 230, y, KT_COEFFICIENT, 8, 3, &m->kt_mode);
    // Only the free entry has a value of its own. For the two load durations the text beside the
    // list completes the entry to a phrase.
    if (m->kt_mode == 2) {
        g.Symbol(h + 340, h + 348, y, "k", "t");
        g.Field(h + 370, y, &m->kt_free, "%5.2f", Check_Range_0_4_0_6);
        g.Row("kt_free");
    } else {
        g.Text(h + 330, y, "Lasteinwirkung");
    }
    return y + L;
}
} // namespace

// Decides which early-age rows are shown without drawing or changing anything, so it can be called
// apart from the page. A null model gives a result with every row off.
Early_Age_Rows Page3_Early_Age_Rows(const Section_Model *m, int subbase_on, int subsoil_on)
{
    Early_Age_Rows rows{};
    if (!m)
        return rows;
    const Early_Age_Inputs in{m, m->creep_on != 0, m->creep_compute != 0, subbase_on != 0, subsoil_on != 0};
    // Any nonzero switch becomes 1 and every mode except 2 and 3 becomes 0, the values used in the
    // table. A given force (mode 1) thus finds the last row and shows nothing unless f_ct,eff is
    // computed.
    const int compute = m->compute_fct_eff ? 1 : 0;
    const int mode = _Restrained(m) ? m->restraint_mode : 0;
    for (const Early_Age_Rule &rule : EARLY_AGE_RULES) {
        if (rule.compute_fct != compute || (rule.mode >= 0 && rule.mode != mode))
            continue;
        // For example, f_ct,eff not computed, mode 2, creep on but not computed and a subbase
        // present select the second rule: drying and cement appear, the season only with
        // compute_delta_t, the age only with compute_e_c_eff or compute_alpha_t, and no band.
        rows.drying = rule.drying(in);
        rows.cement = rule.cement(in);
        rows.season = rule.season(in);
        rows.age = rule.age(in);
        rows.band = rule.band;
        break;
    }
    return rows;
}

// Draws the head, then both halves from a common row, and leaves *y below the taller one. With a
// null model or row pointer nothing is drawn and *y keeps its value.
void Form_Page3_Cracking(Section_Model *m, int area, int x, int *y, int line, int row, int width)
{
    if (!m || !y)
        return;
    _Set_Lists(m);
    Page3 p{m, Form_Pen::Open(area, x, width, line), row};
    const Form_Pen &g = p.g;
    const int y0 = *y;
    g.Box(x + 20, y0, "Rissnachweis", &m->check_crack, 1);
    // With the crack check off the page consists of its switch alone, and the form ends one line
    // below it.
    if (!m->check_crack) {
        *y = y0 + line;
        return;
    }
    g.Box(x + 170, y0, "nur Check (keine Bewehrungserhöhung)", &m->crack_check_only);
    const int y1 = y0 + line;
    g.Text(x, y1, "Nachweisverfahren");
    g.List(x + 155, y1, METHOD, 14, 2, &m->crack_method);
    g.Text(x + 300, y1, m->crack_method == 0 ? "Tabelle" : "Berechnung", 0, SCREEN_PALETTE.brown);
    const bool third = _Head_Right(p, y0);
    // The head is two or three lines high depending on the diameter row. With y0 = 100 and a step
    // of 22 top is 144 or 166, and the separating line and both halves move with it.
    const int top = y0 + (third ? 3 : 2) * line; // first free row below the head
    g.Line(x, top - 10, x + width - 10, top - 10);
    const int r1 = top + 12;
    int left = _Left(p, r1);
    int right = _Right(p, r1);
    // The halves differ in length with their settings, so the longer one sets the end of the
    // dividing line and of the page.
    int next = left > right ? left : right;
    g.Line(g.h, top - 10, g.h, next - 20);
    *y = next - 10;
}
