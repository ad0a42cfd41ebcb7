// vev_material_properties.cpp - the block "Materialkennwerte" of a check
// type (contract in vev_material_properties.h). Stresses N/mm2, strains per
// mille.
#include "report/vev_material_properties.h"

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "report/text_column_utils.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {
struct Name {
    char text[64];
};

// Class name of the model's concrete: lightweight classes 20 to 32 by the
// class 15 places lower, 33 and above as "frei"; "???" when empty.
Name _Concrete_Name(int concrete_class)
{
    Name name{};
    std::snprintf(name.text, sizeof name.text, "%s",
                  Stbmat_Concrete_Name(Map_Concrete_Class(concrete_class, nullptr, 0.0)));
    Trim_Blanks(name.text);
    if (!name.text[0])
        std::snprintf(name.text, sizeof name.text, "???");
    return name;
}

// Steel name of a face, trimmed; `empty` when there is none.
Name _Steel_Name(int model_index, const char *empty)
{
    Name name{};
    std::snprintf(name.text, sizeof name.text, "%s",
                  Stbmat_Steel_Name(Map_Steel_Index(model_index), 0));
    Trim_Blanks(name.text);
    if (!name.text[0])
        std::snprintf(name.text, sizeof name.text, "%s", empty);
    return name;
}

// Faces that carry reinforcement: 1 or 2.
int _Faces(const Section_Model *m)
{
    if (!m->uniaxial)
        return 1;
    if (m->section_type == SECTION_CIRCLE)
        return m->hollow ? 2 : 1;
    return 2;
}

const char *_Face_Label(const Section_Model *m, int face)
{
    if (!m->uniaxial)
        return "╠-¥-Linie";
    if (m->section_type == SECTION_CIRCLE)
        return face == 0 ? "Bew. außen" : "Bew. innen";
    return face == 0 ? "Bew. unten" : "Bew. oben";
}

// The link steel of the shear design. Index 11 means the steel of the
// bending reinforcement (bottom face); when that is a free steel, its values
// are the face's own, for the table has none.
void _Link_Steel(FILE *stream, const Section_Model *m)
{
    const bool as_bending = m->shear_steel == FREE_STEEL_INDEX;
    const int model_index = as_bending ? m->steel_index[0] : m->shear_steel;
    const int index = Map_Steel_Index(model_index);
    double f_yk = Stbmat_Steel_Fyk(index);
    double eps_uk = 0.0;
    double f_tk = Stbmat_Steel_Ftk(index, f_yk, &eps_uk);
    double E_s = Stbmat_Steel_Es(index);
    if (as_bending && index == STBMAT_FREE_STEEL) {
        f_yk = m->f_yk[0];
        f_tk = m->f_tk[0];
        eps_uk = m->eps_uk[0];
        E_s = m->E_s[0];
    }
    Name name{};
    std::snprintf(name.text, sizeof name.text, "%s", Stbmat_Steel_Name(index, 1));
    if (!Squeeze_Blanks(name.text))
        std::snprintf(name.text, sizeof name.text, "Betonstahl");
    const double gamma_s = m->gamma_s_used > 0.0 ? m->gamma_s_used : 1.0;
    const double f_yd = f_yk / gamma_s;
    // The end of the design law as the bending laws above print it: the
    // same steel gives the same eps_ud and f_td.
    double f_td = 0.0;
    const double eps_ud = Steel_Design_Law_End(m, model_index, f_yd, E_s, eps_uk, f_tk / gamma_s, &f_td);
    Vev_Printf(stream, "%sSchubbemessung:\n", LINE_PREFIX);
    Vev_Printf(stream,
               "%s╠-¥-Linie n. EC 2, 3.2.7(2a): ╬t%s, ¥╬\\ud╬r = %.2lfë, f╬\\yd╬r = %.2lf N/mm², "
               "f╬\\td╬r = %.2lf N/mm², E╬\\s╬r = %.1lf N/mm²\n",
               LINE_PREFIX, name.text, eps_ud, f_yd, f_td, E_s);
}

// Design laws of the ultimate limit state.
void _Design_Laws(FILE *stream, const Section_Model *m, int type)
{
    const Name concrete = _Concrete_Name(m->concrete_class);
    Vev_Printf(stream,
               "%sBeton n. EC 2, 3.1.7(1): ╬t%s, ¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë, "
               "f╬\\cd╬r = %.2lf N/mm²\n",
               LINE_PREFIX, concrete.text, m->eps_c2, m->eps_cu2, m->f_cd);
    const bool minimum = type == CHECK_BENDING &&
                         (m->min_reinforcement == 1 || m->min_reinforcement == 3);
    for (int face = 0; face < _Faces(m); ++face) {
        const Name steel = _Steel_Name(m->steel_index[face], "???");
        // The law the engines use: it ends at eps_ud.
        double f_td = 0.0;
        const double eps_ud = Design_Law_Limit_Strain(m, face, &f_td);
        Vev_Printf(stream,
                   "%s%s n. EC 2, 3.2.7(2a): ╬t%s, ¥╬\\ud╬r = %.1lfë, f╬\\yd╬r = %.2lf N/mm², "
                   "f╬\\td╬r = %.2lf N/mm², E╬\\s╬r = %.1lf N/mm²\n",
                   LINE_PREFIX, _Face_Label(m, face), steel.text, eps_ud, m->f_yd[face], f_td, m->E_s[face]);
        if (minimum) {
            Vev_Printf(stream, "%sMindestbewehrung:\n", LINE_PREFIX);
            Vev_Printf(stream,
                       "%s╠-¥-Linie n. EC 2, 3.2.7(2b): ╬t%s, f╬\\yk╬r = %.1lf N/mm², "
                       "E╬\\s╬r = %.1lf N/mm²\n",
                       LINE_PREFIX, steel.text, m->f_yk[face], m->E_s[face]);
        }
    }
    if (type == CHECK_BENDING && m->shear_on)
        _Link_Steel(stream, m);
}

