// calc_21_records.h - the parameter block of one calculation of a general
// (biaxial) cross-section (Calc21_Block, the global CALC21_BLOCK), its
// load-combination lists and rows, reinforcement groups, free bars, the
// result of one combination and the per-group check results, and the
// routines that clear, initialise, allocate and free them.
//
// The block has the layout of the member-21 record of the family's older
// general-section program (Model21_Section in beton/bemessung/model_21.h is
// the same type). It has two parts: the section part (section description,
// materials, design list) and the check part, which begins at calc_kind and
// holds every check setting, the check lists, the driver's values, the
// results and the input-file part. A Calc21_Block converts to a
// Calc21_Check_Part pointer where a routine takes the check part alone.
//
// Frame of the block: y across, z along the height, the engine section in
// the same frame (metres). z = 0 is the section's top edge as it is drawn
// and z grows downwards; +y is drawn to the left. A positive M_y puts the
// drawn bottom (z = H) in tension, as in the uniaxial design, and a
// positive M_z the side at -y. The calculation's own words keep the
// block's terms: "top" is z = H, "bottom" z = 0, "right" +y, "left" -y
// (so bottom_cover is measured from z = 0 and right_cover from +y).
//
// Units unless a field says otherwise: lengths and covers cm, reinforcement
// areas cm2, forces kN, moments kNm, strains per mille, angles degrees.
// Capacities: 64 reinforcement groups, 64 free bars, 64 summary rows; every
// loop over groups stops at group_count and never beyond 64.
//
// Field orders and fixed array sizes are those of the older record; the
// files and the checks depend on them. The record holds pointers (ziruri,
// list rows, results, the fire buffers): it is cleared field by field,
// never by byte ranges.
#pragma once

#include <cstdint>

#include "frame/mem_alloc.h"
#include "material/stbmat.h"
#include "stbnch/brand_nominal_curvature.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/heat_grid.h"
#include "stbnch/hot_section_lost.h"
#include "stbnch/msq_law_switch.h"

struct Ziruri_Section;
struct Fire_Point; // a reinforcement point of a fire check (its drawing module defines it)

constexpr int CALC21_MAX_GROUPS = 64;    // reinforcement groups
constexpr int CALC21_MAX_FREE_BARS = 64; // free bars of a rectangle
constexpr int CALC21_TEXT_LINES = 15;    // lines of a text table of the input-file part
constexpr int CALC21_TEXT_SIZE = 101;    // 100 characters and the terminator

// One free bar of a rectangle with bar_layout 3.
struct Calc21_Free_Bar {
    int group;          // reinforcement group, 1 .. group_count
    int number;         // running number, from 1
    double y, z;        // position from the rectangle's centre [cm]
    double weight;      // 1.0 as filled; below 0.1 the bar carries no reinforcement
    double temperature; // [deg C]; 0 as filled, written by the fire preparation
};

// One load combination: three sets of a factor and three values.
struct Calc21_Combination_Row {
    double factor;           // load factor of the first set (1.0 in the design list)
    double n, m_y, m_z;      // N [kN], M_y, M_z [kNm]
    double factor_2;         // factor of the second set
    double n_2, m_y_2, m_z_2; // second set (added to the first in calc_kind 4 when factor_2 > 0.001)
    double factor_3;         // factor of the third set (at most 0.001 counts as 1.75)
    double v_y, v_z, t;      // V_y, V_z [kN], T [kNm]
};

// A load-combination list. A list with rows owns them.
struct Calc21_Combination_List {
    int moment_reference;         // 1: the moments refer to the concrete centroid (the older record's list flag)
    int count;                    // rows in use
    Calc21_Combination_Row *rows; // owned (Mem_Calloc), count rows
};

// One reinforcement group.
struct Calc21_Group_Row {
    int active;               // preset rank: the model's rank for the design, 1 for other checks
    double base_area;         // base (minimum) area [cm2]; results never fall below it
    double max_area;          // largest area [cm2]
    double group_factor;      // area factor of a polygon group (1.0; negative counts as 1.0)
    double bar_diameter;      // [mm]
    double given_temperature; // bar temperature of a fire check with given temperatures [deg C]
    int rank;                 // design rank: 0 keeps its area, 1, 2, ... order of design
    double area;              // area the analysis uses [m2]; negative: not yet set
    double area_factor;       // number of unit areas of the group
};

