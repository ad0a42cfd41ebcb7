// dwqb_point_tables.cpp - filling and clearing of the stress-point tables
// (see dwqb_point_tables.h).
#include "didivaze/dwqb_point_tables.h"

#include <cmath>
#include <cstring>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_plates.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/dwqb_run.h"
#include "didivaze/dwqb_summary.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"

// Fills the tables of stress points with coordinates and with stress factors for unit section
// forces. Dwqb_Sample_Line_Values sets the counts and the axis rotation, then samples the walls by
// the centre-line or the outline method; Dwqb_Fill_Given_Points writes two or four points from
// given section values instead. A wall has 11 stations with three fibres (centre, left, right),
// and both samplers share this numbering. _Set_Point_Rows links plate elements to these points by
// index, so it relies on the same layout and on plate fields written beforehand.
Dwqb_Point_Tables DWQB_POINT_TABLES;

namespace {

// A section value of 0 gives the factor 0, so that force adds no stress instead of an infinite
// one.
double _Reciprocal(double x)
{
    return x != 0.0 ? 1.0 / x : 0.0;
}

// The first wall of the list with that id (no cache), or null.
Dwqb_Line *_Wall_By_Id(int id)
{
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        if (w->id == id)
            return w;
    return nullptr;
}

int _Rows()
{
    int n = DWQB_MODEL.wall_count;
    if (n < 0)
        n = 0;
    // The tables have a fixed number of rows, so further walls are cut off here and a negative
    // count becomes 0.
    return n < DWQB_TABLE_ROWS ? n : DWQB_TABLE_ROWS;
}

// Centre-line method: the wall arrays of the centre-line calculation, the
// points on the straight chord of the flat arrays.
int _Sample_Centre_Line(int rows)
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const double r_A = _Reciprocal(sv.A);
    const double r_1 = _Reciprocal(sv.I1);
    const double r_2 = _Reciprocal(sv.I2);
    const double r_T = _Reciprocal(sv.IT);
    const double r_w = std::fabs(sv.Iw) > 1e-10 ? 1.0 / sv.Iw : 0.0;
    const double ca = P.cos_alpha, sa = P.sin_alpha;
    const double ys = sv.ys, zs = sv.zs;
    for (int w = 0; w < rows; ++w) {
        const double t = DWQB_MODEL.wall_t[w];
        const double r_t = t > 0.0 ? 1.0 / t : 0.0;
        const Dwqb_Line *wall = _Wall_By_Id(DWQB_MODEL.wall_ids[w]);
        // The sampling stops at a wall that is not in the list; rows filled before it keep their
        // new values.
        if (!wall)
            return 10;
        const double q_T = wall->work[DWQB_LW_Q_T];
        const double omega_a = wall->work[DWQB_LW_OMEGA_A];
        const double omega_e = wall->work[DWQB_LW_OMEGA_E];
        P.wall_q_T[w] = q_T;
        P.wall_omega_a[w] = omega_a;
        P.wall_omega_e[w] = omega_e;

        const int a = DWQB_MODEL.wall_start[w], e = DWQB_MODEL.wall_end[w];
        const double y_a = a >= 0 ? DWQB_MODEL.node_y[a] : 0.0;
        const double z_a = a >= 0 ? DWQB_MODEL.node_z[a] : 0.0;
        const double dy = (e >= 0 ? double(DWQB_MODEL.node_y[e]) : 0.0) - y_a;
        const double dz = (e >= 0 ? double(DWQB_MODEL.node_z[e]) : 0.0) - z_a;
        const double L2 = dy * dy + dz * dz;
        // Half-thickness offset from the centre line to the left face, seen from start to end. A
        // wall along +y with t = 10 gets (0, 5). Without length there is no direction, and the
        // three fibres coincide.
        double n_y = 0.0, n_z = 0.0;
        if (L2 > 0.0) {
            const double L = std::sqrt(L2);
            n_y = t / 2.0 * -dz / L;
            n_z = t / 2.0 * dy / L;
        }
        // The offset is a difference of points, so it is rotated into the principal axes without
        // subtracting the centroid.
        const double d_xi = n_y * ca + n_z * sa;
        const double d_eta = n_z * ca - n_y * sa;

        for (int k = 0; k < DWQB_STATIONS; ++k) {
            const int st = 11 * w + k;
            // Note the crossing: u comes from the second stored flow and v from the first, both
            // with reversed sign. f_V1 and f_V2 below rotate the pair by alpha and divide it by
            // the thickness.
            const double u = -wall->block[DWQB_LB_Q2 + k];
            const double v = -wall->block[DWQB_LB_Q1 + k];
            const double q_w = wall->block[DWQB_LB_Q_OMEGA + k];
            P.flow_1[st] = u;
            P.flow_2[st] = v;
            P.flow_w[st] = -q_w;

            const double y_c = y_a + k * dy / 10.0, z_c = z_a + k * dz / 10.0;
            const double xi = (y_c - ys) * ca + (z_c - zs) * sa;
            const double eta = (z_c - zs) * ca - (y_c - ys) * sa;
            const double omega = omega_a + (omega_e - omega_a) * k / 10.0;
            const double f_V1 = (u * ca + v * sa) * r_t;
            const double f_V2 = (v * ca - u * sa) * r_t;
            const double sign[3] = {0.0, 1.0, -1.0};
            for (int f = 0; f < 3; ++f) {
                // Fibre 0 is the centre, 1 the left and 2 the right face. The right face at
                // station 10 of wall 2 is point 66 + 30 + 2 = 98.
                const int p = 33 * w + 3 * k + f;
                P.y[p] = y_c + sign[f] * n_y;
                P.z[p] = z_c + sign[f] * n_z;
                P.omega[p] = omega;
                P.t[p] = t;
                P.f_N[p] = r_A;
                P.f_M1[p] = (eta + sign[f] * d_eta) * r_1;
                P.f_M2[p] = -(xi + sign[f] * d_xi) * r_2;
                P.f_B[p] = omega * r_w;
                P.f_V1[p] = f_V1;
                P.f_V2[p] = f_V2;
                // Open-wall torsion: +-t/IT at the faces, the left face negative.
                P.f_T[p] = q_T * r_t - sign[f] * r_T * t;
                P.f_Tw[p] = -q_w * r_t;
            }
        }
    }
    return 0;
}

