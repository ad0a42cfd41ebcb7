// lineal.cpp - ruler bands with tick marks at round world values (see
// lineal.h).
#include "platform/gui/lineal.h"

#include <cmath>

#include "platform/gui/screen.h"

namespace {
Lineal_Settings SETTINGS = {15, 7, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0};

constexpr int MIN_TICK_GAP = 8; // pixels between neighbouring ticks at least
constexpr int MAX_TICKS = 1000; // per band

// Tick step of the series 1, 2, 5 times a power of ten that puts ticks at
// least MIN_TICK_GAP pixels apart over `pixels` pixels for `range` units.
double _Step(double range, int pixels)
{
    if (!(range > 0.0) || pixels <= 0)
        return 0.0;
    const double least = range * MIN_TICK_GAP / pixels;
    double step = std::pow(10.0, std::floor(std::log10(least)));
    for (double f : {1.0, 2.0, 5.0, 10.0}) {
        if (step * f >= least) {
            step *= f;
            break;
        }
    }
    return step;
}

// Ticks of one band between the pixels p0 and p1 of its axis; `at` draws a
// tick of the given length at pixel p. Result: ticks drawn.
template <typename Draw>
int _Ticks(Lineal_From_Pixel from, Lineal_To_Pixel to, int p0, int p1, Draw at)
{
    const double a = from(p0), b = from(p1);
    const double lo = std::fmin(a, b), hi = std::fmax(a, b);
    const double step = _Step(hi - lo, p1 - p0);
    if (step <= 0.0 || !std::isfinite(step))
        return 0;
    int drawn = 0;
    for (double k = std::ceil(lo / step); k * step <= hi && drawn < MAX_TICKS; k += 1.0) {
        const int p = to(k * step);
        if (p < p0 || p > p1)
            continue;
        at(p, std::fmod(std::fabs(k), 5.0) == 0.0 ? LINEAL_BAND / 2 : LINEAL_BAND / 4);
        ++drawn;
    }
    return drawn;
}
} // namespace

void Set_Lineal_Type(int type)
{
    SETTINGS.type = type;
}

void Set_Lineal_Color(int background, int marks, int style)
{
    SETTINGS.background = background;
    SETTINGS.marks = marks;
    SETTINGS.style = style;
}

void Set_Lineal_Viewport(int flags, int x0, int y0, int x1, int y1)
{
    SETTINGS.viewport_flags = flags;
    SETTINGS.x0 = x0 < x1 ? x0 : x1;
    SETTINGS.x1 = x0 < x1 ? x1 : x0;
    SETTINGS.y0 = y0 < y1 ? y0 : y1;
    SETTINGS.y1 = y0 < y1 ? y1 : y0;
}

void Set_Lineal_Transform(Lineal_To_Pixel to_px_x, Lineal_To_Pixel to_px_y, Lineal_From_Pixel from_px_x,
                          Lineal_From_Pixel from_px_y)
{
    SETTINGS.to_px_x = to_px_x;
    SETTINGS.to_px_y = to_px_y;
    SETTINGS.from_px_x = from_px_x;
    SETTINGS.from_px_y = from_px_y;
}

void Draw_Lineal()
{
    Lineal_Settings &s = SETTINGS;
    s.ticks_drawn = 0;
    if (!s.to_px_x || !s.to_px_y || !s.from_px_x || !s.from_px_y)
        return;
    if (s.x1 - s.x0 <= 2 * LINEAL_BAND || s.y1 - s.y0 <= 2 * LINEAL_BAND)
        return;
    const int B = LINEAL_BAND;
    // The drawing's edges: the bands lie outside them.
    const int L = s.x0 + B, R = s.x1 - B, T = s.y0 + B, D = s.y1 - B;
    if (s.type & 1) {
        pxFgc(s.background);
        pxRect(L, s.y0, R, T - 1);
        pxFgc(s.marks);
        s.ticks_drawn += _Ticks(s.from_px_x, s.to_px_x, L, R, [&](int p, int n) { pxLine(p, T - 1, p, T - n); });
    }
    if (s.type & 2) {
        pxFgc(s.background);
        pxRect(L, D + 1, R, s.y1);
        pxFgc(s.marks);
        s.ticks_drawn += _Ticks(s.from_px_x, s.to_px_x, L, R, [&](int p, int n) { pxLine(p, D + 1, p, D + n); });
    }
    if (s.type & 4) {
        pxFgc(s.background);
        pxRect(s.x0, T, L - 1, D);
        pxFgc(s.marks);
        s.ticks_drawn += _Ticks(s.from_px_y, s.to_px_y, T, D, [&](int p, int n) { pxLine(L - 1, p, L - n, p); });
    }
    if (s.type & 8) {
        pxFgc(s.background);
        pxRect(R + 1, T, s.x1, D);
        pxFgc(s.marks);
        s.ticks_drawn += _Ticks(s.from_px_y, s.to_px_y, T, D, [&](int p, int n) { pxLine(R + 1, p, R + n, p); });
    }
}

const Lineal_Settings &Platform_Lineal_Settings()
{
    return SETTINGS;
}
