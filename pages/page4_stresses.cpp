// page4_stresses.cpp - register page 4, stress limitation (EN 1992-1-1,
// 7.2: sigma_c <= k1 f_ck, sigma_s <= k3 f_yk) (page4_stresses.h).
#include "pages/page4_stresses.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/screen_palette.h"
#include "pages/form_pen.h"
#include "toolkit/field_validators.h"

namespace {
// One row of a factor and a stress: the mode decides which of the two is
// editable; the other is derived from it, inactive and brown.
void _Pair(const Form_Pen &g, int lx, int y, double *factor, double *stress, int stress_mode, const char *sub,
           const char *base, const char *factor_row, const char *stress_row)
{
    const int brown = SCREEN_PALETTE.brown;
    g.Text(lx, y, "zul ╠  =");
    g.Sub(lx + 28, y, sub);
    // The fields' frames 4 px clear of the "=" before them; the "=" after
    // the index of f on its own, so that a two-letter index does not run
    // into it.
    g.Field(lx + 58, y, factor, "%6.2f", Clamp_Zero_To_One, stress_mode ? g.off : g.on, stress_mode ? brown : -1);
    g.Row(factor_row);
    g.Dot(lx + 114, y);
    g.Text(lx + 120, y, "f");
    g.Sub(lx + 128, y, base);
    g.Text(lx + 141, y, "=");
    g.Field(lx + 161, y, stress, "%6.1f", Clamp_Nonnegative, stress_mode ? g.on : g.off, stress_mode ? -1 : brown);
    g.Row(stress_row);
    g.Unit(lx + 220, y, "N/mm²");
}
} // namespace

void Form_Page4_Stresses(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    Form_Pen g = Form_Pen::Open(area, x, width, line);
    const int h = g.h, L = line;
    const int y0 = *y;
    g.Box(x + 20, y0, "Spannungsnachweis", &m->check_stress, 1);
    if (!m->check_stress) {
        *y = y0 + L;
        return;
    }
    g.Box(x + 180, y0, "nur Check (keine Bewehrungserhöhung)", &m->stress_check_only);
    g.Box(h + 30, y0, "Berechnung im Zustand 1", &m->state_one);
    if (m->state_one) {
        g.Text(h + 230, y0, "mit zul ╠", 0, -1, 1);
        g.Sub(h + 232, y0, "c,t");
        g.Field(h + 260, y0, &m->sigma_ct, "%6.2f", Clamp_Zero_To_One);
        g.Row("sigma_ct");
        g.Text(h + 325, y0, "N/mm²");
    }
    g.Line(x, y0 + L - 10, x + width - 10, y0 + L - 10);

    const int r = y0 + 34;
    // Left: concrete.
    g.Box(x + 20, r, "Nachweis für den Beton", &m->stress_concrete, 1);
    int left = r + L;
    if (m->stress_concrete) {
        g.Text(x, left, "Betondruckspannung");
        _Pair(g, x + 150, left, &m->sigma_c_factor, &m->sigma_c, m->stress_concrete_mode, "c", "ck", "sigma_c_factor", "sigma_c");
        left += L;
        g.Radio(x + 170, left, "Faktor vorgeben", 0, &m->stress_concrete_mode);
        g.Radio(x + 320, left, "Spannung vorgeben", 1, &m->stress_concrete_mode);
        left += L;
    }
    // Right: steel. Face [0] bottom (circle: outer), [1] top.
    g.Box(h + 30, r, "Nachweis für die Bewehrung", &m->stress_steel, 1);
    int right = r + L;
    if (m->stress_steel) {
        const bool two_rows = m->uniaxial && m->section_type != SECTION_CIRCLE;
        g.Text(h + 10, right, two_rows ? "Stahlzugspannungen unten" : "Stahlzugspannung");
        // A word gap after "Stahlzugspannungen unten" (which ends h + 178).
        _Pair(g, h + 186, right, &m->sigma_s_factor[0], &m->sigma_s[0], m->stress_steel_mode, "s", "yk", "sigma_s_factor",
              "sigma_s");
        right += L;
        if (two_rows) {
            g.Text(h + 115, right, "     oben");
            _Pair(g, h + 186, right, &m->sigma_s_factor[1], &m->sigma_s[1], m->stress_steel_mode, "s", "yk",
                  "sigma_s_factor", "sigma_s");
            right += L;
        }
        g.Radio(h + 200, right, "Faktor vorgeben", 0, &m->stress_steel_mode);
        g.Radio(h + 350, right, "Spannung vorgeben", 1, &m->stress_steel_mode);
        right += L;
    }
    const int next = left > right ? left : right;
    g.Line(h, y0 + L, h, next - 20);
    *y = next - 10;
}
