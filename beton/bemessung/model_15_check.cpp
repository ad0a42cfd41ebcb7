// model_15_check.cpp - load normalisation, the data check before each
// uniaxial design, the normalisation after reading an older file and the
// complete check of a member-15 record.
#include <algorithm>
#include <climits>
#include <cmath>

#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_15_internal.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"

namespace {

// A double truncated towards zero into the int range (NaN gives 0).
int Truncated(double value)
{
    if (!(value == value))
        return 0;
    if (value >= (double)INT_MAX)
        return INT_MAX;
    if (value <= (double)INT_MIN)
        return INT_MIN;
    return (int)value;
}

// Derived design variant of the design mode as a number: 1 for 2.x, 2 for
// 3.x (3 for walls and shells), else 0.
int Design_Variant(double mode_value, int kind)
{
    if (mode_value <= 0.1)
        return 0;
    const int n = Truncated(mode_value - 1.0);
    if (n == 1)
        return 1;
    if (n == 2)
        return (kind == 6 || kind == 7) ? 3 : 2;
    return 0;
}

} // namespace

double Model15_Plate_Xd_Limit(const Model15_Section *r, double value)
{
    const Material_Set &m = r->materials;
    if (r->section_kind == 6) {
        const bool normal = m.concrete_count > 0 && m.concrete && m.concrete[0].fck < 54.9 &&
                            !m.concrete[0].lightweight;
        return normal ? 0.45 : 0.35;
    }
    return (m.ec2 == 0 && m.ec2_bridge == 0) ? Stbmat_Limit_Xd(&m, value) : value;
}

int Model15_Normalise_Loads(Model15_Section *record)
{
    if (!record)
        return 0;
    Model15_Section *r = record;
    Calc15_Check_List &list = r->bending_list;
    if (!list.rows) {
        list.count = 0;
    } else {
        for (int i = 0; i < list.count; ++i) {
            Calc15_Combination_Row &row = list.rows[i];
            row.factor_v = std::fabs(row.factor_v);
            if (row.factor_v < 0.001 || (std::fabs(row.v) < 0.001 && std::fabs(row.t) < 0.001))
                row.factor_v = 1.75;
        }
    }
    double *sv = r->shear_values;
    int *ss = r->shear_settings;
    for (int i : {3, 4})
        if (sv[i] < 0.0)
            sv[i] = 0.3;
    if (r->materials.new_codes == 0 && ss[1] > 2 && ss[1] != 13)
        ss[1] = 2;
    const int kind = r->section_kind;
    if (kind == 5 || kind == 7) {
        if (ss[0] == 0)
            ss[0] = 1;
    } else if (kind >= 1 && kind <= 3 && ss[0] > 0) {
        ss[0] = 0;
        ss[3] = 0;
    } else if (ss[0] == 0) {
        ss[3] = 0;
    }
    for (int i : {1, 2})
        if (sv[i] < 0.0)
            sv[i] = 0.0;
    if (kind != 1 && kind != 2)
        sv[3] = sv[4] = sv[7] = sv[8] = 0.0;
    if (kind != 3)
        r->shear_flange_values[4] = 1.0; // the shear factor
    return 0;
}

