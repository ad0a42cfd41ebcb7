// nad_ec2_fields.cpp - the field table of the EN 1992 block: recommended
// values of EN 1992-1-1, EN 1992-1-2 and EN 1992-2 and the values used for
// the older German design codes, one row per field in record order.
#include "nad/nad_ec2_fields.h"

#include "nad/nad_ec2.h"

#include <cstring>

// Expands to the first five members of an Ec2_Field, so each row adds only its two value lists in
// braces. Name and offset both come from the one argument f and cannot drift apart. The count n is
// typed by hand: it must equal the array length of the member in Nad_Ec2_Params and may not exceed
// 12, the room in recommended and older.
#define D(f, n, fl) #f, EC2_DOUBLE, offsetof(Nad_Ec2_Params, f), n, fl
// The count is fixed at 1, so an int row always stands for one element.
#define I(f, fl) #f, EC2_INT, offsetof(Nad_Ec2_Params, f), 1, fl

// The order of rows is part of the sheet numbering, because Numbered counts through them:
// c_min_dur takes values 0 to 11, delta_c_dur_gamma 12 to 23, gamma_c 24 to 27. Inserting, moving
// or resizing a row shifts every later number of the same kind. A value list shorter than 12 is
// filled up with zeros, so {0} means zero for each element.
static const Ec2_Field FIELDS[] = {
    {I(base_number, 0), {0}, {0}},
    {I(layout_version, EC2_NO_COMPARE | EC2_NO_COPY), {20}, {20}},
    {D(c_min_dur, 12, 0), {0, 1, 1.5, 2.5, 2.5, 3, 3.5, 4, 4.5, 3.5, 4, 4.5}, {0, 0, 1, 2, 2, 2.5, 4, 4, 4, 4, 4, 4}},
    {D(delta_c_dur_gamma, 12, 0), {0}, {0, 0, 0, 0, 0, 0, 1, 0.5, 0, 1, 0.5, 0}},
    {D(gamma_c, 4, 0), {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {D(gamma_s, 4, 0), {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
    {D(gamma_c_sls, 1, 0), {1}, {1}},
    {D(gamma_s_sls, 1, 0), {1}, {1}},
    {D(delta_c_dev, 1, 0), {1}, {1.5}},
    {D(delta_c_dur_st, 1, 0), {0}, {0}},
    {D(delta_c_dur_add, 1, 0), {0}, {0}},
    {D(alpha_cc, 1, 0), {1}, {0.85}},
    {D(alpha_ct, 1, 0), {1}, {1}},
    {D(alpha_cc_pl, 1, 0), {0.8}, {0.85}},
    {D(alpha_ct_pl, 1, 0), {0.8}, {1}},
    {D(alpha_lcc, 1, 0), {0.85}, {0.75}},
    {D(alpha_lct, 1, 0), {0.85}, {1}},
    {D(gamma_ce, 1, 0), {1.2}, {1.5}},
    {D(as_min_beam, 1, 0), {0.26}, {1}},
    {D(as_min_column, 1, 0), {0.1}, {0.15}},
    {D(as_vmin_wall, 1, 0), {0.002}, {0.0015}},
    {D(as_min_beam_floor, 1, 0), {0.0013}, {0}},
    {D(as_min_column_floor, 1, 0), {0.002}, {0}},
    {D(k1_redistribution, 1, 0), {0.44}, {0.64}},
    {D(k2_redistribution, 1, 0), {1.25}, {0.8}},
    {D(k3_redistribution, 1, 0), {0.54}, {0.72}},
    {D(k4_redistribution, 1, 0), {1.25}, {0.8}},
    {D(k5_redistribution, 1, 0), {0.7}, {0.7}},
    {D(k6_redistribution, 1, 0), {0.8}, {0.85}},
    {D(spare_value_1, 1, 0), {0.7}, {0.8}},
    {D(c_rd_c_factor, 1, 0), {0.18}, {0.15}},
    {D(v_min_factor, 1, 0), {0.0525}, {0}},
    {D(k1_shear, 1, 0), {0.15}, {0.12}},
    {D(nu_shear, 1, 0), {0.6}, {0.75}},
    {D(nu_torsion, 1, 0), {0.6}, {0.75}},
    {D(c_lrd_c_factor, 1, 0), {0.15}, {0.15}},
    {D(v_l_min_factor, 1, 0), {0.042}, {0}},
    {D(k_l1, 1, 0), {0.15}, {0.12}},
    {D(nu_l_shear, 1, 0), {0.5}, {0.75}},
    {D(nu_l_torsion, 1, 0), {0.5}, {0.75}},
    {D(cot_theta_min, 1, 0), {1}, {0.5773503}},
    {D(cot_theta_max, 1, 0), {2.5}, {3}},
    {D(nu_1, 1, 0), {0.6}, {0.75}},
    {D(nu_1l, 1, 0), {0.5}, {0.75}},
    {D(alpha_cw, 1, 0), {1}, {1}},
    {D(k_flange, 1, 0), {0.4}, {0}},
    {D(c_interface, 4, 0), {0.5, 0.4, 0.2, 0.05}, {0.5, 0.4, 0.2, 0}},
    {D(mu_interface, 4, 0), {0.9, 0.7, 0.6, 0.5}, {0.9, 0.7, 0.6, 0.5}},
    {D(nu_interface, 4, 0), {0.6, 0.6, 0.6, 0.6}, {0.7, 0.5, 0.2, 0}},
    {D(rho_w_min, 1, 0), {0.08}, {0.16}},
    {D(cot_theta_f_tension, 1, 0), {1}, {1}},
    {D(cot_theta_f_compression, 1, 0), {1.2}, {1.2}},
    {D(k_p, 1, 0), {1.5}, {1}},
    {D(k3_crack, 1, 0), {3.4}, {0}},
    {D(k4_crack, 1, 0), {0.425}, {0.2777777778}},
    {D(k1_fatigue, 1, 0), {0.85}, {1}},
    {D(gamma_f_fat, 1, 0), {1}, {1}},
    {D(k_span, 5, 0), {1, 1.3, 1.5, 1.2, 0.4}, {1, 0.8, 0.6, 0.7, 2.4}},
    {D(k1_bar_spacing, 1, 0), {1}, {1}},
    {D(beta_1, 1, 0), {0.15}, {0.25}},
    {D(beta_2, 1, 0), {0.25}, {0.25}},
    {D(theta_0_denominator, 1, 0), {200}, {200}},
    {D(gamma_m_fi, 1, 0), {1}, {1}},
    {D(lambda_c_factor, 1, 0), {0.5}, {0}},
    {D(k_hsc_section, 1, 0), {1.1}, {1}},
    {D(k_m_hsc, 1, 0), {0.95}, {1}},
    {D(lambda_lim_factor, 1, 0), {10.78}, {16}},
    {D(gamma_c_bridge, 4, 0), {1.5, 1.5, 1.5, 1.2}, {1.5, 1.5, 1.5, 1.3}},
    {D(gamma_s_bridge, 4, 0), {1.15, 1.15, 1.15, 1}, {1.15, 1.15, 1.15, 1}},
    {D(alpha_cc_bridge, 1, 0), {0.85}, {0.85}},
    {D(alpha_ct_bridge, 1, 0), {1}, {1}},
    {D(c_rd_c_factor_bridge, 1, 0), {0.18}, {0.15}},
    {D(v_min_factor_bridge, 1, 0), {0.0525}, {0}},
    {D(k1_shear_bridge, 1, 0), {0.15}, {0.12}},
    {D(cot_theta_min_bridge, 1, 0), {1}, {0.5773503}},
    {D(cot_theta_max_bridge, 1, 0), {2.5}, {3}},
    {D(alpha_cw_bridge, 1, 0), {1}, {1}},
    {D(nu_1_bridge, 1, 0), {0.6}, {0.75}},
    {D(k1_fatigue_bridge, 1, 0), {0.85}, {1}},
    {D(k1_stress_bridge, 1, EC2_KEEP_OLDER), {0.6}, {0}},
    {D(k2_stress_bridge, 1, EC2_KEEP_OLDER), {0.45}, {0}},
    {D(k3_stress_bridge, 1, EC2_KEEP_OLDER), {0.8}, {0}},
    {D(k4_stress_bridge, 1, EC2_KEEP_OLDER), {1}, {0}},
    {D(k5_stress_bridge, 1, EC2_KEEP_OLDER), {0.65}, {0}},
    {D(as_min_column_bridge, 1, 0), {0.1}, {0.15}},
    {D(as_min_column_floor_bridge, 1, 0), {0.002}, {0}},
    {D(r_sup_pretensioned, 1, EC2_KEEP_OLDER), {1.05}, {0}},
    {D(r_sup_posttensioned, 1, EC2_KEEP_OLDER), {1.1}, {0}},
    {D(r_inf_pretensioned, 1, EC2_KEEP_OLDER), {0.95}, {0}},
    {D(r_inf_posttensioned, 1, EC2_KEEP_OLDER), {0.9}, {0}},
    {I(as_min_beam_mode, 0), {2}, {2}},
    {I(as_min_column_mode, 0), {2}, {2}},
    {I(as_vmin_wall_mode, 0), {2}, {2}},
    {I(k2_mode, 0), {2}, {1}},
    {I(k4_mode, 0), {2}, {1}},
    {I(v_min_mode, 0), {2}, {2}},
    {I(nu_shear_mode, 0), {2}, {2}},
    {I(v_l_min_mode, 0), {2}, {2}},
    {I(nu_l_mode, 0), {2}, {2}},
    {I(nu_1_mode, 0), {2}, {2}},
    {I(nu_1l_mode, 0), {2}, {2}},
    {I(rho_w_min_mode, 0), {2}, {2}},
    {I(lambda_c_mode, 0), {1}, {1}},
    {I(steel_class_fire, 0), {0}, {0}},
    {I(hsc_class_fire, 0), {1}, {1}},
    {I(lambda_lim_mode, 0), {2}, {2}},
    {I(as_min_column_mode_bridge, 0), {2}, {2}},
    {I(v_min_mode_bridge, 0), {2}, {2}},
    {I(nu_1_mode_bridge, 0), {2}, {2}},
    {D(spare_value_2, 1, EC2_NO_COMPARE | EC2_NO_COPY), {0}, {0}},
    {D(spare_value_3, 1, EC2_NO_COMPARE | EC2_NO_COPY), {0}, {0}},
    {I(spare_option, 0), {0}, {0}},
};

#undef D
#undef I

// The rows have static storage, so the pointer stays valid for the whole run.
const Ec2_Field *Ec2_Fields() { return FIELDS; }

// Taken from the array itself, so loops over the table pick up a new row without further change.
int Ec2_Field_Count() { return (int)(sizeof FIELDS / sizeof FIELDS[0]); }

// The index i is not checked: the caller keeps it from 0 to f.count - 1, and block must point to a
// Nad_Ec2_Params, since the offsets were taken from that type.
double Ec2_Field_Get(const void *block, const Ec2_Field &f, int i)
{
    // The offset counts bytes, hence the step through a char pointer.
    const char *base = (const char *)block + f.offset;
    if (f.kind == EC2_INT) {
        int v;
        // Copying the bytes avoids reading through a cast pointer and asks nothing of the
        // alignment.
        std::memcpy(&v, base + i * sizeof(int), sizeof v);
        return v;
    }
    double v;
    std::memcpy(&v, base + i * sizeof(double), sizeof v);
    return v;
}

void Ec2_Field_Set(void *block, const Ec2_Field &f, int i, double value)
{
    char *base = (char *)block + f.offset;
    if (f.kind == EC2_INT) {
        // The conversion cuts towards zero, so 2.9 is stored as 2; the value must fit in an int.
        int v = (int)value;
        std::memcpy(base + i * sizeof(int), &v, sizeof v);
    } else {
        std::memcpy(base + i * sizeof(double), &value, sizeof value);
    }
}

// The sheets count the doubles of the record from the first one on, and the
// mode ints from the first int after the doubles; both are found through
// the field table, never by indexing past an array member.
static void *Numbered(void *block, Ec2_Field_Kind kind, int skip, int n)
{
    // A negative n has to be stopped here: it would pass the test against the first counted row
    // and give an address in front of that row.
    if (!block || n < 0)
        return nullptr;
    // Number of elements in the matching rows already passed, which is also the number of the next
    // row's first element.
    int counted = 0;
    for (int k = 0; k < Ec2_Field_Count(); k++) {
        const Ec2_Field &f = FIELDS[k];
        // The kind is tested first, so only rows of the wanted kind use up skip. With EC2_INT and
        // skip 2, base_number and layout_version drop out and as_min_beam_mode becomes number 0.
        if (f.kind != kind || skip-- > 0)
            continue;
        // For value 25 the first two double rows bring counted to 24; gamma_c then covers 24 to
        // 27, and the result is the address of gamma_c[1].
        if (n < counted + f.count)
            return (char *)block + f.offset + (n - counted) * (kind == EC2_INT ? sizeof(int) : sizeof(double));
        counted += f.count;
    }
    // The number lies beyond the last element of this kind.
    return nullptr;
}

// The pointer leads into the caller's block, so writing through it changes the block, and it lives
// no longer than the block does.
double *Nad_Ec2_Value(Nad_Ec2_Params *block, int n)
{
    // The limit keeps spare_value_2 and spare_value_3 out of reach; by plain counting they would
    // be values 135 and 136.
    return n < NAD_EC2_SHEET_VALUES ? static_cast<double *>(Numbered(block, EC2_DOUBLE, 0, n)) : nullptr;
}

// Works like Nad_Ec2_Value but on the int rows. The limit of 19 leaves out spare_option, which
// would be the next number.
int *Nad_Ec2_Mode(Nad_Ec2_Params *block, int k)
{
    // The ints base_number and layout_version stand before the doubles.
    return k < NAD_EC2_SHEET_MODES ? static_cast<int *>(Numbered(block, EC2_INT, 2, k)) : nullptr;
}
