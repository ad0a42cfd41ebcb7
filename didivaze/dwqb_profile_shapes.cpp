// dwqb_profile_shapes.cpp - centre-line wall models of rolled and built-up
// profiles (see dwqb_profile_shapes.h).
//
// c/t follows the widths of EN 1993-1-1, Table 5.2: an outstand flange from
// its free edge to the root (web face plus root radius, or plus the smaller
// plate thickness as a weld or corner allowance when no radius is given), an
// internal part between the roots.
#include "didivaze/dwqb_profile_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_point_tables.h"
#include "didivaze/profil_values.h"

namespace {

// One straight plate between two node centres. The direction matters: DWQB_ROW_FREE_START means
// the free edge lies at the start node, DWQB_ROW_FREE_END at the end node, so swapping start and
// end also requires changing the kind.
struct Shape_Wall {
    int start, end; // node numbers 1..n
    double t;
    int kind;       // DWQB_ROW_*
    double ct;
};

// Collects a shape in double precision before anything is written to the model. A node's number is
// its position in the order of the node() calls, and the wall() calls refer to it, so inserting or
// reordering nodes renumbers the walls' ends.
struct Shape {
    std::vector<std::pair<double, double>> nodes;
    std::vector<Shape_Wall> walls;
    void node(double y, double z) { nodes.emplace_back(y, z); }
    void wall(int a, int e, double t, int kind, double ct) { walls.push_back(Shape_Wall{a, e, t, kind, ct}); }
};

enum Kind { NONE, I_H, TEE, CHANNEL, ANGLE, ZED, RHS, CHS, Q22, Q23, Q24, Q31 };

// Maps the class from the profile tables to a builder. The plain numbers 8, 9, 10 and 13 are the
// loader's shape kinds for the built-up sections. An unlisted class gives NONE, and the caller
// then does not fall back on the name.
Kind _Kind_Of_Class(int cls)
{
    switch (cls) {
    case PROFIL_CLASS_I: return I_H;
    case PROFIL_CLASS_TEE: return TEE;
    case PROFIL_CLASS_CHANNEL: return CHANNEL;
    case PROFIL_CLASS_RHS: return RHS;
    case PROFIL_CLASS_ANGLE: return ANGLE;
    case PROFIL_CLASS_ZED: return ZED;
    case PROFIL_CLASS_CHS: return CHS;
    case 8: return Q31;
    case 9: return Q23;
    case 10: return Q24;
    case 13: return Q22;
    default: return NONE;
    }
}

// A name shorter than the prefix does not match, because strncmp stops at the differing
// terminator.
bool _Begins(const char *name, const char *prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Chooses the builder from the leading characters, case-sensitively. An empty name gives NONE.
Kind _Kind_Of_Name(const char *name)
{
    // Unsigned, because the comparison with 171 below could never succeed where plain char is
    // signed.
    const unsigned char c = static_cast<unsigned char>(name[0]);
    if (c == 'H' || c == 'I' || c == 'S' || c == 'W' || _Begins(name, "DIL"))
        return I_H;
    if (c == 'C' || c == 'U')
        return CHANNEL;
    if (c == 'L')
        return ANGLE;
    if (c == 'Z')
        return ZED;
    // 171: the half sign of code page 850 (half I sections).
    if (_Begins(name, "1/2I") || c == 'T' || c == 171)
        return TEE;
    // Must come before the test for 'R' alone, otherwise names beginning with "RR" would become
    // circular tubes.
    if (c == 'M' || _Begins(name, "QR") || _Begins(name, "RR"))
        return RHS;
    if (c == 'R')
        return CHS;
    if (_Begins(name, "Q23"))
        return Q23;
    if (_Begins(name, "Q24"))
        return Q24;
    if (_Begins(name, "Q22"))
        return Q22;
    if (_Begins(name, "Q31"))
        return Q31;
    return NONE;
}

void _I_H(Shape &s, double h, double b, double t_w, double t_f, double r)
{
    const double m = std::min(t_w, t_f);
    const double z_b = t_f / 2.0 - h, z_t = -t_f / 2.0;
    double c_f, c_w;
    // With a radius the root ends the plate, otherwise the smaller thickness does. For h = 30, b =
    // 30, t_w = 1.1, t_f = 1.9, r = 2.7: c_f = (15 - 0.55 - 2.7) / 1.9 = 6.18 and c_w = (30 - 3.8
    // - 5.4) / 1.1 = 18.9.
    if (r > 0.01) {
        c_f = (b / 2.0 - t_w / 2.0 - r) / t_f;
        c_w = (h - 2.0 * t_f - 2.0 * r) / t_w;
    } else {
        c_f = (b / 2.0 - (t_w / 2.0 + m)) / t_f;
        c_w = (h - 2.0 * t_f - 2.0 * m) / t_w;
    }
    s.node(0.0, z_b);
    s.node(-b / 2.0, z_b);
    s.node(-b, z_b);
    s.node(0.0, z_t);
    s.node(-b / 2.0, z_t);
    s.node(-b, z_t);
    s.wall(1, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(3, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(2, 5, t_w, DWQB_ROW_INTERNAL, c_w);
    s.wall(4, 5, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(6, 5, t_f, DWQB_ROW_FREE_START, c_f);
}

// The flange lies at the -h side and the stem runs up to z = 0. Its free end is the outer edge
// itself, so no half thickness is taken off there, and its c loses only one flange and one root
// allowance.
void _Tee(Shape &s, double h, double b, double t_w, double t_f)
{
    const double m = std::min(t_w, t_f);
    const double z = t_f / 2.0 - h;
    const double c_f = ((b - t_w) / 2.0 - m) / t_f;
    s.node(0.0, z);
    s.node(-b / 2.0, z);
    s.node(-b, z);
    s.node(-b / 2.0, 0.0);
    s.wall(1, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(3, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(4, 2, t_w, DWQB_ROW_FREE_START, (h - t_f - m) / t_w);
}

void _Channel(Shape &s, double h, double b, double t_w, double t_f)
{
    const double m = std::min(t_w, t_f);
    const double c_f = (b - m - t_w / 2.0) / t_f;
    s.node(-b, t_f / 2.0 - h);
    s.node(-t_w / 2.0, t_f / 2.0 - h);
    s.node(-t_w / 2.0, -t_f / 2.0);
    s.node(-b, -t_f / 2.0);
    s.wall(1, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(2, 3, t_w, DWQB_ROW_INTERNAL, (h - 2.0 * t_f - 2.0 * m) / t_w);
    // Drawn from the web outwards, unlike the first flange, so its free edge is at the end node.
    s.wall(3, 4, t_f, DWQB_ROW_FREE_END, c_f);
}

void _Angle(Shape &s, double h, double b, double P2, double P3)
{
    // A third value near zero means that both legs have the thickness P2. Without this the second
    // leg would get almost no thickness and its c/t would divide by almost zero.
    const bool equal = std::fabs(P3) < 0.01;
    const double t1 = P2, t2 = equal ? P2 : P3;
    const double k = equal ? t1 : std::min(t1, t2);
    s.node(-t1 / 2.0, -h);
    s.node(-t1 / 2.0, -t2 / 2.0);
    s.node(-b, -t2 / 2.0);
    s.wall(1, 2, t1, DWQB_ROW_FREE_START, (h - k - t2 / 2.0) / t1);
    s.wall(3, 2, t2, DWQB_ROW_FREE_START, (b - t1 / 2.0 - k) / t2);
}

// The flanges point to opposite sides of the web, so b is the overall width across both. Two
// flanges 8 wide sharing a web of 1 give b = 2 x 8 - 1 = 15, and (b - t_w) / 2 = 7 is the outstand
// from the web face.
void _Zed(Shape &s, double h, double b, double t_w, double t_f)
{
    const double m = std::min(t_w, t_f);
    const double c_f = ((b - t_w) / 2.0 - m) / t_f;
    s.node(0.0, t_f / 2.0 - h);
    s.node(-b / 2.0, t_f / 2.0 - h);
    s.node(-b / 2.0, -t_f / 2.0);
    s.node(-b, -t_f / 2.0);
    s.wall(1, 2, t_f, DWQB_ROW_FREE_START, c_f);
    s.wall(2, 3, t_w, DWQB_ROW_INTERNAL, (h - 2.0 * t_f - 2.0 * m) / t_w);
    s.wall(4, 3, t_f, DWQB_ROW_FREE_START, c_f);
}

// Nodes are numbered side by side, not around the ring, so the walls go 1-2, 2-4, 4-3, 3-1 to
// close the cell. The corner allowance is one wall thickness: 20 x 10 x 0.5 gives c_2 = (20 - 1 -
// 1) / 0.5 = 36.
void _Rhs(Shape &s, double h, double b, double t_w, double t_f)
{
    const double m = std::min(t_w, t_f);
    const double c_1 = (b - 2.0 * t_w - 2.0 * m) / t_f;
    const double c_2 = (h - 2.0 * t_f - 2.0 * m) / t_w;
    s.node(-t_w / 2.0, -t_f / 2.0);
    s.node(t_w / 2.0 - b, -t_f / 2.0);
    s.node(-t_w / 2.0, t_f / 2.0 - h);
    s.node(t_w / 2.0 - b, t_f / 2.0 - h);
    s.wall(1, 2, t_f, DWQB_ROW_INTERNAL, c_1);
    s.wall(2, 4, t_w, DWQB_ROW_INTERNAL, c_2);
    s.wall(4, 3, t_f, DWQB_ROW_INTERNAL, c_1);
    s.wall(3, 1, t_w, DWQB_ROW_INTERNAL, c_2);
}

// Replaces the tube by a regular 16-sided polygon whose corners lie on the centre-line circle of
// radius (D - t) / 2. Its perimeter is about 0.6 % shorter than that circle. c/t uses the outer
// diameter.
void _Chs(Shape &s, double D, double t)
{
    const double u = (D - t) / 2.0;
    const double deg = 3.14159265358979323846 / 180.0;
    for (int k = 1; k <= 16; ++k) {
        const double theta = (-90.0 - 22.5 * (k - 1)) * deg;
        s.node(-D / 2.0 + u * std::cos(theta), -D / 2.0 + u * std::sin(theta));
    }
    const double ct = D / t;
    // Two chains start at node 9, opposite node 1: 9-8 down to 2-1 here, then 9-10 up to 15-16,
    // and the last wall 16-1 closes the ring.
    for (int j = 0; j <= 7; ++j)
        s.wall(9 - j, 8 - j, t, DWQB_ROW_TUBE, ct);
    for (int k = 9; k <= 15; ++k)
        s.wall(k, k + 1, t, DWQB_ROW_TUBE, ct);
    s.wall(16, 1, t, DWQB_ROW_TUBE, ct);
}

void _Q22(Shape &s, const double *P)
{
    const double k1 = std::min(P[1], P[3]);
    s.node(P[4] / 2.0, P[1] / 2.0 - P[0]);
    s.node(0.0, P[1] / 2.0 - P[0]);
    s.node(-P[4] / 2.0, P[1] / 2.0 - P[0]);
    s.node(P[5] / 2.0, -P[2] / 2.0);
    s.node(0.0, -P[2] / 2.0);
    s.node(-P[5] / 2.0, -P[2] / 2.0);
    const double c_1 = (P[4] / 2.0 - (P[3] / 2.0 + k1)) / P[1];
    // Both web ends get the same allowance, the smallest of the three plate thicknesses.
    const double c_3 = (P[0] - 2.0 * std::min(k1, P[2]) - (P[1] + P[2])) / P[3];
    const double c_4 = (P[5] / 2.0 - (P[3] / 2.0 + std::min(P[3], P[2]))) / P[2];
    s.wall(1, 2, P[1], DWQB_ROW_FREE_START, c_1);
    s.wall(3, 2, P[1], DWQB_ROW_FREE_START, c_1);
    s.wall(2, 5, P[3], DWQB_ROW_INTERNAL, c_3);
    s.wall(4, 5, P[2], DWQB_ROW_FREE_START, c_4);
    s.wall(6, 5, P[2], DWQB_ROW_FREE_START, c_4);
}

// Box with two flanges of width P4 that project beyond the webs. P6 is the thickness of both webs
// together, so one web has P6 / 2 and reaches P6 / 4 to either side of its centre line.
void _Q31(Shape &s, const double *P)
{
    // Distance from flange edge to web centre line. The limit P6 / 4 keeps the web within the
    // flange: P2 = 0 and P6 = 2 give a = 0.5 and an outstand c_1 of 0. The limit 0.001 keeps the
    // edge node and web node apart.
    const double a = std::max({P[2], 0.001, P[6] / 4.0});
    const double z_1 = P[5] / 2.0 - P[7], z_2 = -P[1] / 2.0;
    s.node(P[4] / 2.0, z_1);
    s.node(P[4] / 2.0 - a, z_1);
    s.node(a - P[4] / 2.0, z_1);
    s.node(-P[4] / 2.0, z_1);
    s.node(P[4] / 2.0, z_2);
    s.node(P[4] / 2.0 - a, z_2);
    s.node(a - P[4] / 2.0, z_2);
    s.node(-P[4] / 2.0, z_2);
    const double c_1 = (a - P[6] / 4.0) / P[1];
    // Clear width between the web faces: P4 = 40, a = 5, P6 = 2 give 30 - 1 = 29, divided by the
    // plate thickness.
    const double c_2 = (std::fabs(2.0 * (a - P[4] / 2.0)) - P[6] / 2.0) / P[1];
    const double c_3 = (P[7] - (P[1] + P[5])) / (P[6] / 2.0);
    const double c_4 = (a - P[6] / 4.0) / P[5];
    const double c_5 = (std::fabs(2.0 * (a - P[4] / 2.0)) - P[6] / 2.0) / P[5];
    s.wall(5, 6, P[1], DWQB_ROW_FREE_START, c_1);
    s.wall(6, 7, P[1], DWQB_ROW_INTERNAL, c_2);
    s.wall(6, 2, P[6] / 2.0, DWQB_ROW_INTERNAL, c_3);
    s.wall(1, 2, P[5], DWQB_ROW_FREE_START, c_4);
    s.wall(2, 3, P[5], DWQB_ROW_INTERNAL, c_5);
    s.wall(8, 7, P[1], DWQB_ROW_FREE_START, c_1);
    s.wall(7, 3, P[6] / 2.0, DWQB_ROW_INTERNAL, c_3);
    s.wall(4, 3, P[5], DWQB_ROW_FREE_START, c_4);
}

// Trough whose cross plate sits at depth o between the webs, which continue past it to z = 0 as
// free stubs. The nodes place the webs P4 - 2p apart while c/t takes their spacing from P0, so the
// two agree only if P0 = P4 - 2p.
void _Q24(Shape &s, const double *P)
{
    const double p = std::max({P[2], 0.001, P[6] / 4.0});
    const double o = std::max({P[3], 0.001, P[1] / 2.0});
    const double z_1 = P[5] / 2.0 - P[7];
    s.node(P[4] / 2.0, z_1);
    s.node(P[4] / 2.0 - p, z_1);
    s.node(p - P[4] / 2.0, z_1);
    s.node(-P[4] / 2.0, z_1);
    s.node(P[4] / 2.0 - p, -o);
    s.node(p - P[4] / 2.0, -o);
    s.node(P[4] / 2.0 - p, 0.0);
    s.node(p - P[4] / 2.0, 0.0);
    const double c_1 = (o - P[1] / 2.0) / (P[6] / 2.0);
    const double c_2 = (P[0] - P[6] / 2.0) / P[1];
    const double c_3 = (P[7] - P[5] - (P[1] / 2.0 + o)) / (P[6] / 2.0);
    const double c_4 = (p - P[6] / 4.0) / P[5];
    const double c_5 = (P[0] - P[6] / 2.0) / P[5];
    s.wall(7, 5, P[6] / 2.0, DWQB_ROW_FREE_START, c_1);
    s.wall(6, 5, P[1], DWQB_ROW_INTERNAL, c_2);
    s.wall(5, 2, P[6] / 2.0, DWQB_ROW_INTERNAL, c_3);
    s.wall(1, 2, P[5], DWQB_ROW_FREE_START, c_4);
    s.wall(2, 3, P[5], DWQB_ROW_INTERNAL, c_5);
    s.wall(8, 6, P[6] / 2.0, DWQB_ROW_FREE_START, c_1);
    s.wall(6, 3, P[6] / 2.0, DWQB_ROW_INTERNAL, c_3);
    s.wall(4, 3, P[5], DWQB_ROW_FREE_START, c_4);
}

// Like the box with projecting flanges, but the plate at the z = 0 side is split into two strips,
// one on each web. Nodes 7 and 8 are not joined, so the section stays open.
void _Q23(Shape &s, const double *P)
{
    const double q = P[6] / 4.0;
    const double a2 = std::max({P[2], 0.001, q});
    const double a3 = std::max({P[3], 0.001, q});
    const double z_1 = P[5] / 2.0 - P[7], z_2 = -P[1] / 2.0;
    const double e = P[4] / 2.0 - a2 + a3;
    double c_R;
    // Strip width, enlarged where P0 would not reach past the web. With q = 0.5, a3 = 2 and P0 =
    // 2.2 only 0.2 remains, so c_R = 2.5 and the inner edge lies at the web face. The 0.001 case
    // keeps the inner edge node off the web node.
    if (std::max(q, P[0] - a3) < 0.001)
        c_R = a3 + 0.001;
    else if (q > P[0] - a3)
        c_R = q + a3;
    else
        c_R = P[0];
    s.node(P[4] / 2.0, z_1);
    s.node(P[4] / 2.0 - a2, z_1);
    s.node(a2 - P[4] / 2.0, z_1);
    s.node(-P[4] / 2.0, z_1);
    s.node(e, z_2);
    s.node(P[4] / 2.0 - a2, z_2);
    s.node(e - c_R, z_2);
    s.node(c_R - e, z_2);
    s.node(a2 - P[4] / 2.0, z_2);
    s.node(a2 - P[4] / 2.0 - a3, z_2);
    const double k1 = (a3 - q) / P[1];
    const double c_2 = c_R / P[1] - k1;
    const double c_3 = (P[7] - (P[5] + P[1])) / (P[6] / 2.0);
    const double c_4 = (a2 - q) / P[5];
    const double c_5 = (std::fabs(2.0 * (a2 - P[4] / 2.0)) - P[6] / 2.0) / P[5];
    s.wall(5, 6, P[1], DWQB_ROW_FREE_START, k1);
    s.wall(7, 6, P[1], DWQB_ROW_FREE_START, c_2);
    s.wall(6, 2, P[6] / 2.0, DWQB_ROW_FREE_START, c_3);
    s.wall(1, 2, P[5], DWQB_ROW_FREE_START, c_4);
    s.wall(2, 3, P[5], DWQB_ROW_INTERNAL, c_5);
    s.wall(10, 9, P[1], DWQB_ROW_FREE_START, k1);
    s.wall(8, 9, P[1], DWQB_ROW_FREE_START, c_2);
    s.wall(9, 3, P[6] / 2.0, DWQB_ROW_FREE_START, c_3);
    s.wall(4, 3, P[5], DWQB_ROW_FREE_START, c_4);
}

} // namespace

int Dwqb_Profile_Line_Model(int table_flag, const char *name, const float *values, int *out_flag)
{
    if (out_flag)
        *out_flag = 1;
    // Cleared before the early returns, so a leftover count from the previous section cannot pass
    // for a result. The return value is 0 either way; the counts tell whether a shape was built.
    DWQB_MODEL.node_count = 0;
    DWQB_MODEL.wall_count = 0;
    if (!name || !values)
        return 0;
    Kind kind = NONE;
    int cls = 0;
    if (table_flag >= 1)
        cls = Profil_Shape_Class(name);
    // The table class takes precedence; the name's letters decide only when the class is 0 or the
    // tables were not asked for.
    if (cls != 0)
        kind = _Kind_Of_Class(cls);
    else
        kind = _Kind_Of_Name(name);

    double P[8];
    // Eight values are read for any kind, and index 25 as well with a table flag, so the array
    // must be long enough even for a tube.
    for (int i = 0; i < 8; ++i)
        P[i] = values[i];
    const double r = table_flag >= 1 ? double(values[25]) : 0.0;
    Shape s;
    switch (kind) {
    case I_H: _I_H(s, P[0], P[1], P[2], P[3], r); break;
    case TEE: _Tee(s, P[0], P[1], P[2], P[3]); break;
    case CHANNEL: _Channel(s, P[0], P[1], P[2], P[3]); break;
    case ANGLE: _Angle(s, P[0], P[1], P[2], P[3]); break;
    case ZED: _Zed(s, P[0], P[1], P[2], P[3]); break;
    case RHS: _Rhs(s, P[0], P[1], P[2], P[3]); break;
    case CHS: _Chs(s, P[0], P[2]); break;
    case Q22: _Q22(s, P); break;
    case Q23: _Q23(s, P); break;
    case Q24: _Q24(s, P); break;
    case Q31: _Q31(s, P); break;
    case NONE: return 0;
    }

    Dwqb_Model &M = DWQB_MODEL;
    Dwqb_Point_Tables &T = DWQB_POINT_TABLES;
    const int n = int(s.nodes.size()), m = int(s.walls.size());
    for (int i = 0; i < n; ++i) {
        // The model receives the double coordinates and ids from 1, the flat arrays float copies
        // at index id - 1. The tube is the largest shape here, with 16 nodes and 16 walls.
        Dwqb_Add_Node(i + 1, s.nodes[size_t(i)].first, s.nodes[size_t(i)].second);
        M.node_ids[i] = i + 1;
        M.node_y[i] = float(s.nodes[size_t(i)].first);
        M.node_z[i] = float(s.nodes[size_t(i)].second);
    }
    for (int i = 0; i < m; ++i) {
        const Shape_Wall &w = s.walls[size_t(i)];
        Dwqb_Add_Simple_Line(i + 1, w.start, w.end, w.t);
        M.wall_ids[i] = i + 1;
        // The flat arrays hold node indices from 0, not ids: the tube wall from node 9 to node 8
        // is stored as 8 and 7.
        M.wall_start[i] = w.start - 1;
        M.wall_end[i] = w.end - 1;
        M.wall_t[i] = float(w.t);
        // Row i describes wall i, so both must be filled in the same order.
        T.row_kind[i] = w.kind;
        T.row_ct[i] = w.ct;
    }
    M.node_count = n;
    M.wall_count = m;
    return 0;
}
