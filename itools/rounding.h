// rounding.h - the rounding rules with which results are shown and compared.
//
// Round_To_Integer, Round_To_Tenth, Round_To_Step and Round_To_Half add
// ROUNDING_OFFSET (5/9, not 0.5) to the magnitude before they cut off the
// fraction, then restore the sign: a fraction of 4/9 or more rounds up
// (2.45 -> 3). The program's printed and compared results depend on this
// offset; it must not become 0.5. Round_To_Decimals is the ordinary rounding
// of halves toward +infinity.
#pragma once

#include <cmath>

// 5/9 as the program has always used it.
inline constexpr double ROUNDING_OFFSET = 0.5555555555555556;

// sign(x) * cut(|x| + 5/9); cut is truncation toward zero.
double Round_To_Integer(double x);

// A screen coordinate from a real value: sign(x) * cut(|x| + 5/9) as an
// int (x >= 0 counts as positive), so 2.44 gives 2 and 2.45 gives 3.
// Values beyond the int range give its ends; NaN gives 0.
int Round_Pixel(double x);

// sign(x) * cut(|x| * 10 + 5/9) * 0.1.
double Round_To_Tenth(double x);

// With f = 1/step (f = 1 for step 0): sign(x) * cut(f * |x| + 5/9) / f.
double Round_To_Step(double x, double step);

// Rounds to a multiple of 0.5: with k = cut(|x| * 10 + 5/9), a last digit of k
// from 3 to 7 gives sign(x) * (cut(k / 10) + 0.5); any other digit gives
// Round_To_Integer(x).
double Round_To_Half(double x);

// x rounded to n decimals, halves toward +infinity (-2.5 at 0 decimals is -2).
// n from 0 to 13: floor(x * 10^n + 0.5) / 10^n in double arithmetic with an
// exact power of ten. n of 14 or more: x + 10^(-n-6) printed with n decimals
// and read back (the text goes through two static buffers; not reentrant).
// A negative n counts as 0.
double Round_To_Decimals(double x, int n);

// x rounded up to n decimals (n from 0 to 13, a negative n counts as 0):
// the least multiple of 10^-n not below x, where an x within 1e-9 of a
// unit above a multiple counts as on it (the remainder of a sum that came
// to the multiple). An area printed so is never below the area computed.
double Round_Up_To_Decimals(double x, int n);

// Powers 10^0 .. 10^18, each exact in double.
inline constexpr double ROUNDING_POWERS_OF_TEN[19] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18,
};

// For the zero tests of the engines' inner loops: floor(x * 10^n + 0.5),
// that is x rounded to n decimals counted in units of 10^-n, without the
// division of Round_To_Decimals. Compared with 0 (<, <=, ==, >=, >) it
// answers as Round_To_Decimals(x, n) does, for every x: both are not
// positive exactly when x * 10^n + 0.5 < 1 and 0 exactly when it lies in
// [0, 1); an overflowing x * 10^n and an infinite x keep their sign, a NaN
// stays a NaN. n from 0 to 13 (a negative n counts as 0); beyond 13 it is
// Round_To_Decimals(x, n) itself.
inline double Round_To_Decimal_Units(double x, int n)
{
    if (n < 0)
        n = 0;
    if (n > 13)
        return Round_To_Decimals(x, n);
    return std::floor(x * ROUNDING_POWERS_OF_TEN[n] + 0.5);
}
