// model_21_check.cpp - the parameter check of the member-21 record, which
// the calculation run also applies to the biaxial check block before every
// biaxial design, and the whole-record check.
#include <algorithm>
#include <cmath>

#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_internal.h"
#include "beton/bemessung/model_21_polygon.h"

namespace {

// The minimum-reinforcement rule of the option (model option + 0.1): 0 up
// to 0.1, else the option less 1 cut to an integer, kept when 1 (beams) or
// 2 (columns), else 0. Non-finite options give 0.
int Minimum_Rule(double option)
{
    if (!(option > 0.1) || !std::isfinite(option))
        return 0;
    const double n = std::trunc(option - 1.0);
    return (n == 1.0 || n == 2.0) ? (int)n : 0;
}

// Group rows that a loop may visit: group_count bounded by the table.
int Group_Rows(const Model21_Section *r)
{
    return std::clamp(r->group_count, 0, CALC21_MAX_GROUPS);
}

} // namespace

int Model21_Check_Parameters(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    if (r->section_kind == 4) {
        r->distribution_mode = -1;
        if (r->crack_on > 0)
            r->crack_on = 0;
    }

    r->min_reinforcement_option = std::fabs(r->min_reinforcement_option);
    r->max_reinforcement = std::fabs(r->max_reinforcement);
    r->min_reinforcement_rule = Minimum_Rule(r->min_reinforcement_option);
    r->start_links = std::fabs(r->start_links);

    const int n = Group_Rows(r);
    for (int i = 0; i < n; ++i) {
        Calc21_Group_Row &g = r->groups[i];
        if (g.active < 0)
            g.active = 0;
        g.base_area = std::fabs(g.base_area);
        g.max_area = std::fabs(g.max_area);
        g.group_factor = std::fabs(g.group_factor);
    }
    for (int i = n; i < CALC21_MAX_GROUPS; ++i)
        r->groups[i] = Calc21_Group_Row{};

    if (r->strain_switch < 1 || r->strain_switch > 2)
        r->strain_switch = 2;
    Model21_Normalise_List_One(r);
    const int crack = Model21_Check_Strain_Crack_Data(r, stream);
    const int fatigue = Model21_Check_Fatigue_Data(r, stream);
    Model21_Normalise_Loads(r);
    Model21_Normalise_List_Two(r);

    // The largest ratio is the one the user set, 100 % when none is set.
    // Only the old DIN 1045 path (global safety factor) gives the minimum
    // as a ratio, and a minimum ratio above the largest ratio raises it;
    // under the newer codes the option is the code of the minimum rule
    // (1.1 by combination, 2.1 beams, 3.1 columns), which is no ratio.
    const double minimum_ratio = r->materials.new_codes == 0 && r->min_value_is_ratio && r->max_value_is_ratio
                                     ? r->min_reinforcement_option
                                     : 0.0;
    const double larger = std::max(minimum_ratio, r->max_reinforcement);
    r->max_reinforcement = larger < 0.0001 ? 100.0 : larger;

    for (int i = 0; i < n; ++i)
        if (r->groups[i].active > r->group_count) {
            Model21_Message("Rangnummer > Anzahl Bewehrungsgruppen, Gruppe wird deaktiviert!");
            r->groups[i].active = 0;
        }

    int strains = 0;
    if (r->strain_steel_limit < r->strain_concrete_limit - 0.0001) {
        Model21_Error(stream, "Fehler: Betondehnung > Stahldehnung");
        strains = 1;
    }

    r->materials.xi_limit = r->materials.new_codes ? 1.0 : 0.0;
    Stbmat_Design_Laws(&r->materials, 0);

    if (r->materials.new_codes && r->joint_on) {
        Model21_Message("Fugen werden bei zweiachsiger Bemessung\nnicht berücksichtigt!");
        r->joint_on = 0;
    }
    return (crack || fatigue || strains) ? 1 : 0;
}

int Model21_Check_All(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    const int section = record->section_kind == 4 ? Model21_Check_Polygon_Areas(record, stream)
                                                  : Model21_Normalise_Dimensions(record, stream);
    const int laws = Stbmat_Design_Laws(&record->materials, 0);
    const int lists = Model21_Check_Lists(record);
    const int parameters = Model21_Check_Parameters(record, stream);
    return (section || laws || lists || parameters) ? 1 : 0;
}