bool _Holds_Piece(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// The point of the outline piece at the wall parameter t (clamped into the
// piece's range).
void _Face_Point(const Dwqb_Outline_Segment &seg, double t, double *y, double *z)
{
    const double lo = std::fmin(seg.s1, seg.s2), hi = std::fmax(seg.s1, seg.s2);
    t = std::fmin(std::fmax(t, lo), hi);
    // Maps s1 to -1 and s2 to +1 whichever is larger: with s1 = 0.8, s2 = -0.8 and t = 0.4, tau is
    // -0.5. A piece whose range has shrunk to one value is taken at its middle.
    const double tau = seg.s2 != seg.s1 ? (2.0 * t - seg.s1 - seg.s2) / (seg.s2 - seg.s1) : 0.0;
    Dwqb_Outline_Point(tau, &seg, y, z);
}

// Outline method: the walls' true outlines, the unit values that the
// outline method stored with each wall.
int _Sample_Outline(int rows)
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    const double IT_g = DWQB_GIVEN_VALUES.IT;
    const double Iw_g = DWQB_GIVEN_VALUES.Iw;
    const bool given_IT = (DWQB_RUN_FLAGS & DWQB_GIVEN_TORSION) && IT_g > 0.0;
    const bool given_Iw = (DWQB_RUN_FLAGS & DWQB_GIVEN_WARPING) && Iw_g > 0.0;
    // The normal-stress factors read the working copy with the given values.
    Dwqb_Section_Summary *kept_summary = DWQB_SUMMARY;
    // This global pointer is put back after the loop. A missing wall therefore sets the result and
    // leaves the loop; a direct return would keep the working copy active for later callers.
    DWQB_SUMMARY = &DWQB_SUMMARY_COPY;
    int result = 0;
    for (int w = 0; w < rows && result == 0; ++w) {
        Dwqb_Line *wall = Dwqb_Find_Line(DWQB_MODEL.wall_ids[w]);
        if (!wall) {
            result = 10;
            break;
        }
        const Dwqb_Outline_Segment *o = wall->outline;
        const bool shear_wall = wall->result && wall->result->type == DWQB_ITEM_SHEAR_WALL;
        for (int k = 0; k < DWQB_STATIONS; ++k) {
            const int st = 11 * w + k;
            // Stations 0, 5 and 10 give s = -1, 0 and 1. Each fibre then stretches this range onto
            // its own extent, so the three points of a station need not lie exactly opposite each
            // other.
            const double s = 0.2 * k - 1.0;
            double py[3], pz[3];
            // Centre line, between the end cuts of the outline.
            const double s_a = o[DWQB_SEG_START_END_RIGHT].s1, s_e = o[DWQB_SEG_END_END_RIGHT].s2;
            // With cuts at s_a = -0.9 and s_e = 1, station 0 falls on -0.9 and station 5 on 0.05.
            Dwqb_Line_Centre_Point(&wall->geo, ((s_a + s_e) + s * (s_e - s_a)) / 2.0, &py[0], &pz[0]);
            // Left face: start fillet, face, end fillet.
            {
                const double s_l1 = o[DWQB_SEG_START_FILLET_LEFT].s2, s_l2 = o[DWQB_SEG_END_FILLET_LEFT].s1;
                const double t_L = ((s_l1 + s_l2) + s * (s_l2 - s_l1)) / 2.0;
                int seg = DWQB_SEG_END_FILLET_LEFT;
                // On the left side a piece's s1 is taken as its far end, on the right side its s2,
                // which is why the two tests differ. The pieces are tried from the start of the
                // wall onwards, so the first whose far end is not passed holds the point; the end
                // fillet takes what remains.
                if (_Holds_Piece(o[DWQB_SEG_START_FILLET_LEFT]) && t_L <= o[DWQB_SEG_START_FILLET_LEFT].s1)
                    seg = DWQB_SEG_START_FILLET_LEFT;
                else if (_Holds_Piece(o[DWQB_SEG_LEFT_FACE]) && t_L <= o[DWQB_SEG_LEFT_FACE].s1)
                    seg = DWQB_SEG_LEFT_FACE;
                _Face_Point(o[seg], t_L, &py[1], &pz[1]);
            }
            // Right face: start fillet, face, end fillet.
            {
                const double s_r1 = o[DWQB_SEG_START_FILLET_RIGHT].s1, s_r2 = o[DWQB_SEG_END_FILLET_RIGHT].s2;
                const double t_R = ((s_r1 + s_r2) + s * (s_r2 - s_r1)) / 2.0;
                int seg = DWQB_SEG_END_FILLET_RIGHT;
                if (_Holds_Piece(o[DWQB_SEG_START_FILLET_RIGHT]) && t_R <= o[DWQB_SEG_START_FILLET_RIGHT].s2)
                    seg = DWQB_SEG_START_FILLET_RIGHT;
                else if (_Holds_Piece(o[DWQB_SEG_RIGHT_FACE]) && t_R <= o[DWQB_SEG_RIGHT_FACE].s2)
                    seg = DWQB_SEG_RIGHT_FACE;
                _Face_Point(o[seg], t_R, &py[2], &pz[2]);
            }

            double flow[5], shear[5], warp[5], warp_n[5];
            Dwqb_Unit_Shear_Values(wall, 1, s, 0.0, 0, flow);
            Dwqb_Unit_Shear_Values(wall, 1, s, 0.0, 1, shear);
            Dwqb_Wall_Warping_Values(warp, wall, 2, s, 0.0, 0.0, 0);
            Dwqb_Wall_Warping_Values(warp_n, wall, 2, s, 0.0, 0.0, 1);
            P.flow_1[st] = flow[0];
            P.flow_2[st] = flow[1];
            P.flow_w[st] = warp[3];
            // One value per wall, taken at its first station.
            if (k == 0)
                P.wall_q_T[w] = flow[2];
            double d = shear[3];
            if (given_IT) {
                // shear[4] enters as a reciprocal thickness, so d becomes t / IT with the given
                // constant. For IT = 50 and shear[4] = 0.5 the product is 25 and d = 0.04, which
                // is 2 / 50.
                const double IT_per_t = IT_g * shear[4];
                d = IT_per_t != 0.0 ? 1.0 / IT_per_t : 0.0;
            }
            const double omega = warp[0];
            const double t = warp[4] != 0.0 ? 1.0 / warp[4] : 0.0;
            if (k == 0) {
                P.wall_omega_a[w] = omega;
                // The end ordinates also go back to the wall, into the fields from which the
                // centre-line method reads them.
                wall->work[DWQB_LW_OMEGA_A] = omega;
            } else if (k == DWQB_STATIONS - 1) {
                P.wall_omega_e[w] = omega;
                wall->work[DWQB_LW_OMEGA_E] = omega;
            }
            const double f_B = given_Iw ? omega / Iw_g : warp_n[0];
            // Torsion is negative on the left face and positive on the right, as in the
            // centre-line method; the centre fibre keeps the circulating part alone.
            const double d_sign[3] = {0.0, -1.0, 1.0};
            for (int f = 0; f < 3; ++f) {
                const int p = 33 * w + 3 * k + f;
                // For a shear wall these zeros stay, so axial force and bending give it no normal
                // stress, while its shear factors are still filled.
                double n[3] = {0.0, 0.0, 0.0};
                if (!shear_wall)
                    Dwqb_Normal_Stress_Factors(n, py[f], pz[f]);
                P.y[p] = py[f];
                P.z[p] = pz[f];
                P.omega[p] = omega;
                P.t[p] = t;
                P.f_N[p] = n[0];
                P.f_M1[p] = n[1];
                P.f_M2[p] = n[2];
                P.f_B[p] = f_B;
                P.f_V1[p] = shear[0];
                P.f_V2[p] = shear[1];
                P.f_T[p] = shear[2] + d_sign[f] * d;
                P.f_Tw[p] = warp_n[3];
            }
        }
    }
    DWQB_SUMMARY = kept_summary;
    return result;
}

} // namespace

