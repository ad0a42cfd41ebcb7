// page5_fatigue.cpp - register page 5, fatigue after EN 1992-1-1, 6.8.5 to
// 6.8.7 (page5_fatigue.h).
#include "pages/page5_fatigue.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "nad/nad_set.h"
#include "pages/form_pen.h"
#include "pages/page2_bending_shear.h"
#include "pages/page_validators.h"
#include "toolkit/field_validators.h"

namespace {
const char *const ALPHA = "\xBA";
const char *const THETA = "\xB0";
const char *const DEGREE = "\xF8";

// The order is fixed by fatigue_method: 0 also picks the damage-equivalent texts and the stress
// ranges [0], 1 the simplified ones and [1]. The colours are placeholders until Form_Page5_Fatigue
// writes the palette's black.
View_Area_Choice METHOD[2] = {{0, "EC 2, 6.8.5 + 6.8.7(1)"}, {0, "EC 2, 6.8.6 + 6.8.7(2)"}};

// The shear parameters in the right half from row y; answers the row after
// the strut angle.
int _Shear(Section_Model *m, const Form_Pen &g, int y)
{
    const int h = g.h, L = g.line;
    const bool taken = m->fatigue_take_shear != 0;
    // One cell switches the whole block: with the parameters taken over, the controls stay visible
    // but get the inactive cell.
    int *cell = taken ? g.off : g.on;
    g.Text(h + 10, y, "Materialgüte der Schubbewehrung");
    g.List(h + 340, y, Shear_Steel_Choices(m), 11, SHEAR_STEEL_CHOICES, &m->fatigue_shear_steel, cell);
    y += L;
    g.Text(h + 10, y, "Neigungswinkel der Querkraftbewehrung");
    g.Text(h + 310, y, ALPHA);
    // The lever term (cot theta + cot alpha) sin alpha z of the links needs
    // alpha in 45 .. 135 degrees, as on page 2.
    g.Field(h + 340, y, &m->fatigue_link_angle, "%6.0f", Check_Angle_45_135, m->uniaxial ? cell : g.off);
    g.Row("fatigue_link_angle");
    g.Unit(h + 405, y, DEGREE);
    y += L;
    struct Choice {
        int x;
        const char *text;
        int value;
    };
    const bool rectangle = m->uniaxial && m->section_type == SECTION_RECTANGLE;
    // The stored values do not follow the display order: the second button stores 2, the third 1.
    // Value 1 means "ohne Mindestbewehrung" in both tables, so that choice keeps its meaning when
    // the section type changes.
    const Choice beam[3] = {{h + 30, "Bemessung als Balken", 0},
                            {h + 210, "... als Platte", 2},
                            {h + 325, "ohne Mindestbewehrung", 1}};
    const Choice other[2] = {{h + 30, "mit Mindestbewehrung", 0}, {h + 210, "ohne Mindestbewehrung", 1}};
    const Choice *choices = rectangle ? beam : other;
    const int count = rectangle ? 3 : 2;
    for (int k = 0; k < count; ++k) {
        g.Radio(choices[k].x, y, choices[k].text, choices[k].value, &m->fatigue_min_shear_mode, cell);
        // While taken over, the label of the choice in force is added again as plain text at the
        // radio's own position; the other labels stay as the inactive radios draw them.
        if (taken && m->fatigue_min_shear_mode == choices[k].value)
            g.Text(choices[k].x, y, choices[k].text);
    }
    y += L;
    g.Text(h + 10, y, "Annahme: z = 0.9 d");
    // The second expression for z and its c field appear only for a nonzero base number. The
    // blanks in the string leave room for the two subscripts placed after it, so text and offsets
    // must change together. With d = 50 cm and c = 4 cm the expression gives 50 - 4 - 3 = 43 cm,
    // against 0.9 d = 45 cm.
    if (Nad_Base_Number() != 0) {
        g.Text(h + 130, y, "¾ d - c    - min(c    , 3.0)");
        g.Sub(h + 169, y, "v,D");
        g.Sub(h + 225, y, "v,D");
        g.Text(h + 295, y, "mit", 0, -1, 1);
        g.Symbol(h + 300, h + 308, y, "c", "v,D");
        g.Field(h + 340, y, &m->fatigue_c_vd, "%6.1f", Clamp_Nonnegative, cell);
        g.Row("fatigue_c_vd");
        g.Unit(h + 405, y, "cm");
    }
    y += L;
    g.Text(h + 10, y, "Druckstrebenwinkel");
    // The list 6 px clear of the label's end.
    g.List(h + 145, y, Strut_Angle_Choices(m), 8, 3, &m->fatigue_strut_mode, cell);
    // Mode 2 is the last of the list's three entries and the one with an angle of its own; in the
    // other modes the stored angle is left untouched.
    if (m->fatigue_strut_mode == 2) {
        g.Text(h + 310, y, THETA);
        g.Field(h + 340, y, &m->fatigue_strut_angle, "%6.0f", Clamp_Nonnegative, cell);
        g.Row("fatigue_strut_angle");
        g.Unit(h + 405, y, DEGREE);
    }
    return y + L;
}

// One stress-range row of the steel check.
void _Range(Section_Model *m, const Form_Pen &g, int y, double *value, const char *sub, const char *row)
{
    const int h = g.h;
    g.Text(h + 10, y, "Spannungsschwingbreite");
    // The indices of method 1 are a single letter, so the symbol starts 15 pixels further right to
    // stay close to its field; "Rsk,v" needs the longer space.
    const int sx = m->fatigue_method == 1 ? h + 255 : h + 240;
    g.Text(sx, y, "ú╠", 0, -1, 1);
    g.Sub(sx + 2, y, sub);
    g.Field(h + 280, y, value, "%6.1f", Clamp_Nonnegative);
    g.Row(row);
    g.Unit(h + 345, y, "N/mm²");
}
} // namespace

