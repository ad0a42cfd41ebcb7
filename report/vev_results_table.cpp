// vev_results_table.cpp - the results table of a check type (contract in
// vev_results_table.h). The columns, their texts and cells are the
// catalogue of results_columns.h.
#include "report/vev_results_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "platform/layout/vev_layout.h"
#include "report/results_columns.h"
#include "report/results_row_failure.h"
#include "report/vev_design_force_table.h"
#include "report/vev_markup.h"
#include "report/vev_result_lines.h"
#include "report/vev_results_legend.h"
#include "report/vev_table_cells.h"
#include "report/vev_text.h"

namespace {
// A table of more columns than this (force columns included) writes its
// forces in a table of their own.
const int FORCE_TABLE_ABOVE = 11;

const char *const BLANK_CELL = "        ";
const char *const BLANK_FORCE = "          ";
const char *const LINE_MARK = " ╬{╬L}    "; // rule above the row, then four blanks

// Column total above which the table of a check type counts as wide.
int _Wide_Base(int type)
{
    static const int BASE[LOAD_TABLE_COUNT] = {9, 9, 12, 12, 12, 9, 9, 9, 12};
    return type >= 0 && type < LOAD_TABLE_COUNT ? BASE[type] : 12;
}

// Most columns of a piece.
int _Piece_Limit(int type, bool wide)
{
    if (type == CHECK_BENDING || type == CHECK_FIRE)
        return wide ? 14 : 11;
    if (type == CHECK_STRESS || type == CHECK_CRACK || type == CHECK_TIGHTNESS ||
        type == CHECK_SAFETY || type == CHECK_STRAIN)
        return wide ? 15 : 11;
    return 11;
}

// The two column counts A and B of the check type that decide the heading.
void _Heading_Counts(const Results_Table_Columns *c, int &a, int &b)
{
    const int delta =
        Results_Range_Width(c, RCOL_DA_SO, RCOL_DA_SI) + Results_Group_Count(c, c->delta_group);
    const int stresses = Results_Range_Width(c, RCOL_SIGMA_SO, RCOL_SIGMA_SI) +
                         Results_Group_Count(c, c->stress_group);
    const int unit = c->crack_widths ? 3 : 2;
    a = b = 0;
    switch (c->check_type) {
    case CHECK_BENDING:
        a = Results_Range_Width(c, RCOL_A_SBV, RCOL_A_ST);
        b = Results_Range_Width(c, RCOL_U_Y_VT, RCOL_STRAIN);
        break;
    case CHECK_FIRE: a = Results_Range_Width(c, RCOL_STRAIN, RCOL_STRAIN); break;
    case CHECK_STRESS:
        a = delta;
        b = stresses + Results_Range_Width(c, RCOL_SIGMA_CC, RCOL_SIGMA_CT);
        break;
    case CHECK_CRACK:
        a = delta;
        b = Results_Range_Width(c, RCOL_CRACK_O, RCOL_CRACK_I) +
            unit * Results_Group_Count(c, c->crack_group);
        break;
    case CHECK_TIGHTNESS:
        a = delta;
        b = Results_Range_Width(c, RCOL_X_MIN_O, RCOL_DIAMETER_RU);
        break;
    case CHECK_FATIGUE:
        a = stresses + Results_Range_Width(c, RCOL_SIGMA_C, RCOL_SIGMA_C);
        b = Results_Range_Width(c, RCOL_SIGMA_Y_SV, RCOL_V_Z_RDC);
        break;
    case CHECK_SAFETY:
        a = Results_Range_Width(c, RCOL_T_SAFETY, RCOL_T_SAFETY);
        b = Results_Range_Width(c, RCOL_STRAIN, RCOL_STRAIN);
        break;
    case CHECK_STRAIN: a = Results_Range_Width(c, RCOL_STRAIN, RCOL_STRAIN); break;
    default:
        a = Results_Range_Width(c, RCOL_A_SO, RCOL_A_SI) + Results_Group_Count(c, c->as_group);
        break;
    }
}

// "Bewehrung und Zwischenergebnisse", or the part the table has.
void _Table_Heading(FILE *stream, const Results_Table_Columns *c)
{
    int a, b;
    _Heading_Counts(c, a, b);
    const int type = c->check_type;
    const int faces =
        Results_Range_Width(c, RCOL_A_SO, RCOL_A_SI) + Results_Group_Count(c, c->as_group);
    const bool reinforcement = faces + a > 0 || type == CHECK_CRACK || type == CHECK_FATIGUE;
    const bool intermediate = b > 0 || type == CHECK_FIRE;
    Vev_Printf(stream, "%s╬H", LINE_PREFIX);
    if (reinforcement) {
        Vev_Printf(stream, "Bewehrung");
        if (!intermediate) {
            Vev_Printf(stream, "\n");
            return;
        }
        Vev_Printf(stream, " und ");
    }
    if (intermediate)
        Vev_Printf(stream, "Zwischenergebnisse");
    Vev_Printf(stream, "\n");
}

// The end of row `index`: "Minbew" of a governing minimum; the safety
// check's mark, ok or the error mark; the error mark of any other failed
// row (results_row_failure.h).
void _Row_End(FILE *stream, const Section_Model *m, int type, int index)
{
    const Combination_Result &r = m->results[type][index];
    if (type == CHECK_BENDING && Result_Value(&r, RESULT_MINIMUM_MARK) != 0.0)
        std::fputs(" Minbew", stream);
    const bool failed = Results_Row_Failed(m, type, index);
    if (type == CHECK_SAFETY)
        std::fprintf(stream, " %s", failed ? Vev_Mark_Error() : Vev_Mark_Ok());
    else if (failed)
        std::fprintf(stream, " %s", Vev_Mark_Error());
}

void _Force_Blanks(FILE *stream, int forces)
{
    for (int k = 0; k < forces; ++k)
        std::fputs(BLANK_FORCE, stream);
}

// The three rows of stress ranges and utilisations of the fatigue check,
// under the stress and shear columns of the piece.
void _Fatigue_Rows(FILE *stream, const Section_Model *m, const Results_Table_Columns *c)
{
    const int *f = c->flag;
    const int groups = std::clamp(c->groups, 0, RESULTS_GROUPS);
    const int stress_items = Results_Range_Width(c, RCOL_SIGMA_SO, RCOL_SIGMA_SI) +
                             Results_Group_Count(c, c->stress_group);
    bool stress_piece = stress_items + Results_Range_Width(c, RCOL_SIGMA_C, RCOL_V_Z_RDC) > 0;
    if (!stress_piece)
        return;
    const double *summary = Fatigue_Summary(m);
    const int forces = Results_Force_Columns(c);
    const bool uniaxial = m->uniaxial != 0;
    const bool u_c = c->table_sigma_c != 0;
    // The utilisations of the struts: uniaxial one, biaxial one per direction.
    const bool u_cv = uniaxial && (c->table_sigma_z_cv || c->table_v_z_rdc);
    const bool u_y_cv = !uniaxial && (c->table_sigma_y_cv || c->table_v_y_rdc);
    const bool u_z_cv = !uniaxial && (c->table_sigma_z_cv || c->table_v_z_rdc);
    const bool links_y = !uniaxial && f[RCOL_SIGMA_Y_SV] > 0;
    const bool links_z = f[RCOL_SIGMA_Z_SV] > 0;
    static const char *const FACE[4] = {"so", "su", "sa", "si"};

    std::fputs(LINE_MARK, stream);
    _Force_Blanks(stream, forces);
    for (int k = 0; k < 4; ++k)
        if (f[RCOL_SIGMA_SO + k] > 0)
            std::fprintf(stream, "    ú╠╬\\%s╬r", FACE[k]);
    for (int g = 0; g < groups; ++g)
        if (c->stress_group[g] > 0)
            std::fprintf(stream, "   ú╠╬\\s%-2d╬r", g + 1);
    if (u_c)
        std::fputs("    U╬\\c╬r  ", stream);
    if (uniaxial) {
        if (links_z)
            std::fputs("    ú╠╬\\sv╬r", stream);
        if (u_cv)
            std::fputs("    U╬\\cv╬r ", stream);
    } else {
        if (links_y)
            std::fputs("  ú╠╬\\y,sv╬r", stream);
        if (links_z)
            std::fputs("  ú╠╬\\z,sv╬r", stream);
        if (u_y_cv)
            std::fputs("   U╬\\y,cv╬r", stream);
        if (u_z_cv)
            std::fputs("   U╬\\z,cv╬r", stream);
    }
    std::fputs("\n", stream);

    std::fputs("     ", stream);
    _Force_Blanks(stream, forces);
    for (int k = 0; k < stress_items; ++k)
        std::fputs("   N/mm²", stream);
    if (u_c)
        std::fputs(BLANK_CELL, stream);
    for (int k = 0; k < (links_y ? 1 : 0) + (links_z ? 1 : 0); ++k)
        std::fputs("   N/mm²", stream);
    for (int k = 0; k < (u_cv ? 1 : 0) + (u_y_cv ? 1 : 0) + (u_z_cv ? 1 : 0); ++k)
        std::fputs(BLANK_CELL, stream);
    std::fputs("\n", stream);

    // A range beyond its permissible range (Fatigue_Range_Ok) with the
    // digits that show it beyond the limit as the chapter prints it.
    const double zul = Fatigue_Permissible_Range(m, 0), zul_v = Fatigue_Permissible_Range(m, 1);
    const auto range_cell = [&](double range, double limit) {
        Vev_Limit_Cell(stream, range, limit, range > -0.001 && !Fatigue_Range_Ok(range, limit), 1, 2);
    };
    std::fputs(LINE_MARK, stream);
    _Force_Blanks(stream, forces);
    for (int k = 0; k < 4; ++k)
        if (f[RCOL_SIGMA_SO + k] > 0)
            range_cell(summary[FATIGUE_RANGE_TOP + k], zul);
    for (int g = 0; g < groups; ++g) {
        if (c->stress_group[g] <= 0)
            continue;
        if (summary[FATIGUE_RANGE_GROUP_FIRST] < -0.1)
            std::fputs(BLANK_CELL, stream);
        else
            range_cell(summary[FATIGUE_RANGE_GROUP_FIRST + g], zul);
    }
    if (u_c)
        Vev_Ratio_Cell(stream, -1.0, summary[FATIGUE_U_C]);
    if (links_y)
        range_cell(summary[FATIGUE_RANGE_LINKS_Y], zul_v);
    if (links_z)
        range_cell(summary[FATIGUE_RANGE_LINKS_Z], zul_v);
    if (u_y_cv)
        Vev_Ratio_Cell(stream, -1.0, summary[FATIGUE_U_Y_CV]);
    if (u_cv || u_z_cv)
        Vev_Ratio_Cell(stream, -1.0, summary[FATIGUE_U_CV]);
    if (Results_Fatigue_Failed(m))
        std::fprintf(stream, " %s", Vev_Mark_Error());
    std::fputs("\n", stream);
}

// One table block with its legend.
void _Write_Piece(FILE *stream, const Section_Model *m, const Results_Table_Columns *c,
                  bool wide, bool undetermined)
{
    const int type = c->check_type;
    const int count = Results_Row_Count(m, type);
    const int forces = Results_Force_Columns(c);
    int b[6];
    Results_Separators(c, undetermined, b);

    Vev_End_Text(stream);
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(stream, "1 1 -1 -1 10");
    if (wide)
        std::fprintf(stream, " 0 0 0 0 0 0 0 %d", 2);
    std::fprintf(stream, "\n4.4 4.6 %.1lf %.1lf", 10.0 * forces + 4.4, 10.0 * forces + 4.6);
    for (int k = 0; k < 6; ++k)
        std::fprintf(stream, " %.1lf", 4.5 + 10.0 * forces + 8.0 * b[k]);
    std::fprintf(stream, "\n");

    std::fprintf(stream, " Lk  ");
    Write_Results_Headings(stream, c, m);
    std::fprintf(stream, "\n     ");
    Write_Results_Units(stream, c);
    std::fprintf(stream, "\n");
    for (int i = 0; i < count; ++i) {
        std::fprintf(stream, " %-4d", i + 1);
        Write_Results_Cells(stream, c, m, &m->results[type][i], 0);
        _Row_End(stream, m, type, i);
        std::fprintf(stream, "\n");
    }
    if (type == CHECK_BENDING && m->min_reinforcement > 0)
        Write_Minimum_Rows(stream, m, c, 0);
    if (type == CHECK_FATIGUE)
        _Fatigue_Rows(stream, m, c);

    Vev_End_Ruled_Table(stream);
    Vev_Set_Text_Style(3);
    Vev_Printf(stream, "%s", LINE_PREFIX);
    Vev_Results_Legend(stream, m, c, type == CHECK_BENDING || type == CHECK_FIRE ? 4 : 3);
    Vev_Printf(stream, "\n");
    Vev_Set_Text_Style(4);
}
} // namespace

