// dwqb_point_utils.cpp - walking an outline piece, points on a wall's axis
// and faces, wall coordinates of a point, and a wall's plate-element values.
#include "didivaze/dwqb_point_utils.h"

#include <algorithm>
#include <cmath>

#include "didivaze/dwqb_geometry.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_plates.h"

namespace {

// Read-only geometry on a calculated wall model, working in two parameter systems. The outline
// pieces carry ranges of the wall parameter, which the walk and the face point map to a piece's
// own parameter u in [-1, 1]. The axis point and the wall coordinates work from the wall's
// geometry record, with a straight and an arc branch chosen by its field m. The face point joins
// both systems by interpolating between an axis point and an outline point. The plate lookup is
// separate and copies results stored in the walls of the global list.
bool _Present(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// Axis point of the geometry at t.
void _Axis_Point(const Dwqb_Line_Geometry &g, double t, double *y, double *z)
{
    // Here a runs along the chord direction and b across it, before both are turned by the wall's
    // angle. For an arc, t = 0 gives a = 0 and b = rho, the middle of the arc; with rho = 10 and h
    // = pi/2, t = 1 gives a = 10 and b = 0.
    double a, b;
    if (g.m <= 0) {
        a = t * g.L_half;
        b = g.rho;
    } else {
        double phi = t * g.h;
        a = g.rho * std::sin(phi);
        b = g.rho * std::cos(phi);
    }
    *y = g.y_c + a * g.cos_a - b * g.sin_a;
    *z = g.z_c + a * g.sin_a + b * g.cos_a;
}

// Local parameter u in [-1, 1] of the face parameter p on a piece whose
// parameters run from p0 at u = -1 to p1 at u = +1.
double _Local_Parameter(double p, double p0, double p1)
{
    // A piece of no length would divide by zero, so its middle is taken.
    if (p1 == p0)
        return 0.0;
    // With p0 = -0.8, p1 = 0.8 and p = 0.4 this gives 0.8 / 1.6 = 0.5. The clamp keeps a parameter
    // beyond the piece at its nearer end.
    return std::clamp((2.0 * p - (p0 + p1)) / (p1 - p0), -1.0, 1.0);
}

} // namespace

int Dwqb_Walk_Outline_Piece(const Dwqb_Outline_Segment *seg, int n, Dwqb_Piece_Visitor visit, void *ctx)
{
    if (!seg || !visit)
        return 0;
    if (n < 0)
        n = seg->count;
    // This also catches a stored piece count below 1 and keeps the step from dividing by zero.
    if (n < 1)
        n = 1;
    const double m = (seg->s1 + seg->s2) / 2.0;
    const double h = (seg->s2 - seg->s1) / 2.0;
    double y0, z0;
    Dwqb_Outline_Point(-1.0, seg, &y0, &z0);
    double p0 = m - h;
    // The step 2 / n in single precision, as the outline's drawings take it.
    const float step = 2.0f / static_cast<float>(n);
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        // With n = 4 the chords end at u = -0.5, 0, 0.5 and 1. The last one is set to exactly 1,
        // so that the rounding of the single-precision step leaves no gap at the piece's end.
        double u = i == n ? 1.0 : i * static_cast<double>(step) - 1.0;
        double y1, z1;
        Dwqb_Outline_Point(u, seg, &y1, &z1);
        double p1 = i == n ? m + h : m + h * u;
        result = visit(y0, z0, y1, z1, p0, p1, ctx);
        if (result == 0)
            break;
        // The end of this chord becomes the start of the next, so neighbouring chords share
        // identical coordinates.
        y0 = y1;
        z0 = z1;
        p0 = p1;
    }
    return result;
}

