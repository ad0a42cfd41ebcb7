// calc_125_hot_material.cpp - the hot material block of the safety check
// and the strain state (calc_125_hot_material.h).
#include "beton_ec2/querschnitt/calc_125_hot_material.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "drawings/stress_strain_plot.h"
#include "material/concrete_classes.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/hot_concrete_law.h"

namespace {
const double DEGREES_PER_RADIAN = 57.29577951308232;
const int PAIR_SLOT = 3; // stored vertical position of a pair of plots

struct Hot_Values {
    Hot_Concrete_Values concrete{};
    Hot_Steel_Values steel[2]{};
    int rows = 0;               // steel rows in use
    const char *marks[2] = {"", ""};
    const char *names[2] = {"", ""};
};

// Layer marks and rows: a circle outer and, when hollow, inner; other
// uniaxial sections bottom and top; a biaxial section its layers 1 and 2.
Hot_Values _Read(const Section_Model &m)
{
    Hot_Values v;
    Model_Hot_Material(&m, &v.concrete, v.steel);
    const bool circle = m.section_type == SECTION_CIRCLE;
    if (Model_Designs_Uniaxial(&m) && circle) {
        v.rows = m.hollow ? 2 : 1;
        v.marks[0] = "a", v.marks[1] = "i";
        v.names[0] = "außen", v.names[1] = "innen";
    } else if (Model_Designs_Uniaxial(&m)) {
        v.rows = 2;
        v.marks[0] = "u", v.marks[1] = "o";
        v.names[0] = "unten", v.names[1] = "oben";
    } else {
        v.rows = std::clamp(m.group_count, 0, 2);
        v.marks[0] = "1", v.marks[1] = "2";
    }
    return v;
}

void _Write_Concrete(FILE *s, const Section_Model &m, const Hot_Values &v)
{
    const Hot_Concrete_Values &c = v.concrete;
    Vev_Printf(s, "%sBeton ╬t░╬\\c╬r = %.0lf°C: ╬tf╬\\c,░╬r = %.1lf N/mm² (E╬\\c,░╬r = %.1lf N/mm²)", LINE_PREFIX,
               c.theta, -c.f_c, c.e_c);
    if (Model_Designs_Uniaxial(&m)) {
        if (Hot_Section_Concrete_Laws(&m) == 0) // the law of the hot design with its descending branch
            Vev_Printf(s, ", ¥╬\\c1,░╬r = %.2lfë, ¥╬\\cu1,░╬r = %.2lfë", -1000.0 * c.eps_c1, -1000.0 * c.eps_cu1);
        else // the simplified law: the concrete's own parabola-rectangle at f_c,theta
            Vev_Printf(s, ", ¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë, n = %.2lf", -std::fabs(m.eps_c2),
                       -std::fabs(m.eps_cu2), m.n_c2);
        // The hot design's mean thermal strain, which the checks on its
        // section take with it.
        if (std::fabs(c.eps_cv) > 0.000001)
            Vev_Printf(s, ", ¥╬\\cV,░╬r = %.2lfë", -1000.0 * c.eps_cv);
        Vev_Printf(s, "\n");
        return;
    }
    if (Hot_Section_Concrete_Laws(&m) == 1)
        Vev_Printf(s, "\n╬t╬t¥╬\\c2╬r = %.2lfë, ¥╬\\cu2╬r = %.2lfë, n = %.2lf, ¥╬\\cV,░╬r = %.2lfë",
                   -std::fabs(m.eps_c2), -std::fabs(m.eps_cu2), m.n_c2, -1000.0 * c.eps_cv);
    else
        Vev_Printf(s, "\n╬t╬t¥╬\\c1,░╬r = %.2lfë, ¥╬\\cu1,░╬r = %.2lfë, ¥╬\\cV,░╬r = %.2lfë", -1000.0 * c.eps_c1,
                   -1000.0 * c.eps_cu1, -1000.0 * c.eps_cv);
    Vev_Printf(s, "\n");
    if (m.fire_profile_method == 3)
        Vev_Printf(s, "╬t╬tVordehnung: ¥╬\\cV,░╬r = mittl. Hochtemperaturdehnung in der Querschnittsmittelachse\n");
}

void _Write_Steel(FILE *s, const Section_Model &m, const Hot_Values &v)
{
    // Both roads' checks take the hot design's steel: under the simplified
    // law bilinear at f_sy,theta, under the accurate one EN 1992-1-2, 3.2.3.
    const int laws = Hot_Material_Laws(&m);
    for (int r = 0; r < v.rows; ++r) {
        const Hot_Steel_Values &st = v.steel[r];
        if (laws == 1) {
            Vev_Printf(s, "%sBewehrung ╬t░╬\\s%s╬r = %.0lf°C: ╬tf╬\\sy,░╬r = %.1lf N/mm², E╬\\s,░╬r = %.1lf N/mm²",
                       LINE_PREFIX, v.marks[r], st.theta, st.f_sy, st.e_s);
            // The limit strain the law uses: eps_st,theta, the end of its
            // plateau (EN 1992-1-2, Figure 3.3), named eps_su,theta here.
            if (Model_Designs_Uniaxial(&m) && std::fabs(st.eps_sv) > 0.000001)
                Vev_Printf(s, ", ¥╬\\su,░╬r = %.2lfë, ¥╬\\sV,░╬r = %.2lfë\n", 1000.0 * st.eps_st, -1000.0 * st.eps_sv);
            else if (Model_Designs_Uniaxial(&m))
                Vev_Printf(s, ", ¥╬\\su,░╬r = %.2lfë\n", 1000.0 * st.eps_st);
            else
                Vev_Printf(s, "\n╬t╬t(¥╬\\sy,░╬r = %.2lfë), ¥╬\\st,░╬r = ¥╬\\su,░╬r = %.2lfë, ¥╬\\sV,░╬r = %.2lfë\n",
                           1000.0 * st.eps_sy, 1000.0 * st.eps_su, -1000.0 * st.eps_sv);
            continue;
        }
        Vev_Printf(s,
                   "%sBewehrung ╬t░╬\\s%s╬r = %.0lf°C: ╬tf╬\\sp,░╬r = %.1lf N/mm², f╬\\sy,░╬r = %.1lf N/mm², "
                   "E╬\\s,░╬r = %.1lf N/mm²\n",
                   LINE_PREFIX, v.marks[r], st.theta, st.f_sp, st.f_sy, st.e_s);
        Vev_Printf(s, "╬t╬t¥╬\\sp,░╬r = %.2lfë, ¥╬\\sy,░╬r = %.2lfë, ¥╬\\st,░╬r = %.2lfë, ¥╬\\su,░╬r = %.2lfë, "
                      "¥╬\\sV,░╬r = %.2lfë\n",
                   1000.0 * st.eps_sp, 1000.0 * st.eps_sy, 1000.0 * st.eps_st, 1000.0 * st.eps_su, -1000.0 * st.eps_sv);
        if (m.fire_profile_method == 2)
            Vev_Printf(s, "╬t╬tDruckseite: ú╠╬\\s,░╬r = %.1lf N/mm², f╬\\sp,░╬r = %.1lf N/mm², f╬\\sy,░╬r = %.1lf N/mm²\n",
                       st.compression, std::max(st.compression + st.f_sp, 0.0), std::max(st.compression + st.f_sy, 0.0));
    }
}

// A hot-law record of the plots from the concrete or a steel row.
void _Law_Record(double *law, double theta, double modulus, double proportional, double strength, double offset,
                 double shift, double eps_p, double eps_1, double eps_t, double eps_u)
{
    std::fill(law, law + HOT_LAW_SIZE, 0.0);
    law[HOT_LAW_TEMPERATURE] = theta;
    law[HOT_LAW_MODULUS] = modulus;
    law[HOT_LAW_PROPORTIONAL] = proportional;
    law[HOT_LAW_STRENGTH] = strength;
    law[HOT_LAW_OFFSET] = offset;
    law[HOT_LAW_SHIFT] = shift;
    law[HOT_LAW_EPS_P] = eps_p;
    law[HOT_LAW_EPS_1] = eps_1;
    law[HOT_LAW_EPS_T] = eps_t;
    law[HOT_LAW_EPS_U] = eps_u;
}

void _After_Plot(FILE *s)
{
    VEV_setMarginsCM(s, 1, 0, 0);
    VEV_setYPositionCM(s, 4, 0);
    VEV_setYPositionCM(s, 1, -0.5);
}

// One steel plot of row r; 1 when drawn.
int _Steel_Plot(FILE *s, const Section_Model &m, const Hot_Values &v, int r, int laws)
{
    const Hot_Steel_Values &st = v.steel[r];
    if (!Model_Designs_Uniaxial(&m) || laws == 0) {
        double law[HOT_LAW_SIZE];
        _Law_Record(law, st.theta, st.e_s, st.f_sp, st.f_sy, st.compression, st.eps_sv, st.eps_sp, st.eps_sy,
                    st.eps_st, st.eps_su);
        return Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, law, laws == 0 ? HOT_STEEL : HOT_STEEL_BILINEAR, 0.0, nullptr, 0);
    }
    // The standard road's simplified law: bilinear at f_sy,theta and
    // E_s,theta to its limit eps_st,theta.
    std::unique_ptr<Section_Model> law = std::make_unique<Section_Model>(m);
    const int f = r;
    law->f_yd[f] = law->f_td[f] = st.f_sy;
    law->E_s[f] = st.e_s;
    law->eps_uk[f] = 1000.0 * st.eps_st;
    return Vev_Stress_Strain_Plot(s, 6.5, 2.5, law.get(), f, STRESS_STRAIN_STEEL, nullptr, nullptr, nullptr);
}

