// calc_125_engine_setup.cpp - the section, materials and initial
// reinforcement of the standard-section engine's block (the check settings
// per type are in calc_125_engine_checks.cpp).
#include "beton_ec2/querschnitt/calc_125_engine_setup.h"

#include <algorithm>
#include <cmath>

#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/calc_125_engine_internal.h"
#include "beton_ec2/querschnitt/calc_125_hot_material.h"
#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/fatigue_utilisation.h"
#include "beton_ec2/querschnitt/hot_section.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "frame/mem_alloc.h"
#include "itools/bar_diameter.h"
#include "material/concrete_classes.h"
#include "material/stbmat.h"
#include "stbnch/brand_points.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/calc_15_slots.h"

int CALC15_SETUP_DONE = 0;

namespace {

void Init_Block(Calc15_Block *b)
{
    if (!CALC15_SETUP_DONE) {
        Calc15_Init_Block(b);
        if (Stbmat_Alloc(&b->materials, 1, 2) != 0)
            Stop_Out_Of_Memory(); // nothing may run on a half-built set
        Calc15_Free_List(&b->bending_list);
        Calc15_Free_Results(&b->results);
        CALC15_SETUP_DONE = 1;
    } else {
        Calc15_Clear_Block(b);
        Stbmat_Reset(&b->materials);
    }
}

// Section kind, dimensions and axis distances; false for a polygon.
bool Set_Section(const Section_Model *m, Calc15_Block *b)
{
    switch (m->section_type) {
    case SECTION_RECTANGLE:
        b->section_kind = 0;
        b->dim_h = m->h;
        b->dim_b = m->b;
        break;
    case SECTION_SLAB:
        b->section_kind = 0;
        b->dim_h = m->h;
        b->dim_b = Section_Calculation_Width(m); // a strip of one metre
        break;
    case SECTION_T_BEAM:
        b->section_kind = 1;
        b->dim_h = m->h;
        b->dim_b = m->b;
        b->dim_hf = m->h_top;
        b->dim_bf = m->b_top;
        break;
    case SECTION_UPSTAND: // a T whose top part is the web above the bottom flange
        b->section_kind = 1;
        b->dim_h = m->h;
        b->dim_hf = m->h - m->h_bottom;
        b->dim_bf = m->b;
        b->dim_b = m->b_bottom;
        break;
    case SECTION_I:
        b->section_kind = 2;
        b->dim_h = m->h;
        b->dim_hf = m->h_top;
        b->dim_hf2 = m->h_bottom;
        b->dim_b = m->b;
        b->dim_bf = m->b_top;
        b->dim_bf2 = m->b_bottom;
        break;
    case SECTION_CIRCLE:
        b->section_kind = 3;
        b->dim_h = m->r_outer;
        if (m->hollow) {
            b->dim_hf = m->r_inner;
            b->axis_dist_1 = m->d_inner;
        }
        b->axis_dist_2 = m->d_outer;
        return true;
    default:
        return false;
    }
    b->axis_dist_1 = m->d_top;
    b->axis_dist_2 = m->d_bottom;
    b->axis_dist_extra = m->d_side;
    return true;
}

bool Hot_Section_Asked(const Section_Model *m, int type)
{
    const int hot = type == CHECK_SAFETY ? m->safety_fire_strength : type == CHECK_STRAIN ? m->strain_fire_strength : 0;
    return hot && m->check_fire && Check_Possible_On_Section(m, CHECK_FIRE) && m->fire_method == 0;
}

// Initial reinforcement, link diameter and the chosen reinforcement.
void Set_Initial_Reinforcement(const Section_Model *m, int type, Calc15_Block *b)
{
    const bool circle = m->section_type == SECTION_CIRCLE;
    for (double &a : b->given_as)
        a = 0.0;
    b->given_link = 0.0;
    b->reinf_input = b->link_input = 0; // cm2 and cm2/m
    if (m->base_on) {
        b->given_as[1] = m->face_area[0]; // bottom (circle: outer)
        if (!circle || m->hollow)
            b->given_as[0] = m->face_area[1]; // top (circle: inner)
        b->given_link = m->base_shear_reinforcement;
    }
    const double link_mm = 10.0 * Get_Bar_Diameter_Cm(m->stirrup_diameter, m->stirrup_free_diameter);
    b->shear_values[SHEAR_VAL_LINK_DIAMETER] = link_mm < 0.1 ? 8.0 : link_mm;

    const bool from_bending = type != CHECK_FIRE || m->fire_method == 1 || m->fire_method == 2;
    if (m->initial_from_bending && from_bending && m->check_bending && m->error_flags[CHECK_BENDING] == 0) {
        const double *e = m->envelopes[CHECK_BENDING].value;
        const int first = circle ? AMOUNT_INNER : AMOUNT_TOP, second = circle ? AMOUNT_OUTER : AMOUNT_BOTTOM;
        // A check on the hot design's section checks the design's final
        // areas, the hot design's where they are larger, as printed.
        const bool hot = Hot_Section_Asked(m, type);
        b->given_as[0] = std::max(b->given_as[0], hot ? Hot_Check_Design_Area(m, first) : e[first]);
        b->given_as[1] = std::max(b->given_as[1], hot ? Hot_Check_Design_Area(m, second) : e[second]);
        b->given_link = std::max({b->given_link, e[AMOUNT_LINKS_SHEAR], e[AMOUNT_SHEAR_FURTHER]});
    }
    if (type == CHECK_FATIGUE)
        b->given_link = std::max(b->given_link, Fatigue_Design_Start_Links(m));

    const int chosen = type == CHECK_SAFETY ? m->safety_chosen : type == CHECK_STRAIN ? m->strain_chosen : 0;
    if (chosen && m->choose_reinforcement) {
        b->given_as[1] = m->choice_area[0]; // table 0: bottom or outer face
        b->given_as[0] = m->choice_area[1]; // table 1: top or inner face
        b->given_link = m->provided_link_area;
        b->axis_dist_2 = m->choice_axis_distance[0];
        if (!circle || m->hollow)
            b->axis_dist_1 = m->choice_axis_distance[1];
    }
}

} // namespace

