// profil_drawing.cpp - sampling of a wall model and its drawings on the
// screen and as drawing records; the section outline as drawing records
// (see profil_drawing.h).
#include "didivaze/profil_drawing.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_bar_drawing.h"
#include "didivaze/profil_database.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/profil_outline.h"
#include "didivaze/profil_outline_trace.h"
#include "didivaze/profil_section_outline.h"
#include "frame/mem_alloc.h"
#include "platform/gui/colour.h"
#include "platform/gui/lineal.h"
#include "platform/gui/screen.h"

// Draws a cross-section either as pixel polygons on the screen or as text records into a stream.
// For a name, the database entry is turned into a wall model, drawn and freed again; each drawing
// of a model samples its walls first, then scales the points by one factor for both axes. Every
// wall is filled before its edges are drawn, and edges at joints with other walls are left out.
// Screen drawings also store their mapping in the PROFIL_SCREEN_ values, which the ruler callbacks
// read, so it must be set before the rulers are drawn. The section outline goes to records
// straight from its rings, without a model.
int32_t PROFIL_FILL_COLOR = Nearest_RGB_Color(129, 157, 186);
int32_t PROFIL_LINE_COLOR = Nearest_RGB_Color(0, 0, 0);
int32_t PROFIL_RULERS_ON = 1;
int32_t PROFIL_RULER_COLOR_1 = Nearest_RGB_Color(237, 228, 203);
int32_t PROFIL_RULER_COLOR_2 = Nearest_RGB_Color(168, 137, 57);
// Stays 0 until a screen drawing sets it; the pixel-to-profile callbacks divide by it, so they
// need a drawing first.
float PROFIL_SCREEN_SCALE = 0.0f;
float PROFIL_SCREEN_Y0 = 0.0f;
float PROFIL_SCREEN_Z0 = 0.0f;
int32_t PROFIL_SCREEN_LEFT = 0;
int32_t PROFIL_SCREEN_TOP = 0;

int32_t PROFIL_RECORD_FILL_RGB[3] = {79, 133, 162};
int32_t PROFIL_RECORD_LINE_RGB[3] = {0, 0, 0};
int32_t PROFIL_RECORD_LINE_WIDTH = 2;
int32_t PROFIL_RECORD_FILL_MODE = 0;

namespace {
// Used by both the counting and the filling pass of Profil_Line_Model_Points; the two must select
// the same segments or the arrays would not fit.
bool _Counts(const Dwqb_Outline_Segment &s)
{
    return (s.flags & DWQB_SEG_PRESENT) && !(s.flags & DWQB_SEG_EMPTY);
}

// Points of one counting segment: 1 for a straight piece, the piece count
// of an arc (at least 1), twice that on the faces along the wall.
int _Segment_Points(const Dwqb_Outline_Segment &s, int g)
{
    if (!(s.flags & DWQB_SEG_ARC))
        return 1;
    // An arc with count 6 gives 12 points on the right or left face and 6 elsewhere; a count of 0
    // or 1 gives one point even on a face.
    const int n = s.count > 1 ? s.count : 1;
    if (n > 1 && (g == DWQB_SEG_RIGHT_FACE || g == DWQB_SEG_LEFT_FACE))
        return 2 * n;
    return n;
}

void _Free_Points(Profil_Wall *w)
{
    Mem_Free("didivaze/profil", __LINE__, "null", w->points_y);
    Mem_Free("didivaze/profil", __LINE__, "null", w->points_z);
    // Cleared pointers and a zero count let a wall be sampled again, and make the drawings skip it
    // if no new points follow.
    w->points_y = w->points_z = nullptr;
    w->point_count = 0;
}

// Edge from point j to the next (point 0 after the last) is drawn unless one
// of its ends lies exactly on a node of the wall where other walls join.
bool _Edge_Visible(const Profil_Line_Model *model, const Profil_Wall *w, int j)
{
    // The polygon is closed: with 4 points, j = 3 gives k = 0. The count must not be 0 here; the
    // callers skip walls with fewer than 2 points.
    const int k = (j + 1) % w->point_count;
    for (int node : {w->start, w->end}) {
        const Profil_Node *N = model->nodes[node];
        // A node used by no other wall is a free end, so its closing edge stays visible.
        if (N->use_count <= 1)
            continue;
        // The comparison is exact on purpose of the joint test: a point that differs from the node
        // in its last bit leaves the edge drawn, so neither side may be rounded.
        if ((w->points_y[j] == N->y && w->points_z[j] == N->z) || (w->points_y[k] == N->y && w->points_z[k] == N->z))
            return false;
    }
    return true;
}

int32_t _Or_Default(int32_t colour, int r, int g, int b)
{
    return colour == PROFIL_DEFAULT_COLOR ? Nearest_RGB_Color(r, g, b) : colour;
}

// Writes "1 x y x y" of the edge (a)-(b).
void _Edge_Line(FILE *s, double xa, double ya, double xb, double yb)
{
    std::fprintf(s, "1 %f %f", xa, ya);
    std::fprintf(s, " %f %f\n", xb, yb);
}
} // namespace

