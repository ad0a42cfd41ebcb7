// form_transfer.cpp - Model_To_Form and Form_To_Model (form_transfer.h).
#include "pages/form_transfer.h"

#include <cmath>
#include <climits>

#include "pages/load_table.h"
#include "pages/page1_coord_table.h"
#include "pages/page8_fire.h"
#include "pages/page9_bar_tables.h"

// Moves values both ways between a Section_Model and the form variables. Model_To_Form fills the
// variables and also recodes some model fields in place, so the model itself stays in screen
// coding until Form_To_Model turns it back. FORM_FILLED makes the two alternate: a repeated call
// returns 1 and changes nothing. FORM_INITIALISED decides whether layer counts and a few check
// boxes are derived from the model again or keep what the user set. Form_To_Model writes the page
// values first and stores the open list tables last.
int FORM_FILLED = 0;
int FORM_INITIALISED = 0;
int CODE_INDEX = 0;
double BOTTOM_LAYER_COUNT = 0.0;
double BOTTOM_LAYER_BARS[BAR_LAYERS] = {};
double TOP_LAYER_COUNT = 0.0;
double TOP_LAYER_BARS[BAR_LAYERS] = {};
double RING_BARS_OUTER = 0.0;
double RING_BARS_INNER = 0.0;
double LINK_LEGS = 0.0;
Form_Variables FORM = {};

int Form_Count(double x)
{
    if (!(x == x)) // NaN
        return 0;
    // The 0.1 absorbs small shortfalls of a typed or computed count without rounding halves up:
    // 2.95 gives 3, 2.5 gives 2.
    double v = x + 0.1;
    if (v <= 0.0)
        return 0;
    // Converting a double beyond the int range is undefined in C++, so the clamp has to come
    // before the cast.
    if (v >= double(INT_MAX))
        return INT_MAX;
    return int(v);
}

void Form_Reset_Once_Only_Values()
{
    FORM_INITIALISED = 0;
}

namespace {
// Number of leading layers holding at least one bar (0 to 10).
int _Leading_Layers(const int *bars)
{
    // The first empty layer ends the count: bars {4, 0, 2} give 1, not 2 or 3.
    int n = 0;
    while (n < BAR_LAYERS && bars[n] >= 1)
        ++n;
    return n;
}

void _Layers_To_Form(const int *bars, double *count, double *form_bars, bool first)
{
    // The count is derived only on the first fill. Later fills keep the shown count, so a layer
    // the user has opened but still holds 0 bars does not vanish.
    if (first)
        *count = _Leading_Layers(bars);
    int n = Form_Count(*count);
    if (n > BAR_LAYERS)
        n = BAR_LAYERS;
    // Entries from n on keep their earlier form values; only the shown layers are refreshed.
    for (int k = 0; k < n; ++k)
        form_bars[k] = bars[k];
}

void _Layers_To_Model(int *bars, double count, const double *form_bars)
{
    // All layers are cleared first, so that a reduced count also removes the bars of the layers no
    // longer shown.
    for (int k = 0; k < BAR_LAYERS; ++k)
        bars[k] = 0;
    int n = Form_Count(count);
    if (n > BAR_LAYERS)
        n = BAR_LAYERS;
    for (int k = 0; k < n; ++k)
        bars[k] = Form_Count(form_bars[k]);
}

bool _Two_Legged(const Section_Model *m)
{
    return m->section_type != SECTION_SLAB && std::fabs(m->link_legs - 2.0) < 0.001;
}

// The read-only "erf" values of page 9 from the overall envelope. With
// two-legged links the combined value is the links for shear plus those
// for torsion on both legs (EN 1992-1-1, 6.3.2 (3): A_sw/s of torsion is
// per leg of the closed link).
void _Required_To_Form(const Section_Model *m)
{
    const double *e = m->envelopes[LOAD_TABLE_COUNT].value;
    FORM.envelope = m->envelopes[LOAD_TABLE_COUNT];
    double *r = FORM.required;
    bool circle = m->section_type == SECTION_CIRCLE;
    r[REQUIRED_FACE_0] = circle ? e[AMOUNT_OUTER] : e[AMOUNT_TOP];
    r[REQUIRED_FACE_1] = circle ? e[AMOUNT_INNER] : e[AMOUNT_BOTTOM];
    if (FORM.links_two_legged) {
        r[REQUIRED_LINKS] = 0.0;
        double v = e[AMOUNT_LINKS_SHEAR], t = e[AMOUNT_LINKS_TORSION];
        // A value below -0.1 is a marker and not an amount: it is passed on as it is instead of
        // being summed. Shear 4 and torsion 1.5 give 7; shear -1 and torsion 3 give -1.
        r[REQUIRED_LINKS_ALL] = (v < -0.1 || t < -0.1) ? std::fmin(v, t) : v + 2.0 * t;
    } else {
        r[REQUIRED_LINKS] = e[AMOUNT_LINKS_SHEAR];
        r[REQUIRED_LINKS_ALL] = e[AMOUNT_LINKS_TORSION];
    }
    double joint = e[AMOUNT_JOINT];
    // The joint's amount is a lower bound for the combined links: 5 with a joint of 8 becomes 8. A
    // negative marker stays visible, because the joint does not replace it.
    if (std::fabs(joint) > 0.001 && r[REQUIRED_LINKS_ALL] >= -0.1 && r[REQUIRED_LINKS_ALL] < joint)
        r[REQUIRED_LINKS_ALL] = joint;
    r[REQUIRED_TORSION_BARS] = e[AMOUNT_TORSION_BARS];
    r[REQUIRED_FLANGE_TOP] = e[AMOUNT_FLANGE_TOP];
    r[REQUIRED_FLANGE_BOTTOM] = e[AMOUNT_FLANGE_BOTTOM];
}
} // namespace

