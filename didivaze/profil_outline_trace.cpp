// profil_outline_trace.cpp - wall outlines of a wall model sampled into side
// lists and joined into the rings and polygons of the section outline (see
// profil_outline_trace.h).
#include "didivaze/profil_outline_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/profil_outline_build.h"
#include "didivaze/profil_section_outline.h"
#include "didivaze/dwqb_profile_loader.h"

namespace {
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
constexpr double SAME_POINT = 0.000001; // squared distance of a joint
constexpr double REPEATED = 1e-10;      // squared distance of a repeated point
constexpr double ARC_MARK = 1.0;        // bulge field of a point inside an arc (mode 2)

// Releases the working lists and their vertices.
void _Drop_Lists()
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    for (int k = 0; k < o.list_count; ++k)
        Profil_Outline_Free_Chain(o.lists[k]);
    delete[] o.lists;
    o.lists = nullptr;
    o.list_count = 0;
}

// Direction in which wall k leaves node n (its start when at_start): the
// chord, turned by half the central angle for a circular wall.
double _Leaving_Angle(const Profil_Line_Model *model, int k, bool at_start)
{
    const Profil_Wall *w = model->walls[k];
    const Profil_Node *s = model->nodes[w->start];
    const Profil_Node *e = model->nodes[w->end];
    double dy = e->y - s->y, dz = e->z - s->z;
    const double c = std::sqrt(dy * dy + dz * dz);
    // Angle between chord and tangent at either end: half the central angle.
    double delta = c > 0.0 ? 2.0 * std::atan(2.0 * w->rise / c) : 0.0;
    if (!at_start) {
        dy = -dy;
        dz = -dz;
        delta = -delta; // the arc lies on the other hand of the reversed chord
    }
    return std::atan2(dz, dy) + delta;
}

// Index of the list that follows the end of list j around its node; 0 when
// the node has no walls or none matches.
int _Next_List(const Profil_Line_Model *model, int j)
{
    const int wall = j / 2;
    if (wall >= model->wall_count)
        return 0;
    const Profil_Wall *w = model->walls[wall];
    const int N = (j % 2 == 0) ? w->end : w->start;
    if (N < 0 || N >= model->node_count || model->nodes[N]->use_count <= 0)
        return 0;
    struct Entry {
        int wall;
        int side; // 0 the wall starts in N, 1 it ends in N
        double angle;
    };
    std::vector<Entry> entries;
    const size_t limit = size_t(model->nodes[N]->use_count);
    for (int k = 0; k < model->wall_count && entries.size() < limit; ++k) {
        if (model->walls[k]->start == N)
            entries.push_back({k, 0, _Leaving_Angle(model, k, true)});
        if (model->walls[k]->end == N && entries.size() < limit)
            entries.push_back({k, 1, _Leaving_Angle(model, k, false)});
    }
    // Equal angles keep the order of the wall table.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.angle < b.angle; });
    for (size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].wall == wall) {
            const Entry &next = entries[(e + 1) % entries.size()];
            return 2 * next.wall + next.side;
        }
    }
    return 0;
}

double _Distance2(const Profil_Outline_Vertex *a, const Profil_Outline_Vertex *b)
{
    return (a->y - b->y) * (a->y - b->y) + (a->z - b->z) * (a->z - b->z);
}

// Joins the lists that follow list i around the nodes into one closed ring
// at list i. A broken topology could lead round empty lists without end: one
// ring takes at most as many steps as there are lists, and a ring that is
// not closed by then is closed by a copy of its first point and reported.
void _Join_Ring(const Profil_Line_Model *model, int i)
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    Profil_Outline_Vertex *last = Profil_Outline_Last(o.lists[i]);
    int j = i;
    for (int step = 0;; ++step) {
        if (step > o.list_count) {
            std::printf("Profil_Outline_Assemble_Rings: ring of list %d not closed after %d steps, "
                        "closed by its first point\n",
                        i, step);
            Profil_Outline_Dump_Lists();
            const Profil_Outline_Vertex *F = o.lists[i];
            Profil_Outline_Append(&o.lists[i], &last, F->y, F->z, 0.0);
            return;
        }
        const int next = _Next_List(model, j);
        Profil_Outline_Vertex *F = o.lists[next];
        if (!F) { // already joined: go on from its end
            j = next;
            continue;
        }
        const bool same = _Distance2(F, last) < SAME_POINT;
        if (next == i) {
            if (!same)
                Profil_Outline_Append(&o.lists[i], &last, F->y, F->z, 0.0);
            return;
        }
        Profil_Outline_Vertex *rest = F;
        if (same) {
            rest = F->next;
            delete F;
        }
        if (rest) {
            last->next = rest;
            rest->previous = last;
            last = Profil_Outline_Last(rest);
        }
        o.lists[next] = nullptr;
        j = next;
    }
}

