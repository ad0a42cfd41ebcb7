// sheet_columns.cpp - column header lists and their legend (see
// sheet_columns.h).
#include "kits/sheet/sheet_columns.h"

#include <algorithm>
#include <cstring>

#include "itools/util_alloc.h"
#include "itools/utilx_strings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"

namespace {

// Builds the column array of a table, held either by a Sheet_Column_List or by a caller's
// variable, and draws headers, rule and legend from it. An Init call fills each slot with
// placeholder values; Append then overwrites the slots from index 0 on, so the order of the
// appends is the order from left to right. Header drawing looks only at the described columns of a
// list, while the symbol row and the legend take a bare array and an explicit count. Font and text
// colour are shared kit settings, and only the list's header drawing puts them back.
const int SYMBOL_FONT = 0x11000;
const int TEXT_FONT = 4096;

// The texts grey when 0 (one for the symbol rows of bare arrays, one for
// the headers of lists, one for the legend).
int SYMBOLS_STATE = 1;
int HEADERS_STATE = 1;
int LEGEND_STATE = 1;

// n / 2 rounded half away from zero.
int Half(int n)
{
    // The sign is split off because integer division cuts toward zero: 63 gives 64 / 2 = 32 and
    // -63 gives -32, where a plain n / 2 would give 31 and -31.
    return n >= 0 ? (n + 1) / 2 : -((-n + 1) / 2);
}

void Placeholders(Sheet_Column *columns, int n)
{
    for (int i = 0; i < n; ++i) {
        Sheet_Column &c = columns[i];
        // Zeroing leaves the subscript empty, so a placeholder is drawn as a plain centred symbol.
        std::memset(&c, 0, sizeof c);
        Copy_String_Padded(c.explanation, "Welcher Faktor ?", int(sizeof c.explanation));
        Copy_String_Padded(c.symbol, "???", int(sizeof c.symbol));
        Copy_String_Padded(c.unit, "???", int(sizeof c.unit));
        // 68 is the width 63 plus the gap 5, so placeholder columns adjoin without overlapping.
        c.x = 68 * i;
        c.extra = 6;
        c.width = 63;
        c.gap = 5;
    }
}

// The array reallocated to n placeholder columns (freed for n < 1).
Sheet_Column *Resize(Sheet_Column *columns, int n)
{
    if (n < 1) {
        // Util_Free gets the address of the local copy; the caller's pointer changes only because
        // both Init functions store the null returned here.
        Util_Free(&columns);
        return nullptr;
    }
    columns = static_cast<Sheet_Column *>(
        Util_Realloc(columns, n * int(sizeof(Sheet_Column)), 1));
    // All n slots are rewritten, so no description from before the reallocation survives.
    if (columns)
        Placeholders(columns, n);
    return columns;
}

// Count 0 makes the next Append start at slot 0 again. A min_right of -1 loses the comparison in
// the header drawing against any right end from 0 up.
void Set_Kept(Sheet_Column_List *list)
{
    const int kept[5] = {0, 1, 1, 0, 0};
    std::copy(kept, kept + 5, list->kept);
    list->count = 0;
    list->min_right = -1;
}

int Centre(int x, const Sheet_Column &c)
{
    // For the placeholder column 1 in a block at x = 10 this is 10 + 68 + 32 = 110.
    return x + c.x + Half(c.width);
}

// A symbol, with its subscript when it has one, centred on cx at y.
void Centred_Symbol(int cx, int y, const Sheet_Column &c, int *state)
{
    if (c.subscript[0])
        _Sheet_Symbol_Index_Aligned(cx, y, c.symbol, c.subscript, 1, 4, state);
    else
        _Sheet_Label_Centred(cx, y, c.symbol, state);
}

} // namespace

Sheet_Column *Sheet_Columns_Init(Sheet_Column_List *list, int n)
{
    list->first = 0;
    list->origin = 0;
    Set_Kept(list);
    // The present pointer goes straight into the reallocation or the free, so it has to be null or
    // a live array from an earlier call.
    list->columns = Resize(list->columns, n);
    // Capacity follows the result, not the request: when no array came back it is 0 and Append
    // refuses.
    list->capacity = list->columns ? n : 0;
    return list->columns;
}

Sheet_Column *Sheet_Columns_Init_Apart(Sheet_Column_List *list, int n, Sheet_Column **array)
{
    Set_Kept(list);
    *array = Resize(*array, n);
    // Without an own array the header drawing counts 0 columns, too; the caller fills *array
    // directly.
    list->columns = nullptr;
    list->capacity = 0;
    return *array;
}

void Sheet_Columns_Clear(Sheet_Column_List *list)
{
    list->count = 0;
    Util_Free(&list->columns);
    // With capacity 0, Append answers null until Init provides a new array.
    list->capacity = 0;
}

int Sheet_Columns_Width(const Sheet_Column_List *list)
{
    // An empty list still answers origin + 8. Two columns of width 63 and gap 5 at origin 0 give 8
    // + 68 + 68 = 144.
    int w = list->origin + 8;
    for (int i = 0; i < list->count && list->columns; ++i)
        w += list->columns[i].width + list->columns[i].gap;
    return w;
}

