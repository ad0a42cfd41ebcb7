// dwqb_stress_range.cpp - normal-stress factor ranges over the outlines and
// the partial outline of a wall.
#include "didivaze/dwqb_stress_range.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_wall_values.h"

namespace {

bool _Used(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// The three factors at (y, z) for the request.
void _Factors(const Dwqb_Stress_Range &q, double y, double z, double f[3])
{
    f[0] = f[1] = f[2] = 0.0;
    if (!DWQB_SUMMARY)
        return;
    const double *S = DWQB_SUMMARY->v;
    double ys = S[1], zs = S[2], alpha = S[11];
    double Py, Pz;
    // Each branch ends with the load point as an offset from the centroid. Mode 2 takes the shear
    // centre at the model origin when there is no shear-centre record.
    if (q.load_mode == 1) {
        Py = q.load_y;
        Pz = q.load_z;
    } else if (q.load_mode == 2) {
        double yM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[0] : 0.0;
        double zM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[1] : 0.0;
        Py = q.load_y + yM - ys;
        Pz = q.load_z + zM - zs;
    } else {
        Py = q.load_y - ys;
        Pz = q.load_z - zs;
    }
    // beta counts from principal axis 1, so an angle given from the y axis first loses alpha: 0.5
    // with alpha 0.2 gives 0.3.
    double beta = q.axis_mode == 1 ? q.axis_angle : q.axis_angle - alpha;
    double dy = y - ys, dz = z - zs;
    double xi = dy, eta = dz, P_xi = Py, P_eta = Pz;
    if (alpha != 0.0) {
        double c = std::cos(alpha), s = std::sin(alpha);
        xi = dy * c + dz * s;
        eta = dz * c - dy * s;
        P_xi = Py * c + Pz * s;
        P_eta = Pz * c - Py * s;
    }
    double A = S[0], I1 = S[12], I2 = S[13];
    f[0] = A != 0.0 ? 1.0 / A : 0.0;
    f[1] = I1 != 0.0 ? eta / I1 : 0.0;
    f[0] -= P_eta * f[1];
    f[2] = I2 != 0.0 ? -xi / I2 : 0.0;
    f[0] += P_xi * f[2];
    // Moments about axes turned by beta have parts along both principal axes, so the two factors
    // mix while f[0] stays. At beta = 90 degrees the new f[1] is the old f[2] and the new f[2] is
    // minus the old f[1].
    if (beta != 0.0) {
        double c = std::cos(-beta), s = std::sin(-beta);
        double f1 = f[1] * c - f[2] * s;
        double f2 = f[1] * s + f[2] * c;
        f[1] = f1;
        f[2] = f2;
    }
}

void _Range_Point(Dwqb_Stress_Range &q, double y, double z)
{
    double f[3];
    _Factors(q, y, z, f);
    for (int k = 0; k < 3; ++k) {
        if (!q.started || f[k] < q.least[k])
            q.least[k] = f[k];
        if (!q.started || f[k] > q.greatest[k])
            q.greatest[k] = f[k];
    }
    // Set only after the loop: the first point must fill all three ranges without comparing, as
    // least and greatest may hold anything on entry.
    q.started = 1;
}

} // namespace

// The ranges grow from call to call through the request, so started has to be 0 before the first
// wall and left alone until the last.
int _Stress_Factor_Range(void *wall, int tag, void *request)
{
    Dwqb_Stress_Range *q = static_cast<Dwqb_Stress_Range *>(request);
    const Dwqb_Line *given = static_cast<const Dwqb_Line *>(wall);
    // A group member hands its children array, not a wall.
    if (!q || !q->least || !q->greatest || !given || tag == DWQB_ITEM_GROUP)
        return 1;
    if (given->result && given->result->type == DWQB_ITEM_SHEAR_WALL)
        return 1;
    const Dwqb_Line *w = Dwqb_Find_Line(given->id);
    if (!w)
        return 1;
    for (const Dwqb_Outline_Segment &seg : w->outline) {
        if (!_Used(seg))
            continue;
        // A straight segment gives its two ends; an arc of count 4 gives the points t = -1, -0.5,
        // 0, 0.5 and 1.
        int m = (seg.flags & DWQB_SEG_ARC) && seg.count >= 2 ? seg.count : 1;
        for (int k = 0; k <= m; ++k) {
            double y, z;
            Dwqb_Outline_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &seg, &y, &z);
            _Range_Point(*q, y, z);
        }
    }
    return 1;
}

int Dwqb_Partial_Line_Outline(const Dwqb_Line *wall, double d,
                              int (*piece)(double y1, double z1, double y2, double z2, double s1, double s2,
                                           void *user),
                              void *user)
{
    if (!wall || !piece)
        return 0;
    double dc = std::clamp(d, -1.0, 1.0);
    double qy, qz;
    // One point Q serves every cut, so the piece that runs to Q and the one that comes back from
    // it meet there. Q uses the clamped dc, while the outline itself is cut at the unclamped d.
    Dwqb_Line_Centre_Point(&wall->geo, dc, &qy, &qz);
    for (const Dwqb_Outline_Segment &seg : wall->outline) {
        if (!_Used(seg))
            continue;
        int n = (seg.flags & DWQB_SEG_ARC) ? std::max(1, 2 * seg.count) : 1;
        double y1, z1, s1 = seg.s1;
        Dwqb_Outline_Point(-1.0, &seg, &y1, &z1);
        for (int i = 1; i <= n; ++i) {
            double t = i == n ? 1.0 : -1.0 + 2.0 * i / n;
            double y2, z2;
            Dwqb_Outline_Point(t, &seg, &y2, &z2);
            double s2 = seg.s1 + (t + 1.0) / 2.0 * (seg.s2 - seg.s1);
            // A point exactly at d counts as kept; a chord with both ends beyond d is dropped.
            bool in1 = s1 <= d, in2 = s2 <= d;
            if (in1 && in2) {
                if (!piece(y1, z1, y2, z2, s1, s2, user))
                    return 0;
            } else if (in1 != in2) {
                // The ends lie on different sides of d, so s1 and s2 differ and the divisor is not
                // 0. From s1 = -0.5 to s2 = 0.5 with d = 0.25, f is 0.75.
                double f = (d - s1) / (s2 - s1);
                double cy = y1 + f * (y2 - y1), cz = z1 + f * (z2 - z1);
                if (in1) {
                    // Leaves the kept range: the kept half, then across to Q.
                    if (!piece(y1, z1, cy, cz, s1, d, user) || !piece(cy, cz, qy, qz, d, dc, user))
                        return 0;
                } else {
                    // Enters it again: from Q across, then the kept half.
                    if (!piece(qy, qz, cy, cz, dc, d, user) || !piece(cy, cz, y2, z2, d, s2, user))
                        return 0;
                }
            }
            y1 = y2;
            z1 = z2;
            s1 = s2;
        }
    }
    return 1;
}
