// model_compare.h - whether the cross-section parts of two section models
// describe the same section, so that a caller may keep section-dependent
// results.
#pragma once

struct Section_Model;

// 1 when the section parts of a and b agree, else 0 (0 also for a null
// argument). Reals count as equal within 0.01, integers when identical.
// Compared: section type, design mode, reinforcement variant, hollow and
// the 19 dimensions h ... t_right; the base reinforcement (switches, both
// entries of face_area, bar_spacing, mesh_type and mesh_on, and the bar
// layers of both faces: count, diameter index, axis distance and free
// diameter), the links, a_sb and rho_s; for a polygon its list counts, every
// list in use (Point_Lists_Equal) and the reversed flags of the outline and
// of each opening in use; in biaxial design the reinforcement groups
// (number, rank, diameter identical; y, z, As0, As1 and fire temperature
// within 0.01). Groups of a uniaxial design are not compared.
int Model_Compare(const Section_Model *a, const Section_Model *b);
