// page2_bending_shear.cpp - register page 2, bending and shear design
// options (page2_bending_shear.h).
#include "pages/page2_bending_shear.h"

#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_set.h"
#include "pages/form_transfer.h"
#include "pages/material_limits.h"
#include "pages/page_field_ranges.h"
#include "pages/page_activity_cells.h"
#include "pages/page_validators.h"
#include "toolkit/field_validators.h"
#include "toolkit/view_area.h"

namespace {
// Symbol bytes of the screen font.
const char *const ALPHA = "\xBA";
const char *const THETA = "\xB0";
const char *const DEGREE = "\xF8";

// Index in the shear-steel list, counted the way Stbmat_Steel_Name counts. _Set_Shear_Lists greys
// this entry for circular sections, so the constant has to follow the order of the steel table.
const int LATTICE_GIRDER = 6;    // " Gitterträger"
const int SHEAR_STEEL_ENTRIES = SHEAR_STEEL_CHOICES;

// The colours here are placeholders: _Set_Lists writes the palette's black into them at each
// build. The names are padded with blanks to equal length.
View_Area_Choice MIN_KIND[3] = {{0, "Träger/Stütze"}, {0, "Träger       "}, {0, "Stütze       "}};
View_Area_Choice ARRANGEMENT[3] = {};
View_Area_Choice STRUT[3] = {};
View_Area_Choice CONTACT[3] = {};
View_Area_Choice SURFACE[4] = {{0, "verzahnt  "}, {0, "rau       "}, {0, "glatt     "}, {0, "sehr glatt"}};
// Shared by this page and the callers of Shear_Steel_Choices. The contents belong to the model
// passed last, because each call of _Set_Shear_Lists overwrites them.
View_Area_Choice SHEAR_STEEL[SHEAR_STEEL_ENTRIES] = {};
// Text storage that the SHEAR_STEEL entries point into, so it must live as long as they do. One
// row fewer than the list has, since the last entry uses a literal. A steel name longer than 23
// characters is cut.
char SHEAR_STEEL_NAMES[SHEAR_STEEL_ENTRIES - 1][24];

// The shear-steel and strut-angle lists (page 5 shows them too).
void _Set_Shear_Lists(const Section_Model *m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    // The position in this list is the value kept in strut_mode, and _Shear tests for 2 to show
    // the angle field. An entry that does not apply therefore becomes "---" in its place; removing
    // it would shift "frei" to another number.
    STRUT[0] = {p.black, "minimal    "};
    STRUT[1] = Nad_Base_Number() != 0 ? View_Area_Choice{p.black, "vereinfacht"}
                                      : View_Area_Choice{p.light_grey, "---        "};
    STRUT[2] = {p.dark_red, "frei       "};
    for (int s = 0; s < SHEAR_STEEL_ENTRIES - 1; ++s) {
        std::snprintf(SHEAR_STEEL_NAMES[s], sizeof SHEAR_STEEL_NAMES[s], "%s", Stbmat_Steel_Name(s, 0));
        // Greying changes the colour only. The steel keeps its name and its index, so a stored
        // shear_steel means the same steel for each section type.
        bool grey = s == STBMAT_GLASS_FIBRE_BAR || (s == LATTICE_GIRDER && m->section_type == SECTION_CIRCLE);
        SHEAR_STEEL[s] = {grey ? p.light_grey : p.black, SHEAR_STEEL_NAMES[s]};
    }
    // The last entry is no steel of the table but the instruction to take the bending steel, hence
    // the loop above stops one short.
    SHEAR_STEEL[SHEAR_STEEL_ENTRIES - 1] = {p.dark_red, "wie Biegebew."};
}

// The lists that follow the annex, the section type and the inner bars;
// set anew at every build.
void _Set_Lists(const Section_Model *m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    // Circles have no compression-zone limit, so index 1 is blank for them, and index 2 is offered
    // only when the section is hollow. The three positions stay filled because _Bending passes a
    // fixed count of 3.
    if (m->section_type == SECTION_CIRCLE) {
        ARRANGEMENT[0] = {p.black, "nur Außenbewehrung     "};
        ARRANGEMENT[1] = {p.light_grey, "---                    "};
        ARRANGEMENT[2] = m->hollow ? View_Area_Choice{p.black, "Außen-/Innenbewehrung  "}
                                   : View_Area_Choice{p.light_grey, "---                    "};
    } else {
        ARRANGEMENT[0] = {p.black, "nur Zugbewehrung       "};
        ARRANGEMENT[1] = {p.black, "Begrenzung d. Druckzone"};
        ARRANGEMENT[2] = {p.black, "symmetrische Bewehrung "};
    }
    _Set_Shear_Lists(m);
    // A rectangle fills two entries and leaves CONTACT[2] as it was, so _Shear must pass 2 as the
    // count there. The same joint_width_mode reads differently by type: 1 is "frei" for a
    // rectangle but "Plattenbreite" for the others.
    if (m->section_type == SECTION_RECTANGLE) {
        CONTACT[0] = {p.black, "Balkenbreite "};
        CONTACT[1] = {p.dark_red, "frei         "};
    } else {
        CONTACT[0] = {p.black, "Stegbreite   "};
        CONTACT[1] = {p.black, "Plattenbreite"};
        CONTACT[2] = {p.dark_red, "frei         "};
    }
    for (View_Area_Choice *c : {&MIN_KIND[0], &MIN_KIND[1], &MIN_KIND[2], &SURFACE[0], &SURFACE[1], &SURFACE[2],
                                &SURFACE[3]})
        c->colour = p.black;
}

// Drawing helpers of one page build.
struct Page2 {
    // x is the left edge of the page, h the left edge of the right column (half the width further
    // on), and line the step from row to row.
    int area, x, h, width, line;
    // The two cells are shared by the fields of one build. Helpers that get no activity cell fall
    // back to this one, so a field is editable unless the caller says otherwise.
    int *on;  // activity cell: editable
    int *off; // activity cell: display only

