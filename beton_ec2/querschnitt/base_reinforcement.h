// base_reinforcement.h - the base reinforcement ("Grundbewehrung") of a
// uniaxially designed standard section given as bars: from the bar layers,
// welded meshes or plate bars by spacing and the links, the area of each
// face, the axis distance of each layer, the centroid distance of each
// face's bars (d_bottom, d_top), the least bar spacing of the layers and the
// base shear reinforcement. Lengths in cm, areas in cm2, links in cm2/m.
#pragma once

struct Section_Model;

// Derives the base reinforcement of the model from its bar description.
// Reads TOP_FACE_IS_PLATE and BOTTOM_FACE_IS_PLATE of the current pass of
// Model_Derive_Values. Nothing for null.
void Model_Derive_Base_Reinforcement(Section_Model *model);

// The number of longitudinal bars that the base reinforcement gives as
// bars: a circle's rings (layer 0 of each face), a rectangle's layers of
// both faces; 0 when it gives none (switched off, given as areas, another
// section, a face of a welded mesh).
int Model_Base_Bar_Count(const Section_Model *model);