int Model_To_Form(Section_Model *m)
{
    if (!m)
        return 0;
    if (FORM_FILLED)
        return 1;
    FORM_FILLED = 1;
    // Has to be read before the flag is set in the next statement, otherwise the once-only values
    // would never be filled.
    const bool first = !FORM_INITIALISED;
    FORM_INITIALISED = 1;
    Form_Variables &f = FORM;

    // Page 1.
    CODE_INDEX = m->code != 4 ? 1 : 0;
    if (m->section_type != SECTION_CIRCLE) {
        _Layers_To_Form(m->bar_count[0], &BOTTOM_LAYER_COUNT, BOTTOM_LAYER_BARS, first);
        _Layers_To_Form(m->bar_count[1], &TOP_LAYER_COUNT, TOP_LAYER_BARS, first);
    } else {
        if (first) {
            BOTTOM_LAYER_COUNT = _Leading_Layers(m->bar_count[0]);
            TOP_LAYER_COUNT = _Leading_Layers(m->bar_count[1]);
        }
        RING_BARS_OUTER = m->bar_count[0][0];
        RING_BARS_INNER = m->bar_count[1][0];
    }
    LINK_LEGS = m->stirrup_legs;

    // Page 2: the kind list shows kind - 1; "Grenzwert vorgeben" once.
    f.min_reinforcement_on = m->min_reinforcement >= 1;
    // The check box above has to be taken before this shift, since a stored kind 1 becomes index 0
    // and then looks like "off". Stored 3 gives box on and index 2.
    m->min_reinforcement = m->min_reinforcement >= 1 ? m->min_reinforcement - 1 : 0;
    // Once only, because a ticked box with a limit still at 0 would otherwise be unticked by the
    // next fill.
    if (first)
        f.limit_given = m->xi_limit > 0.0;
    // The contact width list of a rectangle and a slab has no plate width:
    // "frei" (mode 2) is its entry 1; a stored plate width shows the beam
    // width.
    if ((m->section_type == SECTION_RECTANGLE || m->section_type == SECTION_SLAB) && m->joint_width_mode > 0)
        m->joint_width_mode -= 1;

    // Page 3: "Boden" and "Unterbeton" once.
    if (first) {
        f.soil_on = m->soil_modulus > 0.01;
        f.sub_on = m->sub_modulus > 0.01;
    }

    // Page 7: source of the strain state's forces. A stored fire source
    // (1) without the strength from the fire design names no check type
    // of the list: it counts as no source, as a value below 1 does.
    if (m->strain_take_forces == 1 && !m->strain_fire_strength)
        m->strain_take_forces = 0;
    // Stored check types 2 to 5 become list indexes 0 to 3: 4 gives index 2, which Form_To_Model
    // writes back as 2 + 2 = 4. A larger type falls back to index 1.
    if (m->strain_take_forces >= 1) {
        f.strain_source_index = m->strain_fire_strength ? 1 : m->strain_take_forces - 2;
        if (f.strain_source_index > 3)
            f.strain_source_index = 1;
        // While the form is shown the model holds only on or off here; the check type lives in
        // strain_source_index.
        m->strain_take_forces = 1;
    } else {
        f.strain_source_index = 1;
    }

    // Page 8.
    Fire_Sides_To_Form(m, m->fire_sides, f);
    f.fire_duration = m->fire_duration;
    // The radio groups count from 1 and the model from 0, so these choices are shifted by one here
    // and back in Form_To_Model.
    f.fire_behaviour = m->fire_behaviour + 1;
    f.fire_aggregate = m->fire_aggregate + 1;
    f.fire_steel_kind = m->fire_steel_kind + 1;
    // A stored number of zones below 3 is shown as 10.
    f.fire_zones = m->fire_zones > 2 ? m->fire_zones : 10;
    // One model value is split over three form variables: -1 is no profile, 1 the isotherm method,
    // 0, 2 and 3 the zone variants 0, 1 and 2. Method 3 gives profile on, isotherm off, variant 2.
    f.fire_profile_on = m->fire_profile_method >= 0;
    f.fire_isotherm = m->fire_profile_method == 1;
    f.fire_zone_variant = m->fire_profile_method >= 2 ? m->fire_profile_method - 1 : 0;
    f.fire_accuracy = m->fire_accuracy + 1;
    f.fire_hot_design = m->fire_hot_design;
    f.fire_edge_zone_on = m->fire_edge_zone > 0.001;
    f.fire_edge_zone = m->fire_edge_zone;
    f.fire_log = m->fire_log_profile;
    f.fire_profile_only = m->fire_profile_only;
    f.fire_scale = m->fire_scale;
    f.fire_conductivity = m->fire_conductivity + 1;
    f.fire_law_form = m->fire_law_form + 1;
    f.fire_average[0] = m->fire_average[0];
    f.fire_average[1] = m->fire_average[1];
    // Groups beyond the count get no temperature left over from earlier use; a negative count is
    // taken as 0, so the index stays in the array.
    for (int g = m->group_count < 0 ? 0 : m->group_count; g < GROUP_CAPACITY; ++g)
        m->groups[g].fire_temperature = 0.0;

    // Page 9.
    for (int t = 0; t < CHOICE_TABLES; ++t)
        for (int k = 0; k < BAR_LAYERS; ++k)
            f.choice_bars[t][k] = m->choice_bars[t][k];
    f.link_legs = m->link_legs;
    f.torsion_bars = m->torsion_bar_count;
    // Has to precede _Required_To_Form, which chooses between separate and combined link amounts
    // by this flag.
    f.links_two_legged = _Two_Legged(m);
    _Required_To_Form(m);
    return 1;
}

