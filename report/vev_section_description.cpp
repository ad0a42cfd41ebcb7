// vev_section_description.cpp - the section part of the input log
// (vev_section_description.h).
#include "report/vev_section_description.h"

#include <algorithm>
#include <cstdio>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_markup.h"
#include "report/vev_table_cells.h"
#include "report/vev_text.h"

#define ID_SET_CAPACITY 65 // the 64 groups and the group number 0

namespace {
int ID_SET[ID_SET_CAPACITY];
int ID_SET_COUNT = 0;

const char *const MESH_NAMES[11] = {"Q188", "Q257", "Q335", "Q424", "Q524", "Q636",
                                    "R188", "R257", "R335", "R424", "R524"};

const char *_Mesh_Name(int index)
{
    return index >= 0 && index < 11 ? MESH_NAMES[index] : "";
}

int _Count(int n, int capacity)
{
    return std::clamp(n, 0, capacity);
}

// Ends a table's legend: its line, the normal text style, 0.3 cm, the text.
void _End_Legend(FILE *s)
{
    Vev_Printf(s, "\n");
    Vev_Set_Text_Style(4);
    Vev_Add_Space_Before(0.3);
    Vev_End_Text(s);
}

// The bar kinds of a face "n îd+n îd..." up to the first kind without bars
// (at most BAR_LAYERS); returns the number listed.
int _Write_Bar_Kinds(FILE *s, const Section_Model &m, int face)
{
    int listed = 0;
    for (int k = 0; k < BAR_LAYERS && m.bar_count[face][k] >= 1; ++k) {
        Vev_Printf(s, "%s%d î%s", k ? "+" : "", m.bar_count[face][k],
                   Format_Bar_Diameter(m.bar_diameter[face][k], m.bar_free_diameter[face][k]));
        ++listed;
    }
    return listed;
}

// One face given as bars: "A_s?0 = ..." in a slab by mesh or spacing,
// otherwise by its bar kinds. Returns the number of kinds listed.
int _Write_Face_Bars(FILE *s, const Section_Model &m, int face, const char *symbol, bool plate)
{
    if (plate) {
        if (m.mesh_on[face])
            Vev_Printf(s, "A╬\\%s0╬r = %s = %.2lf cm²/m", symbol, _Mesh_Name(m.mesh_type[face]), m.face_area[face]);
        else
            Vev_Printf(s, "A╬\\%s0╬r = î%s / %.1lf = %.2lf cm²/m", symbol,
                       Format_Bar_Diameter(m.bar_diameter[face][0], m.bar_free_diameter[face][0]),
                       m.bar_spacing[face], m.face_area[face]);
        return 0;
    }
    Vev_Printf(s, "A╬\\%s0╬r = ", symbol);
    int listed = _Write_Bar_Kinds(s, m, face);
    if (listed)
        Vev_Printf(s, " = %.2lf cm²", m.face_area[face]);
    else
        Vev_Printf(s, "%.2lf cm²", m.face_area[face]);
    return listed;
}

void _Write_Base_Reinforcement(FILE *s, const Section_Model &m)
{
    const bool circle = m.section_type == SECTION_CIRCLE;
    const bool links = m.base_shear_reinforcement > 0.01;
    Vev_Printf(s, "%sGrundbewehrung: ", LINE_PREFIX);
    if (m.base_as_bars) {
        if (circle) {
            Vev_Printf(s, "A╬\\sa0╬r = %d î%s = %.2lf cm²", m.bar_count[0][0],
                       Format_Bar_Diameter(m.bar_diameter[0][0], m.bar_free_diameter[0][0]), m.face_area[0]);
            if (m.hollow)
                Vev_Printf(s, ", A╬\\i0╬r = %d î%s = %.2lf cm²", m.bar_count[1][0],
                           Format_Bar_Diameter(m.bar_diameter[1][0], m.bar_free_diameter[1][0]), m.face_area[1]);
            if (links)
                Vev_Printf(s, ", "); // the links follow on the same line
        } else {
            int listed = _Write_Face_Bars(s, m, 1, "so", TOP_FACE_IS_PLATE != 0);
            if (TOP_FACE_IS_PLATE || listed < 6)
                Vev_Printf(s, ", ");
            else
                Vev_Printf(s, ",\n%s  ", LINE_PREFIX);
            _Write_Face_Bars(s, m, 0, "su", BOTTOM_FACE_IS_PLATE != 0);
            if (links)
                Vev_Printf(s, BOTTOM_FACE_IS_PLATE ? ", " : ",\n%s  ", LINE_PREFIX);
        }
        if (links)
            Vev_Printf(s, "a╬\\sbv0╬r = î%s / %.1lf = %.2lf cm²/m (%d-schnittig)",
                       Format_Bar_Diameter(m.stirrup_diameter, m.stirrup_free_diameter), m.stirrup_spacing,
                       m.base_shear_reinforcement, m.stirrup_legs);
    } else {
        if (circle) {
            Vev_Printf(s, "A╬\\sa0╬r = %.2lf cm²", m.face_area[0]);
            if (m.hollow)
                Vev_Printf(s, ", A╬\\i0╬r = %.2lf cm²", m.face_area[1]);
        } else {
            Vev_Printf(s, "A╬\\so0╬r = %.2lf cm²%s", m.face_area[1], TOP_FACE_IS_PLATE ? "/m" : "");
            Vev_Printf(s, ", A╬\\su0╬r = %.2lf cm²%s", m.face_area[0], BOTTOM_FACE_IS_PLATE ? "/m" : "");
        }
        Vev_Printf(s, ", a╬\\sbv0╬r = %.2lf cm²/m", m.base_shear_reinforcement);
    }
    Vev_Printf(s, "\n");
}

// Axis distances and base reinforcement of a uniaxially designed section;
// a circle appends its axis distances to the open line.
void _Write_Uniaxial_Reinforcement(FILE *s, const Section_Model &m)
{
    if (m.section_type == SECTION_CIRCLE) {
        if (m.hollow)
            Vev_Printf(s, ", Achsabstände:  d╬\\a╬r = %.1lf cm, d╬\\i╬r = %.1lf cm", m.d_outer, m.d_inner);
        else
            Vev_Printf(s, ", Achsabstand:  d╬\\a╬r = %.1lf cm", m.d_outer);
    } else {
        Vev_Printf(s, "%sAchsabstände: d╬\\o╬r = %.1lf cm, d╬\\u╬r = %.1lf cm", LINE_PREFIX, m.d_top, m.d_bottom);
        if (m.section_type != SECTION_SLAB && m.d_side > 0.01)
            Vev_Printf(s, ", d╬\\s╬r = %.1lf cm", m.d_side);
    }
    Vev_Printf(s, "\n");
    if (m.base_on)
        _Write_Base_Reinforcement(s, m);
}

// Any single-bar or line group of the polygon with the group number 0.
bool _Polygon_Has_Group_Zero(const Section_Model &m)
{
    for (int i = 0; i < _Count(m.bar_group_count, POLY_GROUP_CAPACITY); ++i)
        if (m.bar_groups[i].group_number == 0)
            return true;
    for (int i = 0; i < _Count(m.line_group_count, POLY_GROUP_CAPACITY); ++i)
        if (m.line_groups[i].group_number == 0)
            return true;
    return false;
}

// The bar rows of the polygon groups of one kind ("  E " or "  L ").
void _Write_Polygon_Bar_Rows(FILE *s, const Point_List *groups, int count, const char *kind, bool ranks,
                             bool *first_row)
{
    for (int i = 0; i < count; ++i) {
        const Point_List &g = groups[i];
        for (int k = 0; k < _Count(g.count, POINT_LIST_CAPACITY); ++k) {
            const Point_Entry &e = g.entries[k];
            std::fprintf(s, "%s", *first_row ? " ╬{╬L}" : " ");
            *first_row = false;
            std::fprintf(s, "%-4d", e.number);
            Vev_Cell_7_1(s, e.y);
            Vev_Cell_7_1(s, e.z);
            std::fprintf(s, "%s  %-2d   ", kind, g.group_number);
            if (Id_Set_Add(g.group_number)) {
                Vev_Value_Cell(s, -2, g.as0);
                Vev_Value_Cell(s, -2, g.as1);
                if (ranks)
                    std::fprintf(s, "  %-2d", g.rank);
            }
            std::fprintf(s, "\n");
        }
    }
}

void _Write_Polygon_Block(FILE *s, const Section_Model &m, bool ranks, bool diameters)
{
    // 1. The head sentence.
    Vev_Printf(s, "%sPolygon: Angaben A╬\\s0╬r, A╬\\s1╬r", LINE_PREFIX);
    if (ranks)
        Vev_Printf(s, ", Rng");
    if (diameters)
        Vev_Printf(s, ", î╬\\r╬r");
    Vev_Printf(s, " gelten jeweils für die gesamte Gruppe.");
    const bool group_zero = _Polygon_Has_Group_Zero(m);
    if (ranks) {
        Vev_Printf(s, " ");
        if (group_zero)
            Vev_Printf(s, "Gruppe 0, ");
        Vev_Printf(s, "Rang 0: Bewehrung wird ignoriert.");
    } else if (group_zero) {
        Vev_Printf(s, " Gruppe 0: Bewehrung wird ignoriert.");
    }
    Vev_Printf(s, "\n");
    // 2. The table.
    Vev_Add_Space_Before(0.1);
    Id_Set_Reset();
    Vev_End_Text(s);
    VEV_setFlags(s, VEV_FLAGS_BEFORE_TABLE);
    std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 3\n\n4.4 4.6 31.5\n");
    std::fprintf(s, "%s%s%s%s%s%s%s", " Nr  ", "      y ", "      z ", " Typ", " Grp/A╬\\c╬r", "    A╬\\s0╬r ",
                 "    A╬\\s1╬r ");
    if (ranks)
        std::fprintf(s, " Rng");
    if (diameters)
        std::fprintf(s, "  î╬\\r╬r");
    std::fprintf(s, "\n%s%s%s%s%s%s%s", "     ", "     cm ", "     cm ", "    ", "  -/cm²", "    cm² ", "    cm² ");
    if (ranks)
        std::fprintf(s, "    ");
    if (diameters)
        std::fprintf(s, "  mm");
    for (int k = 0; k < _Count(m.outline.count, POINT_LIST_CAPACITY); ++k) {
        const Point_Entry &e = m.outline.entries[k];
        std::fprintf(s, "\n %-4d", e.number);
        Vev_Cell_7_1(s, e.y);
        Vev_Cell_7_1(s, e.z);
        std::fprintf(s, "  B ");
    }
    std::fprintf(s, "\n");
    for (int i = 0; i < _Count(m.opening_count, OPENING_CAPACITY); ++i) {
        const Point_List &o = m.openings[i];
        for (int k = 0; k < _Count(o.count, POINT_LIST_CAPACITY); ++k) {
            std::fprintf(s, " %-4d", o.entries[k].number);
            Vev_Cell_7_1(s, o.entries[k].y);
            Vev_Cell_7_1(s, o.entries[k].z);
            std::fprintf(s, "  A   %-2d   \n", o.group_number + 1);
        }
    }
    for (int k = 0; k < _Count(m.point_openings.count, POINT_LIST_CAPACITY); ++k) {
        const Point_Entry &e = m.point_openings.entries[k];
        std::fprintf(s, " %-4d", e.number);
        Vev_Cell_7_1(s, e.y);
        Vev_Cell_7_1(s, e.z);
        std::fprintf(s, "  P  %6.2lf\n", e.value);
    }
    bool first_row = true;
    _Write_Polygon_Bar_Rows(s, m.bar_groups, _Count(m.bar_group_count, POLY_GROUP_CAPACITY), "  E ", ranks,
                            &first_row);
    _Write_Polygon_Bar_Rows(s, m.line_groups, _Count(m.line_group_count, POLY_GROUP_CAPACITY), "  L ", ranks,
                            &first_row);
    Vev_End_Ruled_Table(s);
    // 3. The legend.
    Vev_Set_Text_Style(3);
    Vev_Printf(s, "%s", LINE_PREFIX);
    Vev_List_Item(s, 0, 3, "Typ: B Betonaußenrand, A große Aussparung, P Punktaussparung, E einzelner "
                           "Bewehrungsstab, L linienverteilte Bewehrung");
    Vev_List_Item(s, 3, 3, "y,z: Koordinaten bzgl. des Ursprungs");
    Vev_List_Item(s, 4, 3, "Grp: Bewehrungsgruppe, Nr. der großen Aussparung");
    Vev_List_Item(s, 5, 3, "A╬\\c╬r: Fläche der Punktaussparung");
    Vev_List_Item(s, 6, 3, "A╬\\s0╬r: Grund-/Mindestbewehrung einer Gruppe");
    int next = Vev_List_Item(s, 7, 3, "A╬\\s1╬r: Maximalbewehrung einer Gruppe");
    if (ranks)
        next = Vev_List_Item(s, next, 3, "Rng: Bemessungsreihenfolge der Bewehrungsgruppen");
    if (diameters)
        Vev_List_Item(s, next, 3, "î╬\\r╬r: Stabdurchmesser der Rissbewehrung");
    _End_Legend(s);
}

// The rectangle (solid, or hollow with the variant switch) that stands for
// the polygon in the shear design.
void _Write_Equivalent_Rectangle(FILE *s, const Section_Model &m)
{
    Vev_Printf(s, "%sErsatzquerschnitt (Rechteck) für die Schubbemessung:", LINE_PREFIX);
    if (m.hollow)
        Vev_Printf(s, "\n%s", LINE_PREFIX);
    else
        Vev_Printf(s, " ");
    Vev_Printf(s, "h = %.1lf cm, b = %.1lf cm", m.h, m.b);
    if (m.hollow)
        Vev_Printf(s, ", h╬\\o╬r = %.1lf cm, h╬\\u╬r = %.1lf cm, b╬\\l╬r = %.1lf cm, b╬\\r╬r = %.1lf cm", m.t_top,
                   m.t_bottom, m.t_left, m.t_right);
    Vev_Printf(s, "\n");
    Vev_Printf(s, "%sAchsabstände: d╬\\o╬r = %.1lf cm, d╬\\u╬r = %.1lf cm, d╬\\l╬r = %.1lf cm, d╬\\r╬r = %.1lf cm\n",
               LINE_PREFIX, m.d_top, m.d_bottom, m.d_left, m.d_right);
}

void _Write_Group_Block(FILE *s, const Section_Model &m, bool ranks, bool diameters, bool temperature,
                        bool fixed_order)
{
    if (m.section_type == SECTION_RECTANGLE) {
        Vev_Printf(s, "%sBewehrungsvariante %d", LINE_PREFIX, m.reinforcement_variant + 1);
        if (m.reinforcement_variant == 0)
            Vev_Printf(s, ": Linienbewehrung");
        else
            Vev_Printf(s, ": Einzelbewehrung%s", m.reinforcement_variant == 2 ? " (benutzerdefiniert)" : "");
        Vev_Printf(s, "\n");
    }
    Vev_End_Text(s);
    VEV_setFlags(s, VEV_FLAGS_BEFORE_TABLE);
    std::fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.4 4.6\n");
    std::fprintf(s, "%s%s%s%s%s%s", " Nr  ", "      y ", "      z ", " Grp", "     A╬\\s0╬r", "     A╬\\s1╬r");
    if (ranks)
        std::fprintf(s, " Rng");
    if (diameters)
        std::fprintf(s, "  î╬\\r╬r");
    if (temperature)
        std::fprintf(s, "    ░╬\\sm╬r ");
    std::fprintf(s, "\n%s%s%s%s%s%s", "     ", "     cm ", "     cm ", "    ", "     cm²", "     cm²");
    if (ranks)
        std::fprintf(s, "    ");
    if (diameters)
        std::fprintf(s, "  mm");
    if (temperature)
        std::fprintf(s, "    °C  ");
    std::fprintf(s, "\n");
    for (int i = 0; i < _Count(m.group_count, GROUP_CAPACITY); ++i) {
        const Reinforcement_Group &g = m.groups[i];
        if (g.number < 1)
            continue;
        std::fprintf(s, " %-4d", i + 1);
        Vev_Cell_7_1(s, g.y);
        Vev_Cell_7_1(s, g.z);
        std::fprintf(s, " %2d ", g.number);
        Vev_Value_Cell(s, -2, g.as_min);
        Vev_Value_Cell(s, -2, g.as_max);
        if (ranks) {
            if (fixed_order || g.rank == 0)
                std::fprintf(s, "  %-2d", g.rank);
            else
                std::fprintf(s, "  - ");
        }
        if (diameters)
            std::fprintf(s, "  %-2d", Get_Bar_Diameter_Mm(g.diameter, g.free_diameter));
        if (temperature)
            std::fprintf(s, " %7.1lf", g.fire_temperature);
        std::fprintf(s, "\n");
    }
    Vev_End_Ruled_Table(s);
    Vev_Set_Text_Style(3);
    Vev_Printf(s, "%s", LINE_PREFIX);
    int i = Vev_List_Item(s, 0, 4, "y,z: Koordinaten bzgl. des Ursprungs");
    i = Vev_List_Item(s, i, 4, "Grp: Bewehrungsgruppe");
    i = Vev_List_Item(s, i, 4, "A╬\\s0╬r: Grund-/Mindestbewehrung");
    i = Vev_List_Item(s, i, 4, "A╬\\s1╬r: Maximalbewehrung");
    if (ranks)
        i = Vev_List_Item(s, i, 4,
                          fixed_order ? "Rng: Bemessungsreihenfolge der Bewehrungsgruppen"
                                      : "Rng: Bemessungsreihenfolge der Bewehrungsgruppen lastfallweise variabel");
    if (diameters)
        i = Vev_List_Item(s, i, 4, "î╬\\r╬r: Stabdurchmesser der Rissbewehrung");
    if (temperature)
        Vev_List_Item(s, i, 4, "░╬\\sm╬r: Temperatur der Bewehrung");
    _End_Legend(s);
    if (m.base_on)
        Vev_Printf(s, "%sQuerkraftbewehrung (Grundbewehrung) a╬\\sbv0╬r = %.2lf cm²/m\n", LINE_PREFIX,
                   m.base_shear_reinforcement);
    Vev_Printf(s, "%sAchsabstände", LINE_PREFIX);
    if (m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 2)
        Vev_Printf(s, " für die Schubbemessung");
    Vev_Printf(s, ": d╬\\o╬r = %.1lf cm, d╬\\u╬r = %.1lf cm, d╬\\l╬r = %.1lf cm, d╬\\r╬r = %.1lf cm\n", m.d_top,
               m.d_bottom, m.d_left, m.d_right);
}
} // namespace

