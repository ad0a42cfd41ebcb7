// dwqb_plates.cpp - plate elements of the wall model.
#include "didivaze/dwqb_plates.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"

namespace {

// Joins walls that run on in a straight line into plate elements and gives all walls of an element
// the same length, mean thickness, end cuts and end data. Dwqb_Plate_Elements starts at the first
// wall without a number and lets _Follow extend the chain through both of its nodes, with
// Dwqb_Next_Collinear_Wall picking the next wall. work_int[0] is the shared mark: 0 means not yet
// taken, so it is cleared for all walls before the first chain starts.
constexpr double PI = 3.141592653589793;

// Folds a direction and its opposite onto one angle, so the order of a wall's nodes does not
// matter: 30 and -150 degrees both give 30, and 0 becomes 180.
double _Undirected_Angle(const Dwqb_Line *w)
{
    double a = std::atan2(w->end->z - w->start->z, w->end->y - w->start->y);
    return a <= 0.0 ? a + PI : a;
}

double _Chord(const Dwqb_Line *w)
{
    double dy = w->end->y - w->start->y, dz = w->end->z - w->start->z;
    return std::sqrt(dy * dy + dz * dz);
}

bool _Same_Nodes(const Dwqb_Line *a, const Dwqb_Line *b)
{
    return (a->start == b->start && a->end == b->end) || (a->start == b->end && a->end == b->start);
}

// Local thickness at the wall parameter s.
double _Thickness_At(const Dwqb_Line *w, double s)
{
    return ((1.0 - s) * w->input[DWQB_IN_T_A] + (1.0 + s) * w->input[DWQB_IN_T_E]) / 2.0;
}

bool _Piece_Present(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// The cut of a connected element end at wall w, which the chain leaves at
// its start side (at_start) or its end side: the fraction of the wall's
// length that the face pieces leave off, by variant.
double _End_Cut(const Dwqb_Line *w, bool at_start, int variant)
{
    // Starting from 0 makes variant 1 give 0 unless a face reaches beyond the node, where the
    // fraction is negative and lengthens the plate. Faces beginning at s = -0.9 and s = -1 give
    // the fractions 0.05 and 0: variant 0 returns 0.05, variant 1 returns 0.
    double c = 0.0;
    for (int slot : {DWQB_SEG_RIGHT_FACE, DWQB_SEG_LEFT_FACE}) {
        const Dwqb_Outline_Segment &seg = w->outline[slot];
        if (!_Piece_Present(seg))
            continue;
        double f = at_start ? (std::min(seg.s1, seg.s2) + 1.0) / 2.0 : (1.0 - std::max(seg.s1, seg.s2)) / 2.0;
        c = variant == 0 ? std::max(c, f) : std::min(c, f);
    }
    return c;
}

// Counted from 0; _Set_Point_Rows multiplies this position by the points per wall to find the
// element's end points.
int _List_Position(const Dwqb_Line *w)
{
    int i = 0;
    for (const Dwqb_Line *x = DWQB_LINES.head; x && x != w; x = x->next)
        ++i;
    return i;
}

// Follows the chain from wall w through node n while n has two walls and a
// wall continues straight. Walls taken get the element number. Result: the
// chain's last wall; *end_node its outer node.
const Dwqb_Line *_Follow(Dwqb_Line *w, const Dwqb_Node *n, int number, double *L_e, double *T,
                         const Dwqb_Node **end_node)
{
    // No previous wall is needed for the first step, since the search already skips the base wall
    // through its node pair. L_e and T grow by length and by length times thickness, so that T /
    // L_e is the length-weighted mean.
    const Dwqb_Line *prev = nullptr;
    while (n->use_count == 2) {
        Dwqb_Line *next = Dwqb_Next_Collinear_Wall(w, prev, n);
        // A wall already taken closes the chain (a ring of collinear chords).
        if (!next || next->work_int[0] != 0)
            break;
        next->work_int[0] = number;
        double L = _Chord(next);
        *L_e += L;
        *T += L * next->t_mean;
        prev = w;
        w = next;
        n = next->start == n ? next->end : next->start;
    }
    *end_node = n;
    return w;
}

} // namespace

Dwqb_Line *Dwqb_Next_Collinear_Wall(const Dwqb_Line *base, const Dwqb_Line *previous, const Dwqb_Node *node)
{
    // The angle is compared with the wall just before, not with the first of the chain, so small
    // bends can add up along a chain. Differences near PI count as straight too, because 1 and 179
    // degrees are only 2 degrees apart as undirected lines.
    double theta = _Undirected_Angle(base);
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (w == previous || !w->start || !w->end || (w->start != node && w->end != node) || _Same_Nodes(w, base))
            continue;
        double d = std::fabs(theta - _Undirected_Angle(w));
        if (d < 0.1 || d > PI - 0.1)
            return w;
    }
    return nullptr;
}

