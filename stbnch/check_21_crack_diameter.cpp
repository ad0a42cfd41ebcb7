// check_21_crack_diameter.cpp - the faces of the corner groups of a general
// section and the factor of EN 1992-1-1 (7.6N) / (7.7N) that turns the bar
// diameter phi*_s of Table 7.2N into the limit diameter of a group under
// load (7.3.3 (2), recommended values), by the crack-control engine's face
// rule of the standard section.
#include <algorithm>
#include <cmath>

#include "stbnch/check_21_internal.h"
#include "stbnch/riss_crack_engine.h"

double Check21_Face_Distance(const Calc21_Block *b, int face)
{
    switch (face) {
    case 0: return b->top_cover;
    case 1: return b->left_cover;
    case 2: return b->bottom_cover;
    default: return b->right_cover;
    }
}

void Check21_Face_Record(int face, double h, double width, Crack_Record *r)
{
    const bool height_dir = face == 0 || face == 2; // top or bottom face: across h
    const double depth = height_dir ? h : width, breadth = height_dir ? width : h;
    Calc15_Init_Crack_Work(r);
    r->width = breadth;
    r->depth = r->total_depth = depth;
    r->area = breadth * depth;
    r->inertia = depth * depth * r->area / 12.0;
    r->top_to_centroid = r->stress_level = depth / 2.0;
}

int Check21_Bending_Faces(int group, const double *f, int faces[2])
{
    const int corner = std::clamp(group, 0, 3);
    // M_y alone (or no moment, as on the standard section) bends across the
    // top or bottom face, M_z alone across a side face.
    const bool height_only = std::fabs(f[2]) <= 0.001;
    const bool side_only = std::fabs(f[1]) <= 0.001 && !height_only;
    int count = 0;
    for (int face : CHECK21_CORNER_FACES[corner]) {
        const bool height_dir = face == 0 || face == 2;
        if ((height_only && !height_dir) || (side_only && height_dir))
            continue;
        faces[count++] = face;
    }
    return count;
}

double Check21_Load_Diameter_Factor(const Calc21_Block *b, int group, const double *f, double h, double width,
                                    bool whole_tension, double fct)
{
    // N [kN] over the gross area [m2 -> cm2]: N/mm2 = 10 kN/cm2.
    const double area = b->concrete_area * 10000.0;
    const double sigma_c = area > 0.0 ? 10.0 * f[0] / area : 0.0;
    double factor = HUGE_VAL;
    int faces[2] = {};
    const int count = Check21_Bending_Faces(group, f, faces);
    for (int i = 0; i < count; ++i) {
        const int face = faces[i];
        // The face's direction as a symmetric rectangle (the face rule of
        // the minimum reinforcement of this section).
        Crack_Record r;
        Check21_Face_Record(face, h, width, &r);
        const int top = face == 0 || face == 1;
        factor = std::min(factor, Riss_Load_Diameter_Factor(&r, top, Check21_Face_Distance(b, face), fct, sigma_c,
                                                            whole_tension));
    }
    return factor;
}
