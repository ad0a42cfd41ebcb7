// base_reinforcement.cpp - face areas, layer distances and base shear
// reinforcement of the base reinforcement given as bars.
#include "beton_ec2/querschnitt/base_reinforcement.h"

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "material/reinforcement_tables.h"
#include "itools/bar_diameter.h"
#include "itools/geometry.h"
#include "itools/rounding.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

// Area in cm2 of one bar of layer k of face f.
static double _Bar_Area(const Section_Model *m, int f, int k)
{
    return Compute_Circle_Area(Get_Bar_Diameter_Cm(m->bar_diameter[f][k], m->bar_free_diameter[f][k]));
}

// One face: welded mesh, plate bars by spacing, or bars in layers.
static void _Face(Section_Model *m, int f, int is_plate, double face_width, double spread, double *d_face,
                  const Nad_Ec2_Params *annex)
{
    // A slab counts its bars over the full width m->b, whatever face width the caller passed.
    double plate_width = m->section_type == SECTION_SLAB ? m->b : face_width;
    if (m->mesh_on[f]) {
        m->bar_diameter[f][0] = Rebar_Mesh_Type(m->mesh_type[f]);
        // The table's diameter has just replaced the choice normalised by the caller, so the pair
        // of choice and free diameter is normalised again.
        Normalise_Diameter_Choice(&m->bar_diameter[f][0], &m->bar_free_diameter[f][0]);
        m->bar_spacing[f] = Rebar_Mesh_Spacing(m->mesh_type[f]);
        // An unknown mesh has no spacing: no bars rather than a division by 0.
        m->bar_count[f][0] = m->bar_spacing[f] > 0.01 ? static_cast<int>(plate_width / m->bar_spacing[f]) : 0;
        m->face_area[f] = Rebar_Mesh_Area(m->mesh_type[f]);
        // Neither this return nor the plate one writes *d_face: the face keeps the centroid
        // distance it came with.
        return;
    }
    if (is_plate) {
        if (m->bar_spacing[f] <= 0.01) {
            m->bar_count[f][0] = 0;
            m->face_area[f] = 0.0;
        } else {
            // The count covers the whole plate, the area only the spread width.
            m->bar_count[f][0] = static_cast<int>(plate_width / m->bar_spacing[f]);
            // Not rounded to whole bars: 100 cm at 15 cm spacing counts 6 bars, but the area is
            // that of 6.67.
            m->face_area[f] = _Bar_Area(m, f, 0) * spread / m->bar_spacing[f];
        }
        return;
    }
    double d0 = Get_Bar_Diameter_Cm(m->bar_diameter[f][0], m->bar_free_diameter[f][0]);
    // The first layer's diameter sets the step between all layers, even where a later layer has
    // other bars.
    double a = Rebar_Min_Axis_Distance(d0, d0, annex);
    int layers = 0;
    // The first empty layer ends the face: counts 4, 0, 2 give one layer, and the 2 bars enter
    // neither area nor centroid.
    while (layers < BAR_LAYERS && m->bar_count[f][layers] >= 1)
        ++layers;
    for (int k = 1; k < layers; ++k)
        m->bar_distance[f][k] = m->bar_distance[f][0] + k * a;
    // Clears a spacing left from a mesh or plate bars; layered bars are described by their counts
    // alone.
    m->bar_spacing[f] = 0.0;
    m->layer_bar_spacing[f] = 0.0;
    m->face_area[f] = 0.0;
    double moment = 0.0;
    for (int k = 0; k < layers; ++k) {
        int n = m->bar_count[f][k];
        double area_k = n * _Bar_Area(m, f, k);
        m->face_area[f] += area_k;
        // Lever arms start at layer 0, whose own distance is added at the end. With 4 and 2 equal
        // bars and a = 5 cm the centroid lies 2 * 5 / 6 = 1.67 cm beyond layer 0.
        moment += k * a * area_k;
        // n bars leave n - 1 gaps: 5 bars over 24 cm stand 6 cm apart. A single bar takes the
        // whole spread, which also avoids a division by 0.
        double s = n > 1 ? spread / (n - 1) : spread;
        if (s > 0.01)
            m->layer_bar_spacing[f] = (k == 0 || s < m->layer_bar_spacing[f]) ? s : m->layer_bar_spacing[f];
    }
    *d_face = m->face_area[f] > 0.01 ? moment / m->face_area[f] + m->bar_distance[f][0] : m->bar_distance[f][0];
}

void Model_Derive_Base_Reinforcement(Section_Model *m)
{
    if (m == nullptr)
        return;
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < BAR_LAYERS; ++k)
            Normalise_Diameter_Choice(&m->bar_diameter[f][k], &m->bar_free_diameter[f][k]);
    Normalise_Diameter_Choice(&m->stirrup_diameter, &m->stirrup_free_diameter);

    if (m->section_type == SECTION_CIRCLE) {
        // A circle uses only layer 0 of each face index as a ring, the second one only when
        // hollow.
        m->face_area[0] = m->bar_count[0][0] * _Bar_Area(m, 0, 0);
        if (m->hollow)
            m->face_area[1] = m->bar_count[1][0] * _Bar_Area(m, 1, 0);
        m->stirrup_legs = 2;
    } else {
        // A slab's face areas are per metre (its bar counts cover the width it keeps).
        double spread = m->section_type == SECTION_SLAB ? Section_Calculation_Width(m) : m->b - 2.0 * m->d_side;
        const Nad_Ec2_Params *annex = Nad_Ec2();
        _Face(m, 1, TOP_FACE_IS_PLATE, m->b_top, spread, &m->d_top, annex);
        _Face(m, 0, BOTTOM_FACE_IS_PLATE, m->b_bottom, spread, &m->d_bottom, annex);
    }

    double link_area = Compute_Circle_Area(Get_Bar_Diameter_Cm(m->stirrup_diameter, m->stirrup_free_diameter));
    // Two legs of 0.503 cm2 (8 mm) every 20 cm give 0.503 * 2 / 20 * 100 = 5.03 cm2/m.
    m->base_shear_reinforcement =
        m->stirrup_spacing > 0.01 ? link_area * m->stirrup_legs / m->stirrup_spacing * 100.0 : 0.0;
}

int Model_Base_Bar_Count(const Section_Model *m)
{
    if (m == nullptr || !m->base_on || !m->base_as_bars)
        return 0;
    if (m->section_type == SECTION_CIRCLE)
        return m->bar_count[0][0] + (m->hollow ? m->bar_count[1][0] : 0);
    // A mesh on one face is enough to give 0, even if the other face has counted bars.
    if (m->section_type != SECTION_RECTANGLE || m->mesh_on[0] || m->mesh_on[1])
        return 0;
    int bars = 0;
    // Stops at the first empty layer as _Face does, so the count matches the bars in the face
    // areas.
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < BAR_LAYERS && m->bar_count[f][k] >= 1; ++k)
            bars += m->bar_count[f][k];
    return bars;
}
