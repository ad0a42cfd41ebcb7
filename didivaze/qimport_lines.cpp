// qimport_lines.cpp - wall model, line cache and strip queries of a
// thin-walled imported object (qimport_lines.h).
#include "didivaze/qimport_lines.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "didivaze/profil_line_model.h"
#include "didivaze/qimport_block.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_record.h"
#include "frame/mem_alloc.h"

const Qimport_Object *QIMPORT_LINES_OBJECT = nullptr;
int32_t QIMPORT_LINE_COUNT = 0;
int32_t QIMPORT_NODE_COUNT = 0;
Qimport_Line_Node *QIMPORT_LINE_NODES = nullptr;
Qimport_Line_Element *QIMPORT_LINE_ELEMENTS = nullptr;

namespace {

// One "NEWLINES" record: fields 1 to 16 of the wall line.
struct Wall_Line {
    int id, start, end, f4, f5;
    double t_start, t_end, rise;
    int skip;
    double r1, r2, r3, r4;
    int f14;
    double angle_start, angle_end;
};

// What the next "NEWLINES" record is.
enum Wall_Record {
    WALL_READ,    // a wall record (fields missing at its end stay 0)
    WALL_END,     // the end of the text or the record with a negative identifier
    WALL_REFUSED, // a number of it is out of its range (qimport_record.h)
};

// Scans the next "NEWLINES" record.
Wall_Record Next_Wall(Wall_Line &w)
{
    const char *line = Qimport_Next_Line();
    w = Wall_Line{};
    const int taken = Qimport_Scan_Record(
        line, {&w.id, &w.start, &w.end, &w.f4, &w.f5, &w.t_start, &w.t_end, &w.rise, &w.skip, &w.r1, &w.r2, &w.r3,
               &w.r4, &w.f14, &w.angle_start, &w.angle_end});
    if (taken == 0 || w.id < 0) // the end mark may carry anything behind its identifier
        return WALL_END;
    return taken < 0 ? WALL_REFUSED : WALL_READ;
}

// Scans a node line "%d%lf%lf" (a missing line reads as a zero node); false
// when a number of it is out of its range.
bool Next_Node(Qimport_Line_Node &n)
{
    n = Qimport_Line_Node{};
    const char *line = Qimport_Next_Line();
    return !line || Qimport_Scan_Record(line, {&n.id, &n.y, &n.z}) >= 0;
}

// Index of the last node with identifier id, or -1.
int Last_Node(const std::vector<Qimport_Line_Node> &nodes, int id)
{
    int found = -1;
    for (size_t k = 0; k < nodes.size(); ++k)
        if (nodes[k].id == id)
            found = static_cast<int>(k);
    return found;
}

double Value_Or_Zero(const Qimport_Object *object, const char *key)
{
    double v = 0.0;
    Qimport_Get_Value(object, key, &v);
    return v;
}

// Unit direction of cached line index, or false (outputs untouched) for an
// invalid query or a line of length 0.
bool Line_Direction(const Qimport_Object *object, int32_t index, double &uy, double &uz)
{
    if (!object || object != QIMPORT_LINES_OBJECT || index < 0 || index >= QIMPORT_LINE_COUNT)
        return false;
    const Qimport_Line_Element &e = QIMPORT_LINE_ELEMENTS[index];
    const double dy = e.end->y - e.start->y, dz = e.end->z - e.start->z;
    const double L = std::sqrt(dy * dy + dz * dz);
    if (L == 0.0)
        return false;
    uy = dy / L;
    uz = dz / L;
    return true;
}

} // namespace

Profil_Line_Model *Qimport_Line_Model(const Qimport_Object *object)
{
    if (!Qimport_Find_Block(object, "NEWLINES", nullptr))
        return nullptr;
    int walls = 0;
    Wall_Record record;
    for (Wall_Line w; (record = Next_Wall(w)) == WALL_READ;)
        walls += w.skip == 0 ? 1 : 0;
    // A wall of a number out of its range is no wall to model: no model.
    if (record == WALL_REFUSED)
        return nullptr;
    const double ey = Value_Or_Zero(object, ".EY_"), ez = Value_Or_Zero(object, ".EZ_");

    int32_t n = -1;
    if (!Qimport_Find_Block(object, "NODES", &n) || n < 0 || n > Qimport_Lines_Left())
        return nullptr;
    std::vector<Qimport_Line_Node> nodes(static_cast<size_t>(n));
    for (Qimport_Line_Node &node : nodes)
        if (!Next_Node(node))
            return nullptr;

    Profil_Line_Model *model = Profil_New_Line_Model(n, walls);
    for (int i = 0; i < n; ++i)
        Profil_Set_Node(model, i, nodes[i].y - ey, nodes[i].z - ez);
    Qimport_Find_Block(object, "NEWLINES", nullptr);
    int j = 0;
    for (Wall_Line w; j < walls && Next_Wall(w) == WALL_READ;) {
        if (w.skip != 0)
            continue;
        const int a = Last_Node(nodes, w.start), b = Last_Node(nodes, w.end);
        // A wall on a node that is not there would be drawn to node 0, a
        // wall the section does not have: no model instead.
        if (a < 0 || b < 0) {
            Profil_Free_Line_Model(model);
            return nullptr;
        }
        Profil_Set_Line(model, j, a, b, w.rise, w.t_start, w.t_end, w.angle_start, w.angle_end, w.r1, w.r3,
                        w.r2, w.r4);
        ++j;
    }
    return model;
}

