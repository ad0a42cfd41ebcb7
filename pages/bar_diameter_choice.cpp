// bar_diameter_choice.cpp - the bar-diameter list of the crack and
// water-tightness pages (bar_diameter_choice.h).
#include "pages/bar_diameter_choice.h"

#include <algorithm>

#include "beton_ec2/querschnitt/model_check.h"
#include "frame/screen_palette.h"
#include "pages/form_pen.h"

// Offers the bar diameters of one concrete face as a list, with a field for a free diameter while
// "frei" is chosen. The list is built again before each drawing, so colours and entry count are
// current.
View_Area_Choice BAR_DIAMETER_CHOICES[13] = {{0, " 6"}, {0, " 7"}, {0, " 8"}, {0, " 9"}, {0, "10"},
                                             {0, "12"}, {0, "14"}, {0, "16"}, {0, "20"}, {0, "25"},
                                             {0, "28"}, {0, "32"}, {0, "frei"}};

int Bar_Diameter_Choices_Build()
{
    for (View_Area_Choice &c : BAR_DIAMETER_CHOICES)
        c.colour = SCREEN_PALETTE.black;
    BAR_DIAMETER_CHOICES[12].colour = SCREEN_PALETTE.red;
    // The clamp keeps the count within the array: 12 hides "frei", the last entry, and 13 offers
    // it.
    return std::clamp(DIAMETER_CHOICE_COUNT, 12, 13);
}

int Bar_Diameter_Is_Free(int index)
{
    // A negative DIAMETER_FREE_ENTRY means no entry is free, so an index of -1 does not match.
    return DIAMETER_FREE_ENTRY >= 0 && index == DIAMETER_FREE_ENTRY ? 1 : 0;
}

int Bar_Diameter_Choice_Row(const Form_Pen &g, int lx, int ly, int free_y, const char *sub, int *index,
                            double *free_diameter, int *activity, const char *row)
{
    int entries = Bar_Diameter_Choices_Build();
    g.Symbol(lx - 30, lx - 22, ly, "\x8C", sub);
    g.List(lx, ly, BAR_DIAMETER_CHOICES, 2, entries, index, activity);
    if (!Bar_Diameter_Is_Free(*index))
        return 0;
    g.Field(lx, free_y, free_diameter, "%4.0f", nullptr, activity);
    g.Row(row);
    g.Unit(lx + 45, free_y, "mm");
    return 1;
}
