// result_strip.cpp - the result strip of the register pages
// (result_strip.h).
#include "frame/result_strip.h"

#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_safety.h"
#include "frame/main_loop.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/page_activity_cells.h"
#include "report/vev_ratio_text.h"
#include "toolkit/view_area.h"

namespace {
const double FAILED = -0.1;     // a value below is a failed design
const double NOT_RUN = -1.0;    // shown as a failed design
const int WRAP_RESERVE = 174;   // an item starting here or further right wraps
const int STEP_A = 165;         // item width after an "A" value
const int STEP_SMALL_A = 175;   // item width after an "a" value
const int STEP_FAILED = 100;    // item width after " XXX"

struct Strip {
    int area;
    int x;     // form's left x
    int y;     // current line
    int line;  // line height
    int width; // usable width
    int t;     // start of the next item
};

void _Wrap(Strip &s)
{
    if (s.t >= s.width - WRAP_RESERVE) {
        s.t = s.x + 30;
        s.y += s.line;
    }
}

// One item "erf" <letter><subscript> value unit at s.t; format "%6.2f", or
// null for a utilisation against 1 in the decimals that show its side of 1
// (Vev_Ratio_Text, six places at least); `red_above` colours the value red
// above it (0: never). Result: false when the value showed as a failed
// design.
bool _Item(Strip &s, bool erf, const char *letter, const char *subscript, double value,
           const char *format, const char *unit, int step, double red_above)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    if (erf)
        View_Area_Add_Text(s.area, s.t - 5, s.y, "erf", p.normal_text, p.brown, 1);
    View_Area_Add_Text(s.area, s.t, s.y, letter, p.normal_text, p.brown, 0);
    View_Area_Add_Text(s.area, s.t + 8, s.y + 2, subscript, p.small_text, p.brown, 0);
    if (value < FAILED) {
        View_Area_Add_Text(s.area, s.t + 35, s.y, " XXX", p.bold_text, p.red, 0);
        s.t += STEP_FAILED;
        return false;
    }
    char text[32];
    if (format) {
        std::snprintf(text, sizeof text, format, value);
    } else {
        char ratio[24];
        std::snprintf(text, sizeof text, "%6s", Vev_Ratio_Text(ratio, sizeof ratio, value));
    }
    int colour = red_above > 0.0 && value > red_above ? p.red : p.brown;
    View_Area_Add_Text(s.area, s.t + 35, s.y, text, p.normal_text, colour, 0);
    if (unit)
        View_Area_Add_Text(s.area, s.t + 100, s.y, unit, p.normal_text, p.dim_grey, 0);
    s.t += step;
    return true;
}

// What the last calculation left for the strip of `kind`.
enum Design_State {
    DESIGNED,    // results to show
    REFUSED,     // the design did not run (shown as a failed design)
    NOT_DESIGNED // the check was not run: no combination to design
};

// A check type that ran has its results, unless it found no active
// combination (CHECK_SKIPPED). The general page's envelope is refused only
// when the data check refused the input (no type ran, the input failed),
// and holds results when at least one type designed something.
Design_State _Design_State(const Section_Model *m, int kind)
{
    if (kind >= 0 && kind < LOAD_TABLE_COUNT) {
        if (!m->results_present[kind])
            return REFUSED;
        return CHECK_SKIPPED[kind] ? NOT_DESIGNED : DESIGNED;
    }
    bool present = false;
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        present = present || m->results_present[t];
        if (m->results_present[t] && !CHECK_SKIPPED[t])
            return DESIGNED;
    }
    if (!present && m->error_flags[RUN_INPUT_FAILED] != 0)
        return REFUSED;
    return NOT_DESIGNED;
}

// The links from shear of the whole position as the designs computed them:
// the largest a_sbV of the check types that designed (the first error code
// met stays). The position's envelope holds the given basic links
// ("Grundbewehrung") as well, which are no result of the run.
double _Designed_Shear_Links(const Section_Model *m)
{
    double links = 0.0;
    for (int t = 0; t < LOAD_TABLE_COUNT && t < RUN_POSITION_ENTRY; ++t) {
        if (!m->results_present[t] || CHECK_SKIPPED[t])
            continue;
        const double v = m->envelopes[t].value[AMOUNT_LINKS_SHEAR];
        if (links >= FAILED && (v > links || v < FAILED))
            links = v;
    }
    return links;
}

void _Amount(Strip &s, const char *letter, const char *subscript, double value, const char *unit)
{
    if (std::fabs(value) <= 0.01)
        return;
    _Wrap(s);
    _Item(s, true, letter, subscript, value, "%6.2f", unit, letter[0] == 'a' ? STEP_SMALL_A : STEP_A, 0.0);
}

void _Ratio(Strip &s, const char *subscript, double value)
{
    if (std::fabs(value) <= 0.001)
        return;
    _Wrap(s);
    // A fatigue utilisation fails above 1 as computed (EN 1992-1-1, 6.8.4
    // to 6.8.7).
    _Item(s, false, "U", subscript, value, nullptr, nullptr, STEP_A, 1.0);
}
} // namespace

