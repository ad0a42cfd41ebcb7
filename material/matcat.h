// matcat.h - the material catalogue of the program family's kN/m library:
// concrete and reinforcing-steel records by class for DIN 1045 (7.88),
// DIN 1045-1 and EN 1992-1-1 (normal-weight and lightweight concrete),
// moduli, tensile strengths, strength development and the partial factors
// of the active national annex.
//
// Units: stresses and moduli in kN/m2, strains absolute (not per mille,
// negative in compression), densities in kg/m3.
//
// These records are the catalogue's own; the position keeps its materials
// in its material set, and no conversion between the two exists.
#pragma once

#include <cstddef>

inline constexpr std::size_t MATCAT_OLD_NAME_SIZE = 24;  // characters
inline constexpr std::size_t MATCAT_NAME_SIZE = 50;      // characters

// A concrete of DIN 1045 (7.88).
struct Matcat_Old_Concrete {
    char name[MATCAT_OLD_NAME_SIZE + 1];
    double nominal_strength;  // beta_WN
    double design_strength;   // beta_R
    double tau_011;           // shear stress limits
    double tau_012;
    double tau_02;
    double bond_good;         // bond stress, good bond conditions
    double bond_other;        // bond stress, other bond conditions
    double e_b;               // modulus E_b
};

// A reinforcing steel of DIN 1045 (7.88).
struct Matcat_Old_Steel {
    char name[MATCAT_OLD_NAME_SIZE + 1];
    double yield_strength;
    double limit_strain;
    double steel_factor;
    double modulus;
};

// A concrete of the partial-factor codes.
struct Matcat_Concrete {
    char name[MATCAT_NAME_SIZE + 1];
    double fck;
    double alpha;     // long-term factor of the design strength
    double eps_c1;
    double eps_cu1;
    double eps_c2;
    double eps_cu2;
    double n;         // parabola exponent
    int lightweight;  // 1 lightweight aggregate concrete
    double density;
    int switch_;      // 1 by default
    double e;         // modulus E
};

// A reinforcing steel of the partial-factor codes.
struct Matcat_Steel {
    char name[MATCAT_NAME_SIZE + 1];
    double fyk;
    double ftk;
    double eps_uk;
    double es;
};

// printf to the standard output.
void Print_Console_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Old classes B15 .. B55 (0 .. 4; above 4 counts as 4, below 0 as 0);
// returns the class used + 5.
int Matcat_Old_Concrete_Init(Matcat_Old_Concrete *record, int class_index);
// Prints that free values are not possible and fills B25; returns 1.
int Matcat_Old_Concrete_Default(Matcat_Old_Concrete *record);
int Matcat_Old_Concrete_Accept();
// Old steels "BSt 220/340", "BSt 420 S", "BSt 500 S" (0 .. 2, clamped).
void Matcat_Old_Steel_Init(Matcat_Old_Steel *record, int steel_index);
// Prints that free values are not possible and fills "BSt 500 S"; returns 1.
int Matcat_Old_Steel_Default(Matcat_Old_Steel *record);
int Matcat_Old_Steel_Accept();

// Writes "<name> (nicht mehr genormt!)" into out (out_size bytes, always
// terminated). The format argument is the caller's and not read.
void Matcat_Format_Obsolete_Name(char *out, std::size_t out_size, const char *format, const char *name);

// -x*y/z, 0 when |z| < 0.00001.
double Matcat_Neg_Ratio(double x, double y, double z);

// DIN 1045-1 concrete of class 0 .. 14 (C12/15 .. C100/115). A class
// outside sets only the lightweight flag and the density.
void Matcat_Concrete_Init(Matcat_Concrete *record, int class_index, int lightweight, double density);
// The same after EN 1992-1-1.
void Matcat_Concrete_Init_Ec2(Matcat_Concrete *record, int class_index, int lightweight, double density);
void Matcat_Concrete_Copy(Matcat_Concrete *target, const Matcat_Concrete *source);

// eps_c1 and eps_cu1 interpolated linearly in fck between the classes.
void Matcat_Nonlinear_Strains(double *eps_c1, double *eps_cu1, double fck);

// An old class (or steel) as a partial-factor record marked obsolete.
void Matcat_Obsolete_Concrete_Init(Matcat_Concrete *record, int old_class);
void Matcat_Obsolete_Steel_Init(Matcat_Steel *record, int old_steel);

// B500A (0) or B500B (1); other indices change nothing. The _Named form
// also sets the name.
void Matcat_Steel_Init(Matcat_Steel *record, int steel_index);
void Matcat_Steel_Init_Named(Matcat_Steel *record, int steel_index);

// One record in the current keyword data file (kits/datafile/datafile.h):
// its structure version (1.2 concrete, 1 steel), then the values. Concrete:
// name, fck, alpha, eps_c2, eps_cu2, n, lightweight, density, a reserved 0,
// the switch (from version 1.2; default 1), E (from version 1.1; default
// Matcat_Ecm of fck, times (density / 2200)^2 for lightweight concrete);
// eps_c1 and eps_cu1 are not stored. Steel: name, fyk, ftk, eps_uk, Es, a
// reserved 0. A record without version (its first value is the name, which
// does not begin with a digit) reads as version 0. After reading, normal-
// weight concrete has the density 2200. 0 done, 1 failed (also a record
// newer than this program).
int Matcat_Concrete_Read(Matcat_Concrete *record);
int Matcat_Concrete_Write(const Matcat_Concrete *record);
int Matcat_Steel_Read(Matcat_Steel *record);
int Matcat_Steel_Write(const Matcat_Steel *record);

// eta_1 = 0.4 + 0.6 density / 2200 (EN 1992-1-1, 11.3.1 (3)).
double Matcat_Eta1(double density);
// fctm and fctk,0.05 (EN 1992-1-1 Table 3.1 and 11.3.1), in kN/m2.
double Matcat_Fctm(double fck, double density);
double Matcat_Fctk005(double fck, double density);
// beta_cc(t) = exp(s (1 - sqrt(28/t))) (EN 1992-1-1, (3.2)); 0 for t <= 0.
// The second argument is not read.
double Matcat_Strength_Development(double t_days, double unused, int cement_group);
// E_c0 = 9500000 (fcm)^(1/3) and E_cm = alpha_i E_c0 (DIN 1045-1, 9.1.3).
double Matcat_Ec0(double fck);
double Matcat_Ecm(double fck);
// E_cm = 22000000 (fcm/10)^0.3 (EN 1992-1-1 Table 3.1).
double Matcat_Ecm_Ec2(double fck);
double Matcat_Gamma_C(double fck, int code);
double Matcat_Gamma_S(int code);

// Annex factors, filled once from the active national annex: concrete
// factors 0 .. 4, steel entries 0 .. 8 (gamma_s of the situations,
// gamma_c and gamma_s of the serviceability checks, alpha_cc, alpha_lct).
struct Matcat_Annex_Factors_Record {
    int filled;
    int code;
    double concrete[5];
    double steel[9];
};
void Matcat_Nad_Factors();
// Index outside 0 .. 4 (concrete) / 0 .. 8 (steel): 0.
double Matcat_Gamma_C_Annex(int index);
double Matcat_Gamma_S_Annex(int index);
const Matcat_Annex_Factors_Record *Matcat_Annex_Factors();
int Matcat_Annex_Code();
// strength alpha_cc / concrete factor [index]; 0 for a factor <= 0.
double Matcat_Design_Strength(double strength, int index);
// Forgets the annex factors (the next use fills them again).
void Matcat_Reset_Annex_Factors();
