// profil_outline.cpp - wall models of database profiles by shape letter and
// the four-arc ellipse fit (see profil_outline.h).
//
// Notation: h = V0, b = V1, rK = max(VK, 0); z runs down from the top edge.
// Node lists (use counts in brackets) and walls start->end:
//   "D" 6 nodes 5 walls: 0 (b, zt)[1] 1 (b/2, zw)[3] 2 (0, zt)[1]
//       3 (b, h-zt)[1] 4 (b/2, h-zw)[3] 5 (0, h-zt)[1];
//       0->1, 2->1, 1->4 (web), 3->4, 5->4
//   "T" 4 nodes 3 walls: 0 (b, zt) 1 (b/2, zw) 2 (0, zt) 3 (b/2, h);
//       0->1, 2->1, 1->3
//   "U" 4 nodes 3 walls: 0 (0, zt) 1 (L, zw) 2 (L, h-zw) 3 (0, h-zt); 0->1,
//       1->2, 2->3, L = V1 - V2/2
//   "Z" 4/3, "L" 3/2, "R" 4/4, "K" 2/2, "E" 4/4, "F" 2/1.
#include "didivaze/profil_outline.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

// Centre line and thicknesses of a flange with an inner slope of p percent
// (p <= 0: parallel faces). L is the flange length from the tip to the web
// centre line, f the share of L between the tip and the point where the
// nominal thickness t_f is measured.
struct Flange {
    double zt; // centre line at the tip
    double zw; // centre line at the web
    double tt; // thickness at the tip
    double tw; // thickness at the web
    double A;  // end angle, degrees
};

Flange _Flange(double t_f, double p, double L, double f)
{
    if (p <= 0.0)
        return Flange{t_f / 2.0, t_f / 2.0, t_f, t_f, 0.0};
    const double a = std::atan(p / 100.0) / 2.0;
    Flange fl;
    fl.zt = t_f / 2.0 - f * std::tan(a) * L;
    fl.zw = t_f / 2.0 + (1.0 - f) * std::tan(a) * L;
    fl.tt = 2.0 * fl.zt / std::cos(a);
    fl.tw = 2.0 * fl.zw / std::cos(a);
    fl.A = a * DEGREES_PER_RADIAN;
    return fl;
}

double _R(const Profil_Cache_Entry *e, int k)
{
    return std::max(double(e->v[k]), 0.0);
}

Profil_Line_Model *_I_Section(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1];
    const Flange fl = _Flange(e->v[3], e->v[37], b / 2.0, 0.5);
    const double r26 = _R(e, 26), r27 = _R(e, 27);
    Profil_Line_Model *m = Profil_New_Line_Model(6, 5);
    Profil_Set_Node(m, 0, b, fl.zt);
    Profil_Set_Node(m, 1, b / 2.0, fl.zw);
    Profil_Set_Node(m, 2, 0.0, fl.zt);
    Profil_Set_Node(m, 3, b, h - fl.zt);
    Profil_Set_Node(m, 4, b / 2.0, h - fl.zw);
    Profil_Set_Node(m, 5, 0.0, h - fl.zt);
    Profil_Set_Line(m, 0, 0, 1, 0.0, fl.tt, fl.tw, fl.A, 0.0, 0.0, 0.0, r27, r26);
    Profil_Set_Line(m, 1, 2, 1, 0.0, fl.tt, fl.tw, -fl.A, 0.0, r27, r26, 0.0, 0.0);
    Profil_Set_Line(m, 2, 1, 4, 0.0, e->v[2], e->v[2], 0.0, 0.0, r26, r26, r26, r26);
    Profil_Set_Line(m, 3, 3, 4, 0.0, fl.tt, fl.tw, -fl.A, 0.0, r27, r26, 0.0, 0.0);
    Profil_Set_Line(m, 4, 5, 4, 0.0, fl.tt, fl.tw, fl.A, 0.0, 0.0, 0.0, r27, r26);
    return m;
}

Profil_Line_Model *_Tee(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1];
    const Flange fl = _Flange(e->v[3], e->v[37], b / 2.0, 0.5);
    const double r26 = _R(e, 26), r27 = _R(e, 27), r28 = _R(e, 28);
    // Tapered web: V38 percent of slope over the web length.
    const double d = e->v[38] > 0.0f ? (h - fl.zw) * 0.01 * e->v[38] : 0.0;
    Profil_Line_Model *m = Profil_New_Line_Model(4, 3);
    Profil_Set_Node(m, 0, b, fl.zt);
    Profil_Set_Node(m, 1, b / 2.0, fl.zw);
    Profil_Set_Node(m, 2, 0.0, fl.zt);
    Profil_Set_Node(m, 3, b / 2.0, h);
    Profil_Set_Line(m, 0, 0, 1, 0.0, fl.tt, fl.tw, fl.A, 0.0, 0.0, 0.0, r27, r26);
    Profil_Set_Line(m, 1, 2, 1, 0.0, fl.tt, fl.tw, -fl.A, 0.0, r27, r26, 0.0, 0.0);
    Profil_Set_Line(m, 2, 1, 3, 0.0, e->v[2] + d, e->v[2] - d, 0.0, 0.0, r26, r28, r26, r28);
    return m;
}