    void Text(int tx, int ty, const char *t, int bold = 0, int colour = -1) const
    {
        // A negative colour stands for the palette's black; -1 is the default because the palette
        // is read only when the text is added.
        const Screen_Palette &p = SCREEN_PALETTE;
        View_Area_Add_Text(area, tx, ty, t, bold ? p.bold_text : p.normal_text, colour < 0 ? p.black : colour, 0);
    }
    void Sub(int tx, int ty, const char *t) const
    {
        // Index text: small font, set 2 px lower than the symbol it belongs to.
        View_Area_Add_Text(area, tx, ty + 2, t, SCREEN_PALETTE.small_text, SCREEN_PALETTE.black, 0);
    }
    void Box(int bx, int by, const char *t, int *value, int bold = 0, int *activity = nullptr) const
    {
        const Screen_Palette &p = SCREEN_PALETTE;
        View_Area_Add_Check_Box(area, bx, by, t, bold ? p.bold_text : p.normal_text, p.black, value,
                                activity ? activity : on);
    }
    void Radio(int rx, int ry, const char *t, int own, int *target, int *activity = nullptr) const
    {
        // own is the number that stands for this button in *target; buttons with the same target
        // form one group.
        View_Area_Add_Radio(area, rx, ry, t, SCREEN_PALETTE.normal_text, SCREEN_PALETTE.black, own, target,
                            activity ? activity : on);
    }
    // Number field at h + 330 with its unit at h + 395 in mid grey.
    // `row`: the value of the input file the field writes (page_field_ranges.h).
    void Number(int fx, int fy, double *value, const char *format, const char *unit, const char *row,
                View_Area_Check_Fct check, int *activity = nullptr, int colour = -1) const
    {
        const Screen_Palette &p = SCREEN_PALETTE;
        View_Area_Add_Float_Field(area, fx, fy, value, format, p.normal_text, colour < 0 ? p.black : colour,
                                  activity ? activity : on);
        // This call and Page_Field_Row below receive the area but no field, so they must directly
        // follow the adding of the field they are meant for. Another field added in between would
        // get the check and the row name instead.
        if (check)
            View_Area_Set_Field_Check(area, check);
        Page_Field_Row(area, row);
        if (unit && *unit)
            Text(h + 395, fy, unit, 0, p.mid_grey);
    }
    void Left_Band(int by) const
    {
        // The band reaches from 15 px above the row to 7 px below it, 22 px in all. With a row
        // step of 22, rows at 100 and 122 give 85-107 and 107-129, so neighbouring bands join
        // without a gap. Callers add the band before the texts and fields of its row.
        View_Area_Add_Filled_Rect(area, x - 5, by - 15, h - 10, by + 7, SCREEN_PALETTE.pale_red);
    }
    void Right_Band(int by) const
    {
        View_Area_Add_Filled_Rect(area, h + 5, by - 15, x + width - 10, by + 7, SCREEN_PALETTE.pale_red);
    }
};

// lim k_x: from the smallest limit every steel of the bending design
// reaches, as page 1 and the annex stand before each edit
// (Xi_Limit_Page_Range).
void _Xi_Limit_Range(const void *user, double *low, double *high)
{
    // user must be the Section_Model handed over together with this function in _Bending; the cast
    // does not check it. As the range is asked for later than the build, the model has to outlive
    // the page's fields.
    Xi_Limit_Page_Range(*static_cast<const Section_Model *>(user), low, high);
}

bool _Flanged(int type)
{
    // Both columns use this test, so the flange picture on the left appears for the same section
    // types as the flange box on the right.
    return type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I;
}

// Left column: bending. Answers the next free row.
int _Bending(Section_Model *m, const Page2 &g, int y0)
{
    // Begins one row below y0, because the form has already put the "Biegebemessung" box there.
    // From then on y is the row being filled, and each optional row advances it only when it is
    // shown.
    const int x = g.x, L = g.line;
    int y = y0 + L;
    g.Box(x + 20, y, "Mindestbewehrung", &FORM.min_reinforcement_on);
    if (FORM.min_reinforcement_on && m->section_type != SECTION_SLAB)
        View_Area_Add_Choice_List(g.area, x + 200, y, MIN_KIND, SCREEN_PALETTE.normal_text, 10, 3,
                                  &m->min_reinforcement, g.on);
    y += L;
    if (m->uniaxial) {
        // Arrangements 0 and 1 each bring a further row below, and the band ties the two rows
        // together. Arrangement 2 has no extra row and so no band.
        if (m->arrangement == 0 || m->arrangement == 1)
            g.Left_Band(y);
        g.Text(x, y, "Bewehrungsanordnung");
        View_Area_Add_Choice_List(g.area, x + 200, y, ARRANGEMENT, SCREEN_PALETTE.normal_text, 18, 3,
                                  &m->arrangement, g.on);
        y += L;
        if (m->arrangement == 1) {
            g.Left_Band(y);
            // Whether a limit is given is state of the form, while the limit itself lies in the
            // model. Switching the box off hides the field but does not reset xi_limit here.
            g.Box(x + 20, y, "Grenzwert vorgeben", &FORM.limit_given);
            if (FORM.limit_given) {
                g.Text(x + 152, y, "lim k");
                g.Sub(x + 178, y, "x");
                View_Area_Add_Float_Field(g.area, x + 200, y, &m->xi_limit, "%6.3f", SCREEN_PALETTE.normal_text,
                                          SCREEN_PALETTE.black, g.on);
                // Two limits work on this field: the fixed range 0 to 1, and the narrower one that
                // _Xi_Limit_Range works out from the model's current state.
                View_Area_Set_Field_Check(g.area, Clamp_Zero_To_One);
                Page_Field_Row_Depending(g.area, "xi_limit", {_Xi_Limit_Range, m});
            }
            y += L;
        } else if (m->arrangement == 0) {
            g.Left_Band(y);
            g.Box(x + 20, y, "Grundbewehrung statisch berücksichtigen", &m->base_static);
            y += L;
        }
    } else if (m->section_type != SECTION_POLYGON &&
               !(m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2)) {
        g.Box(x + 20, y, "Rangfolge automatisch (lastfallweise variabel)", &m->auto_ranking);
        y += L;
    }
    // Shown for uniaxial and biaxial bending alike. y is not advanced after this row; the returns,
    // the separator and the pictures below all count from it.
    g.Box(x + 20, y, "Mindestausmitte n. EC 2, 6.1(4)", &m->min_eccentricity);
    if (!m->shear_on)
        return y + L;
    View_Area_Add_Line(g.area, x, y + 8, g.h - 10, y + 8, SCREEN_PALETTE.grey);
    int bottom = y + L;
    if (!m->uniaxial)
        return bottom;
    const int white = SCREEN_PALETTE.white;
    // The flag alone does not decide: the section type is tested as in _Shear, so a flag still set
    // for an unsuitable type draws nothing.
    if (m->flange_on && _Flanged(m->section_type)) {
        static const char *const GURT[3] = {"ec2_gurt0.bmp", "ec2_gurt1.bmp", "ec2_gurt2.bmp"};
        g.Text(x + 250, y + 20, "Anschluss Gurte");
        // Lower edge of the picture relative to y; the I-section's picture is 20 px taller. For a
        // T-beam at y = 200 the title stands at 220 and the picture from 230 to 335, and y moves
        // on to 345, from where the joint picture counts.
        int below = m->section_type == SECTION_I ? 155 : 135;
        // The subtraction needs the T-beam, upstand and I-section constants to be consecutive in
        // this order; otherwise the wrong picture, or an index outside the three names, results.
        View_Area_Add_Picture(g.area, GURT[m->section_type - SECTION_T_BEAM], x + 250, y + 30, x + 410, y + below,
                              white);
        y += below + 10;
        bottom = y;
    }
    if (m->joint_on && m->section_type >= SECTION_RECTANGLE && m->section_type <= SECTION_UPSTAND) {
        static const char *const FUGE[4] = {"ec2_fuge2.bmp", "ec2_fuge3.bmp", "ec2_fuge0.bmp", "ec2_fuge1.bmp"};
        g.Text(x + 250, y + 20, "Verbundfuge");
        // Indexed by the section type itself, so the types admitted above must have the values 0
        // to 3. The order of the names follows those values and not the digits in the file names.
        View_Area_Add_Picture(g.area, FUGE[m->section_type], x + 250, y + 30, x + 410, y + 135, white);
        y += 135 + 10;
        bottom = y;
    }
    return bottom;
}

// Right column: shear. Answers the next free row.
int _Shear(Section_Model *m, const Page2 &g, int y0)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    const int h = g.h, L = g.line;
    // Stands on the same row as the bending box and is added even when shear is off, so that it
    // can be switched on again. The remaining rows depend on it.
    g.Box(h + 30, y0, "Schubbemessung", &m->shear_on, 1);
    int y = y0 + L;
    if (!m->shear_on)
        return y;
    const bool uni = m->uniaxial != 0;
    const int type = m->section_type;

