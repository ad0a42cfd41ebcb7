// brand_fire_check.cpp - the fire check: heat frame, temperature profile
// from the store or the solver, point M, the method, the edge-zone marks
// and the reference temperature.
#include "stbnch/brand_fire_check.h"

#include <algorithm>
#include <cmath>

#include "frame/mem_alloc.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/brand_concrete.h"
#include "stbnch/brand_fire_check_internal.h"
#include "stbnch/brand_heat_divisions.h"
#include "stbnch/brand_points.h"
#include "stbnch/heat_model.h"
#include "stbnch/heat_solver.h"

namespace {

// Computes the profile with the solver into the record and stores a copy.
// Result 1, or the solver's 0 (no field) or -1 (cancelled).
int _Compute_Profile(Fire_Record *record, const Brand_Heat_Frame &frame)
{
    Heat_Model *m = &HEAT_MODEL;
    Heat_Init_Model(m);
    m->shape = frame.shape;
    for (int i = 0; i < 6; ++i)
        m->dim[i] = frame.part[i];
    m->exposed_faces = frame.faces;
    m->duration = (double)record->duration;
    m->initial_temperature = 20.0;
    m->aggregate = record->aggregate;
    m->upper_conductivity = record->upper_conductivity;
    m->earlier_rules = record->table_set;
    m->moisture = record->moisture;
    m->density = record->density;
    m->convection = record->convection;
    m->emissivity = record->emissivity;
    m->fire_curve = record->fire_curve;
    m->conductivity_mode = record->conductivity_mode;
    m->conductivity_factor = record->conductivity_factor;
    // The record keeps its zone count and accuracy: they identify a stored
    // profile, whatever grid they come to.
    Brand_Heat_Grid(m, record->zone_count, record->accuracy, frame.d_max, frame.w, frame.row_factor);

    int result = Heat_Solve_Temperature_Field(m);
    Temperature_Grid &g = record->grid;
    g.spacing_y = m->grid.spacing_y;
    g.spacing_z = m->grid.spacing_z;
    g.time_step = m->grid.time_step;
    if (result < 1)
        return result;
    // The cells pass to the record: one owner at a time.
    MEM_FREE(g.cells);
    g.state = m->grid.state;
    g.count = m->grid.count;
    g.cells = m->grid.cells;
    g.rotation = frame.rotation;
    m->grid.cells = nullptr;
    Heat_Free_Grid(&m->grid);
    // The check works with the profile as the store holds it, whether it
    // was computed now or read from the position's store.
    Dru_Brand_Round_To_Store(&g);
    Dru_Brand_Store_Profile(record);
    return 1;
}

double _Reduction(const Fire_Record *r, double theta)
{
    return Brand_Material_Reduction(r->aggregate, r->hsc_class, r->table_set, theta);
}

// Step 9: the reference temperature of the concrete law at temperature.
void _Reference_Temperature(Fire_Record *r)
{
    r->reference_temperature = Brand_Reference_Temperature(r, r->point_m_temperature, r->point_m_factor,
                                                           r->theta_mean, r->k_mean, &r->reference_factor);
}

} // namespace

double Brand_Reference_Temperature(const Fire_Record *r, double theta_M, double k_M, double theta_mean,
                                   double k_mean, double *k_out)
{
    double theta = theta_M;
    double k = k_M;
    if (r->method == 2) {
        theta = std::max(theta_M, r->table_set == 0 ? 75.0 : 100.0);
        k = _Reduction(r, theta);
    } else if (r->method == 3) {
        theta = std::max(theta_M, 100.0);
        k = _Reduction(r, theta);
    } else if (r->method == 0 && r->reference_choice < 0) {
        theta = theta_mean;
        k = k_mean;
    } else if (r->reference_choice == 0) {
        // The equivalent temperature of the mean thermal strain of all cells.
        const Temperature_Grid &g = r->grid;
        double y0, z0, y1, z1, strain = 0.0;
        Brand_Cell_Extents(g.count, g.cells, &y0, &z0, &y1, &z1);
        theta = Brand_Mean_Thermal_Strain(g.count, g.cells, r->aggregate, y0 - 0.01, z0 - 0.01, y1 + 0.01,
                                          z1 + 0.01, &strain);
        k = _Reduction(r, theta);
    }
    if (k_out)
        *k_out = k;
    return theta;
}

double Brand_Snap_To_Row(double x, const Temperature_Grid *grid)
{
    double dz = grid->spacing_z;
    if (!(dz > 0.0))
        return x;
    double k = std::trunc(std::fabs(x) / dz + 5.0 / 9.0);
    double z = (x < 0.0 ? -k : k) * dz;
    for (int i = 0; grid->cells && i < grid->count; ++i)
        if (std::fabs(grid->cells[i].z - z) < 0.5 * dz)
            return grid->cells[i].z;
    return z;
}

int Brand_Fire_Check(Fire_Record *record)
{
    if (!record)
        return 0;
    if (record->zone_count < 3)
        record->zone_count = 3;
    Brand_Heat_Frame frame;
    if (!Brand_Heat_Frame_Of(record, &frame))
        return 0;
    record->grid.rotation = frame.rotation;
    if (!Dru_Brand_Find_Cached_Profile(record)) {
        int result = _Compute_Profile(record, frame);
        if (result < 1)
            return result;
    }
    record->point_m_y = frame.m_y;
    record->point_m_z = Brand_Snap_To_Row(frame.m_z, &record->grid);
    switch (record->method) {
    case 0:
    case 2:
    case 3:
        // A T- or I-section: each part on its own heated faces.
        if (frame.shape == 2 || frame.shape == 3 ? !Brand_Zone_Parts(record, &frame)
                                                 : !Brand_Zone_Method(record, &frame))
            return 0;
        break;
    case 1:
        if (frame.shape == 2 || frame.shape == 3) {
            if (!Brand_Isotherm_Parts(record, &frame))
                return 0;
        } else {
            Brand_Isotherm_Method(record, &frame);
        }
        break;
    default: return 0;
    }
    if (record->parts[FIRE_PART_WEB].present)
        Brand_Mark_Part_Edge_Zones(record, &frame);
    else
        Brand_Mark_Edge_Zone(record, &frame);
    _Reference_Temperature(record);
    return 1;
}
