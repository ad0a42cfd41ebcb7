// check_21_internal.h - what the service checks of a general section share:
// the engine's point values of a group, the areas applied to the groups,
// the neutral state of the concrete groups, the forces of a list row and
// the analysis of one force triple. Only the check files include it.
#pragma once

#include "stbnch/calc_21_section_internal.h"
#include "stbnch/check_21_service.h"

struct Crack_Record;
struct Riss_Flange_Part;

// Index of the group's first value among the engine's point values of the
// current section and the number of its values (a point group its points,
// a line group 2 per line, an area group its boundary edges); offset -1
// when the current section does not hold the group.
struct Check21_Points {
    int offset = -1;
    int count = 0;
};
Check21_Points Check21_Group_Points(const Ziruri_Group *group);

// Bars (points) or lines of a reinforcement group: the units its area is
// spread over.
int Check21_Bar_Units(const Ziruri_Group *group);

// The working areas W [cm2] into the reinforcement groups and their twins
// (handle group_end + k): below 2^-23 the empty state, otherwise flags 1
// (calc_kind 0: the group row's active value) and factor W / units times
// multiplier[k] (null: 1; a multiplier of 0 switches the group off).
void Check21_Apply_Areas(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT], const double *areas,
                         const double *multiplier);

// The neutral state {0, factor 1} on the outline, the openings and (with
// point_openings) the point-opening group.
void Check21_Neutral_Concrete(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int openings,
                              int point_openings);

// N, M_y, M_z of a row: design_list rows add their second set in
// calc_kind 4 when its factor is above 0.001 (with add_second), every
// value times factor; other lists the first set as it stands.
void Check21_Row_Forces(const Calc21_Block *block, const Calc21_Combination_List *list, int row, bool add_second,
                        double factor, double *forces);

// Strain state of forces (analysis kind 2) into result; true with
// equilibrium (resultants not all below 2^-23).
bool Check21_Analyse_Forces(const double *forces, double *input, double *result);

// Number of reinforcement groups of the block (0 .. 64).
int Check21_Groups(const Calc21_Block *block);

// Sum of the first n areas.
double Check21_Sum(const double *areas, int n);

// The bars (point groups) or lines of each of the block's reinforcement
// groups, at least 1: the units a service raise works on.
void Check21_Units(const Calc21_Block *block, Ziruri_Group *handles[MSQ_HANDLE_COUNT], int *units);

// New area [cm2] of a group of `units` bars or lines whose limit is
// exceeded by the ratio r (> 1): the raising rule the service checks share
// (service_strip.h) with the step MIN_START_AREA, applied to the share of
// one bar (line), so that a group raises as its single-bar twins do (the
// step and the 0.1 % of the gross section hold per bar); pass 0 is the
// first pass.
double Check21_Raised_Area(double w, double r, int pass, double gross_cm2, int units);

// The equal areas of a raise under a distribution mode below 1: every
// group with take[k] and more than 0.001 cm2 per bar gets the largest area
// per bar of those groups, times its bars (a group of n bars as its n
// single-bar twins).
void Check21_Equal_Areas(double *w, const int *units, const bool *take, int n);

// Limit diameter phi*_s of EN 1992-1-1 Table 7.2N for w_k [mm] and
// sigma_s [N/mm2], interpolated linearly in both (sigma_s at or below 30
// taken as 30). 0 the value; 1 the stress lies beyond the table's values
// for w_k (*raise_by receives max(sigma_s / the column, 1.001)); -1 the
// width cannot be interpolated.
int Check21_Table_Diameter(double wk, double sigma, double *phi, double *raise_by);

// Corner groups: 0 top right, 1 top left, 2 bottom left, 3 bottom right
// ("top" is z = H, "right" +y; calc_21_records.h). Faces: 0 top, 1 left,
// 2 bottom, 3 right. The two faces of each corner group.
constexpr int CHECK21_CORNER_FACES[4][2] = {{0, 3}, {0, 1}, {1, 2}, {3, 2}};

// Edge distance of a face [cm]: the block's cover of that face (h - d).
double Check21_Face_Distance(const Calc21_Block *block, int face);

// The faces of corner group `group` (0..3) across the directions in which
// the forces f (N, M_y, M_z) bend the section, whatever the signs of the
// moments: M_y alone (or no moment) the corner's top or bottom face, M_z
// alone its side face, both moments both faces. The callers take the
// larger cover and the smaller diameter factor of the faces returned, so
// that the face a moment of either sign stretches is met on the safe side.
// Writes them into faces; returns their number (1 or 2).
int Check21_Bending_Faces(int group, const double *f, int faces[2]);

