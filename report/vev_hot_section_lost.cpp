// vev_hot_section_lost.cpp - Vev_Fire_Part_Name, Vev_No_Hot_Section.
#include "report/vev_hot_section_lost.h"

#include <cstdio>

#include "beton_ec2/querschnitt/fire_result.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "stbnch/hot_section_lost.h"

// Names the parts of a section in the fire chapter and writes the error line of a hot design whose
// section is used up. Vev_No_Hot_Section decodes the fire result kept in the model's run values
// and takes the part's name from Vev_Fire_Part_Name.
const char *Vev_Fire_Part_Name(int section_type, int part)
{
    // By the calculation's parts: the web (below a T's flange), the top
    // and the bottom flange.
    static const char *const NAMES[3][3] = {
        {"Steg", "Gurt", ""}, {"Gurt", "Steg", ""}, {"Steg", "Gurt oben", "Gurt unten"}};
    if (part == -1)
        return "Querschnitt";
    if (part < 0 || part > 2)
        return "";
    const int names = section_type == SECTION_I ? 2 : section_type == SECTION_UPSTAND ? 1 : 0;
    return NAMES[names][part];
}

void Vev_No_Hot_Section(FILE *s, const Section_Model &m)
{
    if (!s)
        return;
    // Four consecutive doubles: dimension code, part, then the two lengths in cm whose difference
    // is printed.
    const double *v = m.run_block.values + RUN_FIRE_LOST;
    const int dimension = static_cast<int>(v[0]), part = static_cast<int>(v[1]);
    // An unmatched code falls through to the radius.
    const char *symbol = dimension == HOT_LOST_WIDTH      ? "b"
                         : dimension == HOT_LOST_HEIGHT   ? "h"
                         : dimension == HOT_LOST_OVERHANG ? "Überstand"
                         : m.hollow                       ? "r - r╬\\i╬r"
                                                          : "r";
    char line[200];
    std::snprintf(line, sizeof line,
                  "Querschnitt durch die statisch unwirksamen Randzonen aufgezehrt (%s: %s = %.2lf cm - %.2lf cm ¾ 0)",
                  Vev_Fire_Part_Name(m.section_type, part), symbol, v[2], v[3]);
    Vev_Error_Line(s, line);
}
