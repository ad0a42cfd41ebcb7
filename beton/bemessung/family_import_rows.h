// family_import_rows.h - the design rows that the family export import makes
// of an older record's bending rows: under DIN 1045 (7.88) the rows hold
// working loads, and each row becomes the design rows of every reading of its
// parts that EN 1990 could give them. Not for use outside the import.
//
// Under DIN 1045 (7.88) (a set of new codes 0) a row holds working loads: a
// first force set, a second set that the older program added with its own
// factor when that was above 0.001, and the shear set (V, T); the older
// program multiplied them by its global safety factor (1.75 to 2.1, or the
// row's factor) with gamma_c = gamma_s = 1.0. EN 1992-1-1 takes design
// forces and the partial factors of the materials. A record cannot tell
// permanent from variable parts, so no one factor per set is safe for every
// row (EN 1990, 6.4.3.2 and Table A1.2(B)):
//  - the first set's moments, and the shear set, take 1.5, the larger of
//    gamma_G = 1.35 and gamma_Q = 1.5;
//  - its normal force 1.5, and also 1.0 (gamma_G,inf): a compression helps
//    bending below the balanced point and hurts above it (a tension likewise
//    where the second set makes the row a compression);
//  - the second set comes as a whole with its own factor, at least 1.0, and
//    also with its own factor below 1.0 (the older program's reading), or
//    with 1.0 below its own factor above 1.0 (gamma_G,inf): where it
//    relieves the first set, the smaller factor is the unsafe one.
// Each reading is a design row of its own, named by its factors. A reading
// that another one of the row covers is left out: one on the ray from the
// origin to the other (the resistance of a section is a convex set of
// forces that holds the origin). So a pure compression, a row without a
// normal force whose second set brings none, and such a set that adds in
// its moment stay one row; a smaller moment at the same normal force is not
// covered (a tension of small eccentricity needs more steel at the face
// nearer the force the smaller its moment), nor a smaller tension (more
// compression steel).
// Under the partial-factor codes the rows hold design forces and come as
// they are (the first set, no second set), without a name.
#pragma once

#include <string>
#include <vector>

#include "beton/bemessung/family_import_internal.h"

struct Family_Row_Factors {
    bool working_loads;   // DIN 1045 (7.88): make design forces of the rows
    const char *set_word; // "Paar" (member 15) or "Satz" (member 21): a force set
};

// The factor of the first set's moments and of the shear set of a
// working-load row, and the other factor of its normal force.
inline constexpr double FAMILY_WORKING_LOAD_FACTOR = 1.5;
inline constexpr double FAMILY_FAVOURABLE_FACTOR = 1.0;

// A force set: N [kN], M_y, M_z [kNm].
struct Family_Forces {
    double n, m_y, m_z;
};

// One design row of a record's row.
struct Family_Reading {
    double n_factor;      // on the first set's normal force (its moments: FAMILY_WORKING_LOAD_FACTOR)
    double second_factor; // on the whole second set; 0 not added
    Family_Forces forces; // the design forces
};

// The readings of a row (at least one), the usual one first: first set
// `first`, second set `second` with the record's factor `factor_2`. Without
// working loads the one reading of the first set as it is (factors 1 and 0).
std::vector<Family_Reading> Family_Row_Readings(const Family_Row_Factors &f, const Family_Forces &first,
                                                const Family_Forces &second, double factor_2);

// The factor of a working-load row's shear set (V, T), 1 without working
// loads.
double Family_Shear_Factor(const Family_Row_Factors &f);

// What the readings of a record's list came to, for the import's box.
struct Family_Reading_Count {
    int rows = 0;          // rows of the record's list
    int combinations = 0;  // design rows made of them
    int n_favourable = 0;  // rows read with the first set's N at 1.0
    int second_own = 0;    // rows read with the second set at its own factor below 1.0
    int second_capped = 0; // rows read with the second set at 1.0 below its own factor
};

// Adds the readings of one row (the usual reading: n_factor 1.5, second
// factor max(factor_2, 1.0)) to the count.
void Family_Count_Readings(const std::vector<Family_Reading> &readings, double factor_2,
                           Family_Reading_Count *count);

// The name of a design row of working loads (at most LOAD_NAME_FILE_WIDTH
// characters, as the input file keeps a name), the factors to the digits
// that read back as them:
//   "1.5 × Gebrauchslast DIN 1045 (7.88)"
//   "1.5 × Gebrauchslast mit 1 × N (DIN 1045)"
//   "1.5 × Paar 1 + 0.5 × Paar 2 (DIN 1045)"
//   "1.5 × Paar 1 mit 1 × N + 0.5 × Paar 2"
// The code's tag gives way where the name has no room for it; a second
// factor that has none either is named "eigener Faktor" ("Faktor" beside
// "mit 1 × N"). Empty without working loads.
std::string Family_Row_Name(const Family_Row_Factors &f, const Family_Reading &reading);

// The lines of the import's box on the factors, for rows of working loads
// (none otherwise): `forces` names the forces of a set ("N, M"), `shear`
// those of the shear set ("V, T"); `count` what the bending list's readings
// came to.
void Family_Import_Note_Factors(Family_Import_Copy *copy, const Family_Row_Factors &f, const char *forces,
                                const char *shear, const Family_Reading_Count &count);

// The table of check type `type` for `rows` design rows made of `record_rows`
// rows of working loads: refused with a message that says so where the
// readings make more rows than a table takes (LOAD_COUNT_MAX); else as
// Family_Import_Table.
Load_Combination *Family_Import_Design_Table(Family_Import_Copy *copy, int type, int rows, int record_rows);
