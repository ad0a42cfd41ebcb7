// dwqb_outline.cpp - wall outlines with joints, end cuts and fillets, and
// the points of outline pieces.
#include "didivaze/dwqb_outline.h"

#include <cmath>

#include "didivaze/dwqb_geometry.h"
#include "didivaze/dwqb_intersect.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_print.h"
#include "didivaze/dwqb_topology.h"

void Dwqb_Outline_Point(double t, const Dwqb_Outline_Segment *seg, double *y, double *z)
{
    double py = 0.0;
    double pz = 0.0;
    if (seg) {
        if (!(seg->flags & DWQB_SEG_ARC)) {
            py = ((seg->y1 + seg->y2) + t * (seg->y2 - seg->y1)) / 2.0;
            pz = ((seg->z1 + seg->z2) + t * (seg->z2 - seg->z1)) / 2.0;
        } else if (seg->wall) {
            double u = ((seg->s1 + seg->s2) + t * (seg->s2 - seg->s1)) / 2.0;
            double v = ((seg->v1 + seg->v2) + t * (seg->v2 - seg->v1)) / 2.0;
            Dwqb_Line_Point(u, v, &seg->wall->geo, &py, &pz);
        } else {
            // A free arc on its own geometry; too small a rise draws it straight.
            Dwqb_Line_Geometry arc;
            Dwqb_Calc_Line_Geometry(seg->y1, seg->z1, seg->y2, seg->z2, seg->f, 0.0, 0.0, DWQB_GEOMETRY_TOL, &arc);
            Dwqb_Line_Point(t, 0.0, &arc, &py, &pz);
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

int _Fillet_Count(double rise, double c)
{
    if (std::fabs(rise) <= DWQB_GEOMETRY_TOL * c)
        return 0;
    double c2 = c * c;
    double f2 = 4.0 * rise * rise;
    double x = (c2 - f2) / (c2 + f2);
    double theta = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - x * x)), x);
    // theta is 0..pi, but a rise or chord that is no number (a radius of
    // 1e300 squared is infinite, and inf / inf a NaN) gives a NaN, which
    // never reaches the int conversion: the least count instead.
    double pairs = std::trunc(theta * DWQB_ARC_PIECE_FACTOR);
    if (!(pairs >= 1.0))
        return 20;
    int k = static_cast<int>(std::fmin(pairs, DWQB_MAX_ARC_PIECES / 2));
    return 2 * k > 20 ? 2 * k : 20;
}

