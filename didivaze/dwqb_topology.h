// dwqb_topology.h - the winged-edge structure of the wall model: angular
// neighbour links of every wall at both of its nodes, the parts (connected
// sets of walls), the boundary loops of the wall graph with their class
// (closed cell or outer outline of a part) and Euler's check for planar
// graphs. Its fields live in Dwqb_Line (left_state ... part) and are rebuilt
// by every call.
//
// Angles are measured from the y axis towards z (atan2(dz, dy));
// counter-clockwise means increasing angle. The messages call the two sides
// of a wall "links" (left normal side) and "rechts".
#pragma once

#include <cstdint>

struct Dwqb_Line;

// Bits of a side state word.
constexpr uint32_t DWQB_WE_LEFT = 0x1;        // on the left side, start to end node
constexpr uint32_t DWQB_WE_RIGHT = 0x2;       // on the right side, end to start node
constexpr uint32_t DWQB_WE_RULE4 = 0x4;       // neighbour rule 4
constexpr uint32_t DWQB_WE_RULE8 = 0x8;       // neighbour rule 8
constexpr uint32_t DWQB_WE_FROM_RIGHT = 0x10; // the loop started on the right side of its start wall
constexpr uint32_t DWQB_WE_FROM_LEFT = 0x20;  // the loop started on the left side of its start wall
constexpr uint32_t DWQB_WE_CELL = 0x10000;    // the loop is a closed cell
constexpr uint32_t DWQB_WE_OUTER = 0x20000;   // the loop is the outer outline of a part

// Start states of the two walks from a wall: left side, rule 8; right side,
// rule 4 (both keep the loop's face on the left of the direction of travel).
constexpr uint32_t DWQB_WE_START_LEFT = 0x29;
constexpr uint32_t DWQB_WE_START_RIGHT = 0x16;

// At most this many walls are linked at one node (the first ones in list
// order); a node with more is reported.
constexpr int DWQB_WE_MAX_NODE_LINES = 100;

// Builds the structure for the current model. Inconsistencies are printed
// through Dwqb_Print and never stop the caller.
void _Winged_Edge_Structure();

// Walks one loop from wall w0 in the state s0 (DWQB_WE_START_LEFT or
// DWQB_WE_START_RIGHT), claims every wall side it passes and marks the loop's
// class in w0's state word of the start side.
void _Winged_Edge_Outline(Dwqb_Line *w0, uint32_t s0);

// One step of a walk: the next wall and state word after wall w in state s.
// Result: 1 with *next and *next_state set, 0 after the message "Fehler in
// _Next_Winged_Outline_Line: ..." (a neighbour that does not touch the node,
// or no rule bit).
int _Next_Winged_Outline_Line(const Dwqb_Line *w, uint32_t s, Dwqb_Line **next, uint32_t *next_state);
