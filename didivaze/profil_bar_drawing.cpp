// profil_bar_drawing.cpp - flat and round bars on the screen and as drawing
// records (see profil_bar_drawing.h).
#include "didivaze/profil_bar_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "didivaze/profil_database.h"
#include "didivaze/profil_drawing.h"
#include "platform/gui/lineal.h"
#include "platform/gui/screen.h"

namespace {
constexpr double SIX_DEGREES = 0.10471975511965977;

struct Bar {
    std::vector<double> y, z;
    double width = 0.0, height = 0.0;
    double M_y = 0.0, M_z = 0.0; // record mapping: the profile point at the rectangle's corner (x0, y0)
    double Y0 = 0.0, Z0 = 0.0;   // screen mapping: the profile point at the left top pixel
};

// The bar's outline; false for another letter or a zero width or height.
bool _Bar(const Profil_Cache_Entry *e, Bar *b)
{
    if (!e)
        return false;
    if (e->letter == 'F') {
        const double h = e->v[0], w = e->v[1];
        b->y = {0.0, 0.0, w, w};
        b->z = {0.0, h, h, 0.0};
        b->width = w;
        b->height = h;
        b->M_y = w;
        b->M_z = h;
        b->Y0 = w;
        b->Z0 = 0.0;
    } else if (e->letter == 'O') {
        const double r = e->v[0] / 2.0;
        for (int i = 0; i < 60; ++i) {
            b->y.push_back(r * std::cos(i * SIX_DEGREES));
            b->z.push_back(r * std::sin(i * SIX_DEGREES));
        }
        b->width = b->height = e->v[0];
        b->M_y = b->M_z = r;
        b->Y0 = r;
        b->Z0 = -r;
    } else {
        return false;
    }
    return b->width > 0.0 && b->height > 0.0;
}
} // namespace

void Profil_Draw_Bar(const Profil_Cache_Entry *entry, int x0, int y0, int x1, int y1)
{
    Bar b;
    if (!_Bar(entry, &b))
        return;
    const double s = std::min((x1 - x0) / b.width, (y1 - y0) / b.height);
    PROFIL_SCREEN_SCALE = float(s);
    PROFIL_SCREEN_Y0 = float(b.Y0);
    PROFIL_SCREEN_Z0 = float(b.Z0);
    PROFIL_SCREEN_LEFT = x0;
    PROFIL_SCREEN_TOP = y0;
    if (PROFIL_RULERS_ON) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(PROFIL_RULER_COLOR_1, PROFIL_RULER_COLOR_2, 4);
        Set_Lineal_Viewport(17, x0 - 20, y0 - 20, int(x0 + b.width * s) + 20, int(y0 + b.height * s) + 20);
        Set_Lineal_Transform(Profil_Ruler_To_Px_X, Profil_Ruler_To_Px_Y, Profil_Ruler_From_Px_X,
                             Profil_Ruler_From_Px_Y);
        Draw_Lineal();
    }
    const size_t n = b.y.size();
    std::vector<int> px(n), py(n);
    for (size_t k = 0; k < n; ++k) {
        px[k] = int((b.Y0 - b.y[k]) * s + x0);
        py[k] = int((b.z[k] - b.Z0) * s + y0);
    }
    pxFgc(PROFIL_FILL_COLOR);
    pxFill(int(n), px.data(), py.data());
    pxFgc(PROFIL_LINE_COLOR);
    for (size_t k = 0; k < n; ++k)
        pxLine(px[k], py[k], px[(k + 1) % n], py[(k + 1) % n]);
}

void Profil_Write_Bar_Drawing(FILE *stream, const Profil_Cache_Entry *entry, double x0, double y0, double x1,
                              double y1)
{
    Bar b;
    if (!stream || !_Bar(entry, &b))
        return;
    const double s = std::min((x1 - x0) / b.width, (y1 - y0) / b.height);
    const size_t n = b.y.size();
    auto X = [&](size_t k) { return x0 + (b.M_y - b.y[k]) * s; };
    auto Y = [&](size_t k) { return y0 + (b.M_z - b.z[k]) * s; };
    std::fprintf(stream, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", int(n));
    for (size_t k = 0; k < n; ++k)
        std::fprintf(stream, " %f %f\n", X(k), Y(k));
    std::fprintf(stream, " 61\n 50 0 0 0\n 60\n");
    for (size_t k = 0; k < n; ++k) {
        std::fprintf(stream, "1 %f %f", X(k), Y(k));
        std::fprintf(stream, " %f %f\n", X((k + 1) % n), Y((k + 1) % n));
    }
}
