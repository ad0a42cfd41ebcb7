// window_keys.cpp - SDL key codes to the program's key codes (window_keys.h).
#include "platform/gui/window_keys.h"

#include <SDL_keyboard.h>

namespace {
struct Key_Map {
    int keycode;
    int code;
};

// Keys that give no text, as the PC keyboard reports them.
const Key_Map PLAIN_KEYS[] = {
    {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},   {SDLK_TAB, 9},
    {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 339},  {SDLK_UP, 328},      {SDLK_DOWN, 336},
    {SDLK_LEFT, 331},    {SDLK_RIGHT, 333},   {SDLK_HOME, 327},    {SDLK_END, 335},
    {SDLK_PAGEUP, 329},  {SDLK_PAGEDOWN, 337}, {SDLK_F1, 315},     {SDLK_F2, 316},
    {SDLK_F3, 317},      {SDLK_F4, 318},      {SDLK_F5, 319},      {SDLK_F6, 320},
    {SDLK_F7, 321},      {SDLK_F8, 322},      {SDLK_F9, 323},      {SDLK_F10, 324},
};

// With Ctrl held: the control characters and extended keys the program uses.
const Key_Map CTRL_KEYS[] = {
    {SDLK_HOME, 375}, {SDLK_END, 373}, {SDLK_a, 1}, {SDLK_c, 3}, {SDLK_v, 22}, {SDLK_x, 24},
};
} // namespace

int Window_Key_Code(int keycode, int modifiers)
{
    if (modifiers & KMOD_CTRL) {
        for (const Key_Map &k : CTRL_KEYS)
            if (k.keycode == keycode)
                return k.code;
    }
    for (const Key_Map &k : PLAIN_KEYS)
        if (k.keycode == keycode)
            return k.code;
    return -1;
}
