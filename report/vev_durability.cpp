// vev_durability.cpp - durability requirements and concrete cover
// (vev_durability.h). Lengths are worked in mm.
#include "report/vev_durability.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"
#include "material/concrete_classes.h"
#include "material/rebar_detailing.h"
#include "material/reinforcement_tables.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {
// Minimum strength classes as indices of the concrete list 0 C12/15, 1
// C16/20, 2 C20/25, 3 C25/30, 4 C30/37, 5 C35/45, by the table of the annex
// in force: [0] EN 1992-1-1, Annex E, Table E.1N (the recommended values;
// XF4 and XM1 to XM3, which it does not list, as in [1]); [1] DIN EN
// 1992-1-1/NA, Table E.1DE (XM at C12/15).
const char *const MIN_CLASS_TABLE[2] = {"E.1N", "E.1DE"};
const int MIN_CLASS_CORROSION[2][DURABILITY_CORROSION_CLASSES] = {{0, 0, 2, 3, 4, 4, 4, 4, 5, 4, 5, 5},
                                                                  {0, 0, 1, 1, 2, 3, 4, 5, 5, 4, 5, 5}};
const int MIN_CLASS_ATTACK[2][DURABILITY_ATTACK_CLASSES] = {{0, 4, 3, 4, 4, 4, 4, 5, 0, 0, 0},
                                                            {0, 3, 5, 5, 4, 3, 5, 5, 0, 0, 0}};
const char *const ATTACK_NAMES[DURABILITY_ATTACK_CLASSES] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1",
                                                             "XA2", "XA3", "XM1", "XM2", "XM3"};
const int CONCRETE_LIST_OFFSET = 5; // concrete list index 0 is the class index 5 (C12/15)

// Class name with its leading blank (" C25/30") and f_ck of a list index.
const char *_Class_Name(int t)
{
    return Stbmat_Concrete_Name(t + CONCRETE_LIST_OFFSET);
}

double _Class_Fck(int t)
{
    return Stbmat_Class_Fck(4, t + CONCRETE_LIST_OFFSET);
}

// Table of the minimum strength classes: 1 (E.1DE) under the German annex
// (an annex set of a base number other than 0), else 0 (E.1N).
int _Min_Class_Table()
{
    return Nad_Ec2()->base_number != 0 ? 1 : 0;
}

double _Mm(double cm)
{
    return cm > 0.0 ? cm * 10.0 : 0.0;
}

// Everything the text needs, worked out once.
struct Cover_Values {
    int t_corrosion = -1; // minimum class of the corrosion class
    int t = -1;           // governing minimum class
    double c_min = 0, delta_c = 0, c_nom_dur = 0; // mm
    double delta_c_b = 0, c_nom_b = 0, c_nom_l = 0, c_nom_l_to_link = 0; // mm
    double c_nom = 0;     // governing, mm
    double min_d = 0;     // mm
    bool bars = false, links = false, bond = false;
    bool failed = false;
};

Cover_Values _Compute(int r, int a, int extra, double phi_s, double phi_sb, double given_axis,
                      double given_fck, double c_v)
{
    Cover_Values v;
    const Nad_Ec2_Params *p = Nad_Ec2();
    const bool national = p->base_number != 0;
    const int table = _Min_Class_Table();
    v.bars = phi_s > 0.01;
    v.links = phi_sb > 0.01;
    v.bond = v.bars || v.links;
    if (r > 0) {
        v.t = v.t_corrosion = MIN_CLASS_CORROSION[table][r];
        // EN 1992-1-1, 4.4.1.1 (2), Eq. (4.1): c_nom = c_min + dc_dev, with
        // c_min,dur at least 10 mm (4.4.1.2 (2)); under the German annex
        // (NDP 4.4.1.3 (1)) dc_dev is 10 mm for X0 and XC1 and for bond.
        double sum = Rebar_Durability_Cover(p, r); // cm
        v.c_min = sum < 1.0 ? 10.0 : sum * 10.0;
        v.delta_c = national && r <= 2 ? 10.0 : p->delta_c_dev * 10.0;
        v.c_nom = v.c_nom_dur = v.c_min + v.delta_c;
        if (v.bond) {
            v.delta_c_b = national ? 10.0 : p->delta_c_dev * 10.0;
            if (v.links) {
                v.c_nom_b = phi_sb + v.delta_c_b;
                v.c_nom = std::max(v.c_nom, v.c_nom_b);
            }
            if (v.bars) {
                // EN 1992-1-1, 4.4.1.2 (3): c_min,b = phi_s is the cover of the
                // bar's surface; the links lie outside the bars, so the link
                // cover needs c_nom,l - phi_sb.
                v.c_nom_l = phi_s + v.delta_c_b;
                v.c_nom_l_to_link = v.links ? v.c_nom_l - phi_sb : v.c_nom_l;
                v.c_nom = std::max(v.c_nom, v.c_nom_l_to_link);
            }
        }
    }
    if (a > 0)
        v.t = std::max(v.t, MIN_CLASS_ATTACK[table][a]);
    double base = c_v > 0.1 ? c_v : v.c_nom;
    v.min_d = base + phi_s / 2.0 + phi_sb + (extra ? phi_s : 0.0);
    if (v.bars && given_axis > 0.01 && given_axis < v.min_d - 0.001)
        v.failed = true;
    if (given_fck > 0.01 && v.t >= 0 && given_fck < _Class_Fck(v.t) - 0.001)
        v.failed = true;
    return v;
}

