// sheet_builders.h - base layer of the input-sheet kit's page builders: the
// builders' current area, font and colours, labels that measure what they
// draw, text, radio and density fields bound to the caller's variables, a
// width measure that understands the output markup's escapes, a colour
// lightener and two custom-box callbacks.
//
// Every builder works on the current area (Sheet_Select_Area), takes
// coordinates in pixels inside that area (baseline left end) and answers the
// width in pixels it used, so that the caller can place the next element
// behind it. Public builders do nothing and answer 0 while no area is
// current (SHEET_AREA < 0).
//
// Font words: low 16 bits the raster font (0x1000 normal, 0x1002 small),
// plus style bits 0x10000 bold, 0x20000 shadow, 0x40000 faint shadow.
//
// Width rule of a label: the text measured in the font without style bits,
// plus 3 pixels when that is not 0, plus 2 when any style bit is set.
//
// Activity ints: 0 draws the element in the disabled colour (fields become
// read-only), any other value in the text colour; text fields and radio
// items take 1 active, -1 shown in the text colour but not editable,
// anything else grey.
#pragma once

const int SHEET_FONT_BOLD = 0x10000;
const int SHEET_FONT_SHADOW = 0x20000;
const int SHEET_FONT_FAINT = 0x40000;
const int SHEET_FONT_STYLES = SHEET_FONT_BOLD | SHEET_FONT_SHADOW | SHEET_FONT_FAINT;

// ---- Builder state ---------------------------------------------------------------

extern int SHEET_AREA;                // current view area (-1: none)
extern int SHEET_FONT;                // font word (4096)
extern int SHEET_TEXT_COLOUR;         // enabled texts (black after selection)
extern int SHEET_BACKGROUND;          // boxes and fields (white after selection)
extern int SHEET_READONLY_BACKGROUND; // read-only fields (-1: RGB 220, 220, 220)

// The current area's hover entry (sheet_hover.h).
struct Sheet_Area_Entry {
    int escape;         // escape area of the page
    int origin_x;       // screen origin of the area (-1000 without an entry)
    int origin_y;
    int *dx, *dy;       // the sheet's displacement variables (null: none)
};
extern Sheet_Area_Entry SHEET_AREA_ENTRY;

// The last text field or radio item added.
struct Sheet_Last_Field {
    int left, right, top, bottom;
    int activity; // radio: the activity value
};
extern Sheet_Last_Field SHEET_LAST_FIELD;

// Point list drawn by Sheet_Draw_Polygon_Box, in pixels. The arrays grow
// (Util_Realloc) to the largest count asked for and stay allocated.
struct Sheet_Polygon {
    int count;    // points in use
    int capacity; // points the arrays hold
    int *x;
    int *y;
};
extern Sheet_Polygon SHEET_POLYGON;

// Remark text edited by Sheet_Draw_Remark_Box: a buffer of
// SHEET_REMARK_CAPACITY bytes (a built-in one of SHEET_REMARK_SIZE bytes
// unless an editor hands in its own, see sheet_remark_editor.h) and the
// length the caller allows (at most the capacity - 1).
const int SHEET_REMARK_SIZE = 1001;
extern char *SHEET_REMARK_TEXT;
extern int SHEET_REMARK_CAPACITY;
extern int SHEET_REMARK_MAX_LENGTH;
// Points the remark text back to the built-in buffer (its text stays).
void Sheet_Use_Builtin_Remark();

// Makes the area current: empties the tip and hover-button tables, font
// 4096, text black, background white, and takes the area's hover entry (the
// last one of the area; without one the origin is -1000, -1000 and escape
// area and displacement stay).
void Sheet_Select_Area(int area);
int Sheet_Current_Area();
void Sheet_Set_Font(int font);
int Sheet_Font();
void Sheet_Set_Text_Colour(int colour);
int Sheet_Text_Colour();
void Sheet_Set_Background(int colour);
int Sheet_Background();
void Sheet_Set_Readonly_Background(int colour);

// Puts the builder state back to program start, with the sketch transform
// (tests).
void Sheet_Reset_Builders();

// ---- Measuring -----------------------------------------------------------------------

