// xziruri_integrate.h - stress integration of a general section: the
// resultants of a strain state and their derivatives by the state (the
// tangent), summed over bars, integrated over polygons through their
// boundary edges, over circles and along thin lines.
//
// The effective strain at a point (y, z) of the section frame is e0 + k (y
// cos theta + z sin theta) + p (the law's own pre-strain state at the point)
// - lambda (the group's pre-strain plane, while it is in force and the
// section's law option 0x2000 is set). Resultants: N = int sigma dA [kN],
// My = int sigma z dA, Mz = -int sigma y dA [kNm], R4 = int sigma eps_p dA
// with eps_p the group plane (0 without planes); p is
// ZIRURI_LAW_PRESTRAIN_SCALE. Tangent entry 4 + 4 j + i
// is the derivative of resultant i (N, My, Mz, R4) by state variable j (e0,
// k_y = k cos theta, k_z = k sin theta, lambda), from the tangent modulus
// of the laws.
//
// A strain that crosses a branch end (or the limit strain of the stress
// modification) cuts an edge, a line or a circle into pieces. Pieces of
// edges and lines take the 3-point Gauss rule, which integrates constant
// and parabolic branches exactly; constant bands of a circle are integrated
// in closed form, the others by the 5-point Gauss rule over the angle.
#pragma once

#include <utility>

#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_states.h"

constexpr int ZIRURI_INTEGRAL_SIZE = 20;

// Factor of the laws' own pre-strain states in the integration (1.0); the
// equilibrium solver's restarts scale it for their duration.
extern double ZIRURI_LAW_PRESTRAIN_SCALE;
constexpr int ZIRURI_TANGENT = 2; // flag of the integration: the tangent too

// Integrals over a group in the section frame, weighted by the stress
// (stress) and by the tangent modulus (modulus): of 1, y, z, y^2, y z, z^2.
struct Ziruri_Moments {
    double stress[6];
    double modulus[6];
};

// Sets n doubles (n even) to +0 with 16-byte stores. The integrations clear
// a few small records on every call; the compiler would clear those with a
// string instruction, which is slow to start for so few bytes.
// (The stores are spelled out, not looped: a loop of them would be turned
// back into that instruction.)
template <int N> [[gnu::always_inline]] inline void Ziruri_Clear_Doubles(double *p)
{
    static_assert(N % 2 == 0);
    typedef double Two [[gnu::vector_size(16)]];
    const Two zero = {0.0, 0.0};
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (__builtin_memcpy(p + 2 * I, &zero, sizeof zero), ...);
    }(std::make_integer_sequence<int, N / 2>{});
}
inline void Ziruri_Clear_Moments(Ziruri_Moments *m)
{
    Ziruri_Clear_Doubles<6>(m->stress);
    Ziruri_Clear_Doubles<6>(m->modulus);
}

// What one group integration evaluates: the effective strain field, the
// prepared law, the group factor, whether the tangent is wanted and whether
// the engine-wide stress modification applies.
struct Ziruri_Field_Law {
    Ziruri_Linear_Field field;
    const Ziruri_Law *law;
    double factor;
    int tangent;
    int modified;
};

struct Ziruri_Section_Values;

// The section's integral for the state (theta, e0, k, lambda) with the
// design factor applied to steel groups whose design flag is set, added to
// out[20] (the caller zeroes it); flags 2 requests the tangent. Every group
// counts with its state factor; a law's reference law is integrated again
// with factor * ref_factor. The global factors apply when on (a diagonal
// tangent entry whose factor is 0 becomes 1e-6). The section is validated.
// 1 when the section validated, every group could be integrated and every
// sum is finite.
int Ziruri_Integrate_Section(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out,
                             int flags);
// The same for the strain field e0 + ky y + kz z and lambda given as such
// (the solvers' variables), without turning them into a state and back.
int Ziruri_Integrate_Section_Field(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda,
                                   double factor, double *out, int flags);
// Its resultants alone (flags 0) written to out[4]: the values it adds to
// cleared integrals, without the other 16.
int Ziruri_Integrate_Section_Resultants(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda,
                                        double factor, double *out);
// One group's contribution with its law, added to out (a null state is the
// zero state; a factor of 0 gives 1 at once). The law's work_state holds
// the applied state during the call. 1, or 0 for a missing group, law or
// out, or a group of an unknown kind.
int Ziruri_Integrate_Group(Ziruri_Section *section, Ziruri_Group *group, double factor,
                           const Ziruri_Strain_State *state, double *out, int flags);
