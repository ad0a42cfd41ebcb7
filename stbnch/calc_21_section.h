// calc_21_section.h - the calculation of one general (biaxial) cross-section
// for one calculation kind, its module state, and the design steps the
// kinds share: the design ranks of the reinforcement groups, the
// reinforcement design loop over the ranks and the safety-factor iteration
// of given reinforcement.
//
// The check driver (calc_21_driver.h) builds the engine section, registers
// it as the engine's current section and calls Calc21_Calculate_Section
// once. The calculation runs every row of the design list through the
// engine and writes everything it finds into the block: one Calc21_Result
// per row, the per-group summary and the module state below.
//
// Built here: the ultimate design with minimum reinforcement, shear and
// torsion (calc_kind 0), the safety check with given reinforcement
// (calc_kind 1) and the strain state with given reinforcement (calc_kind
// 2), and the service and fatigue checks alone on the base areas (calc_kind
// 4, check_21_service.h).
//
// Frame and units: see calc_21_records.h. The engine works in m, kN, kNm,
// kN/m2 and per mille; the block in cm, cm2, kN, kNm.
#pragma once

#include <cstdint>
#include <cstdio>

#include "didivaze/xziruri_model.h"
#include "didivaze/xziruri_result.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"

// Values the point arrays hold: the engine keeps no more points.
constexpr int CALC21_POINT_VALUES = ZIRURI_RESULT_POINTS;
// Values of one engine input record of the calculation (the engine reads
// the first six).
constexpr int CALC21_INPUT_VALUES = 10;
// Law parameters saved per copy.
constexpr int CALC21_LAW_VALUES = ZIRURI_LAW_PARAMS;

// Geometry of the section of the current calculation, from the block (kinds
// 0 to 2) or from the engine section (polygon). z runs in the block's frame
// (calc_21_records.h).
struct Calc21_Section_Frame {
    double h;                 // height [cm]; polygon: greatest minus least z of the outline
    double b;                 // reference width [cm]
    double y_min, y_max;      // extent of the section [cm]
    double z_min, z_max;
    int openings;             // opening groups of a polygon (0 for kinds 0 to 2)
    int point_openings;       // 1 when the polygon's point-opening group is used
    int point_groups;         // reinforcement groups that are point groups
    double reference_area;    // h b [cm2]
    double reference_area_b3; // h b^3 [cm4]
};

// The module state of the calculation: one record that every call
// overwrites before use. Calc21_Reset_Section_State puts it back to its
// state at program start.
struct Calc21_Section_State {
    // Stresses [kN/m2] and strains [per mille] at the section's points in
    // the engine's result of row 0 of the design list: the outline's
    // corners first (for the standard shapes in the order of their outline,
    // T0, T1, ... from the corner at (+B/2, H)), then the opening groups,
    // the point groups and the line groups of a polygon (n lines give the n
    // starts and the end of the last line), or the bars of the standard
    // shapes. Cleared when a calculation starts: a failed row 0 leaves
    // zeros. The hot design of a fire run puts the outline's strains of
    // its row 0 in their place (its plane at the whole section's corners).
    double point_stresses[CALC21_POINT_VALUES];
    double point_strains[CALC21_POINT_VALUES];
    int saved_ranks[CALC21_MAX_GROUPS];        // the group rows' ranks at entry, written back at the end
    int ordinary_rows;                         // rows of the design list before the minimum-reinforcement rows
    double required_areas[CALC21_MAX_GROUPS];  // of the current design step [cm2]
    double check_areas[CALC21_MAX_GROUPS];     // handed to the service checks [cm2]
    double crack_values[2][CALC21_MAX_GROUPS]; // the two per-group values of the crack check
    int ranks[CALC21_MAX_GROUPS];              // handed to the group activation
    double force_input[CALC21_INPUT_VALUES];   // N, My, Mz, gamma, least and largest ratio [%]
    double strain_input[CALC21_INPUT_VALUES];  // angle [deg], two strains, selector
    Ziruri_Result result;                      // the engine result of the last analysis
    double ecc_limit = 0.3;                    // limit of the relative eccentricity: 0.35 EN codes, else 0.3
    // Preparation of the current calculation.
    Calc21_Section_Frame frame;
    int en_code;           // 1 under EN 1992-1-1 or EN 1992-2
    int min_option;        // minimum-reinforcement option of the design (0 none)
    double outline_law[3][CALC21_LAW_VALUES]; // the outline group's law at entry
    double steel_law[2][CALC21_LAW_VALUES];   // the first reinforcement group's law at entry
    // The given forces' reference less the concrete centroid [m] (y, z):
    // 0 but for a rectangle the hot checks draw in on some faces more than
    // on others, whose forces keep the whole rectangle's centre.
    double reference_shift[2];
};

extern Calc21_Section_State CALC21_STATE;

// The names the checks read the module state by.
inline double (&CALC21_POINT_STRESSES)[CALC21_POINT_VALUES] = CALC21_STATE.point_stresses;
inline double (&CALC21_POINT_STRAINS)[CALC21_POINT_VALUES] = CALC21_STATE.point_strains;
inline int (&CALC21_SAVED_RANKS)[CALC21_MAX_GROUPS] = CALC21_STATE.saved_ranks;
inline double &CALC21_ECC_LIMIT = CALC21_STATE.ecc_limit;
// The strains at the outline's corners that the strain-state drawing
// reads: the outline part of CALC21_POINT_STRAINS (the same storage), in
// the order of the outline's edges. In the biaxial design of one
// combination row 0 is that combination, so these are the strains of the
// last (and only) combination of the run; in a fire run with hot design
// those of its hot state.
inline double (&OUTLINE_POINT_STRAINS)[CALC21_POINT_VALUES] = CALC21_STATE.point_strains;