// Check results of one reinforcement group.
// The parts of a T or I section that the restraint minimum of a group's
// governing face takes (EN 1992-1-1, 7.3.2 (2): web and flanges each on
// their own); all 0 on a rectangle.
struct Group_Restraint_Parts {
    double web_breadth;  // breadth of the web's tension zone [cm]: b_w on the top and bottom faces,
                         // the web's height between the flanges on a side face
    int side_face;       // 1: the governing face is a side face
    double flange_width; // b_f of the face's flange in tension [cm]; 0 none
    double flange_depth; // its thickness h_f [cm]
    double flange_kc;    // k_c of the flange, (7.3) (1.0 under central restraint)
    double flange_k;     // k of the flange
    double flange_act;   // the group's half of the flange's A_ct [cm2]
    double far_width;    // b_f of the other face's flange that the face's tension zone reaches [cm]; 0 none
    double far_depth;    // its thickness h_f [cm]
    double far_kc;       // its k_c, (7.3) (1.0 under central restraint)
    double far_k;        // its k
    double far_act;      // the group's half of its A_ct [cm2]
};

struct Group_Check_Result {
    double values[22];      // indices 0 to 21: crack (0 to 13), fatigue (14 to 17), stresses (18 to 21)
    int crack_combination;  // governing combination of the crack check, -1 none
    int stress_combination; // governing combination of the stress check, -1 none
    double fire[5];         // indices 23 to 27: bar temperature, f_y,theta, f_p,theta, E_s,theta, thermal strain
    Group_Restraint_Parts restraint; // parts of the crack check's restraint minimum ([4], [5], [9] the web's)
};

// Indexes of the shear values of one direction (Calc21_Result::shear_y, shear_z).
enum {
    CALC21_SHEAR_RHO_L = 0,     // longitudinal ratio [%]
    CALC21_SHEAR_V_RD_C = 1,
    CALC21_SHEAR_DELTA_F_TD = 2, // -1.0 when not computed
    CALC21_SHEAR_V_RD_MAX = 3,
    CALC21_SHEAR_THETA = 4,     // strut angle
    CALC21_SHEAR_SHIFT = 5,     // shift of the tension force
    CALC21_SHEAR_LEVER_ARM = 6,
    CALC21_SHEAR_DEPTH = 7,
    CALC21_SHEAR_TORSION_LEVER = 8,
    CALC21_SHEAR_T_EF = 9,
    CALC21_SHEAR_EFFECTIVE_DEPTH = 10, // d of V_Rd,c and the lever arm [cm]; 0 where not designed
    CALC21_SHEAR_VALUES = 11
};