void Profil_Line_Model_Points(Profil_Line_Model *model)
{
    if (!model)
        return;
    // Must come before the loop: the outlines are fetched by wall index alone, without naming the
    // model, so they have to be those of this run.
    Profil_Line_Model_Run(model);
    bool any = false;
    for (int i = 0; i < model->wall_count; ++i) {
        Profil_Wall *w = model->walls[i];
        // Released before any of the skips below, so a wall that gets no outline this time does
        // not keep points of an earlier sampling.
        _Free_Points(w);
        const Dwqb_Outline_Segment *segs = Dwqb_Get_Line_Outline(i);
        if (!segs)
            continue;
        int count = 0;
        for (int g = 0; g < DWQB_SEGMENTS; ++g)
            if (_Counts(segs[g]))
                count += _Segment_Points(segs[g], g);
        if (count == 0)
            continue;
        // Both arrays belong to the wall and are replaced at the next sampling. If either cannot
        // be had, both are released and the other walls go on.
        w->points_y = static_cast<double *>(Mem_Calloc("didivaze/profil", __LINE__, "null", size_t(count), sizeof(double)));
        w->points_z = static_cast<double *>(Mem_Calloc("didivaze/profil", __LINE__, "null", size_t(count), sizeof(double)));
        if (!w->points_y || !w->points_z) {
            _Free_Points(w); // the wall is not drawn
            continue;
        }
        int p = 0;
        for (int g = 0; g < DWQB_SEGMENTS; ++g) {
            if (!_Counts(segs[g]))
                continue;
            const int k = _Segment_Points(segs[g], g);
            for (int j = 0; j < k; ++j)
                Dwqb_Outline_Point(-1.0 + 2.0 * j / k, &segs[g], &w->points_y[p + j], &w->points_z[p + j]);
            p += k;
        }
        w->point_count = count;
        for (int j = 0; j < count; ++j) {
            // The first point of all walls resets the four extents, so values from an earlier
            // sampling cannot widen them. Without any point they stay as they were.
            if (!any) {
                model->y_min = model->y_max = w->points_y[j];
                model->z_min = model->z_max = w->points_z[j];
                any = true;
            }
            model->y_min = std::min(model->y_min, w->points_y[j]);
            model->y_max = std::max(model->y_max, w->points_y[j]);
            model->z_min = std::min(model->z_min, w->points_z[j]);
            model->z_max = std::max(model->z_max, w->points_z[j]);
        }
    }
}

void Profil_Set_Draw_Colors(int32_t fill, int32_t line, int32_t rulers_on, int32_t ruler_1, int32_t ruler_2)
{
    // Only the colours know the default argument; rulers_on is taken as given, and any nonzero
    // value turns the rulers on.
    PROFIL_FILL_COLOR = _Or_Default(fill, 129, 157, 186);
    PROFIL_LINE_COLOR = _Or_Default(line, 0, 0, 0);
    PROFIL_RULERS_ON = rulers_on;
    PROFIL_RULER_COLOR_1 = _Or_Default(ruler_1, 237, 228, 203);
    PROFIL_RULER_COLOR_2 = _Or_Default(ruler_2, 168, 137, 57);
}

