// page6_tightness.cpp - register page 6, water-tightness after the DAfStb
// guidelines on water-impermeable structures (2017) and on concrete
// structures handling water-polluting substances (2011)
// (page6_tightness.h).
#include "pages/page6_tightness.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/bar_diameter_choice.h"
#include "pages/form_pen.h"
#include "pages/page_validators.h"
#include "toolkit/field_validators.h"

namespace {
const char *const GAMMA = "\xC0";

View_Area_Choice APPLICATION[2] = {{0, "wasserundurchlässige Bauwerke"},
                                   {0, "Umgang mit wassergefährdenden Stoffen"}};
// The index is stored in tight_proof, where 1 selects the crack-width branch of the form, so the
// order of the entries must not change.
View_Area_Choice QUANTITY[2] = {{0, "Mindestdruckzonenhöhe"}, {0, "maximalen Rissbreite"}};

// A value row of the right half: label at h + 10, symbol at h + 205 (first)
// or h + 345 (second), field at h + 240 or h + 380, unit at h + 305 or
// h + 445.
void _Value(const Form_Pen &g, int y, int second, const char *symbol, const char *sub, double *value,
            const char *row, View_Area_Check_Fct check, const char *unit, int *activity = nullptr)
{
    // Two values can share one row: the second sits 140 pixels to the right of the first with the
    // same inner spacing.
    const int d = second ? 140 : 0;
    g.Symbol(g.h + 205 + d, g.h + 213 + d, y, symbol, sub);
    g.Field(g.h + 240 + d, y, value, "%6.2f", check, activity);
    g.Row(row);
    g.Unit(g.h + 305 + d, y, unit);
}
} // namespace

// The shape of the page follows from two choices, the application and the quantity verified. They
// decide which strengths, safety factors and limits are asked for, and whether the crack
// parameters are needed at all.
void Form_Page6_Tightness(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    APPLICATION[0].colour = APPLICATION[1].colour = QUANTITY[0].colour = QUANTITY[1].colour = SCREEN_PALETTE.black;
    Form_Pen g = Form_Pen::Open(area, x, width, line);
    const int h = g.h, L = line;
    const int y0 = *y;
    g.Box(x + 20, y0, "Dichtigkeitsnachweis", &m->check_tightness, 1);
    if (!m->check_tightness) {
        *y = y0 + L;
        return;
    }
    g.Text(x + 150, y0, "für", 1); // behind the bold "Dichtigkeitsnachweis"
    g.List(x + 180, y0, APPLICATION, 29, 2, &m->tight_kind);
    g.Text(x + 450, y0, m->tight_kind == 0 ? "DAfStb-Richtlinie 2017" : "DAfStb-Richtlinie 2011", 0,
           SCREEN_PALETTE.brown);
    g.Box(x + 665, y0, "nur Check (keine Bewehrungserhöhung)", &m->tight_check_only);
    g.Line(x, y0 + 12, x + width - 10, y0 + 12);

    const int r = y0 + 34;
    const bool crack_width = m->tight_proof == 1;
    const bool polluting = m->tight_kind == 1;
    // The box for the minimum reinforcement counts only for polluting substances. With tight_kind
    // 0 a flag still set from before is ignored here but not erased, so it is back when the
    // application is switched again.
    const bool min_computed = polluting && m->tight_min_reinforcement;
    // The list clear of the label and wide enough for its longer entry.
    g.Text(x, r, "Nachweis der");
    g.List(x + 100, r, QUANTITY, 21, 2, &m->tight_proof);
    // Taking over from page 3 makes sense only if this page uses crack parameters and the crack
    // check is on. In the other cases the flag is cleared, and this must happen before crack_cell
    // is chosen below, or the fields would be inactive with no box to release them.
    if ((crack_width || min_computed) && m->check_crack)
        g.Box(x + 320, r, "Rissparameter übernehmen", &m->tight_take_crack);
    else
        m->tight_take_crack = 0;
    int left = r + L;
    if (polluting) {
        g.Box(x + 20, left, "Berechnung der Mindestbewehrung", &m->tight_min_reinforcement);
        left += L;
    }
    // The tensile strength at the time considered is asked for in the same two cases that need the
    // crack parameters.
    if (crack_width || min_computed) {
        g.Text(x, left, "Betonzugfestigkeit zum Betrachtungszeitpunkt");
        g.Fct_Factor(x + 288, x + 338, left, &m->tight_fct_factor, "tight_fct_factor", Check_Default_1);
        left += L;
    }

    // Right half. Face indexes [0] bottom, [1] top.
    int *crack_cell = m->tight_take_crack ? g.off : g.on;
    int right = r;
    // Three exclusive sets of limits: crack widths, with a safety factor added for polluting
    // substances; for the compression zone with polluting substances, two safety factors and the
    // penetration depth; else the permitted depth of the compression zone alone.
    if (crack_width) {
        if (polluting) {
            g.Text(h + 10, right, "Sicherheitsbeiwert");
            _Value(g, right, 0, GAMMA, "r", &m->gamma_r_tight, "gamma_r_tight", Clamp_Nonnegative, "");
            right += L;
        }
        g.Text(h + 10, right, "zul. Rissbreite oben/unten");
        // Top and bottom share one row, and both go inactive when the widths come from page 3.
        _Value(g, right, 0, "w", "ko", &m->tight_wk_top, "tight_wk_top", Check_Min_0_1, "mm", crack_cell);
        _Value(g, right, 1, "w", "ku", &m->tight_wk_bottom, "tight_wk_bottom", Check_Min_0_1, "mm", crack_cell);
        right += L;
    } else if (polluting) {
        g.Text(h + 10, right, "Sicherheitsbeiwerte");
        _Value(g, right, 0, GAMMA, "e", &m->gamma_e_tight, "gamma_e_tight", Clamp_Nonnegative, "");
        _Value(g, right, 1, GAMMA, "c", &m->gamma_c_tight, "gamma_c_tight", Clamp_Nonnegative, "");
        right += L;
        g.Text(h + 10, right, "zulässige Eindringtiefe");
        _Value(g, right, 0, "e", "tk", &m->e_tk_allowed, "e_tk_allowed", Clamp_Nonnegative, "mm");
        right += L;
    } else {
        g.Text(h + 10, right, "zulässige Druckzonenhöhe");
        _Value(g, right, 0, "x", "D", &m->x_d_allowed, "x_d_allowed", Clamp_Nonnegative, "mm");
        right += L;
    }
    if (crack_width || min_computed) {
        g.Text(h + 10, right, "Stabdurchmesser oben/unten");
        // Each call gets two rows, the list's and the one below it for a freely entered diameter,
        // and a nonzero answer marks the second as used. The results are joined with |= and not
        // with ||, because || would skip the bottom face's call, and with it its controls,
        // whenever the top face has a free diameter.
        bool free_row = Bar_Diameter_Choice_Row(g, h + 254, right, right + L, "ro", &m->tight_diameter[1],
                                                &m->tight_free_diameter[1], crack_cell, "tight_free_diameter") != 0;
        free_row |= Bar_Diameter_Choice_Row(g, h + 394, right, right + L, "ru", &m->tight_diameter[0],
                                            &m->tight_free_diameter[0], crack_cell, "tight_free_diameter") != 0;
        // A free diameter on either face takes one extra row for both. From right = 100 with L =
        // 22 the next row is 122, or 144 with a free entry.
        right += free_row ? 2 * L : L;
    }
    const int next = left > right ? left : right;
    // The divider starts below the head row and ends 20 pixels above the longer half's next row.
    g.Line(h, y0 + L, h, next - 20);
    *y = next - 10;
}
