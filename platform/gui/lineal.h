// lineal.h - rulers beside a drawing: bands along the edges of a viewport
// with tick marks at round world values. The caller gives the viewport (the
// drawing plus a margin of LINEAL_BAND pixels on each side, in which the
// bands lie) and four callbacks that map world values to pixels and back;
// Draw_Lineal asks the callbacks for the world range of each band and for
// the pixel of every tick, and draws into the screen (screen.h).
//
// Calling order: Set_Lineal_Type, Set_Lineal_Color, Set_Lineal_Viewport,
// Set_Lineal_Transform, then Draw_Lineal; the settings stay until set again.
#pragma once

// Width of a ruler band in pixels.
constexpr int LINEAL_BAND = 20;

// World value -> pixel, and pixel -> world value, of one axis.
typedef int (*Lineal_To_Pixel)(double world);
typedef double (*Lineal_From_Pixel)(int pixel);

struct Lineal_Settings {
    int type;              // bands: 1 top, 2 bottom, 4 left, 8 right (15 all four)
    int background;        // colour index of the bands
    int marks;             // colour index of the ticks and edges
    int style;             // the desktop's style number (kept; no effect here)
    int viewport_flags;    // the desktop's viewport flags (kept; no effect here)
    int x0, y0, x1, y1;    // viewport, inclusive pixel corners
    Lineal_To_Pixel to_px_x;     // world along x (horizontal bands)
    Lineal_To_Pixel to_px_y;     // world along y (vertical bands)
    Lineal_From_Pixel from_px_x;
    Lineal_From_Pixel from_px_y;
    int ticks_drawn;       // ticks of the last Draw_Lineal
};

void Set_Lineal_Type(int type);
void Set_Lineal_Color(int background, int marks, int style);
void Set_Lineal_Viewport(int flags, int x0, int y0, int x1, int y1);
void Set_Lineal_Transform(Lineal_To_Pixel to_px_x, Lineal_To_Pixel to_px_y, Lineal_From_Pixel from_px_x,
                          Lineal_From_Pixel from_px_y);

// Draws the bands of the type with their ticks. Nothing without the four
// callbacks or for a viewport narrower than two bands.
void Draw_Lineal();

// The current settings (for the tests).
const Lineal_Settings &Platform_Lineal_Settings();
