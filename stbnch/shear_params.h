// shear_params.h - the parameter and result record of the shear and torsion
// engine, its reset and the bits of the flag word the engine returns.
//
// The caller owns one Shear_Params (usually a local), resets it with
// Calc15_Init_Shear_Params before every fill (the engine writes some inputs
// back), fills the inputs, calls Shear_Design (stbnch/shear_design.h) and
// reads the results and the flag word. The engine keeps no state between
// calls.
//
// Units of the record: lengths cm, forces kN, moments kNm, stresses N/mm2,
// areas cm2, distributed areas cm2/m, angles degrees. The field order is
// fixed: callers and older data rely on it.
#pragma once

#include <cstdint>

struct Material_Set;

// Bits of the flag word of Shear_Design.
enum : uint32_t {
    SHEAR_NO_RESULT = 1u,               // no valid result (also with 8, 32, 64, 128)
    SHEAR_MIN_LINKS = 2u,               // minimum links govern
    SHEAR_TENSION_STRUT = 4u,           // axial tension: strut angle at its tension value
    SHEAR_FAILED = 8u,                  // V_Rd,max exceeded, no link design possible
    SHEAR_TORSION_NOT_NEEDED = 16u,     // torsion needs no torsion reinforcement
    SHEAR_TORSION_FAILED = 32u,         // torsion not designed or failed
    SHEAR_INTERACTION_EXCEEDED = 64u,   // shear-torsion interaction exceeded
    SHEAR_FLANGE_STRUT = 128u,          // flange connection: strut resistance exceeded
    SHEAR_LONGITUDINAL_RAISED = 256u,   // longitudinal reinforcement raised instead of links
    SHEAR_THETA_RAISED = 512u,          // strut angle raised so that V_Ed <= V_Rd,max
    SHEAR_SLAB_MIN_LINKS = 1024u,       // minimum links of slabs
    SHEAR_JOINT_WITHOUT_LINKS = 2048u,  // joint needs reinforcement, member has no links / shear suppressed
    SHEAR_JOINT_STRUT_FACTOR = 4096u,   // joint: strut-angle factor below 0.995
    SHEAR_UNCRACKED_REDUCED = 8192u,    // uncracked section with reduced lever arm
    SHEAR_TORSION_UNREINFORCED = 16384u,// torsion carried without reinforcement
    SHEAR_UNCRACKED = 32768u,           // section uncracked in bending
    SHEAR_VMIN_GOVERNS = 65536u,        // v_min governs V_Rd,c
    SHEAR_VRDMAX_PROVIDED = 131072u,    // V_Rd,max raised for the provided links
    SHEAR_JOINT_VRDMAX_LIMIT = 262144u, // joint: v_Rdi,max limited by V_Rd,max/(z b_i)
    SHEAR_JOINT_TENSION_NOTE = 524288u, // joint in tension outside the permitted host applications
    SHEAR_UPPER_BOUND = 1048576u,       // with 8: V_Ed above 0.5 nu b_w d f_cd (EN 1992-1-1, 6.2.2 (6));
                                        // v_rd_max holds that bound, not (6.9) at theta
};

// Result when the link steel cannot be used, the effective web vanishes or
// the lever arm leaves nothing: no result, shear and torsion failed.
inline constexpr uint32_t SHEAR_UNUSABLE = SHEAR_NO_RESULT | SHEAR_FAILED | SHEAR_TORSION_FAILED; // 41

