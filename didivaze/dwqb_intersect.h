// dwqb_intersect.h - the intersection search of two wall offset curves, run
// by the Powell hybrid method with analytic Jacobian (Ziruri_Hybrj1), and the
// cut of a wall face by a line through a node built on it.
//
// The two curves are points P_A(s_A, v_A) and P_B(s_B, v_B) of two
// Dwqb_Line_Geometry records at fixed offsets; the unknowns are s_A and s_B.
// The curves are not limited to s in [-1, 1]: a face line continues beyond
// its wall's ends.
#pragma once

#include "didivaze/dwqb_geometry.h"

struct Dwqb_Node;
struct Dwqb_Line;

// The squared distance at which every caller accepts two points as one
// (a distance of 1e-5).
constexpr double DWQB_INTERSECT_TOL2 = 1e-10;

// The curves of the next search; callers fill it immediately before each
// search.
struct Dwqb_Intersect_Context {
    const Dwqb_Line_Geometry *geo_a; // curve A (null contributes the origin)
    const Dwqb_Line_Geometry *geo_b; // curve B
    double v_a;                      // offset factor on A
    double v_b;                      // offset factor on B
    double tol2;                     // squared distance that stops the search
};
extern Dwqb_Intersect_Context DWQB_INTERSECT;

// Equation routine in the form of Ziruri_Hybrj1 (n = 2, x = (s_A, s_B)):
// iflag 1: fvec = P_A - P_B, and iflag set to -1 when |fvec|^2 is at most
// the context's tol2; iflag 2: column-major Jacobian (tangent of A, negated
// tangent of B); any other iflag: nothing.
void Dwqb_Intersect_Equations(int *n, double *x, double *fvec, double *fjac, int *ldfjac, int *iflag);

// Searches the intersection of the context's two curves from (s_a0, s_b0)
// with at most 50 iterations and the relative tolerance
// 0.001 sqrt(tol2). The last iterate goes to *s_a and *s_b in every case.
// Result: 1 converged or the distance test stopped the search, 0 otherwise
// (also when the iteration budget is spent: the callers then fall back to
// a simpler outline, they never retry).
int Dwqb_Solve_Intersection(double *s_a, double *s_b, double s_a0, double s_b0);

// Cuts the face v of wall W with the straight line through node X at the
// angle rot + 90 degrees (rot in radians). Result: 1 and the wall
// parameter of the cut in *s (the search starts from *s), or 0 with *s
// unchanged after the message "_Calc_Line_Node_Rot_Outline: Schnittpunkt
// nicht gefunden: ...".
int _Calc_Line_Node_Rot_Outline(const Dwqb_Node *node, const Dwqb_Line *wall, double *s, double rot, double v);
