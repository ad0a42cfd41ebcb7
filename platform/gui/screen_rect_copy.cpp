// screen_rect_copy.cpp - screen rectangles copied into caller buffers (see
// screen_rect_copy.h).
#include "platform/gui/screen_rect_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gui/screen_state.h"

namespace {
struct Cut_Rect {
    int x0, y0, x1, y1; // inclusive; empty when x1 < x0 or y1 < y0
};

Cut_Rect Cut(int x0, int y0, int x1, int y1)
{
    Cut_Rect r;
    r.x0 = std::max(0, std::min(x0, x1));
    r.y0 = std::max(0, std::min(y0, y1));
    r.x1 = std::min(SCREEN_WIDTH - 1, std::max(x0, x1));
    r.y1 = std::min(SCREEN_HEIGHT - 1, std::max(y0, y1));
    return r;
}

size_t Pixel_Count(const Cut_Rect &r)
{
    if (r.x1 < r.x0 || r.y1 < r.y0)
        return 0;
    return size_t(r.x1 - r.x0 + 1) * size_t(r.y1 - r.y0 + 1);
}
} // namespace

int pxQSvR(int x0, int y0, int x1, int y1)
{
    return int(sizeof(Cut_Rect) + Pixel_Count(Cut(x0, y0, x1, y1)) * sizeof(uint32_t));
}

void pxSvRc(int x0, int y0, int x1, int y1, void *buffer)
{
    if (!buffer)
        return;
    Cut_Rect r = Cut(x0, y0, x1, y1);
    auto *out = static_cast<unsigned char *>(buffer);
    std::memcpy(out, &r, sizeof r);
    if (Pixel_Count(r) == 0)
        return;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    const Screen_State &s = Screen_Locked();
    size_t at = sizeof r;
    const size_t row = size_t(r.x1 - r.x0 + 1) * sizeof(uint32_t);
    for (int y = r.y0; y <= r.y1; ++y, at += row)
        std::memcpy(out + at, &s.pixels[size_t(y) * SCREEN_WIDTH + size_t(r.x0)], row);
}

void pxStRc(int x0, int y0, int x1, int y1, const void *buffer)
{
    if (!buffer)
        return;
    Cut_Rect r = Cut(x0, y0, x1, y1);
    Cut_Rect saved;
    const auto *in = static_cast<const unsigned char *>(buffer);
    std::memcpy(&saved, in, sizeof saved);
    if (saved.x0 != r.x0 || saved.y0 != r.y0 || saved.x1 != r.x1 || saved.y1 != r.y1 ||
        Pixel_Count(r) == 0)
        return;
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    size_t at = sizeof r;
    const size_t row = size_t(r.x1 - r.x0 + 1) * sizeof(uint32_t);
    for (int y = r.y0; y <= r.y1; ++y, at += row)
        std::memcpy(&s.pixels[size_t(y) * SCREEN_WIDTH + size_t(r.x0)], in + at, row);
}