// A given cover c_v [mm] below the nominal cover: the text's "nicht ok"
// (written only where bars or links need a cover, v.bond).
bool _Cover_Short(const Cover_Values &v, double c_v)
{
    return v.bond && c_v > 0.1 && !(c_v > v.c_nom - 0.001);
}

// "c_nom = .. mm" with the comparison against the given cover, and the end
// of the line.
void _Write_Cover_Closing(FILE *s, const Cover_Values &v, double c_v)
{
    Vev_Printf(s, "c╬\\nom╬r = %.0lf mm", v.c_nom);
    if (c_v > 0.1)
        Vev_Printf(s, " %s c╬\\v╬r = %.0lf mm  %s", Vev_Relation_Sign_Le((float)v.c_nom, (float)c_v), c_v,
                   _Cover_Short(v, c_v) ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
    Vev_Printf(s, "\n");
}

void _Write_Corrosion(FILE *s, int r, const Cover_Values &v, double phi_s, double phi_sb, double c_v,
                      int level)
{
    Vev_Printf(s, "%s  infolge Bewehrungskorrosion %s  ê %s", LINE_PREFIX, Nad_Ec2()->exposure_class[r],
               _Class_Name(v.t_corrosion));
    if (level >= 2) {
        Vev_Printf(s, ", c╬\\min╬r = %.0lf mm", v.c_min);
        Vev_Printf(s, ", úc = %.0lf mm", v.delta_c);
        Vev_Printf(s, ", c╬\\nom╬r = c╬\\min╬r+úc = %.0lf mm", v.c_nom_dur);
        Vev_Printf(s, "\n");
        if (!v.bond) {
            Vev_Printf(s, "\n");
            return;
        }
        Vev_Printf(s, "%szur Sicherstellung des Verbunds\n", LINE_PREFIX);
        if (v.links) {
            Vev_Printf(s, "%sfür die Bügelbewehrung:", LINE_PREFIX);
            Vev_Printf(s, " c╬\\min,b╬r = î╬\\sb╬r = %.0lf mm", phi_sb);
            Vev_Printf(s, ", úc = %.0lf mm", v.delta_c_b);
            Vev_Printf(s, ", c╬\\nom,b╬r = c╬\\min,b╬r+úc = %.0lf mm", v.c_nom_b);
            Vev_Printf(s, "\n");
        }
        if (v.bars) {
            Vev_Printf(s, "%sfür die Längsbewehrung:", LINE_PREFIX);
            Vev_Printf(s, " c╬\\min,l╬r = î╬\\s╬r = %.0lf mm", phi_s);
            Vev_Printf(s, ", úc = %.0lf mm", v.delta_c_b);
            Vev_Printf(s, ", c╬\\nom,l╬r = c╬\\min,l╬r+úc = %.0lf mm", v.c_nom_l);
            Vev_Printf(s, "\n");
            if (v.links)
                Vev_Printf(s, "%s  ê c╬\\nom,b╬r = c╬\\nom,l╬r-î╬\\sb╬r = %.0lf mm\n", LINE_PREFIX,
                           v.c_nom_l_to_link);
        }
        Vev_Printf(s, "%sBetondeckung", LINE_PREFIX);
        if (v.links)
            Vev_Printf(s, " zur Bügelbewehrung");
        Vev_Printf(s, ": ");
    } else if (level == 1) {
        Vev_Printf(s, ", c╬\\nom╬r = %.0lf mm", v.c_nom_dur);
        if (!v.bond) {
            Vev_Printf(s, "\n");
            return;
        }
        if (v.links)
            Vev_Printf(s, ", c╬\\nom,b╬r = %.0lf mm", v.c_nom_b);
        if (v.bars)
            Vev_Printf(s, ", c╬\\nom,l╬r = %.0lf mm", v.c_nom_l_to_link);
        if (v.links && v.bars)
            Vev_Printf(s, "\n%s", LINE_PREFIX);
        Vev_Printf(s, " ê ");
    } else {
        if (!v.bond) {
            Vev_Printf(s, "\n");
            return;
        }
        Vev_Printf(s, ", ");
    }
    _Write_Cover_Closing(s, v, c_v);
}

// "╬_label╬r: " for a label of two characters or more, else empty.
void _Format_Underlined_Label(char *buffer, size_t size, const char *label)
{
    if (label && std::strlen(label) >= 2)
        std::snprintf(buffer, size, "╬_%s╬r: ", label);
    else
        buffer[0] = '\0';
}
} // namespace

