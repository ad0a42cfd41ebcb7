// brand_method_a.h - fire resistance of reinforced-concrete columns by
// method A of EN 1992-1-2, 5.3.2 (4), eq. (5.7):
//   R = 120 ((R_eta,fi + R_a + R_l + R_b + R_n) / 120)^1.8
// for rectangular and circular columns, with its conditions, the class it
// reaches and the largest load level at which it reaches a required class.
//
// Units of the arguments: b, h and the axis distance a in cm (b is the
// diameter of a circle), l0fi in m, A_s in cm2, f_yd and f_cd in N/mm2. Inside,
// lengths are in mm and areas in mm2.
//   shape   0 rectangle, 1 circle;
//   bars    number of longitudinal bars the input gives (R_n = 12 for more
//           than 4), 0 or less when it gives none (R_n = 0: EN 1992-1-1,
//           9.5.2 (4) allows 4 bars in a circle as in a rectangle);
//   A_s     below -0.001: not given (omega = 0, the safe side of eq. (5.7));
//   mu_fi   below -0.1: not given (mu_fi = eta_fi = 0.7 is taken, EN 1992-1-2,
//           2.4.2 (3) and 5.3.2 (3)).
// Terms: omega = f_yd min(A_s, 0.04 A_c) / (f_cd A_c); R_eta,fi =
// 83 (1 - min(mu_fi, 1) (1 + omega) / (0.85 / alpha_cc + omega)); R_a =
// 1.6 (a - 30) with a above 80 mm counted as 80; R_l = 9.6 (5 - l0fi) with
// l0fi below 2 m counted as 2 and up to 6.001 m as at most 6; R_b = 0.09 b'
// with b' the diameter of a circle and for a rectangle b' = 2 b_e h_e /
// (b_e + h_e) of the section limited to h_e = min(h, 1.5 b), b_e = min(b,
// 1.5 h) (the method presumes h <= 1.5 b); R_n = 0 for at most 4 bars, 12
// otherwise.
// Conditions: a >= 25 mm, l0fi <= 6 m, 200 mm <= b' <= 450 mm, A_s <=
// 0.04 A_c, mu_fi <= 1, R >= 29.9 min.
// Classes: R > 239.9 -> 5 (R 240), > 179.9 -> 4, > 119.9 -> 3, > 89.9 -> 2,
// > 59.9 -> 1, > 29.9 -> 0 (R 30), otherwise none (-1).
#pragma once

#include <cstdio>

// R of eq. (5.7) in minutes, or -1 when a condition fails, shape is not 0 or
// 1, or f_cd or alpha_cc is not above 0. class_out (may be null) receives
// the class index 0..5 or -1; when it is given and a class is reached, the
// result is the larger of R and the class's duration. With a stream the
// derivation is written into the output list, every line led by prefix (null
// counts as empty).
double Fire_Method_A_Columns(int shape, double b, double h, double a, double l0fi, int bars,
                             double A_s, double f_yd, double f_cd, double alpha_cc, double mu_fi,
                             int *class_out, FILE *stream, const char *prefix);

// Largest load level mu_fi of 0.70, 0.69, ..., 0.00 at which R reaches the
// duration of class cls (R >= duration - 0.001); -1 when none does, when a
// condition that does not depend on mu_fi fails, or for the reasons above.
// A class index above 5 (or below 0: no class required) gives 0.7.
double Fire_Method_A_Max_Utilisation(int shape, double b, double h, double a, double l0fi, int bars,
                                     double A_s, double f_yd, double f_cd, double alpha_cc,
                                     int cls);
