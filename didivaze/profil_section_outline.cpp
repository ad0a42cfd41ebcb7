// profil_section_outline.cpp - the process-wide section outline: clearing,
// the hand builder, the circle and the accessors (see
// profil_section_outline.h), with the shared chain and polygon steps of
// profil_outline_build.h.
#include "didivaze/profil_section_outline.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "didivaze/profil_outline_build.h"

// Keeps one process-wide outline and turns hand-entered point rings, or a circle, into polygons
// with holes. Points gather in a working list per ring; closing a ring computes its signed area,
// settles its direction, samples arcs if asked and moves the chain into the ring record. Finishing
// then takes the extents and groups rings into polygons by the sign of their area and a
// point-in-ring test. Polygons own no rings: they point into the ring array, which has to stay in
// place while they are in use. Starting a new outline releases the previous one, and the state has
// no locking.
Profil_Outline_State PROFIL_OUTLINE = {};

namespace {
constexpr double TWO_PI = 6.283185307178;
constexpr double DEGREES_PER_RADIAN = 57.295779516178975;

// Ring n (0 outer, 1.. holes) of polygon i, or null.
const Profil_Outline_Ring *_Ring(int i, int n)
{
    // Before Finish the polygon count is 0, so this test also turns away reads of a half-built
    // outline.
    if (i < 0 || i >= PROFIL_OUTLINE.polygon_count || n < 0)
        return nullptr;
    const Profil_Outline_Polygon &p = PROFIL_OUTLINE.polygons[i];
    if (n > p.hole_count)
        return nullptr;
    const Profil_Outline_Ring *r = p.first;
    for (int k = 0; k < n && r; ++k)
        r = r->next;
    return r;
}

// Turns the chain around (the closing copy becomes the first vertex); each
// vertex takes the negated bulge of the vertex that came before it, so that
// every segment keeps its arc, run the other way. Result: the new head.
Profil_Outline_Vertex *_Reverse(Profil_Outline_Vertex *first)
{
    Profil_Outline_Vertex *head = nullptr;
    // For a chain P0, P1, P2, C with bulges b0, b1, b2, b0 the result is C, P2, P1, P0 with -b2,
    // -b1, -b0, -b2. Each value moves on by one vertex because a bulge belongs to the segment that
    // starts at its vertex, and reversal makes the old end the new start.
    double carried = 0.0; // bulge of the old predecessor
    for (Profil_Outline_Vertex *v = first; v;) {
        // Both the next link and the bulge are read before they are overwritten; the following
        // step needs the old values.
        Profil_Outline_Vertex *next = v->next;
        const double own = v->bulge;
        v->bulge = -carried;
        carried = own;
        v->next = head;
        if (head)
            head->previous = v;
        v->previous = nullptr;
        head = v;
        v = next;
    }
    // The closing copy (now last) carries the first point's bulge.
    Profil_Outline_Vertex *last = Profil_Outline_Last(head);
    if (last && last != head)
        last->bulge = head->bulge;
    return head;
}

// Replaces the arc from v to v->next by k inserted points (k from the arc
// mode). Result: the number of points inserted (0 when nothing changed).
int _Sample_Arc(Profil_Outline_Vertex *v, int arc_mode)
{
    // Needs a next vertex and a bulge other than 0, since h is a divisor below; End_Ring tests
    // both before calling.
    Profil_Outline_Vertex *s = v->next;
    const double h = v->bulge;
    const double dy = s->y - v->y, dz = s->z - v->z;
    const double c = std::sqrt(dy * dy + dz * dz);
    if (c == 0.0)
        return 0;
    // The radius takes the sign of h. A chord of 2 with h = 1 gives (4 + 4) / 8 = 1, so h - r is 0
    // and the centre falls on the chord's middle, as it must for a half circle.
    const double r = (c * c + 4.0 * h * h) / (8.0 * h); // signed radius
    // Unit normal of the chord: its direction turned by +90 degrees.
    const double ny = -dz / c, nz = dy / c;
    const double cy = (v->y + s->y) / 2.0 + (h - r) * ny;
    const double cz = (v->z + s->z) / 2.0 + (h - r) * nz;
    // For a negative h both r and r - h change sign, so atan2 yields the angle of the
    // complementary arc; subtracting from the full turn brings back the arc that is meant.
    double phi = 2.0 * std::atan2(c / 2.0, r - h);
    if (h < 0.0)
        phi = TWO_PI - phi;
    const double deg = phi * DEGREES_PER_RADIAN;
    // A half circle gives 180 / 15 + 1 = 13 points in the coarse mode and 180 / 6 + 1 = 31 in the
    // fine one. These are inner points, so the arc is divided into k + 1 steps.
    int k = int(arc_mode == 1 ? deg / 6.0 + 1.0 : deg / 15.0 + 1.0);
    // TWO_PI is slightly below the real value, so a nearly flat arc of negative bulge can come out
    // with a tiny negative angle and truncate to 0 points.
    if (k < 1)
        k = 1;
    const double theta = phi / (k + 1);
    // Chords of the steps lie inside the arc; lengthening the radius by half
    // the chord sag keeps the sampled area close to the arc's.
    const double factor = 1.0 + (theta / std::sin(theta) - 1.0) / 2.0;
    // An arc left of its chord is run clockwise from v to s, hence the negative step for a
    // positive bulge.
    const double turn = h > 0.0 ? -theta : theta; // positive: from +y towards +z
    const double ry = v->y - cy, rz = v->z - cz;
    Profil_Outline_Vertex *after = v;
    int made = 0;
    for (int j = 1; j <= k; ++j) {
        const double a = j * turn;
        auto *p = new (std::nothrow) Profil_Outline_Vertex{};
        if (!p)
            break; // the arc keeps fewer points
        p->y = cy + factor * (ry * std::cos(a) - rz * std::sin(a));
        p->z = cz + factor * (ry * std::sin(a) + rz * std::cos(a));
        // Each point is linked in completely, in both directions, before the next is allocated, so
        // stopping early still leaves a valid chain.
        p->previous = after;
        p->next = s;
        after->next = p;
        s->previous = p;
        after = p;
        ++made;
    }
    // The new vertices have bulge 0 and stand for straight segments; the start vertex has to
    // match, or the old rise would be applied to the first short chord.
    v->bulge = 0.0;
    return made;
}
} // namespace

