// dwqb_value_ranges.h - ranges of the warping values and of the unit shear
// flows over all walls of the outline method, collected by walks of the
// item tree with a member callback that samples every wall.
#pragma once

// The range record of a walk of the warping values: started flag, mode,
// samples per wall, normalise flag, reference point, least and greatest of
// the five values of Dwqb_Wall_Warping_Values.
struct Dwqb_Warping_Range {
    int started;
    int mode;
    int points;
    int normalise;
    double y0, z0;
    double least[5];
    double greatest[5];
};

// Member callback (reference: a Dwqb_Line, or null for the closing call;
// data: a Dwqb_Warping_Range). With a wall: samples it at `points` values
// of s evenly from -1 to 1 (one sample at s = 0 when points is 1); the
// first sample sets both records, later ones widen values 0, 3 and 4. The
// closing call zeroes both records when nothing was sampled and otherwise
// pulls values 0, 3 and 4 of the ranges out to contain 0. Nothing for a
// null record or points <= 0. Result: 1.
int _Warping_Range_Callback(void *wall, int type, void *range);

// Least and greatest of the five unit shear values of every wall point
// (Dwqb_Unit_Shear_Values) over all walls, sampled at count points per wall
// (11 when count <= 1): mode 1 turns them by the principal angle, angle
// turns them further, per_thickness divides by the thickness. Each range
// contains 0. A null output is skipped. Result: 1.
int Dwqb_Wall_Shear_Ranges(int mode, int count, double *least, double angle, double *greatest, int per_thickness);
