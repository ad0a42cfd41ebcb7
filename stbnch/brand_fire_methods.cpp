// brand_fire_methods.cpp - the zone method (EN 1992-1-2, B.2), the isotherm
// method (B.1) and the marks of the ineffective edge zone on a temperature
// profile.
#include <algorithm>
#include <cmath>

#include "frame/mem_alloc.h"
#include "itools/interpolation.h"
#include "stbnch/brand_concrete.h"
#include "stbnch/brand_fire_check_internal.h"
#include "stbnch/brand_points.h"
#include "stbnch/brand_tables.h"

namespace {

double _Reduction(const Fire_Record *r, double theta)
{
    return Brand_Material_Reduction(r->aggregate, r->hsc_class, r->table_set, theta);
}

// Temperature at which the concrete curve of the record reaches k (the
// high-strength class plays no part here).
double _Temperature_Of_Factor(const Fire_Record *r, double k)
{
    if (r->table_set == 0)
        return Brand_Table_Value_At(r->aggregate == 1 ? BRAND_KC_CALCAREOUS : BRAND_KC_SILICEOUS, k);
    if (r->table_set == 2) { // the simplified curve, EN 1992-1-2, Figure 4.1
        if (k >= 1.0)
            return 20.0;
        if (k >= 0.8)
            return 1600.0 - 1500.0 * k;
        if (k >= 0.0)
            return 900.0 - 625.0 * k;
        return 20.0;
    }
    return Brand_Table_Value_At(r->aggregate == 1 ? BRAND_KC_CALCAREOUS_ALT : BRAND_KC_SILICEOUS_ALT, k);
}

// Temperature and factor at point M.
void _Point_M(Fire_Record *r)
{
    r->point_m_temperature = Brand_Temperature_At(r->point_m_y, r->point_m_z, r->grid.count, r->grid.cells);
    r->point_m_factor = _Reduction(r, r->point_m_temperature);
}

} // namespace

int Brand_Zone_Run(const Fire_Record *r, const Brand_Zone_Line *line, Brand_Zone_Values *out)
{
    const int n = r->zone_count;
    *out = Brand_Zone_Values{};
    double *theta = (double *)MEM_CALLOC((size_t)n, sizeof(double));
    double *factor = (double *)MEM_CALLOC((size_t)n, sizeof(double));
    int *cells_in = (int *)MEM_CALLOC((size_t)n, sizeof(int));
    auto release = [&] {
        MEM_FREE(theta);
        MEM_FREE(factor);
        MEM_FREE(cells_in);
    };
    if (!theta || !factor || !cells_in) {
        release();
        return 0;
    }
    // Zone i covers the depths i w / n - 0.01 .. (i + 1) w / n + 0.01 from
    // the line's start on the line; a cell on a zone border counts in both
    // zones.
    const double w = line->w, width = w / n;
    for (int k = 0; r->grid.cells && k < r->grid.count; ++k) {
        const Temperature_Cell &c = r->grid.cells[k];
        const double across = line->vertical ? c.y : c.z, along = line->vertical ? c.z : c.y;
        if (c.state == 0 || across < line->at - 0.01 || across > line->at + 0.01 || !(width > 0.0))
            continue;
        const double depth = (along - line->start) * line->direction;
        double at = std::floor(depth / width);
        if (!(at > -2.0 && at < n + 1.0))
            continue;
        for (int i = std::max(0, (int)at - 1); i <= std::min(n - 1, (int)at + 1); ++i)
            if (depth >= i * width - 0.01 && depth <= (i + 1) * width + 0.01) {
                theta[i] += c.temperature;
                ++cells_in[i];
            }
    }
    int q = 0;
    double sum = 0.0, hottest = 20.0;
    for (int i = 0; i < n; ++i) {
        theta[i] = cells_in[i] > 0 ? theta[i] / cells_in[i] : 0.0;
        hottest = std::max(hottest, theta[i]);
        if (theta[i] > 19.999) {
            factor[i] = _Reduction(r, theta[i]);
            sum += factor[i];
            ++q;
        }
    }
    MEM_FREE(cells_in);
    cells_in = nullptr;
    if (q == 0) {
        release();
        return 0;
    }
    Brand_Zone_Values &v = *out;
    if (hottest < 100.0) {
        v.theta_mean = 20.0;
        v.k_mean = _Reduction(r, 20.0);
    } else {
        // EN 1992-1-2, (B.11): the factor (1 - 0.2 / n) allows for the
        // temperature varying inside each zone.
        double k_bar = (1.0 - 0.2 / q) * sum / q;
        v.theta_mean = _Temperature_Of_Factor(r, k_bar);
        v.k_mean = _Reduction(r, v.theta_mean);
    }
    v.theta_M = Brand_Temperature_At(line->m_y, line->m_z, r->grid.count, r->grid.cells);
    v.k_M = _Reduction(r, v.theta_M);
    if (v.k_M > 0.0) {
        double ratio = v.k_mean / v.k_M;
        // EN 1992-1-2, B.2 (5): (B.12) for beams and slabs, (B.13) with the
        // exponent 1.3 for columns and walls.
        v.edge_zone = r->member_kind == 0 ? (1.0 - ratio) * w : (1.0 - std::pow(ratio, 1.3)) * w;
    } else {
        v.edge_zone = w; // point M itself has lost its strength
    }
    v.temperatures = theta;
    v.factors = factor;
    return 1;
}

