// screen.cpp - the in-memory screen: graphics mode, drawing state, lines,
// rectangles and polygons.
#include "platform/gui/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gui/screen_state.h"
#include "platform/gui/window.h"

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {
const int SCREEN_W = SCREEN_WIDTH;
const int SCREEN_H = SCREEN_HEIGHT;

void Reset_State_Locked(Screen_State &s)
{
    s.fg_ci = 0;
    s.fg_rgb = Platform_Color_RGB(0);
    s.bg_ci = WHITE_CI;
    s.pattern = 0xFFFFFFFFu;
    s.view_x0 = 0;
    s.view_y0 = 0;
    s.view_x1 = SCREEN_W - 1;
    s.view_y1 = SCREEN_H - 1;
    s.xor_mode = 0;
    s.fill_user = 0;
}

// One row of a filled span through the user fill pattern.
void Fill_Span_Pattern_Locked(Screen_State &s, int x0, int x1, int y)
{
    unsigned bits = s.fill_rows[unsigned(y) % 16u];
    auto row = s.pixels.begin() + size_t(y) * SCREEN_W;
    for (int x = x0; x <= x1; ++x) {
        if (!((bits >> (15u - unsigned(x) % 16u)) & 1u))
            continue;
        row[x] = s.xor_mode ? row[x] ^ s.fg_rgb : s.fg_rgb;
    }
}

void Fill_Rect_Locked(Screen_State &s, int x0, int y0, int x1, int y1)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    x0 = std::max(x0, s.view_x0);
    y0 = std::max(y0, s.view_y0);
    x1 = std::min(x1, s.view_x1);
    y1 = std::min(y1, s.view_y1);
    if (x0 > x1 || y0 > y1)
        return;
    for (int y = y0; y <= y1; ++y) {
        auto row = s.pixels.begin() + size_t(y) * SCREEN_W;
        if (s.xor_mode)
            for (int x = x0; x <= x1; ++x)
                row[x] ^= s.fg_rgb;
        else
            std::fill(row + x0, row + x1 + 1, s.fg_rgb);
    }
}

// Cuts the segment (x0,y0)-(x1,y1) to the square [-bound, bound]^2 without
// changing its direction (Liang-Barsky). False when nothing of it lies in the
// square. *skip is the number of steps of the pixel walk that lie before the
// new start point, so that a line pattern keeps its phase.
bool Cut_To_Bound(int *x0, int *y0, int *x1, int *y1, int bound, unsigned *skip)
{
    *skip = 0;
    const double ax = *x0, ay = *y0;
    const double dx = double(*x1) - ax, dy = double(*y1) - ay;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax + bound, bound - ax, ay + bound, bound - ay};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    if (t1 < 1.0) {
        *x1 = int(std::lround(ax + t1 * dx));
        *y1 = int(std::lround(ay + t1 * dy));
    }
    if (t0 > 0.0) {
        int nx = int(std::lround(ax + t0 * dx)), ny = int(std::lround(ay + t0 * dy));
        // Every step of the walk advances the longer axis by one pixel.
        long long along = std::max(std::llabs((long long)nx - *x0), std::llabs((long long)ny - *y0));
        *skip = unsigned(along % 32);
        *x0 = nx;
        *y0 = ny;
    }
    return true;
}

// Bresenham's line; `thick` > 1 paints a thick-by-thick square per point.
// Coordinates far off the screen are first cut to a square of 2^16 pixels
// around it, along the line, so that the walk stays short and the part on the
// screen keeps its direction.
void Line_Locked(Screen_State &s, int x0, int y0, int x1, int y1, int thick, bool use_pattern)
{
    unsigned skip = 0;
    if (!Cut_To_Bound(&x0, &y0, &x1, &y1, 1 << 16, &skip))
        return;
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int lo = -(thick - 1) / 2, hi = thick / 2;
    for (unsigned step = skip;; ++step) {
        if (!use_pattern || (s.pattern >> (31 - step % 32)) & 1u) {
            if (thick <= 1)
                Screen_Plot_Locked(s, x0, y0);
            else
                Fill_Rect_Locked(s, x0 + lo, y0 + lo, x0 + hi, y0 + hi);
        }
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}
} // namespace

std::mutex &Screen_Lock()
{
    static std::mutex lock;
    return lock;
}

Screen_State &Screen_Locked()
{
    static Screen_State state;
    if (state.pixels.empty()) {
        state.pixels.assign(size_t(SCREEN_W) * SCREEN_H, Platform_Color_RGB(GetORVColor(-1)));
        Reset_State_Locked(state);
    }
    return state;
}

void Init_Grafik_Mode()
{
    {
        std::lock_guard<std::mutex> guard(Screen_Lock());
        Screen_State &s = Screen_Locked();
        std::fill(s.pixels.begin(), s.pixels.end(), Platform_Color_RGB(GetORVColor(-1)));
        Reset_State_Locked(s);
        s.grafik_mode = 1;
    }
    Platform_Window_Open();
}

void Exit_Grafik_Mode()
{
    Platform_Window_Close();
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Locked().grafik_mode = 0;
}

int Platform_Grafik_Mode_Active()
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    return Screen_Locked().grafik_mode;
}

void pxFgc(int ci)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    s.fg_ci = ci;
    s.fg_rgb = Platform_Color_RGB(ci);
}

void pxQFgc(int *ci)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    if (ci)
        *ci = Screen_Locked().fg_ci;
}

