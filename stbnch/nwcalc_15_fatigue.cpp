// nwcalc_15_fatigue.cpp - the fatigue driver of standard sections: the
// design fatigue strength of the concrete, the stress ranges of the
// reinforcement over the groups of combinations that act in turn, then the
// concrete, the links and the struts (EN 1992-1-1, 6.8), with the envelope
// per position and per direction.
#include <algorithm>
#include <cmath>
#include <vector>

#include "material/creep_shrinkage.h"
#include "stbnch/calc_15_slots.h"
#include "stbnch/nwcalc_15.h"
#include "stbnch/nwcalc_15_internal.h"
#include "stbnch/swing_check_section.h"

namespace {

// Partial factors of fatigue, EN 1992-1-1 Table 2.1N, taken when the block
// holds none.
constexpr double GAMMA_C_FAT = 1.5;
constexpr double GAMMA_S_FAT = 1.15;

// Creep inputs of the concrete entry (in the order of the creep calculator).
enum { CREEP_ON = 0, SHRINKAGE_ON = 1, CEMENT_CLASS = 2 };

// Keeps gamma_c and gamma_s of the set and alpha_cc of its first concrete
// and puts them back on every way out.
class Factor_Guard {
  public:
    explicit Factor_Guard(Material_Set *m)
        : m_(m), gamma_c_(m->gamma_c), gamma_s_(m->gamma_s), alpha_cc_(m->concrete[0].alpha_cc)
    {
    }
    ~Factor_Guard()
    {
        m_->gamma_c = gamma_c_;
        m_->gamma_s = gamma_s_;
        m_->concrete[0].alpha_cc = alpha_cc_;
    }
    Factor_Guard(const Factor_Guard &) = delete;
    Factor_Guard &operator=(const Factor_Guard &) = delete;

  private:
    Material_Set *m_;
    double gamma_c_, gamma_s_, alpha_cc_;
};

// alpha_cc of the persistent design situation (EN 1992-1-1, 3.1.6 (1)):
// from the annex, for lightweight concrete alpha_lcc (11.3.5 (1)), for the
// bridge code its own; 1.0 under OENORM; 0.85 without an annex value. The
// concrete entry's own factor is not taken: the service state before the
// drivers has set it to 1.0.
double Alpha_Cc(const Material_Set &m)
{
    if (m.austrian)
        return 1.0;
    const Nad_Ec2_Params *a = m.annex;
    double alpha = 0.0;
    if (a && m.ec2)
        alpha = m.concrete[0].lightweight ? a->alpha_lcc : a->alpha_cc;
    else if (a && m.ec2_bridge)
        alpha = a->alpha_cc_bridge;
    return alpha > 0.001 ? alpha : 0.85;
}

// k1 of the design fatigue strength (EN 1992-1-1, 6.8.7 (1); EN 1992-2,
// 6.8.7 (101) for the bridge code); 0.85 without an annex value.
double K1_Fatigue(const Material_Set &m)
{
    const Nad_Ec2_Params *a = m.annex;
    double k1 = 0.0;
    if (a)
        k1 = m.ec2_bridge && !m.ec2 ? a->k1_fatigue_bridge : a->k1_fatigue;
    return k1 > 0.001 ? k1 : 0.85;
}

// Whether the concrete carries a creep input, and with it its cement class.
bool Has_Cement_Class(const Concrete_Material &c)
{
    return c.creep_switches[CREEP_ON] || c.creep_switches[SHRINKAGE_ON] || std::fabs(c.phi) > 0.001 ||
           std::fabs(c.eps_cs) > 1.0e-6;
}

} // namespace

