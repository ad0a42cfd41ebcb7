// dwqb_summary.cpp - section summaries from outline sums, centre-line
// totals and normal-stress factors.
#include "didivaze/dwqb_summary.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_line_values.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"

namespace {

// Working record of the outline walk.
struct Dwqb_Extremes_Walk {
    Dwqb_Section_Summary *summary;
    int first_done;   // a point has set the ranges
    int rotate;       // turn into principal coordinates
    double ys, zs;
    double cos_a, msin_a; // cos alpha, -sin alpha
    double c[4];      // normal stress per unit moment about y: c1 dy + c2 dz; about z: c3 dy + c4 dz
};

void _Widen(double *least, double *greatest, double x, bool first)
{
    if (first || x < *least)
        *least = x;
    if (first || x > *greatest)
        *greatest = x;
}

void _Walk_Point(Dwqb_Extremes_Walk *W, double y, double z)
{
    double dy = y - W->ys, dz = z - W->zs;
    double g1 = W->c[0] * dy + W->c[1] * dz;
    double g2 = W->c[2] * dy + W->c[3] * dz;
    double xi = dy, eta = dz;
    if (W->rotate) {
        xi = dy * W->cos_a - dz * W->msin_a;
        eta = dz * W->cos_a + dy * W->msin_a;
    }
    double *v = W->summary->v;
    bool first = !W->first_done;
    _Widen(&v[26], &v[27], g1, first);
    _Widen(&v[28], &v[29], g2, first);
    _Widen(&v[30], &v[31], xi, first);
    _Widen(&v[32], &v[33], eta, first);
    W->first_done = 1;
}

// Walks every wall outline under a part item (parts recursively) into the
// ranges of the walk record.
void _Collect_Outline_Extremes(const Dwqb_Result_Item *item, Dwqb_Extremes_Walk *W)
{
    if (!item || item->type != DWQB_ITEM_GROUP || !item->children)
        return;
    for (int i = 0; i < item->count; ++i) {
        const Dwqb_Result_Item *child = item->children[i];
        if (!child)
            continue;
        if (child->type == DWQB_ITEM_GROUP) {
            _Collect_Outline_Extremes(child, W);
            continue;
        }
        if (child->type != DWQB_ITEM_WALL || child->count != 1 || !child->wall)
            continue;
        for (const Dwqb_Outline_Segment &seg : child->wall->outline) {
            if (!(seg.flags & DWQB_SEG_PRESENT) || (seg.flags & DWQB_SEG_EMPTY))
                continue;
            if (!(seg.flags & DWQB_SEG_ARC)) {
                _Walk_Point(W, seg.y1, seg.z1);
                _Walk_Point(W, seg.y2, seg.z2);
                continue;
            }
            int n = 2 * seg.count > 1 ? 2 * seg.count : 1;
            for (int k = 0; k <= n; ++k) {
                double y, z;
                Dwqb_Outline_Point(k == n ? 1.0 : -1.0 + 2.0 * k / n, &seg, &y, &z);
                _Walk_Point(W, y, z);
            }
        }
    }
}

} // namespace