// Removes every vertex that repeats its predecessor.
void _Remove_Repeated(Profil_Outline_Vertex *first)
{
    for (Profil_Outline_Vertex *v = first; v && v->next;) {
        Profil_Outline_Vertex *s = v->next;
        if (_Distance2(v, s) < REPEATED) {
            v->next = s->next;
            if (s->next)
                s->next->previous = v;
            delete s;
        } else {
            v = s;
        }
    }
}

// Mode 2: each marked point inside an arc is removed and its predecessor
// gets the arc's rise over the chord to the successor (left positive).
void _Marks_To_Bulges(Profil_Outline_Vertex *first)
{
    for (Profil_Outline_Vertex *v = first; v;) {
        Profil_Outline_Vertex *P = v->previous, *S = v->next;
        if (v->bulge == ARC_MARK && P && S) {
            const double cy = S->y - P->y, cz = S->z - P->z;
            const double c = std::sqrt(cy * cy + cz * cz);
            P->bulge = c > 0.0 ? ((v->z - P->z) * cy - (v->y - P->y) * cz) / c : 0.0;
            P->next = S;
            S->previous = P;
            delete v;
        }
        v = S;
    }
}
} // namespace

int Profil_Line_Model_Run(const Profil_Line_Model *model)
{
    if (!model)
        return -1;
    Dwqb_Reset();
    for (int i = 0; i < model->node_count; ++i)
        if (model->nodes[i]->use_count > 0)
            Dwqb_Add_Node(i, model->nodes[i]->y, model->nodes[i]->z);
    for (int j = 0; j < model->wall_count; ++j) {
        const Profil_Wall *w = model->walls[j];
        const Dwqb_Line_Input in = {w->t_start,      w->t_end,         w->rise,
                                    w->angle_start * RADIANS_PER_DEGREE,
                                    w->angle_end * RADIANS_PER_DEGREE,
                                    w->r_left_start, w->r_right_start, w->r_left_end, w->r_right_end};
        Dwqb_Add_Line(j, 0, w->start, w->end, &in);
    }
    // The wall outlines come only from the outline method; values given to
    // the module by an earlier user are no part of this model.
    const int flags = DWQB_FLAGS;
    DWQB_FLAGS = DWQB_FLAG_STRESS_MODEL;
    const int result = Dwqb_Run();
    DWQB_FLAGS = flags;
    return result;
}

int Profil_Line_Model_Outline(Profil_Line_Model *model, int mode)
{
    if (!model || model->wall_count <= 0)
        return 0;
    Profil_Line_Model_Run(model);
    Dwqb_Result result;
    if (!Dwqb_Get_Results(&result))
        return 0;
    const double ys = result.slot(23), zs = result.slot(24);

    Profil_Outline_State &o = PROFIL_OUTLINE;
    _Drop_Lists();
    const int count = 2 * model->wall_count;
    o.lists = new (std::nothrow) Profil_Outline_Vertex *[size_t(count)]{};
    if (!o.lists)
        return 0;
    o.list_count = count;
    for (int w = 0; w < model->wall_count; ++w) {
        const Dwqb_Outline_Segment *segs = Dwqb_Get_Line_Outline(w);
        if (!segs)
            continue;
        // Segments 1..4 run along the side from the start node to the end
        // node, 6..9 back along the other side; the lists are those of wall w
        // whatever segments are present.
        Profil_Outline_Vertex *tails[2] = {nullptr, nullptr};
        for (int g = 0; g < DWQB_SEGMENTS; ++g) {
            const Dwqb_Outline_Segment &seg = segs[g];
            if (!(seg.flags & DWQB_SEG_PRESENT) || (seg.flags & DWQB_SEG_EMPTY))
                continue;
            if (g == DWQB_SEG_START_END_RIGHT || g == DWQB_SEG_END_END_LEFT)
                continue; // the end faces add no points
            const int side = g < DWQB_SEG_END_END_LEFT ? 0 : 1;
            int n = 1;
            double s = 2.0;
            bool marks = false;
            const int a = seg.count;
            if ((seg.flags & DWQB_SEG_ARC) && a > 1) {
                if (g == DWQB_SEG_RIGHT_FACE || g == DWQB_SEG_LEFT_FACE) {
                    if (mode == 1) {
                        n = 2 * a;
                        s = 2.0 / n;
                    } else if (mode == 2) {
                        n = 6;
                        s = 1.0 / 3.0;
                    } else {
                        n = a;
                        s = 2.0 / a;
                    }
                } else if (mode == 0 || mode == 2) {
                    n = 2;
                    s = 1.0;
                } else {
                    n = a;
                    s = 2.0 / a;
                }
                marks = mode == 2;
            }
            for (int j = 0; j < n; ++j) {
                double y = 0.0, z = 0.0;
                Dwqb_Outline_Point(-1.0 + j * s, &seg, &y, &z);
                const double mark = (marks && j % 2 == 1) ? ARC_MARK : 0.0;
                Profil_Outline_Append(&o.lists[2 * w + side], &tails[side], y - ys, z - zs, mark);
            }
        }
    }
    return count;
}

