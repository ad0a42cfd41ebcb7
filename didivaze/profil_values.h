// profil_values.h - the 35 values of a rolled profile by name (from the
// profile database or the legacy file), its shape class, and its shear
// areas after EN 1993-1-1, 6.2.6(3).
//
// Lengths in mm as the profile files hold them (the thin-walled loader
// converts them).
#pragma once

#include <cstdint>

#include "didivaze/profil_database.h"

inline constexpr int PROFIL_VALUES = 35;
// Result of Profil_Get_Values for a profile of the database.
inline constexpr int PROFIL_FROM_DATABASE = 65536;

// The 35 values of a profile in the order of the legacy file, and its type
// word (four characters and a terminating zero word).
struct Profil_Values {
    float v[PROFIL_VALUES];
    char type[8];
};

// Memory of the last successful Profil_Get_Values.
struct Profil_Last_Values {
    char name[37];          // normalised name; empty: nothing remembered
    Profil_Values values;
    int32_t result;
};
extern Profil_Last_Values PROFIL_LAST_VALUES;

// Shape classes.
enum {
    PROFIL_CLASS_NONE = 0,
    PROFIL_CLASS_I = 1,
    PROFIL_CLASS_TEE = 2,
    PROFIL_CLASS_CHANNEL = 3,
    PROFIL_CLASS_RHS = 4,
    PROFIL_CLASS_ANGLE = 5,
    PROFIL_CLASS_ZED = 6,
    PROFIL_CLASS_CHS = 7,
    PROFIL_CLASS_FLAT = 11,
    PROFIL_CLASS_ROUND = 12,
};

// Values of the profile (name without surrounding blanks, at most 36
// characters): 65536 from the database (type word "0" and three blanks), the
// 1-based record number from the legacy file (its type word), 0 or less when
// not found (values 0, type word "ERR"). type needs 5 bytes.
int Profil_Get_Values(const char *name, float *values, char *type);

// Builds the 35 values from a database entry's V0..V38.
void Profil_Values_From_Entry(const Profil_Cache_Entry *entry, float *values);

// Shape class of the profile: from the database's shape letter when the
// profile manager is used and the profile is known, else from the name.
int Profil_Shape_Class(const char *name);

// Web area A_w and shear areas A_v,y and A_v,z (mm^2) by the entry's series
// code (EN 1993-1-1, 6.2.6(3); the lower bound eta h_w t_w of rolled I and H
// sections is not applied, the formula value alone is the smaller). 1 when
// the series is covered, 0 otherwise (and for a null entry); the outputs are
// 0 then.
int Profil_Shear_Areas(const Profil_Cache_Entry *entry, double *A_w, double *A_vy, double *A_vz);