Profil_Line_Model *_Channel(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1];
    const double L = double(e->v[1]) - double(e->v[2]) / 2.0;
    double f = L != 0.0 ? (b / 2.0) / L : 0.5;
    // The series measured at the middle of the flange length.
    if (e->series == 16 || ((e->series == 15 || e->series == 54) && h > 300.0))
        f = 0.5;
    const Flange fl = _Flange(e->v[3], e->v[37], L, f);
    const double r26 = _R(e, 26), r27 = _R(e, 27);
    Profil_Line_Model *m = Profil_New_Line_Model(4, 3);
    Profil_Set_Node(m, 0, 0.0, fl.zt);
    Profil_Set_Node(m, 1, L, fl.zw);
    Profil_Set_Node(m, 2, L, h - fl.zw);
    Profil_Set_Node(m, 3, 0.0, h - fl.zt);
    Profil_Set_Line(m, 0, 0, 1, 0.0, fl.tt, fl.tw, -fl.A, 0.0, r27, r26, 0.0, 0.0);
    Profil_Set_Line(m, 1, 1, 2, 0.0, e->v[2], e->v[2], 0.0, 0.0, r26, r26, 0.0, 0.0);
    Profil_Set_Line(m, 2, 2, 3, 0.0, fl.tw, fl.tt, 0.0, fl.A, r26, r27, 0.0, 0.0);
    return m;
}

Profil_Line_Model *_Zed(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1], t_f = e->v[3];
    const double r26 = _R(e, 26), r27 = _R(e, 27);
    Profil_Line_Model *m = Profil_New_Line_Model(4, 3);
    Profil_Set_Node(m, 0, b, t_f / 2.0);
    Profil_Set_Node(m, 1, b / 2.0, t_f / 2.0);
    Profil_Set_Node(m, 2, b / 2.0, h - t_f / 2.0);
    Profil_Set_Node(m, 3, 0.0, h - t_f / 2.0);
    Profil_Set_Line(m, 0, 0, 1, 0.0, t_f, t_f, 0.0, 0.0, 0.0, 0.0, r27, r26);
    Profil_Set_Line(m, 1, 1, 2, 0.0, e->v[2], e->v[2], 0.0, 0.0, 0.0, r26, r26, 0.0);
    Profil_Set_Line(m, 2, 2, 3, 0.0, t_f, t_f, 0.0, 0.0, r26, r27, 0.0, 0.0);
    return m;
}

Profil_Line_Model *_Angle(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1], t = e->v[2];
    const double r26 = _R(e, 26), r27 = _R(e, 27);
    // Series 60 (rounded outer corner): radii on the outer side too.
    const double q2 = e->series == 60 ? r27 : 0.0;
    const double q3 = e->series == 60 ? _R(e, 28) : 0.0;
    Profil_Line_Model *m = Profil_New_Line_Model(3, 2);
    Profil_Set_Node(m, 0, b - t / 2.0, 0.0);
    Profil_Set_Node(m, 1, b - t / 2.0, h - t / 2.0);
    Profil_Set_Node(m, 2, 0.0, h - t / 2.0);
    Profil_Set_Line(m, 0, 0, 1, 0.0, t, t, 0.0, 0.0, r27, r26, q2, q3);
    Profil_Set_Line(m, 1, 1, 2, 0.0, t, t, 0.0, 0.0, r26, r27, q3, q2);
    return m;
}

Profil_Line_Model *_Rect_Tube(const Profil_Cache_Entry *e)
{
    const double h = e->v[0], b = e->v[1], t = e->v[2];
    const double r26 = _R(e, 26), r27 = _R(e, 27);
    Profil_Line_Model *m = Profil_New_Line_Model(4, 4);
    Profil_Set_Node(m, 0, b - t / 2.0, t / 2.0);
    Profil_Set_Node(m, 1, t / 2.0, t / 2.0);
    Profil_Set_Node(m, 2, b - t / 2.0, h - t / 2.0);
    Profil_Set_Node(m, 3, t / 2.0, h - t / 2.0);
    Profil_Set_Line(m, 0, 1, 0, 0.0, t, t, 0.0, 0.0, r27, r27, r26, r26);
    Profil_Set_Line(m, 1, 0, 2, 0.0, t, t, 0.0, 0.0, r27, r27, r26, r26);
    Profil_Set_Line(m, 2, 1, 3, 0.0, t, t, 0.0, 0.0, r26, r26, r27, r27);
    Profil_Set_Line(m, 3, 3, 2, 0.0, t, t, 0.0, 0.0, r26, r26, r27, r27);
    return m;
}

