// page9_reinforcement.cpp - register page 9, the chosen reinforcement
// (page9_reinforcement.h).
//
// The verdicts compare with small allowances: a cover passes while it
// exceeds the minimum less 0.1 cm (the cover is entered to 0.1 cm), a
// provided area while it is not below the required one less 0.01, bar
// spacings and axis distances to 0.001 cm.
#include "pages/page9_reinforcement.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/main_loop.h"
#include "frame/screen_palette.h"
#include "pages/bar_diameter_choice.h"
#include "pages/form_pen.h"
#include "pages/form_transfer.h"
#include "pages/page9_bar_tables.h"
#include "toolkit/field_validators.h"
#include "toolkit/picture_buttons.h"

// Lays out the chosen reinforcement from top to bottom and sets provided values against required
// ones. Form_Page9_Reinforcement derives the section flags and column positions once, packs them
// into a Page9 and hands it to the uniaxial or biaxial sequence. Each block draws from the y it
// gets and returns the y for the next, so a block that does not apply returns y unchanged. Fields
// are bound to the model or to the shared FORM, and the bar rows live in the list tables of
// page9_bar_tables. Taking over the basic reinforcement rewrites the model during drawing, so it
// must come before the mats and tables are drawn.
int PAGE9_TAKEOVER_REQUEST = 0;

namespace {
const char *const DIAMETER_SIGN = "\x8C";

View_Area_Choice MAT_LIST[11] = {{0, "Q188"}, {0, "Q257"}, {0, "Q335"}, {0, "Q424"}, {0, "Q524"}, {0, "Q636"},
                                 {0, "R188"}, {0, "R257"}, {0, "R335"}, {0, "R424"}, {0, "R524"}};

// The colours come from SCREEN_PALETTE at run time, so _Mats sets them again before it uses the
// list. The first six entries, the Q mats, turn blue and the five R mats green.
void _Build_Mat_List()
{
    for (int i = 0; i < 11; ++i)
        MAT_LIST[i].colour = i < 6 ? SCREEN_PALETTE.blue : SCREEN_PALETTE.green;
}

// What the drawing blocks share. They take it by const reference, yet m points to a writable
// model, so the fields they add can still edit it.
struct Page9 {
    Section_Model *m;
    Form_Pen g;
    int A, B, C;     // field x of the value columns
    bool slab, circle, tee, upstand, inner;
    bool results;    // "erf" rows shown

    // Column of face t: top (circle: inner) A (circle: C), bottom (outer) B,
    // flange plate C.
    int Column(int t) const
    {
        if (t == 0)
            return B;
        if (t == 1)
            return circle ? C : A;
        return C;
    }

    // "vorh" / "erf" / "min" right-aligned at col - 35, the symbol at
    // col - 30 and its subscript at col - 22, all three moved left so that
    // the subscript's ink ends 4 px before the field's frame at col - 7: 1 px
    // for two letters ("vo", "ho"), 7 px for three ("sbV", "sfo").
    static int Index_Shift(const char *sub) { return sub && std::strlen(sub) > 2 ? 7 : 1; }

    void Label(int col, int y, const char *word, const char *symbol, const char *sub, int colour) const
    {
        const int d = Index_Shift(sub);
        if (word)
            g.Text(col - 35 - d, y, word, 0, colour, 1);
        g.Symbol(col - 30 - d, col - 22 - d, y, symbol, sub, colour);
    }

    // A read-only value in its column with its unit.
    void Value(int col, int y, double *v, const char *format, const char *unit, int colour) const
    {
        g.Field(col, y, v, format, Clamp_Nonnegative, g.off, colour);
        g.Unit(col + 65, y, unit);
    }

