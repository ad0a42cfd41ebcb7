// results_columns.h - the column catalogue of the results table of one
// check type: which columns the table shows, their widths, the order in
// which they stay in a table piece, their headings, unit texts and data
// cells, the governing values that underline a cell, the separator counts of
// a piece, and the unit choice of the forces.
//
// The results table shows per load combination only the columns that carry
// a value in some combination, cut into pieces when it is too wide. Its
// writer fills one Results_Table_Columns per call (Results_Scan); the
// design-force table and the legend read it.
//
// Column flags: 1 present in the current piece, 0 absent, below 0 waiting
// for a later piece. Groups exist only in biaxial design (one flag per group
// in four arrays). Widths count printed columns of 8 characters (10 for a
// force column): 1 per column, 2 for the pair phi_fi/phi_fi,mx, 5 for the
// strain group and 2 for a crack unit (3 when crack widths are shown).
#pragma once

#include <cstdio>

struct Combination_Result;
struct Section_Model;

enum Results_Column {
    // Forces, in display order.
    RCOL_N,
    RCOL_M,   // M_Ed (M_y,Ed biaxial)
    RCOL_V,   // V_Ed (V_z,Ed biaxial)
    RCOL_M_Z,
    RCOL_V_Y,
    RCOL_T,
    // Required reinforcement of the faces.
    RCOL_A_SO,
    RCOL_A_SU,
    RCOL_A_SA,
    RCOL_A_SI,
    // Bending and shear (check type 0).
    RCOL_A_SBV,
    RCOL_A_SBT,
    RCOL_A_ST,
    RCOL_U_Y_VT,
    RCOL_U_VT, // U_vt (U_z,vt biaxial)
    RCOL_A_SFO,
    RCOL_A_SFU,
    RCOL_A_SBI,
    // Strain group: eps_c1, eps_s1, eps_s2, eps_c2, kappa (five columns).
    RCOL_STRAIN,
    // phi_fi and phi_fi,mx (fire design, two columns).
    RCOL_PHI_FI,
    // Additional reinforcement of the faces.
    RCOL_DA_SO,
    RCOL_DA_SU,
    RCOL_DA_SA,
    RCOL_DA_SI,
    // Crack units of the faces (crack check).
    RCOL_CRACK_O,
    RCOL_CRACK_U,
    RCOL_CRACK_A,
    RCOL_CRACK_I,
    // Stresses (stress and fatigue checks).
    RCOL_SIGMA_SO,
    RCOL_SIGMA_SU,
    RCOL_SIGMA_SA,
    RCOL_SIGMA_SI,
    RCOL_SIGMA_C,
    RCOL_SIGMA_CC,
    RCOL_SIGMA_CT,
    RCOL_SIGMA_Y_SV,
    RCOL_SIGMA_Z_SV, // sigma_sv uniaxial
    RCOL_SIGMA_Y_CV,
    RCOL_SIGMA_Z_CV, // sigma_cv uniaxial
    RCOL_V_Y_RDC,
    RCOL_V_Z_RDC, // V_Rd,c uniaxial
    // Water-tightness check.
    RCOL_X_MIN_O,
    RCOL_X_MIN_U,
    RCOL_DIAMETER_RO,
    RCOL_DIAMETER_RU,
    // Safety check.
    RCOL_T_SAFETY,
    RESULTS_COLUMN_COUNT
};

#define RESULTS_FORCE_COLUMNS 6 // RCOL_N .. RCOL_T
#define RESULTS_GROUPS 64
// Tables of more load combinations than this are long: their block header
// announces two head lines.
#define RESULTS_LONG_TABLE_ROWS 20

struct Results_Table_Columns {
    int check_type;                     // 0 .. 8
    int flag[RESULTS_COLUMN_COUNT];     // per column, see above
    int as_group[RESULTS_GROUPS];       // A_s of group n
    int delta_group[RESULTS_GROUPS];    // additional reinforcement of group n
    int crack_group[RESULTS_GROUPS];    // crack unit of group n
    int stress_group[RESULTS_GROUPS];   // steel stress of group n
    int crack_widths;                   // crack units show their crack width

    // Taken over the whole table before its first piece.
    int table_as_groups;     // groups with an A_s column
    int table_crack_groups;  // groups with a crack unit
    int table_stress_groups; // groups with a stress column
    // Fatigue table (check type 5): columns anywhere in the table.
    int table_sigma_s;       // any sigma_so .. sigma_si or stress-group column
    int table_sigma_c;
    int table_sigma_y_sv;
    int table_sigma_z_sv;
    int table_sigma_y_cv;
    int table_sigma_z_cv;
    int table_v_y_rdc;
    int table_v_z_rdc;

    // Unit choice of the forces (stored in N and N*mm).
    double force_factor;
    double moment_factor;
    const char *force_unit;  // five characters, " kN  " ...
    const char *moment_unit; // five characters, "kNm  " ...

    // Taken by Results_Scan.
    int groups;                             // reinforcement groups of the table (0 uniaxial)
    double governing[RESULTS_COLUMN_COUNT]; // largest value of a face or type-0 column, smallest t
    double group_governing[RESULTS_GROUPS]; // largest value of each A_s group
};

// All flags and counts 0, check type and the unit choice set
// (Results_Set_Units). Nothing for null.
void Results_Columns_Clear(Results_Table_Columns *columns, int check_type, int unit_choice);

