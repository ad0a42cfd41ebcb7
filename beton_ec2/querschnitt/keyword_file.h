// keyword_file.h - the polygon keyword text file: the plain-text exchange
// format in which a user or another tool hands over the geometry of a
// polygon section and lists of design internal forces; its block reader,
// point reader and file import, the sheet that asks for the file, the two
// writers, and the line reader of the remark lines of the older programs'
// input files.
//
// File format (code page 850 except the comment block, see below):
//   - A line beginning with "#" opens a block; only the character after the
//     "#" decides the block (case-sensitive), the rest of the line is
//     ignored: "#B", "#Berandung" and "#Berandung (je 2 Argumente ...)" open
//     the same kind of block. Lines before the first keyword line belong to
//     no block.
//   - The other lines of a block are data lines: numbers separated by
//     blanks, tabs or semicolons (a run counts as one separator); a comma in
//     a number stands for the decimal point; a token only has to begin with
//     a number ("12.5cm" is 12.5). Numbers are read as doubles.
//   - The numbers form rows of a fixed width; a row may continue on the next
//     line, and without a text column several rows may stand on one line.
//     With a text column the rest of the line behind a row's last value
//     (after blanks, tabs and semicolons) is the row's text, and each line
//     holds at most one row.
//   - Lines may end in LF or CR LF and may be of any length.
//
// Blocks in use: B boundary (y, z in cm; the first block, 255 rows),
// A opening (y, z; up to 5 blocks of 49 rows), E single-bar group (y, z;
// up to 64 blocks of 49 rows), L line-reinforcement run (y, z; up to 64
// blocks of 49 rows), P point openings (y, z, area; the first block, 255
// rows), S design internal forces (3 to 6 values and a name of up to 40
// characters; the first block, 9999 rows), K comment (read by nobody).
// A table of n rows takes at most n - 1 rows of a block; a block with more
// rows is refused, never cut.
#pragma once

#include <cstdio>

// What ended the reading of a block.
enum Keyword_Read_Code {
    KEYWORD_READ_OK = 0,         // the block ended at a keyword line or the end of the file
    KEYWORD_READ_NO_BLOCK,       // no block of the letter with data lines
    KEYWORD_READ_NOT_A_NUMBER,   // a token that does not begin with a number
    KEYWORD_READ_TOO_MANY_ROWS,  // more rows than the table takes
    KEYWORD_READ_INCOMPLETE_ROW, // the block ended inside a row
    KEYWORD_READ_BAD_ARGUMENT,   // no file, a row width outside 1..20, a stride below 1
};

struct Keyword_Read_Status {
    int code;        // Keyword_Read_Code
    int line;        // line of the file (from 1) that stopped the reading; 0 none
    char token[41];  // KEYWORD_READ_NOT_A_NUMBER: the token (cut to 40 characters)
    int letter;      // the block letter asked for
    int row_limit;   // KEYWORD_READ_TOO_MANY_ROWS: the rows the table takes
};

// Reads, from the current file position, the next block of `letter` that
// has lines, into values[row * stride + k] (k < per_row), and its number of
// complete rows into *rows. texts (or null): one slot of slot_size bytes per
// row, each the row's text cut to slot_size - 1 characters. At most the rows
// whose values fit below capacity (values) less one row are taken: with the
// stride equal to the row width, capacity / per_row - 1 rows.
// Result 1 when at least one complete row was read, else 0. With a per_row
// outside 1..20, a stride below 1 or no file the result is 0 and *rows is
// untouched; with per_row not below capacity *rows is 0.
// The block is read to its end: a token that is not a number, a row left
// incomplete and rows beyond the table are reported in *status (when given)
// with the line, and the rows before count; the caller refuses the file
// (Report_Keyword_Error). After the call the file stands at the keyword
// line that ended the block (so the next call starts with it), at the end of
// the file, or behind the line of a token that is not a number.
int Read_Keyword_Block(FILE *file, double *values, int per_row, int stride, int capacity, char *texts,
                       int slot_size, int letter, int *rows, Keyword_Read_Status *status = nullptr);

// Reads one block with rows of per_row (1 to 3) values and spreads the rows
// over y, z and third (the arrays a row width uses must be given; each holds
// max_rows values). *rows starts at 0. Result as Read_Keyword_Block.
int Read_Keyword_Points(FILE *file, double *y, double *z, double *third, int per_row, int *rows, int max_rows,
                        int letter, Keyword_Read_Status *status = nullptr);