struct Shear_Params {
    // Section (cm, cm2, cm4)
    int section_kind;          // 0 rectangle, 1 one flange, 2 two flanges, 3 circle/ring, 4 varying web or box, 5+ other
    double web_width;          // b; kind 3: not used
    double flange_width_1;     // kinds 1, 2: flange on the first face; kind 4: second web width
    double flange_width_2;     // kind 2: flange on the second face
    double h;                  // overall depth
    double flange_thickness_1; // kinds 1, 2: first flange thickness; kind 3: outer radius
    double flange_thickness_2; // kind 2: second flange thickness; kind 3: inner radius (0 full circle)
    double xi;                 // x/d of the bending design; may be written back
    double lever_factor;       // z/d; below 0.001: 0.9
    double d;                  // effective depth, >= 0.001
    double area;               // gross section area, >= 0.001
    double second_moment;      // gross second moment, >= 0.001
    double centroid_depth;     // centroid below the first face
    double edge_distance_1;    // axis distance of the first face's bars (not kind 3)
    double edge_distance_2;    // axis distance of the second face's bars; kind 3: bars from the surface
    double web_part_1;         // kind 4: first web or wall thickness
    double web_part_2;         // kind 4: second web or wall thickness
    double slab_part_1;        // kind 4: first slab thickness
    double slab_part_2;        // kind 4: second slab thickness
    double cover_longitudinal; // c of the longitudinal bars for the lever-arm limit
    double flange_share_1;     // flange force share of flange 1; below -0.001: 0.3
    double flange_share_2;     // the same, flange 2
    double link_angle;         // alpha (deg), reset 90; normalised and written back
    double steel_stress;       // steel stress of the OENORM family (N/mm2), reset 300
    double as_compression;     // compression reinforcement (cm2)
    // Actions (kN, kNm)
    double n_ed;               // axial force, compression negative
    double m_ed;               // bending moment
    double as_tension;         // A_sl (cm2); mode 0: load factor, overwritten with z
    double v_ed;               // design shear force
    double v_ed_2;             // kind 0: shear force in the other direction
    double v_ed_strut;         // shear force of the strut check; mode 0: of the link stresses
    double t_ed;               // torsional moment
    double flange_length;      // kinds 1, 2: length dx of the flange force change (m)
    double flange_moment;      // kinds 1, 2: moment of the flange connection
    double links_provided;     // provided links (cm2/m), 0 none
    Material_Set *materials;   // the calculation's material set (not owned)
    // Settings
    int member_type;           // 0 beam; 1+ longitudinal raise allowed; 2+ slab rules
    int link_steel;            // steel index of the links
    int min_links;             // 0: no minimum shear reinforcement
    int uncracked_test;        // 1: test whether the section is uncracked in bending
    int method;                // < 0 compressive stress check only; != 0 longitudinal raise allowed
    int depth_switch;          // 1: the uncracked test compares x with d instead of h
    int v_min_switch;          // reset 1: v_min applies
    int interface_on;          // 1: joint shear designed
    int joint_type;            // reset 2; 0 "verzahnt", 1 "rau", 2 "glatt", 3 "sehr glatt"
    int joint_dynamic;         // joint tension switch: cohesion halved (EN) or dropped (German annex,
                               // EN 1992-2, DIN 1045-1), as under dynamic or fatigue loading
    int links_suppressed;      // 1: no shear design, only joint and torsion
    int simplified_strut;      // 1: cot theta = 1.2 (1.0 under axial tension)
    double theta_user;         // user strut angle (deg), 0 free; mode 0: slab-factor selector
    double joint_angle;        // joint reinforcement angle (deg), 0 = strut angle
    double joint_share;        // beta, reset 1, clipped to 0..1
    double joint_normal;       // n across the joint (kN/m = N/mm, tension positive)
    double joint_width;        // b_i (cm), 0 = web width
    double ring_factor;        // kind 3 lever-arm factor, reset 1
    double compression_limit_factor; // reset 1; factor of the compressive stress limit
    // Results
    double a_sw[3];            // required links of web, flange 1, flange 2 (cm2/m)
    double a_sw_t[3];          // torsion links per leg (cm2/m)
    double a_sl_t[3];          // longitudinal torsion reinforcement (cm2)
    double v_rd_c;             // kN
    double flange_v_rd_max[2]; // flange strut resistance
    double rho_l;              // longitudinal ratio (%)
    double flange_cot_theta[2];
    double delta_f_td;         // additional tensile force 0.5 V_Ed (cot theta - cot alpha) (kN)
    double v_rd_max;           // kN
    double theta;              // strut angle (deg)
    double z;                  // lever arm (cm)
    double a_sw_min;           // minimum links (cm2/m)
    double a_sw_before_min;    // links before the minimum (cm2/m)
    double v_ed_tv;            // V_Ed,T+V (kN)
    double flange_v_ed[2];     // flange shear forces
    double t_rd_max;           // kNm
    double interaction[3];     // shear-torsion utilisation per part
    double t_ef;               // wall thickness (cm); input above 0.001
    double torsion_lever;      // cm
    double fctd;               // design tensile strength used (N/mm2)
    double torsion_limit;      // largest T_Ed without torsion reinforcement (kNm)
    double v_eff;              // V_Ed (1 + 4.5 T_Ed/(V_Ed b_w)) (kN)
    int link_class;            // 1..3
    int flange_zone[2];        // mode 0: shear zones of the flanges
    double v_edi;              // joint shear
    double v_rdi;              // joint resistance without reinforcement
    double joint_theta;        // joint strut angle result
    double a_si;               // joint reinforcement (cm2/m), -1 not possible
    double v_rdi_max;
    double joint_z;            // joint lever arm (cm)
    int joint_class;           // 1..3
    double joint_nu;           // strength reduction factor nu of v_Rdi,max (0 when not formed)
};

// Resets every field: 0 (null for the material set) except link_angle 90,
// steel_stress 300, joint_share 1, ring_factor 1, compression_limit_factor 1,
// v_min_switch 1 and joint_type 2 ("glatt"). Must run before each fill.
// Null record: nothing.
void Calc15_Init_Shear_Params(Shear_Params *record);
