// dwqb_cells.cpp - cell finder, cell lists, cell buffer and the visit of the
// closed loops of a part.
#include "didivaze/dwqb_cells.h"

#include <cstring>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/dwqb_topology.h"
#include "frame/mem_alloc.h"

Dwqb_Tree_Record *DWQB_TREE = nullptr;
int DWQB_TREE_USED = 0;
Dwqb_Cell_Edge **DWQB_CELLS = nullptr;
double *DWQB_CELL_FLOWS = nullptr;
int DWQB_LAST_CELL = -1;
Dwqb_Cells_Buffer DWQB_CELLS_BUFFER = {};

namespace {

// Records allocated, which may exceed DWQB_TREE_USED. Those beyond the used ones keep their pred
// and child arrays for a later, larger model.
int TREE_CAPACITY = 0;
int CELL_CAPACITY = 0; // chain heads and cell flows
// Linked through next. Dwqb_Release_Cells fills the list and _Take_Edge draws from it before it
// allocates.
Dwqb_Cell_Edge *FREE_EDGES = nullptr;

// Grows an array of pointers to hold one more entry. Result: false when
// memory ran out (the array stays as it was).
template <typename T> bool _Room_For_One(T **&list, int count, int &capacity)
{
    if (count < capacity)
        return true;
    // Capacities run 4, 8, 16 and so on. The new block goes into its own variable first, so that a
    // failed growth does not lose the old list.
    int grown = capacity < 4 ? 4 : 2 * capacity;
    void *block = MEM_REALLOC(list, static_cast<size_t>(grown) * sizeof(T *));
    if (!block)
        return false;
    list = static_cast<T **>(block);
    capacity = grown;
    return true;
}

bool _Append_Pred(Dwqb_Tree_Record *r, Dwqb_Tree_Record *p)
{
    if (!_Room_For_One(r->pred, r->pred_count, r->pred_capacity))
        return false;
    r->pred[r->pred_count++] = p;
    return true;
}

bool _Append_Child(Dwqb_Tree_Record *r, Dwqb_Tree_Record *c)
{
    if (!_Room_For_One(r->child, r->child_count, r->child_capacity))
        return false;
    r->child[r->child_count++] = c;
    return true;
}

bool _Grow_Tree(int m)
{
    if (m <= TREE_CAPACITY)
        return true;
    // The block may move, and the pred and child lists hold pointers into it. Growth is therefore
    // done only before a search, whose start resets the counts of these lists.
    void *block = MEM_REALLOC(DWQB_TREE, static_cast<size_t>(m) * sizeof(Dwqb_Tree_Record));
    if (!block)
        return false;
    DWQB_TREE = static_cast<Dwqb_Tree_Record *>(block);
    // Only the added records are cleared. The old ones own pred and child arrays that must
    // survive; in the new ones the null pointers and zero capacities make the first append
    // allocate.
    std::memset(DWQB_TREE + TREE_CAPACITY, 0, static_cast<size_t>(m - TREE_CAPACITY) * sizeof(Dwqb_Tree_Record));
    TREE_CAPACITY = m;
    return true;
}

// Room for the chain head and the flow of one more cell.
bool _Room_For_Cell()
{
    // The next cell gets number DWQB_LAST_CELL + 1 and so needs one entry more than that: with no
    // cell yet (-1) the result is 1.
    int needed = DWQB_LAST_CELL + 2;
    if (needed <= CELL_CAPACITY)
        return true;
    int grown = CELL_CAPACITY < 8 ? 8 : 2 * CELL_CAPACITY;
    void *heads = MEM_REALLOC(DWQB_CELLS, static_cast<size_t>(grown) * sizeof(Dwqb_Cell_Edge *));
    if (!heads)
        return false;
    // Stored at once, since the old block may be gone even if the second growth fails.
    // CELL_CAPACITY rises only after both have succeeded, so after such a failure the next call
    // grows both arrays again.
    DWQB_CELLS = static_cast<Dwqb_Cell_Edge **>(heads);
    void *flows = MEM_REALLOC(DWQB_CELL_FLOWS, static_cast<size_t>(grown) * sizeof(double));
    if (!flows)
        return false;
    DWQB_CELL_FLOWS = static_cast<double *>(flows);
    CELL_CAPACITY = grown;
    return true;
}

Dwqb_Cell_Edge *_Take_Edge(Dwqb_Node *from, Dwqb_Node *to)
{
    Dwqb_Cell_Edge *e = FREE_EDGES;
    if (e) {
        FREE_EDGES = e->next;
    } else {
        e = static_cast<Dwqb_Cell_Edge *>(MEM_MALLOC(sizeof(Dwqb_Cell_Edge)));
        if (!e)
            Stop_Out_Of_Memory();
    }
    *e = Dwqb_Cell_Edge{from, to, nullptr, nullptr, nullptr};
    return e;
}

// Adds an edge to the chain of the current cell: in front when it ends where
// the chain begins, else at the end; so the chain stays one closed run.
void _Add_Edge(Dwqb_Node *from, Dwqb_Node *to)
{
    // A reference into the cell list, so that a new front edge also becomes the stored chain head.
    // The chain must already hold its first edge.
    Dwqb_Cell_Edge *&head = DWQB_CELLS[DWQB_LAST_CELL];
    Dwqb_Cell_Edge *e = _Take_Edge(from, to);
    if (to == head->from) {
        e->next = head;
        head->prev = e;
        head = e;
        return;
    }
    Dwqb_Cell_Edge *last = head;
    while (last->next)
        last = last->next;
    last->next = e;
    e->prev = last;
}

// Climbs the tree parents from r. A record does not count as its own ancestor, which is why
// _Build_Cell tests P against R separately.
bool _Is_Ancestor(const Dwqb_Tree_Record *p, const Dwqb_Tree_Record *r)
{
    for (const Dwqb_Tree_Record *x = r; x->pred_count > 0;) {
        x = x->pred[0];
        if (x == p)
            return true;
    }
    return false;
}

Dwqb_Line *_Wall_Joining(const Dwqb_Node *a, const Dwqb_Node *b)
{
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        if ((w->start == a && w->end == b) || (w->start == b && w->end == a))
            return w;
    return nullptr;
}

// The cell that wall W closes between record R (being expanded) and record
// Q (reached before); p is Q's predecessor recorded just before R. Result:
// false when the cell lists could not grow.
bool _Build_Cell(Dwqb_Tree_Record *R, Dwqb_Tree_Record *Q, Dwqb_Tree_Record *P)
{
    // The chain starts with the edge P to Q, is extended backwards from P up to the first record
    // that is R, an ancestor of R or the root, and is then closed by Q to R and the climb from R
    // to that record. Example: in a triangle with root 1, the wall 2-3 gives R = 2, Q = 3, P = 1.
    // Edge 1-3 comes first, 3-2 is appended, and 2-1 ends where the chain begins and goes in
    // front: 2-1, 1-3, 3-2.
    if (!_Room_For_Cell())
        return false;
    // Raised before the edges are added, because _Add_Edge works on the chain numbered
    // DWQB_LAST_CELL.
    ++DWQB_LAST_CELL;
    DWQB_CELLS[DWQB_LAST_CELL] = _Take_Edge(P->node, Q->node);
    DWQB_CELL_FLOWS[DWQB_LAST_CELL] = 0.0;
    const Dwqb_Tree_Record *root = DWQB_TREE;
    while (P != R && !_Is_Ancestor(P, R) && P != root) {
        _Add_Edge(P->pred[0]->node, P->node);
        P = P->pred[0];
    }
    _Add_Edge(Q->node, R->node);
    for (Dwqb_Tree_Record *X = R; X != P && X->pred_count > 0; X = X->pred[0])
        _Add_Edge(X->node, X->pred[0]->node);
    for (Dwqb_Cell_Edge *e = DWQB_CELLS[DWQB_LAST_CELL]; e; e = e->next) {
        e->wall = _Wall_Joining(e->from, e->to);
        if (!e->wall)
            Dwqb_Print("Chaos: keine (Zell)-Linie gefunden!\n");
    }
    return true;
}

// The whole tree and cell search after the records are set up. Result: the
// cell count.
int _Grow_Tree_And_Cells(int m)
{
    int cells = 0;
    int filled = 1; // records are taken in order: the first free one
    // Records are expanded in the order in which they were filled, which makes the search
    // breadth-first.
    for (int k = 0; k < m; ++k) {
        Dwqb_Tree_Record *R = &DWQB_TREE[k];
        R->child_count = 0;
        // An empty record here means that all reached nodes are expanded and some node was not
        // reached. With DWQB_TREE_USED at 0 the later walks see no tree.
        if (!R->node) {
            DWQB_TREE_USED = 0;
            return -1;
        }
        for (Dwqb_Line *W = DWQB_LINES.head; W; W = W->next) {
            // The mark lets each wall act once, at whichever of its ends is expanded first: it
            // either reaches a new node or closes a cell.
            if (W->work_int[0] != 0 || (W->start != R->node && W->end != R->node))
                continue;
            W->work_int[0] = 1;
            Dwqb_Node *O = W->start == R->node ? W->end : W->start;
            if (!O)
                continue;
            // A node's index is the number of its record plus 1, 0 while unreached.
            if (O->index == 0) {
                // No record can be left over only if walls lead to nodes that are not in
                // DWQB_NODES.
                if (filled == m)
                    continue;
                Dwqb_Tree_Record *N = &DWQB_TREE[filled++];
                N->node = O;
                // The count was raised just above, so it equals the record number plus 1: the
                // first node reached takes record 1 and gets index 2.
                O->index = filled;
                N->pred_count = 0;
                N->child_count = 0;
                if (!_Append_Pred(N, R) || !_Append_Child(R, N))
                    return -2;
                continue;
            }
            Dwqb_Tree_Record *Q = &DWQB_TREE[O->index - 1];
            // Read before R is appended below. With several closing walls at Q, each cell
            // therefore lies between neighbouring predecessors: reached from a, then from b and c,
            // Q closes one cell with a and b and one with b and c.
            Dwqb_Tree_Record *P = Q->pred_count > 0 ? Q->pred[Q->pred_count - 1] : R;
            if (!_Build_Cell(R, Q, P))
                return -2;
            ++cells;
            if (!_Append_Pred(Q, R) || !_Append_Child(R, Q))
                return -2;
        }
    }
    return cells;
}

} // namespace

