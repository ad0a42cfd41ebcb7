// xziruri_point_values.h - the representative points of a general section
// and what the analyses report at them: stresses and strains, the most
// compressed concrete point with the most strained reinforcement point, and
// the least strain at the reinforcement points.
//
// Representative points, group by group in list order, in the section
// frame: a circle group the ZIRURI_CIRCLE_POINTS corners of the regular
// polygon of equal area, a point group its points, an area group the start
// node of each boundary edge, a line group the start and the end node of
// each line.
#pragma once

#include "didivaze/xziruri_model.h"

// Corner i of the equal-area 32-gon of a circle of centre (yc, zc) and
// radius r: radius R = r sqrt(delta / sin delta), delta = 2 pi / 32 (R and
// delta change sign for a negative radius), at the angle i delta.
void Ziruri_Circle_Point(double yc, double zc, double r, int i, double *y, double *z);

// Stress (the group's law, without design or state factor) and strain of
// the state at the representative points into result[22 + j] and
// result[278 + j] for the first 256 points. 1; 0 for a null argument, a
// null group or member, a group without members or of an unknown kind.
int Ziruri_Point_Values(Ziruri_Section *section, const Ziruri_Strain_State *state, double *result);

// The point of least strain of the circle and area groups (P_min) and of
// largest strain of the point and line groups (P_max): with both signs
// present result[13, 14] = P_min (the compressed point) and result[15, 16]
// = P_max (the tensile point); all compressed: P_t = (0, 0); all in
// tension: P_c = (0, 0); without groups P_c = (1e10, 1e10), P_t = (0, 0);
// an extreme strain of exactly 0 writes nothing. 1; 0 as for the point
// values.
int Ziruri_Extreme_Points(Ziruri_Section *section, const Ziruri_Strain_State *state, double *result);

// The strain plane of an analysis result (kinds 1 to 4): its angle and e0,
// and the slope k [per mille per m] that the point strain farthest along
// the direction gives (the plane's own pre-strain factor 0). 1; 0 for a
// null argument or when no point strain gives the slope.
int Ziruri_Result_Plane(Ziruri_Section *section, const double *result, Ziruri_Strain_State *plane);

// The least strain [per mille] of the strain plane of an analysis result
// (kinds 1 to 4) at the representative points of the reinforcement groups
// (law typ 2), whether a group carries area or is switched off: the most
// compressed bar position. The plane is the result's angle and e0 with
// the slope k that its point strain farthest along the direction gives.
// 1; 0 for a null argument, without a reinforcement group, or when no
// point strain gives the slope.
int Ziruri_Least_Bar_Strain(Ziruri_Section *section, const double *result, double *out);
