// calc_15_records.h - the parameter block of the uniaxial checks of standard
// sections (Calc15_Block, the global CALC15_BLOCK), its load-combination
// lists and rows, the result row of one design combination, and the
// routines that initialise, clear, allocate and free them.
//
// The block has the layout of the member-15 record of the family's older
// standard-section program (Model15_Section in beton/bemessung/model_15.h is
// the same type). It has two parts: the section part (section, plate
// directions, materials, design list) and the check part, which begins at
// calc_kind and holds every check setting, the check lists, the driver's
// working values, the result area and the check work area. The older
// program's list checks work on the check part alone; a Calc15_Block
// converts to a Calc15_Check_Part pointer where they take one.
//
// Units: lengths cm, given reinforcement cm2, forces kN, moments kNm,
// angles degrees, unless a field says otherwise. Integers that the older
// record holds in a double slot are stored there as (double)int.
//
// Field orders and fixed array sizes are those of the older record; files
// and the checks depend on them. Records holding pointers are cleared field
// by field, never by byte ranges.
#pragma once

#include "frame/mem_alloc.h"
#include "material/stbmat.h"
#include "stbnch/brand_fire_record.h"
#include "stbnch/brand_nominal_curvature.h"
#include "stbnch/fatigue_shear_rules.h"
#include "stbnch/hot_section_lost.h"

struct Temperature_Cell; // a cell of the temperature field (stbnch/heat_grid.h)
struct Fire_Point;       // a reinforcement point of a fire check

// One load combination of a check list: three triples of a factor and two
// values. A row is empty when n_1, m_1, n_2, m_2, v and t are all exactly 0.
struct Calc15_Combination_Row {
    double factor_1; // factor of the first force pair; 1.0 by default
    double n_1;      // axial force of the first pair
    double m_1;      // bending moment of the first pair
    double factor_2; // factor of the second pair; 0 in rows made from plate forces
    double n_2;      // second pair; plate rows: angle of the first reinforcement direction
    double m_2;      // second pair; plate rows: angle between the two directions
    double factor_v; // factor of the shear pair
    double v;        // shear force
    double t;        // torsional moment
};

// One load combination of a plate, wall or shell element: twenty doubles
// and a name. The older program's plane-element row is this type.
struct Calc15_Plate_Row {
    double factor;              // factor, copied into every row made from it
    double n_x, n_y, n_xy;      // in-plane forces (force_input != 0: n_1p, n_2p, angle)
    double m_x, m_y, m_xy;      // moments (force_input != 0: m_1p, m_2p, angle)
    double factor_v;            // factor of the shear pair, copied into the rows
    double v_x, v_y;            // shear forces (force_input != 0: resultant, angle)
    double n_1p, n_2p, n_angle; // written back: principal forces and direction
    double m_1p, m_2p, m_angle; // written back: principal moments and direction
    double v_0, v_angle;        // written back: resultant shear and direction
    double min_value_1;         // written back: smallest transformed in-plane value
    double min_value_2;         // written back: smallest transformed moment value
    char name[80];
};

// List header of one check. Standard sections use count and rows; for the
// plate kinds the input transfer turns plate_rows into rows.
struct Calc15_Check_List {
    int count;                    // rows in use
    Calc15_Combination_Row *rows; // owned; count rows
    int plate_count;              // plate rows in use
    Calc15_Plate_Row *plate_rows; // owned; plate_count rows
};