Profil_Outline_Vertex *Profil_Outline_Append(Profil_Outline_Vertex **head, Profil_Outline_Vertex **tail,
                                            double y, double z, double bulge)
{
    auto *v = new (std::nothrow) Profil_Outline_Vertex{y, z, bulge, nullptr, nullptr};
    if (!v)
        return nullptr;
    // With a null *tail the end is found by walking from *head, so a caller that keeps its tail
    // between calls appends without that walk. When allocation fails, head, tail and chain stay as
    // they were.
    Profil_Outline_Vertex *last = *tail ? *tail : Profil_Outline_Last(*head);
    if (last) {
        last->next = v;
        v->previous = last;
    } else {
        *head = v;
    }
    *tail = v;
    return v;
}

// Frees from the given vertex to the end; previous links are not followed, so the head has to be
// passed. Null is allowed and does nothing.
void Profil_Outline_Free_Chain(Profil_Outline_Vertex *first)
{
    while (first) {
        Profil_Outline_Vertex *next = first->next;
        delete first;
        first = next;
    }
}

Profil_Outline_Vertex *Profil_Outline_Last(Profil_Outline_Vertex *first)
{
    while (first && first->next)
        first = first->next;
    return first;
}

// Shoelace sum plus a circular segment for each arc. It relies on the closing copy, because no
// edge is added from the last vertex back to the first. The square (0,0), (1,0), (1,1), (0,1),
// (0,0) sums to 2 and gives +1; run the other way it gives -1.
double Profil_Outline_Chain_Area(const Profil_Outline_Vertex *first)
{
    double twice = 0.0, arcs = 0.0;
    for (const Profil_Outline_Vertex *v = first; v && v->next; v = v->next) {
        const Profil_Outline_Vertex *s = v->next;
        twice += v->y * s->z - s->y * v->z;
        if (v->bulge != 0.0)
            arcs += Profil_Arc_Segment_Area(v->y, v->z, s->y, s->z, v->bulge);
    }
    return twice / 2.0 + arcs;
}

