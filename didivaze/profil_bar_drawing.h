// profil_bar_drawing.h - flat bars ("F") and solid round bars ("O") of the
// profile database drawn without a wall model: on the screen with rulers
// (the mapping of profil_drawing.h) and as drawing records. Any other shape
// letter draws nothing.
//
// Outline in profile units (y across, z down): "F" the rectangle (0, 0),
// (0, V0), (V1, V0), (V1, 0); "O" 60 points at every 6 degrees on the
// circle of radius V0 / 2 about (0, 0).
#pragma once

#include <cstdio>

struct Profil_Cache_Entry;

// Draws the bar into the pixel rectangle (x0, y0)-(x1, y1) at the scale
// that fits it, with rulers when PROFIL_RULERS_ON; sets the screen mapping.
// Nothing for a null entry, another letter or a zero width or height.
void Profil_Draw_Bar(const Profil_Cache_Entry *entry, int x0, int y0, int x1, int y1);

// Writes the bar's drawing records for the rectangle (x0, y0)-(x1, y1) of
// drawing units. Nothing without a stream or as Profil_Draw_Bar.
void Profil_Write_Bar_Drawing(FILE *stream, const Profil_Cache_Entry *entry, double x0, double y0, double x1,
                              double y1);