// Bits of Calc21_Result::flags: the bending design, the shear and torsion
// design and the fire design share the word. Unsigned for the top bit; the
// result keeps the word as int.
enum : uint32_t {
    // Bending design.
    CALC21_FLAG_MINIMUM = 0x1,              // beam minimum reinforcement governed
    CALC21_FLAG_MAX_RATIO = 0x2,            // "max. Bewehrungsgrad überschritten"
    CALC21_FLAG_ITERATIONS = 0x8,           // the safety factor did not settle in ten rounds
    CALC21_FLAG_NO_SOLUTION = 0x10,         // "Bewehrung nicht ermittelbar" / "Lösung nicht ermittelbar"
    CALC21_FLAG_GAPING_JOINT = 0x20,        // plain concrete cracked over more than half of the section
    CALC21_FLAG_LAST_RANK_FULL = 0x40,      // a group of the last rank at its largest area
    CALC21_FLAG_CAPACITY = 0x80,            // load factor below 0.995
    CALC21_FLAG_CENTRIC_LAW = 0x8000,       // concrete law for centric compression
    CALC21_FLAG_COLUMN_MINIMUM = 0x10000,   // "Mindestbewehrung für Stützen"
    CALC21_FLAG_COMPRESSED = 0x40000,       // predominantly compressed
    CALC21_FLAG_MODE_UNUSED = 0x100000,     // a mode set in the block but not used
    CALC21_FLAG_COMPRESSED_SYM = 0x200000,  // compression with symmetric reinforcement
    CALC21_FLAG_TENSION = 0x400000,         // predominantly in tension
    CALC21_FLAG_TENSION_SYM = 0x1000000,    // tension with symmetric reinforcement
    // Shear and torsion design: a failed check (limit stresses exceeded),
    // and the notes of the shear engine.
    CALC21_FLAG_SHEAR_FAILED = 0x200,
    CALC21_FLAG_TORSION_FAILED = 0x400,
    CALC21_FLAG_MIN_LINKS = 0x800,             // minimum links (EN 1992-1-1, 9.2.2)
    CALC21_FLAG_TENSION_STRUT = 0x1000,        // "Querschnitt überzogen"
    CALC21_FLAG_TORSION_NOT_NEEDED = 0x2000,   // torsion needs no torsion reinforcement (both directions)
    CALC21_FLAG_INTERACTION = 0x4000,          // shear with torsion failed
    CALC21_FLAG_SLAB_MIN_LINKS = 0x20000,      // a slab: no minimum links
    CALC21_FLAG_LONGITUDINAL = 0x80000,        // the longitudinal reinforcement of the bending design counted
    CALC21_FLAG_SHEAR_COMPRESSED = 0x800000,   // compressed section (state I)
    CALC21_FLAG_WITHOUT_DIRECTION = 0x4000000, // shear designed without direction
    CALC21_FLAG_UNCRACKED_REDUCED = 0x8000000, // unreinforced, reduced shear force
    CALC21_FLAG_TORSION_UNREINFORCED = 0x10000000, // unreinforced with torsion
    CALC21_FLAG_UNCRACKED = 0x20000000,        // unreinforced, uncracked
    CALC21_FLAG_VMIN = 0x40000000,             // v_min governs V_Rd,c
    CALC21_FLAG_THETA_RAISED = 0x80000000u,    // strut angle adjusted so that V_Ed <= V_Rd,max
    // Fire design.
    CALC21_FLAG_FIRE_RAISED = 0x2000000, // areas raised by the load-level design ("Längsbewehrung erhöht")
};

// Relative precision of the engine's load factor: its solves of the limit
// state end within a few 1e-6 of the factor (designs that reach the row's
// forces at most 3.1e-6 below it over the tests; the rectangle 30/60 with
// 10 cm2 under its M_Rd 2.9e-8 below the hand value). A factor further
// below than this lies below.
constexpr double CALC21_FACTOR_PRECISION = 1e-5;

// The bits of a failed bending design (the combination is beyond the
// largest ratio, did not settle, has no solution or is not carried): the
// first result that carries one marks the summaries as failed and ends the
// ultimate design before its service and fire steps.
constexpr uint32_t CALC21_FAILURE_MASK =
    CALC21_FLAG_MAX_RATIO | CALC21_FLAG_ITERATIONS | CALC21_FLAG_NO_SOLUTION | CALC21_FLAG_CAPACITY;

// Bits of Calc21_Result::flags2.
enum : int {
    CALC21_FLAG2_V_RD_MAX_RAISED = 1,
    CALC21_FLAG2_COLUMN = 2,           // compression member
    CALC21_FLAG2_MIN_ECCENTRICITY = 4, // minimum eccentricity applied
    CALC21_FLAG2_NO_SHEAR = 8,         // shear design not carried out
    // A failed shear check: V_Ed of the direction y, or z (also the design
    // without direction), above 0.5 nu b_w d f_cd (EN 1992-1-1, 6.2.2 (6));
    // the direction's V_Rd,max slot holds that bound, not (6.9) at its strut
    // angle.
    CALC21_FLAG2_UPPER_BOUND_Y = 16,
    CALC21_FLAG2_UPPER_BOUND_Z = 32,
};

