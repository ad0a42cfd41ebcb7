// dwqb_print.cpp - the print routine of the thin-walled section module.
#include "didivaze/dwqb_print.h"

#include <cstdarg>
#include <cstdio>

int Dwqb_Print(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int written = std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
    return written;
}
