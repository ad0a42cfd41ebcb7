// model_21.h - the member-21 section record: the record of the family's
// older general-section design program, its module globals and its checks,
// normalisations and setters.
//
// The record is the parameter block of the biaxial checks: Model21_Section
// and Calc21_Block (stbnch/calc_21_records.h) are one type. Its fields carry
// the check chain's names; the older program's names map onto them as
// follows (groups in record order):
//  - section type section_kind, section mode bar_layout, dimensions 1 to 6
//    height, step_height, top_flange_thickness, width, lower_width,
//    top_flange_width (polygon: openings, single-bar groups, line runs,
//    area-reinforcement switch), face axis distances 1 and 2 bottom_cover,
//    top_cover, side axis distances 1 and 2 right_cover, left_cover, group
//    indexes outline_group .. group_end (the area group is
//    point_opening_group), section values second_moment_y .. centroid_z,
//    bar count and single-bar rows free_bar_count and free_bars;
//  - bending list design_list (its list flag moment_reference); standard
//    switch calc_kind, bending options 1 and 2 bending_option_1 and
//    use_min_eccentricity, layer codes 5 and 6 min_value_is_ratio and
//    max_value_is_ratio, derived mode min_reinforcement_rule, bending
//    option 3 distribution_mode, amounts 5 and 6 min_reinforcement_option
//    and max_reinforcement, bending value start_links; group row: rank
//    active, values 1 to 3 base_area, max_area, group_factor, crack bar
//    diameter bar_diameter, fire value given_temperature;
//  - fire: tabulated-data switch, variant, option fire_table_on,
//    fire_table_member, fire_table_mode, fire option 0 fire_table_number,
//    temperature-field switch fire_on, side code hot_analysis_method, fire
//    integers 1 to 6 fire_sides .. fire_steel_cold_worked, 7 fire_az_given,
//    8 profile_requested, 9 to 11 profile_only .. hot_material_laws, 12
//    fire_accuracy, 13 fire_table_set, 14 and 15 fire_no_thermal_strain and
//    fire_reference_choice, switch 16 fire_curve, 17 fire_spare; fire values
//    1 to 13 fire_density .. fire_az_bottom, fire_az,
//    fire_critical_temperature, fire_given_temperature, tabulated-data
//    values 1 to 3 fire_table_value, fire_eta, fire_mu, fire value 13
//    fire_effective_length;
//  - crack: list flag crack_on, crack mode crack_method (> 0 w_k checked,
//    0 the steel strain, < 0 neither), options 1 to 9 environment_class,
//    bond_class, kc_choice, k_choice, kt_choice, crack_width_on,
//    crack_raise_on, keep_min_fct, slow_hardening, crack factor and its
//    limit fct_ratio_first_crack and fct_ratio_final_crack, steel strain
//    limit permissible_steel_strain, w_k wk, crack value restraint_force;
//  - fatigue: list flag fatigue_on, mode fatigue_simplified, options 1 and 2
//    fatigue_steel_on and fatigue_concrete_on, concrete age
//    fatigue_start_age, option 3 fatigue_shear, option 4 fatigue_raise_on,
//    partial factors gamma_s_fat and gamma_c_fat, the old code's range
//    fatigue_old_range, ranges 1 and 2 fatigue_steel_range and
//    fatigue_steel_range_simplified, shear ranges 1 and 2
//    fatigue_link_range and fatigue_link_range_simplified; the steel and
//    shear stress-range limits of the driver area fatigue_range and
//    fatigue_shear_range;
//  - shear: switch shear_on, option 6 shear_lever_mode, link mode
//    shear_member_type, link steel code link_steel, option 1 min_links_on,
//    option 2 shear_option_2, joint switch joint_on, options 3 to 5
//    shear_option_3, shear_cover_mode, shear_option_5, options 7 and 8
//    v_min_on and simple_strut_angle, link value strut_angle, shear values
//    1 to 3 shear_long_cover, shear_long_reinforcement,
//    torsion_wall_thickness, box values equivalent_width ..
//    slab_thickness_2;
//  - stress: list flag stress_switch, switches 1 to 7 steel_limit_on ..
//    stress_raise_mode, steel_limit, concrete_limit, concrete_limit_ratio,
//    steel_limit_ratio;
//  - strain: concrete and steel strain limit strain_concrete_limit and
//    strain_steel_limit, strain_value_3, strain_switch, strain_option;
//  - fire check switch fire_check_switch; entry options, bar choices,
//    entry pairs, bar area, texts and remarks are the input-file part.
//
// Errors go to the user as message boxes (not in refresh mode) and, with an
// output stream, as a red one-cell table. Results: 0 valid, 1 error; the
// setters return the result of the check they end with.
#pragma once