const char *RESULT_STRIP_PROGRESS = nullptr;

void Draw_Result_Strip(Section_Model *m, int area, int x, int *y, int line, int, int width, int kind)
{
    if (!m || !y || !m->auto_calc)
        return;
    if (RESULTS_VALID != 1 && !RESULT_STRIP_PROGRESS)
        return;
    const Screen_Palette &p = SCREEN_PALETTE;
    Append_Page_Field(1);
    View_Area_Add_Line(area, x, *y, width - 10, *y, p.grey);
    Strip s{area, x, *y + line, line, width, x + 30};
    if (RESULT_STRIP_PROGRESS) {
        View_Area_Add_Text(area, s.t, s.y, RESULT_STRIP_PROGRESS, p.normal_text, p.brown, 0);
        *y = s.y;
        return;
    }

    const Design_State state = _Design_State(m, kind);
    if (state == NOT_DESIGNED) { // a check that was not run shows no number
        *y = kind == CHECK_SAFETY ? s.y + line : s.y;
        return;
    }
    if (kind == CHECK_SAFETY) {
        View_Area_Add_Text(area, x + 25, s.y, "min", p.normal_text, p.brown, 1);
        View_Area_Add_Text(area, x + 30, s.y, "t", p.normal_text, p.brown, 0);
        View_Area_Add_Text(area, x + 38, s.y + 2, "", p.small_text, p.brown, 0);
        double t = m->governing_value;
        if (t < FAILED || state == REFUSED) {
            View_Area_Add_Text(area, x + 65, s.y, " XXX", p.bold_text, p.red, 0);
        } else {
            char value[24], text[32]; // below 1 with the digits that show it
            std::snprintf(text, sizeof text, "%6s", Vev_Below_Limit_Text(value, sizeof value, t, 1.0, 2));
            View_Area_Add_Text(area, x + 65, s.y, text, p.normal_text, Section_Safety_Holds(t) ? p.brown : p.red, 0);
        }
        *y = s.y + line;
        return;
    }

    const double *e = kind < 0 || kind >= LOAD_TABLE_COUNT ? FORM.envelope.value : m->envelopes[kind].value;
    const bool slab = m->section_type == SECTION_SLAB;
    // A design that did not run left the zeros of the reset store: its face
    // items show as failed, and nothing else follows.
    const bool ran = state == DESIGNED;
    auto face = [&](int index) { return ran ? e[index] : NOT_RUN; };
    if (m->uniaxial) {
        const char *unit = slab ? "cm²/m" : "cm²";
        if (m->section_type == SECTION_CIRCLE) {
            if (m->hollow)
                _Item(s, true, "A", "si", face(AMOUNT_INNER), "%6.2f", unit, STEP_A, 0.0);
            _Item(s, true, "A", "sa", face(AMOUNT_OUTER), "%6.2f", unit, STEP_A, 0.0);
        } else {
            _Item(s, true, "A", "so", face(AMOUNT_TOP), "%6.2f", unit, STEP_A, 0.0);
            _Item(s, true, "A", "su", face(AMOUNT_BOTTOM), "%6.2f", unit, STEP_A, 0.0);
        }
    } else {
        int groups = m->group_count < 0 ? 0 : m->group_count;
        if (groups > RESULT_GROUP_COUNT)
            groups = RESULT_GROUP_COUNT;
        for (int g = 0; g < groups; ++g) {
            _Wrap(s);
            double value = face(AMOUNT_GROUP_FIRST + g);
            char subscript[16];
            std::snprintf(subscript, sizeof subscript, "s%d", g + 1);
            if (!_Item(s, true, "A", value < FAILED ? "s" : subscript, value, "%6.2f", "cm²", STEP_A, 0.0))
                break;
        }
    }
    if (!ran) {
        *y = s.y;
        return;
    }
    const double links = kind < 0 || kind >= LOAD_TABLE_COUNT ? _Designed_Shear_Links(m) : e[AMOUNT_LINKS_SHEAR];
    _Amount(s, "a", "sbV", links, slab ? "cm²/m²" : "cm²/m");
    _Amount(s, "a", "sbT", e[AMOUNT_LINKS_TORSION], "cm²/m");
    _Amount(s, "A", "sT", e[AMOUNT_TORSION_BARS], "cm²");
    _Amount(s, "a", "sfo", e[AMOUNT_FLANGE_TOP], "cm²/m");
    _Amount(s, "a", "sfu", e[AMOUNT_FLANGE_BOTTOM], "cm²/m");
    _Amount(s, "a", "sbi", e[AMOUNT_JOINT], slab ? "cm²/m²" : "cm²/m");
    if (kind == -1 || kind == CHECK_FATIGUE) {
        const double *u = &m->run_tail[RUN_TAIL_FATIGUE_SUMMARY];
        _Ratio(s, "c", u[FATIGUE_U_C]);
        _Ratio(s, "cvy", u[FATIGUE_U_Y_CV]);
        _Ratio(s, m->uniaxial ? "cv" : "cvz", u[FATIGUE_U_CV]);
    }
    *y = s.y;
}