    g.Text(h + 10, y, "Materialgüte der Schubbewehrung");
    View_Area_Add_Choice_List(g.area, h + 330, y, SHEAR_STEEL, p.normal_text, 11, SHEAR_STEEL_ENTRIES,
                              &m->shear_steel, g.on);
    y += L;

    g.Text(h + 10, y, "Neigungswinkel der Querkraftbewehrung");
    g.Text(h + 300, y, ALPHA);
    // With biaxial bending the angle stays visible but is display only.
    g.Number(h + 330, y, &m->link_angle, "%6.0f", DEGREE, "link_angle", Check_Angle_45_135, uni ? g.on : g.off);
    y += L;

    // Only the uniaxial rectangle distinguishes beam from slab, and so only here can the mode
    // become 2. The value 1 means "without minimum reinforcement" in both branches, which is why
    // the buttons are numbered 0, 2, 1 from left to right.
    if (uni && type == SECTION_RECTANGLE) {
        g.Radio(h + 30, y, "Bemessung als Balken", 0, &m->min_shear_mode);
        g.Radio(h + 210, y, "... als Platte", 2, &m->min_shear_mode);
        g.Radio(h + 325, y, "ohne Mindestbewehrung", 1, &m->min_shear_mode);
    } else {
        g.Radio(h + 30, y, "mit Mindestbewehrung", 0, &m->min_shear_mode);
        g.Radio(h + 210, y, "ohne Mindestbewehrung", 1, &m->min_shear_mode);
    }
    y += L;