#include <cstdio>

#include "stbnch/calc_21_records.h"

typedef Calc21_Block Model21_Section;

// The record filled by the import of the older program's export file.
extern Model21_Section MODEL21_IMPORT;
// Format version of the member-21 file being read.
extern int MODEL21_FILE_VERSION;
// Factor of the design-list forces in the crack checks: initial 0.7; 0.7
// for calc_kind 0 and 1.0 for 4 when a record's crack data are checked.
extern double MODEL21_CRACK_FACTOR;

// Writes text as the red one-cell table of the data checks. Nothing for a
// null stream.
void Model21_Write_Error_Line(FILE *stream, const char *text);

// "Speicherfehler !" as a message box unless in refresh mode. Returns 1.
int Show_Memory_Error();

// Dimension check of the types 0 (rectangle), 1 (T) and 2 (I): dimensions,
// axis distances (their sum may reach the dimension; only a shortfall below
// -0.001 fails), the concrete area [m2], the section factor 1 and, with
// section mode 0, side axis distance 2 = side axis distance 1. A type
// outside 0, 1, 2 and 4 is refused first with "Fehler: Querschnittstyp";
// the polygon (type 4) is not checked here and returns 0 unchanged. Errors
// "Fehler: Querschnittsabmessungen", "Fehler: Achsabstände", "Fehler:
// Fläche negativ" (an area below 10 cm2).
int Model21_Check_Dimensions(Model21_Section *record, FILE *stream);

// Dimensions and the four axis distances made positive, then the
// dimension check.
int Model21_Normalise_Dimensions(Model21_Section *record, FILE *stream);

// Load normalisation: factor 3 of every design row made positive and 1.75
// when below 0.001 or when V_y, V_z and T are all below 0.001; without the
// new-codes flag a link steel above 2 other than 13 becomes 2; link mode 0
// clears shear option 2; negative shear values 1 and 2 become 0. Returns 0.
int Model21_Normalise_Loads(Model21_Section *record);

// Normalises row index of the list (factors positive; factor 2 = 0 when its
// three values are below 0.001, factor 1 = 1 when N, M_y and M_z are,
// factor 3 = 0 when V_y, V_z and T are, else 1.75 when below 0.001) and sets
// the list flag to 1. 0 done; 1 for an index outside the list's rows.
int Model21_Normalise_Force_Record(Calc21_Combination_List *list, int index);

// Stores the twelve values as row index of the list with the rules of
// Model21_Normalise_Force_Record and sets the list flag to 1. 0 done; 1 for
// an index outside the list's rows (nothing stored).
int Model21_Set_Force_Record(Calc21_Combination_List *list, int index, double factor, double n, double m_y,
                             double m_z, double factor_2, double n_2, double m_y_2, double m_z_2, double factor_3,
                             double v_y, double v_z, double t);

// Crack data: magnitudes, MODEL21_CRACK_FACTOR, list activity of the crack
// list, crack factors; 1 on "Fehler: Stahldehnung" (crack mode 0 without a
// steel strain limit) or "Fehler: Rissbreite" (a positive mode without
// w_k).
int Model21_Check_Strain_Crack_Data(Model21_Section *record, FILE *stream);

// List activity of the fatigue list; 1 on "Fehler: Schwingbreite" (an
// active list without a steel stress-range limit).
int Model21_Check_Fatigue_Data(Model21_Section *record, FILE *stream);

// Stress limits made positive, then list activity of the stress list.
// Returns 0.
int Model21_Normalise_List_One(Model21_Section *record);

// List activity of the fire list. Returns 0.
int Model21_Normalise_List_Two(Model21_Section *record);

