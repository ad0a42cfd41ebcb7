// xziruri_limit_state.h - the limit strain states of a general section: for
// a direction theta the parameter t from 0 to 33 walks through every state
// that exhausts the section, by the pivots of EN 1992-1-1, 6.1 (5), Fig.
// 6.1: t = 0 uniform eps_c2, t = 5 eps_cu2 at the compressed concrete edge
// and 0 at the opposite one, t = 6 zero strain at the outermost steel, t =
// 16 both limits, t = 33 uniform tension at eps_su. In hull mode (section
// flag 0x8000) the walk runs along the convex hulls of the limit points.
#pragma once

#include "didivaze/xziruri_extremes.h"
#include "didivaze/xziruri_model.h"

struct Ziruri_Limit_Parameter {
    double theta; // state angle [rad]
    double t;     // limit-state parameter, 0..33 (clamped)
};

// The limit state of the parameter (limit strains and positions of the
// section, validated). A section whose second pivot does not lie beyond
// the first gives the zero state. 1; 0 for null arguments or when the
// extremes fail.
int Ziruri_Limit_State(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter, Ziruri_Strain_State *out);

// The limit state of the parameter from the extreme strains of the unit
// state (parameter->theta, 0, 1, 0), so that states of one angle share them
// (not for a section that takes its limit states from the hull). 1.
int Ziruri_Limit_State_Of_Extremes(const Ziruri_Section *section, const Ziruri_Extremes &unit,
                                   const Ziruri_Limit_Parameter *parameter, Ziruri_Strain_State *out);
// The limit state followed by its extremes; 1 when both succeed.
int Ziruri_Limit_State_Extremes(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter,
                                Ziruri_Extremes *out);
// Difference quotients of the limit states at theta -+ delta, delta = 2 pi
// step (2 pi 0.0001 when step is not above 0), by the angle: out[i] =
// (s+[i] - s-[i]) / (2 delta) for theta, e0, k, lambda; 1 / delta where a
// value does not change. 1, or 0 when a limit state fails.
int Ziruri_Limit_State_Angle_Derivative(Ziruri_Section *section, const Ziruri_Limit_Parameter *parameter,
                                        double step, double *out);
