// strip_area_design.cpp - reinforcement areas for a given strain state.
#include "engine/strip_area_design.h"

#include "engine/strip_integrate_inline.h"
#include "engine/strip_two_area_inline.h"
#include "engine/strip_laws.h"
#include "engine/strip_resultants.h"

Strip_Section STRIP_WORK_SECTION;
Strip_Section STRIP_WORK_SECTION_2;
double STRIP_BAR_DEPTHS[STRIP_MAX_BARS];

void Strip_Bar_Area_For_Force_At(const Strip_Section *section, const Strip_Steel_Law *bar_laws,
                                 const double *bar_depths, int bar_count, double n_target, double eps_top,
                                 double eps_bottom, double *sigma_sum_out, double *sigma_moment_out,
                                 double *sigma_abs_moment_out, double *nc_out, double *mc_out, double *m_out,
                                 double *area_out)
{
    double n_layers = 0.0;
    double m_layers = 0.0;
    Strip_Layer_Resultants(section, eps_top, eps_bottom, &n_layers, &m_layers);

    double sum = 0.0;
    double sum_moment = 0.0;
    double sum_abs_moment = 0.0;
    for (int j = 0; j < bar_count && j < STRIP_MAX_BARS; ++j) {
        double strain = Strip_Strain_At(section->height, eps_top, eps_bottom, bar_depths[j]);
        double s = Strip_Steel_Stress(&bar_laws[j], &section->concrete, strain);
        double lever = bar_depths[j] - section->axis_depth;
        sum += s;
        sum_moment += s * lever;
        sum_abs_moment += (s < 0.0 ? -s : s) * (lever < 0.0 ? -lever : lever);
    }

    double nc = 0.0;
    double mc_top = 0.0;
    Strip_Integrate_Concrete_Inline(&section->concrete, section->strip_count, section->strip_top,
                                    section->strip_bottom, section->width_slope, section->width_at_zero, eps_top,
                                    eps_bottom, 0.0, section->height, &nc, &mc_top);
    double mc = mc_top - section->axis_depth * nc;

    double area = 0.0;
    if (sum != 0.0) {
        area = (n_target - nc - n_layers) / sum;
        if (area < 0.0)
            area = 0.0;
    }
    *sigma_sum_out = sum;
    *sigma_moment_out = sum_moment;
    *sigma_abs_moment_out = sum_abs_moment;
    *nc_out = nc;
    *mc_out = mc;
    *m_out = area * sum_moment + mc + m_layers;
    *area_out = area;
}

double Strip_Bar_Area_For_Force(const Strip_Steel_Law *bar_laws, int bar_count, double *sigma_sum_out,
                                double n_target, double eps_top, double eps_bottom, double *sigma_moment_out,
                                double *sigma_abs_moment_out, double *nc_out, double *mc_out, double *m_out,
                                double *area_out)
{
    Strip_Bar_Area_For_Force_At(&STRIP_WORK_SECTION, bar_laws, STRIP_BAR_DEPTHS, bar_count, n_target, eps_top,
                                eps_bottom, sigma_sum_out, sigma_moment_out, sigma_abs_moment_out, nc_out, mc_out,
                                m_out, area_out);
    double n_layers = 0.0;
    double m_layers = 0.0;
    Strip_Layer_Resultants(&STRIP_WORK_SECTION, eps_top, eps_bottom, &n_layers, &m_layers);
    return n_target - *nc_out - (*area_out * *sigma_sum_out + n_layers);
}

void Strip_Two_Area_Design(double *nc_out, double *mc_out, double *area_top_out, double m_target,
                           double n_target, double strain_at_top_bar, double strain_at_bottom_bar,
                           double *area_bottom_out)
{
    Strip_Two_Area_Design_Inline(&STRIP_WORK_SECTION, nc_out, mc_out, area_top_out, m_target, n_target,
                                 strain_at_top_bar, strain_at_bottom_bar, area_bottom_out);
}

void Strip_Two_Area_Design_2(double *nc_out, double *mc_out, double *area_top_out, double m_target,
                             double n_target, double strain_at_top_bar, double strain_at_bottom_bar,
                             double *area_bottom_out)
{
    Strip_Two_Area_Design_Inline(&STRIP_WORK_SECTION_2, nc_out, mc_out, area_top_out, m_target, n_target,
                                 strain_at_top_bar, strain_at_bottom_bar, area_bottom_out);
}

double Strip_Two_Area_Design_At(const Strip_Section *section, double m_target, double n_target,
                                double strain_at_top_bar, double strain_at_bottom_bar, double *nc_out,
                                double *mc_out, double *area_top_out, double *area_bottom_out)
{
    Strip_Two_Area_Design_Inline(section, nc_out, mc_out, area_top_out, m_target, n_target, strain_at_top_bar,
                                 strain_at_bottom_bar, area_bottom_out);
    return *area_bottom_out != 0.0 ? *area_top_out / *area_bottom_out : 1e10;
}