void Vev_Results_Table(const Section_Model *model, int check_type, FILE *stream)
{
    if (!stream || !model)
        return;
    const Section_Model *m = model;
    Results_Table_Columns columns;
    Results_Columns_Clear(&columns, check_type, m->load_unit);
    Results_Scan(&columns, m);
    int total = Results_Total_Width(&columns);

    Vev_End_Text(stream);
    VEV_setFlags(stream, VEV_FLAGS_BEFORE_TABLE);
    if (total > FORCE_TABLE_ABOVE && Results_Force_Columns(&columns) > 0)
        total -= Vev_Design_Force_Table(stream, m, &columns);
    if (total <= 0)
        return;

    const bool wide = total > _Wide_Base(check_type) ||
                      Results_Row_Count(m, check_type) > RESULTS_LONG_TABLE_ROWS;
    if (Results_Force_Columns(&columns) == 0)
        _Table_Heading(stream, &columns);
    Vev_Check_Reinforcement_Lines(stream, m, check_type);
    const int limit = _Piece_Limit(check_type, wide);
    // The fatigue table of an undetermined final reinforcement shows no
    // stresses: they are cut into the pieces, then left out.
    const bool undetermined = check_type == CHECK_FATIGUE && Fatigue_Final_Undetermined(m);

    int written = 0;
    for (int piece = 0; total - written >= 1; ++piece) {
        const int width = Results_Cut_Piece(&columns, limit);
        if (width <= 0)
            break;
        if (undetermined)
            Results_Leave_Out_Fatigue_Stress(&columns);
        if (Results_Total_Width(&columns) <= 0)
            break; // nothing of this piece is shown
        if (piece > 0)
            Vev_Add_Space_Before(0.3);
        _Write_Piece(stream, m, &columns, wide, undetermined);
        written += width;
        Results_Next_Piece(&columns);
    }
    if (check_type == CHECK_BENDING) {
        Vev_Set_Text_Style(3);
        Vev_Beam_Minimum_Rows(stream, m);
        Vev_Set_Text_Style(4);
    }
}