void Dwqb_Section_Values_From_Sums(const Dwqb_Result_Item *tree, const double *sums, Dwqb_Section_Summary *summary)
{
    if (!summary)
        return;
    *summary = Dwqb_Section_Summary{};
    if (!sums)
        return;
    const double *R = sums;
    double *v = summary->v;
    // 1.
    double A = R[0];
    v[0] = A;
    v[3] = R[1];
    v[4] = R[2];
    v[5] = R[5];
    v[6] = R[3];
    v[7] = R[4];
    // 2. Centroidal moments and the terms int dy (dy2 + dz2) dA and
    // int dz (dy2 + dz2) dA.
    double ys = 0.0, zs = 0.0, Iy, Iz, Iyz, Ty, Tz;
    if (A > 0.0) {
        ys = R[1] / A;
        zs = R[2] / A;
        Iy = R[5] - A * zs * zs;
        Iz = R[3] - A * ys * ys;
        Iyz = R[4] - A * ys * zs;
        Ty = (R[6] + R[8]) + 2.0 * zs * (R[2] * ys - R[4]) + 2.0 * ys * (R[1] * ys - R[3]) - ys * (R[5] + R[3]);
        Tz = (R[7] + R[9]) + 2.0 * ys * (R[1] * zs - R[4]) + 2.0 * zs * (R[2] * zs - R[5]) - zs * (R[5] + R[3]);
    } else {
        Iy = R[5];
        Iz = R[3];
        Iyz = R[4];
        Ty = R[6] + R[8];
        Tz = R[7] + R[9];
    }
    v[1] = ys;
    v[2] = zs;
    v[8] = Iy;
    v[9] = Iz;
    v[10] = Iyz;
    // 3. Principal axes (the same rule as the line model's).
    double alpha, I1, I2;
    Dwqb_Principal_Moments(Iy, Iz, Iyz, &alpha, &I1, &I2);
    double ca = std::cos(alpha), sa = std::sin(alpha);
    double T_xi = Ty * ca + Tz * sa;
    double T_eta = Tz * ca - Ty * sa;
    v[11] = alpha;
    v[12] = I1;
    v[13] = I2;
    // 4.
    v[14] = I2 > 0.0 ? T_xi / I2 : 0.0;
    v[15] = I1 > 0.0 ? T_eta / I1 : 0.0;
    // 5.
    v[16] = R[10] - ys;
    v[17] = R[11] - ys;
    v[18] = R[12] - zs;
    v[19] = R[13] - zs;
    v[20] = R[14];
    v[21] = R[15];
    // 6.
    if (v[18] != 0.0)
        v[22] = Iy / v[18];
    if (v[19] != 0.0)
        v[23] = Iy / v[19];
    if (v[16] != 0.0)
        v[24] = Iz / v[16];
    if (v[17] != 0.0)
        v[25] = Iz / v[17];
    // 7.
    if (!tree)
        return;
    Dwqb_Extremes_Walk W{};
    W.summary = summary;
    W.ys = ys;
    W.zs = zs;
    W.rotate = std::fabs(alpha) > 1e-6;
    W.cos_a = W.rotate ? ca : 1.0;
    W.msin_a = W.rotate ? -sa : 0.0;
    double D = Iy * Iz - Iyz * Iyz;
    if (D != 0.0) {
        W.c[0] = (A * ys * zs - R[4]) / D;
        W.c[1] = Iz / D;
        W.c[2] = (A * zs * zs - R[5]) / D;
        W.c[3] = Iyz / D;
    }
    _Collect_Outline_Extremes(tree, &W);
    for (int k = 26; k <= 29; ++k)
        if (v[k] != 0.0)
            v[k] = 1.0 / v[k];
    if (v[32] != 0.0)
        v[34] = I1 / v[32];
    if (v[33] != 0.0)
        v[35] = I1 / v[33];
    if (v[30] != 0.0)
        v[36] = I2 / v[30];
    if (v[31] != 0.0)
        v[37] = I2 / v[31];
}

void Dwqb_Calc_Line_Totals(const Dwqb_Result_Item *item, Dwqb_Line_Totals *out)
{
    if (!out)
        return;
    *out = Dwqb_Line_Totals{};
    if (!item)
        return;
    // The same rules as the summary of outline sums, over the centre-line
    // sums (dA, y, z, y2, yz, z2 in the order of the outline sums).
    Dwqb_Outline_Sums R{};
    for (int k = 0; k < 6; ++k)
        R.v[k] = item->v[DWQB_IV_LINE_A + k];
    Dwqb_Section_Summary S;
    Dwqb_Section_Values_From_Sums(nullptr, R.v, &S);
    for (int k = 0; k < 14; ++k)
        out->v[k] = S.v[k];
}

void Dwqb_Normal_Stress_Factors(double *out, double y, double z)
{
    if (!out)
        return;
    out[0] = out[1] = out[2] = 0.0;
    if (!DWQB_SUMMARY)
        return;
    const double *S = DWQB_SUMMARY->v;
    double dy = y - S[1], dz = z - S[2];
    double alpha = S[11];
    double xi = dy, eta = dz;
    if (alpha != 0.0) {
        xi = dy * std::cos(alpha) + dz * std::sin(alpha);
        eta = dz * std::cos(alpha) - dy * std::sin(alpha);
    }
    out[0] = S[0] != 0.0 ? 1.0 / S[0] : 0.0;
    out[1] = S[12] != 0.0 ? eta / S[12] : 0.0;
    out[2] = S[13] != 0.0 ? -xi / S[13] : 0.0;
}
