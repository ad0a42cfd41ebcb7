// dwqb_part_pass.cpp - first moments along the shear groups of every part
// and the flow integrals of the whole model.
#include "didivaze/dwqb_part_pass.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_outline_warping.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_wall_values.h"

namespace {

// Walks the shear groups part by part and carries the first moments of area from wall to wall
// through accumulators in the nodes. One record links the callbacks: the model step stores the
// whole section's values, the part step adds centroid, angle and moments of the part, the wall
// step reads these, and the closing group step turns the moments into flows and adds to the
// running sums. Dwqb_Part_Values then writes the sums to the whole-model item, scales the
// torsional flows and starts the warping calculation, which must come last.
constexpr int NODE_PASSED = 0x1000;

void _Reset_Nodes()
{
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        n->flags = 0;
        for (double &x : n->work2)
            x = 0.0;
        n->index = n->use_count;
    }
}

// int (y dz - z dy) along the centre line from the start to the end node.
double _Sectorial_Increment(const Dwqb_Line_Geometry &g)
{
    // The cross product of the end points, twice the area swept from the origin: from (1, 0) to
    // (1, 2) it gives 1 * 2 - 0 * 1 = 2.
    if (g.rho == 0.0)
        return g.y_a * g.z_e - g.z_a * g.y_e;
    // About the arc centre the swept term is -rho2 times the full opening
    // 2 h; the move of the centre adds y_c dz - z_c dy.
    return (g.y_a - g.y_e) * g.z_c + (g.z_e - g.z_a) * g.y_c - 2.0 * g.rho * g.rho * g.h;
}

} // namespace

int _Part_Pass_Model_Begin(Dwqb_Result_Item *whole, void *record)
{
    Dwqb_Part_Pass_Record *R = static_cast<Dwqb_Part_Pass_Record *>(record);
    if (!whole || !R)
        return 1;
    Dwqb_Section_Values_From_Sums(nullptr, whole->v, &R->whole);
    _Reset_Nodes();
    return 1;
}

int _Part_Pass_Part_Begin(Dwqb_Result_Item *P, void *record)
{
    Dwqb_Part_Pass_Record *R = static_cast<Dwqb_Part_Pass_Record *>(record);
    if (!P || !R)
        return 1;
    // 1.
    double c = R->whole.v[1], e = R->whole.v[2];
    // 2.
    double *S = R->part.v;
    Dwqb_Section_Values_From_Sums(nullptr, P->v, &R->part);
    Dwqb_Line_Totals T;
    Dwqb_Calc_Line_Totals(P, &T);
    // Centroid, angle and principal moments are replaced by those of the centre lines, because the
    // wall sums are centre-line sums: only about that centroid do they add up to 0 over the part.
    // The raw sums S[3] to S[7] stay untouched for the next step.
    S[1] = T.v[1];
    S[2] = T.v[2];
    S[11] = T.v[11];
    S[12] = T.v[12];
    S[13] = T.v[13];
    // 3. Second moments about the whole section's centroid.
    double A = S[0];
    // With A = 10, S[3] = 50, S[6] = 260 and c = 3 this is 90 + 260 - 300 = 50: the part's own 10
    // plus 10 * 2 * 2 for the distance of the centroids.
    S[9] = A * c * c + S[6] - 2.0 * c * S[3];
    S[10] = A * c * e + S[7] - (c * S[4] + e * S[3]);
    S[8] = A * e * e + S[5] - 2.0 * e * S[4];
    return 1;
}