double Vev_Durability_Cover(int corrosion_class, int attack_class, int extra_diameter, double phi_s,
                            double phi_sb, double given_axis, double given_fck, double c_v,
                            const char *label, FILE *stream, int level)
{
    // An index outside a list counts as "---": no table is read beyond its end.
    int r = corrosion_class > 0 && corrosion_class < DURABILITY_CORROSION_CLASSES ? corrosion_class : 0;
    int a = attack_class > 0 && attack_class < DURABILITY_ATTACK_CLASSES ? attack_class : 0;
    if (r == 0 && a == 0)
        return 0.0;
    double phi_s_mm = _Mm(phi_s), phi_sb_mm = _Mm(phi_sb), given_axis_mm = _Mm(given_axis), c_v_mm = _Mm(c_v);
    Cover_Values v = _Compute(r, a, extra_diameter, phi_s_mm, phi_sb_mm, given_axis_mm, given_fck, c_v_mm);

    if (stream) {
        char label_part[300];
        _Format_Underlined_Label(label_part, sizeof label_part, label);
        Vev_Printf(stream, "%s%sMindestfestigkeitsklasse (Tabelle %s)", LINE_PREFIX, label_part,
                   MIN_CLASS_TABLE[_Min_Class_Table()]);
        if (r > 0)
            Vev_Printf(stream, ", Betondeckung");
        Vev_Printf(stream, "\n");
        if (r > 0)
            _Write_Corrosion(stream, r, v, phi_s_mm, phi_sb_mm, c_v_mm, level);
        if (a > 0)
            Vev_Printf(stream, "%s  infolge Betonangriff %s  %s %s\n", LINE_PREFIX, ATTACK_NAMES[a], "ê",
                       _Class_Name(MIN_CLASS_ATTACK[_Min_Class_Table()][a]));
        if (v.t >= 0) {
            Vev_Printf(stream, "%sMindestbetongüte %s", LINE_PREFIX, _Class_Name(v.t));
            if (given_fck > 0.01) {
                double fck_t = _Class_Fck(v.t);
                Vev_Printf(stream, " mit f╬\\ck╬r = %.1lf N/mm² %s vorh f╬\\ck╬r = %.1lf N/mm²  %s", fck_t,
                           Vev_Relation_Sign_Le((float)fck_t, (float)given_fck), given_fck,
                           given_fck > fck_t - 0.001 ? Vev_Mark_Ok() : Vev_Mark_Not_Ok());
            }
            Vev_Printf(stream, "\n");
        }
        if (phi_s_mm > 0.1 && given_axis_mm > 0.1) {
            Vev_Printf(stream, "%sMindestachsabstand (für nur eine Bewehrungslage) min d", LINE_PREFIX);
            if (level >= 2) {
                Vev_Printf(stream, c_v_mm > 0.1 ? " = c╬\\v╬r" : " = c╬\\nom╬r");
                if (extra_diameter)
                    Vev_Printf(stream, "+î╬\\sl╬r");
                if (phi_sb_mm > 0.01)
                    Vev_Printf(stream, "+î╬\\sb╬r");
                Vev_Printf(stream, "+î╬\\sl╬r/2");
            }
            Vev_Printf(stream, " = %.1lf mm\n", v.min_d);
        }
    }
    if (v.failed)
        return -1.0;
    return v.c_nom * 0.1;
}

