// msq_law_switch.cpp - characteristic, design and region laws of a general
// section, and the check of given areas.
#include "stbnch/msq_law_switch.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_default_laws.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "didivaze/xziruri_section_values.h"
#include "stbnch/msq_laws.h"

namespace {

constexpr int CONCRETE_LAW = 1;
constexpr int STEEL_LAW = 2;

bool In_Table(int index)
{
    return index >= 0 && index < MSQ_HANDLE_COUNT;
}

bool Range_In_Table(int first, int count)
{
    // Looks at the two ends only, so count must not be negative; Valid tests that first.
    return count == 0 || (In_Table(first) && In_Table(first + count - 1));
}

// The groups one switch writes, checked before anything changes.
struct Switched_Groups {
    Ziruri_Group **handles;
    int outline, first_opening, openings, first_bar, groups, point_opening, point_opening_flag, first_deduction;

    bool Valid(const Material_Set *m) const
    {
        // The order matters: pointers are tested before they are followed and counts before the
        // ranges built on them. Deduction handles are needed only with bar groups: 64 groups from
        // handle 71 end at 134, the last entry, while from 72 they fail.
        return handles && m && m->concrete && m->concrete_count > 0 && m->steel && groups >= 0 &&
               m->steel_count >= groups && openings >= 0 && In_Table(outline) &&
               Range_In_Table(first_opening, openings) && Range_In_Table(first_bar, groups) &&
               (!point_opening_flag || In_Table(point_opening)) &&
               (groups == 0 || Range_In_Table(first_deduction, groups));
    }
};

// Writes the record's first ten values into the group's law (steigung and
// 11 to 14 of the concrete record stay the law's own) and the curve.
void Write_Concrete(Ziruri_Group *group, const Concrete_Material *c, bool tension, int curve)
{
    // Null handles are normal here, as Msq_Prepare_Groups may append fewer deduction groups than
    // there are bar groups.
    if (!group)
        return;
    double params[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(params, group);
    Msq_Concrete_Params(c, params);
    // Must follow Msq_Concrete_Params, which has just entered the tensile values.
    if (!tension)
        params[ZIRURI_BETA_Z] = params[ZIRURI_EPS_Z] = 0.0;
    Ziruri_Exchange_Law_Params(params, group, params);
    // The requested curve is only a default: a hot concrete takes 4 and nonlinear law 1 takes
    // curve 1 whatever the caller passes.
    Msq_Set_Law_Curve(group->group_law, Msq_Concrete_Curve(c, curve));
}

void Write_Steel(Ziruri_Group *group, const Reinforcing_Steel *s, int curve)
{
    if (!group)
        return;
    double params[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(params, group);
    // Without a positive es nothing is written into params and the law keeps its values, though
    // its curve number still changes.
    if (Msq_Steel_Params(s, params))
        Ziruri_Exchange_Law_Params(params, group, params);
    Msq_Set_Law_Curve(group->group_law, curve);
}

void Write_Hot_Steel(Ziruri_Group *group, const Reinforcing_Steel *s)
{
    if (!group)
        return;
    double params[ZIRURI_LAW_PARAMS];
    Ziruri_Get_Law_Params(params, group);
    Msq_Hot_Steel_Params(s, params);
    Ziruri_Exchange_Law_Params(params, group, params);
    Msq_Set_Law_Curve(group->group_law, 5);
}

// Serves both switches; what differs is the state of the material set when it is called. Handles
// and counts must have passed Valid, and concrete entry 0 serves all concrete groups.
int Write_Records(const Material_Set *m, const Switched_Groups &g, int concrete_curve, int steel_curve)
{
    const Concrete_Material *c = &m->concrete[0];
    // A section at temperature under the accurate law (its concrete that of
    // EN 1992-1-2, 3.2.2) takes the hot design's steel of 3.2.3 as well,
    // for its design and its characteristic values alike.
    const bool hot = Msq_Hot_Accurate_Set(m);
    Write_Concrete(g.handles[g.outline], c, true, concrete_curve);
    for (int k = 0; k < g.openings; ++k)
        Write_Concrete(g.handles[g.first_opening + k], c, true, concrete_curve);
    if (g.point_opening_flag)
        Write_Concrete(g.handles[g.point_opening], c, true, concrete_curve);
    for (int j = 0; j < g.groups; ++j)
        Write_Concrete(g.handles[g.first_deduction + j], c, true, concrete_curve);
    for (int j = 0; j < g.groups; ++j)
        if (hot)
            Write_Hot_Steel(g.handles[g.first_bar + j], &m->steel[j]);
        else
            Write_Steel(g.handles[g.first_bar + j], &m->steel[j], steel_curve);
    return g.groups;
}

} // namespace

int Msq_Set_Characteristic_Laws(Material_Set *materials, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int outline,
                                int first_opening, int openings, int first_bar, int groups, int point_opening,
                                int point_opening_flag, int first_deduction, int concrete_curve, int steel_curve)
{
    const Switched_Groups g{handles, outline, first_opening, openings, first_bar, groups, point_opening,
                            point_opening_flag, first_deduction};
    // Valid stands first so that bad indices are refused before Stbmat_Apply_Factors changes the
    // material set.
    if (!g.Valid(materials) || Stbmat_Apply_Factors(materials, 1.0, 1.0, 1) != 1)
        return -1;
    return Write_Records(materials, g, concrete_curve, steel_curve);
}

int Msq_Restore_Design_Laws(Material_Set *materials, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int outline,
                            int first_opening, int openings, int first_bar, int groups, int point_opening,
                            int point_opening_flag, int first_deduction)
{
    const Switched_Groups g{handles, outline, first_opening, openings, first_bar, groups, point_opening,
                            point_opening_flag, first_deduction};
    if (!g.Valid(materials) || Stbmat_Restore(materials) != 1)
        return -1;
    // Curve 0 is again only the default, so hot or nonlinear concrete and hot steel keep their own
    // curve numbers.
    return Write_Records(materials, g, 0, 0);
}

void Msq_Set_Region_Laws(const Material_Set *materials, Ziruri_Section *section, int concrete_curve,
                         int steel_curve)
{
    if (!materials || !section || !materials->concrete || materials->concrete_count < 1)
        return;
    // Separate counters, so concrete and steel groups may be mixed in the section in any order and
    // still meet their own entries.
    int k = 0, j = 0;
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(section, i);
        const int type = group ? Ziruri_Law_Typ(group->group_law) : 0;
        if (type == CONCRETE_LAW) {
            // With 2 records the fourth concrete group has j = 3 and takes record 1, the last.
            const int entry = std::min(j++, materials->concrete_count - 1);
            Write_Concrete(group, &materials->concrete[entry], false, concrete_curve);
            continue;
        }
        if (type != STEEL_LAW)
            continue;
        // Advances before the checks, so a skipped group still uses up its entry and later groups
        // keep theirs.
        const int entry = k++;
        if (!materials->steel || entry >= materials->steel_count)
            continue;
        const Reinforcing_Steel &s = materials->steel[entry];
        double p[ZIRURI_LAW_PARAMS];
        Ziruri_Get_Law_Params(p, group);
        // Characteristic strength, not fyd: fyk 500 gives f = 500000, and with es 200000 the
        // strains below become -2.5 and 2.5.
        const double f = s.fyk * 1000.0;
        if (steel_curve == 5) {
            Msq_Hot_Steel_Params(&s, p);
        } else {
            // Guards the divisions below and also catches a NaN; the group then keeps both its
            // parameters and its curve.
            if (!(s.es > 0.0))
                continue;
            p[ZIRURI_BETA_D] = p[ZIRURI_BETA_Z] = f;
            p[ZIRURI_EPS_D] = -f / s.es;
            p[ZIRURI_EPS_Z] = f / s.es;
            p[ZIRURI_EXPONENT] = 1.0;
            // No hardening here: ftd plays no part, unlike in Msq_Steel_Params, which stores the
            // slope from Msq_Hardening_Slope.
            p[ZIRURI_STEIGUNG] = 0.0;
            p[ZIRURI_EPS_U] = s.eps_uk;
            p[ZIRURI_EPS_V] = s.law_parameter;
        }
        Ziruri_Exchange_Law_Params(p, group, p);
        Msq_Set_Law_Curve(group->group_law, steel_curve);
    }
}

int Msq_Load_Factor_Code(double load_factor)
{
    // The smaller bound comes first, since such factors also lie below 0.995. Exactly 0.995
    // carries, 0.994 is too small.
    if (load_factor < 1e-8)
        return MSQ_AREAS_NO_CAPACITY;
    if (load_factor < 0.995)
        return MSQ_AREAS_TOO_SMALL;
    return MSQ_AREAS_CARRY;
}

double Msq_Ratio_To_Section(Ziruri_Section *section, double concrete_m2)
{
    Ziruri_Section_Values concrete{};
    // Written as negated comparisons so that a NaN area also ends in the neutral factor 1, which
    // leaves the ratio unchanged.
    if (!section || !(concrete_m2 > 0.0) || !Ziruri_Compute_Section_Values(section, ZIRURI_SELECT_CONCRETE, 1, &concrete) ||
        !(concrete.area > 0.0))
        return 1.0;
    // For 0.30 m2 against 0.24 m2 in the engine the factor is 1.25, so a ratio of 2 % becomes 2.5
    // %.
    return concrete_m2 / concrete.area;
}

int Msq_Check_With_Areas(double *areas, Ziruri_Section *section, const double *input, double *result)
{
    if (!areas || !section || !input || !result)
        return MSQ_AREAS_FAILED;
    // Returns before any group state is touched; all three values must be small, so a single
    // moment is enough to go on.
    if (std::fabs(input[0]) < 0.001 && std::fabs(input[1]) < 0.001 && std::fabs(input[2]) < 0.001) {
        result[ZIRURI_R_LOAD_FACTOR] = 0.0;
        for (int i = ZIRURI_R_STEEL_MIN; i <= ZIRURI_R_STEEL_MAX; ++i)
            result[i] = 0.0;
        return MSQ_AREAS_NO_FORCES;
    }
    // All steel groups are gathered before a state is set, so a section with too many fails
    // unchanged.
    Ziruri_Group *steel[MSQ_MAX_AREA_GROUPS];
    int n = 0;
    for (int i = 0; i < Ziruri_Count_Groups(section); ++i) {
        Ziruri_Group *group = Ziruri_Get_Group(section, i);
        if (!group || Ziruri_Law_Typ(group->group_law) != STEEL_LAW)
            continue;
        if (n == MSQ_MAX_AREA_GROUPS)
            return MSQ_AREAS_FAILED;
        steel[n++] = group;
    }
    for (int k = 0; k < n; ++k) {
        const int members = Ziruri_Count_Points(steel[k]) + Ziruri_Count_Lines(steel[k]);
        Ziruri_Group_State state = {0, 0, 0.0};
        // An area of 12 over 8 points gives each 1.5. The member test also keeps an empty group
        // from dividing by zero; it stays off.
        if (areas[k] >= 0.0001 && members > 0)
            state = {1, 0, areas[k] / members};
        // The previous state is dropped, so the section keeps the states set here after the
        // return, whatever the result.
        Ziruri_Group_State previous;
        Ziruri_Set_Group_State(&previous, steel[k], &state);
    }
    // Takes no section argument: it works on the current one, so the caller must have made section
    // current beforehand.
    Ziruri_Analyse(4, input, result);
    // Three zeros here count as no result; the early return above has already dealt with input
    // that is practically zero.
    const bool analysed = result[ZIRURI_R_GIVEN] != 0.0 || result[ZIRURI_R_GIVEN + 1] != 0.0 ||
                          result[ZIRURI_R_GIVEN + 2] != 0.0;
    if (!analysed)
        return MSQ_AREAS_FAILED;
    const int code = Msq_Load_Factor_Code(result[ZIRURI_R_LOAD_FACTOR]);
    if (code != MSQ_AREAS_CARRY)
        return code;
    // Reached only when the areas carry. They are overwritten in place: 10 with a scale of 0.8
    // becomes 8.
    for (int k = 0; k < n; ++k)
        areas[k] *= result[ZIRURI_R_SCALE];
    return MSQ_AREAS_CARRY;
}
