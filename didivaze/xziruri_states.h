// xziruri_states.h - arithmetic of strain states: sums of states, pre-strain
// planes as states and back, and the linear strain field a state describes.
//
// The state {theta, e0, k, lambda} gives the strain e0 + k (y cos theta +
// z sin theta) [per mille] at the frame coordinates (y, z) [m].
#pragma once

#include "didivaze/xziruri_model.h"

// The strain field e0 + ky y + kz z in the frame.
struct Ziruri_Linear_Field {
    double e0; // [per mille]
    double ky; // [per mille per m]
    double kz; // [per mille per m]
};

// The field of a state (zero for null).
Ziruri_Linear_Field Ziruri_State_Field(const Ziruri_Strain_State *state);
// The state of a field: angle atan2(kz, ky) (0 for a zero gradient), length
// k, lambda given.
Ziruri_Strain_State Ziruri_Field_State(const Ziruri_Linear_Field &field, double lambda);
// The gradient of a field: *k its length (hypot), *phi its angle (atan2; 0
// for a zero gradient), the values Ziruri_Field_State gives as k and theta.
// The solvers ask for the same gradient again and again (a section's
// integration, then the state at the same variables): the last gradients'
// values are kept on each thread and given again for bitwise equal ky, kz,
// the very numbers std::hypot and std::atan2 give.
void Ziruri_Field_Direction(const Ziruri_Linear_Field &f, double *k, double *phi);
// An angle moved into [0, 2 pi).
double Ziruri_Angle_0_2pi(double angle);
// The strain of a field at (y, z). Inline: the integrations call it at
// every bar and quadrature point.
inline double Ziruri_Field_At(const Ziruri_Linear_Field &field, double y, double z)
{
    return field.e0 + field.ky * y + field.kz * z;
}

// a + b: e0 added, the gradients added as vectors and turned back into angle
// (atan2, 0 for a zero gradient) and length, lambda added; a null operand
// counts as zero. 1, or 0 for a null out.
int Ziruri_Add_States(const Ziruri_Strain_State *a, const Ziruri_Strain_State *b, Ziruri_Strain_State *out);
// theta = atan2(ez, ey) in [0, 2 pi) (0 for a zero gradient), e0, k =
// |(ey, ez)|; lambda 0 (the plane carries a flag word, not a factor).
int Ziruri_Plane_To_State(const Ziruri_Prestrain_Plane *plane, Ziruri_Strain_State *state);
// e0, ey = k cos theta, ez = k sin theta; the plane's flag word is kept.
int Ziruri_State_To_Plane(const Ziruri_Strain_State *state, Ziruri_Prestrain_Plane *plane);
// The state of the plane multiplied by -f, lambda 0.
int Ziruri_Plane_To_State_Scaled(const Ziruri_Prestrain_Plane *plane, double f, Ziruri_Strain_State *state);
