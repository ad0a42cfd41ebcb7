// vev_chosen_violations.cpp - the comparisons of the chapter "Gewählte
// Bewehrung" and the count of those that are not ok for the closing
// verdict of the list (contracts in vev_chosen_reinforcement.h): the one
// list that the chapter's writers and the count both read, so that the
// count is what the chapter shows at every detail level.
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_durability.h"

namespace {

void _Add(std::vector<Chosen_Comparison> &list, Chosen_Check check, int index, double provided, double required,
          bool fails)
{
    list.push_back({check, index, provided, required, fails});
}

// The faces of the uniaxial design: provided against required areas (a
// face the design needs without bars with 0.00), and of a face with bars
// the horizontal bar spacing and the axis distance (steps 8 and 9).
void _Faces(const Section_Model *m, std::vector<Chosen_Comparison> &list)
{
    for (const Chosen_Face &f : Chosen_Face_List(m)) {
        const int t = f.t;
        const double provided = m->choice_area[t];
        const bool missing = provided <= 0.01 && f.required > 0.01;
        if (provided <= 0.01 && !missing)
            continue;
        const double p = std::max(provided, 0.0);
        _Add(list, CHOSEN_FACE_AREA, t, p, f.required, Chosen_Below_Required(p, f.required));
        if (missing)
            continue;
        const double min_dv = m->choice_axis_step[t], d_h = m->choice_min_spacing[t];
        // Bars wider together than the room between the side covers and
        // the links (a negative width for their axes) leave no spacing at
        // all: 0, which is short of every minimum (EN 1992-1-1, 8.2 (2)).
        const bool no_room = m->choice_width[t] < 0.0;
        if (min_dv > 0.01 && Chosen_Horizontal_Spacing(m, t) && (d_h > 0.01 || no_room))
            _Add(list, CHOSEN_FACE_SPACING, t, no_room ? 0.0 : d_h, min_dv,
                 no_room || Chosen_Spacing_Short(d_h, min_dv));
        const double given = m->choice_axis_distance[t], calculated = m->choice_face_distance[t];
        if (given > 0.01 && calculated > 0.01)
            _Add(list, CHOSEN_FACE_AXIS, t, given, calculated, Chosen_Axis_Beyond(given, calculated));
    }
}

// The group rows of the biaxial design (step 13).
void _Groups(const Section_Model *m, std::vector<Chosen_Comparison> &list)
{
    const bool axis_columns = Chosen_Group_Axis_Columns(m);
    const int rows = std::clamp(m->choice_rows[0], 0, CHOICE_ROWS);
    for (int g = 0; g < rows; ++g) {
        const double provided = m->choice_area[g];
        const double required = m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_GROUP_FIRST + g];
        const bool fails =
            Chosen_Group_Below_Required(provided, required) ||
            (axis_columns && Chosen_Group_Axis_Beyond(m->choice_axis_distance[g], m->choice_face_distance[g]));
        _Add(list, CHOSEN_GROUP, g, provided, required, fails);
    }
}

// Links, longitudinal torsion bars and transverse flange bars: each line
// with a provided value above 0.01 (steps 15 to 19).
void _Links_And_Flanges(const Section_Model *m, std::vector<Chosen_Comparison> &list)
{
    const double *env = m->envelopes[LOAD_TABLE_COUNT].value;
    // In uniaxial design the interface reinforcement counts with the links
    // from shear.
    double a_sbv = env[AMOUNT_LINKS_SHEAR];
    const double interface = env[AMOUNT_JOINT];
    if (m->uniaxial && std::fabs(interface) > 0.001 && a_sbv > -0.1 && a_sbv < interface)
        a_sbv = interface;
    auto compare = [&](bool line, Chosen_Check check, int index, double provided, double required) {
        if (line && provided > 0.01)
            _Add(list, check, index, provided, required, Chosen_Below_Required(provided, required));
    };
    const bool slab = m->section_type == SECTION_SLAB;
    const bool shear_links = m->link_legs > 0 && m->link_spacing > 0.01;
    const bool block = (m->link_legs > 0 && (m->link_spacing > 0.01 || m->torsion_link_spacing > 0.01)) ||
                       m->torsion_link_spacing > 0.01 || m->torsion_bar_count > 0;
    compare(block && m->link_legs == 2 && !slab, CHOSEN_LINKS, 0, m->provided_link_area, env[AMOUNT_SHEAR_FURTHER]);
    compare(shear_links, CHOSEN_SHEAR_LINKS, 0, m->provided_link_area, a_sbv);
    compare(m->torsion_link_spacing > 0.01, CHOSEN_TORSION_LINKS, 0, m->provided_torsion_link_area,
            env[AMOUNT_LINKS_TORSION]);
    compare(m->torsion_bar_count > 0, CHOSEN_TORSION_BARS, 0, m->provided_torsion_bar_area,
            env[AMOUNT_TORSION_BARS]);
    compare(m->flange_spacing[0] > 0.01, CHOSEN_FLANGE, 0, m->provided_flange_area[0], env[AMOUNT_FLANGE_TOP]);
    compare(m->flange_spacing[1] > 0.01, CHOSEN_FLANGE, 1, m->provided_flange_area[1], env[AMOUNT_FLANGE_BOTTOM]);
}

} // namespace

std::vector<Chosen_Comparison> Chosen_Comparisons(const Section_Model *m)
{
    std::vector<Chosen_Comparison> list;
    if (!m)
        return list;
    if (m->uniaxial)
        _Faces(m, list);
    else
        _Groups(m, list);
    _Links_And_Flanges(m, list);
    return list;
}

const Chosen_Comparison *Chosen_Find(const std::vector<Chosen_Comparison> &list, Chosen_Check check, int index)
{
    for (const Chosen_Comparison &c : list)
        if (c.check == check && c.index == index)
            return &c;
    return nullptr;
}

int Chosen_Reinforcement_Violations(const Section_Model *m)
{
    if (!m || !m->choose_reinforcement)
        return 0;
    const std::vector<Chosen_Comparison> list = Chosen_Comparisons(m);
    int count = static_cast<int>(std::count_if(list.begin(), list.end(), [](const Chosen_Comparison &c) {
        return c.fails;
    }));
    if (!m->uniaxial)
        return count + Chosen_Durability_Violations(m, -1);
    for (const Chosen_Face &f : Chosen_Face_List(m))
        if (f.t < 2)
            count += Chosen_Durability_Violations(m, f.t);
    return count;
}
