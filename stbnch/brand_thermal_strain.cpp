// brand_thermal_strain.cpp - thermal strains of the concrete over a
// temperature profile: the strain at a temperature, the mean strain of a
// window with its equivalent temperature, and the strain resultants (mean
// strain, curvature and its direction); the cell filter of the edge zone.
#include <cmath>

#include "stbnch/brand_points.h"

int FIRE_CELL_FILTER = 0;

void Brand_Set_Cell_Filter(int value)
{
    FIRE_CELL_FILTER = value;
}

void Brand_Clear_Cell_Filter()
{
    FIRE_CELL_FILTER = 0;
}

// EN 1992-1-2, 3.3.1 (1) for siliceous and calcareous aggregates;
// lightweight concrete 8e-6 (theta - 20) as EN 1994-1-2, 3.3.2 (2) gives it.
double Brand_Thermal_Strain_Concrete(double theta, int aggregate)
{
    if (theta < 20.0)
        return 0.0;
    switch (aggregate) {
    case 0:
        if (theta < 700.0)
            return -1.8e-4 + 9e-6 * theta + 2.3e-11 * theta * theta * theta;
        return 14e-3;
    case 1:
        if (theta < 805.0)
            return -1.2e-4 + 6e-6 * theta + 1.4e-11 * theta * theta * theta;
        return 12e-3;
    case 2: return 8e-6 * (theta - 20.0);
    default: return 0.0;
    }
}

namespace {

// Whether a cell enters the strain sums.
int _Counted(const Temperature_Cell &c)
{
    return c.state != 0 && !(FIRE_CELL_FILTER == 1 && c.state == 2);
}

double _Strain_Per_Mille(double theta, int aggregate)
{
    return 1000.0 * Brand_Thermal_Strain_Concrete(theta, aggregate);
}

// Temperature of a mean strain (per mille): from 0 up in steps of 100, 10,
// 1, 0.1 and 0.01 degrees while the strain one step on stays below the
// mean, each step up to its limit, plus half the last step. The steps are
// added up in double precision as they come, which settles ties: a single
// cell at 100 degrees C answers 100.005, and a mean just above the
// siliceous constant of 14 per mille runs the search to 1500.005.
double _Equivalent_Temperature(double mean, int aggregate)
{
    static const double STEPS[5] = {100.0, 10.0, 1.0, 0.1, 0.01};
    static const double LIMITS[5] = {1400.0, 1490.0, 1499.0, 1499.9, 1499.99};
    double theta = 0.0;
    for (int s = 0; s < 5; ++s)
        while (theta < LIMITS[s] && _Strain_Per_Mille(theta + STEPS[s], aggregate) < mean)
            theta += STEPS[s];
    return theta + 0.005;
}

// Control area of a counted cell from its face marks and its neighbours:
// area, centre (yv, zv) and its width and height. 0 when the cell adds
// nothing (also when a neighbour the rule needs is missing).
struct Control_Area {
    double a, yv, zv, w, h;
};

int _Neighbour(int count, int index)
{
    return index >= 0 && index < count;
}

int _Control_Area(int count, const Temperature_Cell *cells, const Temperature_Cell &c,
                  Control_Area *out)
{
    const int f = c.flags & 0x3F; // face and corner marks
    auto has = [&](int index) { return _Neighbour(count, index); };
    double y = c.y, z = c.z;
    if (f == 0 || ((f & HEAT_INNER_CORNER) && !(f & HEAT_OUTER_CORNER))) {
        if (!has(c.left) || !has(c.right) || !has(c.upper) || !has(c.lower))
            return 0;
        out->w = (cells[c.right].y - cells[c.left].y) / 2.0;
        out->h = (cells[c.upper].z - cells[c.lower].z) / 2.0;
        out->yv = y;
        out->zv = z;
    } else if (f & HEAT_OUTER_CORNER) {
        double z0 = z, z1 = z; // the rectangle's lower and upper edge
        if (f & HEAT_FACE_BOTTOM) {
            if (!has(c.upper))
                return 0;
            z1 = z + (cells[c.upper].z - z) / 2.0;
        } else if (f & HEAT_FACE_TOP) {
            if (!has(c.lower))
                return 0;
            z0 = z - (z - cells[c.lower].z) / 2.0;
        }
        double y0 = y, y1 = y;
        if (f & HEAT_FACE_LEFT) {
            if (!has(c.right))
                return 0;
            y1 = y + (cells[c.right].y - y) / 2.0;
        } else if (f & HEAT_FACE_RIGHT) {
            if (!has(c.left))
                return 0;
            y0 = y - (y - cells[c.left].y) / 2.0;
        } else {
            return 0;
        }
        out->w = y1 - y0;
        out->h = z1 - z0;
        out->yv = (y0 + y1) / 2.0;
        out->zv = (z0 + z1) / 2.0;
    } else if (f & (HEAT_FACE_TOP | HEAT_FACE_BOTTOM)) {
        if (!has(c.left) || !has(c.right))
            return 0;
        out->w = (cells[c.right].y - cells[c.left].y) / 2.0;
        out->yv = y;
        if ((f & HEAT_FACE_BOTTOM) && has(c.upper)) {
            out->h = (cells[c.upper].z - z) / 2.0;
            out->zv = z + out->h / 2.0;
        } else if ((f & HEAT_FACE_TOP) && has(c.lower)) {
            out->h = (z - cells[c.lower].z) / 2.0;
            out->zv = z - out->h / 2.0;
        } else {
            return 0;
        }
    } else if (f & (HEAT_FACE_LEFT | HEAT_FACE_RIGHT)) {
        if (!has(c.upper) || !has(c.lower))
            return 0;
        out->h = (cells[c.upper].z - cells[c.lower].z) / 2.0;
        out->zv = z;
        if ((f & HEAT_FACE_LEFT) && has(c.right)) {
            out->w = (cells[c.right].y - y) / 2.0;
            out->yv = y + out->w / 2.0;
        } else if ((f & HEAT_FACE_RIGHT) && has(c.left)) {
            out->w = (y - cells[c.left].y) / 2.0;
            out->yv = y - out->w / 2.0;
        } else {
            return 0;
        }
    } else {
        return 0;
    }
    out->a = out->w * out->h;
    return 1;
}

} // namespace