int _Part_Pass_Wall(Dwqb_Shear_Pair *pair, void *record)
{
    Dwqb_Part_Pass_Record *R = static_cast<Dwqb_Part_Pass_Record *>(record);
    if (!pair || !R || !pair->wall || !pair->wall->result)
        return 1;
    Dwqb_Line *w = pair->wall;
    double *v = w->result->v;
    double y_p = R->part.v[1], z_p = R->part.v[2];
    double ca = std::cos(R->part.v[11]), sa = std::sin(R->part.v[11]);
    // 1.
    for (int k = 50; k <= 77; ++k)
        v[k] = 0.0;
    double A_line = v[DWQB_IV_LINE_A];
    double S_y = v[19] - y_p * A_line;
    double S_z = v[20] - z_p * A_line;
    // 2.
    v[DWQB_IV_OMEGA_E] = _Sectorial_Increment(w->geo);
    // 3.
    const double s_j[4] = {-0.6, -0.2, 0.2, 0.6};
    for (int j = 0; j < 4; ++j) {
        double A, Sy, Sz;
        Dwqb_Wall_Sums(w, s_j[j], &A, &Sy, &Sz, nullptr, nullptr, nullptr);
        double lambda = (s_j[j] + 1.0) / 2.0;
        // What is stored is the deviation from a straight line between the end values. If the
        // partial moment at s = -0.6 is 2 and the full one 50, lambda = 0.2 and the deviation is 2
        // - 10 = -8.
        double d_y = Sy - y_p * A - lambda * S_y;
        double d_z = Sz - z_p * A - lambda * S_z;
        v[DWQB_IV_Q1 + 2 + j] = d_y * ca + d_z * sa;
        v[DWQB_IV_Q2 + 2 + j] = d_z * ca - d_y * sa;
    }
    // 4.
    double S_xi = S_y * ca + S_z * sa;
    double S_eta = S_z * ca - S_y * sa;
    // 5.
    bool backward = (pair->flags & DWQB_PAIR_BACKWARD) != 0;
    Dwqb_Node *entry = backward ? w->end : w->start;
    Dwqb_Node *exit = backward ? w->start : w->end;
    double a_xi = 0.0, a_eta = 0.0;
    // A branch starts from 0. Taking the accumulator here too would pass the moment collected at
    // the node on more than once.
    if (!(pair->flags & DWQB_PAIR_BRANCH) && entry) {
        a_xi = entry->work2[1];
        a_eta = entry->work2[2];
    }
    if (!backward) {
        v[DWQB_IV_Q1] = a_xi;
        v[DWQB_IV_Q2] = a_eta;
        v[DWQB_IV_Q1 + 1] = a_xi + S_xi;
        v[DWQB_IV_Q2 + 1] = a_eta + S_eta;
    } else {
        // Values are stored for the direction from start to end, so walking backward flips the
        // sign. With 3 arriving and 5 from the wall, the end gets -3 and the start -8; the step
        // from start to end is still +5, so the deviations above hold unchanged.
        v[DWQB_IV_Q1 + 1] = -a_xi;
        v[DWQB_IV_Q2 + 1] = -a_eta;
        v[DWQB_IV_Q1] = -(a_xi + S_xi);
        v[DWQB_IV_Q2] = -(a_eta + S_eta);
    }
    // 6.
    if (w->start)
        w->start->flags |= NODE_PASSED;
    if (w->end)
        w->end->flags |= NODE_PASSED;
    // Added, not assigned, since several walls may end at one node. Walls arriving at a node must
    // therefore be visited before the one that carries on from it.
    if (exit) {
        exit->work2[1] += a_xi + S_xi;
        exit->work2[2] += a_eta + S_eta;
    }
    return 1;
}

int Dwqb_Part_Values()
{
    // 1.
    Dwqb_Part_Pass_Record R{};
    Dwqb_Item_Visitor V{};
    V.model_before = _Part_Pass_Model_Begin;
    V.group_before = _Part_Pass_Part_Begin;
    V.pair = _Part_Pass_Wall;
    V.group_after = _Part_Shear_Flows_Callback;
    V.model_data = V.group_data = V.pair_data = &R;
    Dwqb_Result_Item *whole = DWQB_WHOLE_ITEM;
    if (whole) {
        // 3.
        if (whole->type == DWQB_ITEM_GROUP) {
            _Part_Pass_Model_Begin(whole, &R);
            for (int i = 0; whole->children && i < whole->count; ++i)
                if (!Dwqb_Visit_Group(whole->children[i], &V))
                    break;
        }
        // 4.
        double *v = whole->v;
        whole->cell_count = R.cells;
        for (int k = 0; k < 4; ++k)
            v[35 + k] = R.sums[k];
        // The record holds these sums without an area factor, because wall, part and whole model
        // multiply by their own centre-line area.
        for (int k = 0; k < 3; ++k)
            v[41 + k] = R.sums[4 + k] * v[DWQB_IV_LINE_A];
        double c = R.sums[7];
        v[DWQB_IV_IT_CELLS] = c;
        // 5. Torsional flows per unit torque.
        double factor = c != 0.0 ? 1.0 / c : 0.0;
        Dwqb_Item_Visitor scale{};
        scale.pair = _Scale_Pair_Value;
        scale.pair_data = &factor;
        Dwqb_Visit_Model(&scale);
    }
    // 6.
    Dwqb_Outline_Warping();
    return 1;
}