Profil_Line_Model *_Flat(const Profil_Cache_Entry *e)
{
    Profil_Line_Model *m = Profil_New_Line_Model(2, 1);
    Profil_Set_Node(m, 0, 0.0, e->v[0] / 2.0);
    Profil_Set_Node(m, 1, e->v[1], e->v[0] / 2.0);
    Profil_Set_Line(m, 0, 0, 1, 0.0, e->v[0], e->v[0], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

// Residual of the tangency of the two arcs at s (see Profil_Ellipse_Arc_Fit).
double _Arc_Residual(double a, double b, double s)
{
    const double q = (a / b) * std::sqrt(std::max(b * b - s * s, 0.0));
    const double R1 = ((b - s) * (b - s) + q * q) / (2.0 * (b - s));
    const double R2 = (s * s + (a - q) * (a - q)) / (2.0 * (a - q));
    return (R1 - (b - s)) * (R2 - (a - q)) - s * q;
}
} // namespace

Profil_Ellipse_Fit Profil_Ellipse_Arc_Fit(double a, double b)
{
    Profil_Ellipse_Fit fit{0.0, 0.0, 0.0, 0.0};
    if (!(a > 0.0) || !(b > 0.0))
        return fit;
    const double tolerance = 1e-12 * std::max(a, b) * std::max(a, b);
    // The secant may step outside the quarter; s is kept strictly inside
    // (0, b), where both arc radii exist.
    const double s_low = 1e-9 * b, s_high = b * (1.0 - 1e-9);
    double s1 = 0.8 * b, r1 = _Arc_Residual(a, b, s1);
    double s2 = 0.7 * b, r2 = _Arc_Residual(a, b, s2);
    double s = s2;
    if (r1 != r2 && std::fabs(r2) >= tolerance) {
        for (int step = 0; step < 100; ++step) {
            s = std::clamp((r1 * s2 - r2 * s1) / (r1 - r2), s_low, s_high);
            const double r = _Arc_Residual(a, b, s);
            if (std::fabs(r) < tolerance)
                break;
            bool repeats;
            if (std::fabs(r2 - r) > std::fabs(r1 - r)) {
                repeats = r == r1;
                s2 = s;
                r2 = r;
            } else {
                repeats = r == r2;
                s1 = s;
                r1 = r;
            }
            if (repeats || r1 == r2)
                break;
        }
    }
    fit.s = s;
    fit.q = (a / b) * std::sqrt(std::max(b * b - s * s, 0.0));
    fit.rise_b = b - fit.s;
    fit.rise_a = a - fit.q;
    return fit;
}

Profil_Line_Model *Profil_Round_Tube_Model(double D, double t)
{
    Profil_Line_Model *m = Profil_New_Line_Model(2, 2);
    Profil_Set_Node(m, 0, D - t / 2.0, D / 2.0);
    Profil_Set_Node(m, 1, t / 2.0, D / 2.0);
    const double rise = -(D - t) / 2.0;
    Profil_Set_Line(m, 0, 0, 1, rise, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Profil_Set_Line(m, 1, 1, 0, rise, t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

Profil_Line_Model *Profil_Elliptic_Tube_Model(double a, double e, double t, double yc, double zc)
{
    const Profil_Ellipse_Fit fit = Profil_Ellipse_Arc_Fit(a, e);
    Profil_Line_Model *m = Profil_New_Line_Model(4, 4);
    Profil_Set_Node(m, 0, yc + fit.s, zc + fit.q);
    Profil_Set_Node(m, 1, yc - fit.s, zc + fit.q);
    Profil_Set_Node(m, 2, yc - fit.s, zc - fit.q);
    Profil_Set_Node(m, 3, yc + fit.s, zc - fit.q);
    Profil_Set_Line(m, 0, 0, 1, -(a - fit.q), t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Profil_Set_Line(m, 1, 1, 2, -(e - fit.s), t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Profil_Set_Line(m, 2, 2, 3, -(a - fit.q), t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    Profil_Set_Line(m, 3, 3, 0, -(e - fit.s), t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}

Profil_Line_Model *Profil_Outline_By_Type(const Profil_Cache_Entry *entry)
{
    if (!entry)
        return nullptr;
    const Profil_Cache_Entry *e = entry;
    switch (e->letter) {
    case 'D':
        return _I_Section(e);
    case 'T':
        return _Tee(e);
    case 'U':
        return _Channel(e);
    case 'Z':
        return _Zed(e);
    case 'L':
        return _Angle(e);
    case 'R':
        return _Rect_Tube(e);
    case 'K':
        return Profil_Round_Tube_Model(e->v[0], e->v[2]);
    case 'E': {
        const double t = e->v[3];
        return Profil_Elliptic_Tube_Model((e->v[0] - t) / 2.0, (e->v[1] - t) / 2.0, t, e->v[1] / 2.0,
                                          e->v[0] / 2.0);
    }
    case 'F':
        return _Flat(e);
    default:
        return nullptr;
    }
}
