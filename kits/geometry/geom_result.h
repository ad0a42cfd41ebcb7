// geom_result.h - the result arrays the geometry kit allocates for its
// callers: two parallel arrays of doubles (x and y of the points found),
// reallocated through Util_Realloc and released with Util_Free.
#pragma once

// Most points an allocated result can hold (its size in bytes is an int).
int Geom_Result_Max_Points();

// Points a result is given for a wanted size: 0 for wanted < 1, at most
// Geom_Result_Max_Points() (beyond it a scan stops).
int Geom_Result_Capacity(long long wanted);

// Reallocates both arrays (each null or an earlier result) to size doubles
// (1 .. Geom_Result_Max_Points()); a size below 1 releases both, leaving them
// null.
void Geom_Resize_Result(double **ox, double **oy, int size);
