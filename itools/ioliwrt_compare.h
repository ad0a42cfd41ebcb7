// ioliwrt_compare.h - comparison texts and check lines of the general
// output-list writer: a value a against a limit b with n decimals, the sign
// between them, and a check line that marks a failed check.
//
// Rounding is Round_To_Decimals (halves toward +infinity) of d = a - b.
// Decimals are bounded to 0 .. 15. Units and names are written as texts,
// never used as formats (a unit "%" stays a percent sign).
#pragma once

#include <cstddef>
#include <cstdio>

// The byte of "approximately equal" in the output font.
inline constexpr int VEV_SIGN_ABOUT = 0xF7;

// The sign between a and b: '=' when |d| rounds to 0, '>' when d rounds
// above 0, VEV_SIGN_ABOUT when |d| - tolerance rounds to 0 or below, '<'
// otherwise. The result is a byte value 0 .. 255 (for "%c").
int Vev_Compare_Sign(double a, double b, int n, double tolerance);
// The same without tolerance: '=', '>' or '<'.
int Vev_Compare_Sign_Exact(double a, double b, int n);

// "a unit sign b unit" with n decimals (without unit when it is null or
// empty: "a sign b"); the sign of Vev_Compare_Sign. With a name (not null,
// not empty) the governing value follows as "  ê name = value unit" (ê the
// arrow byte 0x88): for kind 3 the value b when d < 0, kind 4 b when d > 0,
// kind 2 a when d > 0, every other kind a when d < 0 (d rounded to n
// decimals); otherwise nothing follows. The text stands in a static buffer
// of 512 bytes until the next call.
const char *Vev_Comparison_Text(double a, double b, int n, double tolerance, int kind, const char *name,
                                const char *unit);

// "a sign b" with n decimals (sign '=' when |d| rounds to 0, '>' when
// d > 0, '<' otherwise) into buffer (size bytes, the text cut to fit);
// when the operator does not hold for d rounded to n decimals ("<=" or
// "=<" d <= 0, ">=" or "=>" d >= 0, "<" d < 0, ">" d > 0; any other
// operator never holds), "  ê  name = b" follows. Returns buffer
// (null for a null buffer or a size of 0).
char *Vev_Comparison_With_Op(const char *name, double a, const char *op, double b, int n, char *buffer,
                             size_t size);

// The check line "label a sign b unit text" as a formula line: the
// comparison and the fail text bold when the check fails, and then the
// bold "!!" at the right edge of the line (no mark when there is no fail
// text). Result 1 when the operator holds (as in Vev_Comparison_With_Op), 0 when not (also for a missing
// stream, which writes nothing). Null texts count as empty.
int Vev_Check_Line(FILE *stream, const char *label, double a, const char *op, double b, int n,
                   const char *unit, const char *ok_text, const char *fail_text);
