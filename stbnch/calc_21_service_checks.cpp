// calc_21_service_checks.cpp - the service checks of a general section in
// their order after the ultimate design: the crack check, the fatigue check
// and the stress check on the characteristic laws, each raising the areas
// the earlier ones left, with the per-group summary columns and the
// stress-strain diagrams of the "_SED.vev" list.
#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_21.h"
#include "platform/layout/vev_layout.h"
#include "stbem/dru_brand_plots.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/check_21_internal.h"
#include "stbnch/msq_law_switch.h"

void Check21_Reset_State()
{
    // The service-force factor of the crack check on the design list: 0.7
    // at program start, set per block by the member data check.
    MODEL21_CRACK_FACTOR = 0.7;
    CHECK21_KC_GIVEN = 0.0;
}

namespace {

constexpr double NOT_RUN = -5.0; // a later check that did not run

// The stress-strain diagrams of the concrete and of the first steel, once
// per program run: the first calculation that gets here closes the list.
void Write_Diagrams(const Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    FILE *f = CALC21_SED_FILE;
    if (!f)
        return;
    const Ziruri_Group *outline = Calc21_Handle(handles, b->outline_group);
    if (outline && outline->group_law)
        Dru_Brand_Write_Stress_Strain_Plot(f, 16.0, 3.0, 0.5, outline->group_law, "Beton", -50.0, 50.0);
    VEV_setYPositionCM(f, 1, -0.5);
    const Ziruri_Group *steel = Check21_Groups(b) > 0 ? Calc21_Handle(handles, b->first_bar_group) : nullptr;
    if (steel && steel->group_law)
        Dru_Brand_Write_Stress_Strain_Plot(f, 16.0, 3.0, 0.5, steel->group_law, "Stahl", -50.0, 50.0);
    fclose(f);
    CALC21_SED_FILE = nullptr;
}

// The stress check and the re-check of its list's rows with the final
// areas; 0, or the code that ends the calculation.
int Stress_Step(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *check)
{
    const int n = Check21_Groups(b);
    const Calc21_Section_Frame &fr = CALC21_STATE.frame;
    double *in = CALC21_STATE.force_input;
    double *res = CALC21_STATE.result;
    // stress_switch 3 re-checks the stress list as 2 does (it is the list
    // the check itself used).
    const Calc21_Combination_List *list =
        b->stress_switch == 2 || b->stress_switch == 3 ? &b->stress_list : &b->design_list;
    for (int round = 0; round <= 10; ++round) {
        const int code = Check21_Stress(b, &b->stress_list, fr.openings, fr.point_openings, handles, check, in, res);
        if (code > 0)
            return code;
        if (n > 0 && check[0] < -0.1) {
            b->group_areas[0][5] = check[0];
            return 0;
        }
        for (int k = 0; k < n; ++k)
            b->group_results[k].values[19] = b->group_results[k].values[21] = 0.0;
        bool exceeded = false;
        for (int i = 0; list->rows && i < list->count; ++i) {
            double f[3];
            Check21_Row_Forces(b, list, i, list == &b->design_list, 1.0, f);
            double areas[CALC21_MAX_GROUPS], stresses[CALC21_MAX_GROUPS] = {}, least[CALC21_MAX_GROUPS] = {};
            double c_min = 0.0, c_max = 0.0;
            std::copy(check, check + n, areas);
            if (Check21_Stress_For_Forces(f[0], f[1], f[2], b, fr.openings, fr.point_openings, handles, in, res,
                                          &c_min, areas, stresses, &c_max, least) != 0) {
                for (int k = 0; k < n; ++k)
                    b->group_results[k].values[19] = 0.0;
                b->sigma_c_min = b->sigma_c_max = 0.0;
                continue;
            }
            for (int k = 0; k < n; ++k) {
                double *v = b->group_results[k].values;
                v[19] = std::max(v[19], stresses[k]);
                // The least stress is the group's own (a compressed group's
                // compression), not its largest.
                v[21] = std::min(v[21], least[k]);
                if (b->steel_limit > 0.001 && std::fabs(stresses[k] * 0.001) > b->steel_limit)
                    exceeded = true;
            }
            b->sigma_c_min = std::min(b->sigma_c_min, c_min);
            b->sigma_c_max = std::max(b->sigma_c_max, c_max);
            if (b->concrete_limit > 0.001 && b->concrete_limit < -0.001 * b->sigma_c_min)
                exceeded = true;
        }
        if (!exceeded)
            break;
    }
    double added = 0.0;
    for (int k = 0; k < n; ++k) {
        double *row = b->group_areas[k];
        row[5] = std::max(0.0, check[k] - row[4] - (row[0] + row[3]));
        added += row[5];
    }
    b->total_reinforcement += added;
    return 0;
}

// Steps 4 to 6: 0, or the code that ends the calculation.
int Run_Checks(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    const int n = Check21_Groups(b);
    const Calc21_Section_Frame &fr = CALC21_STATE.frame;
    double *in = CALC21_STATE.force_input;
    double *res = CALC21_STATE.result;
    double *check = CALC21_STATE.check_areas;
    const bool stress_on = b->stress_switch != 0;
    if (b->crack_on) {
        for (int k = 0; k < n; ++k)
            check[k] = b->group_areas[k][0];
        std::fill(CALC21_STATE.crack_values[0], CALC21_STATE.crack_values[0] + CALC21_MAX_GROUPS, 0.0);
        std::fill(CALC21_STATE.crack_values[1], CALC21_STATE.crack_values[1] + CALC21_MAX_GROUPS, 0.0);
        const int code = Check21_Crack(b, &b->crack_list, fr.openings, fr.point_openings, handles, check,
                                       CALC21_STATE.crack_values[0], CALC21_STATE.crack_values[1], in, res);
        if (code > 0)
            return code;
        for (int k = 0; k < n; ++k) {
            double *row = b->group_areas[k];
            row[1] = CALC21_STATE.crack_values[0][k];
            row[2] = CALC21_STATE.crack_values[1][k];
        }
        if (n > 0 && check[0] < -0.1) {
            b->group_areas[0][3] = check[0];
            if (b->fatigue_on)
                b->group_areas[0][4] = NOT_RUN;
            if (stress_on)
                b->group_areas[0][5] = NOT_RUN;
            return 0;
        }
        for (int k = 0; k < n; ++k) {
            double *row = b->group_areas[k];
            row[3] = std::max(0.0, check[k] - row[0]);
            b->total_reinforcement += row[3];
        }
    }
    if (b->fatigue_on) {
        for (int k = 0; k < n; ++k)
            check[k] = b->group_areas[k][0] + std::max(b->group_areas[k][3], 0.0);
        const int code = Check21_Fatigue(b, &b->fatigue_list, fr.openings, fr.point_openings, handles, check, in, res);
        if (code > 0)
            return code;
        // An unusable list (-3 in the first row) or a code in the areas
        // ends the sequence as a failure; the mark stays.
        const bool unusable = n > 0 && b->group_areas[0][4] < -0.1;
        if (n > 0 && (unusable || check[0] < -0.1)) {
            if (!unusable)
                b->group_areas[0][4] = check[0];
            if (stress_on)
                b->group_areas[0][5] = NOT_RUN;
            return 0;
        }
        for (int k = 0; k < n; ++k) {
            double *row = b->group_areas[k];
            row[4] = std::max(0.0, check[k] - (row[0] + row[3]));
            b->total_reinforcement += row[4];
        }
    }
    if (stress_on) {
        for (int k = 0; k < n; ++k) {
            const double *row = b->group_areas[k];
            check[k] = row[0] + (b->crack_on && row[3] > 0.0 ? row[3] : 0.0) +
                       (b->fatigue_on && row[4] > 0.0 ? row[4] : 0.0);
        }
        return Stress_Step(b, handles, check);
    }
    return 0;
}

} // namespace

