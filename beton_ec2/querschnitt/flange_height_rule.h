// flange_height_rule.h - the flanges of a T-beam, an upstand beam and an
// I-section leave a web between them. A T-beam's top flange (h_top), an
// upstand beam's bottom flange (h_bottom) and an I-section's two flanges
// together stay below the section's height h by at least the web's least
// height: flanges that reach or pass the height leave a web of no height or
// of a negative one (an I-section h 60 cm with flanges 40 and 30 cm: -10 cm),
// which is no section, and the strip engine would design it as the
// overlapping flanges' strips add up.
//
// The one rule for every place that takes these values: the page-1 fields
// (a flange up to what the height and the other flange leave, the height
// from what the flanges take), the read of the input file and of the exchange
// file, the save and the import of an older program's export file
// (used_value_ranges.h narrows the flanges' ranges with it), and the data
// check. Lengths in cm.
#pragma once

struct Section_Model;

// The least height of the web between the flanges, cm: the smallest
// dimension the page's fields show, as for every other dimension of the
// section (used_value_ranges.cpp).
inline constexpr double WEB_HEIGHT_MIN = 0.1;

// The flanges' thickness that the section type has: h_top of a T-beam,
// h_bottom of an upstand beam, both of an I-section; 0 for every other type.
double Section_Flanges_Height(const Section_Model &m);

// Whether a judgement of the model names flange `row` ("h_top" or
// "h_bottom") where the flanges pass the height: the flange of a T-beam or
// of an upstand beam; of an I-section's two the thicker one, the top one
// where they are alike (the one more likely typed too large; a file is
// refused at one place). 0 for the other flange and for any other row.
int Flange_Named(const Section_Model &m, const char *row);

// Narrows [*low, *high] of row "h_top", "h_bottom" or "h" by the rule, where
// the section type has the flange: a flange up to h less the other flange and
// the web's least height; h from the flanges and the web's least height. The
// ends carry an allowance of 1e-9 cm for the rounding of the sums (a value
// the page shows at the end, with one decimal, and the file holds with six,
// is taken). Other rows, and flanges the section type does not have, stay.
void Flange_Height_Bounds(const Section_Model &m, const char *row, double *low, double *high);