int Brand_Zone_Method(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    // The zones run along the row z_row from M_y - w to M.
    Brand_Zone_Line line{};
    line.vertical = 0;
    line.at = Brand_Snap_To_Row(frame->z_row, &r->grid);
    line.start = r->point_m_y - frame->w;
    line.direction = 1.0;
    line.w = frame->w;
    line.m_y = r->point_m_y;
    line.m_z = r->point_m_z;
    Brand_Zone_Values v;
    if (!Brand_Zone_Run(r, &line, &v))
        return 0;
    Brand_Take_Zone_Values(r, &v);
    return 1;
}

void Brand_Take_Zone_Values(Fire_Record *r, Brand_Zone_Values *v)
{
    r->k_mean = v->k_mean;
    r->theta_mean = v->theta_mean;
    r->point_m_temperature = v->theta_M;
    r->point_m_factor = v->k_M;
    r->edge_zone = v->edge_zone;
    MEM_FREE(r->zone_temperatures);
    MEM_FREE(r->zone_factors);
    r->zone_temperatures = v->temperatures;
    r->zone_factors = v->factors;
    v->temperatures = v->factors = nullptr;
}

int Brand_Isotherm_Run(const Fire_Record *r, const Brand_Zone_Line *line, Brand_Zone_Values *out)
{
    *out = Brand_Zone_Values{};
    const double theta_c = r->critical_temperature, w = line->w;
    // The deepest cell of the line hotter than the critical temperature
    // (d_a, theta_a; on the safe side where the line warms up again inward)
    // and the next cell inward (d_b, theta_b).
    double d_a = -1.0, theta_a = 0.0, d_b = -1.0, theta_b = 0.0;
    bool any = false;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; r->grid.cells && k < r->grid.count; ++k) {
            const Temperature_Cell &c = r->grid.cells[k];
            const double across = line->vertical ? c.y : c.z, along = line->vertical ? c.z : c.y;
            if (c.state == 0 || std::fabs(across - line->at) > 0.01)
                continue;
            const double depth = (along - line->start) * line->direction;
            if (depth < -0.01 || depth > w + 0.01)
                continue;
            any = true;
            if (pass == 0 && c.temperature > theta_c + 0.001 && depth > d_a) {
                d_a = depth;
                theta_a = c.temperature;
            } else if (pass == 1 && depth > d_a + 0.001 && (d_b < 0.0 || depth < d_b)) {
                d_b = depth;
                theta_b = c.temperature;
            }
        }
    if (!any)
        return 0;
    double a = 0.0;
    if (d_a >= 0.0) {
        // No cell beyond the hottest one: the part is hotter than the
        // critical temperature as far as its point M.
        a = w;
        if (d_b >= 0.0 && theta_a - theta_b > 1e-9)
            Interpolate_Linear(theta_a, d_a, theta_b, d_b, theta_c, &a);
        else if (d_b >= 0.0)
            a = d_b;
    }
    // EN 1992-1-2, 6.4.2.1 (3): the high-strength classes lose k times
    // the depth.
    if (r->hsc_class >= 1 && r->hsc_class <= 3)
        a *= r->hsc_section_factor;
    out->edge_zone = std::clamp(a, 0.0, w);
    out->theta_M = Brand_Temperature_At(line->m_y, line->m_z, r->grid.count, r->grid.cells);
    out->k_M = _Reduction(r, out->theta_M);
    return 1;
}

