// dwqb_print.h - the one print routine of the thin-walled section module.
//
// Every diagnostic of the module (topology, outline and cell messages) is a
// printf-formatted line on standard output, written here. No diagnostic
// stops a calculation: the step that prints it falls back to a simpler
// result and goes on.
#pragma once

// Writes the formatted text to standard output and flushes it. Result: the
// number of characters written, negative on an output error.
int Dwqb_Print(const char *format, ...) __attribute__((format(printf, 1, 2)));