// Takes vertices only, so the rise of an arc kept as a bulge does not widen the box. The first
// vertex seeds all four limits; otherwise the zeros of a cleared state would count as a point.
// Without any vertex the limits are left unchanged.
void Profil_Outline_Ring_Extents()
{
    bool any = false;
    for (int k = 0; k < PROFIL_OUTLINE.ring_count; ++k) {
        for (const Profil_Outline_Vertex *v = PROFIL_OUTLINE.rings[k].first; v; v = v->next) {
            if (!any) {
                PROFIL_OUTLINE.y_min = PROFIL_OUTLINE.y_max = v->y;
                PROFIL_OUTLINE.z_min = PROFIL_OUTLINE.z_max = v->z;
                any = true;
            }
            PROFIL_OUTLINE.y_min = std::fmin(PROFIL_OUTLINE.y_min, v->y);
            PROFIL_OUTLINE.y_max = std::fmax(PROFIL_OUTLINE.y_max, v->y);
            PROFIL_OUTLINE.z_min = std::fmin(PROFIL_OUTLINE.z_min, v->z);
            PROFIL_OUTLINE.z_max = std::fmax(PROFIL_OUTLINE.z_max, v->z);
        }
    }
}

// Can be run again on the same rings: the old polygon array is dropped and the ring links are
// reset first. Rings of zero area become neither outer ring nor hole.
int Profil_Outline_Build_Polygons()
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    delete[] o.polygons;
    o.polygons = nullptr;
    o.polygon_count = 0;
    o.total_area = 0.0;
    int outer = 0;
    for (int k = 0; k < o.ring_count; ++k)
        if (o.rings[k].first && o.rings[k].area > 0.0)
            ++outer;
    if (outer == 0)
        return 0;
    o.polygons = new (std::nothrow) Profil_Outline_Polygon[size_t(outer)]{};
    // Index of the polygon that takes ring k as a hole, -1 for none. Outer rings keep -1, so the
    // last loop passes over them.
    int *owner = new (std::nothrow) int[size_t(o.ring_count)];
    if (!o.polygons || !owner) {
        delete[] o.polygons;
        delete[] owner;
        o.polygons = nullptr;
        return 0;
    }
    for (int k = 0; k < o.ring_count; ++k) {
        Profil_Outline_Ring &r = o.rings[k];
        owner[k] = -1;
        r.next = nullptr;
        if (r.first && r.area > 0.0) {
            Profil_Outline_Polygon &p = o.polygons[o.polygon_count];
            p.hole_count = 0;
            p.area = r.area;
            p.first = &r;
            o.total_area += r.area;
            ++o.polygon_count;
        }
    }
    // A ring chain can belong to one polygon only: a hole inside several
    // outer rings (an outline nested in the hole of another) belongs to the
    // smallest of them, the one that directly surrounds it.
    for (int k = 0; k < o.ring_count; ++k) {
        const Profil_Outline_Ring &r = o.rings[k];
        if (!r.first || !(r.area < 0.0))
            continue;
        // One vertex of the hole decides. With rings of area 100, -60, 30 and -10 nested in that
        // order, the last lies inside both 100 and 30 and goes to 30; the polygons get 40 and 20,
        // total 60. A hole inside no outer ring stays at -1 and counts in no area.
        double best = 0.0;
        for (int i = 0; i < o.polygon_count; ++i) {
            const Profil_Outline_Ring *out = o.polygons[i].first;
            if (Profil_Point_In_Polygon(out->first, r.first->y, r.first->z) &&
                (owner[k] < 0 || out->area < best)) {
                owner[k] = i;
                best = out->area;
            }
        }
    }
    for (int i = 0; i < o.polygon_count; ++i) {
        Profil_Outline_Polygon &p = o.polygons[i];
        Profil_Outline_Ring *tail = p.first;
        for (int k = 0; k < o.ring_count; ++k) {
            if (owner[k] != i)
                continue;
            Profil_Outline_Ring &hole = o.rings[k];
            tail->next = &hole;
            tail = &hole;
            p.hole_count += 1;
            p.area += hole.area;
            o.total_area += hole.area;
        }
    }
    delete[] owner;
    return o.polygon_count;
}

