// design_fire_class.cpp - Design_Fire_Resistance_Class: the fire-resistance
// class of a compression member in the output list.
//
// The check computes the ratio f_I-II N_Ed,fi / N_Rd with N_Rd of second
// order, the smaller of f_I-II N_Rd,I (FIRE_LOAD_LEVEL, default 0.7) and
// the column's own N_Rd,II by nominal curvature: the first-order ratio
// N_Ed,fi / N_Rd,I where f_I-II N_Rd,I governs. Over f_I-II it is the load
// level of the tables, mu_fi = N_Ed,fi / N_Rd, which alone is printed as
// mu_fi (the first-order ratio is named as such), with the N_Rd taken, and
// against the tables' largest level mu_fi,max. Eq. (5.7) and the tables
// take the bars the input gives (the block's fire_column_bars; none on the
// general road). A failed check ends with its reason, under no "ok".
#include "beton_ec2/querschnitt/design_fire_class.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "beton_ec2/querschnitt/calc_125_engine_setup.h"
#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"
#include "stbnch/brand_fire_tables.h"
#include "stbnch/brand_method_a.h"
#include "stbnch/calc_15_fire.h"
#include "stbnch/calc_15_flags.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_section.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/hot_design_failure.h"

namespace {

constexpr const char *CLASS_LABELS[6] = {"R 30", "R 60", "R 90", "R 120", "R 180", "R 240"};

// f_I-II of the check: 0.7 when not given.
double F_I_II()
{
    return FIRE_LOAD_LEVEL > 0.001 ? FIRE_LOAD_LEVEL : 0.7;
}

const char *Class_Label(int index)
{
    return index >= 0 && index < 6 ? CLASS_LABELS[index] : "---";
}

// The values of one check, whatever block they come from.
struct Fire_Class_Input {
    bool circle, rectangle;
    double b, h, radius;   // cm
    double a_1, a_2;       // cm
    double A_c;            // m2
    bool design_only;
    int target;            // class index
    int table;             // 57: eq. (5.7)
    double ratio;          // S_fi,d,t / S_Ed
    double l0;             // m
    double A_s;            // cm2
    double mu, mu_max;     // below -0.1: not determinable
    double f_yd, f_cd, alpha_cc;
    bool failed, raised;
    bool raised_evenly;    // a raise goes to every face (circle, column tables, general section)
    double excess, limit;  // ratio of a hot design beyond the largest ratio, and that ratio [%]; 0: none
    int failure;           // why the hot design did not carry otherwise (stbnch/hot_design_failure.h)
    int table_failure;     // why the tabulated check failed (Calc15_Fire_Table_Failure)
    double eccentricity;   // e = M_Ed,fi / N_Ed,fi beyond e_max [mm]
    double e_max;          // 0.15 h [mm]
    double n, m;           // kN, kNm
    Fire_Column_N_Rd n_rd; // how N_Rd of the printed level was taken
    int bars;              // longitudinal bars the input gives; 0 none
    double as_1, as_2;     // outer/bottom and inner/top [cm2]
    bool inner;            // a circle with an inner layer
    // The general sections' block: forces about both axes and the areas of
    // every reinforcement group.
    bool biaxial;
    double m_z;            // kNm
    int detail;
    int groups;
    double group_areas[CALC21_MAX_GROUPS]; // cm2
};

// The reason of a hot design that did not carry its combination, in the
// words the engines give it in their run messages; null for none.
const char *Hot_Failure_Text(int failure)
{
    switch (failure) {
    case HOT_DESIGN_GROUPS_FULL: return "max. Bewehrung aller Gruppen überschritten";
    case HOT_DESIGN_CAPACITY: return "Traglast erreicht";
    case HOT_DESIGN_NO_SOLUTION: return "Lösung nicht ermittelbar";
    default: return nullptr;
    }
}

// The groups' areas as a list, broken after the fifth group at detail 1
// and after every seventh group from then on; false when a value is an
// error mark.
bool Group_Reinforcement(FILE *s, const Fire_Class_Input &in)
{
    const bool short_form = in.detail == 1;
    Vev_Printf(s, short_form ? "%sBewehrung: " : "%s╬_Bewehrung\n", LINE_PREFIX);
    bool open = short_form;
    for (int k = 0; k < in.groups; ++k) {
        if (in.group_areas[k] < -0.1) {
            if (open)
                Vev_Printf(s, "\n");
            Vev_Printf(s, "%sA╬\\s╬r Fehler%s\n", Vev_Red_On(), Vev_Colour_Off());
            return false;
        }
        const bool first_break = short_form && k == 5;
        const bool later_break = short_form ? k > 5 && (k - 5) % 7 == 0 : k > 0 && k % 7 == 0;
        if (first_break || later_break)
            Vev_Printf(s, "\n╬t");
        else if (k > 0)
            Vev_Printf(s, ", ");
        Vev_Printf(s, "A╬\\s%d╬r = %.2lf cm²", k + 1, in.group_areas[k]);
        open = true;
    }
    if (open)
        Vev_Printf(s, "\n");
    return true;
}

// The reinforcement lines; false when a value is an error mark.
bool Reinforcement(FILE *s, const Fire_Class_Input &in)
{
    if (in.biaxial)
        return Group_Reinforcement(s, in);
    Vev_Printf(s, "%s╬_Bewehrung\n", LINE_PREFIX);
    if (in.as_1 < -0.1 || in.as_2 < -0.1) {
        Vev_Printf(s, "%sA╬\\s╬r Fehler%s\n", Vev_Red_On(), Vev_Colour_Off());
        return false;
    }
    if (in.circle) {
        Vev_Printf(s, "A╬\\sa╬r = %.2lf cm²", in.as_1);
        if (in.inner)
            Vev_Printf(s, ", A╬\\si╬r = %.2lf cm²", in.as_2);
    } else {
        Vev_Printf(s, "A╬\\so╬r = %.2lf cm², A╬\\su╬r = %.2lf cm²", in.as_2, in.as_1);
    }
    Vev_Printf(s, "\n");
    return true;
}

// Why the tabulated check failed, in red.
void Table_Failure(FILE *s, const Fire_Class_Input &in)
{
    char line[200];
    switch (in.table_failure) {
    case FIRE_TABLE_ECCENTRICITY:
        std::snprintf(line, sizeof line,
                      "Lastausmitte e = M╬\\Ed,fi╬r/N╬\\Ed,fi╬r = %.1lf mm > e╬\\max╬r = 0.15%sh = %.1lf mm "
                      "(EC 2-1-2, 5.3.2(2)): Verfahren nicht anwendbar",
                      in.eccentricity, MARKUP_MUL_DOT, in.e_max);
        break;
    case FIRE_TABLE_NOT_REACHED:
        std::snprintf(line, sizeof line, "Feuerwiderstandsklasse mit A╬\\s╬r ¾ 0.04%sA╬\\c╬r nicht erreichbar",
                      MARKUP_MUL_DOT);
        break;
    case FIRE_TABLE_NO_RESISTANCE:
        std::snprintf(line, sizeof line, "Tragfähigkeit N╬\\Rd╬r nicht ermittelbar: Ausnutzung nicht ermittelbar");
        break;
    case FIRE_TABLE_NOT_SETTLED:
        std::snprintf(line, sizeof line,
                      "Tragfähigkeit N╬\\Rd╬r╬/II╬r nicht ermittelbar: Iteration über die Nennkrümmung "
                      "(EC 2-1-1, 5.8.8) konvergiert nicht");
        break;
    default:
        std::snprintf(line, sizeof line, "Voraussetzungen nicht erfüllt: Ausnutzung nicht ermittelbar");
        break;
    }
    Vev_Error_Line(s, line);
}

// Which N_Rd the level takes (EN 1992-1-2, 5.3.2 (3)): the smaller of
// f_I-II N_Rd,I and the column's own N_Rd,II by nominal curvature
// (EN 1992-1-1, 5.8.8) at l_0 = l_0,fi; nothing where the check took N_Rd,I
// alone (f_I-II 1.0, tension).
void N_Rd_Line(FILE *s, const Fire_Column_N_Rd &n_rd)
{
    if (n_rd.basis == FIRE_N_RD_FIRST_ORDER)
        return;
    char first[80];
    std::snprintf(first, sizeof first, "f╬/I-II╬r%sN╬\\Rd╬r╬/I╬r = %.1lf kN", MARKUP_MUL_DOT, n_rd.n_rd_1);
    if (n_rd.basis == FIRE_N_RD_CURVATURE)
        Vev_Printf(s, "%sN╬\\Rd╬r = N╬\\Rd╬r╬/II╬r = %.1lf kN < %s", LINE_PREFIX, n_rd.n_rd_2, first);
    else
        Vev_Printf(s, "%sN╬\\Rd╬r = %s ¾ N╬\\Rd╬r╬/II╬r = %.1lf kN", LINE_PREFIX, first, n_rd.n_rd_2);
    Vev_Printf(s, " (N╬\\Rd╬r╬/II╬r: Nennkrümmung, EC 2-1-1, 5.8.8, l╬\\0╬r = l╬\\0,fi╬r)\n");
}

// The derivation of eq. (5.7) stands in a text block of its own (its
// writer opens its paragraph through the text layer). A text block leaves
// no space below its last line to take back: the next line follows it
// (a move up of 0.6 cm wrote the class line over the derivation's last
// two lines).
void Table_Block_Open(FILE *s)
{
    Vev_End_Text(s);
}

void Table_Block_Close(FILE *s)
{
    Vev_End_Text(s);
}

void Write(FILE *s, const Fire_Class_Input &in)
{
    if (in.biaxial)
        Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm, M╬\\z,Ed╬r = %.2lf kNm\n",
                   LINE_PREFIX, in.n, in.m, in.m_z);
    else
        Vev_Printf(s, "%sBemessungsgrößen: N╬\\Ed╬r = %.2lf kN, M╬\\Ed╬r = %.2lf kNm\n", LINE_PREFIX, in.n, in.m);
    if (in.design_only) {
        if (in.as_1 >= -0.1 && in.as_2 >= -0.1)
            Reinforcement(s, in);
        if (in.excess > 0.0) { // the reason of the failed hot design
            char line[160];
            Ratio_Excess_Text(line, sizeof line, in.excess, in.limit);
            Vev_Error_Line(s, line);
        } else if (const char *reason = Hot_Failure_Text(in.failure)) {
            Vev_Error_Line(s, reason);
        }
        return;
    }
    if (!Reinforcement(s, in)) { // the check failed: its reason, no verdict
        Table_Failure(s, in);
        return;
    }
    Vev_Printf(s, "%s╬HBrandschutznachweis für Druckglieder", LINE_PREFIX);
    if (in.table != 57)
        Vev_Printf(s, " n. Tab. 5.2a (Methode A), EC 2-1-2");
    Vev_Printf(s, "\n");
    if (in.ratio > 0.001 && in.ratio < 0.999)
        Vev_Printf(s,
                   "%sVerhältnis der Bemessungsgröße im Brandfall zur Bemessungsgröße im GZT "
                   "S╬\\fi,d,t╬r/S╬\\Ed╬r = %.2lf\n",
                   LINE_PREFIX, in.ratio);
    const double f = F_I_II();
    const double mu = Fire_Table_Load_Level(in.mu), mu_max = Fire_Table_Load_Level(in.mu_max);
    Vev_Printf(s, "%sZiel: Feuerwiderstandsklasse %s", LINE_PREFIX, Class_Label(in.target));
    if (mu_max > 0.001)
        Vev_Printf(s, "  (ã╬\\fi,max╬r = %.3lf)", mu_max);
    Vev_Printf(s, "\n");
    if (in.failed) {
        Vev_Error_Line(s, "Fehler bei der Biegebemessung: Ausnutzung nicht ermittelbar");
        return;
    }

