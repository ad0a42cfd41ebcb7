// ioliplot_band.h - the hatched band of the drawing writer: a band of a
// given width along one side of a line, for example the hatched edge of a
// fixed or earth-supported face.
//
// In the output list the band is one filled four-point area in fill
// pattern 45 (the viewer draws the hatching); the plot file, which has no
// such pattern, gets 45 degree hatch strokes as line entities.
#pragma once

// Most hatch strokes of one band in the plot file; a band that would need
// more gets its outline there instead.
inline constexpr int OLIPLOT_BAND_MAX_STROKES = 10000;

// Band of width w (world) along the line (x1, y1)-(x2, y2). With a the
// direction of the line, the side chooses the band's offset o from the line:
//   0: (-w sin a, -w cos a)  1: (w sin a, w cos a)
//   2: (w sin a, -w cos a)   3: (-w sin a, w cos a)   other: none (width 0)
// so that for a line along +x sides 0 and 2 lie below it, 1 and 3 above it,
// and for a line along +y sides 0 and 3 lie left of it, 1 and 2 right of it.
// An inclined line takes the side of the axis direction nearest to it and
// the band stands at w perpendicular to the line.
// The hatch strokes (1.41 w long, 45 degrees to the line) start every w
// along the line on the band's edge from which they run across it; a stroke
// whose end passes the band's far end is left out.
void Oliplot_Hatched_Band(double x1, double y1, double x2, double y2, double w, int side);
