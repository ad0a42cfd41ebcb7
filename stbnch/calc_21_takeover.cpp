// calc_21_takeover.cpp - the design-only rules of the biaxial plausibility
// step under the current codes: tabulated fire data, glass-fibre bars, the
// take-over of load combinations of the service checks and of the fire
// design from the design combinations, and the fire and shear settings.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "beton/bemessung/model_21.h"
#include "frame/mem_alloc.h"
#include "material/reinforcing_steels.h"
#include "stbnch/calc_21_plausibility_internal.h"

#define CALC21_SOURCE "stbnch/calc_21"

namespace {

constexpr double TOL = 0.001;
constexpr int LATTICE_GIRDER = 6;

bool Known_Kind(int kind)
{
    return (kind >= CALC21_RECTANGLE && kind <= CALC21_I_SECTION) || kind == CALC21_POLYGON;
}

// Tabulated fire data (EN 1992-1-2, 5.3 columns and 5.6 beams: the load
// level of the fire situation).
void Fire_Table_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (p->oenorm) {
        b->fire_table_member = 0;
        b->fire_on = 0;
        return;
    }
    if (p->bridge_code || p->din_fb_102) {
        b->fire_table_member = 0;
        return;
    }
    if (!b->fire_table_on || (b->fire_table_member != 1 && b->fire_table_member != 3))
        return;
    if (b->fire_eta < TOL)
        b->fire_eta = 0.7;
    if (b->fire_table_number == 0)
        b->fire_table_number = p->eurocode ? (b->fire_table_member == 1 ? 521 : 57) : 31;
    const double level = b->fire_table_value < TOL ? 0.7 : 1.0;
    if (b->fire_table_mode < 0) {
        if (b->fire_mu < TOL)
            b->fire_mu = level;
    } else if (b->section_kind == CALC21_POLYGON) {
        b->fire_mu = -1.0;
    } else {
        b->fire_mu = b->fire_table_number == 57 ? 0.7 : level;
    }
}

// Glass-fibre bars (ComBAR GFK): the rules their technical approval does
// not cover are switched off or changed.
void Glass_Fibre_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (b->materials.steel[0].steel_index != STBMAT_GLASS_FIBRE_BAR)
        return;
    if (b->crack_on) {
        for (int i = 0; i < b->group_count; ++i)
            b->groups[i].bar_diameter = std::clamp(b->groups[i].bar_diameter, 8.0, 32.0);
        if (b->kc_choice < 2 && (b->crack_method == 1 || b->crack_method == 4)) {
            b->kc_choice = 2;
            Calc21_Say(p,
                       " Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zulässig  ê  "
                       "deaktiviert !\n",
                       "Rissnachweis - ComBAR GFK: Bestimmung der Mindestbewehrung nach 7.3.2 nicht zulässig.\n"
                       "Wird deaktiviert !");
        }
        if (b->crack_width_on && b->crack_method == 1) {
            b->crack_method = 4;
            Calc21_Say(p,
                       " Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig  ê  "
                       "geändert !\n",
                       "Rissnachweis - ComBAR GFK: Begrenzung der Rissbreite nach 7.3.3 nicht zulässig.\n"
                       "Wird geändert !");
        }
    }
    if (b->fatigue_on) {
        b->fatigue_on = 0;
        Calc21_Say(p, " Ermüdungsnachweis - ComBAR GFK nicht zulässig  ê  deaktiviert !\n",
                   "Ermüdungsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !");
    }
    if (b->fire_on) {
        b->fire_on = 0;
        Calc21_Say(p, " Brandschutzsnachweis - ComBAR GFK nicht implementiert  ê  deaktiviert !\n",
                   "Brandschutzsnachweis - ComBAR GFK nicht zulässig.\nWird deaktiviert !");
    }
}

// Gives the list at least n rows, the existing ones kept, the new ones
// zero. Memory exhausted ends the program (a load list).
void Ensure_Rows(Calc21_Combination_List *list, int n)
{
    if (list->rows && list->count >= n)
        return;
    auto *rows = static_cast<Calc21_Combination_Row *>(
        Mem_Calloc(CALC21_SOURCE, __LINE__, "null", (size_t)n, sizeof(Calc21_Combination_Row)));
    if (!rows)
        Stop_Out_Of_Memory();
    for (int i = 0; list->rows && i < std::min(list->count, n); ++i)
        rows[i] = list->rows[i];
    Calc21_Free_Combinations(&list->rows);
    list->rows = rows;
    list->count = n;
}

// Design rows that exist among the first n.
int Design_Rows(const Calc21_Block *b, int n)
{
    return std::min(n, b->design_list.rows ? b->design_list.count : 0);
}