void Profil_Set_Record_Style(int32_t fill_r, int32_t fill_g, int32_t fill_b, int32_t line_r, int32_t line_g,
                             int32_t line_b, int32_t line_width, int32_t fill_mode)
{
    // The style is stored as given and holds for later model drawings;
    // Profil_Write_Outline_Drawing uses fixed colours instead.
    PROFIL_RECORD_FILL_RGB[0] = fill_r;
    PROFIL_RECORD_FILL_RGB[1] = fill_g;
    PROFIL_RECORD_FILL_RGB[2] = fill_b;
    PROFIL_RECORD_LINE_RGB[0] = line_r;
    PROFIL_RECORD_LINE_RGB[1] = line_g;
    PROFIL_RECORD_LINE_RGB[2] = line_b;
    PROFIL_RECORD_LINE_WIDTH = line_width;
    PROFIL_RECORD_FILL_MODE = fill_mode;
}

void Profil_Draw_With_Rulers(Profil_Line_Model *model, int left, int top, int right, int bottom)
{
    if (!model)
        return;
    Profil_Line_Model_Points(model);
    const double width = model->y_max - model->y_min;
    const double height = model->z_max - model->z_min;
    // Written as a negated comparison so that a NaN extent is turned away too. The mapping of the
    // previous drawing then stays in force.
    if (!(width > 0.0) || !(height > 0.0))
        return;
    // The smaller ratio keeps the proportions: a profile 100 wide and 200 high in 300 by 300
    // pixels gets min(3, 1.5) = 1.5. It fills 150 by 300 pixels from the left top corner and is
    // not centred.
    const double scale = std::min((right - left) / width, (bottom - top) / height);
    PROFIL_SCREEN_LEFT = left;
    PROFIL_SCREEN_TOP = top;
    PROFIL_SCREEN_Y0 = float(model->y_max);
    PROFIL_SCREEN_Z0 = float(model->z_min);
    PROFIL_SCREEN_SCALE = float(scale);
    if (PROFIL_RULERS_ON) {
        Set_Lineal_Type(15);
        Set_Lineal_Color(PROFIL_RULER_COLOR_1, PROFIL_RULER_COLOR_2, 4);
        // The rulers reach 20 pixels beyond the drawn profile, not beyond the given rectangle. In
        // the example above with left = top = 100 the viewport is (80, 80)-(270, 420).
        Set_Lineal_Viewport(17, left - 20, top - 20,
                            int((PROFIL_SCREEN_Y0 - model->y_min) * PROFIL_SCREEN_SCALE + left) + 20,
                            int((model->z_max - PROFIL_SCREEN_Z0) * PROFIL_SCREEN_SCALE + top) + 20);
        Set_Lineal_Transform(Profil_Ruler_To_Px_X, Profil_Ruler_To_Px_Y, Profil_Ruler_From_Px_X,
                             Profil_Ruler_From_Px_Y);
        Draw_Lineal();
    }
    for (int i = 0; i < model->wall_count; ++i) {
        const Profil_Wall *w = model->walls[i];
        if (w->point_count < 2)
            continue;
        std::vector<int> px, py;
        try {
            px.resize(size_t(w->point_count));
            py.resize(size_t(w->point_count));
        } catch (const std::bad_alloc &) {
            continue; // the wall is skipped
        }
        for (int j = 0; j < w->point_count; ++j) {
            // Same formula as in Profil_Ruler_To_Px_X and Profil_Ruler_To_Px_Y; change them
            // together, or the rulers no longer match the drawing.
            px[size_t(j)] = int(left + scale * (model->y_max - w->points_y[j]));
            py[size_t(j)] = int(top + scale * (w->points_z[j] - model->z_min));
        }
        // The fill comes before the lines so that it does not cover the wall's own edges.
        pxFgc(PROFIL_FILL_COLOR);
        pxFill(w->point_count, px.data(), py.data());
        pxFgc(PROFIL_LINE_COLOR);
        for (int j = 0; j < w->point_count; ++j) {
            const size_t k = size_t((j + 1) % w->point_count);
            if (_Edge_Visible(model, w, j))
                pxLine(px[size_t(j)], py[size_t(j)], px[k], py[k]);
        }
    }
}

