// dwqb_point_utils.h - small read-only operations on a calculated
// thin-walled model: walking one outline piece chord by chord, points on a
// wall's axis and between its axis and its outline, the wall coordinates
// of a point, and the plate-element values of a wall.
//
// Wall coordinates: t from -1 at the start node to +1 at the end node
// (along the chord of a straight wall, along the angle of an arc); v
// across the wall, 0 on the axis and +-1 on the faces at the local half
// thickness t_m + t dt of the wall's geometry (+1 the left face). None of
// these operations changes the model.
#pragma once

struct Dwqb_Line;
struct Dwqb_Outline_Segment;

// Visit function of Dwqb_Walk_Outline_Piece: one chord (y0, z0) -> (y1,
// z1) with the wall parameters p0, p1 at its ends; 0 stops the walk.
typedef int (*Dwqb_Piece_Visitor)(double y0, double z0, double y1, double z1, double p0, double p1, void *ctx);

// Walks the piece in n chords (n < 0: the piece's own piece count; n below
// 1 counts as 1) and hands every chord to visit. Result: 0 for a null piece
// or visit function, otherwise the result of the last call of visit (the
// walk stops after a call that returned 0).
int Dwqb_Walk_Outline_Piece(const Dwqb_Outline_Segment *seg, int n, Dwqb_Piece_Visitor visit, void *ctx);

// The point at wall parameter t between the axis (v = 0) and the wall's
// actual outline (|v| = 1) on the side of the sign of v (v <= 0 the right
// face, v > 0 the left face); |v| is the fraction of the way from the axis
// to the outline. A null wall gives (0, 0); null outputs are skipped.
void Dwqb_Face_Point(const Dwqb_Line *wall, double t, double v, double *y, double *z);

// The point of the wall's axis at parameter t; (0, 0) for a null wall;
// null outputs are skipped.
void Dwqb_Axis_Point(const Dwqb_Line *wall, double t, double *y, double *z);

// The wall parameter t and offset factor v of the point (y, z); (0, 0) for
// a null wall; null outputs are skipped. v is 0 where the local half
// thickness is 0.
void Dwqb_Wall_Coordinates(const Dwqb_Line *wall, double y, double z, double *t, double *v);

// Plate-element values of the wall of that id (Dwqb_Plate_Elements):
// support type of its chain (0 both ends free, 1 start connected, 2 end
// connected, 3 both; negative on the chain's later walls, -2 a shear
// wall), list positions of the chain's first and last wall, whether the
// chain runs with its first (end_a) and last (end_b) wall, the cuts at the
// chain's start and end as fractions of its length, the chain's length and
// mean thickness. Result: 1 after copying (null outputs skipped); 0 when
// no wall has the id (nothing written).
int Dwqb_Get_Plate_Values(int id, int *support, int *first, int *end_a, double *value_a, int *last, int *end_b,
                          double *value_b, double *length, double *thickness);
