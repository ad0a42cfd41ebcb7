// result_strip.h - the strip of required reinforcement and utilisations
// under a page's design-force table, shown while automatic calculation is
// on and the results are current.
#pragma once

struct Section_Model;

// Adds the result items of check type `kind` (0 to 7; -1 the general page
// with the overall envelope as last copied to the forms) to view area
// `area`, from (x, *y) on, with line height `line` and usable width
// `width`. Nothing unless the model's automatic calculation is on and
// RESULTS_VALID is 1, or RESULT_STRIP_PROGRESS is set (then its text after
// the separator). Otherwise one activity cell, a grey separator, then:
//   kind 6       the least section safety "min t", below 1 with the
//                digits that show it (brown where it holds,
//                Section_Safety_Holds, red otherwise);
//   other kinds  the two face amounts (uniaxial; a circle "si" only when
//                hollow) or one amount per reinforcement group (biaxial, up
//                to the first failed group), then the link, torsion, flange
//                and joint amounts above 0.01, and for kinds -1 and 5 the
//                fatigue utilisations U above 0.001 in the decimals that
//                show their side of 1 (red above 1 as computed).
//                The links a_sbV of kind -1 are the largest of the check
//                types that designed, without the given basic links.
// A value below -0.1 is a failed design and shows " XXX" in bold red. A
// design that did not run (the check type has no results; for kind -1 the
// data check refused the input) shows " XXX" for its face items (biaxial:
// the first group) or its "min t", and nothing else. A check that was not
// run for want of an active combination (CHECK_SKIPPED; for kind -1: no
// type designed anything) shows no item at all.
// Items wrap to the next line when they would start at or beyond
// width - 174. *y comes back as the height of the last line used (kind 6:
// one line below it).
// While a calculation runs (the main loop sets it, else null): the text
// the strip shows in place of the results, after its separator, in the
// strip's normal text and brown.
extern const char *RESULT_STRIP_PROGRESS;

void Draw_Result_Strip(Section_Model *model, int area, int x, int *y, int line, int row, int width,
                       int kind);
