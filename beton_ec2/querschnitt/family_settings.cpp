// family_settings.cpp - the material part of an older family record carried
// over into the section model (contract in family_settings.h).
#include "beton_ec2/querschnitt/family_settings.h"

#include "beton_ec2/querschnitt/model_125.h"
#include "material/stbmat.h"

namespace {

const int FREE_CATALOGUE_CONCRETE = 30; // the material data's free concrete class
const int FREE_CATALOGUE_STEEL = 13;    // the material data's free steel
const int LIGHTWEIGHT_OFFSET = 15;      // model lightweight class = catalogue class + 15
const double NORMAL_DENSITY = 2200.0;   // kg/m3

void Set_Situation(const Material_Set &s, Section_Model &m)
{
    int slot;
    switch (s.factor_kind) {
    case 0:
        m.situation = 0; // "Grundkombination"
        slot = SAFETY_SLOT_PERSISTENT;
        break;
    case 1:
        m.situation = 2; // "außergewöhnliche Kombination"
        slot = SAFETY_SLOT_ACCIDENTAL;
        break;
    default:
        m.situation = 3; // "frei": the older program's own factors
        m.safety.standard_values = 0;
        m.safety.gamma_c_uls = m.safety.gamma_c_sls = m.safety.gamma_c_fat = s.gamma_c;
        m.safety.gamma_s_uls = m.safety.gamma_s_sls = m.safety.gamma_s_fat = s.gamma_s;
        slot = Safety_Slot_Of_Situation(3); // loads nothing
        break;
    }
    Apply_Annex_Safety_Factors(&m.safety, slot);
}

void Set_Concrete(const Concrete_Material &c, Section_Model &m)
{
    const int k = c.class_index;
    if (k == FREE_CATALOGUE_CONCRETE) {
        m.concrete_class = FREE_CONCRETE_CLASS;
        m.lightweight = c.lightweight;
    } else if (c.lightweight == 1 && k > 4) {
        m.concrete_class = k + LIGHTWEIGHT_OFFSET;
        m.lightweight = 1;
    } else {
        m.concrete_class = k;
        m.lightweight = c.lightweight;
    }
    m.density = m.lightweight ? c.density : NORMAL_DENSITY;
    m.f_ck = c.fck;
    m.eps_c2 = c.eps_c2;
    m.eps_cu2 = c.eps_cu2;
    m.n_c2 = c.n;
    m.E_cm = c.ecm;
    m.f_ctm = c.fctm;
    m.f_cm = c.fcm;

    // Creep and shrinkage (EN 1992-1-1, 3.1.4): the older program's inputs.
    m.creep_on = c.phi > 0.001 || c.eps_cs < -0.001;
    m.creep_compute = c.creep_switches[0] != 0 || c.creep_switches[1] != 0;
    m.cement_class = c.creep_switches[2];
    m.humidity = c.creep_values[0];
    m.perimeter = c.creep_values[2];
    m.h0 = c.creep_values[3];
    m.t0 = c.creep_values[4];
    m.phi_eff = c.creep_values[5];
    m.drying_exposed = m.h0 < 0.001; // no h0 given: h0 = 2 A_c / U from the perimeter
    m.phi = c.phi;
    m.eps_cs = c.eps_cs;
}

} // namespace

int Convert_Family_Settings(const Material_Set *set, Section_Model *model)
{
    if (!set || !model || set->concrete_count < 1 || !set->concrete || set->steel_count < 1 || !set->steel)
        return 0;
    const Material_Set &s = *set;
    Section_Model &m = *model;

    m.code = s.new_codes == 1 && s.ec2 == 0 && s.ec2_bridge != 0 ? 21 : 4;
    m.safety.code = m.code;
    m.safety.standard_values = 1;
    Set_Situation(s, m);

    m.exposure_corrosion[0] = m.exposure_corrosion[1] = s.option_1;
    m.exposure_on = s.option_1 > 0;
    for (int f = 0; f < 2; ++f)
        m.exposure_attack[f] = m.exposure_extra[f] = 0;
    m.sls_law = s.concrete_law;

    Set_Concrete(s.concrete[0], m);
    m.concrete_tension = 0;

    for (int i = 0; i < 2; ++i) {
        // A set of one steel entry stands for two equal steels.
        const Reinforcing_Steel &e = s.steel[i < s.steel_count ? i : 0];
        m.steel_index[i] = e.steel_index == FREE_CATALOGUE_STEEL ? FREE_STEEL_INDEX : e.steel_index;
        m.f_yk[i] = e.fyk;
        m.f_tk[i] = e.ftk;
        m.eps_uk[i] = e.eps_uk;
        m.E_s[i] = e.es;
        m.alpha_e[i] = s.modular_ratio;
    }
    m.safety_net_section = m.strain_net_section = s.option_2;
    return s.option_2;
}
