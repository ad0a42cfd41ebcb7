// ioliwrt_table.cpp - the column table writer VevTabelle, its options and
// the variant table (contracts in ioliwrt_table.h).
//
// Every column is width + 1 display columns wide: a separating blank and a
// field of the column's computed width. Header lines and rows are built as
// strings of any length (many or wide columns never overflow a buffer) and
// each is written as one record line starting with a blank.
#include "itools/ioliwrt_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "platform/gui/message.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"
#include "report/text_column_utils.h"

namespace {
// Lays out and writes column tables and variant tables as text records between a #SHOWTABLE and an
// #END_OF_TEXT line. VevTabelle copies the numeric columns into a Table_Work, chooses the rows,
// then works out extremes, sums, widths, header lines and tab positions, and writes only after
// that, because later steps read what earlier ones found. Vev_Table_With_Options hands two extra
// settings to VevTabelle through the shared TABLE state and resets them after the call, so two
// such calls must not overlap. Vev_Variant_Table works on its own: it formats each cell once to
// measure it and once more to print it.
const char SUM_SIGN = '\xB2'; // sum sign of the output font

// Set by Vev_Table_With_Options for one table.
struct Table_Writer_State {
    int reference_column = -1;        // -1 none
    const int *rule_marks = nullptr;  // thin rules under rows, none
};
// VevTabelle has no parameters for these two settings, so they travel here. At their defaults a
// direct call of VevTabelle uses no reference column and draws no marked rules. The pointer is
// only borrowed from the caller's options for the length of one call.
Table_Writer_State TABLE;

std::string _Blanks(int n)
{
    return std::string(static_cast<size_t>(std::max(n, 0)), ' ');
}

bool _Is(const char *text, const char *value)
{
    return std::strcmp(text, value) == 0;
}

// Half offsets are rounded away from zero; never below 0.
int _Centre(int room, int length)
{
    // Room 10 and length 5 give 2.5, rounded to 3 leading blanks; a text longer than the room
    // starts at 0.
    return std::max(static_cast<int>(std::round((room - length) / 2.0)), 0);
}

// A header piece: lead blanks, "╬r", text, blanks up to length.
std::string _Piece(int lead, const std::string &text, int length)
{
    std::string piece = _Blanks(lead) + "╬r" + text;
    return piece + _Blanks(length - lead - MT_String_Length(text.c_str()));
}

// The placed text of an unprefixed caption or a unit: centred in the
// width, or ending b characters before the width when that is further right.
int _Lead(const Vev_Column &c, int width, int visible)
{
    // Width 10, 3 visible characters and b = 2: centring gives 4, ending before the last two
    // places gives 10 - 2 - 3 = 5, and the larger lead 5 wins.
    int lead = _Centre(width, visible);
    if (c.b >= 1)
        lead = std::max(lead, width - c.b - visible);
    return lead;
}

double _Rounded(double value, int decimals)
{
    double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    return std::round(value * scale) / scale;
}

bool _Sign_Differs(double a, double b)
{
    return a != 0.0 && b != 0.0 && (a > 0.0) != (b > 0.0);
}

// A column's values as consecutive doubles (its stride applied).
std::vector<double> _Values(const Vev_Column &c, int m)
{
    std::vector<double> v(static_cast<size_t>(m), 0.0);
    if (!c.data || !Vev_Column_Is_Numeric(&c))
        return v;
    const char *bytes = static_cast<const char *>(c.data);
    for (int i = 0; i < m; ++i) {
        // The stride is in bytes, so a value can be picked out of an array of structures; memcpy
        // copes with addresses that are not aligned for a double. A stride of 0 or less means
        // plain consecutive doubles.
        if (c.stride > 0)
            std::memcpy(&v[static_cast<size_t>(i)], bytes + static_cast<long>(i) * c.stride, sizeof(double));
        else
            v[static_cast<size_t>(i)] = static_cast<const double *>(c.data)[i];
    }
    return v;
}

// Rows of an extreme mode over the selected rows (-1 for none).
void _Extreme_Rows(int mode, const std::vector<double> &v, const std::vector<int> &selected, int rows[2])
{
    rows[0] = rows[1] = -1;
    int m = static_cast<int>(v.size());
    // Mode 3 is the one that can mark two rows. Mode 0 marks none, and a mode without a case of
    // its own, such as 1, takes the largest value.
    switch (mode) {
    case 0:
        break;
    case 2:
        rows[0] = Find_Extreme_Flagged(2, m, v.data(), selected.data());
        break;
    case 3:
        rows[0] = Find_Extreme_Flagged(2, m, v.data(), selected.data());
        rows[1] = Find_Extreme_Flagged(3, m, v.data(), selected.data());
        break;
    case -1:
        rows[0] = Find_Extreme_Flagged(1, m, v.data(), selected.data());
        break;
    case -2:
        rows[0] = Find_Extreme_Flagged(3, m, v.data(), selected.data());
        break;
    default:
        rows[0] = Find_Extreme_Flagged(0, m, v.data(), selected.data());
        break;
    }
}

// Sum of factor x value over all rows. The blanks (-2e100, -3e100) and
// "auto" (3e100) are skipped; "n.e." or a NaN makes the sum not
// determinable (2e100); an infinity makes it that infinity, opposite
// infinities make it not determinable.
double _Sum(const Vev_Column &c, const std::vector<double> &v)
{
    double sum = 0.0;
    bool plus_infinity = false, minus_infinity = false;
    for (double value : v) {
        if (value == VEV_CELL_NONE || value == VEV_CELL_BLANK || value == VEV_CELL_AUTO)
            continue;
        if (value == VEV_CELL_NOT_DETERMINABLE || std::isnan(value))
            return VEV_CELL_NOT_DETERMINABLE;
        if (value == VEV_CELL_INFINITY || value == -VEV_CELL_INFINITY) {
            // A negative factor turns the infinity round: minus infinity in a column with factor
            // -2 counts as plus infinity.
            bool plus = (value > 0.0) == (c.factor >= 0.0);
            (plus ? plus_infinity : minus_infinity) = true;
            continue;
        }
        sum += c.factor * value;
    }
    if (plus_infinity && minus_infinity)
        return VEV_CELL_NOT_DETERMINABLE;
    if (plus_infinity)
        return VEV_CELL_INFINITY;
    if (minus_infinity)
        return -VEV_CELL_INFINITY;
    if (std::isnan(sum) || std::isinf(sum))
        return VEV_CELL_NOT_DETERMINABLE;
    return sum;
}

bool _Is_Special(double value)
{
    return value == VEV_CELL_INFINITY || value == -VEV_CELL_INFINITY || value == VEV_CELL_NOT_DETERMINABLE ||
           value == VEV_CELL_AUTO || value == VEV_CELL_NONE || value == VEV_CELL_BLANK || std::isnan(value);
}

std::string _Number_Text(double value, int decimals)
{
    char buffer[FORMAT_NUMBER_SIZE];
    formatNumber(value, FORMAT_NUMBER_NOPAD, 0, 0, std::clamp(decimals, 0, 15), buffer);
    return buffer;
}

std::string _Rule(double a, double b)
{
    char text[64];
    std::snprintf(text, sizeof text, " ╬{╬L 0 -1 -1 %f %f }", a, b);
    return text;
}

int _Write_Line(FILE *stream, const std::string &line)
{
    return Fprintf_Optional(stream, " %s\n", Vev_One_Line(line).c_str()) < 0 ? -1 : 0;
}

// The working data of one table.
struct Table_Work {
    int n = 0, m = 0;
    std::vector<std::vector<double>> values; // per column (numeric columns)
    std::vector<int> numeric;
    std::vector<int> width;
    std::vector<int> selected;
    // Column j owns elements 2 * j and 2 * j + 1, each a row index or -1; _Extreme_Rows fills such
    // a pair through a pointer to its first element.
    std::vector<int> underline_rows; // two per column
    std::vector<int> bold_rows;      // two per column
    std::vector<double> sums;        // per column; VEV_CELL_NONE without a sum
    int global_column[2] = {-1, -1}, global_row[2] = {-1, -1};
};

// The order of the steps matters: the flags first choose the candidate rows, then include removes
// rows, then the all-zero rows are removed. The last two steps only take away, so a row excluded
// by include stays out even when it holds an extreme.
void _Select_Rows(Table_Work &t, const Vev_Column *columns, const int *include, int flags)
{
    const int m = t.m;
    t.selected.assign(static_cast<size_t>(m), 1);
    if (flags & (VEV_TABLE_TURNING_ROWS | VEV_TABLE_EXTREME_ROWS)) {
        const std::vector<int> all(static_cast<size_t>(m), 1);
        t.selected.assign(static_cast<size_t>(m), 0);
        for (int j = 0; j < t.n; ++j) {
            if (!t.numeric[j])
                continue;
            for (int mode : {0, 1}) {
                // The extremes are sought over all rows, before include is applied; if include
                // then removes such a row, no second best takes its place.
                int row = Find_Extreme_Flagged(mode, m, t.values[j].data(), all.data());
                if (row >= 0)
                    t.selected[row] = 1;
            }
        }
    }
    if ((flags & VEV_TABLE_TURNING_ROWS) && m > 0) {
        t.selected[0] = t.selected[m - 1] = 1;
        const int ref = TABLE.reference_column;
        const bool has_ref = ref >= 0 && ref < t.n && t.numeric[ref];
        for (int j = 0; j < t.n && m >= 3; ++j) {
            if (!t.numeric[j])
                continue;
            std::vector<double> r(static_cast<size_t>(m)), rr(static_cast<size_t>(m));
            for (int i = 0; i < m; ++i) {
                r[i] = _Rounded(t.values[j][i], columns[j].b);
                if (has_ref)
                    rr[i] = _Rounded(t.values[ref][i], columns[ref].b);
            }
            for (int i = 0; i + 2 < m; ++i) {
                // The middle of three rows is selected when the direction reverses: 1, 3, 2 gives
                // the differences 2 and -1, so the row with 3 is taken.
                double d1 = r[i + 1] - r[i], d2 = r[i + 2] - r[i + 1];
                if (_Sign_Differs(d1, d2))
                    t.selected[i + 1] = 1;
                if (_Sign_Differs(r[i], r[i + 1]))
                    t.selected[i] = t.selected[i + 1] = 1;
                // Equal reference values beside differing column values mean a jump: reference
                // 2.00 twice, with 5 and then 8 in the column, selects both rows, the two sides of
                // the step.
                if (has_ref && rr[i] == rr[i + 1] && r[i] != r[i + 1])
                    t.selected[i] = t.selected[i + 1] = 1;
            }
        }
    }
    for (int i = 0; i < m; ++i)
        if (include && !include[i])
            t.selected[i] = 0;
    if (flags & VEV_TABLE_SKIP_ZERO_ROWS) {
        // Without a numeric column each row would pass as all zero, and the table would lose all
        // its rows.
        bool any_numeric = std::any_of(t.numeric.begin(), t.numeric.end(), [](int v) { return v != 0; });
        for (int i = 0; i < m && any_numeric; ++i) {
            bool all_zero = true;
            for (int j = 0; j < t.n && all_zero; ++j) {
                if (!t.numeric[j])
                    continue;
                double v = t.values[j][i];
                // A value counts as zero when nothing is left of it after factor and rounding:
                // 0.004 with factor 1 and b = 2 becomes 0.00. A special value, such as an infinity
                // or a blank, keeps the row.
                all_zero = !_Is_Special(v) && _Rounded(columns[j].factor * v, columns[j].b) == 0.0;
            }
            if (all_zero)
                t.selected[i] = 0;
        }
    }
}

// The global extreme x: [0] the largest, [1] the smallest cell.
void _Global_Extremes(Table_Work &t, int x)
{
    const int n = t.n, m = t.m;
    // The first cell found fills an empty slot; afterwards only a strictly better value replaces
    // it, so of equal cells in different columns the leftmost stays.
    auto search = [&](int slot, int mode, int only) {
        double best = 0.0;
        for (int j = 0; j < n; ++j) {
            if (!t.numeric[j] || (only >= 0 && j != only))
                continue;
            int row = Find_Extreme_Flagged(mode, m, t.values[j].data(), t.selected.data());
            if (row < 0)
                continue;
            double v = t.values[j][row];
            if (t.global_row[slot] < 0 || (mode == 0 ? v > best : v < best)) {
                best = v;
                t.global_column[slot] = j;
                t.global_row[slot] = row;
            }
        }
    };
    // With n = 4, x = 3 seeks the largest value of the third column, -2 the smallest of the
    // second, 7 the largest and -7 the smallest of the whole table; 0 marks nothing. The two
    // values tested here ask for both extremes and come first, because they would normally also
    // satisfy x > n.
    if (x == 9999 || x == 999999) {
        search(0, 0, -1);
        search(1, 1, -1);
    } else if (x >= 1 && x <= n) {
        search(0, 0, x - 1);
    } else if (x <= -1 && x >= -n) {
        search(1, 1, -x - 1);
    } else if (x > n) {
        search(0, 0, -1);
    } else if (x < -n) {
        search(1, 1, -1);
    }
}

std::string _Caption_Text(const Vev_Column &c)
{
    return c.caption[0] == '-' || c.caption[0] == '+' ? std::string(c.caption + 1) : std::string(c.caption);
}

void _Widths(Table_Work &t, const Vev_Column *columns, int flags)
{
    const int label_width = Vev_Footnote_Count() > 0 ? Vev_Footnote_Label_Width() : 0;
    for (int j = 0; j < t.n; ++j) {
        const Vev_Column &c = columns[j];
        int w = std::max(c.width, 0);
        if (!(flags & VEV_TABLE_FIXED_WIDTHS)) {
            w = std::max(w, Vev_Visible_Length(_Caption_Text(c).c_str()) + (j > 0 ? 1 : 0));
            w = std::max(w, Vev_Visible_Length(Vev_Column_Unit(&c).c_str()) + 1);
        }
        if ((flags & VEV_TABLE_WIDEST_VALUE) && t.numeric[j]) {
            // Only the selected rows are searched, so a long number in a row that is not printed
            // does not widen the column. One place is added to the measured text.
            int row = Find_Extreme_Flagged(2, t.m, t.values[j].data(), t.selected.data());
            if (row >= 0)
                w = std::max(w, MT_String_Length(_Number_Text(c.factor * t.values[j][row], c.b).c_str()) + 1);
        }
        if (c.footnote_keys)
            w += label_width;
        t.width[j] = w;
    }
    for (int j = 0; j < t.n; ++j) {
        const char *group = columns[j].group;
        if (!group[0] || _Is(group, "="))
            continue;
        int last = j;
        while (last + 1 < t.n && _Is(columns[last + 1].group, "="))
            ++last;
        const int count = last - j + 1, visible = Vev_Visible_Length(group);
        // The columns of the group each grow by one per round until the title fits. Two columns of
        // width 5 under a title of 14 characters need 14 + 2 = 16: the sum goes 10, 12, 14, 16,
        // and both columns end at 8.
        for (;;) {
            int sum = 0;
            for (int k = j; k <= last; ++k)
                sum += t.width[k];
            if (sum >= visible + count)
                break;
            for (int k = j; k <= last; ++k)
                ++t.width[k];
        }
    }
}

// The group line ("" without one), the caption line and the unit line.
void _Header_Lines(const Table_Work &t, const Vev_Column *columns, std::string lines[3])
{
    bool any_group = false;
    for (int j = 0; j < t.n; ++j)
        any_group |= columns[j].group[0] && !_Is(columns[j].group, "=");
    lines[0].clear();
    for (int j = 0; j < t.n && any_group; ++j) {
        const char *group = columns[j].group;
        if (_Is(group, "="))
            continue;
        int span = t.width[j];
        // Each joined column adds its width and its separating blank: two columns of width 5 give
        // a span of 11, and with the final blank the 12 places that the caption line uses for
        // them.
        for (int k = j + 1; k < t.n && _Is(columns[k].group, "="); ++k)
            span += t.width[k] + 1;
        if (!group[0])
            lines[0] += _Blanks(span + 1);
        else
            lines[0] += _Piece(_Centre(span, Vev_Visible_Length(group)), group, span + 1);
    }
    lines[1].clear();
    lines[2].clear();
    for (int j = 0; j < t.n; ++j) {
        const Vev_Column &c = columns[j];
        const int w = t.width[j];
        const std::string caption = _Caption_Text(c);
        const int visible = Vev_Visible_Length(caption.c_str());
        // A caption marked - starts after one blank; one marked + ends at the right edge, so width
        // 10 and 4 visible characters give a lead of 6; the others are placed by _Lead.
        int lead = c.caption[0] == '-' ? 1 : c.caption[0] == '+' ? std::max(w - visible, 0) : _Lead(c, w, visible);
        lines[1] += _Piece(lead, caption, w + 1);
        const std::string unit = Vev_Column_Unit(&c);
        const int unit_visible = Vev_Visible_Length(unit.c_str());
        if (unit.empty() || MT_String_Length(unit.c_str()) == 0)
            lines[2] += _Blanks(w + 1);
        else
            lines[2] += _Piece(_Lead(c, w, unit_visible), unit, w + 1);
    }
}

// Tab positions: after each column but the last whose tab switch is set.
std::vector<double> _Tab_Positions(const Table_Work &t, const Vev_Column *columns)
{
    std::vector<double> tabs;
    std::vector<int> start(static_cast<size_t>(t.n) + 1, 0);
    for (int j = 0; j < t.n; ++j)
        start[j + 1] = start[j] + t.width[j] + 1;
    for (int j = 0; j + 1 < t.n; ++j) {
        if (!columns[j].tab_stop)
            continue;
        // The next column continues a group, so a tab here would stand inside it; the position
        // moves back to the column where the group begins.
        if (_Is(columns[j + 1].group, "=")) {
            int g = j;
            while (g > 0 && _Is(columns[g].group, "="))
                --g;
            tabs.push_back(start[g]);
        } else {
            tabs.push_back(start[j + 1]);
        }
    }
    return tabs;
}

bool _Is_Row_Number(const Vev_Column &c)
{
    return std::strncmp(c.type, "ZZ", 2) == 0;
}

std::string _Row_Line(const Table_Work &t, const Vev_Column *columns, int i)
{
    std::string line;
    std::string cell;
    for (int j = 0; j < t.n; ++j) {
        const Vev_Column &c = columns[j];
        // Numeric columns were already gathered without gaps by _Values; other types are read from
        // the caller's own data.
        const void *data = t.numeric[j] ? static_cast<const void *>(t.values[j].data()) : c.data;
        // A global extreme is both underlined and bold, whatever the column's own modes say.
        bool global = (t.global_column[0] == j && t.global_row[0] == i) ||
                      (t.global_column[1] == j && t.global_row[1] == i);
        bool underline = t.underline_rows[2 * j] == i || t.underline_rows[2 * j + 1] == i || global;
        bool bold = t.bold_rows[2 * j] == i || t.bold_rows[2 * j + 1] == i || global ||
                    (c.bold_marks && c.bold_marks[i]);
        Vev_Format_Column_Cell(c.type, data, i, t.width[j], c.width, c.b, c.factor, underline, bold, &cell,
                               c.footnote_keys ? &c.footnote_keys[i] : nullptr);
        line += cell;
    }
    return line;
}

std::string _Sum_Line(const Table_Work &t, const Vev_Column *columns)
{
    std::string line;
    bool marked = false;
    for (int j = 0; j < t.n; ++j) {
        const int w = t.width[j];
        std::string field;
        if (columns[j].sum) {
            // An empty text here means an ordinary number, which is then set right-aligned with b
            // decimals. The factor was already applied in _Sum and must not be applied again.
            field = Vev_Special_Cell_Text(t.sums[j], w);
            if (field.empty())
                field = _Blanks(w - MT_String_Length(_Number_Text(t.sums[j], columns[j].b).c_str())) +
                        _Number_Text(t.sums[j], columns[j].b);
        } else {
            field = _Blanks(w);
        }
        std::string cell = " " + field;
        // Only the first column without a sum can carry the sum sign: under a row number it takes
        // the last place of the cell, elsewhere the first place after the separating blank.
        if (!columns[j].sum && !marked) {
            size_t at = _Is_Row_Number(columns[j]) ? cell.size() - 1 : 1;
            if (at < cell.size())
                cell[at] = SUM_SIGN;
            marked = true;
        }
        line += cell;
    }
    return line + _Rule(0.0, 0.0);
}
} // namespace

