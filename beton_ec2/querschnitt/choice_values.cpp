// choice_values.cpp - provided areas, counts, spacings, widths, axis
// distances and covers of the chosen reinforcement.
#include "beton_ec2/querschnitt/choice_values.h"

#include <cmath>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "material/reinforcement_tables.h"
#include "itools/bar_diameter.h"
#include "itools/geometry.h"
#include "itools/rounding.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_durability.h"

static double _Choice_Diameter(const Section_Model *m, int t, int k)
{
    return Get_Bar_Diameter_Cm(m->choice_diameter[t][k], m->choice_free_diameter[t][k]);
}

// Required cover in mm: the durability writer answers c_nom in cm (it
// cannot fail here, as neither a strength nor an axis distance is given).
static double _Cover(int corrosion, int attack, double bar, double link)
{
    return 10.0 * Vev_Durability_Cover(corrosion, attack, 0, bar, link, 0, 0, 0, nullptr, nullptr, 0);
}

static int _Bounded(int rows, int capacity)
{
    return rows < 0 ? 0 : (rows > capacity ? capacity : rows);
}

// Rows of the biaxial design: one per reinforcement group. The group table
// of page 9 shows one row for every group of the section and stores that
// many, so the row count follows the group count here as well; a count
// left from the uniaxial tables (one row by default) would leave the bars
// shown for the later groups without a provided area.
static void _Biaxial(Section_Model *m, double d_l)
{
    int rows = _Bounded(m->group_count, CHOICE_ROWS);
    m->choice_rows[0] = rows;
    m->choice_axis_step[0] = 0.0;
    m->choice_min_spacing[0] = 0.0;
    m->choice_cover_required[0] = 0.0;
    if (rows < 1)
        return;
    double largest = 0.0;
    for (int g = 0; g < rows; ++g) {
        m->choice_area[g] = 0.0;
        m->choice_axis_distance[g] = 0.0;
        m->choice_face_distance[g] = 0.0;
    }
    int equivalent = (m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 1) ||
                     (m->section_type != SECTION_RECTANGLE && m->section_type != SECTION_POLYGON);
    for (int g = 0; g < rows; ++g) {
        if (m->choice_bars[g][0] <= 0)
            continue;
        double d = _Choice_Diameter(m, g, 0);
        m->choice_area[g] = m->choice_bars[g][0] * Compute_Circle_Area(d);
        // Line reinforcement acts as one bar of the same area.
        double d_g = equivalent ? 2.0 * std::sqrt(m->choice_area[g] / M_PI) : d;
        m->choice_axis_distance[g] = d_g / 2.0 + d_l + m->choice_cover[0];
        largest = std::fmax(largest, d_g);
    }
    int four_faces = m->section_type != SECTION_POLYGON &&
                     !(m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2) &&
                     m->group_count == 4;
    if (four_faces) {
        m->choice_face_distance[0] = m->d_bottom;
        m->choice_face_distance[1] = m->d_right;
        m->choice_face_distance[2] = m->d_top;
        m->choice_face_distance[3] = m->d_left;
    }
    if (m->exposure_on && largest > 0.001)
        m->choice_cover_required[0] = _Cover(m->exposure_corrosion[0], m->exposure_attack[0], largest, d_l);
}

static void _Clean_Up(Section_Model *m)
{
    switch (m->section_type) {
    case SECTION_SLAB:
        m->choice_rows[2] = 0;
        m->choice_mesh_on[2] = 0;
        m->flange_spacing[0] = m->flange_spacing[1] = 0.0;
        break;
    case SECTION_T_BEAM:
        m->choice_mesh_on[0] = 0;
        if (m->choice_mesh_on[2])
            m->choice_rows[2] = 0;
        m->flange_spacing[1] = 0.0;
        break;
    case SECTION_UPSTAND:
        m->choice_mesh_on[1] = 0;
        if (m->choice_mesh_on[2])
            m->choice_rows[2] = 0;
        m->flange_spacing[0] = 0.0;
        break;
    case SECTION_I:
        m->choice_mesh_on[0] = m->choice_mesh_on[1] = m->choice_mesh_on[2] = 0;
        m->choice_rows[2] = 0;
        break;
    case SECTION_CIRCLE:
        m->choice_mesh_on[0] = m->choice_mesh_on[1] = m->choice_mesh_on[2] = 0;
        m->choice_rows[2] = 0;
        if (!m->hollow)
            m->choice_rows[1] = 0;
        m->flange_spacing[0] = m->flange_spacing[1] = 0.0;
        break;
    default:
        m->choice_mesh_on[0] = m->choice_mesh_on[1] = m->choice_mesh_on[2] = 0;
        m->choice_rows[2] = 0;
        m->flange_spacing[0] = m->flange_spacing[1] = 0.0;
        break;
    }
}

