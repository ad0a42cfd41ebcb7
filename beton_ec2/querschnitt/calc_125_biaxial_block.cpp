// calc_125_biaxial_block.cpp - the section, reinforcement and materials of
// the biaxial check block (contract in calc_125_biaxial_block.h).
#include "beton_ec2/querschnitt/calc_125_biaxial_block.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/hot_section.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "didivaze/xziruri_section.h"
#include "itools/bar_diameter.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/brand_points.h"
#include "stbnch/calc_21_records.h"

namespace {

constexpr double MIN_START_AREA = 0.1; // cm2 shared by the groups of a strain state without reinforcement
constexpr double UNIT_AREA = 0.0001;   // every bar point and every line run carries 1 cm2 [m2]

// Section kind and dimensions by model section type. Plates and circles are
// designed on the strip model and never come here.
void Set_Section(const Section_Model *m, Calc21_Block *b)
{
    switch (m->section_type) {
    case SECTION_RECTANGLE:
        b->section_kind = 0;
        b->bar_layout = m->reinforcement_variant == 0 ? 2 : m->reinforcement_variant == 1 ? 1 : 3;
        b->height = m->h;
        b->width = m->b;
        break;
    case SECTION_T_BEAM: // the slab at the drawn top is the block's lower part (z = 0)
        b->section_kind = 1;
        b->bar_layout = 1;
        b->height = m->h;
        b->step_height = m->h_top;
        b->width = m->b;
        b->lower_width = m->b_top;
        break;
    case SECTION_UPSTAND: // the slab at the drawn bottom is the block's upper part
        b->section_kind = 1;
        b->bar_layout = 1;
        b->height = m->h;
        b->step_height = m->h - m->h_bottom;
        b->width = m->b_bottom;
        b->lower_width = m->b;
        break;
    case SECTION_I: // the drawn top flange lies at z = 0, the block's bottom flange
        b->section_kind = 2;
        b->bar_layout = 1;
        b->height = m->h;
        b->step_height = m->h_top;
        b->top_flange_thickness = m->h_bottom;
        b->width = m->b;
        b->lower_width = m->b_top;
        b->top_flange_width = m->b_bottom;
        break;
    case SECTION_POLYGON:
        b->section_kind = 4;
        b->bar_layout = 0;
        b->height = m->opening_count;
        b->step_height = m->bar_group_count;
        b->top_flange_thickness = m->line_group_count;
        b->width = m->point_openings.count > 0 ? 1.0 : 0.0; // the point-opening group
        break;
    default:
        assert(!"plates and circles are designed on the strip model");
        break;
    }
}

// Covers by position (see the header): the block's "bottom" is the drawn top.
void Set_Covers(Calc21_Block *b, double top, double bottom, double left, double right)
{
    b->bottom_cover = top;
    b->top_cover = bottom;
    b->right_cover = left;
    b->left_cover = right;
}

int Group_Rows(const Section_Model *m)
{
    if (m->section_type == SECTION_POLYGON)
        return m->bar_group_count + m->line_group_count;
    if (m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2)
        return std::clamp(m->group_count, 0, GROUP_CAPACITY);
    return 4;
}

// The indices of lists[0 .. count) ordered by their group numbers (stable).
std::vector<int> By_Group_Number(const Point_List *lists, int count)
{
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int c) { return lists[a].group_number < lists[c].group_number; });
    return order;
}

// Points 2 .. n of a list in reverse order (point 1 stays first); applying
// it twice restores the list.
void Reverse_Tail(Point_List &list)
{
    const int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
    if (n > 2)
        std::reverse(list.entries + 1, list.entries + n);
}

// The polygon's general section, built with numbered nodes, edges and
// groups in the order the driver's handle table expects: outline (group 0),
// openings, single-bar groups, line runs, point openings.
class Polygon_Builder {
  public:
    explicit Polygon_Builder(Ziruri_Section *s) : section(s) {}

    bool ok = true;

    Ziruri_Law *Law(const char *name)
    {
        const Ziruri_Law *base = ok ? Ziruri_Get_Default_Law(name) : nullptr;
        Ziruri_Law *law = base ? Ziruri_Copy_Law(base) : nullptr;
        if (law && !Ziruri_Add_Law(section, law)) {
            Ziruri_Free_Law(law);
            law = nullptr;
        }
        ok = ok && law;
        return law;
    }

    Ziruri_Node *Node(const Point_Entry &p)
    {
        Ziruri_Node *node = ok ? Ziruri_Add_New_Node(section, ++nodes, 0.01 * p.y, 0.01 * p.z) : nullptr;
        ok = ok && node;
        return node;
    }

