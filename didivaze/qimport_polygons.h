// qimport_polygons.h - the polygons of a thick-walled imported object (the
// "POLYS" part of its block, arcs replaced by points) in a cache of one
// object, the queries on them, and the screen preview of an imported object
// from the "PICTURE" part of its block.
//
// "POLYS n" is followed by the polygons 0 to n, each a line with its point
// count k and k lines "<id> <y> <z> <w>": w is the relative rise of the edge
// to the next point (0 straight; positive bulges to the left of the edge,
// |w| = 0.5 a half circle). Coordinates in cm, cached relative to the
// centroid (".EY_", ".EZ_"; 0 when missing).
#pragma once

#include <cstdint>

struct Qimport_Object;

struct Qimport_Polygon_Point {
    double y;
    double z;
    double w;                    // relative rise of the edge to the next point
    Qimport_Polygon_Point *next; // null after the last point
};

inline constexpr int QIMPORT_POLYGON_SLOTS = 100;

struct Qimport_Polygon_Slot {
    int32_t point_count; // points read plus the points inserted for arcs
    Qimport_Polygon_Point *points;
};

extern const Qimport_Object *QIMPORT_POLYGONS_OBJECT;
extern int32_t QIMPORT_POLYGON_COUNT;
extern Qimport_Polygon_Slot QIMPORT_POLYGON_SLOTS_TABLE[QIMPORT_POLYGON_SLOTS];

// Reads and caches the object's polygons (once per object); the polygon
// count, 0 for a null object and on failure (missing "POLYS", a count or
// point count larger than the lines that follow, a negative point count, a
// point line without its four numbers or with one out of its range,
// qimport_record.h), the cache then empty. A negative n
// caches the object without polygons. At most 100 polygons are taken; the
// ones beyond are logged as left out.
int32_t Qimport_Polygons(const Qimport_Object *object);

// Empties the polygon cache; with object not null only when it holds that
// object.
void Qimport_Release_Polygons(const Qimport_Object *object);

// Point count of cached polygon index; 0 for an invalid call.
int32_t Qimport_Polygon_Point_Count(const Qimport_Object *object, int32_t index);

// Unit normal to the right of the edge from point k to its successor (k
// equal to the point count stands for point 0): 1, or 0 for an invalid call
// or an edge of length 0.
int Qimport_Polygon_Side_Normal(const Qimport_Object *object, int32_t index, int32_t k, int32_t unused,
                                double normal[3]);

// Corner at point k: its point and the unit bisector of the two edges
// (a + b, a and b the unit vectors from the neighbours to the point), its
// sign chosen by the turn of the corner: flag 1 for a turn to the left
// (bisector as it is), -1 for a turn to the right (bisector reversed); flag 0
// (direction a + b, or untouched for a neighbour on the point) for a corner
// too flat to have a bisector (|a + b| <= 0.2). 1, or 0 for an invalid call.
int Qimport_Polygon_Corner(const Qimport_Object *object, int32_t index, int32_t k, int32_t unused,
                           int32_t *flag, double point[3], double direction[3]);

// Draws the preview of the object's "PICTURE" part into the pixel rectangle
// (x0, y0)-(x1, y1) with the margin in pixels; kind 1 or 2 draws only
// objects of that type, 3 any. The rectangle is always cleared first.
void Qimport_Draw_Preview(const Qimport_Object *object, int x0, int y0, int x1, int y1, int margin, int kind);
