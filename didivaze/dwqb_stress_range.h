// dwqb_stress_range.h - two walks over wall outlines: the least and
// greatest normal-stress factors over all outline points of the section for
// a load point and turned moment axes, and the part of one wall's outline up
// to a wall parameter, closed across the wall.
#pragma once

#include <cstdint>

struct Dwqb_Line;

// Request and result of _Stress_Factor_Range, filled by the caller.
struct Dwqb_Stress_Range {
    int32_t started;    // 0 before the first outline point; 1 after it
    int32_t load_mode;  // load point: 1 relative to the centroid, 2 to the shear centre, else model coordinates
    int32_t axis_mode;  // 1: moment axes turned by axis_angle from principal axis 1; else from the y axis
    double load_y;      // load point of the eccentric normal force
    double load_z;
    double axis_angle;  // radians
    double *least;      // three values: factors of N, of the moment about the first axis, about the second
    double *greatest;   // three values
};

// Member callback of a walk over the model's walls (wall: the Dwqb_Line;
// tag: the member's item kind, a group member is skipped; request: the
// Dwqb_Stress_Range): widens the ranges by the
// factors sigma = N f0 + M1 f1 + M2 f2 at every outline point of the wall
// (arcs at their piece points), the normal force acting at the load point.
// Without a section summary every point counts as (0, 0, 0). A shear wall or
// a wall whose id is not in the wall list adds nothing. Result: 1.
int _Stress_Factor_Range(void *wall, int tag, void *request);

// Hands the outline of the wall where its wall parameter is at most d to
// piece(y1, z1, y2, z2, s1, s2, user), chord by chord in slot order (arcs in
// max(1, 2 count) chords); where the outline leaves or re-enters that range
// it is cut and joined across the wall to the centre-line point at d
// (clamped to [-1, 1]), so that the pieces close. Result: 1 complete; 0 for
// a null wall or callback, or when piece returned 0.
int Dwqb_Partial_Line_Outline(const Dwqb_Line *wall, double d,
                              int (*piece)(double y1, double z1, double y2, double z2, double s1, double s2,
                                           void *user),
                              void *user);