void Profil_Draw_Model(Profil_Line_Model *model, int left, int top, int right, int bottom)
{
    if (model)
        Profil_Draw_With_Rulers(model, left, top, right, bottom);
}

void Profil_Draw_By_Name(const char *name, int left, int top, int right, int bottom)
{
    const Profil_Cache_Entry *entry = name ? Profil_Get_Cached(name) : nullptr;
    if (!entry)
        return;
    // The model is made for this call and freed here, while the entry stays with the cache. A
    // profile that yields no model is drawn only if it is a round bar.
    if (Profil_Line_Model *model = Profil_Outline_By_Type(entry)) {
        Profil_Draw_With_Rulers(model, left, top, right, bottom);
        Profil_Free_Line_Model(model);
    } else if (entry->letter == 'O') {
        Profil_Draw_Bar(entry, left, top, right, bottom);
    }
}

void Profil_Write_Model_Drawing(FILE *stream, Profil_Line_Model *model, double x0, double y0, double x1,
                                double y1)
{
    if (!stream || !model)
        return;
    Profil_Line_Model_Points(model);
    const double width = model->y_max - model->y_min;
    const double height = model->z_max - model->z_min;
    if (!(width > 0.0) || !(height > 0.0))
        return;
    const double scale = std::min((x1 - x0) / width, (y1 - y0) / height);
    auto X = [&](double y) { return x0 + scale * (model->y_max - y); };
    // Measured from z_max, unlike on the screen: the largest z lands on y0 and the smallest on y0
    // + scale * height, so the record's y falls as z grows.
    auto Y = [&](double z) { return y0 + scale * (model->z_max - z); };
    std::fprintf(stream, "  4 %d\n", int(PROFIL_RECORD_LINE_WIDTH));
    std::fprintf(stream, " 20 %d\n", int(PROFIL_RECORD_FILL_MODE));
    for (int i = 0; i < model->wall_count; ++i) {
        const Profil_Wall *w = model->walls[i];
        if (w->point_count < 2)
            continue;
        std::fprintf(stream, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n", int(PROFIL_RECORD_FILL_RGB[0]),
                     int(PROFIL_RECORD_FILL_RGB[1]), int(PROFIL_RECORD_FILL_RGB[2]));
        std::fprintf(stream, " 18 %d\n", int(w->point_count));
        for (int j = 0; j < w->point_count; ++j)
            std::fprintf(stream, " %f %f\n", X(w->points_y[j]), Y(w->points_z[j]));
        // A second style block switches from the fill colour to the line colour; it has to stand
        // between the polygon and its edges.
        std::fprintf(stream, " 61\n 50 %d %d %d\n 60\n", int(PROFIL_RECORD_LINE_RGB[0]),
                     int(PROFIL_RECORD_LINE_RGB[1]), int(PROFIL_RECORD_LINE_RGB[2]));
        for (int j = 0; j < w->point_count; ++j) {
            const int k = (j + 1) % w->point_count;
            if (_Edge_Visible(model, w, j))
                _Edge_Line(stream, X(w->points_y[j]), Y(w->points_z[j]), X(w->points_y[k]), Y(w->points_z[k]));
        }
    }
}