namespace {

// One wall at the node X of a joint or free end, with the pieces and face
// coordinates of its row of the pair table.
struct Wall_End {
    Dwqb_Line *w;
    bool at_end;     // the wall ends at X (else it starts there)
    bool left;       // the row's face is the left face
    int fillet_slot;
    int end_slot;
    double s_node;   // s at X: +1 at the end node, -1 at the start node
    double v;        // +1 left face, -1 right face
    double radius;   // fillet radius of the row
};

Wall_End _Make_End(Dwqb_Line *w, int side, int fillet_slot, int end_slot)
{
    Wall_End e{};
    e.w = w;
    e.at_end = end_slot == DWQB_SEG_END_END_RIGHT || end_slot == DWQB_SEG_END_END_LEFT;
    e.left = side == DWQB_SIDE_LEFT;
    e.fillet_slot = fillet_slot;
    e.end_slot = end_slot;
    e.s_node = e.at_end ? 1.0 : -1.0;
    e.v = e.left ? 1.0 : -1.0;
    if (e.at_end)
        e.radius = w->input[e.left ? DWQB_IN_R_END_LEFT : DWQB_IN_R_END_RIGHT];
    else
        e.radius = w->input[e.left ? DWQB_IN_R_START_LEFT : DWQB_IN_R_START_RIGHT];
    return e;
}

// Rise of a fillet piece over its chord c (|r| - sqrt(r^2 - c^2/4), or |r|
// when the root has no real value), negated when r > 0.
double _Fillet_Rise(double r, double c)
{
    double d = r * r - c * c / 4.0;
    double rise = d > 0.0 ? std::fabs(r) - std::sqrt(d) : std::fabs(r);
    return r > 0.0 ? -rise : rise;
}

// A point with its wall coordinates.
struct Outline_Point {
    double y, z;
    double s, v;
};

// The two points of a piece with their wall coordinates.
void _Set_Ends(Dwqb_Outline_Segment *seg, const Outline_Point &from, const Outline_Point &to)
{
    seg->y1 = from.y;
    seg->z1 = from.z;
    seg->s1 = from.s;
    seg->v1 = from.v;
    seg->y2 = to.y;
    seg->z2 = to.z;
    seg->s2 = to.s;
    seg->v2 = to.v;
}

// Writes the pair of one wall end. T is the point on the face, M the fillet
// middle (T itself without fillet), X the node. w1_role: the fillet piece
// runs T -> M and the end piece M -> X; else the end piece X -> M and the
// fillet piece M -> T. r_signed: the fillet radius with the sign of its
// turn (only read with a fillet).
void _Write_Pair(const Wall_End &e, bool w1_role, const Dwqb_Node *x, const Outline_Point &T, const Outline_Point &M,
                 bool fillet, double r_signed)
{
    Outline_Point X = {x->y, x->z, e.s_node, 0.0};
    Dwqb_Outline_Segment fil = Dwqb_Outline_Template();
    Dwqb_Outline_Segment end = Dwqb_Outline_Template();
    const Outline_Point &f_from = w1_role ? T : M;
    const Outline_Point &f_to = w1_role ? M : T;
    const Outline_Point &e_from = w1_role ? M : X;
    const Outline_Point &e_to = w1_role ? X : M;
    _Set_Ends(&fil, f_from, f_to);
    fil.f = 0.0;
    fil.flags = DWQB_SEG_EMPTY | DWQB_SEG_PRESENT;
    if (fillet) {
        double c = std::hypot(M.y - T.y, M.z - T.z);
        fil.flags = DWQB_SEG_PRESENT | DWQB_SEG_ARC;
        fil.f = _Fillet_Rise(r_signed, c);
        fil.count = _Fillet_Count(fil.f, c);
    }
    _Set_Ends(&end, e_from, e_to);
    end.flags = DWQB_SEG_PRESENT;
    e.w->outline[e.fillet_slot] = fil;
    e.w->outline[e.end_slot] = end;
}

Outline_Point _Face_Point(const Wall_End &e, double s, double v)
{
    Outline_Point p = {0.0, 0.0, s, v};
    Dwqb_Line_Point(s, v, &e.w->geo, &p.y, &p.z);
    return p;
}

// Tangent of the face at (s, v) per unit wall length.
void _Face_Direction(const Wall_End &e, double s, double *dy, double *dz)
{
    Dwqb_Line_Tangent(s, e.v, &e.w->geo, dy, dz);
    if (e.w->geo.L > 0.0) {
        *dy /= e.w->geo.L;
        *dz /= e.w->geo.L;
    }
}

// A free end of the wall (w1_role: it is the clockwise wall of its sector).
void _Line_Node_Outline(const Dwqb_Node *x, const Wall_End &e, bool w1_role)
{
    Dwqb_Line *w = e.w;
    double s = e.s_node;
    bool cut_ok = true;
    if (w->flags != 1) {
        double gamma = w->input[e.at_end ? DWQB_IN_ANGLE_E : DWQB_IN_ANGLE_A];
        if (std::fabs(gamma) > 1e-6) {
            double rot = e.at_end ? gamma + w->geo.alpha - w->geo.h : gamma + w->geo.alpha + w->geo.h;
            if (!_Calc_Line_Node_Rot_Outline(x, w, &s, rot, e.v)) {
                Dwqb_Print("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", w->id);
                s = e.s_node;
                cut_ok = false;
            }
        }
    }
    Outline_Point F = _Face_Point(e, s, e.v);
    double r = e.radius;
    if (w->flags == 1 || !cut_ok || !(r > 1e-6)) {
        _Write_Pair(e, w1_role, x, F, F, false, 0.0);
        return;
    }
    // Fillet between the face and the end cut: both lines shifted by r into
    // the wall meet at the fillet centre.
    Dwqb_Line_Geometry cut;
    if (w1_role)
        Dwqb_Calc_Line_Geometry(F.y, F.z, x->y, x->z, 0.0, 0.0, 0.0, DWQB_GEOMETRY_TOL, &cut);
    else
        Dwqb_Calc_Line_Geometry(x->y, x->z, F.y, F.z, 0.0, 0.0, 0.0, DWQB_GEOMETRY_TOL, &cut);
    Dwqb_Line_Geometry face_shifted = w->geo;
    face_shifted.rho += e.left ? -r : r;
    Dwqb_Line_Geometry cut_shifted = cut;
    cut_shifted.rho += r;
    DWQB_INTERSECT = {&face_shifted, &cut_shifted, e.v, 0.0, DWQB_INTERSECT_TOL2};
    double s_face, s_cut;
    int found = Dwqb_Solve_Intersection(&s_face, &s_cut, s, w1_role ? -1.0 : 1.0);
    DWQB_INTERSECT.geo_a = nullptr;
    DWQB_INTERSECT.geo_b = nullptr;
    if (!found) {
        if (w1_role)
            Dwqb_Print("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n", w->id, x->id);
        else
            Dwqb_Print("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n", x->id, w->id);
        _Write_Pair(e, w1_role, x, F, F, false, 0.0);
        return;
    }
    Outline_Point T = _Face_Point(e, s_face, e.v);
    Outline_Point M = {0.0, 0.0, s, e.v / 2.0};
    Dwqb_Line_Point(s_cut, 0.0, &cut, &M.y, &M.z);
    _Write_Pair(e, w1_role, x, T, M, true, r);
}

// A joint of two walls (neither with caller flags 1).
void _Joint_Outline(const Dwqb_Node *x, const Wall_End &e1, const Wall_End &e2)
{
    double s1 = e1.s_node;
    double s2 = e2.s_node;
    double e1y, e1z, e2y, e2z;
    _Face_Direction(e1, s1, &e1y, &e1z);
    _Face_Direction(e2, s2, &e2y, &e2z);
    if (!e1.at_end) { // e1 points into X along w1
        e1y = -e1y;
        e1z = -e1z;
    }
    if (e2.at_end) { // e2 points away from X along w2
        e2y = -e2y;
        e2z = -e2z;
    }
    double cross = e1y * e2z - e1z * e2y;
    bool corner = false;
    if (std::fabs(cross) > 0.01) {
        DWQB_INTERSECT = {&e1.w->geo, &e2.w->geo, e1.v, e2.v, DWQB_INTERSECT_TOL2};
        double r1, r2;
        if (Dwqb_Solve_Intersection(&r1, &r2, s1, s2)) {
            s1 = r1;
            s2 = r2;
            corner = true;
        } else {
            Dwqb_Print("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", x->id, e1.w->id,
                       e2.w->id);
        }
    }
    if (!corner) {
        // Nearly parallel faces (or no corner found): both faces end on the
        // line through X across the mean direction of the two walls.
        double sy = e1y + e2y;
        double sz = e1z + e2z;
        if (std::fabs(sy) + std::fabs(sz) > 1e-6) {
            double rot = std::atan2(sz, sy);
            _Calc_Line_Node_Rot_Outline(x, e1.w, &s1, rot, e1.v);
            _Calc_Line_Node_Rot_Outline(x, e2.w, &s2, rot, e2.v);
        }
        Outline_Point T1 = _Face_Point(e1, s1, e1.v);
        Outline_Point T2 = _Face_Point(e2, s2, e2.v);
        _Write_Pair(e1, true, x, T1, T1, false, 0.0);
        _Write_Pair(e2, false, x, T2, T2, false, 0.0);
        return;
    }

    double r = e2.radius;
    if (std::fabs(e2.radius - e1.radius) > 1e-6) {
        Dwqb_Print("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", e1.w->id, e2.w->id, e1.radius, e2.radius);
        r = (e1.radius + e2.radius) / 2.0;
    }
    bool fillet = false;
    double rp = 0.0;
    double s1c = s1, s2c = s2;
    if (r > 1e-6) {
        // Each face line shifted by r' towards the inside of the angle
        // between the faces; the shifted lines meet at the fillet centre.
        rp = cross < 0.0 ? -r : r;
        Dwqb_Line_Geometry g1 = e1.w->geo;
        Dwqb_Line_Geometry g2 = e2.w->geo;
        g1.rho += e1.left ? -rp : rp;
        g2.rho += e2.left ? -rp : rp;
        DWQB_INTERSECT = {&g1, &g2, e1.v, e2.v, DWQB_INTERSECT_TOL2};
        fillet = Dwqb_Solve_Intersection(&s1c, &s2c, s1, s2) != 0;
        DWQB_INTERSECT.geo_a = nullptr;
        DWQB_INTERSECT.geo_b = nullptr;
        if (!fillet)
            Dwqb_Print("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", x->id,
                       e1.w->id, e2.w->id);
    }
    if (!fillet) {
        Outline_Point T1 = _Face_Point(e1, s1, e1.v);
        Outline_Point T2 = _Face_Point(e2, s2, e2.v);
        _Write_Pair(e1, true, x, T1, T1, false, 0.0);
        _Write_Pair(e2, false, x, T2, T2, false, 0.0);
        return;
    }
    Outline_Point T1 = _Face_Point(e1, s1c, e1.v);
    Outline_Point T2 = _Face_Point(e2, s2c, e2.v);
    double c = std::hypot(T2.y - T1.y, T2.z - T1.z);
    Dwqb_Line_Geometry arc;
    Dwqb_Calc_Line_Geometry(T1.y, T1.z, T2.y, T2.z, _Fillet_Rise(rp, c), 0.0, 0.0, DWQB_GEOMETRY_TOL, &arc);
    double my, mz;
    Dwqb_Line_Point(0.0, 0.0, &arc, &my, &mz); // the middle of the fillet arc
    Outline_Point M1 = {my, mz, s1, e1.v / 2.0};
    Outline_Point M2 = {my, mz, s2, e2.v / 2.0};
    _Write_Pair(e1, true, x, T1, M1, true, rp);
    _Write_Pair(e2, false, x, T2, M2, true, rp);
}

bool _Present(const Dwqb_Line *w, int slot)
{
    return (w->outline[slot].flags & DWQB_SEG_PRESENT) != 0;
}

// The neighbour of w at node x, walking from `first` past walls with caller
// flags 1: clockwise (cw) or counter-clockwise. Null when there is none (w
// itself has flags 1, the walk meets null or comes back to w). *bad is set
// when a wall met does not touch x.
Dwqb_Line *_Neighbour(const Dwqb_Line *w, const Dwqb_Node *x, Dwqb_Line *first, bool cw, bool *bad)
{
    *bad = false;
    if (w->flags == 1)
        return nullptr;
    Dwqb_Line *n = first;
    // The links at one node form one ring of at most 100 walls.
    for (int steps = 0; n && n != w; ++steps) {
        if (n->end != x && n->start != x) {
            *bad = true;
            return nullptr;
        }
        if (n->flags != 1)
            return n;
        if (steps > DWQB_WE_MAX_NODE_LINES)
            return nullptr;
        if (n->end == x)
            n = cw ? n->end_cw : n->end_ccw;
        else
            n = cw ? n->start_cw : n->start_ccw;
    }
    return nullptr;
}

// The face piece between the fillet piece `from` (its second point) and the
// fillet piece `to` (its first point).
void _Set_Face(Dwqb_Line *w, int slot, int from, int to)
{
    const Dwqb_Outline_Segment &a = w->outline[from];
    const Dwqb_Outline_Segment &b = w->outline[to];
    Dwqb_Outline_Segment face = Dwqb_Outline_Template();
    _Set_Ends(&face, {a.y2, a.z2, a.s2, a.v2}, {b.y1, b.z1, b.s1, b.v1});
    face.wall = w;
    face.flags = DWQB_SEG_PRESENT;
    if (w->geo.m > 0) {
        face.flags |= DWQB_SEG_ARC;
        face.count = w->geo.m;
    }
    w->outline[slot] = face;
}

// The pieces of a wall at a node by its role in the sector: as the clockwise
// wall (w1) its face that looks counter-clockwise, as the counter-clockwise
// wall (w2) its face that looks clockwise.
struct Pair_Slots {
    int side;
    int fillet;
    int end;
};

Pair_Slots _Slots(bool as_w1, bool at_end)
{
    if (as_w1)
        return at_end ? Pair_Slots{DWQB_SIDE_RIGHT, 3, 4} : Pair_Slots{DWQB_SIDE_LEFT, 8, 9};
    return at_end ? Pair_Slots{DWQB_SIDE_LEFT, 6, 5} : Pair_Slots{DWQB_SIDE_RIGHT, 1, 0};
}

// The pieces of wall w at one of its nodes on one side, unless they are
// present already: the neighbour is found clockwise (cw: w is then the
// counter-clockwise wall of the sector, facing it with its right face at its
// start node and its left face at its end node) or counter-clockwise. False
// when a wall met does not touch the node.
bool _Outline_Corner(Dwqb_Line *w, bool at_end, bool cw)
{
    const Dwqb_Node *x = at_end ? w->end : w->start;
    Pair_Slots own = _Slots(!cw, at_end);
    if (_Present(w, own.fillet) && _Present(w, own.end))
        return true;
    Dwqb_Line *first = at_end ? (cw ? w->end_cw : w->end_ccw) : (cw ? w->start_cw : w->start_ccw);
    bool bad = false;
    Dwqb_Line *n = _Neighbour(w, x, first, cw, &bad);
    if (bad)
        return false;
    Pair_Slots other = n ? _Slots(cw, n->end == x) : Pair_Slots{0, 0, 0};
    if (cw)
        _Line_Outline(x, n, other.side, other.fillet, other.end, w, own.side, own.end, own.fillet);
    else
        _Line_Outline(x, w, own.side, own.fillet, own.end, n, other.side, other.end, other.fillet);
    return true;
}

// Outlines one wall: start node right side (a), end node right side (b),
// right face (c), end node left side (d), start node left side (e), left
// face (f). False after a "Fehler in _Set_Line_Outlines" case.
bool _Outline_Wall(Dwqb_Line *w)
{
    if (!w->start || !w->end)
        return false;
    if (!_Outline_Corner(w, false, true) || !_Outline_Corner(w, true, false))
        return false;
    if (!(_Present(w, 0) && _Present(w, 1) && _Present(w, 3) && _Present(w, 4)))
        return false;
    _Set_Face(w, DWQB_SEG_RIGHT_FACE, 1, 3);
    if (!_Outline_Corner(w, true, true) || !_Outline_Corner(w, false, false))
        return false;
    if (!(_Present(w, 5) && _Present(w, 6) && _Present(w, 8) && _Present(w, 9)))
        return false;
    _Set_Face(w, DWQB_SEG_LEFT_FACE, 6, 8);
    return true;
}

} // namespace