// Width of a text with markup in the selected raster font. Escapes are the
// byte 0xCE and a letter: 'C'/'c' a colour code, a blank and a coloured
// part (the part counts); 'B'/'b' a bold part (counts with at least two
// characters); other letters a part that does not count. A part ends at the
// next 0xCE, whose letter is skipped. An escape at the end of the text, or
// a part not closed, ends the measure there.
int Sheet_Text_Width(const char *text);

// The label width rule in font word `font` (see above).
int Sheet_Label_Width(const char *text, int font);

// Width of a choice list over `count` texts lying `stride` bytes apart:
// m = largest label width; trunc(m / 8) x 8 + 33; 33 when count < 1.
int Sheet_Choice_Width(const char *first, int stride, int count, int font);

// ---- Labels --------------------------------------------------------------------------

int Sheet_Label(int x, int y, const char *text, int *activity);
int Sheet_Label_Printf(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// vmode 0: y + 9, 4: y + 5, else y; align 1: ends at x, 4: centred on x.
int Sheet_Label_Aligned(int x, int y, const char *text, int vmode, int align, int *activity);
// Centred over the current area.
int Sheet_Label_Centred_In_Area(int y, const char *text, int *activity);
int Sheet_Label_Centred(int y, const char *text, int *activity);
int Sheet_Label_Shadow(int x, int y, const char *text, int *activity);
int Sheet_Label_Shadow_Printf(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Sheet_Label_Small(int x, int y, const char *text, int *activity);
int Sheet_Label_Small_Bold(int x, int y, const char *text, int *activity);
int Sheet_Label_Link(int x, int y, const char *text, void *user, void **target, int *activity);
int Sheet_Symbol_Index(int x, int y, const char *symbol, const char *index, int *activity);
int Sheet_Symbol_Index_Bold(int x, int y, const char *symbol, const char *index, int *activity);
int Sheet_Symbol_Sub_Super(int x, int y, const char *symbol, const char *subscript,
                           const char *superscript, int *activity);
int Sheet_Symbol_Index_Aligned(int x, int y, const char *symbol, const char *index, int vmode,
                               int align, int *activity);

// ---- Fields --------------------------------------------------------------------------

// A text field bound to the caller's buffer (length has no effect here).
int Sheet_Text_Field(int x, int y, char *buffer, int length, int *activity);
// Rewrites the buffer as the text left-aligned, padded with blanks and cut to
// exactly n characters, then as Sheet_Text_Field. `size` is the buffer's size
// in bytes: the text is cut to size - 1 characters when n would not fit.
int Sheet_Text_Field_Padded(int x, int y, char *buffer, int size, int n, int *activity);
// Padded to max(shown, max_length), visible length max_length; answers
// max_length x 8 + 19.
int Sheet_Text_Field_Limited(int x, int y, char *buffer, int size, int shown, int max_length,
                             int *activity);
int Sheet_Radio(int x, int y, const char *text, int own_value, int *target, int *activity);

// ---- Kit-internal variants of the field builders -------------------------------------
// They do not test SHEET_AREA and follow the same width rules.

int _Sheet_Label(int x, int y, const char *text, int active);
// Centred on x.
int _Sheet_Label_Centred(int x, int y, const char *text, int *activity);
int _Sheet_Label_Link(int x, int y, const char *text, void *user, void **target, int *activity);
int _Sheet_Symbol_Index(int x, int y, const char *symbol, const char *index, int *activity);
int _Sheet_Symbol_Index_Aligned(int x, int y, const char *symbol, const char *index, int vmode,
                                int align, int *activity);
// A density field ("%8.1f", kg/m3) kept within 500.0 .. 2200.0 by a value
// limit and Sheet_Clamp_Value; read-only when the limit table is full.
// Answers 79.
int _Sheet_Density_Field(int x, int y, double *value, int *activity);

// ---- Colours and callbacks ---------------------------------------------------------

// The colour lightened by percent through HSL; the nearest colour index.
int Sheet_Lighten_Colour(int colour, double percent);
void Sheet_Lighten_RGB(int *r, int *g, int *b, double percent);

// Custom-box drawer (View_Area_Draw_Fct): SHEET_POLYGON filled in
// SHEET_BACKGROUND, shifted by (x0, y0), and the line (x0, y0)-(x1, y1).
void Sheet_Draw_Polygon_Box(int x0, int y0, int x1, int y1, void *user = nullptr);
// The remark text as an editable text box at (10, 10)..(430, 210).
void Sheet_Draw_Remark_Box(int area);