// Results of the shear and torsion design of one row, copied field by field
// from the shear record (Shear_Params) in its order. Ints of the shear
// record are held as (double)int.
struct Calc15_Shear_Group {
    double links[3];              // required links of web, first and second flange [cm2/m]
    double torsion_links[3];      // torsion links per leg [cm2/m]
    double torsion_long[3];       // longitudinal torsion reinforcement [cm2]
    double v_rd_c;                // [kN]
    double flange_v_rd_max[2];    // [kN]
    double rho_l;                 // longitudinal ratio [%]
    double flange_cot_theta[2];
    double delta_f_td;            // additional tensile force [kN]
    double v_rd_max;              // [kN]
    double theta;                 // strut angle [deg]
    double lever_arm;             // z [cm]
    double links_min;             // [cm2/m]
    double links_before_min;      // [cm2/m]
    double v_ed_tv;               // combined shear of shear and torsion [kN]
    double flange_v_ed[2];        // flange shear forces
    double t_rd_max;              // [kNm]
    double interaction_ratios[3]; // shear-torsion interaction; -1.0 not computed
    double t_ef;                  // torsion wall thickness [cm]
    double torsion_lever;         // [cm]
    double fctd;                  // [N/mm2]
    double torsion_limit;         // [kNm]
    double v_ed_eff;              // effective shear force [kN]
    double link_class;            // (double)int
    double flange_zones[2];       // (double)int each
    double v_edi, v_rdi, joint_angle, joint_as, v_rdi_max, joint_lever;
    double joint_class;           // (double)int
    double shift_a_l;             // shift of the tensile force line Delta F_td z/|V| [cm]
                                  // (EN 1992-1-1, 9.2.1.3 (2)); 0 under DIN 1045 (7.88)
    double link_angle;            // link angle alpha as the link formulas take it [deg]
    double joint_nu;              // strength reduction factor nu of v_Rdi,max
};

// Results of one design combination. All fields start at 0 except
// shear.interaction_ratios (-1.0).
struct Calc15_Result_Row {
    int flags;             // bit set of the row
    int flags_2;           // second bit set
    int tension_face;      // -1 before the analysis, 0 bottom, 1 top stretched
    double gamma;          // safety factor of the row
    double eps_edge_min;   // smaller edge strain [per mille]
    double eps_bar_1;      // bar strain [per mille]
    double eps_bar_2;      // bar strain [per mille]
    double eps_edge_max;   // larger edge strain [per mille]
    double moment_angle;   // 90 or 270
    double as_bottom, as_top;               // reinforcement of positions 0 and 1 [cm2]
    double as_bottom_design, as_top_design; // as the analysis gave them [cm2]
    double as_min_bottom, as_min_top;       // minimum reinforcement [cm2]
    // The terms of a beam minimum of EN 1992-1-1, 9.2.1.1 (1), (9.1N):
    // A_s,min = min_rho b_t d [-, cm, cm]; min_rho 0 for any other rule.
    double min_rho, min_b_t, min_d;
    double ratio;          // reinforcement ratio that the largest ratio was compared with: the
                           // design's areas, or the row's where a minimum raised them [%]
                           // (0 before the comparison)
    double xd_ratio;       // x/d
    double lever_ratio;    // z/d
    double d_eff;          // effective depth [cm]
    double load_factor;    // safety check: factor up to failure
    Calc15_Shear_Group shear;
    double compression_width; // width of the compression zone [cm]
    double resultant_depth;   // depth of the concrete resultant from the compressed face [cm]
    double fire_load_level;   // tabulated fire data
    double fire_as_bottom, fire_as_top; // [cm2]
    double fire_strains[4];   // [per mille]
    double fire_moment_angle;
    double fire_ratio;        // ratio of the hot design's areas that the largest ratio was compared
                              // with [%] (0 before the comparison); kept apart from `ratio`, the
                              // cold design's, so that neither design's failure takes the other's value
    int fire_failure;         // why the hot design did not carry the row (stbnch/hot_design_failure.h);
                              // 0 when it did or failed on the ratio
    // A safety check or strain state on the hot design's section, whose
    // edges (eps_edge_min, eps_edge_max) are the reduced section's: its
    // strain plane at the whole section's top and bottom face [per mille],
    // which the drawing of the whole section takes; 0 otherwise.
    double eps_face_top, eps_face_bottom;
};

