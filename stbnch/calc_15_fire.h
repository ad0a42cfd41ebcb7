// calc_15_fire.h - the two fire stages of the section calculation: the
// fire design by temperature profile and the fire resistance by tabulated
// data, with the fire state they share.
#pragma once

#include "stbnch/brand_fire_record.h"
#include "stbnch/brand_nominal_curvature.h"
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/calc_15_ziruri.h"

// The fire record of the calculation (its temperature profile stays after
// the stage) and the material copy with the values at temperature (released
// at the end of the stage).
extern Fire_Record CALC15_FIRE_RECORD;
extern Material_Set CALC15_FIRE_MATERIALS;
// Temperatures of the bars of the section without zones, one bar a group,
// in group order [deg C].
constexpr int CALC15_BAR_COUNT = 128;
extern double CALC15_BAR_TEMPERATURES[CALC15_BAR_COUNT];

// f_I-II: the factor that turns the first-order resistance N_Rd,I of the
// load level into one of second order, applied to the admissible level of
// the tables; N_Rd of a column is at most its own N_Rd,II by nominal
// curvature (1.0: the forces already are of second order, N_Rd,I alone);
// 0.7 unless the set-up takes the model's value.
extern double FIRE_LOAD_LEVEL;

// Fire design by temperature profile (calc_kind 0, fire_switch on, kinds 0
// to 3): the temperature field (the fire check), the values at temperature,
// the reduced section as a general section and the design of every fire
// combination on it; the combinations are designed only with the hot
// design switched on (FIRE_LOAD_HOT_DESIGN), the profile goes into the
// "_TPR" list only when asked for (FIRE_LOAD_PROFILE), and the block's
// member kind (fire_zone_marker) decides the ineffective zone. The rows'
// fire areas, fire_add_as and total_as take what the fire needs. Returns 0 when every combination is carried, else 1
// with total_as_sum -1 (rows -1, or -10 after the user's break-off of the
// temperature calculation; a row the hot section cannot carry gets 0x40).
// The cell filter, the fire settings the stage changes and the hot section
// are put back and released on every way out.
int Calc15_Fire_Profile_Stage(Calc15_Run *run);

// The insets [cm] of the section that the hot design takes (the section
// reduced by its damaged zones, EN 1992-1-2, B.2, or beyond the critical
// isotherm, B.1): each part's own zones on a T- or I-section reduced part
// by part, else one edge zone for every exposed face; from the fire values
// the stage left in the block.
Calc15_Insets Calc15_Reduced_Insets(const Calc15_Block *block);

// Fire resistance by tabulated data (fire_table_switch, member 0, 1 or 3):
// the rows' load levels, the largest and the admissible one; members 1 and
// 3 raise total_as (and total_as_sum) until every row's level is
// admissible. A failed lookup or iteration gives the row -1 and, for
// members 1 and 3, total_as and total_as_sum -1.
void Calc15_Fire_Table_Stage(Calc15_Run *run);

// Why the tabulated check of a member failed (fire_table_failure).
enum Calc15_Fire_Table_Failure {
    FIRE_TABLE_OK = 0,
    FIRE_TABLE_ECCENTRICITY = 1, // e = M_Ed,fi / N_Ed,fi above e_max = 0.15 h (EN 1992-1-2, 5.3.2 (2))
    FIRE_TABLE_NOT_TABULATED = 2, // the tables give the member no level (dimensions, axis distance, A_s)
    FIRE_TABLE_NOT_REACHED = 3,  // raised up to A_s = 0.04 A_c without reaching the class
    FIRE_TABLE_NO_RESISTANCE = 4, // no resistance N_Rd of the section
    FIRE_TABLE_NOT_SETTLED = 5   // N_Rd,II by nominal curvature: its iteration does not settle
};

// The failure of a column's load level that was not found.
inline Calc15_Fire_Table_Failure Calc15_Fire_Table_Failure_Of(Fire_Column_Level_Result r)
{
    return r == FIRE_COLUMN_LEVEL_NOT_SETTLED ? FIRE_TABLE_NOT_SETTLED : FIRE_TABLE_NO_RESISTANCE;
}

// Largest eccentricity of method A over the section's depth in its plane,
// e_max / h (EN 1992-1-2, 5.3.2 (2)).
inline constexpr double FIRE_COLUMN_E_MAX_RATIO = 0.15;

// Whether table number `table` is one of the column tables of method A
// (Table 5.2a, eq. (5.7)).
inline bool Fire_Column_Table_Number(int table)
{
    return table == 57 || table == 521 || table == 522;
}

// The column tables of method A (Table 5.2a, eq. (5.7)) on a section that
// is not a plate: N_Rd takes the eccentricity of the fire force, and a
// raise goes to both faces (to every bar of a circle).
bool Calc15_Fire_Column_Table(const Calc15_Block *block);

// Eccentricity [m] of the fire force with which N_Rd of a column is taken
// (EN 1992-1-2, 5.3.2 (3)): the first-order eccentricity e_0 plus the
// imperfection e_i = l_0 / 400 (EN 1992-1-1, 5.2 (9)), at least h / 30 and
// 20 mm (EN 1992-1-1, 6.1 (4)). e_0 and h in m, l_0 in m.
double Calc15_Fire_Column_Eccentricity(double e_0, double h, double l_0);
