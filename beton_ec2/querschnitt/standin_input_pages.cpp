// standin_input_pages.cpp - outline and list-limit checks of the polygon
// section.
//
// Stand-in: not yet complete; replaced when the input pages are built.
#include "beton_ec2/querschnitt/standin_input_pages.h"

#include <cmath>

#include "beton_ec2/querschnitt/model_125.h"
#include "report/vev_markup.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"

static void Report(FILE *out, int show, const char *text)
{
    if (out)
        Vev_Error_Line(out, text);
    if (show && !REFRESH_MODE)
        PrintMessage("Fehler %s", text);
}

static bool Same_Node(const Point_Entry &a, const Point_Entry &b)
{
    return std::fabs(a.y - b.y) < 0.001 && std::fabs(a.z - b.z) < 0.001;
}

static double Cross(const Point_Entry &o, const Point_Entry &a, const Point_Entry &b)
{
    return (a.y - o.y) * (b.z - o.z) - (a.z - o.z) * (b.y - o.y);
}

// Proper crossing of p1-p2 and q1-q2: each segment's ends lie strictly on
// both sides of the other (edges that share an end node do not cross).
static bool Segments_Cross(const Point_Entry &p1, const Point_Entry &p2, const Point_Entry &q1,
                           const Point_Entry &q2)
{
    double d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2);
    double d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

int Poly_Check_All(Section_Model *model, FILE *out, int show)
{
    if (!model)
        return 0;
    if (model->opening_count < 0 || model->opening_count > OPENING_CAPACITY ||
        model->bar_group_count < 0 || model->bar_group_count > POLY_GROUP_CAPACITY ||
        model->line_group_count < 0 || model->line_group_count > POLY_GROUP_CAPACITY ||
        model->outline.count > POINT_LIST_CAPACITY)
        return 1;
    const Point_List &o = model->outline;
    int n = o.count;
    char text[200];
    if (n < 3) {
        Report(out, show, "Polygon-Betonaußenrand: Anzahl Knoten < 3");
        return 1;
    }
    for (int a = 0; a < n - 1; ++a) {
        for (int b = a + 1; b < n; ++b) {
            if (Same_Node(o.entries[a], o.entries[b])) {
                std::snprintf(text, sizeof text, "Polygon-Betonaußenrand: Knoten %d und %d identisch",
                              a + 1, b + 1);
                Report(out, show, text);
                return 1;
            }
            int a2 = a + 1, b2 = (b + 1) % n;
            if (Segments_Cross(o.entries[a], o.entries[a2], o.entries[b], o.entries[b2])) {
                std::snprintf(text, sizeof text,
                              "Polygon-Betonaußenrand: Linien %d-%d und %d-%d schneiden sich", a + 1,
                              a2 + 1, b + 1, b2 + 1);
                Report(out, show, text);
                return 1;
            }
        }
    }
    return 0;
}