int Dwqb_Sample_Line_Values()
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const int rows = _Rows();
    // The flat arrays hold at most the first 100 walls of a larger model.
    int walls = 0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        ++walls;
    if (walls > DWQB_TABLE_ROWS && rows == DWQB_TABLE_ROWS)
        Dwqb_Print("Dwqb_Sample_Line_Values: nur die ersten %d von %d Linien erhalten Spannungspunkte\n",
                   DWQB_TABLE_ROWS, walls);
    P.row_count = rows;
    P.station_count = 11 * rows;
    P.point_count = 33 * rows;
    // Has to be set before the sampling, because the centre-line method reads the rotation from
    // the table.
    P.cos_alpha = std::cos(sv.alpha);
    P.sin_alpha = std::sin(sv.alpha);
    P.header[0] = sv.alpha;
    P.header[1] = sv.ys;
    P.header[2] = sv.zs;
    P.header[3] = sv.yM;
    P.header[4] = sv.zM;
    // Either switch selects the outline method. The result is 0, or 10 when a wall of the flat
    // arrays is not found.
    const bool outline = (DWQB_FLAGS & DWQB_FLAG_STRESS_MODEL) || DWQB_ZIRURI_ENABLED;
    return outline ? _Sample_Outline(rows) : _Sample_Centre_Line(rows);
}

