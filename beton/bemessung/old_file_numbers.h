// old_file_numbers.h - numbers in the text files of the family's older
// programs: reading one integer or real as formatted input does (white
// space, blanks and line ends alike, separates them), and finding the real
// to store for a value that the reader rebuilds by a multiplication.
//
// Reals are written with "%.17g" (old_file_numbers.h users): every double
// then reads back unchanged, and the older programs, which read with "%lf",
// read it as well.
#pragma once

#include <cstdio>

// One integer ("%d"); false at the end of the file or when the next text is
// no integer.
bool Old_Read_Int(FILE *file, int *value);

// One real ("%lf"); false at the end of the file, when the next text is no
// number, or for a number that is not finite (a damaged file).
bool Old_Read_Real(FILE *file, double *value);

// The real q to store for a value that a reader rebuilds as factor * q
// (or, with divide, as factor * q / divisor): value / factor, moved by a few
// units in the last place when that makes the reader's result equal value
// exactly. 0 when factor (or divisor) is 0 or the quotient is not finite.
double Old_Stored_Quotient(double value, double factor, double divisor = 1.0);
