// brand_heat_frame.cpp - the heat frame of a fire check's section.
#include "stbnch/brand_heat_frame.h"

#include <algorithm>
#include <cmath>

namespace {

enum { L = FIRE_FACE_LEFT, R = FIRE_FACE_RIGHT, T = FIRE_FACE_TOP, B = FIRE_FACE_BOTTOM };

// One placement of a rectangle: rotation, whether the heat rectangle is
// h x b (the section turned by 90 or 270), the faces in the heat frame, M as
// fractions of the heat rectangle's B and H (the zone width w is M_y), and
// the row factor.
struct Rectangle_Placement {
    int rotation;
    int swapped;
    int faces;
    double m_y; // of B
    double m_z; // of H
    int row_factor;
};

// Which condition picks the first of the two placements of an exposure.
enum { ALWAYS, B_LE_H, HALF_B_LE_H, HALF_H_LE_B };

struct Rectangle_Rule {
    int condition;
    Rectangle_Placement first, second;
};

// By the section's exposed faces (bits L 1, R 2, T 4, B 8): a single face
// becomes the left face, two adjacent faces lay the longer side along y,
// three faces lay the opposite pair on the sides when half their distance
// does not exceed the depth from the third face, four faces lay the shorter
// side along y.
const Rectangle_Rule RECTANGLE_RULES[16] = {
    /* none  */ {ALWAYS, {0, 0, 0, 1, 0.5, 1}, {}},
    /* L     */ {ALWAYS, {0, 0, L, 1, 0.5, 1}, {}},
    /* R     */ {ALWAYS, {180, 0, L, 1, 0.5, 1}, {}},
    /* LR    */ {ALWAYS, {0, 0, L | R, 0.5, 0.5, 1}, {}},
    /* T     */ {ALWAYS, {270, 1, L, 1, 0.5, 1}, {}},
    /* LT    */ {B_LE_H, {270, 1, L | B, 1, 1, 2}, {0, 0, L | T, 1, 0, 2}},
    /* RT    */ {B_LE_H, {270, 1, L | T, 1, 0, 2}, {180, 0, L | B, 1, 1, 2}},
    /* LRT   */ {HALF_B_LE_H, {180, 0, L | R | B, 0.5, 1, 2}, {270, 1, L | T | B, 1, 0.5, 2}},
    /* B     */ {ALWAYS, {90, 1, L, 1, 0.5, 1}, {}},
    /* LB    */ {B_LE_H, {90, 1, L | T, 1, 0, 2}, {0, 0, L | B, 1, 1, 2}},
    /* RB    */ {B_LE_H, {90, 1, L | B, 1, 1, 2}, {180, 0, L | T, 1, 0, 2}},
    /* LRB   */ {HALF_B_LE_H, {0, 0, L | R | B, 0.5, 1, 2}, {90, 1, L | T | B, 1, 0.5, 2}},
    /* TB    */ {ALWAYS, {90, 1, L | R, 0.5, 0.5, 1}, {}},
    /* LTB   */ {HALF_H_LE_B, {270, 1, L | R | B, 0.5, 1, 2}, {0, 0, L | T | B, 1, 0.5, 2}},
    /* RTB   */ {HALF_H_LE_B, {90, 1, L | R | B, 0.5, 1, 2}, {180, 0, L | T | B, 1, 0.5, 2}},
    /* LRTB  */ {B_LE_H, {0, 0, L | R | T | B, 0.5, 0.5, 2}, {90, 1, L | R | T | B, 0.5, 0.5, 2}},
};

int _Condition_Holds(int condition, double b, double h)
{
    switch (condition) {
    case B_LE_H: return b <= h;
    case HALF_B_LE_H: return b / 2.0 <= h;
    case HALF_H_LE_B: return h / 2.0 <= b;
    default: return 1;
    }
}

void _Rectangle(double b, double h, int exposed, Brand_Heat_Frame *f)
{
    const Rectangle_Rule &rule = RECTANGLE_RULES[exposed & FIRE_FACES_ALL];
    const Rectangle_Placement &p = _Condition_Holds(rule.condition, b, h) ? rule.first : rule.second;
    double width = p.swapped ? h : b, height = p.swapped ? b : h;
    f->shape = 0;
    f->part[0] = width;
    f->part[1] = height;
    f->rotation = p.rotation;
    f->faces = p.faces;
    f->m_y = p.m_y * width;
    f->m_z = p.m_z * height;
    f->w = f->m_y;
    f->z_row = height / 2.0;
    f->row_factor = p.row_factor;
    f->d_max = width / 2.0;
}

// A T-section as wide as its web: the rectangle b_w x h with the sides
// exposed; only the top and bottom bits count.
int _T_As_Rectangle(double b_w, double h, int exposed, Brand_Heat_Frame *f)
{
    int top = exposed & T, bottom = exposed & B;
    if (!top && !bottom)
        return 0;
    f->shape = 0;
    f->part[0] = b_w;
    f->part[1] = h;
    f->rotation = 0;
    f->faces = top && bottom ? L | R | T | B : bottom ? L | R | B : L | R | T;
    f->w = b_w / 2.0;
    f->m_y = b_w / 2.0;
    f->m_z = top && bottom ? h / 2.0 : bottom ? h : 0.0;
    f->z_row = h / 2.0;
    f->row_factor = 2;
    f->d_max = b_w / 2.0;
    return 1;
}

int _T_Section(Fire_Record *record, Brand_Heat_Frame *f)
{
    double b_w = record->dim[0], h = record->dim[1], b_f = record->dim[2], h_f = record->dim[3];
    int exposed = record->exposed_faces;
    int top = exposed & T, bottom = exposed & B;
    if (std::fabs(b_f - b_w) <= 0.001) {
        record->kind = FIRE_RECTANGLE;
        return _T_As_Rectangle(b_w, h, exposed, f);
    }
    if (!top && !bottom)
        return 0;
    f->shape = 2;
    f->row_factor = 2;
    if (b_f > b_w) { // web below, flange on top, both centred on y = b_f / 2
        f->part[0] = b_w;
        f->part[1] = h - h_f;
        f->part[2] = b_f;
        f->part[3] = h_f;
        f->rotation = 0;
        f->faces = top && bottom ? L | R | T | B : bottom ? L | R | B : T;
        f->w = b_w / 2.0;
        f->m_y = b_f / 2.0;
        f->m_z = h - 0.8 * h_f;
        f->d_max = b_f / 2.0;
    } else { // flange narrower than the web: turned upside down
        f->part[0] = b_f;
        f->part[1] = h_f;
        f->part[2] = b_w;
        f->part[3] = h - h_f;
        f->rotation = 180;
        f->faces = top && bottom ? L | R | T | B : bottom ? T : L | R | B;
        f->w = b_f / 2.0;
        f->m_y = b_w / 2.0;
        f->m_z = 0.2 * h + 0.8 * h_f;
        f->d_max = b_w / 2.0;
    }
    f->z_row = f->m_z;
    return 1;
}

int _I_Section(const Fire_Record *record, Brand_Heat_Frame *f)
{
    const double *d = record->dim;
    double b_w = d[0], h = d[1], h_fo = d[3], h_fu = d[5];
    int exposed = record->exposed_faces;
    int side = exposed & (L | R), top = exposed & T, bottom = exposed & B;
    double middle = (h - h_fo + h_fu) / 2.0;
    if (side && top && bottom) {
        f->faces = L | R | T | B;
        f->m_z = middle;
    } else if (side && top) {
        f->faces = L | R | T;
        f->m_z = 0.0;
    } else if (side && bottom) {
        f->faces = L | R | B;
        f->m_z = h;
    } else if (side) {
        f->faces = L | R;
        f->m_z = middle;
    } else if (bottom) { // top and bottom without a side count as the bottom alone
        f->faces = B;
        f->m_z = h_fu;
    } else if (top) {
        f->faces = T;
        f->m_z = h - h_fo;
    } else {
        return 0;
    }
    f->shape = 3;
    f->part[0] = b_w;
    f->part[1] = h - h_fo - h_fu;
    f->part[2] = d[2];
    f->part[3] = h_fo;
    f->part[4] = d[4];
    f->part[5] = h_fu;
    f->rotation = 0;
    f->d_max = std::max({b_w, d[2], d[4]}) / 2.0;
    f->w = b_w / 2.0;
    f->m_y = f->d_max;
    f->z_row = f->m_z;
    f->row_factor = 2;
    return 1;
}

} // namespace

int Brand_Heat_Frame_Of(Fire_Record *record, Brand_Heat_Frame *frame)
{
    *frame = Brand_Heat_Frame{};
    switch (record->kind) {
    case FIRE_RECTANGLE:
        _Rectangle(record->dim[0], record->dim[1], record->exposed_faces, frame);
        return 1;
    case FIRE_CIRCLE: {
        double r_i = record->dim[0], r_o = record->dim[1];
        frame->shape = 1;
        frame->part[0] = 2.0 * r_o;
        frame->part[1] = 2.0 * r_i;
        frame->rotation = 0;
        frame->faces = record->exposed_faces ? FIRE_FACES_ALL : 0;
        frame->w = r_o - r_i;
        frame->m_y = r_o - r_i; // the inner surface on the horizontal centre line
        frame->m_z = r_o;
        frame->z_row = r_o;
        frame->row_factor = 2;
        frame->d_max = r_o;
        return 1;
    }
    case FIRE_T_SECTION: return _T_Section(record, frame);
    case FIRE_I_SECTION: return _I_Section(record, frame);
    default: return 0;
    }
}