// Result area of the block: one value per reinforcement position (four
// positions; a value at or below -0.1 is an error mark), the results of the
// fire design by temperature profile and those of the service checks.
// Arrays of 4 are per position (0 bottom/outer, 1 top/inner, 2 and 3 the
// second direction of the plate kinds), arrays of 2 per reinforcement
// direction. Stresses marked kN/m2 are the checks' N/mm2 times 1000. The
// four fire arrays are owned (allocation wrappers) and released by
// Calc15_Reset_Result_Area.
struct Calc15_Result_Area {
    double design_as[4];
    double design_as_before[4];
    double crack_add_as[4];
    double fatigue_add_as[4];
    double stress_add_as[4];
    double tightness_add_as[4];
    double fire_add_as[4];
    double total_as[4];
    double total_as_sum;
    double resultant_nm[2];
    double shear_links_as, torsion_links_as, torsion_long_as;
    double flange_as[3];
    double shear_long_as, torsion_share_as, shear_ratio_max;
    double confinement_capacity, confinement_limit, confinement_steel_value;
    double tightness_x_min, tightness_x_max; // [mm]; -1.0 none

    // Fire design by temperature profile (temperatures deg C, lengths cm).
    int fire_cell_count;            // cells in fire_cells
    int fire_rotation;              // rotation of the temperature profile [deg]
    int fire_bar_point_count;       // records in fire_bar_points
    int fire_isotherm_count;        // entries of each fire_isotherms array (zones)
    Temperature_Cell *fire_cells;   // owned copy of the fire record's cells
    Fire_Point *fire_bar_points;    // owned point records of the reinforcement
    double fire_zone_widths[3];     // damaged zones: top face, bottom face, sides
    double fire_flange_zones[4];    // damaged zones of the flanges: top flange's junction face and
                                    //   ends, bottom flange's junction face and ends (T, I)
    Fire_Part_Result fire_parts[FIRE_PART_COUNT]; // T and I: web and flanges reduced on their own
    double fire_zone_reduction[2];  // reduction factor of the zone method, its temperature
    double *fire_isotherms[2];      // owned: one double per zone each
    double fire_centre_point[2];    // y, z of the centre point of the zone method
    double fire_centre_values[2];   // temperature there, its reduction factor
    double fire_concrete_temp;      // temperature of the concrete reduction
    double fire_concrete_values[6]; // k_c, f_c,theta, E_c,theta, eps_1, eps_2 [per mille], f_ct,theta [N/mm2]
    double fire_thermal[3];         // thermal strain (negated) [per mille], curvature, its direction
    double fire_reduced_width, fire_reduced_depth;
    Hot_Section_Lost fire_lost;     // a dimension the damaged zones take to 0 or below; none: the
                                    //   reduced section stands
    double fire_cell_size[3];       // dx, dy [cm], smallest time step [min]
    double fire_bar_temps[2];       // outer (bottom) and inner (top) bars
    double fire_steel_values[4][4]; // per steel entry: k_s f_yk, k_p f_yk, k_E E_s, thermal strain (negated)
    double fire_part_concrete[FIRE_PART_COUNT][5]; // T and I under the zone method, per part (web, top and
                                    //   bottom flange): temperature of its concrete, k_c, f_c,theta [N/mm2],
                                    //   eps_c1,theta, eps_cu1,theta [per mille]; all 0 without parts

    // The largest level of the rows and the tables' admissible one, both
    // times f_I-II for the column tables (f_I-II N_Ed,fi / N_Rd against
    // f_I-II mu_fi,max; calc_15_fire_table.cpp).
    double fire_table_level_max, fire_table_level_adm;
    int fire_table_failure;         // why the tabulated check failed (Calc15_Fire_Table_Failure); 0 none
    double fire_table_eccentricity; // e = M_Ed,fi / N_Ed,fi of the row beyond e_max [mm]
    Fire_Column_N_Rd fire_table_n_rd; // how N_Rd of the row of fire_table_level_max was taken

