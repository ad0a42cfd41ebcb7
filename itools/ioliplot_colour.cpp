// ioliplot_colour.cpp - colour records, lightness conversion, packed colours
// and dash patterns of the drawing writer (see ioliplot_colour.h).
#include "itools/ioliplot_colour.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "itools/fixed_text.h"
#include "itools/ioliplot.h"
#include "itools/utilx_print.h"
#include "platform/gui/colour.h"

int OLIPLOT_CURRENT_RGB[3] = {0, 0, 0};
double OLIPLOT_LIGHTNESS_PERCENT = 0.0;
int OLIPLOT_SECOND_RGB[3] = {0, 0, 0};
double OLIPLOT_LIGHTNESS_PERCENT_2 = 0.0;

namespace {
int _Clamp_Component(int c)
{
    return std::max(0, std::min(c, 255));
}

// A component 0 .. 1 as 0 .. 255, rounded half away from zero, clamped.
int _To_Byte(double c)
{
    double v = std::round(c * 255.0);
    if (!(v > 0.0))
        return 0;
    return v >= 255.0 ? 255 : static_cast<int>(v);
}

void _Set(int rgb[3], int r, int g, int b)
{
    rgb[0] = _Clamp_Component(r);
    rgb[1] = _Clamp_Component(g);
    rgb[2] = _Clamp_Component(b);
}

// "50 r g b" or "51 r g b" of rgb converted with p, appended at out.
char *_Append_Record(char *out, char *end, const char *code, const int rgb[3], double p)
{
    int c[3];
    Convert_Lightness(rgb[0], rgb[1], rgb[2], 1.0 + p / 100.0, &c[0], &c[1], &c[2]);
    out = Append_Text(out, end, code);
    for (int component : c) {
        out = Append_Text(out, end, " ");
        out = Append_Int(out, end, component);
    }
    return Append_Text(out, end, "\n");
}

// The record of _Append_Record written, when extended records are on.
void _Write(const char *code, const int rgb[3], double p)
{
    if (!OLIPLOT_EXTENDED_RECORDS || !OLIPLOT_STREAM)
        return;
    char line[64];
    char *out = _Append_Record(line, line + sizeof line - 1, code, rgb, p);
    if (!out)
        return; // three components of at most three digits always fit
    *out = '\0';
    Fputs_Optional(OLIPLOT_STREAM, line);
}

int _Nearest_Index(int packed, double k)
{
    int r, g, b;
    Unpack_Colour(packed, &r, &g, &b);
    Convert_Lightness(r, g, b, k, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}
} // namespace

namespace {

void Convert_Anew(int r, int g, int b, double k, int rgb_out[3])
{
    // RGB to HSL.
    double R = r / 255.0, G = g / 255.0, B = b / 255.0;
    double v = std::max({R, G, B}), m = std::min({R, G, B});
    double L = (v + m) / 2.0, H = 0.0, S = 0.0;
    double d = v - m;
    if (L > 0.0 && d > 0.0) {
        S = v + m <= 1.0 ? d / (v + m) : d / (2.0 - v - m);
        double r2 = (v - R) / d, g2 = (v - G) / d, b2 = (v - B) / d;
        if (R == v)
            H = G == m ? 5.0 + b2 : 1.0 - g2;
        else if (G == v)
            H = B == m ? 1.0 + r2 : 3.0 - b2;
        else
            H = R == m ? 3.0 + g2 : 5.0 - r2;
        H /= 6.0;
    }

    // Lightness change, then HSL to RGB.
    double Lk = k * L;
    double w = Lk <= 0.5 ? Lk * (1.0 + S) : Lk + S - Lk * S;
    double out[3] = {0.0, 0.0, 0.0};
    if (w > 0.0) {
        double mk = 2.0 * Lk - w;
        double sv = (w - mk) / w;
        double h6 = 6.0 * H;
        int sextant = static_cast<int>(std::trunc(h6));
        double f = h6 - sextant;
        double x = w * sv * f, mid1 = mk + x, mid2 = w - x;
        switch (sextant) {
        case 0: out[0] = w, out[1] = mid1, out[2] = mk; break;
        case 1: out[0] = mid2, out[1] = w, out[2] = mk; break;
        case 2: out[0] = mk, out[1] = w, out[2] = mid1; break;
        case 3: out[0] = mk, out[1] = mid2, out[2] = w; break;
        case 4: out[0] = mid1, out[1] = mk, out[2] = w; break;
        case 5: out[0] = w, out[1] = mk, out[2] = mid2; break;
        default: out[0] = R, out[1] = G, out[2] = B; break; // H exactly 1: unchanged
        }
    }
    for (int i = 0; i < 3; i++)
        rgb_out[i] = _To_Byte(out[i]);
}

// Conversions made before: a drawing sets the same colours (a few dozen
// shades of a strain picture) at the same lightness again and again. A
// pure function of its inputs, kept in a table of 64 places chosen by the
// inputs (a later conversion with the same place replaces the kept one)
// and found by their bits.
struct Kept_Conversion {
    bool set;
    int rgb[3];
    uint64_t k;
    int out[3];
};
constexpr int KEPT_PLACES = 64;
thread_local Kept_Conversion KEPT_CONVERSIONS[KEPT_PLACES] = {};

int Place_Of(int r, int g, int b, uint64_t k)
{
    const uint64_t h = (static_cast<uint64_t>(static_cast<uint32_t>(r)) * 0x9E3779B97F4A7C15ull) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(g)) * 0xC2B2AE3D27D4EB4Full) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(b)) * 0x165667B19E3779F9ull) ^ k;
    return static_cast<int>((h ^ (h >> 29) ^ (h >> 47)) % KEPT_PLACES);
}

} // namespace

