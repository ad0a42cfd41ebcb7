// vev_chosen_violations.cpp - the verdicts of the chapter "Gewählte
// Bewehrung" that are not ok, counted for the closing verdict of the list
// (contract in vev_chosen_reinforcement.h). The same faces, groups and
// comparisons as the chapter's writers, by the same rules, but at every
// detail level those of the most detailed one.
#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_durability.h"

namespace {

// The faces of the uniaxial design: provided against required areas, the
// horizontal bar spacing and the axis distance, as the chapter's step 8
// and 9 compare them, and the durability of faces 0 and 1 (step 7).
int _Faces(const Section_Model *m)
{
    int count = 0;
    for (const Chosen_Face &f : Chosen_Face_List(m)) {
        const int t = f.t;
        if (t < 2)
            count += Chosen_Durability_Violations(m, t);
        const double provided = m->choice_area[t];
        const bool missing = provided <= 0.01 && f.required > 0.01;
        if (provided <= 0.01 && !missing)
            continue;
        if (Chosen_Below_Required(std::max(provided, 0.0), f.required))
            ++count;
        if (missing)
            continue;
        const double min_dv = m->choice_axis_step[t], d_h = m->choice_min_spacing[t];
        if (min_dv > 0.01 && Chosen_Horizontal_Spacing(m, t) && d_h > 0.01 && Chosen_Spacing_Short(d_h, min_dv))
            ++count;
        const double given = m->choice_axis_distance[t];
        if (given > 0.01 && Chosen_Axis_Beyond(given, m->choice_face_distance[t]))
            ++count;
    }
    return count;
}

// The group rows of the biaxial design and their durability.
int _Groups(const Section_Model *m)
{
    int count = Chosen_Durability_Violations(m, -1);
    const bool axis_columns = Chosen_Group_Axis_Columns(m);
    const int rows = std::clamp(m->choice_rows[0], 0, CHOICE_ROWS);
    for (int g = 0; g < rows; ++g) {
        const double required = m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_GROUP_FIRST + g];
        if (Chosen_Group_Below_Required(m->choice_area[g], required) ||
            (axis_columns && Chosen_Group_Axis_Beyond(m->choice_axis_distance[g], m->choice_face_distance[g])))
            ++count;
    }
    return count;
}

// Links, longitudinal torsion bars and transverse flange bars: each line
// that compares a provided value with its requirement.
int _Links_And_Flanges(const Section_Model *m)
{
    const double *env = m->envelopes[LOAD_TABLE_COUNT].value;
    double a_sbv = env[AMOUNT_LINKS_SHEAR];
    const double interface = env[AMOUNT_JOINT];
    if (m->uniaxial && std::fabs(interface) > 0.001 && a_sbv > -0.1 && a_sbv < interface)
        a_sbv = interface;
    int count = 0;
    auto compare = [&](bool shown, double provided, double required) {
        if (shown && provided > 0.01 && Chosen_Below_Required(provided, required))
            ++count;
    };
    const bool slab = m->section_type == SECTION_SLAB;
    const bool shear_links = m->link_legs > 0 && m->link_spacing > 0.01;
    const bool block = (m->link_legs > 0 && (m->link_spacing > 0.01 || m->torsion_link_spacing > 0.01)) ||
                       m->torsion_link_spacing > 0.01 || m->torsion_bar_count > 0;
    compare(block && m->link_legs == 2 && !slab, m->provided_link_area, env[AMOUNT_SHEAR_FURTHER]);
    compare(shear_links, m->provided_link_area, a_sbv);
    compare(m->torsion_link_spacing > 0.01, m->provided_torsion_link_area, env[AMOUNT_LINKS_TORSION]);
    compare(m->torsion_bar_count > 0, m->provided_torsion_bar_area, env[AMOUNT_TORSION_BARS]);
    compare(m->flange_spacing[0] > 0.01, m->provided_flange_area[0], env[AMOUNT_FLANGE_TOP]);
    compare(m->flange_spacing[1] > 0.01, m->provided_flange_area[1], env[AMOUNT_FLANGE_BOTTOM]);
    return count;
}

} // namespace

int Chosen_Reinforcement_Violations(const Section_Model *m)
{
    if (!m || !m->choose_reinforcement)
        return 0;
    return (m->uniaxial ? _Faces(m) : _Groups(m)) + _Links_And_Flanges(m);
}
