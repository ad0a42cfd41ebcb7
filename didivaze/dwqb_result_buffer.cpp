// dwqb_result_buffer.cpp - the item tree of the outline method and its shear
// groups.
#include "didivaze/dwqb_result_buffer.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_topology.h"
#include "frame/mem_alloc.h"

Dwqb_Result_Item *DWQB_ALL_WALLS_ITEM = nullptr;

namespace {

char *BUFFER = nullptr;
size_t BUFFER_BYTES = 0;
Dwqb_Shear_Pair *PAIRS = nullptr;
int PAIR_CAPACITY = 0;

bool _Grow(size_t bytes, int pairs)
{
    if (bytes > BUFFER_BYTES) {
        void *block = MEM_REALLOC(BUFFER, bytes);
        if (!block)
            return false;
        BUFFER = static_cast<char *>(block);
        BUFFER_BYTES = bytes;
    }
    if (pairs > PAIR_CAPACITY) {
        void *block = MEM_REALLOC(PAIRS, static_cast<size_t>(pairs) * sizeof(Dwqb_Shear_Pair));
        if (!block)
            return false;
        PAIRS = static_cast<Dwqb_Shear_Pair *>(block);
        PAIR_CAPACITY = pairs;
    }
    return true;
}

// Unplaced walls at a node are counted in the node's index.
bool _Touches(const Dwqb_Line *w, const Dwqb_Node *n)
{
    return w->start == n || w->end == n;
}

// Order of the walls that may open a group when no free end is left: walls
// with both sides on the outer outline first, then one side, then none.
int _Open_Key(const Dwqb_Line *w)
{
    int key = 1;
    if (!(w->left_state & DWQB_WE_OUTER))
        key += 10;
    if (!(w->right_state & DWQB_WE_OUTER))
        key += 10;
    return key;
}

// Whether the unplaced walls of the part other than w still join the two
// nodes of w: then w lies on a closed loop of what is left, and a group may
// open in it with no moment brought in (the cut that the closed-cell
// correction makes good). A wall that is no such loop's member carries the
// whole moment of the walls on one side, so it must never open that way.
bool _On_Unplaced_Loop(const Dwqb_Result_Item *part, const Dwqb_Line *w)
{
    std::vector<const Dwqb_Node *> reached{w->start};
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 0; i < part->count; ++i) {
            const Dwqb_Line *x = part->children[i]->wall;
            if (x == w || part->children[i]->pairs)
                continue;
            bool has_a = std::find(reached.begin(), reached.end(), x->start) != reached.end();
            bool has_e = std::find(reached.begin(), reached.end(), x->end) != reached.end();
            if (has_a == has_e)
                continue;
            reached.push_back(has_a ? x->end : x->start);
            if (reached.back() == w->end)
                return true;
            grown = true;
        }
    }
    return std::find(reached.begin(), reached.end(), w->end) != reached.end();
}

// Places wall w (item i) leaving node n; result: the node it reaches.
Dwqb_Node *_Place(Dwqb_Result_Item *item, Dwqb_Node *n, int flags, Dwqb_Shear_Pair *pair)
{
    Dwqb_Line *w = item->wall;
    --w->start->index;
    --w->end->index;
    bool forward = w->start == n;
    pair->flags = flags | (forward ? DWQB_PAIR_FORWARD : DWQB_PAIR_BACKWARD);
    pair->wall = w;
    item->pairs = pair;
    return forward ? w->end : w->start;
}

