// rectangle_position.h - the position of the calculation-run tests and
// benchmarks: the rectangle b = 30, h = 60 cm with its bars 5 cm from the
// bottom and 4 cm from the top, C30/37 and B500A (the default position's
// materials), bending design only with "nur Zugbewehrung", no minimum
// reinforcement, no shear and no base reinforcement.
#pragma once

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"

// The default position turned into the rectangle with bending design only
// (no checks, no shear, no choice of bars: the default choice, 4 bars 20 mm
// at c_v = 3.5 cm with links 8 mm, would lie at vorh d = 5.30 cm, beyond
// the design's 5.0 cm); arrangement, minimum and base reinforcement keep
// their defaults and the derived values are not yet formed.
inline void Set_Rectangle_Bending(Section_Model *m)
{
    Model_Set_Defaults(m);
    m->h = 60.0;
    m->b = 30.0;
    m->d_top = 4.0;
    m->d_bottom = 5.0;
    m->check_crack = m->check_stress = m->check_fatigue = m->check_tightness = 0;
    m->check_safety = m->check_strain = m->check_fire = 0;
    m->shear_on = 0;
    m->choose_reinforcement = 0;
}

inline void Make_Rectangle_Position(Section_Model *m)
{
    Set_Rectangle_Bending(m);
    m->arrangement = 0;       // "nur Zugbewehrung"
    m->min_reinforcement = 0; // "keine Mindestbewehrung"
    m->base_on = 0;
    Model_Derive_Values(m);
}