    // Crack check.
    double crack_value[4];          // limit bar diameter [mm] or permissible steel strain, at most 99
    double crack_spacing[4];        // maximum bar spacing [cm]
    double crack_wk[4];             // calculated crack width [mm]
    double crack_min_as[4];         // minimum reinforcement for restraint [cm2]; error marks
    double crack_load_as[4];        // reinforcement after the loads, before the minimum [cm2]
    int crack_comb[4];              // governing combination; -1 none
    double crack_k;                 // k of the minimum reinforcement
    double crack_fct_eff_min;       // f_ct,eff of the minimum reinforcement [N/mm2]
    double crack_fct_eff_load;      // f_ct,eff of the load check [N/mm2]
    double crack_restraint_force;   // [kN]
    double crack_act[4];            // tension area of the minimum reinforcement [cm2]
    double crack_kc[4];
    double crack_ac_eff_min[4];     // [cm2]
    double crack_m_cr[4];           // cracking moment [kNm]
    double crack_sigma_s_min[4];    // permissible steel stress of the minimum reinforcement [N/mm2]
    double crack_flange_act[4];     // T and I sections: tension area of the face's flange [cm2]; 0 none
    double crack_flange_kc[4];      // its k_c (EN 1992-1-1, (7.3); 1.0 under central restraint)
    double crack_flange_k[4];       // its k (crack_act, crack_kc and crack_k then hold the web's)
    double crack_far_act[4];        // tension area of the other face's flange in the face's tension zone [cm2]
    double crack_far_kc[4];         // its k_c (EN 1992-1-1, (7.3); 1.0 under central restraint)
    double crack_far_k[4];          // its k
    double crack_sigma_s[4];        // steel stress of the governing combination [N/mm2]
    double crack_stiffening[4];     // tension-stiffening term [N/mm2]
    double crack_strain_diff[4];    // eps_sm - eps_cm [per mille]
    double crack_sr_max[4];         // maximum crack spacing [mm]
    double crack_ac_eff[4];         // effective tension area of the load check [cm2]
    int crack_failure;              // why the error code of crack_add_as failed the given reinforcement
                                    // (check only): a Service_Failure (stbnch/service_failure.h), 0 none

    // Fatigue check.
    double fatigue_sigma_max[4], fatigue_sigma_min[4];             // final reinforcement [kN/m2]
    double fatigue_sigma_max_given[4], fatigue_sigma_min_given[4]; // reinforcement handed in [kN/m2]
    double fatigue_fcd_fat;                                        // f_cd,fat [N/mm2]
    double fatigue_sigma_c_low[2], fatigue_sigma_c_high[2];        // governing concrete point [kN/m2]
    double fatigue_sigma_c_low_given[2], fatigue_sigma_c_high_given[2];
    double fatigue_util_concrete[2], fatigue_e_cd_max[2], fatigue_e_limit[2];
    double fatigue_a_sw[2];                                        // links [cm2/m]
    double fatigue_sigma_sw_max[2], fatigue_sigma_sw_min[2];       // [N/mm2]
    double fatigue_strut_min[2], fatigue_strut_max[2];             // strut stresses or shear forces
    double fatigue_v_rd_c_low[2], fatigue_v_rd_c_high[2];          // [kN]
    double fatigue_util_strut[2], fatigue_strut_e_max[2], fatigue_strut_limit[2];
    int fatigue_factors_assumed;    // 1: gamma_C,fat and gamma_S,fat were not set, Table 2.1N taken
    int fatigue_failure;            // why the error code of fatigue_add_as failed the given reinforcement
                                    // (check only): a Service_Failure, 0 none
    int fatigue_failure_comb;       // the combination of that failure
    int fatigue_link_reversal[2];   // Fatigue_Reversal_Kind of the link range stored (1, 2: from 0)
    int fatigue_strut_reversal[2];  // likewise of the strut stresses stored (1, 2: sigma_cd,min = 0)
    Fatigue_Unlinked_Before fatigue_unlinked[2]; // a member without links that the design gave links: its
                                                 // check of EN 1992-1-1, 6.8.7 (4) without them

    // Stress limits.
    double stress_sigma_s_max[4], stress_sigma_s_min[4]; // [kN/m2]
    double stress_sigma_c[2], stress_sigma_ct[2];        // [kN/m2]
    int stress_comb[4];                                  // governing combination; -1 none
    double stress_work[10];         // working envelope: steel max 4, steel min 4, concrete 2
    int stress_failure;             // why the error code of stress_add_as failed the given reinforcement
                                    // (check only): a Service_Failure, 0 none