// What the design row becomes in a check list.
enum Row_Copy {
    COPY_FORCES,           // factor 1, N, M_y, M_z
    COPY_FORCES_AND_SHEAR, // and factor 1, V_y, V_z (no torsion)
    COPY_ROW,              // the whole row
};

// One service check that takes its load combinations from the design list.
struct Take_Over_Rule {
    int *switch_field;
    Calc21_Combination_List *list;
    bool possible;                        // the section kind has a take-over
    int rows;                             // design rows taken (those that exist)
    Row_Copy copy;
    void (*check)(Calc21_Plausibility *); // the list's check afterwards
    const char *text, *box;               // taken over
    const char *off_text, *off_box;       // switched off instead
};

void Take_Over(Calc21_Plausibility *p, const Take_Over_Rule &rule)
{
    if (*rule.switch_field != 1)
        return;
    if (!rule.possible) {
        *rule.switch_field = 0;
        Calc21_Say(p, rule.off_text, rule.off_box);
        return;
    }
    Calc21_Say(p, rule.text, rule.box);
    const Calc21_Block *b = p->block;
    const int n = Design_Rows(b, rule.rows);
    if (n > 0)
        Ensure_Rows(rule.list, n);
    for (int i = 0; i < n; ++i) {
        const Calc21_Combination_Row &r = b->design_list.rows[i];
        if (rule.copy == COPY_ROW)
            rule.list->rows[i] = r;
        else if (rule.copy == COPY_FORCES)
            Model21_Set_Force_Record(rule.list, i, 1.0, r.n, r.m_y, r.m_z, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        else
            Model21_Set_Force_Record(rule.list, i, 1.0, r.n, r.m_y, r.m_z, 0.0, 0.0, 0.0, 0.0, 1.0, r.v_y, r.v_z, 0.0);
    }
    rule.check(p);
}

// The crack, fatigue and stress checks over the design list.
void Service_Take_Over(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (b->crack_on == 1 && b->kc_choice != 2)
        b->crack_on = 2; // minimum reinforcement against restraint: no loads needed
    const int kind = b->section_kind;
    const Take_Over_Rule rules[] = {
        {&b->crack_on, &b->crack_list, kind >= CALC21_RECTANGLE && kind <= CALC21_I_SECTION, 1, COPY_FORCES,
         [](Calc21_Plausibility *q) { Model21_Check_Strain_Crack_Data(q->block, q->stream); },
         " Rissnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
         "Rissnachweis - Lastkombination ?\nWird von Biegebemessung übernommen !",
         " Rissnachweis - Lastkombination?\n Wird deaktiviert !\n",
         "Rissnachweis nach DIN 1045-1: Lastkombination ?\nWird deaktiviert !"},
        {&b->fatigue_on, &b->fatigue_list, Known_Kind(kind), 2, COPY_FORCES_AND_SHEAR,
         [](Calc21_Plausibility *q) { Model21_Check_Fatigue_Data(q->block, q->stream); },
         " Ermüdungsnachweis - Lastkombinationen ?\n Werden von Biegebemessung übernommen !\n",
         "Ermüdungsnachweis: Lastkombinationen ?\nWerden von Biegebemessung übernommen !",
         " Ermüdungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n",
         "Ermüdungsnachweis - Lastkombinationen ?\nWird deaktiviert !"},
        {&b->stress_switch, &b->stress_list, Known_Kind(kind), 1, COPY_ROW,
         [](Calc21_Plausibility *q) { Model21_Normalise_List_One(q->block); },
         " Spannungsnachweis - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
         "Spannungsnachweis: Lastkombination ?\nWird von Biegebemessung übernommen !",
         " Spannungsnachweis - Lastkombinationen ?\n Wird deaktiviert !\n",
         "Spannungsnachweis - Lastkombinationen ?\nWird deaktiviert !"},
    };
    for (const Take_Over_Rule &rule : rules)
        Take_Over(p, rule);
}

// The load of the fire design: its own list, or the design list. false
// when the fire design ended off.
bool Fire_Load(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    const bool rectangle = b->section_kind == CALC21_RECTANGLE;
    if (!b->profile_requested || !b->profile_only) {
        const Calc21_Combination_List &fire = b->fire_list;
        const bool loaded = fire.rows && fire.count > 0 &&
                            (std::fabs(fire.rows[0].n) >= TOL || std::fabs(fire.rows[0].m_y) >= TOL ||
                             std::fabs(fire.rows[0].m_z) >= TOL);
        if (loaded || !b->fire_az_given)
            return true;
        if (!rectangle) {
            b->fire_on = 0;
            Calc21_Say(p, " Brandschutzbemessung - Lastkombinationen ?\n Wird deaktiviert !\n",
                       "Brandschutzbemessung - Lastkombinationen ?\nWird deaktiviert !");
            return false;
        }
        Calc21_Say(p, " Brandschutzbemessung - Lastkombination ?\n Wird von Biegebemessung übernommen !\n",
                   "Brandschutzbemessung: Lastkombination ?\nWird von Biegebemessung übernommen !");
        if (Design_Rows(b, 1) == 1) {
            Ensure_Rows(&b->fire_list, 1);
            b->fire_list.rows[0] = b->design_list.rows[0];
        }
    } else if (!rectangle) {
        b->fire_on = 0; // a temperature profile alone: rectangles only
        return false;
    } else if (Design_Rows(b, 1) == 1) {
        Ensure_Rows(&b->fire_list, 1);
        b->fire_list.rows[0] = Calc21_Combination_Row{};
        b->fire_list.rows[0].factor = 1.0;
    }
    Model21_Normalise_List_Two(b);
    return b->fire_on != 0;
}

// Values of the hot design made usable (EN 1992-1-2).
void Fire_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (!b->fire_on)
        return;
    b->materials.option_1 = 0; // the fire design works on the gross section
    if (!Fire_Load(p))
        return;
    b->fire_density = std::max(b->fire_density, b->materials.concrete[0].density);
    if (b->hot_analysis_method < 0) { // temperatures given
        b->fire_concrete_temperature = std::max(b->fire_concrete_temperature, 20.0);
        for (int i = 0; i < b->group_count; ++i)
            b->groups[i].given_temperature = std::max(b->groups[i].given_temperature, 20.0);
        for (double *az : {&b->fire_az_left, &b->fire_az_right, &b->fire_az_top, &b->fire_az_bottom})
            *az = std::max(*az, 0.0);
    } else {
        b->fire_convection = std::max(b->fire_convection, 0.0);
        b->fire_emissivity = std::clamp(b->fire_emissivity, 0.0, 1.0);
        b->fire_az = std::max(b->fire_az, 0.0);
        if (b->hot_analysis_method == 1) {
            if (b->fire_critical_temperature < TOL)
                b->fire_critical_temperature = 500.0; // 500 degC isotherm, EN 1992-1-2 B.1
        } else {
            b->fire_zone_count = std::max(b->fire_zone_count, 3);
            if (b->section_kind != CALC21_RECTANGLE) {
                b->fire_on = 0;
                Calc21_Say(p, " Brandschutzbemessung ?\n Zonenverfahren nicht geeignet !\n",
                           "Brandschutzbemessung ?\n Zonenverfahren nicht geeignet !");
            }
            if (b->hot_analysis_method == 2)
                b->fire_member_kind = 1;
        }
    }
    if (b->fire_on && b->section_kind != CALC21_RECTANGLE) {
        // The hot design works on rectangles only: switched off where the
        // user sees it, never passed unchecked.
        b->fire_on = 0;
        Calc21_Say(p, " Brandschutzbemessung ?\n Heißbemessung nur für Rechteckquerschnitte !\n",
                   "Brandschutzbemessung ?\n Heißbemessung nur für Rechteckquerschnitte !");
    }
    if (!b->fire_sides) {
        b->fire_on = 0;
        Calc21_Say(p, " Brandschutzbemessung - Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !\n",
                   "Brandschutzbemessung: Brandseite ?\n Temperaturprofil kann nicht ermittelt werden !");
    }
}

