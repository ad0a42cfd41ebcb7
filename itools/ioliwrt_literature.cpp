// ioliwrt_literature.cpp - the literature list (ioliwrt_literature.h).
#include "itools/ioliwrt_literature.h"

#include <cstring>

#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "platform/layout/vev_layout.h"

namespace {
// Collects literature texts in one shared list and prints them as a numbered table block. Adding
// returns the number to cite, which is the slot index plus one, so it stays valid until the list
// is cleared. Printing leaves the entries in place; a new chapter starts empty only after a clear.
struct Vev_Literature_List {
    char texts[VEV_LITERATURE_MAX][VEV_LITERATURE_TEXT];
    int count;
};
Vev_Literature_List LITERATURE = {};
} // namespace

void Vev_Literature_Clear()
{
    LITERATURE.count = 0;
}

int Vev_Literature_Add(const char *text)
{
    if (!text)
        return 0;
    char entry[VEV_LITERATURE_TEXT];
    // Cut before the search, because the stored texts are cut too: a long text added twice then
    // matches its own entry.
    std::snprintf(entry, sizeof entry, "%s", text);
    for (int i = 0; i < LITERATURE.count; ++i)
        if (!std::strcmp(LITERATURE.texts[i], entry))
            return i + 1;
    if (LITERATURE.count >= VEV_LITERATURE_MAX)
        return 0;
    std::memcpy(LITERATURE.texts[LITERATURE.count], entry, sizeof entry);
    return ++LITERATURE.count;
}

int Vev_Write_Literature_List(FILE *stream)
{
    if (!stream)
        return -1;
    if (!VEV_WRITER.switches.literature || LITERATURE.count < 1)
        return 0;
    if (Vev_Close_Open_Text(stream) != 0)
        return -1;
    bool ok = VEV_reserveSpaceCM(stream, (LITERATURE.count + 3) * VEV_SMALL_LINE_CM) == 0;
    ok &= Fprintf_Optional(stream, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n") >= 0;
    ok &= VEV_setYPositionCM(stream, 1, -0.8) == 0;
    ok &= VEV_setConvertionFlags(stream, 1) == 0;
    ok &= Fprintf_Optional(stream, "#SHOWTABLE\n 0 0 %d\n", LITERATURE.count) >= 0;
    for (int i = 0; i < LITERATURE.count; ++i)
        ok &= Fprintf_Optional(stream, "  [%d] %s\n", i + 1, Vev_One_Line(LITERATURE.texts[i]).c_str()) >= 0;
    ok &= Fprintf_Optional(stream, "0 0 -1 -1\n#END_OF_TEXT\n") >= 0;
    // Reached even after a failed write, since &= does not stop the sequence, so the conversion
    // switch does not stay at 1.
    ok &= VEV_setConvertionFlags(stream, 0) == 0;
    return ok ? 0 : -1;
}