    // Water-tightness.
    double tightness_x[4];          // smallest compression-zone depth [mm]; -1.0 none
    double tightness_util[4];       // its uncracked utilisation
    double tightness_x_given[4];    // with the reinforcement handed in [mm]
    int tightness_comb[4];          // governing combination; -1 none
    int tightness_failure;          // which failure the error code of tightness_add_as marks: a
                                    // Service_Failure (stbnch/service_failure.h), 0 none
};

// Sizes of the check work area's texts.
enum {
    CALC15_TEXT_SIZE = 101,      // 100 characters and the terminator
    CALC15_TEXT_LINES = 15,      // lines of one text table
    CALC15_TEXT_TABLES = 3,
    CALC15_ENTRY_PAIRS = 9,      // entry pairs per column
};

// The insets [cm] of a section reduced part by part (T- and I-sections whose
// web and flanges the fire design reduces on their own heated faces): the
// top face, the bottom face, the web's sides, and per flange the face at its
// junction with the web (the underside of a top flange wider than the web,
// the web's top beside a narrower one; the top of an I-section's bottom
// flange) and its ends. bottom_web, where not negative: an I-section whose
// web stands on its bottom flange as one part heated from below only (the
// isotherm method): the web, at its reduced width, reaches down to the
// soffit less bottom_web, and the flange's overhangs beside it keep what
// their own insets leave (an overhang they take away is lost alone).
struct Calc15_Insets {
    double top, bottom, web_side;
    double top_junction, top_ends;
    double bottom_junction, bottom_ends;
    double bottom_web = -1.0;
};

// The section and laws of the hot design (the fire design by temperature
// profile) that the safety check and the strain state with the section
// strength of the fire design take: the section reduced as the hot design
// reduced it (EN 1992-1-2, Annex B), its concrete and steels at
// temperature, as the result area's fire values hold them.
struct Calc15_Hot_Design {
    int on;                     // 1: the check takes the hot design's section and laws
    int law_form;               // the hot design's law form (Hot_Law_Form): its steel
    int concrete_law;           // the law form of its concrete (Hot_Section_Concrete_Law)
    int compression_side;       // 1: the steels' compression side of fire_method 2
    Calc15_Insets insets;       // what the hot design took off the faces [cm]
    double concrete_values[6];  // as fire_concrete_values: k_c, f_c,theta, E_c,theta, eps_1, eps_2, f_ct,theta
    double thermal;             // the concrete's thermal strain (negated) [per mille]
    double part_concrete[FIRE_PART_COUNT][5]; // as fire_part_concrete
    double steel_values[4][4];  // as fire_steel_values
    double steel_limit[2];      // eps_st,theta of the bottom (outer) and top (inner) steel [per mille]
};

