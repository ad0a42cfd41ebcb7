// vev_shear_values.h - the values of one shear design in the running text
// of a combination (EN 1992-1-1, 6.2): the longitudinal ratio rho_l, the
// effective depth d, the lever arm z', the compression depth x, V_Rd,c, the strut angle with
// V_Rd,max (or, in its place, the upper bound 0.5 nu b_w d f_cd of 6.2.2
// (6)), the utilisation range and the tensile force Delta F_s,Ed, for the
// standard and the general section alike.
#pragma once

#include <cstdio>

// The label of the upper bound of the design shear force, 0.5 nu b_w d f_cd
// (EN 1992-1-1, 6.2.2 (6)), with its markup: the value that a shear check
// compares in place of V_Rd,max when V_Ed exceeds it.
extern const char UPPER_SHEAR_BOUND_LABEL[];

// The detailed line of that bound: "Obergrenze der Querkraft <label> =
// <bound> kN (EC 2, 6.2.2(6))" after `prefix`, in place of the strut angle
// and V_Rd,max of (6.9); bound in kN.
void Vev_Upper_Shear_Bound_Line(FILE *stream, const char *prefix, const char *label, double bound);

// One direction's shear values. A value below -0.1 holds the design's
// error mark: the design stopped before it (a failed check), and the list
// leaves it out.
struct Vev_Shear_Values {
    const char *letter;     // subscript of the direction ("y", "z"); "" for a design without one
    double rho_l;           // longitudinal ratio in the tension zone [%]
    double effective_depth; // d of V_Rd,c and z' [cm]; written above 0.01
    double lever_arm;       // z' [cm]
    double depth;           // compression depth x [cm]; written above 0.01
    double v_rd_c;          // V_Rd,c [kN]
    double theta;           // strut angle [deg]
    double v_rd_max;        // V_Rd,max, or the upper bound [kN]
    bool upper_bound;       // v_rd_max holds the bound of 6.2.2 (6): the design chose no strut angle
    const char *resistance; // label of v_rd_max with its markup
    int range;              // utilisation range AB; below 1 none (a design that chose no strut)
    double force;           // the design force the strut carries, |V_Ed| [kN]
    double delta_f;         // Delta F_s,Ed [kN]
    bool cot_theta;         // the long form gives cot theta beside the angle
    bool magnitude;         // the long form writes the utilisation as |V_Ed|/V_Rd,max
};

// The shear values after LINE_PREFIX: detail 1 one line of design aids
// ("Bemessungshilfswerte: ...", the range and Delta F_s,Ed after a tab on a
// second line), detail 2 and above the long form, a line per value. Nothing
// without a stream or below detail 1.
void Vev_Shear_Value_Lines(FILE *stream, int detail, const Vev_Shear_Values &v);
