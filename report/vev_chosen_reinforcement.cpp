// vev_chosen_reinforcement.cpp - the chapter "Gewählte Bewehrung": its
// frame and the faces of the uniaxial design with their anchorage lengths
// (contracts in vev_chosen_reinforcement.h).
#include "report/vev_chosen_reinforcement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "itools/bar_diameter.h"
#include "material/rebar_detailing.h"
#include "material/reinforcement_tables.h"
#include "nad/nad_set.h"
#include "report/vev_durability.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {
const double SPACE = 0.3; // cm before a block of the chapter

using Face = Chosen_Face;

bool _Links(const Section_Model *m)
{
    return (m->link_legs > 0 && m->link_spacing > 0.01) || m->torsion_link_spacing > 0.01;
}
} // namespace

std::vector<Chosen_Face> Chosen_Face_List(const Section_Model *m)
{
    const double *env = m->envelopes[LOAD_TABLE_COUNT].value;
    int type = m->section_type;
    std::vector<Face> faces;
    if (type == SECTION_CIRCLE) {
        faces.push_back({0, "außen", "a", false, env[AMOUNT_OUTER]});
        if (m->hollow)
            faces.push_back({1, "innen", "i", false, env[AMOUNT_INNER]});
        return faces;
    }
    bool slab = type == SECTION_SLAB;
    faces.push_back({0, type == SECTION_UPSTAND ? "Gurtplatte unten" : "unten", "u",
                     slab || type == SECTION_UPSTAND, env[AMOUNT_BOTTOM]});
    faces.push_back({1, type == SECTION_T_BEAM ? "Gurtplatte oben" : "oben", "o",
                     slab || type == SECTION_T_BEAM, env[AMOUNT_TOP]});
    if (type == SECTION_T_BEAM)
        faces.push_back({2, "Gurtplatte unten", "p", true, 0.0});
    if (type == SECTION_UPSTAND)
        faces.push_back({2, "Gurtplatte oben", "p", true, 0.0});
    return faces;
}

bool Chosen_Horizontal_Spacing(const Section_Model *m, int t)
{
    const int type = m->section_type;
    return (t < 2 && (type == SECTION_RECTANGLE || type == SECTION_I)) || (t == 1 && type == SECTION_T_BEAM) ||
           (t == 0 && type == SECTION_UPSTAND);
}

bool Chosen_Below_Required(double p, double r)
{
    return r > 0.01 && p <= r - 0.01;
}

bool Chosen_Group_Below_Required(double p, double r)
{
    return r > 0.01 && !(r - 0.001 < p);
}

bool Chosen_Spacing_Short(double d_h, double min_dv)
{
    return d_h <= min_dv - 0.01;
}

bool Chosen_Axis_Beyond(double given, double calculated)
{
    return calculated > 0.01 && given >= calculated + 0.01;
}

bool Chosen_Group_Axis_Beyond(double given, double calculated)
{
    return calculated > 0.01 && calculated + 0.001 <= given;
}

