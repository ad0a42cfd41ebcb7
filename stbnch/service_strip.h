// service_strip.h - what the service checks of standard sections (crack
// width, stress limits, fatigue, water-tightness) share: the strip model of
// one call built with the material set's deduct-concrete switch off, the
// layout of the bars (two layers, or the bar rings of a circle), the uncracked
// edge stresses that decide where an unreinforced section gets its first
// bars, and the factor by which a failing layer is raised.
//
// Units as in the checks: cm, cm2, kN, kNm, N/mm2; the strip model itself is
// in m, m2 and kN/m2.
#pragma once

#include "engine/strip_section.h"
#include "material/stbmat.h"
#include "stbnch/service_failure.h"
#include "stbnch/service_limit.h"

// 2^-23: strains of smaller magnitude count as zero.
constexpr double SERVICE_EPS = 1.1920928955078125e-07;
// Passes of the raising loops before a check gives up.
constexpr int SERVICE_MAX_PASSES = 1000;
// Bars of a circle's outer ring (and at most of its inner ring).
constexpr int SERVICE_RING_BARS = 32;

// Allocates a strip section (allocation wrappers), sets its defaults and
// builds the standard section of the given kind (0 rectangle, 1 T, 2 I,
// 3 circle or ring; dimensions in cm as Brand_Build_Std_Section takes them,
// reference axis left for the caller). The set's deduct-concrete switch
// (option_1) is 0 during the build, so that no steel law of the strip
// deducts the concrete stress, and is restored on every path.
// Returns the section, or null when the allocation or the build failed.
Strip_Section *Service_Build_Strip(Material_Set *materials, int kind, double h, double b, double hf, double bf,
                                   double hf2, double bf2, double c_top, double c_bottom);

// Releases a section of Service_Build_Strip; null is allowed.
void Service_Release_Strip(Strip_Section *section);

// A strain as a per-mille value for the records; magnitudes below
// SERVICE_EPS become 0.
double Service_Per_Mille(double strain);

// Bars handed to the strain-state solver.
struct Service_Bars {
    int count;                     // bars in use
    int inner_count;               // circles: bars of the inner ring, first in the list
    int circle;                    // 1: the outer ring's 32 bars follow the inner ones
    double depth[STRIP_MAX_BARS];  // depth below the top fibre [m]
    double area[STRIP_MAX_BARS];   // [m2]
};

// Bars of the inner ring of an annulus: the integer nearest to
// 32 * as_top / as_bottom, clamped to 1..32, when ring is set, as_top >
// 0.00001 cm2, as_bottom > as_top - 0.001 and as_bottom > 0.001 cm2; else 0.
int Service_Inner_Bar_Count(int ring, double as_bottom, double as_top);

// Lays out the bars once per call. Kinds 0 to 2 (circle 0): two bars, the
// lower layer (bottom_bar_depth) first, the upper (top_bar_depth) second.
// Circles (circle 1): the inner ring of Service_Inner_Bar_Count bars at the
// angles j 2 pi / n on ring_radius_inner, then 32 bars at j pi / 16 on
// ring_radius_outer, at depth axis_depth + radius sin(angle); the section's
// top and bottom bar depths become axis_depth -/+ ring_radius_outer.
// The areas follow with Service_Set_Bar_Areas.
void Service_Layout_Bars(Strip_Section *section, int circle, int ring, double as_bottom, double as_top,
                         Service_Bars *bars);

// Areas of the laid-out bars from the two reinforcement values [cm2]:
// two bars as_bottom and as_top; circles as_bottom / 32 per outer bar and
// as_top / n per inner bar. Negative values give no steel.
void Service_Set_Bar_Areas(Service_Bars *bars, double as_bottom, double as_top);

// Edge stresses of the uncracked section [N/mm2, tension positive] under n
// [kN] and m [kNm, positive compresses the top]: area [cm2], inertia
// [cm4], centroid depth z [cm] and total depth H [cm]:
//   sigma_top = 10 n / A - 1000 z m / I, sigma_bottom = 10 n / A + 1000 (H - z) m / I.
// Both 0 for a section without area or second moment.
void Service_State_I_Edges(double n, double m, double area, double inertia, double centroid,
                           double total_depth, double *sigma_top, double *sigma_bottom);

// First bars of a section without reinforcement [cm2]: one step goes to
// each face whose uncracked edge stress is tensile (circles: any tensile
// edge gives the outer ring one step).
void Service_Start_Bars(int circle, double sigma_top, double sigma_bottom, double step, double *as_bottom,
                        double *as_top);

// Steps after a strain state that could not be found [cm2]: a tensile top
// edge (above 2^-23) adds a step to the top face and, with a tensile bottom
// edge as well, to the bottom face; a tensile bottom edge alone to the
// bottom face; circles put every step on the outer ring. Both edge strains
// exactly 0 with a concrete pre-strain add a step to both faces (circles:
// the outer ring). False when there is no direction to raise.
bool Service_Steps_After_Failure(int circle, double eps_top, double eps_bottom, double pre_strain, double step,
                                 double *as_bottom, double *as_top);

// New area of a layer that exceeds its limit by the ratio r (> 1): a layer
// below 0.001 cm2 gets one step; otherwise it is multiplied by
//   f0 = 1 + step/area (when step/area >= 0.001), else 1.001, if f0 > sqrt(r);
//   in the first pass 1.1 when r > 1.21, else sqrt(r);
//   in later passes 1.5 when r > 2.25 and the area exceeds gross_area/1000,
//   else sqrt(r).
double Service_Raised_Area(double area, double ratio, double step, int first_pass, double gross_area);

// Why no strain state was found for the loads with the given areas (a
// check without raising): SERVICE_FAILURE_STEEL_YIELDS when the state the
// solver ended with (the ultimate state in the direction of the forces,
// edge strains e_top and e_bottom as fractions) stretches a bar of a layer
// with area (as_bottom, as_top above 0.001 cm2; circles: the outer and the
// inner ring) beyond the yield strain f_y / E_s of its law, so that the
// given steel has no service state; SERVICE_FAILURE_NO_EQUILIBRIUM
// otherwise (no bar carries the cracked section's tension).
Service_Failure Service_No_State_Reason(const Strip_Section *section, const Service_Bars *bars, double as_bottom,
                                        double as_top, double e_top, double e_bottom);