// Every chain hangs from exactly one place, a ring or a working list, so the two loops free each
// once. They must run before the arrays that hold the heads are deleted.
void Profil_Outline_Clear()
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    for (int k = 0; k < o.ring_count; ++k)
        Profil_Outline_Free_Chain(o.rings[k].first);
    for (int k = 0; k < o.list_count; ++k)
        Profil_Outline_Free_Chain(o.lists[k]);
    delete[] o.rings;
    delete[] o.lists;
    delete[] o.polygons;
    o = Profil_Outline_State{};
}

void Profil_Outline_Circle(double d, int mode)
{
    Profil_Outline_Clear();
    const int count = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    // Negative, so both arcs bulge outwards, to the right of their chords, on a counter-clockwise
    // ring. For d = 10 the vertices are (5, 0) and (-5, 0), each with bulge -5.
    const double bulge = mode == 2 ? -d / 2.0 : 0.0;
    Profil_Outline_State &o = PROFIL_OUTLINE;
    o.rings = new (std::nothrow) Profil_Outline_Ring[1]{};
    o.polygons = new (std::nothrow) Profil_Outline_Polygon[1]{};
    if (!o.rings || !o.polygons) {
        Profil_Outline_Clear();
        return;
    }
    // Set before the points are made, so that Clear visits ring 0 and frees a partly built chain
    // once its head is stored there.
    o.ring_count = 1;
    Profil_Outline_Vertex *head = nullptr, *tail = nullptr;
    const double step = 6.283185307 / count;
    for (int k = 0; k <= count; ++k) {
        // The last point uses angle 0 again instead of a full turn, so the closing copy equals the
        // first point exactly, without rounding differences.
        const double a = (k == count ? 0 : k) * step;
        if (!Profil_Outline_Append(&head, &tail, d / 2.0 * std::cos(a), d / 2.0 * std::sin(a), bulge)) {
            o.rings[0].first = head;
            Profil_Outline_Clear();
            return;
        }
    }
    const double area = 0.785398 * d * d; // of the circle, not of its polygon
    o.rings[0] = Profil_Outline_Ring{count, area, head, nullptr};
    o.polygons[0] = Profil_Outline_Polygon{0, area, &o.rings[0]};
    o.polygon_count = 1;
    o.total_area = area;
    o.y_min = o.z_min = -d / 2.0;
    o.y_max = o.z_max = d / 2.0;
}

int Profil_Outline_Begin(int n, int arc_mode)
{
    Profil_Outline_Clear();
    n = n > 0 ? n : 0;
    Profil_Outline_State &o = PROFIL_OUTLINE;
    // At least one element is allocated even for n = 0. The counts are set after both allocations
    // succeed, so the Clear on failure has no slots to visit.
    o.rings = new (std::nothrow) Profil_Outline_Ring[size_t(n > 0 ? n : 1)]{};
    o.lists = new (std::nothrow) Profil_Outline_Vertex *[size_t(n > 0 ? n : 1)]{};
    if (!o.rings || !o.lists) {
        Profil_Outline_Clear();
        return 0;
    }
    o.ring_count = n;
    o.list_count = n;
    o.current_ring = 0;
    o.arc_mode = arc_mode;
    return 1;
}

void Profil_Outline_Next_Ring()
{
    // The value runs 0, 1, -1, 2, -2 and so on. The absolute value lets the next ring follow
    // whether or not the last was closed; a list left open is freed by Finish.
    PROFIL_OUTLINE.current_ring = std::abs(PROFIL_OUTLINE.current_ring) + 1;
}

