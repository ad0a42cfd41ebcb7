// stguete.h - steel grades: two built-in tables of 44 structural steels and
// bolt classes, a table of grades defined at run time (user grades), and the
// lookups by one integer grade code.
//
// Grade code (32-bit):
//   bit 15 set    a user grade; bits 0-14 its number
//   bit 15 clear  a built-in grade; bits 0-15 its row index 0..43
//   code >> 16    (sign kept) the table selector: 1 table 1, any other
//                 value table 2; for a user grade it only decides which
//                 default row stands in when the grade is missing.
// Missing grades never fail: the row lookups give the selected table's
// default row (code 44, name "?????"), the name lookups "?????".
// Strengths in N/mm^2, thicknesses in mm.
#pragma once

#include <array>
#include <cstdint>

struct Stguete_Grade {
    int32_t code;     // built-in: row index 0..43; default rows 44; user: number | 0x8000
    const char *name; // CP850; built-in rows constant, user rows an owned copy or STGUETE_MISSING_NAME
    double E;         // modulus of elasticity
    double G;         // shear modulus
    double nu;        // Poisson's ratio
    double alpha_T;   // thermal expansion, 1/K
    double fy1;       // yield strength for t <= t1
    double fy2;       // yield strength for t > t1
    double t1;        // thickness limit between fy1 and fy2
    double t2;        // second thickness value of the row
    double fu;        // tensile strength
    double factor;    // factor of the row (0.95, 0.8 or 0.6)
};

// Design strengths: fy / gamma_M for normal stresses (three values) and
// fy / (gamma_M sqrt 3) for shear.
struct Stguete_Design_Strengths {
    double f_yd;        // fy / gamma_M
    double f_yd_2;      // fy / gamma_M
    double tau_rd;      // fy / (gamma_M sqrt 3)
    double f_yd_3;      // fy / gamma_M
};

inline constexpr int STGUETE_ROWS = 44;
inline constexpr int32_t STGUETE_USER_BIT = 0x8000;

extern const char STGUETE_MISSING_NAME[]; // "?????"
extern const std::array<Stguete_Grade, STGUETE_ROWS> STGUETE_TABLE_1;
extern const std::array<Stguete_Grade, STGUETE_ROWS> STGUETE_TABLE_2;
extern const Stguete_Grade STGUETE_DEFAULT_1;
extern const Stguete_Grade STGUETE_DEFAULT_2;

// The user table (process-wide, unguarded: one thread).
extern Stguete_Grade *STGUETE_USER_GRADES;
extern int STGUETE_USER_COUNT;
extern int STGUETE_USER_CAPACITY; // grows by 10 rows
extern int STGUETE_LAST_INDEX;    // user row found last, -1: none

// Stores the row as a user grade (replacing the one of the same number;
// the name is copied, "?????" for a null name). Answers the stored code
// (number | 0x8000), 0 for a null row or when the table cannot grow.
int Stguete_Add_User_Grade(const Stguete_Grade *row);

// 1 when the user grade was removed (the rows behind it move up, keeping
// their order), 0 when the table is empty or the grade is missing.
int Stguete_Remove_User_Grade(int code);

// Removes every user grade; the rows stay allocated.
void Stguete_Clear_User_Grades();

int Stguete_User_Grade_Count();

// The user row at the 0-based position; table 1's default row outside.
const Stguete_Grade *Stguete_User_Grade_At(int position);

// Table 1's default row for 1, table 2's for any other selector.
const Stguete_Grade *Stguete_Default_Grade(int selector);

// The grade's row; never null.
const Stguete_Grade *Stguete_Get_Grade(int code);

// Yield strength at the thickness t: fy2 when t > t1, else fy1.
double Stguete_Get_Fy(int code, double t);

// E; G through the pointer when it is not null.
double Stguete_Get_Moduli(int code, double *G);

// The grade's name; "?????" for a missing grade.
const char *Stguete_Get_Name(int code);

// Fills the design strengths for t and gamma_M (all 0 for gamma_M = 0).
// Answers 0 for a null out (nothing written) and for a built-in code with
// an index above 43 (the default row's values are written), else 1 (a
// missing user grade too).
int Stguete_Get_Design_Strengths(int code, double t, double gamma_M, Stguete_Design_Strengths *out);

struct PS_Stringlist;

// Appends each code's name (black) to the sheet's string list in array
// order. Answers the position of the last code that equals key, and 0 when
// none does: 0 answers both a key at position 0 and an absent key. Nothing
// is appended for null codes or n < 1 (answer 0).
int Stguete_Fill_Stringlist(PS_Stringlist *list, const int *codes, int n, int key);

// codes[position], or 5 when the position lies outside 0..n - 1 (or codes is
// null).
int Stguete_Code_At(int position, const int *codes, int n);