    // Member data of the tables (mm, cm2) and of eq. (5.7) (cm).
    const int bars = in.bars;
    const double dim = in.circle ? 2.0 * in.radius : in.rectangle ? std::fmin(in.b, in.h) : 2.0 * in.b;
    // A circle's bars are its outer layer (axis distance from the outer face).
    const double axis = in.rectangle ? std::fmin(in.a_1, in.a_2) : in.circle ? in.a_2 : in.a_1;
    const double dim_2 = in.circle ? dim : std::fmax(in.b, in.h);
    const int shape = in.circle ? 1 : 0;
    const double A_c = in.A_c * 1.0e4;
    char label[FIRE_TAB_LABEL_SIZE] = "";
    double need_d = 0.0, need_u = 0.0;

    if (in.mu < -0.1 || in.mu_max < -0.1) {
        const double mu_t = in.mu < -0.1 ? -1.0 : mu;
        if (in.table == 57) {
            Table_Block_Open(s);
            int cls = -1;
            Fire_Method_A_Columns(shape, in.circle ? dim : in.b, in.circle ? dim : in.h, axis, in.l0, bars, in.A_s,
                                  in.f_yd, in.f_cd, in.alpha_cc, mu_t, &cls, s, " ");
            Table_Block_Close(s);
        } else {
            Fire_Tab_Lookup(0, in.table, mu_t, shape, in.l0, in.A_s, A_c, bars, 10.0 * dim, 10.0 * axis, &need_d,
                            &need_u, label);
            if (need_d > 0.01 && need_u > 0.01)
                Vev_Printf(s,
                           "%sEC 2, Tabelle 5.2a für l╬T0,fi╬r = %.2lf m: Mindestwanddicke d = %.0lf mm  "
                           "Mindestachsabstand u = %.0lf mm\n",
                           LINE_PREFIX, in.l0, need_d, need_u);
        }
        Vev_Error_Line(s, "Voraussetzungen nicht erfüllt: Ausnutzung nicht ermittelbar");
        return;
    }

