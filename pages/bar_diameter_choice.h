// bar_diameter_choice.h - the bar-diameter list of the crack and
// water-tightness pages: " 6" to "32" mm and, in red, the free entry
// "frei", offered as far as the current design mode allows (13 entries with
// the free one in uniaxial design, 12 without it in biaxial design).
#pragma once

#include "toolkit/view_area.h"

struct Form_Pen;

// The list's entries (colours set at every build).
extern View_Area_Choice BAR_DIAMETER_CHOICES[13];

// Sets the entries' colours; returns the number of entries to offer.
int Bar_Diameter_Choices_Build();

// 1 when `index` is the free entry of the current design mode.
int Bar_Diameter_Is_Free(int index);

// One face's diameter: the symbol (0x8C) with its subscript left of the
// list at lx on row ly; when the list stands on the free entry, the free
// diameter's field "%4.0f" with "mm" at lx on row free_y (no validator).
// Both bound to `activity`; the free field writes the input file's value
// `row` (page_field_ranges.h). Answers 1 when the free field was drawn.
int Bar_Diameter_Choice_Row(const Form_Pen &g, int lx, int ly, int free_y, const char *sub, int *index,
                            double *free_diameter, int *activity, const char *row);
