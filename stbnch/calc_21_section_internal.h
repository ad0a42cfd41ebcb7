// calc_21_section_internal.h - the steps of one combination of the general
// section calculation that the calculation kinds share: the design forces
// of a row, the given reinforcement in the engine, the strain state and
// the lever arm in the result, the point values of row 0 and the marking
// of a failed combination. Only the files of the calculation include it.
#pragma once

#include <cstdint>

#include "stbnch/calc_21_section.h"

// Tolerance of "zero" results of the engine: 2^-23.
constexpr double CALC21_ZERO = 1.1920928955078125e-07;

// The analysis of the current section that the calculation runs
// (Ziruri_Analyse; a test may put another in its place and must put it
// back).
using Calc21_Analysis = int (*)(uint32_t kind, const double *in, double *out);
extern Calc21_Analysis CALC21_ANALYSE;

// The engine answers a failed analysis with a cleared result. Kinds 2 to
// 4: true when the given forces in were not all 0 and the result does not
// echo them. Kinds 1 and 5: true when the two given strains were not both
// 0 and every value of the result is 0.
bool Calc21_Forces_Analysis_Failed(const double *in, const double *out);
bool Calc21_Plane_Analysis_Failed(const double *in, const double *out);

// Entry index of the handle table; null outside the table.
inline Ziruri_Group *Calc21_Handle(Ziruri_Group *handles[MSQ_HANDLE_COUNT], int index)
{
    return index >= 0 && index < MSQ_HANDLE_COUNT ? handles[index] : nullptr;
}

// What one row of the design list becomes.
struct Calc21_Design_Forces {
    double gamma;           // load factor: the row's factor above 0.001, else 1.75
    int own_factor;         // 1 when the row's factor is above 0.001
    int centric_law;        // 1 when the concrete law for centric compression is in use
    double delta_m_y;       // added moments of the minimum eccentricity [kNm]
    double delta_m_z;
    double n, m_y, m_z;     // design forces N_d [kN], M_y,d, M_z,d [kNm]
    double e_rel;           // relative eccentricity (1000 without axial force)
    double e_rel_root;      // e_rel / 100 (10 without axial force)
};

// The load factor of the row and the concrete law of the outline for it:
// under the older codes and the annexes that ask for it a centrically
// compressed row (both relative eccentricities below 0.1) takes the peak
// strain -2.2 per mille in place of -2.0 (flags 0x8000); every other row
// the outline's law as the calculation found it. Clears flags and flags2
// of the result. Fills gamma, own_factor and centric_law.
void Calc21_Row_Factor_And_Law(Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               const Calc21_Combination_Row &row, Calc21_Result *result, Calc21_Design_Forces *f);

// The design forces of the row from gamma: for calc_kind 0 with the added
// moments of the minimum eccentricity (EN 1992-1-1, 6.1 (4); EN codes
// only), the classification flags (flags2 4 and 2, flags 0x40000 and
// 0x400000) and the relative eccentricity; for the other kinds gamma times
// the row's forces.
void Calc21_Form_Design_Forces(const Calc21_Block *block, const Calc21_Combination_Row &row, Calc21_Result *result,
                               Calc21_Design_Forces *f);

// Both steps in order.
void Calc21_Combination_Forces(Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                               const Calc21_Combination_Row &row, Calc21_Result *result, Calc21_Design_Forces *f);

// Writes the 14 law values into the laws of the concrete groups: the
// outline, the openings, the point-opening group (when used) and every
// companion group of a reinforcement group that exists.
void Calc21_Set_Concrete_Laws(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                              const double *params);

