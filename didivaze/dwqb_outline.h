// dwqb_outline.h - the closed outline of every wall in ten pieces: the two
// faces, at each wall end a fillet piece and an end piece per side. At a
// joint each face is trimmed or extended to the corner with the face of its
// angular neighbour and, with a fillet radius ("Ausrundung"), rounded by a
// circular fillet split at its middle between the two walls; at a free end
// the faces are cut by a line through the node at the wall's end angle,
// again with an optional fillet. The end pieces run from the face (or the
// fillet middle) into the node, so that the outlines of all walls tile the
// section without overlap.
//
// Requires the winged-edge links (_Winged_Edge_Structure) and each wall's
// geometry. A wall whose caller flags word is 1 is outlined on its own: it
// is never a neighbour at a joint and looks for none.
#pragma once

struct Dwqb_Node;
struct Dwqb_Line;
struct Dwqb_Outline_Segment;

// Sides of a wall for the outline pair table.
enum { DWQB_SIDE_RIGHT = 0, DWQB_SIDE_LEFT = 1 };

// Computes the ten pieces of every wall of the current model. Failed
// searches print their message and fall back to the simpler outline (no
// fillet, or the face cut square at the node); a face whose neighbouring
// pieces are missing is not built ("Fehler in _Set_Line_Outlines: ...").
void _Set_Line_Outlines();

// One node X and one pair of angularly adjacent walls: w2 is the
// counter-clockwise neighbour of w1 around X; the sector between them is
// bounded by w1's face that looks counter-clockwise and w2's face that
// looks clockwise. side (DWQB_SIDE_*) and the slots select the pieces: w1
// ending at X uses its right pair (3, 4), starting there its left pair (8,
// 9); w2 starting at X its right pair (end 0, fillet 1), ending there its
// left pair (end 5, fillet 6). Either wall may be null: the other one is
// then outlined as a free end. Both null: nothing.
void _Line_Outline(const Dwqb_Node *x, Dwqb_Line *w1, int side1, int fillet1, int end1, Dwqb_Line *w2, int side2,
                   int end2, int fillet2);

// Pieces in which a fillet arc of the given rise over the chord c is drawn
// (DWQB_ARC_PIECE_FACTOR): 0 for a flat arc (|rise| at most
// DWQB_GEOMETRY_TOL c), else 2 trunc(theta DWQB_ARC_PIECE_FACTOR) with theta
// the half opening angle, and at least 20. A rise or chord that gives no
// angle (infinite, no number) gets the least count 20.
int _Fillet_Count(double rise, double c);

// Moves the common point of the two end pieces at one wall end (A ends
// where B starts, at the node) onto A's first or B's second point when the
// node lies beyond the line of the two (seen along the wall from the far
// node point (py, pz)).
void _Join_Line_End_Pieces(Dwqb_Outline_Segment *a, Dwqb_Outline_Segment *b, double py, double pz);