double Nwcalc15_Beta_Cc(const Material_Set *m, double t0)
{
    const double t = t0 < 1.0 ? 28.0 : t0;
    if (!m || m->concrete_count < 1 || !m->concrete)
        return 1.0;
    const Concrete_Material &c = m->concrete[0];
    // The strength development of the set's code: EN 1992-1-1 (3.2) with s
    // by the cement class, DIN 1045-1 (123) with s = 0.2. The creep module's
    // code mode is the caller's and is put back.
    const bool eurocode = m->ec2 || m->ec2_bridge;
    const int saved_mode = CREEP_CODE_MODE;
    Creep_Set_Code_Mode(eurocode ? 4 : 1);
    const bool known = Has_Cement_Class(c);
    double beta = Creep_Strength_Development(known ? c.creep_switches[CEMENT_CLASS] : 0, t);
    CREEP_CODE_MODE = saved_mode;
    // Without a cement class the slow cement (s = 0.38) is assumed; beyond
    // 28 days no gain is counted, since a faster cement would gain less.
    if (eurocode && !known && t > 28.0)
        beta = std::min(beta, 1.0);
    return beta;
}

double Nwcalc15_Fcd_Fat(const Material_Set *m, double gamma_c, double t0)
{
    if (!m || !m->new_codes || m->concrete_count < 1 || !m->concrete)
        return 1.0;
    const double fck = m->concrete[0].fck;
    // EN 1992-1-1, (6.76): f_cd,fat = k1 beta_cc(t0) f_cd (1 - f_ck/250).
    const double fcd = Alpha_Cc(*m) * fck / gamma_c;
    return K1_Fatigue(*m) * Nwcalc15_Beta_Cc(m, t0) * fcd * (1.0 - fck / 250.0);
}

