// family_settings.cpp - the material part of an older family record carried
// over into the section model (contract in family_settings.h).
#include "beton_ec2/querschnitt/family_settings.h"

#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"

namespace {

const int FREE_CATALOGUE_CONCRETE = 30; // the material data's free concrete class
const int FREE_CATALOGUE_STEEL = 13;    // the material data's free steel
const int LIGHTWEIGHT_OFFSET = 15;      // model lightweight class = catalogue class + 15
const double NORMAL_DENSITY = 2200.0;   // kg/m3
const int FIRST_EN_CLASS = 5;           // C12/15
const int LAST_EN_CLASS = 19;           // C100/115
const int FIRST_AUSTRIAN_CLASS = 20;    // Ö-B15
const int LAST_AUSTRIAN_CLASS = 29;     // Ö-B60
const int FIRST_AUSTRIAN_STEEL = 11;    // Ö-BSt 550
const int LAST_AUSTRIAN_STEEL = 12;     // Ö-BSt 600
const int PERSISTENT_SITUATION = 0;     // "Grundkombination"

// A catalogue name without its leading blank.
std::string Trimmed(const char *name)
{
    std::string text = name ? name : "";
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

void Note(std::vector<std::string> *notes, const std::string &line)
{
    if (notes)
        notes->push_back(line);
}

void Set_Situation(const Material_Set &s, Section_Model &m, std::vector<std::string> *notes)
{
    int slot;
    // DIN 1045 (7.88) designs with gamma_c = gamma_s = 1.0 and puts its
    // safety into the global factor on the loads (1.75 to 2.1): its material
    // factors are no partial factors of EN 1992-1-1 and never come in. Its
    // situation takes the annex's factors; "benutzerdefiniert", which the
    // annex has none for, is designed in the persistent situation.
    const bool global_safety = s.new_codes == 0;
    const int kind = global_safety && s.factor_kind != 1 ? PERSISTENT_SITUATION : s.factor_kind;
    if (global_safety && s.factor_kind != 0 && s.factor_kind != 1)
        Note(notes, "Bemessungssituation \"benutzerdefiniert\" nach DIN 1045 (7.88): bemessen in der "
                    "Grundkombination mit den Teilsicherheitsbeiwerten des nationalen Anhangs");
    switch (kind) {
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

// The EN 1992-1-1 class (Table 3.1, C12/15 to C100/115) of the largest
// f_ck not above fck [N/mm2]; -1 when fck lies below C12/15.
int En_Class_Not_Above(double fck)
{
    int found = -1;
    for (int k = FIRST_EN_CLASS; k <= LAST_EN_CLASS; ++k)
        if (Stbmat_Class_Fck(1, k) <= fck + 1e-9)
            found = k;
    return found;
}

// An Austrian class (ÖNORM B 4700) in the model: the model's indices 20 to
// 32 are the lightweight classes, so the catalogue's index cannot stay. A
// class of a higher f_ck would overrate the concrete: the EN class of the
// largest f_ck not above the entry's, else (Ö-B15, f_ck 11.3) a free
// concrete with the entry's values and its class's strains of the other
// two laws.
void Set_Austrian_Concrete(const Concrete_Material &c, Section_Model &m, std::vector<std::string> *notes)
{
    const int k = c.class_index;
    const std::string name = Trimmed(Stbmat_Concrete_Name(k));
    char line[200];
    m.lightweight = 0;
    if (const int en = En_Class_Not_Above(c.fck); en >= 0) {
        m.concrete_class = en;
        std::snprintf(line, sizeof line, "Beton %s (ÖNORM B 4700, f_ck = %g N/mm²): bemessen als %s", name.c_str(),
                      c.fck, Trimmed(Stbmat_Concrete_Name(en)).c_str());
    } else {
        m.concrete_class = FREE_CONCRETE_CLASS;
        const int austrian_law = 3;
        m.eps_c1 = Stbmat_Nonlinear_Strains(austrian_law, k, c.fck, NORMAL_DENSITY, &m.eps_cu1);
        m.eps_c3 = Stbmat_Bilinear_Strains(austrian_law, k, c.fck, NORMAL_DENSITY, &m.eps_cu3);
        std::snprintf(line, sizeof line,
                      "Beton %s (ÖNORM B 4700, f_ck = %g N/mm²): bemessen als Beton frei mit den Werten der "
                      "ÖNORM B 4700",
                      name.c_str(), c.fck);
    }
    Note(notes, line);
}

void Set_Concrete(const Concrete_Material &c, Section_Model &m, std::vector<std::string> *notes)
{
    const int k = c.class_index;
    if (k >= FIRST_AUSTRIAN_CLASS && k <= LAST_AUSTRIAN_CLASS) {
        Set_Austrian_Concrete(c, m, notes);
    } else if (k == FREE_CATALOGUE_CONCRETE) {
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

int Convert_Family_Settings(const Material_Set *set, Section_Model *model, std::vector<std::string> *notes)
{
    if (!set || !model || set->concrete_count < 1 || !set->concrete || set->steel_count < 1 || !set->steel)
        return 0;
    const Material_Set &s = *set;
    Section_Model &m = *model;

    m.code = s.new_codes == 1 && s.ec2 == 0 && s.ec2_bridge != 0 ? 21 : 4;
    m.safety.code = m.code;
    m.safety.standard_values = 1;
    Set_Situation(s, m, notes);

    m.exposure_corrosion[0] = m.exposure_corrosion[1] = s.option_1;
    m.exposure_on = s.option_1 > 0;
    for (int f = 0; f < 2; ++f)
        m.exposure_attack[f] = m.exposure_extra[f] = 0;
    m.sls_law = s.concrete_law;

    Set_Concrete(s.concrete[0], m, notes);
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
        // The model has no Austrian steels: 11 is its free steel, and 12
        // designs as one (the copied values).
        const bool second_of_one = i == 1 && s.steel_count < 2;
        if (e.steel_index >= FIRST_AUSTRIAN_STEEL && e.steel_index <= LAST_AUSTRIAN_STEEL && !second_of_one &&
            (i == 0 || e.steel_index != s.steel[0].steel_index)) {
            char line[200];
            std::snprintf(line, sizeof line,
                          "Betonstahl %s (ÖNORM B 4700): bemessen als Betonstahl frei mit f_yk = %g N/mm², "
                          "f_tk = %g N/mm², eps_uk = %g Promille, E_s = %g N/mm²",
                          Trimmed(Stbmat_Steel_Name(e.steel_index, 0)).c_str(), e.fyk, e.ftk, e.eps_uk, e.es);
            Note(notes, line);
        }
    }
    m.safety_net_section = m.strain_net_section = s.option_2;
    return s.option_2;
}