void Dwqb_Axis_Point(const Dwqb_Line *wall, double t, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (wall)
        _Axis_Point(wall->geo, t, &py, &pz);
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

void Dwqb_Face_Point(const Dwqb_Line *wall, double t, double v, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (wall) {
        const Dwqb_Outline_Segment *o = wall->outline;
        const Dwqb_Outline_Segment *piece;
        double u, axis_a, axis_b;
        if (v <= 0.0) {
            // Right face: slots 1, 2, 3 run from the start towards the end.
            double a = o[DWQB_SEG_START_FILLET_RIGHT].s1, b = o[DWQB_SEG_END_FILLET_RIGHT].s2;
            // Maps t = -1..1 to the range the face really covers, fillets included. With a = -0.9
            // and b = 0.7, t = 0 lies at p = -0.1.
            double p = ((a + b) + t * (b - a)) / 2.0;
            // The end fillet is the fallback when neither of the two earlier pieces is present and
            // reaches p.
            piece = &o[DWQB_SEG_END_FILLET_RIGHT];
            for (int k : {DWQB_SEG_START_FILLET_RIGHT, DWQB_SEG_RIGHT_FACE})
                if (_Present(o[k]) && o[k].s2 >= p) {
                    piece = &o[k];
                    break;
                }
            u = _Local_Parameter(p, piece->s1, piece->s2);
            // The axis has its own range, taken from the outer ends of the wall's end pieces, so
            // the axis point and the face point for one t can have different wall parameters.
            axis_a = o[DWQB_SEG_START_END_RIGHT].s1;
            axis_b = o[DWQB_SEG_END_END_RIGHT].s2;
        } else {
            // Left face: slots 6, 7, 8 run from the end back to the start;
            // on the sorted range [s2, s1] the local parameter is negated.
            double a = o[DWQB_SEG_START_FILLET_LEFT].s2, b = o[DWQB_SEG_END_FILLET_LEFT].s1;
            double p = ((a + b) + t * (b - a)) / 2.0;
            piece = &o[DWQB_SEG_END_FILLET_LEFT];
            for (int k : {DWQB_SEG_START_FILLET_LEFT, DWQB_SEG_LEFT_FACE})
                if (_Present(o[k]) && o[k].s1 >= p) {
                    piece = &o[k];
                    break;
                }
            // With s1 = 0.8, s2 = -0.8 and p = 0.4 the sorted range gives 0.5, so u = -0.5, which
            // leads back to p = 0 + (-0.8)(-0.5) = 0.4.
            u = -_Local_Parameter(p, piece->s2, piece->s1);
            axis_a = o[DWQB_SEG_START_END_LEFT].s2;
            axis_b = o[DWQB_SEG_END_END_LEFT].s1;
        }
        double ay, az;
        _Axis_Point(wall->geo, ((axis_a + axis_b) + t * (axis_b - axis_a)) / 2.0, &ay, &az);
        double fy, fz;
        Dwqb_Outline_Point(u, piece, &fy, &fz);
        // The sign of v has already chosen the face. The fraction is not limited, so |v| above 1
        // continues the line beyond the outline.
        double w = std::fabs(v);
        py = ay + w * (fy - ay);
        pz = az + w * (fz - az);
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

void Dwqb_Wall_Coordinates(const Dwqb_Line *wall, double y, double z, double *t, double *v)
{
    double pt = 0.0, pv = 0.0;
    if (wall) {
        const Dwqb_Line_Geometry &g = wall->geo;
        double dy = y - g.y_c, dz = z - g.z_c;
        if (g.m <= 0) {
            if (g.L_half > 0.0) {
                pt = (dz * g.sin_a + dy * g.cos_a) / g.L_half;
                // The thickness is taken at the point's own t. With t_m = 0.4, dt = 0.1 and t =
                // 0.5 it is 0.45, and an offset of 0.225 gives v = 0.5.
                double w = g.t_m + pt * g.dt;
                pv = w != 0.0 ? (dz * g.cos_a - dy * g.sin_a) / w : 0.0;
            }
        } else {
            double rho = std::sqrt(dy * dy + dz * dz);
            double a = dz * g.sin_a + dy * g.cos_a;
            double b = dz * g.cos_a - dy * g.sin_a;
            // A negative radius puts the arc on the other side of its centre. Turning all three
            // signs makes psi 0 at the middle of the wall again and keeps the difference below
            // correct: rho = -10 and a distance of 9.8 give -9.8 + 10 = 0.2, a positive v.
            if (g.rho < 0.0) {
                rho = -rho;
                a = -a;
                b = -b;
            }
            double psi = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(a, b);
            // Scales the angle so that the arc's ends lie at -1 and +1.
            pt = g.h != 0.0 ? psi / g.h : psi;
            double w = g.t_m + pt * g.dt;
            pv = w != 0.0 ? (rho - g.rho) / w : 0.0;
        }
    }
    if (t)
        *t = pt;
    if (v)
        *v = pv;
}

int Dwqb_Get_Plate_Values(int id, int *support, int *first, int *end_a, double *value_a, int *last, int *end_b,
                          double *value_b, double *length, double *thickness)
{
    // The first wall with the id is taken. The outputs are touched only after it is found.
    const Dwqb_Line *w = DWQB_LINES.head;
    while (w && w->id != id)
        w = w->next;
    if (!w)
        return 0;
    if (support)
        *support = w->work_int[DWQB_PW_TYPE];
    if (first)
        *first = w->work_int[DWQB_PW_START_POS];
    if (end_a)
        *end_a = w->work_int[DWQB_PW_WITH_START];
    if (value_a)
        *value_a = w->plate[DWQB_PLATE_CUT_START];
    if (last)
        *last = w->work_int[DWQB_PW_END_POS];
    if (end_b)
        *end_b = w->work_int[DWQB_PW_WITH_END];
    if (value_b)
        *value_b = w->plate[DWQB_PLATE_CUT_END];
    if (length)
        *length = w->plate[DWQB_PLATE_LENGTH];
    if (thickness)
        *thickness = w->plate[DWQB_PLATE_T];
    return 1;
}