namespace {

struct Fatigue_Driver {
    Calc15_Block *b;
    Calc15_Result_Area *r;
    const Calc15_Check_List *list;
    int sub_rows;
    int code;
    Fatigue_Record rec;
    std::vector<double> n, m, v;
    // The bar pass's record of each group: its concrete check ran with the
    // group's final bars.
    std::vector<Fatigue_Record> bar_results;
    std::vector<char> bar_done;
};

// The combinations of group g into the force arrays; their number.
int Fill_Group(Fatigue_Driver *f, int g, bool shear)
{
    int count = 0;
    for (int i = g; i < f->list->count; i += f->sub_rows) {
        Nwcalc15_Row_Forces(f->b, f->list, i, &f->n[count], &f->m[count]);
        f->v[count] = shear ? f->list->rows[i].v : 0.0;
        ++count;
    }
    f->rec.n_comb = count;
    return count;
}

void Set_Pair(Fatigue_Driver *f, int d, const double *areas)
{
    Nwcalc15_Pair_Distances(f->b, d, &f->rec.dist_top, &f->rec.dist_bottom);
    f->rec.as_bottom = areas[2 * d];
    f->rec.as_top = areas[2 * d + 1];
}

// The four steel stresses of a layer of the record [N/mm2].
struct Layer_Stresses {
    double max, min, max_given, min_given;
};

Layer_Stresses Layer(const Fatigue_Record &r, int face)
{
    if (face == 0)
        return {r.sigma_max_bottom, r.sigma_min_bottom, r.sigma_max_bottom_given, r.sigma_min_bottom_given};
    return {r.sigma_max_top, r.sigma_min_top, r.sigma_max_top_given, r.sigma_min_top_given};
}

void Store_Layer(Calc15_Result_Area *r, int q, const Layer_Stresses &s)
{
    r->fatigue_sigma_max[q] = 1000.0 * s.max;
    r->fatigue_sigma_min[q] = 1000.0 * s.min;
    r->fatigue_sigma_max_given[q] = 1000.0 * s.max_given;
    r->fatigue_sigma_min_given[q] = 1000.0 * s.min_given;
}

// Bar pass (stress ranges of the reinforcement). False when a check's
// error mark ended it (reinf[0] holds the mark).
bool Bar_Pass(Fatigue_Driver *f, const double *handed, double *reinf)
{
    Calc15_Result_Area *r = f->r;
    for (int g = 0; g < f->sub_rows; ++g) {
        if (Fill_Group(f, g, false) < 2)
            continue;
        const int d = Nwcalc15_Row_Direction(g, f->sub_rows);
        Set_Pair(f, d, handed);
        f->rec.check_links = 0;
        Swing_Check_Section(f->code, &f->rec);
        f->bar_results[static_cast<size_t>(g)] = f->rec;
        f->bar_done[static_cast<size_t>(g)] = 1;
        const bool first = Nwcalc15_Direction_Start(g, f->sub_rows);
        for (int face = 0; face < 2; ++face) {
            const int q = 2 * d + face;
            const double a = face == 0 ? f->rec.as_bottom : f->rec.as_top;
            const Layer_Stresses s = Layer(f->rec, face);
            if (a < -0.1) {
                reinf[0] = a;
                r->fatigue_failure = f->rec.failure;
                r->fatigue_failure_comb = f->rec.failure_comb;
                r->fatigue_sigma_max_given[q] = 1000.0 * s.max_given;
                r->fatigue_sigma_min_given[q] = 1000.0 * s.min_given;
                return false;
            }
            if (first) {
                reinf[q] = a;
                Store_Layer(r, q, s);
            } else if (std::fabs(a - reinf[q]) < 0.001) {
                if (1000.0 * (s.max - s.min) > r->fatigue_sigma_max[q] - r->fatigue_sigma_min[q])
                    Store_Layer(r, q, s);
            } else if (a > reinf[q]) {
                reinf[q] = a;
                Store_Layer(r, q, s);
            }
        }
    }
    return true;
}

// Link settings of the concrete, link and strut pass.
void Link_Settings(Fatigue_Driver *f)
{
    const Calc15_Block *b = f->b;
    Fatigue_Record &rec = f->rec;
    const double links = b->result.shear_links_as;
    rec.check_links = links > -0.001 ? b->fatigue_shear_switch : 0;
    const int kind = b->section_kind;
    if (kind == 6 || ((kind == 5 || kind == 7) && links >= 0.001))
        rec.a_sw = 0.01;
    else
        rec.a_sw = std::max(0.0, links);
    if (!b->shear_switch) {
        rec.shear_mode = 0;
        rec.link_steel = b->materials.steel[0].steel_index;
        rec.link_setting_1 = rec.link_setting_2 = 0;
        rec.link_angle = 90.0;
        rec.shear_param = 0.0;
        return;
    }
    const int *s = b->shear_settings;
    const double *v = b->shear_values;
    rec.shear_mode = s[SHEAR_SET_MEMBER_KIND] > 0 ? 2 : s[SHEAR_SET_MEMBER_KIND];
    rec.link_steel = s[SHEAR_SET_LINK_STEEL];
    rec.link_angle = v[SHEAR_VAL_LINK_ANGLE];
    // The given strut angle in whole degrees and the switch of the
    // simplified strut angle, as the shear design takes them.
    rec.link_setting_1 = static_cast<int>(std::trunc(v[SHEAR_VAL_STRUT_ANGLE]));
    rec.link_setting_2 = s[SHEAR_SET_STRUT_SIMPLIFIED];
    const double cover = v[SHEAR_VAL_COVER_VL];
    rec.shear_param = s[SHEAR_SET_Z_CHECK] >= 1 ? (cover <= 0.001 ? 3.0 : cover) : 0.0;
}

void Store_Concrete(Calc15_Result_Area *r, int d, const Fatigue_Record &rec)
{
    r->fatigue_util_concrete[d] = rec.util_concrete;
    r->fatigue_e_cd_max[d] = rec.e_cd_max;
    r->fatigue_e_limit[d] = rec.e_limit;
    r->fatigue_sigma_c_low[d] = 1000.0 * rec.sigma_c_low;
    r->fatigue_sigma_c_high[d] = 1000.0 * rec.sigma_c_high;
    r->fatigue_sigma_c_low_given[d] = 1000.0 * rec.sigma_c_low_given;
    r->fatigue_sigma_c_high_given[d] = 1000.0 * rec.sigma_c_high_given;
}

void Concrete_Envelope(Calc15_Result_Area *r, int d, const Fatigue_Record &rec, bool first)
{
    const double stored = r->fatigue_util_concrete[d];
    if (stored < -0.1)
        return;
    const double u = rec.util_concrete;
    if (u < -0.1 || first) {
        Store_Concrete(r, d, rec);
    } else if (std::fabs(u - stored) < 0.001) {
        const double low = 1000.0 * rec.sigma_c_low, high = 1000.0 * rec.sigma_c_high;
        if (low <= r->fatigue_sigma_c_low[d] && high >= r->fatigue_sigma_c_high[d]) {
            r->fatigue_sigma_c_low[d] = low;
            r->fatigue_sigma_c_high[d] = high;
        }
    } else if (u > stored) {
        r->fatigue_util_concrete[d] = u;
        r->fatigue_e_cd_max[d] = rec.e_cd_max;
        r->fatigue_e_limit[d] = rec.e_limit;
        r->fatigue_sigma_c_low[d] = 1000.0 * rec.sigma_c_low;
        r->fatigue_sigma_c_high[d] = 1000.0 * rec.sigma_c_high;
    }
}

void Link_Envelope(Calc15_Result_Area *r, int d, const Fatigue_Record &rec, bool first)
{
    if (r->fatigue_a_sw[d] < -0.1)
        return;
    const double a = rec.a_sw;
    if (a < -0.1 || first || a > r->fatigue_a_sw[d] + 0.001) {
        r->fatigue_a_sw[d] = a;
        r->fatigue_sigma_sw_max[d] = rec.sigma_sw_max;
        r->fatigue_sigma_sw_min[d] = rec.sigma_sw_min;
        r->fatigue_link_reversal[d] = rec.shear_reversal;
        r->fatigue_unlinked[d] = rec.unlinked;
    } else if (std::fabs(a - r->fatigue_a_sw[d]) < 0.001 &&
               std::fabs(rec.sigma_sw_max - rec.sigma_sw_min) >
                   std::fabs(r->fatigue_sigma_sw_max[d] - r->fatigue_sigma_sw_min[d])) {
        r->fatigue_sigma_sw_max[d] = rec.sigma_sw_max;
        r->fatigue_sigma_sw_min[d] = rec.sigma_sw_min;
        r->fatigue_link_reversal[d] = rec.shear_reversal;
    }
}

void Strut_Envelope(Calc15_Result_Area *r, int d, const Fatigue_Record &rec, bool first)
{
    if (r->fatigue_util_strut[d] < -0.1)
        return;
    const double u = rec.util_strut;
    const auto store_values = [&]() {
        r->fatigue_strut_min[d] = rec.sigma_cd_min;
        r->fatigue_strut_max[d] = rec.sigma_cd_max;
        r->fatigue_strut_reversal[d] = rec.shear_reversal;
        r->fatigue_v_rd_c_low[d] = rec.v_rd_c_low;
        r->fatigue_v_rd_c_high[d] = rec.v_rd_c_high;
    };
    if (u < -0.1 || first || u > r->fatigue_util_strut[d] + 0.001) {
        r->fatigue_util_strut[d] = u;
        r->fatigue_strut_e_max[d] = rec.strut_e_max;
        r->fatigue_strut_limit[d] = rec.strut_limit;
        store_values();
    } else if (std::fabs(u - r->fatigue_util_strut[d]) < 0.001 &&
               rec.sigma_cd_min > r->fatigue_strut_min[d] - 0.001 &&
               rec.sigma_cd_max < r->fatigue_strut_max[d] + 0.001) {
        store_values();
    }
}

// Concrete, link and strut pass (newer codes). False when the check's
// error mark in the bars ended it.
bool Concrete_Pass(Fatigue_Driver *f, double *reinf)
{
    Calc15_Result_Area *r = f->r;
    const bool links = f->b->fatigue_shear_switch != 0;
    for (int g = 0; g < f->sub_rows; ++g) {
        if (Fill_Group(f, g, true) < 2)
            continue;
        const int d = Nwcalc15_Row_Direction(g, f->sub_rows);
        Set_Pair(f, d, reinf);
        Link_Settings(f);
        const Fatigue_Record &bars = f->bar_results[static_cast<size_t>(g)];
        if (!links && f->bar_done[static_cast<size_t>(g)] && bars.as_bottom == f->rec.as_bottom &&
            bars.as_top == f->rec.as_top) {
            // Without the shear part the check with these bars is the bar
            // pass's own (its concrete check ran with them): taken, not
            // repeated.
            f->rec = bars;
        } else {
            Swing_Check_Section(f->code, &f->rec);
        }
        if (f->rec.as_bottom < -0.1) { // a strain state that cannot be found fails the check
            reinf[0] = f->rec.as_bottom;
            r->fatigue_failure = f->rec.failure;
            r->fatigue_failure_comb = f->rec.failure_comb;
            return false;
        }
        const bool first = Nwcalc15_Direction_Start(g, f->sub_rows);
        Concrete_Envelope(r, d, f->rec, first);
        if (links) {
            Link_Envelope(r, d, f->rec, first);
            Strut_Envelope(r, d, f->rec, first);
        }
    }
    return true;
}

void Clear_Results(Calc15_Result_Area *r)
{
    for (int q = 0; q < 4; ++q)
        r->fatigue_sigma_max[q] = r->fatigue_sigma_min[q] = r->fatigue_sigma_max_given[q] =
            r->fatigue_sigma_min_given[q] = 0.0;
    for (int d = 0; d < 2; ++d) {
        r->fatigue_sigma_c_low[d] = r->fatigue_sigma_c_high[d] = 0.0;
        r->fatigue_sigma_c_low_given[d] = r->fatigue_sigma_c_high_given[d] = 0.0;
        r->fatigue_util_concrete[d] = r->fatigue_e_cd_max[d] = r->fatigue_e_limit[d] = 0.0;
        r->fatigue_a_sw[d] = r->fatigue_sigma_sw_max[d] = r->fatigue_sigma_sw_min[d] = 0.0;
        r->fatigue_strut_min[d] = r->fatigue_strut_max[d] = 0.0;
        r->fatigue_v_rd_c_low[d] = r->fatigue_v_rd_c_high[d] = 0.0;
        r->fatigue_util_strut[d] = r->fatigue_strut_e_max[d] = r->fatigue_strut_limit[d] = 0.0;
        r->fatigue_link_reversal[d] = r->fatigue_strut_reversal[d] = 0;
        r->fatigue_unlinked[d] = Fatigue_Unlinked_Before{};
    }
}

// No placeholder of "no value yet" leaves the driver: a layer that no
// group reached shows 0.
void Clear_Placeholders(Calc15_Result_Area *r)
{
    for (int q = 0; q < 4; ++q) {
        if (std::fabs(r->fatigue_sigma_max_given[q]) >= NWCALC15_NO_VALUE)
            r->fatigue_sigma_max_given[q] = 0.0;
        if (std::fabs(r->fatigue_sigma_min_given[q]) >= NWCALC15_NO_VALUE)
            r->fatigue_sigma_min_given[q] = 0.0;
    }
}

void Run(Fatigue_Driver *f, Calc15_Check_List *own, int positions, double *reinf)
{
    Calc15_Block *b = f->b;
    Calc15_Result_Area *r = f->r;
    Material_Set *m = &b->materials;

    // 4, 5. Nothing to check; the list.
    if (m->new_codes && !b->fatigue_range_required && !b->fatigue_settings[0])
        return;
    f->list = Nwcalc15_List(b, own, b->fatigue_switch);
    if (!f->list || f->list->count < 2 * f->sub_rows) {
        reinf[0] = -3.0;
        return;
    }

    // 6, 7. Placeholders of the given stresses, the record and the arrays.
    double handed[4] = {};
    for (int q = 0; q < positions; ++q) {
        r->fatigue_sigma_max_given[q] = -NWCALC15_NO_VALUE;
        r->fatigue_sigma_min_given[q] = NWCALC15_NO_VALUE;
        handed[q] = reinf[q];
    }
    const size_t rows = static_cast<size_t>(f->list->count);
    f->n.assign(rows, 0.0);
    f->m.assign(rows, 0.0);
    f->v.assign(rows, 0.0);
    f->bar_results.assign(static_cast<size_t>(f->sub_rows), Fatigue_Record{});
    f->bar_done.assign(static_cast<size_t>(f->sub_rows), 0);
    Fatigue_Record &rec = f->rec;
    Calc15_Init_Fatigue_Params(&rec);
    rec.n_values = f->n.data();
    rec.m_values = f->m.data();
    rec.v_values = f->v.data();
    rec.section_kind = b->section_kind;
    rec.symmetric = b->design_mode == 3;
    rec.width = b->dim_b;
    rec.depth = b->dim_h;
    rec.flange_width = b->dim_bf;
    rec.flange_depth = b->dim_hf;
    rec.flange2_width = b->dim_bf2;
    rec.flange2_depth = b->dim_hf2;
    rec.materials = m;
    rec.simplified = b->fatigue_range_kind;
    rec.check_steel = b->fatigue_range_required;
    rec.check_concrete = b->fatigue_settings[0];
    rec.raise = b->fatigue_pair_flag;
    rec.range_limit_steel = b->fatigue_range / m->gamma_s;
    rec.range_limit_links = b->fatigue_shear_range / m->gamma_s;
    rec.fcd_fat = r->fatigue_fcd_fat;

    // 8, 9.
    if (Bar_Pass(f, handed, reinf) && m->new_codes)
        Concrete_Pass(f, reinf);
}

} // namespace

