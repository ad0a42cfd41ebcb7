// graphic_text.cpp - scalable, turned text of the screen (see
// graphic_text.h).
#include "platform/gui/graphic_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_state.h"

namespace {
// Draws scaled and turned text by mapping screen pixels back onto the glyphs of one raster font.
// The px setters store the settings in the shared GT, where they apply to later calls.
// Measure_Text turns them into a width, ascent and descent, which pxQGTX reports and pxGBTt uses
// to place the baseline in its box. pxGBTt then walks along the baseline glyph by glyph and plots
// the inked pixels inside the current view.
const int BASE_FONT = 0;       // raster font whose glyphs are scaled
const double BASE_SIZE = 13.0; // its pixel size

struct Graphic_Text_State {
    double expansion = 1.0;
    double spacing = 0.0;
    double height = BASE_SIZE;
    double angle = M_PI;
    double slant = 0.0;
};
Graphic_Text_State GT;

int Byte_Count(const char *text, int len)
{
    // The length is tested before the byte is read, so a text without a terminator is fine when
    // len is within its bounds.
    int n = 0;
    while ((len < 0 || n < len) && text[n])
        ++n;
    return n;
}

struct Measure {
    double width = 0.0, ascent = 0.0, descent = 0.0;
};

// Takes n from Byte_Count. With height 26 the scale is 2, so an advance of 8 counts as 16 pixels
// at expansion 1.
Measure Measure_Text(const char *text, int n)
{
    Measure m;
    const double scale = GT.height / BASE_SIZE;
    Platform_Font_Metrics fm = Platform_Font_Metrics_Of(BASE_FONT);
    m.ascent = fm.ascent * scale;
    m.descent = fm.descent * scale;
    for (int i = 0; i < n; ++i)
        m.width += Platform_Char_Advance(BASE_FONT, (unsigned char)text[i]) * scale * GT.expansion;
    // Gaps lie only between characters: three characters have two, and a single one has none.
    if (n > 1)
        m.width += GT.spacing * GT.height * (n - 1);
    return m;
}
} // namespace

void pxExpF(double factor)
{
    // A non-finite factor leaves the old one in place. Zero and negative factors are stored, and
    // pxGBTt then draws nothing.
    if (std::isfinite(factor))
        GT.expansion = factor;
}

void pxSpac(double spacing)
{
    if (std::isfinite(spacing))
        GT.spacing = spacing;
}

void pxChH(double height)
{
    if (std::isfinite(height) && height > 0.0)
        GT.height = height;
}

void pxOrnt(double angle, double slant)
{
    if (std::isfinite(angle))
        GT.angle = angle;
    GT.slant = slant;
}

void pxQGTX(const char *text, int len, double *concat, double *size, double *box_x,
            double *box_y)
{
    Measure m = text ? Measure_Text(text, Byte_Count(text, len)) : Measure{};
    if (concat) {
        // One gap more than the width, so that a text continued here keeps the spacing to its
        // first character.
        concat[0] = m.width + GT.spacing * GT.height;
        concat[1] = 0.0;
    }
    if (size) {
        size[0] = m.width;
        size[1] = m.ascent + m.descent;
    }
    if (box_x) {
        box_x[0] = box_x[3] = 0.0;
        box_x[1] = box_x[2] = m.width;
    }
    if (box_y) {
        box_y[0] = box_y[1] = -m.descent;
        box_y[2] = box_y[3] = m.ascent;
    }
}

