// dwqb_topology.cpp - the winged-edge structure of the wall model: neighbour
// links by the angle at which each wall leaves a node, parts, boundary loops
// with their class, and Euler's check n_nodes + n_cells - n_lines - n_parts
// = 0.
#include "didivaze/dwqb_topology.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"

namespace {

constexpr double TWO_PI = 6.283185307179586;
constexpr double PI = 3.141592653589793;

// Angle in [0, 2 pi).
double _Reduce_Angle(double a)
{
    double r = std::fmod(a, TWO_PI);
    if (r < 0.0)
        r += TWO_PI;
    if (r >= TWO_PI)
        r = 0.0;
    return r;
}

// Signed area term of a wall's centre line, sum of (y1 z2 - y2 z1) / 2 over
// its chords (one for a straight wall, m for an arc).
double _Centre_Line_Area(const Dwqb_Line_Geometry &g)
{
    if (g.m <= 0)
        return (g.y_a * g.z_e - g.y_e * g.z_a) / 2.0;
    double sum = 0.0;
    double y_prev = g.y_a;
    double z_prev = g.z_a;
    for (int i = 1; i <= g.m; ++i) {
        double y = g.y_e;
        double z = g.z_e;
        if (i < g.m) {
            double phi = (2.0 * i / g.m - 1.0) * g.h;
            double a = g.rho * std::sin(phi); // along u = (cos, sin)
            double b = g.rho * std::cos(phi); // along n = (-sin, cos)
            y = g.y_c + a * g.cos_a - b * g.sin_a;
            z = g.z_c + a * g.sin_a + b * g.cos_a;
        }
        sum += (y_prev * z - y * z_prev) / 2.0;
        y_prev = y;
        z_prev = z;
    }
    return sum;
}

// Walls at each node in wall-list order (a wall with both ends at one node
// appears once there), reused between calls.
struct Node_Walls {
    std::unordered_map<const Dwqb_Node *, int> slot;
    std::vector<std::vector<Dwqb_Line *>> walls;
};
Node_Walls NODE_WALLS;

void _Collect_Node_Walls()
{
    NODE_WALLS.slot.clear();
    int count = 0;
    for (Dwqb_Node *node = DWQB_NODES.head; node; node = node->next)
        NODE_WALLS.slot.emplace(node, count++);
    if (static_cast<int>(NODE_WALLS.walls.size()) < count)
        NODE_WALLS.walls.resize(count);
    for (int i = 0; i < count; ++i)
        NODE_WALLS.walls[i].clear();
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (w->start) {
            auto it = NODE_WALLS.slot.find(w->start);
            if (it != NODE_WALLS.slot.end())
                NODE_WALLS.walls[it->second].push_back(w);
        }
        if (w->end && w->end != w->start) {
            auto it = NODE_WALLS.slot.find(w->end);
            if (it != NODE_WALLS.slot.end())
                NODE_WALLS.walls[it->second].push_back(w);
        }
    }
}

