// strip_design_iterations.h - the design routines behind the design
// driver: symmetric designs of one common bar area by a walk along the
// ultimate limit boundary, and the general design of a top and a bottom bar.
//
// All work on STRIP_WORK_SECTION (the general design also on
// STRIP_WORK_SECTION_2) and the design-bar depths STRIP_BAR_DEPTHS, fill a
// Strip_Design_Result and return 0 design found, 1 none.
#pragma once

#include "engine/strip_design.h"

// Symmetric design with two bars (STRIP_BAR_DEPTHS[0], [1]), law steel_bars.
int Strip_Design_Mode1_Primary(Strip_Design_Result *result, double n, double m, double gamma);

// Symmetric design with bar_count bars of one common area, law steel_bars;
// area_top = area_bottom = the area of one bar, area_total bar_count times it.
int Strip_Design_Mode1_Perturbed(int bar_count, Strip_Design_Result *result, double n, double m, double gamma);

// General design: top bar (steel_top) and bottom bar (steel_bottom) with the
// base layers; negative moments are designed on the turned section.
int Strip_Design_Iterative(Strip_Design_Result *result, double n, double m, double gamma);

// The boundary scan of the general design alone: the admissible limit
// state (both areas not below -1e-6) with the smallest total area, or no
// bars when the concrete with the base layers carries the forces; for a
// vanishing moment (|m| < 1e-5) under compression the uniform compression
// at eps_c2. Returns 0 found, 1 none.
int Strip_Design_Boundary_Scan(Strip_Design_Result *result, double n, double m, double gamma);

// The scans keep what their grid points need of the section (the states,
// the steel and concrete resultants) while the section's inputs stay the
// same bit for bit; this forgets them, and the next scans form them anew.
// The results are the same either way.
void Strip_Forget_Scan_Points();

// Moment residual M_R - g M of the limit state moved by x from the start
// state of record (a Strip_Moment_Record); callback of the zero finder.
double Strip_Design_Moment_Residual(double x, void *record);

// Parameter record of Strip_Design_Moment_Residual.
struct Strip_Moment_Record {
    double strain_compressed;       // start state: strain at the compressed edge
    double strain_other;            // start state: strain at the other edge
    const Strip_Section *section;
    const Strip_Steel_Law *bar_laws;
    int bar_count;
    const double *bar_depths;
    double gamma;
    double n;
    double m;
    int top_compressed;             // 1 top compressed, 0 bottom
};
