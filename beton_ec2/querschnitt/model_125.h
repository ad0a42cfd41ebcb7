// model_125.h - the section model: the position's one record for the whole
// run (POSITION_MODEL). It holds the design code and switches, the partial
// safety factors, the materials, the cross-section with its reinforcement,
// the polygon point lists, the options of every check, the output control,
// the nine load tables and the result store.
//
// The input file is a fixed-order dump of the input fields, and the older
// family programs' imports and the calculation run rely on this layout:
// keep the field order and the fixed array sizes. The only pointers are the
// nine load arrays, the nine result arrays, the four run-block arrays and the
// remarks text of the output control; everything else is inline. Clear and
// copy fields by name, never as byte ranges.
//
// Units: lengths of the section in cm, bar diameters in mm, areas in cm2 (per
// metre cm2/m), stresses in N/mm2, strains in per mille (negative =
// shortening), densities in kg/m3, temperatures in degrees C, times in days
// unless stated. Switches are ints, 0 off and 1 on; list choices are 0-based.
// A diameter index 0 to 11 selects 6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28,
// 32 mm, index 12 takes the free value in mm (-1.0 = none given). Faces:
// 0 bottom (outer face of a circle), 1 top (inner face of a hollow circle).
#pragma once

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/point_list.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "beton_ec2/querschnitt/safety_factors.h"

#define FREE_CONCRETE_CLASS 33 // concrete whose values are all entered
#define FREE_STEEL_INDEX 11    // steel whose values are entered
#define BAR_LAYERS 10          // bar layers per face
#define GROUP_CAPACITY 64      // reinforcement groups
#define OPENING_CAPACITY 5     // large openings of the polygon
#define POLY_GROUP_CAPACITY 64 // bar groups and line groups of the polygon
#define CHOICE_ROWS 64         // rows of the reinforcement choice
#define CHOICE_TABLES 3        // bar tables of the uniaxial reinforcement choice
#define RESULT_ERROR_FLAGS 13  // error flags of the result store
#define RUN_TAIL_SIZE 256      // doubles of the run tail

// Section types.
enum Section_Type {
    SECTION_RECTANGLE = 0, // "Rechteck"
    SECTION_SLAB = 1,      // "Platte", per metre width
    SECTION_T_BEAM = 2,    // "Plattenbalken"
    SECTION_UPSTAND = 3,   // "Überzug"
    SECTION_I = 4,         // "Doppel-T"
    SECTION_CIRCLE = 5,    // "Kreis", optionally hollow
    SECTION_POLYGON = 6    // "Polygon"
};

// Check types; each has a load table and a result array, type 8 no switch.
enum Check_Type {
    CHECK_BENDING = 0,   // "Biege-/Schubbemessung"
    CHECK_FIRE = 1,      // "Brandbemessung"
    CHECK_STRESS = 2,    // "Spannungsnachweis"
    CHECK_CRACK = 3,     // "Rissnachweis"
    CHECK_TIGHTNESS = 4, // "Dichtigkeitsnachweis"
    CHECK_FATIGUE = 5,   // "Ermüdungsnachweis"
    CHECK_SAFETY = 6,    // "Sicherheitsnachweis"
    CHECK_STRAIN = 7,    // "Dehnungszustand"
    CHECK_UNNAMED = 8    // ninth slot, carried along
};

// One reinforcement group of the biaxial design.
struct Reinforcement_Group {
    int number;              // "Grp", 1-based; 0 = group dropped
    int rank;                // "Rang": lower ranks are filled first
    int diameter;            // diameter index (with free_diameter)
    double y;                // horizontal position of the bars, cm
    double z;                // vertical position, cm
    double as_min;           // "As0": base or minimum amount, cm2
    double as_max;           // "As1": maximum amount, cm2
    double fire_temperature; // steel temperature for given fire temperatures, degrees C
    double free_diameter;    // free diameter for index 12, mm; -1.0 = none
    double spare;            // not stored in the file; 0
};

struct Section_Model {
    // --- Settings
    int code;                  // 4 "EC 2 Hochbau", 21 "EC 2 Betonbrücken"
    int auto_calc;             // "Online-Berechnung"
    int situation;             // 0 Grundkombination, 1 Erdbeben, 2 außergewöhnlich, 3 frei
    Safety_Factors safety;     // partial safety factors
    int exposure_on;           // exposure classes given
    int exposure_corrosion[2]; // corrosion class per face ("---", "X0", "XC1" ...)
    int exposure_attack[2];    // concrete-attack class per face ("---", "XF1" ...)
    int exposure_extra[2];     // third class index per face; stored, not read

