// dwqb_cells.h - closed cells of the thin-walled model: the cells of the
// whole model found by a breadth-first spanning tree over the nodes (each
// wall outside the tree closes one cell, kept as a closed chain of edges in
// the cell lists), the cell buffer of the per-part steps with its visitor of
// the cells of one part, and the solution of a cell system.
//
// All stores are module-wide, live for the whole program and only grow: the
// tree records with their predecessor and child lists, the chain heads and
// the torsional cell flows, the edge records (reused through a free list)
// and the cell buffer. A node may carry any number of walls and a model any
// number of cells.
#pragma once

#include <cstdint>

struct Dwqb_Line;
struct Dwqb_Node;
struct Dwqb_Result_Item;

// One edge of a cell's chain: from node to node along a wall. An edge runs
// with its wall (sign +1) when its from node is the wall's start node.
struct Dwqb_Cell_Edge {
    Dwqb_Node *from;
    Dwqb_Node *to;
    Dwqb_Line *wall; // null when no wall joins the two nodes
    Dwqb_Cell_Edge *prev;
    Dwqb_Cell_Edge *next;
};

// One record of the spanning tree per node, in node-list order. pred[0] is
// the tree parent (the record from which the node was reached); every wall
// that closes a cell at this node appends the record at its other end.
struct Dwqb_Tree_Record {
    Dwqb_Node *node; // null for a record that the tree did not reach
    Dwqb_Tree_Record **pred;
    Dwqb_Tree_Record **child;
    int pred_count; // 0 for the root
    int child_count;
    int walk_count; // predecessors left to the static-moment walk (its cuts lower it)
    int pred_capacity;
    int child_capacity;
};

// The spanning tree of the last Dwqb_Find_Cells (records in use).
extern Dwqb_Tree_Record *DWQB_TREE;
extern int DWQB_TREE_USED;

// The cell lists: chain heads numbered from 0 in the order of closing,
// DWQB_LAST_CELL the number of the last cell (-1 for none), and one
// torsional cell flow per cell (flow per unit rate of twist, set by the
// calculation and read by the warping step).
extern Dwqb_Cell_Edge **DWQB_CELLS;
extern double *DWQB_CELL_FLOWS;
extern int DWQB_LAST_CELL;

// Finds the closed cells of the model: rebuilds the spanning tree from the
// first node of the list, appends one chain per closing wall to the cell
// lists (each edge with the first wall in list order that joins its nodes;
// "Chaos: keine (Zell)-Linie gefunden!" when there is none) and sets
// DWQB_MODEL.cell_count: the number of cells, -1 when the tree did not
// reach every node, -2 when a store could not grow (no usable cells then).
// Uses the nodes' index and the walls' mark (work_int[0]).
void Dwqb_Find_Cells();

// Puts every edge of the cell lists back onto the free list and empties the
// lists (DWQB_LAST_CELL -1).
void Dwqb_Release_Cells();

// One registered cell of a part: its representative wall (where the walk of
// its loop started) and the state word of that wall's side.
struct Dwqb_Cell_Entry {
    Dwqb_Line *wall;
    uint32_t state;
};

// The cell buffer of the per-part steps: one allocation with the entries of
// the count cells, then the count x count matrix (row by row), then three
// vectors of count values. Each entry takes two double-sized slots (a
// pointer and a state word); a capacity N holds N2 + 5N of them.
struct Dwqb_Cells_Buffer {
    double *base;
    int capacity;
    int count;
    Dwqb_Cell_Entry *entries;
    double *matrix;
    double *matrix_copy; // second view of the matrix
    double *vectors;     // the first of the three vectors
    int doubles;         // count2 + 3 count: values of matrix and vectors
};
extern Dwqb_Cells_Buffer DWQB_CELLS_BUFFER;

// Registers one more cell (begin operation of a cell visitor; the caller
// sets DWQB_CELLS_BUFFER.count to 0 before the visit). A full buffer grows
// to the new count plus 10 cells. Result: 1; 0 when the buffer could not
// grow ("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!"): the
// old allocation stays with its views set up for its capacity.
int REALLOC_DWQB_CELLS_BUFFER(Dwqb_Line *wall, uint32_t state, void *context = nullptr);

// Visitor of the closed loops of a part. Each operation returns 0 to stop
// the visit; a null operation is skipped.
struct Cell_Visitor {
    int (*begin)(Dwqb_Line *rep, uint32_t state, void *context);
    int (*per_wall)(Dwqb_Line *wall, Dwqb_Line *rep, uint32_t state, void *context);
    int (*end)(Dwqb_Line *rep, uint32_t state, void *context);
    void *context;          // of begin and end
    void *per_wall_context; // of per_wall
};

// Visits every closed loop (cell) of the walls of a part item, each once,
// from the wall where its walk started. Result: 1; 0 for a missing,
// non-group or childless item or when an operation stopped the visit.
int Dwqb_Visit_Cells(Dwqb_Result_Item *group, const Cell_Visitor *visitor);

// The visit of one loop: begin, per_wall for every wall side of the
// children that lies on the loop of rep, end. Result: 1, or 0 when an
// operation returned 0.
int Dwqb_Visit_Cell(Dwqb_Result_Item **children, int count, Dwqb_Line *rep, uint32_t state,
                    const Cell_Visitor *visitor);
