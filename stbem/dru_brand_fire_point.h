// dru_brand_fire_point.h - the reinforcement points of a fire check with
// their temperatures, as the calculations keep them for the temperature
// picture (stbem/dru_brand_temperature_picture.h).
#pragma once

// One reinforcement point (32 bytes).
struct Fire_Point {
    int number;         // the callers number from 101 upward; 0 or less: not drawn
    double y, z;        // cm, in the heat frame of the temperature grid
    double temperature; // degrees C
};

// Sets number, y, z and temperature of the first n records to 0; nothing
// for n <= 0 or no records.
void Dru_Brand_Clear_Point_Records(int n, Fire_Point *records);

// Copies n records (none for n < 0). 0 when target or source is missing or
// n is 0, else 1.
int Dru_Brand_Copy_Point_Records(Fire_Point *target, const Fire_Point *source, int n);