// The given reinforcement into the engine: a group row with an area above
// 0 gives its group and companion the area area x 10000 / n cm2 per bar (n
// its bars or lines, flag 1), every other group is switched off; the
// outline and the openings are integrated as defined.
void Calc21_Given_Reinforcement(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// The areas [cm2] of every reinforcement group (and its deduction group)
// fixed in the engine, spread over its bars, as the analyses of a strain
// state that is not a design take them; a group below CALC21_ZERO off.
void Calc21_Areas_Into_Groups(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                              const double *areas);

// The engine's greatest steel strain and two concrete strains into the
// result, and as the least steel strain that of the plane at the most
// compressed bar of the section, with or without area (the engine's least
// steel strain when the section has no bar); the zero-line angle in 0 ..
// 360 degrees when the concrete strains differ by more than 0.001, else 0.
void Calc21_Strain_State_Into_Result(Calc21_Result *result, Ziruri_Section *section, const double *engine);

// Values the engine reports at a group's representative points (a circle
// its 32-gon, a point group its points, an area group its boundary edges,
// a line group 2 per line; xziruri_point_values.h), and the index of the
// group's first value among those of the section (-1 when the section
// does not hold the group).
int Calc21_Engine_Points(const Ziruri_Group *group);
int Calc21_Engine_Offset(const Ziruri_Section *section, const Ziruri_Group *group);

// The engine's point stresses and strains in the order of
// CALC21_STATE.point_stresses (at most 256 values).
void Calc21_Copy_Point_Values(const Calc21_Block *block, Ziruri_Section *section,
                              Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *engine);

// A failed combination: factor the row's own factor, the four strains and
// the angle 0, every group area -1.0.
void Calc21_Mark_Failed(Calc21_Result *result, const Calc21_Combination_Row &row);

// A combination without solution: flags 0x10 and the failure marking.
void Calc21_Fail_Row(Calc21_Result *result, const Calc21_Combination_Row &row);

// With found: the engine's strain state into the row's result and, for row
// 0, the point values; without: the row fails (Calc21_Fail_Row). Returns
// found.
bool Calc21_Take_Strain_State(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                              int row_index, const double *engine, bool found);

// True when the three values (N, My, Mz) are all within tol of 0.
inline bool Calc21_All_Below(const double *v, double tol)
{
    return v[0] <= tol && v[0] >= -tol && v[1] <= tol && v[1] >= -tol && v[2] <= tol && v[2] >= -tol;
}

// The resultants, lever arm, compression depth and effective depth of
// the result's strain state (analysis kind 5: angle, strain_c1,
// strain_s_max) into CALC21_STATE.result. 0 done, 5 when the engine found
// no resultants.
int Calc21_Plane_Resultants(const Calc21_Result *result);

// Lever arm z, compression depth x and effective depth d [cm] of the
// result's strain state (analysis kind 5), each 0 below 0.001 cm. 0 done,
// 5 when the engine found no resultants.
int Calc21_Lever_Arm(Calc21_Result *result);

// One row of the safety check (calc_kind 1) and of the strain state
// (calc_kind 2) after its design forces: 0 done (a failed row is marked),
// or the code that ends the calculation.
int Calc21_Safety_Check_Row(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                            int row_index, const Calc21_Design_Forces &f);
int Calc21_Strain_State_Row(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                            int row_index);

// The preparation of a calculation: code flags and CALC21_ECC_LIMIT, the
// minimum-reinforcement option, the saved ranks, the frame, the engine
// records cleared, the laws of the outline and of the first reinforcement
// group as built, the concrete's section values into the block and the
// point arrays cleared. 0, or 1 when the frame cannot be made.
int Calc21_Prepare_Calculation(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// The section's frame (extents, height, reference width, polygon covers
// written into the block). 0, or 1 for a section kind outside 0, 1, 2
// and 4, a degenerate polygon or a polygon cover below 0.001 cm.
int Calc21_Prepare_Frame(Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);


// The ultimate design (calc_kind 0): every row of the design list designed
// (Calc21_Design_Row), the minimum-reinforcement rows pruned when the loop
// reaches them and designed with the characteristic steel laws. 0 done,
// or the code that ends the calculation.
int Calc21_Design_Combinations(Calc21_Block *block, Ziruri_Section *section,
                               Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// The reinforcement of row row_index for the ultimate design: arrangement
// mode, ranks, design loop, areas, strain state and lever arm, one biaxial
// retry of a one-axis design that does not fit, the ratio check, small
// areas, the minimum reinforcement and the envelope in column 0 of the
// group summaries. min_row: a minimum-reinforcement row. 0 done (a failed
// combination is marked), or the code that ends the calculation (3, 5, 6).
int Calc21_Design_Row(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                      int row_index, bool min_row);

// The arrangement mode of one combination: mode in use (-1 at the start)
// and the block's mode, the result's classification flags (0x40000
// compressed, 0x400000 tension), the design forces [kN, kNm] and the
// section's height h and reference width b [cm]. Returns the mode: -1 ranks
// as given, 0 all groups on one rank, 1 by My, 2 by Mz, 3 by the elastic
// stress.
int Calc21_Arrangement_Mode(int section_kind, int block_mode, int flags, double n, double m_y, double m_z, double h,
                            double b, int mode);

// Minimum reinforcement ----------------------------------------------------

// True when the last four rows of the design list are the cracking-moment
// rows of the robustness reinforcement (option 1 or 2, a code that uses
// them, and the rows appended by the plausibility step).
bool Calc21_Has_Cracking_Rows(const Calc21_Block *block);

// The cracking moments M = f_ctm I / distance into the last four rows
// (+My, +Mz, -My, -Mz; N 0) [kNm].
void Calc21_Cracking_Moment_Rows(Calc21_Block *block);

// The minimum-reinforcement rows that the designed ordinary rows (0 ..
// first - 1) need, by the zero-line angles of their strain states; the
// others are removed from the list (the kept ones move up, the count
// shrinks). Returns the number of rows kept.
int Calc21_Prune_Cracking_Rows(Calc21_Block *block, int first);

// Column minimum [cm2] of the axial force n [kN] (EN 1992-1-1 and EN
// 1992-2, 9.5.2 (2) with the annex values; 0.15 |N| / f_yd otherwise).
double Calc21_Column_Minimum(const Material_Set &materials, double n, double a_c);

// The tension zone of one bending direction for the beam minimum: b_t the
// mean width of the gross concrete between the stretched edge and the
// centroidal axis (its area over its depth; the openings of a polygon
// taken off), d from the compressed edge to the outermost bars on the
// stretched side [cm]. about_y: bending about y (the zone across z),
// else about z (across y); stretched_high: the edge at the greater z or y
// is stretched. b_t is 0 for an edge at the centroid.
struct Calc21_Tension_Zone {
    double b_t, d; // [cm]
};
Calc21_Tension_Zone Calc21_Tension_Zone_Of(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                                           bool about_y, bool stretched_high);

// The face that a combination's bending stretches, for the beam minimum
// of EN 1992-1-1, 9.2.1.1 (1), whose b_t d belongs to one bending
// direction. Of the two directions the one whose moment gives the greater
// elastic stress at its stretched edge of the gross section, |M| a / I
// (a from the centroid to that edge), so that a small second moment never
// moves the face away from the edge that the combination stretches most;
// of two equal stresses bending about y. +M_y stretches the edge at the
// greater z, +M_z the edge at the lesser y. Moments below 0.001 kNm bend
// nothing; without bending `bending` is false and the face undefined.
struct Calc21_Stretched_Face {
    bool bending;
    bool about_y; // bending about y: the face at z_min or z_max; else about z: at y_min or y_max
    bool high;    // the face at the greater z (about y) or y (about z)
};
Calc21_Stretched_Face Calc21_Stretched_Face_Of(const Calc21_Block *block, double m_y, double m_z);

// Beam minimum [cm2] of the design moments m_y, m_z [kNm] (EN 1992-1-1,
// 9.2.1.1 (1), (9.1N) with the recommended values, f_yk and b_t d of the
// face that the moments stretch (Calc21_Stretched_Face_Of); without
// bending the larger of the two directions), with the terms it was formed
// of (rho 0 where the annex gives an area). All 0 where the cracking
// moments give the robustness reinforcement.
struct Calc21_Beam_Minimum_Terms {
    double a_min;  // [cm2]
    double rho;    // max(k f_ctm / f_yk, rho_min) [-]
    double b_t, d; // [cm]
    Calc21_Stretched_Face face; // the face b_t d belongs to
};
Calc21_Beam_Minimum_Terms Calc21_Beam_Minimum(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                                              double m_y, double m_z);

// The bars of each reinforcement group at the effective depth d [cm] of
// the stretched face: its bars that lie no more than
// CALC21_FACE_DEPTH_TOLERANCE less deep than d, measured from the
// compressed edge across the bending axis (the bars that d measures; bars
// nearer the neutral axis are not at the face), as a number of bars. A
// group spreads its area evenly over its bars, points and lines alike (a
// line its bar's steel evenly along its length), so a line counts with
// the part of its length at the face, and a group's share at the face is
// that number over its bars. Without bending every bar counts.
constexpr double CALC21_FACE_DEPTH_TOLERANCE = 1.0; // cm: one bar layer
void Calc21_Bars_At_Depth(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT],
                          const Calc21_Stretched_Face &face, double d, double at_face[CALC21_MAX_GROUPS]);

// The minimum rule of the combination (after the ratio check): the column
// minimum spread over the bars of the designed groups, none above its
// largest area A_s1 (a column minimum that they cannot take fails the
// combination: every group area -1.0, column_minimum_unplaced set), or the
// beam minimum
// in the bars at the stretched face (each group by its share of bars at
// its d): what the groups there hold without being designed (fixed areas)
// counts towards A_s,min, the rest is spread over the bars there of the
// designable groups, those most at the face first, none above its largest
// area A_s1. A beam minimum that they cannot take fails the combination
// (every group area -1.0, beam_minimum_unplaced set). f: the design forces
// of the combination.
void Calc21_Minimum_Reinforcement(Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int row_index,
                                  const Calc21_Design_Forces &f);

// Shear and torsion --------------------------------------------------------

// The shear and torsion design of every combination of the design list
// with the shear engine, and the link envelopes of the block.
void Calc21_Shear_Combinations(Calc21_Block *block, Ziruri_Section *section,
                               Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// The engine words of the two directions (0 for a direction not run) and
// their required links [cm2/m] merged into the result's flags and flags2.
void Calc21_Merge_Shear_Flags(uint32_t word_y, uint32_t word_z, bool ran_y, bool ran_z, double links_y,
                              double links_z, Calc21_Result *result);

// After the combination loop of the ultimate design: links_envelope raised
// to start_links, and the summaries of the block marked failed by the
// first result that carries 2, 8, 0x10 or 0x80 or a minimum not placed.
// True when marked: the service and fire steps are skipped.
bool Calc21_Failure_Marks(Calc21_Block *block);
