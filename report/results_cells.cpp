// results_cells.cpp - headings, unit texts and data cells of the columns of
// the results table (Write_Results_Headings, Write_Results_Units,
// Write_Results_Cells; contracts in results_columns.h).
//
// Every heading, unit text and cell is 8 characters wide as printed (10 for
// a force column); the markup ("╬\\" subscript, "╬r" plain) takes no room.
#include <algorithm>
#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/results_limits.h"
#include "report/results_columns.h"
#include "report/results_entries.h"
#include "report/vev_markup.h"
#include "report/vev_table_cells.h"
#include "stbnch/service_limit.h"

namespace {
const char *const BLANK_CELL = "        ";
const char *const BLANK_FORCE = "          ";
const char *const UNIT_AREA = "    cm² ";
const char *const UNIT_AREA_PER_M = "   cm²/m";
const char *const UNIT_STRESS = "   N/mm²";
const char *const UNIT_MM = "    mm  ";
const char *const UNIT_NONE = "        ";

// Heading and unit of the single-valued columns (null: written elsewhere).
struct Column_Text {
    const char *heading;
    const char *heading_biaxial; // null: as uniaxial
    const char *unit;
};

const Column_Text *_Text(int column)
{
    static const Column_Text TEXT[RESULTS_COLUMN_COUNT] = {
        {}, {}, {}, {}, {}, {}, // forces
        {"    A╬\\so╬r ", nullptr, UNIT_AREA},
        {"    A╬\\su╬r ", nullptr, UNIT_AREA},
        {"    A╬\\sa╬r ", nullptr, UNIT_AREA},
        {"    A╬\\si╬r ", nullptr, UNIT_AREA},
        {"    a╬\\sbV╬r", nullptr, UNIT_AREA_PER_M},
        {"    a╬\\sbT╬r", nullptr, UNIT_AREA_PER_M},
        {"    A╬\\sT╬r ", nullptr, UNIT_AREA},
        {"   U╬\\y,vt╬r", nullptr, UNIT_NONE},
        {"    U╬\\vt ╬r", "   U╬\\z,vt╬r", UNIT_NONE},
        // The reset markup of a_sfo stands before its trailing blank, as in
        // the other headings, so that the subscript ends.
        {"   a╬\\sfo╬r ", nullptr, UNIT_AREA_PER_M},
        {"   a╬\\sfu╬r ", nullptr, UNIT_AREA_PER_M},
        {"   a╬\\sbi╬r ", nullptr, UNIT_AREA_PER_M},
        {}, {}, // strain group, phi pair
        {"   úA╬\\so╬r ", nullptr, UNIT_AREA},
        {"   úA╬\\su╬r ", nullptr, UNIT_AREA},
        {"   úA╬\\sa╬r ", nullptr, UNIT_AREA},
        {"   úA╬\\si╬r ", nullptr, UNIT_AREA},
        {}, {}, {}, {}, // crack units
        {"    ╠╬\\so╬r ", nullptr, UNIT_STRESS},
        {"    ╠╬\\su╬r ", nullptr, UNIT_STRESS},
        {"    ╠╬\\sa╬r ", nullptr, UNIT_STRESS},
        {"    ╠╬\\si╬r ", nullptr, UNIT_STRESS},
        {"    ╠╬\\c╬r  ", nullptr, UNIT_STRESS},
        {"    ╠╬\\cc╬r ", nullptr, UNIT_STRESS},
        {"    ╠╬\\ct╬r ", nullptr, UNIT_STRESS},
        {"   ╠╬\\y,sv╬r", nullptr, UNIT_STRESS},
        {"    ╠╬\\sv╬r ", "   ╠╬\\z,sv╬r", UNIT_STRESS},
        {"   ╠╬\\y,cv╬r", nullptr, UNIT_STRESS},
        {"    ╠╬\\cv╬r ", "   ╠╬\\z,cv╬r", UNIT_STRESS},
        {" V╬\\y,Rd,c╬r", nullptr, "    kN  "},
        {"   V╬\\Rd,c╬r", " V╬\\z,Rd,c╬r", "    kN  "},
        {"  x╬\\min,o╬r", nullptr, "     mm "},
        {"  x╬\\min,u╬r", nullptr, "     mm "},
        {"    î╬\\ro╬r", nullptr, "     mm "},
        {"    î╬\\ru╬r", nullptr, "     mm "},
        {"    t   ", nullptr, UNIT_NONE},
    };
    return column >= 0 && column < RESULTS_COLUMN_COUNT ? &TEXT[column] : nullptr;
}

// Face letters of the crack units o, u, a, i.
const char *const FACE_LETTER[4] = {"o", "u", "a", "i"};

bool _Flange_Pair(const Section_Model *m)
{
    return m->section_type == SECTION_T_BEAM || m->section_type == SECTION_UPSTAND;
}

struct Present_Items {
    Results_Item items[RESULTS_ITEM_CAPACITY];
    int n = 0;
    explicit Present_Items(const Results_Table_Columns *c)
    {
        Results_Item all[RESULTS_ITEM_CAPACITY];
        const int count = Results_Items(c, 0, all);
        for (int i = 0; i < count; ++i)
            if (*Results_Item_Flag(c, all[i]) > 0 &&
                !(all[i].group_kind == RGROUP_NONE && all[i].column <= RCOL_T))
                items[n++] = all[i];
    }
};

void _Heading(FILE *stream, const Results_Table_Columns *c, const Section_Model *m,
              const Results_Item &item)
{
    const int n = item.group + 1;
    switch (item.group_kind) {
    case RGROUP_AS: std::fprintf(stream, "    A╬\\s%-2d╬r", n); return;
    case RGROUP_DELTA: std::fprintf(stream, "   úA╬\\s%-2d╬r", n); return;
    case RGROUP_CRACK:
        std::fprintf(stream, "  A╬\\sR,%-2d╬r", n);
        std::fprintf(stream, "    î╬\\r%-2d╬r", n);
        if (c->crack_widths)
            std::fprintf(stream, "    w╬\\%-2d╬r ", n);
        return;
    case RGROUP_STRESS: std::fprintf(stream, "    ╠╬\\s%-2d╬r", n); return;
    default: break;
    }
    const int col = item.column;
    if (col >= RCOL_CRACK_O && col <= RCOL_CRACK_I) {
        const char *f = FACE_LETTER[col - RCOL_CRACK_O];
        std::fprintf(stream, "   A╬\\s%s,R╬r", f);
        std::fprintf(stream, "    î╬\\r%s╬r ", f);
        if (c->crack_widths)
            std::fprintf(stream, "    w╬\\%s╬r  ", f);
        return;
    }
    if (col == RCOL_STRAIN) {
        std::fputs("    ¥╬\\c1╬r     ¥╬\\s1╬r     ¥╬\\s2╬r     ¥╬\\c2╬r     ║╬\\k╬r  ", stream);
        return;
    }
    if (col == RCOL_PHI_FI) {
        std::fputs("    ã╬\\fi╬r   ã╬\\fi,mx╬r", stream);
        return;
    }
    if ((col == RCOL_A_SFO || col == RCOL_A_SFU) && _Flange_Pair(m)) {
        // One heading for both flange columns of a T-beam or an upstand.
        if (col == RCOL_A_SFO || c->flag[RCOL_A_SFO] <= 0)
            std::fputs("    a╬\\sf╬r ", stream);
        return;
    }
    const Column_Text *text = _Text(col);
    if (text && text->heading)
        std::fputs(!m->uniaxial && text->heading_biaxial ? text->heading_biaxial : text->heading,
                   stream);
}

void _Unit(FILE *stream, const Results_Table_Columns *c, const Results_Item &item)
{
    if (item.group_kind == RGROUP_CRACK ||
        (item.group_kind == RGROUP_NONE && item.column >= RCOL_CRACK_O &&
         item.column <= RCOL_CRACK_I)) {
        std::fputs(UNIT_AREA, stream);
        std::fputs(UNIT_MM, stream);
        if (c->crack_widths)
            std::fputs(UNIT_MM, stream);
        return;
    }
    if (item.group_kind == RGROUP_AS || item.group_kind == RGROUP_DELTA) {
        std::fputs(UNIT_AREA, stream);
        return;
    }
    if (item.group_kind == RGROUP_STRESS) {
        std::fputs(UNIT_STRESS, stream);
        return;
    }
    if (item.column == RCOL_STRAIN) {
        std::fputs("    ë       ë       ë       ë       °   ", stream);
        return;
    }
    if (item.column == RCOL_PHI_FI) {
        std::fputs(UNIT_NONE, stream);
        std::fputs(UNIT_NONE, stream);
        return;
    }
    const Column_Text *text = _Text(item.column);
    if (text && text->unit)
        std::fputs(text->unit, stream);
}

// Value minus the same entry of the initial reinforcement, at least 0.
double _Added(const Section_Model *m, const Combination_Result *r, int amount_entry)
{
    double value = r->amounts.value[amount_entry] - m->base_amounts.value[amount_entry];
    return std::max(0.0, value);
}

// A stress of the stress check against its limit (results_limits.h) as
// the check compares them (Service_Stress_Exceeds): beyond it, the digits
// that show it beyond the limit as printed (1 decimal, as the check's
// lines print the limits).
void _Stress_Cell(FILE *stream, const Section_Model *m, int limit, double value, int decimals)
{
    const double lim = Results_Limit(m, limit);
    Vev_Limit_Cell(stream, value, lim, Service_Stress_Exceeds(value, lim), decimals, 1);
}

// A crack width [mm] against its limit w_lim (printed with 2 decimals):
// beyond it as the checks compare (SERVICE_LIMIT_RATIO), the digits that
// show it beyond.
void _Crack_Width_Cell(FILE *stream, const Section_Model *m, int limit, double w)
{
    const double lim = Results_Limit(m, limit);
    if (lim > 0.0 && w > lim * SERVICE_LIMIT_RATIO)
        Vev_Limit_Cell(stream, w, lim, true, 3, 2);
    else
        Vev_Utilisation_Cell(stream, -2.0, w);
}

// The limit of the steel stress of face column `column` (o, u, a, i).
int _Steel_Limit(int column)
{
    return column == RCOL_SIGMA_SO || column == RCOL_SIGMA_SI ? RESULTS_LIMIT_STEEL_TOP : RESULTS_LIMIT_STEEL_BOTTOM;
}

void _Strain_Cells(FILE *stream, const Combination_Result *r, bool error_test)
{
    if (error_test && Result_Value(r, RESULT_STRAIN_FAILED) != 0.0) {
        std::fprintf(stream, "%s  Fehler%s", Vev_Red_On(), Vev_Colour_Off());
        for (int k = 0; k < 4; ++k)
            std::fputs(BLANK_CELL, stream);
        return;
    }
    Vev_Utilisation_Cell(stream, -2.0, Result_Value(r, RESULT_EPS_C1));
    Vev_Utilisation_Cell(stream, -2.0, Result_Value(r, RESULT_EPS_S1));
    Vev_Utilisation_Cell(stream, -2.0, Result_Value(r, RESULT_EPS_S2));
    Vev_Utilisation_Cell(stream, -2.0, Result_Value(r, RESULT_EPS_C2));
    Vev_Value_Cell(stream, -2.0, Result_Value(r, RESULT_STRAIN_ANGLE));
}

void _Fire_Cell(FILE *stream, double value)
{
    if (value < -0.1)
        std::fputs("  Fehler", stream);
    else
        Vev_Utilisation_Cell(stream, -2.0, value);
}

void _Group_Cell(FILE *stream, const Results_Table_Columns *c, const Section_Model *m,
                 const Combination_Result *r, const Results_Item &item)
{
    const int g = item.group;
    const int type = c->check_type;
    switch (item.group_kind) {
    case RGROUP_AS:
        if (g > 0 && r->amounts.value[AMOUNT_GROUP_FIRST] < -0.1)
            std::fputs(BLANK_CELL, stream);
        else
            Vev_Value_Cell(stream, c->group_governing[g], r->amounts.value[AMOUNT_GROUP_FIRST + g]);
        return;
    case RGROUP_DELTA:
        if (r->amounts.value[AMOUNT_GROUP_FIRST] < -0.1)
            std::fputs(BLANK_CELL, stream);
        else
            Vev_Value_Cell(stream, -1.0, _Added(m, r, AMOUNT_GROUP_FIRST + g));
        return;
    case RGROUP_CRACK: {
        const int cells = c->crack_widths ? 3 : 2;
        if (Result_Value(r, Results_Group_Entry(RGROUP_CRACK, 0, type)) < -0.1) {
            for (int k = 0; k < cells; ++k)
                std::fputs(BLANK_CELL, stream);
            return;
        }
        Vev_Value_Cell(stream, -1.0, Result_Value(r, Results_Group_Entry(RGROUP_CRACK, g, type)));
        Vev_Cell_7_1(stream, Result_Value(r, RESULT_CRACK_DIAMETER_GROUP + g));
        if (c->crack_widths)
            _Crack_Width_Cell(stream, m, RESULTS_LIMIT_CRACK_GROUPS, Result_Value(r, RESULT_CRACK_WIDTH_GROUP + g));
        return;
    }
    case RGROUP_STRESS:
        if (type == CHECK_STRESS)
            _Stress_Cell(stream, m, RESULTS_LIMIT_STEEL_GROUPS,
                         Result_Value(r, Results_Group_Entry(RGROUP_STRESS, g, type)), 1);
        else
            Vev_Cell_7_1(stream, Result_Value(r, Results_Group_Entry(RGROUP_STRESS, g, type)));
        return;
    default: return;
    }
}

void _Cell(FILE *stream, const Results_Table_Columns *c, const Section_Model *m,
           const Combination_Result *r, const Results_Item &item, bool minimum)
{
    if (item.group_kind != RGROUP_NONE) {
        _Group_Cell(stream, c, m, r, item);
        return;
    }
    const int col = item.column;
    const int type = c->check_type;
    if (minimum && col >= RCOL_A_SBV && col <= RCOL_A_SBI) {
        std::fputs(BLANK_CELL, stream);
        return;
    }
    const double value = Result_Value(r, Results_Column_Entry(col, type));
    switch (col) {
    case RCOL_A_SO: case RCOL_A_SU: case RCOL_A_SA: case RCOL_A_SI:
    case RCOL_A_SBV: case RCOL_A_SBT: case RCOL_A_ST:
    case RCOL_A_SFO: case RCOL_A_SFU: case RCOL_A_SBI:
        Vev_Value_Cell(stream, c->governing[col], value);
        return;
    case RCOL_U_Y_VT: case RCOL_U_VT:
        Vev_Ratio_Cell(stream, c->governing[col], value);
        return;
    case RCOL_STRAIN:
        // The strain-state error shows in the safety and strain-state tables.
        _Strain_Cells(stream, r, !minimum && type != CHECK_BENDING && type != CHECK_FIRE);
        return;
    case RCOL_PHI_FI:
        _Fire_Cell(stream, Result_Value(r, RESULT_FIRE_UTILISATION));
        _Fire_Cell(stream, Result_Value(r, RESULT_FIRE_UTILISATION_MAX));
        return;
    case RCOL_DA_SO: case RCOL_DA_SU: case RCOL_DA_SA: case RCOL_DA_SI: {
        const int amount = AMOUNT_TOP + (col - RCOL_DA_SO);
        if (r->amounts.value[amount] < -0.1)
            std::fputs(BLANK_CELL, stream);
        else
            Vev_Value_Cell(stream, -1.0, _Added(m, r, amount));
        return;
    }
    case RCOL_CRACK_O: case RCOL_CRACK_U: case RCOL_CRACK_A: case RCOL_CRACK_I: {
        const int face = col - RCOL_CRACK_O;
        Vev_Value_Cell(stream, -1.0, Result_Value(r, RESULT_CRACK_AMOUNTS + face));
        Vev_Cell_7_1(stream, Result_Value(r, Results_Crack_Diameter_Entry(face)));
        // Faces o, u, a, i: the top (inner) face's limit, or the bottom
        // (outer) face's.
        if (c->crack_widths)
            _Crack_Width_Cell(stream, m, face == 0 || face == 3 ? RESULTS_LIMIT_CRACK_TOP : RESULTS_LIMIT_CRACK_BOTTOM,
                              Result_Value(r, RESULT_CRACK_WIDTH + face));
        return;
    }
    case RCOL_SIGMA_CC: {
        // Compression against the magnitude of its limit.
        const double lim = Results_Limit(m, RESULTS_LIMIT_CONCRETE);
        Vev_Limit_Cell(stream, value, lim, value < 0.0 && Service_Stress_Exceeds(value, lim), 2, 1);
        return;
    }
    case RCOL_SIGMA_CT: {
        const bool beyond = Service_Tension_Exceeds(value, m->sigma_ct);
        Vev_Limit_Cell(stream, value, m->sigma_ct, beyond && m->sigma_ct > 0.001, 2, 2);
        std::fprintf(stream, " %s", beyond ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
        return;
    }
    case RCOL_SIGMA_SO: case RCOL_SIGMA_SU: case RCOL_SIGMA_SA: case RCOL_SIGMA_SI:
        if (type == CHECK_STRESS)
            _Stress_Cell(stream, m, _Steel_Limit(col), value, 1);
        else
            Vev_Cell_7_1(stream, value);
        return;
    case RCOL_V_Y_RDC: case RCOL_V_Z_RDC: Vev_Value_Cell(stream, -2.0, value); return;
    case RCOL_T_SAFETY: Vev_Safety_Cell(stream, c->governing[col], value); return;
    default: Vev_Cell_7_1(stream, value); return; // stresses, x_min, limit diameters
    }
}

// M and M_z of a minimum-reinforcement result under their force columns,
// ten blanks under the others.
void _Minimum_Forces(FILE *stream, const Results_Table_Columns *c, const Combination_Result *r)
{
    // A minimum whose area does not depend on the moment (EN 1992-1-1,
    // (9.1N)) shows no moment: its area's column names the face.
    const bool moment = Result_Value(r, RESULT_MINIMUM_WITHOUT_MOMENT) == 0.0;
    for (int col = RCOL_N; col <= RCOL_T; ++col) {
        if (c->flag[col] <= 0)
            continue;
        if (!moment)
            std::fputs(BLANK_FORCE, stream);
        else if (col == RCOL_M)
            Vev_Cell_9_2(stream, r->forces[FORCE_M_Y] * c->moment_factor);
        else if (col == RCOL_M_Z)
            Vev_Cell_9_2(stream, r->forces[FORCE_M_Z] * c->moment_factor);
        else
            std::fputs(BLANK_FORCE, stream);
    }
}
} // namespace

void Write_Results_Headings(FILE *stream, const Results_Table_Columns *columns,
                            const Section_Model *model)
{
    if (!stream || !columns || !model)
        return;
    Write_Force_Headings(stream, columns, model->uniaxial);
    const Present_Items present(columns);
    for (int i = 0; i < present.n; ++i)
        _Heading(stream, columns, model, present.items[i]);
}

void Write_Results_Units(FILE *stream, const Results_Table_Columns *columns)
{
    if (!stream || !columns)
        return;
    Write_Force_Units(stream, columns);
    const Present_Items present(columns);
    for (int i = 0; i < present.n; ++i)
        _Unit(stream, columns, present.items[i]);
}

void Write_Results_Cells(FILE *stream, const Results_Table_Columns *columns,
                         const Section_Model *model, const Combination_Result *result, int minimum)
{
    if (!stream || !columns || !model || !result)
        return;
    if (minimum)
        _Minimum_Forces(stream, columns, result);
    else
        Write_Force_Cells(stream, columns, result);
    const Present_Items present(columns);
    for (int i = 0; i < present.n; ++i)
        _Cell(stream, columns, model, result, present.items[i], minimum != 0);
}

void Write_Minimum_Rows(FILE *stream, const Section_Model *model,
                        const Results_Table_Columns *columns, int forces_only)
{
    if (!stream || !model || !columns)
        return;
    bool first = true;
    for (const Combination_Result &r : model->extra_results) {
        if (!Minimum_Row_Present(r))
            continue;
        std::fputs(first ? " ╬{╬L}    " : "     ", stream);
        first = false;
        if (forces_only)
            _Minimum_Forces(stream, columns, &r);
        else
            Write_Results_Cells(stream, columns, model, &r, 1);
        std::fputs(" Minbew\n", stream);
    }
}
