// dwqb_stress_point.h - stresses of a calculated thin-walled section: unit
// stress factors at a point of a wall, their combination with the internal
// forces into normal, shear and equivalent stress, the extreme unit values
// over all walls, values along one wall, and two small lookups (the code of
// a wall's shear-group pair, an item's cell count).
//
// Frames of points and angles: 0 the model's own y-z system, 1 relative to
// the centroid (angles relative to the principal axes), 2 relative to the
// shear centre. Units are the model's (cm with the profile library): the
// factors give stresses per unit force (1/L2), moment (1/L3), torque (1/L3),
// bimoment (1/L4).
#pragma once

struct Dwqb_Line;
struct Dwqb_Result_Item;

// Internal forces in the frame of the stress point.
struct Dwqb_Internal_Forces {
    double N;   // normal force at the reference point
    double M1;  // moments about the moment axes
    double M2;
    double V1;  // shear forces along the moment axes
    double V2;
    double T;   // St. Venant torsion
    double B;   // bimoment
    double Tw;  // warping torsion
};

// Flags of a stress point.
enum {
    DWQB_SP_NO_NORMAL = 1,  // no normal stress from N and bending
    DWQB_SP_NO_SHEAR = 2,   // no shear stress from V and T
    DWQB_SP_NO_WARPING = 4  // no warping stresses
};

// Stress-point record (field order fixed).
struct Dwqb_Stress_Point_Record {
    int flags;          // DWQB_SP_*
    int wall_id;
    double y, z;        // the point, model coordinates
    double s;           // wall parameter of the point
    double v;           // offset across the wall, clamped to [-1, 1]
    int frame;          // frame of the reference point
    int rotate;         // 1: angle relative to the principal axes
    int pole_frame;     // frame of the pole
    double y_ref, z_ref; // reference point (where N acts)
    double angle;        // angle of the moment axes [rad]
    double y_pole, z_pole; // warping pole
    double ref_model[2];  // reference point in model coordinates
    double pole_model[2]; // pole in model coordinates
    double t;             // local thickness t(s)
    double inv_t;         // 1 / t(s), 0 when t is 0
    double omega;         // unit warping ordinate at the point about the pole
    double f_N, f_M1, f_M2; // normal stress factors
    double f_V1, f_V2;      // shear stress factors
    double f_T;             // torsion stress factor
    double f_B;             // warping normal stress factor (per unit bimoment)
    double f_Tw;            // warping shear stress factor (per unit warping torsion)
};

// (y, z) given in the frame into model coordinates: plus the centroid
// (frame 1) or the shear centre (2). Another frame passes the point through
// and answers 0 (1 otherwise). Null outputs are skipped.
int Dwqb_To_Model_Point(int frame, double y, double z, double *y_out, double *z_out);
// An angle given in the frame from the y axis: frame 1 adds the principal
// angle. Another frame than 0 or 1 passes it through and answers 0.
int Dwqb_To_Model_Angle(int frame, double angle, double *out);

// Factors of sigma at (y, z) (model coordinates) for N acting at the
// reference point (given in frame) and M1, M2 about axes at the angle
// (angle_mode 1: from the principal axes, else from the y axis) into
// out[3]; zeros without a section summary. Result: 0 for a null out, else 1.
int Dwqb_Point_Normal_Factors(double y, double z, int frame, double y_ref, double z_ref, int angle_mode, double angle,
                              double *out);

// Fills the stress point of the wall of that id at (y, z). Result: 1; 0 for
// a null out, and for an id that names no wall (after storing the given
// values) unless all three flags are set.
int Dwqb_Stress_Point(int wall_id, double y, double z, int flags, int frame, double y_ref, double z_ref, int rotate,
                      double angle, int pole_frame, double y_pole, double z_pole, Dwqb_Stress_Point_Record *out);

// sigma, tau and sigma_v = sqrt(sigma2 + 3 tau2) of the point under the
// forces into out[3]. Result: 0 for a null out (nothing written) or, with
// out zeroed, for a null point or forces; else 1.
int Dwqb_Combine_Stresses(const Dwqb_Stress_Point_Record *point, const Dwqb_Internal_Forces *forces, double *out);

// Smallest and largest of the three normal stress factors over all outline
// points of the model. Null outputs are skipped. Result: 1.
int Dwqb_Extreme_Normal_Factors(int frame, double y_ref, double z_ref, int angle_mode, double angle, double *minima,
                                double *maxima);
// Ranges of the five unit shear values (flows, or stresses divided by the
// thickness) over all walls at `points` samples per wall (11 when below
// 2); each range contains 0. Result: 1.
int Dwqb_Extreme_Shear_Flows(int rotate, double angle, int points, double *minima, double *maxima);
int Dwqb_Extreme_Shear_Stresses(int rotate, double angle, int points, double *minima, double *maxima);
// Ranges of the five warping values about the pole given in frame (values,
// or ordinates / Iw and flows / t). Result: 1.
int Dwqb_Extreme_Warping_Values(int frame, double y_pole, double z_pole, int points, double *minima, double *maxima);
int Dwqb_Extreme_Warping_Stresses(int frame, double y_pole, double z_pole, int points, double *minima,
                                  double *maxima);

// The five unit shear values of the wall at s (Dwqb_Unit_Shear_Values),
// flows or divided by the thickness. Result: 1; 0 for a null out or wall
// (out zeroed when given).
int Dwqb_Line_Shear_Flows(const Dwqb_Line *wall, double s, int rotate, double angle, double *out);
int Dwqb_Line_Shear_Stresses(const Dwqb_Line *wall, double s, int rotate, double angle, double *out);
// Warping values of the wall at s into out[5]: 0 the unit warping ordinate
// about the pole, 1, 2 the pole in model coordinates, 3 the warping shear
// flow, 4 1/t. Result: 1; 0 for a null out or wall (out zeroed when given).
int Dwqb_Line_Warping_Values(const Dwqb_Line *wall, double s, int frame, double y_pole, double z_pole, double *out);
// The same about the shear centre; written only when the warping constant
// of the shear-centre record is positive (result 0 and out zeroed
// otherwise).
int Dwqb_Line_Warping_Values_Centre(const Dwqb_Line *wall, double s, double *out);

// The code of the shear-group pair of the wall of that id: its number in
// the walk of all pairs (from 1), plus 1000 for a group start, 2000 for a
// group end, 10000 for a branch opening; negated with *sign -1 when the
// pair runs backwards (else *sign 1). A wall without a pair gives the
// number of pairs. Result: 0 with *sign 0 for an unknown id. sign may be
// null.
int Dwqb_Wall_Pair_Code(int wall_id, int *sign);

// The item's cell count; 0 for null.
int Dwqb_Item_Cell_Count(const Dwqb_Result_Item *item);
