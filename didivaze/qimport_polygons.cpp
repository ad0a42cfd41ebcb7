// qimport_polygons.cpp - polygons of a thick-walled imported object with
// their arcs replaced by points, and the queries on them
// (qimport_polygons.h).
#include "didivaze/qimport_polygons.h"

#include <cmath>
#include <cstdio>

#include "didivaze/qimport_block.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_record.h"
#include "frame/mem_alloc.h"
#include "platform/log.h"

const Qimport_Object *QIMPORT_POLYGONS_OBJECT = nullptr;
int32_t QIMPORT_POLYGON_COUNT = 0;
Qimport_Polygon_Slot QIMPORT_POLYGON_SLOTS_TABLE[QIMPORT_POLYGON_SLOTS];

namespace {

Qimport_Polygon_Point *New_Point(double y, double z, double w)
{
    auto *p = static_cast<Qimport_Polygon_Point *>(MEM_MALLOC(sizeof(Qimport_Polygon_Point)));
    if (p)
        *p = Qimport_Polygon_Point{y, z, w, nullptr};
    return p;
}

// Replaces the arcs of one polygon by points on them; false when memory
// runs out (the points made so far stay linked in).
bool Replace_Arcs(Qimport_Polygon_Slot &slot)
{
    Qimport_Polygon_Point *first = slot.points;
    for (Qimport_Polygon_Point *P = first; P;) {
        Qimport_Polygon_Point *Q = P->next ? P->next : first;
        const double dy = Q->y - P->y, dz = Q->z - P->z;
        const double L = std::sqrt(dy * dy + dz * dz);
        if (P->w == 0.0 || L == 0.0) {
            P = P->next;
            continue;
        }
        double s = P->w * L; // sagitta
        const double eps = 0.00001 * L;
        if (std::fabs(s) < eps)
            s = eps;
        const double D = 0.5 * s - (L * L * 0.125) / s; // centre's distance from the chord
        const double oy = (P->y + Q->y) / 2.0 - D * dz / L;
        const double oz = (P->z + Q->z) / 2.0 + D * dy / L;
        const double ry = P->y - oy, rz = P->z - oz;
        const double theta = s > 0.0 ? 2.0 * std::atan2(L, -2.0 * D) : 2.0 * std::atan2(L, 2.0 * D);
        if (!std::isfinite(theta)) { // a rise that is not a number: kept straight
            P = P->next;
            continue;
        }
        int m = static_cast<int>(5.0 * theta);
        if (m < 3)
            m = 3;
        const double step = (s > 0.0 ? -theta : theta) / (m + 1);
        Qimport_Polygon_Point *last = P;
        double a = 0.0;
        for (int j = 1; j <= m; ++j) {
            a += step;
            Qimport_Polygon_Point *p =
                New_Point(oy + ry * std::cos(a) - rz * std::sin(a), oz + rz * std::cos(a) + ry * std::sin(a), 0.0);
            if (!p)
                return false;
            p->next = last->next;
            last->next = p;
            last = p;
            ++slot.point_count;
        }
        if (Q == first) {
            last->next = nullptr;
            break;
        }
        P = Q;
    }
    return true;
}

// The point at index k of a polygon (k equal to the count: point 0).
const Qimport_Polygon_Point *Point_At(const Qimport_Polygon_Slot &slot, int32_t k)
{
    if (k == slot.point_count)
        k = 0;
    const Qimport_Polygon_Point *p = slot.points;
    for (int32_t i = 0; p && i < k; ++i)
        p = p->next;
    return p;
}

const Qimport_Polygon_Slot *Valid_Slot(const Qimport_Object *object, int32_t index, int32_t k)
{
    if (!object || object != QIMPORT_POLYGONS_OBJECT || index < 0 || k < 0 || index >= QIMPORT_POLYGON_COUNT)
        return nullptr;
    const Qimport_Polygon_Slot &slot = QIMPORT_POLYGON_SLOTS_TABLE[index];
    if (k > slot.point_count || !slot.points)
        return nullptr;
    return &slot;
}

double Value_Or_Zero(const Qimport_Object *object, const char *key)
{
    double v = 0.0;
    Qimport_Get_Value(object, key, &v);
    return v;
}

} // namespace

void Qimport_Release_Polygons(const Qimport_Object *object)
{
    if (object && object != QIMPORT_POLYGONS_OBJECT)
        return;
    for (Qimport_Polygon_Slot &slot : QIMPORT_POLYGON_SLOTS_TABLE) {
        for (Qimport_Polygon_Point *p = slot.points; p;) {
            Qimport_Polygon_Point *next = p->next;
            MEM_FREE(p);
            p = next;
        }
        slot = Qimport_Polygon_Slot{0, nullptr};
    }
    QIMPORT_POLYGON_COUNT = 0;
    QIMPORT_POLYGONS_OBJECT = nullptr;
}