// One table t of the uniaxial design.
static void _Table(Section_Model *m, int t, double d_l, double face_width, const Nad_Ec2_Params *annex)
{
    int type = m->section_type;
    int circle = type == SECTION_CIRCLE;
    int mesh = m->choice_mesh_on[t] != 0;
    int rows = _Bounded(m->choice_rows[t], BAR_LAYERS);
    m->choice_width[t] = m->choice_min_spacing[t] = m->choice_cover_required[t] = 0.0;
    m->choice_face_distance[t] = m->choice_axis_distance[t] = m->choice_axis_step[t] = 0.0;
    m->choice_area[t] = 0.0;

    double wire = mesh ? Get_Bar_Diameter_Cm(Rebar_Mesh_Type(m->choice_mesh_type[t]), -1.0) : 0.0;
    double d1 = std::fmax(wire, _Choice_Diameter(m, t, 0));
    double d_max = wire;
    for (int k = 0; k < rows; ++k)
        d_max = std::fmax(d_max, _Choice_Diameter(m, t, k));

    if (m->exposure_on && t < 2)
        m->choice_cover_required[t] = _Cover(m->exposure_corrosion[t], m->exposure_attack[t], d1, d_l);

    int flange_face = !mesh && ((t == 0 && type == SECTION_UPSTAND) || (t == 1 && type == SECTION_T_BEAM));
    int table2_bars = t == 2 && !mesh;
    int by_spacing = type == SECTION_SLAB || flange_face || table2_bars;
    double w;
    if (circle && t == 0)
        w = (m->r_outer - m->choice_cover[0] - d1 / 2.0 - d_l) * 2.0 * M_PI;
    else if (circle && t == 1)
        w = (m->r_inner + m->choice_cover[1] + d1 / 2.0) * 2.0 * M_PI;
    else if (by_spacing)
        w = face_width;
    else
        w = m->b - 2.0 * (d_l + m->side_cover) - d_max;
    m->choice_width[t] = w;

    if (mesh) {
        double f = t == 2 ? face_width - m->b : face_width;
        m->choice_area[t] += f * 0.01 * Rebar_Mesh_Area(m->choice_mesh_type[t]);
        m->choice_axis_step[t] = Rebar_Min_Axis_Distance(d1, d1, annex);
        m->choice_axis_distance[t] = d1 / 2.0 + d_l + m->choice_cover[t];
        m->choice_min_spacing[t] = Rebar_Mesh_Spacing(m->choice_mesh_type[t]);
    }

    for (int k = 0; k < rows; ++k) {
        double d_k = _Choice_Diameter(m, t, k);
        double a_k = Compute_Circle_Area(d_k);
        double s;
        if (by_spacing) {
            s = m->choice_distance[t][k];
            double spread = t == 2 ? face_width - m->b : w;
            if (s > 0.01) {
                m->choice_bars[t][k] = static_cast<int>(spread / s);
                m->choice_area[t] += a_k * spread / s;
            } else {
                m->choice_bars[t][k] = 0;
            }
        } else {
            int n = m->choice_bars[t][k];
            m->choice_area[t] += n * a_k;
            s = n < 1 ? 0.0 : (circle ? w / n : (n == 1 ? w : w / (n - 1)));
            // Bars that do not fit between the covers of a narrow face
            // (w < 0) leave no spacing: 0, which the input file holds (a
            // negative spacing, a value no one typed, would be refused by
            // its read, and so the save of such a section).
            s = std::fmax(s, 0.0);
            m->choice_distance[t][k] = s;
        }
        if (s > 0.01 && (k == 0 || s < m->choice_min_spacing[t]))
            m->choice_min_spacing[t] = s;
        m->choice_axis_step[t] = std::fmax(m->choice_axis_step[t], Rebar_Min_Axis_Distance(d_k, d_k, annex));
    }

    // Required axis distance: centroid of the layers, link and cover.
    double d_lt = (circle && t == 1) || t == 2 ? 0.0 : d_l;
    if (!circle && mesh && wire > d_lt)
        d_lt = wire;
    double sum = 0.0, moment = 0.0;
    for (int k = 0; k < rows; ++k) {
        double d_k = _Choice_Diameter(m, t, k);
        double a = m->choice_bars[t][k] * M_PI / 4.0 * d_k * d_k;
        sum += a;
        moment += a * k * m->choice_axis_step[t];
    }
    double e = sum > 0.001 ? moment / sum : 0.0;
    double d0 = rows > 0 && m->choice_bars[t][0] > 0 ? _Choice_Diameter(m, t, 0) : 0.0;
    double dist = d0 / 2.0 + e + d_lt;
    if (dist > 0.01)
        dist += m->choice_cover[t];
    dist = Round_To_Tenth(dist);
    m->choice_axis_distance[t] = std::fmax(m->choice_axis_distance[t], dist);

    if (t == 0)
        m->choice_face_distance[t] = circle ? m->d_outer : m->d_bottom;
    else if (t == 1)
        m->choice_face_distance[t] = circle ? m->d_inner : m->d_top;
}