Sheet_Column *Sheet_Columns_Append(Sheet_Column_List *list, const char *explanation,
                                   const char *symbol, const char *subscript, const char *unit,
                                   int extra, int width, int gap)
{
    if (!list->columns || list->count < 0 || list->count >= list->capacity)
        return nullptr;
    Sheet_Column &c = list->columns[list->count];
    // Measured before count rises, so only the earlier columns are included: at origin 0 the first
    // column starts at 8 and, after a column of 63 + 5, the second at 76.
    const int x = Sheet_Columns_Width(list);
    Copy_String_Padded(c.explanation, explanation ? explanation : "", int(sizeof c.explanation));
    Copy_String_Padded(c.symbol, symbol ? symbol : "", int(sizeof c.symbol));
    Copy_String_Padded(c.subscript, subscript ? subscript : "", int(sizeof c.subscript));
    Copy_String_Padded(c.unit, unit ? unit : "", int(sizeof c.unit));
    c.x = x;
    c.extra = extra;
    c.width = width;
    c.gap = gap;
    ++list->count;
    // Points into the list's array, so it is good only until the next Init or Clear.
    return &c;
}

void Sheet_Draw_Column_Symbols(int x, int y, int, int count, const Sheet_Column *columns)
{
    if (count < 1 || !columns)
        return;
    Sheet_Set_Font(SYMBOL_FONT);
    Sheet_Set_Text_Colour(BLACK_CI);
    // Symbols and units are drawn in two passes, so that font and colour are set once per row.
    for (int i = 0; i < count; ++i)
        Centred_Symbol(Centre(x, columns[i]), y - 31, columns[i], &SYMBOLS_STATE);
    Sheet_Set_Font(TEXT_FONT);
    Sheet_Set_Text_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < count; ++i)
        _Sheet_Label_Centred(Centre(x, columns[i]), y - 15, columns[i].unit, &SYMBOLS_STATE);
    Sheet_Set_Text_Colour(BLACK_CI);
    Sheet_Set_Draw_Lines(1);
    // The rule ends behind the last array element, which must therefore be the rightmost column.
    // Two placeholders at x = 10 give 10 + 68 + 63 + 5 = 146.
    const Sheet_Column &last = columns[count - 1];
    Sheet_Draw_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Sheet_Draw_Column_Headers(int x, int y, const Sheet_Column_List *list)
{
    const int colour = Sheet_Text_Colour(), font = Sheet_Font();
    const int n = list->columns ? list->count : 0;
    bool units = false;
    // A single non-empty unit is enough to lift the whole symbol row from y - 16 to y - 31.
    for (int i = 0; i < n; ++i)
        units = units || list->columns[i].unit[0] != '\0';
    Sheet_Set_Font(SYMBOL_FONT);
    Sheet_Set_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; ++i)
        Centred_Symbol(Centre(x, list->columns[i]) - 4, units ? y - 31 : y - 16, list->columns[i],
                       &HEADERS_STATE);
    if (units) {
        Sheet_Set_Font(TEXT_FONT);
        Sheet_Set_Text_Colour(Nearest_RGB_Color(160, 160, 164));
        for (int i = 0; i < n; ++i)
            _Sheet_Label_Centred(Centre(x, list->columns[i]) - 4, y - 15, list->columns[i].unit,
                                 &HEADERS_STATE);
    }
    Sheet_Set_Draw_Lines(1);
    // min_right is an absolute x in the area, not an offset from the start of the block, so it is
    // compared after x has been added.
    const int right = std::max(x + Sheet_Columns_Width(list), list->min_right);
    Sheet_Draw_Line(x, y - 9, right, y - 9);
    Sheet_Set_Text_Colour(colour);
    Sheet_Set_Font(font);
}

void Sheet_Draw_Column_Legend(int x, int y, int count, const Sheet_Column *columns)
{
    // Set before the count check, so even a call without columns leaves the legend's colour and
    // font selected.
    Sheet_Set_Text_Colour(Nearest_RGB_Color(128, 128, 128));
    Sheet_Set_Font(TEXT_FONT);
    if (count < 1 || !columns)
        return;
    // The offset is estimated from string lengths. Six symbol and two subscript characters need 48
    // + 12 + 5 = 65, which replaces the minimum of 50; columns without an explanation do not widen
    // it.
    int e = 50;
    for (int i = 0; i < count; ++i)
        if (columns[i].explanation[0])
            e = std::max(e, 8 * int(std::strlen(columns[i].symbol)) +
                                6 * int(std::strlen(columns[i].subscript)) + 5);
    for (int i = 0; i < count; ++i) {
        const Sheet_Column &c = columns[i];
        if (!c.explanation[0])
            continue;
        if (SHEET_AREA >= 0) {
            if (c.subscript[0])
                _Sheet_Symbol_Index(x, y, c.symbol, c.subscript, &LEGEND_STATE);
            else
                _Sheet_Label(x, y, c.symbol, LEGEND_STATE);
            _Sheet_Label(x + e, y, c.explanation, LEGEND_STATE);
        }
        // Skipped columns never get here, so they leave no blank line in the legend.
        y += 18;
    }
}
