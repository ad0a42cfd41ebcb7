// ioliwrt_columns.h - column rows of the general output-list writer: rows
// of cells aligned by tab stops, written through the text layer.
//
// Vev_Columns sets the column positions (cm) as tab stops of the text
// format; each Vev_Cell_Printf writes one cell, the tab markup "╬t" before
// it (but before the first cell of a row whose column stands at the left
// edge), and the last cell of a row ends the line. Vev_End_Rows ends the
// text block and the rows. Columns set again while rows are open take
// effect at the next cell: the open rows are ended first (their text block
// closed), then the new columns are set and the cell written with them.
#pragma once

#include <cstdio>

inline constexpr int VEV_MAX_COLUMNS = 100; // column positions kept (tab stops of the text layer)

// The column state.
struct Vev_Column_Rows {
    int count;           // columns; 0 none
    int cell;            // index of the next cell; -1 none
    int first_at_edge;   // 1: the first column is the left edge (no tab stop)
    int rows_open;       // 1 between Vev_Columns and Vev_End_Rows
    int columns_pending; // 1: columns set while rows were open
    double positions[VEV_MAX_COLUMNS]; // cm, of the last Vev_Columns
};
extern Vev_Column_Rows VEV_COLUMN_ROWS;

// No columns, no rows open (program start; also what Vev_End_Rows leaves).
void Vev_Reset_Column_Rows();

// Columns at n positions (cm; at most VEV_MAX_COLUMNS are kept) in the list
// style: a first position that rounds to 0.00 is the left edge and gets no
// tab stop; the others get tab stops (unit flags 2). n <= 0 (or no
// positions) closes the rows without tab stops. The next cell is the first
// of a row.
void Vev_Columns(int n, const double *positions);
void Vev_Columns2(double a, double b);
void Vev_Columns3(double a, double b, double c);

// Writes the next cell (formatted into 255 bytes) and returns the index of
// the cell after it (0 after the last of a row). Nothing and 0 when no rows
// are open or the stream is missing.
int Vev_Cell_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));

// Three cells: first, second and the formatted third.
int Vev_Cells3(FILE *stream, const char *first, const char *second, const char *format, ...)
    __attribute__((format(printf, 4, 5)));

// Three cells, the third "a sign b" with a formatted by format_a and b by
// format_b (each a format of one double), the sign a byte ("%c").
int Vev_Comparison_Cells(FILE *stream, const char *first, const char *second, const char *format_a,
                         double a, int sign, const char *format_b, double b);
// As Vev_Comparison_Cells when ok; otherwise the third cell is the bold a,
// sign and b, two blanks and text, and a bold "!!" follows at the right edge
// of the row (0.38 cm up, left indent at the page width, then back).
int Vev_Comparison_Cells_Mark(FILE *stream, const char *first, const char *second, const char *format_a,
                              double a, int sign, const char *format_b, double b, int ok, const char *text);

// Ends the text block and clears the column state; the result of
// Vev_End_Text.
int Vev_End_Rows(FILE *stream);
