// model_compare.cpp - comparison of the section parts of two section models
// (contract in model_compare.h).
//
// Every two-entry field is compared in both entries, and the bar layers of
// the base reinforcement too: a section whose bottom face changed must not
// keep the results of the old one. Comparing more can only make a caller
// recompute.
#include "beton_ec2/querschnitt/model_compare.h"

#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"

namespace {

const double TOLERANCE = 0.01;

bool Near(double x, double y)
{
    return std::fabs(x - y) <= TOLERANCE;
}

bool Same_Dimensions(const Section_Model &a, const Section_Model &b)
{
    const double Section_Model::*dimensions[] = {
        &Section_Model::h,        &Section_Model::b,        &Section_Model::h_top,   &Section_Model::b_top,
        &Section_Model::h_bottom, &Section_Model::b_bottom, &Section_Model::r_outer, &Section_Model::r_inner,
        &Section_Model::d_top,    &Section_Model::d_bottom, &Section_Model::d_side,  &Section_Model::d_outer,
        &Section_Model::d_inner,  &Section_Model::d_left,   &Section_Model::d_right, &Section_Model::t_top,
        &Section_Model::t_bottom, &Section_Model::t_left,   &Section_Model::t_right};
    for (const auto field : dimensions)
        if (!Near(a.*field, b.*field))
            return false;
    return true;
}

bool Same_Base_Reinforcement(const Section_Model &a, const Section_Model &b)
{
    if (a.base_on != b.base_on || a.base_as_bars != b.base_as_bars)
        return false;
    for (int f = 0; f < 2; ++f) {
        if (a.mesh_type[f] != b.mesh_type[f] || a.mesh_on[f] != b.mesh_on[f] ||
            !Near(a.bar_spacing[f], b.bar_spacing[f]) || !Near(a.face_area[f], b.face_area[f]))
            return false;
        for (int k = 0; k < BAR_LAYERS; ++k)
            if (a.bar_count[f][k] != b.bar_count[f][k] || a.bar_diameter[f][k] != b.bar_diameter[f][k] ||
                !Near(a.bar_distance[f][k], b.bar_distance[f][k]) ||
                !Near(a.bar_free_diameter[f][k], b.bar_free_diameter[f][k]))
                return false;
    }
    return a.stirrup_diameter == b.stirrup_diameter && a.stirrup_legs == b.stirrup_legs &&
           Near(a.stirrup_spacing, b.stirrup_spacing) &&
           Near(a.base_shear_reinforcement, b.base_shear_reinforcement) &&
           Near(a.max_reinforcement_ratio, b.max_reinforcement_ratio);
}

// A count of lists in use, bounded by the array it counts.
int In_Use(int count, int capacity)
{
    return count < 0 ? 0 : count > capacity ? capacity : count;
}

bool Same_Polygon(const Section_Model &a, const Section_Model &b)
{
    if (a.opening_count != b.opening_count || a.bar_group_count != b.bar_group_count ||
        a.line_group_count != b.line_group_count)
        return false;
    if (!Point_Lists_Equal(&a.outline, &b.outline) || !Point_Lists_Equal(&a.point_openings, &b.point_openings) ||
        a.reversed[0] != b.reversed[0])
        return false;
    for (int k = 0, n = In_Use(a.opening_count, OPENING_CAPACITY); k < n; ++k)
        if (!Point_Lists_Equal(&a.openings[k], &b.openings[k]) || a.reversed[k + 1] != b.reversed[k + 1])
            return false;
    for (int g = 0, n = In_Use(a.bar_group_count, POLY_GROUP_CAPACITY); g < n; ++g)
        if (!Point_Lists_Equal(&a.bar_groups[g], &b.bar_groups[g]))
            return false;
    for (int g = 0, n = In_Use(a.line_group_count, POLY_GROUP_CAPACITY); g < n; ++g)
        if (!Point_Lists_Equal(&a.line_groups[g], &b.line_groups[g]))
            return false;
    return true;
}

bool Same_Groups(const Section_Model &a, const Section_Model &b)
{
    if (a.group_count != b.group_count)
        return false;
    for (int k = 0, n = In_Use(a.group_count, GROUP_CAPACITY); k < n; ++k) {
        const Reinforcement_Group &x = a.groups[k], &y = b.groups[k];
        if (x.number != y.number || x.rank != y.rank || x.diameter != y.diameter || !Near(x.y, y.y) ||
            !Near(x.z, y.z) || !Near(x.as_min, y.as_min) || !Near(x.as_max, y.as_max) ||
            !Near(x.fire_temperature, y.fire_temperature))
            return false;
    }
    return true;
}

} // namespace

int Model_Compare(const Section_Model *a, const Section_Model *b)
{
    if (!a || !b)
        return 0;
    if (a->section_type != b->section_type || a->uniaxial != b->uniaxial ||
        a->reinforcement_variant != b->reinforcement_variant || a->hollow != b->hollow)
        return 0;
    if (!Same_Dimensions(*a, *b) || !Same_Base_Reinforcement(*a, *b))
        return 0;
    if (a->section_type == SECTION_POLYGON && !Same_Polygon(*a, *b))
        return 0;
    if (!a->uniaxial && !Same_Groups(*a, *b))
        return 0;
    return 1;
}
