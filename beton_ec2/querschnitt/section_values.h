// section_values.h - net concrete area, perimeter, centroid and, for the
// polygon section, the extent of the model's cross-section.
//
// Coordinates of the standard sections: y horizontal with its origin on the
// vertical axis of symmetry, z vertical from the top edge (z = 0) downwards.
// Lengths in cm, areas in cm2.
#pragma once

struct Section_Model;

// Width [cm] of the strip on which a slab ("Platte") is calculated: its
// concrete and reinforcement are per metre of its width.
constexpr double SLAB_STRIP_WIDTH = 100.0;

// The width b [cm] that the section's values and every calculation take:
// SLAB_STRIP_WIDTH for a slab, whatever width its model keeps (the input
// page sets 100 cm, a file read in refresh mode may hold another, which
// only the drawings show); the stored b otherwise. 0 for a null model.
double Section_Calculation_Width(const Section_Model *model);

// Writes `area`, `circumference`, `y_centroid` and `z_centroid` of the
// section, and for the polygon (type 6) also `y_min`, `y_max`, `z_min`,
// `z_max` from the outline's points. Circle: pi (ra^2 - ri^2), perimeter of
// the outer and (hollow) inner edge, centroid 0, 0. Polygon: the outline
// less the openings (their perimeters and the point openings do not count);
// a net area of 0.001 or less sets all four values 0. Types 0 to 4: the
// closed 12-point outline of web and flanges, a slab's over its strip of
// SLAB_STRIP_WIDTH (area and perimeter per metre). No result; nothing for
// null.
void Compute_Section_Values(Section_Model *model);
