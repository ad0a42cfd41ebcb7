// icon_bar.cpp - drawing the items of an icon bar in their tiles.
#include "frame/icon_bar.h"

#include "platform/gui/dib.h"
#include "platform/gui/drawing_state.h"

namespace {
int BACKGROUND_FLAG = 0;
} // namespace

void Icon_Bar_Set_Background_Flag(int flag)
{
    BACKGROUND_FLAG = flag;
}

void Icon_Bar_Draw_Item_State(int x, int y, const Icon_Bar_Item *item, const Icon_Bar *bar,
                              int state)
{
    if (!item || !bar)
        return;
    int tile = 0;
    if (item->state <= 0 || state == 3)
        tile = 2;
    else if (state == 4)
        tile = 3;
    else if (state == 2)
        tile = 1;
    const int X = x + item->x, Y = y + item->y;
    const int tx = item->tile[tile][0], ty = item->tile[tile][1];
    if (BACKGROUND_FLAG) {
        Platform_Drawing_State keep;
        pxFgc(GetORVColor(-1));
        pxRect(X, Y, X + item->width - 1, Y + item->height - 1);
    }
    pxDrawPartialTransparentDIB(bar->picture, tx, ty, tx + item->width - 1, ty + item->height - 1, X, Y,
                                X + item->width - 1, Y + item->height - 1, 201, -1, 192, 192, 192);
}

void Icon_Bar_Draw_Item(int x, int y, const Icon_Bar_Item *item, const Icon_Bar *bar)
{
    Icon_Bar_Draw_Item_State(x, y, item, bar, 1);
}

void Icon_Bar_Draw(const Icon_Bar *bar)
{
    if (!bar)
        return;
    for (int i = 0; i < bar->count; ++i)
        Icon_Bar_Draw_Item(bar->x0, bar->y0, &bar->items[i], bar);
    pxFlsh();
}