void Qimport_Release_Lines(const Qimport_Object *object)
{
    if (object && object != QIMPORT_LINES_OBJECT)
        return;
    MEM_FREE(QIMPORT_LINE_NODES);
    MEM_FREE(QIMPORT_LINE_ELEMENTS);
    QIMPORT_LINE_NODES = nullptr;
    QIMPORT_LINE_ELEMENTS = nullptr;
    QIMPORT_LINES_OBJECT = nullptr;
    QIMPORT_LINE_COUNT = 0;
    QIMPORT_NODE_COUNT = 0;
}

int32_t Qimport_Nodes_Lines(const Qimport_Object *object)
{
    if (!object)
        return 0;
    if (object == QIMPORT_LINES_OBJECT)
        return QIMPORT_LINE_COUNT;
    Qimport_Release_Lines(nullptr);
    const double ey = Value_Or_Zero(object, ".EY_"), ez = Value_Or_Zero(object, ".EZ_");

    int32_t n = -1, m = -1;
    if (!Qimport_Find_Block(object, "NODES", &n) || n < 0 || n > Qimport_Lines_Left())
        return 0;
    auto *nodes = static_cast<Qimport_Line_Node *>(MEM_CALLOC(static_cast<size_t>(n) + 1, sizeof(Qimport_Line_Node)));
    if (!nodes)
        return 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!Next_Node(nodes[i])) {
            MEM_FREE(nodes);
            return 0;
        }
        nodes[i].y -= ey;
        nodes[i].z -= ez;
    }
    if (!Qimport_Find_Block(object, "LINES", &m) || m < 0 || m > Qimport_Lines_Left()) {
        MEM_FREE(nodes);
        return 0;
    }
    auto *lines = static_cast<Qimport_Line_Element *>(
        MEM_CALLOC(static_cast<size_t>(m > 0 ? m : 0) + 1, sizeof(Qimport_Line_Element)));
    if (!lines) {
        MEM_FREE(nodes);
        return 0;
    }
    for (int32_t i = 0; i < m; ++i) {
        int id = 0, start = 0, end = 0;
        double t = 0.0;
        const char *line = Qimport_Next_Line();
        if (line && Qimport_Scan_Record(line, {&id, &start, &end, &t}) < 0) {
            MEM_FREE(nodes);
            MEM_FREE(lines);
            return 0;
        }
        Qimport_Line_Node *a = nullptr, *b = nullptr;
        for (int32_t k = 0; k < n; ++k) {
            if (nodes[k].id == start)
                a = &nodes[k];
            if (nodes[k].id == end)
                b = &nodes[k];
        }
        if (!a || !b) {
            MEM_FREE(nodes);
            MEM_FREE(lines);
            return 0;
        }
        lines[i] = Qimport_Line_Element{id, t, a, b};
    }
    QIMPORT_LINES_OBJECT = object;
    QIMPORT_LINE_COUNT = m;
    QIMPORT_NODE_COUNT = n;
    QIMPORT_LINE_NODES = nodes;
    QIMPORT_LINE_ELEMENTS = lines;
    return m;
}

int Qimport_Line_Corner_Count(const Qimport_Object *object, int32_t index)
{
    return object && object == QIMPORT_LINES_OBJECT && index >= 0 && index < QIMPORT_LINE_COUNT ? 4 : 0;
}

int Qimport_Line_Side_Normal(const Qimport_Object *object, int32_t index, int32_t side, int32_t,
                             double normal[3])
{
    double uy = 0.0, uz = 0.0;
    if (side < 0 || side > 4 || !normal || !Line_Direction(object, index, uy, uz))
        return 0;
    // n_l = (-u_z, u_y), n_r = -n_l.
    double y = 0.0, z = 0.0;
    switch (side % 4) {
    case 0: y = uz; z = -uy; break;  // n_r
    case 1: y = uy; z = uz; break;   // u
    case 2: y = -uz; z = uy; break;  // n_l
    default: y = -uy; z = -uz; break; // -u
    }
    normal[0] = 0.0;
    normal[1] = y;
    normal[2] = z;
    return 1;
}

int Qimport_Line_Corner(const Qimport_Object *object, int32_t index, int32_t corner, int32_t, int32_t *flag,
                        double point[3], double direction[3])
{
    double uy = 0.0, uz = 0.0;
    if (corner < 0 || corner > 4 || !flag || !point || !direction || !Line_Direction(object, index, uy, uz))
        return 0;
    const Qimport_Line_Element &e = QIMPORT_LINE_ELEMENTS[index];
    const double h = e.thickness / 2.0;
    const double nly = -uz, nlz = uy; // left normal
    const double s = 0.7071067811865475;
    const Qimport_Line_Node *at = nullptr;
    double side = 0.0, dy = 0.0, dz = 0.0;
    switch (corner % 4) {
    case 0: at = e.start; side = -1.0; dy = s * (uz - uy); dz = -s * (uy + uz); break;
    case 1: at = e.end; side = -1.0; dy = s * (uy + uz); dz = s * (uz - uy); break;
    case 2: at = e.end; side = 1.0; dy = s * (uy - uz); dz = s * (uy + uz); break;
    default: at = e.start; side = 1.0; dy = -s * (uy + uz); dz = s * (uy - uz); break;
    }
    *flag = 1;
    point[0] = 0.0;
    point[1] = at->y + side * h * nly;
    point[2] = at->z + side * h * nlz;
    direction[0] = 0.0;
    direction[1] = dy;
    direction[2] = dz;
    return 1;
}
