// model_21_polygon_areas.cpp - the area and node-count check of a member-21
// polygon section, and the parts of it that the geometric check and the
// file share (contracts in model_21_polygon.h and
// model_21_polygon_internal.h).
#include <cmath>

#include "beton/bemessung/model_21_internal.h"
#include "beton/bemessung/model_21_polygon.h"
#include "beton/bemessung/model_21_polygon_internal.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_section.h"
#include "platform/log.h"

namespace {

// Net concrete area below which later steps (relative eccentricities,
// reinforcement ratios) would divide by next to nothing: 10 cm2, the limit
// of the standard shapes.
constexpr double AREA_LEAST = 10.0e-4; // [m2]

// Model21_Polygon_Area_Finding hands these pointers out as its result; they are literals, so the
// caller neither copies nor frees them.
const char *const TEXT_OUTLINE = "Fehler: äußere Berandung - Fläche negativ";
const char *const TEXT_OPENING = "Fehler: Aussparung - Fläche positiv";
const char *const TEXT_CONCRETE = "Fehler: Betonfläche negativ";

// A count held as a real: finite, whole and not negative.
bool Whole(double value, int most, int *out)
{
    // The comparison with most also bounds the cast below, so no value outside the int range
    // reaches it. 2.5 fails the trunc comparison; 3.0 passes as 3.
    if (!std::isfinite(value) || value < 0.0 || value > most || value != std::trunc(value))
        return false;
    *out = static_cast<int>(value);
    return true;
}

} // namespace

bool Model21_Polygon_Counts_Of(const Model21_Section &r, Model21_Polygon_Counts *counts)
{
    // Filled locally and copied out after the last test, so a refused record leaves *counts as the
    // caller had it.
    Model21_Polygon_Counts c{};
    if (!Whole(r.height, MODEL21_MAX_OPENINGS, &c.openings) || !Whole(r.step_height, CALC21_MAX_GROUPS, &c.bars) ||
        !Whole(r.top_flange_thickness, CALC21_MAX_GROUPS, &c.runs) || !Whole(r.width, CALC21_MAX_GROUPS, &c.area))
        return false;
    // The 1 is the outline. Each count is already bounded by itself, so the sum cannot overflow.
    if (c.openings + c.bars + c.runs + c.area + 1 > CALC21_MAX_GROUPS)
        return false;
    *counts = c;
    return true;
}

const Ziruri_Node *Model21_Edge_Start(const Ziruri_Group *group, int i)
{
    const Ziruri_Edge *edge = Ziruri_Get_Boundary_Edge(group, i);
    return edge ? edge->anf : nullptr;
}

double Model21_Area_Sum(const Ziruri_Group *group)
{
    double sum = 0.0;
    const int n = Ziruri_Count_Boundary_Edges(group);
    for (int i = 0; i < n; ++i) {
        // Edges without both end nodes add nothing. For a counter-clockwise rectangle 0.3 x 0.5 m
        // with a corner at the origin, the four terms are 0, 0.15, 0.15 and 0: the sum 0.30 is
        // twice the area 0.15 m2.
        const Ziruri_Edge *e = Ziruri_Get_Boundary_Edge(group, i);
        if (e && e->anf && e->end)
            sum += e->anf->y * e->end->z - e->end->y * e->anf->z;
    }
    return sum;
}

const char *Model21_Polygon_Area_Finding(const Ziruri_Section *section, const Model21_Polygon_Counts &counts,
                                         double *area)
{
    const double outline = Model21_Area_Sum(Ziruri_Get_Group(section, 0));
    // Written as a negated comparison so that a sum that is not a number is refused too.
    if (!(outline > 0.0))
        return TEXT_OUTLINE;
    double concrete = outline / 2.0;
    for (int k = 0; k < counts.openings; ++k) {
        const double sum = Model21_Area_Sum(Ziruri_Get_Group(section, Model21_Opening_Group(counts, k)));
        // A sum of 0 passes, so an opening without edges takes nothing off the concrete area.
        if (sum > 0.0)
            return TEXT_OPENING;
        // The sum is negative or 0 here, so adding it subtracts the opening: an outline of 0.15 m2
        // and an opening sum of -0.02 leave 0.14 m2.
        concrete += sum / 2.0;
    }
    *area = concrete;
    // *area is already set when this last finding is returned; the two earlier findings leave it
    // untouched.
    return concrete < AREA_LEAST ? TEXT_CONCRETE : nullptr;
}

int Model21_Polygon_Node_Count(const Ziruri_Section *section, const Model21_Polygon_Counts &counts)
{
    // A closed boundary has as many nodes as edges.
    int nodes = Ziruri_Count_Boundary_Edges(Ziruri_Get_Group(section, 0));
    for (int k = 0; k < counts.openings; ++k)
        nodes += Ziruri_Count_Boundary_Edges(Ziruri_Get_Group(section, Model21_Opening_Group(counts, k)));
    for (int j = 0; j < counts.bars; ++j)
        nodes += Ziruri_Count_Points(Ziruri_Get_Group(section, Model21_Bar_Group(counts, j)));
    // Inner points of a run count twice: 4 points make 3 lines and 6 nodes.
    for (int l = 0; l < counts.runs; ++l)
        nodes += 2 * Ziruri_Count_Lines(Ziruri_Get_Group(section, Model21_Run_Group(counts, l)));
    // The area-reinforcement points are not part of the count.
    return nodes;
}

int Model21_Check_Node_Count(const Ziruri_Section *section, const Model21_Polygon_Counts &counts, FILE *stream)
{
    const int nodes = Model21_Polygon_Node_Count(section, counts);
    if (nodes <= MODEL21_MAX_NODES)
        return 0;
    char text[80];
    std::snprintf(text, sizeof text, "Fehler: Anzahl Knoten %d > %d", nodes, MODEL21_MAX_NODES);
    Model21_Error(stream, text);
    return 1;
}

int Model21_Check_Polygon_Areas(Model21_Section *record, FILE *stream)
{
    Model21_Polygon_Counts counts;
    if (!record || !record->ziruri || !Model21_Polygon_Counts_Of(*record, &counts)) {
        Platform_Logf("check", "Polygonquerschnitt: Anzahlen oder Querschnitt fehlen");
        return 1;
    }
    double area = 0.0;
    if (const char *finding = Model21_Polygon_Area_Finding(record->ziruri, counts, &area)) {
        Model21_Error(stream, finding);
        return 1;
    }
    // Stored before the node count, so a section refused for too many nodes still has its new area
    // in the record.
    record->concrete_area = area;
    return Model21_Check_Node_Count(record->ziruri, counts, stream);
}