// Factors and unit texts of the unit choice: 0 kN / kNm, 1 kN / kNcm, 2 N /
// Nm; any other choice shows the stored values with blank units.
void Results_Set_Units(Results_Table_Columns *columns, int unit_choice);

// Number of force columns present (flag above 0).
int Results_Force_Columns(const Results_Table_Columns *columns);

// The value that force column `column` (RCOL_N ... RCOL_T) shows for a
// result: its stored force or moment times the factor of the unit choice.
double Results_Force_Value(const Results_Table_Columns *columns, const Combination_Result *result,
                           int column);

// Writes the heading, unit text or data cell of every present force column,
// in display order (10 characters each). uniaxial selects the subscripts
// of M and V ("Ed" or "y,Ed" / "z,Ed").
void Write_Force_Headings(FILE *stream, const Results_Table_Columns *columns, int uniaxial);
void Write_Force_Units(FILE *stream, const Results_Table_Columns *columns);
void Write_Force_Cells(FILE *stream, const Results_Table_Columns *columns,
                       const Combination_Result *result);

// The four kinds of group columns (the four flag arrays).
enum Results_Group_Kind {
    RGROUP_NONE = -1, // a plain column
    RGROUP_AS,        // A_s of group n
    RGROUP_DELTA,     // additional reinforcement of group n
    RGROUP_CRACK,     // crack unit of group n
    RGROUP_STRESS     // steel stress of group n
};

// One column of the table: a plain column (group_kind RGROUP_NONE, group
// -1) or group `group` (from 0) of a group kind (column -1).
struct Results_Item {
    int column;
    int group_kind;
    int group;
};

#define RESULTS_ITEM_CAPACITY (RESULTS_COLUMN_COUNT + 4 * RESULTS_GROUPS)

// Number of load combinations (table rows) of a check type: 0 for a type
// outside 0 ... 8 or one without results.
int Results_Row_Count(const Section_Model *model, int check_type);

// Sets the flags of every column that some combination of the check type
// fills (the presence tests; for check type 0 with minimum reinforcement also
// the four minimum-reinforcement results), then applies the force-column
// rules, takes the governing values and the whole-table counts. A value
// below -0.001 is an error code and never governing. Nothing for null.
void Results_Scan(Results_Table_Columns *columns, const Section_Model *model);

// The flag of an item (null for an item outside the catalogue).
int *Results_Item_Flag(Results_Table_Columns *columns, const Results_Item &item);
const int *Results_Item_Flag(const Results_Table_Columns *columns, const Results_Item &item);

// Width of an item (see above); 0 for an item outside the catalogue.
int Results_Item_Width(const Results_Table_Columns *columns, const Results_Item &item);

// The items of the check type in display order (keep_order 0) or in the
// order in which they stay in a piece (keep_order 1; it differs only for
// check types 0 and 1), force columns first. Writes at most
// RESULTS_ITEM_CAPACITY items; returns their number.
int Results_Items(const Results_Table_Columns *columns, int keep_order, Results_Item *items);

// Sum of the widths of the present columns (flag above 0), force columns
// included.
int Results_Total_Width(const Results_Table_Columns *columns);

// Sum of the widths of the present plain columns first ... last (a range of
// Results_Column), and the number of present groups (flag above 0) of the
// table's groups in one of its four group-flag arrays.
int Results_Range_Width(const Results_Table_Columns *columns, int first, int last);
int Results_Group_Count(const Results_Table_Columns *columns, const int *flags);

// Cuts the next piece: the present force and face columns stay; every other
// present column stays while the running width (starting at the forces and
// faces) does not exceed `limit`, a crack unit only while the running width
// plus its own stays within it. From the first column that does not stay on,
// every present column waits (flag -1). Returns the width of the piece.
int Results_Cut_Piece(Results_Table_Columns *columns, int limit);

// Ends a written piece: present columns become absent, waiting columns
// present again.
void Results_Next_Piece(Results_Table_Columns *columns);

// The fatigue table's stress and shear columns (sigma_so ... V_z,Rd,c and the
// stress groups) present in the piece become absent; returns their width.
int Results_Leave_Out_Fatigue_Stress(Results_Table_Columns *columns);

// Separator counts B1 to B6 of the current piece (columns of 8 characters
// after the forces, counted with their widths, at which the rules stand).
// undetermined: the fatigue table's stress and shear columns are left out.
void Results_Separators(const Results_Table_Columns *columns, int undetermined, int b[6]);

// Heading, unit text and data cell of every present column in display
// order, force columns included: headings and units of the check type's
// catalogue; the cells of `result`. A minimum-reinforcement row (minimum 1)
// shows only M and M_z of the force columns (none when its area does not
// depend on its moment, RESULT_MINIMUM_WITHOUT_MOMENT), eight blanks for
// every column of check type 0 other than faces and groups, and the strains
// without the error test.
void Write_Results_Headings(FILE *stream, const Results_Table_Columns *columns,
                            const Section_Model *model);
void Write_Results_Units(FILE *stream, const Results_Table_Columns *columns);
void Write_Results_Cells(FILE *stream, const Results_Table_Columns *columns,
                         const Section_Model *model, const Combination_Result *result, int minimum);

// The rows of the four minimum-reinforcement results of the bending design
// whose |M_y| or |M_z| is at least 0.001: the first begins with the rule
// markup " ╬{╬L}    ", later ones with five blanks; then the cells of a
// minimum row (forces_only: only the force columns) and " Minbew".
void Write_Minimum_Rows(FILE *stream, const Section_Model *model,
                        const Results_Table_Columns *columns, int forces_only);