int Dwqb_Plate_Elements(int detailed, int variant)
{
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        w->work_int[0] = 0;
    int number = 1;
    for (Dwqb_Line *W = DWQB_LINES.head; W; W = W->next) {
        if (W->work_int[0] != 0 || !W->start || !W->end)
            continue;
        if (detailed && W->result && W->result->type == DWQB_ITEM_SHEAR_WALL) {
            W->work_int[DWQB_PW_TYPE] = -2;
            W->work_int[0] = 1;
            continue;
        }
        W->work_int[0] = number;
        double L_e = _Chord(W);
        double T = L_e * W->t_mean;
        const Dwqb_Node *start_node, *end_node;
        const Dwqb_Line *first = _Follow(W, W->start, number, &L_e, &T, &start_node);
        const Dwqb_Line *last = _Follow(W, W->end, number, &L_e, &T, &end_node);

        // Two walls at the outer node are enough for a connected end: the chain stopped there at a
        // corner or at a wall already taken.
        bool start_connected = start_node->use_count >= 2;
        bool end_connected = end_node->use_count >= 2;
        int type = start_connected ? (end_connected ? 3 : 1) : (end_connected ? 2 : 0);

        double length, t, cut_start = 0.0, cut_end = 0.0;
        if (!(L_e > 0.0)) {
            length = 0.0;
            t = 1e-6;
        } else if (!detailed) {
            length = L_e;
            t = T / L_e;
        } else {
            double remaining = L_e;
            const Dwqb_Line *ends[2] = {first, last};
            const Dwqb_Node *nodes[2] = {start_node, end_node};
            bool connected[2] = {start_connected, end_connected};
            double cuts[2] = {0.0, 0.0};
            for (int k = 0; k < 2; ++k) {
                if (!connected[k])
                    continue;
                const Dwqb_Line *e = ends[k];
                // Walls of a chain may run either way, so the side to cut is found from the node
                // and not from the place in the chain.
                bool at_start = e->start == nodes[k];
                double c = _End_Cut(e, at_start, variant);
                if (c == 0.0)
                    continue;
                double L_end = _Chord(e);
                double s_node = at_start ? -1.0 : 1.0;
                // The wall parameter runs over a range of 2, hence the factor 2. A cut of c = 0.05
                // at the start of a wall 200 long ends at s = -0.9 and takes 10 off the length; T
                // loses that piece with the mean of the thicknesses at its two ends.
                double s_cut = at_start ? -1.0 + 2.0 * c : 1.0 - 2.0 * c;
                remaining -= c * L_end;
                T -= c * L_end * (_Thickness_At(e, s_node) + _Thickness_At(e, s_cut)) / 2.0;
                // Stored relative to the whole element, not to the end wall from which the cut was
                // taken.
                cuts[k] = c * L_end / L_e;
            }
            cut_start = cuts[0];
            cut_end = cuts[1];
            length = remaining;
            t = remaining != 0.0 ? T / remaining : 1e-6;
        }
        // Keeps the thickness positive for later width-to-thickness ratios.
        if (t < 1e-6)
            t = 1e-6;

        // 1 when the outer node of the chain is the start of its first wall, or the end of its
        // last wall below; this decides which station of that wall is the element's end.
        int with_start = first->start == start_node ? 1 : 0;
        int with_end = last->end == end_node ? 1 : 0;
        int start_pos = _List_Position(first), end_pos = _List_Position(last);
        for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
            if (w->work_int[0] != number)
                continue;
            w->work_int[DWQB_PW_WITH_START] = with_start;
            w->work_int[DWQB_PW_WITH_END] = with_end;
            w->work_int[DWQB_PW_START_POS] = start_pos;
            w->work_int[DWQB_PW_END_POS] = end_pos;
            w->work_int[DWQB_PW_TYPE] = w == W ? type : -type;
            w->plate[DWQB_PLATE_T] = t;
            w->plate[DWQB_PLATE_LENGTH] = length;
            w->plate[DWQB_PLATE_CUT_START] = cut_start;
            w->plate[DWQB_PLATE_CUT_END] = cut_end;
        }
        ++number;
    }
    return number - 1;
}
