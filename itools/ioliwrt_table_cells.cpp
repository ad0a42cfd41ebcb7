// ioliwrt_table_cells.cpp - column-table cells, column records and the
// footnote register (contracts in ioliwrt_table_cells.h).
#include "itools/ioliwrt_table_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/layout/vev_measure.h"

namespace {
// Bar diameters (mm) by the index of a bar group.
const double BAR_DIAMETERS_MM[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
const int BAR_DIAMETER_COUNT = static_cast<int>(sizeof BAR_DIAMETERS_MM / sizeof BAR_DIAMETERS_MM[0]);

const char DIAMETER_SIGN = '\x8C';  // diameter sign of the output font
const int ROW_THRESHOLD_START = 100;
const int FOOTNOTE_GROWTH = 5;      // entries added when the register is full

struct Footnote {
    int key;
    char label[VEV_FOOTNOTE_LABEL];
    char text[VEV_FOOTNOTE_TEXT];
    int uses;
};

// One state serves the whole program: tables built one after another share the footnotes and the
// allocated count until these are cleared or set again.
struct Table_Cell_State {
    std::vector<Footnote> footnotes; // capacity grows by FOOTNOTE_GROWTH
    int row_threshold = ROW_THRESHOLD_START;
    int allocated = 0;               // records of the last Vev_Columns_Alloc
};
Table_Cell_State CELLS;

bool _Starts(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

std::string _Blanks(int n)
{
    return std::string(static_cast<size_t>(std::max(n, 0)), ' ');
}

// text right-aligned in a field of width display columns.
std::string _Right(const std::string &text, int width)
{
    return _Blanks(width - MT_String_Length(text.c_str())) + text;
}

// value formatted with decimals, right-aligned in width columns (never cut).
std::string _Number(double value, int width, int decimals)
{
    char buffer[FORMAT_NUMBER_SIZE];
    decimals = std::clamp(decimals, 0, 15);
    formatNumber(value, (decimals == 0 ? 16 : 0) | FORMAT_NUMBER_NOPAD, 0, 0, decimals, buffer);
    return _Right(buffer, width);
}

// The footnote mark of key (the label raised) and its label's width; the
// use count of a found footnote grows.
std::string _Footnote_Mark(const int *key)
{
    if (!key)
        return std::string();
    // Each call that finds the key counts as a use, so formatting the same cell twice counts two.
    // An unregistered key gives an empty mark.
    for (Footnote &f : CELLS.footnotes) {
        if (f.key == *key) {
            ++f.uses;
            return std::string("╬/") + f.label + "╬r";
        }
    }
    return std::string();
}

// Drops up to n leading blanks of text.
std::string _Drop_Leading_Blanks(const std::string &text, int n)
{
    size_t k = 0;
    while (static_cast<int>(k) < n && k < text.size() && text[k] == ' ')
        ++k;
    return text.substr(k);
}

std::string _Marked(const std::string &field, int underline, int bold)
{
    // Underline is tested first, so a field with both flags set gets only the underline mark.
    if (underline)
        return " ╬u" + field + "╬r";
    if (bold)
        return " ╬b" + field + "╬r";
    return " " + field;
}

// Row r starts at byte r * max(a, b). With a = 0, b = 20 and width 10, row 3 starts at byte 60;
// its text is padded to 19 behind two blanks, and the last 10 of the 21 bytes are then cut,
// leaving width + 1 = 11.
std::string _Text_Cell(const char *data, int row, int width, int a, int b)
{
    int m = std::max(a, b);
    const char *text = data ? data + static_cast<long>(row) * std::max(m, 0) : "";
    // A record may fill all its m bytes without a terminator, hence the bounded length. With m = 0
    // the row offset is 0 too, and every row shows the same text.
    size_t length = m > 0 ? strnlen(text, static_cast<size_t>(m)) : std::strlen(text);
    std::string value(text, length);
    if (length > 999)
        value = "?????";
    // "  %-w.ws": two blanks, the text cut to w and padded to w.
    int w = std::max(a < b ? b - 1 : width - 1, 0);
    value.resize(std::min(value.size(), static_cast<size_t>(w)));
    std::string out = "  " + value + _Blanks(w - static_cast<int>(value.size()));
    // Markup takes no room on the page: blanks keep the field's width.
    out += _Blanks(static_cast<int>(out.size()) - MT_String_Length(out.c_str()));
    if (a < b) {
        size_t cut = static_cast<size_t>(std::max(b - width, 0));
        out.resize(out.size() > cut ? out.size() - cut : 0);
    }
    return out;
}

std::string _Char_Cell(const char *data, int row, int width)
{
    // The character goes to index width / 2, so the field is at least one longer than that; width
    // 0 still gives one place. A zero character leaves the field blank.
    std::string field = _Blanks(std::max(width, width / 2 + 1));
    if (data && data[row])
        field[static_cast<size_t>(width / 2)] = data[row];
    return " " + field;
}

// Null data and a count of 0 return an empty string without padding; the other cells are
// right-aligned to width + 1 display columns.
std::string _Bar_Group_Cell(const Vev_Bar_Group *data, int row, int width)
{
    if (!data)
        return std::string();
    const Vev_Bar_Group &g = data[row];
    char text[64];
    if (g.count == 0)
        return std::string();
    if (g.count < 0) {
        std::snprintf(text, sizeof text, "---  ");
    } else {
        char diameter[16] = "?";
        if (g.diameter_index >= 0 && g.diameter_index < BAR_DIAMETER_COUNT)
            std::snprintf(diameter, sizeof diameter, "%.0f", BAR_DIAMETERS_MM[g.diameter_index]);
        if (g.bundle < 2)
            std::snprintf(text, sizeof text, " ╬b%s%d %c %s╬r", "╬u", g.count, DIAMETER_SIGN, diameter);
        else
            std::snprintf(text, sizeof text, " ╬b%s%d %c %s %der Bnd.╬r", "╬u", g.count, DIAMETER_SIGN,
                          diameter, g.bundle);
    }
    // At most 29 characters, never half a markup.
    std::string cell(text, std::min<size_t>(std::strlen(text), 29));
    // The cut can fall between the markup byte 0xCE and its command letter. A nine-digit count
    // with a two-digit diameter and a one-digit bundle makes 30 bytes: the cut drops the final r,
    // and a lone 0xCE would take the next character written as its command.
    if (!cell.empty() && cell.back() == '\xCE')
        cell.pop_back();
    return _Blanks(width - MT_String_Length(cell.c_str()) + 1) + cell;
}
} // namespace

int Vev_Columns_Allocated()
{
    return CELLS.allocated;
}

// *records must be null or come from an earlier call, as it is passed to realloc and free. Every
// record is reset, including those already filled, so columns must be set up after the last
// resize.
int Vev_Columns_Alloc(int n, Vev_Column **records)
{
    if (!records)
        return 1;
    if (n <= 0) {
        std::free(*records);
        *records = nullptr;
        CELLS.allocated = 0;
        return 0;
    }
    // Kept in a separate pointer because a failed realloc leaves the old block valid; storing null
    // in *records would lose it.
    void *memory = std::realloc(*records, sizeof(Vev_Column) * static_cast<size_t>(n));
    if (!memory)
        return 1;
    *records = static_cast<Vev_Column *>(memory);
    for (int i = 0; i < n; ++i) {
        Vev_Column &c = (*records)[i];
        // realloc does not initialise new memory. This zeroes the pointers, modes and sum first,
        // so that only the nonzero defaults need setting.
        c = Vev_Column{};
        std::snprintf(c.caption, sizeof c.caption, "Nr");
        std::snprintf(c.type, sizeof c.type, "ZZ");
        c.width = 4;
        c.stride = -1;
        c.factor = 1.0;
        c.tab_stop = 1;
    }
    // Set only on success and not tied to a particular array: with two arrays in use, the count
    // describes the one allocated last.
    CELLS.allocated = n;
    return 0;
}

int Vev_Type_Is_Numeric(const char *type)
{
    if (!type)
        return 0;
    // Numeric is whatever has none of the four prefixes, so an empty type is numeric as well, and
    // a unit must not begin with one of these words.
    return !(_Starts(type, "TXT") || _Starts(type, "CHAR") || _Starts(type, "GEW") || _Starts(type, "ZZ"));
}

int Vev_Column_Is_Numeric(const Vev_Column *record)
{
    return record ? Vev_Type_Is_Numeric(record->type) : 0;
}

std::string Vev_Type_Unit(const char *type)
{
    if (!type)
        return std::string();
    if (Vev_Type_Is_Numeric(type))
        return type;
    // "TXT kN" gives "kN". The length test keeps type + 4 inside the text: a bare "TXT" has no
    // fifth character.
    if ((_Starts(type, "TXT") || _Starts(type, "GEW")) && std::strlen(type) > 4)
        return type + 4;
    return std::string();
}

std::string Vev_Column_Unit(const Vev_Column *record)
{
    return record ? Vev_Type_Unit(record->type) : std::string();
}

int Vev_Visible_Length(const char *text)
{
    if (!text)
        return 0;
    int scripted = 0;
    bool in_script = false;
    for (const char *p = text; *p; ++p) {
        if (*p == '\xCE' && p[1]) {
            if (p[1] == '/' || p[1] == '\\')
                in_script = true;
            else if (p[1] == 'r')
                in_script = false;
            else if (p[1] == '{') {
                // A braced command is passed over up to its closing brace, so its content is not
                // counted as raised or lowered text. Without a closing brace the count ends here.
                const char *end = std::strchr(p, '}');
                if (!end)
                    break;
                p = end;
                continue;
            }
            ++p;
            continue;
        }
        if (in_script && *p != '\n' && *p != '\r')
            ++scripted;
    }
    // The cast drops the fraction: four scripted characters deduct 0.8, which becomes 0, and five
    // deduct 1.
    return MT_String_Length(text) - static_cast<int>(0.2 * scripted);
}

// --- footnotes ---------------------------------------------------------------

int Vev_Footnote_Add(int key, const char *label, const char *text)
{
    if (!label || !text)
        return -1;
    Footnote entry{};
    entry.key = key;
    std::snprintf(entry.label, sizeof entry.label, "%s", label);
    std::snprintf(entry.text, sizeof entry.text, "%s", text);
    // The shortened label is compared, so two labels that differ only after their ninth character
    // count as the same. Labels go before keys: when both are registered the result is 0, not the
    // count.
    for (const Footnote &f : CELLS.footnotes)
        if (!std::strcmp(f.label, entry.label))
            return 0;
    for (const Footnote &f : CELLS.footnotes)
        if (f.key == key)
            return static_cast<int>(CELLS.footnotes.size());
    // Growing moves the entries, so pointers obtained earlier from Vev_Footnote_Label and
    // Vev_Footnote_Text must not be used after an addition.
    if (CELLS.footnotes.size() == CELLS.footnotes.capacity())
        CELLS.footnotes.reserve(CELLS.footnotes.size() + FOOTNOTE_GROWTH);
    CELLS.footnotes.push_back(entry);
    return static_cast<int>(CELLS.footnotes.size());
}

int Vev_Footnote_Count()
{
    return static_cast<int>(CELLS.footnotes.size());
}

void Vev_Footnotes_Clear()
{
    // Swapping with an empty vector gives the storage back; clear() would keep the capacity.
    std::vector<Footnote>().swap(CELLS.footnotes);
}

const char *Vev_Footnote_Label(int i)
{
    return i >= 0 && i < Vev_Footnote_Count() ? CELLS.footnotes[static_cast<size_t>(i)].label : nullptr;
}

const char *Vev_Footnote_Text(int i)
{
    return i >= 0 && i < Vev_Footnote_Count() ? CELLS.footnotes[static_cast<size_t>(i)].text : nullptr;
}

int Vev_Footnote_Uses(int i)
{
    return i >= 0 && i < Vev_Footnote_Count() ? CELLS.footnotes[static_cast<size_t>(i)].uses : 0;
}

int Vev_Footnote_Label_Width()
{
    int width = 0;
    // Covers all registered labels, used or not, so adding a longer one changes the width of cells
    // formatted afterwards.
    for (const Footnote &f : CELLS.footnotes)
        width = std::max(width, MT_String_Length(f.label));
    return width;
}

void Vev_Set_Table_Row_Threshold(int n)
{
    CELLS.row_threshold = n;
}

int Vev_Table_Row_Threshold()
{
    return CELLS.row_threshold;
}

void Vev_Reset_Table_Cells()
{
    Vev_Footnotes_Clear();
    CELLS.row_threshold = ROW_THRESHOLD_START;
    CELLS.allocated = 0;
}

// --- cells -------------------------------------------------------------------

std::string Vev_Special_Cell_Text(double value, int width)
{
    if (std::isnan(value)) // never a printed "nan"
        return _Right("n.e. ", width);
    // The markers are compared exactly, so the raw value has to be passed in. Once multiplied by a
    // column factor other than 1, a marker would normally print as a huge number.
    if (value == -VEV_CELL_INFINITY)
        return _Right("-\xEC  ", width);
    if (value == VEV_CELL_INFINITY)
        return _Right(" \xEC  ", width);
    if (value == VEV_CELL_NOT_DETERMINABLE)
        return _Right("n.e. ", width);
    if (value == VEV_CELL_AUTO)
        return _Right("auto", width);
    if (value == VEV_CELL_NONE)
        return _Right("---", width);
    if (value == VEV_CELL_BLANK)
        return _Right(" ", width);
    // Empty means "not special" to the caller. The blank marker stays distinct even at width 0,
    // because its text holds at least one blank.
    return std::string();
}

int Vev_Format_Column_Cell(const char *type, const void *data, int row, int width, int a, int b,
                           double factor, int underline, int bold, std::string *output,
                           const int *footnote_key)
{
    if (!type || !output)
        return -1;
    row = std::max(row, 0);
    const std::string mark = _Footnote_Mark(footnote_key);
    // The widest label counts, not this cell's own, so that cells with long, short or no marks end
    // at the same column. Without a key pointer no room is reserved.
    const int label_width = footnote_key && !CELLS.footnotes.empty() ? Vev_Footnote_Label_Width() : 0;
    std::string cell;
    if (_Starts(type, "TXT")) {
        cell = _Text_Cell(static_cast<const char *>(data), row, width, a, b);
    } else if (_Starts(type, "CHAR")) {
        cell = _Char_Cell(static_cast<const char *>(data), row, width);
    } else if (_Starts(type, "GEW")) {
        cell = _Bar_Group_Cell(static_cast<const Vev_Bar_Group *>(data), row, width);
    } else if (_Starts(type, "ZZ")) {
        // Row 0 shows 1 for b = 0 or b = 1, and 5 for b = 5.
        std::string field = _Number(row + (b < 1 ? 1 : b), width, 0);
        cell = _Marked(_Drop_Leading_Blanks(field, label_width), underline, bold);
    } else {
        double value = data ? static_cast<const double *>(data)[row] : 0.0;
        std::string field = Vev_Special_Cell_Text(value, width);
        bool special = !field.empty();
        if (!special) {
            double shown = factor * value;
            // In columns with this unit a shown value below 1e-8 in magnitude becomes a centred
            // dash; the test comes after the factor is applied.
            if (std::strstr(type, "cm╬/2") && std::fabs(shown) < 1e-8) {
                field = _Blanks(width);
                if (width > 0)
                    field[static_cast<size_t>(width / 2)] = '-';
            } else {
                field = _Number(shown, width, b);
            }
        }
        // With width 8 and label width 2, "12.5" has four leading blanks and gives up two. One
        // blank, six columns of field and two of label make 9, which is width + 1. A full field of
        // eight digits loses nothing and the cell grows to 11.
        field = _Drop_Leading_Blanks(field, label_width);
        // Special values lose the underline but keep bold.
        cell = special ? _Marked(field, 0, bold) : _Marked(field, underline, bold);
    }
    // A row whose key is not registered has an empty mark and gets blanks for the full label
    // width.
    if (label_width > 0)
        cell += mark + _Blanks(label_width - MT_String_Length(mark.c_str()));
    *output = cell;
    return 0;
}