void Profil_Outline_Add_Point(double y, double z, double bulge)
{
    const int c = PROFIL_OUTLINE.current_ring;
    // A current ring of 0 or below means none is open. After Finish the list count is 0, so late
    // points are refused here as well.
    if (c < 1 || c > PROFIL_OUTLINE.ring_count || c > PROFIL_OUTLINE.list_count)
        return;
    // No tail is kept between calls, so each point walks its list and the cost of a ring grows
    // with the square of its points.
    Profil_Outline_Vertex *tail = nullptr;
    Profil_Outline_Append(&PROFIL_OUTLINE.lists[c - 1], &tail, y, z, bulge); // a lost point is dropped
}

void Profil_Outline_End_Ring(int orientation)
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    const int c = o.current_ring;
    if (c < 1 || c > o.ring_count || c > o.list_count || !o.lists[c - 1])
        return;
    Profil_Outline_Vertex *head = o.lists[c - 1];
    Profil_Outline_Vertex *tail = nullptr;
    Profil_Outline_Append(&head, &tail, head->y, head->z, head->bulge); // closing copy
    int points = 0;
    // Counts segments, which with the closing copy in place equals the number of distinct points.
    for (const Profil_Outline_Vertex *v = head; v->next; v = v->next)
        ++points;
    double area = Profil_Outline_Chain_Area(head);
    if ((orientation > 0 && area < 0.0) || (orientation < 0 && area > 0.0)) {
        head = _Reverse(head);
        area = -area;
    }
    if (o.arc_mode < 2) {
        bool sampled = false;
        for (Profil_Outline_Vertex *v = head; v && v->next;) {
            // The original successor is saved before sampling, so the walk continues at the next
            // given vertex and skips the inserted points.
            Profil_Outline_Vertex *s = v->next;
            if (v->bulge != 0.0) {
                const int made = _Sample_Arc(v, o.arc_mode);
                points += made;
                sampled = sampled || made > 0;
            }
            v = s;
        }
        // The ring's area is that of the points it now holds.
        if (sampled)
            area = Profil_Outline_Chain_Area(head);
    }
    o.rings[c - 1] = Profil_Outline_Ring{points, area, head, nullptr};
    // The chain now belongs to the ring record; leaving it in the list as well would have it freed
    // twice.
    o.lists[c - 1] = nullptr;
    o.current_ring = -c;
}

int Profil_Outline_Finish()
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    // Chains still in the working lists are not yet rings, so an unclosed ring affects neither
    // extents nor polygons.
    Profil_Outline_Ring_Extents();
    const int count = Profil_Outline_Build_Polygons();
    for (int k = 0; k < o.list_count; ++k)
        Profil_Outline_Free_Chain(o.lists[k]); // rings never closed
    delete[] o.lists;
    o.lists = nullptr;
    o.list_count = 0;
    return count;
}

int Profil_Outline_Count()
{
    return PROFIL_OUTLINE.polygon_count;
}

int Profil_Outline_Extents(double *y_min, double *y_max, double *z_min, double *z_max)
{
    if (PROFIL_OUTLINE.polygon_count <= 0)
        return 0;
    if (y_min)
        *y_min = PROFIL_OUTLINE.y_min;
    if (y_max)
        *y_max = PROFIL_OUTLINE.y_max;
    if (z_min)
        *z_min = PROFIL_OUTLINE.z_min;
    if (z_max)
        *z_max = PROFIL_OUTLINE.z_max;
    return 1;
}

int Profil_Outline_Hole_Count(int i)
{
    if (i < 0 || i >= PROFIL_OUTLINE.polygon_count)
        return 0;
    return PROFIL_OUTLINE.polygons[i].hole_count;
}

int Profil_Outline_Ring_Size(int i, int n)
{
    const Profil_Outline_Ring *r = _Ring(i, n);
    return r ? r->point_count : 0;
}

