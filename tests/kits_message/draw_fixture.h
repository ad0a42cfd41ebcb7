// draw_fixture.h - a clean screen and drawing layer for the drawing tests,
// and small pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kits/message/draw_layer.h"
#include "platform/gui/colour.h"
#include "platform/gui/graphic_text.h"
#include "platform/gui/screen.h"
#include "tests/support/scripted_gui.h"

// Gives each drawing test a reset screen and a neutral drawing state: solid fill, no shift or
// rotation, scale 1, line width 1, black. SetUp samples one pixel before the test draws and keeps
// it as background, and stores black's RGB value as ink; the pixel helpers compare with these two.
// TearDown puts the transform, fill and line settings back so that they do not leak into the next
// test.
class DrawTest : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Platform_Reset_Graphic_Text();
        pxSFA(0);
        pxSLn(0);
        Draw_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Draw_Set_Line_Width(1);
        Draw_Set_Line_Style(0);
        pxFgc(BLACK_CI);
        background = Platform_Screen_Pixel(640, 512);
        ink = int32_t(Platform_Color_RGB(BLACK_CI));
    }
    void TearDown() override
    {
        pxSFA(0);
        Draw_Set_Transform(0.0, 0.0, 0.0, 1.0, 1.0);
        Draw_Set_Line_Width(1);
        Draw_Set_Line_Style(0);
        Reset_Scripted_Gui();
    }
    bool Inked(int x, int y) const { return Platform_Screen_Pixel(x, y) == ink; }
    // Pixels of the rectangle (inclusive), row by row.
    static std::vector<int32_t> Pixels(int x0, int y0, int x1, int y1)
    {
        std::vector<int32_t> p;
        // Both ends count: (95, 95, 115, 110) gives 21 x 16 = 336 values. Reversed bounds give
        // none.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                p.push_back(Platform_Screen_Pixel(x, y));
        return p;
    }
    int Count_Not_Background(int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int32_t v : Pixels(x0, y0, x1, y1))
            n += v != background;
        return n;
    }
    int32_t background = 0;
    int32_t ink = 0;
};
