// model_21_section.cpp - dimension check, dimension normalisation and the
// section setters (standard shapes and the box section) of the member-21
// record, and its error reports.
#include <cmath>
#include <initializer_list>

#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_internal.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "report/vev_error_table.h"

namespace {

// In the unit of the dimensions, this is both the smallest value accepted for a length and the
// slack allowed when sums are compared.
constexpr double TOL = 0.001;

const char *const TEXT_TYPE = "Fehler: Querschnittstyp";
const char *const TEXT_DIMENSIONS = "Fehler: Querschnittsabmessungen";
const char *const TEXT_AXES = "Fehler: Achsabstände";
const char *const TEXT_AREA = "Fehler: Fläche negativ";
const char *const TEXT_WALLS = "Fehler: Stegdicken";
const char *const TEXT_WALL_AXES = "Fehler: Stahlrand-/Stegabstände";

// Shows and records the text, then returns 1, the failure code of the checks, so a caller can
// report and leave in one statement.
int Fail(FILE *stream, const char *text)
{
    Model21_Error(stream, text);
    return 1;
}

// A shortfall of a dimension against what stands in it counts only below
// -0.001: axis distances may add up to the dimension exactly.
bool Short(double dimension, double used)
{
    // With a dimension of 50, a used length of 50.0005 gives -0.0005 and passes, while 50.002
    // gives -0.002 and counts as short.
    return dimension - used < -TOL;
}

// Area of a standard shape in cm2, or the error text of its first failing
// test (types 0, 1, 2; every other type has area 0).
const char *Shape_Area(Model21_Section *r, double *area)
{
    const double h = r->height;
    const double faces = r->bottom_cover + r->top_cover;
    const double sides = r->right_cover + r->left_cover;
    *area = 0.0;
    switch (r->section_kind) {
    case 0: {
        const double b = r->width;
        if (h < TOL || b < TOL)
            return TEXT_DIMENSIONS;
        if (Short(h, faces) || Short(b, sides))
            return TEXT_AXES;
        // Fields the rectangle does not use are cleared so that values from an earlier shape
        // cannot linger. This happens only once its tests have passed.
        r->step_height = r->top_flange_thickness = r->lower_width = r->top_flange_width = 0.0;
        *area = h * b;
        return nullptr;
    }
    case 1: { // lower part t x b_f, upper part b_w wide
        const double t = r->step_height, b_w = r->width, b_f = r->lower_width;
        // The step may take up the whole height, which leaves an upper part of zero height. With h
        // = 60, t = 20, b_f = 80 and b_w = 30 the area is 1600 + 30 * 40 = 2800 cm2.
        if (h < TOL || t < TOL || b_f < TOL || b_w < TOL || Short(h, t))
            return TEXT_DIMENSIONS;
        if (Short(h, faces) || Short(b_f, sides) || Short(b_w, sides))
            return TEXT_AXES;
        r->top_flange_thickness = r->top_flange_width = 0.0;
        *area = t * b_f + b_w * (h - t);
        return nullptr;
    }
    case 2: { // bottom flange t1 x b1, top flange t2 x b2, web b_w
        const double t1 = r->step_height, t2 = r->top_flange_thickness, b_w = r->width;
        const double b1 = r->lower_width, b2 = r->top_flange_width;
        // The two flanges together may fill the height but not exceed it. With h = 100, flanges 20
        // x 60 and 15 x 80 and a web of 30, the area is 1200 + 1200 + 30 * 65 = 4350 cm2.
        if (h < TOL || b_w < TOL || t1 < TOL || b1 < TOL || t2 < TOL || b2 < TOL || Short(h, t1 + t2))
            return TEXT_DIMENSIONS;
        if (Short(h, faces) || Short(b_w, sides))
            return TEXT_AXES;
        *area = t1 * b1 + t2 * b2 + b_w * (h - t1 - t2);
        return nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace

void Model21_Message(const char *text)
{
    // Refresh mode silences only the message box; Model21_Error still writes its line to the error
    // table.
    if (!REFRESH_MODE)
        PrintMessage("%s", text);
}

void Model21_Error(FILE *stream, const char *text)
{
    Model21_Message(text);
    Model21_Write_Error_Line(stream, text);
}

void Model21_Write_Error_Line(FILE *stream, const char *text)
{
    Vev_Error_Table(stream, text);
}

int Show_Memory_Error()
{
    Model21_Message("Speicherfehler !");
    return 1;
}

// Returns 0 when the section is usable and 1 otherwise. It also changes the record: unused shape
// fields, area, extents, factor and possibly the left distance are written here.
int Model21_Check_Dimensions(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    const int type = r->section_kind;
    if (type == 4)
        return 0; // the polygon has its own check
    if (type < 0 || type > 2)
        return Fail(stream, TEXT_TYPE);
    double area;
    if (const char *error = Shape_Area(r, &area))
        return Fail(stream, error);
    // The sums tested in Shape_Area would let a zero distance through, so each of the four must
    // also reach 0.001 by itself.
    if (r->bottom_cover < TOL || r->top_cover < TOL || r->right_cover < TOL || r->left_cover < TOL)
        return Fail(stream, TEXT_AXES);
    // Converts cm2 to m2, so 2800 becomes 0.28. The value is stored before the lower limit of 10
    // cm2 is tested, so a section rejected there still carries its area.
    r->concrete_area = area * 0.0001;
    if (area < 10.0)
        return Fail(stream, TEXT_AREA);
    for (double &e : r->polygon_extent)
        e = 0.0;
    r->section_factor = 1.0;
    // Layout 0 works with a single side distance: the right one replaces whatever was entered for
    // the left.
    if (r->bar_layout == 0)
        r->left_cover = r->right_cover;
    return 0;
}

int Model21_Normalise_Dimensions(Model21_Section *record, FILE *stream)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    // Signs are dropped in the record itself, so an entered -30 is checked and kept as 30, even if
    // the check then fails.
    for (double *v : {&r->height, &r->step_height, &r->top_flange_thickness, &r->width, &r->lower_width,
                      &r->top_flange_width, &r->bottom_cover, &r->top_cover, &r->right_cover, &r->left_cover})
        *v = std::fabs(*v);
    return Model21_Check_Dimensions(r, stream);
}

// All values are stored before they are checked, so after a return of 1 the record holds the
// rejected input, not its former contents.
int Model21_Set_Section(Model21_Section *record, int type, int section_mode, double dim_1, double dim_2,
                        double dim_3, double dim_4, double dim_5, double dim_6, double face_1, double face_2,
                        double side_1, double side_2)
{
    if (!record)
        return 1;
    Model21_Section *r = record;
    r->section_kind = type;
    r->bar_layout = section_mode;
    r->height = dim_1;
    r->step_height = dim_2;
    r->top_flange_thickness = dim_3;
    r->width = dim_4;
    r->lower_width = dim_5;
    r->top_flange_width = dim_6;
    r->bottom_cover = face_1;
    r->top_cover = face_2;
    r->right_cover = side_1;
    r->left_cover = side_2;
    return Model21_Normalise_Dimensions(r, nullptr);
}

// The order of values is width, height, the bottom, top, right and left axis distances, then two
// slab and two web thicknesses. They are stored before testing and, unlike in Model21_Set_Section,
// keep their signs.
int Model21_Set_Box_Section(Model21_Section *record, const double values[10])
{
    if (!record || !values)
        return 1;
    Model21_Section *r = record;
    const double d1 = values[0], d2 = values[1];
    const double a[4] = {values[2], values[3], values[4], values[5]};
    const double t[4] = {values[6], values[7], values[8], values[9]};
    r->equivalent_width = d1;
    r->equivalent_height = d2;
    r->equivalent_bottom_cover = a[0];
    r->equivalent_top_cover = a[1];
    r->equivalent_right_cover = a[2];
    r->equivalent_left_cover = a[3];
    r->web_thickness_1 = t[2];
    r->web_thickness_2 = t[3];
    r->slab_thickness_1 = t[0];
    r->slab_thickness_2 = t[1];

    if (d1 < TOL || d2 < TOL)
        return Fail(nullptr, TEXT_DIMENSIONS);
    if (a[0] < TOL || a[1] < TOL || a[2] < TOL || a[3] < TOL || Short(d2, a[0] + a[1]) || Short(d1, a[2] + a[3]))
        return Fail(nullptr, TEXT_AXES);
    const bool any_wall = t[0] > TOL || t[1] > TOL || t[2] > TOL || t[3] > TOL;
    if (!any_wall)
        return 0; // a solid section
    const double product = t[0] * t[1] * t[2] * t[3];
    // The product picks the text. Thicknesses 0.001, 20, 20, 20 give 8 and report the wall
    // distances; 0, 20, 20, 20 give 0 and report the wall thicknesses.
    if (t[0] <= TOL)
        return Fail(nullptr, product >= TOL ? TEXT_WALL_AXES : TEXT_WALLS);
    const bool all_walls = t[1] > TOL && t[2] > TOL && t[3] > TOL;
    // Walls and axis distances pair by index: slabs with bottom and top, webs with right and left.
    // For a distance of 5, a wall of 5 fails and one of 12 passes.
    if (all_walls)
        for (int i = 0; i < 4; ++i)
            if (t[i] - a[i] < TOL) // each wall encloses its bars' axis by at least 0.001
                return Fail(nullptr, TEXT_WALL_AXES);
    // One wall of zero thickness makes the product 0, so a box with some walls given and another
    // left at zero is rejected.
    if (product < TOL)
        return Fail(nullptr, TEXT_WALLS);
    return 0;
}