// Walks from the first vertex on each call, so reading a whole ring by index takes quadratic time.
// The closing copy is not reachable, as m stays below the point count.
int Profil_Outline_Point(int i, int n, int m, double *y, double *z, double *bulge)
{
    const Profil_Outline_Ring *r = _Ring(i, n);
    if (!r || m < 0 || m >= r->point_count)
        return 0;
    const Profil_Outline_Vertex *v = r->first;
    for (int k = 0; k < m && v; ++k)
        v = v->next;
    if (!v)
        return 0;
    if (y)
        *y = v->y;
    if (z)
        *z = v->z;
    if (bulge)
        *bulge = v->bulge;
    return 1;
}

int Profil_Outline_First_Point(int i, int n, double *y, double *z, double *bulge)
{
    const Profil_Outline_Ring *r = _Ring(i, n);
    if (!r || !r->first || !r->first->next)
        return 0;
    if (y)
        *y = r->first->y;
    if (z)
        *z = r->first->z;
    if (bulge)
        *bulge = r->first->bulge;
    return 1;
}

// h must not be 0, as the radius divides by it; Chain_Area skips such segments. A chord of 8 with
// h = -2 gives R = 20 / 4 = 5, d = 3 and 25 asin(0.8) - 12 = 11.18. With h = -8 the radius is
// again 5, but the arc is the major one: 78.54 - 11.18 = 67.36.
double Profil_Arc_Segment_Area(double y1, double z1, double y2, double z2, double h)
{
    const double L2 = (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
    if (L2 < 1e-8)
        return 0.0;
    const double L = std::sqrt(L2);
    const double sign = h < 0.0 ? 1.0 : -1.0;
    const double ah = std::fabs(h);
    if (std::fabs((L - 2.0 * ah) / L) < 0.0001)
        return h * h * 1.570796327 * sign; // half circle
    const double R = (L2 / 4.0 + h * h) / (2.0 * ah);
    // The clamps here and in the next line keep rounding from producing a negative root or an asin
    // argument above 1 near the half circle.
    const double d = std::sqrt(std::fmax(R * R - L2 / 4.0, 0.0));
    const double phi = std::asin(std::fmin(L / (2.0 * R), 1.0));
    if (L > 2.0 * ah)
        return sign * (phi * R * R - d * L / 2.0); // minor segment
    return sign * (3.141592654 * R * R - phi * R * R + d * L / 2.0);
}

int Profil_Point_In_Polygon(const Profil_Outline_Vertex *first, double y, double z)
{
    // Whole thousandths in 64 bits: coordinates beyond 2.1e6 would overflow
    // a 32-bit int.
    const int64_t Y = int64_t(1000.0 * y);
    const int64_t Z = int64_t(1000.0 * z);
    // The half step puts the test line between whole thousandths, so it meets no vertex: an edge
    // is crossed or not, and a level edge never divides by zero. In the unit square, (0.5, 0.5)
    // becomes Y = 500, Zr = 500.5; the edge at 0 lies to its left and the one at 1000 does not, so
    // one crossing means inside.
    const double Zr = double(Z) + 0.5;
    int crossings = 0;
    for (const Profil_Outline_Vertex *p = first; p; p = p->next) {
        // Wraps to the first vertex at the end. With a closing copy this adds an edge of no
        // length, which cannot be crossed, so chains with or without the copy work alike. Edges
        // count as straight whatever their bulge.
        const Profil_Outline_Vertex *s = p->next ? p->next : first;
        const int64_t Py = int64_t(1000.0 * p->y), Pz = int64_t(1000.0 * p->z);
        const int64_t Sy = int64_t(1000.0 * s->y), Sz = int64_t(1000.0 * s->z);
        if (std::llabs(Y - Py) <= 1 && std::llabs(Z - Pz) <= 1)
            return 0;
        if ((Zr > double(Sz) && Zr < double(Pz)) || (Zr > double(Pz) && Zr < double(Sz))) {
            const double y_edge = double(Py) + (Zr - double(Pz)) * double(Sy - Py) / double(Sz - Pz);
            if (double(Y) > y_edge)
                ++crossings;
        }
    }
    return crossings % 2;
}