// Result of one combination.
struct Calc21_Result {
    int flags;                 // result bits of bending, shear and fire (CALC21_FLAG_...)
    int flags2;                // further result bits (CALC21_FLAG2_...)
    double factor;             // load factor or safety factor used
    double strain_c1;          // concrete strain at the first extreme fibre
    double strain_s_min;       // least steel strain
    double strain_s_max;       // greatest steel strain
    double strain_c2;          // concrete strain at the second extreme fibre
    double zero_line_angle;    // 0 .. 360
    double group_area[CALC21_MAX_GROUPS]; // required area per group [cm2]; -1.0 failed
    double load_factor;        // of the safety check (at most 1000)
    double lever_arm, compression_depth, effective_depth; // z, x, d [cm]
    double shear_y[CALC21_SHEAR_VALUES];
    double shear_z[CALC21_SHEAR_VALUES]; // also the design without direction
    double shear_combined[5];  // largest links; links y; links z; largest before the minimum; largest a_sw,min
                               // (the links of a direction whose shear check failed: -1.0)
    int utilisation_range[2];  // range AB of direction y and z
    double torsion[17];        // the links and bars of a direction whose torsion check failed (4, 5 of y;
                               // 7, 8 of z): -1.0
    double fire_load_level;    // load level of the load-level design
    double fire_group_area[CALC21_MAX_GROUPS]; // area per group of the hot design (-f on failure f)
    double fire_strains[5];    // hot design: eps_c1, eps_s_min, eps_s_max, eps_c2, angle
    // The beam rule of EN 1992-1-1, 9.2.1.1 (1): the terms of A_s,min =
    // rho b_t d of the stretched face [-, cm, cm] (rho 0 where the annex
    // gives an area), and why A_s,min could not be placed at that face's d:
    // 0 placed (or nothing missing), 1 no designable group there, 2 the
    // designable groups there at their largest areas. When not placed,
    // beam_minimum names A_s,min, flags 1 stays clear and every group area
    // is -1.0 (the combination failed).
    double beam_minimum_rho, beam_minimum_b_t, beam_minimum_d;
    int beam_minimum_unplaced;
    double beam_minimum;       // A_s,min of the beam rule when it raised the areas (flags 1) or was not placed [cm2], else 0
    // The column rule (EN 1992-1-1, 9.5.2 (2); DIN 1045-1, 13.5.2) when
    // the groups cannot hold it: A_s,min and the most that the groups
    // hold, the designable ones at their largest areas A_s1 and the others
    // at their fixed areas [cm2]; every group area is then -1.0 (the
    // combination failed). Both 0 otherwise.
    double column_minimum_unplaced, column_minimum_room;
    // A design that failed on the largest reinforcement ratio (flag 0x2):
    // the ratio of the areas that the design's own layout (its
    // arrangement and ranks) takes when the limit is lifted, the smaller
    // of its arrangements when it tried two, and the largest ratio it was
    // held to [%]; both 0 otherwise. Not the least ratio of any layout.
    double ratio_unlimited, ratio_limit;
    // The hot design (EN 1992-1-2, Annex B) of a fire combination: the
    // ratio of its areas over A_c that the largest ratio was compared with
    // [%], 0 before the comparison. Kept apart from the cold design's
    // ratio and its flag 0x2: a hot design beyond the limit fails with
    // flag 0x10 alone.
    double fire_ratio;
    // Why that hot design did not carry the combination
    // (stbnch/hot_design_failure.h); 0 when it did or failed on the ratio.
    int fire_failure;
};

// A strain state without tension in the reinforcement (compressed concrete,
// every bar compressed; not the empty state): the effective depth d is
// measured to tensioned reinforcement, so there is none, and the design
// still holds.
inline bool Calc21_Wholly_Compressed(const Calc21_Result &r)
{
    return r.strain_c1 < 0.0 && r.strain_s_max <= 0.0;
}

// Bar choice of one group in the input-file part.
struct Calc21_Bar_Count {
    int bar_count;      // number of bars (the plausibility step: free bars of the group above weight 0.1)
    int diameter_index; // bar-diameter index
    double diameter;    // diameter value
};