void Id_Set_Reset()
{
    for (int &id : ID_SET)
        id = -1;
    ID_SET_COUNT = 0;
}

int Id_Set_Add(int id)
{
    for (int i = 0; i < ID_SET_COUNT; ++i)
        if (ID_SET[i] == id)
            return 0;
    if (ID_SET_COUNT < ID_SET_CAPACITY)
        ID_SET[ID_SET_COUNT++] = id;
    return id != 0 ? 1 : 0;
}

void Vev_Section_Description(const Section_Model *model, FILE *stream, int extra, int ranks, int shear_equivalent,
                             int crack, int tightness, int temperature, int fixed_order)
{
    if (!model || !stream)
        return;
    const Section_Model &m = *model;
    FILE *s = stream;
    const bool diameters = crack || tightness;
    bool line_open = false; // a circle's type or area line waits for its axis distances

    // 1. and 2. The type line, or the polygon block.
    switch (m.section_type) {
    case SECTION_RECTANGLE:
        Vev_Printf(s, "%sRechteck: h = %.1lf cm, b = %.1lf cm\n", LINE_PREFIX, m.h, m.b);
        break;
    case SECTION_SLAB:
        Vev_Printf(s, "%sPlatte: h = %.1lf cm\n", LINE_PREFIX, m.h);
        break;
    case SECTION_T_BEAM:
        Vev_Printf(s, "%sPlattenbalken: h = %.1lf cm, b = %.1lf cm, h╬\\p╬r = %.1lf cm, b╬\\p╬r = %.1lf cm\n",
                   LINE_PREFIX, m.h, m.b, m.h_top, m.b_top);
        break;
    case SECTION_UPSTAND:
        Vev_Printf(s, "%sÜberzug: h = %.1lf cm, b = %.1lf cm, h╬\\p╬r = %.1lf cm, b╬\\p╬r = %.1lf cm\n", LINE_PREFIX,
                   m.h, m.b, m.h_bottom, m.b_bottom);
        break;
    case SECTION_I:
        Vev_Printf(s,
                   "%sDoppel-T: h = %.1lf cm, b = %.1lf cm, h╬\\o╬r = %.1lf cm, b╬\\o╬r = %.1lf cm, "
                   "h╬\\u╬r = %.1lf cm, b╬\\u╬r = %.1lf cm\n",
                   LINE_PREFIX, m.h, m.b, m.h_top, m.b_top, m.h_bottom, m.b_bottom);
        break;
    case SECTION_CIRCLE:
        if (m.hollow)
            Vev_Printf(s, "%sKreisring: r╬\\a╬r = %.1lf cm, r╬\\i╬r = %.1lf cm", LINE_PREFIX, m.r_outer, m.r_inner);
        else
            Vev_Printf(s, "%sVollkreis: r = %.1lf cm", LINE_PREFIX, m.r_outer);
        if (extra)
            Vev_Printf(s, "\n");
        else
            line_open = true;
        break;
    case SECTION_POLYGON:
        _Write_Polygon_Block(s, m, ranks != 0, diameters);
        break;
    default:
        break;
    }
    // 3. Centroid, area and perimeter.
    if (extra) {
        Vev_Printf(s, "%sSchwerpunkt: y╬\\s╬r = %.1lf cm, z╬\\s╬r = %.1lf cm\n", LINE_PREFIX, m.y_centroid,
                   m.z_centroid);
        Vev_Printf(s, "%sQuerschnittsfläche, Umfang: A╬\\c╬r = %.1lf cm², U╬\\c╬r = %.1lf cm", LINE_PREFIX, m.area,
                   m.circumference);
        line_open = true;
    }
    // 4. The blocks that follow.
    const bool circle_axis = m.uniaxial && m.section_type == SECTION_CIRCLE;
    if (line_open && !circle_axis)
        Vev_Printf(s, "\n");
    if (m.section_type == SECTION_POLYGON) {
        // The crack and water-tightness checks are not made on a polygon
        // (their chapters say so): its rectangle stands for the shear
        // design alone.
        if (shear_equivalent)
            _Write_Equivalent_Rectangle(s, m);
        if (m.uniaxial)
            _Write_Uniaxial_Reinforcement(s, m);
    } else if (!m.uniaxial) {
        _Write_Group_Block(s, m, ranks != 0, diameters, temperature != 0, fixed_order != 0);
    } else {
        _Write_Uniaxial_Reinforcement(s, m);
    }
    // 8. The closing line.
    Vev_Printf(s, "%smax. Bewehrungsgrad ╦╬\\s╬r = %.2lf%%\n", LINE_PREFIX, m.max_reinforcement_ratio);
}