    // --- Check switches
    int check_bending;        // type 0
    int check_crack;          // type 3
    int check_stress;         // type 2
    int check_fatigue;        // type 5
    int check_tightness;      // type 4
    int check_safety;         // type 6
    int check_strain;         // type 7
    int check_fire;           // type 1
    int choose_reinforcement; // page 9 "Bewehrung wählen"
    int initial_from_bending; // checks start from the bending design's reinforcement

    // --- Concrete
    int concrete_class; // 0-19 normal, 20-32 lightweight, 33 free
    double f_ck;        // N/mm2
    double eps_c2;      // per mille, peak of the parabola-rectangle law
    double eps_cu2;     // per mille, ultimate strain of that law
    double n_c2;        // exponent of the parabola (EN 1992-1-1, 3.1.7)
    double f_ctm;       // N/mm2
    double E_cm;        // N/mm2
    double f_cm;        // N/mm2 after 28 days
    double density;     // oven-dry density, kg/m3
    double eps_c1;      // per mille, peak of the nonlinear law
    double eps_cu1;     // per mille, ultimate strain of the nonlinear law
    double eps_c3;      // per mille, peak of the bilinear law
    double eps_cu3;     // per mille, ultimate strain of the bilinear law

    // --- Creep and shrinkage
    int creep_on;          // "Kriechen und Schwinden des Betons"
    int creep_compute;     // 1 compute phi and eps_cs, 0 as entered
    int drying_exposed;    // 1 perimeter given (h0 = 2 A_c / U), 0 h0 given
    int cement_class;      // 0 32.5 N ... 5 52.5 R
    double humidity;       // relative humidity, %, 20 to 100
    double perimeter;      // U, cm; 0 = section perimeter
    double h0;             // effective thickness, cm
    double t0;             // age at loading, days
    double phi_eff;        // effective creep coefficient, at most 1
    double phi;            // creep coefficient phi(inf, t0)
    double eps_cs;         // shrinkage strain, per mille, negative
    int sls_law;           // service law: 0 parabola-rectangle, 1 nonlinear, 2 linear
    int concrete_tension;  // concrete tension in service-state checks

    // --- Reinforcing steel, [0] bottom/outer, [1] top/inner
    int steel_index[2]; // 0-10 table steel, 11 free
    double f_yk[2];     // N/mm2
    double f_tk[2];     // N/mm2
    double eps_uk[2];   // per mille
    double E_s[2];      // N/mm2
    double alpha_e[2];  // E_s / E_cm

    // --- Design values (derived, never in the input file)
    int lightweight;       // lightweight concrete class
    double f_cd;           // alpha f_ck / gamma_c
    double gamma_c_used;   // gamma_c of the check type being calculated
    double gamma_s_used;   // gamma_s of the check type being calculated
    double xi_lim;         // limit of x/d for the material set
    double f_ct_service;   // tensile strength of the service checks
    double f_yd[2];        // N/mm2
    double f_td[2];        // N/mm2

    // --- Cross-section (cm)
    int section_type;          // Section_Type
    int uniaxial;              // 1 strip model, 0 general section biaxial
    int reinforcement_variant; // 0 Einzelbewehrung (Steg), 1 Linienbewehrung, 2 Einzelbewehrung
    int hollow;                // "Hohlquerschnitt"
    double h;
    double b;
    double h_top;
    double b_top;
    double h_bottom;
    double b_bottom;
    double r_outer;
    double r_inner;            // at most 0.9 r_outer
    double d_top;
    double d_bottom;
    double d_side;             // lateral axis distance of the bars (uniaxial design, fire design)
    double d_outer;
    double d_inner;
    double d_left;
    double d_right;
    double t_top;              // equivalent hollow section for shear
    double t_bottom;
    double t_left;
    double t_right;

