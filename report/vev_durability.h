// vev_durability.h - durability requirements and concrete cover after
// EN 1992-1-1, 4.4.1: the minimum strength class of the exposure classes
// (Annex E, Table E.1N, under the German annex Table E.1DE; the text names
// the table), the nominal cover c_nom from durability (Table 4.4N values of
// the active annex) and from bond (Table 4.2), the comparison with the
// given cover and the minimum axis distance of one reinforcement layer; for
// one face or group (Vev_Durability_Cover) and for the position's section
// (Check_Durability_Cover). With an output list the derivation is written,
// with none the functions only compute.
#pragma once

#include <cstdio>

struct Section_Model;

// Exposure class lists (indices of the model's exposure fields):
//   corrosion 0 "---", 1 "X0", 2 "XC1", 3 "XC2", 4 "XC3", 5 "XC4", 6 "XD1",
//             7 "XD2", 8 "XD3", 9 "XS1", 10 "XS2", 11 "XS3" (names from the
//             active annex);
//   attack    0 "---", 1 "XF1", 2 "XF2", 3 "XF3", 4 "XF4", 5 "XA1", 6 "XA2",
//             7 "XA3", 8 "XM1", 9 "XM2", 10 "XM3".
#define DURABILITY_CORROSION_CLASSES 12
#define DURABILITY_ATTACK_CLASSES 11

// The requirements of one face or group.
//   corrosion_class, attack_class  indices above (0: none)
//   extra_diameter  set: the minimum axis distance adds one more bar
//                   diameter (every caller passes 0)
//   phi_s, phi_sb   diameters of the longitudinal bars and of the links, cm
//                   (0: none)
//   given_axis      axis distance of the bars as built, cm (0: none)
//   given_fck       f_ck of the chosen concrete, N/mm2 (0: none)
//   c_v             given cover (Verlegemaß), cm (0: none)
//   label           name of the face or group, underlined before the text
//                   when it has two characters or more; null: none
//   stream          output list or null; level: detail level (0 minimal,
//                   1 standard, 2 and more detailed)
// Negative lengths count as 0. Result: 0 when neither class is given; -1
// when the given f_ck is below the minimum class's or the given axis
// distance below the minimum (by more than 0.001 N/mm2 or mm); otherwise
// the governing c_nom in cm (0 with only an attack class). A given cover
// below c_nom is marked "nicht ok" in the text but leaves the result.
double Vev_Durability_Cover(int corrosion_class, int attack_class, int extra_diameter, double phi_s,
                            double phi_sb, double given_axis, double given_fck, double c_v,
                            const char *label, FILE *stream, int level);

// The requirements over the section of the model (nothing and 0 with the
// durability switch exposure_on off).
//   with_reinforcement  0: minimum strength class only (all lengths 0);
//                       other: also the chosen bars, links and covers of
//                       the reinforcement choice
//   face                -1 both faces (top first, labels "oben"/"unten",
//                       "innen"/"außen" for a circle), 0 bottom or outer, 1
//                       top or inner (no label), other values nothing;
//                       uniaxial design only
// Biaxial design: without reinforcement one call with the bottom face's
// classes; with reinforcement one call per group row with bars ("Gruppe n",
// its face distance as the given axis distance).
// Result: 0 everything holds; uniaxial 1 when a face fails; biaxial 1 when
// the class check fails (without reinforcement), or the value of
// with_reinforcement when a group fails.
int Check_Durability_Cover(const Section_Model *model, int with_reinforcement, int face, FILE *stream,
                           int level);

// The number of faces or groups that fail in Check_Durability_Cover with
// the reinforcement (same faces, same calls): a minimum strength class or
// a minimum axis distance not met, or a given cover c_v below c_nom where
// bars or links need it (the text's "nicht ok", which Vev_Durability_Cover
// leaves out of its result). 0 with the durability switch off.
int Chosen_Durability_Violations(const Section_Model *model, int face);
