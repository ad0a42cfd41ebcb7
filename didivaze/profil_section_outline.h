// profil_section_outline.h - the section outline: one process-wide set of
// closed polygons with holes in the profile plane (y, z), made from a wall
// model (through the outline trace of profil_outline_trace.h), ring by ring
// by hand, or as a circle; read through the accessors below.
//
// Rings: a chain of vertices read through the next links; the chain holds
// one vertex more than the ring's point count, a copy of the first point
// that closes it. A vertex's bulge is the rise of the arc from it to the next
// vertex, measured from the chord's middle: positive when the arc lies left
// of the chord direction (the direction turned by +90 degrees, from +y
// towards +z), negative right of it, 0 for a straight segment. A ring's area
// is signed: positive when it turns from +y towards +z.
//
// Polygons: an outer ring (positive area) and its holes (negative areas),
// chained through the rings' next links. Ring 0 of a polygon is its outer
// ring, rings 1..hole count its holes.
//
// Building by hand: Profil_Outline_Begin(n, arc mode), then per ring
// Profil_Outline_Next_Ring, Profil_Outline_Add_Point for each point and
// Profil_Outline_End_Ring, and at last Profil_Outline_Finish. Between Begin
// and Finish the polygon count is 0, so the accessors see an empty outline.
#pragma once

#include <cstdint>

struct Profil_Line_Model;

struct Profil_Outline_Vertex {
    double y, z;                     // profile plane
    double bulge;                    // arc rise to the next vertex (see above)
    Profil_Outline_Vertex *previous; // chain links; the last vertex has no next
    Profil_Outline_Vertex *next;
};

struct Profil_Outline_Ring {
    int32_t point_count;         // distinct points (the chain holds one more)
    double area;                 // signed, arcs included
    Profil_Outline_Vertex *first;
    Profil_Outline_Ring *next;   // next ring of the same polygon, or null
};

struct Profil_Outline_Polygon {
    int32_t hole_count;
    double area;                 // outer ring plus the (negative) hole areas
    Profil_Outline_Ring *first;  // the outer ring; holes follow through next
};

struct Profil_Outline_State {
    int32_t polygon_count;
    Profil_Outline_Polygon *polygons; // in the order of their outer rings
    int32_t ring_count;
    Profil_Outline_Ring *rings;       // one record per ring made room for
    int32_t list_count;
    Profil_Outline_Vertex **lists;    // working vertex lists (one per ring / wall side)
    double y_min, y_max, z_min, z_max; // extents over all ring points
    double total_area;                // sum of the polygons' areas
    int32_t current_ring;             // hand builder: 1-based; 0 after Begin; negated when closed
    int32_t arc_mode;                 // hand builder: 0 coarse, 1 fine arc sampling, 2 keep bulges
};

extern Profil_Outline_State PROFIL_OUTLINE;

// Releases all vertices, rings, polygons and working lists; counts become 0.
void Profil_Outline_Clear();

// Clears the outline and fills it from the wall model through the outline
// trace (mode 0 coarse, 1 fine arc sampling, 2 arcs kept as bulges). Result:
// the polygon count; 0 for a null model or when the trace gives nothing.
int Profil_Outline_From_Model(Profil_Line_Model *model, int mode);

// Replaces the outline with one circle of diameter d: mode 1 60 points,
// mode 2 two half circles as bulges, any other mode 24 points. The area is
// that of the circle, 0.785398 d^2, whatever the point count.
void Profil_Outline_Circle(double d, int mode);

// Clears the outline and makes room for n empty rings; arc mode as above.
// 1 when done, 0 when memory runs out (the outline stays empty).
int Profil_Outline_Begin(int n, int arc_mode);

// Opens the next ring: current ring = |current ring| + 1.
void Profil_Outline_Next_Ring();

// Appends a point to the open ring (ignored when no ring 1..n is open).
void Profil_Outline_Add_Point(double y, double z, double bulge);

// Closes the open ring (nothing unless a ring 1..n is open and has a point):
// appends the closing copy, computes the signed area, turns the ring to the
// orientation asked for (> 0 counter-clockwise, < 0 clockwise, 0 as given)
// and, in arc modes below 2, replaces arcs by points.
void Profil_Outline_End_Ring(int orientation);

// Builds the polygons from the closed rings. Result: the polygon count (0
// when no ring has a positive area).
int Profil_Outline_Finish();

// Accessors. Indexes out of range answer 0 and leave the outputs alone.
int Profil_Outline_Count();
int Profil_Outline_Extents(double *y_min, double *y_max, double *z_min, double *z_max);
int Profil_Outline_Hole_Count(int i);
int Profil_Outline_Ring_Size(int i, int n);
int Profil_Outline_Point(int i, int n, int m, double *y, double *z, double *bulge);

// First point of ring n of polygon i; 1 when written, 0 (nothing written)
// when i or n is out of range or the ring has no second vertex.
int Profil_Outline_First_Point(int i, int n, double *y, double *z, double *bulge);

// Signed area of the circular segment between the chord (y1, z1)-(y2, z2)
// and the arc of rise h: positive for an arc right of the chord direction
// (h < 0), negative for one on the left; 0 for a chord below 1e-4.
double Profil_Arc_Segment_Area(double y1, double z1, double y2, double z2, double h);

// 1 when (y, z) lies inside the ring that starts with `first` (the chain
// read through next), 0 outside or within 0.001 of a vertex. Coordinates are
// compared in whole thousandths.
int Profil_Point_In_Polygon(const Profil_Outline_Vertex *first, double y, double z);