int Form_To_Model(Section_Model *m)
{
    if (!m)
        return 0;
    if (!FORM_FILLED)
        return 1;
    FORM_FILLED = 0;
    const Form_Variables &f = FORM;

    // Page 1.
    m->code = CODE_INDEX != 0 ? 21 : 4;
    if (m->section_type != SECTION_CIRCLE) {
        _Layers_To_Model(m->bar_count[0], BOTTOM_LAYER_COUNT, BOTTOM_LAYER_BARS);
        _Layers_To_Model(m->bar_count[1], TOP_LAYER_COUNT, TOP_LAYER_BARS);
    } else {
        m->bar_count[0][0] = Form_Count(RING_BARS_OUTER);
        m->bar_count[1][0] = Form_Count(RING_BARS_INNER);
    }
    m->stirrup_legs = Form_Count(LINK_LEGS);

    // Page 2.
    if (!f.min_reinforcement_on)
        m->min_reinforcement = 0;
    else if (m->section_type == SECTION_SLAB)
        m->min_reinforcement = 2;
    else
        m->min_reinforcement = m->min_reinforcement + 1;
    // The switch is not stored in the model: a limit of 0 stands for "not given", and so do the
    // zero moduli of page 3 for their boxes.
    if (!f.limit_given)
        m->xi_limit = 0.0;
    // A full circle takes arrangement 0; a hollow one does not keep arrangement 1 and gets 2.
    if (m->section_type == SECTION_CIRCLE) {
        if (!m->hollow)
            m->arrangement = 0;
        else if (m->arrangement == 1)
            m->arrangement = 2;
    }
    // Reverses the shift of Model_To_Form: entry 1 becomes mode 2 again and entry 0 stays 0.
    // Without it the mode would drop by one with each round.
    if ((m->section_type == SECTION_RECTANGLE || m->section_type == SECTION_SLAB) && m->joint_width_mode > 0)
        m->joint_width_mode += 1;

    // Page 3.
    if (!f.soil_on)
        m->soil_modulus = 0.0;
    if (!f.sub_on)
        m->sub_modulus = 0.0;

    // Page 7.
    if (m->strain_take_forces != 0 && !m->strain_fire_strength)
        m->strain_take_forces = f.strain_source_index + 2;

    // Page 8.
    m->fire_sides = Fire_Exposed_Sides(m, f);
    m->fire_duration = Form_Count(f.fire_duration);
    m->fire_behaviour = f.fire_behaviour - 1;
    m->fire_aggregate = f.fire_aggregate - 1;
    m->fire_steel_kind = f.fire_steel_kind - 1;
    // Joins the three form variables into one method again: variant 2 gives 3, variant 0 gives 0,
    // and the isotherm choice takes precedence over the variant.
    const bool profile = f.fire_profile_on != 0;
    if (!profile)
        m->fire_profile_method = -1;
    else if (f.fire_isotherm)
        m->fire_profile_method = 1;
    else
        m->fire_profile_method = f.fire_zone_variant > 0 ? f.fire_zone_variant + 1 : 0;
    // Without a profile the zones, accuracy, edge zone and scale in the model keep their values;
    // only the hot design is forced on.
    if (profile) {
        m->fire_zones = Form_Count(f.fire_zones);
        m->fire_accuracy = f.fire_accuracy - 1;
        m->fire_hot_design = f.fire_hot_design;
        // A ticked box with a width near 0 is stored as 0.1, since Model_To_Form ticks the box
        // only above 0.001 and would otherwise drop the choice.
        if (f.fire_edge_zone_on)
            m->fire_edge_zone = f.fire_edge_zone < 0.001 ? 0.1 : f.fire_edge_zone;
        else
            m->fire_edge_zone = 0.0;
        m->fire_scale = Form_Count(f.fire_scale);
    } else {
        m->fire_hot_design = 1;
    }
    m->fire_log_profile = f.fire_log;
    // "nur Profil" counts only together with the log.
    m->fire_profile_only = f.fire_log ? f.fire_profile_only : 0;
    m->fire_conductivity = f.fire_conductivity - 1;
    m->fire_law_form = f.fire_law_form - 1 > 1 ? 1 : f.fire_law_form - 1;
    // The default comes before the limits of the method, so an empty value ends up inside them: 0
    // becomes 6, which method 1 cuts to 3 and method 2 leaves at 6.
    if (m->fire_l0 < 0.01)
        m->fire_l0 = 6.0;
    if (m->fire_method == 1)
        m->fire_l0 = std::fmin(std::fmax(m->fire_l0, 1.0), 3.0);
    else if (m->fire_method == 2)
        m->fire_l0 = std::fmin(std::fmax(m->fire_l0, 2.0), 6.0);
    if (m->fire_f_1_2 < 0.01)
        m->fire_f_1_2 = 0.7;
    m->fire_average[0] = Form_Count(f.fire_average[0]);
    m->fire_average[1] = Form_Count(f.fire_average[1]);

    // Page 9.
    for (int t = 0; t < CHOICE_TABLES; ++t)
        for (int k = 0; k < BAR_LAYERS; ++k)
            m->choice_bars[t][k] = Form_Count(f.choice_bars[t][k]);
    m->link_legs = Form_Count(f.link_legs);
    m->torsion_bar_count = Form_Count(f.torsion_bars);
    // Two-legged links serve shear and torsion together, so the torsion links take over diameter
    // and spacing of the shear links, replacing their own values.
    if (f.links_two_legged) {
        m->torsion_link_diameter = m->link_diameter;
        m->torsion_link_free_diameter = m->link_free_diameter;
        m->torsion_link_spacing = m->link_spacing;
    }

    // The list tables, in this order.
    Page1_Coord_Table_Store(m);
    Load_Tables_Store_All(m);
    // Tables of the other design mode (left open when the mode changed on
    // another page) are dropped, so that they never write into the counts
    // the two modes share.
    if (m->uniaxial) {
        for (int t = 0; t < CHOICE_TABLES; ++t)
            Bar_Table_Store(m, t);
        Bar_Table_Discard(3);
    } else {
        Bar_Group_Table_Store(m);
        for (int t = 0; t < CHOICE_TABLES; ++t)
            Bar_Table_Discard(t);
    }
    return 1;
}