void _Write_Plots(FILE *s, const Section_Model &m, const Hot_Values &v)
{
    const int laws = Hot_Material_Laws(&m);
    const Hot_Concrete_Values &c = v.concrete;
    Vev_End_Text(s);
    VEV_reserveSpaceCM(s, 3.0);
    Vev_Printf(s, "%sSpannungsdehnungslinie des Betons (░╬\\c╬r = %.1lf°):", LINE_PREFIX, c.theta);
    Vev_Printf(s, "\n");
    Vev_End_Text(s);
    // Both roads' checks take the concrete's mean thermal strain, its law
    // shifted by eps_cV,theta (no curvature, as noted above).
    double law[HOT_LAW_SIZE];
    int drawn = 0;
    if (Hot_Section_Concrete_Laws(&m) == 0) {
        _Law_Record(law, c.theta, c.e_c, 0.0, c.f_c, 0.0, c.eps_cv, 0.0, c.eps_c1, 0.0, c.eps_cu1);
        drawn = Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, law, HOT_CONCRETE, 0.0, nullptr, 0);
    } else {
        // The simplified law of the hot design: the concrete's own
        // parabola-rectangle (n, eps_c2, eps_cu2) at f_c,theta.
        _Law_Record(law, c.theta, c.e_c, 0.0, c.f_c, 0.0, c.eps_cv, 0.0, 0.001 * std::fabs(m.eps_c2), 0.0,
                    0.001 * std::fabs(m.eps_cu2));
        law[HOT_LAW_EXPONENT] = m.n_c2;
        drawn = Vev_Stress_Strain_Plot_Hot(s, 6.5, 2.5, law, HOT_CONCRETE_PARABOLA, 0.0, nullptr, 0);
    }
    if (drawn)
        _After_Plot(s);
    VEV_reserveSpaceCM(s, 3.5);
    bool first_drawn = false;
    for (int r = 0; r < v.rows; ++r) {
        const bool first = r % 2 == 0;
        if (!first && !first_drawn)
            continue;
        if (first) {
            VEV_reserveSpaceCM(s, 3.0);
            VEV_storeYPosition(s, PAIR_SLOT);
        } else {
            VEV_restoreYPosition(s, PAIR_SLOT);
            VEV_setMarginsCM(s, 1, 8.5, 0);
        }
        if (Model_Designs_Uniaxial(&m))
            Vev_Printf(s, "%sBewehrung %s (░╬\\s%s╬r = %.1lf°)\n", LINE_PREFIX, v.names[r], v.marks[r],
                       v.steel[r].theta);
        else
            Vev_Printf(s, "%sBewehrung A╬\\s%d╬r (░╬\\s%d╬r = %.1lf°)\n", LINE_PREFIX, r + 1, r + 1, v.steel[r].theta);
        Vev_End_Text(s);
        int d = _Steel_Plot(s, m, v, r, laws);
        if (first)
            first_drawn = d != 0;
    }
    _After_Plot(s);
}
} // namespace