    Ziruri_Edge *Edge(Ziruri_Node *from, Ziruri_Node *to)
    {
        Ziruri_Edge *edge = ok ? Ziruri_Add_New_Edge(section, ++edges, from, to, 0.0) : nullptr;
        ok = ok && edge;
        return edge;
    }

    // A closed ring as the next area group of `law`.
    void Ring(const Point_List &list, Ziruri_Law *law)
    {
        Ziruri_Group *group = ok ? Ziruri_New_Area_Group(groups++, law) : nullptr;
        ok = ok && group;
        std::vector<Ziruri_Node *> ring;
        const int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
        for (int i = 0; ok && i < n; ++i)
            ring.push_back(Node(list.entries[i]));
        for (size_t i = 0; ok && i < ring.size(); ++i)
            ok = Ziruri_Add_Boundary_Edge(group, Edge(ring[i], ring[(i + 1) % ring.size()])) != 0;
        Add(group);
    }

    // The bar points of a list as the next point group: `factor` x the
    // point's value [cm2] for point openings, 1 cm2 each for bars.
    void Points(const Point_List &list, Ziruri_Law *law, bool openings)
    {
        Ziruri_Group *group = ok ? Ziruri_New_Point_Group(groups++, law) : nullptr;
        ok = ok && group;
        const int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
        for (int i = 0; ok && i < n; ++i) {
            const double area = openings ? -UNIT_AREA * list.entries[i].value : UNIT_AREA;
            ok = Ziruri_Add_Point(group, Node(list.entries[i]), area) != nullptr;
        }
        Add(group);
    }

    // A line run as the next line group: every edge carries 1 cm2.
    void Line(const Point_List &list, Ziruri_Law *law)
    {
        Ziruri_Group *group = ok ? Ziruri_New_Line_Group(groups++, law) : nullptr;
        ok = ok && group;
        const int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
        Ziruri_Node *previous = nullptr;
        for (int i = 0; ok && i < n; ++i) {
            Ziruri_Node *node = Node(list.entries[i]);
            if (previous && ok) {
                const Point_Entry &a = list.entries[i - 1], &c = list.entries[i];
                const double length = std::hypot(c.y - a.y, c.z - a.z); // [cm]
                ok = length > 0.0 && Ziruri_Add_Line(group, Edge(previous, node), 0.01 / length) != nullptr;
            }
            previous = node;
        }
        Add(group);
    }

  private:
    Ziruri_Section *section;
    int nodes = 0, edges = 0, groups = 0;

    void Add(Ziruri_Group *group)
    {
        if (!group)
            return;
        if (!ok || !Ziruri_Add_Group(section, group)) {
            Ziruri_Free_Group(group);
            ok = false;
        }
    }
};

void Release_Section(Calc21_Block *b)
{
    if (!b->ziruri)
        return;
    b->ziruri->section_flags &= ~ZIRURI_SF_KEEP; // the block owns it
    Ziruri_Free_Section(b->ziruri);
    b->ziruri = nullptr;
}

// The polygon's engine section into b->ziruri; empty when a builder fails.
void Build_Polygon(Section_Model *m, Calc21_Block *b)
{
    Release_Section(b);
    Ziruri_Section *section = Ziruri_New_Section(1, 0);
    if (!section)
        return;
    const int openings = std::clamp(m->opening_count, 0, OPENING_CAPACITY);
    // A ring entered against the sense the section engine integrates
    // (outline counter-clockwise, openings clockwise in the y-z plane):
    // points 2 .. n run backwards, and back afterwards. Judged from the
    // points themselves: the stored `reversed` flag of an outline entered
    // clockwise is not always set (a file written by hand, an import), and a
    // ring built against its sense gives a negative concrete area.
    int flags[1 + OPENING_CAPACITY];
    Section_Orientation_Flags(*m, flags);
    bool turned[1 + OPENING_CAPACITY] = {};
    for (int k = 0; k <= openings; ++k)
        turned[k] = flags[k] == 1;
    if (turned[0])
        Reverse_Tail(m->outline);
    for (int k = 0; k < openings; ++k)
        if (turned[1 + k])
            Reverse_Tail(m->openings[k]);

    Polygon_Builder s(section);
    Ziruri_Law *concrete = s.Law("B35");
    s.Ring(m->outline, concrete);
    for (int k = 0; k < openings; ++k)
        s.Ring(m->openings[k], concrete);
    for (int i : By_Group_Number(m->bar_groups, m->bar_group_count))
        s.Points(m->bar_groups[i], s.Law("BSt 500 S"), false);
    for (int i : By_Group_Number(m->line_groups, m->line_group_count))
        s.Line(m->line_groups[i], s.Law("BSt 500 S"));
    if (m->point_openings.count > 0)
        s.Points(m->point_openings, concrete, true);

    if (turned[0])
        Reverse_Tail(m->outline);
    for (int k = 0; k < openings; ++k)
        if (turned[1 + k])
            Reverse_Tail(m->openings[k]);
    if (!s.ok) {
        Ziruri_Free_Section(section);
        return;
    }
    b->ziruri = section;
}