// Shear groups of one part. Result: the number of pairs placed.
//
// The pass that follows carries the running first moment of area along the
// groups: a wall takes at its entry node the sum of what the walls already
// placed brought there (the static moment S of the cut-off part, q = V S / I).
// So a group goes on through a node only when the wall it takes is the last
// unplaced wall there: every other wall at that node has then delivered its
// moment. Going on earlier would carry a flange half's moment out to the free
// tip of the other half (the web of an I would see one flange half only, and
// a free tip would carry a flow). A group that stops opens again at a free
// end, whose accumulated moment is complete.
int _Shear_Groups(Dwqb_Result_Item *part, Dwqb_Shear_Pair *slice, int room)
{
    int placed = 0;
    Dwqb_Node *at = nullptr; // node where the group in progress ended
    Dwqb_Shear_Pair *last = nullptr;
    while (placed < part->count) {
        Dwqb_Result_Item *next = nullptr;
        Dwqb_Node *from = nullptr;
        int flags = 0;
        if (at && at->index == 1) {
            for (int i = 0; i < part->count && !next; ++i)
                if (!part->children[i]->pairs && _Touches(part->children[i]->wall, at))
                    next = part->children[i];
            from = at;
        }
        if (!next) {
            if (last)
                last->flags |= DWQB_PAIR_CLOSES;
            // A free end opens the group; else a wall on a loop of the
            // unplaced walls, of the smallest key, at its node of the fewest
            // unplaced walls. With no free end left the unplaced walls always
            // hold a loop; the second pass, which takes any wall, is a guard.
            int best_key = 0;
            for (int pass = 0; pass < 2 && !next; ++pass) {
                for (int i = 0; i < part->count; ++i) {
                    Dwqb_Result_Item *c = part->children[i];
                    if (c->pairs)
                        continue;
                    Dwqb_Line *w = c->wall;
                    int on_loop = -1; // not yet known
                    for (Dwqb_Node *n : {w->start, w->end}) {
                        if (n->index <= 0)
                            continue;
                        int key = n->index == 1 ? 0 : _Open_Key(w);
                        if (key != 0 && pass == 0) {
                            if (on_loop < 0)
                                on_loop = _On_Unplaced_Loop(part, w) ? 1 : 0;
                            if (!on_loop)
                                continue;
                        }
                        bool better = !next || key < best_key || (key == best_key && n->index < from->index);
                        if (better) {
                            next = c;
                            from = n;
                            best_key = key;
                        }
                    }
                    if (next && best_key == 0)
                        break;
                }
            }
            if (!next)
                break;
            flags = from->index > 1 ? DWQB_PAIR_OPENS | DWQB_PAIR_BRANCH : DWQB_PAIR_OPENS;
        }
        if (placed >= room || from->index <= 0) {
            Dwqb_Print("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", next->wall->id);
            return placed;
        }
        last = &slice[placed];
        at = _Place(next, from, flags, last);
        ++placed;
    }
    if (last)
        last->flags |= DWQB_PAIR_CLOSES;
    return placed;
}

} // namespace

void _Init_Result_Buffer()
{
    DWQB_WHOLE_ITEM = nullptr;
    DWQB_ALL_WALLS_ITEM = nullptr;
    int walls = 0, parts = 0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        ++walls;
        if (w->part == w)
            ++parts;
    }
    const int items = 2 + parts + walls;
    size_t bytes = static_cast<size_t>(items) * sizeof(Dwqb_Result_Item) +
                   static_cast<size_t>(parts + walls) * sizeof(Dwqb_Result_Item *);
    if (!_Grow(bytes, walls))
        return;
    std::memset(BUFFER, 0, bytes);
    std::memset(PAIRS, 0, static_cast<size_t>(walls) * sizeof(Dwqb_Shear_Pair));
    Dwqb_Result_Item *item = reinterpret_cast<Dwqb_Result_Item *>(BUFFER);
    Dwqb_Result_Item *whole = &item[0];
    Dwqb_Result_Item *all = &item[1];
    Dwqb_Result_Item *part_items = &item[2];
    Dwqb_Result_Item *wall_items = &item[2 + parts];
    Dwqb_Result_Item **part_ptrs = reinterpret_cast<Dwqb_Result_Item **>(&item[items]);
    Dwqb_Result_Item **wall_ptrs = part_ptrs + parts;
    whole->type = DWQB_ITEM_GROUP;
    whole->children = part_ptrs;
    all->type = DWQB_ITEM_GROUP;
    all->children = wall_ptrs;
    all->pairs = PAIRS;
    DWQB_WHOLE_ITEM = whole;
    DWQB_ALL_WALLS_ITEM = all;

    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next)
        n->index = n->use_count;
    int next_part = 0, next_wall = 0, next_pair = 0;
    for (const Dwqb_Line *rep = DWQB_LINES.head; rep; rep = rep->next) {
        if (rep->part != rep)
            continue;
        Dwqb_Result_Item *P = &part_items[next_part];
        P->type = DWQB_ITEM_GROUP;
        P->children = &wall_ptrs[next_wall];
        P->pairs = &PAIRS[next_pair];
        part_ptrs[whole->count++] = P;
        ++next_part;
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            if (w->part != rep)
                continue;
            Dwqb_Result_Item *W = &wall_items[next_wall];
            W->type = w->flags == 1 ? DWQB_ITEM_SHEAR_WALL : DWQB_ITEM_WALL;
            W->count = 1;
            W->wall = w;
            w->result = W;
            wall_ptrs[next_wall++] = W;
            ++P->count;
        }
        P->pair_count = _Shear_Groups(P, P->pairs, walls - next_pair);
        next_pair += P->pair_count;
    }
    all->count = next_wall;
    all->pair_count = next_pair;
    if (whole->count != parts || next_wall != walls || next_pair != walls)
        Dwqb_Print("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                   "Schub-Linien)\n",
                   whole->count, next_wall, next_pair, parts, walls, walls);
}