int Hot_Material_Laws(const Section_Model *model)
{
    if (!model)
        return 0;
    // "keine inneren Spannungen" drops the thermal strains only; the law
    // stays the one chosen.
    return model->fire_law_form == 1 ? 1 : 0;
}

int Hot_Section_Concrete_Laws(const Section_Model *model)
{
    if (!model)
        return 0;
    return Hot_Section_Concrete_Law(Hot_Material_Laws(model), model->fire_profile_method) == HOT_LAW_ACCURATE ? 0 : 1;
}

void Vev_Hot_Material_Data(const Section_Model *model, int type, FILE *stream)
{
    if (!model || !stream || (type != CHECK_SAFETY && type != CHECK_STRAIN))
        return;
    const Section_Model &m = *model;
    const Output_Control &oc = m.output_control;
    const int hot = type == CHECK_SAFETY ? m.safety_fire_strength : m.strain_fire_strength;
    const int on = type == CHECK_SAFETY ? m.check_safety : m.check_strain;
    const bool level = oc.detail_level >= 2 || (oc.detail_level == 1 && oc.intermediate_results);
    const bool profile_only = m.fire_profile_method >= 0 && m.fire_log_profile && m.fire_profile_only;
    if (!hot || !on || m.fire_method != 0 || !level || !m.fire_hot_design || profile_only)
        return;
    Hot_Values v = _Read(m);
    static const double TABS[2] = {9.0, 20.0};
    Vev_Set_Tab_Stops(2, nullptr, TABS, 2);
    Vev_Printf(stream, "%sMaterialdaten aus der Heißbemessung", LINE_PREFIX);
    // Both laws are the hot design's, for the safety check and the strain
    // state alike: the accurate one of EN 1992-1-2, the simplified one the
    // parabola-rectangle of EN 1992-1-1 at f_c,theta.
    if (Hot_Section_Concrete_Laws(&m) == 1)
        Vev_Printf(stream, ", Spannungsdehnungslinie des Betons n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)");
    else if (Model_Designs_Uniaxial(&m))
        Vev_Printf(stream, ", Spannungsdehnungslinie des Betons n. EC 2-1-2, 3.2.2 (genau)");
    Vev_Printf(stream, "\n");
    // The hot design's section takes the concrete's mean thermal strain and
    // the bars' own on both roads, not the concrete's thermal curvature.
    if (v.concrete.curvature > 0.0)
        Vev_Note_Line(stream, "thermische Krümmung des Betons wird nicht berücksichtigt (ı╬\\cV,░╬r = 0)");
    _Write_Concrete(stream, m, v);
    _Write_Steel(stream, m, v);
    Vev_Clear_Tab_Stops();
    if (oc.sketches)
        _Write_Plots(stream, m, v);
}