// The crack-control engine's record of a face (0..3), cleared and with the
// face's direction of the h x width section [cm] as a symmetric rectangle:
// the top and bottom faces across h (breadth width), the side faces across
// the width (breadth h); centroid and stress level at mid-depth.
void Check21_Face_Record(int face, double h, double width, Crack_Record *record);

// The crack-control engine's record of face `face` (0..3) for the minimum
// reinforcement against restraint (EN 1992-1-1, 7.3.2) under the restraint
// force n_ct [kN, tension positive], cleared and filled with the geometry
// (h x width [cm] the block's depth and web width): a rectangle as
// Check21_Face_Record; a T or I section (section kinds 1, 2; the upstand a
// T with its wide part at z = H) with its web and flanges each on their
// own (7.3.2 (2)): the top and bottom faces with the whole section's
// values, its web width and its flanges (the engine's top face is the
// block's z = 0 edge), the side faces as the web between the flanges (a
// symmetric rectangle, its share n_ct A_web / A_c of the force).
void Check21_Restraint_Face_Record(const Calc21_Block *block, int face, double h, double width, double n_ct,
                                   Crack_Record *record);

// The parts of a T or I section that face `face` takes, for the group's
// result row: the breadth of the web's tension zone and the flange in
// tension as the engine wrote it for the face (the group's half of its
// A_ct); all 0 on a rectangle.
void Check21_Restraint_Parts(const Calc21_Block *block, int face, const Riss_Flange_Part &part,
                             Group_Restraint_Parts *parts);

// EN 1992-1-1, 7.3.3 (2) with the recommended values: the factor of (7.6N)
// or (7.7N) on phi*_s f_ct,eff / 2.9 for corner group `group` (0..3) under
// the forces N, M_y, M_z [kN, kNm] (N tension positive), h x width [cm] the
// section, fct = f_ct,eff [N/mm2]. The face of the group that the bending
// stretches: a moment M_y alone (or no moment) the top or bottom face (h_cr
// over h), M_z alone the side face (h_cr over the width); under both, the
// smaller factor of the group's two faces. whole_tension: (7.7N) with h_cr
// the face's depth.
double Check21_Load_Diameter_Factor(const Calc21_Block *block, int group, const double *forces, double h,
                                    double width, bool whole_tension, double fct);

// Crack width of one group (EN 1992-1-1, 7.3.4) under the governing
// forces (N, M_y, M_z; they name the stretched faces whose cover enters
// s_r,max, the larger governing) with sigma_s [N/mm2], A_c,eff [cm2], area
// [cm2] and k_2: fields [2], [8] (w, mm), [10] (eps_sm - eps_cm, per
// mille) and [11] (s_r,max, mm) of g. Returns the limit diameter phi_s [mm]
// at which w would reach w_k.
double Check21_Crack_Width(const Calc21_Block *block, int group, const double *forces, double sigma, double ac_eff,
                           double area, double k2, Group_Check_Result *g);

// Factors of one fatigue check: lambda (gamma_F,fat of method 0, else 1),
// the partial factors of fatigue, f_cd,fat [N/mm2] and the permissible
// range of the links [N/mm2] (already divided by gamma_s,fat).
struct Check21_Fatigue_Factors {
    double lambda, gamma_c, gamma_s, fcd_fat, limit_links;
};

// The shear part of the fatigue check (EN 1992-1-1, 6.8.2 (2), 6.8.4,
// 6.8.7 (2) to (4)) over the rows of list (design_list rows with their
// second set in calc_kind 4 when add_second): links, struts and members
// without links, through the shear design of each combination and
// direction on a working copy of the material set (released on every
// path). Writes fatigue_shear_values: [0] a_sw,fat (cm2/m, raised with
// fatigue_raise_on; -1 when w0, the first working area, or
// total_links_envelope is a failure code, the equivalent section lacks a
// dimension, or a design fails); [1] to [7] the governing direction: least
// and greatest strut stress (with links) or shear force (without), V_Rd,c
// at both, utilisation (E / min(limit, 0.9 or 0.8); -1 where no value
// can hold), E, limit; [8], [9] greatest and least link stress in y, times
// gamma_F,fat, [10], [11] in z; [12] to [17] and
// [18] to [23] per direction y and z: least, greatest strut value, V_Rd,c
// at both, E, limit.
void Check21_Fatigue_Shear(Calc21_Block *block, const Calc21_Combination_List *list, bool add_second, double w0,
                           const Check21_Fatigue_Factors &factors);