// Every value 0, CALC21_ECC_LIMIT 0.3. For tests and a new position.
void Calc21_Reset_Section_State();

// The calculation of calc_kind of the block on section, whose groups the
// handle table names by the block's group indices (entry 0 the outline).
// stream and flag are handed on and not read. Result codes:
//  0 done (failed combinations are marked in their results);
//  1 general failure: a section kind other than 0, 1, 2 and 4, a
//    degenerate polygon or a polygon cover below 0.001 cm, results missing
//    for the rows, no group with a design rank (calc_kind 0), a
//    fire step switched on that is not built yet, any other calc_kind;
//  3 the safety iteration could not go on, or the design loop found the
//    load capacity of the largest areas not reached;
//  4 no strain state for given forces, or the laws could not be switched;
//  5 the engine found no resultants of a strain state;
//  6 the engine's reinforcement design failed.
int Calc21_Calculate_Section(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                             FILE *stream, int flag);

// Design ranks of the reinforcement groups for one combination. Only ranks
// above 0 change. mode (in/out): below 0 ranks as given; 0 every group on
// rank 1; 1 by the sign of my, 2 by the sign of mz (corner bars: groups 1
// top right, 2 top left, 3 bottom left, 4 bottom right; side lines
// (bar_layout 2): 1 top, 2 left, 3 bottom, 4 right; "top" is z = H); 3 by
// the elastic stress v = N/A + (z - z_c) My/I_y - (y - y_c) Mz/I_z at the
// groups' points (a line group: the mean over its lines of the sum at both
// ends) when the largest magnitude is 500 kN/m2 or more (rank 1 the
// largest value, equal values share the lower rank), else mode 0. T- and
// I-sections turn a mode above 1 into 0, a rectangle a mode above 3; other
// kinds keep their ranks for a mode above 3. Section kinds, layouts and
// group indices as in the block; area [m2], inertias [m4], centroid [m],
// forces [kN, kNm]. *largest (may be null) receives the largest group
// value of mode 3, 0 when all are negative or without groups. Returns 0.
int Calc21_Activate_Groups(int section_kind, int bar_layout, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                           int first_bar_group, int first_line_group, double n, double m_y, double m_z,
                           int *mode, int group_count, int *ranks, double area, double i_y, double i_z,
                           double y_c, double z_c, double *largest);

// The elastic stress v = N/A + (z - z_c) My/I_y - (y - y_c) Mz/I_z [kN/m2]
// of the gross section at each reinforcement group (the mean over its
// points; a line group the mean over its lines of the sum at both ends; a
// group with both the mean of the two) into value[0 .. group_count - 1].
// Units as Calc21_Activate_Groups; a zero area or inertia drops its term.
void Calc21_Group_Elastic_Stresses(Ziruri_Group *handles[MSQ_HANDLE_COUNT], int first_bar_group, int group_count,
                                   double n, double m_y, double m_z, double area, double i_y, double i_z,
                                   double y_c, double z_c, double *value);

// The reinforcement design of one combination over the ranks, from *rank
// up to last_rank: the groups of one rank are scaled together by the
// engine's design (analysis kind 4) until they carry the row's forces
// (plus the added moments), or capped at their largest areas, when the
// next rank follows with the capped groups fixed. The required areas [cm2]
// are left in CALC21_STATE.required_areas, the engine result of the last
// step in CALC21_STATE.result; *rank receives the rank reached. result may
// be null; relative_eccentricity is the plain root of the classification
// (e_rel / 100, calc_21_section_internal.h); flag_bits (the centric-compression mark)
// go to bit 15 of the result's flags. Codes: 0 designed; 1 or 2 the
// safety iteration of fixed areas did not converge (2 with a one-axis
// mode 1 to 4: compute again biaxially); 3 the safety iteration failed,
// or no load factor without a result; 4 no load factor (flags 0x10); 5 no
// forces, or every rank at its largest areas and the safety check of those
// areas holds; 6 no row, or the engine's design failed; 7 every rank at
// its largest areas and the load capacity not reached (flags 0x10).
int Calc21_Design_Reinforcement(Calc21_Block *block, const Calc21_Combination_Row *row, Calc21_Result *result,
                                double relative_eccentricity, double min_ratio, int point_groups, int last_rank,
                                int flag_bits, int mode, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int *rank,
                                double add_m_y, double add_m_z);

// The safety check of given reinforcement on the current section: the
// load factor (analysis kind 3) of gamma times the row's first force set
// plus factor_2 times its second. With factor above 0.001 gamma is that
// factor (stored in the result's factor); otherwise gamma follows the old
// DIN 1045 (7.88), 17.2.2, from the greatest steel strain of the ultimate
// state, at most ten rounds. engine_result receives the last analysis.
// Codes: 0 holds (load factor at least 0.995), or no forces (load factor
// 0); 1 no load factor (flags 0x10) or the factor did not settle in ten
// rounds (flags 8); 2 load factor below 0.995 (flags 0x80); 3 the analysis
// failed. The row is not changed.
int Calc21_Safety_Iteration(const Calc21_Combination_Row *row, double factor, double factor_2, Calc21_Result *result,
                            double *engine_result);

// The group totals of the summary rows: column 7 := columns 0 + 3 + 4 + 5,
// or -1.0 when one of them is -0.1 or below; total_reinforcement := the
// sum of the columns 7 of group_count groups. Null-safe.
void Calc21_Group_Totals(Calc21_Block *block);
