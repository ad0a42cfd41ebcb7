// sheet_colour_lighten.cpp - lightening a colour by a percentage of its HSL
// lightness (see sheet_builders.h).
#include <cmath>

#include "kits/sheet/sheet_builders.h"
#include "platform/gui/colour.h"

namespace {
// One RGB component from HSL (standard conversion, hue in turns).
double Hue_Component(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t >= 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}
} // namespace

void Sheet_Lighten_RGB(int *r, int *g, int *b, double percent)
{
    if (!r || !g || !b)
        return;
    const double rf = *r / 255.0, gf = *g / 255.0, bf = *b / 255.0;
    const double mx = std::fmax(rf, std::fmax(gf, bf));
    const double mn = std::fmin(rf, std::fmin(gf, bf));
    double h = 0.0, s = 0.0, l = (mx + mn) / 2.0;
    if (mx != mn) {
        const double d = mx - mn;
        s = l > 0.5 ? d / (2.0 - mx - mn) : d / (mx + mn);
        if (mx == rf)
            h = (gf - bf) / d + (gf < bf ? 6.0 : 0.0);
        else if (mx == gf)
            h = (bf - rf) / d + 2.0;
        else
            h = (rf - gf) / d + 4.0;
        h /= 6.0; // sextants to turns
        if (h >= 1.0) // one full turn counts as 0
            h = 0.0;
    }
    l *= 1.0 + percent / 100.0;
    double ro = 0.0, go = 0.0, bo = 0.0;
    if (l > 0.0) {
        if (s == 0.0) {
            ro = go = bo = l;
        } else {
            const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
            const double p = 2.0 * l - q;
            ro = Hue_Component(p, q, h + 1.0 / 3.0);
            go = Hue_Component(p, q, h);
            bo = Hue_Component(p, q, h - 1.0 / 3.0);
        }
    }
    // Scaled back with rounding half away from zero; not clamped.
    *r = int(std::round(ro * 255.0));
    *g = int(std::round(go * 255.0));
    *b = int(std::round(bo * 255.0));
}

int Sheet_Lighten_Colour(int colour, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Sheet_Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}