    g.Right_Band(y);
    g.Radio(h + 30, y, "z aus Biegebemessung", 0, &m->lever_arm_mode, uni ? g.on : g.off);
    g.Radio(h + 210, y, "Annahme: z = 0.9 d", 1, &m->lever_arm_mode);
    y += L;

    if (Nad_Base_Number() != 0) {
        g.Right_Band(y);
        // Five blanks keep room for each index "v,D" (17 px wide), set
        // right after its "c".
        const int font = SCREEN_PALETTE.normal_text;
        g.Box(h + 30, y, "Kontrolle: z ¾ d - c     - min(c     , 3.0)", &m->z_check);
        // The index positions are measured from the label's own text, so a changed wording in the
        // box must be repeated in these two measured strings.
        g.Sub(h + 31 + View_Area_Text_Width(font, "Kontrolle: z ¾ d - c"), y, "v,D");
        g.Sub(h + 31 + View_Area_Text_Width(font, "Kontrolle: z ¾ d - c     - min(c"), y, "v,D");
        if (m->z_check) {
            View_Area_Add_Text(g.area, h + 285, y, "mit", p.normal_text, p.black, 1);
            g.Text(h + 295, y, "c");
            g.Sub(h + 303, y, "v,D");
            g.Number(h + 330, y, &m->c_vd, "%6.1f", "cm", "c_vd", Clamp_Nonnegative);
        }
        y += L;
    }

