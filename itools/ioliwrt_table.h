// ioliwrt_table.h - the column table writer of the general output-list
// writer: a table of numbers and texts as one "#SHOWTABLE" block, one
// column per column record (ioliwrt_table_cells.h) and one row per data
// index, with group captions, captions and a unit line, a selection of rows
// (all, or where values turn, change sign or reach their extremes), marked
// extremes, rules under rows, a sum row and the footnotes below; its
// options record; and the variant table, named parameters over several
// variants.
//
// Nothing in the program's own chapters calls it; it belongs to the
// library's interface.
#pragma once

#include <cstdio>

#include "itools/ioliwrt_table_cells.h"

// Flags of VevTabelle.
enum {
    VEV_TABLE_NO_UNITS = 0x1,        // no unit line (format line "0" instead of "1")
    VEV_TABLE_SKIP_ZERO_ROWS = 0x2,  // rows whose numeric cells all round to 0 are left out
    VEV_TABLE_NO_MOVES = 0x4,        // no vertical moves before and after the block
    VEV_TABLE_LONG = 0x8,            // the format line ends " 0 0 0 0 0 0 0 2"
    VEV_TABLE_TURNING_ROWS = 0x10,   // first, last, turning, sign-change and extreme rows
    VEV_TABLE_WIDEST_VALUE = 0x20,   // widths cover the value of largest magnitude
    VEV_TABLE_FLAGS_AROUND = 0x40,   // VEV_setFlags 640 before and 896 after
    VEV_TABLE_FIXED_WIDTHS = 0x80,   // captions and units do not widen the columns
    VEV_TABLE_EXTREME_ROWS = 0x100,  // only the rows of the extremes
    VEV_TABLE_REVERSED = 0x200,      // rows last to first
    VEV_TABLE_FLAGS_896 = 0x400,     // VEV_setFlags 896 before the table
};

// Global extreme selectors of VevTabelle (besides 1 .. n / -1 .. -n for the
// largest / smallest value of one column).
inline constexpr int VEV_TABLE_ALL_MAX = 999;
inline constexpr int VEV_TABLE_ALL_MIN = -999;
inline constexpr int VEV_TABLE_ALL_BOTH = 9999;

// Writes the table (n columns, m rows) as one block; columns must come from
// Vev_Columns_Alloc. include (int per row or null): rows with 0 are never
// written. rules (int per row or null): a rule under the marked rows (not
// under the last). x: global extreme selector (0 none, 1 .. n the largest
// value of column x, -1 .. -n the smallest of column |x|, above n the
// largest of all numeric columns, below -n the smallest, 9999 and 999999
// both), underlined and bold. header_spec (three ints or null) and
// header_texts: the block's leading, title and explanation lines. below:
// below_count note lines after the table.
// Result: 0 when written or when there is nothing to write (no stream, the
// column-table switch off, n or m below 1); 1 when n exceeds the allocated
// column records: then nothing is written and the message "Fehler in
// Funktion 'VevTabelle': zu wenig Spalten allociert!" is shown (the program
// goes on).
int VevTabelle(FILE *stream, int n, int m, const Vev_Column *columns, const int *include, const int *rules,
               int x, int flags, const int *header_spec, const char *const *header_texts, int below_count,
               const char *const *below);

// The options of Vev_Table_With_Options.
struct Vev_Table_Options {
    int flags;                 // VevTabelle flags, 0
    int *rows;                 // owned, int per row, all 1: the row selection (include)
    const int *rules;          // rules under rows, none
    const int *rule_marks;     // thin rules under rows, none
    int reference_column;      // -1: rows where this column keeps its value while another changes
    int header_count;          // 0: title lines
    const char *const *header_lines; // none
};

// Options for m rows (all selected); 0, or 1 for a null record or when the
// memory runs out (the record then selects no rows: null).
int Vev_Table_Options_Init(Vev_Table_Options *options, int m);
// Releases the row selection. Nothing for null.
void Vev_Table_Options_Free(Vev_Table_Options *options);

// VevTabelle through an options record (m rows, n columns): without options
// default ones for m rows; the title lines go to the block's second header
// group. The reference column and the thin-rule marks hold for this table
// only. Result as VevTabelle (0 without a stream).
int Vev_Table_With_Options(FILE *stream, int m, int n, const Vev_Column *columns,
                           const Vev_Table_Options *options);

// A parameter row of the variant table: its name, its type (a column type;
// "GEW" a bar-group row) with the two cell integers, the values of each
// variant and the factor.
struct Vev_Variant_Parameter {
    char name[45];
    char type[15];
    int a;
    int b;
    const void *data; // one value per variant, as the type reads it
    double factor;
};

// A table of rows named parameters (rows) over variants columns; nothing
// without a stream or for counts below 1.
void Vev_Variant_Table(FILE *stream, int rows, int variants, const Vev_Variant_Parameter *parameters);
