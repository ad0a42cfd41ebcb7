// check_21_restraint_faces.cpp - the faces of the minimum reinforcement
// against restraint of a general section (EN 1992-1-1, 7.3.2) as records of
// the crack-control engine: a rectangle face by face as a symmetric
// rectangle; a T or I section (and the upstand, a T whose wide part lies at
// z = H) with its web and flanges each on their own (7.3.2 (2)): the top
// and bottom faces over the whole section's depth with its own area,
// second moment and centroid, the web's tension zone b_w wide and the
// face's flange in tension; the side faces as the web between the flanges.
#include <algorithm>

#include "stbnch/check_21_internal.h"
#include "stbnch/riss_crack_engine.h"
#include "stbnch/section_values_std.h"

namespace {

// The block's section as web and flanges in the sense of the crack engine:
// its top face (odd layers) is the block's edge z = 0 (face 2), its bottom
// face (even layers) the edge z = H (face 0).
Riss_Flanges Block_Flanges(const Calc21_Block *b)
{
    Riss_Flanges f{};
    const double h = b->height;
    if (b->section_kind == 1) {
        // Lower part (z = 0 .. step) lower_width wide, upper part width.
        f.web_width = std::min(b->width, b->lower_width);
        f.width[1] = b->lower_width;
        f.depth[1] = b->step_height;
        f.width[0] = b->width;
        f.depth[0] = h - b->step_height;
    } else if (b->section_kind == 2) {
        f.web_width = b->width;
        f.width[1] = b->lower_width;
        f.depth[1] = b->step_height;
        f.width[0] = b->top_flange_width;
        f.depth[0] = b->top_flange_thickness;
    }
    for (int side = 0; side < 2; ++side)
        if (!Riss_Face_Has_Flange(f, side))
            f.width[side] = f.depth[side] = 0.0;
    if (!Riss_Has_Flange(f))
        f = Riss_Flanges{};
    return f;
}

bool Height_Face(int face) { return face == 0 || face == 2; }

} // namespace

void Check21_Restraint_Face_Record(const Calc21_Block *b, int face, double h, double width, double n_ct,
                                   Crack_Record *r)
{
    const Riss_Flanges f = Block_Flanges(b);
    if (!Riss_Has_Flange(f)) {
        Check21_Face_Record(face, h, width, r);
        r->restraint_force = n_ct;
        return;
    }
    double area = 0.0, inertia = 0.0, z_o = 0.0, inertia_z = 0.0, product = 0.0;
    Section_Values_Std(2, h, f.web_width, f.depth[1], f.width[1] > 0.0 ? f.width[1] : f.web_width, f.depth[0],
                       f.width[0] > 0.0 ? f.width[0] : f.web_width, &area, &inertia, &z_o, &inertia_z, &product);
    if (Height_Face(face)) {
        Calc15_Init_Crack_Work(r);
        r->width = f.web_width;
        r->depth = r->total_depth = h;
        r->area = area;
        r->inertia = inertia;
        r->top_to_centroid = z_o;
        r->stress_level = h / 2.0;
        r->flanges = f;
        r->restraint_force = n_ct;
        return;
    }
    // A side face: the web between the flanges, a symmetric rectangle in
    // lateral bending, under the web's share of the axial force (the same
    // mean stress N / A_c).
    const double h_web = std::max(h - f.depth[0] - f.depth[1], 0.0);
    Check21_Face_Record(face, h_web, f.web_width, r);
    r->restraint_force = area > 0.0 ? n_ct * r->area / area : 0.0;
}

void Check21_Restraint_Parts(const Calc21_Block *b, int face, const Riss_Flange_Part &part,
                             Group_Restraint_Parts *parts)
{
    *parts = Group_Restraint_Parts{};
    const Riss_Flanges f = Block_Flanges(b);
    if (!Riss_Has_Flange(f))
        return;
    parts->side_face = Height_Face(face) ? 0 : 1;
    parts->web_breadth = Height_Face(face) ? f.web_width : std::max(b->height - f.depth[0] - f.depth[1], 0.0);
    if (!Height_Face(face))
        return;
    const int side = face == 2 ? 1 : 0; // the engine's top face is the block's z = 0
    if (part.act > 0.0) {
        parts->flange_width = f.width[side];
        parts->flange_depth = f.depth[side];
        parts->flange_kc = part.kc;
        parts->flange_k = part.k;
        parts->flange_act = 0.5 * part.act;
    }
    if (part.far_act > 0.0) {
        parts->far_width = f.width[1 - side];
        parts->far_depth = f.depth[1 - side];
        parts->far_kc = part.far_kc;
        parts->far_k = part.far_k;
        parts->far_act = 0.5 * part.far_act;
    }
}