// New chains are appended after DWQB_LAST_CELL. The cell lists must be empty at the call, as
// Dwqb_Release_Cells leaves them, for the cells to be numbered from 0 to cell_count - 1. For a
// connected model the count is walls - nodes + 1, for instance 2 for five walls and four nodes.
void Dwqb_Find_Cells()
{
    DWQB_TREE_USED = 0;
    int m = 0;
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next, ++m)
        n->index = 0;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        w->work_int[0] = 0;
    if (!_Grow_Tree(m)) {
        DWQB_MODEL.cell_count = -2;
        return;
    }
    // Must come before the root is set, since an empty model has neither a first node nor a record
    // 0.
    if (m == 0) {
        DWQB_MODEL.cell_count = 0;
        return;
    }
    for (int k = 0; k < m; ++k) {
        DWQB_TREE[k].node = nullptr;
        DWQB_TREE[k].pred_count = 0;
        DWQB_TREE[k].child_count = 0;
    }
    DWQB_TREE[0].node = DWQB_NODES.head;
    DWQB_NODES.head->index = 1;
    DWQB_TREE_USED = m;
    int cells = _Grow_Tree_And_Cells(m);
    // Gives _Next_Flow_Node its number of possible cuts per record; the loop is empty when the
    // tree did not reach every node.
    for (int k = 0; k < DWQB_TREE_USED; ++k)
        DWQB_TREE[k].walk_count = DWQB_TREE[k].pred_count;
    if (cells == -2)
        Dwqb_Print("Dwqb_Find_Cells: Speicherfehler, keine Zellen\n");
    DWQB_MODEL.cell_count = cells;
}

