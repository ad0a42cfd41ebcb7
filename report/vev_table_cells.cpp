// vev_table_cells.cpp - table cells, run-in list items, the embedded symbol
// picture and the static formatter (contracts in vev_table_cells.h).
#include "report/vev_table_cells.h"

#include <cmath>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_number_text.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "report/vev_text.h"

namespace {
// The shared steps of the utilisation and value cells. `number` is the
// printf format of the value ("%7.3lf" / "%7.2lf"), `zero` the text of a
// zero value, `red_above` the value above which the cell is red (a negative
// limit: never).
// The number of a cell: `number` is a printf format of the value, or null
// for a ratio against 1 in seven places (Vev_Ratio_Text; a ratio within
// 10^-5 of 1 takes the places its own digits need).
void _Number(FILE *stream, const char *number, double value)
{
    if (number) {
        std::fprintf(stream, number, value);
        return;
    }
    char text[24];
    std::fprintf(stream, "%7s", Vev_Ratio_Text(text, sizeof text, value));
}

void _Marked_Cell(FILE *stream, double governing, double value, const char *number,
                  const char *zero, double red_above)
{
    if (!stream)
        return;
    if (governing < -1.1) {
        std::fputc(' ', stream);
        _Number(stream, number, value);
        return;
    }
    if (value > 0.0001) {
        bool red = red_above > 0.0 && value > red_above;
        bool underline = std::fabs(value - governing) < 0.0001;
        std::fprintf(stream, " %s%s", red ? Vev_Red_On() : "", underline ? "╬u" : "");
        _Number(stream, number, value);
        std::fprintf(stream, "%s%s", underline ? "╬r" : "", red ? Vev_Colour_Off() : "");
    } else if (value > -0.0001) {
        std::fputs(zero, stream);
    } else {
        std::fprintf(stream, "%s  Fehler%s", Vev_Red_On(), Vev_Colour_Off());
    }
}

void _Extreme_Cell(FILE *stream, double max, double min, double value, const char *number,
                   double tolerance)
{
    if (!stream)
        return;
    bool underline = std::fabs(value - max) < tolerance || std::fabs(value - min) < tolerance;
    std::fprintf(stream, " %s", underline ? "╬u" : "");
    std::fprintf(stream, number, value);
    if (underline)
        std::fputs("╬r", stream);
}

void _Plain_Cell(FILE *stream, const char *format, double value)
{
    if (stream)
        std::fprintf(stream, format, value);
}
} // namespace

void Vev_End_Ruled_Table(FILE *stream)
{
    if (!stream)
        return;
    std::fprintf(stream, "#END_OF_TEXT\n");
    VEV_setYPositionCM(stream, 1, -0.5);
    VEV_setFlags(stream, VEV_FLAGS_AFTER_TABLE);
}

void Vev_Utilisation_Cell(FILE *stream, double governing, double value)
{
    _Marked_Cell(stream, governing, value, "%7.3lf", "   ---  ", 1.001);
}

void Vev_Ratio_Cell(FILE *stream, double governing, double value)
{
    _Marked_Cell(stream, governing, value, nullptr, "   ---  ", 1.0);
}

void Vev_Value_Cell(FILE *stream, double governing, double value)
{
    _Marked_Cell(stream, governing, value, "%7.2lf", "    --- ", -1.0);
}

void Vev_Safety_Cell(FILE *stream, double governing, double value)
{
    char text[24], number[8];
    Vev_Below_Limit_Text(text, sizeof text, value, 1.0, 2);
    const char *point = std::strchr(text, '.');
    const int decimals = point ? std::clamp(static_cast<int>(std::strlen(point + 1)), 2, 5) : 2;
    std::snprintf(number, sizeof number, "%%7.%clf", static_cast<char>('0' + decimals));
    _Marked_Cell(stream, governing, value, number, "    --- ", -1.0);
}

void Vev_Cell_Extreme_8_2(FILE *stream, double max, double min, double value)
{
    _Extreme_Cell(stream, max, min, value, "%8.2lf", 0.001);
}

void Vev_Cell_Extreme_8_3(FILE *stream, double max, double min, double value)
{
    _Extreme_Cell(stream, max, min, value, "%8.3lf", 0.0001);
}

void Vev_Limit_Cell(FILE *stream, double value, double limit, bool beyond, int decimals, int limit_decimals)
{
    if (!stream)
        return;
    if (!beyond) {
        std::fprintf(stream, " %7.*lf", decimals, value);
        return;
    }
    char digits[48], text[52];
    Vev_Above_Limit_Text(digits, sizeof digits, std::fabs(value), std::fabs(limit), decimals, limit_decimals);
    std::snprintf(text, sizeof text, "%s%s", value < 0.0 ? "-" : "", digits);
    std::fprintf(stream, " %7s", text);
}

void Vev_Cell_8_1(FILE *stream, double value) { _Plain_Cell(stream, " %8.1lf", value); }
void Vev_Cell_7_1(FILE *stream, double value) { _Plain_Cell(stream, " %7.1lf", value); }
void Vev_Cell_6_1(FILE *stream, double value) { _Plain_Cell(stream, " %6.1lf", value); }
void Vev_Cell_4_1(FILE *stream, double value) { _Plain_Cell(stream, " %4.1lf", value); }
void Vev_Cell_9_2(FILE *stream, double value) { _Plain_Cell(stream, " %9.2lf", value); }

int Vev_List_Item(FILE *stream, int index, int per_line, const char *text)
{
    if (!stream || !text || !*text)
        return index;
    if (per_line <= 0)
        per_line = 3;
    if (index > 0)
        Vev_Printf(stream, "%s", index % per_line != 0 ? ";  " : "\n");
    Vev_Printf(stream, "%s", text);
    return index + 1;
}

void Vev_Embed_Symbol_Graphic(FILE *stream, const char *name, double width_cm, double height_cm)
{
    if (!stream || !name || !*name || width_cm < 1.0 || height_cm < 0.5)
        return;
    std::fprintf(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n");
    std::fprintf(stream, "0 %lf 0 %lf\n", width_cm, height_cm);
    std::fprintf(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height_cm, name);
    std::fprintf(stream, "-1\n");
}

const char *Format_Static_100(const char *format, ...)
{
    static char buffer[100];
    if (!format) {
        buffer[0] = '\0';
        return buffer;
    }
    va_list args;
    va_start(args, format);
    int length = Vev_Format_Text_V(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0 || length >= static_cast<int>(sizeof buffer))
        buffer[0] = '\0';
    return buffer;
}