// Materials of the section at temperature (EN 1992-1-2, 4.3: partial
// factors 1.0). false when the model holds no hot values.
bool Set_Hot_Materials(const Section_Model *m, Material_Set *set)
{
    Hot_Concrete_Values hc;
    Hot_Steel_Values hs[2];
    if (!Model_Hot_Material(m, &hc, hs))
        return false;
    set->gamma_c = set->gamma_s = 1.0;
    set->option_2 = 1; // hot section
    set->hot_steel = Hot_Material_Laws(m) == 0 ? 1 : 0;
    Concrete_Material &c = set->concrete[0];
    const double f_c = std::fabs(hc.f_c);
    const double eps_c1 = -1000.0 * std::fabs(hc.eps_c1); // per mille, shortening
    c.class_index = 30;
    // Every strength the calculation derives again from the entry is the
    // one at temperature, f_c,theta = k_c(theta) f_ck (EN 1992-1-2, 3.2.2
    // (1)): the nonlinear law of a service check (EN 1992-1-1, 3.1.5)
    // takes f_cm as its peak, which the entry would otherwise keep cold.
    c.fck = c.fcd = c.fcm = f_c;
    c.eps_c2 = c.eps_cu2 = eps_c1;
    c.ecm = hc.e_c;
    c.fctm = hc.f_ct;
    c.n = Stbmat_Sargin_K(4, f_c, hc.e_c, eps_c1);
    if (Hot_Section_Concrete_Laws(m) == 0) {
        // The accurate law is that of the hot design: EN 1992-1-2, 3.2.2
        // (1) and Figure 3.1 up to eps_c1,theta and its descending branch
        // down to 0 at eps_cu1,theta, the section's strength the largest
        // of its states within eps_cu1,theta. Its values are the design
        // values at temperature already: the calculation's re-factoring
        // keeps them (only the partial factors, 1.0).
        c.eps_cu2 = -1000.0 * std::fabs(hc.eps_cu1);
        c.nonlinear_law = STBMAT_HOT_LAW;
        set->concrete_law = STBMAT_LAW_FACTORS_ONLY;
    } else {
        // The simplified law (and the isotherm method's section left,
        // whatever the law form: EN 1992-1-2, B.1.3) is that of the hot
        // design, on both roads and for the safety check and the strain
        // state alike: the
        // parabola-rectangle of EN 1992-1-1, 3.1.7 with the concrete's own
        // n, eps_c2 and eps_cu2 (Table 3.1) at f_c,theta, the law of normal
        // temperature that the simplified methods of EN 1992-1-2 (4.2.4,
        // Annex B) design the section by. The re-factoring keeps it
        // (never the service checks' law of the page, nor f_cd of the cold
        // design).
        c.eps_c2 = m->eps_c2;
        c.eps_cu2 = m->eps_cu2;
        c.n = m->n_c2;
        c.nonlinear_law = 0;
        set->concrete_law = STBMAT_LAW_FACTORS_ONLY;
    }
    // The thermal pre-strains of the hot design (the set keeps them through
    // the re-factoring of a strain state) for the general section. The
    // standard section's checks take theirs with the hot design's section
    // (Set_Hot_Standard_Section: the concrete's mean thermal strain and the
    // bars' own, as the hot design took them); this set keeps none.
    const bool thermal = !Model_Designs_Uniaxial(m);
    c.imposed_strain = thermal ? hc.eps_cv * 1000.0 : 0.0;
    // The concrete's thermal curvature: the hot design takes none (its
    // concrete the mean thermal strain alone), nor do the checks on its
    // section, as their list notes.
    c.law_parameter_1 = c.law_parameter_2 = 0.0;
    for (int i = 0; i < 2; ++i) {
        // A solid circle's bars are one layer; a ring's inner layer has
        // its own temperature.
        const Hot_Steel_Values &v = hs[m->section_type == SECTION_CIRCLE && !m->hollow ? 0 : i];
        Reinforcing_Steel &s = set->steel[i];
        s.steel_index = 13;
        s.fy = v.f_sp;
        s.fyk = s.ftk = v.f_sy;
        s.es = v.e_s;
        s.law_parameter = thermal ? v.eps_sv * 1000.0 : 0.0;
        s.eps_uk = s.eps_lim = v.eps_st * 1000.0;
        s.reserved_strain = m->fire_profile_method == 2 ? Scale_To_Compression_Strain(v.e_s, 0.0) : 0.0;
        s.fyd = s.ftd = v.f_sy;
    }
    return true;
}

