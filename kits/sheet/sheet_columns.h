// sheet_columns.h - column header lists of the input sheets' tables: each
// column has a symbol (with an optional subscript), a unit and a legend
// text; the list lays the columns out side by side and draws the headers,
// the rule under them and the legend into the current area (SHEET_AREA).
//
// Columns never described show "???" and the legend text "Welcher Faktor ?".
// Symbols are drawn black in font 0x11000 (4096 bold), units RGB 160, 160,
// 164 and the legend RGB 128, 128, 128 in font 4096.
#pragma once

// One column (200 bytes; the field order is kept).
struct Sheet_Column {
    char explanation[101]; // legend text; empty: the column is left out of the legend
    char symbol[51];       // header symbol
    char subscript[11];    // subscript of the symbol ("" none)
    char unit[21];         // unit under the symbol
    int x;                 // left offset from the list's origin, pixels (68 x index)
    int extra;             // kept for the table that uses the column (6)
    int width;             // column width, pixels (63)
    int gap;               // space behind the column, pixels (5)
};
static_assert(sizeof(Sheet_Column) == 200);

// A column list. A list starts zeroed (no array) before its first Init.
struct Sheet_Column_List {
    int first;             // kept (0)
    int origin;            // x offset of the column block, pixels
    int kept[5];           // kept for the table that uses the list (0, 1, 1, 0, 0)
    int count;             // columns described so far
    Sheet_Column *columns; // the list's own array (null for a list kept apart)
    int min_right;         // > 0: the rule under the headers reaches at least to this x (-1)
    int capacity;          // columns the own array holds
};

// Sets first, origin, the kept ints and count, reallocates the list's array
// to n placeholder columns (column i at x = 68 i) and answers it; min_right
// -1. Null for n < 1 (the array is freed).
Sheet_Column *Sheet_Columns_Init(Sheet_Column_List *list, int n);

// The same for an array held in the caller's variable *array (reallocated
// from it, answered and stored there); the list's own array pointer becomes
// null (it takes no appends) and its first int and origin stay.
Sheet_Column *Sheet_Columns_Init_Apart(Sheet_Column_List *list, int n, Sheet_Column **array);

// Count 0 and the list's own array freed.
void Sheet_Columns_Clear(Sheet_Column_List *list);

// origin + 8 + the sum of width + gap over the described columns.
int Sheet_Columns_Width(const Sheet_Column_List *list);

// Describes the next column at x = Sheet_Columns_Width before the append;
// the texts are cut to 100, 50, 10 and 20 characters (null: empty). Answers
// the column, or null when the list's array has no room left (nothing
// changes then).
Sheet_Column *Sheet_Columns_Append(Sheet_Column_List *list, const char *explanation,
                                   const char *symbol, const char *subscript, const char *unit,
                                   int extra, int width, int gap);

// Symbol row at y - 31, unit row at y - 15 and the rule at y - 9 for `count`
// columns of a bare array, the block starting at x. Nothing for count < 1.
void Sheet_Draw_Column_Symbols(int x, int y, int unused, int count, const Sheet_Column *columns);

// Headers of a list: symbols at y - 31 (y - 16 when no column has a unit),
// units at y - 15, the rule at y - 9 from x to x + Sheet_Columns_Width (or
// min_right). Font and text colour are kept.
void Sheet_Draw_Column_Headers(int x, int y, const Sheet_Column_List *list);

// One legend line per column with an explanation, 18 pixels apart from y:
// the symbol at x and the explanation at x + e, e the largest of 50 and
// 8 x symbol length + 6 x subscript length + 5.
void Sheet_Draw_Column_Legend(int x, int y, int count, const Sheet_Column *columns);
