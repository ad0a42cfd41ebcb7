// ioliplot.cpp - the drawing writer's block head, state, transform and
// primitives for lines, rectangles, areas, polylines, groups and fill
// patterns (see ioliplot.h).
#include "itools/ioliplot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "itools/fixed_text.h"
#include "itools/frame_transform.h"
#include "itools/ioliplot_plot.h"
#include "itools/numeric.h"
#include "itools/rounding.h"
#include "itools/utilx_print.h"

FILE *OLIPLOT_STREAM = nullptr;
FILE *OLIPLOT_SAVED_STREAM = nullptr;
double OLIPLOT_SCALE_X = 1.0;
double OLIPLOT_SCALE_Y = 1.0;
double OLIPLOT_SCALE_MIN = 1.0;
double OLIPLOT_SCALE_MAX = 1.0;
double OLIPLOT_SMALL_LENGTH = 0.3;
double OLIPLOT_ROTATION = 0.0;
double OLIPLOT_TEXT_ANGLE = 0.0;
double OLIPLOT_ANGLE_SIGN = 1.0;
int OLIPLOT_X_DIRECTION = 0;
int OLIPLOT_Y_DIRECTION = 0;
int OLIPLOT_Y_DESCENDING = 0;
double OLIPLOT_MIRROR_SUM = 0.0;
double OLIPLOT_BBOX[4] = {1e100, 1e100, -1e100, -1e100};
int OLIPLOT_FILL_ON = 1;
int OLIPLOT_EXTENDED_RECORDS = 1;
int OLIPLOT_LAYOUT_VERSION = OLIPLOT_LAYOUT_CURRENT;
int OLIPLOT_DIM_ALTERNATE = 0;

