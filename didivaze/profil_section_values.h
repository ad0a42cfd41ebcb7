// profil_section_values.h - section values of rolled profiles and simple
// parts from formulas, for the profile loader of the thin-walled analysis:
// the torsion constant of a solid rectangle, the values of rectangles,
// tees, I sections and circles, and the plate models of rolled shapes.
#pragma once

#include <cstdint>

#include "didivaze/dwqb_model.h"

// Section values handed to the thin-walled loader instead of integrating the
// wall model. Coordinates relative to the middle of the bounding box, y
// across the width, z down the depth; lengths in the unit of the values.
struct Dwqb_Given_Values {
    int32_t flags;   // 2: section values filled; 4: torsion constant filled; 8, 16: not filled here
    double width;
    double depth;
    double A;        // area
    double y_s;      // centroid
    double z_s;
    double I_T;      // torsion constant
    double alpha;    // principal angle, radians, within -pi/4..pi/4
    double I_1;      // principal moment about the first axis
    double I_2;
    double W_1_pos;  // I_1 / largest fibre distance v
    double W_1_neg;  // I_1 / smallest (negative) fibre distance v
    double W_2_pos;  // I_2 / largest fibre distance u
    double W_2_neg;
    double group16[2];
    double group8;
};

// The torsion bit is the model's DWQB_GIVEN_TORSION (dwqb_model.h).
inline constexpr int DWQB_GIVEN_SECTION = 2;

// Torsion of a solid rectangle p x q after the series of Saint-Venant:
// answers the torsional modulus W_T and writes the torsion constant I_T
// (null: not written). Both 0 unless both sides are above 0.
double Profil_Rect_Torsion(double p, double q, double *I_T);

// Values of a part of the given type from its dimensions d into
// values[0..n-1]:
//   1  rectangle: d0 width, d1 height
//   2  tee: top flange d0 wide, d3 thick; web d2 thick, d1 high below it
//   3  I: bottom flange d0 thick, d1 wide; web d2 high, d3 thick; top
//      flange d4 thick, d5 wide
//   4  circle of diameter d0 with a hole of diameter d1 (0: solid)
//   99 given values in m, converted to cm: d0 A, d1 I_y, d2 I_z, d3 I_T,
//      d4 width, d5 height, d9..d12 section moduli of the bottom, top,
//      right and left fibre (0: half the height or width); d needs 13 values
//   any other type: d0 10^4, 0, d3 10^6, d2 10^6 and zeros.
// The values written:
//   0 A, 1 W_T, 2 I_y/e_b, 3 I_y/e_t, 4 I_z/e_r, 5 I_z/e_l, 6 A_v,z, 7 A_v,y,
//   8 I_y, 9 I_z, 10 I_T, 11 0, 12 z_s (from the top edge), 13 -width/2,
//   14 width/2, 15 0, 16 height; 17 and above 0.
// e_b is the bottom fibre (height - z_s), e_t the top fibre (-z_s). Answers 0.
int Profil_Part_Section_Values(int type, const float *d, double *values, int n);

// Values of the plate model of a rolled shape of the class (1 I, 2 tee,
// 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 circular hollow, 13 I with
// unequal flanges) into out, which is first cleared. v holds the profile
// values (v[0] h, v[1] b, v[2] web s, v[3] flange t) or for class 13 the six
// dimensions h, t1, t2, s, b1, b2. flags: DWQB_GIVEN_SECTION and/or
// DWQB_GIVEN_TORSION. Answers 1 for a handled class, 0 otherwise (also for a
// null v or out).
int Profil_Shape_Section_Values(int shape_class, const float *v, int flags, Dwqb_Given_Values *out);
