// Tests of the unit shear flows of a part: the first moments of the line
// model along every wall, worked out here in closed form (as the part pass
// leaves them), become flows whose resultants are the unit forces; the
// closed cell of a tube gets the circulating flow that closes the warping
// around it, and its torsion term is Bredt's 4 Am2 / (int ds/t). The full
// outline calculation of an I and of two tubes joined by a plate gives the
// flows of beam theory.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_part_shear.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"
#include "tests/didivaze/dwqb_fixture.h"
#include "tests/didivaze/dwqb_sections.h"

namespace {

using Part_Shear_Test = Dwqb_Test;

constexpr double H = 30.0, B = 15.0, TW = 0.71, TF = 1.07;

// Writes the first moments S_xi, S_eta of the centre line about (yc, zc)
// (principal axes parallel to y and z) into values 54..65 of every wall, in
// list order, each wall from its start node with the sum of what the walls
// before it brought there: S(l) = S0 + t L (c_a l + dc l2/2) along the
// wall fraction l, whose deviation from the straight line is t L dc (l2 -
// l)/2. The sectorial increment y_a z_e - z_a y_e goes into value 51.
void Fill_First_Moments(double yc, double zc)
{
    std::map<const Dwqb_Node *, std::pair<double, double>> acc;
    const double l_at[4] = {0.2, 0.4, 0.6, 0.8};
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        double *v = w->result->v;
        for (int k = 50; k <= 77; ++k)
            v[k] = 0.0;
        double t = w->t_mean;
        double L = std::hypot(w->end->y - w->start->y, w->end->z - w->start->z);
        double xa = w->start->y - yc, dxi = w->end->y - w->start->y;
        double ea = w->start->z - zc, deta = w->end->z - w->start->z;
        auto [s0_xi, s0_eta] = acc[w->start];
        double end_xi = s0_xi + t * L * (xa + dxi / 2.0);
        double end_eta = s0_eta + t * L * (ea + deta / 2.0);
        v[DWQB_IV_Q1] = s0_xi;
        v[DWQB_IV_Q1 + 1] = end_xi;
        v[DWQB_IV_Q2] = s0_eta;
        v[DWQB_IV_Q2 + 1] = end_eta;
        for (int k = 0; k < 4; ++k) {
            double l = l_at[k];
            v[DWQB_IV_Q1 + 2 + k] = t * L * dxi * (l * l - l) / 2.0;
            v[DWQB_IV_Q2 + 2 + k] = t * L * deta * (l * l - l) / 2.0;
        }
        v[DWQB_IV_OMEGA_E] = w->start->y * w->end->z - w->start->z * w->end->y;
        acc[w->end].first += end_xi;
        acc[w->end].second += end_eta;
    }
}

// Runs the outline method and the shear-flow step of its one part with the
// summaries the part pass gives it: the whole section's, and the part's
// with the centre-line centroid, principal angle and moments.
Dwqb_Result_Item *Run_Part(Dwqb_Part_Pass_Record *rec, double yc, double zc)
{
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    EXPECT_EQ(Dwqb_Calculate(), 0);
    Dwqb_Result_Item *part = DWQB_WHOLE_ITEM->children[0];
    *rec = Dwqb_Part_Pass_Record{};
    Dwqb_Section_Values_From_Sums(nullptr, DWQB_WHOLE_ITEM->v, &rec->whole);
    Dwqb_Section_Values_From_Sums(nullptr, part->v, &rec->part);
    Dwqb_Line_Totals T;
    Dwqb_Calc_Line_Totals(part, &T);
    for (int k : {1, 2, 11, 12, 13})
        rec->part.v[k] = T.v[k];
    EXPECT_NEAR(T.v[1], yc, 1e-12);
    EXPECT_NEAR(T.v[2], zc, 1e-12);
    Fill_First_Moments(yc, zc);
    EXPECT_EQ(_Part_Shear_Flows_Callback(part, rec), 1);
    return part;
}