namespace {
// The arguments of Vev_Durability_Cover for one face or group.
struct Cover_Call {
    int corrosion, attack;
    double phi_s, phi_sb, given_axis, c_v; // cm
    const char *label;
};

// Calls visit(call) for each face or group that Check_Durability_Cover
// checks (its contract), in its order; the result is that function's.
template <typename Visit> int _Each_Cover_Call(const Section_Model &m, int with_reinforcement, int face, Visit visit)
{
    double phi_sb = 0.0;
    if (with_reinforcement) {
        if (m.link_legs > 0 && m.link_spacing > 0.01)
            phi_sb = Get_Bar_Diameter_Cm(m.link_diameter, m.link_free_diameter);
        if (m.torsion_link_spacing > 0.01)
            phi_sb = std::max(phi_sb, Get_Bar_Diameter_Cm(m.torsion_link_diameter, m.torsion_link_free_diameter));
    }
    int result = 0;
    if (m.uniaxial) {
        if (face < -1 || face > 1)
            return 0;
        const bool circle = m.section_type == SECTION_CIRCLE;
        const char *labels[2] = {circle ? "außen" : "unten", circle ? "innen" : "oben"};
        for (int f : {1, 0}) {
            if (face != -1 && face != f)
                continue;
            double phi_s = 0.0, c_v = 0.0, phi_link = 0.0;
            if (with_reinforcement) {
                if (m.choice_mesh_on[f])
                    phi_s = Get_Bar_Diameter_Cm(Rebar_Mesh_Type(m.choice_mesh_type[f]), -1.0);
                if (m.choice_rows[f] > 0 && m.choice_bars[f][0] > 0)
                    phi_s = std::max(phi_s, Get_Bar_Diameter_Cm(m.choice_diameter[f][0], m.choice_free_diameter[f][0]));
                c_v = m.choice_cover[f];
                phi_link = phi_sb;
            }
            if (visit(Cover_Call{m.exposure_corrosion[f], m.exposure_attack[f], phi_s, phi_link, 0.0, c_v,
                                 face == -1 ? labels[f] : ""}))
                result = 1;
        }
        return result;
    }
    if (!with_reinforcement)
        return visit(Cover_Call{m.exposure_corrosion[0], m.exposure_attack[0], 0.0, 0.0, 0.0, 0.0, ""}) ? 1 : 0;
    const bool from_area = (m.section_type >= SECTION_SLAB && m.section_type <= SECTION_CIRCLE) ||
                           (m.section_type == SECTION_RECTANGLE && m.reinforcement_variant == 1);
    int rows = std::clamp(m.choice_rows[0], 0, CHOICE_ROWS);
    for (int g = 0; g < rows; ++g) {
        if (m.choice_bars[g][0] <= 0)
            continue;
        double phi_s = from_area ? 2.0 * std::sqrt(std::max(m.choice_area[g], 0.0) / M_PI)
                                 : Get_Bar_Diameter_Cm(m.choice_diameter[g][0], m.choice_free_diameter[g][0]);
        char label[32];
        std::snprintf(label, sizeof label, "Gruppe %d", g + 1);
        if (visit(Cover_Call{m.exposure_corrosion[0], m.exposure_attack[0], phi_s, phi_sb, m.choice_face_distance[g],
                             m.choice_cover[0], label}))
            result = with_reinforcement;
    }
    return result;
}
} // namespace

int Check_Durability_Cover(const Section_Model *model, int with_reinforcement, int face, FILE *stream,
                           int level)
{
    if (!model || !model->exposure_on)
        return 0;
    const Section_Model &m = *model;
    return _Each_Cover_Call(m, with_reinforcement, face, [&](const Cover_Call &c) {
        return Vev_Durability_Cover(c.corrosion, c.attack, 0, c.phi_s, c.phi_sb, c.given_axis, m.f_ck, c.c_v,
                                    c.label, stream, level) < -0.01;
    });
}

int Chosen_Durability_Violations(const Section_Model *model, int face)
{
    if (!model || !model->exposure_on)
        return 0;
    const Section_Model &m = *model;
    int count = 0;
    _Each_Cover_Call(m, 1, face, [&](const Cover_Call &c) {
        const int r = c.corrosion > 0 && c.corrosion < DURABILITY_CORROSION_CLASSES ? c.corrosion : 0;
        const int a = c.attack > 0 && c.attack < DURABILITY_ATTACK_CLASSES ? c.attack : 0;
        if (r == 0 && a == 0)
            return false;
        const double c_v = _Mm(c.c_v);
        const Cover_Values v = _Compute(r, a, 0, _Mm(c.phi_s), _Mm(c.phi_sb), _Mm(c.given_axis), m.f_ck, c_v);
        if (v.failed || _Cover_Short(v, c_v))
            ++count;
        return false;
    });
    return count;
}
