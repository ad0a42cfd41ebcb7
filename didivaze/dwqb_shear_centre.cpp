// dwqb_shear_centre.cpp - shear centre, warping constants and the warping
// shift of a wall item.
#include "didivaze/dwqb_shear_centre.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"

void Dwqb_Calc_Shear_Centre(const double *v, Dwqb_Shear_Centre *out)
{
    if (!out)
        return;
    double *o = out->v;
    for (double &x : out->v)
        x = 0.0;
    if (!v)
        return;
    double A = v[18];
    if (A == 0.0)
        return;
    // Centroid, mean ordinate and centroidal moments: Izz of z2, Iyy of y2,
    // P the negated product moment.
    double ys = v[19] / A, zs = v[20] / A;
    double w_mean = v[28] / A;
    double Izz = v[23] - v[20] * zs;
    double Iyy = v[21] - v[19] * ys;
    double P = v[19] * v[20] / A - v[22];
    double Qz = v[30] - zs * v[28];
    double Qy = ys * v[28] - v[29];
    double R = std::sqrt((Iyy - Izz) * (Iyy - Izz) + 4.0 * P * P);
    double l1 = (Izz + Iyy + R) / 2.0, l2 = (Izz + Iyy - R) / 2.0;
    // Sectorial products about the centroid: with z (6) and with y (7).
    o[6] = v[30] - zs * v[28] - ys * v[23] + zs * v[22] - w_mean * v[20];
    o[7] = v[29] - ys * v[28] - ys * v[22] + zs * v[21] - w_mean * v[19];
    double yM = ys, zM = zs, kappa = 0.0;
    if (!(std::fabs(l1) < 1e-6 * std::fabs(l2) || std::fabs(l2) < 1e-6 * std::fabs(l1))) {
        // The inverse of the moment matrix: 1 / (l1 l2) for every non-zero
        // product (a negative one comes only from negative areas).
        double p = l1 * l2;
        double k = p != 0.0 ? 1.0 / p : 0.0;
        yM = (Iyy * Qz - Qy * P) * k;
        zM = (Izz * Qy - P * Qz) * k;
        kappa = (zs - zM) * o[7] + (yM - ys) * o[6];
    }
    double Iw = v[31] - w_mean * w_mean * A - (Qy * zM + Qz * yM);
    if (Iw >= 1e-6 * A * (v[45] + v[46])) {
        o[4] = Iw;
        o[5] = kappa + Iw;
        if (Iw > 0.0)
            o[8] = ((v[32] + v[34]) - (v[25] + v[27]) * yM - (v[21] + v[23]) * (w_mean + ys * zM - yM * zs) +
                    (v[24] + v[26]) * zM) /
                   Iw;
    } else {
        o[4] = 0.0;
        o[5] = kappa;
    }
    o[0] = yM;
    o[1] = zM;
    o[2] = v[16];
    o[3] = v[17];
}

int _Shift_Pair_Warping(Dwqb_Shear_Pair *pair, void *shift)
{
    const Dwqb_Warping_Shift *S = static_cast<const Dwqb_Warping_Shift *>(shift);
    if (!pair || !S || !pair->wall || !pair->wall->result)
        return 1;
    double *v = pair->wall->result->v;
    double a = S->shift;
    v[50] -= a;
    v[51] -= a;
    v[52] = S->pole_y;
    v[53] = S->pole_z;
    // The sums of omega - a: int (w - a)2 = int w2 - 2 a int w + a2 A'.
    double A = v[18];
    v[31] += a * (a * A - 2.0 * v[28]);
    v[28] -= a * A;
    v[29] -= a * v[19];
    v[30] -= a * v[20];
    v[32] -= a * v[21];
    v[33] -= a * v[22];
    v[34] -= a * v[23];
    return 1;
}