// Open I: q1 (force along y) and q2 (along z) have the unit resultant in
// their own direction and none across; no cell, no cell torsion term; the
// shear coefficient of q2 against its closed form.
TEST_F(Part_Shear_Test, RolledIResultants)
{
    Build_Rolled_I(H, B, TW, TF);
    Dwqb_Part_Pass_Record rec;
    Dwqb_Result_Item *P = Run_Part(&rec, -B / 2.0, -H / 2.0);
    EXPECT_NEAR(P->v[35], 1.0, 1e-9); // int q1 dy
    EXPECT_NEAR(P->v[37], 0.0, 1e-9); // int q1 dz
    EXPECT_NEAR(P->v[36], 0.0, 1e-9); // int q2 dy
    EXPECT_NEAR(P->v[38], 1.0, 1e-9); // int q2 dz
    EXPECT_NEAR(rec.sums[0], 1.0, 1e-9);
    EXPECT_NEAR(rec.sums[3], 1.0, 1e-9);
    EXPECT_EQ(P->cell_count, 0);
    EXPECT_EQ(rec.cells, 0);
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        EXPECT_EQ(w->result->v[DWQB_IV_IT_CELLS], 0.0) << w->id;
    EXPECT_EQ(P->v[DWQB_IV_IT_CELLS], 0.0);
    // q2 = -S_eta / Iy of the line model; d the flange distance.
    const double d = H - TF;
    const double I = 2.0 * B * TF * d * d / 4.0 + TW * d * d * d / 12.0;
    const double flange = TF * std::pow(B / 2.0, 3) * d * d / 4.0 / (3.0 * I * I);
    const double S0 = -TF * B * d / 2.0, c = TW * d * d / 2.0;
    const double web = d / (TW * I * I) * (S0 * S0 - S0 * c / 3.0 + c * c / 30.0);
    const double A_line = 2.0 * B * TF + TW * d;
    EXPECT_NEAR(P->v[43], A_line * (4.0 * flange + web), 1e-9);
    // The flows at a wall end: q2 of the web at its start node is
    // -S0 / Iy; per thickness it is the stress there.
    const Dwqb_Line *web_wall = Dwqb_Find_Line(3);
    double out[5];
    Dwqb_Unit_Shear_Values(web_wall, 0, -1.0, 0.0, 0, out);
    EXPECT_NEAR(out[1], -S0 / I, 1e-12);
}

// Tube 20 x 10, t = 1, cut open at node 1: after the circulating flow, int
// q/t ds around the cell vanishes for both flows (every wall runs the cell
// the same way round), the resultants stay the unit forces, and the cell
// torsion term is Bredt's 4 (20 10)2 / 60 = 2666.667.
TEST_F(Part_Shear_Test, TubeCellCorrection)
{
    Build_Tube(20.0, 10.0, 1.0, 1.0);
    Dwqb_Part_Pass_Record rec;
    Dwqb_Result_Item *P = Run_Part(&rec, 0.0, 0.0);
    EXPECT_EQ(P->cell_count, 1);
    EXPECT_EQ(rec.cells, 1);
    double q1_t = 0.0, q2_t = 0.0, ds_t = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        q1_t += w->result->v[DWQB_IV_Q1_T];
        q2_t += w->result->v[DWQB_IV_Q2_T];
        ds_t += w->result->v[DWQB_IV_INV_T];
        EXPECT_NEAR(std::fabs(w->result->v[DWQB_IV_Q_CELL]), 400.0 / 60.0, 1e-9) << w->id;
    }
    EXPECT_NEAR(ds_t, 60.0, 1e-12);
    EXPECT_NEAR(q1_t, 0.0, 1e-9);
    EXPECT_NEAR(q2_t, 0.0, 1e-9);
    EXPECT_NEAR(P->v[35], 1.0, 1e-9);
    EXPECT_NEAR(P->v[38], 1.0, 1e-9);
    EXPECT_NEAR(P->v[36], 0.0, 1e-9);
    EXPECT_NEAR(P->v[37], 0.0, 1e-9);
    EXPECT_NEAR(P->v[DWQB_IV_IT_CELLS], 4.0 * 200.0 * 200.0 / 60.0, 1e-8);
}

