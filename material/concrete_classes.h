// concrete_classes.h - concrete class table and the class functions.
//
// A concrete is chosen as a class index: 0..4 the old classes B15..B55,
// 5..19 C12/15..C100/115, 20..29 the Austrian classes, 30 "frei" (free
// values). The functions turn the class index, the characteristic strength
// fck and the density into strengths, moduli, strains and the parabola
// exponent, each by law code:
//   0 DIN 1045 (7.88), 1 DIN 1045-1 / DIN-Fachbericht 102, 3 OENORM B 4700,
//   4 EN 1992-1-1 / EN 1992-2.
// A negative law code counts as 4 where a function says so. The model's
// design-code index 21 (EN 1992-2) counts as 4 too: EN 1992-2 takes the
// concrete of EN 1992-1-1, Table 3.1 (not the strains of DIN 1045-1,
// Table 9). Any other code takes the last case of each function.
//
// Units: stresses and moduli in N/mm2, densities in kg/m3, strains in per
// mille and negative in compression. All functions are pure except the name
// and format functions, which answer a shared static buffer that the next
// call of the same function overwrites. No lookup reads outside its table:
// an index outside gives the documented fallback or an empty name.
#pragma once

// Number of class indices of the class table (0..29) and the free class.
inline constexpr int STBMAT_CLASS_COUNT = 30;
inline constexpr int STBMAT_FREE_CLASS = 30;

// fck of a class. new_codes != 0: 0..4 the partial-factor values of the old
// classes (12, 20, 28, 33, 36), 5..29 the class table, else 0.
// new_codes == 0: 0..4 the nominal cube strength (15 .. 55), else 0.
double Stbmat_Class_Fck(int new_codes, int class_index);

// Mean compressive strength fcm (EN 1992-1-1 Table 3.1: fck + 8;
// lightweight, EN 1992-1-1 Table 11.3.1: +5, +6, +8 at flck 12, 16, 20).
double Stbmat_Fcm(int law, double fck, double density);

// Secant modulus Ecm; the tangent modulus goes to *tangent when not null.
double Stbmat_Ecm(int law, int class_index, double fck, double density, double *tangent);

// Mean tensile strength fctm; given_value is returned where the code has no
// formula (free old class under DIN 1045 (7.88)).
double Stbmat_Fctm(int law, int class_index, double fck, double density, double given_value);

// 1.575 * fctm (2.25 * 0.7 fctm, the characteristic bond strength).
double Stbmat_Fctk005(int law, int class_index, double fck, double density, double given_value);

// Parabola-rectangle law: returns eps_c2, writes eps_cu2 (both negative).
double Stbmat_Parabola_Strains(int law, int class_index, double fck, double density, double *eps_cu2);

// Bilinear law: returns eps_c3, writes eps_cu3 (both negative).
double Stbmat_Bilinear_Strains(int law, int class_index, double fck, double density, double *eps_cu3);

// Nonlinear law for structural analysis: returns eps_c1, writes eps_cu1.
double Stbmat_Nonlinear_Strains(int law, int class_index, double fck, double density, double *eps_cu1);

// Exponent n of the parabola.
double Stbmat_Parabola_Exponent(int law, int class_index, double fck);

// Plasticity number k of the nonlinear law (EN 1992-1-1, 3.1.5 (1)) from
// the strength fc, the secant modulus Ec and eps_c1 (per mille, negative).
double Stbmat_Sargin_K(int law, double fc, double ec, double eps_c1);

// Lower bound of the effective tensile strength for crack control.
double Stbmat_Min_Fct_Eff(int law, int lightweight);

// Shear value: the Austrian column for 20..29, else 0.09 * fck^(1/3).
double Stbmat_Shear_Class_Value(int class_index, double fck);

// Class name (0..29 with a leading blank, 30 "frei", any other index the
// empty text) in a shared static buffer.
const char *Stbmat_Concrete_Name(int class_index);

// Display name of a lightweight class (5..17 " LC12/13" .. " LC80/88"),
// empty text for any other index; shared static buffer.
const char *Stbmat_Lightweight_Name(int class_index);

// Tangent modulus Ec0 (library operation).
double Stbmat_Ec0(int law, int class_index, double fck, double density);

// Ratio Ecm/Ec0 by law code (library operation).
double Stbmat_Ecm_Ratio(int law, double fcm);

// Position 0..23 of fck in the free-class search list, 24 when not found.
int Stbmat_Search_Index(double fck);

// Class index 0..4 of an old-code nominal strength.
int Stbmat_Old_Class_Index(double nominal_strength);

// Weight density in kN/m3: 24.0 (density/100 for lightweight), +1.0 for
// reinforced (plain == 0) concrete.
double Stbmat_Unit_Weight(int plain, int lightweight, double density);

// 40000 * (1 - e^(-x/2.7)).
double Stbmat_Growth_Function(double x);

// Exponent as text: negative "  --- ", below 100 "%6.2f", else " Block".
const char *Stbmat_Format_Exponent(double n);