void Shear_Rules(Calc21_Plausibility *p)
{
    Calc21_Block *b = p->block;
    if (!b->shear_on)
        return;
    int &steel = b->link_steel;
    if (!p->oenorm) {
        if (steel == 11 || steel == 12)
            steel = 13; // the Austrian link steels only under OENORM B 4700
    } else if (!b->stress_list.rows || b->stress_list.count < 1) {
        if (Calc21_Alloc_Combinations(&b->stress_list.rows, 1) == -1) {
            b->stress_list.count = 1;
        } else {
            b->stress_list.count = 0;
            b->shear_on = 0;
            Calc21_Say(p, " Schubnachweis - Speicherfehler\n Wird deaktiviert !\n",
                       "Schubnachweis nach ÖN B 4700: Speicherfehler ?\nWird deaktiviert !");
        }
    }
    if (steel == LATTICE_GIRDER)
        steel = 3; // lattice girders not as links of a beam
    else if (steel > 13)
        steel = 13;
    if (steel == 13 && b->materials.steel[0].steel_index == LATTICE_GIRDER)
        steel = 3;
}

} // namespace

void Calc21_Design_Rules(Calc21_Plausibility *p)
{
    Fire_Table_Rules(p);
    Glass_Fibre_Rules(p);
    Service_Take_Over(p);
    Fire_Rules(p);
    Shear_Rules(p);
}