// The same with another law in place of the group's (a reference law).
int Ziruri_Integrate_Group_Law(Ziruri_Section *section, Ziruri_Group *group, Ziruri_Law *law, double factor,
                               const Ziruri_Strain_State *state, double *out, int flags);

// The contribution of a group of any kind, added to out; 0 for an unknown
// kind or a missing member.
int Ziruri_Integrate_Group_Moments(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out);
// The contributions by kind, added to out; 1, or 0 for a missing member.
int Ziruri_Integrate_Points(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out);
int Ziruri_Integrate_Edge(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, Ziruri_Moments *out);
// Ziruri_Integrate_Edge with the direction of the field's gradient given:
// c = cos phi, s = sin phi and k its length (Ziruri_Field_Direction, or c,
// s from Ziruri_Field_Cos_Sin), so that the edges of one polygon share one
// evaluation of it.
int Ziruri_Integrate_Edge_Along(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, double c, double s, double k,
                                Ziruri_Moments *out);
// The same in the frame turned to the gradient (u = y c + z s along it,
// v = z c - y s across it): the integrals of 1, u, v, u^2, u v, v^2 added
// to frame. The edges of a polygon are summed there and turned back once
// (Ziruri_Turn_Moments), which saves the turn at every quadrature point.
int Ziruri_Integrate_Edge_Frame(const Ziruri_Edge *edge, const Ziruri_Field_Law *fl, double c, double s, double k,
                                Ziruri_Moments *frame);
// The same for every boundary edge of an area group, in their order, with
// the evaluation of the law chosen once for all of them: 1, also for a group
// without edges; 0 for a null argument, a missing law or an edge without its
// nodes (the others are still added).
int Ziruri_Integrate_Boundary_Frame(const Ziruri_Group *group, const Ziruri_Field_Law *fl, double c, double s,
                                    double k, Ziruri_Moments *frame);
// Moments of the turned frame (as Ziruri_Integrate_Edge_Frame sums them)
// turned back to y, z and added to out; with tangent 0 only the stress
// integrals (the modulus integrals are then never read and stay as they
// are, as in the integrations).
// Inline: every integration of a polygon turns its sums once.
inline void Ziruri_Turn_Moments(const Ziruri_Moments *frame, double c, double s, Ziruri_Moments *out,
                                int tangent = 1)
{
    // y = u c - v s, z = u s + v c.
    const double cc = c * c, ss = s * s, cs = c * s;
    auto turn = [&](const double *m, double *o) {
        o[0] += m[0];
        o[1] += c * m[1] - s * m[2];
        o[2] += s * m[1] + c * m[2];
        o[3] += cc * m[3] - 2.0 * cs * m[4] + ss * m[5];
        o[4] += cs * m[3] + (cc - ss) * m[4] - cs * m[5];
        o[5] += ss * m[3] + 2.0 * cs * m[4] + cc * m[5];
    };
    turn(frame->stress, out->stress);
    if (tangent)
        turn(frame->modulus, out->modulus);
}

// Ziruri_Field_Direction (xziruri_states.h) gives a field's gradient.
// cos phi and sin phi of that angle from the field itself, k_y / k and
// k_z / k (1 and 0 for a zero gradient), without the angle's round trip.
inline void Ziruri_Field_Cos_Sin(const Ziruri_Linear_Field &f, double k, double *c, double *s)
{
    *c = k != 0.0 ? f.ky / k : 1.0;
    *s = k != 0.0 ? f.kz / k : 0.0;
}
int Ziruri_Integrate_Circle(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out);
int Ziruri_Integrate_Lines(const Ziruri_Group *group, const Ziruri_Field_Law *fl, Ziruri_Moments *out);

// The integrals of the unit law (stress 1 everywhere) over the group, times
// its state factor, added to out: area, first moments (into the centroid
// fields), second moments about the origin, and the fourth stiffness int
// eps_p^2 dA of its pre-strain plane while that is in force. A group whose
// state factor is 0 adds nothing. 1, or 0 for null or an unknown kind.
int Ziruri_Group_Geometry(const Ziruri_Group *group, Ziruri_Section_Values *out);

// The effective strain at (y, z) of the frame and the stress of the group's
// prepared law there (with the stress modification); either output may be
// null. 1, or 0 for a null group or law.
int Ziruri_Point_Stress_Strain(const Ziruri_Group *group, const Ziruri_Strain_State *state, double y, double z,
                               double *strain, double *stress);

// out = a + b over 20 (Integrals) or 4 (Resultants) values; a null operand
// counts as zero. 1, or 0 for a null out.
int Ziruri_Add_Integrals(const double *a, const double *b, double *out);
int Ziruri_Add_Resultants(const double *a, const double *b, double *out);