void pxBgc(int ci)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Locked().bg_ci = ci;
}

void pxCls()
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    uint32_t keep = s.fg_rgb;
    s.fg_rgb = Platform_Color_RGB(s.bg_ci);
    Fill_Rect_Locked(s, s.view_x0, s.view_y0, s.view_x1, s.view_y1);
    s.fg_rgb = keep;
}

void pxRect(int x0, int y0, int x1, int y1)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Fill_Rect_Locked(Screen_Locked(), x0, y0, x1, y1);
}

void pxLine(int x0, int y0, int x1, int y1)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Line_Locked(Screen_Locked(), x0, y0, x1, y1, 1, true);
}

void pxTkLn(int x0, int y0, int x1, int y1, int width)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Line_Locked(Screen_Locked(), x0, y0, x1, y1, std::clamp(width, 1, 256), true);
}

void pxDot(int x, int y)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Plot_Locked(Screen_Locked(), x, y);
}

void pxFill(int n, const int *x, const int *y)
{
    if (n < 2 || !x || !y)
        return;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    int ymin = y[0], ymax = y[0];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
    }
    ymin = std::max(ymin, s.view_y0);
    ymax = std::min(ymax, s.view_y1);
    std::vector<double> cross;
    for (int row = ymin; row <= ymax; ++row) {
        // Crossings of the edges with the line through the pixel centres.
        double yc = row + 0.5;
        cross.clear();
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            double ya = y[i], yb = y[j];
            if ((ya <= yc) == (yb <= yc))
                continue;
            cross.push_back(x[i] + (yc - ya) * (double(x[j]) - double(x[i])) / (yb - ya));
        }
        std::sort(cross.begin(), cross.end());
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            // Pixels whose centre x + 0.5 lies between the two crossings.
            double from = std::ceil(cross[k] - 0.5), to = std::floor(cross[k + 1] - 0.5);
            if (to < from)
                continue;
            int a = int(std::max(from, double(s.view_x0)));
            int b = int(std::min(to, double(s.view_x1)));
            if (a > b)
                continue;
            if (s.fill_user)
                Fill_Span_Pattern_Locked(s, a, b, row);
            else
                Fill_Rect_Locked(s, a, row, b, row);
        }
    }
    if (s.fill_user)
        return; // a pattern fill has no outline
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        Line_Locked(s, x[i], y[i], x[j], y[j], 1, false);
    }
}

void pxSUFA(const int *rows)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    if (!rows) {
        s.fill_user = 0;
        return;
    }
    for (int i = 0; i < 16; ++i)
        s.fill_rows[i] = uint16_t(rows[i] & 0xFFFF);
    s.fill_user = 1;
}

void pxSFA(int style)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Locked().fill_user = style == 1 ? 1 : 0;
}

void pxSLn(int type)
{
    static const unsigned int PATTERNS[4] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xFFF0FFF0u, 0xFFE4FFE4u};
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Locked().pattern = (type >= 0 && type < 4) ? PATTERNS[type] : PATTERNS[0];
}

void pxSULn(unsigned int pattern)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_Locked().pattern = pattern;
}

void pxView(int x0, int y0, int x1, int y1)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    s.view_x0 = std::clamp(x0, 0, SCREEN_W - 1);
    s.view_y0 = std::clamp(y0, 0, SCREEN_H - 1);
    s.view_x1 = std::clamp(x1, 0, SCREEN_W - 1);
    s.view_y1 = std::clamp(y1, 0, SCREEN_H - 1);
    // A view wholly off the screen clips everything away.
    if (x1 < 0 || y1 < 0 || x0 >= SCREEN_W || y0 >= SCREEN_H) {
        s.view_x0 = 1;
        s.view_x1 = 0;
    }
}

void pxQVwp(int *x0, int *y0, int *x1, int *y1)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    const Screen_State &s = Screen_Locked();
    if (x0)
        *x0 = s.view_x0;
    if (y0)
        *y0 = s.view_y0;
    if (x1)
        *x1 = s.view_x1;
    if (y1)
        *y1 = s.view_y1;
}

int pxBuff(int state)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    int previous = s.buffered;
    if (state != -1)
        s.buffered = state;
    return previous;
}

void pxFlsh()
{
    Platform_Window_Present(PLATFORM_PRESENT_FLUSH);
}

void Platform_Put_Pixels(int x, int y, int width, int height, const uint32_t *rgb, int stride)
{
    if (!rgb || width <= 0 || height <= 0 || stride < width)
        return;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    // Cut in long long: corners far off the screen must not overflow.
    long long left = std::max<long long>(x, s.view_x0);
    long long right = std::min<long long>((long long)x + width - 1, s.view_x1);
    long long top = std::max<long long>(y, s.view_y0);
    long long bottom = std::min<long long>((long long)y + height - 1, s.view_y1);
    for (long long row = top; row <= bottom && left <= right; ++row) {
        const uint32_t *from = rgb + size_t(row - y) * size_t(stride) + size_t(left - x);
        std::copy(from, from + (right - left + 1),
                  s.pixels.begin() + size_t(row) * SCREEN_W + size_t(left));
    }
}

int32_t Platform_Screen_Pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= SCREEN_W || y >= SCREEN_H)
        return -1;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    return int32_t(Screen_Locked().pixels[size_t(y) * SCREEN_W + x]);
}

int pxSBop(int op)
{
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    int previous = s.xor_mode ? 3 : 0;
    s.xor_mode = op == 3;
    return previous;
}