// Free concrete class under a service law: the strains of that law.
void Set_Free_Service_Law(const Section_Model *m, Material_Set *set)
{
    Concrete_Material &c = set->concrete[0];
    if (c.class_index <= 29)
        return;
    if (set->concrete_law == STBMAT_LAW_NONLINEAR) {
        c.eps_c2 = m->eps_c1;
        c.eps_cu2 = m->eps_cu1;
    } else if (set->concrete_law == STBMAT_LAW_LINEAR_SECANT || set->concrete_law == STBMAT_LAW_LINEAR_RATIO) {
        c.eps_c2 = m->eps_c3;
        c.eps_cu2 = m->eps_cu3;
        if (m->eps_c3 < -0.001) // secant to the peak: N/mm2 over a strain in per mille
            c.ecm = -1000.0 * c.fck / m->eps_c3;
    }
}

int Setup_Standard_Engine(Section_Model *model, int type)
{
    if (!model)
        return 1;
    Calc15_Block *b = &CALC15_BLOCK;
    Init_Block(b);
    int result = 0;
    if (!Set_Section(model, b)) {
        result = 1;
    } else {
        b->concrete_area = model->area * 0.0001; // cm2 -> m2; a slab's per metre
        Setup_Engine_Material(model, type, &b->materials);
        const bool hot = Hot_Section_Asked(model, type);
        if (hot && !Set_Hot_Materials(model, &b->materials))
            result = 2;
        if ((type >= CHECK_STRESS && type <= CHECK_FATIGUE) || (type == CHECK_STRAIN && !hot))
            Set_Free_Service_Law(model, &b->materials);
        Set_Initial_Reinforcement(model, type, b);
        // The section of the hot design (its damaged zones or critical
        // isotherm taken off), which must exist.
        if (hot && result == 0 && Model_Hot_Section_Lost(model))
            result = 3;
        else if (hot && result == 0)
            Set_Hot_Standard_Section(model, b);
        if (Check_Switch_On(model, type))
            Setup_Check_Settings(model, type, b);
    }
    b->shear_flags[0] = 0;
    b->shear_flags[1] = 2; // the beam and wall minimum rules of plates only
    b->plate_factor = 0.0;
    b->reinf_option = 0;
    return result;
}
