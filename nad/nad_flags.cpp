// nad_flags.cpp - the flag tiles of the annex sets and the annex sheets'
// pictures (see nad_flags.h).
#include "nad/nad_flags.h"

#include "nad/nad_set.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/dib.h"

#include <cstdio>

// Finds the annex pictures in the data folder and draws single tiles of the flag strip from them.
// The list callback and the current-flag function both go through Nad_Draw_Flag, which checks the
// index and asks Nad_Picture_Path for the file at each draw.
const char *Nad_Picture_Path(const char *leaf, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return buffer;
    const char *data = ORVGetEnv("DATA");
    char wanted[4096];
    std::snprintf(wanted, sizeof wanted, "%s/NAD/%s", data ? data : "", leaf ? leaf : "");
    if (!data || !*data || !Path_Find_Existing(wanted, buffer, size))
        std::snprintf(buffer, size, "%s", wanted);
    return buffer;
}

int Nad_Draw_Flag(int x0, int y0, int x1, int y1, int mode, int flag)
{
    if (flag < 0 || flag >= NAD_FLAG_TILES)
        flag = NAD_FLAG_NEUTRAL; // never a source rectangle outside the picture
    char path[4096];
    Nad_Picture_Path("EuroFlags.bmp", path, sizeof path);
    // Flag 18 reads the source rows 342 to 360, and flag 19 begins at 361.
    return pxDrawPartialTransparentDIB(path, 0, 19 * flag, 25, 19 * flag + 18, x0, y0, x1, y1, mode, -1,
                                       255, 251, 240);
}

void Nad_Draw_Flag_Tile(int x0, int y0, int, int, void *flag_index)
{
    const int flag = flag_index ? *static_cast<const int *>(flag_index) : NAD_FLAG_NEUTRAL;
    // Corners count as part of the rectangle, so 23 and 17 give 24 x 18 pixels.
    Nad_Draw_Flag(x0, y0, x0 + 23, y0 + 17, 201, flag);
}

int Nad_Draw_Current_Flag(int x, int y)
{
    return Nad_Draw_Flag(x, y, x + 23, y + 17, 201, ACTIVE_NAD_FLAG);
}
