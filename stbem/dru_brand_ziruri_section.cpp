// dru_brand_ziruri_section.cpp - the section picture of a general section.
#include "stbem/dru_brand_ziruri_section.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "platform/layout/vev_layout.h"

namespace {

const double PI = 3.14159265358979323846;
const double PHI = 2.0 * PI / 32.0;
// Radius factor of the 32-gon with the area of its circle, about 1.0032.
double _Equal_Area_Factor()
{
    return std::sqrt(PHI / std::sin(PHI));
}

struct Extents {
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    bool any = false;
    void Add(double y, double z)
    {
        if (!any) {
            y_min = y_max = y;
            z_min = z_max = z;
            any = true;
            return;
        }
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
        z_min = std::min(z_min, z);
        z_max = std::max(z_max, z);
    }
};

struct Window {
    double x0, y0; // origin, cm
    double X(double y_m) const { return x0 - 100.0 * y_m; }
    double Y(double z_m) const { return y0 - 100.0 * z_m; }
};

// An area group (polygon or circle) as a " 18" record; another kind draws
// nothing. A circle with a negative radius runs the other way round.
void _Area(FILE *stream, const Ziruri_Group *g, const Window &w)
{
    if (!g)
        return;
    if (g->group_kind == ZIRURI_AREA_GROUP) {
        int n = Ziruri_Count_Boundary_Edges(g);
        std::fprintf(stream, " 18 %d\n", n);
        for (int i = 0; i < n; ++i) {
            const Ziruri_Edge *e = Ziruri_Get_Boundary_Edge(g, i);
            double y = e && e->anf ? e->anf->y : 0.0, z = e && e->anf ? e->anf->z : 0.0;
            std::fprintf(stream, " %.1f %.1f\n", w.X(y), w.Y(z));
        }
    } else if (g->group_kind == ZIRURI_CIRCLE_GROUP && g->members.centre) {
        double R = std::fabs(g->radius * _Equal_Area_Factor());
        double turn = g->radius < 0.0 ? -1.0 : 1.0;
        const Ziruri_Node *c = g->members.centre;
        std::fprintf(stream, " 18 %d", 32);
        for (int i = 0; i < 32; ++i)
            std::fprintf(stream, " %.1f %.1f\n", w.X(c->y + R * std::cos(turn * i * PHI)),
                         w.Y(c->z + R * std::sin(turn * i * PHI)));
    }
}

} // namespace

