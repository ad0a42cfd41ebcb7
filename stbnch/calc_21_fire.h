// calc_21_fire.h - the fire design of a general (biaxial) rectangle: the
// fire preparation (temperature field, damaged depths, concrete and steel
// values at temperature, bar temperatures), the section at temperature as a
// general section, the hot design of every fire combination on it, and the
// load-level design of the fire situation by tabulated data (EN 1992-1-2,
// 5.3.2 and Annex B).
//
// Frames: the fire section is centred at the origin, y to the right and z
// up, in m. The heat frame of the temperature grid (cm) is that frame
// turned by 180 degrees at grid rotation 0 (Brand_Rotate_Point, frame mode
// 1): the heat frame's left face (bit 1) is the section's face at +y, its
// right face (bit 2) the face at -y, its top face (bit 4) the section's
// bottom and its bottom face (bit 8) the section's top.
//
// The damaged depths in the block (fire_damaged_depth) are those of the
// heat frame's top, bottom, left and right face [cm].
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"
#include "stbnch/brand_fire_record.h"
#include "stbnch/calc_21_records.h"
#include "stbnch/msq_groups.h"

// Steel points of a fire section: 40 along subdivided side lines, else one
// per reinforcement group (free bars: one point group per group).
constexpr int CALC21_FIRE_MAX_POINTS = CALC21_MAX_GROUPS;
// Points per side of the subdivided side lines.
constexpr int CALC21_FIRE_SIDE_POINTS = 10;

// The fire record of the general section (module state).
extern Fire_Record CALC21_FIRE_RECORD;
// The material set of the hot design (owned while the design runs).
extern Material_Set CALC21_FIRE_MATERIALS;
// Per steel point of the last fire section built (in section order): the
// temperature [deg C], the hot area [cm2] and the reinforcement group it
// belongs to (0 .. group_count - 1).
extern double CALC21_FIRE_POINT_TEMPERATURES[CALC21_FIRE_MAX_POINTS];
extern double CALC21_FIRE_POINT_AREAS[CALC21_FIRE_MAX_POINTS];
extern int CALC21_FIRE_POINT_GROUPS[CALC21_FIRE_MAX_POINTS];

// Bits of the builder's flags.
enum { CALC21_FIRE_PICTURE = 1 };

// The rectangle at temperature as a general section: the outline reduced
// by reduction_py (face at +y), reduction_my (face at -y), reduction_bottom
// and reduction_top [cm], as area group 1 with the concrete law of the set
// (concrete_curve); the reinforcement of the block from its covers with the
// steel laws of the set in order (steel_curve): corner bars one point group
// per group, side lines (bar_layout 2) one line group per side (thickness
// the group's area over the side's length) or, with subdivide and a grid,
// 40 point groups of one point each at 0.05, 0.15, ... 0.95 of every side
// with a tenth of the side's area, free bars one point group per group
// with a point per bar. The point tables above are filled: hot area =
// the group's area x 10000 (a tenth for subdivided sides), group, and the
// temperature at the point (the middle of a line) from the cells. Side
// lines set their steel entries to the values at their points'
// temperatures (EN 1992-1-2, 3.2.3); subdivided sides first grow the set
// to 40 steel entries (5 to 40 copies of the first). With flags bit
// CALC21_FIRE_PICTURE and an open section graphic list the picture
// "'heißer' Querschnitt:" is written and the list closed. *points receives
// the number of steel points (groups of the section with a steel law).
// Returns the section (the caller frees it), or null when it cannot be
// built: not exactly one concrete entry, not a rectangle, too few steel
// entries, a law or part that cannot be made (nothing kept then).
Ziruri_Section *Calc21_Build_Fire_Ziruri(Calc21_Block *block, Material_Set *materials, double reduction_py,
                                         double reduction_my, double reduction_bottom, double reduction_top,
                                         int concrete_curve, int steel_curve, int cell_count,
                                         const Temperature_Cell *cells, int rotation, int subdivide, int *points,
                                         int flags);

// The fire preparation of a rectangle: temperature field (or the given
// temperatures), damaged depths, grid and zones into the block, bar
// temperatures per group, the bar point records of the temperature picture
// and the reduced concrete and steel values (group_results[k].fire). A
// given damaged depth fire_az above 0.001 replaces the computed one on
// every exposed face. May set fire_no_thermal_strain and hot_material_laws
// as the zone variants ask (the caller puts them back). *points receives
// the number of steel points of the fire section. Result: 0 done; 1 the
// fire check failed (no temperature field, or no fire section for the bar
// temperatures: the steel would keep its cold values); 10 cancelled by the
// user. The cell filter of the zone method is cleared on every way out.
int Calc21_Fire_Check(Calc21_Block *block, int *points);