// Second part of the block: every check setting and the driver's area.
struct Calc15_Check_Part {
    // Bending design.
    int calc_kind;              // 0 design, 1 safety check, 2 strain state, 3 stress resultants, 4 service checks
    int reinf_input;            // given_as as: 0 cm2, 1 percent of A_c, 2 number of bars
    int link_input;             // given_link as: 0 cm2/m, 1 spacing of two-legged links [cm]
    int reinf_option;           // passed on; the caller sets 0
    int min_reinf_given;        // 1: old DIN 1045 minimum from design_mode_value
    int max_reinf_in_percent;   // 1: max_reinf in percent of A_c, 0: in cm2
    int bar_index[4];           // bar-size indexes of layers 1 to 4
    int link_bar_index;         // bar-size index of the links
    int design_variant;         // 0, 1 or 2 (derived from design_mode_value)
    int design_setting;         // 1: minimum eccentricity under the Eurocode
    int design_mode;            // reinforcement arrangement; 4 unreinforced check
    double design_mode_value;   // design mode as a number
    double max_reinf;           // maximum reinforcement, default 8 (percent)
    double given_as[4];         // given reinforcement of layers 1 to 4
    double given_link;          // given links, or their spacing
    double xd_limit_input;      // x/d limit; below 0.001 the code value
    // Fire.
    int fire_table_switch;      // fire resistance by tabulated data
    int fire_table_member;      // member kind of the tabulated data: 1 or 3
    int fire_table_sign;        // below 0: tabulated factors take defaults
    int fire_table_number;      // table 31, 35, 57, 58, 521, 541 or 912
    int fire_switch;            // temperature profile: 0 off, 1 design list, 2 own list
    int fire_method;            // below 0 temperatures given; 1 simplified; 2, other zone method
    int fire_sides;             // exposed faces 1, 2, 4, 8 (15 all)
    int fire_settings[2];       // the second: number of zones (at least 3)
    int fire_zone_marker;       // 1 for fire_method 2
    int fire_load_settings[5];
    int fire_more_settings[12];
    double fire_values[14];     // first a density [kg/m3]; fifth, eighth to eleventh temperatures [deg C]
    double fire_table_values[4];
    // The longitudinal bars of a column that the input gives (the base
    // reinforcement as bars), 0 when it gives none: eq. (5.7) grants R_n =
    // 12 only for more than 4 bars given (EN 1992-1-1, 9.5.2 (4) allows 4
    // in a circle), Table 5.2a its classes asking for 8 bars only for 8.
    int fire_column_bars;
    Calc15_Hot_Design hot_design; // the hot design the checks take (types 6 and 7)
    // Crack width.
    int crack_switch;           // 0 off, 1 design list, 2 own list
    int crack_method;           // 0 permissible steel strain, 1 limit bar diameter, 4 calculated width
    int crack_settings[10];     // k rule, restraint, duration, exposure, bond, width check, raise, f_ct,eff bound, slow hardening, slab
    double crack_bar_diameter[4]; // [mm]; method 0: the first two permissible steel strains [per mille]
    double crack_values[2];     // share of f_ctm: restraint, loads
    double crack_width[2];      // admissible widths top face, bottom face [mm]
    double crack_extra;         // given restraint force [kN]
    double crack_kc_given;      // given k_c of the minimum reinforcement (bending restraint); 0 none
    // Fatigue.
    int fatigue_switch;         // 0 off, 1 design list, 2 own list
    int fatigue_range_kind;     // 1: simplified check
    int fatigue_range_required; // check of the reinforcing steel on
    int fatigue_settings[2];    // concrete check on; concrete age [days]
    int fatigue_shear_switch;   // fatigue of the shear reinforcement
    int fatigue_pair_flag;      // 1: may raise the reinforcement (1 after clearing)
    double fatigue_gamma_s, fatigue_gamma_c;
    double fatigue_range_old;   // stress range, old DIN 1045 [N/mm2]
    double fatigue_ranges[2];   // [N/mm2]
    double fatigue_shear_ranges[2]; // [N/mm2]
    // Shear.
    int shear_switch;           // shear design
    int shear_settings[11];     // second: link steel index; fifth: flange connection
    double shear_values[10];    // sixth: strut angle (at most 90); tenth: a factor
    int shear_flags[2];         // first cleared for an unreinforced check; second: directions of the minimum rules
    double plate_factor;        // plate kinds: least share of the other direction, 0..1
    int shear_flange_ints[4];   // flange connection: parts, kind, flag, flag
    double shear_flange_values[6]; // first (double)int; fourth governing width; fifth shear factor; sixth copy of a shear value
    // Stress limits.
    int stress_switch;          // 0 off, 1 design list, 2 own list, 3 single mode for given forces
    int stress_settings[4];     // steel limits, concrete limit, linear-elastic concrete, bar model
    int stress_concrete_abs;    // 1: concrete limit given as a stress
    int stress_steel_abs;       // 1: steel limits given as stresses
    int stress_flag;            // 1: may raise the reinforcement (1 after clearing)
    double stress_concrete_limit[2]; // factor on f_ck, stress [N/mm2]
    double stress_steel_limit[4];    // factor on f_yk and stress of steel 1, then steel 2
    // Water-tightness.
    int tightness_switch;       // 0 off, 1 design list, 2 own list
    int tightness_mode;         // 1: with load combinations
    int tightness_guideline;    // 1: water-endangering substances
    int tightness_raise;        // 1: may raise the reinforcement (1 after clearing)
    int tightness_no_zone_ok;   // 1: no compression zone does not fail the depth criterion
    int tightness_state1_ok;    // 1: the uncracked criterion may be tried first
    double tightness_depth_factor; // default 1.5
    double tightness_min_depth;    // [mm], default 20 or 30
    double tightness_stress_factor; // default 1.25
    // Stress resultants.
    double resultant_strains[2];
    int resultant_flags[2];
    // Check lists.
    Calc15_Check_List crack_list;
    Calc15_Check_List fatigue_list;
    Calc15_Check_List stress_list;
    Calc15_Check_List tightness_list;
    Calc15_Check_List fire_list;
    // Driver area.
    int service_flag;           // set to 1 by the driver
    double crack_given[2];      // k and k_t of the crack check when given
    double min_ratio;           // minimum reinforcement in use
    double max_ratio;           // maximum reinforcement in use [%], at most 100
    double work_as[4];          // reinforcement in use [m2]: layer 2, 1, 4, 3
    double reinf_work[2];
    double work_link;           // link reinforcement in use
    double resultant_angle;     // 90 or -90; in the design a percentage 10..100
    double strain_min;          // stress resultants: smaller fibre strain
    double strain_opposite;     // stress resultants: strain of the other layer
    double strain_top;          // strain of the top fibre
    double strain_layer_1;      // strain at layer 1
    double strain_layer_2;      // strain at layer 2
    double strain_bottom;       // strain of the bottom fibre
    double fatigue_range;       // stress range in use [N/mm2]
    double fatigue_shear_range; // shear stress range in use [N/mm2]
    Calc15_Result_Row *results; // owned; one per row of bending_list
    Calc15_Result_Area result;
    // Check work area: entry options and texts; cleared only by Calc15_Init_Block.
    int entry_options[5];
    int entry_pair_sums[2];
    int entry_pairs[2][CALC15_ENTRY_PAIRS][2];
    int entry_groups[3][3][2];
    int text_line_counts[CALC15_TEXT_TABLES];
    char text_tables[CALC15_TEXT_TABLES][CALC15_TEXT_LINES][CALC15_TEXT_SIZE];
    int remark_line_count;      // at most 15
    char remark_lines[CALC15_TEXT_LINES][CALC15_TEXT_SIZE];
};