// Refuses a polygon whose groups the general section cannot hold or whose
// group list does not match its bar and line groups. false when refused.
bool Polygon_Counts_Fit(const Section_Model *m, FILE *stream)
{
    const int fixed = std::max(m->opening_count, 0) + (m->point_openings.count > 0 ? 1 : 0);
    const int groups = m->bar_group_count + m->line_group_count;
    if (m->bar_group_count < 0 || m->line_group_count < 0 || m->opening_count > OPENING_CAPACITY ||
        fixed + groups >= BIAXIAL_POLYGON_GROUP_LIMIT) {
        if (stream) {
            Vev_Printf(stream, "%s", Vev_Red_On());
            Vev_Printf(stream, "Polygon: zu viele Bewehrungsgruppen (höchstens %d)",
                       BIAXIAL_POLYGON_GROUP_LIMIT - 1 - fixed);
            Vev_Printf(stream, "%s\n", Vev_Colour_Off());
        }
        return false;
    }
    if (m->group_count != groups) {
        Vev_Error_Line(stream, "Polygon: Bewehrungsgruppen passen nicht zur Gruppenliste");
        return false;
    }
    return true;
}

void Free_Bars(const Section_Model *m, Calc21_Block *b)
{
    const int count = std::clamp(m->group_count, 0, CALC21_MAX_FREE_BARS);
    const double dz = m->section_type == SECTION_RECTANGLE ? 0.5 * m->h : 0.0; // from the rectangle's centre
    b->free_bar_count = count;
    for (int i = 0; i < count; ++i) {
        const Reinforcement_Group &g = m->groups[i];
        b->free_bars[i] = Calc21_Free_Bar{g.number, i + 1, g.y, g.z - dz, 1.0, 0.0};
    }
}

void Clear_Section_Values(Calc21_Block *b)
{
    b->outline_group = b->first_opening_group = b->first_bar_group = 0;
    b->first_line_group = b->point_opening_group = b->group_end = 0;
    for (int &f : b->polygon_flags)
        f = 0;
    for (double &e : b->polygon_extent)
        e = 0.0;
    b->section_factor = 0.0;
    b->second_moment_y = b->second_moment_z = 0.0;
    b->centroid_y = b->centroid_z = 0.0;
}

void Group_Rows(const Section_Model *m, int type, Calc21_Block *b)
{
    b->min_value_is_ratio = 0;
    b->max_value_is_ratio = 1; // the largest reinforcement is a ratio in %
    b->min_reinforcement_rule = 0;
    const int rows = std::clamp(Group_Rows(m), 0, CALC21_MAX_GROUPS);
    b->group_count = rows;
    for (int i = 0; i < rows; ++i) {
        const Reinforcement_Group &g = m->groups[i];
        Calc21_Group_Row &r = b->groups[i];
        // The hot design raises the groups in the ranks of the cold design.
        const bool ranked = type == CHECK_BENDING || (type == CHECK_FIRE && m->fire_method == 0);
        r.active = ranked ? g.rank : 1;
        r.base_area = g.as_min;
        r.max_area = g.as_max;
        r.group_factor = 1.0;
        r.bar_diameter = 10.0 * Get_Bar_Diameter_Cm(g.diameter, g.free_diameter);
        r.given_temperature = g.fire_temperature;
    }
    if (m->base_on)
        b->start_links = m->base_shear_reinforcement;
    b->max_reinforcement = m->max_reinforcement_ratio;
}

bool Hot_Section_Asked(const Section_Model *m, int type)
{
    const int hot = type == CHECK_SAFETY ? m->safety_fire_strength : type == CHECK_STRAIN ? m->strain_fire_strength : 0;
    return hot && m->check_fire && Check_Possible_On_Section(m, CHECK_FIRE) && m->fire_method == 0;
}

// The bending design's reinforcement as start of a later check (the hot
// design of the fire check included: it starts from the cold design). A
// check on the hot design's section checks the design's final areas, the
// hot design's where they are larger, as printed.
void Start_From_Bending(const Section_Model *m, int type, Calc21_Block *b)
{
    if (type == CHECK_FATIGUE)
        b->start_links = std::max(b->start_links, Fatigue_Design_Start_Links(m));
    if (!m->initial_from_bending || type == CHECK_BENDING || !m->check_bending || m->error_flags[CHECK_BENDING] != 0)
        return;
    const double *e = m->envelopes[CHECK_BENDING].value;
    const bool hot = Hot_Section_Asked(m, type);
    for (int i = 0; i < b->group_count; ++i) {
        const int amount = AMOUNT_GROUP_FIRST + i;
        b->groups[i].base_area = std::max(b->groups[i].base_area, hot ? Hot_Check_Design_Area(m, amount) : e[amount]);
    }
    b->start_links = std::max({b->start_links, e[AMOUNT_LINKS_SHEAR], e[AMOUNT_SHEAR_FURTHER]});
}