void Dwqb_Release_Cells()
{
    for (int i = 0; i <= DWQB_LAST_CELL; ++i) {
        Dwqb_Cell_Edge *e = DWQB_CELLS[i];
        while (e) {
            // Saved first, because the link is reused for the free list in the next step.
            Dwqb_Cell_Edge *next = e->next;
            e->next = FREE_EDGES;
            FREE_EDGES = e;
            e = next;
        }
        DWQB_CELLS[i] = nullptr;
    }
    DWQB_LAST_CELL = -1;
}

namespace {

// Sets up the views of the cell buffer for n cells.
void _Cells_Buffer_Views(int n)
{
    // The views are packed for n cells, not for the capacity. For n = 2 the entries take 4
    // doubles, the matrix 4 and the vectors 6, so doubles is 10. Matrix and vectors move with
    // every registered cell and may be filled only after the last one.
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    B.count = n;
    B.entries = reinterpret_cast<Dwqb_Cell_Entry *>(B.base);
    B.matrix = B.base + 2 * n;
    B.matrix_copy = B.matrix;
    B.vectors = B.matrix + n * n;
    B.doubles = n * n + 3 * n;
}

} // namespace

int REALLOC_DWQB_CELLS_BUFFER(Dwqb_Line *wall, uint32_t state, void *context)
{
    (void)context;
    Dwqb_Cells_Buffer &B = DWQB_CELLS_BUFFER;
    int n = B.count;
    if (n + 1 > B.capacity) {
        // The first call (n = 0) allocates for 11 cells, which is 121 + 55 = 176 doubles.
        int N = n + 11;
        void *block = MEM_REALLOC(B.base, static_cast<size_t>(N * N + 5 * N) * sizeof(double));
        if (!block) {
            Dwqb_Print("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n + 1);
            if (B.base)
                _Cells_Buffer_Views(B.capacity);
            return 0;
        }
        B.base = static_cast<double *>(block);
        B.capacity = N;
    }
    // Set before the entry is written, because the block may have moved. Existing entries stay
    // valid, as they lie at its start.
    _Cells_Buffer_Views(n + 1);
    B.entries[n] = Dwqb_Cell_Entry{wall, state};
    return 1;
}

int Dwqb_Visit_Cell(Dwqb_Result_Item **children, int count, Dwqb_Line *rep, uint32_t state,
                    const Cell_Visitor *visitor)
{
    if (visitor->begin && !visitor->begin(rep, state, visitor->context))
        return 0;
    if (visitor->per_wall) {
        for (int i = 0; children && i < count; ++i) {
            Dwqb_Line *p = children[i] ? children[i]->wall : nullptr;
            if (!p)
                continue;
            // Both sides are tested separately, so a wall with both sides on the loop is passed
            // twice, each time with the state of that side.
            if (p->left_outline == rep && (p->left_state & DWQB_WE_CELL) &&
                !visitor->per_wall(p, rep, p->left_state, visitor->per_wall_context))
                return 0;
            if (p->right_outline == rep && (p->right_state & DWQB_WE_CELL) &&
                !visitor->per_wall(p, rep, p->right_state, visitor->per_wall_context))
                return 0;
        }
    }
    return visitor->end ? visitor->end(rep, state, visitor->context) : 1;
}

int Dwqb_Visit_Cells(Dwqb_Result_Item *group, const Cell_Visitor *visitor)
{
    if (!group || group->type != DWQB_ITEM_GROUP || !group->children || !visitor)
        return 0;
    const uint32_t start_bits = DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT;
    for (int i = 0; i < group->count; ++i) {
        Dwqb_Result_Item *c = group->children[i];
        if (!c || c->type == DWQB_ITEM_GROUP || !c->wall)
            continue;
        Dwqb_Line *W = c->wall;
        // A loop is entered only at the wall that is its own representative; the other walls of
        // the loop point to that one and are passed over here.
        bool right_cell = W->right_outline == W && (W->right_state & DWQB_WE_CELL);
        if (W->left_outline == W && (W->left_state & DWQB_WE_CELL)) {
            if (!Dwqb_Visit_Cell(group->children, group->count, W, W->left_state, visitor))
                return 0;
            // If W represents both sides, the right side is a second loop only when the start bits
            // differ. With equal bits it belongs to the loop just visited, and another visit would
            // count that cell twice.
            if (right_cell && ((W->left_state ^ W->right_state) & start_bits) &&
                !Dwqb_Visit_Cell(group->children, group->count, W, W->right_state, visitor))
                return 0;
        } else if (right_cell) {
            if (!Dwqb_Visit_Cell(group->children, group->count, W, W->right_state, visitor))
                return 0;
        }
    }
    return 1;
}