// The faces of a rectangle in hot_insets.
enum Calc21_Hot_Face { CALC21_HOT_PLUS_Y = 0, CALC21_HOT_MINUS_Y = 1, CALC21_HOT_Z_0 = 2, CALC21_HOT_Z_H = 3 };

// First part of the block: the section, its materials and the design list.
struct Calc21_Section_Part {
    int section_kind;            // 0 rectangle, 1 T-shaped, 2 I-shaped, 4 polygon (in ziruri)
    int bar_layout;              // 1 corner bars, 2 lines along the sides, 3 free bars (rectangles); polygon 0
    double height;               // h; polygon: number of openings
    double step_height;          // T: height where the parts meet; I: bottom flange; polygon: point groups
    double top_flange_thickness; // I: top flange; polygon: line-reinforcement groups
    double width;                // rectangle b; T upper part; I web; polygon: point-opening groups
    double lower_width;          // T lower part; I bottom flange
    double top_flange_width;     // I top flange
    double bottom_cover, top_cover; // bar axes from the bottom and the top edge
    double right_cover, left_cover; // bar axes from the edge at +y and at -y
    // A rectangle of the hot safety check or strain state: what the hot
    // design took off its faces [cm] (Calc21_Hot_Face); the outline is
    // drawn in by them, the bars and the forces' reference (the whole
    // rectangle's centre) stay. All 0: the whole rectangle.
    double hot_insets[4];
    Ziruri_Section *ziruri;      // the polygon's engine section, owned
    int polygon_flags[6];        // outline and openings 1 to 5: node order reversed on import when 1
    int outline_group;           // indices into the group handle table (plausibility step)
    int first_opening_group;
    int first_bar_group;
    int first_line_group;        // end of the point groups
    int point_opening_group;     // end of the reinforcement groups
    int group_end;
    double polygon_extent[4];    // cleared for the standard kinds by the dimension check
    double section_factor;       // 1 after the dimension check
    double concrete_area;        // [m2]
    double second_moment_y, second_moment_z; // of the concrete groups, x 10000
    double centroid_y, centroid_z;           // of the concrete [cm]
    int free_bar_count;
    Calc21_Free_Bar free_bars[CALC21_MAX_FREE_BARS];
    Material_Set materials;      // one concrete entry, one steel entry per group after the plausibility step
    Calc21_Combination_List design_list;
};

