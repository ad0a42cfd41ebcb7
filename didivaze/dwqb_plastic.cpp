// dwqb_plastic.cpp - equal-area axes and plastic section moduli.
#include "didivaze/dwqb_plastic.h"

#include <cmath>

#include "didivaze/dwqb_model.h"

// Finds the two axes that halve the wall area and sums the first moments of area about them.
// Dwqb_Plastic_Values takes a bracket from the node coordinates, _Equal_Area_Axis moves a trial
// axis inside it while _Split_Area weighs both sides, and _Plastic_Modulus then works from the
// axes found. The walls and nodes come from the global lists, which have to be filled before the
// call.
double DWQB_PLASTIC_Y = 0.0;
double DWQB_PLASTIC_Z = 0.0;

namespace {

// Coordinate of a node across the axis: y (axis parallel to z) or z.
double _Across(const Dwqb_Node *n, bool in_y)
{
    return in_y ? n->y : n->z;
}

double _Chord(const Dwqb_Line *w)
{
    double dy = w->end->y - w->start->y, dz = w->end->z - w->start->z;
    return std::sqrt(dy * dy + dz * dz);
}

// Area on the far side (u) and the near side (v) of the axis at m.
void _Split_Area(double m, bool in_y, double *u, double *v)
{
    *u = 0.0;
    *v = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double a = _Across(w->start, in_y), e = _Across(w->end, in_y);
        double t = w->t_mean, L = _Chord(w);
        if (std::fabs(a - m) < t / 2.0 && std::fabs(e - m) < t / 2.0) {
            double mean = (a + e) / 2.0;
            *u += L * (mean + t / 2.0 - m);
            *v += L * (m - mean + t / 2.0);
        } else if (a >= m && e >= m) {
            *u += t * L;
        } else if (a <= m && e <= m) {
            *v += t * L;
        } else {
            double above = a > m ? a - m : e - m;
            double below = a > m ? m - e : m - a;
            *u += t * L * above / (above + below);
            *v += t * L * below / (above + below);
        }
    }
}

double _Equal_Area_Axis(double A, double start, double lo, double hi, bool in_y)
{
    double m = start;
    if (!DWQB_LINES.head)
        return m;
    // Assumed area differences at the bracket ends: +A with the axis below all walls, -A with it
    // above them. Each stays in use until a trial axis replaces that end.
    double w_lo = A, w_hi = -A;
    for (int step = 0; step < 50; ++step) {
        double u, v;
        _Split_Area(m, in_y, &u, &v);
        double w = u - v;
        if (std::fabs(w) < 0.0001 * A)
            break;
        if (u > v) {
            lo = m;
            w_lo = w;
        } else {
            hi = m;
            w_hi = w;
        }
        if (hi - lo < 0.001)
            break;
        // Mean of the regula falsi fraction and one half, which keeps the new axis between 25 %
        // and 75 % of the bracket. With w_lo = 0.2 A and w_hi = -0.6 A it is 0.125 + 0.25 = 0.375.
        m = lo + (0.5 * w_lo / (w_lo - w_hi) + 0.25) * (hi - lo);
    }
    return m;
}

// Sum of t * length * distance of the walls' pieces on both sides of the
// axis at m.
double _Plastic_Modulus(double m, bool in_y)
{
    double sum = 0.0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double a = _Across(w->start, in_y), e = _Across(w->end, in_y);
        double t = w->t_mean, L = _Chord(w);
        if ((a >= m && e >= m) || (a <= m && e <= m)) {
            sum += t * L * std::fabs((a + e) / 2.0 - m);
            continue;
        }
        // The ends lie on opposite sides here, so e - a is not 0. With a = -2, e = 6, m = 0, f is
        // 0.25 and the pieces add 0.25 t L + 2.25 t L.
        double f = (m - a) / (e - a); // fraction of the wall up to the cut
        sum += t * f * L * std::fabs(a - m) / 2.0 + t * (1.0 - f) * L * std::fabs(e - m) / 2.0;
    }
    return sum;
}

} // namespace

void Dwqb_Plastic_Values(double A, double y0, double z0)
{
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    bool set = false;
    for (const Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        if (!set || n->y < y_min)
            y_min = n->y;
        if (!set || n->y > y_max)
            y_max = n->y;
        if (!set || n->z < z_min)
            z_min = n->z;
        if (!set || n->z > z_max)
            z_max = n->z;
        set = true;
    }
    double m_y = _Equal_Area_Axis(A, y0, y_min, y_max, true);
    double m_z = _Equal_Area_Axis(A, z0, z_min, z_max, false);
    DWQB_PLASTIC_Y = m_y;
    DWQB_PLASTIC_Z = m_z;
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    sv.plastic_axis[0] = m_y;
    sv.plastic_axis[1] = m_z;
    sv.Wpl[0] = _Plastic_Modulus(m_z, false);
    sv.Wpl[1] = _Plastic_Modulus(m_y, true);
}
