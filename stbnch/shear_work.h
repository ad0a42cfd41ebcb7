// shear_work.h - the working state of one shear design by the current codes
// and the steps that share it: design values and section (shear_values.cpp),
// strut angle and V_Rd,max (shear_strut.cpp), V_Rd,c and links
// (shear_links.cpp), joint and flanges, torsion. Inside the engine forces are
// in N, moments in Nmm, lengths in mm and stresses in N/mm2 unless a field
// says cm.
//
// Internal to the shear engine; callers use stbnch/shear_design.h.
#pragma once

#include <cstdint>

#include "stbnch/shear_params.h"

struct Material_Set;
struct Nad_Ec2_Params;

// Code family of a calculation with the current codes.
enum Shear_Family {
    SHEAR_OENORM = 1,     // OENORM B 4700
    SHEAR_DIN1045_1 = 2,  // DIN 1045-1 and DIN-Fachbericht 102
    SHEAR_EN = 3,         // EN 1992-1-1 / EN 1992-2 without the German annex
    SHEAR_EN_DE = 4,      // EN 1992-1-1 / EN 1992-2 with the German annex
};

struct Shear_Work {
    Shear_Params *r;
    Material_Set *m;
    const Nad_Ec2_Params *annex;
    uint32_t flags;

    // Code family
    int family;               // Shear_Family
    bool ec_bridge;           // EN 1992-2
    bool fb102;               // DIN-Fachbericht 102
    bool lightweight;
    int norm_active;          // edition selector of the older German codes

    // Concrete (N/mm2)
    int class_index;
    double fck, fctm, fctk, fcd, fcd_eff, eta1;
    double gamma_c, gamma_s;
    double fctd, fctd_max;    // design tensile strength and its upper value
    double tension_limit;     // principal tensile stress limit of the uncracked test; under EN
                              // also the f_ctd of the uncracked resistance

    // Annex values of the code (bridge or lightweight values where they apply)
    double c_rd_c;            // C_Rd,c, already divided by gamma_c
    double v_min_factor;      // v_min (fixed) or its factor
    int v_min_fixed;          // 1: v_min_factor is v_min itself
    double k1;                // 6.2.2(1)
    double nu_value;          // nu of 6.2.2(6)
    int nu_fixed;             // 1: nu_value is nu itself, else times (1 - fck/250)
    double nu_torsion;        // nu of 6.3.2(4)
    double nu1_value;         // nu1 of 6.2.3(3)
    int nu1_fixed;
    double alpha_cw;
    double cot_min, cot_max;  // strut range
    double kappa_hs;          // high-strength factor of the German annex
    double bound_1, bound_2;  // link-class bounds (times V_Rd,max)
    double cap;               // cap of the angle term

    // Links
    double fywk, fywd;        // f_ywd without the angle factor
    double sin_a, cos_a, cot_a;
    int parts;                // per-part entries in use: web, flange 1, flange 2
    bool has_theta_user;
    double theta_user, cot_theta_user;
    double ring;              // lever-arm factor of a circle

    // Section and forces
    bool is_box;              // kind 4 with all four web and slab parts given
    double h;                 // depth (cm), reduced to the compression zone when uncracked
    double r_outer;           // kind 3 outer radius (cm), reduced likewise
    double r_inner;           // kind 3 inner radius (cm)
    double area_c;            // area of the axial stress (cm2)
    double sigma_cp;          // axial stress, compression negative
    double V, V_strut, T;     // N, N, Nmm
    double b_w, d, z;         // mm
    double delta, phi;        // strut divisor and link factor of the non-directional design
    bool uncracked, compressed, tension, z_limited;

    // Torsion section
    bool torsion;             // T > 0 with a torsion section
    double t;                 // wall thickness (mm); b_w without torsion
    double A_k, u_k, z_k;     // core area (mm2), perimeter and lever (mm)
    double V_T, V_tv;         // shear of the torsion wall and V_Ed,T+V (N)

    // Strut and resistances
    double cot_theta;
    double nu;                // strut factor of V_Rd,max
    double angle_term;        // 1/(cot + tan) or the inclined-link form, capped
    double v_rd_max;          // N, at the common strut angle
    double v_rd_c;            // N
    bool strut_failed;        // flag 8 set by the strut check
    bool shear_designed;      // V_Rd,c and the links were designed
    int application;          // the desktop's application number, read once
    int pass;                 // 1 first pass, 2 the re-run after a torsion raise
};