// Second part of the block: every check setting, the lists, the driver's
// values, the results and the input-file part.
struct Calc21_Check_Part {
    // Design options.
    int calc_kind;                 // 0 design, 1 safety check, 2 strain state, 4 service and fatigue
    int bending_option_1;          // carried for the older record
    int use_min_eccentricity;      // minimum eccentricity of compression members
    int min_value_is_ratio;        // 1: min_reinforcement_option is a ratio in %
    int max_value_is_ratio;        // 1: max_reinforcement is a ratio in %; 0 an area [cm2]
    int min_reinforcement_rule;    // 1 beams, 2 columns, 0 none
    int distribution_mode;         // preset arrangement mode of the design; -1 none
    double min_reinforcement_option; // model option + 0.1 (0 none, 1 by combination, 2 beams, 3 columns)
    double max_reinforcement;      // ratio [%] or area [cm2]
    double start_links;            // [cm2/m]
    int group_count;               // 0 .. 64
    Calc21_Group_Row groups[CALC21_MAX_GROUPS];
    // Fire.
    int fire_table_on;             // load-level design with tabulated data
    int fire_table_member;         // 1, 3; 0 no tables; 2 no load-level design
    int fire_table_mode;           // required class; below 0 fire_mu is given
    int fire_table_number;         // 0: chosen by the plausibility step
    int fire_on;                   // hot design: 0 off, 1 design_list, 2 fire_list
    int hot_analysis_method;       // <0 temperatures given, 0 zone, 1 isotherm, 2 and 3 zone variants
    int fire_sides;                // bits 1 left, 2 right, 4 top, 8 bottom
    int fire_duration;             // [min]
    int fire_zone_count;           // at least 3
    int fire_member_kind;          // 0 beam or slab, otherwise column or wall
    int fire_aggregate;
    int fire_steel_cold_worked;
    int fire_az_given;
    int profile_requested, profile_only;
    int fire_upper_conductivity;
    int hot_material_laws;         // 0 accurate, 1 simplified, 2 without internal stresses
    int fire_accuracy;
    int fire_table_set;
    int fire_no_thermal_strain;
    int fire_reference_choice;
    int fire_curve;                // 0 standard, 1 external, 2 hydrocarbon, 3 tunnel
    int fire_spare;                // carried for the older record
    double fire_density;           // [kg/m3]
    double fire_convection;
    double fire_emissivity;
    double fire_moisture;
    double fire_concrete_temperature; // [deg C]
    double fire_az_left, fire_az_right, fire_az_top, fire_az_bottom; // [cm]
    double fire_az;
    double fire_critical_temperature; // [deg C]
    double fire_given_temperature;    // [deg C]
    double fire_table_value;
    double fire_eta;
    double fire_mu;
    double fire_effective_length;  // [m]
    // Crack.
    int crack_on;                  // 0 off, 1 design_list, 2 crack_list
    int crack_method;              // 0 steel strain, 1 bar diameters (7.3.3), 4 crack width (7.3.4)
    int environment_class;         // exposure of the old code; -1 none
    int bond_class;                // 0 high bond, 1 other bars
    int kc_choice;                 // 0 bending, 1 central, 2 no minimum reinforcement, 3 given
    int k_choice;
    int kt_choice;                 // 0 long-term, 1 short-term, 2 given
    int crack_width_on;
    int crack_raise_on;            // 1 after clearing
    int keep_min_fct;
    int slow_hardening;
    double fct_ratio_first_crack;  // f_ct,eff / f_ctm at first cracking
    double fct_ratio_final_crack;
    double permissible_steel_strain; // method 0 (the older record's crack "steel strain limit")
    double wk;                     // [mm]
    double restraint_force;        // N_ct [kN]
    // Fatigue.
    int fatigue_on;                // 0 off, 1 design_list, 2 fatigue_list
    int fatigue_simplified;        // 1 EN 1992-1-1 6.8.6, 0 damage-equivalent ranges 6.8.5
    int fatigue_steel_on;
    int fatigue_concrete_on;
    int fatigue_start_age;         // [days]
    int fatigue_shear;
    int fatigue_raise_on;          // 1 after clearing
    double gamma_s_fat, gamma_c_fat;
    double fatigue_old_range;      // stress range of the old code [N/mm2]
    double fatigue_steel_range, fatigue_steel_range_simplified; // [N/mm2]
    double fatigue_link_range, fatigue_link_range_simplified;   // [N/mm2]
    // Shear and the equivalent section.
    int shear_on;
    int shear_lever_mode;          // 1: one shear design without direction (rectangles)
    int shear_member_type;         // the older record's link mode
    int link_steel;                // steel index of the links
    int min_links_on;
    int shear_option_2;            // handed on to the shear parameters unchanged
    int joint_on;                  // interface shear in joints (not in biaxial design)
    int shear_option_3;            // handed on unchanged
    int shear_cover_mode;
    int shear_option_5;            // handed on unchanged
    int v_min_on;
    int simple_strut_angle;
    double strut_angle;            // [deg], 0 not given
    double shear_long_cover;
    double shear_long_reinforcement;
    double torsion_wall_thickness;
    double equivalent_width, equivalent_height;
    double equivalent_bottom_cover, equivalent_top_cover, equivalent_right_cover, equivalent_left_cover;
    double web_thickness_1, web_thickness_2, slab_thickness_1, slab_thickness_2;
    // Stress limits.
    int stress_switch;             // 0 off, 1 design_list, 2 stress_list, 3 stress_list without iteration
    int steel_limit_on, concrete_limit_on;
    int linear_concrete;
    int bar_stiffness_mode;
    int concrete_limit_as_stress, steel_limit_as_stress;
    int stress_raise_mode;         // 0 no limit check, 1 raise, 2 one pass; 1 after clearing
    double steel_limit, concrete_limit;             // [N/mm2]
    double concrete_limit_ratio, steel_limit_ratio; // to f_ck and f_yk
    // Strain limits of the older record (its strain-state checks).
    double strain_concrete_limit;  // [per mille]
    double strain_steel_limit;     // [per mille]
    double strain_value_3;
    int strain_switch;             // 1 or 2
    int strain_option;
    // Service state.
    double service_eps_1, service_eps_2; // extreme concrete strains of the first evaluated combination
    double service_angle;          // 0 .. 360
    int service_state_set;         // 1 when the three values are stored
    // Why the crack, stress or fatigue check without raising failed on its
    // given areas (area code -1 in its column): a Service_Failure
    // (stbnch/service_failure.h), 0 none.
    int crack_failure, stress_failure, fatigue_failure;
    int fatigue_failure_comb;      // the fatigue combination of that failure
    // Check lists.
    Calc21_Combination_List crack_list, fatigue_list, stress_list, fire_list;
    int fire_check_switch;         // carried for the older record
    // Driver values.
    double user_k;                 // factor k of EN 1992-1-1 7.3.2
    double user_kt;                // factor k_t when given
    double min_reinforcement_ratio; // [%]; 1.0 marks the minimum-reinforcement rows
    double max_reinforcement_ratio; // [%], at most 100
    int min_rows_appended;         // 1: the plausibility step appended the four minimum-reinforcement rows
    double fatigue_range, fatigue_shear_range; // ranges of the chosen fatigue method [N/mm2]
    Calc21_Result *results;        // owned; one per row of design_list (fatigue run: of fatigue_list)
    double group_areas[CALC21_MAX_GROUPS][8]; // per-group summary [cm2]
    // Results of the whole calculation.
    double links_envelope;
    double torsion_links_envelope;
    double total_links_envelope;
    double torsion_long_envelope;
    double total_reinforcement;
    double fire_level_max;
    double crack_fct_eff_mean;
    double crack_fct_eff;
    double crack_restraint_mean;
    double fcd_fat;
    double fatigue_concrete_values[5];
    double fatigue_shear_values[24];
    int fatigue_shear_reversal[2]; // z, y: 1 when V changes sign, the link and strut ranges from 0
    Fatigue_Unlinked_Before fatigue_unlinked; // a member without links that the design gave links:
                                              // its check of EN 1992-1-1, 6.8.7 (4) without them
    double sigma_c_min, sigma_c_min_first, sigma_c_max; // [kN/m2]
    // Fire results.
    int fire_cell_count;
    int fire_grid_rotation;        // [deg]
    int fire_point_count;
    int fire_zone_value_count;
    Temperature_Cell *fire_cells;  // owned (Mem_Calloc / Mem_Realloc)
    Fire_Point *fire_points;       // owned
    double fire_damaged_depth[4];  // a_z of the top, bottom, left and right face
    double fire_k_cm, fire_theta_m;
    double *fire_zone_temperatures; // owned, fire_zone_value_count values
    double *fire_zone_factors;     // owned, fire_zone_value_count values
    double fire_point_m[2];        // y, z
    double fire_theta_M, fire_k_theta_M;
    double fire_concrete_temperature_used, fire_concrete_factor;
    double fire_concrete_values[8]; // f_c, E_c, eps_c1, eps_cu, f_ct, thermal strain, two curvatures
    double fire_hot_width, fire_hot_height; // [cm]
    Hot_Section_Lost fire_lost;    // a width or height the damaged depths take to 0 or below
    double fire_grid_spacing_y, fire_grid_spacing_z, fire_time_step;
    double fire_level_permitted;
    // The column check of the load-level design: why it failed
    // (Calc15_Fire_Table_Failure, 0 none), the eccentricity M_Ed,fi /
    // N_Ed,fi beyond e_max and e_max = 0.15 h in its plane [mm], and the
    // member's extents in y and z [cm], and how N_Rd of the combination of
    // fire_level_max was taken.
    int fire_table_failure;
    double fire_table_eccentricity, fire_table_e_max;
    double fire_member_width, fire_member_height;
    Fire_Column_N_Rd fire_n_rd;
    Group_Check_Result group_results[CALC21_MAX_GROUPS];
    // Input-file part (carried for the member-21 input file).
    int entry_options[5];
    Calc21_Bar_Count group_bar_counts[CALC21_MAX_GROUPS];
    int entry_pairs[6];
    double total_bar_area;
    int text_line_count;
    char text_lines[CALC21_TEXT_LINES][CALC21_TEXT_SIZE];
    int remark_line_count;         // at most 15
    char remark_lines[CALC21_TEXT_LINES][CALC21_TEXT_SIZE];
};

