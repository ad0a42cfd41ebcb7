// utilx_log.h - the general tools' log print: developer messages of the
// library routines, printed to standard output only while the log switch is
// set.
//
// The switch is an untyped pointer, null (off) at program start. While it
// is set every line also goes to the platform log (kind "log"), so that a
// test or the K7_LOG file sees it beside the message boxes.
#pragma once

// Sets the log switch (null switches the print off) and returns it.
void *Set_Log_Switch(void *on);

// While the log switch is set: prints the text to standard output, flushes
// it and returns the number of bytes printed; otherwise nothing and 0.
int Log_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