    g.Text(h + 10, y, "Druckstrebenwinkel");
    // The list 6 px clear of the label's end.
    View_Area_Add_Choice_List(g.area, h + 145, y, STRUT, p.normal_text, 8, 3, &m->strut_mode, g.on);
    if (m->strut_mode == 2) {
        g.Text(h + 300, y, THETA);
        g.Number(h + 330, y, &m->strut_angle, "%6.0f", DEGREE, "strut_angle", Clamp_Nonnegative);
    }
    y += L;

    // Seven blanks keep room for the index "Rd,c" (21 px wide), set right
    // after the "V".
    g.Box(h + 30, y, "Querkraftwiderstand V       begrenzen", &m->limit_vrdc);
    g.Sub(h + 31 + View_Area_Text_Width(SCREEN_PALETTE.normal_text, "Querkraftwiderstand V"), y, "Rd,c");
    y += L;

    // 1. Avoiding shear reinforcement.
    if (type == SECTION_SLAB || (uni && type == SECTION_RECTANGLE && m->min_shear_mode == 2)) {
        g.Box(h + 30, y, "Schubbewehrung vermeiden", &m->avoid_links);
        if (m->avoid_links)
            g.Text(h + 193, y, "\x88 Erhöhung der Zugbewehrung !!", 0, p.red);
        y += L;
    }
    // 2. Effectiveness factor of circles.
    if (type == SECTION_CIRCLE) {
        g.Text(h + 10, y, "Wirksamkeitsfaktor");
        g.Text(h + 300, y, ALPHA);
        g.Sub(h + 310, y, "k");
        g.Number(h + 330, y, &m->efficiency_k, "%6.3f", "", "efficiency_k", Clamp_Nonnegative);
        y += L;
    }
    // 3. Flange-to-web connection.
    if (uni && _Flanged(type)) {
        g.Right_Band(y);
        g.Box(h + 30, y, "Anschluss der Gurte an den Steg", &m->flange_on);
        y += L;
        if (m->flange_on) {
            g.Right_Band(y);
            g.Text(h + 10, y, "maximales Differenzmoment");
            // The closing bar 3 px clear of the field's frame (h + 323).
            g.Text(h + 282, y, "|\xA3M   |");
            g.Sub(h + 303, y, "Ed");
            // Added without Number because the 10-character format needs more room: the unit
            // stands at h + 425, where Number would put it at h + 395.
            View_Area_Add_Float_Field(g.area, h + 330, y, &m->flange_delta_m, "%10.3f", p.normal_text, p.black,
                                      g.on);
            View_Area_Set_Field_Check(g.area, Clamp_Nonnegative);
            Page_Field_Row(g.area, "flange_delta_m");
            g.Text(h + 425, y, "kNm", 0, p.mid_grey);
            y += L;
            g.Right_Band(y);
            g.Text(h + 10, y, "zugehörige Eintragungslänge");
            g.Text(h + 300, y, "a");
            g.Sub(h + 308, y, "v");
            g.Number(h + 330, y, &m->flange_a_v, "%6.1f", "cm", "flange_a_v", Clamp_Nonnegative);
            y += L;
            // The T-beam has its flange at the top, the upstand at the bottom, and the I-section
            // has both, so the I-section gets both rows.
            if (type == SECTION_T_BEAM || type == SECTION_I) {
                g.Right_Band(y);
                g.Text(h + 10, y, "ausgelagerter Bewehrungsanteil im Gurt oben");
                g.Text(h + 300, y, "\xB2");
                g.Number(h + 330, y, &m->flange_share_top, "%6.0f", "%", "flange_share_top", Clamp_Nonnegative);
                y += L;
            }
            if (type == SECTION_UPSTAND || type == SECTION_I) {
                g.Right_Band(y);
                g.Text(h + 10, y, "ausgelagerter Bewehrungsanteil im Gurt unten");
                g.Text(h + 300, y, "\xB2");
                g.Number(h + 330, y, &m->flange_share_bottom, "%6.0f", "%", "flange_share_bottom", Clamp_Nonnegative);
                y += L;
            }
        }
    }
    // 4. Shear at horizontal joints.
    if (uni && type >= SECTION_RECTANGLE && type <= SECTION_UPSTAND) {
        g.Box(h + 30, y, "Schubkraftübertragung in horizontalen Verbundfugen", &m->joint_on);
        y += L;
        if (m->joint_on) {
            g.Right_Band(y);
            g.Text(h + 10, y, "in der Fuge wirkender Querkraftanteil");
            g.Text(h + 295, y, "v");
            g.Sub(h + 303, y, "Edj");
            // Added without Number since a factor follows the field in place of a unit. The row
            // reads as an equation: v Edj = field value times v Ed, the dot being raised 4 px.
            View_Area_Add_Float_Field(g.area, h + 330, y, &m->joint_beta, "%6.2f", p.normal_text, p.black, g.on);
            View_Area_Set_Field_Check(g.area, Clamp_Nonnegative);
            Page_Field_Row(g.area, "joint_beta");
            g.Text(h + 390, y - 4, ".");
            g.Text(h + 395, y, "v");
            g.Sub(h + 403, y, "Ed");
            y += L;
            g.Right_Band(y);
            g.Text(h + 10, y, "Normalkraft senkrecht zur Fuge");
            g.Text(h + 204, y, "(> 0: Zugfuge)"); // after the label, which ends 201 px in
            g.Text(h + 299, y, "n");
            g.Sub(h + 307, y, "Ed");
            // No check function here: the sign carries meaning, positive for tension across the
            // joint, so negative values must pass.
            g.Number(h + 330, y, &m->joint_normal, "%6.2f", "kN/m", "joint_normal", nullptr);
            y += L;
            if (type != SECTION_SLAB) {
                g.Right_Band(y);
                g.Text(h + 10, y, "Kontaktfläche");
                // Must match what _Set_Lists filled in. "frei" is the last entry in both cases, so
                // the comparison below finds it at 1 for a rectangle and at 2 for the flanged
                // types.
                const int entries = type == SECTION_RECTANGLE ? 2 : 3;
                View_Area_Add_Choice_List(g.area, h + 110, y, CONTACT, p.normal_text, 10, entries,
                                          &m->joint_width_mode, g.on);
                const bool free_width = m->joint_width_mode == entries - 1;
                const int colour = free_width ? p.black : p.blue;
                g.Text(h + 300, y, "b", 0, colour);
                g.Sub(h + 308, y, "j");
                // The width can be typed only with "frei"; for the other choices the same field
                // shows the value in blue, display only.
                g.Number(h + 330, y, &m->joint_width, "%6.1f", "cm", "joint_width", Clamp_Nonnegative, free_width ? g.on : g.off,
                         colour);
                y += L;
            }
            g.Right_Band(y);
            g.Text(h + 10, y, "Oberflächenbeschaffenheit der Fuge");
            View_Area_Add_Choice_List(g.area, h + 330, y, SURFACE, p.normal_text, 10, 4, &m->joint_surface, g.on);
            y += L;
            g.Right_Band(y);
            g.Box(h + 30, y, "dynamische Beanspruchung der Fuge", &m->joint_dynamic);
            y += L;
        }
    }
    // 5. Torsion.
    if (type != SECTION_SLAB) {
        g.Box(h + 30, y, "Torsion", &m->torsion_on);
        if (m->torsion_on) {
            g.Text(h + 74, y, ": effektive Wanddicke");
            // A word gap after ": effektive Wanddicke" (which ends h + 203).
            View_Area_Add_Text(g.area, h + 208, y, "(=0: nach Norm)", p.small_text, p.brown, 0);
            g.Text(h + 297, y, "t");
            g.Sub(h + 303, y, "eff");
            // Zero has to remain enterable, since it selects the thickness by the standard; the
            // check therefore bars only negative values.
            g.Number(h + 330, y, &m->t_eff, "%6.1f", "cm", "t_eff", Clamp_Nonnegative);
        }
        y += L;
    }
    return y;
}
} // namespace