// Normalisation after reading an older file: the design list's flag and
// rows (a pending code change resets the factors), then the crack, fatigue
// and stress lists without a stream. 1 when the crack or fatigue check
// failed.
int Model21_Check_Lists(Model21_Section *record);

// Parameter check of the design settings, the groups, the strain limits and
// the lists, with the design laws of the materials. 1 when the crack or the
// fatigue check failed or with "Fehler: Betondehnung > Stahldehnung".
int Model21_Check_Parameters(Model21_Section *record, FILE *stream);

// Whole-record check: the polygon's area and node-count check
// (Model21_Check_Polygon_Areas) or, for the standard types,
// Model21_Normalise_Dimensions; then the design laws of the materials
// (Stbmat_Design_Laws, mode 0), Model21_Check_Lists and
// Model21_Check_Parameters. Every step runs; 1 when any failed.
int Model21_Check_All(Model21_Section *record, FILE *stream);

// Setters for programs that set up a record themselves.

// Type, section mode, dimensions 1 to 6 and the four axis distances (made
// positive), then the dimension check reporting by message only.
int Model21_Set_Section(Model21_Section *record, int type, int section_mode, double dim_1, double dim_2,
                        double dim_3, double dim_4, double dim_5, double dim_6, double face_1, double face_2,
                        double side_1, double side_2);

// Crack mode, crack options 1 to 4 (options may be null: unchanged), crack
// factor and its limit, the value (w_k in a positive mode; the steel strain
// limit in mode 0, w_k then 0; nowhere in a negative mode), the crack value
// and crack option 8; then the crack check without a stream.
int Model21_Set_Strain_Crack_Data(Model21_Section *record, int crack_mode, const int options[4], double factor,
                                  double factor_limit, double value, double crack_value, int option_8);

// Sets the steel stress-range limit, then the fatigue check.
int Model21_Set_Fatigue_Limit(Model21_Section *record, double limit);

// Sets the concrete and the steel stress limit [N/mm2] (made positive) and
// the stress list's activity.
int Model21_Set_Stress_Limits(Model21_Section *record, double concrete_limit, double steel_limit);

// The shear group (ints: switch, option 6, link mode, link steel code,
// options 1 and 2, joint switch, options 3 to 5, options 7 and 8; values:
// link value, shear values 1 to 3; either may be null: unchanged) and factor
// 3, V_y, V_z, T of the first n design rows (n bounded by the rows there
// are; any array may be null), then the load normalisation. With the
// new-codes flag shear option 1 becomes 1 for a link mode below 1, else 0.
int Model21_Set_Shear_Data(Model21_Section *record, int n, const double *factors, const double *v_y,
                           const double *v_z, const double *t, const int ints[12], const double values[4]);

// The bending parameters, the groups (rank and values 1 to 3 from arrays of
// group_count entries), the strain limits, the strain switch, the list flags
// of the crack, fatigue, stress and fire lists and bending option 3, then
// the parameter check without a stream. 1 without storing anything for a
// group count outside 0..64 or missing arrays.
int Model21_Set_Design_Parameters(Model21_Section *record, int standard_switch, int bending_option_1,
                                  int bending_option_2, int layer_code_5, double amount_5, int layer_code_6,
                                  double amount_6, double bending_value, int group_count, const int *ranks,
                                  const double *values_1, const double *values_2, const double *values_3,
                                  double concrete_strain_limit, double steel_strain_limit, double strain_value_3,
                                  int strain_switch, int crack_flag, int fatigue_flag, int stress_flag,
                                  int fire_flag, int bending_option_3);

// The box section (outer dimensions 1 and 2, axis distances 1 to 4, wall
// thicknesses 1 to 4), stored as dimension 1, dimension 2, axis distances 1
// to 4, thicknesses 3, 4, 1, 2, then checked (messages only): "Fehler:
// Querschnittsabmessungen", "Fehler: Achsabstände", "Fehler: Stegdicken",
// "Fehler: Stahlrand-/Stegabstände". Walls all 0.001 or less: a solid
// section.
int Model21_Set_Box_Section(Model21_Section *record, const double values[10]);