// First part of the block: the section, the plate directions, the
// materials and the design list.
struct Calc15_Section_Part {
    int section_kind;           // 0 rectangle/plate strip, 1 T, 2 I, 3 circle; 5 plate, 6 wall, 7 shell
    int confined_column;        // circles: hoop-confined compression member
    double dim_h;               // overall depth; circle: outer radius
    double dim_hf;              // (top) flange thickness; circle: inner radius, 0 full
    double dim_hf2;             // bottom flange thickness
    double dim_b;               // width or web width; 100 for a plate strip
    double dim_bf;              // (top) flange width
    double dim_bf2;             // bottom flange width
    double axis_dist_1;         // layer 1 from the top face (circle: inner bars from the inner face)
    double axis_dist_2;         // layer 2 from the bottom face (circle: outer bars from the outer face)
    double axis_dist_extra;     // corner bars from the side faces
    double concrete_area;       // gross A_c [m2]
    double plate_reserve[7];    // cleared by the caller
    double axis_dist_3, axis_dist_4; // second direction of the plate kinds: layers 3 and 4
    int direction_input;        // 0 angles given; 1, 2 from direction_points; 3 along the principal moment
    double rebar_angle_1;       // angle of the first direction
    double rebar_angle_2;       // angle of the second direction from the first
    double direction_points[4]; // x1, y1, x2, y2
    int force_input;            // 0 components; other: principal values with angles
    int transform_method;       // 0 skew net, 1 orthogonal, 2 Thuerlimann, 3 principal values, 4+ resultants
    Material_Set materials;     // one concrete, two steels, annex copy
    Calc15_Check_List bending_list; // the design combinations
};

