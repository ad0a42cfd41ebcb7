// ioliwrt_picture.cpp - embedded pictures and inline rules
// (ioliwrt_picture.h).
#include "itools/ioliwrt_picture.h"

#include <algorithm>
#include <string>

#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "platform/layout/vev_layout.h"

namespace {
char PICTURE_PREFIX[VEV_PICTURE_PREFIX] = "";
const int FRAMED_CODE = 3840; // added to the fill pattern of a framed rectangle
const int FILL_MAX = 64;

double _Fraction(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

int _Rect_Code(int framed, int fill)
{
    if (fill > FILL_MAX)
        fill = 0;
    return framed ? fill + FRAMED_CODE : fill;
}

void _Picture_Head(FILE *stream, double width_cm, double height_cm)
{
    Vev_Close_Open_Text(stream);
    Fprintf_Optional(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Fprintf_Optional(stream, "-1\n");
    Fprintf_Optional(stream, "0 %.1lf 0 %.1lf\n", width_cm, height_cm);
}
} // namespace

void Vev_Set_Picture_Prefix(const char *prefix)
{
    std::fill(PICTURE_PREFIX, PICTURE_PREFIX + VEV_PICTURE_PREFIX, '\0');
    if (prefix)
        std::snprintf(PICTURE_PREFIX, sizeof PICTURE_PREFIX, "%s", prefix);
}

void Vev_Embed_Picture(FILE *stream, double width_cm, double height_cm, const char *name)
{
    if (!stream)
        return;
    _Picture_Head(stream, width_cm, height_cm);
    std::string picture = Vev_One_Line(std::string(PICTURE_PREFIX) + (name ? name : ""));
    Fprintf_Optional(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height_cm, picture.c_str());
    Fprintf_Optional(stream, "-1\n");
    VEV_setYPositionCM(stream, 1, -0.3);
}

void Vev_Embed_Picture_Framed(FILE *stream, double width_cm, double height_cm, const char *name)
{
    if (!stream)
        return;
    _Picture_Head(stream, width_cm, height_cm);
    std::string picture = Vev_One_Line(name ? name : "");
    Fprintf_Optional(stream, " 27 0 %.1lf %%FONT%%\\%s\n", height_cm, picture.c_str());
    const double w = width_cm, h = height_cm;
    Fprintf_Optional(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h);
    Fprintf_Optional(stream, " 1  %lf %lf %lf %lf\n", 0.0, h, w, h);
    Fprintf_Optional(stream, " 1  %lf %lf %lf %lf\n", w, h, w, 0.0);
    Fprintf_Optional(stream, " 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Fprintf_Optional(stream, "-1\n");
    VEV_setYPositionCM(stream, 1, -0.3);
}

void Vev_Markup_Line(FILE *stream, double a, double b, double c, double d)
{
    Fprintf_Optional(stream, " ╬{╬L 0 %f %f %f %f } ", a, b, _Fraction(c), _Fraction(d));
}

void Vev_Markup_Rule(FILE *stream, double y)
{
    y = _Fraction(y);
    Fprintf_Optional(stream, " ╬{╬L 0 -1 -1 %f %f }", y, y);
}

void Vev_Markup_Double_Rule(FILE *stream, double y)
{
    y = _Fraction(y);
    Fprintf_Optional(stream, " ╬{╬L 0 -1 -1 %f %f } ", y - 0.1, y - 0.1);
    Fprintf_Optional(stream, " ╬{╬L 0 -1 -1 %f %f } ", y + 0.1, y + 0.1);
}

void Vev_Markup_Rect(FILE *stream, int framed, int fill, double a, double b, double c, double d)
{
    c = _Fraction(c);
    d = _Fraction(d);
    Fprintf_Optional(stream, " ╬{╬R %d %f %f %f %f } ", _Rect_Code(framed, fill), a, b, std::min(c, d),
                     std::max(c, d));
}

void Vev_Markup_Rect_Full(FILE *stream, int framed, int fill)
{
    Fprintf_Optional(stream, " ╬{╬R %d -1 -1 -1 -1} ", _Rect_Code(framed, fill));
}