// Gives each plate element one row, at its first wall, with its support kind, width-to-thickness
// ratio, end points and cuts. Result: 0, also without rows, or 11 when there is no wall list or a
// wall is not found.
int _Set_Point_Rows()
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    const int rows = _Rows();
    if (rows == 0)
        return 0;
    if (!DWQB_LINES.head)
        return 11;
    for (int i = 0; i < rows; ++i) {
        // Kind and ratio are reset for each row visited, but end points and cuts are not: in a row
        // of kind DWQB_ROW_NONE they may be left from an earlier run.
        P.row_kind[i] = DWQB_ROW_NONE;
        P.row_ct[i] = 0.0;
        const Dwqb_Line *wall = _Wall_By_Id(DWQB_MODEL.wall_ids[i]);
        if (!wall)
            return 11;
        // The element's first wall holds its type; its other walls (negative
        // types) and shear walls (-2) have no row of their own.
        int kind;
        // Type 0, an element with both ends free, also falls to the default and gets no row.
        switch (wall->work_int[DWQB_PW_TYPE]) {
        case 2: kind = DWQB_ROW_FREE_START; break;
        case 1: kind = DWQB_ROW_FREE_END; break;
        case 3: kind = DWQB_ROW_INTERNAL; break;
        default: continue;
        }
        P.row_kind[i] = kind;
        const double t = wall->plate[DWQB_PLATE_T];
        // A plate 200 long and 10 thick gives 20.
        P.row_ct[i] = t != 0.0 ? std::fabs(wall->plate[DWQB_PLATE_LENGTH] / t) : 0.0;
        // The element's ends: station 0 or 10 (centre fibre) of its first
        // and last wall, by whether the element runs with those walls.
        P.row_points[i][0] = 33 * wall->work_int[DWQB_PW_START_POS] + (wall->work_int[DWQB_PW_WITH_START] == 1 ? 0 : 30);
        // The list position serves as the table row, so the flat arrays must follow the order of
        // the wall list. For a last wall at position 3 the end is point 99 + 30 = 129 when the
        // element runs with it, and 99 when it runs against it.
        P.row_points[i][1] = 33 * wall->work_int[DWQB_PW_END_POS] + (wall->work_int[DWQB_PW_WITH_END] == 1 ? 30 : 0);
        P.row_cut[i][0] = wall->plate[DWQB_PLATE_CUT_START];
        P.row_cut[i][1] = wall->plate[DWQB_PLATE_CUT_END];
    }
    return 0;
}

