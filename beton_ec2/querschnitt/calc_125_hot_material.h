// calc_125_hot_material.h - the material values at temperature that the
// fire design leaves in the model, written before the designs of the safety
// check (type 6) and the strain state (type 7) when they take the section
// strength of the fire design: the concrete at the section's temperature,
// each reinforcement layer at its temperature (EN 1992-1-2, 3.2.2 and 3.2.3,
// or the simplified law: the reduced strengths of 4.2.4 with the
// parabola-rectangle of EN 1992-1-1, 3.1.7), and the stress-strain lines at
// temperature as small plots.
#pragma once

#include <cstdio>

struct Section_Model;

// Writes the block for check type `type` (6 or 7) when all hold: a stream;
// the type's hot-strength switch and its own switch on; the hot design of
// the fire check (fire_method 0) with its output; the detail level 2 or
// more, or 1 with the intermediate results; and not a computed profile that
// is only determined (fire_log_profile and fire_profile_only). The plots
// follow with the sketches of the output control. Nothing otherwise.
void Vev_Hot_Material_Data(const Section_Model *model, int type, FILE *stream);

// Stress-strain law form of the hot design: 0 accurate (EN 1992-1-2, 3.2.2
// and 3.2.3), 1 simplified (4.2.4). Without internal stresses the law
// stays; only the thermal strains are left out.
int Hot_Material_Laws(const Section_Model *model);

// Stress-strain law form of the concrete of the hot design's section: 0
// the accurate law (EN 1992-1-2, 3.2.2), 1 the parabola-rectangle of EN
// 1992-1-1, 3.1.7 (the simplified law, and the isotherm method's section
// left, designed by the method of normal temperature whatever the law form:
// EN 1992-1-2, B.1.3; Hot_Section_Concrete_Law). The steel keeps
// Hot_Material_Laws.
int Hot_Section_Concrete_Laws(const Section_Model *model);

