// xziruri_states.cpp - arithmetic of strain states.
#include "didivaze/xziruri_states.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

// Converts strain states between angle and length of the curvature and its y and z components, in
// which states can be added and scaled. Every state built here goes through Ziruri_Field_State,
// which takes length and angle from Ziruri_Field_Direction and its small store per thread. Angles
// come out in the range of atan2, -pi to pi; Ziruri_Plane_To_State alone moves them into [0, 2
// pi).
Ziruri_Linear_Field Ziruri_State_Field(const Ziruri_Strain_State *state)
{
    if (state == nullptr)
        return Ziruri_Linear_Field{0.0, 0.0, 0.0};
    return Ziruri_Linear_Field{state->e0, state->k * std::cos(state->theta), state->k * std::sin(state->theta)};
}

namespace {

// The last few values of a function of two doubles, found by their bits.
template <int N> struct Kept_Pairs {
    uint64_t key[N][2];
    double value[N][2];
    // Tells an empty slot from a kept pair (0.0, 0.0), whose key bits are all zero as well.
    bool set[N];
    int next;

    bool Find(double a, double b, double *x, double *y) const
    {
        // Comparing bits keeps 0.0 and -0.0 apart, which matters because atan2 can give pi for one
        // and -pi for the other; it also lets a NaN match itself.
        const uint64_t ka = std::bit_cast<uint64_t>(a), kb = std::bit_cast<uint64_t>(b);
        for (int i = 0; i < N; i++) {
            if (set[i] && key[i][0] == ka && key[i][1] == kb) {
                *x = value[i][0];
                *y = value[i][1];
                return true;
            }
        }
        return false;
    }
    void Keep(double a, double b, double x, double y)
    {
        key[next][0] = std::bit_cast<uint64_t>(a);
        key[next][1] = std::bit_cast<uint64_t>(b);
        value[next][0] = x;
        value[next][1] = y;
        set[next] = true;
        // The slots are filled in turn, so with N = 2 the third new pair replaces the first.
        next = (next + 1) % N;
    }
};

thread_local Kept_Pairs<2> DIRECTIONS = {};

} // namespace

// The zero test on *k is needed because atan2(0.0, -0.0) is pi, not 0.
void Ziruri_Field_Direction(const Ziruri_Linear_Field &f, double *k, double *phi)
{
    if (DIRECTIONS.Find(f.ky, f.kz, k, phi))
        return;
    *k = std::hypot(f.ky, f.kz);
    *phi = *k != 0.0 ? std::atan2(f.kz, f.ky) : 0.0;
    DIRECTIONS.Keep(f.ky, f.kz, *k, *phi);
}

Ziruri_Strain_State Ziruri_Field_State(const Ziruri_Linear_Field &field, double lambda)
{
    // Ziruri_Field_Direction's angle is this atan2 (0 for ky = kz = 0, and
    // the hypot is 0 exactly then).
    Ziruri_Strain_State s;
    Ziruri_Field_Direction(field, &s.k, &s.theta);
    s.e0 = field.e0;
    s.lambda = lambda;
    return s;
}

// Adds one turn at most, so the angle must not lie below -2 pi: -pi/2 becomes 3 pi/2, but anything
// from 2 pi upwards becomes 0 rather than being reduced. Angles of several turns go through
// Ziruri_Reduce_Angle.
double Ziruri_Angle_0_2pi(double angle)
{
    const double full = 2.0 * std::numbers::pi;
    if (angle < 0.0)
        angle += full;
    // A tiny negative angle rounds up to the full turn.
    return angle >= full ? 0.0 : angle;
}

int Ziruri_Add_States(const Ziruri_Strain_State *a, const Ziruri_Strain_State *b, Ziruri_Strain_State *out)
{
    if (out == nullptr)
        return 0;
    // Both operands are read completely before out is written, so out may be a or b itself.
    Ziruri_Linear_Field fa = Ziruri_State_Field(a);
    Ziruri_Linear_Field fb = Ziruri_State_Field(b);
    double lambda = (a != nullptr ? a->lambda : 0.0) + (b != nullptr ? b->lambda : 0.0);
    *out = Ziruri_Field_State(Ziruri_Linear_Field{fa.e0 + fb.e0, fa.ky + fb.ky, fa.kz + fb.kz}, lambda);
    return 1;
}

int Ziruri_Plane_To_State(const Ziruri_Prestrain_Plane *plane, Ziruri_Strain_State *state)
{
    if (plane == nullptr || state == nullptr)
        return 0;
    *state = Ziruri_Field_State(Ziruri_Linear_Field{plane->e0, plane->ey, plane->ez}, 0.0);
    state->theta = Ziruri_Angle_0_2pi(state->theta);
    return 1;
}

int Ziruri_State_To_Plane(const Ziruri_Strain_State *state, Ziruri_Prestrain_Plane *plane)
{
    if (plane == nullptr || state == nullptr)
        return 0;
    Ziruri_Linear_Field f = Ziruri_State_Field(state);
    plane->e0 = f.e0;
    plane->ey = f.ky;
    plane->ez = f.kz;
    return 1;
}

// theta keeps the range of atan2 here: the plane ey = 1, ez = 0 with f = 1 gives the gradient (-1,
// -0.0) and theta = -pi.
int Ziruri_Plane_To_State_Scaled(const Ziruri_Prestrain_Plane *plane, double f, Ziruri_Strain_State *state)
{
    if (plane == nullptr || state == nullptr)
        return 0;
    *state = Ziruri_Field_State(Ziruri_Linear_Field{-f * plane->e0, -f * plane->ey, -f * plane->ez}, 0.0);
    return 1;
}
