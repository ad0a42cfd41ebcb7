// sheet_sketch.cpp - the sketch transform of the input-sheet kit (see
// sheet_sketch.h).
#include "kits/sheet/sheet_sketch.h"

#include <cmath>

double SHEET_SKETCH_SCALE = 1.0;
double SHEET_SKETCH_ANGLE = 0.0;
double SHEET_SKETCH_X0 = 0.0;
double SHEET_SKETCH_Y0 = 0.0;
int SHEET_SKETCH_LINES = 1;

void Sheet_To_Pixels(double *x, double *y)
{
    if (!x || !y)
        return;
    const double u = SHEET_SKETCH_SCALE * *x - SHEET_SKETCH_X0;
    const double v = SHEET_SKETCH_SCALE * *y - SHEET_SKETCH_Y0;
    const double c = std::cos(SHEET_SKETCH_ANGLE), s = std::sin(SHEET_SKETCH_ANGLE);
    *x = u * c + v * s;
    *y = v * c - u * s;
}

void Sheet_From_Pixels(double *x, double *y)
{
    if (!x || !y || SHEET_SKETCH_SCALE == 0.0)
        return;
    const double c = std::cos(SHEET_SKETCH_ANGLE), s = std::sin(SHEET_SKETCH_ANGLE);
    const double px = *x, py = *y;
    *x = (px * c - py * s + SHEET_SKETCH_X0) / SHEET_SKETCH_SCALE;
    *y = (px * s + py * c + SHEET_SKETCH_Y0) / SHEET_SKETCH_SCALE;
}

void Sheet_Set_Transform(double x0, double y0, double angle, double scale)
{
    SHEET_SKETCH_X0 = x0;
    SHEET_SKETCH_Y0 = y0;
    SHEET_SKETCH_ANGLE = angle;
    SHEET_SKETCH_SCALE = scale;
}

double Sheet_Transform_Scale() { return SHEET_SKETCH_SCALE; }

double Sheet_Scaled_Length(double x0, double y0, double x1, double y1)
{
    Sheet_To_Pixels(&x0, &y0);
    Sheet_To_Pixels(&x1, &y1);
    return std::hypot(x1 - x0, y1 - y0);
}

void Sheet_Set_Draw_Lines(int on) { SHEET_SKETCH_LINES = on; }

void Sheet_Reset_Sketch()
{
    Sheet_Set_Transform(0.0, 0.0, 0.0, 1.0);
    SHEET_SKETCH_LINES = 1;
}
