// dwqb_integrals.h - area integrals of the monomials up to the third order
// over a closed outline, summed segment by segment (Green's theorem as a fan
// of triangles with the origin), and the walk check of a wall's piecewise
// centre line.
#pragma once

// Layout of the segment sums (14 doubles): the ten integrals, then the
// outline extents.
enum {
    DWQB_SUM_A = 0,   // integral of dA
    DWQB_SUM_Y = 1,   // of y dA
    DWQB_SUM_Z = 2,   // of z dA
    DWQB_SUM_YY = 3,  // of y2 dA
    DWQB_SUM_YZ = 4,  // of yz dA
    DWQB_SUM_ZZ = 5,  // of z2 dA
    DWQB_SUM_YYY = 6, // of y3 dA
    DWQB_SUM_YYZ = 7, // of y2z dA
    DWQB_SUM_YZZ = 8, // of yz2 dA
    DWQB_SUM_ZZZ = 9, // of z3 dA
    DWQB_SUM_Y_MIN = 10,
    DWQB_SUM_Y_MAX = 11,
    DWQB_SUM_Z_MIN = 12,
    DWQB_SUM_Z_MAX = 13,
    DWQB_SEGMENT_SUMS = 14
};

// Integrals over the triangle (origin, P1, P2), positive when P1 -> P2 runs
// counter-clockwise about the origin: of z^k (k = 0..3), y z^k (k = 0..2),
// y2 z^k (k = 0, 1) and y3. Another k gives 0.
double Dwqb_Triangle_Integral_Z(int k, double y1, double z1, double y2, double z2);
double Dwqb_Triangle_Integral_YZ(int k, double y1, double z1, double y2, double z2);
double Dwqb_Triangle_Integral_YYZ(int k, double y1, double z1, double y2, double z2);
double Dwqb_Triangle_Integral_YYY(double y1, double z1, double y2, double z2);

// Adds the directed segment (y1, z1) -> (y2, z2) to the ten integrals of
// sums[0..9] and widens the extents sums[10..13]; *extents_set 0 means the
// extents hold no value yet (the segment's own box then sets them and the
// flag). Summed over a closed outline: the area integrals and the bounding
// box.
void Dwqb_Add_Segment_Integrals(double *sums, int *extents_set, double y1, double z1, double y2, double z2);

// Walk check of Apply_Init_Line_Shear_Constants.
struct Dwqb_Walk_Check {
    const int *id;     // id of the walked item, printed with a jump
    int has_previous;  // a previous piece exists
    double value;      // printed with the id
    double y_prev;     // end point of the previous piece
    double z_prev;
    double A, Sy, Sz;  // integrals of dA, y dA, z dA of the pieces
};

// Callback of a centre-line walk (y1, z1, y2, z2, s1, s2, record): adds the
// piece's integrals of dA, y dA and z dA and prints "... Sprung ..." when
// its start lies more than 1e-6 (|dy| + |dz|) from the previous piece's end.
// Result: 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1, double s2, void *record);
