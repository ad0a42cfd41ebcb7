// profil_outline_build.h - the steps that the hand builder, the circle and
// the outline trace of a wall model share when they fill PROFIL_OUTLINE:
// vertex chains, the signed ring area and the sorting of rings into
// polygons with holes.
#pragma once

#include "didivaze/profil_section_outline.h"

// New vertex (y, z, bulge) appended after *tail (null: a new chain whose
// head is written to *head). Result: the vertex, or null when memory runs
// out (nothing changed).
Profil_Outline_Vertex *Profil_Outline_Append(Profil_Outline_Vertex **head, Profil_Outline_Vertex **tail,
                                            double y, double z, double bulge);

// Releases a chain read through the next links.
void Profil_Outline_Free_Chain(Profil_Outline_Vertex *first);

// Last vertex of a chain (null for null).
Profil_Outline_Vertex *Profil_Outline_Last(Profil_Outline_Vertex *first);

// Signed area of the chain: the shoelace sum over consecutive vertices plus
// the circular segment of every vertex with a bulge.
double Profil_Outline_Chain_Area(const Profil_Outline_Vertex *first);

// Sorts the rings of PROFIL_OUTLINE into polygons: each ring of positive
// area is the outer ring of a polygon (in ring order), each ring of
// negative area whose first point lies inside an outer ring a hole of the
// smallest such outer ring; rings of area 0 take no part. Sets the polygon
// count and the total area. Result: the polygon count (0 also when memory
// runs out).
int Profil_Outline_Build_Polygons();

// Extents over all vertices of all rings that have a first vertex
// (unchanged when there is none).
void Profil_Outline_Ring_Extents();