    // --- Reinforcement of the standard sections
    int base_on;                                // "Grundbewehrung"
    int base_as_bars;                           // 1 as bars, 0 as areas
    int bar_count[2][BAR_LAYERS];               // bars of layer k of face f
    int bar_diameter[2][BAR_LAYERS];            // diameter index of layer k
    int mesh_type[2];                           // "Q188" ... "R524"
    int mesh_on[2];                             // face carries a welded mesh
    int stirrup_diameter;                       // diameter index of the links
    int stirrup_legs;                           // legs of the links; 0 none
    double bar_spacing[2];                      // slabs, cm
    double face_area[2];                        // cm2
    double bar_distance[2][BAR_LAYERS];         // axis distance of layer k, cm
    double bar_free_diameter[2][BAR_LAYERS];    // mm; -1.0 none
    double stirrup_free_diameter;               // mm; -1.0 none
    double stirrup_spacing;                     // cm
    double base_shear_reinforcement;            // a_sb, cm2/m
    double max_reinforcement_ratio;             // rho_s, %

    // --- Reinforcement groups (biaxial design)
    int group_count;                            // at most 64
    Reinforcement_Group groups[GROUP_CAPACITY];

    // --- Polygon (section type 6)
    Point_List outline;                              // outer edge ("Typ B")
    int opening_count;                               // at most 5
    Point_List openings[OPENING_CAPACITY];           // "Typ A", at most 50 points each
    int bar_group_count;                             // at most 64
    Point_List bar_groups[POLY_GROUP_CAPACITY];      // "Typ E"
    int line_group_count;                            // at most 64
    Point_List line_groups[POLY_GROUP_CAPACITY];     // "Typ L"
    Point_List point_openings;                       // "Typ P": position and area
    int reversed[1 + OPENING_CAPACITY];              // [0] outline, [1..5] openings

    // --- Section values (derived, cm)
    double z_min;
    double z_max;
    double y_min;
    double y_max;
    double y_centroid;
    double z_centroid;
    double area;                 // net concrete area, cm2
    double circumference;        // U_c
    double layer_bar_spacing[2]; // smallest bar spacing within the layers of face f

    // --- Bending, shear and torsion options (page 2)
    int min_reinforcement;      // 0 none, else 1 + rule
    int arrangement;            // 0 tension only, 1 limited compression zone, 2 symmetric, 3 plain
    int base_static;            // base reinforcement counts statically
    double xi_limit;            // lim k_x of x/d; 0 none
    int min_eccentricity;       // EN 1992-1-1, 6.1 (4)
    int auto_ranking;           // ranks may change per combination
    int shear_on;               // "Schubbemessung"
    int shear_steel;            // steel index of the links, 11 as bending
    int z_check;                // check of the lever arm z
    int limit_vrdc;             // limit V_Rd,c
    int strut_mode;             // 0 minimal, 1 vereinfacht, 2 frei
    int oblique_bending_shear;  // rectangles; reset to 0 by every read
    int avoid_links;            // "Schubbewehrung vermeiden"
    int min_shear_mode;         // 0 with minimum, 1 without, 2 as slab
    int lever_arm_mode;         // 0 z from bending, 1 z = 0.9 d
    double strut_angle;         // degrees
    double link_angle;          // alpha, degrees
    double c_vd;                // cm
    double efficiency_k;        // k
    double flange_delta_m;      // Delta M_Ed, kNm
    double flange_a_v;          // a_v, cm
    double flange_share_top;    // %
    double flange_share_bottom; // %
    int flange_on;              // flange connection
    int joint_on;               // shear at interfaces
    int joint_width_mode;       // 0 web, 1 plate, 2 free
    int joint_surface;          // 0 verzahnt, 1 rau, 2 glatt, 3 sehr glatt
    int joint_dynamic;          // dynamic loading of the joint
    double joint_beta;          // beta
    double joint_normal;        // n, kN/m, positive in tension
    double joint_width;         // b_j, cm
    int torsion_on;             // "Torsion"
    double t_eff;               // cm; 0 after the code

