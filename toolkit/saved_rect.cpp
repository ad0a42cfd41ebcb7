// saved_rect.cpp - the saved and cleared screen rectangle.
#include "toolkit/saved_rect.h"

#include "platform/gui/drawing_state.h"
#include "platform/gui/screen_save.h"

namespace {
Saved_Screen_Rectangle *SAVED = nullptr;
} // namespace

void Save_And_Fill_Rect(int x0, int y0, int x1, int y1)
{
    Free_Screen_Rectangle(SAVED);
    SAVED = Save_Screen_Rectangle(x0, y0, x1, y1);
    Platform_Drawing_State keep;
    pxFgc(GetORVColor(-1));
    pxRect(x0, y0, x1, y1);
}

void Restore_Saved_Rect()
{
    Restore_Screen_Rectangle(SAVED);
    SAVED = nullptr;
}
