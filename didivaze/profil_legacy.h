// profil_legacy.h - the legacy profile file "PROFIL" of the DATA folder and
// its two readers, and the record of a profile by name from the database or
// the legacy file.
//
// Record layout (160 bytes, no header, ascending by name):
//   0   16  name in upper case padded with blanks (ends at its first blank
//           or after 15 characters)
//   16  140 35 values, little-endian floats, in the order of Profil_Values
//   156 4   type word; its fourth character is the shape letter
#pragma once

#include <cstdio>

#include "didivaze/profil_database.h"

inline constexpr int PROFIL_LEGACY_RECORD_BYTES = 160;
inline constexpr int PROFIL_LEGACY_VALUES = 35;

// The record that Profil_Get_Record fills and answers.
extern Profil_Record PROFIL_RECORD;

// The profile's record: from the database when the profile manager is used,
// else the first record of the legacy file whose name begins with the given
// name (blanks around it removed, at most 15 characters, case ignored); the
// record's name is then the given name in upper case padded with blanks to
// 15 characters. Null when not found, for a null or empty name, or when the
// file cannot be read.
Profil_Record *Profil_Get_Record(const char *name);

// Searches the open legacy file of `count` records for the name (cut at its
// first blank; the caller's text is not changed) by bisection over at most
// 11 passes. Writes the 35 values and the type word (4 characters and a
// terminating zero, at least 5 bytes) of the record found. Answers its
// 1-based number, or 0 with zero values and the type word "ERR".
int Profil_Read_Legacy_Record(const char *name, FILE *stream, int count, float *values, char *type);

// 1 when Profil_Read_Legacy_Record answers 0 or less, else 0.
int Profil_Legacy_Missing(const char *name, FILE *stream, int count, float *values, char *type);

// Number of whole records of an open legacy file (its size / 160).
int Profil_Legacy_Record_Count(FILE *stream);