// Step 2: neighbour links at one node.
void _Link_Node(const Dwqb_Node *node, const std::vector<Dwqb_Line *> &at_node)
{
    struct Keyed {
        double key;
        Dwqb_Line *wall;
    };
    static std::vector<Keyed> sorted;
    sorted.clear();
    int taken = std::min(static_cast<int>(at_node.size()), DWQB_WE_MAX_NODE_LINES);
    if (static_cast<int>(at_node.size()) > DWQB_WE_MAX_NODE_LINES)
        Dwqb_Print("_Winged_Edge_Structure: node %d hat %d Linien, nur die ersten %d verknuepft\n", node->id,
                   static_cast<int>(at_node.size()), DWQB_WE_MAX_NODE_LINES);
    if (taken < 2)
        return;
    for (int i = 0; i < taken; ++i) {
        Dwqb_Line *w = at_node[i];
        // The tangent direction in which the wall leaves the node; a wall
        // with both ends here sorts as ending at it.
        double key = w->end == node ? w->geo.alpha + PI - w->geo.h : w->geo.alpha + w->geo.h;
        sorted.push_back({_Reduce_Angle(key), w});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    int k = static_cast<int>(sorted.size());
    for (int j = 0; j < k; ++j) {
        Dwqb_Line *w = sorted[j].wall;
        Dwqb_Line *prev = sorted[(j + k - 1) % k].wall;
        Dwqb_Line *next = sorted[(j + 1) % k].wall;
        if (w->start == node) {
            w->start_cw = prev;
            w->start_ccw = next;
        } else if (w->end == node) {
            w->end_cw = prev;
            w->end_ccw = next;
        } else {
            Dwqb_Print("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->id, w->id);
        }
    }
}

// Step 3: every wall's part is the first wall (list order) of its connected
// set; result: the number of parts.
int _Find_Parts()
{
    static std::vector<Dwqb_Line *> stack;
    int parts = 0;
    for (Dwqb_Line *rep = DWQB_LINES.head; rep; rep = rep->next) {
        if (rep->part)
            continue;
        ++parts;
        rep->part = rep;
        stack.clear();
        stack.push_back(rep);
        while (!stack.empty()) {
            Dwqb_Line *w = stack.back();
            stack.pop_back();
            const Dwqb_Node *ends[2] = {w->start, w->end};
            for (const Dwqb_Node *node : ends) {
                if (!node)
                    continue;
                auto it = NODE_WALLS.slot.find(node);
                if (it == NODE_WALLS.slot.end())
                    continue;
                for (Dwqb_Line *other : NODE_WALLS.walls[it->second]) {
                    if (!other->part) {
                        other->part = rep;
                        stack.push_back(other);
                    }
                }
            }
        }
    }
    return parts;
}

// Step 5: a wall side takes the class of its loop from the loop's start
// wall, on the start side that its own state word names.
void _Propagate_Class(Dwqb_Line *w, bool left)
{
    const Dwqb_Line *start = left ? w->left_outline : w->right_outline;
    if (!start) {
        Dwqb_Print("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", w->id, left ? "links" : "rechts");
        return;
    }
    uint32_t &state = left ? w->left_state : w->right_state;
    uint32_t from = (state & DWQB_WE_FROM_LEFT) ? start->left_state : start->right_state;
    state |= from & (DWQB_WE_CELL | DWQB_WE_OUTER);
}

uint32_t &_Side_State(Dwqb_Line *w, uint32_t s)
{
    return (s & DWQB_WE_LEFT) ? w->left_state : w->right_state;
}

} // namespace

int _Next_Winged_Outline_Line(const Dwqb_Line *w, uint32_t s, Dwqb_Line **next, uint32_t *next_state)
{
    bool left = (s & DWQB_WE_LEFT) != 0;
    bool rule8 = (s & DWQB_WE_RULE8) != 0;
    bool rule4 = (s & DWQB_WE_RULE4) != 0;
    const Dwqb_Node *x = left ? w->end : w->start;
    Dwqb_Line *cand = nullptr;
    if (rule8)
        cand = left ? w->end_cw : w->start_ccw;
    else if (rule4)
        cand = left ? w->end_ccw : w->start_cw;
    uint32_t keep = s & (DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT);
    uint32_t right4 = DWQB_WE_RIGHT | DWQB_WE_RULE4;
    uint32_t right8 = DWQB_WE_RIGHT | DWQB_WE_RULE8;
    uint32_t left4 = DWQB_WE_LEFT | DWQB_WE_RULE4;
    uint32_t left8 = DWQB_WE_LEFT | DWQB_WE_RULE8;
    // The face-on-the-left family: (left, 8) and (right, 4); the other one:
    // (left, 4) and (right, 8).
    bool face_left = left ? rule8 : rule4;
    if ((!rule8 && !rule4) || (cand && cand->end != x && cand->start != x)) {
        Dwqb_Print("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", w->id, s);
        return 0;
    }
    if (!cand) {
        // Free end: turn back on the same wall.
        *next = const_cast<Dwqb_Line *>(w);
        if (left)
            *next_state = keep | (face_left ? right4 : right8);
        else
            *next_state = keep | (face_left ? left8 : left4);
        return 1;
    }
    *next = cand;
    if (cand->end == x)
        *next_state = keep | (face_left ? right4 : right8);
    else
        *next_state = keep | (face_left ? left8 : left4);
    return 1;
}

void _Winged_Edge_Outline(Dwqb_Line *w0, uint32_t s0)
{
    Dwqb_Line *w = w0;
    uint32_t s = s0;
    double area = 0.0;
    int q = 0;
    uint32_t start_bits = s0 & (DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT);
    // Every step claims a wall side and a claimed side ends the walk, so a
    // walk takes at most two steps per wall.
    for (;;) {
        bool left = (s & DWQB_WE_LEFT) != 0;
        if (!left && !(s & DWQB_WE_RIGHT)) {
            Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", w0->id);
            return;
        }
        Dwqb_Line *&claimed_by = left ? w->left_outline : w->right_outline;
        if (claimed_by) {
            Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", w0->id);
            return;
        }
        claimed_by = w0;
        (left ? w->left_state : w->right_state) = s;
        const Dwqb_Line *other_ref = left ? w->right_outline : w->left_outline;
        uint32_t other_state = left ? w->right_state : w->left_state;
        if (other_ref == w0 && (other_state & (DWQB_WE_FROM_LEFT | DWQB_WE_FROM_RIGHT)) == start_bits)
            --q;
        else
            ++q;
        double term = _Centre_Line_Area(w->geo);
        area += (s & DWQB_WE_LEFT) ? term : -term;

        Dwqb_Line *next;
        uint32_t next_state;
        if (!_Next_Winged_Outline_Line(w, s, &next, &next_state)) {
            Dwqb_Print("Fehler in _Winged_Edge_Outline: line %d\n", w0->id);
            return;
        }
        if (next == w0 && next_state == s0) {
            uint32_t cls = (q != 0 && area >= 0.0) ? DWQB_WE_CELL : DWQB_WE_OUTER;
            _Side_State(w0, s0) |= cls;
            return;
        }
        w = next;
        s = next_state;
    }
}

void _Winged_Edge_Structure()
{
    int n_lines = 0;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        w->left_state = 0;
        w->right_state = 0;
        w->start_ccw = nullptr;
        w->start_cw = nullptr;
        w->end_cw = nullptr;
        w->end_ccw = nullptr;
        w->left_outline = nullptr;
        w->right_outline = nullptr;
        w->part = nullptr;
        ++n_lines;
    }
    if (!DWQB_NODES.head && !DWQB_LINES.head)
        return;

    _Collect_Node_Walls();
    int n_nodes = 0;
    for (Dwqb_Node *node = DWQB_NODES.head; node; node = node->next, ++n_nodes) {
        if (node->use_count <= 1)
            continue;
        _Link_Node(node, NODE_WALLS.walls[NODE_WALLS.slot[node]]);
    }

    int n_parts = _Find_Parts();

    int n_cells = 0;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->left_outline) {
            _Winged_Edge_Outline(w, DWQB_WE_START_LEFT);
            if (w->left_state & DWQB_WE_CELL)
                ++n_cells;
        }
        if (!w->right_outline) {
            _Winged_Edge_Outline(w, DWQB_WE_START_RIGHT);
            if (w->right_state & DWQB_WE_CELL)
                ++n_cells;
        }
    }

    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        _Propagate_Class(w, false);
        _Propagate_Class(w, true);
    }

    int diff = n_nodes + n_cells - n_lines - n_parts;
    if (diff != 0)
        Dwqb_Print("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                   n_nodes, n_cells, n_lines, n_parts, diff);
}