int Profil_Outline_Assemble_Rings(Profil_Line_Model *model, int mode)
{
    Profil_Outline_State &o = PROFIL_OUTLINE;
    if (!model || !o.lists)
        return 0;
    for (int i = 0; i < o.list_count - 1; ++i)
        if (o.lists[i])
            _Join_Ring(model, i);

    int rings = 0;
    for (int i = 0; i < o.list_count; ++i) {
        _Remove_Repeated(o.lists[i]);
        if (o.lists[i])
            ++rings;
    }
    // Extents over all points, the marked arc points of mode 2 included.
    bool any = false;
    for (int i = 0; i < o.list_count; ++i) {
        for (const Profil_Outline_Vertex *v = o.lists[i]; v; v = v->next) {
            if (!any) {
                o.y_min = o.y_max = v->y;
                o.z_min = o.z_max = v->z;
                any = true;
            }
            o.y_min = std::fmin(o.y_min, v->y);
            o.y_max = std::fmax(o.y_max, v->y);
            o.z_min = std::fmin(o.z_min, v->z);
            o.z_max = std::fmax(o.z_max, v->z);
        }
    }
    for (int k = 0; k < o.ring_count; ++k)
        Profil_Outline_Free_Chain(o.rings[k].first); // rings of an earlier build
    delete[] o.rings;
    delete[] o.polygons;
    o.polygons = nullptr;
    o.polygon_count = 0;
    o.rings = new (std::nothrow) Profil_Outline_Ring[size_t(rings > 0 ? rings : 1)]{};
    if (!o.rings) {
        o.ring_count = 0;
        _Drop_Lists();
        return 0;
    }
    o.ring_count = 0;
    for (int i = 0; i < o.list_count; ++i) {
        Profil_Outline_Vertex *first = o.lists[i];
        if (!first)
            continue;
        if (mode == 2)
            _Marks_To_Bulges(first);
        int points = 0;
        for (const Profil_Outline_Vertex *v = first->next; v; v = v->next)
            ++points;
        o.rings[o.ring_count++] = Profil_Outline_Ring{points, Profil_Outline_Chain_Area(first), first, nullptr};
        o.lists[i] = nullptr; // the ring owns the chain now
    }
    const int count = Profil_Outline_Build_Polygons();
    _Drop_Lists();
    return count;
}

void Profil_Outline_Dump_Lists()
{
    std::printf("---------------------------------------------------------\n");
    for (int i = 0; i < PROFIL_OUTLINE.list_count; ++i) {
        if (!PROFIL_OUTLINE.lists[i])
            continue;
        std::printf("TMP POLY %d:\n", i);
        int p = 0;
        for (const Profil_Outline_Vertex *v = PROFIL_OUTLINE.lists[i]; v; v = v->next, ++p)
            std::printf("    (%2d) -> %7.3f %7.3f s=%f\n", p, v->y, v->z, v->bulge);
    }
}

int Profil_Outline_From_Model(Profil_Line_Model *model, int mode)
{
    if (!model)
        return 0;
    Profil_Outline_Clear();
    if (Profil_Line_Model_Outline(model, mode) <= 0)
        return 0;
    return Profil_Outline_Assemble_Rings(model, mode);
}