// Building the form also writes to the model, since fatigue_take_shear can be cleared here. Rows
// appear only while their switch is on, so each half counts its own next row.
void Form_Page5_Fatigue(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    METHOD[0].colour = METHOD[1].colour = SCREEN_PALETTE.black;
    Form_Pen g = Form_Pen::Open(area, x, width, line);
    const int h = g.h, L = line;
    const Screen_Palette &p = SCREEN_PALETTE;
    const int y0 = *y;
    g.Box(x + 20, y0, "Ermüdungsnachweis", &m->check_fatigue, 1);
    if (!m->check_fatigue) {
        *y = y0 + L;
        return;
    }
    g.Box(x + 180, y0, "nur Check (keine Bewehrungserhöhung)", &m->fatigue_check_only);
    g.Text(x, y0 + L, "Nachweisverfahren");
    g.List(x + 155, y0 + L, METHOD, 19, 2, &m->fatigue_method);
    g.Text(x + 345, y0 + L,
           m->fatigue_method == 0 ? "Nachweis über schädigungsäquivalente Schwingbreiten" : "vereinfachter Nachweis",
           0, p.brown);
    const int y2 = y0 + 2 * L;
    g.Box(x + 20, y2, "einschl. Nachweis für die Querkraft", &m->fatigue_shear);
    int a = y2 + L;
    // Page 2 has shear parameters to take over only while the bending design and its shear part
    // are both on. The flag is cleared before _Shear reads it, otherwise the block would stay
    // inactive with no box left to untick.
    const bool shear_designed = m->check_bending && m->shear_on;
    if (!shear_designed)
        m->fatigue_take_shear = 0;
    if (m->fatigue_shear) {
        if (shear_designed)
            g.Box(x + 270, y2, "Schubparameter übernehmen", &m->fatigue_take_shear);
        // The block starts on the row of the shear box itself, in the right half, and its end
        // becomes the start of row A. Without the shear check, row A follows one step below the
        // box.
        int end = _Shear(m, g, y2);
        g.Line(h, y0 + L + 10, h, end - 20);
        a = end;
    }
    g.Line(x, a - 10, x + width - 10, a - 10);

    // Row A: the concrete and the steel check.
    g.Box(x + 20, a, "Nachweis für den Beton", &m->fatigue_concrete, 1);
    int left = a + L;
    if (m->fatigue_concrete) {
        g.Text(x, left, "Beginn der zyklischen Belastung");
        g.Symbol(x + 210, x + 216, left, "t", "0");
        g.Field(x + 240, left, &m->fatigue_t0, "%4.0f", Clamp_Nonnegative);
        g.Row("fatigue_t0");
        g.Unit(x + 290, left, "d");
        left += L;
    }
    g.Box(h + 30, a, "Nachweis für die Bewehrung", &m->fatigue_steel, 1);
    int right = a + L;
    if (m->fatigue_steel) {
        // Anything other than 1 counts as method 0, which keeps the index within the pair. Each
        // method has its own stored stress range, so switching back and forth loses no input.
        const int method = m->fatigue_method == 1 ? 1 : 0;
        _Range(m, g, right, &m->delta_sigma_rsk[method], method == 0 ? "Rsk" : "s", "delta_sigma_rsk");
        right += L;
        if (m->fatigue_shear) {
            _Range(m, g, right, &m->delta_sigma_rsk_v[method], method == 0 ? "Rsk,v" : "v", "delta_sigma_rsk_v");
            right += L;
        }
        g.Text(h + 10, right, "dynamischer Vergrößerungsfaktor");
        g.Text(h + 240, right, "ú┌", 0, -1, 1);
        g.Sub(h + 242, right, "fat");
        g.Field(h + 280, right, &m->phi_fat, "%6.2f", Clamp_At_Least_One);
        g.Row("phi_fat");
        right += L;
    }
    // The longer half decides where the form ends. With a = 100, L = 22 and all rows shown, left
    // ends at 144 and right at 188; the divider then stops at 168 and *y becomes 178.
    const int next = left > right ? left : right;
    g.Line(h, a, h, next - 20);
    *y = next - 10;
}
