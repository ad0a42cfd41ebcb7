// brand_nominal_curvature.h - N_Rd of a column with its own second-order
// effects by the method based on nominal curvature (EN 1992-1-1, 5.8.8),
// as method A of EN 1992-1-2, 5.3.2 (3) takes it for mu_fi = N_Ed,fi /
// N_Rd, and the record of how the check took N_Rd.
//
// The column carries N when its section carries N at the eccentricity
// e_1 + e_2(N): e_1 the first-order eccentricity with the imperfection as
// the caller forms it, e_2 = (1/r) l_0^2 / c (5.33) with c = 10 (pi^2, a
// constant section), 1/r = K_r K_phi 1/r_0 (5.34), K_phi = 1 (fire: no
// creep is taken), 1/r_0 = eps_yd / (0.45 d), K_r = (n_u - n) / (n_u -
// n_bal) <= 1 (5.36) with n = N / (A_c f_cd), n_u = 1 + omega, n_bal = 0.4,
// omega = A_s f_yd / (A_c f_cd). e_2 shrinks as N grows, so the section's
// resistance at e_1 + e_2(N) grows with N; N_Rd,II is the smallest N at
// which it is reached.
//
// Units: kN, m, kN/m2 (the engines' units); the caller's resistance at an
// eccentricity answers kN.
#pragma once

#include <functional>

// The column's values of the curvature (EN 1992-1-1, 5.8.8.3).
struct Nominal_Curvature_Column {
    double l_0;  // effective length [m] (l_0,fi in fire)
    double A_c;  // gross concrete area [m2]
    double f_cd; // [kN/m2]
    double A_s;  // all longitudinal reinforcement [m2]
    double f_yd; // [kN/m2]
    double E_s;  // [kN/m2]
    double d;    // effective depth [m] in the plane of bending (Nominal_Curvature_Depth)
};

// d = h / 2 + i_s (EN 1992-1-1, 5.8.8.3 (2)) [m]: h the depth of the section
// in the plane of bending [m], i_s2 the square of the radius of gyration of
// all reinforcement about the section's centroid in that plane [m2] (for
// the bars on two opposite faces at a from each, d = h - a).
double Nominal_Curvature_Depth(double h, double i_s2);

// e_2 [m] of the column under N [kN, compression positive] (EN 1992-1-1,
// (5.33) to (5.36)).
double Nominal_Curvature_E_2(const Nominal_Curvature_Column &column, double N);

// N_Rd,II [kN]: the resistance of the column at the first-order
// eccentricity e_1 [m] with its second-order eccentricity e_2. resistance(e)
// answers the section's resistance N >= 0 [kN] under a force at e [m] from
// the reference axis, in the direction of e_1, within the relative
// precision `precision` of the engine that computes it. The iteration N_k+1
// = resistance(e_1 + e_2(N_k)) from N_0 = 0 rises to the smallest N the
// column does not carry beyond. true and *N_Rd when it settles (two steps
// that differ by no more than two answers of the engine may: 2 precision
// N), or when a step falls (the engine's answers scatter there beyond its
// precision: the largest N between the last iterate carried and the first
// not carried that the column is found to carry, by bisection to 2
// precision N); false when it still rises after 200 steps: the last value
// is no resistance, and *N_Rd is 0.
bool Nominal_Curvature_Resistance(const Nominal_Curvature_Column &column, double e_1,
                                  const std::function<double(double)> &resistance, double precision,
                                  double *N_Rd);

// How the column check took N_Rd of its governing combination.
enum Fire_Column_N_Rd_Basis {
    FIRE_N_RD_FIRST_ORDER = 0, // f_I-II N_Rd,I alone: no column, tension, or f_I-II 1.0 (forces of second order)
    FIRE_N_RD_FACTOR = 1,      // f_I-II N_Rd,I, at most N_Rd,II
    FIRE_N_RD_CURVATURE = 2    // N_Rd,II below f_I-II N_Rd,I
};

// N_Rd of the combination whose load level is printed [kN].
struct Fire_Column_N_Rd {
    int basis;     // Fire_Column_N_Rd_Basis
    double n_ed;   // N_Ed,fi, compression positive
    double n_rd_1; // f_I-II N_Rd,I
    double n_rd_2; // N_Rd,II
};

// Whether f_I-II says the fire forces are already of second order (1.0):
// then no curvature of the column is added.
inline bool Fire_Forces_Of_Second_Order(double f_I_II)
{
    return f_I_II >= 0.999;
}

// What the load level of a column came to.
enum Fire_Column_Level_Result {
    FIRE_COLUMN_LEVEL_FOUND = 0,
    FIRE_COLUMN_LEVEL_NO_RESISTANCE = 1, // the section has no N_Rd,I at e_1
    FIRE_COLUMN_LEVEL_NOT_SETTLED = 2    // N_Rd,II: the iteration of Nominal_Curvature_Resistance does not settle
};

// The load level of a column in fire by method A (EN 1992-1-2, 5.3.2 (3)),
// both roads: f_I-II N_Ed,fi / N_Rd with N_Rd the smaller of f_I-II N_Rd,I
// and the column's own N_Rd,II by nominal curvature at l_0,fi, the
// first-order ratio N_Ed,fi / N_Rd,I where f_I-II N_Rd,I governs. N_Ed [kN,
// compression positive] at the first-order eccentricity e_1 [m] (with its
// imperfection); level_at(e) answers N_Ed / N_Rd,I of the section under
// N_Ed at e [m] in the plane of e_1, negative where the section has no
// resistance there, within the relative precision `precision` of its
// engine. f_I-II 1.0 (forces of second order) or e_1 = 0 takes N_Rd,I
// alone. *level and *n_rd (how N_Rd was taken) when found.
Fire_Column_Level_Result Fire_Column_Level(double N_Ed, double e_1, double f_I_II,
                                           const Nominal_Curvature_Column &column,
                                           const std::function<double(double)> &level_at, double precision,
                                           double *level, Fire_Column_N_Rd *n_rd);
