// main_tool_bar.cpp - the icon bar of the main sheet and the pictures of
// the bar and the tab strip (main_loop.h).
#include <cstdlib>

#include "frame/icon_bar.h"
#include "frame/main_loop.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"

namespace {
// The installation's own pictures. Their names differ in more than letter
// case, so that neither can stand in for the other on any file system.
const char ICON_TILES[] = "k7velta_icon_tiles.bmp";
const char TAB_STRIP[] = "k7velta_register_tabs.bmp";
char ICON_TILES_FOUND[PATH_NAME_MAX + 1];
char TAB_STRIP_FOUND[PATH_NAME_MAX + 1];

const char *const FOLDERS[2] = {"ZIRU", "DATA"}; // where the pictures are looked for
const int TILE_ROWS[4] = {51, 89, 127, 165}; // normal, hover, disabled, pressed

Icon_Bar_Item Item(int tile_x, int x, int width, int code, const char *tooltip)
{
    Icon_Bar_Item item{};
    item.width = width;
    item.height = 37;
    for (int k = 0; k < 4; ++k) {
        item.tile[k][0] = tile_x;
        item.tile[k][1] = TILE_ROWS[k];
    }
    item.x = x;
    item.y = 6;
    item.state = 1;
    item.code = code;
    item.tooltip = tooltip;
    item.sub_bar = nullptr;
    return item;
}

Icon_Bar_Item ITEMS[7] = {
    Item(345, -10, 45, TOOL_AUTO_CALC, "Online-Berechnung an/aus"),
    Item(302, 45, 42, TOOL_ANNEX, "nationaler Anhang zum EC"),
    Item(259, 90, 42, TOOL_OUTPUT_CONTROL, "Druckeinstellung"),
    Item(216, 135, 42, TOOL_VIEW, "Vorschau"),
    Item(1, 180, 42, TOOL_PRINT, "drucken"),
    Item(130, 225, 42, TOOL_HELP, "Hilfe"),
    Item(173, 270, 42, TOOL_END, "Ende"),
};

// The picture found in ZIRU, then DATA, else the bare name.
const char *Find_Picture(const char *name, char *found, size_t size)
{
    for (const char *folder : FOLDERS) {
        const char *dir = ORVGetEnv(folder);
        char path[PATH_NAME_MAX + 1];
        if (dir && *dir && Path_Join(path, sizeof path, dir, name) &&
            Path_Find_Existing(path, found, size))
            return found;
    }
    return name;
}
} // namespace

Icon_Bar MAIN_TOOL_BAR = {7, 0, 0, 0, 0, ICON_TILES, ITEMS};

const char *Main_Tool_Bar_Picture()
{
    return Find_Picture(ICON_TILES, ICON_TILES_FOUND, sizeof ICON_TILES_FOUND);
}

const char *Register_Strip_Picture()
{
    return Find_Picture(TAB_STRIP, TAB_STRIP_FOUND, sizeof TAB_STRIP_FOUND);
}

void Main_Tool_Bar_Show_Auto_Calc(int on)
{
    for (int k = 0; k < 4; ++k)
        ITEMS[0].tile[k][0] = on ? 345 : 391;
}
