// ioliwrt_symbols.h - the symbol legend of the general output-list writer:
// the symbols used in a chapter, each with its meaning, collected while the
// chapter is written and printed at its end, run in or as a table.
//
// A legend entry reads "symbol╬r - meaning╬r". Symbols and meanings are
// texts: a percent sign in them stays a percent sign. A meaning followed by
// arguments is a printf format of them (checked by the compiler).
#pragma once

#include <cstdio>

inline constexpr int VEV_SYMBOLS_MAX = 75;        // entries
inline constexpr int VEV_SYMBOL_TEXT = 25;        // bytes of a symbol, terminator included
inline constexpr int VEV_SYMBOL_MEANING = 200;    // bytes of a meaning
inline constexpr int VEV_SYMBOL_ENTRY = 235;      // bytes of a legend entry

// Vev_Symbol_Add(symbol, meaning) and Vev_Symbol_Add(symbol, format, ...):
// adds the symbol with its meaning (the format filled with the arguments
// when arguments follow, else the meaning as it stands). Result 0 when the
// symbol is listed already (or the list is full, or a text is null): nothing
// is added then; 1 when added. Texts are cut to their fields.
#define VEV_SYMBOL_PICK_(first, ...) first
#define VEV_SYMBOL_PICK(...) VEV_SYMBOL_PICK_(__VA_ARGS__)
#define Vev_Symbol_Add(symbol, meaning, ...)                                                                  \
    VEV_SYMBOL_PICK(__VA_OPT__(Vev_Symbol_Add_Format, ) Vev_Symbol_Add_Text)(symbol, meaning __VA_OPT__(, ) \
                                                                                    __VA_ARGS__)
int Vev_Symbol_Add_Text(const char *symbol, const char *meaning);
int Vev_Symbol_Add_Format(const char *symbol, const char *format, ...) __attribute__((format(printf, 2, 3)));

// The symbol is format filled with n (a format of one int).
int Vev_Symbol_Add_Number(const char *format, const char *meaning, int n);
// The literature text is looked up in (or added to) the literature list,
// giving its number k; the symbol is format as it stands, the meaning
// format2 filled with k (a format of one int).
int Vev_Symbol_Add_Reference(const char *format, const char *format2, const char *literature);
// The same with the symbol format filled with n.
int Vev_Symbol_Add_Reference_Number(const char *format, const char *format2, int n, const char *literature);

void Vev_Symbols_Clear();
int Vev_Symbol_Count();
// Remembers the count / goes back to the remembered count.
void Vev_Symbols_Mark();
void Vev_Symbols_Back_To_Mark();
// Drops the last n entries (not below none).
void Vev_Symbols_Drop(int n);

// Run-in legend: the entries one after the other, five blanks apart, in
// note lines (style 3) that hold round((page width - left margin) x 160 /
// page width) characters (an entry counts its length + 4; an entry longer
// than a line stands whole on a line of its own); then 0.4 cm down. With the
// legend switch off only 0.19 cm down. 0 / -1 for a missing stream.
int Vev_Write_Symbol_Legend_Runin(FILE *stream);
// Table legend in style 3: the symbols at the left edge, the meanings at
// (widest symbol in display columns + 1) cm; the rows are ended and the
// list style restored. 0 / -1 for a missing stream.
int Vev_Write_Symbol_Legend_Table(FILE *stream);