// The full outline calculation, its part pass bringing the first moments
// along the shear groups (nothing filled in here). q = V S / I of the line
// model, S the first moment of the part cut off:
// - rolled I: every free flange tip carries no flow; at the web middle
//   S = b t_f d/2 + t_w (d/2)^2/2 = 306.443, I = 2 b t_f (d/2)^2 + t_w d^3/12
//   = 8149.074 (d = h - t_f), so |q2| = 0.0376045; no flow across there.
//   The sectorial flow is 0 at the tips too, and at the web middle, where
//   the two halves of each flange bring equal and opposite moments.
// - two square tubes 10 x 10 (t = 0.5) side by side, 10 apart, joined at
//   mid-height by a plate: a cut through the plate frees the left tube and
//   half the plate, S = 20 (5 - 15) + 2.5 (12.5 - 15) = -206.25 about the
//   axis of symmetry y = 15, I = 2 (2 x 541.667 + 1125 + 125) + 0.5 10^3/12 =
//   4708.333, so the plate middle carries |q| = 0.0438053 for the force
//   along y and none for the force along z (symmetry); its sectorial flow
//   is not worked out here (qw < 0: not compared).
TEST_F(Part_Shear_Test, FullPassWalksInFromFreeEnds)
{
    struct Probe {
        int wall;
        double s, q1, q2, qw;
    };
    const double d = H - TF;
    const double S_web = B * TF * d / 2.0 + TW * (d / 2.0) * (d / 2.0) / 2.0;
    const double I_web = 2.0 * B * TF * d * d / 4.0 + TW * d * d * d / 12.0;
    const double S_plate = 20.0 * (5.0 - 15.0) + 2.5 * (12.5 - 15.0);
    const double I_plate = 2.0 * (2.0 * 0.5 * 3250.0 / 3.0 + 1125.0 + 125.0) + 0.5 * 1000.0 / 12.0;
    EXPECT_NEAR(S_web / I_web, 0.0376045, 1e-7);
    EXPECT_NEAR(-S_plate / I_plate, 0.0438053, 1e-7);
    struct Case {
        const char *name;
        void (*build)();
        std::vector<Probe> probes;
    } cases[] = {
        {"rolled I",
         [] { Build_Rolled_I(H, B, TW, TF); },
         {{1, -1.0, 0.0, 0.0, 0.0},
          {2, -1.0, 0.0, 0.0, 0.0},
          {4, -1.0, 0.0, 0.0, 0.0},
          {5, -1.0, 0.0, 0.0, 0.0},
          {3, 0.0, 0.0, S_web / I_web, 0.0}}},
        {"two tubes and a plate",
         [] {
             const double n[10][2] = {{0, 0},   {10, 0}, {10, 5},  {10, 10}, {0, 10},
                                      {20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 5}};
             for (int i = 0; i < 10; ++i)
                 Dwqb_Add_Node(i + 1, n[i][0], n[i][1]);
             const int w[11][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 5},  {5, 1}, {6, 7},
                                   {7, 8}, {8, 9}, {9, 10}, {10, 6}, {3, 10}};
             for (int i = 0; i < 11; ++i)
                 Dwqb_Add_Simple_Line(i + 1, w[i][0], w[i][1], 0.5);
         },
         {{11, 0.0, -S_plate / I_plate, 0.0, -1.0}}},
    };
    for (const Case &c : cases) {
        Dwqb_Init();
        c.build();
        DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
        ASSERT_EQ(Dwqb_Calculate(), 0) << c.name;
        for (const Probe &p : c.probes) {
            double out[5];
            ASSERT_EQ(Dwqb_Unit_Shear_Values(Dwqb_Find_Line(p.wall), 1, p.s, 0.0, 0, out), 1) << c.name;
            EXPECT_NEAR(std::fabs(out[0]), p.q1, 1e-9) << c.name << " wall " << p.wall << " s " << p.s;
            EXPECT_NEAR(std::fabs(out[1]), p.q2, 1e-9) << c.name << " wall " << p.wall << " s " << p.s;
            if (p.qw < 0.0)
                continue;
            Dwqb_Wall_Warping_Values(out, Dwqb_Find_Line(p.wall), 2, p.s, 0.0, 0.0, 0);
            EXPECT_NEAR(std::fabs(out[3]), p.qw, 1e-9) << c.name << " wall " << p.wall << " s " << p.s;
        }
    }
}

// A part without shear-group pairs is left as it was.
TEST_F(Part_Shear_Test, NoPairsNothing)
{
    Dwqb_Result_Item part{};
    part.type = DWQB_ITEM_GROUP;
    part.v[35] = 7.0;
    Dwqb_Part_Pass_Record rec{};
    EXPECT_EQ(_Part_Shear_Flows_Callback(&part, &rec), 1);
    EXPECT_EQ(_Part_Shear_Flows_Callback(nullptr, &rec), 1);
    EXPECT_EQ(part.v[35], 7.0);
    EXPECT_EQ(rec.cells, 0);
}

} // namespace