int Dwqb_Clear_Point_Tables()
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    int kind[DWQB_TABLE_ROWS];
    int points[DWQB_TABLE_ROWS][2];
    // The row kinds and end points are carried over the reset, so they outlive a clearing; the
    // ratios and cuts of the rows do not.
    std::memcpy(kind, P.row_kind, sizeof kind);
    std::memcpy(points, P.row_points, sizeof points);
    P = Dwqb_Point_Tables{};
    std::memcpy(P.row_kind, kind, sizeof kind);
    std::memcpy(P.row_points, points, sizeof points);
    // Cosine of an unrotated axis system.
    P.cos_alpha = 1.0;
    return 0;
}

// Takes section values from v instead of a wall model: v[13] to v[16] are the limits of y and z,
// and the moduli and shear values enter the factors as reciprocals with the sign they have in v.
// row_count is left as it was.
void Dwqb_Fill_Given_Points(const double *v, int type)
{
    Dwqb_Point_Tables &P = DWQB_POINT_TABLES;
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    // The smaller side of the bounding box stands in for the thickness, both as t_max and at the
    // points.
    const double m = std::fmin(v[14] - v[13], v[16] - v[15]);
    sv.A = v[0];
    sv.Iy_0 = sv.Iy = sv.I1 = v[1];
    sv.Iz_0 = sv.Iz = sv.I2 = v[5];
    sv.ys = v[11];
    sv.zs = v[12];
    sv.z_min = v[15];
    sv.z_max = v[16];
    sv.t_max = m;
    sv.W[0] = v[2];
    sv.W[1] = v[3];
    P.station_count = 1;
    const double r_A = _Reciprocal(v[0]);
    if (type == 1 || type == 2 || type == 5 || type == 6 || type == 7) {
        sv.IT = v[10];
        sv.y_min = v[13];
        sv.y_max = v[14];
        sv.W[2] = v[6];
        sv.W[3] = v[7];
        P.point_count = 4;
        const double py[4] = {v[14], v[13], v[14], v[13]};
        const double pz[4] = {v[16], v[16], v[15], v[15]};
        const bool rectangular_shear = type >= 5;
        // Corners in the order upper z first, and within it upper y first. Point 2 lies at (v[14],
        // v[15]) and so takes 1 / v[3] for f_M1 and 1 / v[6] for f_M2.
        for (int p = 0; p < 4; ++p) {
            P.y[p] = py[p];
            P.z[p] = pz[p];
            P.t[p] = m;
            P.f_N[p] = r_A;
            P.f_M1[p] = _Reciprocal(p < 2 ? v[2] : v[3]);
            P.f_M2[p] = _Reciprocal(p % 2 == 0 ? v[6] : v[7]);
            P.f_T[p] = _Reciprocal(v[9]);
            // Rectangle: the greatest shear stress is 1.5 times the mean.
            P.f_V1[p] = rectangular_shear ? 1.5 * r_A : _Reciprocal(v[8]);
            P.f_V2[p] = rectangular_shear ? 1.5 * r_A : _Reciprocal(v[4]);
        }
    } else {
        // Two points at y = 0, the upper z limit first. f_M2, f_V1 and f_T are not written here,
        // nor are IT, the y limits and W[2], W[3], so these keep their former contents unless they
        // were cleared before.
        P.point_count = 2;
        for (int p = 0; p < 2; ++p) {
            P.y[p] = 0.0;
            P.z[p] = p == 0 ? v[16] : v[15];
            P.t[p] = m;
            P.f_N[p] = r_A;
            P.f_M1[p] = _Reciprocal(p == 0 ? v[2] : v[3]);
            P.f_V2[p] = _Reciprocal(v[4]);
        }
    }
}