int Nwcalc15_Fatigue_Checks(Calc15_Block *block, Calc15_Check_List *own, double, double, double *, double *,
                            int sub_rows, int positions, double *reinf, double *, double *, double *)
{
    if (!block || !reinf || positions < 1 || positions > 4)
        return 0;
    Calc15_Block *b = block;
    Material_Set *m = &b->materials;
    if (m->concrete_count < 1 || !m->concrete || m->steel_count < 2 || !m->steel)
        return 0;
    Calc15_Result_Area *r = &b->result;

    // 1. The partial factors of fatigue for the duration of the driver.
    Factor_Guard guard(m);
    double gamma_c = b->fatigue_gamma_c, gamma_s = b->fatigue_gamma_s;
    r->fatigue_factors_assumed = 0;
    r->fatigue_failure = SERVICE_FAILURE_NONE;
    r->fatigue_failure_comb = 0;
    if (gamma_c <= 0.001 || gamma_s <= 0.001) {
        if (m->new_codes) {
            // Unset factors would pass a fatigue check with 1.0 that the
            // code's factors fail: EN 1992-1-1 Table 2.1N instead.
            r->fatigue_factors_assumed = 1;
            gamma_c = GAMMA_C_FAT;
            gamma_s = GAMMA_S_FAT;
        } else {
            gamma_c = gamma_c <= 0.001 ? 1.0 : gamma_c;
            gamma_s = gamma_s <= 0.001 ? 1.0 : gamma_s;
        }
    }
    m->gamma_c = gamma_c;
    m->gamma_s = gamma_s;

    // 2, 3.
    r->fatigue_fcd_fat = Nwcalc15_Fcd_Fat(m, gamma_c, b->fatigue_settings[1]);
    Clear_Results(r);

    Fatigue_Driver f{};
    f.b = b;
    f.r = r;
    f.sub_rows = std::max(sub_rows, 1);
    f.code = m->new_codes;
    Run(&f, own, positions, reinf);
    Clear_Placeholders(r);
    return 0;
}
