// check_exceedances.cpp - the exceedances of the checks of a run (contract
// in check_exceedances.h).
#include "beton_ec2/querschnitt/check_exceedances.h"

#include <algorithm>
#include <cstdarg>
#include <vector>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "platform/layout/vev_number_text.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

// Keeps the exceeded limits of a run in one shared list, as finished text keyed by type, index and
// part, and prints them later as red lines. Adding only appends, so a caller that designs a
// combination again must clear its key first. Counting and printing ignore the part, so entries of
// different parts appear together.
struct Exceedance {
    int type;
    int index;
    int part;
    char text[EXCEEDANCE_TEXT_SIZE];
};

// In the order of recording; Exceedances_Clear keeps the order of the rest.
std::vector<Exceedance> EXCEEDANCES;

} // namespace

void Exceedances_Reset()
{
    EXCEEDANCES.clear();
}

void Exceedances_Clear(int type, int index, int part)
{
    std::erase_if(EXCEEDANCES,
                  [&](const Exceedance &e) { return e.type == type && e.index == index && e.part == part; });
}

void Exceedance_Add(int type, int index, int part, const char *format, ...)
{
    // The type is the subscript into CHECK_COUNTERS below, so a value outside the range must leave
    // before anything is stored.
    if (type < 0 || type > 8 || !format)
        return;
    Exceedance e{type, index, part, {}};
    va_list args;
    va_start(args, format);
    Vev_Format_Text_V(e.text, sizeof e.text, format, args);
    va_end(args);
    EXCEEDANCES.push_back(e);
    // Set to 1, not incremented: it is a flag, and two exceedances still leave 1.
    CHECK_COUNTERS[type] = 1;
}

int Exceedance_Count(int type, int index)
{
    return static_cast<int>(std::count_if(EXCEEDANCES.begin(), EXCEEDANCES.end(), [&](const Exceedance &e) {
        return e.type == type && (index == -1 || e.index == index);
    }));
}

void Vev_Exceedance_Lines(int type, int index, FILE *stream)
{
    if (!stream)
        return;
    // These pointers refer into EXCEEDANCES, so nothing may be added or cleared until the printing
    // loop ends.
    std::vector<const Exceedance *> lines;
    for (const Exceedance &e : EXCEEDANCES)
        if (e.type == type && (index == -1 || e.index == index))
            lines.push_back(&e);
    // Combinations in their order; the exceedances of one in the order found.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Exceedance *a, const Exceedance *b) { return a->index < b->index; });
    for (const Exceedance *e : lines) {
        // Stored indices start at 0, so index 0 prints as "Lk 1".
        if (index == -1)
            Vev_Printf(stream, "%s%sLk %d: %s%s  %s\n", LINE_PREFIX, Vev_Red_On(), e->index + 1, e->text,
                       Vev_Colour_Off(), Vev_Mark_Not_Ok());
        else
            Vev_Printf(stream, "%s%s%s%s  %s\n", LINE_PREFIX, Vev_Red_On(), e->text, Vev_Colour_Off(),
                       Vev_Mark_Not_Ok());
    }
}
