// result_strip.h - the strip of required reinforcement and utilisations
// under a page's design-force table, shown while automatic calculation is
// on and the results are current.
#pragma once

struct Section_Model;

// Adds the result items of check type `kind` (0 to 7; -1 the general page
// with the overall envelope as last copied to the forms) to view area
// `area`, from (x, *y) on, with line height `line` and usable width
// `width`. Nothing unless the model's automatic calculation is on and
// RESULTS_VALID is 1. Otherwise one activity cell, a grey separator, then:
//   kind 6       the least section safety "min t" (brown above 0.999,
//                red otherwise);
//   other kinds  the two face amounts (uniaxial; a circle "si" only when
//                hollow) or one amount per reinforcement group (biaxial, up
//                to the first failed group), then the link, torsion, flange
//                and joint amounts above 0.01, and for kinds -1 and 5 the
//                fatigue utilisations U above 0.001 (red above 1.001).
// A value below -0.1 is a failed design and shows " XXX" in bold red.
// Items wrap to the next line when they would start at or beyond
// width - 174. *y comes back as the height of the last line used (kind 6:
// one line below it).
void Draw_Result_Strip(Section_Model *model, int area, int x, int *y, int line, int row, int width,
                       int kind);
