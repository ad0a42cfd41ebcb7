// ioliwrt_notelist.cpp - remark lists of the general output-list writer
// (ioliwrt_notelist.h).
#include "itools/ioliwrt_notelist.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "itools/ioliplot.h"
#include "itools/ioliwrt_columns.h"
#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"
#include "report/vev_text.h"

namespace {
// Collects remarks in numbered categories and writes them as a table block, as note lines or in
// columns, optionally inside a frame. Opening a category empties it, adding formats and stores
// entries, and writing ends the category, so it must be opened again before the next use. The
// framed writers compute the height from the counters, draw the rectangle, return to its top and
// let the body writer fill it. All state lies in the shared NOTELISTS, which is set up on the
// first open.
struct Vev_Notelist_Category {
    int open;          // 1 between open and write
    int mode;          // 1 one column, 2 two, 3 three
    int text_count;    // entries that are not blank
    int blank_count;   // blank entries
    int width;         // widest entry (columns), see Vev_Notelist_Add
    int left_out;      // entries beyond VEV_NOTELIST_ENTRIES since the open
    char entries[VEV_NOTELIST_ENTRIES][VEV_NOTELIST_TEXT];
};

// There is one set of column positions for all categories: opening a second category with columns
// changes the positions of one that is still unwritten.
struct Vev_Notelists {
    int created; // the categories exist from the first open on
    Vev_Notelist_Category categories[VEV_NOTELIST_CATEGORIES];
    double positions[3]; // cm, columns of two- and three-column categories
};
Vev_Notelists NOTELISTS = {};

const size_t FORMAT_SIZE = 512;     // a formatted entry before it is cut
const int BLANK_TEST = 99;          // characters that decide a blank entry
const double COLUMN_BLANK_CM = 0.19; // space of a blank entry in columns
const double FRAME_EXTRA_LINES = 0.8;
const char LEFT_OUT[] = "(%d weitere Einträge nicht aufgeführt)";
const char UNKNOWN_ENTRY[] = "?????";

// Returns null for a number out of range and also before the first open, so callers need only this
// one test to ignore both.
Vev_Notelist_Category *_Category(int n)
{
    if (n < 0 || n >= VEV_NOTELIST_CATEGORIES || !NOTELISTS.created)
        return nullptr;
    return &NOTELISTS.categories[n];
}

void _Create()
{
    if (NOTELISTS.created)
        return;
    for (Vev_Notelist_Category &c : NOTELISTS.categories) {
        c.open = 0;
        c.mode = 1;
    }
    NOTELISTS.created = 1;
}

// Opening an open category again discards its entries. Mode 0 keeps the present mode: a category
// opened with columns but closed without a stream still has them at a plain open.
void _Open(int n, int mode)
{
    if (n < 0 || n >= VEV_NOTELIST_CATEGORIES)
        return;
    _Create();
    Vev_Notelist_Category &c = NOTELISTS.categories[n];
    if (mode)
        c.mode = mode;
    c.open = 1;
    c.text_count = c.blank_count = c.width = c.left_out = 0;
}

// An empty text is blank as well. Only the first 99 bytes decide, so a text with 99 leading spaces
// counts as blank whatever follows.
bool _Blank(const char *text)
{
    size_t n = strnlen(text, BLANK_TEST);
    for (size_t i = 0; i < n; ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

int _Entries(const Vev_Notelist_Category &c)
{
    return std::clamp(c.text_count + c.blank_count, 0, VEV_NOTELIST_ENTRIES);
}

std::string _Left_Out_Line(const Vev_Notelist_Category &c)
{
    char line[80];
    std::snprintf(line, sizeof line, LEFT_OUT, c.left_out);
    return line;
}

// One-column table block of types 0 .. 3.
void _Write_Table(FILE *stream, const Vev_Notelist_Category &c, int type)
{
    Vev_Close_Open_Text(stream);
    Fprintf_Optional(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    for (int i = 0; i < _Entries(c); ++i) {
        const char *e = c.entries[i];
        // A leading '+' marks the continuation of the entry before; the sign itself is not
        // printed.
        std::string text = Vev_One_Line(e[0] == '+' ? e + 1 : e);
        if (_Blank(e)) {
            Fprintf_Optional(stream, " \n");
        } else if (e[0] == '+') {
            // The indent puts a continuation under the text of its entry: " o " takes 3
            // characters, a two-digit number with its spaces 4, and " >>> " 5.
            const char *format = type == VEV_NOTES_BULLETS    ? "   %s\n"
                                 : type == VEV_NOTES_NUMBERED ? "    %s\n"
                                 : type == VEV_NOTES_WARNINGS ? "     %s !\n"
                                                              : " %s\n";
            Fprintf_Optional(stream, format, text.c_str());
        } else if (type == VEV_NOTES_BULLETS) {
            Fprintf_Optional(stream, " ╬/o╬r %s\n", text.c_str());
        } else if (type == VEV_NOTES_NUMBERED) {
            Fprintf_Optional(stream, " %2d %s\n", i, text.c_str());
        } else if (type == VEV_NOTES_WARNINGS) {
            Fprintf_Optional(stream, " >>> %s !\n", text.c_str());
        } else {
            Fprintf_Optional(stream, " %s\n", text.c_str());
        }
    }
    if (c.left_out > 0)
        Fprintf_Optional(stream, " %s\n", _Left_Out_Line(c).c_str());
    Fprintf_Optional(stream, "#END_OF_TEXT\n");
}

// Note lines of type 4: continuations are left out.
void _Write_Notes(FILE *stream, const Vev_Notelist_Category &c)
{
    // The '+' test comes after the blank test, so blank entries still give an empty line.
    for (int i = 0; i < _Entries(c); ++i) {
        const char *e = c.entries[i];
        if (_Blank(e))
            Vev_Printf(stream, "\n");
        else if (e[0] != '+')
            Vev_Note_Printf(stream, "%s", e);
    }
    if (c.left_out > 0)
        Vev_Note_Printf(stream, "%s", _Left_Out_Line(c).c_str());
    Vev_Close_Open_Text(stream);
}

// Two or three columns as column rows; the category returns to one column.
void _Write_Columns(FILE *stream, Vev_Notelist_Category &c)
{
    Vev_Columns(c.mode, NOTELISTS.positions);
    // A blank entry becomes vertical space and not an empty cell, so it does not use up a column.
    for (int i = 0; i < _Entries(c); ++i) {
        if (_Blank(c.entries[i]))
            Vev_Add_Space_Before(COLUMN_BLANK_CM);
        else
            Vev_Cell_Printf(stream, "%s", c.entries[i]);
    }
    // The rows are ended first, so that the line about omitted entries stands below them as
    // ordinary text.
    Vev_End_Rows(stream);
    if (c.left_out > 0) {
        Vev_Set_Text_Style(VEV_WRITER.list_style);
        Vev_Printf(stream, "%s\n", _Left_Out_Line(c).c_str());
        Vev_End_Text(stream);
    }
    // Columns hold for one writing only; a later plain open starts with one column.
    c.mode = 1;
}

void _Write_Framed(FILE *stream, int n, double width_cm, int small)
{
    Vev_Notelist_Category *c = _Category(n);
    if (!c || !c->open)
        return;
    // Without a stream the category is still closed, as after a real output.
    if (!stream) {
        c->open = 0;
        return;
    }
    // Height: the lines written (rows of the columns counted whole) and 0.8
    // line more.
    double lines = c->mode == 2   ? std::ceil(c->text_count / 2.0)
                   : c->mode == 3 ? std::ceil(c->text_count / 3.0)
                                  : c->text_count;
    // Five texts in two columns need 3 rows, which gives 3.8 lines, or 4.8 with the line about
    // omitted entries.
    lines += FRAME_EXTRA_LINES + (c->left_out > 0 ? 1 : 0);
    // Must be computed before the body is written, because the column writer sets the mode back to
    // 1. A blank entry counts as a full line in one column but only 0.19 cm in several.
    double height = lines * (small ? VEV_SMALL_LINE_CM : VEV_LINE_CM) +
                    c->blank_count * (c->mode == 1 ? VEV_LINE_CM : COLUMN_BLANK_CM);
    // A negative width means fit to the entries: a widest entry of 50 gives 9 cm.
    double width = width_cm < 0.0 ? c->width * 0.18 : width_cm;

    Vev_Close_Open_Text(stream);
    // Space is reserved before the vertical position is stored, so that frame and text start from
    // the same place.
    VEV_reserveSpaceCM(stream, height + 0.5);
    int slot = Vev_Store_Y_Slot(stream);
    Oliplot_Begin_Graphic_Uniform(stream, 0.0, 0.0, width, height, 1.0, 0.0, nullptr);
    Oliplot_Rectangle(0.0, 0.0, width, height);
    Fprintf_Optional(stream, " -1\n");
    // Goes back to the position stored before the frame was drawn, so the text runs inside the
    // rectangle; a negative slot has nothing to restore.
    if (slot >= 0)
        Vev_Restore_Y_Slot(stream, slot);

    VEV_setYPositionCM(stream, 1, COLUMN_BLANK_CM);
    double left = Vev_Get_Left_Margin();
    Vev_Set_Left_Margin(stream, left + 0.3);
    // The line setting and the left margin belong to the whole writer, so both are saved and put
    // back after the body.
    int note_lines = VEV_WRITER.switches.style3_lines;
    if (small)
        VEV_WRITER.switches.style3_lines = 1;
    Vev_Notelist_Write_Body(n, small ? VEV_NOTES_SMALL : VEV_NOTES_PLAIN, stream);
    VEV_WRITER.switches.style3_lines = note_lines;
    Vev_Set_Left_Margin(stream, left);
}
} // namespace

// Only the created flag is cleared, which makes all categories unreachable; the next open then
// sets each to closed and one column.
void Vev_Reset_Notelists()
{
    NOTELISTS.created = 0;
    NOTELISTS.positions[0] = NOTELISTS.positions[1] = NOTELISTS.positions[2] = 0.0;
}

void Vev_Notelist_Open_Category(int n)
{
    _Open(n, 0);
}

void Vev_Notelist_Open_Two_Columns(int n, double first, double second)
{
    // Tested before the positions are stored, so a wrong number cannot change the columns of other
    // categories.
    if (n < 0 || n >= VEV_NOTELIST_CATEGORIES)
        return;
    NOTELISTS.positions[0] = first;
    NOTELISTS.positions[1] = second;
    _Open(n, 2);
}

void Vev_Notelist_Open_Three_Columns(int n, double first, double second, double third)
{
    if (n < 0 || n >= VEV_NOTELIST_CATEGORIES)
        return;
    NOTELISTS.positions[0] = first;
    NOTELISTS.positions[1] = second;
    NOTELISTS.positions[2] = third;
    _Open(n, 3);
}

int Vev_Notelist_Is_Open(int n)
{
    Vev_Notelist_Category *c = _Category(n);
    return c ? c->open : 0;
}

void Vev_Notelist_Add(int n, const char *format, ...)
{
    Vev_Notelist_Category *c = _Category(n);
    if (!c || !c->open || !format)
        return;
    // Texts and blanks share one array in order of addition, so their sum is the next free index.
    int entries = c->text_count + c->blank_count;
    if (entries >= VEV_NOTELIST_ENTRIES) {
        c->left_out++;
        return;
    }
    VEV_WRITER_TEXT(text, FORMAT_SIZE, format);
    char *entry = c->entries[std::max(entries, 0)];
    std::snprintf(entry, VEV_NOTELIST_TEXT, "%s", text.c_str());
    // Decided on the stored, already cut entry, so counting and writing judge the same text.
    if (_Blank(entry)) {
        c->blank_count++;
        return;
    }
    c->text_count++;
    int length = MT_String_Length(entry);
    if (c->mode == 1)
        c->width = std::max(c->width, length);
    else if (c->mode == 2 && c->text_count % 2 == 0)
        c->width = std::max(c->width, static_cast<int>(length + NOTELISTS.positions[1]));
    else if (c->mode == 3 && c->text_count % 3 == 0)
        c->width = std::max(c->width, static_cast<int>(length + NOTELISTS.positions[2]));
}

// The text comes as stored, with a leading '+' if it has one, and the index counts blank entries
// too.
const char *Vev_Notelist_Entry(int n, int i)
{
    Vev_Notelist_Category *c = _Category(n);
    if (!c || !c->open || i < 0 || i >= _Entries(*c))
        return UNKNOWN_ENTRY;
    return c->entries[i];
}

// Includes blanks but not omitted entries. It does not ask whether the category is open, so the
// count can still be read after writing.
int Vev_Notelist_Count(int n)
{
    Vev_Notelist_Category *c = _Category(n);
    return c ? c->text_count + c->blank_count : 0;
}

// Only the counter drops, at most to 0: with 5 texts, k = 8 leaves none. The entries in use shrink
// from the end, and the next one added overwrites the first slot given up.
void Vev_Notelist_Reduce(int n, int k)
{
    Vev_Notelist_Category *c = _Category(n);
    if (c && k > 0)
        c->text_count -= std::min(k, c->text_count);
}

void Vev_Notelist_Write_Body(int n, int type, FILE *stream)
{
    Vev_Notelist_Category *c = _Category(n);
    if (!c || !c->open)
        return;
    if (stream) {
        // The column modes come before the type, which then has no effect.
        if (c->mode == 2 || c->mode == 3)
            _Write_Columns(stream, *c);
        else if (type < VEV_NOTES_SMALL)
            _Write_Table(stream, *c, type);
        else
            _Write_Notes(stream, *c);
    }
    // Closed in every case, also without a stream; the counters stay until the next open.
    c->open = 0;
}

void Vev_Notelist_Write(FILE *stream, int n, double width_cm)
{
    _Write_Framed(stream, n, width_cm, 0);
}

void Vev_Notelist_Write_Small(FILE *stream, int n, double width_cm)
{
    _Write_Framed(stream, n, width_cm, 1);
}
