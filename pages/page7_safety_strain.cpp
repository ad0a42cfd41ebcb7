// page7_safety_strain.cpp - register page 7, safety check and strain state
// with chosen reinforcement (page7_safety_strain.h).
#include "pages/page7_safety_strain.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/register_pages.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/page_activity_cells.h"
#include "toolkit/view_area.h"

namespace {
// Sources of the strain state's forces, in list order; red marks a check
// type that cannot run for the section (its page refuses it).
View_Area_Choice SOURCES[4] = {};

// Runs on each build of the page, because the colours of two entries depend on the current
// section. The order must stay in step with the stored strain_source_index.
void _Set_Sources(const Section_Model *m)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    SOURCES[0] = {p.black, "Spannungsnachweis"};
    SOURCES[1] = {Crack_Check_Possible(m) ? p.black : p.red, "Rissnachweis"};
    SOURCES[2] = {Tightness_Check_Possible(m) ? p.black : p.red, "Dichtigkeitsnachweis"};
    SOURCES[3] = {p.black, "Ermüdungsnachweis"};
}

// The bold font marks the two head boxes that open a column; the boxes below them use the normal
// font.
void _Box(int area, int x, int y, const char *text, int *value, int bold, int *activity)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Check_Box(area, x, y, text, bold ? p.bold_text : p.normal_text, p.black, value, activity);
}
} // namespace

int Page7_Fire_Strength_Offered(const Section_Model *m)
{
    return m && m->check_fire && m->fire_method == 0 ? 1 : 0;
}

// Each head box opens its column, and the columns grow independently. Apart from placing controls,
// the form clears the two fire flags in the model when the fire design cannot supply a strength.
void Form_Page7_Safety_Strain(Section_Model *m, int area, int x, int *y, int line, int, int width)
{
    if (!m || !y)
        return;
    _Set_Sources(m);
    const Screen_Palette &p = SCREEN_PALETTE;
    // The same activity cell goes to the boxes and to the list. A choice that does not apply is
    // left out of the page and not shown inactive.
    int *on = Append_Page_Field(1);
    const int h = x + width / 2;
    const int y0 = *y;
    const bool fire = Page7_Fire_Strength_Offered(m) != 0;
    // Must come before the columns are built: safety_fire_strength picks a label on the left and
    // strain_fire_strength a branch on the right, so a stale 1 would announce forces from a fire
    // design that is not available.
    if (!fire) {
        m->safety_fire_strength = 0;
        m->strain_fire_strength = 0;
    }

    // Left: safety check.
    _Box(area, x + 20, y0, "Sicherheitsnachweis (GZT)", &m->check_safety, 1, on);
    int left = y0 + line;
    if (m->check_safety) {
        _Box(area, x + 20, left, "Berechnung des Nettoquerschnitts", &m->safety_net_section, 0, on);
        left += line;
        if (fire) {
            _Box(area, x + 20, left, "Querschnittsfestigkeit aus der Brandbemessung", &m->safety_fire_strength, 0, on);
            left += line;
        }
        // One flag with two labels: the source named follows the strength chosen above, while the
        // stored value is the same safety_take_forces.
        _Box(area, x + 20, left,
             m->safety_fire_strength ? "Schnittgrößen übernehmen aus Brandbemessung"
                                     : "Schnittgrößen übernehmen aus Biegebemessung",
             &m->safety_take_forces, 0, on);
        left += line;
        _Box(area, x + 20, left, "Nachweis für die gewählte Bewehrung", &m->safety_chosen, 0, on);
        left += line;
    }

    // Right: strain state.
    _Box(area, h + 30, y0, "Dehnungszustand (GZG)", &m->check_strain, 1, on);
    int right = y0 + line;
    if (m->check_strain) {
        _Box(area, h + 30, right, "Berechnung des Nettoquerschnitts", &m->strain_net_section, 0, on);
        right += line;
        if (fire) {
            _Box(area, h + 30, right, "Querschnittsfestigkeit aus der Brandbemessung", &m->strain_fire_strength, 0, on);
            right += line;
        }
        // With the strength from the fire design the forces can come only from there, so no list
        // is offered. Otherwise the list of checks appears once taking over is ticked.
        if (m->strain_fire_strength) {
            _Box(area, h + 30, right, "Schnittgrößen übernehmen aus Brandbemessung", &m->strain_take_forces, 0, on);
        } else {
            _Box(area, h + 30, right, "Schnittgrößen übernehmen", &m->strain_take_forces, 0, on);
            if (m->strain_take_forces) {
                View_Area_Add_Text(area, h + 187, right, "aus", p.normal_text, p.black, 0);
                // Unlike the boxes, which write to the model, the chosen source is kept in FORM.
                View_Area_Add_Choice_List(area, h + 220, right, SOURCES, p.normal_text, 15, 4,
                                          &FORM.strain_source_index, on);
            }
        }
        right += line;
        _Box(area, h + 30, right, "Dehnungszustand für die gewählte Bewehrung", &m->strain_chosen, 0, on);
        right += line;
    }
    // With y0 = 100, line = 22, both checks on and the fire boxes offered, both columns reach 210,
    // so the divider runs from 88 to 190 and *y becomes 200. With one check off, its column stays
    // at 122 and the other decides.
    const int next = left > right ? left : right;
    View_Area_Add_Line(area, h, y0 - 12, h, next - 20, p.grey);
    *y = next - 10;
}