void Brand_Isotherm_Method(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    // One line from each heated face to M, along the row or the column
    // through M: the depth of the critical isotherm is measured from the
    // face that heats the line, never beyond M (where the heat of the
    // opposite face takes over). A ring's line is its radius on the centre
    // row from the outer face to the inner one (the column through M meets
    // the ring's faces askew); a circle's by symmetry the same. The zone
    // lost is the deepest of the lines.
    const double m_y = r->point_m_y, m_z = r->point_m_z;
    const bool circle = frame->shape == 1;
    const double B = frame->part[0], H = circle ? frame->part[0] : frame->part[1];
    const struct {
        int face, vertical;
        double start, direction, w;
    } lines[] = {
        {FIRE_FACE_LEFT, 0, 0.0, 1.0, m_y},
        {FIRE_FACE_RIGHT, 0, B, -1.0, B - m_y},
        {FIRE_FACE_BOTTOM, 1, 0.0, 1.0, m_z},
        {FIRE_FACE_TOP, 1, H, -1.0, H - m_z},
    };
    double depth = 0.0;
    bool found = false;
    for (const auto &l : lines) {
        if (!(frame->faces & l.face) || !(l.w > 0.0) || (circle && l.face != FIRE_FACE_LEFT))
            continue;
        Brand_Zone_Line line{};
        line.vertical = l.vertical;
        line.at = l.vertical ? m_y : m_z;
        line.start = l.start;
        line.direction = l.direction;
        line.w = l.w;
        line.m_y = m_y;
        line.m_z = m_z;
        Brand_Zone_Values v;
        if (!Brand_Isotherm_Run(r, &line, &v))
            continue;
        depth = found ? std::max(depth, v.edge_zone) : v.edge_zone;
        found = true;
    }
    if (found)
        r->edge_zone = depth; // Brand_Isotherm_Run has taken the high-strength factor
    _Point_M(r);
}

void Brand_Mark_Edge_Zone(Fire_Record *r, const Brand_Heat_Frame *frame)
{
    const double a = r->edge_zone, m_y = r->point_m_y;
    const double *p = frame->part;
    const int faces = frame->faces;
    const bool left = faces & FIRE_FACE_LEFT, right = faces & FIRE_FACE_RIGHT;
    const bool top = faces & FIRE_FACE_TOP, bottom = faces & FIRE_FACE_BOTTOM;
    const bool all_four = (faces & FIRE_FACES_ALL) == FIRE_FACES_ALL;
    for (int k = 0; r->grid.cells && k < r->grid.count; ++k) {
        Temperature_Cell &c = r->grid.cells[k];
        if (c.state == 0)
            continue;
        const double y = c.y, z = c.z;
        bool in = false;
        switch (frame->shape) {
        case 0: {
            double B = p[0], H = 2.0 * frame->z_row;
            in = (left && y <= a) || (right && y >= B - a) || (bottom && z <= a) || (top && z >= H - a);
            break;
        }
        case 1: {
            double r_o = p[0] / 2.0;
            in = std::hypot(y - r_o, z - r_o) >= r_o - a;
            break;
        }
        case 2: { // lower part (web) p[0] x p[1], upper part (flange) p[2] x p[3]
            double a_w = p[0] / 2.0, h_w = p[1], a_f = p[2] / 2.0, h = p[1] + p[3];
            bool web_side = y <= m_y - a_w + a || y >= m_y + a_w - a;
            if (z >= h_w)
                in = (top && z >= h - a) || (bottom && z <= h_w + a && web_side) ||
                     (all_four && (y <= a || y >= 2.0 * a_f - a));
            else
                in = (left && y <= m_y - a_w + a) || (right && y >= m_y + a_w - a) || (bottom && z <= a);
            break;
        }
        case 3: { // web p[0] x p[1], top flange p[2] x p[3], bottom flange p[4] x p[5]
            double a_w = p[0] / 2.0, a_o = p[2] / 2.0, a_u = p[4] / 2.0;
            double h_fo = p[3], h_fu = p[5], h = p[1] + h_fo + h_fu;
            if (z >= h - h_fo)
                in = (top && z >= h - a) || (all_four && (y <= m_y - a_o + a || y >= m_y + a_o - a));
            else if (z <= h_fu)
                in = (bottom && z <= a) || (all_four && (y <= m_y - a_u + a || y >= m_y + a_u - a));
            else
                in = (left && y <= m_y - a_w + a) || (right && y >= m_y + a_w - a);
            break;
        }
        default: break;
        }
        if (in)
            c.state = 2;
    }
}
