// dwqb_profile_loader.h - loads one cross-section into the thin-walled
// model and calculates it: tabulated values only, a rolled profile of the
// profile database by name (its tabulated values kept as given values), a
// standard or built-up shape by its dimensions, or a profile text of the
// sibling cross-section program K7-VANT (dwqb_profile_text.h). The loaded
// section is remembered by its key, so that asking for it again costs
// nothing; the stress-point tables (dwqb_point_tables.h) are filled.
//
// Lengths in cm, forces in kN. Tabulated values given in SI units are
// converted (m2 x 1e4, m4 x 1e8, m3 x 1e6); the values of the profile
// database (mm) are converted to cm as they are read.
#pragma once

#include <cstdio>

#include "didivaze/dwqb_key.h"

// What the caller asks for.
struct Dwqb_Profile_Request {
    int table_flag; // 1 or more: look the name up in the profile tables
    int kind;       // below 0 tabulated values; 0 rolled profile; 1..14 shape; 99 profile text
};

// The caller's name record: the mirror character ('-' turns the section by
// a quarter turn), then from the fifth character on the profile name.
struct Dwqb_Profile_Name {
    char mirror;
    char unused[3];
    char name[37];
};

// Dimensions of a shape; for tabulated values: area (m2), second moment
// (m4), section modulus of the negative side (m3), of the positive side (m3).
struct Dwqb_Profile_Dims {
    float d[8];
};

// The key of the section loaded last (kind 99999 when none matches).
extern Dwqb_Profile_Key DWQB_PROFILE_KEY;

// Value groups taken as given values (initially 0x1E): 0x2 area and
// principal values, 0x4 torsion constant, 0x8 warping constant, 0x10
// plastic moduli of rolled profiles (kind 0) from their tabulated values;
// 0x2000, 0x4000, 0x8000, 0x10000 the same groups of the shapes (kinds 1
// and above) from their formula values (Profil_Shape_Section_Values).
extern int DWQB_GIVEN_GROUPS;

// How the wall model of a database outline of one shape letter is made: the
// node and wall counts, for each model node the outline node that it takes
// its coordinates from (and back), for each model wall the outline wall and
// whether it is reversed.
struct Dwqb_Outline_Template_Record {
    char letter;
    int node_count;
    int wall_count;
    int model_from_outline[6]; // model node j <- outline node
    int outline_to_model[6];   // outline node -> model node
    int wall[5];               // model wall i <- outline wall
    int reversed[5];
};
extern const Dwqb_Outline_Template_Record DWQB_OUTLINE_TEMPLATES[6];

// Loads and calculates the section. transform: null or shift y, shift z and
// angle (radians), applied after the section is centred on the middle of
// its outline; (0, 0, 0) counts as none. type: the caller's table type
// (dwqb_table_stresses.h), stored with the stress-point tables. file: the
// open profile text (kind 99 only). messages: stream for messages, or null.
// Result: 0 loaded and calculated, or loaded already; 1 the same key as the
// cached one while no section is loaded (or the key cannot be cached); 99
// kind 99 without a file or with an error in the text; 10, 11 a wall of the
// flat arrays missing from the model; else the code of Dwqb_Calculate (7, a
// section value that is not finite, with the message " Die
// Querschnittswerte des Profils sind ungültig oder zu groß.").
int Dwqb_Load_Profile(const double *transform, const Dwqb_Profile_Request *request, const Dwqb_Profile_Name *name,
                      const Dwqb_Profile_Dims *dims, int type, FILE *file, FILE *messages);

// Dwqb_Load_Profile without a transform.
int Dwqb_Load_Profile_Default(const Dwqb_Profile_Request *request, const Dwqb_Profile_Name *name,
                              const Dwqb_Profile_Dims *dims, int type, FILE *file, FILE *messages);

// Dwqb_Calculate on the model as it stands (built by another user of the
// module), then _Invalidate_Profile_Key. Result: that of the calculation.
int Dwqb_Run();

// Makes the cached key match no request.
void _Invalidate_Profile_Key();

// Copies the dimension floats of a shape kind into the 36 profile values and
// may give the name (36 bytes) the standard name of the shape:
//   8 "Q31", 9 "Q23", 10 "Q24" (8 values), 13 "Q22" (6 values), 6 Z (d0,
//   2 d1 - d2, d2, d3), 1 and 14 I, 2 T, 3 U, 4 M, 5 L, 7 R (4 values);
//   other kinds 4 values, the name unchanged.
// Result: the number of values written.
int _Custom_Profile_Values(int kind, float *values, const float *dims, char *name);