struct Calc21_Block : Calc21_Section_Part, Calc21_Check_Part {
};

// Whether the hot design of result r lies beyond the block's largest
// ratio (Msq_Beyond_Max_Ratio). A ratio of 0 (not compared) is never beyond.
inline bool Calc21_Hot_Beyond_Max_Ratio(const Calc21_Block *b, const Calc21_Result &r)
{
    return Msq_Beyond_Max_Ratio(r.fire_ratio, b->max_reinforcement_ratio);
}

// Whether result r failed with its groups at their largest or fixed areas:
// its design ran through every rank, with a group of the last rank at its
// largest area or with the load capacity not reached, and no ratio beyond
// the largest one would have carried it (that failure names its ratio).
inline bool Calc21_Failed_On_Group_Areas(const Calc21_Result &r)
{
    const bool beyond_ratio = (r.flags & CALC21_FLAG_MAX_RATIO) && r.ratio_unlimited > 0.0;
    return (r.flags & CALC21_FLAG_NO_SOLUTION) && (r.flags & (CALC21_FLAG_LAST_RANK_FULL | CALC21_FLAG_CAPACITY)) &&
           !beyond_ratio;
}

// Whether the minimum rule of result r (beam or column) could not be
// placed in the groups: the combination failed on it.
inline bool Calc21_Minimum_Unplaced(const Calc21_Result &r)
{
    return r.beam_minimum_unplaced != 0 || r.column_minimum_unplaced > 0.0;
}

