// dwqb_wall_torsion.cpp - torsion constant of a wall with its fillets.
#include "didivaze/dwqb_wall_torsion.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_model.h"

namespace {

bool _Counts(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// Length of an outline piece: its chord, or max(1, 2 count) chords of a
// curved piece.
double _Piece_Length(const Dwqb_Outline_Segment &seg)
{
    if (!(seg.flags & DWQB_SEG_ARC))
        return std::hypot(seg.y2 - seg.y1, seg.z2 - seg.z1);
    int n = std::max(1, 2 * seg.count);
    double y0, z0, length = 0.0;
    Dwqb_Outline_Point(-1.0, &seg, &y0, &z0);
    for (int i = 1; i <= n; ++i) {
        double y1, z1;
        Dwqb_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y1, &z1);
        length += std::hypot(y1 - y0, z1 - z0);
        y0 = y1;
        z0 = z1;
    }
    return length;
}

// Distance of (y, z) from the line of the wall's chord.
double _Off_Axis(const Dwqb_Line_Geometry &g, double y, double z)
{
    return std::fabs((y - g.y_a) * g.sin_a - (z - g.z_a) * g.cos_a);
}

// Torsion constant (len / 3) w (w2 + d2 / 4) of a strip of length len whose
// width runs linearly with the mean w and the end difference d, times
// factor (1 a whole strip, 1/2 one side of it, 1/4 one corner).
double _Strip(double len, double w, double d, double factor)
{
    return factor * len / 3.0 * w * (w * w + d * d / 4.0);
}

// The net term of the fillet piece F at the node (ny, nz) of the wall:
// the widened strip from the fillet middle to where it meets the face,
// less the half of the plain strip on F's side under the same stretch.
// near_first: F's first point is its near end (the fillet middle). other:
// the fillet piece on the other side of the node.
double _Corner(const Dwqb_Line *w, const Dwqb_Outline_Segment &F, bool near_first, const Dwqb_Outline_Segment &other,
               bool other_near_first, bool at_start, double t_m)
{
    const Dwqb_Line_Geometry &g = w->geo;
    double ny = at_start ? g.y_a : g.y_e, nz = at_start ? g.z_a : g.z_e;
    double near_y = near_first ? F.y1 : F.y2, near_z = near_first ? F.z1 : F.z2;
    double far_y = near_first ? F.y2 : F.y1, far_z = near_first ? F.z2 : F.z1;
    double p;
    Dwqb_Line_Coords(far_y, far_z, &g, &p, nullptr);
    double ay = (1.0 - p) / 2.0 * g.y_a + (1.0 + p) / 2.0 * g.y_e;
    double az = (1.0 - p) / 2.0 * g.z_a + (1.0 + p) / 2.0 * g.z_e;
    double w_far = 2.0 * std::hypot(far_y - ay, far_z - az);
    // Width at the fillet middle: across the wall, from F's near end to the
    // other side's near end when that side has a fillet too, else to the
    // plain face; and never more than twice F's distance from the node.
    double other_side = at_start ? t_m / 2.0 - g.dt : t_m / 2.0 + g.dt;
    if (_Counts(other)) {
        double oy = other_near_first ? other.y1 : other.y2, oz = other_near_first ? other.z1 : other.z2;
        other_side = _Off_Axis(g, oy, oz);
    }
    double w_near = std::min(2.0 * std::hypot(near_y - ny, near_z - nz), _Off_Axis(g, near_y, near_z) + other_side);
    double chord = std::hypot(g.y_e - g.y_a, g.z_e - g.z_a);
    double s_w = std::fabs(at_start ? p + 1.0 : p - 1.0) * chord / 2.0;
    double s_F = _Piece_Length(F);
    double w_bar = (w_far + w_near) / 2.0;
    double corner = _Strip(s_F + s_w, w_bar, w_far - w_near, 0.25);
    double plain = _Strip(s_w, (t_m + w_far) / 2.0, w_far - t_m, 0.5);
    return corner - plain;
}

} // namespace

void Dwqb_Wall_Torsion(const Dwqb_Line *wall, double *out)
{
    if (!out)
        return;
    *out = 0.0;
    if (!wall)
        return;
    const Dwqb_Line_Geometry &g = wall->geo;
    double t_m = 2.0 * g.t_m;
    double value = _Strip(g.L, t_m, 4.0 * g.dt, 1.0);
    const Dwqb_Outline_Segment *o = wall->outline;
    if (wall->start_ccw || wall->start_cw) {
        const Dwqb_Outline_Segment &right = o[DWQB_SEG_START_FILLET_RIGHT];
        const Dwqb_Outline_Segment &left = o[DWQB_SEG_START_FILLET_LEFT];
        if (_Counts(right))
            value += _Corner(wall, right, true, left, false, true, t_m);
        if (_Counts(left))
            value += _Corner(wall, left, false, right, true, true, t_m);
    }
    if (wall->end_cw || wall->end_ccw) {
        const Dwqb_Outline_Segment &right = o[DWQB_SEG_END_FILLET_RIGHT];
        const Dwqb_Outline_Segment &left = o[DWQB_SEG_END_FILLET_LEFT];
        if (_Counts(right))
            value += _Corner(wall, right, false, left, true, false, t_m);
        if (_Counts(left))
            value += _Corner(wall, left, true, right, false, false, t_m);
    }
    *out = value;
}