int32_t Qimport_Polygons(const Qimport_Object *object)
{
    if (!object)
        return 0;
    if (object == QIMPORT_POLYGONS_OBJECT)
        return QIMPORT_POLYGON_COUNT;
    Qimport_Release_Polygons(nullptr);
    const double ey = Value_Or_Zero(object, ".EY_"), ez = Value_Or_Zero(object, ".EZ_");

    int32_t n = -1;
    if (!Qimport_Find_Block(object, "POLYS", &n))
        return 0;
    if (n < 0) {
        QIMPORT_POLYGONS_OBJECT = object;
        return 0;
    }
    if (n > QIMPORT_POLYGON_SLOTS - 1) {
        Platform_Logf("read", "Querschnitt %s aus K7-VANT: %d Polygone, davon %d übernommen", object->name,
                      n + 1, QIMPORT_POLYGON_SLOTS);
        n = QIMPORT_POLYGON_SLOTS - 1;
    }
    bool ok = n + 1 <= Qimport_Lines_Left();
    for (int32_t i = 0; ok && i <= n; ++i) {
        const char *line = Qimport_Next_Line();
        int k = 0;
        ok = line && std::sscanf(line, "%d", &k) == 1 && k >= 0 && k <= Qimport_Lines_Left();
        if (!ok)
            break;
        Qimport_Polygon_Slot &slot = QIMPORT_POLYGON_SLOTS_TABLE[i];
        ++QIMPORT_POLYGON_COUNT;
        slot.point_count = k;
        Qimport_Polygon_Point *tail = nullptr;
        for (int j = 0; ok && j < k; ++j) {
            line = Qimport_Next_Line();
            int id = 0;
            double y = 0.0, z = 0.0, w = 0.0;
            ok = Qimport_Scan_Record(line, {&id, &y, &z, &w}) == 4; // refused: -1
            Qimport_Polygon_Point *p = ok ? New_Point(y - ey, z - ez, w) : nullptr;
            ok = p != nullptr;
            if (!ok)
                break;
            (tail ? tail->next : slot.points) = p;
            tail = p;
        }
        ok = ok && Replace_Arcs(slot);
    }
    if (!ok) {
        Qimport_Release_Polygons(nullptr);
        return 0;
    }
    QIMPORT_POLYGONS_OBJECT = object;
    return QIMPORT_POLYGON_COUNT;
}

int32_t Qimport_Polygon_Point_Count(const Qimport_Object *object, int32_t index)
{
    if (!object || object != QIMPORT_POLYGONS_OBJECT || index < 0 || index >= QIMPORT_POLYGON_COUNT)
        return 0;
    return QIMPORT_POLYGON_SLOTS_TABLE[index].point_count;
}

int Qimport_Polygon_Side_Normal(const Qimport_Object *object, int32_t index, int32_t k, int32_t, double normal[3])
{
    const Qimport_Polygon_Slot *slot = Valid_Slot(object, index, k);
    if (!slot || !normal)
        return 0;
    const Qimport_Polygon_Point *p = Point_At(*slot, k);
    if (!p)
        return 0;
    const Qimport_Polygon_Point *q = p->next ? p->next : slot->points;
    const double dy = q->y - p->y, dz = q->z - p->z;
    const double L = std::sqrt(dy * dy + dz * dz);
    if (L == 0.0)
        return 0;
    normal[0] = 0.0;
    normal[1] = dz / L;
    normal[2] = -dy / L;
    return 1;
}

int Qimport_Polygon_Corner(const Qimport_Object *object, int32_t index, int32_t k, int32_t, int32_t *flag,
                           double point[3], double direction[3])
{
    const Qimport_Polygon_Slot *slot = Valid_Slot(object, index, k);
    if (!slot || !flag || !point || !direction)
        return 0;
    const int32_t count = slot->point_count;
    const int32_t at = (k == 0 || k == count) ? 0 : k;
    const Qimport_Polygon_Point *c = Point_At(*slot, at);
    const Qimport_Polygon_Point *before = Point_At(*slot, at == 0 ? count - 1 : at - 1);
    const Qimport_Polygon_Point *after = c ? (c->next ? c->next : slot->points) : nullptr;
    if (!c || !before || !after)
        return 0;
    point[0] = 0.0;
    point[1] = c->y;
    point[2] = c->z;
    direction[0] = 0.0;
    double ay = c->y - before->y, az = c->z - before->z;
    double by = c->y - after->y, bz = c->z - after->z;
    const double la = std::sqrt(ay * ay + az * az), lb = std::sqrt(by * by + bz * bz);
    if (la == 0.0 || lb == 0.0) {
        *flag = 0;
        return 1;
    }
    ay /= la;
    az /= la;
    by /= lb;
    bz /= lb;
    double dy = ay + by, dz = az + bz;
    const double cross = (ay - by) * (az + bz) - (az - bz) * (ay + by);
    const double sign = cross <= 0.0 ? 1.0 : -1.0;
    *flag = cross <= 0.0 ? 1 : -1;
    const double d2 = dy * dy + dz * dz;
    if (d2 > 0.2 * 0.2) {
        const double d = sign * std::sqrt(d2);
        dy /= d;
        dz /= d;
    } else {
        *flag = 0;
    }
    direction[1] = dy;
    direction[2] = dz;
    return 1;
}
