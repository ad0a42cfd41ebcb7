// vev_chosen_reinforcement.h - the chapter "Gewählte Bewehrung" of the
// output list: the reinforcement the user has chosen (register page 9),
// compared with what the design requires (the envelope over all check
// types, envelopes[LOAD_TABLE_COUNT]).
//
// Uniaxial design lists the faces (bottom or outer, top or inner, the
// flange plate of a T-beam or an upstand beam) with covers, meshes, layers,
// the durability text, provided against required areas, bar spacings, axis
// distances and anchorage lengths; biaxial design lists the groups as one
// table. Both then list the links from shear and torsion, the longitudinal
// torsion bars and the transverse bars of the flanges.
//
// Verdicts: a provided value p holds against a required value r unless
// p <= r - 0.01; a required value of 0.01 or less is not compared. A face
// that the design needs (required area above 0.01) but that has no bars
// gets its verdict too, with the provided area 0.00 (not ok). A layer
// without bars (no count, or no spacing on a slab-like face) is not listed.
// Units of link and flange amounts are cm2/m, for a slab cm2/m2.
//
// The detail level of the output control counts as 0, 1 or 2: level 3
// ("tabellarisch") as 1, levels 4 and 5 (governing or one combination in
// detail) as 2.
#pragma once

#include <cstdio>

struct Section_Model;

// Writes the chapter into the output list. Nothing without a stream, for a
// null model or with the chosen-reinforcement switch (choose_reinforcement)
// off. Sets two tab stops (13.0 and 35.0 cm) and clears them at the end.
// The anchorage lengths take the ultimate-limit-state partial factors of
// the model's safety record (those of the bending design in the position's
// design situation); without them no anchorage line is written.
void Vev_Chosen_Reinforcement(const Section_Model *model, FILE *stream);

// --- parts of the chapter (vev_chosen_*.cpp) ---------------------------------

// The detail level 0, 1 or 2 of the model's output control.
int Chosen_Detail_Level(const Section_Model *m);

// "  %s  erf <symbol> = %.2lf <unit>  <mark>" with the relation sign of p to
// r and the ok or not-ok mark (not ok when p <= r - 0.01).
void Chosen_Required_Text(FILE *stream, double p, double r, const char *symbol, const char *unit);

// The faces of the uniaxial design.
void Chosen_Faces(const Section_Model *m, FILE *stream, int level);
// The group table of the biaxial design.
void Chosen_Groups(const Section_Model *m, FILE *stream, int level);
// Links, longitudinal torsion bars and transverse flange bars.
void Chosen_Links_And_Flanges(const Section_Model *m, FILE *stream, int level);
