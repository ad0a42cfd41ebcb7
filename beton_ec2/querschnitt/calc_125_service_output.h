// calc_125_service_output.h - the output-list text of the service checks
// of one load combination: the crack check (minimum reinforcement against
// restraint, EC 2 7.3.2, and the limitation of crack widths, 7.3.3 or
// 7.3.4), the stress limits (EC 2, 7.2) and the water-tightness check. Each
// writer reads the results that the check driver left in the parameter
// block of the standard sections and writes text only; the verdicts of the
// stress and tightness checks are the transfers' (results and
// exceedances), which the text shows.
//
// Texts are code page 850 with the output list's markup; every line begins
// with LINE_PREFIX and goes through Vev_Printf. Stresses in the block are
// kN/m2 and are shown in N/mm2; a shown stress of at most 0.001 N/mm2 counts
// as zero. Faces: "o" top, "u" bottom, a circle's one face "a" (its values
// in the bottom face's place).
#pragma once

#include <cstdio>

struct Calc15_Block;

// The reason why a check without raising has no service state to check:
// the given steel would yield under the load (DAfStb and EC 2 service
// checks assume elastic steel, sigma_s <= f_yk).
inline constexpr const char *STEEL_YIELDS_TEXT = "Betonstahl fließt (╠╬\\s╬r > f╬\\yk╬r): kein Gebrauchszustand";

// The parameter block a writer reads: 1 the standard sections'
// (Calc15_Block), any other value (callers pass 2) the general sections'
// (Calc21_Block), whose faces are the reinforcement groups 1, 2, ...
enum Service_Output_Engine { SERVICE_ENGINE_STANDARD = 1, SERVICE_ENGINE_GENERAL = 2 };

// Crack check text: the minimum-reinforcement part (minimum_part non-zero,
// restraint kind 0 or 1, no error) and the crack-width part
// (crack_width_part non-zero) with the design forces, the concrete tensile
// strength, the effective flange widths of T and double-T sections and per
// face the initial reinforcement, steel stress, crack terms of 7.3.4,
// crack reinforcement and the bar diameter against its limit (a bar above
// its limit by more than 0.001 mm is marked not ok). An error code in the
// crack result (crack_add_as[0] at -1 or below; of the general block the
// first group's crack area) writes its red line: 1 "Bewehrung nicht
// ermittelbar", 2 "maximale Anzahl an Iterationen", 3 "Mindestbewehrung", 5
// "Nachweis nicht geführt", 6 "Gültigkeitsbereich des Verfahrens
// verlassen"; 4 nothing for a standard section and "Bewehrung nicht
// ermittelbar" for a general one (a group at its upper limit that still
// exceeds its crack limit). A check without raising that found no state
// for its given reinforcement adds the reason (service_failure_text.h).
// The general block writes at most four groups.
// At detail level 1 the crack stress of the minimum part leaves out its
// formula.
void Vev_Crack_Check_Results(const void *block, int minimum_part, int crack_width_part, FILE *stream,
                             int detail_level, int engine);

// 1 when face q (0 the bottom face or a circle's face, 1 the top face) of
// the crack result of the standard block exceeds its crack limit under
// load: a stretched face whose bar diameter lies above its limit diameter
// (for the calculated crack width of EC 2, 7.3.4, the diameter at which
// w_k reaches w_lim), however little, as the check's raising compares them
// (Service_Diameter_Exceeds). 0 otherwise and for null.
int Crack_Face_Exceeded(const Calc15_Block *block, int q);

// 1 when the crack check runs without raising (the check only) and the
// reinforcement handed to face q lies below its minimum against restraint
// (EC 2, 7.3.2), however little (Service_Area_Short); 0 otherwise and for
// null.
int Crack_Given_Below_Minimum(const Calc15_Block *block, int q);

// Stress check text: the design forces, the reinforcement before (and,
// when the check raised it by 0.001 cm2 or more, after) the check, and the
// steel and concrete stresses against their limits, each with its mark as
// the check compares them (Service_Stress_Exceeds, no band in N/mm2), a
// stress beyond its limit with the digits that show it. An error code in
// the stress result writes
// one red line after the design forces: 2 "maximale Anzahl an
// Iterationen", 5 "Nachweis nicht geführt", 6 "Spannungen überschritten",
// others "Bewehrung nicht ermittelbar", followed, for a check without
// raising that found no state, by its reason. The general block lists its groups
// under one tab stop at 2.0 cm (cleared on every way out), a line holding
// a fixed number of entries.
void Vev_Stress_Check_Results(const void *block, FILE *stream, int engine);

// Required depth of the compression zone of the water-tightness check of
// the standard block [mm]: x_D of the guideline on watertight structures,
// gamma_E e_tk of the guideline on water-endangering substances, as the
// check compares it (Nwcalc15_Tightness_Required_Depth).
double Tightness_Required_Depth(const Calc15_Block *block);

// Which failure the error mark of the water-tightness check of the
// standard block is (a Service_Failure, stbnch/service_failure.h); 0 when
// tightness_add_as[0] holds no mark, and for null.
int Tightness_Failure(const Calc15_Block *block);

// 1 when the error mark -1.0 of the water-tightness check of the standard
// block only says that the compression zone of a strain state it found is
// too shallow: without raising the check was made and failed, no error;
// raising, no reinforcement gave the depth required (a depth beyond the
// section's own, or a section in tension throughout), a design that failed
// with its faces compared. 0 otherwise and for null.
int Tightness_Zone_Short_Only(const Calc15_Block *block);

// 1 when face q (0 the bottom face, 1 the top face) of the water-tightness
// check has a compression-zone depth to compare: one above -0.1 mm, and,
// for a zone too shallow, the face whose side the moment stretches (bottom
// for M > -0.001, top for M < 0.001 kNm).
int Tightness_Face_Checked(const Calc15_Block *block, int q);

// 1 when the compression zone of checked face q lies below the required
// depth, as computed (the check's own comparison, no band); 0 otherwise, for
// an error code and for null.
int Tightness_Face_Short(const Calc15_Block *block, int q);

// Water-tightness text of CALC15_BLOCK: the reinforcement before and after
// the check, the minimum compression-zone depth per face (simplified for
// use class A and stress class 1, or detailed with the uncracked-state
// criterion) and, with the crack part, the crack-check texts and the total
// reinforcement. Nothing without a stream or below detail level 1.
void Vev_Tightness_Check_Results(FILE *stream, int detail_level);
