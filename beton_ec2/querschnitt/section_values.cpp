// section_values.cpp - section values of the standard sections, the circle
// and the polygon with openings.
#include "beton_ec2/querschnitt/section_values.h"

#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "material/ctools_polygon.h"

// Copies at most the list's capacity of points into y[], z[]; the count.
static int _List_Points(const Point_List &list, double *y, double *z)
{
    int n = list.count < 1 ? 0 : (list.count > POINT_LIST_CAPACITY ? POINT_LIST_CAPACITY : list.count);
    for (int i = 0; i < n; ++i) {
        y[i] = list.entries[i].y;
        z[i] = list.entries[i].z;
    }
    return n;
}

static void _Polygon_Section(Section_Model *m)
{
    double y[POINT_LIST_CAPACITY], z[POINT_LIST_CAPACITY];
    int n = _List_Points(m->outline, y, z);
    if (n > 0) {
        m->y_min = m->y_max = y[0];
        m->z_min = m->z_max = z[0];
        for (int i = 1; i < n; ++i) {
            m->y_min = std::fmin(m->y_min, y[i]);
            m->y_max = std::fmax(m->y_max, y[i]);
            m->z_min = std::fmin(m->z_min, z[i]);
            m->z_max = std::fmax(m->z_max, z[i]);
        }
    } else {
        m->y_min = m->y_max = m->z_min = m->z_max = 0.0;
    }

    double cy = 0.0, cz = 0.0, u = 0.0;
    Polygon_Values v{};
    Compute_Polygon_Values(n, y, z, &cy, &cz, &v, &u);
    double a = std::fabs(v.area);
    double area = a, sy = a * cy, sz = a * cz;
    int openings = m->opening_count < 0 ? 0 : (m->opening_count > OPENING_CAPACITY ? OPENING_CAPACITY : m->opening_count);
    for (int k = 0; k < openings; ++k) {
        int no = _List_Points(m->openings[k], y, z);
        double oy = 0.0, oz = 0.0;
        Polygon_Values ov{};
        Compute_Polygon_Values(no, y, z, &oy, &oz, &ov, nullptr);
        double oa = std::fabs(ov.area);
        area -= oa;
        sy -= oa * oy;
        sz -= oa * oz;
    }
    if (area > 0.001) {
        m->circumference = std::fabs(u);
        m->area = area;
        m->y_centroid = sy / area;
        m->z_centroid = sz / area;
    } else {
        m->circumference = m->area = m->y_centroid = m->z_centroid = 0.0;
    }
}

double Section_Calculation_Width(const Section_Model *model)
{
    if (model == nullptr)
        return 0.0;
    return model->section_type == SECTION_SLAB ? SLAB_STRIP_WIDTH : model->b;
}

static void _Standard_Section(Section_Model *m)
{
    double half = Section_Calculation_Width(m) / 2.0, height = m->h;
    int top_flange = m->section_type == SECTION_T_BEAM || m->section_type == SECTION_I;
    int bottom_flange = m->section_type == SECTION_UPSTAND || m->section_type == SECTION_I;
    double t_o = top_flange ? m->h_top : 0.0;
    double f_o = top_flange ? m->b_top / 2.0 : 0.0;
    double z_u = bottom_flange ? m->h - m->h_bottom : m->h;
    double f_u = bottom_flange ? m->b_bottom / 2.0 : 0.0;
    // Coincident points (rectangle, slab) add nothing to the values.
    const double y[12] = {f_o, f_o, half, half, f_u, f_u, -f_u, -f_u, -half, -half, -f_o, -f_o};
    const double z[12] = {0.0, t_o, t_o, z_u, z_u, height, height, z_u, z_u, t_o, t_o, 0.0};
    Polygon_Values v{};
    Compute_Polygon_Values(12, y, z, &m->y_centroid, &m->z_centroid, &v, &m->circumference);
    m->area = v.area;
}

void Compute_Section_Values(Section_Model *m)
{
    if (m == nullptr)
        return;
    if (m->section_type == SECTION_CIRCLE) {
        double ra = m->r_outer, ri = m->hollow ? m->r_inner : 0.0;
        m->area = M_PI * (ra * ra - ri * ri);
        m->circumference = 2.0 * M_PI * (ra + ri);
        m->y_centroid = 0.0;
        m->z_centroid = 0.0;
    } else if (m->section_type == SECTION_POLYGON) {
        _Polygon_Section(m);
    } else {
        _Standard_Section(m);
    }
}
