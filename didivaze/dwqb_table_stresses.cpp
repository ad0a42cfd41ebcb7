// dwqb_table_stresses.cpp - stresses on the stress-point tables and the
// force transfers (see dwqb_table_stresses.h).
#include "didivaze/dwqb_table_stresses.h"

#include <cmath>

#include "didivaze/dwqb_point_tables.h"

namespace {

struct Forces {
    double N, V1, V2, T, M1, M2, Tw, B;
};

// Reads the forces by the table type with cos and sin of the angle; type 4
// (lateral bending prevented) only when `lateral` is set.
void _Read_Forces(Forces &f, int type, double c, double s, bool lateral)
{
    switch (type) {
    case 1:
    case 3:
        return;
    case 2: {
        // Turns both pairs onto axes at the angle, holding the results aside because each needs
        // both old components. At 90 degrees V1 becomes the old V2, and V2 minus the old V1.
        const double V1 = f.V1 * c + f.V2 * s, V2 = f.V2 * c - f.V1 * s;
        const double M1 = f.M1 * c + f.M2 * s, M2 = f.M2 * c - f.M1 * s;
        f.V1 = V1, f.V2 = V2, f.M1 = M1, f.M2 = M2;
        return;
    }
    case 4: {
        const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
        if (!lateral || std::fabs(P.header[0]) <= 0.001)
            return;
        // Bending about y alone with the section held against lateral
        // bending: the moment vector stays on y, its principal components
        // follow from k = -Iyz / Iy. Without Iy the forces stay as given.
        const double Iy = DWQB_MODEL.values.Iy;
        if (Iy == 0.0)
            return;
        // Only the given M1 and V2 count from here; V1 and M2 are replaced. With Iy = 100, Iyz =
        // 20 and angle 0, k is -0.2, so M2 = -0.2 M1 and V1 = 0.2 V2.
        const double k = -DWQB_MODEL.values.Iyz / Iy;
        const double M1 = f.M1 * (c + k * s), M2 = f.M1 * (k * c - s);
        const double V1 = f.V2 * (s - k * c), V2 = f.V2 * (c + k * s);
        f.V1 = V1, f.V2 = V2, f.M1 = M1, f.M2 = M2;
        return;
    }
    case 6: {
        // Only the moments are turned before the fall-through: the next case uses just the
        // resultant of the shear forces, which a turn would not change.
        const double M1 = f.M1 * c + f.M2 * s, M2 = f.M2 * c - f.M1 * s;
        f.M1 = M1, f.M2 = M2;
    }
        [[fallthrough]];
    case 5:
        // The resultant must be formed before V1 is cleared: 3 and 4 give V2 = 5.
        f.V2 = std::sqrt(f.V1 * f.V1 + f.V2 * f.V2);
        f.V1 = 0.0;
        f.T = std::fabs(f.T);
        return;
    case 7:
        f.M1 = std::sqrt(f.M1 * f.M1 + f.M2 * f.M2);
        f.M2 = 0.0;
        f.V2 = std::sqrt(f.V1 * f.V1 + f.V2 * f.V2);
        f.V1 = 0.0;
        f.T = std::fabs(f.T);
        return;
    default:
        // An unknown type clears N as well, so the stresses computed from these forces come out as
        // 0.
        f = Forces{};
        return;
    }
}

// Least and greatest value of the points with the first point reaching
// each, and the largest magnitude.
void _Extremes(const double *x, int n, double *value, int *point)
{
    double lo = x[0], hi = x[0];
    int p_lo = 0, p_hi = 0;
    for (int i = 1; i < n; ++i) {
        if (x[i] < lo) {
            lo = x[i];
            p_lo = i;
        } else if (x[i] > hi) {
            hi = x[i];
            p_hi = i;
        }
    }
    value[0] = lo;
    value[1] = hi;
    point[0] = p_lo;
    point[1] = p_hi;
    // On equal magnitudes the greatest value wins: -4 and 4 report 4 at p_hi.
    if (std::fabs(lo) > std::fabs(hi)) {
        value[2] = std::fabs(lo);
        point[2] = p_lo;
    } else {
        value[2] = std::fabs(hi);
        point[2] = p_hi;
    }
}

} // namespace

// Reads the sigma table as it stands, so Dwqb_Table_Stresses has to run first with the current
// forces. A row out of range or without a kind gives zeros and DWQB_ROW_NONE.
int Dwqb_Plate_Row(int row, double *c_t, double *sigma_first, double *sigma_last)
{
    const Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    double ct = 0.0, s_a = 0.0, s_e = 0.0;
    int kind = DWQB_ROW_NONE;
    if (row >= 0 && row < P.row_count && row < DWQB_TABLE_ROWS && P.row_kind[row] != DWQB_ROW_NONE) {
        kind = P.row_kind[row];
        ct = std::fmax(P.row_ct[row], 1.0);
        const int first = P.row_points[row][0], last = P.row_points[row][1];
        // kN/cm2 to N/mm2.
        const double a = first >= 0 && first < DWQB_TABLE_POINTS ? 10.0 * P.sigma[first] : 0.0;
        const double e = last >= 0 && last < DWQB_TABLE_POINTS ? 10.0 * P.sigma[last] : 0.0;
        const double h = P.row_cut[row][0], l = P.row_cut[row][1];
        // Each cut is the fraction of the way from its own end towards the other, and both start
        // from the uncut a and e. With a = 100, e = -50, h = 0.1 and l = 0.2 the results are 85
        // and -20.
        s_a = h != 0.0 ? a * (1.0 - h) + e * h : a;
        s_e = l != 0.0 ? e * (1.0 - l) + a * l : e;
    }
    if (c_t)
        *c_t = ct;
    if (sigma_first)
        *sigma_first = s_a;
    if (sigma_last)
        *sigma_last = s_e;
    return kind;
}

