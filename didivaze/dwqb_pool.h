// dwqb_pool.h - the pool of wall stiffness records of the outline method:
// one record per wall (dwqb_line_stiffness.h) after a header with the sums
// over the leaf records, corrected so that the wall shares of the unit
// shear forces form the unit matrix. The pool belongs to its caller, who
// may keep it between calculations and pass it back to be refreshed;
// header and records are one allocation, the sub-record arrays separate
// ones, all released by Dwqb_Free_Pool. No step of the calculation uses
// it.
#pragma once

#include "didivaze/dwqb_line_stiffness.h"

struct Dwqb_Shear_Pair;

// Pool header (field order fixed), the records behind it.
struct Dwqb_Stiffness_Pool {
    Dwqb_Line_Stiffness_Record *records;
    int count;    // records in use
    int capacity; // records allocated
    int cells;    // closed cells of the model
    double yM, zM; // shear centre
    // Over the leaf records: 0..3 y resultants (d3, d4, d7, d10), 4..7 z
    // resultants (d5, d6, d8, d11), 8..10 their moments about the shear
    // centre, 11 the moment of the cell-torsion terms plus the torsion
    // shares.
    double sums[12];
};

// Pair callback of the counting walk (data: an int counter): adds 1 when
// pair, wall and counter exist. Result: 1.
int Dwqb_Count_Entry(Dwqb_Shear_Pair *pair, void *counter);

// Builds or refreshes *pool for the current calculation with room for at
// least min_capacity records: a pool that is big enough is reused, a
// smaller one released and a new one allocated. Result: 1 filled (shares
// corrected when some weight is positive); 0 for a null pool pointer, when
// the allocation fails (*pool is then null) or when the record walk stops
// (*pool then holds the records filled so far).
int Dwqb_Build_Pool(Dwqb_Stiffness_Pool **pool, int min_capacity);

// Sorts the records by ascending wall id (records of equal id keep their
// order). Result: the number of records in use; 0 for a null pool.
int Dwqb_Sort_Pool(Dwqb_Stiffness_Pool *pool);

// Releases the record's sub-records and clears the reference. Nothing for
// a null record or reference.
void Dwqb_Free_Pool_Record(Dwqb_Line_Stiffness_Record *record);

// Releases the sub-records of every allocated record and the pool.
// Nothing for a null pool.
void Dwqb_Free_Pool(Dwqb_Stiffness_Pool *pool);
