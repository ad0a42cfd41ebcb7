// ioliwrt_load_combinations.h - the load-combination table of the general
// output-list writer: one row per combination with its number, optionally
// its designation and design situation, and its factorisation, a formula
// such as 1.35·G+1.5·(Q1+Q2) built from the partial and combination factors
// of the load cases. The table goes through the column table writer
// (ioliwrt_table.h).
//
// Nothing in the program's own chapters calls it; it belongs to the
// library's interface.
#pragma once

#include <cstdio>

// Name of a load case or design situation by its key; null: none.
typedef const char *(*Load_Combination_Name)(int key);

// The caller's description of the combinations.
struct Load_Combination_Set {
    int long_table;       // nonzero: the table carries the long-table tail
    int no_designation;   // nonzero: no column "Bezeichnung"
    int no_situation;     // nonzero: no column "Bemessungssit."
    int case_count;
    int *case_numbers;    // owned, per case: its number; -1 excludes the case from every formula
    int combination_count;
    const char **designations;   // owned array, per combination: a text of the caller or null
    int *situations;             // owned, per combination: design-situation key
    double *partial_factors;     // owned, [combination * case_count + case]
    double *combination_factors; // owned, [combination * case_count + case]
    Load_Combination_Name case_name;      // key = case number; null: "Lf%d"
    Load_Combination_Name situation_name; // null: "???"
};

// Fills set for cases load cases and combinations combinations: case
// numbers 1 .. cases, no designations, situation keys 0, every factor 1.0,
// no designation column (1), the other flags 0, no name functions. 0; 1
// for a null set, a negative count or when memory runs out (the set is then
// empty and may be freed).
int Vev_Load_Combination_Set_Init(int cases, int combinations, Load_Combination_Set *set);
// Releases the arrays (counts 0). Nothing for null.
void Vev_Load_Combination_Set_Free(Load_Combination_Set *set);

// Builds the formula of every combination (kept until the next call) and,
// with a stream, writes the table: "LK", "Bezeichnung", "Bemessungssit.",
// "Faktorisierung". More than 10 combinations: VEV_setFlags 640 first;
// VEV_setFlags 896 at the end. A formula wider than the column (74
// characters) ends in "..." there; the store keeps it whole. Result: 0, or
// VevTabelle's 1 (refused), or -1 for a null set.
int Vev_Load_Combination_Table(FILE *stream, const Load_Combination_Set *set);

// The formula of combination i of the last table, whole; "???" for an
// index outside.
const char *Vev_Combination_Formula(int i);

