// joint_contact_width.h - the width b_i of the contact area with which the
// interface shear of a uniaxial section (EN 1992-1-1, 6.2.5) is computed,
// for the engine's block, its design results and the input log alike.
#pragma once

#include "beton_ec2/querschnitt/model_125.h"

// Web width b_w of the shear design of section types 0 to 4 [cm]: `b`, a
// slab's strip of one metre; 0 for the other types.
double Joint_Web_Width(const Section_Model *m);

// Contact width b_i [cm] of the joint: the width of `joint_width_mode` (0
// the web width; 1 the top flange `b_top` of a T-beam, the bottom flange
// `b_bottom` of an upstand beam and the web width of a rectangle or slab,
// which have no flange; 2 the given `joint_width`), at most the web width,
// as the shear engine bounds it; the web width for a width below 0.001.
double Joint_Contact_Width(const Section_Model *m);