int Calc21_Service_Checks(Calc21_Block *b, Ziruri_Group *handles[MSQ_HANDLE_COUNT])
{
    if (!b || !handles)
        return 1;
    const int n = Check21_Groups(b);
    if (b->calc_kind == 0 || b->calc_kind == 4) {
        double total = 0.0;
        for (int k = 0; k < n; ++k) {
            double &designed = b->group_areas[k][0];
            designed = std::max(designed, CALC21_START_AREAS[k]);
            total += designed;
        }
        b->total_reinforcement = total;
    }
    for (int k = 0; k < n; ++k)
        for (int c = 3; c <= 5; ++c)
            b->group_areas[k][c] = 0.0;
    if (b->calc_kind == 4 && b->fatigue_on && b->fatigue_shear)
        b->links_envelope = b->total_links_envelope = b->start_links;
    if (!b->crack_on && !b->fatigue_on && !b->stress_switch) {
        Calc21_Group_Totals(b);
        return 0;
    }
    const Calc21_Section_Frame &fr = CALC21_STATE.frame;
    if (Msq_Set_Characteristic_Laws(&b->materials, handles, b->outline_group, b->first_opening_group, fr.openings,
                                    b->first_bar_group, n, b->point_opening_group, fr.point_openings, b->group_end,
                                    0, 0) < 0)
        return 4;
    struct Design_Laws_Back {
        Calc21_Block *b;
        Ziruri_Group **handles;
        ~Design_Laws_Back()
        {
            const Calc21_Section_Frame &f = CALC21_STATE.frame;
            Msq_Restore_Design_Laws(&b->materials, handles, b->outline_group, b->first_opening_group, f.openings,
                                    b->first_bar_group, Check21_Groups(b), b->point_opening_group,
                                    f.point_openings, b->group_end);
        }
    } back{b, handles};
    Write_Diagrams(b, handles);
    const int code = Run_Checks(b, handles);
    if (code != 0)
        return code;
    Calc21_Group_Totals(b);
    return 0;
}
