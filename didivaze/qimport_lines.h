// qimport_lines.h - the walls of a thin-walled imported object: its wall
// model from the "NODES" and "NEWLINES" parts of the block, and a cache of
// its "NODES" and "LINES" parts with the strips that the lines form with
// their thickness.
//
// Coordinates in cm, relative to the centroid (".EY_", ".EZ_"; 0 when
// missing). A vector is (x, y, z) with x = 0 and y, z in the section plane.
#pragma once

#include <cstdint>

struct Qimport_Object;
struct Profil_Line_Model;

struct Qimport_Line_Node {
    int32_t id;
    double y;
    double z;
};

struct Qimport_Line_Element {
    int32_t id;
    double thickness;         // cm
    Qimport_Line_Node *start; // into the cached node array
    Qimport_Line_Node *end;
};

// The line cache: one object at a time.
extern const Qimport_Object *QIMPORT_LINES_OBJECT;
extern int32_t QIMPORT_LINE_COUNT;
extern int32_t QIMPORT_NODE_COUNT;
extern Qimport_Line_Node *QIMPORT_LINE_NODES;
extern Qimport_Line_Element *QIMPORT_LINE_ELEMENTS;

// New wall model of the object's "NEWLINES" walls whose skip flag is 0, on
// the nodes of its "NODES" part (a node identifier given twice: the later
// node). Null without "NEWLINES" or "NODES", for a node count that is
// negative or larger than the lines that follow it, when a wall names a
// node identifier that is not among the nodes, and when a number of a wall
// or node record is out of its range (not finite or beyond
// QIMPORT_RECORD_LIMIT, qimport_record.h). Release with
// Profil_Free_Line_Model.
Profil_Line_Model *Qimport_Line_Model(const Qimport_Object *object);

// Reads the object's nodes and lines into the cache (once per object):
// the line count; 0 on failure (missing part, a count that is negative or
// larger than the lines that follow, a line whose nodes are not there, a
// number of a node or line record out of its range), the cache then empty.
int32_t Qimport_Nodes_Lines(const Qimport_Object *object);

// Empties the line cache; with object not null only when it holds that
// object (an object deleted or given a new block).
void Qimport_Release_Lines(const Qimport_Object *object);

// Queries on the strip of cached line `index`: corners 0 A + h n_r,
// 1 B + h n_r, 2 B + h n_l, 3 A + h n_l; side k from corner k to k + 1
// (4 stands for 0). 0 (outputs unchanged) when the object is not the cached
// one, an index is out of range or the line has length 0.
int Qimport_Line_Corner_Count(const Qimport_Object *object, int32_t index);
int Qimport_Line_Side_Normal(const Qimport_Object *object, int32_t index, int32_t side, int32_t unused,
                             double normal[3]);
int Qimport_Line_Corner(const Qimport_Object *object, int32_t index, int32_t corner, int32_t unused,
                        int32_t *flag, double point[3], double direction[3]);
