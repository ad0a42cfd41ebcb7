// rebar_routines.h - small numeric routines for reinforcing bars of the
// standard diameters 6 to 32 mm: the next smaller diameter, bar counts and
// spacings for a required area, counts for a length or a circle, areas of
// bars and bundles.
//
// Units: diameters, lengths and spacings in metres, areas in square metres
// (areas per length in m^2/m). round6(v) is v rounded to six decimals
// (Round_To_Decimals). Counts that no finite value gives (a division by
// zero, a value beyond the int range) answer 0, unless a routine says
// otherwise.
#pragma once

// Bar diameters in metres: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm
// ascending, then 18 and 22 mm. Scans of the diameters use the first ten,
// the bar-area dialog the first nine.
extern const double REBAR_DIAMETERS[12];

// The largest of the first ten diameters strictly below d: 0.032 for every
// d above 0.032, -1 for d at or below 0.006 (and NaN).
double Rebar_Next_Smaller_Diameter(double d);

// Axis distance from an edge: a + b + d / 2 for n 0 or 1 (one layer), else
// a + b + d.
double Rebar_Axis_Offset(double a, double b, unsigned n, double d);

// Bars of diameter d for the area A: ceil(A (4 / pi) / d^2); 0 for d = 0.
int Rebar_Count_For_Area(double A, double d);

// Bars of diameter d for the rest A - A0 in n groups:
// ceil((A - A0) (4 / pi) / (d^2 |n|)); 0 for n = 0 or d = 0.
int Rebar_Count_For_Rest_Area(double A, double d, int n, double A0);

// Spacing of bars of diameter d for the area per length a, rounded down to
// half centimetres with a tolerance of 0.0001 cm: s = d^2 pi / 4 / a * 100
// (cm), f = floor(s); (f + 0.5) / 100 when s - f > 0.4999, else f / 100.
// 0 for |a| < 1e-8.
double Rebar_Spacing_For_Area(double a, double d);

// round6(d^2 pi / 4 / a); 0 for |a| < 1e-8.
double Rebar_Spacing_Exact(double a, double d);

// round6(n pi / 4 d^2).
double Rebar_Area_Of_Bars(int n, double d);

// n bundles of k bars: n pi / 4 (sqrt(k) d)^2; 0 when negative or undefined
// (k below 0).
double Rebar_Area_Of_Bundles(int n, int k, double d);

// First index i in 0..9 with round6(round6(D_i^2 n pi / 4) m - A) >= 0
// (n bars per group, m groups); -1 when no diameter reaches A.
int Rebar_Diameter_Index_For_Area(double A, int n, int m);

// For the counts n, n + 1, ... and within each count the indexes i0..i1,
// the first pair with A <= m round6(count pi / 4 D_i^2) goes to *count and
// *index. Refused (both -1, nothing searched): an index outside 0..11,
// i0 > i1, a non-finite A, m <= 0 with A > 0, or an A that no count in the
// int range reaches. With m < 0 a larger count only moves away from A, so
// only the count n is tried (both -1 when it fails). Null outputs: nothing.
void Rebar_Count_And_Diameter_For_Area(double A, int n, int i0, int i1, int m, int *count,
                                       int *index);

// Bars on a length len at spacing s: trunc(len / s + 1), at least 2 (also
// for s <= 0 and for a count beyond the int range).
int Rebar_Count_For_Length(double len, double s);

// Gaps between bar axes that fit in the width w with cover c on each side,
// clear gap g and diameter d: 0 when g + d > w - d - 2c or g + d <= 0, else
// trunc((w - d - 2c) / (g + d)).
int Rebar_Gap_Count(double w, double c, double g, double d);

// Chord between n bars on a circle of radius r: 2 r sin(pi / n); 1e100 for
// n < 1.
double Rebar_Chord_Length(int n, double r);

// Spacing of n bars over len: len / (n - 1); 1e100 for n < 2.
double Rebar_Spacing_For_Count(int n, double len);

// Bars at chord s on a circle of radius r: trunc(pi / asin(t)), t = s / (2 r)
// taken as 1 when above (s >= 2 r gives 2 bars), asin(t) computed as
// atan(t / sqrt(1 - t^2)). 0 for r <= 0 or s <= 0.
int Rebar_Count_On_Circle(double s, double r);