const View_Area_Choice *Shear_Steel_Choices(const Section_Model *m)
{
    // Rebuilt at each call so that colours and names fit m. The caller gets the shared array, not
    // a copy: a later call for another model changes what the pointer shows. It holds
    // SHEAR_STEEL_CHOICES entries.
    _Set_Shear_Lists(m);
    return SHEAR_STEEL;
}

const View_Area_Choice *Strut_Angle_Choices(const Section_Model *m)
{
    // Returns three entries of the shared array. They depend on the annex and not on m, which is
    // needed only because the steel list is refreshed along with them.
    _Set_Shear_Lists(m);
    return STRUT;
}

void Form_Page2_Bending_Shear(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    // Has to come before the columns are built, as both hand these lists to the view area.
    _Set_Lists(m);
    Page2 g{area, x, x + width / 2, width, line, Append_Page_Field(1), Append_Page_Field(0)};
    const int y0 = *y;
    g.Box(x + 20, y0, "Biegebemessung", &m->check_bending, 1);
    // Shear design is reachable only together with bending design: without it the page ends after
    // this one row.
    if (!m->check_bending) {
        *y = y0 + line;
        return;
    }
    int left = _Bending(m, g, y0);
    int right = _Shear(m, g, y0);
    // The columns run independently from y0, so the longer one sets the page's end. With y0 = 100,
    // left = 300 and right = 410 the dividing line runs from 88 to 390 and the caller continues at
    // 400.
    int next = left > right ? left : right;
    View_Area_Add_Line(area, g.h, y0 - 12, g.h, next - 20, SCREEN_PALETTE.grey);
    *y = next - 10;
}
