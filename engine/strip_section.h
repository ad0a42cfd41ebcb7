// strip_section.h - the strip model of a standard cross-section.
//
// A rectangle, T-beam, I-section, circle or annulus is held as a stack of at
// most 64 horizontal trapezoidal strips plus discrete reinforcement, with one
// concrete law and four steel laws. Every routine of the strip engine and
// every check on standard sections works on this record.
//
// Conventions of the whole engine:
//  - units kN and m: stresses and moduli in kN/m2, areas in m2, depths and
//    widths in m, forces in kN, moments in kNm; strains are plain fractions;
//  - compression (shortening) is negative, tension positive;
//  - depth y is measured downward from the top fibre (0 at the top);
//  - a linear strain state is given by its two edge strains eps_top (y = 0)
//    and eps_bottom (y = height);
//  - moments are taken about the reference axis at axis_depth: a force F at
//    depth y contributes F * (y - axis_depth), so a compressive force above
//    the axis gives a positive moment;
//  - STRIP_UNBOUNDED (1e100, with a sign) stands for "no finite value".
#pragma once

#include <cstdint>

constexpr double STRIP_UNBOUNDED = 1e100;
constexpr int STRIP_MAX_STRIPS = 64;
constexpr int STRIP_MAX_LAYERS = 50;
constexpr int STRIP_MAX_BARS = 64;

// Concrete stress-strain law (EN 1992-1-1, 3.1.7: parabola-rectangle, or the
// Sargin curve of 3.1.5 when law_type is 1, or the law at temperature of EN
// 1992-1-2, 3.2.2 when law_type is STRIP_LAW_HOT).
struct Strip_Concrete_Law {
    double fcd;          // design compressive strength, positive [kN/m2]
    double eps_cu;       // ultimate compressive strain, negative (limits only; the hot law's end)
    double eps_c2;       // strain at which the curve reaches fcd, negative
    double exponent;     // exponent n of the parabola, or k of the Sargin curve
    double fctd;         // tensile strength [kN/m2]
    double eps_ct_limit; // strain above which the tensile stress is 0
    double eps_ct;       // strain at which the tensile stress reaches fctd
    double pre_strain;   // added to every strain before the law is evaluated
    int32_t law_type;    // 1: Sargin curve; STRIP_LAW_HOT; other values: parabola
};

// law_type of the concrete at temperature of EN 1992-1-2, 3.2.2 (1), Figure
// 3.1: 3 eps f / (eps_c1 (2 + (eps / eps_c1)^3)) up to eps_c1 (eps_c2 of the
// law), then the line down to 0 at eps_cu1 (eps_cu of the law), no stress
// beyond. Its strongest state lies inside eps_cu1: the load factor of a
// section of this law is the largest of its admissible states
// (strip_peak_load.h).
constexpr int32_t STRIP_LAW_HOT = 2;

// Reinforcing-steel law (EN 1992-1-1, 3.2.7: bilinear with a hardening line).
struct Strip_Steel_Law {
    double fy;             // yield strength in tension [kN/m2]
    double k;              // ratio of tensile to yield strength in tension
    double eps_u;          // limit strain in tension (used by magnitude)
    double eps_transition; // second characteristic strain (design iterations)
    double es;             // modulus of elasticity in tension [kN/m2]
    double fy_c;           // yield strength in compression, positive [kN/m2]
    double k_c;            // hardening ratio in compression
    double eps_uc;         // limit strain in compression (used by magnitude)
    double es_c;           // modulus of elasticity in compression [kN/m2]
    int32_t deduct_concrete; // nonzero: the bar displaces concrete
};

struct Strip_Section {
    int32_t strip_count;                        // strips in use, 1..64
    double height;                              // total depth [m]
    double strip_top[STRIP_MAX_STRIPS];         // depth of each strip's upper edge [m]
    double strip_bottom[STRIP_MAX_STRIPS];      // depth of each strip's lower edge [m]
    double axis_depth;                          // depth of the reference axis [m]
    double width_top[STRIP_MAX_STRIPS];         // width at the upper edge [m]
    double width_bottom[STRIP_MAX_STRIPS];      // width at the lower edge [m]
    double width_slope[STRIP_MAX_STRIPS];       // change of width per m of depth
    double width_at_zero[STRIP_MAX_STRIPS];     // width line: w(y) = width_at_zero + width_slope * y [m]
    double top_bar_depth;                       // depth of the top design reinforcement [m]
    double bottom_bar_depth;                    // depth of the bottom design reinforcement [m]
    double ring_radius_outer;                   // circles: radius of the outer bar ring [m]
    double ring_radius_inner;                   // annuli: radius of the inner bar ring [m]
    Strip_Concrete_Law concrete;                // the concrete law
    Strip_Steel_Law steel_top;                  // law 1: top design bars, shallower of two bars
    Strip_Steel_Law steel_bottom;               // law 2: bottom design bars, deeper of two bars
    Strip_Steel_Law steel_bars;                 // law 3: explicit bars (other counts, or on request)
    Strip_Steel_Law steel_layers;               // law 4: the reinforcement layers
    double min_ratio_percent;                   // minimum total ratio [% of concrete area], 0 none
    double max_ratio_percent;                   // ratio bound [%], carried only
    double area_limit;                          // design area limit of mode 3 [m2], <= 0 none
    double area_limit_factor;                   // factor raised step by step in mode 3
    int32_t layer_count;                        // layers in use, 0..50
    double layer_area[STRIP_MAX_LAYERS];        // area of each layer [m2]
    double layer_depth[STRIP_MAX_LAYERS];       // depth of each layer [m]
    int32_t design_flags;                       // flag word of the design routines
};

// Enlargement of the outer radius made by the last Strip_Build_Circle [m].
extern double STRIP_CIRCLE_ENLARGEMENT;

// Sets the defaults of the record: one strip 1.0 m wide and 0.2 m deep,
// axis at 0.1 m, bars at 0.03 and 0.16 m, C-like concrete (fcd 17500 kN/m2,
// eps_c2 -0.002, eps_cu -0.0035, n 2) and four steel laws (fy 500000 kN/m2,
// Es 2.1e8 kN/m2, eps_u 0.005). Only entry 0 of the strip arrays is written.
void Strip_Init_Section(Strip_Section *section);

// Strip geometry of a circle (inner_radius <= 0) or an annulus [m]: 64 strips
// between boundaries at equal angles of a circle enlarged so that the
// inscribed 128-gon has the area of the given circle. Sets strip_count,
// height, axis_depth and the five strip arrays only; returns 1.
int Strip_Build_Circle(Strip_Section *section, double outer_radius, double inner_radius);

// Two-strip T-beam (flange over web); axis at the centroid (0 when the area
// is not positive). Returns the section.
Strip_Section *Strip_Build_T_Beam(Strip_Section *section, double height, double flange_thickness,
                                  double flange_width, double web_width);

// Area-weighted centroid depth of the strips [m]; 0 when the area is not
// positive.
double Strip_Centroid_Depth(const Strip_Section *section);

// Copies source into target as far as the engine reads a section: every
// field but the strip and layer tables, and of those the entries in use
// (strip_count strips, layer_count layers); the other entries of target stay
// as they are. A count outside 1..64 strips or 0..50 layers copies the whole
// record. The design works on such a copy of its section.
void Strip_Copy_Section(Strip_Section *target, const Strip_Section *source);
