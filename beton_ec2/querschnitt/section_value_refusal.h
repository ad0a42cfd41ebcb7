// section_value_refusal.h - the section of a model judged alone, as the
// read of an input file saved from it would judge it: the dimensions the
// section type has within the design's ranges (used_value_ranges.h; the
// flanges within what the height leaves, flange_height_rule.h), and every
// dimension and axis distance of the section within its reader's row
// (input_field_rules.h).
//
// For a section that comes in before the rest of its model: the import of
// an older program's export file judges the record's section as its file
// holds it, before the older program's own normalisation would take a
// negative value's amount (b = -30 as 30) or refuse it without naming it.
#pragma once

#include <cstddef>

struct Section_Model;

// The first value of the section of `model` that the read would refuse,
// in words for a message box: the field named by `label` where it gives a
// text, else by its row's name ("Breite b, Seite 1: -30 cm liegt nicht
// zwischen 0.1 und 100000 cm"). First the dimensions the section type has
// (their own ranges, then the flanges against the height), then the other
// values of the section's line of the input file (the widths of the
// flanges, the inner radius, the axis distances, the thicknesses of a
// polygon's substitute section) against their reader's rows. Result: 1 and
// the text; 0 and "" when the read takes the section.
int Model_Section_Read_Would_Refuse(const Section_Model &model, char *buffer, size_t size,
                                    const char *(*label)(const char *row) = nullptr);