    // The compared value after a verdict sign: sign right-aligned at
    // col + 96 (clear of the unit "cm" at col + 65), value at col + 105,
    // unit at col + 154.
    void Compared(int col, int y, bool ok, const char *ok_sign, const char *bad_sign, double v, const char *format,
                  const char *unit) const
    {
        const Screen_Palette &p = SCREEN_PALETTE;
        char s[32];
        std::snprintf(s, sizeof s, format, v);
        if (ok) {
            g.Text(col + 96, y, ok_sign, 0, p.brown, 1);
            g.Text(col + 105, y, s, 0, p.brown);
        } else {
            g.Text(col + 96, y, bad_sign, 1, p.red, 1);
            g.Text(col + 105, y, s, 0, p.red);
        }
        g.Unit(col + 154, y, unit);
    }
};

// Verdict and value of one required amount (see Page9::Required).
void _Required(const Page9 &p, int col, int y, const char *symbol, const char *sub, double *required,
               double provided, const char *unit)
{
    const Screen_Palette &c = SCREEN_PALETTE;
    const Form_Pen &g = p.g;
    p.Label(col, y, "erf", symbol, sub, c.brown);
    // A required amount below -0.1 stands for a failed design. Returning here leaves the label
    // with "XXX" and skips a comparison that a negative number would always pass.
    if (*required < -0.1) {
        g.Text(col + 20, y, "XXX", 1, c.red);
        return;
    }
    // The sign ends a word gap (3 px) before "erf", which ends at col - 35
    // moved left with its subscript (Index_Shift).
    const int d = Page9::Index_Shift(sub);
    // With col = 500 and the subscript "sa" the shift is 1, so "erf" ends at 464 and the sign ends
    // its width plus 3 px further left.
    const int sign_end = col - 35 - d - View_Area_Text_Width(c.normal_text, "erf") - 3;
    if (provided < *required - 0.01)
        g.Text(sign_end, y, "<", 1, c.red, 1);
    else
        g.Text(sign_end, y, "‗", 0, c.brown, 1);
    p.Value(col, y, required, "%6.2f", unit, *required > provided + 0.01 ? c.red : c.brown);
}

// Cover field of face t with its minimum check.
void _Cover(const Page9 &p, int col, int y, const char *sub, double *cover, double minimum_mm, const char *format)
{
    const Form_Pen &g = p.g;
    p.Label(col, y, nullptr, "c", sub, -1);
    g.Field(col, y, cover, "%6.1f", Clamp_Nonnegative);
    g.Row("choice_cover");
    g.Unit(col + 65, y, "cm");
    // The minimum is held in mm, the cover in cm. A minimum of 35 mm becomes 3.5 cm, so a cover of
    // 3.45 passes and 3.3 fails. A minimum of zero means there is nothing to compare, and no sign
    // is shown.
    const double minimum = minimum_mm / 10.0;
    if (minimum > 0.01)
        p.Compared(col, y, *cover > minimum - 0.1, "‗", "<", minimum, format, "cm");
}

// A diameter list with its sign; the free diameter's field "%4.0f" "mm" on
// row free_y when the list stands on the free entry. Answers 1 then.
int _Diameter(const Form_Pen &g, int sign_x, int list_x, int y, int free_y, int *index, double *free_diameter,
              const char *row)
{
    const int entries = Bar_Diameter_Choices_Build();
    g.Text(sign_x, y, DIAMETER_SIGN);
    g.List(list_x, y, BAR_DIAMETER_CHOICES, 2, entries, index);
    if (!Bar_Diameter_Is_Free(*index))
        return 0;
    g.Text(sign_x, free_y, DIAMETER_SIGN);
    g.Field(list_x, free_y, free_diameter, "%4.0f", Clamp_Nonnegative);
    g.Row(row);
    g.Unit(list_x + 45, free_y, "mm");
    return 1;
}

// The headings stand on the row of the "Bewehrung wählen" box. The long flange captions begin 25
// px left of their column, for example x + 200 for the column at x + 225. The third column exists
// for T-sections, upstand beams and hollow circles only.
void _Heads(const Page9 &p, int y)
{
    const Form_Pen &g = p.g;
    const int x = g.x;
    if (p.circle) {
        g.Text(p.B, y, "außen", 1);
        if (p.inner)
            g.Text(p.C, y, "innen", 1);
        return;
    }
    if (p.tee)
        g.Text(x + 200, y, "Gurtplatte oben", 1);
    else
        g.Text(p.A, y, "oben", 1);
    if (p.upstand)
        g.Text(x + 475, y, "Gurtplatte unten", 1);
    else
        g.Text(p.B, y, "unten", 1);
    if (p.tee)
        g.Text(x + 750, y, "Gurtplatte unten", 1);
    else if (p.upstand)
        g.Text(x + 750, y, "Gurtplatte oben", 1);
}

// Index 0 is the bottom or outer cover, 1 the top or inner one and 2 the flange plate. Field and
// minimum must use the same index, although the top face is drawn first.
int _Covers(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    g.Text(g.x + 20, y, "Betondeckung / Verlegemaß");
    if (p.circle) {
        _Cover(p, p.B, y, "va", &m->choice_cover[0], m->choice_cover_required[0], "%4.1f");
        if (p.inner)
            _Cover(p, p.C, y, "vi", &m->choice_cover[1], m->choice_cover_required[1], "%4.1f");
    } else {
        _Cover(p, p.A, y, "vo", &m->choice_cover[1], m->choice_cover_required[1], "%4.1f");
        _Cover(p, p.B, y, "vu", &m->choice_cover[0], m->choice_cover_required[0], "%4.1f");
        if (p.tee || p.upstand)
            _Cover(p, p.C, y, "vp", &m->choice_cover[2], m->choice_cover_required[2], "%4.1f");
    }
    y += g.line;
    // Slabs and circles have no side cover row, so they return one line earlier. T-sections show
    // the value in the bottom column, the others in the top one.
    if (!p.slab && !p.circle) {
        g.Text(g.x + 20, y, "seitliche Betondeckung");
        const int col = p.tee ? p.B : p.A;
        p.Label(col, y, nullptr, "c", "vr", -1);
        g.Field(col, y, &m->side_cover, "%6.1f", Clamp_Nonnegative);
        g.Row("side_cover");
        g.Unit(col + 65, y, "cm");
        y += g.line;
    }
    return y;
}

// Offered only when the model holds basic reinforcement entered as bars.
int _Basic(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    if (!(m->base_on && m->base_as_bars == 1))
        return y;
    const Form_Pen &g = p.g;
    View_Area_Add_Filled_Rect(g.area, g.x + 15, y - 14, g.x + 35, y + 5, SCREEN_PALETTE.light_yellow);
    Add_Action_Button(g.area, g.x + 40, y, &PAGE9_TAKEOVER_REQUEST, "Grundbewehrung übernehmen", 0);
    // Handled in the middle of drawing, before _Mats and _Bar_Lists read the model, so the rest of
    // this same drawing already shows the values taken over.
    if (PAGE9_TAKEOVER_REQUEST)
        Page9_Take_Over_Basic(m);
    return y + g.line;
}

// The whole row is left out when no face can take a mat, which is the case for rectangles, for
// example.
int _Mats(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    bool any = false;
    for (int t = 0; t < CHOICE_TABLES; ++t)
        any |= Page9_Mat_Possible(m, t) != 0;
    if (!any)
        return y;
    _Build_Mat_List();
    g.Text(g.x + 20, y, "Lagermatte");
    for (int t = 0; t < CHOICE_TABLES; ++t) {
        if (!Page9_Mat_Possible(m, t))
            continue;
        const int col = p.Column(t);
        g.Box(col - 5, y, "", &m->choice_mesh_on[t]);
        // The mat type stays visible but locked until its box is ticked.
        int *cell = m->choice_mesh_on[t] ? g.on : g.off;
        g.List(col, y, MAT_LIST, 4, 11, &m->choice_mesh_type[t], cell);
    }
    return y + g.line;
}

// Opens the tables side by side from one top edge and goes on below the tallest of them.
int _Bar_Lists(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    bool mats = false, bare = false;
    for (int t = 0; t < CHOICE_TABLES; ++t)
        if (Page9_Mat_Possible(m, t)) {
            mats = true;
            // The hint about spacing 0 is needed as soon as one face that could take a mat has
            // none, because that face is then entered by spacing.
            bare |= m->choice_mesh_on[t] == 0;
        }
    g.Text(x + 20, y, mats ? "Zulagebewehrung / Längsbewehrung Biegung+Normalkraft"
                           : "Längsbewehrung Biegung+Normalkraft");
    if (bare)
        g.Small(x + 20, y + 14, "Abstand s = 0: keine Bewehrung");
    // The tables' head captions 2 px below the small hint.
    const int top = y + 25;
    int bottom = top;
    auto open = [&](int t, int x0, int x1) {
        // A slab face without a mat is given as diameter and spacing; once its mat is ticked, the
        // table lists additional bars by count. A rectangle cannot take mats, so it is always in
        // count mode. The flange plate always uses spacing.
        const bool spacing = t == 2 || (Page9_Mat_Possible(m, t) && !m->choice_mesh_on[t]);
        int ty = top;
        Bar_Table_Open(g.area, &ty, x0, x1, t, m, spacing ? 1 : 0, 0);
        if (ty > bottom)
            bottom = ty;
    };
    // Each table starts 77 px left of its value column, and the row function puts its first input
    // at x + 77: 148 + 77 = 225, 423 + 77 = 500 and 698 + 77 = 775.
    if (p.circle) {
        if (p.inner)
            open(1, x + 698, x + 898);
        open(0, x + 423, x + 623);
    } else {
        open(1, x + 148, x + 348);
        open(0, x + 423, x + 623);
        // With a mat in the flange plate there is no table for additional bars there, so table 2
        // stays closed.
        if ((p.tee || p.upstand) && !m->choice_mesh_on[2])
            open(2, x + 698, x + 898);
    }
    // The next row's text 3 px below the tables' boxes.
    return bottom + 14;
}

// Provided areas are drawn even without valid results; the required row needs p.results. The
// flange plate has a provided value but no required one.
int _Provided(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int blue = SCREEN_PALETTE.blue;
    const char *unit = p.slab ? "cm²/m" : "cm²";
    g.Text(g.x + 20, y, "vorh. Bewehrung", 0, blue);
    if (p.circle) {
        p.Label(p.B, y, "vorh", "A", "sa", blue);
        p.Value(p.B, y, &m->choice_area[0], "%6.2f", unit, blue);
        if (p.inner) {
            p.Label(p.C, y, "vorh", "A", "si", blue);
            p.Value(p.C, y, &m->choice_area[1], "%6.2f", unit, blue);
        }
    } else {
        p.Label(p.A, y, "vorh", "A", "so", blue);
        p.Value(p.A, y, &m->choice_area[1], "%6.2f", unit, blue);
        p.Label(p.B, y, "vorh", "A", "su", blue);
        p.Value(p.B, y, &m->choice_area[0], "%6.2f", unit, blue);
        if (p.tee || p.upstand) {
            p.Label(p.C, y, "vorh", "A", "sp", blue);
            p.Value(p.C, y, &m->choice_area[2], "%6.2f", unit, blue);
        }
    }
    y += g.line;
    if (!p.results)
        return y;
    g.Text(g.x + 20, y, "erf. Bewehrung", 0, SCREEN_PALETTE.brown);
    double *r = FORM.required;
    if (p.circle) {
        _Required(p, p.B, y, "A", "sa", &r[REQUIRED_FACE_0], m->choice_area[0], unit);
        if (p.inner)
            _Required(p, p.C, y, "A", "si", &r[REQUIRED_FACE_1], m->choice_area[1], unit);
    } else {
        // The required amounts count the faces the other way round here: REQUIRED_FACE_0 belongs
        // to the top, which is choice_area[1]. For a circle above, both indexes agree, so the two
        // branches cannot be merged.
        _Required(p, p.A, y, "A", "so", &r[REQUIRED_FACE_0], m->choice_area[1], unit);
        _Required(p, p.B, y, "A", "su", &r[REQUIRED_FACE_1], m->choice_area[0], unit);
    }
    return y + g.line;
}

// Applies to sections with a flange, and only while bending, shear and the flange check are all
// on. Index 0 of the flange arrays is the top flange and 1 the bottom one: a T-section uses the
// first, an upstand beam the second and an I-section both.
int _Flange(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const int type = m->section_type;
    if (!(type == SECTION_T_BEAM || type == SECTION_UPSTAND || type == SECTION_I) ||
        !(m->check_bending && m->shear_on && m->flange_on))
        return y;
    const Form_Pen &g = p.g;
    const int x = g.x;
    const bool top = type != SECTION_UPSTAND, bottom = type != SECTION_T_BEAM;
    g.Line(x + 10, y - 12, x + g.width - 10, y - 12);
    y += 4;
    g.Text(x + 20, y, "Querbewehrung im Gurt");
    g.Small(x + 20, y + 14, "Abstand = 0: keine Bewehrung");
    y += g.line + 10; // the fields' frames clear of the small hint
    bool free_row = false;
    for (int i = 0; i < 2; ++i) {
        if ((i == 0 && !top) || (i == 1 && !bottom))
            continue;
        // Both flanges share one layout; the bottom one is shifted by the column distance of 500 -
        // 225 = 275 px.
        const int dx = i == 0 ? 0 : p.B - p.A;
        // The |= evaluates the call on every pass. With a short-circuiting || the second flange
        // would lose its diameter list once the first stands on the free entry.
        free_row |= _Diameter(g, x + 205 + dx, x + 225 + dx, y, y + g.line, &m->flange_diameter[i],
                              &m->flange_free_diameter[i], "flange_free_diameter") != 0;
        g.Text(x + 272 + dx, y, "/");
        g.Field(x + 290 + dx, y, &m->flange_spacing[i], "%6.1f", Clamp_Nonnegative);
        g.Row("flange_spacing");
        g.Unit(x + 355 + dx, y, "cm");
    }
    y += g.line;
    if (free_row)
        y += g.line;
    const int blue = SCREEN_PALETTE.blue;
    g.Text(x + 20, y, "vorh. Bewehrung", 0, blue);
    if (top) {
        p.Label(p.A, y, "vorh", "a", "sfo", blue);
        p.Value(p.A, y, &m->provided_flange_area[0], "%6.2f", "cm²/m", blue);
    }
    if (bottom) {
        p.Label(p.B, y, "vorh", "a", "sfu", blue);
        p.Value(p.B, y, &m->provided_flange_area[1], "%6.2f", "cm²/m", blue);
    }
    y += g.line;
    if (p.results) {
        g.Text(x + 20, y, "erf. Bewehrung", 0, SCREEN_PALETTE.brown);
        if (top)
            _Required(p, p.A, y, "a", "sfo", &FORM.required[REQUIRED_FLANGE_TOP], m->provided_flange_area[0],
                      "cm²/m");
        if (bottom)
            _Required(p, p.B, y, "a", "sfu", &FORM.required[REQUIRED_FLANGE_BOTTOM], m->provided_flange_area[1],
                      "cm²/m");
        y += g.line;
    }
    return y;
}

// Used by both design modes. The flag links_two_legged merges shear and torsion links into one
// input; otherwise torsion gets its own links in the middle column and the longitudinal torsion
// bars move to the right. A slab has no torsion input at all.
int _Links(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    const bool two = FORM.links_two_legged != 0;
    // The sign of the joint amount does not matter here, only that it exceeds 0.01 in size; it
    // changes the title alone.
    const bool joint = std::fabs(FORM.envelope.value[AMOUNT_JOINT]) > 0.01;
    g.Line(x + 10, y - 12, x + g.width - 10, y - 12);
    y += 4;
    const int hint_y = y + 14;
    if (two) {
        g.Text(x + 20, y, "Bügelbewehrung");
        g.Small(x + 120, hint_y, "Anzahl oder Abstand = 0: keine Bewehrung");
    } else if (joint) {
        g.Text(x + 20, y, p.circle ? "Bügelbewehrung Querkraft einschl. Verbund (2-schnittig)"
                                   : "Bügelbewehrung Querkraft einschl. Verbund");
    } else {
        g.Text(x + 20, y, p.circle ? "Bügelbewehrung Querkraft (2-schnittig)" : "Bügelbewehrung Querkraft");
        if (p.circle)
            g.Small(x + 260, hint_y, "Abstand = 0: keine Bewehrung");
        else
            g.Small(x + 180, hint_y, p.slab ? "Anzahl oder Abstand = 0: keine Bewehrung"
                                            : "Anzahl, Schnittigkeit, Abstand = 0: keine Bewehrung");
    }
    // The torsion bars take the middle place when no separate torsion links fill it. The value
    // column bars_col further down follows the same choice and must be changed together with this
    // one.
    const int torsion_x = two ? x + 435 : x + 710;
    if (!p.slab) {
        if (!two)
            g.Text(x + 435, y, "Bügelbewehrung Torsion (2-schnittig)");
        g.Text(torsion_x, y, "Längsbewehrung Torsion (umlaufend)");
    }
    y += g.line + 11; // the fields' frames 4 px clear of the small hints
    const int free_y = y + g.line;
    bool free_row = false;
    if (p.slab) {
        // Leg and torsion bar counts are bound to FORM, while diameters and spacings are bound to
        // the model. Code that changes the counts in the model must therefore copy them to FORM
        // too, as Page9_Take_Over_Basic does.
        g.Field(x + 180, y, &FORM.link_legs, "%1.0f", Clamp_Nonnegative);
        // A circle gets no field for the legs, since its titles already state two-legged links.
        g.Row("link_legs");
    } else if (!p.circle) {
        // The frame ends 139 px in, before the right-aligned "-schnittig,".
        g.Field(x + 110, y, &FORM.link_legs, "%2.0f", Clamp_Nonnegative);
        g.Row("link_legs");
        g.Text(x + 195, y, "-schnittig,", 0, -1, 1);
    }
    free_row |= _Diameter(g, x + 205, x + 225, y, free_y, &m->link_diameter, &m->link_free_diameter,
                          "link_free_diameter") != 0;
    g.Text(x + 272, y, "/");
    g.Field(x + 290, y, &m->link_spacing, "%6.1f", Clamp_Nonnegative);
    g.Row("link_spacing");
    g.Unit(x + 355, y, p.slab ? "cm/m" : "cm");
    if (!p.slab) {
        if (!two) {
            const int dx = p.B - p.A;
            free_row |= _Diameter(g, x + 205 + dx, x + 225 + dx, y, free_y, &m->torsion_link_diameter,
                                  &m->torsion_link_free_diameter, "torsion_link_free_diameter") != 0;
            g.Text(x + 272 + dx, y, "/");
            g.Field(x + 290 + dx, y, &m->torsion_link_spacing, "%6.1f", Clamp_Nonnegative);
            g.Row("torsion_link_spacing");
            g.Unit(x + 355 + dx, y, "cm");
        }
        g.Field(torsion_x + 15, y, &FORM.torsion_bars, "%4.0f", Clamp_Nonnegative);
        g.Row("torsion_bar_count");
        free_row |= _Diameter(g, torsion_x + 70, torsion_x + 90, y, free_y, &m->torsion_bar_diameter,
                              &m->torsion_bar_free_diameter, "torsion_bar_free_diameter") != 0;
    }
    y += g.line;
    // One extra line is enough, because all free diameters of this block share the row free_y.
    if (free_row)
        y += g.line;

    const int blue = SCREEN_PALETTE.blue;
    const char *unit = p.slab ? "cm²/m²" : "cm²/m";
    const int bars_col = two ? p.B : p.C;
    g.Text(x + 20, y, "vorh. Bewehrung", 0, blue);
    p.Label(p.A, y, "vorh", "a", two ? "sb" : "sbV", blue);
    p.Value(p.A, y, &m->provided_link_area, "%6.2f", unit, blue);
    if (!p.slab) {
        if (!two) {
            p.Label(p.B, y, "vorh", "a", "sbT", blue);
            p.Value(p.B, y, &m->provided_torsion_link_area, "%6.2f", "cm²/m", blue);
        }
        p.Label(bars_col, y, "vorh", "A", "sT", blue);
        p.Value(bars_col, y, &m->provided_torsion_bar_area, "%6.2f", "cm²", blue);
    }
    y += g.line;
    if (p.results) {
        double *r = FORM.required;
        g.Text(x + 20, y, "erf. Bewehrung", 0, SCREEN_PALETTE.brown);
        // Merged links are measured against REQUIRED_LINKS_ALL. When separate, shear uses
        // REQUIRED_LINKS and the torsion links take REQUIRED_LINKS_ALL.
        _Required(p, p.A, y, "a", two ? "sb" : "sbV", two ? &r[REQUIRED_LINKS_ALL] : &r[REQUIRED_LINKS],
                  m->provided_link_area, unit);
        if (!p.slab) {
            if (!two)
                _Required(p, p.B, y, "a", "sbT", &r[REQUIRED_LINKS_ALL], m->provided_torsion_link_area, "cm²/m");
            _Required(p, bars_col, y, "A", "sT", &r[REQUIRED_TORSION_BARS], m->provided_torsion_bar_area, "cm²");
        }
        y += g.line;
    }
    return y;
}

// Three checks by face: the minimum bar spacing, the spacing provided and the axis distance. The
// loops run from face 1 to face 0 so that the columns fill from left to right, except for a
// circle, whose inner face lies on the right.
int _Spacings(const Page9 &p, int y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    const Screen_Palette &c = SCREEN_PALETTE;
    g.Line(x + 10, y - 12, x + g.width - 10, y - 12);
    y += 4;
    g.Text(x + 20, y, "min. Stababstand", 0, c.brown);
    if (p.circle) {
        p.Label(p.B, y, "min", "d", "va", c.brown);
        p.Value(p.B, y, &m->choice_axis_step[0], "%6.1f", "cm", c.brown);
        if (p.inner) {
            p.Label(p.C, y, "min", "d", "vi", c.brown);
            p.Value(p.C, y, &m->choice_axis_step[1], "%6.1f", "cm", c.brown);
        }
    } else {
        p.Label(p.A, y, "min", "d", "vo", c.brown);
        p.Value(p.A, y, &m->choice_axis_step[1], "%6.1f", "cm", c.brown);
        p.Label(p.B, y, "min", "d", "vu", c.brown);
        p.Value(p.B, y, &m->choice_axis_step[0], "%6.1f", "cm", c.brown);
    }
    y += g.line;
    if (!p.slab && !p.circle) {
        g.Text(x + 20, y, "vorh. Stababstand", 0, c.blue);
        for (int t = 1; t >= 0; --t) {
            // The top of a T-section and the bottom of an upstand beam are flange faces and show
            // no bar spacing.
            if ((t == 1 && p.tee) || (t == 0 && p.upstand))
                continue;
            const int col = p.Column(t);
            p.Label(col, y, "vorh", "d", t == 1 ? "ho" : "hu", c.blue);
            p.Value(col, y, &m->choice_min_spacing[t], "%6.1f", "cm", c.blue);
            // The spacing may fall short by 0.001 cm: against a minimum of 2.0, 1.9995 passes and
            // 1.998 fails.
            p.Compared(col, y, !(m->choice_min_spacing[t] < m->choice_axis_step[t] - 0.001), "‗", "<",
                       m->choice_axis_step[t], "%6.1f", "");
        }
        y += g.line;
    }
    g.Text(x + 20, y, "erf. Achsabstand", 0, c.blue);
    for (int t = 1; t >= 0; --t) {
        if (t == 1 && p.circle && !p.inner)
            continue;
        const int col = p.Column(t);
        const char *sub = p.circle ? (t == 1 ? "i" : "a") : (t == 1 ? "o" : "u");
        p.Label(col, y, "erf", "d", sub, c.blue);
        p.Value(col, y, &m->choice_axis_distance[t], "%6.1f", "cm", c.blue);
        // Here smaller is better: the axis distance of the chosen bars must not exceed the one
        // given in choice_face_distance, again within 0.001 cm.
        p.Compared(col, y, !(m->choice_axis_distance[t] > m->choice_face_distance[t] + 0.001), "¾", ">",
                   m->choice_face_distance[t], "%6.1f", "cm");
    }
    return y + g.line;
}

// The order is fixed by _Basic, which has to run before the blocks that show what it copies. The
// 10 px gaps make room for the separator lines, which the later blocks draw 12 px above their own
// start.
void _Uniaxial(const Page9 &p, int *y)
{
    int r = *y;
    r = _Covers(p, r);
    r = _Basic(p, r);
    r = _Mats(p, r);
    r = _Bar_Lists(p, r);
    r = _Provided(p, r);
    r = _Flange(p, r + 10);
    r = _Links(p, r + 10);
    r = _Spacings(p, r + 10);
    *y = r;
}

// Biaxial design knows a single cover, kept at index 0, and lists bars by group instead of by
// face. Links follow below the group table; mats, flange and spacing checks have no place here.
void _Biaxial(const Page9 &p, int *y)
{
    Section_Model *m = p.m;
    const Form_Pen &g = p.g;
    const int x = g.x;
    int r = *y;
    g.Text(x + 20, r, "Betondeckung / Verlegemaß");
    _Cover(p, p.A, r, "v", &m->choice_cover[0], m->choice_cover_required[0], "%4.0f");
    r += g.line;
    g.Text(x + 20, r, "Längsbewehrung Biegung+Normalkraft");
    if (m->section_type == SECTION_POLYGON) {
        g.Small(x + 20, r + 14, "Bei Einzelbewehrungsgruppen sollte ns");
        g.Small(x + 20, r + 28, "der Anzahl an Gruppenmitgliedern entsprechen");
    }
    int ty = r + 20;
    // Right of the polygon's two-line hint (which ends 251 px in).
    Bar_Table_Open_Groups(g.area, &ty, x + 256, m);
    // Bar_Table_Open_Groups has moved ty below its last row, so the links move down as groups are
    // added.
    r = ty + 15;
    r = _Links(p, r + 10);
    *y = r;
}
} // namespace

