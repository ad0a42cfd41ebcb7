// old_file_numbers.h - numbers in the text files of the family's older
// programs: reading one integer or real as formatted input does (white
// space, blanks and line ends alike, separates them), counts of rows that
// the rest of a file must be able to hold, and finding the real to store
// for a value that the reader rebuilds by a multiplication.
//
// Numbers are taken locale-independently (the "C" form: a decimal point):
// an integer is an optional sign and decimal digits, a real also a decimal
// point, a fraction and an exponent. Texts that formatted input would also
// take but that no older program writes ("nan", "inf", hexadecimal reals),
// integers outside the int range and reals outside the double range are
// refused: a damaged file is refused instead of read with values that pass
// every later test (a NaN is below no limit).
//
// Reals are written with "%.17g" (old_file_numbers.h users): every double
// then reads back unchanged, and the older programs, which read with "%lf",
// read it as well.
#pragma once

#include <cstdio>
#include <initializer_list>

// One integer ("%d"); false at the end of the file or when the next text is
// no integer in the int range. The character that ends the number stays in
// the stream.
bool Old_Read_Int(FILE *file, int *value);

// One real ("%lf"); false at the end of the file, when the next text is no
// number, or for a number that is not finite (a damaged file).
bool Old_Read_Real(FILE *file, double *value);

// Several integers or reals in order; false at the first that fails (the
// ones before are stored).
bool Old_Read_Ints(FILE *file, std::initializer_list<int *> targets);
bool Old_Read_Reals(FILE *file, std::initializer_list<double *> targets);

// Bytes from the stream's position to its end; -1 when the stream cannot
// tell (not seekable). The position is kept.
long Old_Remaining_Bytes(FILE *file);

// A count of rows: one integer, refused (false) when negative or when the
// rest of the file cannot hold that many rows of at least min_row_bytes
// bytes each (a row of four numbers needs at least 8: a digit and a
// separator each). On a stream that cannot tell its length only the sign is
// checked. Nothing is allocated before this answer.
bool Old_Read_Count(FILE *file, int *count, int min_row_bytes);

// The real q to store for a value that a reader rebuilds as factor * q
// (or, with divide, as factor * q / divisor): value / factor, moved by a few
// units in the last place when that makes the reader's result equal value
// exactly. 0 when factor (or divisor) is 0 or the quotient is not finite.
double Old_Stored_Quotient(double value, double factor, double divisor = 1.0);