    // --- Crack-check options (page 3)
    int crack_method;            // 0 7.3.2 + 7.3.3, 1 7.3.2 + 7.3.4
    int crack_check_only;
    int crack_min_restraint;
    int crack_width_limit;
    int crack_diameter[2];       // diameter index per face
    int hydration_simplified;
    int keep_min_tensile;
    int kc_mode;                 // 0 bending, 1 centric, 2 free
    int k_mode;                  // 0, 1, 2 free
    int kt_mode;                 // 0 long-term, 1 short-term, 2 free
    double fct_final_factor;     // x f_ctm
    double fct_eff_factor;       // x f_ctm
    double wk_top;               // mm
    double wk_bottom;
    double wk_outer;
    double wk_inner;
    double wk;                   // biaxial sections
    double crack_steel_strain;   // per mille
    double kc_free;
    double k_free;
    double kt_free;
    double crack_free_diameter[2]; // mm
    int restraint_mode;          // 0 none, 1 given, 2 ground slab, 3 wall
    int slow_hardening;
    int compute_e_c_eff;
    int compute_fct_eff;
    int compute_delta_t;
    int compute_alpha_t;
    int compute_cooling;
    int casting_season;          // 0 spring/autumn, 1 summer, 2 high summer, 3 winter
    int compute_t_crit;
    int late_restraint;
    double restraint_force;      // N_ct, kN
    double restraint_length;     // L, m
    double restraint_width;      // B or H, m
    double friction;             // mu_0
    double e_c_eff;              // E_c,eff
    double soil_modulus;         // E_e
    double sub_thickness;        // t_u
    double sub_modulus;          // E_u
    double delta_t;              // K
    double alpha_t;              // 1e-6/K
    double slab_weight;          // gamma_p
    double slab_load;            // q_p
    double t_crit;               // hours
    double gamma_friction;       // gamma_R
    double restraint_spare[4];   // stored, not read
    double cooling;              // Delta T_c,B, K
    double alpha_e_g;            // alpha_E,g

    // --- Stress-check options (page 4)
    int stress_check_only;
    int stress_concrete;
    int stress_steel;
    int stress_concrete_mode;    // 0 factor, 1 stress
    int stress_steel_mode;
    int state_one;               // state I with sigma_ct
    double sigma_c_factor;       // x f_ck
    double sigma_s_factor[2];    // x f_yk, [0] face 0, [1] face 1
    double sigma_c;              // N/mm2
    double sigma_s[2];           // N/mm2
    double sigma_ct;             // N/mm2

    // --- Fatigue options (page 5)
    int fatigue_method;          // 0 damage-equivalent ranges, 1 simplified
    int fatigue_check_only;
    int fatigue_concrete;
    int fatigue_steel;
    double fatigue_t0;           // days
    double delta_sigma_rsk[2];   // per method, N/mm2
    double phi_fat;
    int fatigue_shear;
    int fatigue_take_shear;
    int fatigue_shear_steel;
    int fatigue_strut_mode;
    int fatigue_min_shear_mode;
    double fatigue_strut_angle;
    double fatigue_link_angle;
    double fatigue_c_vd;
    double delta_sigma_rsk_v[2]; // links, per method, N/mm2

    // --- Water-tightness options (page 6)
    int tight_kind;              // 0 WU structures, 1 water-polluting substances
    int tight_check_only;
    int tight_proof;             // 0 compression zone, 1 crack width
    int tight_diameter[2];
    int tight_min_reinforcement;
    int tight_take_crack;
    double gamma_c_tight;
    double gamma_e_tight;
    double gamma_r_tight;
    double x_d_allowed;          // mm
    double e_tk_allowed;         // mm
    double tight_fct_factor;     // x f_ctm
    double tight_wk_top;         // mm
    double tight_wk_bottom;
    double tight_wk_outer;
    double tight_wk_inner;
    double tight_free_diameter[2]; // mm

    // --- Safety-check and strain-state options (page 8)
    int safety_net_section;
    int safety_take_forces;
    int safety_fire_strength;
    int safety_chosen;
    int strain_net_section;
    int strain_take_forces;      // 0 no, 1 fire, 2 + n check n
    int strain_fire_strength;
    int strain_chosen;

    // --- Fire options (page 7)
    int fire_method;             // 0 hot design, 1 table 5.2a, 2 eq. (5.7)
    int fire_sides;              // bits 1 left, 2 right, 4 top, 8 bottom
    int fire_duration;           // minutes
    int fire_behaviour;          // 0 beam/slab, 1 column/wall
    int fire_zones;
    int fire_aggregate;          // 0 siliceous, 1 calcareous
    int fire_steel_kind;         // 0 hot rolled, 1 cold worked
    int fire_hot_design;
    int fire_profile_method;     // -1 by hand, 0 zones, 1 isotherm, 2, 3 zone variants
    int fire_log_profile;
    int fire_profile_only;
    int fire_scale;              // 1 : n
    int fire_curve;              // 0 ISO 834, 1 external, 2 hydrocarbon, 3 ZTV-ING
    int fire_conductivity;       // 0 lower, 1 upper limit
    int fire_law_form;           // 0 exact, 1 simplified
    int fire_accuracy;           // 0 low, 1 medium, 2 high
    int fire_no_internal_stress;
    int fire_coldest_point;
    int fire_average[2];
    double fire_density;         // kg/m3
    double fire_convection;      // 0 automatic
    double fire_emissivity;
    double fire_moisture;        // %
    double fire_edge_zone;       // cm
    double fire_t_critical;      // degrees C
    double fire_t_limit;         // degrees C; 0 unused
    double fire_t_concrete;      // degrees C
    double fire_t_steel_top;     // degrees C
    double fire_t_steel_bottom;  // degrees C
    double fire_a_left;          // cm
    double fire_a_right;
    double fire_a_top;
    double fire_a_bottom;
    double fire_a_side;
    int fire_class;              // 0 R 30 ... 5 R 240
    double fire_l0;              // l_0,fi, m
    double fire_f_1_2;           // f_I-II

