// nad_flags.h - the country flags of the annex sets and the pictures of the
// annex sheets, found in the folder NAD of the shipped data folder DATA.
//
// EuroFlags.bmp holds the flag tiles one below the other, 19 pixels apart:
// tile f is the source rectangle (0, 19 f)..(25, 19 f + 18); every pixel in
// RGB 255, 251, 240 is transparent. Tile 19 is the flag of the recommended
// values (Europe), 18 Germany, 17 the neutral flag of a set without a
// country.
#pragma once

#include <cstddef>

// Number of flag tiles in EuroFlags.bmp; a flag index outside
// 0 .. NAD_FLAG_TILES - 1 draws NAD_FLAG_NEUTRAL.
const int NAD_FLAG_TILES = 20;
const int NAD_FLAG_NEUTRAL = 17;

// The path of picture `leaf` ("EuroFlags.bmp", "Buttons.bmp") in the folder
// NAD of DATA, found without regard to case. Without DATA, or when no such
// file exists, the plain joined name (the picture then draws as its
// stand-in shape). Answers `buffer`.
const char *Nad_Picture_Path(const char *leaf, char *buffer, size_t size);

// Draws flag tile `flag` scaled into the destination rectangle
// (x0, y0)..(x1, y1) with the drawing mode of pxDrawPartialTransparentDIB
// (201: the flags' transparent colour is left out). An index of 20 or more,
// or a negative one, draws tile 17. Answers the result of the drawing (0, or
// -1 when the picture could not be read and its stand-in was drawn).
int Nad_Draw_Flag(int x0, int y0, int x1, int y1, int mode, int flag);

// Draw callback of a list entry (View_Area_Draw_Fct): the flag tile of the
// int that `flag_index` points at, 24 x 18 pixels at the item's top-left
// corner (x0, y0).
void Nad_Draw_Flag_Tile(int x0, int y0, int x1, int y1, void *flag_index);

// Draws the flag tile of ACTIVE_NAD_FLAG, 24 x 18 pixels at (x, y); answers
// as Nad_Draw_Flag.
int Nad_Draw_Current_Flag(int x, int y);