void Dru_Brand_Write_Ziruri_Section(FILE *stream, const Ziruri_Section *ziruri, int n_o, int n_p, int n_l,
                                    int point_openings, const char *title)
{
    if (!stream || !ziruri)
        return;
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    std::fprintf(stream, " %s\n", title ? title : "");
    std::fprintf(stream, "#END_OF_TEXT\n");
    VEV_setYPositionCM(stream, 1, -0.8);

    const int first_bars = n_o + 1, first_lines = n_o + n_p + 1, openings_group = n_o + n_p + n_l + 1;
    Extents e;
    const Ziruri_Group *outline = Ziruri_Get_Group(ziruri, 0);
    if (outline && outline->group_kind == ZIRURI_AREA_GROUP) {
        for (int i = 0; i < Ziruri_Count_Boundary_Edges(outline); ++i)
            if (const Ziruri_Edge *edge = Ziruri_Get_Boundary_Edge(outline, i); edge && edge->anf)
                e.Add(edge->anf->y, edge->anf->z);
    } else if (outline && outline->group_kind == ZIRURI_CIRCLE_GROUP && outline->members.centre) {
        double R = std::fabs(outline->radius * _Equal_Area_Factor());
        const Ziruri_Node *c = outline->members.centre;
        e.Add(c->y - R, c->z - R);
        e.Add(c->y + R, c->z + R);
    }
    for (int gi = first_bars; gi < first_lines; ++gi)
        if (const Ziruri_Group *g = Ziruri_Get_Group(ziruri, gi))
            for (int i = 0; i < Ziruri_Count_Points(g); ++i)
                if (const Ziruri_Point *p = Ziruri_Get_Point(g, i); p && p->node)
                    e.Add(p->node->y, p->node->z);
    for (int gi = first_lines; gi < openings_group; ++gi)
        if (const Ziruri_Group *g = Ziruri_Get_Group(ziruri, gi)) {
            int n = Ziruri_Count_Lines(g);
            for (int i = 0; i < n; ++i)
                if (const Ziruri_Line *l = Ziruri_Get_Line(g, i); l && l->edge) {
                    e.Add(l->edge->anf->y, l->edge->anf->z);
                    if (i == n - 1)
                        e.Add(l->edge->end->y, l->edge->end->z);
                }
        }

    // Window in cm: a margin of a sixteenth of the width or a fifth of the
    // height, whichever is larger (1 cm for a section without extent).
    double dy = 100.0 * (e.y_max - e.y_min), dz = 100.0 * (e.z_max - e.z_min);
    double m = std::max(dy * 0.0625, dz * 0.2);
    if (!(m > 0.0))
        m = 1.0;
    double n_y = dy / m + 1.0, n_z = dz / m + 1.0;
    Window w{100.0 * e.y_max + m / 2.0, 100.0 * e.z_max + m / 2.0};
    std::fprintf(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n %d\n %.1f %.1f %.1f %.1f\n",
                 (int)(n_y * n_z * 1743.7534875069746), 0.0, n_y * m, 0.0, n_z * m);

    std::fprintf(stream, " 6 0.02\n 20 20\n 21 1\n");
    _Area(stream, outline, w);
    if (n_o != 0) {
        std::fprintf(stream, " 6 0.03\n 20 0\n 21 1\n");
        for (int gi = 1; gi <= n_o; ++gi)
            _Area(stream, Ziruri_Get_Group(ziruri, gi), w);
    }
    if (point_openings) {
        std::fprintf(stream, " 4 1\n 20 0\n");
        if (const Ziruri_Group *g = Ziruri_Get_Group(ziruri, openings_group))
            for (int i = 0; i < Ziruri_Count_Points(g); ++i)
                if (const Ziruri_Point *p = Ziruri_Get_Point(g, i); p && p->node) {
                    double x = w.X(p->node->y), y = w.Y(p->node->z);
                    std::fprintf(stream, " 24 %.1f %.1f %.1f %.1f»\n", x - 1.0, y - 1.0, x + 1.0, y + 1.0);
                }
    }
    for (int gi = first_bars; gi < first_lines; ++gi)
        if (const Ziruri_Group *g = Ziruri_Get_Group(ziruri, gi))
            for (int i = 0; i < Ziruri_Count_Points(g); ++i)
                if (const Ziruri_Point *p = Ziruri_Get_Point(g, i); p && p->node) {
                    double x = w.X(p->node->y), y = w.Y(p->node->z);
                    std::fprintf(stream, " 19 %.1f %.1f %.1f %.1f %.1f\n", x - 0.3, y, x + 0.3, y, 0.3);
                    std::fprintf(stream, " 19 %.1f %.1f %.1f %.1f %.1f\n", x - 0.3, y, x + 0.3, y, -0.3);
                }
    if (n_l != 0) {
        std::fprintf(stream, " 6 0.05\n20 0\n 21 1\n");
        for (int gi = first_lines; gi < openings_group; ++gi)
            if (const Ziruri_Group *g = Ziruri_Get_Group(ziruri, gi))
                for (int i = 0; i < Ziruri_Count_Lines(g); ++i)
                    if (const Ziruri_Line *l = Ziruri_Get_Line(g, i); l && l->edge)
                        std::fprintf(stream, " 1 %.1f %.1f %.1f %.1f\n", w.X(l->edge->anf->y),
                                     w.Y(l->edge->anf->z), w.X(l->edge->end->y), w.Y(l->edge->end->z));
    }
    std::fprintf(stream, "-1\n");
}
