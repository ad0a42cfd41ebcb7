// calc_125_restraint_output.cpp - the parts of a flanged section in the
// minimum reinforcement against restraint (contract in
// calc_125_restraint_output.h).
#include "beton_ec2/querschnitt/calc_125_restraint_output.h"

#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/riss_flange.h"

namespace {

// Where the k_c of a part comes from: a given value, pure tension (central
// restraint, no equation), or the part's equation under bending.
const char *Kc_Source(bool given, bool central, const char *equation)
{
    if (given)
        return " (Vorgabe)";
    return central ? "" : equation;
}

} // namespace

int Vev_Restraint_Face_Parts(const Calc15_Block *b, int q, const char *x, FILE *s)
{
    if (!b || !s || q < 0 || q > 1)
        return 0;
    const Riss_Flanges fl =
        Riss_Standard_Flanges(b->section_kind, b->dim_h, b->dim_b, b->dim_bf, b->dim_hf, b->dim_bf2, b->dim_hf2);
    if (!Riss_Has_Flange(fl))
        return 0;
    const Calc15_Result_Area &r = b->result;
    const bool given = b->crack_kc_given > 0.001;
    const bool central = b->crack_settings[1] == 1;
    const bool flange = r.crack_flange_act[q] > 0.001;
    if (flange) {
        Vev_Printf(s, "%sGurt (b╬\\f╬r = %.1f cm, h╬\\f╬r = %.1f cm): ", LINE_PREFIX, fl.width[q], fl.depth[q]);
        Vev_Printf(s, "Beiwert für die Spannungsverteilung k╬\\c%s,f╬r = %.2f%s, ", x, r.crack_flange_kc[q],
                   Kc_Source(given, central, " (Gl. 7.3)"));
        Vev_Printf(s, "k╬\\f╬r = %.2f, ", r.crack_flange_k[q]);
        Vev_Printf(s, "Zugzone A╬\\ct%s,f╬r = %.2f dm², ", x, 0.01 * r.crack_flange_act[q]);
        Vev_Printf(s, "Risszone A╬\\c,eff,%s╬r = %.2f dm²\n", x, 0.01 * r.crack_ac_eff_min[q]);
    }
    Vev_Printf(s, "%sSteg (b╬\\w╬r = %.1f cm): ", LINE_PREFIX, fl.web_width);
    Vev_Printf(s, "Beiwert für die Spannungsverteilung k╬\\c%s╬r = %.2f%s, ", x, r.crack_kc[q],
               Kc_Source(given, central, " (Gl. 7.2)"));
    Vev_Printf(s, "Zugzone A╬\\ct%s╬r = %.2f dm²", x, 0.01 * r.crack_act[q]);
    if (!flange)
        Vev_Printf(s, ", Risszone A╬\\c,eff,%s╬r = %.2f dm²", x, 0.01 * r.crack_ac_eff_min[q]);
    Vev_Printf(s, "\n");
    // The other face's flange where the face's tension zone reaches it.
    if (r.crack_far_act[q] > 0.001) {
        Vev_Printf(s, "%sGurt (b╬\\f╬r = %.1f cm, h╬\\f╬r = %.1f cm): ", LINE_PREFIX, fl.width[1 - q], fl.depth[1 - q]);
        Vev_Printf(s, "Beiwert für die Spannungsverteilung k╬\\c%s,f╬r = %.2f%s, ", x, r.crack_far_kc[q],
                   Kc_Source(given, central, " (Gl. 7.3)"));
        Vev_Printf(s, "k╬\\f╬r = %.2f, ", r.crack_far_k[q]);
        Vev_Printf(s, "Zugzone A╬\\ct%s,f╬r = %.2f dm²\n", x, 0.01 * r.crack_far_act[q]);
    }
    return 1;
}

int Vev_Restraint_Group_Parts(const Calc21_Block *b, int g, FILE *s)
{
    if (!b || !s || g < 0 || g > 3)
        return 0;
    const Group_Restraint_Parts &p = b->group_results[g].restraint;
    if (p.web_breadth <= 0.0)
        return 0;
    const double *v = b->group_results[g].values;
    const int i = g + 1;
    const bool given = b->kc_choice == 3;
    const bool central = b->kc_choice == 1;
    const bool flange = p.flange_act > 0.001;
    if (flange) {
        Vev_Printf(s, "%sGurt (b╬\\f╬r = %.1f cm, h╬\\f╬r = %.1f cm): ", LINE_PREFIX, p.flange_width, p.flange_depth);
        Vev_Printf(s, "Beiwert für nichtlineare Eigenspannungen k╬\\f,%d╬r = %.2f", i, p.flange_k);
        Vev_Printf(s, ", Beiwert für die Spannungsverteilung k╬\\c,f,%d╬r = %.2f%s\n", i, p.flange_kc,
                   Kc_Source(given, central, " (Gl. 7.3)"));
        Vev_Printf(s, "%sZugzone A╬\\ct,f,%d╬r = %.2f dm², ", LINE_PREFIX, i, 0.01 * p.flange_act);
        Vev_Printf(s, "Risszone A╬\\c,eff,%d╬r = %.2f dm²\n", i, 0.01 * v[6]);
    }
    if (p.side_face)
        Vev_Printf(s, "%sSteg (Seitenfläche, h╬\\w╬r = %.1f cm): ", LINE_PREFIX, p.web_breadth);
    else
        Vev_Printf(s, "%sSteg (b╬\\w╬r = %.1f cm): ", LINE_PREFIX, p.web_breadth);
    Vev_Printf(s, "Beiwert für nichtlineare Eigenspannungen k╬\\%d╬r = %.2f", i, v[9]);
    Vev_Printf(s, ", Beiwert für die Spannungsverteilung k╬\\c,%d╬r = %.2f%s\n", i, v[4],
               Kc_Source(given, central, " (Gl. 7.2)"));
    Vev_Printf(s, "%sZugzone A╬\\ct,%d╬r = %.2f dm²", LINE_PREFIX, i, 0.01 * v[5]);
    if (!flange)
        Vev_Printf(s, ", Risszone A╬\\c,eff,%d╬r = %.2f dm²", i, 0.01 * v[6]);
    Vev_Printf(s, "\n");
    // The other face's flange where the face's tension zone reaches it.
    if (p.far_act > 0.001) {
        Vev_Printf(s, "%sGurt (b╬\\f╬r = %.1f cm, h╬\\f╬r = %.1f cm): ", LINE_PREFIX, p.far_width, p.far_depth);
        Vev_Printf(s, "Beiwert für nichtlineare Eigenspannungen k╬\\f,%d╬r = %.2f", i, p.far_k);
        Vev_Printf(s, ", Beiwert für die Spannungsverteilung k╬\\c,f,%d╬r = %.2f%s\n", i, p.far_kc,
                   Kc_Source(given, central, " (Gl. 7.3)"));
        Vev_Printf(s, "%sZugzone A╬\\ct,f,%d╬r = %.2f dm²\n", LINE_PREFIX, i, 0.01 * p.far_act);
    }
    return 1;
}