struct Calc15_Block : Calc15_Section_Part, Calc15_Check_Part {
};

// The parameter block of the uniaxial checks, for the whole run.
extern Calc15_Block CALC15_BLOCK;

// Plate kinds of section_kind: 5 (plate in bending), 6 (wall), 7 (shell).
inline bool Calc15_Plate_Kind(int kind)
{
    return kind >= 5 && kind <= 7;
}

// Whether the crack check's addition (result.crack_add_as) is reinforcement
// that the later service checks of the calculation start from: the check is
// on, may raise (crack_settings[6]) and left no error mark. Without raising
// its addition is the minimum against restraint that the given areas lack
// (EN 1992-1-1, 7.3.2), an exceedance of the areas checked and not
// reinforcement of the result: a later check then judges the areas as given.
inline bool Calc15_Crack_Addition_Carried(const Calc15_Block *b)
{
    return b->crack_switch && b->crack_settings[6] && b->result.crack_add_as[0] > -0.001;
}

// Area of the bar sizes 6, 7, 8, 9, 10, 12, 14, 16, 20, 25, 28, 32 mm in mm2
// (pi d^2 / 4) by bar-size index; 0 for an index outside 0..11.
double Calc15_Bar_Area_Mm2(int bar_index);

// First initialisation: clears the five check lists' headers (without
// freeing), the check work area, then Calc15_Clear_Block. Returns block.
Calc15_Block *Calc15_Init_Block(Calc15_Block *block);

// Prepares the block for a new calculation and returns it. section_kind,
// materials, bending_list, the five check lists, results, the result area
// and the check work area keep their contents; every other field becomes 0,
// except: crack_settings[6], fatigue_pair_flag, stress_flag and
// tightness_raise become 1; fire_load_settings[4], fire_more_settings[0],
// fire_values[13], the strut angle shear_values[5], shear_flange_values[0]
// and stress_concrete_abs keep their values.
Calc15_Block *Calc15_Clear_Block(Calc15_Block *block);

// Frees the rows that *rows holds and allocates max(n, 1) zeroed rows into
// it. NOTE the reversed result convention, which its callers rely on:
// -1 when done, 1 when the allocation failed (*rows is then null). The
// list's count is the caller's to set.
int Calc15_Alloc_Combinations(Calc15_Combination_Row **rows, int n);

// Frees the rows and sets *rows to null.
void Calc15_Free_Combinations(Calc15_Combination_Row **rows);

// The same pair for plate rows (max(n, 1) zeroed rows; -1 done, 1 failed).
int Calc15_Alloc_Plate_Rows(Calc15_Plate_Row **rows, int n);
void Calc15_Free_Plate_Rows(Calc15_Plate_Row **rows);

// Sets the result area to its initial values: every value 0, the governing
// combinations of the service checks (crack_comb, stress_comb,
// tightness_comb) -1, and the four fire arrays released (null, counts 0).
void Calc15_Reset_Result_Area(Calc15_Result_Area *area);

// Sets a result row to its initial values (all 0, interaction ratios -1).
void Calc15_Init_Result_Row(Calc15_Result_Row *row);

// Allocates max(n, 1) initialised result rows, then frees the array that
// *results held and stores the new one. -1 when done; 1 when the
// allocation failed (the old array stays).
int Calc15_Alloc_Results(Calc15_Result_Row **results, int n);

// Frees the result rows and sets *results to null.
void Calc15_Free_Results(Calc15_Result_Row **results);

// Frees rows and plate rows of a list; both counts 0, both pointers null.
void Calc15_Free_List(Calc15_Check_List *list);

// Frees the array that *pointer holds and sets it to null.
template <typename T> void Calc15_Free_Pointer(T **pointer)
{
    if (!*pointer)
        return; // nothing held: the common case of the lists a check does not use
    Mem_Free("stbnch/calc_15", __LINE__, "null", *pointer);
    *pointer = nullptr;
}
