// ioliwrt_columns.cpp - column rows of the general output-list writer
// (ioliwrt_columns.h).
#include "itools/ioliwrt_columns.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "itools/ioliwrt_state.h"
#include "itools/rounding.h"
#include "report/vev_text.h"

namespace {
const size_t CELL_SIZE = 255; // bytes a cell is formatted into, terminator included
const char TAB[] = "╬t";

// The tab stops and the text style of the kept columns, for the rows that
// begin now.
void _Apply_Columns()
{
    Vev_Column_Rows &c = VEV_COLUMN_ROWS;
    Vev_Set_Text_Style(VEV_WRITER.list_style);
    c.first_at_edge = Round_To_Decimals(c.positions[0], 2) == 0.0 ? 1 : 0;
    if (c.first_at_edge)
        Vev_Set_Tab_Stops(2, nullptr, c.positions + 1, c.count - 1);
    else
        Vev_Set_Tab_Stops(2, nullptr, c.positions, c.count);
    c.cell = 0;
}

// A caller's format of one double.
std::string _Format(const char *format, double value)
{
    if (!format)
        return std::string();
    char text[CELL_SIZE];
    int length = std::snprintf(text, sizeof text, format, value);
    return length < 0 ? std::string() : std::string(text);
}

int _Cell(FILE *stream, std::string text)
{
    Vev_Column_Rows &c = VEV_COLUMN_ROWS;
    if (!c.rows_open || !stream)
        return 0;
    if (c.columns_pending) {
        // New columns while rows were open: the open rows end here, and the
        // new columns hold from this cell on.
        Vev_End_Text(stream);
        c.columns_pending = 0;
        _Apply_Columns();
    }
    Vev_Set_Text_Style(VEV_WRITER.list_style);
    bool last = c.cell + 1 >= c.count;
    if (last)
        text += '\n';
    if (c.cell == 0 && c.first_at_edge)
        Vev_Printf(stream, "%s", text.c_str());
    else
        Vev_Printf(stream, "%s%s", TAB, text.c_str());
    c.cell = last ? 0 : c.cell + 1;
    return c.cell;
}

std::string _Cut(const char *text)
{
    std::string s = text ? text : "";
    if (s.size() >= CELL_SIZE)
        s.resize(CELL_SIZE - 1);
    return s;
}
} // namespace

Vev_Column_Rows VEV_COLUMN_ROWS = {0, -1, 0, 0, 0, {}};

void Vev_Reset_Column_Rows()
{
    VEV_COLUMN_ROWS = Vev_Column_Rows{0, -1, 0, 0, 0, {}};
}

void Vev_Columns(int n, const double *positions)
{
    Vev_Column_Rows &c = VEV_COLUMN_ROWS;
    if (n <= 0 || !positions) {
        Vev_Set_Text_Style(VEV_WRITER.list_style);
        Vev_Clear_Tab_Stops();
        Vev_Reset_Column_Rows();
        return;
    }
    n = std::min(n, VEV_MAX_COLUMNS);
    std::copy(positions, positions + n, c.positions);
    c.count = n;
    _Apply_Columns();
    if (c.rows_open)
        c.columns_pending = 1;
    c.rows_open = 1;
}

void Vev_Columns2(double a, double b)
{
    const double positions[2] = {a, b};
    Vev_Columns(2, positions);
}

void Vev_Columns3(double a, double b, double c)
{
    const double positions[3] = {a, b, c};
    Vev_Columns(3, positions);
}

int Vev_Cell_Printf(FILE *stream, const char *format, ...)
{
    if (!VEV_COLUMN_ROWS.rows_open || !stream || !format)
        return 0;
    VEV_WRITER_TEXT(text, CELL_SIZE, format);
    return _Cell(stream, text);
}

int Vev_Cells3(FILE *stream, const char *first, const char *second, const char *format, ...)
{
    if (!VEV_COLUMN_ROWS.rows_open || !stream)
        return 0;
    VEV_WRITER_TEXT(third, CELL_SIZE, format);
    _Cell(stream, _Cut(first));
    _Cell(stream, _Cut(second));
    return _Cell(stream, third);
}

int Vev_Comparison_Cells(FILE *stream, const char *first, const char *second, const char *format_a,
                         double a, int sign, const char *format_b, double b)
{
    return Vev_Comparison_Cells_Mark(stream, first, second, format_a, a, sign, format_b, b, 1, nullptr);
}

int Vev_Comparison_Cells_Mark(FILE *stream, const char *first, const char *second, const char *format_a,
                              double a, int sign, const char *format_b, double b, int ok, const char *text)
{
    if (!VEV_COLUMN_ROWS.rows_open || !stream)
        return 0;
    std::string sign_text = std::string(" ") + static_cast<char>(sign) + " ";
    std::string third = ok ? _Format(format_a, a) + sign_text + _Format(format_b, b)
                           : "╬b" + _Format(format_a, a) + "╬b" + sign_text + "╬b" + _Format(format_b, b) +
                                 "╬b  " + (text ? text : "");
    _Cell(stream, _Cut(first));
    _Cell(stream, _Cut(second));
    int next = _Cell(stream, _Cut(third.c_str()));
    if (!ok) {
        // The bold mark beside the row just written, at the right edge.
        Vev_Add_Space_Before(-VEV_LINE_CM);
        double indent = Vev_Get_Indent();
        Vev_Set_Left_Indent(Vev_Get_Page_Width());
        Vev_Printf(stream, "╬b!!\n");
        Vev_Set_Left_Indent(indent);
    }
    return next;
}

int Vev_End_Rows(FILE *stream)
{
    int result = Vev_End_Text(stream);
    Vev_Reset_Column_Rows();
    return result;
}
