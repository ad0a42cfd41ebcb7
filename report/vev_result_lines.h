// vev_result_lines.h - the lines that state the results of a check in the
// running text of the output list: the section safety, the required
// reinforcement, the shear, torsion and fatigue utilisations, and the links,
// torsion, flange and joint reinforcement.
//
// Conventions of the four writers: every text goes through Vev_Printf; a
// missing stream writes nothing. LINE_PREFIX stands before a label, "╬t"
// moves to the next tab stop, items are separated by ", " and a line ends
// with "\n". A stored value below -0.1 is an error code and is written as
// the symbol followed by " Fehler" in red.
#pragma once

#include <cstdio>

struct Combination_Result;
struct Reinforcement_Amounts;
struct Section_Model;

// The reason of a minimum that the groups at the stretched face of a
// general section cannot hold (their largest or fixed areas reached; the
// calculation's code for it: beam_minimum_unplaced 2, or a minimum row
// failed on its group areas).
inline constexpr const char *VEV_GROUPS_FULL_TEXT = "max. Bewehrung der Gruppen in der Zugzone erreicht";

// The terms of a beam minimum of EN 1992-1-1, (9.1N), ending the line that
// names it: " = rho · b_t cm · d cm = A cm²" and the line feed (rho [-],
// b_t and d [cm], a_min [cm2]). A circle's minimum (circle true) is that
// of its tension half: the line goes on with what its evenly spaced ring
// holds, twice A: " in der Zughälfte, im Ring 2 · A = A_ring cm²".
void Vev_Beam_Minimum_Terms(FILE *stream, double rho, double b_t, double d, double a_min, bool circle);

// Each beam-minimum row of EN 1992-1-1, (9.1N) of the model's bending
// design (its extra results) on a line with the terms of its rule: "Minbew
// (EC 2, 9.2.1.1(1)): A_s<face>,min = rho · b_t · d = A", the face its
// moment's sign picks (M > 0 the bottom; a circle its outer ring); no
// terms for a row of another rule. A row beyond the largest ratio, of any
// rule, adds the red line of its failure (Vev_Minimum_Row_Failure).
// Nothing without the minimum switched on.
void Vev_Beam_Minimum_Rows(FILE *stream, const Section_Model *model);

// The reason of the failure of the model's minimum row k (0..3) as a red
// line: beyond the largest ratio, "max. Bewehrungsgrad überschritten" with
// its ratio and the limit; with its groups at their largest or fixed
// areas, "max. Bewehrung der Gruppen in der Zugzone erreicht". Nothing for
// a row that did not fail.
void Vev_Minimum_Row_Failure(FILE *stream, const Section_Model *model, int k);

// Vev_Minimum_Row_Failure of every minimum row present, for the detail
// levels that write neither the results table nor the minimum rows' own
// designs. Nothing without the minimum switched on.
void Vev_Minimum_Row_Failures(FILE *stream, const Section_Model *model);

// Section safety t (U = 1/t): nothing when |t| < 0.001. A non-empty label
// writes "<label>: ╬t". t below -0.1 writes the red "Fehler" and no line
// feed; otherwise the text of t and U = 1/t with its verdict
// (Section_Safety_Text).
void Vev_Utilisation_Line(const char *label, FILE *stream, double t);

// Required reinforcement of `amounts`. Uniaxial: the faces (A_sa and, for a
// hollow circle, A_si; otherwise A_so, A_su); biaxial: one item per group of
// the model, five on the first line and five per further line ("\n" and the
// item prefix), the first group in error ending the list. A non-empty suffix
// s makes the subscripts end in ",s"; a non-empty label writes "<label>: "
// and puts "╬t" before the first item of each line. mode 1 (with the
// model's base-reinforcement switch on) shows a face, group or link value as
// its base value when the value is above -0.001 and the base value is larger
// or below -0.001. extent 0: longitudinal reinforcement only; 1: and the
// links; any other: and A_sT, a_sf and a_sbi where |value| > 0.01. `unused`
// has no effect.
void Vev_Reinforcement_Lines(const Reinforcement_Amounts *amounts, const Section_Model *model,
                             FILE *stream, const char *suffix, const char *label, int unused,
                             int mode, int extent);

// Shear-torsion utilisations U_y,vt and U_(z,)vt (check type 0 with shear on)
// and the fatigue utilisations U_c, U_y,cv and U_(z,)cv (check type 5 on), of
// `result` or else of the envelope of check type `which` (-1: the overall
// envelope). which 0 writes the shear group, 5 the fatigue group, -1 both;
// other values nothing. Only items with |value| > 0.001 are written, and
// nothing when none qualifies. Each item is "= %s %s 1 %s╬r" with the value
// in the decimals that show its side of 1 (Vev_Ratio_Text), its relation
// sign to 1 and the ok mark up to 1 as computed.
void Vev_Shear_Utilisation_Lines(const Section_Model *model, int which,
                                 const Combination_Result *result, const char *label,
                                 FILE *stream);

// Links a_sbV and, in full extent, torsion links, A_sT, flange connection
// and joint reinforcement of the envelope of `which` (0, 5 or -1 as above);
// flag bit 0 shows the links as their base value where larger (as mode 1 of
// Vev_Reinforcement_Lines).
void Vev_Torsion_Flange_Lines(const Section_Model *model, int which, FILE *stream,
                              unsigned flags);