// Laws of the serviceability checks.
void _Service_Laws(FILE *stream, const Section_Model *m, int type)
{
    const Name concrete = _Concrete_Name(m->concrete_class);
    const char *law = nullptr;
    double eps_peak = 0.0, eps_ultimate = 0.0;
    switch (m->sls_law) {
    case 0:
        law = "%s╠-¥-Linie n. EC 2, 3.1.7(1): ╬t%s, ¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë";
        eps_peak = m->eps_c2;
        eps_ultimate = m->eps_cu2;
        break;
    case 1:
        law = "%s╠-¥-Linie n. EC 2, 3.1.5(1): ╬t%s, ¥╬\\c1╬r = %.2lfë, ¥╬\\cu1╬r = %.2lfë";
        eps_peak = m->eps_c1;
        eps_ultimate = m->eps_cu1;
        break;
    case 2:
    case 3:
        law = "%s╠-¥-Linie n. EC 2, 3.1.7(1): ╬t%s, ¥╬\\c3╬r = %.2lfë, ¥╬\\cu3╬r = %.2lfë";
        eps_peak = m->eps_c3;
        eps_ultimate = m->eps_cu3;
        break;
    default: break;
    }
    // The linear law with the modular ratio that the engines set up: its
    // modulus is E_c = E_s / alpha_E; without a ratio they fall back on the
    // bilinear law of 3.1.7 (1).
    const double alpha_e = m->alpha_e[1];
    const bool linear = (m->sls_law == 2 || m->sls_law == 3) && alpha_e >= 0.001;
    if (linear) {
        Vev_Printf(stream,
                   "%s╠-¥-Linie linear: ╬t%s, ║╬\\E╬r = %.3lf, E╬\\c╬r = E╬\\s╬r/║╬\\E╬r = %.1lf N/mm²",
                   LINE_PREFIX, concrete.text, alpha_e, m->E_s[0] / alpha_e);
    } else if (law) {
        Vev_Printf(stream, law, LINE_PREFIX, concrete.text, eps_peak, eps_ultimate);
    }
    if (law) {
        if (m->creep_on && (m->eps_cs > 0.001 || m->eps_cs < -0.001))
            Vev_Printf(stream, ", ¥╬\\cV╬r = %.2lfë", m->eps_cs);
        if (m->sls_law == 1)
            Vev_Printf(stream, ", f╬\\cm╬r = %.2lf N/mm², E╬\\cm╬r = %.1lf N/mm²\n", m->f_cm, m->E_cm);
        else
            Vev_Printf(stream, ", f╬\\ck╬r = %.2lf N/mm²\n", m->f_ck);
    }
    if (m->concrete_tension && !(type == CHECK_STRESS && m->state_one == 1)) {
        // eps_ct = f_ct / E_cm in per mille; no modulus, no strain.
        const double eps_ct = m->E_cm > 0.0 ? m->f_ct_service / m->E_cm * 1000.0 : 0.0;
        Vev_Printf(stream, "%s ╬tBetonzugspannungen: f╬\\ct╬r = %.2lf N/mm², ¥╬\\ct╬r = %.2lfë\n",
                   LINE_PREFIX, m->f_ct_service, eps_ct);
    }
    for (int face = 0; face < _Faces(m); ++face) {
        const Name steel = _Steel_Name(m->steel_index[face], "Betonstahl");
        Vev_Printf(stream,
                   "%s╠-¥-Linie n. EC 2, 3.2.7(2a): ╬t%s, ¥╬\\u╬r = %.2lfë, f╬\\yk╬r = %.1lf N/mm², "
                   "f╬\\tk╬r = %.1lf N/mm², E╬\\s╬r = %.1lf N/mm²\n",
                   LINE_PREFIX, steel.text, m->eps_uk[face], m->f_yk[face], m->f_tk[face],
                   m->E_s[face]);
    }
}
} // namespace

int Vev_Material_Properties(const Section_Model *model, int check_type, FILE *stream)
{
    if (!stream || !model)
        return 0;
    const Section_Model *m = model;
    const Output_Control &control = m->output_control;
    if (control.detail_level == 0 || (control.detail_level == 1 && !control.intermediate_results))
        return 0;
    if (check_type == CHECK_FIRE && m->fire_method <= 0 && !m->fire_hot_design)
        return 0;

    const double tab = 22.0; // cm
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    Vev_Printf(stream, "%s╬HMaterialkennwerte\n", LINE_PREFIX);
    switch (check_type) {
    case CHECK_BENDING:
        Vev_Printf(stream, "%sBiegebemessung:\n", LINE_PREFIX);
        _Design_Laws(stream, m, check_type);
        break;
    case CHECK_FIRE:
        if (m->fire_method == 0)
            Vev_Printf(stream, "%sKaltbemessung:\n", LINE_PREFIX);
        _Design_Laws(stream, m, check_type);
        break;
    case CHECK_SAFETY: _Design_Laws(stream, m, check_type); break;
    case CHECK_STRESS:
    case CHECK_CRACK:
    case CHECK_TIGHTNESS:
    case CHECK_FATIGUE:
    case CHECK_STRAIN: _Service_Laws(stream, m, check_type); break;
    default: break;
    }
    Vev_Clear_Tab_Stops();
    return 1;
}