// Fills family, concrete, annex, partial-factor and tensile values of a set.
// 0 done; 1 when the set cannot be used (none, no concrete, no annex, no
// concrete strength).
int Shear_Code_Values(Shear_Work *w, Material_Set *m);

// v_min of 6.2.2(1) (N/mm2) for d (mm) and k by the family's rule.
double Shear_V_Min(const Shear_Work *w, double d_mm, double k);

// V_Rd,c of a cracked section (N), EN 1992-1-1 (6.2.a/b), with k from d (mm),
// rho limited to 0..0.02, sigma_cp compression negative. v_min applies when
// with_v_min is set; *v_min_governs becomes 1 when it did. Not below 0.
double Shear_V_Rd_c_Cracked(const Shear_Work *w, double d_mm, double b_w, double rho, double sigma_cp,
                            int with_v_min, int *v_min_governs);
// V_Rd,c of the OENORM B 4700 family (N): (1.2 + 40 rho) tau_Rd - 0.15
// sigma_cp over b_w d (mm), with tau_Rd of the concrete class, rho as given
// and sigma_cp compression negative. May be negative.
double Shear_V_Rd_c_Austrian(const Shear_Work *w, double d_mm, double b_w, double rho, double sigma_cp);

// Lever arm (cm) of a circle (3 pi/8 r_a) or ring of the radii ra, ri (cm).
double Shear_Circle_Lever(double ra, double ri);
// Kind 4 with all four web and slab parts given.
bool Shear_Is_Box(const Shear_Params *r);
// Effective web of kind 4 (cm): b + (b_f1 - b)(1 - x/d) kept between b and
// b_f1; a box takes the sum of its two webs.
double Shear_Effective_Web(const Shear_Params *r, bool is_box);

// Design values of the design by the current codes (angle, area, axial
// stress, uncracked test, lever arm, torsion section). 0 to continue, else
// the final flag word.
uint32_t Shear_Design_Values(Shear_Work *w);

// Strut angle and V_Rd,max (first pass). Sets strut_failed on failure.
void Shear_Strut(Shear_Work *w);
// Angle term of the current cot theta, capped.
double Shear_Angle_Term(const Shear_Work *w, double cot_theta);
// V_Rd,max of the current angle, the comparison with V_strut, the raise of
// theta in the first pass, the link class and dF_td.
void Shear_Strut_Resistance(Shear_Work *w);

// V_Rd,c (N) of an uncracked section from f_ctd, sigma_cp, b_w, z and A_c
// (EN 1992-1-1, 12.6.3; DIN EN 1992-1-1/NA; DIN 1045-1 with f_ctd not above
// its upper value, written back).
double Shear_Uncracked_V_Rd_c(Shear_Work *w);
// V_Rd,c and rho_l (EN 1992-1-1 6.2.2, 12.6.3; OENORM B 4700).
void Shear_Concrete_Resistance(Shear_Work *w);
// Links, longitudinal raise, provided links and minimum links. Returns 1 when
// the design ends at once (no torsion either).
int Shear_Link_Design(Shear_Work *w);
// Torsion without shear force: no links for shear, but the member's minimum
// links where they are switched on.
void Shear_Torsion_Only_Links(Shear_Work *w);

// Joint shear, flange connection and torsion with the interaction.
void Shear_Interface(Shear_Work *w);
void Shear_Flanges(Shear_Work *w);
void Shear_Torsion(Shear_Work *w);

// Error word of invalid data: 1, plus 8 with |V_Ed| > 0.001, plus 32 with
// |T_Ed| > 0.001, plus 64 with both.
uint32_t Shear_Error_Word(const Shear_Params *r);
// Adds the no-result bit to a flag word with a failure bit.
uint32_t Shear_Finish_Flags(uint32_t flags);

// Square root that answers 0 for a negative argument (conservative).
double Shear_Sqrt(double x);
// asin in degrees with the argument cut to -1..1 (a value just above 1 is 90).
double Shear_Asin_Deg(double x);
inline constexpr double SHEAR_DEG = 0.017453292519943295; // radians per degree