// The parameter block of the biaxial checks, for the whole run.
extern Calc21_Block CALC21_BLOCK;

// Clears the input part before every biaxial design after the first: the
// section description (ziruri untouched), the design options, every group
// row (group_factor 1.0; rank, area and area_factor kept), the fire, crack,
// fatigue, shear, equivalent-section and stress settings (crack_raise_on,
// fatigue_raise_on and stress_raise_mode 1) and the service state. The
// materials, the five list headers, the derived ratios and ranges, the
// results and the input-file part stay. Null-safe.
void Calc21_Clear_Block(Calc21_Block *block);

// First initialisation: ziruri none, the four check lists without rows,
// the input-file part empty, then Calc21_Clear_Block. design_list,
// materials and results are the caller's to set up. Null-safe.
void Calc21_Init_Block(Calc21_Block *block);

// Frees the rows *rows holds and allocates max(n, 1) zeroed rows into it.
// NOTE the reversed result convention, which its callers rely on: -1 when
// done, 1 when the allocation failed (*rows is then null: the old rows are
// gone). The list's count is the caller's to set.
int Calc21_Alloc_Combinations(Calc21_Combination_Row **rows, int n);

// Frees the rows and sets *rows to null.
void Calc21_Free_Combinations(Calc21_Combination_Row **rows);

// Allocates max(n, 1) results, each cleared by Calc21_Clear_Result, then
// frees the array *results held and stores the new one. NOTE the reversed
// convention: -1 when done; 1 when the allocation failed (the old array
// stays).
int Calc21_Alloc_Results(Calc21_Result **results, int n);

// Frees the results and sets *results to null.
void Calc21_Free_Results(Calc21_Result **results);

// Every value 0, Delta F_td of both directions -1.0 (not computed).
// Nothing for null.
void Calc21_Clear_Result(Calc21_Result *result);

// Frees the list's rows; rows null and count 0 in any case. Null-safe.
void Calc21_Free_List(Calc21_Combination_List *list);

// Frees the array that *cell holds and sets the cell to null.
template <typename T> void Calc21_Free_Pointer(T **cell)
{
    if (!cell)
        return;
    Mem_Free("stbnch/calc_21", __LINE__, "null", *cell);
    *cell = nullptr;
}
