// dwqb_wall_warping.h - the warping ordinate and the sectorial (warping)
// shear flow at a point of one wall of the outline method, and the
// integrands along a wall that the warping pass sums.
//
// Wall item values read (numbering of dwqb_items.h): 50 ordinate at the
// start node; 52, 53 the pole to which the ordinates refer (changing the
// reference point M adds -yM (z - z_pole) + zM (y - y_pole)); 66, 67 the
// sectorial flow at s = -1, +1 with its deviations 68..71 at s = -0.6, -0.2,
// 0.2, 0.6; 73 the circulating cell flow psi, subtracted along the wall as
// psi int dx/t. Ordinates L2, unit warping flows per unit bimoment L-3.
#pragma once

struct Dwqb_Line;

// Wall item values of the warping step.
enum {
    DWQB_IV_POLE_Y = 52,
    DWQB_IV_POLE_Z = 53,
    DWQB_IV_W_FLOW = 66,   // 66, 67 at the ends, 68..71 deviations
    DWQB_IV_W_FLOW_T = 77  // int q_w / t dx
};

// The warping ordinate of the wall's centre line at s: value 50 plus the
// swept term int (y dz - z dy) from the start, less psi int dx/t.
double Dwqb_Wall_Warping(const Dwqb_Line *wall, double s);

// out[0..4] at s: the ordinate referred to the point (y0', z0'), y0', z0',
// the sectorial flow and 1/t (0 where t is 0). Without normalise (y0', z0')
// is (y0, z0) plus for mode 1 the centroid of the section summary, for mode
// 2 the shear centre. With normalise, when a shear-centre record with Iw > 0
// exists, out[0] refers to the shear centre and is divided by Iw, and out[3]
// is the flow times 1/t (a stress); otherwise out[0..2] stay 0. Needs the
// wall's result item.
void Dwqb_Wall_Warping_Values(double *out, const Dwqb_Line *wall, int mode, double s, double y0, double z0,
                              int normalise);

// Context of _Sectorial_Moment_Integrand: the wall, the mode and point of
// the reference (as Dwqb_Wall_Warping_Values) and lambda.
struct Dwqb_Sectorial_Context {
    const Dwqb_Line *wall;
    int mode;
    double lambda;
    double y0, z0;
};

// *out = t(sigma) L 2 lambda omega_M(sigma), sigma = (s + 1) lambda - 1:
// summed by the wall's Gauss rule it gives int omega_M t dx from the wall
// start to sigma = 2 lambda - 1.
void _Sectorial_Moment_Integrand(double *out, const Dwqb_Sectorial_Context *context, double s);

// The first k (1..5) integrands at s, q the sectorial flow, T the unit
// tangent, P the centre-line point, (yM, zM) the shear centre: q L/t, the
// moment ((Py - yM) Tz - (Pz - zM) Ty) q L (0 when k is 2), Ty q L, Tz q L,
// q2 L/t.
void _Wall_Warping_Integrands(double *out, const Dwqb_Line *wall, int k, double s);