// The result is also 0 when nothing is written because the stream, the switch or the arguments
// rule it out; 1 is kept for more columns than are allocated. m counts the rows handed over, and
// include and rules, when given, need m elements indexed by the original row number.
int VevTabelle(FILE *stream, int n, int m, const Vev_Column *columns, const int *include, const int *rules,
               int x, int flags, const int *header_spec, const char *const *header_texts, int below_count,
               const char *const *below)
{
    if (!stream || !VEV_WRITER.switches.column_tables || n < 1 || m < 1 || !columns)
        return 0;
    if (n > Vev_Columns_Allocated()) {
        // A caller's slip: the table is refused, the program goes on.
        PrintMessage("%s", "Fehler in Funktion 'VevTabelle': zu wenig Spalten allociert!");
        return 1;
    }
    Vev_Close_Open_Text(stream);

    if (flags & VEV_TABLE_FLAGS_896)
        VEV_setFlags(stream, 896);
    else if ((flags & VEV_TABLE_FLAGS_AROUND) || m >= Vev_Table_Row_Threshold())
        VEV_setFlags(stream, 640);

    Table_Work t;
    t.n = n;
    t.m = m;
    t.numeric.resize(static_cast<size_t>(n));
    t.values.resize(static_cast<size_t>(n));
    t.width.assign(static_cast<size_t>(n), 0);
    t.underline_rows.assign(2 * static_cast<size_t>(n), -1);
    t.bold_rows.assign(2 * static_cast<size_t>(n), -1);
    t.sums.assign(static_cast<size_t>(n), VEV_CELL_NONE);
    for (int j = 0; j < n; ++j) {
        t.numeric[j] = Vev_Column_Is_Numeric(&columns[j]);
        t.values[j] = _Values(columns[j], m);
    }
    _Select_Rows(t, columns, include, flags);
    bool any_sum = false;
    for (int j = 0; j < n; ++j) {
        if (t.numeric[j]) {
            // The extremes are looked for after _Select_Rows, so the marks fall on rows that are
            // printed. The sum below takes all rows, printed or not.
            _Extreme_Rows(columns[j].underline_mode, t.values[j], t.selected, &t.underline_rows[2 * j]);
            _Extreme_Rows(columns[j].bold_mode, t.values[j], t.selected, &t.bold_rows[2 * j]);
        }
        if (columns[j].sum) {
            t.sums[j] = t.numeric[j] ? _Sum(columns[j], t.values[j]) : VEV_CELL_NONE;
            any_sum = true;
        }
    }
    _Global_Extremes(t, x);
    // The widths depend on the selected rows, and the header lines and tab positions on the final
    // widths, so this order has to stay.
    _Widths(t, columns, flags);
    std::string header[3];
    _Header_Lines(t, columns, header);
    const std::vector<double> tabs = _Tab_Positions(t, columns);

    bool ok = true;
    if (!(flags & VEV_TABLE_NO_MOVES))
        ok &= VEV_setYPositionCM(stream, 1, 0.1) == 0;
    if (!header_spec) {
        ok &= Fprintf_Optional(stream, "#SHOWTABLE\n 0 0 0\n") >= 0;
    } else {
        int k[3];
        for (int i = 0; i < 3; ++i)
            k[i] = std::max(header_spec[i], 0);
        // The three counts announce how many header texts follow. A missing text is written as an
        // empty line, so that the number of lines still agrees with the counts.
        ok &= Fprintf_Optional(stream, "#SHOWTABLE\n %d %d %d\n", k[0], k[1], k[2]) >= 0;
        for (int i = 0; i < k[0] + k[1] + k[2]; ++i)
            ok &= _Write_Line(stream, header_texts && header_texts[i] ? header_texts[i] : "") == 0;
    }
    // These figures must match the lines written further down: the group line is left out when it
    // is empty, and the unit line under VEV_TABLE_NO_UNITS.
    const int caption_lines = header[0].empty() ? 1 : 2;
    ok &= Fprintf_Optional(stream, " %d %d -1 -1 %d", caption_lines, (flags & VEV_TABLE_NO_UNITS) ? 0 : 1,
                           static_cast<int>(tabs.size())) >= 0;
    if (flags & VEV_TABLE_LONG)
        ok &= Fprintf_Optional(stream, " 0 0 0 0 0 0 0 %d", 2) >= 0;
    ok &= Fprintf_Optional(stream, "\n") >= 0;
    // A table of two or more columns gets this line even without tab positions; it is then empty.
    if (n > 1) {
        for (double tab : tabs)
            ok &= Fprintf_Optional(stream, " %f", tab) >= 0;
        ok &= Fprintf_Optional(stream, "\n") >= 0;
    }
    for (int i = 0; i < 3; ++i) {
        if ((i == 0 && header[0].empty()) || (i == 2 && (flags & VEV_TABLE_NO_UNITS)))
            continue;
        ok &= _Write_Line(stream, header[i]) == 0;
    }

    std::vector<int> order;
    for (int i = 0; i < m; ++i)
        if (t.selected[i])
            order.push_back(i);
    // Only the printing order is turned. The list holds original row numbers, so marks, rules and
    // footnote keys still belong to their rows.
    if (flags & VEV_TABLE_REVERSED)
        std::reverse(order.begin(), order.end());
    for (size_t k = 0; k < order.size(); ++k) {
        const int i = order[k];
        std::string line = _Row_Line(t, columns, i);
        if (TABLE.rule_marks && TABLE.rule_marks[i])
            line += _Rule(0.5, 0.5);
        // These rules separate rows and are left out under the last printed one; the marked rules
        // above can be drawn there too.
        if (rules && rules[i] && k + 1 < order.size())
            line += _Rule(1.0, 1.0);
        ok &= _Write_Line(stream, line) == 0;
    }
    if (any_sum)
        ok &= _Write_Line(stream, _Sum_Line(t, columns)) == 0;

    ok &= Fprintf_Optional(stream, "#END_OF_TEXT\n") >= 0;
    if (!(flags & VEV_TABLE_NO_MOVES))
        VEV_setYPositionCM(stream, 1, -0.4);
    const int footnotes = Vev_Footnote_Count();
    if (footnotes > 0) {
        // Space is reserved for each footnote in the list, although the loop prints only those
        // with a use.
        VEV_reserveSpaceCM(stream, footnotes * VEV_SMALL_LINE_CM);
        VEV_setYPositionCM(stream, 1, -0.114);
        for (int i = 0; i < footnotes; ++i)
            if (Vev_Footnote_Uses(i) > 0)
                Vev_Note_Printf(stream, "╬/%s╬r %s", Vev_Footnote_Label(i), Vev_Footnote_Text(i));
        VEV_setYPositionCM(stream, 1, 0.228);
        Vev_Set_Left_Margin(stream, Vev_Get_Left_Margin());
    }
    if (below && below_count > 0) {
        VEV_reserveSpaceCM(stream, below_count * VEV_SMALL_LINE_CM);
        VEV_setYPositionCM(stream, 1, -0.19);
        for (int i = 0; i < below_count; ++i)
            Vev_Note_Printf(stream, "%s", below[i] ? below[i] : "");
        VEV_setYPositionCM(stream, 1, 0.19);
    }
    if (flags & VEV_TABLE_FLAGS_AROUND)
        VEV_setFlags(stream, 896);
    (void)ok;
    return 0;
}