void pxGBTt(int x0, int y0, int x1, int y1, const char *text, int len, int align)
{
    if (!text)
        return;
    const int n = Byte_Count(text, len);
    if (n == 0)
        return;
    const Measure m = Measure_Text(text, n);
    const double scale = GT.height / BASE_SIZE, su = scale * GT.expansion, sv = scale;
    // Both scales are divisors when a pixel is mapped back to a glyph cell, so they must be above
    // zero.
    if (!(su > 0.0) || !(sv > 0.0))
        return;
    // Anchor on the box and offsets of the baseline's start from it.
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    // For 210 (0xD2) this gives horizontal 0xD and vertical 2, centred both ways.
    const int horizontal = (align >> 4) & 0xF, vertical = align & 7;
    // u0 shifts the start along the baseline and vb shifts it in the text's upward direction, so
    // the alignment turns with the text around the anchor (ax, ay).
    double ax = left, ay = bottom, u0 = 0.0, vb = 0.0;
    if (horizontal == 0xD) {
        ax = 0.5 * (left + right);
        u0 = -0.5 * m.width;
    } else if (horizontal == 0xE) {
        ax = right;
        u0 = -m.width;
    }
    if (vertical == 1) {
        ay = top;
        vb = -m.ascent;
    } else if (vertical == 2) {
        ay = 0.5 * (top + bottom);
        // With ascent 12 and descent 4, vb is -4, and the text reaches 8 pixels to either side of
        // the anchor.
        vb = -0.5 * (m.ascent - m.descent);
    } else if (vertical == 4) {
        vb = m.descent;
    }
    // Baseline direction d and upward direction up on the screen.
    const double dx = -std::cos(GT.angle), dy = -std::sin(GT.angle);
    // A quarter turn of the baseline direction. At angle pi, d is (1, 0) and up is (0, -1), as
    // screen y grows downwards.
    const double upx = dy, upy = -dx;
    const double sx = ax + u0 * dx + vb * upx, sy = ay + u0 * dy + vb * upy;

    // Held for the whole text, while the font calls in the loop take and release the font lock
    // inside it.
    std::lock_guard<std::mutex> guard(Screen_Lock());
    Screen_State &s = Screen_Locked();
    Platform_Glyph glyph;
    double pen = 0.0; // along the baseline, in pixels
    for (int i = 0; i < n; ++i) {
        unsigned char byte = (unsigned char)text[i];
        if (Platform_Font_Glyph(BASE_FONT, byte, &glyph) && glyph.width > 0 && glyph.height > 0) {
            // The glyph's rectangle in the text frame and its screen bounds.
            const double ua = pen + glyph.left * su, ub = ua + glyph.width * su;
            const double va = (glyph.top - glyph.height) * sv, vt = glyph.top * sv;
            double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
            for (double u : {ua, ub})
                for (double v : {va, vt}) {
                    double px = sx + u * dx + v * upx, py = sy + u * dy + v * upy;
                    bx0 = std::min(bx0, px);
                    bx1 = std::max(bx1, px);
                    by0 = std::min(by0, py);
                    by1 = std::max(by1, py);
                }
            // Cut to the view before the conversion to int (any size fits).
            auto cut = [](double v, int lo, int hi) {
                // Converting a double outside int's range is undefined, hence the clamp. The
                // one-pixel margin keeps a glyph beyond the view out of it: with a view of 0 to
                // 99, bounds of 500 to 510 both become 100, so ix0 is 100, ix1 is 99 and the loop
                // does not run.
                return int(std::clamp(v, double(lo) - 1.0, double(hi) + 1.0));
            };
            const int ix0 = std::max(cut(std::floor(bx0), s.view_x0, s.view_x1), s.view_x0);
            const int ix1 = std::min(cut(std::ceil(bx1), s.view_x0, s.view_x1), s.view_x1);
            const int iy0 = std::max(cut(std::floor(by0), s.view_y0, s.view_y1), s.view_y0);
            const int iy1 = std::min(cut(std::ceil(by1), s.view_y0, s.view_y1), s.view_y1);
            for (int py = iy0; py <= iy1; ++py)
                for (int px = ix0; px <= ix1; ++px) {
                    // Going from pixel centre to glyph cell leaves no holes in enlarged or turned
                    // glyphs. The two directions are perpendicular unit vectors, so the dot
                    // products below undo the rotation.
                    const double rx = px + 0.5 - sx, ry = py + 0.5 - sy;
                    const double u = rx * dx + ry * dy, v = rx * upx + ry * upy;
                    // With su 2, pen 0 and left 1, u = 5 gives 1.5 and so column 1. The floor
                    // turns -0.5 into -1, which is rejected; a plain cast would give column 0.
                    const int col = int(std::floor((u - pen) / su - glyph.left));
                    // Rows count down from the glyph's top: with top 10 and sv 2, v = 19 gives
                    // 0.5, row 0.
                    const int row = int(std::floor(glyph.top - v / sv));
                    if (col < 0 || col >= glyph.width || row < 0 || row >= glyph.height)
                        continue;
                    if (glyph.ink[size_t(row) * glyph.width + col])
                        Screen_Plot_Locked(s, px, py);
                }
        }
        // Runs for bytes without a glyph too, so a space still moves the pen. As in Measure_Text,
        // expansion stretches the advance but not the gap.
        pen += Platform_Char_Advance(BASE_FONT, byte) * su + GT.spacing * GT.height;
    }
}

void Platform_Graphic_Text_Settings(double *expansion, double *spacing, double *height,
                                    double *angle)
{
    if (expansion)
        *expansion = GT.expansion;
    if (spacing)
        *spacing = GT.spacing;
    if (height)
        *height = GT.height;
    if (angle)
        *angle = GT.angle;
}

void Platform_Reset_Graphic_Text()
{
    GT = Graphic_Text_State{};
}
