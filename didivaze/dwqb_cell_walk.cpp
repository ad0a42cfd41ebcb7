// dwqb_cell_walk.cpp - iterator over the walls of a cell and the node order
// of the static-moment walk.
#include "didivaze/dwqb_cell_walk.h"

#include "didivaze/dwqb_cells.h"
#include "didivaze/dwqb_model.h"

Dwqb_Cell_Edge *DWQB_CELL_CURSOR = nullptr;
int DWQB_CELL_FILTER = -1;

Dwqb_Line *_Next_Cell_Wall(int *sign)
{
    if (DWQB_CELL_FILTER < 0) {
        Dwqb_Cell_Edge *e = DWQB_CELL_CURSOR;
        if (!e)
            return nullptr;
        // The cursor moves on before the wall is known. An edge without a wall therefore returns
        // null in mid-chain, and an unfiltered caller has to loop on DWQB_CELL_CURSOR, not on the
        // result.
        DWQB_CELL_CURSOR = e->next;
        if (sign)
            *sign = (e->wall && e->from == e->wall->start) ? 1 : -1;
        return e->wall;
    }
    if (DWQB_CELL_FILTER > DWQB_LAST_CELL || !DWQB_CELLS[DWQB_CELL_FILTER])
        return nullptr;
    for (Dwqb_Cell_Edge *e = DWQB_CELL_CURSOR; e; e = e->next) {
        for (Dwqb_Cell_Edge *f = DWQB_CELLS[DWQB_CELL_FILTER]; f; f = f->next) {
            if (f->wall != e->wall)
                continue;
            DWQB_CELL_CURSOR = e->next;
            if (sign)
                *sign = e->from == f->from ? 1 : -1;
            return e->wall;
        }
    }
    return nullptr;
}

Dwqb_Node *_Next_Flow_Node(Dwqb_Line **wall)
{
    if (wall)
        *wall = nullptr;
    // A node with one wall left has received the moments of all its other walls, so its sum is
    // complete and can be carried into that last wall.
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next)
        if (n->index == 1)
            return n;
    for (int k = 0; k < DWQB_TREE_USED; ++k) {
        Dwqb_Tree_Record &r = DWQB_TREE[k];
        if (r.walk_count <= 1 || !r.node)
            continue;
        const Dwqb_Node *A = r.node;
        // Cuts run from the last predecessor down: with three predecessors pred[2] is cut, then
        // pred[1]. The tree parent pred[0] is never cut, because a walk count of 1 is passed over
        // above.
        const Dwqb_Node *B = r.pred[r.walk_count - 1]->node;
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            if ((w->start == A && w->end == B) || (w->start == B && w->end == A)) {
                if (wall)
                    *wall = w;
                // Lowered even if this wall has been taken already, so that the same cut is not
                // offered again and the walk comes to an end.
                --r.walk_count;
                return r.node;
            }
        }
    }
    return nullptr;
}