// Shows the message that refuses a file for a status that reports a fault
// ("Zeile %d: '%s' ist keine Zahl", "Block #%c: mehr als %d Punkte",
// "Zeile %d: Wertezeile unvollständig"; outside refresh mode). Result 1 when
// the status is such a fault, else 0.
int Report_Keyword_Error(const Keyword_Read_Status *status);

// Lets the user choose a file (Open_Keyword_File, reading), reads one block
// of `letter` from its start (capacity max_rows * per_row) and closes it.
// Result 1 without touching *rows or the tables when no file was chosen or
// opened, or when the file is refused (Report_Keyword_Error); otherwise the
// block reader's result, with the rows in values and texts and their
// number in *rows.
int Import_Keyword_File(double *values, int *rows, int per_row, int stride, int max_rows, char *texts,
                        int slot_size, int letter);

// The sheet "DATEI ÖFFNEN ZUM LESEN" (mode 0) or "... SCHREIBEN" (other
// modes): a text field with the remembered file name, a browse button
// (the desktop's file chooser), cancel and OK. OK opens the file: for
// reading as it is; for writing a new file beside the name that replaces it
// only at Close_Keyword_File. Result: the open file, or null when the user
// cancelled or the file cannot be opened ("Die Datei: %s kann nicht geöffnet
// werden.").
FILE *Open_Keyword_File(int mode);

// Closes a file of Open_Keyword_File. A file for writing replaces the chosen
// name only when ok is non-zero and everything was written; otherwise the
// new file is removed and an earlier file of that name stays as it was.
// Result 0 done, 1 failed (also for null).
int Close_Keyword_File(FILE *file, int ok);

// Writes one block: "#<name>", each row as its values with " %f" and a
// line feed, then an empty line. per_row 1 to 3 takes y, y and z, or y, z and
// third. With no rows it writes the keyword line and the empty line.
// Result 1 written; 0 without a file, with per_row outside 1..3, a missing
// array or a failed write.
int Write_Keyword_Block(FILE *file, const double *y, const double *z, const double *third, int per_row,
                        int rows, const char *name);

// Writes a circular or ring section as a polygon file (lengths in cm): the
// comment block (in the Windows code page, as peers expect), the boundary on
// r_outer, the bars on r_outer - c_outer (a line-reinforcement run when
// line_bars is set, else a single-bar group), and when r_inner > 0.01 the
// opening on r_inner and the inner bars on r_inner + c_inner; each circle as
// `segments` points from angle 0 (fewer than 1: 32, more than 254: 254 with
// a message, as a boundary of more points could not be read back). Refused
// with a message, before the file is asked for: r_outer not above 0, c_outer
// negative or not below r_outer, and with an opening c_inner negative or
// r_inner + c_inner not below r_outer - c_outer. Result 1 written, 0 refused,
// no file chosen or a failed write (an earlier file then stays).
int Write_Polygon_Keyword_File(double r_outer, double r_inner, double c_outer, double c_inner, int line_bars,
                               int segments);

// The message box "Lesen z.Zt. nicht möglich".
void Report_Reading_Unavailable();

// Reads the next line of the file and answers its text without the line
// end and without trailing blanks (a static buffer, valid until the next
// call): at most `maximum` characters (at most 255) are kept and the rest
// of a longer line is passed over; *cut (when given) tells whether it was.
// Answers null at the end of the file (an empty line answers "").
const char *Skip_Input_Line(FILE *file, int maximum, int *cut = nullptr);

// Sheet geometry of Open_Keyword_File, for scripted input: the centre (the
// screen centre before the first call, then where the user left it), the
// half sizes, and offsets from the centre of the text field's baseline
// start and of the buttons' top-left corners.
void Keyword_File_Sheet_Centre(int *x, int *y);
enum {
    KEYWORD_SHEET_HALF_WIDTH = 215,
    KEYWORD_SHEET_ABOVE = 62,
    KEYWORD_SHEET_BELOW = 61,
    KEYWORD_SHEET_FIELD_DX = -200,
    KEYWORD_SHEET_FIELD_DY = 4,
    KEYWORD_SHEET_BROWSE_DX = 170,
    KEYWORD_SHEET_BROWSE_DY = -12,
    KEYWORD_SHEET_CANCEL_DX = -200,
    KEYWORD_SHEET_OK_DX = 170,
    KEYWORD_SHEET_BUTTON_DY = 24,
};
// Events of the sheet.
enum { KEYWORD_SHEET_FIELD = 3101, KEYWORD_SHEET_CANCEL, KEYWORD_SHEET_BROWSE, KEYWORD_SHEET_OK };
