// dru_brand_fire_point.cpp - clearing and copying fire point records.
#include "stbem/dru_brand_fire_point.h"

void Dru_Brand_Clear_Point_Records(int n, Fire_Point *records)
{
    for (int i = 0; records && i < n; ++i)
        records[i] = Fire_Point{};
}

int Dru_Brand_Copy_Point_Records(Fire_Point *target, const Fire_Point *source, int n)
{
    if (!target || !source || n == 0)
        return 0;
    for (int i = 0; i < n; ++i)
        target[i] = source[i];
    return 1;
}
