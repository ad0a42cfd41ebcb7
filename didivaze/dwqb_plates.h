// dwqb_plates.h - plate elements of the thin-walled model: chains of walls
// that continue each other in a straight line between branch or free nodes,
// with their type, length and mean thickness (the data of a width-to-
// thickness classification of steel sections).
//
// The fields of each wall: work_int[0] the element number (from 1, in the
// order of the element's first wall in the list), work_int[1], [2] whether
// the element runs with its start wall and with its end wall, work_int[3],
// [4] the list positions of those two walls, work_int[5] the type (0 both
// ends free, 1 start connected and end free, 2 start free and end
// connected, 3 both connected; the element's first wall holds it, its other
// walls the negative; -2 a shear wall of the outline method, in no
// element), and Dwqb_Line::plate (mean thickness, length, cut at the start,
// cut at the end as fractions of the length).
#pragma once

struct Dwqb_Line;
struct Dwqb_Node;

// Fields of Dwqb_Line::plate.
enum { DWQB_PLATE_T = 0, DWQB_PLATE_LENGTH = 1, DWQB_PLATE_CUT_START = 2, DWQB_PLATE_CUT_END = 3 };
enum {
    DWQB_PW_WITH_START = 1,
    DWQB_PW_WITH_END = 2,
    DWQB_PW_START_POS = 3,
    DWQB_PW_END_POS = 4,
    DWQB_PW_TYPE = 5
};

// The wall that continues base straight through node (chord directions
// within 0.1 rad, taken as undirected lines), skipping previous and every
// wall that joins the same two nodes as base. Result: the first such wall of
// the list, or null.
Dwqb_Line *Dwqb_Next_Collinear_Wall(const Dwqb_Line *base, const Dwqb_Line *previous, const Dwqb_Node *node);

// Groups the walls into plate elements and writes their fields. A chain ends
// at a node that does not have exactly two walls, where no wall continues
// it straight, or at a wall it has taken already (a closed chain: both ends
// connected). detailed: the outline method (shear walls stay out, and the
// outlines cut the connected ends: variant 0 the larger, variant 1 the
// smaller of 0 and the fractions of the face pieces). Result: the number of
// elements.
int Dwqb_Plate_Elements(int detailed, int variant);
