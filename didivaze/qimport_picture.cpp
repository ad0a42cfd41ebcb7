// qimport_picture.cpp - the three-dimensional picture of an imported
// section through the profile picture stream (Qimport_Write_Picture,
// qimport_sheets.h).
//
// A thin-walled object is drawn from its wall model; a thick-walled one
// from the "NEWPOLYS" part of its block: polygons, each a line "<kind> <k>"
// (kind 0 an opening, any other an outline) and k lines "<id> <y> <z> <w>"
// (w the relative rise of the edge to the next point), ended by a line with
// a negative first number.
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "didivaze/profil_line_model.h"
#include "didivaze/profil_picture.h"
#include "didivaze/profil_section_outline.h"
#include "didivaze/qimport_block.h"
#include "didivaze/qimport_lines.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_record.h"
#include "didivaze/qimport_sheets.h"

namespace {

struct Polygon_Head {
    int kind;
    int count;
};

// The next polygon line; false at the end of the list (a negative first
// number, the end of the text, or a point count the block cannot hold).
bool Next_Polygon(Polygon_Head &head)
{
    const char *line = Qimport_Next_Line();
    head = Polygon_Head{0, 0};
    if (!line || std::sscanf(line, "%d", &head.kind) != 1 || head.kind < 0)
        return false;
    std::sscanf(line, "%d%d", &head.kind, &head.count);
    return head.count >= 0 && head.count <= Qimport_Lines_Left();
}

struct Point {
    double y, z, w;
};

} // namespace

int Qimport_Write_Picture(FILE *stream, const Qimport_Object *object, int32_t colour, int32_t outline_mode,
                          const double A[3], const double B[3], const Profil_Picture_Frame *frame)
{
    if (!object)
        return 0;
    if (object->type == QIMPORT_THIN_WALLED) {
        Profil_Line_Model *model = Qimport_Line_Model(object);
        if (!model)
            return 0;
        Profil_Write_Picture(model, stream, colour, outline_mode, A, B, frame);
        Profil_Free_Line_Model(model);
        return 1;
    }
    if (!Qimport_Find_Block(object, "NEWPOLYS", nullptr)) {
        Profil_Write_Picture(nullptr, stream, colour, outline_mode, A, B, frame);
        return 1;
    }
    // All polygons are read before the outline begins: a point whose number
    // is out of its range (qimport_record.h) refuses the picture.
    double ey = 0.0, ez = 0.0;
    Qimport_Get_Value(object, ".EY_", &ey);
    Qimport_Get_Value(object, ".EZ_", &ez);
    std::vector<Polygon_Head> heads;
    std::vector<std::vector<Point>> polygons;
    for (Polygon_Head head; Next_Polygon(head);) {
        std::vector<Point> points(static_cast<size_t>(head.count), Point{});
        for (Point &q : points) {
            int id = 0;
            const char *line = Qimport_Next_Line();
            if (line && Qimport_Scan_Record(line, {&id, &q.y, &q.z, &q.w}) < 0)
                return 0;
        }
        heads.push_back(head);
        polygons.push_back(std::move(points));
    }
    Profil_Outline_Begin(static_cast<int>(polygons.size()), outline_mode);
    for (size_t p = 0; p < polygons.size(); ++p) {
        const std::vector<Point> &points = polygons[p];
        Profil_Outline_Next_Ring();
        // Each point goes in with the bulge of the edge to its successor:
        // the relative rise times the chord length.
        for (size_t i = 0; i < points.size(); ++i) {
            const Point &P = points[i], &Q = points[(i + 1) % points.size()];
            const double chord = std::hypot(Q.y - P.y, Q.z - P.z);
            Profil_Outline_Add_Point(P.y - ey, P.z - ez, points.size() > 1 ? chord * P.w : 0.0);
        }
        Profil_Outline_End_Ring(heads[p].kind != 0 ? 1 : -1);
    }
    Profil_Outline_Finish();
    Profil_Write_Picture(nullptr, stream, colour, outline_mode, A, B, frame);
    return 1;
}