    // mu_fi with its derivation: N_Rd,II where it governs; else under
    // f_I-II below 1 the first-order ratio, named as such, over f_I-II.
    N_Rd_Line(s, in.n_rd);
    Vev_Printf(s, "%sAusnutzung╬r: ", LINE_PREFIX);
    if (in.n_rd.basis == FIRE_N_RD_CURVATURE)
        Vev_Printf(s, "ã╬\\fi╬r = N╬\\Ed,fi╬r/N╬\\Rd╬r╬/II╬r = %.2lf/%.2lf = ", in.n_rd.n_ed, in.n_rd.n_rd_2);
    else if (f < 0.99)
        Vev_Printf(s,
                   "ã╬\\fi╬r = N╬\\Ed,fi╬r/(f╬/I-II╬r%sN╬\\Rd╬r╬/I╬r) = %.3lf/%.2lf = ", MARKUP_MUL_DOT,
                   in.mu, f);
    else
        Vev_Printf(s, "ã╬\\fi╬r = N╬\\Ed,fi╬r/N╬\\Rd╬r = ");
    // Compared as computed; a level above its limit shows the digits that
    // put it there.
    char level[24], level_max[24];
    Vev_Above_Limit_Texts(level, level_max, sizeof level, mu, mu_max, 3, 3);
    Vev_Printf(s, "%s %s ã╬\\fi,max╬r = %s  %s\n", level, in.mu > in.mu_max ? ">" : "\xF3", level_max,
               in.mu > in.mu_max ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
    if (in.raised) {
        char note[80];
        std::snprintf(note, sizeof note, "Die Längsbewehrung wurde %serhöht",
                      in.raised_evenly ? "gleichmäßig " : "auf der Zugseite ");
        Vev_Note_Line(s, note);
    }

    const double mu_t = mu;
    auto verdict = [&](int reached) {
        Vev_Printf(s, "  %s  %s  %s\n",
                   Vev_Relation_Sign_Ge(static_cast<float>(reached), static_cast<float>(in.target)),
                   Class_Label(in.target), reached < in.target ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
    };
    if (in.table == 57) {
        Table_Block_Open(s);
        int cls = -1;
        const double R = Fire_Method_A_Columns(shape, in.circle ? dim : in.b, in.circle ? dim : in.h, axis, in.l0,
                                               bars, in.A_s, in.f_yd, in.f_cd, in.alpha_cc, mu_t, &cls, s, " ");
        Table_Block_Close(s);
        if (R < -0.001 || cls < 0) {
            Vev_Error_Line(s, "Feuerwiderstandsklasse kann nicht ermittelt werden");
            return;
        }
        Vev_Printf(s, "%smaximale Feuerwiderstandsklasse %s", LINE_PREFIX, Class_Label(cls));
        verdict(cls);
        return;
    }
    (void)dim_2;
    const int cls = Fire_Tab_Lookup(0, in.table, mu_t, shape, in.l0, in.A_s, A_c, bars, 10.0 * dim, 10.0 * axis,
                                    &need_d, &need_u, label);
    if (cls < 0) {
        Vev_Error_Line(s, "Feuerwiderstandsklasse kann nicht ermittelt werden");
        return;
    }
    Vev_Printf(s, "%s %s  maximale Feuerwiderstandsklasse %s", LINE_PREFIX, "ê", label);
    verdict(cls);
    Vev_Printf(s,
               "%s      ╬SEC 2, Tabelle 5.2a für l╬T0,fi╬S = %.2lf m: Mindestwanddicke d = %.0lf mm  "
               "Mindestachsabstand u = %.0lf mm\n",
               LINE_PREFIX, in.l0, need_d, need_u);
}

Fire_Class_Input Uniaxial_Input(const Calc15_Block *b)
{
    Fire_Class_Input in{};
    in.circle = b->section_kind == 3;
    in.rectangle = b->section_kind == 0;
    in.raised_evenly = in.circle || Calc15_Fire_Column_Table(b);
    in.b = b->dim_b;
    in.h = b->dim_h;
    in.radius = b->dim_h;
    in.a_1 = b->axis_dist_1;
    in.a_2 = b->axis_dist_2;
    in.A_c = b->concrete_area;
    in.design_only = !b->fire_table_switch;
    in.target = b->fire_settings[FIRE_SET_CLASS];
    in.table = b->fire_table_number;
    in.ratio = b->fire_table_values[FIRE_TAB_FORCE_FACTOR];
    in.l0 = b->fire_table_values[FIRE_TAB_L0];
    const Calc15_Result_Area &r = b->result;
    in.mu = r.fire_table_level_max;
    in.mu_max = r.fire_table_level_adm;
    in.table_failure = r.fire_table_failure;
    in.eccentricity = r.fire_table_eccentricity;
    in.n_rd = r.fire_table_n_rd;
    in.bars = b->fire_column_bars;
    in.e_max = FIRE_COLUMN_E_MAX_RATIO * 10.0 * (in.circle ? 2.0 * in.radius : in.h);
    const Material_Set &m = b->materials;
    in.f_yd = m.steel ? m.steel[0].fyd : 0.0;
    in.f_cd = m.concrete ? m.concrete[0].fcd : 0.0;
    in.alpha_cc = m.concrete && m.concrete[0].alpha_cc > 0.0 ? m.concrete[0].alpha_cc : 1.0;
    const Calc15_Check_List &list = b->fire_switch == 2 && !b->fire_table_switch ? b->fire_list : b->bending_list;
    if (list.rows && list.count > 0) {
        in.n = list.rows[0].factor_1 * list.rows[0].n_1;
        in.m = list.rows[0].factor_1 * list.rows[0].m_1;
    }
    for (int i = 0; b->results && i < b->bending_list.count; ++i) {
        const Calc15_Result_Row &row = b->results[i];
        in.failed = in.failed || (row.flags & CALC15_FAILURE_MASK) != 0;
        in.raised = in.raised || (row.flags_2 & CALC15_FIRE_RAISED) != 0;
        // The hot design's own ratio; the cold design's where that failed
        // on the ratio (the hot design does not run then).
        const double excess = Calc15_Beyond_Max_Ratio(b, row.fire_ratio) ? row.fire_ratio
                              : (row.flags & CALC15_RATIO_EXCEEDED)     ? row.ratio
                                                                        : 0.0;
        if (in.excess != 0.0 || in.failure != 0)
            continue; // the first reason found
        if (excess > 0.0) {
            in.excess = excess;
            in.limit = b->max_ratio;
        } else {
            in.failure = row.fire_failure;
        }
    }
    in.as_1 = in.design_only ? r.fire_add_as[0] : r.total_as[0];
    in.as_2 = in.design_only ? r.fire_add_as[1] : r.total_as[1];
    in.inner = in.circle && b->dim_hf > 0.01;
    in.A_s = std::max(r.total_as[0], 0.0) + std::max(r.total_as[1], 0.0);
    return in;
}

Fire_Class_Input Biaxial_Input(const Calc21_Block *b, int detail)
{
    Fire_Class_Input in{};
    in.biaxial = true;
    in.raised_evenly = true;
    in.rectangle = true;
    in.detail = detail;
    // The member's extents as the load-level design took them (a
    // polygon's width and height fields hold counts).
    in.b = b->fire_member_width > 0.0 ? b->fire_member_width : b->width;
    in.h = b->fire_member_height > 0.0 ? b->fire_member_height : b->height;
    // The smallest axis distance of the four faces (on the safe side, as
    // the load-level design looks the tables up).
    in.a_1 = in.a_2 = std::min({b->bottom_cover, b->top_cover, b->right_cover, b->left_cover});
    in.A_c = b->concrete_area;
    in.design_only = !b->fire_table_on;
    in.target = b->fire_table_mode;
    in.table = b->fire_table_number;
    in.ratio = b->fire_eta;
    in.l0 = b->fire_effective_length;
    in.mu = b->fire_level_max;
    in.mu_max = b->fire_level_permitted;
    in.table_failure = b->fire_table_failure;
    in.eccentricity = b->fire_table_eccentricity;
    in.e_max = b->fire_table_e_max;
    in.n_rd = b->fire_n_rd;
    in.bars = 0; // the general section's input gives no number of bars
    const Material_Set &m = b->materials;
    in.f_yd = m.steel ? m.steel[0].fyd : 0.0;
    in.f_cd = m.concrete ? m.concrete[0].fcd : 0.0;
    in.alpha_cc = m.concrete && m.concrete[0].alpha_cc > 0.0 ? m.concrete[0].alpha_cc : 1.0;
    const Calc21_Combination_List &list = b->fire_on == 2 && !b->fire_table_on ? b->fire_list : b->design_list;
    if (list.rows && list.count > 0) {
        const Calc21_Combination_Row &row = list.rows[0];
        in.n = row.factor * row.n;
        in.m = row.factor * row.m_y;
        in.m_z = row.factor * row.m_z;
    }
    for (int i = 0; b->results && i < b->design_list.count; ++i) {
        const Calc21_Result &r = b->results[i];
        const uint32_t flags = static_cast<uint32_t>(r.flags);
        in.failed = in.failed || (flags & CALC21_FAILURE_MASK) != 0; // no utilisation
        in.raised = in.raised || (flags & CALC21_FLAG_FIRE_RAISED) != 0;
        if (in.excess != 0.0 || in.failure != 0)
            continue; // the first reason found
        // The hot design's own ratio; the cold design's where that failed
        // on the ratio (the hot design does not run then).
        if (Calc21_Hot_Beyond_Max_Ratio(b, r)) {
            in.excess = r.fire_ratio;
            in.limit = b->max_reinforcement_ratio;
        } else if ((flags & CALC21_FLAG_MAX_RATIO) && r.ratio_unlimited > 0.0) {
            in.excess = r.ratio_unlimited;
            in.limit = r.ratio_limit;
        } else {
            in.failure = r.fire_failure;
        }
    }
    in.groups = std::clamp(b->group_count, 0, CALC21_MAX_GROUPS);
    for (int k = 0; k < in.groups; ++k) {
        in.group_areas[k] = b->group_areas[k][in.design_only ? 6 : 7];
        in.A_s += std::max(b->group_areas[k][7], 0.0);
        in.as_1 = in.as_2 = std::min(in.as_1, in.group_areas[k]); // an error mark of any group
    }
    return in;
}

} // namespace

double Fire_Table_Load_Level(double ratio)
{
    if (ratio < -0.1)
        return ratio;
    return ratio / F_I_II();
}

void Design_Fire_Resistance_Class(const void *block, FILE *stream, int detail, int engine)
{
    if (!stream || !block || detail < 1)
        return;
    if (engine == 1)
        Write(stream, Uniaxial_Input(static_cast<const Calc15_Block *>(block)));
    else
        Write(stream, Biaxial_Input(static_cast<const Calc21_Block *>(block), detail));
    Vev_Clear_Tab_Stops();
}
