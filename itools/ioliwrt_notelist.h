// ioliwrt_notelist.h - remark lists of the general output-list writer:
// eleven numbered categories (0 .. 10) of remarks (hints, warnings,
// conditions) that a writer collects while it works and prints later as
// one block: plain, bulleted, numbered or warning lines, or in two or three
// columns, optionally inside a drawn frame.
//
// A category holds up to 100 entries of at most 299 characters. Further
// entries are counted, and the written list closes with the line
// "(n weitere Einträge nicht aufgeführt)". An entry whose first characters
// (at most 99) are blanks only is a blank entry: it is counted apart and
// printed as an empty line (0.19 cm in columns). An entry that begins with
// "+" continues the one before it. Every other category number, negative
// ones too, is ignored everywhere.
#pragma once

#include <cstdio>

inline constexpr int VEV_NOTELIST_CATEGORIES = 11;
inline constexpr int VEV_NOTELIST_ENTRIES = 100;    // entries kept per category
inline constexpr int VEV_NOTELIST_TEXT = 300;       // bytes of an entry, terminator included

// Body types of Vev_Notelist_Write_Body (one-column categories).
enum Vev_Notelist_Type {
    VEV_NOTES_PLAIN = 0,    // " text"
    VEV_NOTES_BULLETS = 1,  // " ╬/o╬r text", a raised o as bullet
    VEV_NOTES_NUMBERED = 2, // " %2d text", the entry's index from 0
    VEV_NOTES_WARNINGS = 3, // " >>> text !"
    VEV_NOTES_SMALL = 4,    // note lines in style 3
};

// Forgets every category (program start; used by tests).
void Vev_Reset_Notelists();

// Opens (empties) a category; its layout mode stays (one column at first).
void Vev_Notelist_Open_Category(int n);
// Opens a category laid out in two / three columns at the given positions
// (cm; the positions are shared by all categories: the last open call sets
// them).
void Vev_Notelist_Open_Two_Columns(int n, double first, double second);
void Vev_Notelist_Open_Three_Columns(int n, double first, double second, double third);
// 1 while the category is open, else 0.
int Vev_Notelist_Is_Open(int n);

// Adds the formatted entry (format cut to 511 characters, the entry to
// 299) to an open category; nothing for a category that is not open.
void Vev_Notelist_Add(int n, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Entry i (from 0) of an open category, or "?????".
const char *Vev_Notelist_Entry(int n, int i);
// Entries kept (text and blank entries).
int Vev_Notelist_Count(int n);
// Takes k off the count of text entries (not below 0).
void Vev_Notelist_Reduce(int n, int k);

// Writes the entries (type: Vev_Notelist_Type; categories in columns are
// written as column rows whatever the type, and go back to one column) and
// closes the category, also for a missing stream (which writes nothing).
void Vev_Notelist_Write_Body(int n, int type, FILE *stream);

// The category inside a drawn frame: width_cm wide (a negative width: the
// widest entry x 0.18 cm), as high as its lines (text lines, rows of the
// columns, blank entries, the closing line of entries left out, + 0.8
// line); the body 0.19 cm below the frame's top, 0.3 cm right of the left
// margin. The small form writes the body as note lines (style 3, 0.286 cm a
// line), the other as plain lines (0.38 cm). A missing stream only closes
// the category.
void Vev_Notelist_Write(FILE *stream, int n, double width_cm);
void Vev_Notelist_Write_Small(FILE *stream, int n, double width_cm);
