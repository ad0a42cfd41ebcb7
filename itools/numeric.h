// numeric.h - small numeric helpers shared by the whole program: powers,
// signs, safe division, digit counts, extremes of arrays and the choice of a
// drawing scale.
#pragma once

double Square(double x);
double Cube(double x);

// x^y for x > 0 (x * x for y == 2, x for y == 1); 0 for x <= 0.
double Compute_Power(double x, double y);

// -1 for x < -1e-6, +1 for x > 1e-6, else 0.
int Sign_With_Tolerance(double x);

// a / b when Round_To_Decimals(|b|, n) > 0; otherwise 1e100 for a >= 0 and
// -1e100 for a < 0 (a stand-in for "infinite").
double Divide_Safe(double a, double b, int n);
// Divide_Safe with n = 10.
double Divide_Safe_10(double a, double b);

void Swap_Doubles(double *p, double *q);
void Swap_Floats(float *p, float *q);

// Number of decimal digits of n for n >= 1; 1 for n <= 0.
int Count_Digits(int n);

// Largest value of values[0..n-1]; -1e100 for n < 1.
double Find_Max_Value(int n, const double *values);
// Smallest value; +1e100 for n < 1.
double Find_Min_Value(int n, const double *values);
// Index of the first largest / smallest value; -1 for n < 1.
int Find_Max_Index(int n, const double *values);
int Find_Min_Index(int n, const double *values);
// Index of the first largest (largest != 0) or first smallest value (ties keep
// the earlier index); 0 for n < 2.
int Find_Extreme_Index(int n, const double *values, int largest);

// Drawing scale factor 100 / k (paper cm per m of a scale 1:k) for an object
// of w x h (m) in a room of room_w x room_h (cm). k is the whole part of
// 100 * max(w / room_w, h / room_h) + 0.999, a ratio counting 0 when its room
// is not above 0.999 cm. exact != 0 takes k itself; otherwise k is raised to
// the next of 1, 2, 3, 4, 5, 10, 15, 20, 25, 30 and above 30 to the next
// multiple of 5. A k below 1 (an empty drawing) counts as 1 in both modes.
double Choose_Drawing_Scale(double w, double h, double room_w, double room_h, int exact);