void Convert_Lightness(int r, int g, int b, double k, int *out_r, int *out_g, int *out_b)
{
    const uint64_t k_bits = std::bit_cast<uint64_t>(k);
    Kept_Conversion &kept = KEPT_CONVERSIONS[Place_Of(r, g, b, k_bits)];
    if (!(kept.set && kept.rgb[0] == r && kept.rgb[1] == g && kept.rgb[2] == b && kept.k == k_bits)) {
        kept = Kept_Conversion{true, {r, g, b}, k_bits, {0, 0, 0}};
        Convert_Anew(r, g, b, k, kept.out);
    }
    const int *c = kept.out;
    if (out_r)
        *out_r = c[0];
    if (out_g)
        *out_g = c[1];
    if (out_b)
        *out_b = c[2];
}

void Oliplot_Colour(int r, int g, int b)
{
    _Set(OLIPLOT_CURRENT_RGB, r, g, b);
    _Write("50", OLIPLOT_CURRENT_RGB, OLIPLOT_LIGHTNESS_PERCENT);
}

char *Append_Oliplot_Colour(char *out, char *end, int r, int g, int b)
{
    _Set(OLIPLOT_CURRENT_RGB, r, g, b);
    return OLIPLOT_EXTENDED_RECORDS ? _Append_Record(out, end, "50", OLIPLOT_CURRENT_RGB, OLIPLOT_LIGHTNESS_PERCENT)
                                    : out;
}

void Oliplot_Colour_Packed(int packed)
{
    int r, g, b;
    Unpack_Colour(packed, &r, &g, &b);
    Oliplot_Colour(r, g, b);
}

void Oliplot_Set_Lightness(double p)
{
    OLIPLOT_LIGHTNESS_PERCENT = p;
    _Write("50", OLIPLOT_CURRENT_RGB, OLIPLOT_LIGHTNESS_PERCENT);
}

void Oliplot_Second_Colour(int r, int g, int b)
{
    _Set(OLIPLOT_SECOND_RGB, r, g, b);
    _Write("51", OLIPLOT_SECOND_RGB, OLIPLOT_LIGHTNESS_PERCENT_2);
}

void Oliplot_Second_Colour_Packed(int packed)
{
    int r, g, b;
    Unpack_Colour(packed, &r, &g, &b);
    Oliplot_Second_Colour(r, g, b);
}

void Oliplot_Set_Second_Lightness(double p)
{
    OLIPLOT_LIGHTNESS_PERCENT_2 = p;
    std::copy(OLIPLOT_SECOND_RGB, OLIPLOT_SECOND_RGB + 3, OLIPLOT_CURRENT_RGB);
    _Write("50", OLIPLOT_CURRENT_RGB, OLIPLOT_LIGHTNESS_PERCENT);
}

int Lighten_Colour_Index(int packed, double p)
{
    return _Nearest_Index(packed, 1.0 + p / 100.0);
}

int Darken_Colour_Index(int packed, double p)
{
    return _Nearest_Index(packed, 1.0 - p / 100.0);
}

int Pack_Colour(int r, int g, int b)
{
    return _Clamp_Component(r) + 256 * _Clamp_Component(g) + 65536 * _Clamp_Component(b);
}

void Unpack_Colour(int packed, int *r, int *g, int *b)
{
    if (r)
        *r = packed & 255;
    if (g)
        *g = (packed >> 8) & 255;
    if (b)
        *b = (packed >> 16) & 255;
}

void Oliplot_Dash_Pattern(int type)
{
    switch (type) {
    case 1: Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: Fprintf_Optional(OLIPLOT_STREAM, " 38 %d %s %d\n", 0, " ", 0); break;
    }
}
