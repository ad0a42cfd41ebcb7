// ioliwrt_state.h - the general output-list writer's shared state: page
// text width, margins, vertical moves and reservations counted in text
// lines, ten slots of remembered vertical positions, characters per line,
// and the writer's styles, options and switches.
//
// The general writer is a library of writing functions over the text layer
// (report/vev_text.h) and the layout library (platform/layout/vev_layout.h);
// its paragraphs, column rows, legends, remark lists and pictures stand on
// the functions here. The left and right margin are those of the heading
// writer (VEV_HEADING_STATE): the values last handed to the layout library
// by either of them.
//
// Lengths are centimetres. A text line is VEV_LINE_CM, a small text line
// (style 3) VEV_SMALL_LINE_CM. Functions that take a stream do nothing for a
// missing stream unless stated.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

inline constexpr double VEV_LINE_CM = 0.38;        // one text line
inline constexpr double VEV_SMALL_LINE_CM = 0.286; // one small text line
inline constexpr int VEV_Y_SLOTS = 10;             // remembered vertical positions

// The writer's switches: all on at start and never changed by the program;
// the style-3 line switch is turned on for single calls (the forced note
// line, the small remark list).
struct Vev_Writer_Switches {
    int paragraphs;       // Vev_Text_Table writes
    int style3_lines;     // Vev_Note_Printf writes
    int symbol_legend;    // the symbol legends write
    int literature;       // the literature list writes
    int column_tables;    // the column-table writer writes
};

struct Vev_Writer_State {
    double page_width;           // cm, 17.0; never 0 or less
    int writer_style;            // 7: style of paragraphs and font of Vev_Chars_Per_Line_Current
    int list_style;              // 7: style of column rows
    int trim_zeros;              // 0/1: paragraphs drop trailing zeros of decimal numbers
    Vev_Writer_Switches switches;
    int y_slots[VEV_Y_SLOTS];    // 1 while the slot holds a stored position
};
extern Vev_Writer_State VEV_WRITER;

// Puts VEV_WRITER back to its values at program start and clears the
// margins shared with the heading writer (used by tests).
void Vev_Reset_Writer_State();

// --- page width and margins ------------------------------------------------

double Vev_Get_Page_Width();
// Sets the page text width. A width of 0 or less (or not a number) is
// refused and the old one kept: result 0 when set, -1 when refused.
int Vev_Set_Page_Width(double cm);

// Store the margin and hand both to the layout library
// (VEV_setMarginsCM(stream, 1, left, right)). Nothing for a missing stream.
void Vev_Set_Left_Margin(FILE *stream, double cm);
void Vev_Set_Right_Margin(FILE *stream, double cm);
double Vev_Get_Left_Margin();
double Vev_Get_Right_Margin();

// --- vertical moves --------------------------------------------------------

// Moves the writing position by n text lines (downward positive).
void Vev_Move_Lines(FILE *stream, double n);
// Moves the writing position by cm (downward positive).
void Vev_Move_Y(FILE *stream, double cm);
// Continues below pictures placed side by side (layout mode 4).
void Vev_Y_Position_Mode4(FILE *stream);
// Keeps n text lines / n small text lines free for what follows.
void Vev_Reserve_Lines(FILE *stream, double n);
void Vev_Reserve_Small_Lines(FILE *stream, double n);
// Adds n text lines of space before the next paragraph of the text layer;
// the stream is not used.
void Vev_Space_Lines(FILE *ignored, double n);

// --- remembered vertical positions -----------------------------------------

// Takes the lowest free slot (0 .. 9), marks it used and stores the current
// position in it. Result the slot; -1 for a missing stream, and -1 when all
// ten are used (then "Fehler in 'ioliwrt': Kein Positionierungsindex mehr
// frei!" goes through Log_Printf and every C stream is flushed).
int Vev_Store_Y_Slot(FILE *stream);
// Returns to the position of a used slot (0 .. 9) and frees the slot; a
// free slot or another number does nothing.
void Vev_Restore_Y_Slot(FILE *stream, int slot);
// Returns to the position of a used slot and keeps it used.
void Vev_Restore_Y_Slot_Keep(FILE *stream, int slot);
// Frees one slot / all slots without moving.
void Vev_Free_Y_Slot(int slot);
void Vev_Free_Y_Slots();

// --- characters per line ---------------------------------------------------

// Characters of font index font that fit between the left margin and the
// right edge: the font's count on a full line (106, 106, 165, 125, 96, 73,
// 106, 106, 132, 132, 165 for 0 .. 10; 96 for every other index) times
// (page width - left margin) / page width, rounded half away from zero; at
// least 1 (a left margin at or beyond the page width).
int Vev_Chars_Per_Line(int font);
// The same for the writer style.
int Vev_Chars_Per_Line_Current();

// Length of text without its trailing blanks (0 for a null text or one of
// blanks only).
int Text_Length_Trimmed(const char *text);

// --- styles and options ----------------------------------------------------

void Vev_Set_Writer_Style(int style);
int Vev_Get_Writer_Style();
void Vev_Set_List_Style(int style);
int Vev_Get_List_Style();
void Vev_Set_Trim_Zeros(int on);
int Vev_Get_Trim_Zeros();

// --- shared by the writers ---------------------------------------------------

// Closes the open text block (when one is open) before a writer puts a
// table or graphic block on the stream. 0 when none was open or it closed,
// -1 after a failed write.
int Vev_Close_Open_Text(FILE *stream);

// The text of format and args cut to size - 1 bytes (the writers format
// into buffers of a fixed size: 255 bytes for paragraphs and cells).
std::string Vev_Writer_Vformat(size_t size, const char *format, va_list args);

// In a printf-like writer (format, ...): declares the string text as the
// format filled with the writer's arguments, cut to size - 1 bytes.
#define VEV_WRITER_TEXT(text, size, format)                                                                    \
    std::string text;                                                                                          \
    do {                                                                                                       \
        va_list text##_args;                                                                                   \
        va_start(text##_args, format);                                                                         \
        text = Vev_Writer_Vformat(size, format, text##_args);                                                  \
        va_end(text##_args);                                                                                   \
    } while (0)

// A text that goes into one record line of the list (a table line, a
// picture record): every carriage return or line feed becomes a blank, as
// a line break would split the record.
std::string Vev_One_Line(std::string text);

// Returns the general writer to its state at program start: this state, the
// column rows, the symbol and literature lists, the remark lists, the
// picture-name prefix and the column tables' footnotes and row threshold
// (used by tests, which share one process).
void Vev_Reset_General_Writer();