// Adapts the forces to the table type once, then sums force times factor at each point. Entries of
// the stress tables from n on keep their former values.
int Dwqb_Table_Stresses(double N, double V1, double V2, double T, double M1, double M2, double Tw, double B)
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    for (int i = 0; i < 9; ++i)
        P.extreme_point[i] = 0;
    const int n = P.point_count < DWQB_TABLE_POINTS ? P.point_count : DWQB_TABLE_POINTS;
    if (n <= 0) {
        for (double &x : P.extreme)
            x = 0.0;
        return 0;
    }
    Forces f{N, V1, V2, T, M1, M2, Tw, B};
    _Read_Forces(f, P.type, P.cos_alpha, P.sin_alpha, true);
    for (int i = 0; i < n; ++i) {
        const double sigma = f.N * P.f_N[i] + f.M1 * P.f_M1[i] + f.M2 * P.f_M2[i] + f.B * P.f_B[i];
        const double tau = f.V1 * P.f_V1[i] + f.V2 * P.f_V2[i] + f.T * P.f_T[i] + f.Tw * P.f_Tw[i];
        P.sigma[i] = sigma;
        P.tau[i] = tau;
        P.sigma_v[i] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    }
    const double *tables[3] = {P.sigma, P.tau, P.sigma_v};
    for (int j = 0; j < 3; ++j) {
        double value[3];
        int point[3];
        _Extremes(tables[j], n, value, point);
        // Slots 0 to 5 hold the least and greatest of sigma, tau and sigma_v in pairs, 6 to 8
        // their largest magnitudes; extreme_point follows the same layout.
        P.extreme[2 * j] = value[0];
        P.extreme[2 * j + 1] = value[1];
        P.extreme[6 + j] = value[2];
        P.extreme_point[2 * j] = point[0];
        P.extreme_point[2 * j + 1] = point[1];
        P.extreme_point[6 + j] = point[2];
    }
    return 0;
}

int Dwqb_Table_Stresses_7(double N, double V1, double V2, double T, double M1, double M2, double B)
{
    return Dwqb_Table_Stresses(N, V1, V2, T, M1, M2, 0.0, B);
}

// Type 4 leaves the forces unchanged here, as lateral is false. All eight pointers are read and
// written, so none may be null. Forces turned here would be turned again by Dwqb_Table_Stresses on
// a table of type 2.
int Dwqb_Prepare_Forces(double *N, double *V1, double *V2, double *T, double *M1, double *M2, double *Tw, double *B,
                        double theta, int type)
{
    Forces f{*N, *V1, *V2, *T, *M1, *M2, *Tw, *B};
    _Read_Forces(f, type, std::cos(theta), std::sin(theta), false);
    *N = f.N, *V1 = f.V1, *V2 = f.V2, *T = f.T, *M1 = f.M1, *M2 = f.M2, *Tw = f.Tw, *B = f.B;
    return 1;
}

int Dwqb_Forces_To_Axes(double y_P, double z_P, double omega_P, double theta, double y_S, double z_S, double y_M,
                        double z_M, double *N, double *V_y, double *V_z, double *T, double *M_y, double *M_z,
                        double *Tw, double *B)
{
    (void)T;
    // Offsets run from P to S and to M. Tw and B are updated first because they need the shear
    // forces and moments as given, before the shift of N and the turn by theta replace them. T
    // stays as it is: the torque from moving the shear forces goes into Tw.
    const double dy_S = y_S - y_P, dz_S = z_S - z_P;
    const double dy_M = y_M - y_P, dz_M = z_M - z_P;
    *Tw += *V_y * dz_M - *V_z * dy_M;
    *B += omega_P * *N - dy_M * *M_y - dz_M * *M_z;
    // Moving N from P to S changes the moments: N = 10 with dz_S = 2 takes My from 50 to 30.
    double My = *M_y - *N * dz_S;
    double Mz = *M_z + *N * dy_S;
    if (theta != 0.0) {
        const double c = std::cos(theta), s = std::sin(theta);
        const double Vy = *V_y * c + *V_z * s, Vz = *V_z * c - *V_y * s;
        const double M1 = My * c + Mz * s, M2 = Mz * c - My * s;
        *V_y = Vy, *V_z = Vz;
        My = M1, Mz = M2;
    }
    *M_y = My;
    *M_z = Mz;
    return 0;
}

// Undoes Dwqb_Forces_To_Axes when given the same points, omega_P and theta, by taking its steps in
// reverse: turn back, return N to P, then correct Tw and B. The last two need the restored shear
// forces and moments, so they cannot move up.
int Dwqb_Forces_From_Axes(double y_P, double z_P, double omega_P, double theta, double y_S, double z_S, double y_M,
                          double z_M, double *N, double *V_y, double *V_z, double *T, double *M_y, double *M_z,
                          double *Tw, double *B)
{
    (void)T;
    const double dy_S = y_S - y_P, dz_S = z_S - z_P;
    const double dy_M = y_M - y_P, dz_M = z_M - z_P;
    double My = *M_y, Mz = *M_z;
    if (theta != 0.0) {
        const double c = std::cos(theta), s = std::sin(theta);
        const double Vy = *V_y * c - *V_z * s, Vz = *V_z * c + *V_y * s;
        const double Mys = My * c - Mz * s, Mzs = Mz * c + My * s;
        *V_y = Vy, *V_z = Vz;
        My = Mys, Mz = Mzs;
    }
    My += *N * dz_S;
    Mz -= *N * dy_S;
    *M_y = My;
    *M_z = Mz;
    *Tw -= *V_y * dz_M - *V_z * dy_M;
    *B -= omega_P * *N - dy_M * My - dz_M * Mz;
    return 0;
}