void _Line_Outline(const Dwqb_Node *x, Dwqb_Line *w1, int side1, int fillet1, int end1, Dwqb_Line *w2, int side2,
                   int end2, int fillet2)
{
    if (!x || (!w1 && !w2))
        return;
    if (w1 && w2 && w1->flags != 1 && w2->flags != 1) {
        _Joint_Outline(x, _Make_End(w1, side1, fillet1, end1), _Make_End(w2, side2, fillet2, end2));
        return;
    }
    if (w1)
        _Line_Node_Outline(x, _Make_End(w1, side1, fillet1, end1), true);
    if (w2)
        _Line_Node_Outline(x, _Make_End(w2, side2, fillet2, end2), false);
}

void _Join_Line_End_Pieces(Dwqb_Outline_Segment *a, Dwqb_Outline_Segment *b, double py, double pz)
{
    double xy = b->y1;
    double xz = b->z1;
    double uy = xy - py;
    double uz = xz - pz;
    double len = std::hypot(uy, uz);
    if (len > 0.0) {
        uy /= len;
        uz /= len;
    } else {
        uy = 1.0;
        uz = 0.0;
    }
    double my, mz;
    if (uy * (xz - a->z1) - uz * (xy - a->y1) < -1e-7) {
        my = a->y1;
        mz = a->z1;
    } else if (uy * (b->z2 - xz) - uz * (b->y2 - xy) < -1e-7) {
        my = b->y2;
        mz = b->z2;
    } else {
        return;
    }
    b->y1 = my;
    b->z1 = mz;
    a->y2 = my;
    a->z2 = mz;
}

