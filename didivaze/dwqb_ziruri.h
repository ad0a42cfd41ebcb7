// dwqb_ziruri.h - the stress model of a calculated thin-walled section in
// the general section engine: every wall becomes an area group "DWQB"
// bounded by its outline, with a stress-strain law and a pre-strain plane
// that carries the wall's warping ordinate (referred to the shear centre)
// into the engine; a closing step makes the planes free of axial force and
// bending and scales them to the warping ordinates' square integral.
//
// The thin-walled model is in cm (the profile library's unit), the engine
// in m; the planes are warping ordinates in m2 (the engine reads them as a
// shape of strains in per mille, scaled by its pre-strain factor).
//
// The module keeps two built sections side by side (DWQB_ZIRURI_SECTIONS):
// index 0 made with the module's default steel law, index 1 with law
// parameters given by the caller, each with its build-failed flag
// (DWQB_ZIRURI_FAILED). Dwqb_Reset frees both and forgets the default law.
#pragma once

#include <cstdint>

struct Dwqb_Result_Item;
struct Dwqb_Shear_Pair;
struct Ziruri_Group;
struct Ziruri_Node;
struct Ziruri_Section;

// Context of one build, cleared at its start (field order fixed).
struct Dwqb_Ziruri_Context {
    Ziruri_Section *section;   // the section being built
    Ziruri_Group *group;       // area group of the wall being processed
    Ziruri_Node *first_node;   // first outline node of the current wall, or null
    Ziruri_Node *last_node;    // latest outline node of the current wall, or null
    const double *law_params;  // 14 law parameters every "DWQB" law is made from
    int32_t wall_count;        // raised once for the section and once per wall
    int32_t node_count;        // running number of the nodes made (their type numbers)
    int32_t edge_count;        // running number of the edges made
    double shear_centre_y;     // shear centre of the whole section [cm]
    double shear_centre_z;
    double sum_ww;             // sum over walls of int omega'^2 dA [cm6]
    double sum_ff;             // sum over walls of int f^2 dA, f the fitted plane
    double sum_f;              // sum over walls of int f dA
    double sum_fy;             // of int f y dA
    double sum_fz;             // of int f z dA
};

// Law parameters of the default steel law (14 doubles) and whether they
// were made; both stay until Dwqb_Reset.
extern double DWQB_DEFAULT_LAW[14];
extern int DWQB_DEFAULT_LAW_MADE;

// Pair callback of the build (entry: a wall's shear-group pair; context:
// the Dwqb_Ziruri_Context): turns the wall into a law, an area group
// bounded by its outline (nodes and edges numbered on over the whole build)
// and a pre-strain plane fitted to its warping ordinate, and adds its
// integrals to the context's sums. A shear wall gets a law and an empty
// group. Result: 1 done or nothing to do (null entry, wall or context); 0
// when the law or group cannot be made or added, or the closing edge fails.
// An outline node or edge that cannot be made skips the rest of its piece.
int Dwqb_Ziruri_Object(Dwqb_Shear_Pair *entry, void *context);

// Builds the stress model of the last outline-method calculation with the
// 14 law parameters given, or with the default steel law for null (made
// on first use from grade 5 of the grade table: E, fy / 1.1 for the
// largest wall thickness, limit strain 150 per mille). The previous section
// of the same variant is freed first. The engine's global flag word is the
// same after the call as before. Result: 1 built and stored; 0 failed (the
// variant's failed flag set, nothing stored, nothing left allocated).
int Dwqb_Build_Ziruri(const double *law_params);

// Raises the record's wall_count by one and makes an empty section of that
// type number without user data into record->section. context is not
// read. Result: 1 made, 0 for a null record or when memory runs out.
int Dwqb_Ziruri_New_Section(Dwqb_Ziruri_Context *record, void *context);

// Closing step of the build: adds to every group's plane the plane that
// makes the sum of all planes free of axial force and of moments about y
// and z over the outline integrals of the whole item, then scales all planes
// so that their square integral equals sum_ww. Nothing when either argument
// is null or the context has no section. A practically singular system
// (|det| <= 1e-12 A Iyy Izz) adds no plane. Result: 1.
int Dwqb_Ziruri_Close(Dwqb_Result_Item *whole, Dwqb_Ziruri_Context *context);