bool Chosen_Asked(const Section_Model *m, int type)
{
    const int chosen = type == CHECK_SAFETY ? m->safety_chosen : type == CHECK_STRAIN ? m->strain_chosen : 0;
    return chosen && m->choose_reinforcement;
}

void Chosen_Reinforcement(const Section_Model *m, Calc21_Block *b)
{
    for (int i = 0; i < b->group_count && i < CHOICE_ROWS; ++i)
        b->groups[i].base_area = m->choice_area[i];
    b->start_links = m->provided_link_area;
    const bool free_bars = m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2;
    if (m->section_type != SECTION_POLYGON && !free_bars && m->group_count == 4) {
        const double *c = m->choice_axis_distance; // top, left, bottom, right
        Set_Covers(b, c[0], c[2], c[1], c[3]);
    }
}

// Materials at temperature; false when the model holds no hot values. With
// side lines every steel keeps its law and takes the limit strain of its
// ductility class (150 per mille for the high-ductility steels, else 50).
bool Hot_Materials(const Section_Model *m, Calc21_Block *b)
{
    Material_Set &set = b->materials;
    const int n = std::min(set.steel_count, 2);
    Reinforcing_Steel keep[2];
    for (int i = 0; i < n; ++i)
        keep[i] = set.steel[i];
    if (!Set_Hot_Materials(m, &set))
        return false;
    if (b->bar_layout == 2)
        for (int i = 0; i < n; ++i) {
            set.steel[i] = keep[i];
            set.steel[i].eps_uk = set.steel[i].eps_lim = Stbmat_Steel_Ductility_B(keep[i].steel_index) ? 150.0 : 50.0;
        }
    return true;
}

} // namespace

int Fill_Biaxial_Block(Section_Model *m, int type, Calc21_Block *b, FILE *stream)
{
    if (!m || !b)
        return 1;
    assert(m->section_type != SECTION_SLAB && m->section_type != SECTION_CIRCLE);
    const bool polygon = m->section_type == SECTION_POLYGON;
    if (polygon && !Polygon_Counts_Fit(m, stream))
        return 1;
    Set_Section(m, b);
    Set_Covers(b, m->d_top, m->d_bottom, m->d_left, m->d_right);
    Clear_Section_Values(b);
    b->concrete_area = m->area * 0.0001; // cm2 -> m2
    Free_Bars(m, b);
    if (polygon)
        Build_Polygon(m, b);
    else
        Release_Section(b);

    Group_Rows(m, type, b);
    Start_From_Bending(m, type, b);
    const bool chosen = Chosen_Asked(m, type);
    if (chosen)
        Chosen_Reinforcement(m, b);
    // No largest ratio given: 8 % (EN 1992-1-1, 9.2.1.1 (3) and 9.5.2 (3),
    // 0.04 A_c, outside lap locations twice that). A ratio the user gave,
    // however small, is the one the combinations are designed against.
    if (!(b->max_reinforcement > 0.0))
        b->max_reinforcement = 8.0; // %
    int result = Setup_Engine_Material(m, type, &b->materials) != 0 ? 2 : 0;
    const bool hot = Hot_Section_Asked(m, type);
    if (hot && !Hot_Materials(m, b))
        result = 2;
    // The section of the hot design (its damaged zones taken off), which
    // must exist.
    if (hot && result == 0 && Model_Hot_Section_Lost(m))
        result = 3;
    else if (hot && result == 0)
        Set_Hot_General_Section(m, b);
    if ((type >= CHECK_STRESS && type <= CHECK_FATIGUE) || (type == CHECK_STRAIN && !hot))
        Set_Free_Service_Law(m, &b->materials);
    if (type == CHECK_STRAIN && !chosen && b->materials.concrete && b->materials.concrete[0].eps_cs < -0.001) {
        double sum = 0.0;
        for (int i = 0; i < b->group_count; ++i)
            sum += b->groups[i].base_area;
        if (sum < 0.001 && b->group_count > 0) // shrinkage needs steel to restrain it
            for (int i = 0; i < b->group_count; ++i)
                b->groups[i].base_area = std::max(MIN_START_AREA / b->group_count, 0.001);
    }
    return result;
}