// Mats fit flat, wide faces: both faces of a slab, the top and flange plate of a T-section, the
// bottom and flange plate of an upstand beam. The answer also decides in _Bar_Lists whether a
// table is entered by spacing or by count.
int Page9_Mat_Possible(const Section_Model *m, int t)
{
    if (!m || !m->uniaxial)
        return 0;
    const int type = m->section_type;
    switch (t) {
    case 0:
        return type == SECTION_SLAB || type == SECTION_UPSTAND;
    case 1:
        return type == SECTION_SLAB || type == SECTION_T_BEAM;
    case 2:
        return type == SECTION_T_BEAM || type == SECTION_UPSTAND;
    default:
        return 0;
    }
}

int Page9_Check_Only(const Section_Model *m)
{
    if (!m)
        return 0;
    // An "only" switch counts just while its own check is on, so one left set under a check that
    // is switched off does not block the page.
    return (m->check_crack && m->crack_check_only) || (m->check_stress && m->stress_check_only) ||
           (m->check_fatigue && m->fatigue_check_only) || (m->check_tightness && m->tight_check_only);
}

// Copies the basic reinforcement of the bottom and top faces and the links into the choice. Table
// 2, the flange plate, keeps what it had.
void Page9_Take_Over_Basic(Section_Model *m)
{
    // Cleared before the model is tested, so that one request is carried out once and does not
    // repeat with each drawing.
    PAGE9_TAKEOVER_REQUEST = 0;
    if (!m)
        return;
    // Page 1's faces: [0] bottom, [1] top; its form holds the layer counts.
    const double *layer_bars[2] = {BOTTOM_LAYER_BARS, TOP_LAYER_BARS};
    const double layer_count[2] = {BOTTOM_LAYER_COUNT, TOP_LAYER_COUNT};
    for (int t = 1; t >= 0; --t) {
        // A table still open must be closed before the copy. Otherwise the next Bar_Table_Open
        // would store its old rows over the values taken over.
        Bar_Table_Store(m, t);
        if (Page9_Mat_Possible(m, t) && m->mesh_on[t]) {
            m->choice_mesh_on[t] = 1;
            // The mat replaces the bars: zero rows leave the table of additional bars empty.
            m->choice_rows[t] = 0;
            m->choice_mesh_type[t] = m->mesh_type[t];
        } else {
            m->choice_mesh_on[t] = 0;
            // The layer count comes from the form as a floating-point number and is capped at
            // BAR_LAYERS, the limit for the reads below: a count of 2 copies layers 0 and 1.
            int n = Form_Count(layer_count[t]);
            if (n > BAR_LAYERS)
                n = BAR_LAYERS;
            m->choice_rows[t] = n;
            for (int k = 0; k < n; ++k) {
                m->choice_bars[t][k] = Form_Count(layer_bars[t][k]);
                m->choice_diameter[t][k] = m->bar_diameter[t][k];
                m->choice_free_diameter[t][k] = m->bar_free_diameter[t][k];
                // The basic reinforcement has one spacing per face, so every layer gets the same
                // value.
                m->choice_distance[t][k] = m->bar_spacing[t];
            }
        }
        // FORM holds its own copy of the bar counts. It is refreshed for all layers, in the mat
        // case too, so that it agrees with the model.
        for (int k = 0; k < BAR_LAYERS; ++k)
            FORM.choice_bars[t][k] = m->choice_bars[t][k];
    }
    m->link_legs = m->stirrup_legs;
    m->link_diameter = m->stirrup_diameter;
    m->link_free_diameter = m->stirrup_free_diameter;
    m->link_spacing = m->stirrup_spacing;
    // The fields in _Links show the FORM values, so without these two lines the form would keep
    // its former counts.
    FORM.link_legs = m->link_legs;
    FORM.torsion_bars = m->torsion_bar_count;
}