static double _Choice_Bar_Area(int index, double free_diameter)
{
    return Compute_Circle_Area(Get_Bar_Diameter_Cm(index, free_diameter));
}

void Model_Derive_Choice_Values(Section_Model *m)
{
    if (m == nullptr)
        return;
    for (int g = 0; g < CHOICE_ROWS; ++g)
        for (int k = 0; k < BAR_LAYERS; ++k)
            Normalise_Diameter_Choice(&m->choice_diameter[g][k], &m->choice_free_diameter[g][k]);
    Normalise_Diameter_Choice(&m->link_diameter, &m->link_free_diameter);
    Normalise_Diameter_Choice(&m->torsion_link_diameter, &m->torsion_link_free_diameter);
    Normalise_Diameter_Choice(&m->torsion_bar_diameter, &m->torsion_bar_free_diameter);
    Normalise_Diameter_Choice(&m->flange_diameter[0], &m->flange_free_diameter[0]);
    Normalise_Diameter_Choice(&m->flange_diameter[1], &m->flange_free_diameter[1]);

    double link = (m->link_legs >= 2 && m->link_spacing > 0.01)
                      ? Get_Bar_Diameter_Cm(m->link_diameter, m->link_free_diameter)
                      : 0.0;
    double torsion_link = m->torsion_link_spacing > 0.01
                              ? Get_Bar_Diameter_Cm(m->torsion_link_diameter, m->torsion_link_free_diameter)
                              : 0.0;
    double d_l = std::fmax(link, torsion_link);

    if (!m->uniaxial) {
        _Biaxial(m, d_l);
    } else {
        _Clean_Up(m);
        int type = m->section_type;
        // A slab's bars and meshes are per metre, whatever width it keeps.
        double face_width =
            type == SECTION_T_BEAM ? m->b_top : (type == SECTION_UPSTAND ? m->b_bottom : Section_Calculation_Width(m));
        const Nad_Ec2_Params *annex = Nad_Ec2();
        for (int t = 0; t < CHOICE_TABLES; ++t) {
            if (t == 2 && type != SECTION_T_BEAM && type != SECTION_UPSTAND)
                continue;
            if (t == 1 && type == SECTION_CIRCLE && !m->hollow)
                continue;
            _Table(m, t, d_l, face_width, annex);
        }
        m->choice_face_distance[2] = 0.0;
        m->choice_axis_distance[2] = 0.0;
    }

    double link_bar = _Choice_Bar_Area(m->link_diameter, m->link_free_diameter);
    m->provided_link_area =
        (m->link_legs > 0 && m->link_spacing > 0.01) ? m->link_legs * link_bar / m->link_spacing * 100.0 : 0.0;
    double torsion_link_bar = _Choice_Bar_Area(m->torsion_link_diameter, m->torsion_link_free_diameter);
    m->provided_torsion_link_area =
        m->torsion_link_spacing > 0.01 ? 2.0 * torsion_link_bar / m->torsion_link_spacing * 100.0 : 0.0;
    m->provided_torsion_bar_area =
        m->torsion_bar_count > 0
            ? m->torsion_bar_count * _Choice_Bar_Area(m->torsion_bar_diameter, m->torsion_bar_free_diameter)
            : 0.0;
    for (int i = 0; i < 2; ++i)
        m->provided_flange_area[i] =
            m->flange_spacing[i] > 0.01
                ? _Choice_Bar_Area(m->flange_diameter[i], m->flange_free_diameter[i]) / m->flange_spacing[i] * 100.0
                : 0.0;
}