int Model15_Check_Data(Model15_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    Model15_Section *r = record;
    const int kind = r->section_kind;

    r->design_mode_value = std::fabs(r->design_mode_value);
    r->max_reinf = std::fabs(r->max_reinf);
    r->design_variant = Design_Variant(r->design_mode_value, kind);
    for (double &a : r->given_as)
        a = std::fabs(a);
    r->given_link = std::fabs(r->given_link);

    if (Calc15_Plate_Kind(kind)) {
        if (r->design_mode == 0)
            r->design_mode = 1;
        if (r->plate_factor < 0.0)
            r->plate_factor = 0.0;
    }
    if (r->resultant_flags[0] < 1 || r->resultant_flags[0] > 2)
        r->resultant_flags[0] = 1;
    if (r->resultant_flags[1] < 1 || r->resultant_flags[1] > 2)
        r->resultant_flags[1] = 2;

    const int crack = Model15_Check_Crack_Data(r, stream);
    const int fatigue = Model15_Check_Fatigue_Data(r, stream);
    Model15_Normalise_List_One(r, stream);
    Model15_Normalise_Loads(r);
    Model15_Normalise_List_Three(r, stream);
    Model15_Normalise_List_Two(r, stream);

    // The largest ratio is the one the user set. Only the old DIN 1045 path
    // (global safety factor) gives the minimum as a ratio (min_reinf_given
    // 1), and a minimum ratio above the largest ratio raises it; the newer
    // codes carry in design_mode_value the code of the minimum rule (1 by
    // combination, 2 beams, 3 columns), which is no ratio.
    if (r->materials.new_codes == 0 && r->min_reinf_given == 1 && r->max_reinf_in_percent == 1)
        r->max_reinf = std::max(r->design_mode_value, r->max_reinf);
    int result = (crack || fatigue) ? 1 : 0;

    if (r->design_mode < 0 || r->design_mode > 4)
        r->design_mode = 0;
    if (r->design_mode == 4 && (r->calc_kind == 4 || r->crack_switch || r->fatigue_switch || r->stress_switch ||
                                r->tightness_switch || r->fire_switch))
        r->design_mode = 0;

    double xd = std::clamp(r->xd_limit_input, 0.0, 1.0);
    if (!(r->xd_limit_input == r->xd_limit_input))
        xd = 0.0;
    r->xd_limit_input = xd;
    if (r->materials.new_codes == 0)
        r->materials.xi_limit = 0.0;
    else if (Calc15_Plate_Kind(kind) && xd < 0.001)
        r->materials.xi_limit = Model15_Plate_Xd_Limit(r, xd);
    else
        r->materials.xi_limit = xd;

    if (Stbmat_Design_Laws(&r->materials, 0) != 0)
        result = 1;
    return result;
}

void Model15_Normalise_After_Read(Model15_Section *record)
{
    if (!record)
        return;
    Model15_Section *r = record;
    Calc15_Check_List &list = r->bending_list;
    const bool plate = Calc15_Plate_Kind(r->section_kind);
    const int rows = list.rows ? list.count : 0;
    const int plates = list.plate_rows ? list.plate_count : 0;

    if (CODE_CHANGE_PENDING) {
        for (int i = 0; i < rows; ++i) {
            list.rows[i].factor_1 = 0.0;
            list.rows[i].factor_v = 1.75;
        }
        if (plate)
            for (int i = 0; i < plates; ++i) {
                list.plate_rows[i].factor = 0.0;
                list.plate_rows[i].factor_v = 1.75;
            }
        CODE_CHANGE_PENDING = 0;
    }

    const bool new_codes = r->materials.new_codes != 0;
    if (r->section_kind >= 0 && r->section_kind <= 3) {
        for (int i = 0; i < rows; ++i) {
            Model15_Normalise_Force_Row(&list, i);
            if (new_codes) {
                Calc15_Combination_Row &row = list.rows[i];
                row.factor_1 = row.factor_v = 1.0;
                row.factor_2 = row.n_2 = row.m_2 = 0.0;
            }
        }
    } else if (plate) {
        for (int i = 0; i < plates; ++i) {
            Calc15_Plate_Row &p = list.plate_rows[i];
            if (new_codes) {
                p.factor = p.factor_v = 1.0;
            } else {
                Model15_Set_Force_Record(&list, i, p.factor, p.n_x, p.n_y, p.n_xy, p.m_x, p.m_y, p.m_xy,
                                         p.factor_v, p.v_x, p.v_y);
            }
        }
    }

    // The older program's files: a crack check switch <= 0 means "on".
    if (Model15_Crack_Steps(r, false) && Model15_Crack_Width_Missing(r) && !REFRESH_MODE)
        PrintMessage("%s", "Fehler: Rissbreite");
    Model15_Check_Fatigue_Data(r, nullptr);
    Model15_Normalise_List_One(r, nullptr);
    Model15_Normalise_List_Three(r, nullptr);
    Model15_Normalise_List_Two(r, nullptr);
}

int Model15_Check_All(Model15_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    int result = Model15_Normalise_Section(record, stream);
    if (Stbmat_Design_Laws(&record->materials, 0) != 0)
        result = 1;
    Model15_Normalise_After_Read(record);
    if (Model15_Check_Data(record, stream) != 0)
        result = 1;
    return result;
}