double Brand_Mean_Thermal_Strain(int count, const Temperature_Cell *cells, int aggregate,
                                 double y_min, double z_min, double y_max, double z_max,
                                 double *strain_out)
{
    *strain_out = 0.0;
    if (!cells || count < 1)
        return 0.0;
    double sum = 0.0;
    int counted = 0;
    for (int k = 0; k < count; ++k) {
        const Temperature_Cell &c = cells[k];
        if (!_Counted(c) || c.y < y_min || c.y > y_max || c.z < z_min || c.z > z_max)
            continue;
        sum += _Strain_Per_Mille(c.temperature, aggregate);
        ++counted;
    }
    if (counted == 0)
        return 0.0;
    double mean = sum / counted;
    if (!(mean > 0.0))
        return -111.105;
    double theta = _Equivalent_Temperature(mean, aggregate);
    *strain_out = _Strain_Per_Mille(theta, aggregate);
    return theta;
}

double Brand_Window_Thermal_Strain(int count, const Temperature_Cell *cells, int rotation,
                                   int aggregate, int middle_line)
{
    if (!cells || count < 1)
        return 0.0;
    double y_min, z_min, y_max, z_max;
    Brand_Cell_Extents(count, cells, &y_min, &z_min, &y_max, &z_max);
    // The middle line of the grid (which starts at 0), within 0.01 cm.
    double z_middle = (z_max - z_min) / 2.0, y_middle = (y_max - y_min) / 2.0;
    y_min -= 0.01;
    y_max += 0.01;
    z_min -= 0.01;
    z_max += 0.01;
    if (middle_line) {
        if (rotation == 0 || rotation == 180) {
            z_min = z_middle - 0.01;
            z_max = z_middle + 0.01;
        } else if (rotation == 90 || rotation == 270) {
            y_min = y_middle - 0.01;
            y_max = y_middle + 0.01;
        } else {
            return 0.0;
        }
    }
    double strain = 0.0;
    Brand_Mean_Thermal_Strain(count, cells, aggregate, y_min, z_min, y_max, z_max, &strain);
    return strain;
}

void Brand_Thermal_Strain_Resultants(int count, const Temperature_Cell *cells, int rotation,
                                     int aggregate, double *mean_strain, double *curvature,
                                     double *angle)
{
    *mean_strain = 0.0;
    *curvature = 0.0;
    *angle = 0.0;
    if (!cells || count < 1)
        return;
    double A = 0.0, Ay = 0.0, Az = 0.0;
    Control_Area v;
    for (int k = 0; k < count; ++k) {
        if (!_Counted(cells[k]) || !_Control_Area(count, cells, cells[k], &v))
            continue;
        A += v.a;
        Ay += v.a * v.yv;
        Az += v.a * v.zv;
    }
    if (std::fabs(A) < 0.001)
        return;
    double y_c = Ay / A, z_c = Az / A;
    double I_y = 0.0, I_z = 0.0, N = 0.0, S_y = 0.0, S_z = 0.0;
    for (int k = 0; k < count; ++k) {
        const Temperature_Cell &c = cells[k];
        if (!_Counted(c) || !_Control_Area(count, cells, c, &v))
            continue;
        I_y += v.a * ((v.zv - z_c) * (v.zv - z_c) + v.h * v.h / 12.0);
        I_z += v.a * ((v.yv - y_c) * (v.yv - y_c) + v.w * v.w / 12.0);
        if (c.temperature < 20.0)
            continue;
        double eps = Brand_Thermal_Strain_Concrete(c.temperature, aggregate);
        N += eps * v.a;
        S_z += eps * v.a * (v.zv - z_c);
        S_y += eps * v.a * (v.yv - y_c);
    }
    if (std::fabs(I_y) < 0.001 || std::fabs(I_z) < 0.001)
        return;
    double kappa_z = 100.0 * S_z / I_y, kappa_y = 100.0 * S_y / I_z; // per m
    *mean_strain = 1000.0 * N / A;
    if (kappa_z * kappa_z + kappa_y * kappa_y < 1e-16)
        return;
    switch (rotation) {
    case 0: *angle = std::atan2(-kappa_z, -kappa_y); break;
    case 90: *angle = std::atan2(-kappa_y, kappa_z); break;
    case 180: *angle = std::atan2(kappa_z, kappa_y); break;
    case 270: *angle = std::atan2(kappa_y, -kappa_z); break;
    default: return; // the mean strain only
    }
    *curvature = std::sqrt(kappa_z * kappa_z + kappa_y * kappa_y);
}
