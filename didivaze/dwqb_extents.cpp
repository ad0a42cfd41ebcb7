// dwqb_extents.cpp - model extents without the section integrals, and the
// move and rotation of the model.
#include "didivaze/dwqb_extents.h"

#include <cmath>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_outline.h"
#include "didivaze/dwqb_topology.h"

namespace {

struct Box {
    bool set;
    double y_min, y_max, z_min, z_max;
};

void _Widen(Box *box, double y, double z)
{
    if (!box->set) {
        *box = {true, y, y, z, z};
        return;
    }
    box->y_min = std::fmin(box->y_min, y);
    box->y_max = std::fmax(box->y_max, y);
    box->z_min = std::fmin(box->z_min, z);
    box->z_max = std::fmax(box->z_max, z);
}

// Extents of the centre-line rectangles: each wall's end points shifted by
// half its mean thickness (single precision) across the chord.
Box _Centre_Line_Extents()
{
    Box box{};
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        double h = static_cast<float>(w->t_mean) / 2.0;
        double dy = w->end->y - w->start->y;
        double dz = w->end->z - w->start->z;
        double L = std::sqrt(dy * dy + dz * dz);
        double hy = L > 0.0 ? std::fabs(dz) * h / L : h;
        double hz = L > 0.0 ? std::fabs(dy) * h / L : h;
        const Dwqb_Node *ends[2] = {w->start, w->end};
        for (const Dwqb_Node *n : ends) {
            if (!box.set)
                box = {true, n->y, n->y, n->z, n->z};
            box.y_min = std::fmin(box.y_min, n->y - hy);
            box.y_max = std::fmax(box.y_max, n->y + hy);
            box.z_min = std::fmin(box.z_min, n->z - hz);
            box.z_max = std::fmax(box.z_max, n->z + hz);
        }
    }
    return box;
}

// Extents of every point of every present outline piece.
Box _Outline_Extents()
{
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    Box box{};
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        for (const Dwqb_Outline_Segment &seg : w->outline) {
            if (!(seg.flags & DWQB_SEG_PRESENT) || (seg.flags & DWQB_SEG_EMPTY))
                continue;
            if (!(seg.flags & DWQB_SEG_ARC)) {
                _Widen(&box, seg.y1, seg.z1);
                _Widen(&box, seg.y2, seg.z2);
                continue;
            }
            int n = seg.count * 2 > 1 ? seg.count * 2 : 1;
            float step = 2.0f / static_cast<float>(n);
            for (int i = 0; i <= n; ++i) {
                double t = i == n ? 1.0 : -1.0 + i * static_cast<double>(step);
                double y, z;
                Dwqb_Outline_Point(t, &seg, &y, &z);
                _Widen(&box, y, z);
            }
        }
    }
    return box;
}

} // namespace

int Dwqb_Outline_Only(double *y_min, double *z_min, double *y_max, double *z_max)
{
    const Dwqb_Section_Values &sv = DWQB_MODEL.values;
    if (sv.y_min < sv.y_max && sv.z_min < sv.z_max) {
        *y_min = sv.y_min;
        *z_min = sv.z_min;
        *y_max = sv.y_max;
        *z_max = sv.z_max;
        return 0;
    }
    bool stress_model = (DWQB_FLAGS & DWQB_FLAG_STRESS_MODEL) != 0 || DWQB_ZIRURI_ENABLED != 0;
    Box box = stress_model ? _Outline_Extents() : _Centre_Line_Extents();
    if (!box.set)
        box = {false, 0.0, 0.0, 0.0, 0.0};
    *y_min = box.y_min;
    *z_min = box.z_min;
    *y_max = box.y_max;
    *z_max = box.z_max;
    return 1;
}

int Dwqb_Transform_Model(const double *t)
{
    double c = std::cos(t[2]);
    double s = std::sin(t[2]);
    for (Dwqb_Node *n = DWQB_NODES.head; n; n = n->next) {
        double y = n->y + t[0];
        double z = n->z + t[1];
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (Dwqb_Line *w = DWQB_LINES.head; w; w = w->next) {
        if (!w->start || !w->end)
            continue;
        // The thicknesses follow from the record; its half thickness terms do
        // not depend on the position and are kept as they are, so that an
        // identity move leaves the record bit for bit.
        Dwqb_Line_Geometry old = w->geo;
        double t_a = 2.0 * (old.t_m - old.dt);
        double t_e = 2.0 * (old.t_m + old.dt);
        Dwqb_Calc_Line_Geometry(w->start->y, w->start->z, w->end->y, w->end->z, old.f, t_a, t_e, DWQB_GEOMETRY_TOL,
                                &w->geo);
        w->geo.t_m = old.t_m;
        w->geo.dt = old.dt;
    }
    return 1;
}
