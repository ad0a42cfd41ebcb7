// dwqb_cell_walk.h - the two walks over the cells and walls of the whole
// model: the iterator over the walls of a closed cell (optionally only those
// it shares with a second cell) with the wall's direction in the cell, and
// the choice of the next node of the walk that accumulates the static
// moments over an open or closed wall network.
#pragma once

struct Dwqb_Cell_Edge;
struct Dwqb_Line;
struct Dwqb_Node;

// Iteration state of _Next_Cell_Wall, set by the caller before the first
// call: the cursor (an edge of a cell's chain, or null) and the filter cell
// (negative for none).
extern Dwqb_Cell_Edge *DWQB_CELL_CURSOR;
extern int DWQB_CELL_FILTER;

// Without a filter: the wall of the edge at the cursor, with *sign +1 when
// the edge runs with the wall, else -1; the cursor moves on. With filter
// cell k: the next wall from the cursor on that cell k also contains, with
// *sign +1 when both cells run it the same way, else -1; the cursor moves
// past it. Result: null when the chain (or cell k's list) is exhausted.
Dwqb_Line *_Next_Cell_Wall(int *sign);

// The next start node of the static-moment walk. The node index is the
// number of walls not yet taken at the node. Result: the first node of the
// list with exactly one such wall (*wall null); else the node of the first
// spanning-tree record with more than one predecessor, where the wall to its
// last predecessor cuts a closed cell open (*wall that wall, the record's
// walk count lowered by one; the caller sets the walk counts to the
// predecessor counts before a walk); else null: the walk is finished.
Dwqb_Node *_Next_Flow_Node(Dwqb_Line **wall);