// At first all m rows are switched on, and the caller may clear single ones before writing the
// table. The array belongs to the options and is released by Vev_Table_Options_Free. For m of 0 or
// less nothing is allocated; 1 reports a null pointer or a failed allocation.
int Vev_Table_Options_Init(Vev_Table_Options *options, int m)
{
    if (!options)
        return 1;
    *options = Vev_Table_Options{};
    options->reference_column = -1;
    if (m > 0) {
        options->rows = static_cast<int *>(std::malloc(sizeof(int) * static_cast<size_t>(m)));
        if (!options->rows)
            return 1;
        for (int i = 0; i < m; ++i)
            options->rows[i] = 1;
    }
    return 0;
}

void Vev_Table_Options_Free(Vev_Table_Options *options)
{
    if (!options)
        return;
    std::free(options->rows);
    options->rows = nullptr;
}

// The row count m comes before the column count n here, the reverse of VevTabelle. Without options
// a default set is built, used for one nested call and released again.
int Vev_Table_With_Options(FILE *stream, int m, int n, const Vev_Column *columns,
                           const Vev_Table_Options *options)
{
    if (!options) {
        Vev_Table_Options defaults;
        int result = 0;
        if (Vev_Table_Options_Init(&defaults, m) == 0 && stream)
            result = Vev_Table_With_Options(stream, m, n, columns, &defaults);
        Vev_Table_Options_Free(&defaults);
        return result;
    }
    TABLE.reference_column = options->reference_column;
    TABLE.rule_marks = options->rule_marks;
    // The caller's header lines are announced in the middle one of the three counts; without them
    // VevTabelle gets no header_spec and writes three zeros.
    const int header_rows[3] = {0, std::max(options->header_count, 0), 0};
    int result = VevTabelle(stream, n, m, columns, options->rows, options->rules, 0, options->flags,
                            options->header_count > 0 ? header_rows : nullptr, options->header_lines, 0, nullptr);
    TABLE.rule_marks = nullptr;
    TABLE.reference_column = -1;
    return result;
}

