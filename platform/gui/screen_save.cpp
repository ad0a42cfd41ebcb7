// screen_save.cpp - saved screen rectangles (see screen_save.h).
#include "platform/gui/screen_save.h"

#include <algorithm>
#include <vector>

#include "platform/gui/screen.h"
#include "platform/gui/screen_state.h"

struct Saved_Screen_Rectangle {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::vector<uint32_t> pixels;
};

Saved_Screen_Rectangle *Save_Screen_Rectangle(int x0, int y0, int x1, int y1)
{
    auto *saved = new Saved_Screen_Rectangle;
    saved->x0 = std::max(0, std::min(x0, x1));
    saved->y0 = std::max(0, std::min(y0, y1));
    saved->x1 = std::min(SCREEN_WIDTH - 1, std::max(x0, x1));
    saved->y1 = std::min(SCREEN_HEIGHT - 1, std::max(y0, y1));
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    const int w = std::max(0, saved->x1 - saved->x0 + 1), h = std::max(0, saved->y1 - saved->y0 + 1);
    saved->pixels.reserve(size_t(w) * size_t(h));
    for (int y = saved->y0; y <= saved->y1; ++y)
        for (int x = saved->x0; x <= saved->x1; ++x)
            saved->pixels.push_back(s.pixels[size_t(y) * SCREEN_WIDTH + x]);
    return saved;
}

void Restore_Screen_Rectangle(Saved_Screen_Rectangle *saved)
{
    if (!saved)
        return;
    {
        std::lock_guard<std::mutex> guard(Screen_Lock());
        Screen_State &s = Screen_Locked();
        size_t i = 0;
        for (int y = saved->y0; y <= saved->y1; ++y)
            for (int x = saved->x0; x <= saved->x1; ++x)
                s.pixels[size_t(y) * SCREEN_WIDTH + x] = saved->pixels[i++];
    }
    delete saved;
}

void Free_Screen_Rectangle(Saved_Screen_Rectangle *saved)
{
    delete saved;
}
