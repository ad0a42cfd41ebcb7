// model_21_polygon_internal.h - what the polygon checks, the polygon part
// of the file and the section extent of the member-21 record share: the
// four polygon counts as whole numbers, the groups by their kind, the
// signed area sums and the node count. Not for use outside the member-21
// module.
#pragma once

#include "beton/bemessung/model_21.h"
#include <cstdio>

#include "didivaze/xziruri_model.h"

// The polygon counts of a record as whole numbers.
struct Model21_Polygon_Counts {
    int openings; // 0..5
    int bars;     // single-bar groups
    int runs;     // line runs
    int area;     // area-reinforcement switch
};

// The counts of the record (height, step_height, top_flange_thickness,
// width). False when one is not a finite whole number of at least 0, when
// there are more than 5 openings, or more than 64 groups in all (counts +
// the outline).
bool Model21_Polygon_Counts_Of(const Model21_Section &record, Model21_Polygon_Counts *counts);

// Group indexes in the engine section.
inline int Model21_Opening_Group(const Model21_Polygon_Counts &, int k)
{
    return 1 + k;
}
inline int Model21_Bar_Group(const Model21_Polygon_Counts &c, int j)
{
    return 1 + c.openings + j;
}
inline int Model21_Run_Group(const Model21_Polygon_Counts &c, int l)
{
    return 1 + c.openings + c.bars + l;
}
inline int Model21_Area_Group(const Model21_Polygon_Counts &c)
{
    return 1 + c.openings + c.bars + c.runs;
}

// Start node of boundary edge i of an area group; null outside it.
const Ziruri_Node *Model21_Edge_Start(const Ziruri_Group *group, int i);

// Twice the signed area [m2] of an area group: the sum of y1 z2 - y2 z1
// over its boundary edges (positive counter-clockwise). 0 without a group.
double Model21_Area_Sum(const Ziruri_Group *group);

// The area steps: the text of the first finding, or null with the net
// concrete area [m2] in *area.
const char *Model21_Polygon_Area_Finding(const Ziruri_Section *section, const Model21_Polygon_Counts &counts,
                                         double *area);

// Nodes of the section: the edges of the outline and openings, the bars of
// the single-bar groups, two per line of the line runs.
int Model21_Polygon_Node_Count(const Ziruri_Section *section, const Model21_Polygon_Counts &counts);

// The node-count step: "Fehler: Anzahl Knoten %d > 256" as message and red
// table when the count is above 256. Result 0 or 1.
int Model21_Check_Node_Count(const Ziruri_Section *section, const Model21_Polygon_Counts &counts, FILE *stream);