namespace {
// Group save: one set, not a stack.
double SAVED_TEXT_ANGLE = 0.0;
double SAVED_ROTATION = 0.0;
int SAVED_PEN = 0, SAVED_FILLING = 0, SAVED_LINETYPE = 0, SAVED_FONT = 0; // plot settings
int SPECIAL_FILL_ID = 0; // identifier of the last Oliplot_Special_Fill

void _Rotate(double &x, double &y)
{
    Oliplot_Rotate_Point(&x, &y);
}

void _Bbox_Add(double x, double y)
{
    Oliplot_Bbox_Add(x, y);
}

// One caption row: presence flags, then the present texts.
void _Write_Caption_Row(const Graphic_Captions *captions, int first)
{
    int present[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        present[i] = captions && captions->text[first + i][0] != '\0';
    // The flags are 0 or 1: " %d %d %d\n" written directly.
    const char flags[] = {' ', static_cast<char>('0' + present[0]), ' ', static_cast<char>('0' + present[1]),
                          ' ', static_cast<char>('0' + present[2]), '\n', '\0'};
    Fputs_Optional(OLIPLOT_STREAM, flags);
    for (int i = 0; i < 3; ++i)
        if (present[i]) {
            const char *text = captions->text[first + i];
            int length = static_cast<int>(strnlen(text, sizeof captions->text[0]));
            Fprintf_Optional(OLIPLOT_STREAM, " %.*s\n", length, text);
        }
}
// The record "<head> %lf %lf %lf %lf\n" (head without its trailing blank)
// appended at out with the numbers exactly as " %lf" gives them; null when
// it does not fit. Lines and filled rectangles are the bulk of every
// drawing (a bar circle alone is 36 lines, a temperature picture thousands
// of rectangles), and printf costs some eight times the fixed formatter
// per number.
char *_Four_Numbers(char *out, char *end, const char *head, const double v[4])
{
    out = Append_Text(out, end, head);
    for (int i = 0; i < 4 && out; ++i) {
        if (out >= end)
            return nullptr;
        *out++ = ' ';
        out = Append_Fixed(out, end, v[i], 6);
    }
    if (!out || out >= end)
        return nullptr;
    *out++ = '\n';
    return out;
}

void _Write_Four_Numbers(const char *head, const double v[4])
{
    if (!OLIPLOT_STREAM)
        return;
    char line[256];
    char *out = _Four_Numbers(line, line + sizeof line - 1, head, v);
    if (out) {
        *out = '\0';
        Fputs_Optional(OLIPLOT_STREAM, line);
        return;
    }
    // Numbers too long for the line (beyond 1e20): printf itself.
    Fprintf_Optional(OLIPLOT_STREAM, "%s %lf %lf %lf %lf\n", head, v[0], v[1], v[2], v[3]);
}

// The output numbers of the line record of a world line (rotated and
// scaled); the bounding box grows by the line. The rotated points are left
// in x1 .. y2 for the plot entity.
void _Line_Numbers(double &x1, double &y1, double &x2, double &y2, double v[4])
{
    _Bbox_Add(x1, y1);
    _Bbox_Add(x2, y2);
    _Rotate(x1, y1);
    _Rotate(x2, y2);
    v[0] = x1 * OLIPLOT_SCALE_X;
    v[1] = y1 * OLIPLOT_SCALE_Y;
    v[2] = x2 * OLIPLOT_SCALE_X;
    v[3] = y2 * OLIPLOT_SCALE_Y;
}
} // namespace

void Oliplot_Rotate_Point(double *x, double *y)
{
    if (OLIPLOT_ROTATION == 0.0 && std::isfinite(*x) && std::isfinite(*y)) {
        // Nearly every drawing is not turned: cos 0 = 1 and sin(+-0) = +-0
        // exactly, so this is Transform_Points' arithmetic without the two
        // calls (a -0.0 turns into 0.0 just as there). Infinite points make
        // a NaN whose sign depends on the order of the operations: they take
        // the general turn.
        const double sn = OLIPLOT_ROTATION, dx = *x - 0.0, dy = *y - 0.0;
        *x = (dx * 1.0 + dy * sn) * 1.0;
        *y = (dy * 1.0 - dx * sn) * 1.0;
        return;
    }
    Transform_Points(x, y, 1, 0.0, 0.0, OLIPLOT_ROTATION, 1.0);
}

void Oliplot_Bbox_Add(double x, double y)
{
    OLIPLOT_BBOX[0] = std::min(OLIPLOT_BBOX[0], x);
    OLIPLOT_BBOX[1] = std::min(OLIPLOT_BBOX[1], y);
    OLIPLOT_BBOX[2] = std::max(OLIPLOT_BBOX[2], x);
    OLIPLOT_BBOX[3] = std::max(OLIPLOT_BBOX[3], y);
}

void Oliplot_Begin_Graphic(FILE *stream, double x1, double y1, double x2, double y2, double sx,
                           double sy, double rotation, const Graphic_Captions *captions)
{
    OLIPLOT_DIM_ALTERNATE = 0;
    OLIPLOT_STREAM = stream;
    OLIPLOT_SCALE_X = sx;
    OLIPLOT_SCALE_Y = sy;
    OLIPLOT_SCALE_MIN = std::min(sx, sy);
    OLIPLOT_SCALE_MAX = std::max(sx, sy);
    OLIPLOT_SMALL_LENGTH = 0.3 / OLIPLOT_SCALE_MAX;
    OLIPLOT_ROTATION = rotation;
    OLIPLOT_TEXT_ANGLE = 0.0;

    if (Round_To_Decimals(std::fabs(rotation), 3) != 0.0) {
        double cx[4] = {x1, x2, x2, x1};
        double cy[4] = {y1, y1, y2, y2};
        Transform_Points(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
        double min_x = *std::min_element(cx, cx + 4), max_x = *std::max_element(cx, cx + 4);
        double min_y = *std::min_element(cy, cy + 4), max_y = *std::max_element(cy, cy + 4);
        bool x_up = x2 > x1, y_up = y2 > y1;
        x1 = x_up ? min_x : max_x;
        x2 = x_up ? max_x : min_x;
        y1 = y_up ? min_y : max_y;
        y2 = y_up ? max_y : min_y;
    }

    OLIPLOT_MIRROR_SUM = y1 + y2;
    OLIPLOT_Y_DIRECTION = y1 >= y2 ? 2 : 0;
    if (x2 > x1) {
        OLIPLOT_X_DIRECTION = 1;
        OLIPLOT_ANGLE_SIGN = y2 > y1 ? 1.0 : -1.0;
    } else {
        OLIPLOT_X_DIRECTION = 3;
        OLIPLOT_ANGLE_SIGN = y2 > y1 ? -1.0 : 1.0;
    }
    OLIPLOT_Y_DESCENDING = y2 > y1 ? 0 : 1;

    Fputs_Optional(OLIPLOT_STREAM, "#SHOWGRAFIC\n");
    _Write_Caption_Row(captions, 0);
    _Write_Caption_Row(captions, 3);
    Fputs_Optional(OLIPLOT_STREAM, "-1\n");
    // The window line "%lf %lf %lf %lf\n": the record of four numbers
    // without its leading blank.
    const double window[4] = {x1 * OLIPLOT_SCALE_X, x2 * OLIPLOT_SCALE_X, y1 * OLIPLOT_SCALE_Y, y2 * OLIPLOT_SCALE_Y};
    char line[256];
    char *out = _Four_Numbers(line, line + sizeof line - 1, "", window);
    if (out && OLIPLOT_STREAM) {
        *out = '\0';
        Fputs_Optional(OLIPLOT_STREAM, line + 1);
    } else {
        Fprintf_Optional(OLIPLOT_STREAM, "%lf %lf %lf %lf\n", window[0], window[1], window[2], window[3]);
    }
}

void Oliplot_Begin_Graphic_Uniform(FILE *stream, double x1, double y1, double x2, double y2,
                                   double scale, double rotation, const Graphic_Captions *captions)
{
    Oliplot_Begin_Graphic(stream, x1, y1, x2, y2, scale, scale, rotation, captions);
}

void Oliplot_Push_Stream(FILE *stream)
{
    OLIPLOT_SAVED_STREAM = OLIPLOT_STREAM;
    OLIPLOT_STREAM = stream;
}

FILE *Oliplot_Pop_Stream()
{
    OLIPLOT_STREAM = OLIPLOT_SAVED_STREAM;
    return OLIPLOT_STREAM;
}

void Oliplot_Set_Fill(int on) { OLIPLOT_FILL_ON = on; }
void Oliplot_Set_Extended_Records(int on) { OLIPLOT_EXTENDED_RECORDS = on; }
int Oliplot_Get_Extended_Records() { return OLIPLOT_EXTENDED_RECORDS; }
void Oliplot_Set_Layout_Version(int version) { OLIPLOT_LAYOUT_VERSION = version; }
int Oliplot_Layout_Version() { return OLIPLOT_LAYOUT_VERSION; }
double Oliplot_Get_Text_Angle() { return OLIPLOT_TEXT_ANGLE; }

void Oliplot_Reset_Bounding_Box()
{
    OLIPLOT_BBOX[0] = 1e100;
    OLIPLOT_BBOX[1] = 1e100;
    OLIPLOT_BBOX[2] = -1e100;
    OLIPLOT_BBOX[3] = -1e100;
}

void Oliplot_Get_Bounding_Box(double *min_x, double *min_y, double *max_x, double *max_y)
{
    if (min_x)
        *min_x = OLIPLOT_BBOX[0];
    if (min_y)
        *min_y = OLIPLOT_BBOX[1];
    if (max_x)
        *max_x = OLIPLOT_BBOX[2];
    if (max_y)
        *max_y = OLIPLOT_BBOX[3];
}

void Oliplot_World_To_Output(double x, double y, double *out_x, double *out_y)
{
    _Rotate(x, y);
    if (out_x)
        *out_x = x * OLIPLOT_SCALE_X;
    if (out_y)
        *out_y = y * OLIPLOT_SCALE_Y;
}

void Oliplot_Output_To_World(double length, double *wx, double *wy)
{
    if (wx)
        *wx = length / OLIPLOT_SCALE_X;
    if (wy)
        *wy = length / OLIPLOT_SCALE_Y;
}

void Oliplot_Line(double x1, double y1, double x2, double y2)
{
    double v[4];
    _Line_Numbers(x1, y1, x2, y2, v);
    _Write_Four_Numbers(" 1 ", v);
    Oliplot_Plot_Line_Entity(x1, y1, x2, y2);
}

void Oliplot_Line_Batch::Line(double x1, double y1, double x2, double y2)
{
    double v[4];
    _Line_Numbers(x1, y1, x2, y2, v);
    if (OLIPLOT_STREAM) {
        char *out = _Four_Numbers(text_.Begin(), text_.Limit(), " 1 ", v);
        if (out) {
            text_.Commit(out);
        } else { // numbers too long for a record of the text: after the ones held
            text_.Flush();
            _Write_Four_Numbers(" 1 ", v);
        }
    }
    // The entity of a plot file that is the list stream itself comes
    // after its record.
    if (OLIPLOT_PLOT_FILE && OLIPLOT_PLOT_FILE == OLIPLOT_STREAM)
        text_.Flush();
    Oliplot_Plot_Line_Entity(x1, y1, x2, y2);
}

void Oliplot_Line_Relative(double x1, double y1, double x2, double y2, double ox, double oy)
{
    _Bbox_Add(ox + x1, oy + y1);
    _Bbox_Add(ox + x2, oy + y2);
    _Rotate(ox, oy);
    _Rotate(x1, y1);
    _Rotate(x2, y2);
    double bx = ox * OLIPLOT_SCALE_X, by = oy * OLIPLOT_SCALE_Y;
    Fprintf_Optional(OLIPLOT_STREAM, " 1  %lf %lf %lf %lf\n", bx + x1 * OLIPLOT_SCALE_X,
                     by + y1 * OLIPLOT_SCALE_X, bx + x2 * OLIPLOT_SCALE_X,
                     by + y2 * OLIPLOT_SCALE_X);
}

void Oliplot_Rectangle(double x1, double y1, double x2, double y2)
{
    Oliplot_Line(x1, y1, x1, y2);
    Oliplot_Line(x1, y2, x2, y2);
    Oliplot_Line(x2, y2, x2, y1);
    Oliplot_Line(x2, y1, x1, y1);
}

void Oliplot_Fill_Rectangle(double x1, double y1, double x2, double y2)
{
    _Bbox_Add(x1, y1);
    _Bbox_Add(x2, y2);
    Oliplot_Fill_Rectangle_Record(&x1, &y1, &x2, &y2);
    Oliplot_Plot_Rectangle_Entity(x1, y1, x2, y2);
}

void Oliplot_Fill_Rectangle_Record(double *px1, double *py1, double *px2, double *py2)
{
    double x1 = *px1, y1 = *py1, x2 = *px2, y2 = *py2;
    _Rotate(x1, y1);
    _Rotate(x2, y2);
    // Corner order by the window directions; equal values stay.
    if (OLIPLOT_X_DIRECTION == 1 ? x2 < x1 : x2 > x1)
        std::swap(x1, x2);
    if (OLIPLOT_Y_DIRECTION == 0 ? y2 < y1 : y2 > y1)
        std::swap(y1, y2);
    // A temperature picture has thousands of these.
    const double v[4] = {x1 * OLIPLOT_SCALE_X, y2 * OLIPLOT_SCALE_Y, x2 * OLIPLOT_SCALE_X, y1 * OLIPLOT_SCALE_Y};
    _Write_Four_Numbers(" 24 ", v);
    *px1 = x1, *py1 = y1, *px2 = x2, *py2 = y2;
}

void Oliplot_Area(int n, double x[], double y[])
{
    if (n < 1 || !x || !y)
        return;
    _Bbox_Add(x[Find_Extreme_Index(n, x, 0)], y[Find_Extreme_Index(n, y, 0)]);
    _Bbox_Add(x[Find_Extreme_Index(n, x, 1)], y[Find_Extreme_Index(n, y, 1)]);
    Transform_Points(x, y, n, 0.0, 0.0, OLIPLOT_ROTATION, 1.0);
    Oliplot_Write_Area_Record(n, x, y);
    Oliplot_Plot_Polygon_Entity(n, x, y);
    Transform_Points(x, y, n, 0.0, 0.0, -OLIPLOT_ROTATION, 1.0);
}

void Oliplot_Write_Area_Record(int n, const double x[], const double y[])
{
    Fprintf_Optional(OLIPLOT_STREAM, " 18 %d", n);
    for (int i = 0; i < n; ++i)
        Fprintf_Optional(OLIPLOT_STREAM, " %lf %lf", x[i] * OLIPLOT_SCALE_X, y[i] * OLIPLOT_SCALE_Y);
    Fprintf_Optional(OLIPLOT_STREAM, " \n");
}

void Oliplot_Triangle(double x[3], double y[3])
{
    Oliplot_Area(3, x, y);
}

void Oliplot_Quad(double x[4], double y[4])
{
    Oliplot_Area(4, x, y);
}

void Oliplot_Fill_Polygon(int n, double x[], double y[])
{
    if (OLIPLOT_FILL_ON)
        Oliplot_Area(n, x, y);
}

void Oliplot_Polyline(int n, const double x[], const double y[])
{
    int m = std::abs(n);
    if (m < 2 || !x || !y)
        return;
    for (int i = 0; i + 1 < m; ++i)
        Oliplot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (n > 0)
        Oliplot_Line(x[0], y[0], x[m - 1], y[m - 1]);
}

void Oliplot_Int_Record(const char *head, int value)
{
    if (!OLIPLOT_STREAM)
        return;
    char line[64];
    char *const end = line + sizeof line - 1;
    char *out = Append_Text(line, end, head);
    out = Append_Text(out, end, " ");
    out = Append_Int(out, end, value);
    out = Append_Text(out, end, "\n");
    if (!out) {
        Fprintf_Optional(OLIPLOT_STREAM, "%s %d\n", head, value); // a head of 50 bytes or more
        return;
    }
    *out = '\0';
    Fputs_Optional(OLIPLOT_STREAM, line);
}

void Oliplot_Open_Group()
{
    // The group record and its extended twin as one text.
    Fputs_Optional(OLIPLOT_STREAM, OLIPLOT_EXTENDED_RECORDS ? " 30\n 52\n" : " 30\n");
    if (OLIPLOT_PLOT_FILE) {
        SAVED_PEN = OLIPLOT_PEN;
        SAVED_FILLING = OLIPLOT_FILLING;
        SAVED_LINETYPE = OLIPLOT_LINETYPE;
        SAVED_FONT = OLIPLOT_FONT;
    }
    SAVED_TEXT_ANGLE = OLIPLOT_TEXT_ANGLE;
    SAVED_ROTATION = OLIPLOT_ROTATION;
}

void Oliplot_Close_Group()
{
    Fputs_Optional(OLIPLOT_STREAM, OLIPLOT_EXTENDED_RECORDS ? " 31\n 53\n" : " 31\n");
    if (OLIPLOT_PLOT_FILE) {
        OLIPLOT_PEN = SAVED_PEN;
        OLIPLOT_FILLING = SAVED_FILLING;
        OLIPLOT_LINETYPE = SAVED_LINETYPE;
        OLIPLOT_FONT = SAVED_FONT;
    }
    OLIPLOT_TEXT_ANGLE = SAVED_TEXT_ANGLE;
    OLIPLOT_ROTATION = SAVED_ROTATION;
}

void Oliplot_Fill_Pattern(int pattern)
{
    Oliplot_Int_Record(" 20 ", OLIPLOT_FILL_ON ? pattern : 0);
}

void Oliplot_Record_59()
{
    if (OLIPLOT_EXTENDED_RECORDS)
        Fputs_Optional(OLIPLOT_STREAM, "59\n");
}

void Oliplot_Record_60()
{
    if (OLIPLOT_EXTENDED_RECORDS)
        Fputs_Optional(OLIPLOT_STREAM, "60\n");
}

void Oliplot_Record_61()
{
    if (OLIPLOT_EXTENDED_RECORDS)
        Fputs_Optional(OLIPLOT_STREAM, "61\n");
}

void Oliplot_Special_Fill(int id, int pattern)
{
    if (!OLIPLOT_EXTENDED_RECORDS)
        return;
    SPECIAL_FILL_ID = id;
    if (!OLIPLOT_FILL_ON) {
        Fputs_Optional(OLIPLOT_STREAM, "20 0\n");
        return;
    }
    Fputs_Optional(OLIPLOT_STREAM, "61\n");
    Fprintf_Optional(OLIPLOT_STREAM, "62 %d\n", SPECIAL_FILL_ID);
    Fputs_Optional(OLIPLOT_STREAM, "59\n");
    Oliplot_Fill_Pattern(pattern);
    Fputs_Optional(OLIPLOT_STREAM, "60\n");
}

Oliplot_Group_Save Oliplot_Get_Group_Save()
{
    return {SAVED_TEXT_ANGLE, SAVED_ROTATION, SAVED_PEN, SAVED_FILLING, SAVED_LINETYPE, SAVED_FONT,
            SPECIAL_FILL_ID};
}

void Oliplot_Set_Group_Save(const Oliplot_Group_Save &save)
{
    SAVED_TEXT_ANGLE = save.text_angle;
    SAVED_ROTATION = save.rotation;
    SAVED_PEN = save.pen;
    SAVED_FILLING = save.filling;
    SAVED_LINETYPE = save.linetype;
    SAVED_FONT = save.font;
    SPECIAL_FILL_ID = save.special_fill_id;
}
