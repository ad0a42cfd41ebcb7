// ioliwrt_table_cells.h - cells, column records and footnotes of the
// general writer's column tables (VevTabelle, ioliwrt_table.h).
//
// A column table has one column record per column. Its type text says what
// a cell shows:
//   "TXT"   the row's text, left-aligned (text records of max(a, b) bytes);
//   "CHAR"  the row's character, centred;
//   "GEW"   a bar group (Vev_Bar_Group): count, diameter sign and diameter;
//   "ZZ"    the row number;
//   other   the row's value (double) times the column factor, as a number;
//           the type text is then the column's unit.
// The four named types are recognised by the start of the type text ("TXT
// kN" is a text column with the unit "kN").
//
// Special values of numeric cells (and of sums): -1e100 minus infinity,
// +1e100 infinity (0xEC is the infinity sign of the output font), 2e100
// "n.e." (not determinable), 3e100 "auto", -2e100 "---", -3e100 blank.
//
// A cell is written with one leading blank and fills width + 1 display
// columns (a footnote mark may widen it, below).
#pragma once

#include <string>

inline constexpr double VEV_CELL_INFINITY = 1e100;
inline constexpr double VEV_CELL_NOT_DETERMINABLE = 2e100; // "n.e."
inline constexpr double VEV_CELL_AUTO = 3e100;             // "auto"
inline constexpr double VEV_CELL_NONE = -2e100;            // "---"
inline constexpr double VEV_CELL_BLANK = -3e100;           // blanks

inline constexpr int VEV_COLUMN_TEXT = 100; // bytes of a group caption or a caption
inline constexpr int VEV_COLUMN_TYPE = 40;  // bytes of a type text
inline constexpr int VEV_FOOTNOTE_LABEL = 10;
inline constexpr int VEV_FOOTNOTE_TEXT = 200;

// One bar group of a "GEW" column: count bars of the diameter of the index
// (6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22 mm for 0 .. 11), bundle
// bars to a bundle.
struct Vev_Bar_Group {
    int count;          // 0 an empty cell, below 0 "---"
    int bundle;         // bars per bundle; below 2 single bars
    int diameter_index; // 0 .. 11; any other index writes "?" for the diameter
};

// A column of a column table. Vev_Columns_Alloc sets the defaults given
// here.
struct Vev_Column {
    char group[VEV_COLUMN_TEXT];   // group caption over this and the following "=" columns; "" none
    char caption[VEV_COLUMN_TEXT]; // "Nr"; a leading '-' left-aligns it, '+' right-aligns it
    char type[VEV_COLUMN_TYPE];    // "ZZ"
    int width;                     // 4: field width in characters
    int b;                         // 0: decimals (numeric), numbering offset ("ZZ"), record size ("TXT")
    const void *data;              // null: doubles, texts, characters or Vev_Bar_Group records
    int stride;                    // -1: bytes from one value to the next; 0 or less consecutive doubles
    double factor;                 // 1.0: numeric values are shown times this
    int underline_mode;            // 0: extreme underlined (0 none, 1 max, -1 min, 2 max |v|,
                                   //    -2 min |v|, 3 max and min |v|)
    int bold_mode;                 // 0: extreme in bold, the same modes
    const int *bold_marks;         // null: int per row, nonzero writes the row's cell bold
    int sum;                       // 0: 1 adds a sum row cell
    const int *footnote_keys;      // null: footnote key per row
    int tab_stop;                  // 1: a rule (tab position) after the column
};

// Allocated column records (the count of the last Vev_Columns_Alloc).
int Vev_Columns_Allocated();

// Reallocates *records to n records and sets every record to the defaults
// above; n <= 0 frees them (null). Result 0; 1 for a null pointer or when
// the memory runs out (the records stay as they were).
int Vev_Columns_Alloc(int n, Vev_Column **records);

// 0 for the types "TXT", "CHAR", "GEW" and "ZZ", 1 for all others (and a
// null record: 0).
int Vev_Column_Is_Numeric(const Vev_Column *record);
int Vev_Type_Is_Numeric(const char *type);

// The unit line text of a column: numeric columns their type text, "TXT"
// and "GEW" columns what follows the first four characters of the type
// text, "CHAR" and "ZZ" none ("").
std::string Vev_Column_Unit(const Vev_Column *record);
std::string Vev_Type_Unit(const char *type);

// Display length (MT_String_Length) less 0.2 for every character written
// raised ("╬/" to "╬r") or lowered ("╬\\" to "╬r"), the deduction cut to an
// integer. 0 for null.
int Vev_Visible_Length(const char *text);

// --- footnotes ---------------------------------------------------------------

// Registers a footnote (label cut to 9, text to 199 characters). When the
// label is registered already nothing is added and the result is 0; when
// only the key is, nothing is added and the result is the count (nonzero);
// otherwise the entry is appended (use count 0) and the new count returned.
// -1 for a null label or text, or when memory runs out.
int Vev_Footnote_Add(int key, const char *label, const char *text);
int Vev_Footnote_Count();
// Count 0 and storage released.
void Vev_Footnotes_Clear();
// Label, text and use count of entry i (null / 0 outside).
const char *Vev_Footnote_Label(int i);
const char *Vev_Footnote_Text(int i);
int Vev_Footnote_Uses(int i);
// Display length of the longest registered label (0 without footnotes).
int Vev_Footnote_Label_Width();

// Tables with at least n rows get VEV_setFlags 640 (100 at start).
void Vev_Set_Table_Row_Threshold(int n);
int Vev_Table_Row_Threshold();

// --- cells -------------------------------------------------------------------

// Writes the cell of row into *output (replacing it). width is the column
// width; a and b mean, by type: "TXT" the text record size is max(a, b),
// the text field b - 1 when a < b (the cell then cut back to the width),
// else width - 1, and a text above 999 characters shows "?????"; "ZZ" the
// row number is row + b (row + 1 for b < 1); numeric b decimals (0 .. 15).
// Underline and bold mark the cell (not special values). With a footnote
// key whose footnote is registered, its label follows raised and its use
// count grows; numeric and row-number cells then give up to the widest
// label's length of leading blanks for it (never a digit: a number that
// fills its field makes the cell wider). Result 0; -1 for a null type or
// output (output unchanged).
int Vev_Format_Column_Cell(const char *type, const void *data, int row, int width, int a, int b,
                           double factor, int underline, int bold, std::string *output,
                           const int *footnote_key);

// A special value's text right-aligned in a field of width (the infinity
// texts, "n.e." and the blank text followed by one blank); a NaN reads
// "n.e." as well; empty for other values.
std::string Vev_Special_Cell_Text(double value, int width);

// Resets the footnotes, the row threshold and the allocated count to their
// start values (used by tests; the records themselves belong to callers).
void Vev_Reset_Table_Cells();