// Leaves early in two cases, each with *y below what was drawn: one line for the box alone, two
// with the message that no choice is possible. Only then does the design mode decide between the
// two sequences.
void Form_Page9_Reinforcement(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    // The initialisers follow the field order of Page9: model, pen, the three columns and six
    // flags, which are set right below.
    Page9 p{m, Form_Pen::Open(area, x, width, line), x + 225, x + 500, x + 775, false, false, false, false,
            false, false};
    const int type = m->section_type;
    p.slab = type == SECTION_SLAB;
    p.circle = type == SECTION_CIRCLE;
    p.tee = type == SECTION_T_BEAM;
    p.upstand = type == SECTION_UPSTAND;
    p.inner = p.circle && m->hollow;
    // Without automatic calculation or valid results the required amounts would be out of date, so
    // the "erf" rows are left out.
    p.results = m->auto_calc && RESULTS_VALID;
    const int y0 = *y;
    p.g.Box(x + 20, y0, "Bewehrung wählen", &m->choose_reinforcement, 1);
    if (!m->choose_reinforcement) {
        *y = y0 + line;
        return;
    }
    if (Page9_Check_Only(m)) {
        p.g.Text(x + 20, y0 + line, "Nachweis: Nur Check: Bewehrungswahl nicht möglich", 1, SCREEN_PALETTE.red);
        *y = y0 + 2 * line;
        return;
    }
    // The biaxial form has no column headings and starts one line below the box; the uniaxial one
    // puts its headings beside the box and starts 32 px down.
    if (!m->uniaxial) {
        *y = y0 + line;
        _Biaxial(p, y);
        return;
    }
    _Heads(p, y0);
    *y = y0 + 32;
    _Uniaxial(p, y);
}
