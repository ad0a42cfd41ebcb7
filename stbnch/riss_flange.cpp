// riss_flange.cpp - the web and the flanges of a flanged standard section
// for the minimum reinforcement against restraint.
#include "stbnch/riss_flange.h"

#include <algorithm>

namespace {

constexpr double TOL = 0.001; // [cm]

// A part b x t at a face counts as a flange when it is wider than the web.
void Set_Flange(Riss_Flanges *f, int face, double b, double t)
{
    if (b > f->web_width + TOL && t > TOL) {
        f->width[face] = b;
        f->depth[face] = t;
    }
}

} // namespace

Riss_Flanges Riss_Standard_Flanges(int kind, double h, double b, double bf, double hf, double bf2, double hf2)
{
    Riss_Flanges f{};
    if (kind == 1) {
        f.web_width = std::min(b, bf);
        if (bf >= b)
            Set_Flange(&f, 1, bf, hf);
        else
            Set_Flange(&f, 0, b, h - hf); // upstand: the wide part lies below
    } else if (kind == 2) {
        f.web_width = b;
        Set_Flange(&f, 1, bf, hf);
        Set_Flange(&f, 0, bf2, hf2);
    }
    if (!Riss_Has_Flange(f))
        f = Riss_Flanges{};
    return f;
}

bool Riss_Has_Flange(const Riss_Flanges &f)
{
    return f.web_width > TOL && (f.width[0] > 0.0 || f.width[1] > 0.0);
}

bool Riss_Face_Has_Flange(const Riss_Flanges &f, int face)
{
    return f.web_width > TOL && f.width[face] > f.web_width + TOL && f.depth[face] > TOL;
}