    // --- Reinforcement choice (page 9)
    int choice_bars[CHOICE_ROWS][BAR_LAYERS];
    int choice_diameter[CHOICE_ROWS][BAR_LAYERS];
    int choice_rows[CHOICE_TABLES];
    int link_diameter;
    int torsion_link_diameter;
    int torsion_bar_count;
    int torsion_bar_diameter;
    int link_legs;
    int flange_diameter[2];
    int choice_mesh_on[CHOICE_TABLES];
    int choice_mesh_type[CHOICE_TABLES];
    double choice_distance[CHOICE_TABLES][BAR_LAYERS];    // cm
    double link_spacing;                                  // cm
    double torsion_link_spacing;                          // cm
    double flange_spacing[2];                             // cm
    double choice_cover[CHOICE_TABLES];                   // cm
    double side_cover;                                    // c_vr, cm
    double choice_free_diameter[CHOICE_ROWS][BAR_LAYERS]; // mm; -1.0 none
    double link_free_diameter;
    double torsion_link_free_diameter;
    double torsion_bar_free_diameter;
    double flange_free_diameter[2];
    double provided_link_area;                            // derived, cm2/m
    double provided_torsion_link_area;                    // derived, cm2/m
    double provided_torsion_bar_area;                     // derived, cm2
    double choice_axis_step[CHOICE_TABLES];               // derived, cm
    double choice_cover_required[CHOICE_TABLES];          // derived, mm
    double choice_min_spacing[CHOICE_TABLES];             // derived, cm
    double choice_width[CHOICE_TABLES];                   // derived, cm
    double choice_area[CHOICE_ROWS];                      // derived, cm2
    double choice_axis_distance[CHOICE_ROWS];             // derived, cm
    double choice_face_distance[CHOICE_ROWS];             // derived, cm
    double provided_flange_area[2];                       // derived, cm2/m

    // --- Output control, loads and results
    Output_Control output_control;
    int load_count[LOAD_TABLE_COUNT];           // combinations per check type, >= 1 after clearing
    int load_unit;                              // 0 kN/kNm, 1 kN/kNcm, 2 N/Nm
    Load_Combination *loads[LOAD_TABLE_COUNT];  // owned arrays of load_count records
    Combination_Result *results[LOAD_TABLE_COUNT]; // owned arrays of load_count records
    Combination_Result extra_results[4];
    double extra_minimum_terms[4][3];           // per extra result: rho, b_t, d of (9.1N) [-, cm, cm]; rho 0 else
    double extra_minimum_excess[4][2];          // per extra result beyond the largest ratio: its ratio and
                                                // that limit [%]; 0 else
    int extra_minimum_groups_full[4];           // per extra result: 1 when it failed with the groups at their
                                                // largest or fixed areas; 0 else
    Reinforcement_Amounts base_amounts;
    Reinforcement_Amounts min_amounts;
    Reinforcement_Amounts further_amounts;
    Run_Block run_block;
    Final_Result final_result;
    int error_flags[RESULT_ERROR_FLAGS];        // per check type and four more
    int governing[LOAD_TABLE_COUNT + 1];        // governing combination, -1 none; [9] overall
    double governing_value;
    Reinforcement_Amounts envelopes[LOAD_TABLE_COUNT + 1]; // per check type; [9] overall
    int results_present[LOAD_TABLE_COUNT];
    double run_tail[RUN_TAIL_SIZE];
};

// The position's one model, zero-initialised at program start.
extern Section_Model POSITION_MODEL;
