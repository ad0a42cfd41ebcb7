// calc_21_section_frame.cpp - the frame of a general section calculation:
// height, reference width and extents of the section, and the covers of a
// polygon measured from its engine section.
#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_group.h"
#include "stbnch/calc_21_section_internal.h"

namespace {

constexpr double TOL = 0.001;

// Least and greatest y and z [cm]; empty while least > greatest.
struct Extent {
    double y_min = 1e30, y_max = -1e30, z_min = 1e30, z_max = -1e30;

    void Add(const Ziruri_Node *node)
    {
        if (!node)
            return;
        const double y = node->y * 100.0, z = node->z * 100.0;
        y_min = std::min(y_min, y);
        y_max = std::max(y_max, y);
        z_min = std::min(z_min, z);
        z_max = std::max(z_max, z);
    }
};

int Rounded(double count)
{
    return std::isfinite(count) ? static_cast<int>(std::lround(count)) : 0;
}

// The polygon: extents of the outline's corners and of the bars, the four
// covers into the block. The height is the outline's extent in z (an
// outline drawn at z = 100 .. 150 cm is 50 cm high).
int Polygon_Frame(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], Calc21_Section_Frame *f)
{
    Extent outline, bars;
    const Ziruri_Group *area = Calc21_Handle(handles, b->outline_group);
    for (int i = 0; i < Ziruri_Count_Boundary_Edges(area); ++i) {
        const Ziruri_Edge *edge = Ziruri_Get_Boundary_Edge(area, i);
        outline.Add(edge ? edge->anf : nullptr);
    }
    const int point_groups = Rounded(b->step_height);
    const int line_groups = Rounded(b->top_flange_thickness);
    for (int k = 0; k < point_groups; ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_bar_group + k);
        for (int i = 0; i < Ziruri_Count_Points(g); ++i) {
            const Ziruri_Point *p = Ziruri_Get_Point(g, i);
            bars.Add(p ? p->node : nullptr);
        }
    }
    for (int k = 0; k < line_groups; ++k) {
        const Ziruri_Group *g = Calc21_Handle(handles, b->first_line_group + k);
        for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
            const Ziruri_Line *line = Ziruri_Get_Line(g, i);
            if (line && line->edge) {
                bars.Add(line->edge->anf);
                bars.Add(line->edge->end);
            }
        }
    }
    b->bottom_cover = bars.z_min - outline.z_min;
    b->top_cover = outline.z_max - bars.z_max;
    b->right_cover = outline.y_max - bars.y_max; // the edge at +y
    b->left_cover = bars.y_min - outline.y_min;
    const double h = outline.z_max - outline.z_min;
    const double w = outline.y_max - outline.y_min;
    if (h < TOL || w < TOL)
        return 1;
    if (b->bottom_cover < TOL || b->top_cover < TOL || b->right_cover < TOL || b->left_cover < TOL)
        return 1;
    if (bars.z_max - bars.z_min < -TOL || bars.y_max - bars.y_min < -TOL)
        return 1;
    f->h = h;
    f->b = w;
    f->y_min = outline.y_min;
    f->y_max = outline.y_max;
    f->z_min = outline.z_min;
    f->z_max = outline.z_max;
    f->openings = Rounded(b->height);
    f->point_openings = Rounded(b->width) != 0 ? 1 : 0;
    f->point_groups = point_groups;
    return 0;
}

} // namespace

int Calc21_Prepare_Frame(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    Calc21_Section_Frame f{};
    double half = 0.0; // half the greatest width
    switch (b->section_kind) {
    case 0:
        f.b = b->width;
        half = b->width / 2.0;
        break;
    case 1:
        f.b = std::min(b->width, b->lower_width);
        half = std::max(b->width, b->lower_width) / 2.0;
        break;
    case 2:
        f.b = b->width;
        half = std::max(b->lower_width, b->top_flange_width) / 2.0;
        break;
    case 4:
        if (Polygon_Frame(b, handles, &f) != 0)
            return 1;
        break;
    default:
        return 1;
    }
    if (b->section_kind != 4) {
        f.h = b->height;
        f.y_min = -half;
        f.y_max = half;
        f.z_min = 0.0;
        f.z_max = b->height;
        f.point_groups = std::clamp(b->first_line_group - b->first_bar_group, 0, b->group_count);
    }
    f.reference_area = f.h * f.b;
    f.reference_area_b3 = f.h * f.b * f.b * f.b;
    CALC21_STATE.frame = f;
    return 0;
}