// Each parameter is a row here and each variant a column, so a parameter's data is indexed by the
// variant. The first pass formats the cells with field width 0 to find the widest, and the second
// prints them all with that common width.
void Vev_Variant_Table(FILE *stream, int rows, int variants, const Vev_Variant_Parameter *parameters)
{
    if (!stream || rows < 1 || variants < 1 || !parameters)
        return;
    Vev_Close_Open_Text(stream);
    int name_width = 0, type_width = 0, cell_width = 0;
    std::string cell;
    for (int r = 0; r < rows; ++r) {
        const Vev_Variant_Parameter &p = parameters[r];
        name_width = std::max(name_width, MT_String_Length(p.name));
        type_width = std::max(type_width, MT_String_Length(p.type));
        for (int v = 0; v < variants; ++v) {
            // A cell is its blank and its field: the field width is one less.
            Vev_Format_Column_Cell(p.type, p.data, v, 0, p.a, p.b, p.factor, 0, 0, &cell, nullptr);
            cell_width = std::max(cell_width, MT_String_Length(cell.c_str()) - 1);
        }
    }
    VEV_setYPositionCM(stream, 1, 0.1);
    // One position follows the name, one the unit, and one belongs to each variant after the
    // first, variants + 1 in all. Name width 10, type width 4, cell width 6 and three variants
    // give 11, 17, 24 and 31.
    Fprintf_Optional(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", variants + 1);
    double tab = name_width + 1;
    Fprintf_Optional(stream, " %f", tab);
    tab += type_width + 2;
    Fprintf_Optional(stream, " %f", tab);
    for (int v = 1; v < variants; ++v) {
        tab += cell_width + 1;
        Fprintf_Optional(stream, " %f", tab);
    }
    Fprintf_Optional(stream, "\n");
    for (int r = 0; r < rows; ++r) {
        const Vev_Variant_Parameter &p = parameters[r];
        // Types beginning with GEW get additional marks around the name and no unit; the empty
        // unit is still padded so that the cells stay in line.
        const bool bars = std::strncmp(p.type, "GEW", 3) == 0;
        std::string name = (bars ? "╬u╬b" : "╬b") + std::string(p.name) + (bars ? "╬r╬u" : "╬r");
        name += _Blanks(name_width - MT_String_Length(name.c_str()));
        std::string unit = bars ? std::string() : Vev_Type_Unit(p.type) + "╬r";
        unit += _Blanks(type_width - MT_String_Length(unit.c_str()));
        std::string line = name + "  " + unit;
        for (int v = 0; v < variants; ++v) {
            Vev_Format_Column_Cell(p.type, p.data, v, cell_width, p.a, p.b, p.factor, 0, 0, &cell, nullptr);
            line += cell;
        }
        if (r + 1 < rows)
            line += _Rule(1.0, 1.0);
        // The name goes as " %s ": the line's leading blank is the first.
        _Write_Line(stream, line);
    }
    Fprintf_Optional(stream, "#END_OF_TEXT\n");
    VEV_setYPositionCM(stream, 1, -0.4);
}
