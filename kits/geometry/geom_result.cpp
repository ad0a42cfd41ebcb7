// geom_result.cpp - sizing of the kit's allocated result arrays (see
// geom_result.h).
#include "kits/geometry/geom_result.h"

#include <climits>

#include "itools/util_alloc.h"

int Geom_Result_Max_Points()
{
    return INT_MAX / static_cast<int>(sizeof(double));
}

int Geom_Result_Capacity(long long wanted)
{
    if (wanted < 1)
        return 0;
    return wanted < Geom_Result_Max_Points() ? static_cast<int>(wanted) : Geom_Result_Max_Points();
}

void Geom_Resize_Result(double **ox, double **oy, int size)
{
    if (size < 1) {
        Util_Free(ox);
        Util_Free(oy);
        return;
    }
    int bytes = size * static_cast<int>(sizeof(double));
    *ox = static_cast<double *>(Util_Realloc(*ox, bytes, 0));
    *oy = static_cast<double *>(Util_Realloc(*oy, bytes, 0));
}