void Profil_Write_Drawing(FILE *stream, const char *name, double x0, double y0, double x1, double y1)
{
    const Profil_Cache_Entry *entry = name ? Profil_Get_Cached(name) : nullptr;
    if (!entry)
        return;
    // A null stream is caught inside the called writers; the model is freed in that case as well.
    if (Profil_Line_Model *model = Profil_Outline_By_Type(entry)) {
        Profil_Write_Model_Drawing(stream, model, x0, y0, x1, y1);
        Profil_Free_Line_Model(model);
    } else if (entry->letter == 'O') {
        Profil_Write_Bar_Drawing(stream, entry, x0, y0, x1, y1);
    }
}

void Profil_Write_Outline_Drawing(FILE *stream, double x0, double y0, double x1, double y1)
{
    double y_min, y_max, z_min, z_max;
    // The four extents are read only after the call has reported success.
    if (!stream || !Profil_Outline_Extents(&y_min, &y_max, &z_min, &z_max))
        return;
    const double width = y_max - y_min, height = z_max - z_min;
    if (!(width > 0.0) || !(height > 0.0))
        return;
    const double scale = std::min((x1 - x0) / width, (y1 - y0) / height);
    auto X = [&](double y) { return x0 + scale * (y_max - y); };
    auto Y = [&](double z) { return y0 + scale * (z_max - z); };
    std::fprintf(stream, " 4 2\n");
    for (int i = 0; i < Profil_Outline_Count(); ++i) {
        const int holes = Profil_Outline_Hole_Count(i);
        // Ring 0 is the outer one and rings 1 to holes are the holes, hence the inclusive bound.
        // The outer ring must come first, since the white holes are painted over its green fill.
        for (int n = 0; n <= holes; ++n) {
            const int count = Profil_Outline_Ring_Size(i, n);
            std::fprintf(stream, " 61\n%s\n 59\n%s\n 60\n", n == 0 ? " 50 104 156 104" : " 50 255 255 255",
                         n == 0 ? " 20 33" : " 20  0");
            std::fprintf(stream, " 18 %d\n", count);
            for (int m = 0; m < count; ++m) {
                double y = 0.0, z = 0.0;
                Profil_Outline_Point(i, n, m, &y, &z, nullptr);
                std::fprintf(stream, " %f %f\n", X(y), Y(z));
            }
            std::fprintf(stream, " 61\n 50 0 0 0\n 60\n");
            for (int m = 0; m < count; ++m) {
                double ya = 0.0, za = 0.0, yb = 0.0, zb = 0.0;
                Profil_Outline_Point(i, n, m, &ya, &za, nullptr);
                // The modulo joins the last point to the first. An empty ring never gets here, so
                // count is not 0. Unlike wall edges, all ring edges are written.
                Profil_Outline_Point(i, n, (m + 1) % count, &yb, &zb, nullptr);
                _Edge_Line(stream, X(ya), Y(za), X(yb), Y(zb));
            }
        }
    }
}

int Profil_Ruler_To_Px_X(double y)
{
    // With Y0 = 50, scale 2 and left 10, y = 20 gives (50 - 20) * 2 + 10 = 70. The fraction is cut
    // off towards zero.
    return int((PROFIL_SCREEN_Y0 - y) * PROFIL_SCREEN_SCALE + PROFIL_SCREEN_LEFT);
}

int Profil_Ruler_To_Px_Y(double z)
{
    return int((z - PROFIL_SCREEN_Z0) * PROFIL_SCREEN_SCALE + PROFIL_SCREEN_TOP);
}

double Profil_Ruler_From_Px_X(int x)
{
    // Inverse of the mapping above up to the fraction cut off there: with the same numbers x = 70
    // gives 50 - 60 / 2 = 20, but y = 20.3 goes to pixel 69 and comes back as 20.5.
    return PROFIL_SCREEN_Y0 - (x - PROFIL_SCREEN_LEFT) / double(PROFIL_SCREEN_SCALE);
}

double Profil_Ruler_From_Px_Y(int y)
{
    // The offset is added here, not subtracted from, because z and the pixel y grow in the same
    // direction.
    return (y - PROFIL_SCREEN_TOP) / double(PROFIL_SCREEN_SCALE) + PROFIL_SCREEN_Z0;
}