namespace {

int _Layers(const Section_Model *m, int t)
{
    return std::clamp(m->choice_rows[t], 0, BAR_LAYERS);
}

// True when layer k of the face holds bars: a count on beam-like faces and
// with a welded mesh, a spacing on slab-like faces. A layer without bars is
// no reinforcement: it is neither listed nor anchored.
bool _Layer_Has_Bars(const Section_Model *m, const Face &f, int k)
{
    int t = f.t;
    if (f.slab_like && !m->choice_mesh_on[t])
        return m->choice_distance[t][k] > 0.01;
    return m->choice_bars[t][k] > 0;
}

// Step 10: anchorage lengths of the largest bar of face 0 or 1.
void _Anchorage(const Section_Model *m, const Face &f, FILE *stream, int level)
{
    int t = f.t;
    double phi = 0.0; // cm
    for (int k = 0; k < _Layers(m, t); ++k)
        if (_Layer_Has_Bars(m, f, k))
            phi = std::max(phi, Get_Bar_Diameter_Cm(m->choice_diameter[t][k], m->choice_free_diameter[t][k]));
    if (phi < 0.001)
        return; // no bars to anchor
    if (level == 2)
        Vev_Add_Space_Before(SPACE);
    Vev_Printf(stream, "%sVerankerungslänge für max î╬\\s╬r = %.0lf mm:\n", LINE_PREFIX, 10.0 * phi);
    if (level == 2) {
        Vev_Set_Text_Style(3);
        Vev_Printf(stream,
                   "%sl╬\\b╬r: Grundmaß der Verankerungslänge, l╬\\b,min╬r: Mindestwert der "
                   "Verankerungslänge, l╬\\b,net╬r: Verankerungslänge\n",
                   LINE_PREFIX);
        Vev_Printf(stream,
                   "%sZugkraftdeckung: Verankerungslänge am  l╬\\b,dir╬r: direkten Endauflager, "
                   "l╬\\b,ind╬r: indirekten Endauflager, l╬\\b,Zwi╬r: Zwischenauflager\n",
                   LINE_PREFIX);
        Vev_Set_Text_Style(4);
    }
    double d = m->choice_axis_distance[t];
    double position[2] = {t == 0 ? d : m->h - d, t == 0 ? m->h - d : d};
    int steel = Map_Steel_Index(m->steel_index[t]);
    int class_index = Map_Concrete_Class(m->concrete_class, nullptr, m->density);
    int flags = 0;
    bool slab = m->section_type == SECTION_SLAB;
    // A failed design leaves an error code (below -0.1) in the envelope: the
    // required area is unknown, so the bars are anchored for the full design
    // stress f_yd (A_s,erf = A_s,vorh), EN 1992-1-1, 8.4.3 (2).
    double required = f.required < -0.1 ? m->choice_area[t] : std::max(f.required, 0.0);
    // The factors of the bending design that found the required area.
    double gamma_c = 0.0, gamma_s = 0.0;
    Check_Partial_Factors(m, CHECK_BENDING, &gamma_c, &gamma_s);
    for (int pass = 0; pass < (slab ? 2 : 1); ++pass) {
        double lb = 0.0, lb_min = 0.0;
        double alpha = pass == 0 ? 0.7 : 1.0; // with hooks, EN 1992-1-1 Table 8.2
        double net = Rebar_Anchorage_Text(4, steel, m->f_yk[t], gamma_s, class_index,
                                          m->f_ck, m->density, m->f_ctm, gamma_c, position, phi,
                                          required, m->choice_area[t], alpha, 10.0, &lb, &lb_min, 0, Nad_Ec2(),
                                          &flags, nullptr);
        if (net > -0.1) {
            Vev_Printf(stream,
                       pass == 0 ? "%smit Winkelhaken: ╬tl╬\\b╬r = %.1lf cm, l╬\\b,min╬r = %.1lf cm, "
                                   "l╬\\b,net╬r = %.1lf cm, "
                                 : "%sohne:            ╬tl╬\\b╬r = %.1lf cm, l╬\\b,min╬r = %.1lf cm, "
                                   "l╬\\b,net╬r = %.1lf cm, ",
                       LINE_PREFIX, lb, lb_min, net);
            // Anchorage at supports, DIN EN 1992-1-1/NA, NCI to 9.2.1.4 (3):
            // direct end support 2/3 l_b,net but at least 6.7 phi, indirect
            // end support l_b,net but at least 10 phi; NCI to 9.2.1.5 (1):
            // 6 phi beyond the face of an intermediate support.
            Vev_Printf(stream, "l╬\\b,dir╬r = %.1lf cm, l╬\\b,ind╬r = %.1lf cm, l╬\\b,Zwi╬r = %.1lf cm\n",
                       std::max(6.7 * phi, 2.0 / 3.0 * net), std::max(10.0 * phi, net), 6.0 * phi);
        }
    }
    if (level == 2)
        Vev_Printf(stream, "%s%s Verbundbedingungen\n", LINE_PREFIX, (flags & 1) ? "mäßige" : "gute");
}

// Steps 3 to 10 for one face. Below the detailed levels' lines, level 0
// writes the comparisons of the face that fail.
void _Face(const Section_Model *m, const Face &f, const std::vector<Chosen_Comparison> &list, FILE *stream,
           int level)
{
    int t = f.t;
    bool mesh = m->choice_mesh_on[t] != 0;
    const char *unit = mesh ? "cm²" : (f.slab_like ? "cm²/m" : "cm²");
    if (level == 2)
        Vev_Add_Space_Before(SPACE);
    Vev_Printf(stream, "%s╬_%s:\n", LINE_PREFIX, f.label);

    double c_v = m->choice_cover[t];
    if (c_v > 0.01) {
        Vev_Printf(stream, "%sBetondeckung (Verlegemaß) ", LINE_PREFIX);
        if (t < 2 && level > 0 && _Links(m))
            Vev_Printf(stream, "zur Bügelbewehrung ");
        Vev_Printf(stream, "c╬\\v%s╬r = %.1lf cm\n", f.sub, c_v);
    }
    if (mesh)
        Vev_Printf(stream, "%sLagermatte %s\n", LINE_PREFIX, Rebar_Mesh_Name(m->choice_mesh_type[t]));

    std::vector<int> layers; // the layers with bars, numbered as the user numbers them
    for (int k = 0; k < _Layers(m, t); ++k)
        if (_Layer_Has_Bars(m, f, k))
            layers.push_back(k);
    if (!layers.empty()) {
        Vev_Printf(stream, "%s%s", LINE_PREFIX,
                   mesh ? "Zulagebewehrung " : "Längsbewehrung aus Biegung und Normalkraft ");
        for (size_t i = 0; i < layers.size(); ++i) {
            int k = layers[i];
            if (layers.size() > 1)
                Vev_Printf(stream, "%s╬t%d. Lage: ", i > 0 && !mesh ? "╬t" : "", k + 1);
            if (!f.slab_like || mesh)
                Vev_Printf(stream, "%d x ", m->choice_bars[t][k]);
            // Format_Bar_Diameter answers a static buffer: one call per print.
            Vev_Printf(stream, "î%s ", Format_Bar_Diameter(m->choice_diameter[t][k], m->choice_free_diameter[t][k]));
            if (f.slab_like && !mesh)
                Vev_Printf(stream, "/ %.1lf cm", m->choice_distance[t][k]);
            Vev_Printf(stream, "\n");
        }
    }

    if (t < 2 && m->exposure_on) {
        if (level == 2)
            Vev_Add_Space_Before(SPACE);
        Check_Durability_Cover(m, 1, t, stream, level);
    }
    // A face that the design needs but that has no bars chosen has its area
    // compared as well (provided 0.00, not ok); it has no bar spacing or
    // anchorage to show. A face without either has no comparison.
    const Chosen_Comparison *area = Chosen_Find(list, CHOSEN_FACE_AREA, t);
    if (!area)
        return;
    const bool missing = m->choice_area[t] <= 0.01;
    if (Chosen_Written(area, level > 0)) {
        if (level == 2)
            Vev_Add_Space_Before(SPACE);
        Vev_Printf(stream, "%sBewehrung ", LINE_PREFIX);
        Vev_Printf(stream, "vorh A╬\\s%s╬r = %.2lf %s", f.sub, area->provided, unit);
        if (area->required > 0.01) {
            std::string symbol = std::string("A╬\\s") + f.sub + "╬r";
            Chosen_Required_Text(stream, area->provided, area->required, symbol.c_str(), unit);
        }
        Vev_Printf(stream, "\n");
    }
    if (missing)
        return;

    double min_dv = m->choice_axis_step[t];
    if (level > 0 && min_dv > 0.01)
        Vev_Printf(stream, "%sStababstand min d╬\\v%s╬r = %.2lf cm\n", LINE_PREFIX, f.sub, min_dv);
    const Chosen_Comparison *spacing = Chosen_Find(list, CHOSEN_FACE_SPACING, t);
    if (Chosen_Written(spacing, level > 0)) {
        Vev_Printf(stream, "%shorizontaler Stababstand d╬\\h%s╬r = %.2lf cm", LINE_PREFIX, f.sub,
                   spacing->provided);
        Vev_Printf(stream, "  %s  min d╬\\v%s╬r = %.1lf cm  %s",
                   Vev_Relation_Sign_Ge(static_cast<float>(spacing->provided), static_cast<float>(spacing->required)),
                   f.sub, spacing->required, spacing->fails ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
        Vev_Printf(stream, "\n");
    }
    double given = m->choice_axis_distance[t];
    const Chosen_Comparison *axis = Chosen_Find(list, CHOSEN_FACE_AXIS, t);
    if ((level > 0 && given > 0.01) || Chosen_Written(axis, false)) {
        Vev_Printf(stream, "%sAchsabstand vorh d╬\\%s╬r = %.2lf cm", LINE_PREFIX, f.sub, given);
        if (axis)
            Vev_Printf(stream, "  %s  clc d╬\\%s╬r = %.1lf cm  %s",
                       Vev_Relation_Sign_Le(static_cast<float>(given), static_cast<float>(axis->required)), f.sub,
                       axis->required, axis->fails ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
        Vev_Printf(stream, "\n");
    }
    if (level > 0 && t < 2 && m->section_type != SECTION_CIRCLE)
        _Anchorage(m, f, stream, level);
}
} // namespace

int Chosen_Detail_Level(const Section_Model *m)
{
    int level = m->output_control.detail_level;
    if (level <= 0)
        return 0;
    if (level == 1 || level == 3)
        return 1;
    return 2;
}

void Chosen_Required_Text(FILE *stream, double p, double r, const char *symbol, const char *unit)
{
    Vev_Printf(stream, "  %s  erf %s = %.2lf %s  %s",
               Vev_Relation_Sign_Le(static_cast<float>(p), static_cast<float>(r)), symbol, r, unit,
               Chosen_Below_Required(p, r) ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
}

void Chosen_Faces(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream, int level)
{
    if (level > 0 && m->side_cover > 0.01)
        Vev_Printf(stream, "%sseitliche Betondeckung (Verlegemaß) c╬\\vr╬r = %.1lf cm\n", LINE_PREFIX,
                   m->side_cover);
    for (const Face &f : Chosen_Face_List(m))
        _Face(m, f, list, stream, level);
}

void Vev_Chosen_Reinforcement(const Section_Model *m, FILE *stream)
{
    if (!stream || !m || !m->choose_reinforcement)
        return;
    int level = Chosen_Detail_Level(m);
    const double tabs[2] = {13.0, 35.0};
    Vev_Set_Tab_Stops(2, nullptr, tabs, 2);
    const std::vector<Chosen_Comparison> list = Chosen_Comparisons(m);
    if (m->uniaxial)
        Chosen_Faces(m, list, stream, level);
    else
        Chosen_Groups(m, list, stream, level);
    Chosen_Links_And_Flanges(m, list, stream, level);
    Vev_Clear_Tab_Stops();
}