// The bar point records of the temperature picture (fire_points,
// fire_point_count): every point of a steel point group, and of a steel
// line group its start and nine points at tenths of the line, numbered
// from 101, in the heat frame of the block's grid [cm] with the
// temperature there. false when the records cannot be allocated (none
// then).
bool Calc21_Fire_Bar_Points(Calc21_Block *block, const Ziruri_Section *section);

// Temperature of every free bar of the block (theta[i] for free bar i) at
// its place in the fire section built for the block (the bars group by
// group) from the cells of the grid turned by rotation.
void Calc21_Free_Bar_Temperatures(const Calc21_Block *block, const Ziruri_Section *section, int cell_count,
                                  const Temperature_Cell *cells, int rotation, double *theta);

// Group of every steel point: with owners (the section says which point
// belongs to which group) owner[p], else runs of n / g points in order with
// the left-over points given to the last group. Writes n values; nothing
// for n < g or g < 1.
void Calc21_Fire_Point_Groups(int n, int g, const int *owners, int *groups);

// The hot design (fire_on, a rectangle, a partial-factor code) and the fire
// load-level design (fire_table_on, member other than 2) of the ultimate
// design, on the calculation's section and its group handles (the load
// level) and on the fire section (the hot design). Failures are stored in
// the block (group_areas columns 6 and 7, total_reinforcement, the
// results' fire values) and the calculation goes on. Returns 0, or 10 when
// the user cancelled the temperature calculation.
int Calc21_Fire_Steps(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// The hot design of one fire combination on the current fire section z,
// whose n steel groups in section order are the fire points, point p
// belonging to reinforcement group group_of[p]. The reinforcement already
// there (existing [cm2] per group: the cold design with the start areas)
// stays in the section; the groups are designed rank by rank as the
// ultimate design ranks them for these forces (the saved ranks, the
// block's distribution mode, the cold design's classification flags of
// the row; handles of the calculation's section for the elastic ranking,
// may be null): the groups of the current rank are scaled together from
// equal areas until the section carries input (N, M_y, M_z, gamma, least
// and largest ratio [%]); a group that would need more than its max_area
// stays at it and the next rank is designed. A ranked arrangement that
// cannot carry is designed once more with every ranked group on rank 1.
// area[k] receives each group's area in fire [cm2] (a group not designed
// keeps its existing area), engine the last engine result. Returns
// MSQ_AREAS_CARRY; MSQ_AREAS_FAILED when the section does not match the
// points or an analysis fails; MSQ_AREAS_NO_CAPACITY; MSQ_AREAS_TOO_SMALL
// when the largest areas of every rank do not carry. *failure (may be
// null) receives why it did not carry (stbnch/hot_design_failure.h):
// HOT_DESIGN_GROUPS_FULL when the last rank designed stopped at its
// groups' largest areas, else the failure of the code.
int Calc21_Fire_Design_Row(const Calc21_Block *block, Ziruri_Section *z, int n, const int *group_of,
                           const double *existing, const double *input, int flags,
                           Ziruri_Group *handles[MSQ_HANDLE_COUNT], double *area, double *engine,
                           int *failure);

// The load-level design alone (part of Calc21_Fire_Steps).
void Calc21_Fire_Level_Design(Calc21_Block *block, Ziruri_Section *section, Ziruri_Group *handles[MSQ_HANDLE_COUNT]);

// Load level in fire of the engine's load factor F of the fire forces:
// 1 / F; 99 for |F| <= 0.001 (no measurable capacity used); -1.0 for F
// below -0.001 (failed).
double Calc21_Fire_Load_Level(double load_factor);

// One raise of the load-level design: with level above permitted
// every group of rank above 0 with an area above 0.001 (every group of rank
// above 0 when none has one) grows by 1.0 cm2 when the level exceeds 1.1 x
// permitted, else by 0.1 cm2, at most to its max_area. Returns 1 when some group grew, 0 when the level is within the
// permitted one (nothing changed), -1 when it is not and no group can grow.
int Calc21_Fire_Raise(const Calc21_Block *block, double level, double permitted, double *areas);

// Factors of the rectangular stress block of EN 1992-1-1, 3.1.7 (3): eta =
// 1.0 and lambda = 0.8 up to f_ck 50 (50.1), above eta = 1 - (f_ck - 50) /
// 200 and lambda = 0.8 - (f_ck - 50) / 400 [f_ck in N/mm2].
void Calc21_Fire_Stress_Block(double fck, double *eta, double *lambda);
