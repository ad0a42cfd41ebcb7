// vev_layout.cpp - layout records of the output-layout library (record form
// in vev_layout.h).
#include "platform/layout/vev_layout.h"

#include <string>

#include "platform/layout/vev_record_numbers.h"

#include "platform/gui/stdio_table.h"

namespace {
// Result of one print: 0 written, -1 failed. The records with numbers are
// built with vev_record_numbers.h (printf's characters) and written as texts.
int _Result(int printed)
{
    return printed < 0 ? -1 : 0;
}
} // namespace

int VEV_setYPositionCM(FILE *stream, int mode, double cm)
{
    if (!stream)
        return -1;
    char line[32 + 2 * VEV_RECORD_NUMBER_ROOM] = "#VEV_YPOS ";
    char *p = Vev_Append_Int(line + 10, mode);
    *p++ = ' ';
    p = Vev_Append_G6(p, cm);
    *p++ = '\n';
    *p = '\0';
    return _Result(ORV_Print_Text(stream, line));
}

int VEV_setMarginsCM(FILE *stream, int mode, double left_cm, double right_cm)
{
    if (!stream)
        return -1;
    char line[32 + 3 * VEV_RECORD_NUMBER_ROOM] = "#VEV_MARGINS ";
    char *p = Vev_Append_Int(line + 13, mode);
    *p++ = ' ';
    p = Vev_Append_G6(p, left_cm);
    *p++ = ' ';
    p = Vev_Append_G6(p, right_cm);
    *p++ = '\n';
    *p = '\0';
    return _Result(ORV_Print_Text(stream, line));
}

int VEV_reserveSpaceCM(FILE *stream, double cm)
{
    if (!stream)
        return -1;
    char line[32 + VEV_RECORD_NUMBER_ROOM] = "#VEV_RESERVE ";
    char *p = Vev_Append_G6(line + 13, cm);
    *p++ = '\n';
    *p = '\0';
    return _Result(ORV_Print_Text(stream, line));
}

int VEV_storeYPosition(FILE *stream, int slot)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_STOREY %d\n", slot));
}

int VEV_restoreYPosition(FILE *stream, int slot)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_RESTOREY %d\n", slot));
}

int VEV_setBookmark(FILE *stream, int code, const char *text)
{
    if (!stream)
        return -1;
    // » (0xAF) and line breaks would end the guillemet field early.
    std::string line = "#VEV_BOOKMARK ";
    char number[VEV_RECORD_NUMBER_ROOM];
    line.append(number, Vev_Append_Int(number, code));
    line += " \xAE";
    const size_t from = line.size();
    line += text ? text : "";
    for (size_t i = from; i < line.size(); i++) {
        const char c = line[i];
        if (static_cast<unsigned char>(c) == 0xAF || c == '\n' || c == '\r')
            line[i] = ' ';
    }
    line += "\xAF\n";
    return _Result(ORV_Print_Text(stream, line.c_str()));
}

int VEV_setFlags(FILE *stream, uint32_t flags)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_FLAGS 0x%x\n", static_cast<unsigned>(flags)));
}

int VEV_setLayout(FILE *stream, int layout)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_LAYOUT %d\n", layout));
}

int VEV_setConvertionFlags(FILE *stream, int on)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_CONVERSION %d\n", on));
}

int VEV_resetMaxMargin(FILE *stream)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_RESETMAXMARGIN\n"));
}

int VEV_pushMargins(FILE *stream)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_PUSHMARGINS\n"));
}

int VEV_popMargins(FILE *stream, uint32_t flags)
{
    if (!stream)
        return -1;
    return _Result(ORV_STDIO_FCT->fprintf(stream, "#VEV_POPMARGINS 0x%x\n", static_cast<unsigned>(flags)));
}
