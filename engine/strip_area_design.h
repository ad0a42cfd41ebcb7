// strip_area_design.h - reinforcement areas for a given strain state: one
// common bar area for a target axial force, or the two areas of the top and
// bottom design bars for a target axial force and moment.
//
// The design routines work on module-wide working copies of the section and
// on the table of design-bar depths; every design call fills them anew.
#pragma once

#include "engine/strip_section.h"

extern Strip_Section STRIP_WORK_SECTION;   // working copy of the design routines
extern Strip_Section STRIP_WORK_SECTION_2; // second working copy (design iterations)
extern double STRIP_BAR_DEPTHS[STRIP_MAX_BARS]; // depths of the design bars [m]

// On STRIP_WORK_SECTION with the bar depths of STRIP_BAR_DEPTHS and the laws
// bar_laws[0..bar_count-1]: the common bar area A [m2] that brings the
// axial force to n_target [kN] for the edge strains (A = (n_target - Nc -
// N_layers) / sum of bar stresses, not below 0; 0 when the stress sum is 0).
// Outputs: *sigma_sum_out sum of the bar stresses [kN/m2], *sigma_moment_out
// sum of stress times lever about the axis, *sigma_abs_moment_out the same in
// magnitudes, *nc_out and *mc_out the concrete force and its moment about the
// axis, *m_out the total moment with A, *area_out A. Returns the remaining
// axial force n_target - Nc - (A * sum + N_layers): 0 unless A was clipped or
// the stress sum was 0.
double Strip_Bar_Area_For_Force(const Strip_Steel_Law *bar_laws, int bar_count, double *sigma_sum_out,
                                double n_target, double eps_top, double eps_bottom, double *sigma_moment_out,
                                double *sigma_abs_moment_out, double *nc_out, double *mc_out, double *m_out,
                                double *area_out);

// The same on the given section with the bar depths passed in; no result.
void Strip_Bar_Area_For_Force_At(const Strip_Section *section, const Strip_Steel_Law *bar_laws,
                                 const double *bar_depths, int bar_count, double n_target, double eps_top,
                                 double eps_bottom, double *sigma_sum_out, double *sigma_moment_out,
                                 double *sigma_abs_moment_out, double *nc_out, double *mc_out, double *m_out,
                                 double *area_out);

// On STRIP_WORK_SECTION: the areas A1 at top_bar_depth and A2 at
// bottom_bar_depth [m2] that give n_target [kN] and m_target [kNm, about the
// axis] for the strain state with strain_at_top_bar and
// strain_at_bottom_bar. The areas are not clipped: a negative area says that
// this state does not need that bar. *nc_out and *mc_out receive the
// concrete force and its moment about the axis. Equal bar depths leave the
// equations without a solution: both areas are then STRIP_UNBOUNDED (no
// design) and the concrete outputs 0.
void Strip_Two_Area_Design(double *nc_out, double *mc_out, double *area_top_out, double m_target,
                           double n_target, double strain_at_top_bar, double strain_at_bottom_bar,
                           double *area_bottom_out);

// The same on STRIP_WORK_SECTION_2.
void Strip_Two_Area_Design_2(double *nc_out, double *mc_out, double *area_top_out, double m_target,
                             double n_target, double strain_at_top_bar, double strain_at_bottom_bar,
                             double *area_bottom_out);

// The same on the given section (bar depths top_bar_depth and
// bottom_bar_depth of the section). Returns area_top / area_bottom, or 1e10
// when area_bottom is 0.
double Strip_Two_Area_Design_At(const Strip_Section *section, double m_target, double n_target,
                                double strain_at_top_bar, double strain_at_bottom_bar, double *nc_out,
                                double *mc_out, double *area_top_out, double *area_bottom_out);