void _Set_Line_Outlines()
{
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        for (Dwqb_Outline_Segment &seg : w->outline)
            seg.flags = DWQB_SEG_EMPTY;
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        if (!_Outline_Wall(w))
            Dwqb_Print("Fehler in _Set_Line_Outlines: line %d\n", w->id);
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        for (int i = 0; i < DWQB_SEGMENTS; ++i)
            w->outline[i].flags |= static_cast<uint32_t>(i);
        if (w->start_ccw || w->start_cw) {
            w->outline[DWQB_SEG_START_END_RIGHT].flags |= DWQB_SEG_JOINED;
            w->outline[DWQB_SEG_START_END_LEFT].flags |= DWQB_SEG_JOINED;
        }
        if (w->end_cw || w->end_ccw) {
            w->outline[DWQB_SEG_END_END_RIGHT].flags |= DWQB_SEG_JOINED;
            w->outline[DWQB_SEG_END_END_LEFT].flags |= DWQB_SEG_JOINED;
        }
    }
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (_Present(w, 9) && _Present(w, 0) && w->end)
            _Join_Line_End_Pieces(&w->outline[9], &w->outline[0], w->end->y, w->end->z);
        if (_Present(w, 4) && _Present(w, 5) && w->start)
            _Join_Line_End_Pieces(&w->outline[4], &w->outline[5], w->start->y, w->start->z);
    }
}
