// ioliplot_leader.h - leader lines of the drawing writer: a line from a
// point to an underlined text, and the same with a small right-angled flag
// after the text. The leader runs to whichever end of the underline is
// nearer to the point.
//
// Coordinates are world units; the text height th is an output length,
// turned into world lengths with OLIPLOT_SCALE_X along x and
// OLIPLOT_SCALE_Y along y. The text is formatted into at most 254
// characters, trailing blanks removed; it is written as it stands (a "%"
// in it stays).
#pragma once

// Leader from (x1, y1) to the underline that starts at (x2, y2) and runs
// (n + 1) th long for a text of n characters; the text stands 0.2 th above
// it, 0.6 th inside the end the leader meets. The current text height
// applies. With a plot file open pen, line type and font become 0, the
// filling 5.
void Oliplot_Leader_Printf(double x1, double y1, double x2, double y2, double th,
                           const char *format, ...) __attribute__((format(printf, 6, 7)));

// As Oliplot_Leader_Printf with text height th, an underline of
// (n + 2) 0.82 th, the text always from its start, and (no_flag 0) a
// right-angled flag of side th after the text (filled when fills are on).
void Oliplot_Leader_Flag_Printf(double x1, double y1, double x2, double y2, int no_flag,
                                double th, const char *format, ...)
    __attribute__((format(printf, 7, 8)));
